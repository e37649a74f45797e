#pragma once
// The inputs of the merge of two intensity formulas: the unit of t, the duration, the junction,
// both formulas and the pitch; the merged formula with its table of intensities, and the print
// panel of the single calculations.
#include "platform/forms/vbforms.h"
#include "print/forms/print_settings_panel.h"
#include "tools/formula_tool_screen.h"

namespace tools {

class Ikyodo1inputForm : public FormulaToolForm {
 public:
  Ikyodo1inputForm();

  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::Label Label2{*this, "Label2"};
  vb::Label Label3{*this, "Label3"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::Label Label39{*this, "Label39"};
  vb::Label Label7{*this, "Label7"};
  vb::Label Label8{*this, "Label8"};
  vb::TextBox Text1{*this, "Text1"};
  vb::Label Label6{*this, "Label6"};
  vb::Label Label12{*this, "Label12"};
  // Formula 1 and its range.
  vb::Label Label13{*this, "Label13"};
  vb::Label Label21{*this, "Label21"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label5{*this, "Label5"};
  vb::Label Label11{*this, "Label11"};
  vb::TextBox Text11{*this, "Text11"};
  vb::Label Label24{*this, "Label24"};
  vb::TextBox Text2{*this, "Text2"};
  vb::Line Line1{*this, "Line1"};
  vb::Label Label25{*this, "Label25"};
  vb::TextBox Text4{*this, "Text4"};
  vb::Label Label26{*this, "Label26"};
  vb::TextBox Text5{*this, "Text5"};
  vb::Label Label27{*this, "Label27"};
  vb::TextBox Text3{*this, "Text3"};
  // Formula 2 and its range.
  vb::Label Label28{*this, "Label28"};
  vb::Label Label22{*this, "Label22"};
  vb::Label Label30{*this, "Label30"};
  vb::Label Label37{*this, "Label37"};
  vb::Label Label38{*this, "Label38"};
  vb::Label Label23{*this, "Label23"};
  vb::Label Label29{*this, "Label29"};
  vb::TextBox Text6{*this, "Text6"};
  vb::Line Line2{*this, "Line2"};
  vb::Label Label31{*this, "Label31"};
  vb::TextBox Text8{*this, "Text8"};
  vb::Label Label32{*this, "Label32"};
  vb::TextBox Text9{*this, "Text9"};
  vb::Label Label33{*this, "Label33"};
  vb::TextBox Text7{*this, "Text7"};
  // Pitch and calculation.
  vb::Label Label34{*this, "Label34"};
  vb::TextBox Text14{*this, "Text14"};
  vb::Label Label10{*this, "Label10"};
  vb::CommandButton Command3{*this, "Command3"};
  // Result.
  vb::Label Label35{*this, "Label35"};
  ResultPlace resultPlace_{*this};
  // Print panel, then the foot row.
  vb::Label Label36{*this, "Label36"};
  vb::TextBox Text12{Frame14, "Text12"};
  TailPlace tailPlace_{*this, Label36, Text12};

  // The merge of the current inputs with its displays; false when nothing was merged. Quiet: a
  // refusal past the guard shows no message (the load).
  bool Ikyodo1keisan(bool quiet = true);

 protected:
  void Form_Load() override;

 private:
  void WireFields();
  void WirePrintPanel();
  void ChangeUnit(vb::Integer unit);
  void ShowUnitTexts();
  void ShowRange();
  bool CheckInputs();
  void Leave();
  void Previous();
  void Menu();
  bool FromRainfall() const;

  print::PrintSettingsPanel panel_;
};
inline vb::FormRef<Ikyodo1inputForm> Ikyodo1input;

}  // namespace tools
