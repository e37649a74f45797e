// The figures of the runoff-control evaluation diagram: names and flows on every pond, the flows
// handed down between stages, the final pond's results and the warnings of the calculation.
#include <algorithm>
#include <cmath>

#include "engine/driver_state.h"
#include "engine/inflow_hydrograph.h"
#include "engine/lateral_state.h"
#include "engine/routing_globals.h"
#include "model/file_names.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/evaluation_diagram.h"
#include "reports/report_common.h"
#include "reports/routing_time_series.h"

namespace reports {

// No bounds are set here. The warning list asks Contains before it reads a flag, so a pond outside
// the array counts as not raised.
vb::Array<vb::Integer, 2> PondLevelTableOver;

namespace {

using namespace model;

vb::Single X(int k, long c) { return Get(DiagramPointX, k, c); }
vb::Single Y(int k, long s) { return Get(DiagramPointY, k, s); }

// The file name without its folders; a bare name is its own file name.
vb::String FileNameOnly(const vb::String& path) {
  // Cuts after the last slash, backslash or colon. A path ending in a separator gives an empty
  // name, which makes SlotLabels skip that slot.
  const auto cut = path.find_last_of("/\\:");
  return cut == vb::String::npos ? path : path.substr(cut + 1);
}

// Rounds to four decimals, the number the flow mask usually shows. Callers use it to drop flows
// that would print as zero: 0.00004 becomes 0, while 0.00006 becomes 0.0001.
double Round4(double x) { return std::floor(x * 10000 + 0.5) / 10000; }

// Holds the width and text height shared by the labels, while the number mask stays in
// EvaluationFlowFormat, so ChooseFlowFormat must run before Flow is used. As the diagram's key
// explains, plain figures are flows, round brackets the largest release of a pond and braces the
// flow without facilities.
struct Labels {
  vb::Integer width = 0;  // the symbol width
  vb::Single height = 4;  // LH

