// The runoff-control evaluation diagram: the pond network as catchment triangles and facility
// symbols, one row per stage, sized to the page; its figures and warnings are written onto it by
// PrintDesignWarningList from the construction points left here.
#include "reports/evaluation_diagram.h"

#include <algorithm>
#include <cmath>

#include "engine/driver_state.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/report_common.h"

namespace reports {

// The layout is passed on through these globals: ChooseSymbolSize sets the sizes, PlaceCells
// derives the columns, stage tops and points from them, and the drawing and the later figures read
// the points. They keep their values until the next drawing, so the figures must be written before
// another network is laid out.
vb::Single DiagramSymbolWidth = 0, DiagramFacilityWidth = 0, DiagramGap = 0, DiagramColumnCount = 0;
vb::Array<vb::Single, 1> DiagramCellSize, DiagramColumnLeft, DiagramStageTop;
vb::Array<vb::Single, 2> DiagramPointX, DiagramPointY;
vb::String EvaluationFlowFormat;

// The range starts as 5 to 5, so the centre column counts even when no pond stands in it. Ponds at
// positions 3 and 4 give 3 to 5; a network without ponds gives 5 to 5. Positions below 1 count as
// unplaced.
NetworkColumns PrintedNetworkColumns() {
  using namespace model;
  NetworkColumns n;
  for (long s = 1; s <= StageBound(); ++s)
    for (int i = 1; i <= Get(StagePondCount, s); ++i) {
      const int p = Get(PondPositionOfIndex, s, i);
      if (p < 1) continue;
      n.first = std::min(n.first, p), n.last = std::max(n.last, p);
    }
  return n;
}

vb::Single DiagramGapOf(int w) { return static_cast<vb::Single>(std::nearbyint((w - 5) / 2.0)); }

// Triangle height plus facility height plus eight gaps: w = 20 gives 17.32 + 64 + 18 = 99.32.
// PlaceCells uses six of the gaps down to point 20, so two remain as space before the next stage.
vb::Single DiagramCellHeightOf(int w) {
  return static_cast<vb::Single>(w * 1.732 / 2 + 8 * DiagramGapOf(w) + 0.9 * w);
}

namespace {

using namespace model;
constexpr int kMaxDiagramColumn = 10;
constexpr int kMaxDiagramStage = 10;

void EnsureDiagramArrays() {
  // Dimensioned once and then reused. PlaceCells overwrites just the columns and stages it lays
  // out, so entries beyond them may still hold an earlier network.
  if (DiagramPointX.IsDimensioned()) return;
  DiagramCellSize.ReDimBounds({vb::Bounds{0, 1}});
  DiagramColumnLeft.ReDimBounds({vb::Bounds{0, kMaxDiagramColumn}});
  DiagramStageTop.ReDimBounds({vb::Bounds{0, kMaxDiagramStage - 1}});
  DiagramPointX.ReDimBounds({vb::Bounds{0, 20}, vb::Bounds{0, kMaxDiagramColumn}});
  DiagramPointY.ReDimBounds({vb::Bounds{0, 20}, vb::Bounds{0, kMaxDiagramStage}});
}

vb::Single X(int k, long c) { return Get(DiagramPointX, k, c); }
vb::Single Y(int k, long s) { return Get(DiagramPointY, k, s); }

void Line(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2) {
  print::PrintLine(x1, y1, x2, y2, PrintPenWidth, 0, 0);
}
// From point a to point b of the cell (column c, stage s).
void Join(int a, int b, long c, long s) { Line(X(a, c), Y(a, s), X(b, c), Y(b, s)); }

// The column of the stage's i-th pond; slot 0 is the column left of the first pond.
long SlotColumn(int s, int i, int minColumn) {
  // With minColumn = 4 a pond at position 5 lands in column 2. Slot 0 is taken from the stage's
  // own first pond, so it can lie right of column 0 when another stage reaches further left.
  return i >= 1 ? Get(PondPositionOfIndex, s, i) - minColumn + 1 : Get(PondPositionOfIndex, s, 1) - minColumn;
}
// Both upper limits are needed: the column count can exceed the eleven columns the point arrays
// hold.
bool ColumnDrawn(long c) { return c >= 0 && c < DiagramColumnCount && c <= kMaxDiagramColumn; }

// Tries the widths from 20 down and keeps the first whose cells fit the page both ways. Positions
// 4 to 6 need 6 - 4 + 2 = 4 columns, the extra one being for the side catchment. A printed line
// counts as 5 units of height.
void ChooseSymbolSize(int minColumn, int maxColumn) {
  DiagramColumnCount = static_cast<vb::Single>(maxColumn - minColumn + 2);
  for (int w = 20; w >= 5; --w) {
    const vb::Single width = static_cast<vb::Single>(w) + DiagramGapOf(w);
    const vb::Single height = DiagramCellHeightOf(w);
    const double columnsFit = std::floor(PrintTableAreaWidth / width);
    const double rowsFit = PrintLinesPerPage * 5.0 / height;
    if (rowsFit >= StageCount && columnsFit >= DiagramColumnCount) {
      DiagramSymbolWidth = static_cast<vb::Single>(w);
      DiagramFacilityWidth = static_cast<vb::Single>(0.9 * w);
      DiagramGap = DiagramGapOf(w);
      DiagramCellSize(0) = width;
      DiagramCellSize(1) = height;
      return;
    }
    // The smallest size always ends the search so that a crowded network is still drawn.
    if (w == 5) {
      DiagramSymbolWidth = 5, DiagramFacilityWidth = 4.5f, DiagramGap = 0;
      DiagramCellSize(0) = width, DiagramCellSize(1) = height;
    }
  }
}

void PlaceCells() {
  const vb::Single width = DiagramCellSize(0), height = DiagramCellSize(1);
  const vb::Single margin = StageCount == 1 && DiagramColumnCount == 2 ? 20.0f : 25.0f;
  const double columnsFit = std::floor(PrintTableAreaWidth / width);
  // Centres the network by whole cells, with a half rounded up: 7 columns fitting and 4 needed
  // give floor(1.5 + 0.5) = 2 empty columns on the left.
  const double offset = columnsFit > DiagramColumnCount ? std::floor((columnsFit - DiagramColumnCount) / 2 + 0.5) : 0;
  for (int c = 0; c < DiagramColumnCount && c <= kMaxDiagramColumn; ++c) {
    DiagramColumnLeft(c) = static_cast<vb::Single>(width * (c + offset) + margin);
  }
  const vb::Single top = DrawingOnPrinter == 1 ? 45.0f : 35.0f;
  for (int s = 1; s <= StageCount && s <= kMaxDiagramStage; ++s) DiagramStageTop(s - 1) = height * (s - 1) + top;

  const vb::Single W = DiagramSymbolWidth, H = DiagramFacilityWidth, G = DiagramGap;
  for (int s = 1; s <= StageCount && s <= kMaxDiagramStage; ++s) {
    for (int c = 0; c < DiagramColumnCount && c <= kMaxDiagramColumn; ++c) {
      const vb::Single x0 = DiagramColumnLeft(c), y0 = DiagramStageTop(s - 1);
      auto& px = DiagramPointX;
      auto& py = DiagramPointY;
      // A point's x depends on the column alone and its y on the stage alone, so repeated passes
      // rewrite equal values. The calls must keep their order, because many points are built on
      // earlier ones: 13 needs 12, 17 needs 13 and 20 needs 17.
      auto set = [&](int k, double x, double y) {
        px(k, c) = static_cast<vb::Single>(x);
        py(k, s) = static_cast<vb::Single>(y);
      };
      set(0, x0, y0);
      set(1, x0 + W, y0);
      set(2, x0 + W / 2, y0 + W * std::sqrt(3.0) / 2);
      set(3, px(2, c), py(2, s) + G);
      set(4, px(2, c) - H / 2, py(3, s));
      set(5, px(2, c) + H / 2, py(3, s) + H / 2);
      set(6, px(2, c), py(5, s));
      set(7, px(2, c), py(6, s) + G);
      set(8, px(2, c) - H / 2, py(7, s));
      set(9, px(2, c) + H / 2, py(7, s));
      set(10, px(2, c) - H / 3, py(7, s) + H / 2);
      set(11, px(2, c) + H / 3, py(7, s) + H / 2);
      set(12, px(2, c), py(7, s) + H / 2);
      set(13, px(2, c), py(12, s) + G);
      set(14, px(8, c), py(7, s) + H / 2);
      set(15, px(9, c), py(7, s) + H / 2);
      set(16, x0 + W / 2, y0);
      set(17, px(2, c), py(13, s) + 1.5 * G);
      set(18, px(8, c), py(7, s) + H / 4);
      set(19, px(8, c), py(3, s) + H / 4);
      set(20, px(2, c), py(17, s) + 1.5 * G);
    }
  }
}

// The top edge is H wide and the bottom 2H/3, since points 10 and 11 lie H/3 either side of the
// axis.
void DrawTrapezoid(long c, int s) {
  Join(8, 9, c, s);
  Join(8, 10, c, s);
  Join(9, 11, c, s);
  Join(10, 11, c, s);
}

// Points a and b are opposite corners, upper left and lower right.
void DrawRectangle(int a, int b, long c, int s) {
  print::PrintRectangleOutline(X(a, c), Y(a, s), X(b, c), Y(b, s), PrintPenWidth, 0, 0);
}

// Starts 90 left of the anchor but never left of the print margin. The symbols are raised by 4 and
// their captions put at ly + 4, which brings the captions back to the height of the heading.
void DrawLegend(vb::Single anchorX, vb::Single anchorY) {
  vb::Single lx = std::max(anchorX - 90, PrintLeftX), ly = anchorY;
  print::PrintTextAt(lx, ly, 0, "凡例", 0, 4, 0);
  lx += 10, ly -= 4;
  Line(lx, ly, lx + 5, ly);
  Line(lx + 5, ly, lx + 2.5f, ly + 5);
  Line(lx + 2.5f, ly + 5, lx, ly);
  print::PrintTextAt(lx + 5.1f, ly + 4, 0, "流域", 0, 3.5f, 0);
  lx += 13;
  print::PrintRectangleOutline(lx, ly, lx + 7, ly + 5, PrintPenWidth, 0, 0);
  print::PrintTextAt(lx + 7.5f, ly + 4, 0, "浸透施設", 0, 3.5f, 0);
  lx += 23;
  Line(lx, ly, lx + 7, ly);
  Line(lx + 7, ly, lx + 5, ly + 5);
  Line(lx, ly, lx + 2, ly + 5);
  Line(lx + 5, ly + 5, lx + 2, ly + 5);
  print::PrintTextAt(lx + 7, ly + 4, 0, "貯留施設", 0, 3.5f, 0);
}

}  // namespace

}  // namespace reports

