// The reports of the two intensity-formula tools: the merge of two formulas and the minute/hour
// conversion. Both explain the procedure, tabulate the sampled intensities, list the ten
// candidate fits with the adopted one, and tabulate every candidate's intensities.
#include <cmath>
#include <string>
#include <vector>

#include "model/number_format.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/report_common.h"
#include "calc/intensity_tool_state.h"

namespace reports {

namespace {

using namespace model;

// Rows and columns count from 1, and the cells belong to one shared table. A table must therefore
// be printed before the next one is cleared and filled.
vb::String& Cell(int row, int col) { return PrintTableCells(row, col); }
template <typename T>
vb::String P(T v, const char* mask) {
  return FormatNumberPadded(v, mask);
}
template <typename T>
vb::String P(T v, const vb::String& mask) {
  return FormatNumberPadded(v, mask);
}
template <typename T>
vb::String F(T v, const vb::String& mask) {
  return vb::Format(v, mask);
}
// Reads a vector with an index from 1 and gives 0 outside it, so a series shorter than the
// durations prints zeros instead of reading past its end.
double At(const std::vector<double>& v, int i) { return i >= 1 && i <= static_cast<int>(v.size()) ? v[i - 1] : 0; }

void Text(const vb::String& text, vb::Single height = 4) {
  print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, text, 0, height, 0);
}

void Note(const vb::String& text, vb::Single indent) {
  // The wrapped printer gets a local copy, so the caller's text stays as it was whatever happens
  // to the argument.
  vb::String s = text;
  print::PrintWrappedNote(s, indent);
}

// r = a / (t^n + b) behind an indent of blanks, a line down.
void Formula(print::ReportTarget& t, int indent) {
  PrintCurrentLine += 1;
  print::PrintFractionFormula(t, PrintLeftX, PrintTopY + 5 * PrintCurrentLine, vb::Space(indent) + "r=", "a", "t^^n + b", 4);
}

// The numerator and denominator heading cells of a formula, the numerator centred on about
// `width` widths of "=" and underlined as the fraction bar.
void FormulaCells(print::ReportTarget& t, int col, double a, double b, const vb::String& exponent, int width) {
  vb::String numerator = F(a, "#####0.000");
  // The sign is written apart from the magnitude, so a b of -0.5 reads "- 0.5" and not "+-0.5".
  const vb::String denominator = "t^^" + exponent + " " + (b < 0 ? "-" : "+") + F(std::fabs(b), FormulaBFormat) + " ";
  // The size has to be set before measuring, because the blank count below is derived from text
  // widths at this size.
  t.SetFontSize(print::MmToPrintFontSize(4.0f));
  const double equals = t.TextWidth("="), wide = t.TextWidth(numerator);
  if (equals > 0) {
    // Half of the free width goes on either side, and nearbyint rounds halves to the even number.
    // With width 18 and a numerator as wide as 7.4 "=" signs, (18 - 7) / 2 = 5.5 gives 6 blanks; a
    // numerator too wide for the cell gets none.
    const long k = std::lround(std::nearbyint((width - std::floor(wide / equals)) / 2));
    if (k > 0) numerator = vb::Space(k) + numerator + vb::Space(k);
  }
  Cell(2, col) = "%U" + numerator;
  Cell(3, col) = denominator;
}

// The blocks of a table that runs over pages, side by side where the paper is wide enough.
struct Blocks {
  // number is the place of the latest block across the page and rows counts the data rows filled
  // since the last Close. rowStart and rowStartRows remember the line and the length of the
  // leftmost block, from which a caller finds where to go on below.
  int number = 0, across = 1, rows = 0;
  vb::Single rowStart = 0;
  int rowStartRows = 0;
  // Prints the filled cells as the next block and then empties the table, so the caller must write
  // its headings again before adding rows. A page is ended before a block that no longer fits
  // beside the others, not after the last one, which leaves the final page open for what follows.
  void Close(print::ReportTarget& t, vb::Single offset, vb::Single font, int groupCount, const int* groups) {
    ++number;
    if (number == 2) {
      // Worked out when a second block arrives, from the table edges that stand then. The 0.1 lets
      // a block in that is slightly too wide: an area of 169 and a table of 80 give 169 / 85 + 0.1
      // = 2.09, so two fit.
      across = static_cast<int>(PrintTableAreaWidth / (PrintTableRight - PrintTableLeft + 5) + 0.1);
      if (across < 1) across = 1;
    }
    PrintTableRowGroups = static_cast<vb::Integer>(groupCount);
    for (int g = 0; g < groupCount; ++g) PrintTableGroupRows(g + 1) = static_cast<vb::Integer>(groups[g]);
    if (number > across) {
      number = 1;
      EndPage(t);
      PrintCurrentLine = 0;
    }
    if (number == 1) {
      rowStart = PrintCurrentLine;
      rowStartRows = rows;
    }
    // Each further block moves right by the table width plus a gap of 5. With PrintLeftX 20, a
    // width of 80 and an offset of 12, the second block starts at 20 + 85 + 12 = 117.
    vb::Single x = static_cast<vb::Single>(
        std::nearbyint(PrintLeftX + (number == 1 ? 0 : (PrintTableRight - PrintTableLeft + 5) * (number - 1)) + offset));
    vb::Single size = font, rule = 0;
    vb::Integer pitch = 0;
    print::PrintPageTable(x, size, rule, pitch);
    rows = 0;
    print::ClearPageTable();
  }
};

// The ten candidates with the adopted one underlined and marked.
void CandidateTable(print::ReportTarget& t, const model::KimijimaFit& fit, const char* aHeading) {
  if (PrintCurrentLine + 17 > PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = -2;
  }
  PrintCurrentLine += 2;
  Text("  ３．計算結果の詳細");
  Formula(t, 16);
  PrintCurrentLine += 1;
  print::ClearPageTable();
  const char* headings[6] = {"式番号", aHeading, "    bの値    ", " nの値 ", " 標準偏差(σ) ", " 採用 "};
  for (int c = 0; c < 6; ++c) Cell(1, c + 1) = headings[c];
  for (int j = 1; j <= kKimijimaCandidates; ++j) {
    // fit.adopted counts from 0 and j from 1: an adopted index of 3 marks formula 4, which stands
    // in table row 5 under the heading.
    const bool adopted = j == fit.adopted + 1;
    const vb::String u = adopted ? "%U" : "";
    const model::KimijimaCandidate& k = fit.candidates[static_cast<size_t>(j - 1)];
    Cell(j + 1, 1) = u + P(j, "#0");
    Cell(j + 1, 2) = u + "a=" + P(k.a, "#####0.000");
    Cell(j + 1, 3) = u + "b=" + P(k.b, FormulaBFormat);
    Cell(j + 1, 4) = u + "n=" + kKimijimaExponentTexts[j - 1];
    Cell(j + 1, 5) = u + "σ=" + P(k.sigma, "###0.00000");
    Cell(j + 1, 6) = u + (adopted ? "◎" : "　");
  }
  // One heading row and ten data rows. Both this 10 and the 11 lines added after printing have to
  // follow kKimijimaCandidates if that changes.
  print::SetPageTableRows(1, 10);
  vb::Single x = PrintLeftX + 10, size = 4, rule = 0;
  vb::Integer pitch = 0;
  print::PrintPageTable(x, size, rule, pitch);
  PrintCurrentLine += 11;
}

// Every candidate's intensities beside the fitted ones.
void AllCandidatesTable(print::ReportTarget& t, const model::KimijimaFit& fit, const std::vector<double>& durations,
                        const std::vector<double>& fitted, const vb::String& unit, const char* candidateMask) {
  // The same rule as for the candidate table, with 13 lines as the least room for the title, the
  // headings and some rows.
  if (PrintCurrentLine + 13 > PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = -2;
  }
  PrintCurrentLine += 2;
  Text("   元の降雨強度(mm/hr)と各降雨強度式による降雨強度(mm/hr)");
  // Twelve columns have to fit across the page, hence the much smaller text in portrait.
  const vb::Single font = PrintOrientation == 2 ? 3.5f : 2.2f;
  auto headings = [&] {
    Cell(1, 1) = "  継続時間 ";
    Cell(1, 2) = " 元の強度  ";
    Cell(2, 1) = "(t:" + unit + ")";
    Cell(2, 2) = "I(mm/hr)";
    for (int j = 1; j <= kKimijimaCandidates; ++j) {
      Cell(1, j + 2) = j < 10 ? " 式" + vb::NumText(j) + "の強度 " : " 式10の強度";
      Cell(2, j + 2) = "r" + vb::NumText(j) + "(mm/hr)";
    }
  };
  print::ClearPageTable();
  headings();
  Blocks blocks;
  const int count = static_cast<int>(durations.size());
  for (int i = 1; i <= count; ++i) {
    ++blocks.rows;
    const int row = blocks.rows + 2;
    Cell(row, 1) = P(At(durations, i), "####0.00000");
    Cell(row, 2) = P(At(fitted, i), "####0.000");
    for (int j = 1; j <= kKimijimaCandidates; ++j)
      Cell(row, j + 2) = P(At(fit.candidates[static_cast<size_t>(j - 1)].intensity, i), candidateMask);
    if (blocks.rows + PrintCurrentLine + 4 >= PrintLinesPerPage || i == count) {
      const int groups[2] = {2, blocks.rows};
      blocks.Close(t, 6, font, 2, groups);
      // Close has emptied the cells, so the headings are written again for the next block.
      headings();
    }
  }
  // The table ends the report: its page is numbered but no empty page follows.
  vb::Integer mode = 1;
  print::PrintPageNumber(mode);
}

}  // namespace

}  // namespace reports