  vb::String Flow(double v) const { return FormatNumberPadded(vb::NumText(v), EvaluationFlowFormat); }
  void Value(vb::Single x, vb::Single y, double v) const { print::PrintRichTextAt(x, y, width, " " + Flow(v) + " ", 0, height, 0); }
  void Bracket(vb::Single x, vb::Single y, double v) const { print::PrintTextAt(x, y, width, "(" + Flow(v) + ")", 0, height, 0); }
  void Brace(vb::Single x, vb::Single y, double v, vb::Integer limit) const {
    print::PrintRichTextAt(x, y, limit, "{" + Flow(v) + "}", 0, height, 0);
  }
};

void ChooseFlowFormat() {
  // The last stage's total decides how many integer places each figure gets. "123.4" has its point
  // at 4, so n = 2 and the mask is "##0.0000". Text without a point gives -2, which the correction
  // brings to 0; text starting with the point gives -1 and ends as 1.
  const double total = Get(StageDischargePair, static_cast<long>(StageCount), 2);
  if (total == 0) {
    EvaluationFlowFormat = DischargeFormat;
    return;
  }
  long n = vb::InStr(vb::NumText(total), ".") - 2;
  if (n < 0) n += 2;
  EvaluationFlowFormat = vb::String(static_cast<size_t>(std::max(0L, n)), '#') + "0.0000";
}

Labels FitLabels() {
  Labels l;
  // Column 0 serves as the measure because the symbol width is the same in each column and the
  // layout has at least two columns.
  l.width = static_cast<vb::Integer>(std::floor(X(1, 0) - X(0, 0)));
  const double total = Get(StageDischargePair, static_cast<long>(StageCount), 2);
  const long blanks = total == 0 ? 7 : vb::AnsiByteLength(vb::NumText(total));
  // Cleared first so that a size left by earlier text is not taken for this one. Printing blanks
  // as long as the total, or seven for a zero total, makes the print routine find the fitting size
  // without leaving a mark; 4 is used if it reports none.
  PrintFittedTextSize = 0;
  print::PrintTextAt(0, 0, l.width, " " + vb::String(static_cast<size_t>(blanks), ' ') + " ", 0, 4, 0);
  l.height = PrintFittedTextSize > 0 ? PrintFittedTextSize : 4.0f;
  return l;
}

// The pond's own runoff at its inflow peak, when the network hands it down.
bool OwnRunoff(int s, int c, double& value) {
  // The value is set even when the result is false. True needs a flow that survives rounding to
  // four decimals and either AutoHydroOption 1, a single stage or stage 2.
  const long step = Get(engine::PondInflowPeakStep, s, c);
  value = engine::PondOwnRunoffAtStep(s, c, step);
  return Round4(value) > 0 && (AutoHydroOption == 1 || StageCount == 1 || s == 2);
}

// Writes one slot's name and flows. The layout cell comes from (s, i) but the data from (ds, di),
// which differ for slot 0: on stage 1 it sits in the first stage's row and describes the centre
// pond of stage 2.
void SlotLabels(const Labels& l, int s, int i, vb::Single nameWidth) {
  const int minColumn = PrintedNetworkColumns().first;
  const long c = i >= 1 ? Get(PondPositionOfIndex, s, i) - minColumn + 1 : Get(PondPositionOfIndex, s, 1) - minColumn;
  const int ds = i >= 1 ? s : s + 1;
  const int di = i >= 1 ? i : Get(PondIndexAtPosition, s + 1, 5);
  // Columns outside 0 to 10 have no points, and di is below 1 when the next stage has no centre
  // pond.
  if (c < 0 || c > 10 || di < 1) return;
  vb::String name = FileNameOnly(Get(PondFileNames, ds, di));
  if (name.empty()) return;
  // Centres the name within the longest one, counted in bytes; an odd blank goes to the right, so
  // 5 spare places become 2 before and 3 after.
  const long d = static_cast<long>(nameWidth) - vb::AnsiByteLength(name);
  if (d > 0) name = vb::String(static_cast<size_t>(d / 2), ' ') + name + vb::String(static_cast<size_t>(d - d / 2), ' ');

  const bool last = s == StageCount;
  // The same condition by which the drawing leaves out the triangle: such a pond is labelled
  // through slot 0 of the stage before, so naming it here would repeat it.
  if (!(i >= 1 && s > 1 && Get(PondPositionOfIndex, s, i) == 5)) {
    print::PrintTextAt(X(0, c), Y(0, s) - l.height, 0, name, 0, l.height, 0);
    vb::String runoff;
    double v = 0;
    // Beyond stage 1, a pond whose position equals its index shows the stored network inflow; the
    // others show their own runoff at the inflow peak.
    if (Get(PondPositionOfIndex, ds, di) == di && ds > 1) {
      v = Get(PondNetworkInflow, ds, di);
      if (Round4(v) > 0) runoff = " " + l.Flow(v) + " ";
    } else if (OwnRunoff(ds, di, v)) {
      runoff = " " + l.Flow(v) + " ";
    }
    print::PrintRichTextAt(X(0, c), Y(0, s), l.width, runoff, 0, l.height, 0);
  }
  if (i < 1) return;
  // The last stage is left to FinalPondLines. Elsewhere the upstream part is written only when it
  // is not zero, with the bracketed maximum always one text line lower.
  auto outflow = [&] {
    if (last) return;
    const double q = Get(engine::PondDiagramUpstreamOutflow, s, i);
    if (q != 0) l.Value(X(19, c), Y(13, s), q);
    l.Bracket(X(19, c), Y(13, s) + l.height, Get(PondNetworkDischarge, s, i));
  };
  // k chooses the point beside the rectangle: 18 for type 1, whose rectangle stands low in the
  // cell, and 19 for type 3, where it sits above the trapezoid.
  auto infiltration = [&](int k) {
    const double q = Get(engine::PondDiagramUpstreamInfiltration, s, i);
    if (q != 0) l.Value(X(k, c), Y(k, s), q);
    l.Bracket(X(k, c), Y(k, s) + l.height, Get(PondNetworkInfiltration, s, i));
  };
  switch (Get(PondFacilityType, s, i)) {
    case 1:
      infiltration(18);
      outflow();
      break;
    case 2:
    case 5:
      outflow();
      break;
    case 3:
      infiltration(19);
      outflow();
      break;
    default:
      break;
  }
}

// Labels the joint between stage s and the next. It reads stage s + 1 throughout, so the caller
// leaves out the last stage.
void JunctionLabels(const Labels& l, int s) {
  const long cc = 6 - PrintedNetworkColumns().first;
  const long peak = Get(engine::PondInflowPeakStep, s, 1), nextPeak = Get(engine::PondInflowPeakStep, s + 1, 1);
  const int centre = Get(PondIndexAtPosition, s + 1, 5);
  if (nextPeak != 0 && engine::PondOwnRunoffAtStep(s + 1, 1, nextPeak) != 0) {
    const long side = MaxColumns - Get(StagePondCount, s);
    l.Value(X(17, side), Y(17, s), engine::PondOwnRunoffAtStep(s + 1, centre, nextPeak));
  }
  const double handed = Get(StageGivenInflowTotal, s, peak);
  const vb::Single right = X(20, MaxColumns);
  if (handed != 0 && AutoHydroOption == 1 && right / l.height + 3 + 9 < PrintLinesPerPage) {
    print::PrintRichTextAt(right + 3 * l.height, Y(13, s), 0, " " + l.Flow(handed) + "=", 0, l.height, 0);
    l.Brace(right + 3 * l.height, Y(13, s) + l.height, Get(StageDischargePair, s, 1), 0);
  }
  // Point 20 lies below the meeting of the side catchment and the collected flow, so the figure
  // here is the next centre pond's whole inflow at its peak. A peak step of 0 means there is no
  // result to show.
  if (nextPeak != 0) {
    l.Value(X(19, cc), Y(20, s), Get(PondInflowSeries, s + 1, centre, nextPeak));
    if (AutoHydroOption == 1) l.Brace(X(19, cc), Y(20, s) + l.height, Get(StageDischargePair, s + 1, 2), l.width);
  }
}

// Kinds 11 and 12 count as lateral overflow only in DesignMode 1.
bool LateralPond(int s, int c) {
  const int kind = Get(PondDesignKind, s, c);
  return DesignMode == 1 && (kind == 11 || kind == 12);
}

// The final pond's results beside its symbol; returns the last line used.
int FinalPondLines(const Labels& l, vb::Single x9, vb::Single y9, vb::Single x7, vb::Single y11) {
  const int s = static_cast<int>(StageCount), cs = CurrentStage, cc = CurrentColumn;
  const long peak = Get(engine::PondInflowPeakStep, s, 1);
  if (peak == 0 || Get(PondFileNames, s, 1).empty()) return -1;
  const double qo = Get(PondNetworkDischarge, s, 1);
  l.Value(x7 - 7, y11 + l.height + 2, qo);
  if (AutoHydroOption == 1) l.Brace(x7 - 7, y11 + 2 * l.height + 2, Get(StageDischargePair, s, 2), l.width);

  // An unset optimal case falls back to 1. For a two-tank pond the last index selects the tank
  // instead, 1 being the inflow tank and 2 the pond, so 2 is forced.
  int k = std::max<int>(1, Get(PondOptimalCase, s, 1));
  if (Get(PondTankKind, cs, cc) == 2) k = 2;
  const double hmax = Get(PondMaxLevel, s, 1, k), fmax = Get(PondMaxArea, s, 1, k), vmax = Get(PondMaxVolume, s, 1, k);
  const vb::Single x = x9 + 5;
  int line = 0;
  // Captures line by reference: raising line is all it takes to move the next text down.
  auto y = [&] { return y9 + line * l.height; };

  const double qc = Get(PondAllowableDischarge, s, 1);
  const double qcCurrent = Get(PondAllowableDischarge, cs, cc);
  if (PondInflowSeries.Contains(s, 1, peak)) {
    double qi = PondInflowSeries(s, 1, peak);
    // Under the peak-cut method the figure is the inflow above the allowable discharge: 5.0 with
    // Qc = 2.0 is written as 3.0. Qc of 0 or 100 and beyond means no limit.
    if (Get(PondPeakCutMethod, cs, cc) == 1 && PeakCutMethod == 1 && qcCurrent > 0 && qcCurrent < 100) qi -= qcCurrent;
    print::PrintRichTextAt(x, y(), 0, " Qi=" + vb::Format(qi, EvaluationFlowFormat) + "(m3/s)", 0, l.height, 0);
  }
  line = 1;
  // Both discharges are rounded before they are compared, so a difference lost in rounding raises
  // no warning: at a scale of 1000, 1.2004 against 1.200 stays uncoloured. The extra 0.0001 lifts
  // halves that binary fractions hold slightly too low.
  auto rounded = [](double v) { return std::floor(RunoffRoundScale * v + 0.5001) / RunoffRoundScale; };
  // An allowable discharge of 0 or 100 stands for none: nothing to exceed.
  const vb::Long qoColour = !NoAllowableDischarge(qc) && rounded(qc) < rounded(qo) ? 12 : 0;
  const vb::String qoText = " Qo=" + vb::Format(qo, EvaluationFlowFormat) + "(m3/s)";
  print::PrintRichTextAt(x, y(), 0, qoText, 0, l.height, qoColour);
  if (qc > 0 && qc < 100) {
    // The byte count underestimates the printed width of the Qo text: Qc follows where it ends.
    const vb::Single w = static_cast<vb::Single>(vb::CInt(vb::AnsiByteLength(qoText) * l.height * PrintFontScale / 2));
    PrintTarget->SetFontSize(print::MmToPrintFontSize(l.height));
    const vb::Single end = x + static_cast<vb::Single>(PrintTarget->TextWidth(qoText)) + 0.5f;
    print::PrintRichTextAt(std::max(x9 + 4 + w, end), y(), 0, ":Qc=" + vb::Format(qc, "###0.000"), 0, l.height, 0);
  }
  const bool lateral = Get(PondHasOutlets, cs, cc) == 1 && LateralPond(cs, cc);
  if (lateral) {
    ++line;
    print::PrintTextAt(x, y(), 0, " Qmax=" + vb::Format(Get(PondLateralMaxOutflow, cs, cc, 1), EvaluationFlowFormat) + "(m3/s)",
                       0, l.height, qoColour);
  }
  ++line;
  const bool twoTank = Get(PondTankKind, cs, cc) == 2;
  // A pond with the outlet setting 2 and a single tank is held to the channel's high water level.
  // Otherwise the limit is the sill of the entry after the last outlet: with three outlets, entry
  // 4.
  const double limit = Get(PondHasOutlets, cs, cc) == 2 && !twoTank
                           ? Get(PondChannelHwl, s, 1)
                           : Get(PondCalcSillHeight, s, 1, Get(PondOutletCount, s, 1) + 1);
  const bool guidelineModel = Get(PondInfilOutflowModel, cs, cc) != 0;
  // The level has the decimals chosen for printed levels, as the report's tables give it.
  vb::String htext = " Hmax=" + vb::Format(hmax, PrintedLevelFormat()) + "(m)";
  if (!guidelineModel) htext += ":HWL=" + vb::Format(limit, "###0.000");
  print::PrintTextAt(x, y(), 0, htext, 0, l.height, !guidelineModel && hmax > limit ? 12 : 0);
  if (twoTank) {
    // The last row of the inflow tank's table is its highest tabulated level; reaching it already
    // counts as over.
    const long rows = Get(PondInflowTankRows, cs, cc, 1);
    if (Get(PondMaxLevel, cs, cc, 1) >= Get(PondInflowTankLevel, cs, cc, rows, 1)) {
      // Placed by the estimated width of the level text so that the two never meet.
      const vb::Single w = static_cast<vb::Single>(vb::AnsiByteLength(htext) * l.height * PrintFontScale / 2);
      print::PrintTextAt(x + w + 3, y(), 0, "(流入槽水位Over)", 0, l.height, 12);
    }
  }
  if (lateral && !engine::SideWeirCrestRemark.empty()) {
    ++line;
    print::PrintTextAt(x9 + 10, y(), 0, engine::SideWeirCrestRemark, 0, l.height, 12);
  }
  if (Get(PondHvInputMethod, s, 1) == 1) {
    ++line;
    print::PrintRichTextAt(x, y(), 0, " Fmax=" + vb::Format(fmax, "#,###,##0.00") + "(m2)", 0, l.height, 0);
  }
  ++line;
  print::PrintRichTextAt(x, y(), 0, " Vmax=" + vb::Format(vmax, "#,###,##0.00") + "(m3)", 0, l.height, 0);
  return line;
}

}  // namespace

}  // namespace reports