namespace print {

// Sizes are chosen first, then points placed, then each cell drawn, and finally the lines between
// stages. With PrintPart 1 the heading and the legend are left out but the network is still drawn.
void PrintRunoffControlEvaluationDiagram(ReportTarget&) {
  using namespace reports;
  using namespace model;
  EnsureDiagramArrays();
  const NetworkColumns columns = PrintedNetworkColumns();
  const int minColumn = columns.first, maxColumn = columns.last;
  if (PrintPart != 1) {
    PrintTextAt(PrintLeftX, PrintTopY, 0, "流出抑制評価", 0, 7, 0);
    vb::String key = "(数値:流量(m3/s)､(数値):各池最大の放流量";
    if (AutoHydroOption == 1) key += "､{数値}:施設無流量";
    PrintRichTextAt(PrintLeftX + 42, PrintTopY, 0, key, 0, 4, 0);
  }
  ChooseSymbolSize(minColumn, maxColumn);
  PlaceCells();

  const int stages = std::min<int>(static_cast<int>(StageCount), kMaxDiagramStage);
  bool anchored = false;
  vb::Single anchorX = 0, anchorY = 0;
  for (int s = 1; s <= stages; ++s) {
    const bool last = s == stages;
    // Slot 0 stands for the side catchment that joins the flow to the next stage, so the last
    // stage has none.
    for (int i = last ? 1 : 0; i <= Get(StagePondCount, s); ++i) {
      const long c = SlotColumn(s, i, minColumn);
      if (!ColumnDrawn(c)) continue;
      // A centre pond below the first stage is fed from above: a straight line from the cell's top
      // replaces its triangle, its own catchment being the slot 0 triangle of the stage before.
      const bool centreLater = i >= 1 && s > 1 && Get(PondPositionOfIndex, s, i) == 5;
      if (centreLater) {
        Join(16, 2, c, s);
      } else {
        Join(0, 1, c, s);
        Join(0, 2, c, s);
        Join(1, 2, c, s);
      }
      Join(2, 3, c, s);
      if (i >= 1) {
        const int type = Get(PondFacilityType, s, i);
        // Type 1 is drawn as a rectangle, 2 as a trapezoid, 3 as a rectangle above a trapezoid,
        // and 5 as a plain line straight through. Another type gets no symbol and does not move
        // the anchor.
        switch (type) {
          case 1:
            Join(3, 7, c, s);
            DrawRectangle(8, 15, c, s);
            break;
          case 2:
            Join(3, 7, c, s);
            DrawTrapezoid(c, s);
            break;
          case 3:
            DrawRectangle(4, 5, c, s);
            Join(6, 7, c, s);
            DrawTrapezoid(c, s);
            break;
          case 5:
            Join(3, 12, c, s);
            break;
          default:
            break;
        }
        if (type == 1 || type == 2 || type == 3 || type == 5) {
          anchored = true;
          // Each recognised pond overwrites the anchor, so after the loops it marks the last one
          // drawn, from which the outlet stroke and the legend are placed.
          anchorX = X(12, c), anchorY = Y(12, s);
        }
      } else {
        Join(3, 12, c, s);
      }
      if (!last) Join(12, 13, c, s);
      // The side catchment runs on to point 17, below the collecting line at point 13, so that it
      // joins after the ponds of the stage have been gathered.
      if (i == 0) Join(13, 17, c, s);
    }
  }

  for (int s = 1; s <= stages; ++s) {
    const long first = SlotColumn(s, 1, minColumn), lastColumn = SlotColumn(s, Get(StagePondCount, s), minColumn);
    if (ColumnDrawn(first) && ColumnDrawn(lastColumn)) PrintLine(X(13, first), Y(13, s), X(13, lastColumn), Y(13, s), PrintPenWidth, 0, 0);
    if (s == stages) continue;
    // Position 5 expressed as a column: minColumn = 4 gives 2. The vertical line here carries the
    // gathered flow to the next stage's top, and the side catchment meets it at the height of
    // point 17.
    const long cc = 6 - minColumn, side = SlotColumn(s, 0, minColumn);
    if (ColumnDrawn(cc)) {
      PrintLine(X(13, cc), Y(13, s), X(13, cc), Y(0, s + 1), PrintPenWidth, 0, 0);
      if (ColumnDrawn(side)) PrintLine(X(17, side), Y(17, s), X(17, cc), Y(17, s), PrintPenWidth, 0, 0);
    }
  }

  if (anchored) {
    PrintLine(anchorX, anchorY, anchorX, anchorY + 2, PrintPenWidth, 0, 0);
    if (PrintPart != 1) DrawLegend(anchorX, anchorY);
  }
}

}  // namespace print