namespace print {

using namespace model;
using reports::Cell;

// Prints nothing unless the inputs are complete and the stored result belongs to them; the figures
// come from calc::RainMergeResult and are not computed here. The procedure text, the sampled
// table, the candidates and the full table follow one another through the shared PrintCurrentLine,
// so their order cannot be changed freely.
void PrintIntensityFormulaMergeReport(ReportTarget& t) {
  // The junction must lie strictly inside the duration. The b values are not tested, as zero and
  // negative ones are valid and the heading cells write their sign.
  if (!(RainMergePitch > 0 && RainMergeTimeUnit != 0 && RainMergeMethod != 0 && RainToolJunction > 0 &&
        RainToolJunction < RainMergeDuration && RainMergeDuration > 0 && RainToolA1 > 0 && RainToolA2 > 0 &&
        RainToolN1 > 0 && RainToolN2 > 0 && RainToolM1 > 0 && RainToolM2 > 0))
    return;
  // Only a merge of the inputs as they stand is printed.
  if (!calc::MergeCurrent()) return;
  const calc::ToolMergeResult& r = calc::RainMergeResult;
  const vb::String u = calc::MergeTimeUnitText();
  const double d = RainMergeDuration, j = RainToolJunction, pitch = RainMergePitch;
  const vb::String mask = "####0.00000";
  PrintCurrentLine = 0;
  reports::Text("２つの降雨強度式の合成", 5);
  PrintCurrentLine += 3;
  reports::Text("  １．計算手順");
  PrintCurrentLine += 1;
  const int method = RainMergeMethod;
  // Other methods get no procedure text, but the tables below are still printed for them.
  if (method == 1 || method == 2) {
    vb::String notes[3];
    if (method == 1) {
      notes[0] = "（１）降雨強度式１による降雨強度を降雨継続時間" + reports::F(0, mask) + "≦t" + u + "≦" + reports::F(j, mask) +
                 "において" + reports::F(pitch, mask) + u + "ごとに計算する。";
      notes[1] = "（２）降雨強度式２による降雨強度を降雨継続時間" + reports::F(j, mask) + "≦t" + u + "≦" + reports::F(d, mask) +
                 "において" + reports::F(pitch, mask) + u + "ごとに計算する。";
      notes[2] = "（３）①及び②より求めた降雨継続時間ごとの降雨強度の関係を最小二乗法を使って君島型の降雨強度式に近似させる。";
    } else {
      const vb::String range = "0≦t" + u + "≦" + reports::P(d, mask) + "において" + reports::P(pitch, mask) + u + "ごとに計算する。";
      notes[0] = "（１）降雨強度式１による降雨強度を降雨継続時間" + range;
      notes[1] = "（２）降雨強度式２による降雨強度を降雨継続時間" + range;
      notes[2] = "（３）①及び②の降雨継続時間ごとの降雨強度の平均値を求め、降雨継続時間と平均値との関係を最小二乗法を使って君島型の降雨強度式に近似させる。";
    }
    for (const vb::String& n : notes) {
      PrintCurrentLine += 1;
      reports::Note(vb::Space(4) + n, 10);
    }
    PrintCurrentLine += 2;
    reports::Text(vb::Space(4) + "　　　○君島型降雨強度式");
    reports::Formula(t, 21);
    PrintCurrentLine += 2;
    reports::Note(vb::Space(4) + "　　　○ｎの値（n=1.0,4/5,3/4,2/3,3/5,1/2,2/5,1/3,1/4,1/5）ごとに a,bの値を求め、もとの数値との偏差が最小の式を" +
                      (method == 1 ? "決定した。" : "採用した。"),
                  12);
  }

  PrintCurrentLine += 2;
  reports::Text(vb::String("  ２．計算結果") + (method == 1 ? "(数値のｱﾝﾀﾞｰﾗｲﾝは、採用値)" : ""));
  PrintCurrentLine += 1;
  // Fills the four heading lines: titles, numerators, denominators and units. They have to be
  // repeated after every clearing of the table, which is why they are kept in a lambda.
  auto headings = [&] {
    const char* top[4] = {"    継続時間     ", " 降雨強度式（１） ", " 降雨強度式（２） ", " 求める降雨強度式 "};
    for (int c = 0; c < 4; ++c) Cell(1, c + 1) = top[c];
    reports::FormulaCells(t, 2, RainToolA1, RainToolB1, r.exponent1Text, 18);
    reports::FormulaCells(t, 3, RainToolA2, RainToolB2, r.exponent2Text, 18);
    reports::FormulaCells(t, 4, r.a, r.b, r.adoptedText, 18);
    Cell(4, 1) = "(" + u + ")";
    for (int c = 2; c <= 4; ++c) Cell(4, c) = "強度(mm/hr)";
  };
  print::ClearPageTable();
  headings();
  reports::Blocks blocks;
  const int count = r.Count();
  for (int i = 1; i <= count; ++i) {
    ++blocks.rows;
    const int row = blocks.rows + 4;
    const double ti = i * pitch;
    // Under method 1 the value taken from the formula valid at that duration is underlined. With a
    // junction of 60 and a pitch of 10, rows 1 to 6 underline the first formula, 60 itself
    // included, and row 7 onwards the second. Method 2 averages both, so neither is marked.
    const bool first = method == 1 && ti <= j, second = method == 1 && ti > j;
    Cell(row, 1) = reports::P(reports::At(r.t, i), mask);
    Cell(row, 2) = vb::String(first ? "%U" : "") + reports::P(reports::At(r.i1, i), "#####0.000");
    Cell(row, 3) = vb::String(second ? "%U" : "") + reports::P(reports::At(r.i2, i), "#####0.000");
    Cell(row, 4) = reports::P(reports::At(r.merged, i), "#####0.000");
    if (blocks.rows + PrintCurrentLine + 5 >= PrintLinesPerPage || i == count) {
      // The groups are title, fraction, unit and data rows; the first three add up to the 4 lines
      // that the row offset above allows for.
      const int groups[4] = {1, 2, 1, blocks.rows};
      blocks.Close(t, 12, 4.0f, 4, groups);
      headings();
    }
  }
  // Text goes on below the leftmost block of the last row of blocks: its starting line, four
  // heading lines and its data rows, for example 0 + 4 + 30 = 34.
  PrintCurrentLine = blocks.rowStart + 4 + static_cast<vb::Single>(blocks.rowStartRows);
  print::ClearPageTable();
  reports::CandidateTable(t, r.fit, "    aの値     ");
  reports::AllCandidatesTable(t, r.fit, r.t, r.target, u, "####0.000");
}

// Follows the same plan as the merge report, but lays out its sampled table itself because its
// page-filling rule depends on the paper orientation. Incomplete inputs or a result that no longer
// matches them end it without output.
void PrintIntensityFormulaUnitConversionReport(ReportTarget& t) {
  if (!(RainToolPitch > 0 && RainToolDuration > 0 && RainToolA > 0 && RainToolN > 0 && RainToolM > 0)) return;
  if (!calc::ConversionCurrent()) return;
  const calc::ConversionResult& r = calc::RainConvertResult;
  const vb::String s = calc::ConversionUnitText(true), g = calc::ConversionUnitText(false);
  const vb::String sl = calc::ConversionUnitLabel(true);
  const bool minutes = RainConversionDirection == 1;
  // Pitch and duration are shown in the unit of the source formula. Any direction but 1 divides
  // them by 60, so a pitch of 10 reads 0.16667.
  const double tp = minutes ? RainToolPitch : RainToolPitch / 60, dp = minutes ? RainToolDuration : RainToolDuration / 60;
  PrintCurrentLine = 0;
  reports::Text("分単位の降雨強度式と時間単位の降雨強度式の変換", 5);
  PrintCurrentLine += 3;
  reports::Text("  １．計算手順");
  PrintCurrentLine += 2;
  reports::Note(vb::Space(4) + "（１）" + sl + "の降雨強度式から降雨継続時間(" + s + ")に対する降雨強度(mm/hr)を" +
                    reports::P(tp, "####0.00000") + "(" + s + ")" + "ピッチごとに計算する。",
                10);
  PrintCurrentLine += 1;
  reports::Note(vb::Space(4) + "（２）（１）で求めた降雨継続時間(" + s + ")を(" + g +
                    ")に換算した値と降雨強度の関係を最小二乗法を利用して君島型の降雨強度式に近似させる。",
                10);
  PrintCurrentLine += 1;
  reports::Note(vb::Space(4) + "　　　○君島型降雨強度式" + "(0≦t" + s + "≦" + reports::F(dp, "####0.00000") + ")", 12);
  reports::Formula(t, 21);
  PrintCurrentLine += 2;
  reports::Note(vb::Space(4) + "　　　○ｎの値（n=1.0,4/5,3/4,2/3,3/5,1/2,2/5,1/3,1/4,1/5）ごとに a,bの値を求め、もとの数値との偏差が最小の式を採用した。",
                12);

  PrintCurrentLine += 2;
  reports::Text("  ２．計算結果");
  PrintCurrentLine += 1;
  auto headings = [&] {
    const char* top[5] = {" No ", "　 単　位　 ", " 元の降雨強度式 ", "　 単　位　 ", " 計算降雨強度式 "};
    for (int c = 0; c < 5; ++c) Cell(1, c + 1) = top[c];
    reports::FormulaCells(t, 3, RainToolA, RainToolB, r.enteredText, 16);
    reports::FormulaCells(t, 5, r.a, r.b, r.adoptedText, 16);
    Cell(4, 2) = s;
    Cell(4, 3) = "強度(mm/hr)";
    Cell(4, 4) = g;
    Cell(4, 5) = "強度(mm/hr)";
  };
  print::ClearPageTable();
  headings();
  int number = 0, across = 1, rows = 0;
  // baseLine is the line from which a block's rows are counted to the page foot, with room for the
  // headings; below is where the text continues after the table.
  vb::Single baseLine = PrintCurrentLine + 6, below = PrintCurrentLine;
  const int count = r.Count();
  const bool landscape = PrintOrientation == 2;
  for (int i = 1; i <= count; ++i) {
    ++rows;
    const int row = rows + 4;
    Cell(row, 1) = reports::P(i, "##0");
    Cell(row, 2) = reports::P(reports::At(r.sourceT, i), "####0.00000");
    Cell(row, 3) = reports::P(reports::At(r.entered, i), "#####0.00000");
    Cell(row, 4) = reports::P(reports::At(r.targetT, i), "####0.00000");
    Cell(row, 5) = reports::P(reports::At(r.converted, i), "#####0.00000");
    // Rows are gathered until the page foot or the last sample; what follows prints one finished
    // block.
    if (!(rows + baseLine >= PrintLinesPerPage || i == count)) continue;
    ++number;
    if (number == 2) {
      across = static_cast<int>(PrintTableAreaWidth / (PrintTableRight - PrintTableLeft + 5) + 0.1);
      if (across < 1) across = 1;
    }
    PrintTableRowGroups = 4;
    PrintTableGroupRows(1) = 1, PrintTableGroupRows(2) = 2, PrintTableGroupRows(3) = 1;
    PrintTableGroupRows(4) = static_cast<vb::Integer>(rows);
    if (number > across) {
      number = 1;
      reports::EndPage(t);
      PrintCurrentLine = 0;
    }
    if (number == 1) below = PrintCurrentLine + 2 + 1 + 2 + 1 + static_cast<vb::Single>(rows);
    vb::Single x = static_cast<vb::Single>(
        std::nearbyint(PrintLeftX + (number == 1 ? 0 : (PrintTableRight - PrintTableLeft + 5) * (number - 1)) + 10));
    vb::Single size = landscape ? 3.8f : 4.0f, rule = 0;
    vb::Integer pitch = 0;
    print::PrintPageTable(x, size, rule, pitch);
    // In landscape the blocks of a first row keep the height left under the procedure text, and
    // the full page height counts once that row is complete. In portrait the very next block is
    // already sized for a full page.
    if (number > 1 && number % across == 0 && i != count) {
      PrintCurrentLine = 0;
      if (landscape) baseLine = 6;
    }
    if (!landscape) baseLine = 6;
    rows = 0;
    print::ClearPageTable();
    headings();
  }
  // The leftmost block decides the continuing line, since PrintCurrentLine may have been set to 0
  // while blocks were placed.
  PrintCurrentLine = below;
  print::ClearPageTable();
  reports::CandidateTable(t, r.fit, "    aの値    ");
  // The durations are in the target unit while the intensities beside them are those of the
  // entered formula, so the candidates can be compared with the values they were fitted to.
  reports::AllCandidatesTable(t, r.fit, r.targetT, r.entered, g, " ####0.000");
}

}  // namespace print
