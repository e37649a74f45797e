// The time tables of a lateral-overflow pond (the routing step by step and the channel level at
// every calculation section) and the table of each section's highest level.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/lateral_state.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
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
#include "reports/lateral_time_tables.h"
#include "reports/peak_window.h"
#include "reports/report_common.h"
#include "reports/routing_time_series.h"

namespace reports {

using namespace model;
using model::FormatNumberPadded;

long LateralPeakStep(int, int, long end) {
  double largest = 0;
  for (long j = 1; j <= end; ++j) largest = std::max(largest, Get(RouteStorageSeries, static_cast<int>(j), 1));
  auto r3 = [](double v) { return std::floor(v * 1000 + 0.5001) / 1000; };
  // The earliest of the steps that agree with the largest volume to three decimals.
  for (long j = 1; j <= end; ++j) {
    if (r3(Get(RouteStorageSeries, static_cast<int>(j), 1)) == r3(largest)) return j;
  }
  return 0;
}

namespace {

// The level column is as wide as its heading: as many values of eight characters a line as fit
// it (seven), so that they print at the table's size.
const vb::String& LevelHeading() {
  static const vb::String heading = vb::Space(11) + "河道水位(下流側から上流側のﾎﾟｲﾝﾄ順)" + vb::Space(11);
  return heading;
}

}  // namespace

int LevelsPerCell() { return static_cast<int>((vb::AnsiByteLength(LevelHeading()) + 1) / 8); }

vb::String SectionLevelCells(int s, int c, long step, std::vector<vb::String>& continuation) {
  continuation.clear();
  const long n = static_cast<long>(vb::CInt(Get(PondChannelSectionCountCopy, s, c, 1)));
  const auto level = [&](long j) { return Get(PondSectionLevelSeries, s, c, static_cast<int>(step), static_cast<int>(j)); };
  if (step == 1 || !(level(2) != 0 || level(3) != 0 || Get(PondDesignKind, s, c) == 13)) return "";
  const int perCell = LevelsPerCell();
  vb::String cell;
  int values = 0;
  std::vector<vb::String> cells;
  for (long j = 1; j <= n; ++j) {
    cell += FormatNumberPadded(level(j), "##0.000 ");
    if (++values == perCell) {
      cells.push_back(cell);
      cell.clear();
      values = 0;
    }
  }
  // Every full cell opens a continuation row; the last cell is padded to the width.
  cells.push_back(cell + vb::Space((perCell - values) * 8 - 1));
  if (values == 0 && n > 0) cells.back() = vb::Space(perCell * 8 - 1);
  const vb::String first = cells.front();
  continuation.assign(cells.begin() + 1, cells.end());
  return first;
}

// Blocks of a table pitched by its character height, side by side 10 mm apart and down the pages.
class DenseBlocks {
 public:
  DenseBlocks(vb::Single size, vb::Single indent) : size_(size), indent_(indent) {
    // The line count so far is in 5 mm lines; the table counts rows of its own pitch.
    const double pitch = CalcGroupKind == 1 ? 5.0 : size * 1.25;
    PrintCurrentLine = static_cast<vb::Single>(std::ceil(PrintCurrentLine * 5 / pitch - 1e-6));
    // Small characters fit more rows on a page than the page table may hold: make room.
    Reserve(PageRows());
  }
  // The page table was enlarged (and emptied): the caller writes its headings again.
  bool HeadingsNeeded() const { return headingsNeeded_; }
  int NextRow() { return ++rows_ + 2; }
  bool Full() const { return !Fits(1); }
  // Room for the `rows` rows of one step, which stay together: a block that cannot take them is
  // printed first, and an empty block takes them whole.
  void Make(int rows, print::ReportTarget& t, const std::function<void()>& headings) {
    if (rows_ > 0 && !Fits(rows)) Flush(t, headings);
    if (rows_ == 0 && Reserve(rows + 2)) headings();
  }
  int Rows() const { return rows_; }
  int Block() const { return block_; }
  void Flush(print::ReportTarget& t, const std::function<void()>& headings) {
    ++block_;
    pending_ = 0;
    if (block_ == 2) across_ = std::max(1, static_cast<int>(std::floor(PrintTableAreaWidth / (PrintTableRight - PrintTableLeft + 10) + 0.1)));
    print::SetPageTableRows(2, rows_);
    if (block_ > across_) {
      block_ = 1;
      EndPage(t);
      PrintCurrentLine = 0;
    }
    vb::Single left = PrintLeftX + indent_ + (block_ == 1 ? 0 : (PrintTableRight - PrintTableLeft + 10) * (block_ - 1));
    vb::Single size = size_, rule = 0;
    vb::Integer pitch = 1;
    print::PrintPageTable(left, size, rule, pitch);
    rows_ = 0;
    // A block beside the first keeps its line; a full row of blocks goes on at the next page's top.
    if (block_ > 1 && block_ % across_ == 0) PrintCurrentLine = 0;
    print::ClearPageTable();
    headings();
  }

