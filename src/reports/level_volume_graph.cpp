// The water level-volume graph of the current pond, with the level-area-volume table beside it
// on a printed page, and its small variant for the automatic design panel and search.
#include <algorithm>
#include <cmath>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "print/graph_scales.h"
#include "print/page_table.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/graph_axes.h"
#include "reports/report_common.h"

namespace print {

using namespace model;

namespace {

// Plots the current pond's volume curve, and its area curve when the input method is 1, against
// water level in a framed box. PrintLevelVolumeGraph fixes the row count and the maxima, lets the
// title functions choose the units, then runs ComputeGraphAxisScale once per axis. Those runs
// share the GraphAxis globals, so each result is copied into the variables here before the next
// run. PlotLevelVolumeAreaCurves reads the copies and must come after the scales. A full-size
// graph on the printer can also get the value table.
vb::Single LevelAxisTick = 0, LevelAxisPitch = 0;
vb::Single VolumeAxisUnit = 1, VolumeAxisTick = 0, VolumeAxisPitch = 0;
vb::Single AreaAxisUnit = 1000, AreaAxisTick = 0, AreaAxisPitch = 0;
// Slot 1 holds the volume maximum and slot 2 the area maximum from pass 1 of the automatic search,
// so that later passes are drawn to the same scale.
vb::Double StoredLevelVolumeAxisMaxima[3] = {0, 0, 0};
// Blocks that fit side by side, worked out again when the second block of a page is due.
vb::Integer TableBlocksAcross = 1;
// Set at the start of PrintLevelVolumeGraph; the curves and the table both run over this count.
vb::Integer PlottedRows = 0;

// An index outside the array reads as 0, so callers need no bounds check of their own.
template <typename A>
double Cell(const A& a, int s, int c, int r) {
  return a.Contains(s, c, r) ? static_cast<double>(a(s, c, r)) : 0.0;
}

// The rows up to the top of the working level table, or all routing rows.
vb::Integer RowsToWorkTop(int s, int c) {
  const vb::Integer n = PondHqvRowCount(s, c);
  const double top = Cell(PondWorkLevel, s, c, PondHfvRecalcRows(s, c));
  // The first exactly equal level ends the graph. A work top that matches no row, even by a tiny
  // difference, leaves the full row count in force.
  for (vb::Integer r = 1; r <= n; ++r)
    if (Cell(PondRouteLevel, s, c, r) == top) return r;
  return n;
}

void PlotLevelVolumeAreaCurves(vb::Single left, vb::Single bottom) {
  const int s = CurrentStage, c = CurrentColumn;
  // Method 1 gives two curves, the area first and then the volume; method 2 gives the volume
  // alone.
  const int curves = 3 - PondHvInputMethod(s, c);
  for (int k = 1; k <= curves; ++k) {
    const bool area = curves == 2 && k == 1;
    const auto& values = area ? PondRouteArea : PondRouteVolume;
    const vb::Single unit = area ? AreaAxisUnit : VolumeAxisUnit;
    const vb::Single tick = area ? AreaAxisTick : VolumeAxisTick;
    const vb::Single pitch = area ? AreaAxisPitch : VolumeAxisPitch;
    const vb::Single width = area ? 2 * PrintPenWidth : CurvePenWidths(1);
    const vb::Integer style = area ? CurvePenStyles(4) : CurvePenStyles(1);
    const vb::Long colour = area ? CurveColours(4) : CurveColours(1);
    // The three values are divisors below, so a curve whose axis got no scale is left out.
    if (unit == 0 || tick == 0 || LevelAxisTick == 0) continue;
    vb::Single px = 0, py = 0;
    for (vb::Integer r = 1; r <= PlottedRows; ++r) {
      // The value is turned into ticks and then into page distance: 2500 with unit 1000, tick 0.5
      // and pitch 10 lies 2500 / 1000 / 0.5 × 10 = 50 right of the axis. The level works the same
      // way from GraphAxisBase, but is subtracted because y grows down the page.
      const auto x = static_cast<vb::Single>(left + Cell(values, s, c, r) / unit / tick * pitch);
      const auto y = static_cast<vb::Single>(
          bottom - (Cell(PondRouteLevel, s, c, r) - GraphAxisBase) / LevelAxisTick * LevelAxisPitch);
      // The first row only gives the starting point, so a single row draws no line.
      if (r >= 2) PrintLine(px, py, x, y, width, style, colour);
      px = x, py = y;
    }
  }
}

// Fills table row 1. Without the area column the volume moves from column 3 to column 2, and the
// data rows follow the same choice.
void WriteTableHeading(bool withArea) {
  PrintTableCells(1, 1) = " 水位H(m)  ";
  if (withArea) {
    PrintTableCells(1, 2) = " 湛水面積F(m2)  ";
    PrintTableCells(1, 3) = "   湛水容量V(m3)    ";
  } else {
    PrintTableCells(1, 2) = "   湛水容量V(m3)    ";
  }
}

// The level-area-volume table in blocks of up to 15 rows across the top of the page.
void PrintLevelVolumeTableBesideGraph(ReportTarget& t) {
  const int s = CurrentStage, c = CurrentColumn;
  const bool withArea = PondHvInputMethod(s, c) == 1;
  int block = 0;
  TableBlocksAcross = 1;
  ClearPageTable();
  PrintTableFontSize = 2.0f;
  int row = 0;
  WriteTableHeading(withArea);
  for (vb::Integer r = 1; r <= PlottedRows; ++r) {
    ++row;
    PrintTableCells(row + 1, 1) = FormatNumberPadded(Cell(PondRouteLevel, s, c, r), "###0.000");
    if (withArea) PrintTableCells(row + 1, 2) = FormatNumberPadded(Cell(PondRouteArea, s, c, r), "#,###,##0.00");
    PrintTableCells(row + 1, withArea ? 3 : 2) =
        FormatNumberPadded(Cell(PondRouteVolume, s, c, r), "#,###,###,##0.00");
    // A block is printed when it has 15 rows or the data ends, so 32 rows give blocks of 15, 15
    // and 2.
    if (r != PlottedRows && row < 15) continue;
    ++block;
    // The block width comes from the table edges, read once the first block has been printed. With
    // 176 available and a width of 57 plus a gap of 3, 176 / 60 + 0.1 = 3.03 gives 3 blocks; the
    // 0.1 lets a block in that is only slightly too wide.
    if (block == 2) {
      TableBlocksAcross = std::max<vb::Integer>(
          1, static_cast<vb::Integer>(std::floor(PrintTableAreaWidth / (PrintTableRight - PrintTableLeft + 3) + 0.1)));
    }
    print::SetPageTableRows(1, row);
    // A full page gets its number before the new one starts, and the block then counts as the
    // first, at the left edge.
    if (block > TableBlocksAcross) {
      block = 1;
      vb::Integer mode = 1;
      PrintPageNumber(mode);
      t.NewPage();
    }
    // For block 1 the width is multiplied by 0, so the offset is 25 whatever the edges hold; with
    // a step of 60, block 2 stands at 85.
    const double offset = vb::CInt((PrintTableRight - PrintTableLeft + 3) * (block - 1) + 25);
    vb::Single x = static_cast<vb::Single>(PrintLeftX + offset);
    vb::Single size = PrintTableFontSize, rule = 0;
    vb::Integer pitch = 1;
    PrintCurrentLine = 1;
    PrintPageTable(x, size, rule, pitch);
    PrintCurrentLine = 0;
    row = 0;
    // The next block needs an empty table with its heading back in row 1. The heading written
    // after the last block is removed by the clear below the loop.
    ClearPageTable();
    WriteTableHeading(withArea);
  }
  ClearPageTable();
}

// Sets VolumeAxisUnit as well as returning the title, so it must run before the volume maximum is
// divided by that unit.
vb::String VolumeTitle(double vmax) {
  if (vmax < 1000) {
    VolumeAxisUnit = 1;
    return "容量 V(m3)";
  }
  // Thousands are rounded up from a fraction of 0.2: 500,100 gives 500 and keeps the unit of 1000,
  // while 500,300 gives 501 and moves to 100,000.
  const double k = std::floor(vmax / 1000 + 0.8);
  if (k <= 500) return VolumeAxisUnit = 1000, "容量 V(×1000 m3)";
  if (k <= 50000) return VolumeAxisUnit = 100000, "容量 V(×100,000 m3)";
  return VolumeAxisUnit = 10000000, "容量 V(×10,000,000 m3)";
}

// Sets AreaAxisUnit by the same bands as the volume, but without a unit of 1: an area of 800 m2 is
// still drawn in thousands.
vb::String AreaTitle(double amax) {
  const double k = std::floor(amax / 1000 + 0.8);
  if (k <= 500) return AreaAxisUnit = 1000, "面積 F(×1000 m2)";
  if (k <= 50000) return AreaAxisUnit = 100000, "面積 F(×100,000 m2)";
  return AreaAxisUnit = 10000000, " 面積 F(×10,000,000 m2)";
}

}  // namespace

void PrintLevelVolumeGraph(ReportTarget& t, vb::Integer smallGraph, vb::Integer pass) {
  reports::DrawTargetScope scope(t);
  const int s = CurrentStage, c = CurrentColumn;
  const bool small = smallGraph == 1;
  PrintCurrentLine = 0;
  const bool portrait = PrintOrientation == 1;
  const vb::Single w = small ? 180.0f : portrait ? 150.0f : 235.0f;
  const vb::Single h = small ? 50.0f : portrait ? 115.0f : 90.0f;
  const vb::Single ch = small ? 8.0f : 3.0f;
  const bool lateral = DesignMode == 1 && (PondDesignKind(s, c) == 11 || PondDesignKind(s, c) == 12);
  const bool withArea = PondHvInputMethod(s, c) == 1;
  if (!small && (CurrentStage == StageCount || PrintStagePassCount == 1)) PrintPendingChapter = 8;

  PlottedRows = RowsToWorkTop(s, c);
  PrintLevelTableTopRow = PlottedRows;
  const vb::Integer n = PlottedRows;
  double vmax = 0, amax = 0;
  const bool search = PondAutoCalcState(s, c) == 3;
  // From pass 2 on, the search reuses the stored maxima, so a pond that changes between passes
  // does not change the scale.
  if (small && search && pass >= 2) {
    vmax = StoredLevelVolumeAxisMaxima[1];
    amax = StoredLevelVolumeAxisMaxima[2];
  } else {
    // During the search the maxima get headroom for widening: 20 percent turns a volume of 1000
    // into 1200. The volume is read at the top row, whereas the area is searched over all rows
    // because it need not be largest at the top.
    const double f = search && LeavingByButton == 0 ? 1 + AutoPondWidenPercent / 100.0 : 1.0;
    vmax = f * Cell(PondRouteVolume, s, c, n);
    for (vb::Integer r = 1; r <= n; ++r) amax = std::max(amax, f * Cell(PondRouteArea, s, c, r));
  }
  if (small && search && pass == 1) StoredLevelVolumeAxisMaxima[1] = vmax, StoredLevelVolumeAxisMaxima[2] = amax;

  const vb::Single x0 = small ? 15.0f : PrintLeftX + 10, y0 = small ? 20.0f : PrintTopY + 25;
  const vb::Single v = small ? 10.0f : 50.0f;
  GraphOriginX = x0, GraphOriginY = y0;
  PrintGraphWidth = w, PrintGraphHeight = h;
  PrintGraphLeft(1) = x0, PrintGraphTop(1) = y0, PrintGraphRight(1) = x0 + w, PrintGraphBottom(1) = y0 + h;
  const vb::Single left = x0, top = y0, right = x0 + w, bottom = y0 + h;

  if (!small) {
    PrintText = lateral ? vb::String("遊水池の水位－容量グラフ")
                        : "水位－容量グラフ " + vb::Format(CurrentStage, "#0") + "段目" + CircledNumbers(c) + "(" +
                              PondFileTitles(s, c) + ")";
    PrintTextAt(x0 - 10, y0 - 25, 0, PrintText, 0, 5.0f, 0);
  }
  PrintTextAt(x0 - 15, y0 + v, 0, "水", 0, ch, 0);
  PrintTextAt(x0 - 15, y0 + v + 10, 0, "位", 0, ch, 0);
  PrintTextAt(x0 - 15, y0 + v + 20, 0, "(m)", 0, ch - 0.5f, 0);

  PrintText = VolumeTitle(vmax);
  {
    // Half the byte count is taken as half the title's width, so a title of 20 bytes starts 10
    // left of the middle.
    const auto x = static_cast<vb::Single>(left + w / 2 - vb::AnsiByteLength(PrintText) / 2.0);
    // With an area curve the volume title moves down, below the area axis and its title.
    const vb::Single y = bottom + (withArea ? 23.5f : 9.0f);
    PrintRichTextAt(x, y, 0, PrintText, 0, ch, CurveColours(1));
    PrintLine(x - 1, y - 1.5f, x - 7, y - 1.5f, CurvePenWidths(1), CurvePenStyles(1), CurveColours(1));
  }
  if (withArea) {
    PrintText = AreaTitle(amax);
    const auto x = static_cast<vb::Single>(left + w / 2 - vb::AnsiByteLength(PrintText) / 2.0);
    const vb::Single y = bottom + 11;
    PrintRichTextAt(x, y, 0, PrintText, 0, ch, CurveColours(4));
    PrintLine(x - 1, y - 1.5f, x - 7, y - 1.5f, 2 * PrintPenWidth, CurvePenStyles(4), CurveColours(4));
  }

  const auto low = static_cast<vb::Single>(Cell(PondRouteLevel, s, c, 1));
  const auto high = static_cast<vb::Single>(Cell(PondRouteLevel, s, c, n));
  GraphAxisKind = 4;
  // The axis starts at the whole metre at or below the lowest level: levels 12.3 to 17.8 give base
  // 12 and a data maximum of 5.8.
  GraphAxisBase = static_cast<vb::Integer>(std::floor(low));
  GraphAxisDataMax = high - GraphAxisBase;
  ComputeGraphAxisScale(h);
  LevelAxisTick = GraphAxisTick, LevelAxisPitch = GraphAxisTickPitch;
  if (!small) {
    reports::PrintGraphVerticalAxisLabels("L", bottom, bottom - LevelAxisPitch * GraphAxisTickCount, -LevelAxisPitch,
                                          left);
  }
  if (withArea) {
    GraphAxisKind = 0;
    // AreaAxisUnit was set by AreaTitle above; dividing first keeps the axis figures in the unit
    // the title names.
    GraphAxisDataMax = amax / AreaAxisUnit;
    ComputeGraphAxisScale(w);
    AreaAxisPitch = GraphAxisTickPitch, AreaAxisTick = GraphAxisTick;
    if (!small) reports::PrintGraphHorizontalAxisLabels("D", bottom, left, left + GraphAxisDrawnLength, AreaAxisPitch, 1);
  }
  GraphAxisKind = 0;
  GraphAxisDataMax = vmax / VolumeAxisUnit;
  ComputeGraphAxisScale(w);
  VolumeAxisPitch = GraphAxisTickPitch, VolumeAxisTick = GraphAxisTick;
  // The second horizontal axis lies 13 below the first, where its own base line is drawn further
  // down.
  const vb::Single volumeAxisY = withArea ? bottom + 13 : bottom;
  if (!small)
    reports::PrintGraphHorizontalAxisLabels("D", volumeAxisY, left, left + GraphAxisDrawnLength, VolumeAxisPitch, 1);

  // Without routing rows there is nothing to plot.
  if (n >= 1) PlotLevelVolumeAreaCurves(left, bottom);

  PrintLine(left, top, left, bottom, GraphFramePenWidth, 0, 0);
  PrintLine(left, bottom, right, bottom, GraphFramePenWidth, 0, 0);
  if (withArea) PrintLine(left, bottom + 13, right, bottom + 13, GraphFramePenWidth, 0, 0);

  vb::Integer mode = 1;
  // The small graph ends here with a page number and skips both the table and EndGraphPage.
  if (small) {
    PrintPageNumber(mode);
    return;
  }
  if (DrawingOnPrinter == 1 && PrintHvTableWithGraph == 1 && n >= 1) PrintLevelVolumeTableBesideGraph(t);
  PrintCurrentLine = 0;

  reports::EndGraphPage(t, 8, 2);
}

}  // namespace print
