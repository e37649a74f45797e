#pragma once
// The choice of the simple method's calculation screens between a result per calculation pitch
// ("あり") or none ("なし"), and the pitch PCH in minutes beside it.
#include "platform/forms/vbforms.h"
#include "ui/common/placed_controls.h"

namespace tools {

// A base of the screens; each places the controls by a PitchPlace among its own.
class PitchChoiceControls {
 private:
  vb::Form& form_;

 public:
  explicit PitchChoiceControls(vb::Form& form)
      : form_(form), Frame2(form, "Frame2"), Option3(Frame2, "Option3"), Option4(Frame2, "Option4"),
        Label5(form, "Label5"), Text11(form, "Text11"), Label13(form, "Label13") {}

  vb::Frame Frame2;
  vb::OptionButton Option3;  // "あり"
  vb::OptionButton Option4;  // "なし"
  vb::Label Label5;          // "計算ピッチ　　　　　　　PCH="
  vb::TextBox Text11;
  vb::Label Label13;         // "(分)"

 protected:
  struct PitchPlace : ui::PlacedHere {
    explicit PitchPlace(PitchChoiceControls& c)
        : ui::PlacedHere(c.form_, {&c.Frame2, &c.Option3, &c.Option4, &c.Label5, &c.Text11, &c.Label13}) {}
  };
};

}  // namespace tools