 private:
  // The rows of the table's pitch a page holds under the line count.
  int PageRows() const { return static_cast<int>(std::floor(PrintLinesPerPage * 4 / size_)); }
  // Whether `rows` more rows keep the block inside the fitting test.
  bool Fits(int rows) const { return PageRows() > PrintCurrentLine + rows_ + rows - 1 + pending_ + 3; }
  // A page table of at least `rows` rows, a few to spare; true when it was enlarged (and emptied).
  bool Reserve(int rows) {
    if (PrintTableLastRow >= rows + 8) return false;
    DimensionPageTable(static_cast<vb::Integer>(rows + 8));
    headingsNeeded_ = true;
    return true;
  }

  vb::Single size_, indent_;
  bool headingsNeeded_ = false;
  int rows_ = 0, pending_ = 2, block_ = 0, across_ = 1;
};

namespace {

long LastPrintedStep() {
  if (RoutePitchMinutes <= 0) return 0;
  const long n = vb::CLng(PrintResultMinutes / RoutePitchMinutes);
  return n < PrintEndStep ? n : static_cast<long>(PrintEndStep);
}

void EndTimeTable(print::ReportTarget& t, int chapter) {
  const bool more = !EndsReport(chapter);
  EndChapter(t, chapter);
  if (more) PrintCurrentLine = 0;
}

struct TimeColumn {
  vb::String name, unit;
  std::function<vb::String(long)> cell;
};

// The rows of a time table: the peak window of ten, every pitch-th step and the last one.
void PrintTimeRows(print::ReportTarget& t, int chapter, const std::vector<TimeColumn>& cols, vb::Single size,
                   const std::function<std::vector<vb::String>(long)>& continuation = nullptr) {
  const int s = CurrentStage, c = CurrentColumn;
  auto headings = [&] {
    for (size_t i = 0; i < cols.size(); ++i) {
      PrintTableCells(1, static_cast<int>(i) + 1) = cols[i].name;
      PrintTableCells(2, static_cast<int>(i) + 1) = cols[i].unit;
    }
  };
  print::ClearPageTable();
  headings();
  long last = LastPrintedStep();
  // A zero step or pitch leaves nothing to tabulate.
  if (TimeStepMinutes <= 0 || PrintPitchSteps < 1) last = 0;
  const long peak = LateralPeakStep(s, c, PrintEndStep);
  DenseBlocks blocks(size, 3);
  if (blocks.HeadingsNeeded()) headings();
  long number = 0;
  for (long i = 1; i <= last; ++i) {
    if (!PeakWindowThinning(i, {peak}, 10, PrintPitchSteps, last)) continue;
    ++number;
    const vb::String prefix = i == peak ? "%U" : "";
    std::vector<vb::String> cells;
    for (size_t k = 0; k < cols.size(); ++k) {
      vb::String v = cols[k].cell(i);
      if (k == 0) v = FormatNumberPadded(number, "####0");
      v = print::FitCellToHeading(v, cols[k].name, size);
      // The level cells of the channel table carry no mark.
      const bool marked = !(continuation && k + 1 == cols.size());
      cells.push_back((marked ? prefix : vb::String()) + v);
    }
    const std::vector<vb::String> more = continuation ? continuation(i) : std::vector<vb::String>();
    blocks.Make(static_cast<int>(more.size()) + 1, t, headings);
    const int row = blocks.NextRow();
    for (size_t k = 0; k < cells.size(); ++k) PrintTableCells(row, static_cast<int>(k) + 1) = cells[k];
    for (const auto& cell : more) PrintTableCells(blocks.NextRow(), static_cast<int>(cols.size())) = cell;
    if (blocks.Full() || i == last) blocks.Flush(t, headings);
  }
  EndTimeTable(t, chapter);
}

void TimeTableHeading(const vb::String& title, const vb::String& stepFormat, const vb::String& pitchFormat, bool recordedLine) {
  const int s = CurrentStage, c = CurrentColumn;
  auto line = [](const vb::String& text) { print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, text, 0, 4, 0); };
  PrintCurrentLine = 0;
  line(FormatNumberPadded(PrintSectionNumber, "0") + title);
  if (recordedLine && Get(PondRainWaveform, s, c) == 5) {
    PrintCurrentLine += 1;
    line(vb::Space(4) + "(実績降雨  " + Get(PondRecordedRainStartDate, s, c) + " " + Get(PondRecordedRainStartTime, s, c) + " ～ " +
         Get(PondRecordedRainEndDate, s, c) + " " + Get(PondRecordedRainEndTime, s, c) + ")");
  }
  if (EffectivePrintPitch() > TimeStepMinutes) {
    PrintCurrentLine += 1;
    line(vb::Space(2) + "計算は" + vb::Format(TimeStepMinutes, stepFormat) + "(分)毎に行っていますが､出力はピーク時間前後を除き" +
         vb::Format(EffectivePrintPitch(), pitchFormat) + "(分)毎に行っています");
  }
  PrintCurrentLine += 1;
}

vb::Single Scaled(vb::Single size, vb::Single atLargeScale) { return PrintFontScale == 0.97f ? atLargeScale : size; }

}  // namespace
}  // namespace reports

