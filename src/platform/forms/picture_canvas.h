#pragma once
// The drawing surface of a picture box: a persistent image with the picture box's scale, current
// position, pen, fill and font, and its drawing methods (Cls, Line, Circle, PSet, Print). Lengths and
// positions are in the scale units; the image is in pixels at 15 twips per pixel.
#include <optional>
#include <string_view>

#include <QFont>
#include <QImage>

#include "platform/forms/shapes.h"
#include "platform/runtime/vb_types.h"

class QPainter;

namespace vb {

// DrawStyle
enum : Integer { vbSolid = 0, vbDash = 1, vbDot = 2, vbDashDot = 3, vbDashDotDot = 4, vbInvisible = 5, vbInsideSolid = 6 };
// DrawMode (the raster operations of the pen)
enum : Integer {
  vbBlackness = 1, vbNotMergePen = 2, vbMaskNotPen = 3, vbNotCopyPen = 4, vbMaskPenNot = 5, vbInvert = 6,
  vbXorPen = 7, vbNotMaskPen = 8, vbMaskPen = 9, vbNotXorPen = 10, vbNop = 11, vbMergeNotPen = 12,
  vbCopyPen = 13, vbMergePenNot = 14, vbMergePen = 15, vbWhiteness = 16,
};
// FillStyle: vbFSSolid 0 and vbFSTransparent 1 (shapes.h), then the hatches.
enum : Integer {
  vbHorizontalLine = 2, vbVerticalLine = 3, vbUpwardDiagonal = 4, vbDownwardDiagonal = 5, vbCross = 6,
  vbDiagonalCross = 7,
};

// The box forms of Line: Line (x1, y1)-(x2, y2), , B  and  , BF.
enum class LineBox { None, B, BF };
// How Print ends: on the next line, or with a trailing ";" at the end of the printed text.
enum class PrintEnd { NextLine, Stay };

class PictureCanvas {
 public:
  PictureCanvas();

  // The image follows the client size of the picture box; what was drawn stays where it fits.
  void Resize(int widthPx, int heightPx);
  const QImage& Image() const { return image_; }
  QImage& MutableImage() { return image_; }
  // The background picture (the Picture property): Cls clears to it.
  void SetBackground(const QImage* picture);

  // Scale. Setting ScaleLeft/Top/Width/Height makes the scale a user scale (ScaleMode 0).
  Integer ScaleMode() const { return scaleMode_; }
  void SetScaleMode(Integer mode);  // 0 user, 1 twips, 2 points, 3 pixels, 6 millimetres
  void Scale();                     // back to twips
  void Scale(double x1, double y1, double x2, double y2);
  Single ScaleLeft() const { return static_cast<Single>(left_); }
  Single ScaleTop() const { return static_cast<Single>(top_); }
  Single ScaleWidth() const { return static_cast<Single>(width_); }
  Single ScaleHeight() const { return static_cast<Single>(height_); }
  void SetScaleLeft(double v);
  void SetScaleTop(double v);
  void SetScaleWidth(double v);
  void SetScaleHeight(double v);
  // Scale units <-> pixels of the image.
  double ToPxX(double x) const;
  double ToPxY(double y) const;
  double FromPxX(double px) const;
  double FromPxY(double py) const;

  Single CurrentX() const { return static_cast<Single>(curX_); }
  Single CurrentY() const { return static_cast<Single>(curY_); }
  void SetCurrentX(double x) { curX_ = x; }
  void SetCurrentY(double y) { curY_ = y; }

  Integer DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(Integer w);  // 1..32767 pixels, else ErrIllegalCall
  Integer DrawStyle() const { return drawStyle_; }
  void SetDrawStyle(Integer s);
  Integer DrawMode() const { return drawMode_; }
  void SetDrawMode(Integer m);
  Integer FillStyle() const { return fillStyle_; }
  void SetFillStyle(Integer s);
  Long FillColor() const { return fillColor_; }
  void SetFillColor(Long c) { fillColor_ = c; }
  Long ForeColor() const { return foreColor_; }
  void SetForeColor(Long c) { foreColor_ = c; }
  Long BackColor() const { return backColor_; }
  // Changing the back colour clears the picture, as it did on the original surface.
  void SetBackColor(Long c);
  void SetFont(const QFont& font) { font_ = font; }
  const QFont& Font() const { return font_; }

  void Cls();
  void Line(double x1, double y1, double x2, double y2, std::optional<Long> color = {}, LineBox box = LineBox::None);
  // Line -(x2, y2): from the current position.
  void LineTo(double x2, double y2, std::optional<Long> color = {}, LineBox box = LineBox::None);
  // Angles in radians, counter-clockwise from three o'clock; a negative angle also draws the radius to
  // that end. Aspect > 1 makes the radius the vertical half-axis.
  void Circle(double x, double y, double radius, std::optional<Long> color = {}, std::optional<double> start = {},
              std::optional<double> end = {}, std::optional<double> aspect = {});
  void PSet(double x, double y, std::optional<Long> color = {});
  // The colour of the pixel at (x, y); -1 outside the picture.
  Long Point(double x, double y) const;
  void Print(std::string_view text, PrintEnd end = PrintEnd::NextLine);
  Single TextWidth(std::string_view text) const;
  Single TextHeight(std::string_view text) const;

 private:
  void Fill(const QImage* background);
  void SetupPainter(QPainter& p, Long color) const;
  QColor PenColor(Long color) const;
  int PxX(double x) const;
  int PxY(double y) const;
  double UnitsPerPixelX() const;  // for the twips, points, pixels and millimetre modes
  void SetStandardScale(Integer mode);

  QImage image_;
  QImage background_;
  Integer scaleMode_ = 1;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  double curX_ = 0, curY_ = 0;
  Integer drawWidth_ = 1, drawStyle_ = vbSolid, drawMode_ = vbCopyPen, fillStyle_ = vbFSTransparent;
  Long fillColor_ = 0, foreColor_ = 0, backColor_ = 0xFFFFFF;
  QFont font_;
};

}  // namespace vb
