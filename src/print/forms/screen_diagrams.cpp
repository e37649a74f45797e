/*
 * Plays recorded drawing operations on a picture box, strictly in their recorded order. The order
 * matters because scale, pen, font and current position stay on the box and affect later
 * operations. The diagram functions get their operations from builders and hand them to this one
 * player.
 */
#include "print/forms/screen_diagrams.h"

#include <optional>

#include "platform/forms/colors.h"
#include "print/forms/picture_markup.h"
#include "print/runoff_control_model_diagram.h"
#include "print/runoff_system_diagram.h"
#include "print/spillway_hl_curve.h"

namespace print {

void DrawPictureOps(vb::PictureBox& box, const PictureOps& ops) {
  using K = PictureOp::Kind;
  for (const PictureOp& op : ops.Ops()) {
    // kForeColour becomes an empty value, and the ForeColor and Fill cases then leave the box's
    // colour alone. Otherwise the low four bits keep the index within QBColor's 0 to 15, so 17
    // gives 1.
    const std::optional<vb::Long> colour =
        op.colour == kForeColour ? std::nullopt : std::optional<vb::Long>(vb::QBColor(static_cast<int>(op.colour & 15)));
    switch (op.kind) {
      case K::Cls:
        box.Cls();
        break;
      case K::Scale:
        box.Scale(op.x1, op.y1, op.x2, op.y2);
        break;
      case K::DrawWidth:
        // Widths below 1 are raised to 1, so 0 still draws a line.
        box.SetDrawWidth(static_cast<vb::Integer>(op.value < 1 ? 1 : op.value));
        break;
      case K::DrawStyle:
        box.SetDrawStyle(static_cast<vb::Integer>(op.value));
        break;
      case K::DrawMode:
        box.SetDrawMode(static_cast<vb::Integer>(op.value));
        break;
      case K::FontSize:
        box.SetFontSize(static_cast<vb::Single>(op.value));
        break;
      case K::ForeColor:
        if (colour) box.SetForeColor(*colour);
        break;
      case K::Line:
        box.Line(op.x1, op.y1, op.x2, op.y2, colour);
        break;
      case K::LineTo:
        box.LineTo(op.x2, op.y2, colour);
        break;
      case K::Box:
        box.Line(op.x1, op.y1, op.x2, op.y2, colour, vb::LineBox::B);
        break;
      case K::Circle:
        // value is the radius and x2 the aspect ratio; the two empty arguments leave out the start
        // and end angles, which gives a full circle.
        box.Circle(op.x1, op.y1, op.value, colour, std::nullopt, std::nullopt, op.x2);
        break;
      case K::Text:
        // A value of 1 continues at the current position, for example behind text printed with
        // stay.
        if (op.value != 1) {
          box.SetCurrentX(op.x1);
          box.SetCurrentY(op.y1);
        }
        box.Print(op.text, op.stay ? vb::PrintEnd::Stay : vb::PrintEnd::NextLine);
        break;
      case K::Markup: {
        box.SetCurrentX(op.x1);
        box.SetCurrentY(op.y1);
        // PrintMarkupText takes a non-const reference, so it works on a copy and the recorded
        // operation stays unchanged.
        vb::String text = op.text;
        PrintMarkupText(box, text);
        break;
      }
      case K::PointStep: {
        // x2 and y2 are offsets here: from (10, 20), an offset of (5, -5) draws and ends at (15,
        // 15).
        const double x = box.CurrentX() + op.x2, y = box.CurrentY() + op.y2;
        box.PSet(x, y, colour);
        box.SetCurrentX(x);
        box.SetCurrentY(y);
        break;
      }
      case K::Dot:
        box.PSet(op.x1, op.y1, colour);
        break;
      case K::Fill:
        if (colour) box.SetFillColor(*colour);
        box.SetFillStyle(static_cast<vb::Integer>(op.value));
        break;
      case K::LineStep: {
        // The start is saved first because the end point and the final position are both computed
        // from it.
        const double x1 = box.CurrentX(), y1 = box.CurrentY();
        box.Line(x1, y1, x1 + op.x2, y1 + op.y2, colour);
        box.SetCurrentX(x1 + op.x2);
        box.SetCurrentY(y1 + op.y2);
        break;
      }
    }
  }
}

void DrawRunoffControlModelDiagram(vb::PictureBox& box, vb::Integer facilityType, vb::Integer scale, vb::Integer x0,
                                   vb::Integer y0) {
  DrawPictureOps(box, RunoffControlModelDiagram(facilityType, scale, x0, y0));
}

void DrawSpillwayHLCurve(vb::PictureBox& surface) {
  PictureOps ops;
  if (SpillwayHLCurve(ops)) DrawPictureOps(surface, ops);
}

void DrawRunoffSystemDiagramWithResults(vb::PictureBox& box) {
  DrawPictureOps(box, RunoffSystemDiagramWithResults(box.ScaleLeft(), box.ScaleTop()));
}

}  // namespace print