namespace print {

using namespace model;
using reports::Get;

void PrintLateralOverflowTimeSeries(ReportTarget& t) {
  // The primitives draw on the shared target: the one this chapter is given.
  PrintTarget = &t;
  const int s = CurrentStage, c = CurrentColumn;
  const bool outlets = Get(PondHasOutlets, s, c) == 1;
  const bool recorded = Get(PondRainWaveform, s, c) == 5;
  const bool area = Get(PondHvInputMethod, s, c) == 1;
  if (CurrentStage == StageCount || PrintStagePassCount == 1) PrintPendingChapter = 6;
  reports::TimeTableHeading(". 横越流式調節池の洪水調節計算結果(計算時間ピッチ Δt=" + vb::Format(TimeStepMinutes, "##0.0") + "分)",
                            PrintStepFormat, PrintOutputStepFormat, true);
  bool divided = false;
  for (long i = 2; i <= PrintEndStep && !divided; ++i) divided = engine::LateralRowMarked(s, c, i);
  if (divided) {
    print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0,
                       vb::Space(2) + "*印の時刻は計算時間ピッチを分割するなどして計算(貯留量は前後の流量の台形則によらない)", 0, 4, 0);
    PrintCurrentLine += 1;
  }
  vb::Single size;
  if (PrintOrientation == 2) size = outlets && recorded ? reports::Scaled(3.6f, 3.5f) : 3.8f;
  else size = outlets && recorded ? reports::Scaled(2.3f, 2.25f) : outlets ? reports::Scaled(2.6f, 2.5f) : reports::Scaled(2.8f, 2.7f);

