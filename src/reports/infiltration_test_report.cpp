// The report of calculation kind 7: the design infiltration volume QD of a facility from an on-site
// infiltration test, with the test points and their mean a15, the factors K1 to K5, α, HD and AP
// with the derivations of K1 and K2, and the result.
#include <algorithm>
#include <cmath>

#include "model/design_infiltration_state.h"
#include "model/file_names.h"
#include "model/factor_text.h"
#include "model/number_format.h"
#include "model/print_state.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/report_common.h"

namespace reports {

using namespace model;
using model::FormatNumberPadded;
using vb::Format;
using vb::Space;
using vb::String;

namespace {

using print::LineY;

// Prints at the current line but does not move PrintCurrentLine, so callers advance the line first
// and then print. Two calls without an advance land on the same line, which the title and file
// name rely on.
void Line(const String& text, vb::Single dx = 0, vb::Single size = 4) {
  print::PrintTextAt(PrintLeftX + dx, LineY(), 0, text, 0, size, 0);
}

// Same placement as Line, but through the rich text printer, for strings with markup such as
// e^^-0.0075χ.
void Rich(const String& text, vb::Single dx = 0) { print::PrintRichTextAt(PrintLeftX + dx, LineY(), 0, text, 0, 4, 0); }

// The report frame's look-ahead: the page is closed when the next k lines do not fit.
void PageTest(print::ReportTarget& t, int k, vb::Single restart = -2) {
  if (PrintCurrentLine + k > PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = restart;
  }
}

// Fills table rows 1 and 2, which is why the data rows start at row 3 and each block needs two
// lines more than it has test points.
void TestTableHeadings() {
  const char* const names[8] = {"測点 ",  "浸透底面積", " 湛水深  ",       "    浸透量    ",
                                " 水温 ", "νt/ν15",   "     Q15       ", "   a15    "};
  const char* const units[8] = {"", "(cm2)", "(cm)", "(cm3/hr)", "(ﾟC)", "", "(cm3/hr)", "(1/hr)"};
  for (int c = 0; c < 8; ++c) {
    PrintTableCells(1, c + 1) = names[c];
    PrintTableCells(2, c + 1) = units[c];
  }
}

// row is the place in the page table and i the 1-based test point. They differ because every block
// restarts at row 3 while i runs on.
void TestTableRow(int row, int i) {
  PrintTableCells(row, 1) = FormatNumberPadded(i, "###0");
  PrintTableCells(row, 2) = FormatNumberPadded(InfilTestBottomArea(i), "######0");
  PrintTableCells(row, 3) = FormatNumberPadded(InfilTestDepth(i), "###0.000");
  PrintTableCells(row, 4) = FormatNumberPadded(InfilTestQ(i), "#########0.000");
  PrintTableCells(row, 5) = FormatNumberPadded(InfilTestTemperature(i), "##0.0");
  PrintTableCells(row, 6) = FormatNumberPadded(InfilTestViscosityRatio(i), "0.000");
  PrintTableCells(row, 7) = FormatNumberPadded(InfilTestQ15(i), "#########0.000");
  PrintTableCells(row, 8) = FormatNumberPadded(InfilTestA15(i), "####0.000");
}

// The test table from the current line, in blocks that each fit the page under the headings:
// blocks side by side when the page is wide enough for them, else one row of blocks per page.
void PrintTestTable(print::ReportTarget& t, int n) {
  constexpr vb::Single kGap = 10;
  PrintTableFontSize = 4;
  int across = 1, block = 0, tallest = 0;
  // startLine is the common top of all blocks in one row of blocks. blockWidth stays 0 until the
  // first block has been printed and measured.
  vb::Single startLine = PrintCurrentLine, blockWidth = 0;
  for (int first = 1; first <= n;) {
    const int room = static_cast<int>(PrintLinesPerPage - startLine) - 2;
    // At least one row is taken even when there is no room, so first advances on every pass and
    // the loop ends. The inner max also keeps the upper bound of the clamp from falling below its
    // lower bound.
    const int rows = std::clamp(n - first + 1, 1, std::max(room, 1));
    if (PrintTableLastRow < rows + 2) DimensionPageTable(static_cast<vb::Integer>(rows + 2));
    print::ClearPageTable();
    TestTableHeadings();
    for (int r = 0; r < rows; ++r) TestTableRow(3 + r, first + r);
    print::SetPageTableRows(2, rows);
    ++block;
    // Back to the top of the row of blocks, so that a block beside another starts at the same
    // height.
    PrintCurrentLine = startLine;
    // For the first block the factor block - 1 is 0, so its position does not depend on the width
    // that is still to be measured. Later blocks shift by one width plus the gap each.
    vb::Single left = PrintLeftX + 10 + (blockWidth + kGap) * (block - 1), size = PrintTableFontSize, rule = 0;
    vb::Integer pitch = 0;
    print::PrintPageTable(left, size, rule, pitch);
    // The width is known only after printing. The 0.1 lets a block count that misses by up to a
    // tenth of a block: an area of 250 with a block of 120 and the gap of 10 gives 1.92 + 0.1, so
    // two go side by side.
    if (block == 1) {
      blockWidth = PrintTableRight - PrintTableLeft;
      across = std::max(1, static_cast<int>(std::floor(PrintTableAreaWidth / (blockWidth + kGap) + 0.1)));
    }
    tallest = std::max(tallest, rows + 2);
    first += rows;
    if (first > n) break;
    // The next block beside this one while the row of blocks has room, else at the next page's top.
    if (block >= across) {
      EndPage(t);
      startLine = 0;
      block = 0;
      tallest = 0;
    }
  }
  PrintCurrentLine = startLine + tallest;
}

}  // namespace

}  // namespace reports

