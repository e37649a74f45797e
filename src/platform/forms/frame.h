#pragma once
// A frame: a captioned border that holds controls. Its children are placed in twips from its own
// top-left corner; disabling or hiding the frame disables or hides them, and option buttons inside it
// form one group. BorderStyle 0 gives a plain, borderless holder.
#include "platform/forms/control.h"

namespace vb {

class Frame : public Control, public Container, public Captioned {
 public:
  explicit Frame(Container& container, const String& name = {});

  Integer BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(Integer style);

  bool CanTakeFocus() const override { return false; }

  // Container
  QWidget* ClientWidget() const override { return Widget(); }
  Form& OwnerForm() override { return Parent(); }
  bool ContainerEnabled() const override { return EffectivelyEnabled(); }
  bool ContainerVisible() const override { return EffectivelyVisible(); }

 protected:
  bool ClicksOnRelease() const override { return true; }

 private:
  void ShowCaption() override;
  Integer borderStyle_ = 1;
};

}  // namespace vb
