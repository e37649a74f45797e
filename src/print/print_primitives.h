#pragma once
// Units and drawing primitives of every report page: millimetres from the page's top-left corner,
// drawn on model::PrintTarget. Each primitive sets the pen and brush for its one shape and leaves
// the control as the next caller expects (pen colour black; see each routine).
// Colours are QBColor indices 0-15; pen styles 0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot; brush styles 0 solid, 1 transparent.
#include "model/print_state.h"
#include "platform/runtime/vb_types.h"

namespace print {

// One millimetre is taken as exactly 56.7 twips.
vb::Single MmToTwips(vb::Single mm);
vb::Single TwipsToMm(vb::Double twips);
// Character height in mm to the control's point size: mm / 0.35278 * PrintFontScale.
vb::Single MmToPrintFontSize(vb::Single mm);

// The target of the primitives; raises ErrIllegalCall when no target is set.
pagemodel::PrintTarget& Target();

// A styled (non-solid) pen always draws at the thinnest width.
void PrintLine(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2, vb::Single penWidth, vb::Integer penStyle,
               vb::Long colour);
// Top, right, bottom and left edge, in this order.
void PrintRectangleOutline(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2, vb::Single penWidth,
                           vb::Integer penStyle, vb::Long colour);
// Filled with the colour in the brush style, outlined with the control's current pen.
void PrintFilledRectangle(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2, vb::Integer brushStyle,
                          vb::Long colour);
// Angles in radians (0 to 6.28 a full circle). A pen width of exactly 2 draws a disc in the
// control's current brush colour.
void PrintCircleArc(vb::Single x, vb::Single y, vb::Single radius, vb::Single startAngle, vb::Single endAngle,
                    vb::Single penWidth, vb::Integer penStyle, vb::Long colour);
// Black outline; with a pen width of exactly 2 filled with the colour.
void PrintFilledCircle(vb::Single x, vb::Single y, vb::Single radius, vb::Single startAngle, vb::Single endAngle,
                       vb::Single penWidth, vb::Integer penStyle, vb::Long colour);
void PrintEllipseArc(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2, vb::Single startAngle,
                     vb::Single endAngle, vb::Single penWidth, vb::Integer penStyle, vb::Long colour);
// Black pen, filled with the colour; pen and brush stay as set.
void PrintFilledQuadrilateral(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2, vb::Single x3,
                              vb::Single y3, vb::Single x4, vb::Single y4, vb::Single penWidth,
                              vb::Integer brushStyle, vb::Integer penStyle, vb::Long colour);
// The rule under an underlined table cell: 2 mm above y, width mm long.
void PrintUnderlineSegment(vb::Single x, vb::Single y, vb::Single width);
// The hatch symbol of six short strokes at (x, y); target is not used (drawing goes to PrintTarget).
void PrintStrokeSymbol(pagemodel::PrintTarget* target, vb::Single x, vb::Single y);

// The curve tables for colour and for black-and-white output.
void SetColourLineStyles();
void SetMonochromeLineStyles();

}  // namespace print
