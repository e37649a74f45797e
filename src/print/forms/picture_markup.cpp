/*
 * Lets the shared markup printer write on a picture box: a small adapter passes its font and print
 * calls on to the box and lives for one call.
 */
#include "print/forms/picture_markup.h"

namespace print {

namespace {

class PictureSurface final : public MarkupSurface {
 public:
  explicit PictureSurface(vb::PictureBox& box) : box_(box) {}
  vb::Single FontSize() const override { return box_.FontSize(); }
  void SetFontSize(vb::Single points) override { box_.SetFontSize(points); }
  void SetFontUnderline(bool on) override { box_.SetFontUnderline(on); }
  void SetFontBold(bool on) override { box_.SetFontBold(on); }
  void SetFontItalic(bool on) override { box_.SetFontItalic(on); }
  void Print(std::string_view text, bool endLine) override {
    box_.Print(text, endLine ? vb::PrintEnd::NextLine : vb::PrintEnd::Stay);
  }

 private:
  // Held by reference, so the box must outlive the adapter.
  vb::PictureBox& box_;
};

}  // namespace

void PrintMarkupText(vb::PictureBox& box, vb::String& text) {
  PictureSurface s(box);
  // The surface argument selects the MarkupSurface overload, so this is not a recursive call.
  PrintMarkupText(s, text);
}

}  // namespace print