namespace print {

// Must follow the drawing of the diagram, whose points it reads; without them, or without a
// current pond, it does nothing. The labels come first, then the final pond's results, and the
// warnings continue on the lines below those.
void PrintDesignWarningList() {
  using namespace reports;
  using namespace model;
  if (CurrentStage == 0 || CurrentColumn == 0 || !DiagramPointX.IsDimensioned()) return;
  vb::Single nameWidth = 0;
  for (int s = 1; s <= StageCount; ++s) {
    for (int i = 1; i <= Get(StagePondCount, s); ++i) {
      // The longest name in the whole network sets one common width, so that names are centred
      // alike on each pond.
      nameWidth = std::max<vb::Single>(nameWidth, static_cast<vb::Single>(vb::AnsiByteLength(FileNameOnly(Get(PondFileNames, s, i)))));
    }
  }
  ChooseFlowFormat();
  const Labels l = FitLabels();

  const int stages = std::min<int>(static_cast<int>(StageCount), 10);
  for (int s = 1; s <= stages; ++s) {
    for (int i = s == stages ? 1 : 0; i <= Get(StagePondCount, s); ++i) SlotLabels(l, s, i, nameWidth);
    // A stage whose first pond has no inflow peak was not calculated, so the joint below it stays
    // unlabelled.
    if (Get(engine::PondInflowPeakStep, s, 1) != 0 && s != stages) JunctionLabels(l, s);
  }

  const int s = stages;
  const long c = Get(PondPositionOfIndex, s, Get(StagePondCount, s)) - PrintedNetworkColumns().first + 1;
  const vb::Single x9 = X(9, c), y9 = Y(9, s);
  int line = FinalPondLines(l, x9, y9, X(7, c), Y(11, s));
  auto next = [&] { return y9 + (++line) * l.height; };

  vb::String list;
  for (int st = 1; st <= stages; ++st) {
    for (int i = 1; i <= Get(StagePondCount, st); ++i) {
      if (!PondLevelTableOver.Contains(st, i)) continue;  // more ponds than the flag array holds
      // Collects the raised ponds into one message, each as its stage number followed by its
      // circled number.
      if (PondLevelTableOver(st, i) == 1) list += vb::NumText(st) + "段目" + Get(CircledNumbers, i) + " ";
    }
  }
  if (!list.empty()) {
    PrintRichTextAt(x9 + 5, next(), static_cast<vb::Integer>(vb::CInt(PrintTableAreaWidth - x9)),
                    "池 " + list + "の水位が水位-容量の最大値をOver", 0, l.height, 12);
  }
  if (LateralPond(CurrentStage, CurrentColumn)) {
    if (engine::LateralNonConvergedCount >= 1) {
      PrintRichTextAt(x9 + 5, next(), 50,
                      " 不等流計算収れん無しが" + vb::NumText(engine::LateralNonConvergedCount) + "計算水位で発生､結果は不適", 0,
                      l.height, 12);
    }
    // Both conditions must hold: a largest Froude number above 1 and at least 101 supercritical
    // levels. With 100 levels nothing is reported.
    if (engine::LateralMaxFroude > 1 && engine::LateralSupercriticalCount >= 101) {
      PrintTextAt(x9 + 5, next(), 50,
                  " 射流(ﾌﾙｰﾄﾞ数>1:ﾌﾙｰﾄﾞ数最大" + vb::Format(engine::LateralMaxFroude, "###0.0") + "､射流水位数" +
                      vb::Format(engine::LateralSupercriticalCount, "######0") + ")",
                  0, l.height, 12);
    }
    if (const vb::String full = reports::StoodFullRemark(CurrentStage, CurrentColumn); !full.empty())
      PrintTextAt(x9 + 5, next(), 50, " " + full, 0, l.height, 12);
  }
}

}  // namespace print
