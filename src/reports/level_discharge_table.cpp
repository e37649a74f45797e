// The chapter of the level-discharge-storage table of one pond and case: one row per level of
// the routing's table, in blocks side by side, with the outlet names, sills and sections on top.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/model_state.h"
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
#include "reports/level_discharge_table.h"
#include "reports/report_common.h"
#include "reports/routing_time_series.h"

namespace reports {

using namespace model;
using model::FormatNumberPadded;

// Every how many rows the thinned table prints: the rows of 0.1 m for the usual pitches.
int LevelTableStride(vb::Integer printPitch, vb::Single pitch) {
  // Thinning applies to print pitch 2 alone, and the stride is what brings the pitch up to 0.1 m:
  // 0.02 m times 5, 0.05 m times 2.
  if (printPitch != 2) return 1;
  // The comparisons are made in single precision, since 0.01 held as a double does not equal
  // 0.01f.
  const float p = pitch;
  if (p == 0.01f) return 10;
  if (p == 0.02f) return 5;
  if (p == 0.05f) return 2;
  return 1;  // 0.1 m, or a pitch with no thinning of its own
}

// Rows 1, 1 + k, ... and the top row once at the end.
std::vector<int> LevelTableRows(int rows, int stride) {
  std::vector<int> out;
  // A stride of 0 would keep the loop below from ending.
  stride = std::max(stride, 1);
  for (int r = 1; r <= rows; r += stride) out.push_back(r);
  // With 12 rows and stride 5 the loop gives 1, 6, 11 and this adds 12; with 11 rows the top is
  // already there. Testing rows first keeps back() off an empty list.
  if (rows >= 1 && out.back() != rows) out.push_back(rows);
  return out;
}

// A name centred in a field of the given bytes; a name as wide or wider is kept.
vb::String CenterTextToHeaderWidth(const vb::String& name, int width) {
  const long d = width - vb::AnsiByteLength(name);
  if (d <= 0) return name;
  // The right side takes what the left leaves, so the field is exactly width bytes also when d is
  // odd; 4 bytes in 10 get 3 and 3.
  const long left = vb::CInt(static_cast<double>(d) / 2);
  return vb::Space(left) + name + vb::Space(d - left);
}

vb::String CenterTextToHeaderWidth(const vb::String& text, const vb::String& mask) {
  const long w = vb::AnsiByteLength(mask) + 2, n = vb::AnsiByteLength(text);
  // Both sides get the same pad, rounded up for an odd difference: a 9-byte mask gives w = 11, and
  // a 4-byte name gets 4 on either side, 12 bytes in all.
  const long pad = w > n ? static_cast<long>(std::floor((w - n) / 2.0 + 0.5001)) : 0;
  return vb::Space(pad) + text + vb::Space(pad);
}

vb::String HeadingToHold(const vb::String& unit, std::initializer_list<vb::String> texts) {
  vb::Long width = vb::AnsiByteLength(unit);
  for (const vb::String& text : texts) {
    // The underline mark takes no room.
    const vb::String shown = vb::Trim(vb::Replace(text, "%U", ""));
    // Blank texts do not count. A 10-byte unit over an 11-byte sill text is centred in 13 bytes,
    // so the padded unit alone can hold the column open.
    if (!shown.empty()) width = std::max<vb::Long>(width, vb::AnsiByteLength(shown) + 2);
  }
  return CenterTextToHeaderWidth(unit, static_cast<int>(width));
}

namespace {

vb::String& Cell(int row, int col) { return PrintTableCells(row, col); }

// An entered name wins; without one the type gives the name, and types outside the list get the
// orifice label with their outlet number i. Type 8 stays nameless.
vb::String OutletName(int s, int c, int i, int k) {
  const vb::String name = Get(PondCalcFacilityName, s, c, i, k);
  if (!name.empty()) return name;
  switch (Get(PondCalcOutletType, s, c, i, k)) {
    case 3: return "   浸 透  ";
    case 4: return "   ﾎﾟﾝﾌﾟ  ";
    case 5: return "   ﾄﾚﾝﾁ   ";
    case 6: return "   池 底  ";
    case 9: return "  浸透池  ";
    case 10: return " 円筒ます ";
    case 11: return " 矩形ます ";
    case 12: return " 大型浸透 ";
    case 8: return "";
    default: return "  ｵﾘﾌｨｽ" + FormatNumberPadded(i, "#0 ");
  }
}

vb::String SectionText(int s, int c, int i, int k, bool spillway) {
  const int type = Get(PondCalcOutletType, s, c, i, k);
  const double bl = Get(PondCalcOutletWidth, s, c, i, k), dl = Get(PondCalcOutletHeight, s, c, i, k);
  const double m2 = Get(PondCalcOutletSlope, s, c, i, k);
  const char* wide = spillway ? "##0.000" : "0.000";
  if (type == 0 || type == 1 || (spillway && type == 8)) {
    if (!spillway && type == 8) return "";
    return "ﾛ" + FormatNumberPadded(bl, wide) + "*" + FormatNumberPadded(dl, "0.000");
  }
  if (type == 2) {
    // A circular section takes its diameter from the orifice array when PondCircularOrifice is 1,
    // else from the width bl read above.
    const double d = PondCircularOrifice(s, c) == 1 ? Get(PondCalcOrificeDiameter, s, c, i, k) : bl;
    return "o" + FormatNumberPadded(d, wide);
  }
  if (type == 7) return "v" + FormatNumberPadded(bl, wide) + " 1:" + vb::Format(m2, "##0.00");
  return "";
}

// Fills heading rows 0 to 3 for n + 4 columns: with three outlets, column 1 is the level, 2 to 4
// the outlets, 5 the spillway, 6 the total and 7 the storage. Row 2 holds the sill levels and row
// 3 the sections.
void PutHeadingRows(int s, int c, int k, int n) {
  for (int col = 1; col <= n + 4; ++col) PrintTableHeadSpans(0, col) = 1;
  Cell(0, 1) = " 水  位 ";
  Cell(1, 1) = "  H(m)   ";
  Cell(3, 1) = "断面";
  for (int i = 1; i <= n; ++i) {
    Cell(0, i + 1) = CenterTextToHeaderWidth(OutletName(s, c, i, k), 10);
    Cell(1, i + 1) = "  (m3/s)  ";
    Cell(2, i + 1) = "HL" + vb::Format(static_cast<double>(i), "#0") + "=" +
                     vb::Format(Get(PondSectionSillHeight, s, c, i, k), "###0.000");
    Cell(3, i + 1) = SectionText(s, c, i, k, false);
    // Row 1 is widened last, because HeadingToHold measures the three other cells filled just
    // above.
    Cell(1, i + 1) = HeadingToHold(Cell(1, i + 1), {Cell(0, i + 1), Cell(2, i + 1), Cell(3, i + 1)});
  }
  // The spillway is kept as outlet n + 1 in the facility arrays.
  const vb::String spill = Get(PondCalcFacilityName, s, c, n + 1, k);
  Cell(0, n + 2) = CenterTextToHeaderWidth(spill.empty() ? vb::String("洪水吐放流量") : spill, 12);
  Cell(1, n + 2) = "   (m3/s)   ";
  Cell(2, n + 2) = "HWL=" + vb::Format(Get(PondCalcSillHeight, s, c, n + 1), "###0.000  ");
  Cell(3, n + 2) = SectionText(s, c, n + 1, k, true);
  Cell(1, n + 2) = HeadingToHold(Cell(1, n + 2), {Cell(0, n + 2), Cell(2, n + 2), Cell(3, n + 2)});
  Cell(0, n + 3) = "放流量合計";
  Cell(1, n + 3) = "  (m3/s)  ";
  Cell(0, n + 4) = "  貯 留 量   ";
  Cell(1, n + 4) = "    V(m3)    ";
}

}  // namespace

// More outlets mean more columns, so upright pages step the height down: 3.8 up to three outlets,
// 3.0 up to six, 2.3 beyond.
vb::Single LevelTableFontSize(int n) {
  if (PrintOrientation == 2) return n == 9 || n == 10 ? 3.0f : 3.8f;
  if (n <= 3) return 3.8f;
  return n <= 6 ? 3.0f : 2.3f;
}
}  // namespace reports

