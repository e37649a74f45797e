// The conditions chapter from the flow before regulation on: the entered channel inflow of a
// lateral-overflow pond, the "(3)" section with the outlet facilities or the infiltration model,
// the room for the formula part and the peak-cut note.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "reports/conditions_chapter.h"
#include "reports/design_sheets.h"
#include "reports/report_common.h"
#include "reports/report_layout.h"

namespace reports {

using namespace model;

namespace {

// Set by the facility lists for the formula part: a trapezoidal weir in a printed case.
vb::Integer TrapezoidWeirFlag = 0;
// Model 1's infiltration per rainfall step, model 3's bottom area and coefficient.
double Fct = 0, BottomArea = 0, Alpha = 0;

using print::LineY;
// The chapter's plain text goes through here at height 4. The callers move PrintCurrentLine
// themselves, before or after the text, so a changed line of text usually needs its step checked
// too.
void Line(const vb::String& text) { ConditionsLine(text, 4); }
// Leaves PrintCurrentLine alone, so several pieces can share a line. x is counted from the left
// margin: a caller that continues after a fraction passes PrintGraphWidth - PrintLeftX, which puts
// the text exactly at PrintGraphWidth.
void RichLine(const vb::String& text, vb::Single x = 0) {
  PrintText = text;
  print::PrintRichTextAt(PrintLeftX + x, LineY(), 0, PrintText, 0, 4.0f, 0);
}

// PrintAllCases 1 prints each case, 2 just the adopted one, and another value none.
bool CasePrinted(int s, int c, int k) { return PrintAllCases == 1 || (PrintAllCases == 2 && k == Get(PondAdoptedCase, s, c)); }

// A new page when n lines do not fit (strictly more than the page holds, or with atLeast, as many).
bool Need(print::ReportTarget& t, int n, vb::Single restart, bool atLeast = false) {
  if (!(atLeast ? PrintCurrentLine + n >= PrintLinesPerPage : PrintLinesPerPage < PrintCurrentLine + n)) return false;
  EndPage(t);
  PrintCurrentLine = restart;
  return true;
}

// ---- infiltration model texts ----

void PrintFraction(const vb::String& lhs, const vb::String& num, const vb::String& den, vb::Single x) {
  // Here x is a position on the page, not an offset from the margin as in RichLine.
  print::PrintFractionFormula(*PrintTarget, x, LineY(), lhs, num, den, 4.0f);
}

void PrintEffectiveRainfallModel(int s, int c) {
  const double t = Get(engine::PondRainStepMinutes, s, c), fc = Get(PondInfiltrationIntensity, s, c);
  const double a = Get(PondTreatedArea, s, c), r = Get(PondInfiltrationTotal, s, c);
  // Turns the hourly infiltration intensity into the depth of one rainfall step: t = 10 minutes
  // and fc = 3 give 0.5. It is rounded before printing, so the sheet shows the stored value.
  Fct = std::floor(t * fc / 60 * DischargeRoundScale + 0.5001) / DischargeRoundScale;
  const vb::String tt = vb::Format(t, "###0");
  Line(vb::Space(4) + "①有効降雨(Ru1)：計画降雨から自然の降雨損失量を差し引く。Ru1=計画降雨×流出率");
  PrintCurrentLine += 2;
  Line(vb::Space(4) + "②浸透施設を考慮した有効降雨(Ru2)：有効降雨(Ru1)から浸透施設の浸透量(Fc)を差し引く｡");
  PrintCurrentLine += 2;
  PrintFraction(vb::Space(6) + "Ru2=Ru1-Fc , Fc=", vb::Format(r, "####0.000"), vb::Format(a, AreaFormat) + "×10×60", PrintLeftX);
  RichLine("×" + tt + "=" + vb::Format(Fct, DischargeFormat) + "(mm/" + tt + "分)", PrintGraphWidth - PrintLeftX);
  PrintCurrentLine += 2;
  Line(vb::Space(4) + "③流出量(Q)：②で算定した有効降雨(Ru2)を用いて流出計算を行う｡");
  PrintCurrentLine += 2;
  PrintFraction(vb::Space(6) + "Q=", "1", "360", PrintLeftX);
  const vb::String ia = "×I×A";
  RichLine(ia, PrintGraphWidth - PrintLeftX);
  // The plain text has no measured end, so its width is estimated as 2 per byte, half the text
  // height of 4, to place the next fraction behind it.
  const vb::Single x = PrintGraphWidth + 2.0f * static_cast<vb::Single>(vb::AnsiByteLength(ia));
  PrintFraction("=", "1", "360", x);
  // The factor converts a step's depth to an hourly intensity, 6.000 for 10 minutes. A step of
  // zero prints 0 instead of dividing by it.
  RichLine("×(Ru2×" + vb::Format(t > 0 ? 60 / t : 0.0, "###0.000") + ")×" + vb::Format(a, AreaFormat),
           PrintGraphWidth - PrintLeftX);
  PrintCurrentLine += 2;
  Line(vb::Space(6) + "I:浸透施設の浸透量を考慮した後の降雨強度(mm/hr)、A:浸透施設の集水面積(ha)");
}

void PrintConstantSubtractionModel(int s, int c) {
  Line(vb::Space(4) + "①流入量：浸透施設に流入するハイドログラフを作成する｡");
  PrintCurrentLine += 2;
  Line(vb::Space(4) + "②浸透量：設計浸透量を浸透施設からの浸透量として設定する｡");
  PrintCurrentLine += 2;
  // Only the division is set out here; the result on the right is the stored infiltration rate and
  // is not recalculated from the total.
  PrintFraction(vb::Space(6) + "浸透量=", vb::Format(Get(PondInfiltrationTotal, s, c), DischargeFormat), "3600", PrintLeftX);
  RichLine("=" + vb::Format(Get(PondInfiltrationRate, s, c), "####0.000") + "(m3/s)", PrintGraphWidth - PrintLeftX);
  PrintCurrentLine += 2;
  Line(vb::Space(4) + "③流出量：①から②を差し引き、浸透施設からの流出量を求める｡");
}

void PrintStorageInfiltrationModel(int s, int c) {
  const double smax = Get(PondFacilityVoidTotal, s, c), hmax = Get(PondMeanHead, s, c), r = Get(PondInfiltrationTotal, s, c);
  if (hmax > 0) {
    // Both values are rounded to three decimals: Smax = 12 and Hmax = 1.5 give an area of 8.000,
    // and R = 5.4 per hour gives 5.4 / 1.5 / 3600 = 0.001.
    BottomArea = std::floor(smax / hmax * 1000 + 0.5001) / 1000;
    Alpha = std::floor(r / hmax / 3600 * 1000 + 0.5001) / 1000;
  } else {
    // Without a head there is no area or rate to derive; the last pond's values would be wrong.
    BottomArea = 0;
    Alpha = 0;
  }
  Line(vb::Space(4) + "①流入量：浸透施設に流入するハイドログラフを作成する｡");
  PrintCurrentLine += 1;
  Line(vb::Space(4) + "②浸透量：浸透施設の浸透量、貯留量及び越流量を次の手順で求める｡");
  PrintCurrentLine += 1;
  Line(vb::Space(6) + "ａ.ある時刻の流入量(Qn)が全て貯留されるとして貯留量(S'n)を求める｡");
  PrintCurrentLine += 1;
  Line(vb::Space(10) + "S'n=Qn×Δt＋Sn-1 (Δt:計算時間ピッチ n:時刻を表す添字)");
  PrintCurrentLine += 1;
  Line(vb::Space(6) + "ｂ.貯留量(S'n)を次式で水深(Hn)に換算する｡");
  const vb::Single remembered = PrintCurrentLine;
  PrintCurrentLine += 2;
  PrintFraction(vb::Space(10) + "Hn=", "S'n", "A", PrintLeftX);
  PrintFraction("  A=", "Smax", "Hmax", PrintGraphWidth);
  PrintFraction("=", vb::Format(smax, "####0.000"), vb::Format(hmax, "####0.000"), PrintGraphWidth);
  RichLine("=" + vb::Format(BottomArea, "###0.000") + "(m2)", PrintGraphWidth - PrintLeftX);
  const vb::Single saved = PrintCurrentLine;
  const char* const notes[] = {"   A:統合した施設の底面積(m2)", "Smax:統合した施設の空隙貯留量(m3)", "Hmax:統合した施設の平均設計水頭(m)"};
  for (int k = 0; k < 3; ++k) {
    PrintCurrentLine = remembered + 2 + static_cast<vb::Single>(k);
    RichLine(vb::Space(52) + notes[k]);
  }
  PrintCurrentLine = saved + 2;
  Line(vb::Space(6) + "ｃ.次式により浸透量Inを計算する｡");
  PrintCurrentLine += 2;
  PrintFraction(vb::Space(10) + "In=α×Hn  α=", "R", "Hmax", PrintLeftX);
  PrintFraction("=", vb::Format(r, "####0.000"), vb::Format(hmax, "####0.000") + "×3600", PrintGraphWidth);
  RichLine("=" + vb::Format(Alpha, "###0.000") + "(m2/s)", PrintGraphWidth - PrintLeftX);
  PrintCurrentLine += 2;
  RichLine(vb::Space(12) + "R:統合したモデルの設計浸透量(m3/hr)");
  const char* const steps[] = {"      ｄ.次式で浸透施設から越流量を計算する｡", "          S'n≧In＋Smaxのとき  Qo=S'n－In－Smax",
                               "          S'n＜In＋Smaxのとき  Qo=0", "      ｅ.浸透処理後の貯留量を求め、ａ．に戻る｡",
                               "          Sn＝S'n－In－Qo"};
  // The line advances before each text here, so the last one leaves PrintCurrentLine on itself.
  for (const char* text : steps) {
    PrintCurrentLine += 1;
    Line(text);
  }
}

// A model other than 1 to 3 prints no text, but the line still advances by one.
void PrintInfiltrationModelText(int s, int c) {
  switch (Get(PondInfilOutflowModel, s, c)) {
    case 1: PrintEffectiveRainfallModel(s, c); break;
    case 2: PrintConstantSubtractionModel(s, c); break;
    case 3: PrintStorageInfiltrationModel(s, c); break;
    default: break;
  }
  PrintCurrentLine += 1;
}

// ---- two-tank description ----

void PrintTwoTankDescription(print::ReportTarget& t, int s, int c) {
  // Reserves the twelve lines that the drawing is given below, so that it is not split over two
  // pages.
  Need(t, 12, 0);
  // The second tank's outlet: 2 a pump, otherwise 1 an orifice with a flap gate.
  const vb::Integer secondTankOutlet = Get(PondCalcOutletType, s, c, 1, 1) == 4 ? 2 : 1;
  // The drawing moves the origin it is given: hand it copies.
  vb::Single x = PrintLeftX, y = LineY(), size = 3.0f;
  PrintTwoTankPondDrawing(t, 1, secondTankOutlet, 1, 1, 3.0f, x, y, size, 1, 1);
  PrintCurrentLine += 12;
  Need(t, PrintOrientation == 1 ? 11 : 10, -2);
  PrintCurrentLine += 2;
  Line(vb::Space(4) + "２槽式洪水調節池－第１槽(流入槽)と第２槽(調節池)で構成される｡");
  PrintIndentedWrappedNote(
      "○まず､水路の流水を流入槽(オリフィスと越流堰付)に導き､許容放流量以下の流量はオリフィスから下流水路等へ放流しつつ､流入槽の越流堰から隣接設置する調節池に越流させる｡",
      6, 8);
  PrintCurrentLine += 1;
  Line(vb::Space(8) + "･越流堰の計算は､本間の正面越流の台形堰公式を使用(詳細は後述)");
  // The second tank's outlet decides the rest: a flap gate needs the exchange of water between the
  // tanks explained, a pump only its drainage.
  if (secondTankOutlet == 1) {
    PrintIndentedWrappedNote(
        "○次に､調節池(流入槽方向に流れるフラップゲート付)に貯留した水位と流入槽水位の相互関係によって､流入槽方向へ水の移動を行う｡", 6, 8);
    PrintIndentedWrappedNote(
        "･調節池からフラップゲート(オリフィス)による流入槽への流出計算は､札幌市建設局土木部河川課のもぐりオリフィス計算による。(詳細は後述)",
        8, 9);
  } else {
    PrintIndentedWrappedNote("○次に､調節池(ポンプ施設付)に貯留した水はポンプで排水する｡", 6, 8);
  }
  PrintCurrentLine += 1;
}

// ---- facility lists ----

int CircularOrifices(int s, int c) {
  // Counts the circular entries, type 2, among the cases that will be printed; the sum is added to
  // the lines to reserve. The loop runs to the outlet count + 1 because one more entry follows the
  // last outlet.
  int n = 0;
  for (int k = 1; k <= Get(PondCaseCount, s, c); ++k) {
    if (!CasePrinted(s, c, k)) continue;
    for (int f = 1; f <= Get(PondOutletCount, s, c) + 1; ++f) n += Get(PondPrintOutletType, s, c, f, k) == 2 ? 1 : 0;
  }
  return n;
}

// The same count for the inflow tank, which has its own number of cases and facilities.
int TwoTankCircularOrifices(int s, int c) {
  int n = 0;
  for (int k = 1; k <= Get(PondTwoTankCaseCount, s, c); ++k) {
    if (!CasePrinted(s, c, k)) continue;
    for (int f = 1; f <= Get(PondTwoTankFacilityCount, s, c, 1) + 1; ++f) n += Get(PondCalcTwoTankFacilityKind, s, c, f, k) == 2 ? 1 : 0;
  }
  return n;
}

// Counts the cases marked as selected, which can be fewer than the cases the pond holds.
int SelectedCases(int s, int c) {
  int n = 0;
  for (int k = 1; k <= Get(PondCaseCount, s, c); ++k) n += Get(PondCaseSelected, s, c, k) == 1 ? 1 : 0;
  return n;
}

// In a network, an earlier stage lists just its current pond. The final stage, or a single one,
// walks the ponds: all stages with AutoHydroOption 1, the last stage alone with 2, and none with
// another value.
void PrintFacilityLists(print::ReportTarget& t) {
  const int s0 = CurrentStage, c0 = CurrentColumn;
  if (!(StageCount <= 1 || CurrentStage >= StageCount)) {
    PrintOutletFacilityList(t);
    return;
  }
  const int stages = static_cast<int>(StageCount);
  for (int s = 1; s <= stages; ++s) {
    if (!(AutoHydroOption == 1 || (AutoHydroOption == 2 && s == stages))) continue;
    for (int c = 1; c <= Get(StagePondCount, s); ++c) {
      const int cases = Get(PondCaseCount, s, c);
      if (cases <= 0) continue;
      // PrintOutletFacilityList receives only the target, so the pond is handed to it through
      // these globals. They must be put back after the loop, since the formula part that follows
      // reads them again.
      CurrentStage = static_cast<vb::Integer>(s), CurrentColumn = static_cast<vb::Integer>(c);
      const int outlets = Get(PondOutletCount, s, c);
      // Reserves the whole list, so a pond's table does not break: 2 outlets and 3 cases take (2 +
      // 1) * 3 + 4 = 13 lines when all cases are printed, otherwise 2 + 5 = 7.
      Need(t, PrintAllCases == 1 ? (outlets + 1) * cases + 4 : outlets + 5, -1, true);
      if (StageCount > 1) {
        PrintCurrentLine += 1;
        PrintText = vb::Space(5) + vb::Format(static_cast<double>(s), "#0") + "段目" + Get(CircledNumbers, c) + "(" +
                    Get(PondFileTitles, s, c) + ")";
        print::PrintTextAt(PrintLeftX + 1, LineY(), 0, PrintText, 0, 4.0f, 0);
      }
      PrintOutletFacilityList(t);
    }
  }
  CurrentStage = static_cast<vb::Integer>(s0), CurrentColumn = static_cast<vb::Integer>(c0);
}

// Both the pond and the project must choose the peak-cut method, and the allowable discharge must
// lie strictly between 0 and 100; the limits themselves stand for no allowable discharge.
bool IsPeakCutPond(int s, int c) {
  const double qc = Get(PondAllowableDischarge, s, c);
  return Get(PondPeakCutMethod, s, c) == 1 && PeakCutMethod == 1 && qc > 0 && qc < 100;
}

// Room for the formula part and, for a peak-cut pond, how the pond is filled.
void PrintFormulaRoomAndPeakCutNote(print::ReportTarget& t, bool lateral) {
  const int s = CurrentStage, c = CurrentColumn;
  // The reserve grows with what will be printed: 9 lines, or 15 with a trapezoidal weir, 8 more
  // for a river level and 8 more for the peak-cut note, so at most 31. TrapezoidWeirFlag must be
  // set before this call.
  int need = TrapezoidWeirFlag == 1 ? 15 : 9;
  if (RiverLevelConsidered == 1 && Get(PondRiverLevelEffect, s, c) == 1 && Get(PondRiverLevelSource, s, c) == 1) need += 8;
  const bool peakCut = IsPeakCutPond(s, c);
  if (peakCut) need += 8;
  Need(t, need, -1);
  // A lateral pond with outlets has its own formula sheet and leaves here, so neither the peak-cut
  // note nor the common formulas follow.
  if (lateral && Get(PondHasOutlets, s, c) == 1) {
    PrintOutletAndSpillwayFormulas(t);
    return;
  }
  if (peakCut) {
    PrintCurrentLine += 1;
    Line(vb::Space(8) + "（ピークカット法による計算）");
    PrintCurrentLine += 2;
    // Remembered to set the legend at the right, on the lines l + 1 to l + 4, next to the
    // formulas. It is placed by its own y at 5 per line, so PrintCurrentLine does not move with
    // it.
    const vb::Single l = PrintCurrentLine;
    Line(vb::Space(12) + "許容放流量以上の流入量を調節池に貯留する方法");
    PrintCurrentLine += 2;
    Line(vb::Space(12) + "○ Qi(t)-Qc≧0のとき　V(t)={Qi(t)-Qo(t)}×Δt");
    PrintCurrentLine += 2;
    Line(vb::Space(12) + "○ Qi(t)-Qc＜0のとき  V(t)=0");
    const char* const legend[] = {"Qi(t):調節池流入量", "Qo(t):調節池放流量", "   Qc:許容放流量", " V(t):調節池貯留量"};
    for (int k = 0; k < 4; ++k) {
      PrintText = legend[k];
      print::PrintTextAt(PrintLeftX + 115, PrintTopY + 5 * (l + 1 + k), 0, PrintText, 0, 4.0f, 0);
    }
    PrintCurrentLine = l + 4;
  }
  PrintFacilityFormulaSheets(t);
}

}  // namespace

// Lists the entered inflow as tables set side by side, opening a new page when a row of them is
// full. Without values only the headings of the section are printed.
void PrintChannelInflowDataSection(print::ReportTarget& t) {
  const int s = CurrentStage, c = CurrentColumn;
  Line(vb::Space(2) + "(1)調節前流量");
  // The dispatcher empties the lateral flood name before the chapters; the pond keeps its own.
  const vb::String flood = Get(PondFloodName, s, c);
  if (!flood.empty()) {
    PrintCurrentLine += 2;
    Line(vb::Space(4) + "洪水名称=" + flood);
  }
  const double pitch = Get(PondArrivalTime, s, c);
  PrintCurrentLine += 2;
  Line(vb::Space(4) + "調節前流量波形の時間ピッチ t=" + FormatNumberPadded(pitch, "##0") + "分");
  PrintCurrentLine += 1;

  const vb::Single size = 4;
  // Clears the table and writes the two heading rows again; it is needed after each printed block,
  // because the blocks share the one global table.
  const auto headings = [] {
    print::ClearPageTable();
    PrintTableCells(1, 1) = "  No  ";
    PrintTableCells(1, 2) = " 時　刻 ", PrintTableCells(2, 2) = "(分)";
    // As wide as the other flow tables' heading: a flow of the mask fits it at the table's size.
    PrintTableCells(1, 3) = " 流 出 量 ", PrintTableCells(2, 3) = "Qi(m3/s)";
  };
  headings();
  int block = 0, tallest = 0, row = 0;
  vb::Integer across = 1;
  const int n = Get(PondChannelInflowCount, s, c);
  const int capacity = static_cast<int>(std::floor(PrintLinesPerPage * 4 / size));
  for (int i = 1; i <= n; ++i) {
    ++row;
    if (row + 2 > PrintTableLastRow) DimensionPageTable(static_cast<vb::Integer>(row + 10)), headings();
    PrintTableCells(row + 2, 1) = FormatNumberPadded(i, "##0");
    // The first value belongs to time 0: at a pitch of 10 minutes the fourth row reads 30.
    PrintTableCells(row + 2, 2) = FormatNumberPadded((i - 1) * pitch, "#####0");
    // The entered values at their own pitch: the routed series holds them spread to the step.
    PrintTableCells(row + 2, 3) = FormatNumberPadded(Get(PondEnteredInflowSeries, s, c, i), DischargeFormat);
    // A block is printed when the values end or the page is full. With a capacity of 60 and the
    // current line at 5 that is after 52 rows, the 3 allowing for the headings and the edge.
    if (!(i == n || capacity <= PrintCurrentLine + row + 3)) continue;
    ++block;
    const double width = PrintTableRight - PrintTableLeft + 10;
    // The width is known only from a table already printed, so the number of blocks across is
    // worked out at the second one. An area of 170 and a width of 55 give 3; at least 1 is kept.
    if (block == 2) across = std::max<vb::Integer>(1, static_cast<vb::Integer>(std::floor(PrintTableAreaWidth / width + 0.1)));
    print::SetPageTableRows(2, row);
    if (block > across) {
      block = 1;
      EndPage(t);
      PrintCurrentLine = 0;
    }
    vb::Single x = static_cast<vb::Single>(32 + (block - 1) * width), sz = size, rule = 0;
    vb::Integer rowPitch = 1;
    tallest = std::max(tallest, 2 + row);
    print::PrintPageTable(x, sz, rule, rowPitch);
    row = 0;
    // Once a row of blocks is full the next block goes to a new page, so it is gathered with the
    // full page height available. The page itself is ended when that block is about to be printed.
    if (block % across == 0 && i < n && block > 1) PrintCurrentLine = 0;
    headings();
  }
  // Moves below the tallest block, since the last one may be short.
  PrintCurrentLine += static_cast<vb::Single>(vb::CInt(tallest * size / 4));
  print::ClearPageTable();
}

// Decides which form of section (3) the pond gets: the lateral diagram, an infiltration model's
// text or the outlet lists, followed by the formulas. Space is reserved ahead of each part, and
// several cases leave early.
void PrintConditionsFacilitySections(print::ReportTarget& t, vb::Integer) {
  const int s = CurrentStage, c = CurrentColumn;
  const vb::Integer kind = Get(PondDesignKind, s, c);
  const bool lateral = DesignMode == 1 && (kind == 11 || kind == 12);
  const bool guideline = kind == 9 && GuidelineInfiltration == 2;
  const bool finalPond = StageCount > 1 && CurrentStage == StageCount;
  const int outlets = Get(PondOutletCount, s, c), cases = Get(PondCaseCount, s, c);

  int circles = CircularOrifices(s, c);
  // A final pond without cases of its own still lists the ponds of the network, so a fixed
  // allowance of ten lines stands in for the count.
  if (finalPond && cases == 0) circles = 10;
  const int twoTankCircles = Get(PondTankKind, s, c) == 2 ? TwoTankCircularOrifices(s, c) : 0;
  if (!Need(t, (PrintAllCases == 1 ? (outlets + 1) * cases + 8 : outlets + 9) + circles + twoTankCircles, -1))
    PrintCurrentLine += 1;
  PrintCurrentLine += 1;

  // A lateral pond with outlet setting 2, or an ordinary one without outlets that has no
  // infiltration model, has nothing to describe, so the section ends before its heading.
  if ((lateral && Get(PondHasOutlets, s, c) == 2) || (!lateral && outlets == 0 && !guideline)) {
    if (Get(PrintChapterStartPages, 2) == 0) {
      vb::Integer mode = 3;
      print::PrintPageNumber(mode);
    }
    return;
  }

  if (lateral && Get(PondHasOutlets, s, c) == 1) {
    Line(vb::Space(2) + "(3)放流施設（オリフィス・ポンプ等）の条件");
  } else if (guideline) {
    static const char* const kHeadings[] = {"(3)有効降雨モデルによる浸透量等の算定方法", "(3)一定量差し引きモデルによる浸透量等の算定方法",
                                            "(3)貯留浸透モデルによる浸透量等の算定方法"};
    // Lines to reserve for the models 1 to 3, in the order of the headings; the range check before
    // use keeps both arrays within bounds.
    static const int kNeeds[] = {15, 11, 22};
    const int model = Get(PondInfilOutflowModel, s, c);
    if (model >= 1 && model <= 3) {
      Need(t, kNeeds[model - 1], -1);
      Line(vb::Space(2) + kHeadings[model - 1]);
    }
  } else {
    Line(vb::Space(2) + "(3)放流施設（オリフィス・浸透・ポンプ等）の条件");
  }
  PrintCurrentLine += 1;

  if (lateral && Get(PondHasOutlets, s, c) == 1) {
    PrintFacilitySystemDiagram(t);
    // The diagram does not move the line itself: it takes five lines.
    PrintCurrentLine += 5;
  } else if (Get(PondTankKind, s, c) == 2) {
    PrintTwoTankDescription(t, s, c);
  }

  if (guideline) {
    PrintCurrentLine += 1;
    PrintInfiltrationModelText(s, c);
  } else if (!finalPond && cases >= 1) {
    Need(t, 10, -1);
    PrintCurrentLine += 1;
    Line(vb::Space(4) + "①放流施設の数　　　　" + FormatNumberPadded(outlets, "#0") + "箇所");
    vb::String label = "②";
    // The number of assumed sections is listed only when all of several cases are printed. It then
    // takes the number ②, which moves the next item to ③.
    if (cases > 1 && PrintAllCases == 1) {
      PrintCurrentLine += 1;
      Line(vb::Space(4) + "②放流施設断面仮定数　" + FormatNumberPadded(SelectedCases(s, c), "#0") + "ケース");
      label = "③";
    }
    // Reserves the facility list with its circular orifices. With 3 outlets, 2 cases and 1 circle,
    // all cases need 2 * 2 * 4 + 2 + 1 = 19 lines, the adopted case alone 2 * 3 + 4 + 1 = 11; a
    // two-tank pond adds the facilities of its inflow tank.
    int need = 0;
    if (Get(PondTankKind, s, c) == 2)
      need = 2 * (outlets + Get(PondTwoTankFacilityCount, s, c, 1)) + 6 + circles + twoTankCircles;
    else if (PrintAllCases == 1)
      need = 2 * cases * (outlets + 1) + 2 + circles;
    else
      need = 2 * outlets + 4 + circles;
    Need(t, need, -1);
    PrintCurrentLine += 1;
    PrintText = vb::Space(4) + label + "敷高・呑口形状・幅(径)・高さ・流量係数-オリフィス(C1)､堰(C2)";
    if (InfiltrationOrPumpOutletFlag == 1) PrintText += "､浸透量等";
    Line(PrintText);
  }
  if (!guideline) PrintFacilityLists(t);

  // This formula takes the place of the general formula part, hence the return.
  if (cases > 0 && MieFormulaUsed == 1) {
    PrintMieOrificeFormula(t);
    return;
  }
  if (cases <= 0) return;
  // Cleared for each pond, as the flag outlives the call and an earlier pond's weir would enlarge
  // the reserve. A type 7 outlet in a case that is printed raises it.
  TrapezoidWeirFlag = 0;
  for (int k = 1; k <= cases; ++k) {
    if (!CasePrinted(s, c, k)) continue;
    for (int f = 1; f <= outlets; ++f) TrapezoidWeirFlag = Get(PondCalcOutletType, s, c, f, k) == 7 ? 1 : TrapezoidWeirFlag;
  }
  PrintFormulaRoomAndPeakCutNote(t, lateral);
}

}  // namespace reports
