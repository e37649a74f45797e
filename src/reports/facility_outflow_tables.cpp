// The chapters of the outflow of every facility step by step, of a single-tank and of a two-tank
// pond: a column per facility headed with its name, sill and section, thinned round the peaks.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/outflow_hydrograph.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "reports/level_discharge_table.h"
#include "reports/peak_window.h"
#include "reports/report_common.h"
#include "reports/routing_time_series.h"

namespace reports {

using namespace model;
using model::FormatNumberPadded;

// Builds the name heading of one facility column, with the mark put in front after the centring. A
// mark of "%U" takes two bytes, so a default name is centred in 8 and the whole stays at 10, while
// a user's name is centred in 10 and comes to 12 with its mark.
vb::String OutflowFacilityName(const vb::String& mark, const vb::String& userName, int kind, int i) {
  vb::String name = userName;
  const bool given = !userName.empty();
  if (!given) {
    switch (kind) {
      case 0: case 1: case 2: case 7: name = " ｵﾘﾌｨｽ" + FormatNumberPadded(i, "#0 "); break;
      case 3: name = "  浸 透  "; break;
      case 4: name = "  ﾎﾟﾝﾌﾟ  "; break;
      case 5: name = "  ﾄﾚﾝﾁ   "; break;
      case 6: name = "  池 底  "; break;
      case 9: name = " 浸透池  "; break;
      case 10: name = " 円筒ます"; break;
      case 11: name = " 矩形ます"; break;
      case 12: name = " 大型浸透"; break;
      default: break;  // no default name: padded as a user's name
    }
  }
  // A default name counts the mark in its ten bytes, a user's name does not.
  const int width = 10 - (given || name.empty() ? 0 : static_cast<int>(vb::AnsiByteLength(mark)));
  return mark + CenterTextToHeaderWidth(name, width);
}

// Gives the section text under a column heading, by kind. The crest form knows other kinds than
// the plain one: kind 0 has a text only without crest, kinds 7 and 8 only with it. A kind without
// a text gives an empty string, which leaves the size cell blank.
vb::String OutflowSectionText(int kind, vb::Single bl, vb::Single dl, vb::Single d, vb::Single m, bool crest) {
  // Only kind 2 uses this: its diameter comes from the diameter argument when the circular orifice
  // setting is 1, otherwise from the width argument.
  const vb::Single dd = CurrentCircularOrifice() == 1 ? d : bl;
  if (!crest) {
    if (kind == 0 || kind == 1) return "ﾛ" + FormatNumberPadded(bl, "0.000") + "*" + FormatNumberPadded(dl, "0.000 ");
    if (kind == 2) return "o" + FormatNumberPadded(dd, "0.000");
    return "";
  }
  if (kind == 1 || kind == 8) return "ﾛ" + vb::Format(bl, "##0.000") + "*" + vb::Format(dl, "0.000");
  if (kind == 2) return "o" + vb::Format(dd, "##0.000");
  // The slope argument matters only here: a width of 2 and a slope of 0.5 give "v2.000 1:0.50".
  if (kind == 7) return "v" + vb::Format(bl, "##0.000 ") + "1:" + vb::Format(m, "##0.00");
  return "";
}

// Tells whether the file total gets its own column. It is left out only when four things hold
// together: position 5, combined use 1, a stage above the first, and a file output setting other
// than 1. Both chapters ask here.
bool HasFileTotalColumn(int s, int c) {
  return !(Get(PondPositionOfIndex, s, c) == 5 && Get(PondCombinedUse, s, c) == 1 && s > 1 &&
           Get(PondHydroFileOutput, s, c) != 1);
}

// Last step to tabulate for a two-tank pond, one further than the single-tank chapter goes. Rows
// are headed with the time of step j - 1, so 1440 minutes at a pitch of 10 give 145, whose row
// shows 1440 when the time step is also 10. With PrintEndStep at 144 the result is 144. A pitch of
// zero or less gives 0, an empty table.
long TwoTankLastStep() {
  if (RoutePitchMinutes <= 0) return 0;
  const long k = vb::CLng(PrintResultMinutes / RoutePitchMinutes);
  return k < PrintEndStep ? vb::CLng(PrintResultMinutes / RoutePitchMinutes + 1) : static_cast<long>(PrintEndStep);
}

// Finds the step of a tank's peak by looking for the recorded maxima in the series, as the step
// itself is not stored with them here. Storage and level must both agree after rounding. Later
// matches overwrite earlier ones, so a flat peak yields its last step, and no match yields 0.
long TwoTankPeakStep(int s, int c, int tank, long last) {
  auto r3 = [](double x) { return std::floor(x * 1000 + 0.5) / 1000; };
  // Levels are rounded half up by VolumeRoundScale: at 100, 3.456 becomes 3.46. A scale of 0
  // leaves them unrounded, so the level must then match exactly and the division by zero is
  // avoided.
  auto rv = [](double x) { return VolumeRoundScale > 0 ? std::floor(VolumeRoundScale * x + 0.5) / VolumeRoundScale : x; };
  long peak = 0;
  for (long j = 1; j <= last; ++j) {
    const double v = Get(RouteStorageSeries, static_cast<int>(j), tank);
    // Steps with no storage are passed over, or a tank whose recorded maximum is 0 would take an
    // empty step for its peak.
    if (v != 0 && r3(v) == r3(Get(PondMaxVolume, s, c, tank)) &&
        rv(Get(RouteLevelSeries, static_cast<int>(j), tank)) == rv(Get(PondMaxLevel, s, c, tank))) {
      peak = j;
    }
  }
  return peak;
}

// Makes a number format with as many integer places as the largest value needs: 123.4 with ".000"
// has three digits before the point and gives "##0.000". Negative values count as 0, which keeps a
// minus sign out of the digit count and gives a single "0".
vb::String MagnitudeMask(double largest, const vb::String& decimals) {
  const long k = static_cast<long>(std::to_string(static_cast<long long>(std::floor(std::max(largest, 0.0)))).size());
  return vb::StringOf(k - 1, "#") + "0" + decimals;
}

// Cuts the decimal part, point included, out of a number format, at most length characters:
// "###0.000" with 6 gives ".000". A format without a point gives an empty string, and so a mask of
// whole numbers.
vb::String DecimalsOf(const vb::String& format, long length) {
  const long dot = vb::InStr(format, ".");
  return dot > 0 ? vb::Mid(format, dot, length) : vb::String();
}

namespace {

// Section number, title, case and the pond's place; the table follows on the current line.
void OutflowHeading(const vb::String& title) {
  const int s = CurrentStage, c = CurrentColumn, k = CurrentCase;
  const int cases = Get(PondCaseCount, s, c);
  // The line counter restarts at the top of the page area, because the text positions below are
  // worked out from it at 5 per line.
  PrintCurrentLine = 0;
  PrintText = FormatNumberPadded(PrintSectionNumber, "0") + title;
  // The case is named only when there are several, as in "Case No.2 / Case No.3". It is also
  // dropped for the adopted case when PrintAllCases is 2.
  if (cases != 1 && !(k == Get(PondAdoptedCase, s, c) && PrintAllCases == 2)) {
    PrintText += "Case No." + vb::Format(static_cast<double>(k), "0") + " / Case No." + vb::Format(static_cast<double>(cases), "0");
  }
  print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, PrintText, 0, 4, 0);
  PrintCurrentLine += 1;
  if (StageCount > 1) print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, PondPlaceHeading(s, c), 0, 4, 0);
  PrintPitchNote();
}

