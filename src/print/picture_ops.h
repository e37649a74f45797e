#pragma once
// The drawing of a screen diagram as a list of picture-box operations, in the box's own scale:
// worked out here without a screen, shown on the picture box by DrawPictureOps (print/forms), and
// read back by the tests.
#include <string>
#include <vector>

#include "platform/runtime/vb_types.h"

namespace print {

inline constexpr vb::Long kForeColour = -1;

struct PictureOp {
  enum class Kind {
    Cls,        // clear the box
    Scale,      // user scale: top-left (x1, y1), bottom-right (x2, y2)
    DrawWidth,  // value
    DrawStyle,  // value: 0 solid, 2 dotted
    DrawMode,   // value
    FontSize,   // value
    ForeColor,  // colour (QBColor index)
    Line,       // (x1, y1)-(x2, y2) in colour
    LineTo,     // from the current drawing position to (x2, y2) in colour
    Box,        // outlined rectangle (x1, y1)-(x2, y2) in colour
    Circle,     // centre (x1, y1), radius value, colour, aspect x2
    Text,       // text at (x1, y1): the line ends unless stay
    Markup,     // percent-code text at (x1, y1)
    PointStep,  // a dot at the offset (x2, y2) from the current position, which moves there
    LineStep,   // a line from the current position by the offset (x2, y2), which moves to its end
    Dot,        // a dot at (x1, y1) in colour; the current position moves there
    Fill,       // fill colour and fill style (value) of the circles that follow
  };
  Kind kind = Kind::Cls;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double value = 0;
  vb::Long colour = 0;  // QBColor index 0-15; kForeColour: the box's fore colour
  std::string text;
  bool stay = false;  // Text: the position stays at the end of the text (a trailing ";")
};

class PictureOps {
  using K = PictureOp::Kind;

 public:
  void Cls() { Add(Op(K::Cls)); }
  void Scale(double x1, double y1, double x2, double y2) { Add(Op(K::Scale, x1, y1, x2, y2)); }
  void DrawWidth(double w) { Add(Op(K::DrawWidth, 0, 0, 0, 0, w)); }
  void DrawStyle(int s) { Add(Op(K::DrawStyle, 0, 0, 0, 0, s)); }
  void DrawMode(int m) { Add(Op(K::DrawMode, 0, 0, 0, 0, m)); }
  void FontSize(double size) { Add(Op(K::FontSize, 0, 0, 0, 0, size)); }
  void ForeColor(vb::Long c) { Add(Op(K::ForeColor, 0, 0, 0, 0, 0, c)); }
  void Line(double x1, double y1, double x2, double y2, vb::Long c) { Add(Op(K::Line, x1, y1, x2, y2, 0, c)); }
  void LineTo(double x2, double y2, vb::Long c) { Add(Op(K::LineTo, 0, 0, x2, y2, 0, c)); }
  void Box(double x1, double y1, double x2, double y2, vb::Long c) { Add(Op(K::Box, x1, y1, x2, y2, 0, c)); }
  // The aspect is kept in x2.
  void Circle(double x, double y, double radius, vb::Long c, double aspect) {
    Add(Op(K::Circle, x, y, aspect, 0, radius, c));
  }
  void Text(double x, double y, std::string text, bool stay = false) {
    Add(Op(K::Text, x, y, 0, 0, 0, 0, std::move(text), stay));
  }
  // A text that continues where the previous one stopped (value 1).
  void TextHere(std::string text, bool stay = false) { Add(Op(K::Text, 0, 0, 0, 0, 1, 0, std::move(text), stay)); }
  void Markup(double x, double y, std::string text) { Add(Op(K::Markup, x, y, 0, 0, 0, 0, std::move(text))); }
  void PointStep(double dx, double dy, vb::Long c) { Add(Op(K::PointStep, 0, 0, dx, dy, 0, c)); }
  void LineStep(double dx, double dy, vb::Long c) { Add(Op(K::LineStep, 0, 0, dx, dy, 0, c)); }
  void Dot(double x, double y, vb::Long c) { Add(Op(K::Dot, x, y, 0, 0, 0, c)); }
  void Fill(vb::Long c, int style) { Add(Op(K::Fill, 0, 0, 0, 0, style, c)); }
  const std::vector<PictureOp>& Ops() const { return ops_; }
  // Only the operations of one kind.
  std::vector<PictureOp> OfKind(PictureOp::Kind kind) const;

 private:
  static PictureOp Op(K kind, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0, double value = 0,
                      vb::Long colour = 0, std::string text = {}, bool stay = false) {
    PictureOp op;
    op.kind = kind;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.value = value;
    op.colour = colour;
    op.text = std::move(text);
    op.stay = stay;
    return op;
  }
  void Add(PictureOp op) { ops_.push_back(std::move(op)); }
  std::vector<PictureOp> ops_;
};

}  // namespace print
