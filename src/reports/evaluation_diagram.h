#pragma once
// Geometry of the runoff-control evaluation diagram, left by the drawing for the figures that
// are written onto it right after.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace reports {

extern vb::Single DiagramSymbolWidth;    // W: side of the catchment triangle (mm)
extern vb::Single DiagramFacilityWidth;  // 0.9 W
extern vb::Single DiagramGap;            // G
extern vb::Single DiagramColumnCount;    // occupied positions + 1 (the side-catchment column)
extern vb::Array<vb::Single, 1> DiagramCellSize;    // (0 To 1) width, height
extern vb::Array<vb::Single, 1> DiagramColumnLeft;  // (0 To 10)
extern vb::Array<vb::Single, 1> DiagramStageTop;    // (0 To 9) by stage - 1
extern vb::Array<vb::Single, 2> DiagramPointX;      // (0 To 20 point, 0 To 10 column)
extern vb::Array<vb::Single, 2> DiagramPointY;      // (0 To 20 point, 0 To 10 stage)
// The flow mask of the figures on the diagram.
extern vb::String EvaluationFlowFormat;
// 1 marks a pond (stage, column) whose level passed the top of its level-volume table. No
// calculation raises it yet, so the warning it drives stays silent until one does.
extern vb::Array<vb::Integer, 2> PondLevelTableOver;

// The first and last columns the network's ponds stand in, the centre column among them: the
// diagram is laid out from the network printed, whatever grid the main window showed last.
struct NetworkColumns {
  int first = 5, last = 5;
};
NetworkColumns PrintedNetworkColumns();

// The gap unit G and the cell of a symbol width W (20 .. 5).
vb::Single DiagramGapOf(int w);
vb::Single DiagramCellHeightOf(int w);

}  // namespace reports