// One table column: four heading texts, for rows 0 to 3 in order, and a function from step number
// to cell text. The function runs only for steps that are kept, after the column has been built,
// so it must own copies of whatever locals it needs from a helper that has returned.
struct OutflowColumn {
  vb::String name, unit, sill, size;
  std::function<vb::String(long)> value;
};

// Rows 0 to 3 of every column, row 0 spanning one column each.
// The unit row measures the columns: padded to hold the name, the sill and the size, or the page
// table squeezes them into a column as wide as the values.
void PutOutflowHeadings(const std::vector<OutflowColumn>& cols) {
  for (size_t i = 0; i < cols.size(); ++i) {
    // Table columns count from 1, the vector from 0.
    const int col = static_cast<int>(i) + 1;
    PrintTableHeadSpans(0, col) = 1;
    PrintTableCells(0, col) = cols[i].name;
    PrintTableCells(1, col) = HeadingToHold(cols[i].unit, {cols[i].name, cols[i].sill, cols[i].size});
    PrintTableCells(2, col) = cols[i].sill;
    PrintTableCells(3, col) = cols[i].size;
  }
}

// The rows kept by the peak windows, in blocks; then the end of the chapter.
void PrintOutflowRows(print::ReportTarget& t, const std::vector<OutflowColumn>& cols, long last,
                      std::initializer_list<long> peaks, int upperRows, const std::function<void()>& headings) {
  // The headings are put into the cells before any row, and the same function goes to each flush.
  // With last at 0 the loop does not run and only the chapter end is carried out.
  TimeSeriesBlocks blocks;
  blocks.Start(PrintCurrentLine, 10, 6, 3, upperRows);
  blocks.SetReserve(6);
  headings();
  for (long j = 1; j <= last; ++j) {
    // A step may be dropped here, and then it never reaches the flush below. The closing flush
    // therefore depends on the thinning keeping step last.
    if (!PeakWindowThinning(j, peaks, 9, PrintPitchSteps, last)) continue;
    // The shift by 3 accounts for the heading rows, whose last index is 3.
    const int row = blocks.NextRow() + 3;
    for (size_t i = 0; i < cols.size(); ++i) PrintTableCells(row, static_cast<int>(i) + 1) = cols[i].value(j);
    if (blocks.Full() || j == last) blocks.Flush(t, j == last, headings);
  }
  EndChapter(t, 7);
}

}  // namespace
}  // namespace reports

