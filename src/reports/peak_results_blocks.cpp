// The case table and the item list of one pond in the peak results chapter.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "reports/level_discharge_table.h"
#include "reports/peak_results.h"
#include "reports/routing_time_series.h"

namespace reports {

using namespace model;
using model::FormatNumberPadded;

// The cut applies only when both the pond's own method and the global one are 1 and the allowable
// discharge lies strictly between 0 and 100. An inflow of 3.5 with 1.2 allowed then shows 2.3;
// with 0 or 100 allowed it shows 3.5.
double PeakInflowShown(int s, int c) {
  const double qa = Get(PondAllowableDischarge, s, c);
  const double qin = Get(PondMaxInflow, s, c);
  if (Get(PondPeakCutMethod, s, c) == 1 && PeakCutMethod == 1 && qa > 0 && qa < 100) return qin - qa;
  return qin;
}

// With PrintAllCases at neither 1 nor 2 no case is listed.
bool CaseListed(int s, int c, int caseNo) {
  return PrintAllCases == 1 || (PrintAllCases == 2 && caseNo == Get(PondAdoptedCase, s, c));
}

int PondVoidStorageFlag(int s, int c) {
  for (int k = 1; k <= Get(PondCaseCount, s, c); ++k) {
    if (CaseListed(s, c, k) && Get(PondCaseHasTrench, s, c, k) == 1) return 1;
  }
  return 0;
}

int PondHasCatchmentInfiltration(int s, int c) { return Get(PondInfiltrationTotal, s, c) > 0 ? 1 : 0; }

// Decides the row count, while PutSecondRow decides the contents, so a new kind of text there
// needs its condition here. Catchment infiltration claims the row even when its flow rounds to
// zero and the cell stays blank.
bool CaseNeedsSecondRow(int s, int c, int k) {
  return PondHasCatchmentInfiltration(s, c) == 1 || !Get(PondCaseDischargeOver, s, c, k).empty() ||
         !Get(PondCaseLevelOver, s, c, k).empty() || Get(PondTableTopFlag, s, c) != 1 ||
         Get(PondCaseHasTrench, s, c, k) == 1;
}

namespace {

const char* const kVolumeMask = "#,###,##0.00";
const char* const kTankVolumeMask = "#####0.00";

vb::String& Cell(int row, int col) { return PrintTableCells(row, col); }

// Storage of a case without the void storage, capped by the routing table's top volume.
double CappedStorage(int s, int c, double volume, int caseNo) {
  // Taking off the void storage may not push the figure below zero. With a volume of 1,250, void
  // storage of 200 and a table top of 1,000, the result is 1,050 and then 1,000. The cap is
  // skipped when the routing table has no such row, which also keeps the read inside the array.
  double v = std::max(0.0, volume - Get(PondCaseTrenchStorage, s, c, caseNo));
  const long top = Get(PondTopLevelStep, s, c);
  if (PondRouteVolume.Contains(s, c, top)) v = std::min(v, PondRouteVolume(s, c, top));
  return v;
}

// Gives the full volume, void storage included, unlike the storage column, which shows it without.
// The cell and the width measurement share this text, so they cannot drift apart.
vb::String StorageText(int s, int c, int caseNo) {
  return "貯　留　量 " + vb::Format(Get(PondMaxVolume, s, c, caseNo), kVolumeMask);
}

// Pads between label and number so that the number ends under the one above; both labels have the
// same width, so the difference comes from the numbers. Under 1,250.00 the number 200.00 gets 2
// blanks. When this number is the longer one, eitherSide still inserts the difference as blanks,
// and without it none are added.
vb::String VoidStorageText(int s, int c, int caseNo, const vb::String& above, bool eitherSide) {
  const vb::String number = vb::Format(static_cast<double>(Get(PondCaseTrenchStorage, s, c, caseNo)), kVolumeMask);
  const long diff = vb::AnsiByteLength(above) - vb::AnsiByteLength("空隙貯留量 " + number);
  const long blanks = eitherSide ? std::labs(diff) : std::max(0L, diff);
  return "空隙貯留量 " + vb::Space(blanks) + number;
}

// Logical columns have fixed meanings per layout. With one tank they are case, inflow, discharge,
// infiltration, level, area, storage and trench storage. With two tanks they are inflow,
// discharge, then level, area and storage of the inflow tank, the same three for the pond, and the
// total.
struct CaseColumns {
  bool twoTank = false;
  std::array<int, 9> col{};  // logical column -> table column, 0 when absent
};

// Numbers the present columns without gaps. A single tank with outlet mix 3 and no void flag loses
// logical columns 3, 7 and 8, so level moves from logical 4 to table column 4 and storage from 6
// to 6. Two tanks without areas lose 3 and 6, leaving seven columns.
CaseColumns MapColumns(int s, int c, int voidFlag) {
  CaseColumns m;
  m.twoTank = Get(PondTankKind, s, c) == 2;
  std::array<bool, 9> present{};
  present.fill(true);
  if (m.twoTank) {
    present[3] = present[6] = Get(PondHvInputMethod, s, c) == 1;
  } else {
    const int mix = Get(PondOutletMix, s, c);
    present[3] = mix == 1 || mix == 2 || mix == 5;
    present[7] = voidFlag == 1;
    present[8] = false;
  }
  int next = 0;
  for (int l = 0; l < 9; ++l) m.col[l] = present[l] ? ++next : 0;
  return m;
}

// Text for an absent column is dropped, so callers need not test for it. Reading a cell through
// col has no such guard and must check for 0 first.
void Put(const CaseColumns& m, int row, int logical, const vb::String& text) {
  if (m.col[logical] > 0) Cell(row, m.col[logical]) = text;
}

void PutHeadings(const CaseColumns& m, int s, int c) {
  if (m.twoTank) {
    const bool area = Get(PondHvInputMethod, s, c) == 1;
    Cell(0, 1) = "流入槽";
    Cell(0, 2) = "調節池";
    Cell(0, 3) = "両合計";
    // The spans must add up to the columns MapColumns keeps: 5 + 3 + 1 = 9 with areas and 4 + 2 +
    // 1 = 7 without.
    PrintTableHeadSpans(0, 1) = area ? 5 : 4;
    PrintTableHeadSpans(0, 2) = area ? 3 : 2;
    PrintTableHeadSpans(0, 3) = 1;
    static const std::array<const char*, 9> top = {"  流入量   ", "  放流量   ", "   水   位   ",
                                                   " 湛水面積  ",  " 貯 留 量  ", "   水   位   ",
                                                   " 湛水面積  ",  " 貯 留 量  ", " 貯 留 量  "};
    static const std::array<const char*, 9> unit = {"(m3/s)", "(m3/s)", "(m)", "(m2)", "(m3)",
                                                    "(m)",    "(m2)",   "(m3)", "(m3)"};
    for (int l = 0; l < 9; ++l) Put(m, 1, l, top[l]), Put(m, 2, l, unit[l]);
    return;
  }
  // The blanks belong to the layout: cells are later fitted to the width of these headings, so
  // trimming them narrows the columns.
  static const std::array<const char*, 8> top = {"仮定断面",       "  流入量  ",    "  放流量  ",
                                                 "池内浸透量",     "  水  位  ",    "  湛水面積   ",
                                                 "  貯 留 量   ", " 浸透施設考慮 "};
  static const std::array<const char*, 8> unit = {"CaseNo", "(m3/s)", "(m3/s)", "(m3/s)",
                                                  "(m)",    "(m2)",   "(m3)",   "(m3)"};
  for (int l = 0; l < 8; ++l) Put(m, 1, l, top[l]), Put(m, 2, l, unit[l]);
  // The trench column holds its storage lines with a blank either side, so that they print at the
  // table's size.
  Put(m, 1, 7, CenterTextToHeaderWidth(top[7], static_cast<int>(PeakTrenchColumnBytes(s, c) + 2)));
}

// The values of one case on one row (the case number cell aside).
void PutCaseValues(const CaseColumns& m, int row, int s, int c, int k) {
  auto q = [](auto v) { return FormatNumberPadded(v, DischargeFormat); };
  auto h = [](auto v) { return FormatNumberPadded(v, PrintedLevelFormat()); };
  // For two tanks the last index of the maxima is the tank, 1 for the inflow tank and 2 for the
  // pond, not the case. The case number only picks the void storage to take off.
  if (m.twoTank) {
    Put(m, row, 0, q(Get(PondMaxInflow, s, c)));
    Put(m, row, 1, q(Get(PondMaxDischarge, s, c, 1)));
    Put(m, row, 2, h(Get(PondMaxLevel, s, c, 1)));
    Put(m, row, 3, FormatNumberPadded(Get(PondMaxArea, s, c, 1), kTankVolumeMask));
    Put(m, row, 4, FormatNumberPadded(Get(PondMaxVolume, s, c, 1), kTankVolumeMask));
    Put(m, row, 5, h(Get(PondMaxLevel, s, c, 2)));
    Put(m, row, 6, FormatNumberPadded(Get(PondMaxArea, s, c, 2), kTankVolumeMask));
    // The capped pond volume is kept for the total as well, so that the printed storages add up to
    // the printed sum.
    const double v2 = CappedStorage(s, c, Get(PondMaxVolume, s, c, 2), k);
    Put(m, row, 7, FormatNumberPadded(v2, kTankVolumeMask));
    Put(m, row, 8, FormatNumberPadded(v2 + Get(PondMaxVolume, s, c, 1), kTankVolumeMask));
    return;
  }
  Put(m, row, 1, q(PeakInflowShown(s, c)));
  Put(m, row, 2, q(Get(PondMaxDischarge, s, c, k)));
  Put(m, row, 3, q(Get(PondMaxInfiltration, s, c, k)));
  Put(m, row, 4, h(Get(PondMaxLevel, s, c, k)));
  // A single tank keeps its area column under every input method, and the cell is left blank when
  // the method is not 1.
  Put(m, row, 5, Get(PondHvInputMethod, s, c) == 1 ? FormatNumberPadded(Get(PondMaxArea, s, c, k), kVolumeMask) : "");
  Put(m, row, 6, FormatNumberPadded(CappedStorage(s, c, Get(PondMaxVolume, s, c, k), k), kVolumeMask));
  if (Get(PondCaseHasTrench, s, c, k) == 1) {
    Put(m, row, 7, StorageText(s, c, k));
  }
}

// Writes the marks under the values of the row above. PutCaseValues must have filled that row
// first, because the void storage text is aligned to the trench cell read back from it.
void PutSecondRow(const CaseColumns& m, int row, int s, int c, int k) {
  if (!m.twoTank && PondHasCatchmentInfiltration(s, c) == 1) {
    const double flow = Get(engine::PondCatchmentInfiltration, s, c, static_cast<int>(Get(engine::PondInflowPeakStep, s, c)));
    // The test rounds to three places: 0.0005 becomes 0.001 and is printed, 0.0004 becomes 0 and
    // is not. The extra 0.0001 lifts halves that binary arithmetic leaves slightly short.
    if (std::floor(flow * 1000 + 0.5001) / 1000 > 0) Put(m, row, 1, "浸透" + vb::Format(flow, DischargeFormat));
  }
  const vb::String over = Get(PondCaseDischargeOver, s, c, k);
  if (!over.empty()) Put(m, row, m.twoTank ? 1 : 2, over);
  if (m.twoTank) {
    // The inflow tank is marked when its level reaches the last row of its own table. Contains
    // guards the read where that row does not exist.
    const long top = Get(PondInflowTankRows, s, c, 1);
    if (PondInflowTankLevel.Contains(s, c, top, 1) && Get(PondMaxLevel, s, c, 1) >= PondInflowTankLevel(s, c, top, 1)) {
      Put(m, row, 2, "Over");
    }
  }
  // The over mark comes first and the time is appended, as in Over(1,250分). Design kinds 7 and 8
  // give hours, the others minutes followed by the cut-off mark.
  vb::String level = Get(PondCaseLevelOver, s, c, k);
  if (Get(PondTableTopFlag, s, c) != 1) {
    const int kind = Get(PondDesignKind, s, c);
    const double time = Get(PondPeakTimeShown, s, c, k);
    if (kind == 7 || kind == 8) level += "(" + vb::Format(time, "#0.000") + "時間)";
    else level += "(" + vb::Format(time, "##,##0") + "分)" + Get(PondCaseCutOffMark, s, c, k);
  }
  if (!level.empty()) Put(m, row, m.twoTank ? 5 : 4, level);
  if (!m.twoTank && Get(PondCaseHasTrench, s, c, k) == 1 && m.col[7] > 0) {
    Put(m, row, 7, VoidStorageText(s, c, k, Cell(row - 1, m.col[7]), true));
  }
}

// Explains the bracketed times of the second rows, so its split by design kind must match the one
// in PutSecondRow. It places itself from PrintCurrentLine and has to run before that is moved on
// to the table.
void PrintNoteLine(int s, int c, vb::Single xOffset, bool twoTank, bool cutOff) {
  vb::String text;
  const int kind = Get(PondDesignKind, s, c);
  if (kind == 7 || kind == 8) {
    text = "():降雨終了後の湛水時間(時間)≦2(時間)";
  } else {
    text = "():降雨開始～池底(" + vb::Format(Get(PondBottomLevel, s, c), PrintedLevelFormat()) + "m)迄の時間(分)";
    if (cutOff) text += "  *:継続時間×5倍で計算打切り";
  }
  // Just above the table's top rule.
  print::PrintTextAt(PrintLeftX + xOffset + (twoTank ? 90 : 60), PrintTopY + 5 * (PrintCurrentLine + 1) - 0.7f, 115, text,
                     0, 3.0f, 0);
}

void DrawTable(vb::Single xOffset, vb::Single size) {
  vb::Single left = PrintLeftX + 5 + xOffset, rule = 0;
  vb::Integer pitch = 1;
  PrintTableFontSize = size;
  print::PrintPageTable(left, size, rule, pitch);
}

}  // namespace

// Measures the same two texts that the case rows print, with the same eitherSide setting, so the
// heading padded from this result is wide enough for them.
long PeakTrenchColumnBytes(int s, int c) {
  long bytes = 0;
  for (int k = 1; k <= Get(PondCaseCount, s, c); ++k) {
    if (!CaseListed(s, c, k) || Get(PondCaseHasTrench, s, c, k) != 1) continue;
    const vb::String storage = StorageText(s, c, k);
    bytes = std::max<long>({bytes, vb::AnsiByteLength(storage), vb::AnsiByteLength(VoidStorageText(s, c, k, storage, true))});
  }
  return bytes;
}

// Rows 1 and 2 are headings, row 3 the limits, and the cases follow from row 4, with a two-row
// summary at the end. All cells are filled before widths are settled, and widths before the table
// is drawn.
int PrintPeakCaseTable(print::ReportTarget&, vb::Single xOffset, int voidFlag) {
  const int s = CurrentStage, c = CurrentColumn;
  const int cases = Get(PondCaseCount, s, c);
  const CaseColumns m = MapColumns(s, c, voidFlag);
  const bool times = Get(PondTableTopFlag, s, c) != 1;
  const vb::Single entryLine = PrintCurrentLine;

  // The cut-off footnote is wanted only if a case that will be printed carries the mark.
  bool cutOff = false;
  for (int k = 1; k <= cases; ++k) {
    if (Get(PondCaseSelected, s, c, k) == 1 && CaseListed(s, c, k) && !Get(PondCaseCutOffMark, s, c, k).empty()) {
      cutOff = true;
    }
  }
  if (times) PrintNoteLine(s, c, xOffset, m.twoTank, cutOff);
  print::ClearPageTable();
  PutHeadings(m, s, c);

  // Logical column 0 is table column 1 in both layouts, so the label can be written directly. With
  // two tanks it takes the inflow cell, which has no limit.
  Cell(3, 1) = "許容値";
  const double qa = Get(PondAllowableDischarge, s, c);
  const vb::String allowed = NoAllowableDischarge(qa) ? vb::String() : FormatNumberPadded(qa, DischargeFormat);
  const int outlets = Get(PondOutletCount, s, c);
  // The sill stored one place after the last outlet is the limit for the level: with 2 outlets it
  // is entry 3. The inflow tank's limit is found in the same way from its facility count.
  const vb::String spillway = FormatNumberPadded(Get(PondCalcSillHeight, s, c, outlets + 1), PrintedLevelFormat());
  if (m.twoTank) {
    Put(m, 3, 1, allowed);
    const int weir = Get(PondTwoTankFacilityCount, s, c, 1) + 1;
    Put(m, 3, 2, FormatNumberPadded(Get(PondCalcTwoTankSillHeight, s, c, weir, 1), PrintedLevelFormat()));
    Put(m, 3, 5, spillway);
  } else {
    Put(m, 3, 2, allowed);
    Put(m, 3, 4, spillway);
  }

  int row = 3;
  for (int k = 1; k <= cases; ++k) {
    if (Get(PondCaseSelected, s, c, k) != 1 || !CaseListed(s, c, k)) continue;
    ++row;
    // When only the adopted case is printed it is called No1, whatever its own number.
    if (!m.twoTank) Put(m, row, 0, "No" + FormatNumberPadded(PrintAllCases == 2 ? 1 : k, "#0"));
    PutCaseValues(m, row, s, c, k);
    if (CaseNeedsSecondRow(s, c, k)) PutSecondRow(m, ++row, s, c, k);
  }
  const int caseRows = row - 3;

  // A single case, or the adopted case printed alone, would only be repeated by a summary.
  const bool summary = cases >= 2 && PrintAllCases == 1;
  if (summary) {
    const int adopted = Get(PondAdoptedCase, s, c), optimal = Get(PondOptimalCase, s, c);
    // The adopted case is shown if selected, else the optimal one if selected, else case 1.
    int shown = 1;
    if (Get(PondCaseSelected, s, c, adopted) == 1) shown = adopted;
    else if (Get(PondCaseSelected, s, c, optimal) == 1) shown = optimal;
    vb::String label;
    // Before the last stage the label is the same for whichever case is shown. On the last stage
    // the least-storage label is used only for an optimal case that is not the adopted one, and a
    // fallback to case 1 that is neither has no label.
    if (s != static_cast<int>(StageCount) || shown == adopted) label = "採用Case";
    else if (shown == optimal) label = "貯留量最少Case";
    ++row;
    PutCaseValues(m, row, s, c, shown);
    if (!m.twoTank) Put(m, row, 0, label);
    // The second summary row is taken even when nothing is written in it, as with two tanks,
    // because its group is always two rows high.
    ++row;
    if (!m.twoTank) {
      Put(m, row, 0, "No" + FormatNumberPadded(shown, "#0"));
      if (Get(PondCaseHasTrench, s, c, shown) == 1 && m.col[7] > 0) {
        Put(m, row, 7, VoidStorageText(s, c, shown, Cell(row - 1, m.col[7]), false));
      }
    }
  }

  // The group heights must add up to the last row. Three cases of which two need a second row give
  // 5 case rows, so 2 + 1 + 5 + 2 = 10.
  PrintTableRowGroups = summary ? 4 : 3;
  PrintTableGroupRows(1) = 2;
  PrintTableGroupRows(2) = 1;
  PrintTableGroupRows(3) = caseRows;
  PrintTableGroupRows(4) = 2;
  const bool area = Get(PondHvInputMethod, s, c) == 1;
  const vb::Single size = m.twoTank ? (area ? 3.2f : 4.0f) : (voidFlag == 1 ? 3.5f : 3.8f);
  // A level mask wider than its column, or a figure between -1 and 0 padded a place wider than
  // the others, gives up the leading blanks its column has no room for instead of shrinking.
  for (int r = 3; r <= row; ++r)
    for (int col = 1; col <= 9; ++col)
      if (!Cell(r, col).empty()) Cell(r, col) = print::FitCellToHeading(Cell(r, col), Cell(1, col), size);
  // A level over the table's top carries "Over" before its time to the bottom, with no blanks to
  // give up: the column widens to it, so the text prints at the table's size.
  if (!m.twoTank) {
    // Level is never absent with a single tank, so this column is above 0. The widening follows
    // the fitting above, so blanks that could be given up no longer count.
    const int col = m.col[4];
    vb::String& heading = Cell(1, col);
    long bytes = 0;
    // Over(1,250分) takes 13 bytes with 分 counted as two, against 10 for the plain heading, which
    // is then centred in 14.
    for (int r = 3; r <= row; ++r) bytes = std::max<long>(bytes, vb::AnsiByteLength(Cell(r, col)));
    // One byte to spare: the column's width is rounded to whole millimetres.
    if (bytes > vb::AnsiByteLength(heading)) heading = CenterTextToHeaderWidth(heading, static_cast<int>(bytes + 1));
  }

  // The note sits on the line below; the table starts on it.
  PrintCurrentLine = entryLine + (times ? 1 : 0);
  DrawTable(xOffset, size);
  int lines = static_cast<int>(PrintCurrentLine - entryLine) + row;
  if (m.twoTank) {
    PrintCurrentLine = entryLine + lines + 1;
    print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0,
                       "   流入槽への(流入量):流入槽からの(放流量):調節池の(水位)(湛水面積)(貯留量)", 0, 4, 0);
    lines += 2;
  }
  // The caller moves on by the returned count, so the line is put back to where it stood.
  PrintCurrentLine = entryLine;
  return lines;
}

