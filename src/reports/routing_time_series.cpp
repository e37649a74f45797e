// The chapter of the routing results of a single-tank pond, step by step: header, facility line,
// notes and a long table thinned outside the window round the peak.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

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
#include "reports/peak_window.h"
#include "reports/report_common.h"
#include "reports/routing_time_series.h"

namespace reports {

using namespace model;
using model::FormatNumberPadded;

// Builds one outlet's text from its number and the pattern its kind calls for. Several patterns
// end in blanks so that the joined pieces stay apart. A kind without a case gives an empty string,
// which adds nothing to the line.
vb::String FacilityPieceOf(int kind, int i, double bl, double dl, double dl2, double d) {
  const vb::String no = FormatNumberPadded(i, "(#0)");
  // Unless the circular orifice switch is 1, the width bl is printed as the diameter. Only kind 2
  // prints d, so the other kinds are unaffected.
  if (CurrentCircularOrifice() != 1) d = bl;
  switch (kind) {
    case 0: return no + "ﾛ" + FormatNumberPadded(bl, "0.000") + "*" + FormatNumberPadded(dl, "0.000") + FormatNumberPadded(dl2, "(0.000)  ");
    case 1: return no + "ﾛ" + FormatNumberPadded(bl, "0.000") + "*" + FormatNumberPadded(dl, "0.000  ");
    case 2: return no + "o" + FormatNumberPadded(d, "0.000") + vb::Space(8);
    case 3: return no + "浸透" + vb::Space(10);
    case 4: return no + "ﾎﾟﾝﾌﾟ" + vb::Space(9);
    case 5: return no + "ﾄﾚﾝﾁ " + vb::Space(9);
    case 6: return no + "池底" + vb::Space(10);
    case 9: return no + "浸透池" + vb::Space(9);
    case 10: return no + "円筒ます" + vb::Space(9);
    case 11: return no + "矩形ます" + vb::Space(9);
    case 12: return no + "大型浸透" + vb::Space(9);
    case 13: return no + "越流堰" + vb::Space(9);
    default: return "";
  }
}

// Kinds 1 and 8 print width by height, kind 2 the diameter, and kind 7 the width and a 1:m slope
// without the label. As in FacilityPieceOf, bl replaces d unless the circular switch is 1.
vb::String CrestPieceOf(int kind, double bl, double dl, double d, double m, const vb::String& label) {
  if (CurrentCircularOrifice() != 1) d = bl;
  if (kind == 1 || kind == 8) return "  (" + label + ")ﾛ" + FormatNumberPadded(bl, "##0.000") + "*" + FormatNumberPadded(dl, "0.000");
  if (kind == 2) return "  (" + label + ")o" + FormatNumberPadded(d, "##0.000");
  if (kind == 7) return "  v" + FormatNumberPadded(bl, "##0.000 ") + "1:" + vb::Format(m, "##0.000 ");
  return "";
}

// Reads the outlet's stored values for case k. The slope array supplies dl2, the figure that kind
// 0 prints in brackets.
vb::String FacilityPiece(int s, int c, int i, int k) {
  return FacilityPieceOf(Get(PondCalcOutletType, s, c, i, k), i, Get(PondCalcOutletWidth, s, c, i, k),
                         Get(PondCalcOutletHeight, s, c, i, k), Get(PondCalcOutletSlope, s, c, i, k),
                         Get(PondCalcOrificeDiameter, s, c, i, k));
}

// Reads the same arrays as FacilityPiece, but the slope goes in as m, which only kind 7 prints.
// PrintFacilityLine passes index n + 1, the slot after the last outlet.
vb::String SpillwayPiece(int s, int c, int i, int k) {
  return CrestPieceOf(Get(PondCalcOutletType, s, c, i, k), Get(PondCalcOutletWidth, s, c, i, k),
                      Get(PondCalcOutletHeight, s, c, i, k), Get(PondCalcOrificeDiameter, s, c, i, k),
                      Get(PondCalcOutletSlope, s, c, i, k), "HW");
}

// Collects pieces in the shared PrintText until the next one would overrun, prints what was
// collected and carries that piece to a new line. Whatever PrintText held before the call is lost.
void PrintFacilityPieces(const vb::String& name, const std::vector<vb::String>& pieces) {
  // A function rather than a value, because PrintCurrentLine moves on at each wrap and the next
  // print needs the new height.
  auto y = [] { return PrintTopY + 5 * PrintCurrentLine; };
  print::PrintTextAt(PrintLeftX, y(), 0, vb::Space(2) + name, 0, 4, 0);
  PrintText.clear();
  for (const auto& piece : pieces) {
    const vb::String before = PrintText;
    PrintText += piece;
    // Two bytes count as one character, scaled by the font. With scale 1 and PrintCharsPerLine 44
    // the limit is 40, so 80 bytes stay on the line and 82 wrap. A piece too long by itself is
    // still printed whole, since there is nothing before it to break off.
    if (vb::AnsiByteLength(PrintText) * 2.0 / 4 * PrintFontScale > PrintCharsPerLine - 4 && !before.empty()) {
      print::PrintTextAt(PrintLeftX + 16, y(), 0, before, 0, 4, 0);
      PrintCurrentLine += 1;
      PrintText = piece;
    }
  }
  // Prints the remainder without advancing the line, so the caller must move on before printing
  // anything below.
  print::PrintTextAt(PrintLeftX + 16, y(), 0, PrintText, 0, 4, 0);
}

// The spillway is stored behind the n outlets, at n + 1, and so comes last on the line.
void PrintFacilityLine(int s, int c, int k) {
  const int n = Get(PondOutletCount, s, c);
  std::vector<vb::String> pieces;
  for (int i = 1; i <= n; ++i) pieces.push_back(FacilityPiece(s, c, i, k));
  pieces.push_back(SpillwayPiece(s, c, n + 1, k));
  PrintFacilityPieces("放流施設", pieces);
}

// Width 11 with 3 decimals gives 11 - 3 - 2 = 6 marks and "0.000", that is "######0.000". When the
// width is too small for the decimals no marks are added and the mask comes out longer than asked.
vb::String PrintedLevelMask(int width) {
  const int decimals = PrintLevelDecimals >= 2 && PrintLevelDecimals <= 6 ? PrintLevelDecimals : 3;
  return vb::String(static_cast<std::size_t>(std::max(0, width - decimals - 2)), '#') + "0." +
         vb::String(static_cast<std::size_t>(decimals), '0');
}

// Only the length of LevelFormat counts here, not its own decimals: "##0.00" printed with 3
// decimals becomes "#0.000".
vb::String PrintedLevelFormat() { return PrintedLevelMask(static_cast<int>(LevelFormat.size())); }

// Blocks of a long table side by side and down the pages. Every block of a page starts on the
// line of the first one and keeps that block's row budget, so none runs past the foot.
void TimeSeriesBlocks::Start(vb::Single firstLine, vb::Single gap, vb::Single indent, int headerRows, int upperRows) {
  // Start resets the reserve, the across fraction and the column rule, so SetReserve,
  // SetAcrossFraction and SetColumnRule take effect only when called after it.
  headerRows_ = headerRows;
  upperRows_ = upperRows;
  reserve_ = headerRows + upperRows + 2;
  fraction_ = 0.1f;
  columnRule_ = 0;
  line_ = firstLine;
  gap_ = gap;
  indent_ = indent;
  counter_ = 0;
  across_ = 1;
  rows_ = 0;
}

bool TimeSeriesBlocks::Full() const { return rows_ + line_ + reserve_ >= PrintLinesPerPage; }

// Prints the filled block in its place on the page and prepares the table for the next one.
// counter_ is the block's position across the page, counted from 1.
void TimeSeriesBlocks::Flush(print::ReportTarget& t, bool last, const std::function<void()>& headings) {
  ++counter_;
  // The number across needs the table's printed edges, so it is worked out when a second block
  // arrives. An area of 172 and a block of 80 with a gap of 10 give 172 / 90 + 0.1 = 2.01, so two
  // blocks go side by side although the second overhangs slightly.
  if (counter_ == 2) {
    across_ = std::max(1, static_cast<int>(std::floor(PrintTableAreaWidth / (PrintTableRight - PrintTableLeft + gap_) + fraction_)));
  }
  print::SetPageTableRows(headerRows_, rows_);
  // The page is ended only once another block is there to print, so a table that just fills its
  // page leaves no empty page behind it.
  if (counter_ > across_) {
    counter_ = 1;
    EndPage(t);
    line_ = 0;
  }
  // With a block 80 wide, a gap of 10 and an indent of 4, the second block starts 94 mm from the
  // left edge.
  const double w = counter_ == 1 ? 0 : PrintTableRight - PrintTableLeft + gap_;
  vb::Single left = PrintLeftX + vb::CInt(w * (counter_ - 1) + indent_), size = PrintTableFontSize, rule = columnRule_;
  vb::Integer pitch = 0;
  PrintCurrentLine = line_;
  print::PrintPageTable(left, size, rule, pitch);
  // The line goes back to the top of the block, so a caller that prints below the table has to add
  // the heading rows and LastRows itself.
  PrintCurrentLine = line_;
  lastRows_ = rows_;
  rows_ = 0;
  if (!last) {
    // A full row of blocks: the next one starts the next page at its top.
    if (counter_ > 1 && counter_ % across_ == 0) line_ = 0;
    // Clearing must come before the headings are written, or they would be wiped too. After the
    // last block neither is done.
    print::ClearPageTable();
    headings();
  }
}

void PrintRoutingHeading(int s, int c, bool recorded) {
  auto line = [](vb::Single x, const vb::String& text) { print::PrintTextAt(x, PrintTopY + 5 * PrintCurrentLine, 0, text, 0, 4, 0); };
  PrintCurrentLine = 0;
  PrintText = FormatNumberPadded(PrintSectionNumber, "0") + ".洪水調節計算結果 ";
  if (StageCount > 1) {
    PrintText += vb::Format(static_cast<double>(s), "#0") + "段目" + Get(CircledNumbers, c) + "(" + Get(PondFileTitles, s, c) + ")";
  }
  line(PrintLeftX, PrintText);
  if (recorded) {
    PrintCurrentLine += 1;
    line(PrintLeftX + 19, "(実績降雨  " + Get(PondRecordedRainStartDate, s, c) + " " + Get(PondRecordedRainStartTime, s, c) +
                              " ～ " + Get(PondRecordedRainEndDate, s, c) + " " + Get(PondRecordedRainEndTime, s, c) + ")");
  }
  PrintCurrentLine += 1;
}

void PrintCaseCutOffLine(int s, int c, int k) {
  const int cases = Get(PondCaseCount, s, c);
  vb::String text;
  // The case number is left out when there is only one case, or for the adopted case when
  // PrintAllCases is 2. A case count of 0 would pass this test, so the report calls this function
  // only when there are cases.
  if (cases != 1 && !(k == Get(PondAdoptedCase, s, c) && PrintAllCases == 2)) {
    text = "Case No." + vb::Format(static_cast<double>(k), "0") + " / Case No." + vb::Format(static_cast<double>(cases), "0");
  }
  text += "(出力打切継続時刻" + FormatNumberPadded(PrintGivenEndMinutes, "##,##0") + "分／池空迄" +
          FormatNumberPadded(PrintCalcEndMinutes, "##,##0") + "分)";
  print::PrintTextAt(PrintLeftX + 10, PrintTopY + 5 * PrintCurrentLine, 0, text, 0, 4, 0);
}

void PrintPitchNote(int indent) {
  // Without thinning the current line stays where it was, so the caller's own advance leaves no
  // gap for the absent note.
  if (EffectivePrintPitch() <= TimeStepMinutes) return;
  PrintCurrentLine += 1;
  print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0,
                     vb::Space(indent) + "計算は" + vb::Format(TimeStepMinutes, PrintStepFormat) +
                         "(分)毎に行っていますが､出力はピーク時間前後を除き" +
                         vb::Format(EffectivePrintPitch(), PrintOutputStepFormat) + "(分)毎に行っています",
                     0, 4, 0);
}

}  // namespace reports