namespace print {

using namespace model;
using reports::Get;

// Tabulates the current case of a single-tank pond. The routed items follow a fixed order that the
// columns rely on: 1 to n the facilities, n + 1 the spillway, n + 2 the total, n + 3 the file
// total, n + 4 and n + 5 the infiltration and discharge subtotals.
void PrintFacilityOutflowTimeSeriesReport(ReportTarget& t) {
  // The primitives draw on the shared target: the one this chapter is given.
  PrintTarget = &t;
  const int s = CurrentStage, c = CurrentColumn, k = CurrentCase;
  const int n = Get(PondOutletCount, s, c);
  const int design = Get(PondDesignKind, s, c);
  const bool lateral = (design == 11 || design == 12) && DesignMode == 1;
  const double qc = Get(PondAllowableDischarge, s, c);
  // The peak cut column needs both the pond's own method and the general one at 1, and an
  // allowable discharge strictly between 0 and 100.
  const bool peakCut = Get(PondPeakCutMethod, s, c) == 1 && PeakCutMethod == 1 && qc > 0 && qc < 100;
  const bool fileTotal = reports::HasFileTotalColumn(s, c);
  const bool split = Get(PondOutletMix, s, c) == 2;
  if (!lateral) PrintPendingChapter = 7;

  reports::OutflowHeading(". 計算時刻における各放流施設､洪水吐ごとの流出量  ");
  ClearPageTable();
  // This count must follow the conditional columns added further down, since the font size is
  // chosen from it. Three outlets with a file total and a split give 3 + 3 = 6; the time, spillway
  // and total columns are in every table and are not counted.
  const int extra = (fileTotal ? 1 : 0) + (peakCut ? 1 : 0) + (split ? 2 : 0);
  PrintTableFontSize = reports::LevelTableFontSize(n + extra);

  long last = RoutePitchMinutes > 0 ? vb::CLng(PrintResultMinutes / RoutePitchMinutes) : 0;
  if (PrintEndStep < last) last = PrintEndStep;
  // A zero step or pitch leaves nothing to tabulate.
  if (TimeStepMinutes <= 0 || PrintPitchSteps < 1) last = 0;
  long peak = 0;
  auto r3 = [](double x) { return std::floor(x * 1000 + 0.5) / 1000; };
  for (long j = 1; j <= last; ++j) {
    const double v = Get(RouteStorageSeries, static_cast<int>(j), k);
    // Only the storage is compared here, not the level. The last matching step wins, and 0 remains
    // if none matches.
    if (v != 0 && r3(v) == r3(Get(PondMaxVolume, s, c, k))) peak = j;
  }

  // The item number and case are captured by value because the returned function outlives this
  // call and is run later, row by row.
  auto item = [&](int it) {
    return [it, k](long j) { return FormatNumberPadded(Get(RouteOutflowItems, it, static_cast<int>(j), k), DischargeFormat); };
  };
  // a column's mark is the choice of the facility the column's item came from
  auto mark = [&](int it) {
    return Get(PondHydroOutputItems, s, c, engine::RowOfRoutedItem(s, c, it, k)) == 1 ? vb::String("%U") : vb::String();
  };
  auto size = [&](int slot, bool crest) {
    return reports::OutflowSectionText(Get(PondCalcOutletType, s, c, slot, k), Get(PondCalcOutletWidth, s, c, slot, k),
                                       Get(PondCalcOutletHeight, s, c, slot, k), Get(PondCalcOrificeDiameter, s, c, slot, k),
                                       Get(PondCalcOutletSlope, s, c, slot, k), crest);
  };
  std::vector<reports::OutflowColumn> cols;
  // Step 1 is time 0: with a time step of 10 minutes, step 7 is headed 60.
  cols.push_back({" 時  刻 ", " T(分) ", "", "断面", [](long j) { return FormatNumberPadded(TimeStepMinutes * (j - 1), PrintStepFormat); }});
  for (int i = 1; i <= n; ++i) {
    const int kind = Get(PondCalcOutletType, s, c, i, k);
    vb::String sz = size(i, false);
    // The second height of an opening that changes after the rain stands beside its section.
    if (FujiOutletCriterion == 1 && kind == 0) sz += FormatNumberPadded(Get(PondCalcOutletSlope, s, c, i, k), "(0.000)");
    cols.push_back({reports::OutflowFacilityName(mark(i), Get(PondCalcFacilityName, s, c, i, k), kind, i), "  (m3/s)  ",
                    "HL" + vb::Format(static_cast<double>(i), "#0") + "=" + vb::Format(Get(PondSectionSillHeight, s, c, i, k), "###0.000"),
                    sz, item(i)});
  }
  {
    const vb::String user = Get(PondCalcFacilityName, s, c, n + 1, k);
    // The mark stands outside the 12 bytes in which the name is centred, for the default name as
    // well as for a user's, unlike in the facility columns.
    cols.push_back({mark(n + 1) + reports::CenterTextToHeaderWidth(user.empty() ? vb::String("洪水吐放流量") : user, 12),
                    "   (m3/s)   ", "HWL=" + vb::Format(Get(PondCalcSillHeight, s, c, n + 1), "###0.000  "), size(n + 1, true),
                    item(n + 1)});
  }
  cols.push_back({Get(PondOutletMix, s, c) == 1 ? "放流量合計" : "流出量合計", "  (m3/s)  ", "", "", item(n + 2)});
  if (peakCut) {
    const bool output = Get(PondHydroOutputItems, s, c, n + 2) == 1;
    // This column has no routed item of its own. It is worked out from the inflow, capped at the
    // allowable discharge: with a limit of 1.5 an inflow of 2.0 shows 1.5 and one of 0.8 shows
    // 0.8. If the total is not chosen for output, the column shows zeros.
    cols.push_back({"ﾋﾟｰｸｶｯﾄ量", "  (m3/s)  ", "", "", [=](long j) {
      const double qi = Get(PondInflowSeries, s, c, static_cast<int>(j));
      const double v = !output ? 0.0 : static_cast<float>(qi) >= qc ? qc : qi;
      return FormatNumberPadded(v, DischargeFormat);
    }});
  }
  if (fileTotal) cols.push_back({"ﾌｧｲﾙ出力計", "(-の計:m3/s)", "", "", item(n + 3)});
  if (split) {
    // The subtotals keep their item numbers whether or not the file total column before them is
    // printed.
    cols.push_back({" (浸透計) ", "  (m3/s)  ", "", "", item(n + 4)});
    cols.push_back({"(放流量計)", "  (m3/s)  ", "", "", item(n + 5)});
  }
  reports::PrintOutflowRows(t, cols, last, {peak}, 1, [&] { reports::PutOutflowHeadings(cols); });
}

// Tabulates the inflow tank and the pond side by side. Items are numbered separately for each
// tank: in tank 1 the facilities come first, then crest, total and file total; in tank 2 item 1 is
// the outlet and item 2 the crest.
void PrintTwoTankFacilityOutflowTimeSeriesReport(ReportTarget& t) {
  PrintTarget = &t;
  const int s = CurrentStage, c = CurrentColumn, k = CurrentCase;
  const int nT = Get(PondTwoTankFacilityCount, s, c, 1);
  const int nP = Get(PondOutletCount, s, c);
  const bool fileTotal = reports::HasFileTotalColumn(s, c);
  PrintPendingChapter = 7;

  reports::OutflowHeading(". 計算時刻における各放流施設ごとの流出量  ");
  ClearPageTable();
  PrintTableFontSize = 0;  // fitted by the page table
  long last = reports::TwoTankLastStep();
  if (TimeStepMinutes <= 0 || PrintPitchSteps < 1) last = 0;
  // The two tanks can peak at different steps, so each gets its own, and both are passed on for
  // the thinning.
  const long p1 = reports::TwoTankPeakStep(s, c, 1, last), p2 = reports::TwoTankPeakStep(s, c, 2, last);
  const vb::String decimals = reports::DecimalsOf(DischargeFormat, 6);

  // Each value column is as wide as its largest value; its headings are centred over it.
  auto column = [&](int it, int tank, vb::String name, const vb::String& unit, const vb::String& sill, const vb::String& size,
                    const vb::String& markText, bool centre = true) {
    double largest = 0;
    for (long j = 1; j <= last; ++j) largest = std::max(largest, Get(RouteOutflowItems, it, static_cast<int>(j), tank));
    const vb::String mask = reports::MagnitudeMask(largest, decimals);
    if (centre) name = reports::CenterTextToHeaderWidth(name, mask);
    return reports::OutflowColumn{markText + name, reports::CenterTextToHeaderWidth(unit, mask), sill, size, [=](long j) {
      return FormatNumberPadded(Get(RouteOutflowItems, it, static_cast<int>(j), tank), mask); }};
  };
  // In the inflow tank the output choice is looked up by the item number directly, without the row
  // conversion of the single-tank chapter.
  auto tankMark = [&](int it) { return Get(PondHydroOutputItems, s, c, it) == 1 ? vb::String("%U") : vb::String(); };
  // The second height goes in as the slope argument, so it shows only for a kind 7 crest.
  auto tankSize = [&](int row, bool crest) {
    return reports::OutflowSectionText(Get(PondCalcTwoTankFacilityKind, s, c, row, 1), Get(PondTwoTankWidth, s, c, row, 1),
                                       Get(PondTwoTankHeight, s, c, row, 1), Get(PondTwoTankDiameter, s, c, row, 1),
                                       Get(PondCalcTwoTankHeight2, s, c, row, 1), crest);
  };
  auto pondSize = [&](int slot, bool crest) {
    return reports::OutflowSectionText(Get(PondCalcOutletType, s, c, slot, k), Get(PondCalcOutletWidth, s, c, slot, k),
                                       Get(PondCalcOutletHeight, s, c, slot, k), Get(PondCalcOrificeDiameter, s, c, slot, k),
                                       Get(PondCalcOutletSlope, s, c, slot, k), crest);
  };
  auto hl = [](double v) { return " HL=" + vb::Format(v, "###0.000") + " "; };

  std::vector<reports::OutflowColumn> cols;
  cols.push_back({" 時  刻 ", " T(分) ", "", "断面", [](long j) { return FormatNumberPadded(TimeStepMinutes * (j - 1), PrintStepFormat); }});
  for (int i = 1; i <= nT; ++i) {
    const int kind = Get(PondCalcTwoTankFacilityKind, s, c, i, 1);
    // Kinds outside this list keep their column and values but get neither name nor mark.
    const bool named = kind == 0 || kind == 1 || kind == 2 || kind == 7 || kind == 13;
    const vb::String name = kind == 13 ? vb::String(" 越流堰") : "ｵﾘﾌｨｽ" + vb::Format(static_cast<double>(i), "#0");
    auto col = column(i, 1, named ? name : vb::String(), " (m3/s) ", hl(Get(PondCalcTwoTankSillHeight, s, c, i, 1)),
                      tankSize(i, false), named ? tankMark(i) : vb::String(), named);
    cols.push_back(col);
  }
  cols.push_back(column(nT + 1, 1, " 槽天端 ", "  (m3/s)  ", "HHWL=" + vb::Format(Get(PondCalcTwoTankSillHeight, s, c, nT + 1, 1), "###0.000  "),
                        tankSize(nT + 1, true), tankMark(nT + 1)));
  cols.push_back(column(nT + 2, 1, " 計 ", " (m3/s) ", "", "", ""));
  if (fileTotal) cols.push_back(column(nT + 3, 1, " ﾌｧｲﾙ出力 ", " (m3/s) ", "-の計", "", ""));
  {
    const int kind = Get(PondCalcOutletType, s, c, 1, k);
    const bool orifice = kind == 0 || kind == 1 || kind == 2 || kind == 7;
    // The pump's name already carries its own spaces, so only an orifice name is centred over the
    // values.
    const vb::String name = orifice ? "ｵﾘﾌｨｽ" + vb::Format(1.0, "#0") : kind == 4 ? vb::String("  ﾎﾟﾝﾌﾟ  ") : vb::String();
    cols.push_back(column(1, 2, name, " (m3/s) ", hl(Get(PondSectionSillHeight, s, c, 1, k)), pondSize(1, false), "", orifice));
  }
  // The item number and the data slot differ here: the crest flow is item 2 of tank 2, while its
  // height and section lie in slot nP + 1 of the pond.
  cols.push_back(column(2, 2, " 池天端 ", "  (m3/s)  ", "HHWL=" + vb::Format(Get(PondCalcSillHeight, s, c, nP + 1), "###0.000  "),
                        pondSize(nP + 1, true), ""));

  // Row -1 is a band above the column headings, and its second index counts bands, not columns.
  // The spans must add up to the columns built: two tank facilities with a file total give 1 + 5 +
  // 2 = 8. A column added to either tank needs its span raised too.
  auto headings = [&] {
    reports::PutOutflowHeadings(cols);
    PrintTableCells(-1, 2) = "流入槽";
    PrintTableCells(-1, 3) = "調節池";
    PrintTableHeadSpans(-1, 1) = 1;
    PrintTableHeadSpans(-1, 2) = static_cast<vb::Single>(nT + (fileTotal ? 3 : 2));
    PrintTableHeadSpans(-1, 3) = 2;
  };
  // Two upper rows are passed instead of the single-tank chapter's one, as this table has the band
  // row as well.
  reports::PrintOutflowRows(t, cols, last, {p1, p2}, 2, headings);
}

}  // namespace print