namespace print {

using namespace model;
using reports::Get;

void PrintLevelDischargeStorageTable(ReportTarget& t) {
  // The primitives draw on the shared target: the one this chapter is given.
  PrintTarget = &t;
  const int s = CurrentStage, c = CurrentColumn, k = CurrentCase;
  const int n = Get(PondOutletCount, s, c);
  const double pitch = Get(PondDischargePitch, s, c);
  const int stages = static_cast<int>(StageCount);
  PrintPendingChapter = 5;

  PrintCurrentLine = 0;
  PrintText = FormatNumberPadded(PrintSectionNumber, "0") + ". 水位・放流量・貯留量" + "(計算水位ピッチ=" +
              FormatNumberPadded(pitch, "0.00") + "m)";
  const int cases = Get(PondCaseCount, s, c);
  // The case number is left out for a single case, and for the adopted case when PrintAllCases is
  // 2.
  if (cases != 1 && !(k == Get(PondAdoptedCase, s, c) && PrintAllCases == 2)) {
    PrintText += "--- Case No." + vb::Format(static_cast<double>(k), "0") + " / Case No." +
                 vb::Format(static_cast<double>(cases), "0");
  }
  PrintTextAt(PrintLeftX, PrintTopY + PrintCurrentLine * 5, 0, PrintText, 0, 4, 0);
  PrintCurrentLine += 1;
  if (stages > 1) {
    PrintCurrentLine += 1;
    PrintTextAt(PrintLeftX, PrintTopY + PrintCurrentLine * 5, 0, reports::PondPlaceHeading(s, c), 0, 4, 0);
  }

  ClearPageTable();
  // The row count is held to the size of the level series, and to 0 while that is not dimensioned;
  // the list is then empty and no rows are printed.
  const int rows = std::min<int>(Get(PondStorageTableRows, s, c), RouteTableLevelSeries.IsDimensioned()
                                                                       ? static_cast<int>(RouteTableLevelSeries.UBound(2))
                                                                       : 0);
  const int stride = reports::LevelTableStride(LevelTablePrintPitch, static_cast<vb::Single>(pitch));
  const std::vector<int> list = reports::LevelTableRows(rows, stride);
  PrintTableFontSize = reports::LevelTableFontSize(n);
  // The note is due when the top row breaks the regular step: 12 rows at stride 5 leave 11 % 5 =
  // 1, while 11 rows leave 0.
  if (!list.empty() && (rows - 1) % stride != 0) {
    PrintCurrentLine += 1;
    vb::String note = vb::Space(3) + "実際の計算は、" + vb::Format(Get(RouteTableLevelSeries, k, 1), "###0.000") + "m～" +
                      vb::Format(Get(RouteTableLevelSeries, k, rows), "###0.000") + "mまでを" +
                      vb::Format(pitch, "0.00") + "mピッチごとに計算した放流量・貯留量を使用した。";
    vb::Single indent = 3;
    PrintWrappedNote(note, indent);
    PrintCurrentLine += 1;
  }

  reports::TimeSeriesBlocks blocks;
  blocks.Start(PrintCurrentLine, 10, 6, 3, 1);
  auto headings = [&] { reports::PutHeadingRows(s, c, k, n); };
  if (!list.empty()) headings();
  for (size_t idx = 0; idx < list.size(); ++idx) {
    const int r = list[idx];
    const int row = blocks.NextRow() + 3;
    PrintTableCells(row, 1) = FormatNumberPadded(Get(RouteTableLevelSeries, k, r), "###0.000");
    // Items 1 to n are the outlets, n + 1 the spillway and n + 2 the total, so an item lands in
    // column item + 1 and the storage follows in column n + 4.
    for (int item = 1; item <= n + 2; ++item) {
      vb::String cell = FormatNumberPadded(Get(RouteTableValues, k, 1, item, r), DischargeFormat);
      // The after-rain discharge goes beside the normal one, in the same column.
      if (FujiOutletCriterion == 1) cell += "(" + FormatNumberPadded(Get(RouteTableValues, k, 2, item, r), DischargeFormat) + ")";
      PrintTableCells(row, item + 1) = cell;
    }
    PrintTableCells(row, n + 4) = FormatNumberPadded(Get(RouteTableStorageSeries, k, r), "#,###,##0.00");
    const bool last = idx + 1 == list.size();
    // The last row flushes a block that is not yet full, or its rows would stay unprinted.
    if (blocks.Full() || last) blocks.Flush(t, last, headings);
  }
  reports::EndChapter(t, 5);
}

}  // namespace print
