#pragma once
// A label: a caption that wraps at the label's width (line breaks in the caption start new lines),
// opaque or transparent, with its own font (6-point superscripts are just small labels), colours,
// alignment and an optional border. It never takes the focus; it has Click, DblClick and the mouse.
#include "platform/forms/control.h"

namespace vb {



class Label : public Control, public Captioned {
 public:
  explicit Label(Container& container, const String& name = {});

  Integer Alignment() const { return alignment_; }
  void SetAlignment(Integer alignment);
  Integer BackStyle() const { return backStyle_; }
  void SetBackStyle(Integer style);
  Integer BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(Integer style);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);
  bool UseMnemonic() const { return useMnemonic_; }
  void SetUseMnemonic(bool on);

  bool CanTakeFocus() const override { return false; }

 protected:
  bool ClicksOnRelease() const override { return true; }
  void ApplyColors() override;
  void ApplyFont() override;

 private:
  void Update();
  void ShowCaption() override;
  Integer alignment_ = vbLeftJustify;
  Integer backStyle_ = vbOpaque;
  Integer borderStyle_ = 0;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  bool useMnemonic_ = true;
};

}  // namespace vb