int PrintPeakItemTable(print::ReportTarget&, vb::Single xOffset) {
  const int s = CurrentStage, c = CurrentColumn;
  auto q = [](auto v) { return FormatNumberPadded(v, DischargeFormat); };
  const double inflow = PeakInflowShown(s, c);
  const vb::String flowUnit = "(m3/s)";
  Cell(1, 1) = "      項　　　目      ";
  Cell(1, 2) = "    最　大　値    ";

  std::vector<std::pair<vb::String, vb::String>> items;
  // Design kind 9 with guideline setting 2 takes its items from the infiltration outflow model;
  // other ponds get the three standard maxima.
  if (Get(PondDesignKind, s, c) == 9 && GuidelineInfiltration == 2) {
    long n = 0;
    // Without both series n stays 0 and the maxima print as zero. Otherwise the shorter series
    // sets the limit, so neither is read past its end.
    if (PondRainSeries.IsDimensioned() && RouteOutflowItems.IsDimensioned()) {
      n = std::min(PondRainSeries.UBound(3), RouteOutflowItems.UBound(2));
    }
    const double coef = Get(PondRunoffCoefAfter, s, c);
    const int outletItem = Get(PondOutletCount, s, c) + 4;
    double rmax = 0, remax = 0, rfmax = 0;
    // Rain step k - 1 is paired with routing step k, hence the start at 2. With a coefficient of
    // 0.9, rain of 10 and an outflow item of 2, the effective rain is 9 and the rest after the
    // facilities 7.
    for (long k = 2; k <= n; ++k) {
      const double r = Get(PondRainSeries, s, c, static_cast<int>(k - 1));
      rmax = std::max(rmax, r);
      remax = std::max(remax, coef * r);
      rfmax = std::max(rfmax, coef * r - Get(RouteOutflowItems, outletItem, static_cast<int>(k), 1));
    }
    const vb::String rainUnit =
        "(mm/" + vb::Format(static_cast<double>(Get(engine::PondRainStepMinutes, s, c)), "##0") + Get(PondTiUnitText, s, c) + ")";
    const vb::String qomax = q(Get(PondMaxDischarge, s, c, 1)) + flowUnit;
    switch (Get(PondInfilOutflowModel, s, c)) {
      case 1:
        items = {{"降雨量　　　　　　　 ", q(rmax) + rainUnit},
                 {"有効降雨　　　　　　 ", q(remax) + rainUnit},
                 {"施設考慮後有効降雨　 ", q(rfmax) + rainUnit},
                 {"最大放流量(qomax) 　 ", qomax}};
        break;
      case 2:
        items = {{"降雨量　　　　　　　 ", q(rmax) + rainUnit},
                 {"最大流入量(Qimax)　  ", q(inflow) + flowUnit},
                 {"最大浸透量(Qsmax)    ", q(Get(PondMaxInfiltration, s, c, 1)) + flowUnit},
                 {"最大放流量(qomax)    ", qomax}};
        break;
      case 3:
        // The depth's unit is padded to the width of (m3/s) so that its number lines up with the
        // flows.
        items = {{"降雨量　　　　　　　 ", q(rmax) + rainUnit},
                 {"最大流入量(Qimax)    ", q(inflow) + flowUnit},
                 {"最大浸透量(Qsmax)    ", q(Get(PondMaxInfiltration, s, c, 1)) + flowUnit},
                 {"最大貯留量(Vmax)     ", vb::Format(Get(PondMaxVolume, s, c, 1), kVolumeMask) + "(m3)"},
                 {"最大施設内水深(Hmax) ", q(Get(PondMaxLevel, s, c, 1)) + "(m)   "},
                 {"最大放流量(qomax)    ", qomax}};
        break;
      default:
        break;  // an unknown model has no items
    }
  } else {
    items = {{"最大流入量(Qimax)", q(inflow) + flowUnit},
             {"最大浸透量(Qsmax)", q(Get(PondInfiltrationRate, s, c)) + flowUnit},
             {"最大放流量(qomax)", q(Get(PondMaxDischarge, s, c, 1)) + flowUnit}};
  }
  for (size_t i = 0; i < items.size(); ++i) {
    Cell(static_cast<int>(i) + 2, 1) = items[i].first;
    Cell(static_cast<int>(i) + 2, 2) = items[i].second;
  }
  const double qa = Get(PondAllowableDischarge, s, c);
  // The limit goes on the row of the last item, which is the maximum discharge in each of the
  // lists, so a new item has to be inserted before it. With three items that is row 4. An empty
  // list gets no limit column.
  if (!NoAllowableDischarge(qa) && !items.empty()) {
    Cell(1, 3) = "  許容放流量  ";
    Cell(static_cast<int>(items.size()) + 1, 3) = q(qa) + flowUnit;
  }
  print::SetPageTableRows(1, items.size());
  const vb::Single entryLine = PrintCurrentLine;
  DrawTable(xOffset, 3.8f);
  PrintCurrentLine = entryLine;
  // One line per item plus the heading, so an unknown model gives 1.
  return static_cast<int>(items.size()) + 1;
}

}  // namespace reports
