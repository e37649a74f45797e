#pragma once
// The first screen of the design infiltration volume: the kind of field test and whether a15 is
// computed from test points or typed.
#include "tools/chain_screen_form.h"

namespace tools {

class SsintoshuruiForm : public KindChoiceForm {
 public:
  SsintoshuruiForm();

  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::Frame Frame3{*this, "Frame3"};
  vb::ControlArray<vb::Label> Label2{"Label2"};
  vb::Frame Frame2{Frame3, "Frame2"};
  vb::OptionButton Option3{Frame2, "Option3"};
  vb::OptionButton Option4{Frame2, "Option4"};
  vb::Label Label1{Frame3, "Label1"};
  vb::TextBox Text1{Frame3, "Text1"};
  FootPlace footPlace_{*this, {&Command1, &Command4, &Command20, &Command21}};

 protected:
  void Form_Load() override;

 private:
  void ShowA15();
  void Next();
  void Previous();
  void Menu();
};
inline vb::FormRef<SsintoshuruiForm> Ssintoshurui;

// The screens the chain goes on to, by name (the outlet-facility screens, the start and save
// screens and the preview are reached through the named-entry table).
void ShowInfiltrationChainScreen(const vb::String& name);
// Leaves a screen of the chain: the single calculations' result preview skipped (CalcContext 9),
// LeavingByButton `leaving`, the screen unloaded, then `next` shown.
void LeaveInfiltrationChain(vb::Form& screen, vb::Integer leaving, const vb::String& next);
// Back to the menu: the result preview not skipped (CalcContext 9), LeavingByButton -1.
void LeaveInfiltrationChainToMenu(vb::Form& screen);
// Opened from a facility screen (ToolCallerCode 7) a screen of the chain has no menu button and
// takes `facilityCaption`; else the menu button shows and it takes `ownCaption`.
void ShowInfiltrationChainTitle(vb::Form& screen, vb::CommandButton& menu, const vb::String& facilityCaption,
                                const vb::String& ownCaption);
// The name of the field test, by the cylinder facility or the full-size model.
const char* InfiltrationTestName(bool cylinder);

}  // namespace tools