namespace print {

using namespace model;
using reports::Get;

// Prints the heading lines, finds the peak step, sets up the columns as a list of functions of the
// step, then fills and flushes blocks row by row. The pond and case come from the current stage,
// column and case globals, which must be set beforehand.
void PrintFloodRoutingTimeSeriesReport(ReportTarget& t) {
  // The primitives draw on the shared target: the one this chapter is given.
  PrintTarget = &t;
  const int s = CurrentStage, c = CurrentColumn, k = CurrentCase;
  const int n = Get(PondOutletCount, s, c);
  const int cases = Get(PondCaseCount, s, c);
  const double qc = Get(PondAllowableDischarge, s, c);
  // An allowable discharge of 0 or less, or of 100 or more, turns the peak-cut notes and columns
  // off.
  const bool peakCut = Get(PondPeakCutMethod, s, c) == 1 && PeakCutMethod == 1 && qc > 0 && qc < 100;
  const bool infilOnly = Get(PondDesignKind, s, c) == 9 && GuidelineInfiltration == 2;
  const bool recorded = Get(PondRainWaveform, s, c) == 5;
  const bool river = RiverLevelConsidered == 1 && Get(PondRiverLevelEffect, s, c) == 1;
  const int infilModel = Get(PondInfilOutflowModel, s, c);
  auto y = [] { return PrintTopY + 5 * PrintCurrentLine; };
  auto line = [&](vb::Single x, const vb::String& text) { PrintTextAt(x, y(), 0, text, 0, 4, 0); };
  PrintPendingChapter = 6;

  reports::PrintRoutingHeading(s, c, recorded);
  if (cases != 0) {
    reports::PrintCaseCutOffLine(s, c, k);
    PrintCurrentLine += 2;
    reports::PrintFacilityLine(s, c, k);
  }
  if (peakCut && cases != 0) {
    PrintCurrentLine += 1;
    PrintRichTextAt(PrintLeftX, y(), 0,
                    vb::Space(2) + "ピークカット法により計算(許容放流量Qc=" + vb::Format(qc, DischargeFormat) + "(m3/s))", 0, 4, 0);
    PrintCurrentLine += 1;
    PrintRichTextAt(PrintLeftX, y(), 0, vb::Space(2) + "  (Qi≧Qcのとき貯留する,Qi＜Qcのとき貯留しないQo=0:V=0)", 0, 4, 0);
  }
  if (infilOnly && cases == 0) {
    static const char* const kModels[] = {"有効降雨モデル", "一定量差し引きモデル", "貯留浸透モデル"};
    PrintCurrentLine += 1;
    if (infilModel >= 1 && infilModel <= 3) line(PrintLeftX, vb::Space(2) + kModels[infilModel - 1] + "による流出計算");
  }
  reports::PrintPitchNote();
  PrintCurrentLine += 1;

  // The table.
  ClearPageTable();
  const bool portrait = PrintOrientation != 2;
  if (peakCut) PrintTableFontSize = portrait ? 2.5f : 3.0f;
  else PrintTableFontSize = portrait ? (recorded && river ? 2.75f : recorded || river ? 3.0f : 3.6f) : 3.6f;
  // Without the recorded-time and river columns the peak-cut table has room for the larger size,
  // so the 2.5 set for portrait is raised to 3.0.
  if (peakCut && !recorded && !river) PrintTableFontSize = 3.0f;

  // Number of recorded rain entries in one calculation step: a 10 minute step over a 1 minute
  // record gives 10. It stays 0 when the record is not finer than the step.
  long stride = 0;
  if (recorded && MieRainPatternUse == 1 && Get(PondRecordedRainPitch, s, c) > 0 &&
      Get(PondRecordedRainPitch, s, c) < TimeStepMinutes) {
    stride = static_cast<long>(std::floor(TimeStepMinutes / Get(PondRecordedRainPitch, s, c) + 0.5001));
  }
  // The printed span in steps, cut at the last calculated step. If it ends up 0, no row is filled
  // and no block is flushed, but the heading is still printed and the chapter ended.
  long last = RoutePitchMinutes > 0 ? vb::CLng(PrintResultMinutes / RoutePitchMinutes) : 0;
  if (PrintEndStep < last) last = PrintEndStep;
  // A zero step or pitch leaves nothing to tabulate.
  if (TimeStepMinutes <= 0 || PrintPitchSteps < 1) last = 0;

  // The later step wins when several match, and 0 means none was found. With cases the storage
  // must equal the maximum at three decimals, and a zero storage never counts; without cases the
  // rounded inflow is compared with its maximum.
  long peak = 0;
  auto r3 = [](double x) { return std::floor(x * 1000 + 0.5) / 1000; };
  auto rq = [](double x) { return DischargeRoundScale > 0 ? std::floor(DischargeRoundScale * x + 0.5) / DischargeRoundScale : x; };
  for (long j = 1; j <= last; ++j) {
    const double v = Get(RouteStorageSeries, static_cast<int>(j), k);
    if (cases > 0 ? v != 0 && r3(v) == r3(Get(PondMaxVolume, s, c, k)) : rq(Get(PondInflowSeries, s, c, static_cast<int>(j))) == rq(Get(PondMaxInflow, s, c))) {
      peak = j;
    }
  }
  // A format cut from the left to the widest figure that will stand in brackets. With "###0.000"
  // and a widest figure of "0.123" the last five characters remain, "0.000".
  vb::String compact = DischargeFormat;
  {
    long w = 0;
    for (long j = 1; j <= last; ++j) {
      w = std::max<long>(w, static_cast<long>(vb::Format(Get(RouteOutflowItems, n + 4, static_cast<int>(j), k), DischargeFormat).size()));
    }
    if (w > 0 && w < static_cast<long>(DischargeFormat.size())) compact = vb::Mid(DischargeFormat, DischargeFormat.size() - w + 1, 10);
  }
  const vb::String levelMask = reports::PrintedLevelMask(11);
  const int mix = Get(PondOutletMix, s, c);
  const bool area = Get(PondHvInputMethod, s, c) == 1;
  auto q = [](auto v) { return FormatNumberPadded(v, DischargeFormat); };

  // name and unit go to heading rows 1 and 2, and value gives the cell text for a step. The first
  // column has no function, so the row loop must start its calls at the second.
  struct Column {
    vb::String name, unit;
    std::function<vb::String(long)> value;
  };
  std::vector<Column> cols;
  cols.push_back({"  No  ", "", nullptr});  // filled with the row number
  if (recorded) {
    cols.push_back({MieRainPatternUse == 1 ? " 実績時分 " : "    実績降雨日時    ", "", [&](long j) -> vb::String {
      if (MieRainPatternUse == 1) {
        // With a stride of 10, step 2 reads entry 10 and step 3 entry 20. Step 1 gives entry 0 and
        // stays blank. Without a stride the step number is used directly.
        const long u = stride < 1 ? j : stride * (j - 1);
        if (u == 0 || !PondStepDateTime.Contains(s, c, static_cast<int>(u))) return "";
        return vb::Format(vb::Mid(PondStepDateTime(s, c, static_cast<int>(u)), 12, 5), "!@@@@@");
      }
      return vb::Format(Get(PondStepDateTime, s, c, static_cast<int>(j)), TimeStepMinutes >= 1 ? "!@@@@@@@@@@@@@@@@" : "!@@@@@@@@@@@@@@@@@@@");
    }});
  }
  // The time column's place depends on whether the recorded-time column precedes it, so it is
  // remembered for the row loop. Table columns count from 1, hence the + 1 where it is used.
  const size_t timeCol = cols.size();
  // Step 1 is time 0, so with 10 minute steps the fourth step shows 30.
  cols.push_back({" 時　刻 ", "(分)", [&](long j) { return FormatNumberPadded(TimeStepMinutes * (j - 1), PrintStepFormat); }});
  auto qi = [&](long j) { return Get(PondInflowSeries, s, c, static_cast<int>(j)); };
  // These are set only in the branch with level and storage columns. The row loop uses them only
  // when there are cases, which is also when that branch is sure to be taken.
  size_t levelCol = 0, storageCol = 0;
  if (cases != 0 || !infilOnly) {
    // With Qc 2.0, an inflow of 3.5 is split into 2.0 and 1.5, and an inflow of 1.2 into 1.2 and
    // 0. Both columns compare in single precision, so they switch at the same step.
    if (peakCut) {
      cols.push_back({"  流出量  ", "Qi(m3/s)", [&](long j) { return q(qi(j)); }});
      cols.push_back({" ﾋﾟｰｸｶｯﾄ量", "Qc(m3/s)", [&](long j) {
        return q(static_cast<float>(qi(j)) >= static_cast<float>(qc) ? qc : qi(j)); }});
    }
    cols.push_back({"  流入量  ", peakCut ? "Qi-Qc(m3/s)" : "Qi(m3/s)", [&](long j) {
      if (!peakCut) return q(qi(j));
      return q(static_cast<float>(qi(j)) >= static_cast<float>(qc) ? qi(j) - qc : 0.0); }});
    cols.push_back({mix <= 2 ? "  放流量(内浸透量)  " : "  放流量  ", "Qo(m3/s)", [&](long j) {
      vb::String v = q(Get(RouteOutflowItems, n + 2, static_cast<int>(j), k));
      if (mix <= 2) v += "(" + FormatNumberPadded(Get(RouteOutflowItems, n + 4, static_cast<int>(j), k), compact) + ")";
      return v; }});
    levelCol = cols.size();
    cols.push_back({"   水   位   ", "H(m)", [&](long j) { return FormatNumberPadded(Get(RouteLevelSeries, static_cast<int>(j), k), levelMask); }});
    if (river) cols.push_back({"  河川水位   ", "Hr(m)", [&](long j) { return FormatNumberPadded(Get(PondRiverLevel, s, c, static_cast<int>(j)), levelMask); }});
    if (area) cols.push_back({"    湛水面積   ", "F(m2)", [&](long j) { return FormatNumberPadded(Get(RouteAreaSeries, static_cast<int>(j), k), "#,###,##0.000"); }});
    storageCol = cols.size();
    cols.push_back({"   貯 留 量    ", "V(m3)", [&](long j) { return FormatNumberPadded(Get(RouteStorageSeries, static_cast<int>(j), k), "#,###,##0.000"); }});
  } else {
    const vb::String u = "(mm/" + vb::Format(static_cast<double>(Get(engine::PondRainStepMinutes, s, c)), "##0") + Get(PondTiUnitText, s, c) + ")";
    const double f1 = Get(PondRunoffCoefAfter, s, c);
    // Row j takes rainfall entry j - 1, so the first row, at time 0, shows 0.
    auto rain = [&](long j) { return j == 1 ? 0.0 : Get(PondRainSeries, s, c, static_cast<int>(j - 1)); };
    auto eff = [&](long j) { return j == 1 || DischargeRoundScale <= 0 ? 0.0 : std::floor(f1 * rain(j) * DischargeRoundScale + 0.5001) / DischargeRoundScale; };
    // The items past the n outlets are totals, addressed from n: 2 is the discharge, 4 the
    // infiltration and 5 the outflow of this table.
    auto item = [&](int it, long j) { return Get(RouteOutflowItems, n + it, static_cast<int>(j), k); };
    // item is captured by copy because it ends with this branch, while the column functions run
    // later in the row loop.
    auto out = Column{"    流出量    ", "Qo(m3/s)", [&, item](long j) { return " " + q(item(5, j)); }};
    if (infilModel == 1) {
      cols.push_back({"    降雨量    ", u, [&, rain](long j) { return " " + q(rain(j)); }});
      cols.push_back({"   有効降雨   ", u, [&, eff](long j) { return " " + q(eff(j)); }});
      cols.push_back({"施設考慮後有効", "降雨" + u, [&, eff, item](long j) { return " " + q(j == 1 ? 0.0 : eff(j) - item(4, j)); }});
      cols.push_back(out);
    } else if (infilModel == 2 || infilModel == 3) {
      cols.push_back({"    流入量    ", "Qi(m3/s)", [&](long j) { return q(qi(j)); }});
      cols.push_back({"    浸透量    ", "Qs(m3/s)", [&, item](long j) { return " " + q(item(4, j)); }});
      if (infilModel == 3) {
        cols.push_back({"    貯留量    ", "V(m3)", [&](long j) { return " " + FormatNumberPadded(Get(RouteStorageSeries, static_cast<int>(j), k), "##,##0.000"); }});
        cols.push_back({"  施設内水深  ", "H(m)", [&](long j) { return vb::Space(3) + FormatNumberPadded(Get(RouteLevelSeries, static_cast<int>(j), k), "##0.000"); }});
      }
      cols.push_back(out);
    }
  }
  // Also handed to Flush, which calls it after each clearing. It reads cols at that moment, so the
  // list must be complete before the first call.
  auto headings = [&] {
    for (size_t i = 0; i < cols.size(); ++i) {
      PrintTableCells(1, static_cast<int>(i) + 1) = cols[i].name;
      PrintTableCells(2, static_cast<int>(i) + 1) = cols[i].unit;
    }
  };
  headings();

  reports::TimeSeriesBlocks blocks;
  blocks.Start(PrintCurrentLine, 10, 4);
  long number = 0;
  const double endTime = Get(PondPeakTime, s, c, k);
  for (long j = 1; j <= last; ++j) {
    // number counts only the rows kept, so the printed numbers run on without gaps. The last step
    // has to pass this test, because the closing flush depends on reaching it.
    if (!reports::PeakWindowThinning(j, {peak}, 10, PrintPitchSteps, last)) continue;
    ++number;
    // Two heading rows stand above the data, matching the default header rows of Start.
    const int row = blocks.NextRow() + 2;
    PrintTableCells(row, 1) = FormatNumberPadded(number, "####0");
    for (size_t i = 1; i < cols.size(); ++i) PrintTableCells(row, static_cast<int>(i) + 1) = cols[i].value(j);
    if (cases != 0) {
      const double tj = TimeStepMinutes * (j - 1);
      // If endTime falls between two steps, the row before it shows that time and the bottom level
      // instead. With 10 minute steps and an end at 127, the row for 120 prints 127.
      if (tj < endTime && endTime < tj + TimeStepMinutes) {
        PrintTableCells(row, static_cast<int>(timeCol) + 1) = FormatNumberPadded(endTime, "#,##0");
        PrintTableCells(row, static_cast<int>(levelCol) + 1) = FormatNumberPadded(Get(PondBottomLevel, s, c), LevelFormat) + "(池底)";
      } else if (endTime == tj && Get(engine::PondRoutingEndCode, s, c) == 1) {
        PrintTableCells(row, static_cast<int>(storageCol) + 1) += "(池底)";
      }
    }
    // The prefix goes on last, because the end-time replacement above would overwrite it. A peak
    // of 0 matches no row, as steps start at 1.
    if (j == peak) {
      for (size_t i = 0; i < cols.size(); ++i) PrintTableCells(row, static_cast<int>(i) + 1) = "%U" + PrintTableCells(row, static_cast<int>(i) + 1);
    }
    if (blocks.Full() || j == last) blocks.Flush(t, j == last, headings);
  }
  reports::EndChapter(t, 6);
}

}  // namespace print
