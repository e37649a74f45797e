#pragma once
// The simple method's choice of calculation: which kind of facility is sized and, for the storage
// kinds of the first group, whether it is on-site or off-site.
#include "tools/chain_screen_form.h"

namespace tools {

class GkanshuruiForm : public KindChoiceForm {
 public:
  GkanshuruiForm();

  vb::Frame Frame1{*this, "Frame1"};
  vb::Label Label1{Frame1, "Label1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::Frame Frame2{Frame1, "Frame2"};
  vb::OptionButton Option6{Frame2, "Option6"};
  vb::OptionButton Option7{Frame2, "Option7"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::OptionButton Option3{Frame1, "Option3"};
  vb::Label Label2{Frame1, "Label2"};
  vb::OptionButton Option4{Frame1, "Option4"};
  vb::OptionButton Option5{Frame1, "Option5"};
  // Over Frame1 but the screen's own, so the two site choices are separate option groups.
  vb::Frame Frame3{*this, "Frame3"};
  vb::OptionButton Option8{Frame3, "Option8"};
  vb::OptionButton Option9{Frame3, "Option9"};
  FootPlace footPlace_{*this, {&Command1, &Command4, &Command20, &Command21}};

 protected:
  void Form_Load() override;

 private:
  void ChooseKind(int kind);
  void Leave(int skip, bool keepLeaving, const char* next);
  void Next();
};
inline vb::FormRef<GkanshuruiForm> Gkanshurui;

}  // namespace tools