namespace print {

using namespace model;
using reports::Line;
using reports::PageTest;
using reports::Rich;
using vb::Format;
using vb::Space;
using vb::String;

// A QD of 0 means there is no result, and nothing is printed. Otherwise the chapters follow top to
// bottom, each one moving PrintCurrentLine on from where the one before left it.
void PrintInfiltrationTestReport(ReportTarget& t) {
  if (InfilDesignQ == 0) return;
  PrintTarget = &t;
  PrintCurrentLine = 0;
  const bool cylinder = InfilTestType == 1;
  // With mode 2 the a15 chapter with the test table is left out, the later chapters move up one
  // number, and a15 is listed as condition (9) instead.
  const bool computedA15 = InfilA15Mode != 2;
  Line(cylinder ? "円筒型施設による設計浸透量の計算" : "実物大モデによる設計浸透量の計算", 0, 5);
  if (!InfilFilePath.empty()) {
    // The split leaves the file name in PathTail, so it must run just before the line that prints
    // it.
    SplitPathIntoFolderAndName(InfilFilePath);
    Line("(ファイル名  " + PathTail + ")", 85);
  }

  if (computedA15) {
    PrintCurrentLine = 3;
    Line(" " + String(cylinder ? "１．区分面毎の円筒型実験施設における平均浸透能力係数(a15)計算"
                               : "１．実物大モデルにおける平均浸透能力係数(a15)計算"));
    PrintCurrentLine = 5;
    Line(Space(5) + (cylinder ? "各測定点における試験結果" : "実物大モデルによる試験結果"));
    PrintCurrentLine = 6;
    // The stored count is held to the size of the point arrays, so a count out of range cannot
    // index past them.
    const int n = std::clamp<int>(InfilTestPointCount, 0, static_cast<int>(kInfilTestPoints));
    if (n > 0) reports::PrintTestTable(t, n);
    // The two lines of the mean stay together below the table.
    PageTest(t, 3);
    PrintCurrentLine += 2;
    Line(Space(4) + "平均浸透能力係数 a15(1/hr)= " + FactorText(InfilA15, "####0.000"));
    PrintCurrentLine += 1;
    Rich(Space(4) + "平均浸透量 Q(cm3/hr)= " + FactorText(InfilA15, "####0.000") + "･H･A");
    // Keeps the next chapter heading and its formula together: two advances of 2 lines each.
    PageTest(t, 4);
  }

  const char* qdChapter = computedA15 ? "２" : "１";
  const char* resultChapter = computedA15 ? "３" : "２";
  PrintCurrentLine += 2;
  Line(" " + String(qdChapter) +
       (cylinder ? "．円筒型施設による設計浸透量ＱD(ι/hr)の計算" : "．実物大モデによる設計浸透量ＱD(ι/hr)の計算"));
  PrintCurrentLine += 2;
  Line(Space(5) + " {ＱD=1000･Ｋ1･Ｋ2･Ｋ3･Ｋ4･Ｋ5･α･a15･ＨD･ＡP}");

  // K1 and, for a test cylinder whose K1 was not typed over, its derivation.
  PageTest(t, 15);
  PrintCurrentLine += 2;
  Line(Space(4) + "(1)Ｋ1-形状換算係数" + (cylinder ? "" : "(実物大ﾓﾃﾞﾙ:K1=1)") + Space(2) + "Ｋ1= " +
       FactorText(InfilK1, "##0.000"));
  // The comparison is exact: a K1 that differs at all from the computed one is printed without a
  // derivation, since the formula would not lead to it.
  if (cylinder && InfilK1 == InfilK1Computed) {
    const bool trench = InfilFacilityShape == 1;
    const bool side = InfilSideInfiltration == 1, near = InfilNearTrench == 1;
    PrintCurrentLine += 2;
    String note = Space(8) + "施設形状は";
    if (trench)
      note += "トレンチ型であるから、";
    else
      note += String("円筒型、側面からの浸透は") + (side ? "あり" : "なし") + "、ﾄﾚﾝﾁ型施設への2m以上の近づけが" +
              (near ? "あり" : "なし") + "の場合であるから、";
    vb::Single indent = 8;
    PrintWrappedNote(note, indent);
    PrintCurrentLine += 2;
    // One height is kept for all pieces of the formula, so the fractions and the text after them
    // share a baseline.
    const vb::Single y = reports::LineY();
    const String d = FactorText(InfilCylinderDiameter, "#####0.000");
    if (trench) {
      // The pieces are chained from left to right: each following one starts at PrintGraphWidth as
      // the previous call left it, so their order cannot be changed.
      PrintFractionFormula(t, PrintLeftX, y, Space(8) + "Ｋ1 = ", "1･30", "3･ L", 4);
      PrintFractionFormula(t, PrintGraphWidth, y, " = ", "1×30", "3×" + FactorText(InfilTrenchWidth, "#####0.000"), 4);
      PrintTextAt(PrintGraphWidth, y, 0, " = " + Format(InfilK1, "##0.000"), 0, 4, 0);
      PrintCurrentLine += 2;
      Line(Space(11) + "ﾄﾚﾝﾁ幅 L(cm)= " + FactorText(InfilTrenchWidth, "#####0.000"));
      PrintCurrentLine += 1;
    } else {
      PrintFractionFormula(t, PrintLeftX, y, Space(8) + "Ｋ1 = ", "30", "D", 4);
      // The base is K1 before the 3/4 reduction. It closes the fraction line, and only the
      // reduction line below shows the final K1: a base of 0.800 gives 0.800×3/4 = 0.600.
      const String base = FactorText(InfilK1Base, "##0.000");
      if (side) {
        PrintFractionFormula(t, PrintGraphWidth, y, "･λ = ", "30", d, 4);
        PrintTextAt(PrintGraphWidth, y, 0, "×" + FactorText(InfilLateralFactor, "#####0.000") + " = " + base, 0, 4, 0);
        PrintCurrentLine += 2;
        Line(Space(14) + "円筒の直径 D(cm)= " + d + " , " + "λ= " + FactorText(InfilLateralFactor, "#####0.000"));
      } else {
        PrintFractionFormula(t, PrintGraphWidth, y, " = ", "30", d, 4);
        PrintTextAt(PrintGraphWidth, y, 0, " = " + base, 0, 4, 0);
        PrintCurrentLine += 2;
        Line(Space(14) + "円筒の直径 D(cm)= " + d);
      }
      if (near) {
        PrintCurrentLine += 2;
        Line(Space(8) + "円筒施設をﾄﾚﾝﾁ型施設に2m以上近づける場合であるから、");
        PrintCurrentLine += 2;
        Line(Space(8) + (side ? "Ｋ1 = " : "Ｋ1= ") + base + (side ? "×3/4 = " : "×3/4 =") + Format(InfilK1, "##0.000"));
        PrintCurrentLine += 1;
      }
    }
  }

  // K2, typed or from the clogging index.
  PageTest(t, InfilK2Entered == 0 ? 4 : 2);
  PrintCurrentLine += 2;
  Line(Space(4) + "(2)Ｋ2-目づまりによる影響係数 Ｋ2= " + FactorText(InfilK2, "###0.00"));
  if (InfilK2Entered == 0) {
    // Going by the labels printed, InfilTrenchWidthCm holds the change rate y here and
    // InfilCloggingX the result of the exponential. y gets a line of its own only when the two
    // differ.
    if (InfilCloggingX != InfilTrenchWidthCm) {
      PrintCurrentLine += 2;
      Line(Space(14) + "y:浸透変化率= " + Format(InfilTrenchWidthCm, "###0.00"));
    }
    if (InfilCloggingIndex != 0) {
      // Six lines cover the formula, its value and the exponential below, each 2 lines apart.
      PageTest(t, 6);
      PrintCurrentLine += 2;
      // For example, 0.05×{1000×0.9/100}×1.5×10 gives x = 6.75, and e^(-0.0075×6.75) gives y =
      // 0.95. Both results are read from the stored values, not worked out here.
      Line(Space(8) + "x=So･{A･f/L}･Ro･T = " + FactorText(InfilSuspendedSolids, "##0.000") + "×{" +
           FactorText(InfilCatchmentArea, "#######0") + "×" + FactorText(InfilRunoffCoef, "0.000") + "/" +
           FactorText(InfilSeepageArea, "#######0") + "}×" + FactorText(InfilAnnualRainfall, "####0.000") + "×" +
           Format(InfilLifeYears, "##0"));
      PrintCurrentLine += 2;
      Line(Space(9) + "= " + Format(InfilCloggingIndex, "#####0.000"));
      PrintCurrentLine += 2;
      Rich(Space(8) + "y=e^^-0.0075χ = ");
      Rich("e^^-0.0075×" + Format(InfilCloggingIndex, "#####0.000") + " = " + Format(InfilCloggingX, "###0.00"), 45);
      // The legend takes 9 lines: one advance of 2 and seven of 1.
      PageTest(t, 9);
      PrintCurrentLine += 2;
      const String legend = Space(14);
      Line(legend + "y:浸透変化率");
      PrintCurrentLine += 1;
      Rich(legend + "x:SS量(kg/m2)");
      PrintCurrentLine += 1;
      Rich(legend + "年間平均浮遊物濃度 SO(kg/m3)= " + FactorText(InfilSuspendedSolids, "##0.000"));
      PrintCurrentLine += 1;
      Rich(legend + "集水区域 A(m2)= " + FactorText(InfilCatchmentArea, "#######0"));
      PrintCurrentLine += 1;
      Line(legend + "流出係数 f= " + FactorText(InfilRunoffCoef, "0.000"));
      PrintCurrentLine += 1;
      Rich(legend + "施設の浸透面積 L(m2)= " + FactorText(InfilSeepageArea, "#######0"));
      PrintCurrentLine += 1;
      Line(legend + "年間総降雨量 Ro(m/年)= " + FactorText(InfilAnnualRainfall, "####0.000"));
      PrintCurrentLine += 1;
      Line(legend + "耐用年数 T(年)= " + Format(InfilLifeYears, "##0"));
    }
  }

  // The other conditions, with the digits the result line multiplies.
  PageTest(t, computedA15 ? 12 : 14);
  // Each condition advances 2 lines, so the page test before it reserves 12 lines for six
  // conditions and 14 when a15 is added as the seventh.
  const auto condition = [](const char* text, vb::Single value, bool rich = false) {
    PrintCurrentLine += 2;
    const String line = Space(4) + text + FactorText(value, "##0.000");
    if (rich)
      Rich(line);
    else
      Line(line);
  };
  condition("(3)Ｋ3-地下水位（宙水位）による影響係数 Ｋ3= ", InfilK3);
  condition("(4)Ｋ4-降雨による影響係数 Ｋ4= ", InfilK4);
  condition("(5)Ｋ5-温度補正係数 Ｋ5= ", InfilK5);
  condition("(6) α-安全（政策）係数 α= ", InfilSafetyFactor);
  condition("(7)ＨD-施設の設計水深(m) ＨD= ", InfilDesignDepth);
  condition("(8)ＡP-施設の浸透底面積(m2) ＡP= ", InfilBottomArea, true);
  if (!computedA15) condition("(9)a15-浸透能力係数(1/hr) a15= ", InfilA15);

  // The result.
  PageTest(t, 12);
  PrintCurrentLine += 2;
  Line(" " + String(resultChapter) + "．計算結果");
  PrintCurrentLine += 2;
  Line(Space(4) + "上記条件より、本施設の設計浸透量 ＱD(ι/hr)は、");
  PrintCurrentLine += 2;
  Line(Space(4) + "ＱD = 1000･Ｋ1･Ｋ2･Ｋ3･Ｋ4･Ｋ5･α･a15･ＨD･ＡP");
  PrintCurrentLine += 2;
  // Each factor with the digits it holds, so that the line gives the printed QD.
  const auto f3 = [](vb::Single v) { return FactorText(v, "##0.000"); };
  const String part1 = Space(6) + "　= 1000×" + f3(InfilK1) + "×" + FactorText(InfilK2, "###0.00") + "×" + f3(InfilK3) +
                       "×" + f3(InfilK4) + "×" + f3(InfilK5) + "×" + f3(InfilSafetyFactor) + "×" + f3(InfilA15);
  const String part2 = "×" + f3(InfilDesignDepth) + "×" + f3(InfilBottomArea);
  // Orientation 2 has the width for the whole product. Otherwise the second part goes 5 units
  // lower without moving PrintCurrentLine, and the advance of 2 lines that follows has to clear
  // it.
  if (PrintOrientation == 2) {
    Line(part1 + part2);
  } else {
    Line(part1);
    PrintTextAt(PrintLeftX + 24, reports::LineY() + 5, 0, part2, 0, 4, 0);
  }
  PrintCurrentLine += 2;
  // Both units come from stored values and are not converted here. They should agree as 3600 l/hr
  // = 0.001 m3/s.
  Rich(Space(6) + "　= " + Format(InfilDesignQLh, "#######0.000") + "(ι/hr) = " + Format(InfilDesignQ, "###0.0000000") +
       "(m3/s)");
  vb::Integer mode = 1;
  PrintPageNumber(mode);
}

}  // namespace print
