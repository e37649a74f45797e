#pragma once
// The drawn controls: Line (a segment from X1,Y1 to X2,Y2 in the container's scale, for example a
// cursor moved over a picture box), Shape (rectangle, square, oval, circle, rounded forms) and Image
// (a picture, at its own size or stretched). Line and Shape let the mouse through; Image has Click.
#include "platform/forms/control.h"
#include "platform/forms/picture.h"

class QPen;

namespace vb {

// Border styles of lines and shapes.
enum : Integer {
  vbBSTransparent = 0, vbBSSolid = 1, vbBSDash = 2, vbBSDot = 3, vbBSDashDot = 4, vbBSDashDotDot = 5,
  vbBSInsideSolid = 6,
};
// Shapes.
enum : Integer {
  vbShapeRectangle = 0, vbShapeSquare = 1, vbShapeOval = 2, vbShapeCircle = 3, vbShapeRoundedRectangle = 4,
  vbShapeRoundedSquare = 5,
};
// Fill styles.
enum : Integer { vbFSSolid = 0, vbFSTransparent = 1 };

// A control drawn with a border pen that lets the mouse through (Line, Shape).
class OutlinedControl : public Control {
 public:
  Long BorderColor() const { return borderColor_; }
  void SetBorderColor(Long color);
  Integer BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(Integer width);
  Integer BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(Integer style);

  bool CanTakeFocus() const override { return false; }

 protected:
  OutlinedControl(Container& container, QWidget* widget, const String& name);
  // Draws the control again after a change of its border.
  virtual void Redraw();
  QPen BorderPen() const;

  Long borderColor_ = vbWindowText;
  Integer borderWidth_ = 1;
  Integer borderStyle_ = vbBSSolid;
};

class Line : public OutlinedControl {
 public:
  explicit Line(Container& container, const String& name = {});

  Single X1() const { return x1_; }
  Single Y1() const { return y1_; }
  Single X2() const { return x2_; }
  Single Y2() const { return y2_; }
  void SetX1(Single v) { SetPoints(v, y1_, x2_, y2_); }
  void SetY1(Single v) { SetPoints(x1_, v, x2_, y2_); }
  void SetX2(Single v) { SetPoints(x1_, y1_, v, y2_); }
  void SetY2(Single v) { SetPoints(x1_, y1_, x2_, v); }
  void SetPoints(Single x1, Single y1, Single x2, Single y2);

 protected:
  void ApplyGeometry() override;
  // The line's box grows with its width.
  void Redraw() override { ApplyGeometry(); }

 private:
  Single x1_ = 0, y1_ = 0, x2_ = 1000, y2_ = 0;
};

class Shape : public OutlinedControl {
 public:
  explicit Shape(Container& container, const String& name = {});

  Integer ShapeKind() const { return shape_; }
  void SetShape(Integer shape);
  Long FillColor() const { return fillColor_; }
  void SetFillColor(Long color);
  Integer FillStyle() const { return fillStyle_; }
  void SetFillStyle(Integer style);
  Integer BackStyle() const { return backStyle_; }
  void SetBackStyle(Integer style);

 private:
  friend class ShapeAccess;
  Integer shape_ = vbShapeRectangle;
  Long fillColor_ = vbBlack;
  Integer fillStyle_ = vbFSTransparent;
  Integer backStyle_ = 0;
};

class Image : public Control {
 public:
  explicit Image(Container& container, const String& name = {});

  const Picture& GetPicture() const { return picture_; }
  void SetPicture(const Picture& picture);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool on);
  Integer BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(Integer style);

  bool CanTakeFocus() const override { return false; }

 protected:
  bool ClicksOnRelease() const override { return true; }

 private:
  friend class ImageAccess;
  void FitToPicture();
  Picture picture_;
  bool stretch_ = false;
  Integer borderStyle_ = 0;
};

}  // namespace vb