  const vb::String levelMask = reports::PrintedLevelMask(9);
  const int n = Get(PondOutletCount, s, c);
  auto q = [](auto v) { return FormatNumberPadded(v, DischargeFormat); };
  auto at = [s, c](const auto& a, long i) { return Get(a, s, c, static_cast<int>(i)); };
  std::vector<reports::TimeColumn> cols;
  cols.push_back({" Ｎo  ", "", [](long) { return vb::String(); }});
  if (recorded) cols.push_back({" 　実績降雨日時　 ", "", [=](long i) { return vb::Format(vb::Left(Get(PondStepDateTime, s, c, static_cast<int>(i)), 16), "!@@@@@@@@@@@@@@@@"); }});
  // a row whose storage is not the trapezoid of its printed flows is marked before its time
  cols.push_back({" 時　刻 ", "(分)", [=](long i) {
    vb::String time = FormatNumberPadded(TimeStepMinutes * (i - 1), PrintStepFormat);
    if (engine::LateralRowMarked(s, c, i) && !time.empty() && time[0] == ' ') time[0] = '*';
    return time;
  }});
  cols.push_back({" 調節前流量", "Qi(m3/s)", [=](long i) { return q(at(PondChannelInflowSeries, i)); }});
  cols.push_back({" 調節後流量", "Qo(m3/s)", [=](long i) { return q(at(PondChannelOutflowSeries, i)); }});
  cols.push_back({" 最下流河道", "水位Ho(m)", [=](long i) { return FormatNumberPadded(at(PondRiverLevelSeries, i), levelMask); }});
  cols.push_back({" 河道最大 ", "水位Hm(m)", [=](long i) {
    if (i == 1) return vb::String();
    double top = 0;
    const long sections = vb::CInt(Get(PondChannelSectionCountCopy, s, c, 1));
    for (long j = 1; j <= sections; ++j) top = std::max<double>(top, Get(PondSectionLevelSeries, s, c, static_cast<int>(i), static_cast<int>(j)));
    return FormatNumberPadded(top, "##0.000");
  }});
  cols.push_back({"　越流量　", "Σq(m3/s)", [=](long i) { return q(at(PondOverflowSeries, i)); }});
  if (outlets) {
    cols.push_back({recorded ? "　放流量 " : "　放流量　", "Q(m3/s)", [=](long i) { return q(Get(RouteOutflowItems, n + 5, static_cast<int>(i), 1)); }});
  }
  cols.push_back({" 遊水池貯留", "水位H(m)", [=](long i) { return FormatNumberPadded(at(PondLevelSeries, i), levelMask); }});
  if (area) cols.push_back({"　遊水池貯留面積 ", "F(m2)", [](long i) { return FormatNumberPadded(Get(RouteAreaSeries, static_cast<int>(i), 1), "###,###,##0.000"); }});
  cols.push_back({"  　　遊水池貯留量　　  ", "V(m3)", [](long i) { return FormatNumberPadded(Get(RouteStorageSeries, static_cast<int>(i), 1), "#,###,###,###,##0.000"); }});
  reports::PrintTimeRows(t, 6, cols, size);
}

