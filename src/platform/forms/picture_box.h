#pragma once
// The picture box: a control that keeps what is drawn on it in a persistent image (as with
// AutoRedraw on) and shows it. Drawing goes through the scale of the box: twips by default, or a user
// scale set with Scale (x1, y1)-(x2, y2), where y may grow upward.
//
//   Picture1.Scale(0, 100, 200, 0);           // y grows upward
//   Picture1.Line(10, 10, 50, 50, QBColor(2), vb::LineBox::B);
//   Picture1.LineTo(80, 20);                  // Line -(80, 20)
//   Picture1.SetCurrentX(5); Picture1.SetCurrentY(90);
//   Picture1.Print("Q=", vb::PrintEnd::Stay); // Print "Q=";
//   Picture1.Print("1.25");
//   SavePicture(Picture1.Image(), path);      // the drawing as a .BMP
//   Clipboard.SetData(Picture1.Image());      // and onto the clipboard
//
// It is also a container: controls (a line used as a cursor, labels) can sit on it and are placed in
// its scale.
#include <functional>
#include <optional>
#include <string_view>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"
#include "platform/forms/picture_canvas.h"

namespace vb {

namespace detail {
class PictureBoxWidget;
}

class PictureBox : public Control, public Container {
 public:
  PictureBox(Container& container, const String& name);
  ~PictureBox() override;

  // ---- drawing ----
  void Cls();
  void Line(double x1, double y1, double x2, double y2, std::optional<Long> color = {}, LineBox box = LineBox::None);
  void LineTo(double x2, double y2, std::optional<Long> color = {}, LineBox box = LineBox::None);
  void Circle(double x, double y, double radius, std::optional<Long> color = {}, std::optional<double> start = {},
              std::optional<double> end = {}, std::optional<double> aspect = {});
  void PSet(double x, double y, std::optional<Long> color = {});
  Long Point(double x, double y) const { return canvas_.Point(x, y); }
  void Print(std::string_view text = {}, PrintEnd end = PrintEnd::NextLine);
  Single TextWidth(std::string_view text) const { return canvas_.TextWidth(text); }
  Single TextHeight(std::string_view text) const { return canvas_.TextHeight(text); }

  // ---- scale ----
  Integer ScaleMode() const { return canvas_.ScaleMode(); }
  void SetScaleMode(Integer mode);
  void Scale();
  void Scale(double x1, double y1, double x2, double y2);
  Single ScaleLeft() const { return canvas_.ScaleLeft(); }
  Single ScaleTop() const { return canvas_.ScaleTop(); }
  Single ScaleWidth() const { return canvas_.ScaleWidth(); }
  Single ScaleHeight() const { return canvas_.ScaleHeight(); }
  void SetScaleLeft(double v);
  void SetScaleTop(double v);
  void SetScaleWidth(double v);
  void SetScaleHeight(double v);
  Single CurrentX() const { return canvas_.CurrentX(); }
  Single CurrentY() const { return canvas_.CurrentY(); }
  void SetCurrentX(double x) { canvas_.SetCurrentX(x); }
  void SetCurrentY(double y) { canvas_.SetCurrentY(y); }

  // ---- pen, fill ----
  Integer DrawWidth() const { return canvas_.DrawWidth(); }
  void SetDrawWidth(Integer w) { canvas_.SetDrawWidth(w); }
  Integer DrawStyle() const { return canvas_.DrawStyle(); }
  void SetDrawStyle(Integer s) { canvas_.SetDrawStyle(s); }
  Integer DrawMode() const { return canvas_.DrawMode(); }
  void SetDrawMode(Integer m) { canvas_.SetDrawMode(m); }
  Integer FillStyle() const { return canvas_.FillStyle(); }
  void SetFillStyle(Integer s) { canvas_.SetFillStyle(s); }
  Long FillColor() const { return canvas_.FillColor(); }
  void SetFillColor(Long c) { canvas_.SetFillColor(c); }

  // ---- the box ----
  bool AutoRedraw() const { return autoRedraw_; }
  // The drawing is always kept; the flag is remembered for the screens that read it.
  void SetAutoRedraw(bool on) { autoRedraw_ = on; }
  Integer BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(Integer style);  // 0 none, 1 fixed single
  // The background picture: loading one replaces the drawing; Cls clears back to it.
  const vb::Picture& Picture() const { return picture_; }
  void SetPicture(const vb::Picture& picture);
  // The drawing as it is now (SavePicture Picture1.Image, Clipboard.SetData Picture1.Image).
  vb::Picture Image() const;

  // After the box changed size (the drawing is kept where it fits).
  std::function<void()> Resize;

  // Platform side: the persistent image (tests sample its pixels).
  const QImage& Canvas() const { return canvas_.Image(); }
  PictureCanvas& Surface() { return canvas_; }

  // Container
  QWidget* ClientWidget() const override;
  Form& OwnerForm() override { return Parent(); }
  double ScaleToPixels(Axis axis, double v, bool size) const override;
  double PixelsToScale(Axis axis, double px, bool size) const override;
  bool ContainerEnabled() const override { return EffectivelyEnabled(); }
  bool ContainerVisible() const override { return EffectivelyVisible(); }

 protected:
  void ApplyColors() override;
  void ApplyFont() override;
  void ApplyGeometry() override;
  bool ClicksOnRelease() const override { return true; }
  // Mouse positions in the box's own scale, as its handlers expect them.
  Single ToScaleX(double px) const override { return static_cast<Single>(PixelsToScaleX(px)); }
  Single ToScaleY(double py) const override { return static_cast<Single>(PixelsToScaleY(py)); }

 private:
  friend class detail::PictureBoxWidget;
  void Drawn();
  void FitCanvas();

  detail::PictureBoxWidget* view_;
  PictureCanvas canvas_;
  vb::Picture picture_;
  bool autoRedraw_ = false;
  Integer borderStyle_ = 1;
  Long lastBack_ = -1, lastFore_ = -1;
};


}  // namespace vb
