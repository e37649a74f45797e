#pragma once
// The start of the merge of two intensity formulas: what the tool does and how the two formulas
// are combined (split at a junction duration, or averaged).
#include "tools/chain_screen_form.h"

namespace tools {

class Ikyodo1Form : public KindChoiceForm {
 public:
  Ikyodo1Form();

  vb::Label Label1{*this, "Label1"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  FootPlace footPlace_{*this, {&Command21, &Command20, &Command4, &Command1}};

 protected:
  void Form_Load() override;

 private:
  void Next();
  void Back();
  void Menu();
};
inline vb::FormRef<Ikyodo1Form> Ikyodo1;

// The merge inputs in memory are complete (the computation's guard, b1 and b2 not looked at).
bool MergeInputsInMemoryComplete();

}  // namespace tools