void PrintChannelLevelTimeSeries(ReportTarget& t) {
  PrintTarget = &t;
  const int s = CurrentStage, c = CurrentColumn;
  if (CurrentStage == StageCount || PrintStagePassCount == 1) PrintPendingChapter = 7;
  reports::TimeTableHeading(". 計算時間ごとの各河道断面水位H(m)--(ｱﾝﾀﾞｰﾗｲﾝは最大水位)", PrintStepFormatWide, PrintOutputStepFormatWide, false);
  const vb::Single size = PrintOrientation == 2 ? 3.5f : reports::Scaled(2.8f, 2.7f);
  auto q = [](auto v) { return FormatNumberPadded(v, DischargeFormat); };
  auto at = [s, c](const auto& a, long i) { return Get(a, s, c, static_cast<int>(i)); };
  std::vector<vb::String> more;
  std::vector<reports::TimeColumn> cols;
  cols.push_back({" Ｎo ", "", [](long) { return vb::String(); }});
  cols.push_back({" 時　刻 ", "(分)", [](long i) { return FormatNumberPadded(TimeStepMinutes * (i - 1), PrintStepFormatWide); }});
  cols.push_back({" 調節前流量", "Qi(m3/s)", [=](long i) { return q(at(PondChannelInflowSeries, i)); }});
  cols.push_back({" 調節後流量", "Qo(m3/s)", [=](long i) { return q(at(PondChannelOutflowSeries, i)); }});
  cols.push_back({"　越流量　", "Σq(m3/s)", [=](long i) { return q(at(PondOverflowSeries, i)); }});
  cols.push_back({" 　貯 留 量　  ", "Ｖ(m3)", [](long i) { return FormatNumberPadded(Get(RouteStorageSeries, static_cast<int>(i), 1), "#########0.00"); }});
  cols.push_back({reports::LevelHeading(), "Hx(m)",
                  [&, s, c](long i) { return reports::SectionLevelCells(s, c, i, more); }});
  reports::PrintTimeRows(t, 7, cols, size, [&](long) { return more; });
}

void PrintChannelSectionMaxLevels(ReportTarget& t) {
  PrintTarget = &t;
  const int s = CurrentStage, c = CurrentColumn;
  if (PrintCurrentLine + 15 > PrintLinesPerPage) {
    reports::EndPage(t);
    PrintCurrentLine = -2;
  }
  PrintCurrentLine += 2;
  PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, vb::Space(4) + "(2)河道各断面の計算最大水位(ｱﾝﾀﾞｰﾗｲﾝは､堰下流端)", 0, 4, 0);
  PrintCurrentLine += 1;
  const vb::Single size = 4.0f;
  auto headings = [] {
    static const char* const kNames[] = {"断面No", " 距離(Lr) ", "最大水位(Hoi)", "最大水位迄の時間(toi)"};
    static const char* const kUnits[] = {"", "(m)", "(m)", "(分)"};
    for (int col = 1; col <= 4; ++col) {
      PrintTableCells(1, col) = kNames[col - 1];
      PrintTableCells(2, col) = kUnits[col - 1];
    }
  };
  ClearPageTable();
  headings();
  const long n = vb::CInt(Get(PondChannelSectionCountCopy, s, c, 1));
  const int shift = static_cast<int>(std::lround(Get(PondChannelSetOption, s, c, 1))) - 2;
  reports::DenseBlocks blocks(size, 14);
  if (blocks.HeadingsNeeded()) headings();
  vb::Single after = PrintCurrentLine;
  for (long i = 1; i <= n; ++i) {
    const int row = blocks.NextRow();
    const vb::String prefix = i == Get(PondWeirDownstreamSection, s, c) ? "%U" : "";
    const int j = static_cast<int>(i);
    PrintTableCells(row, 1) = prefix + vb::Format(static_cast<double>(i + shift), "####0");
    PrintTableCells(row, 2) = prefix + vb::Format(Get(PondCalcSectionDistance, s, c, 1, j), "###0.000");
    PrintTableCells(row, 3) = prefix + vb::Format(static_cast<double>(Get(PondSectionMaxLevel, s, c, j)), reports::PrintedLevelFormat());
    PrintTableCells(row, 4) = prefix + vb::Format(static_cast<double>(Get(PondSectionMaxLevelTime, s, c, j)), "####0");
    if (blocks.Full() || i == n) {
      if (blocks.Block() == 0 || PrintCurrentLine != 0) after = PrintCurrentLine + 2 + 2 + blocks.Rows();
      blocks.Flush(t, headings);
    }
  }
  PrintCurrentLine = static_cast<vb::Single>(vb::CInt(after * size / 4));
  reports::EndTimeTable(t, 3);
}

}  // namespace print
