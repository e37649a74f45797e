#pragma once
// The minute/hour conversion of an intensity formula: the formula to convert, the duration and
// its pitch, the converted formula with its table, and the print panel of the single calculations.
#include "platform/forms/vbforms.h"
#include "print/forms/print_settings_panel.h"
#include "tools/formula_tool_screen.h"

namespace tools {

class Ikyodo2Form : public FormulaToolForm {
 public:
  Ikyodo2Form();

  vb::Label Label1{*this, "Label1"};
  vb::Label Label2{*this, "Label2"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::Label Label6{*this, "Label6"};
  vb::TextBox Text1{*this, "Text1"};
  vb::Label Label11{*this, "Label11"};
  vb::Label Label12{*this, "Label12"};
  vb::Label Label5{*this, "Label5"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label13{*this, "Label13"};
  vb::TextBox Text2{*this, "Text2"};
  vb::Line Line1{*this, "Line1"};
  vb::Label Label15{*this, "Label15"};
  vb::TextBox Text4{*this, "Text4"};
  vb::Label Label19{*this, "Label19"};
  vb::TextBox Text5{*this, "Text5"};
  vb::Label Label21{*this, "Label21"};
  vb::TextBox Text3{*this, "Text3"};
  vb::Label Label10{*this, "Label10"};
  vb::TextBox Text14{*this, "Text14"};
  vb::Label Label22{*this, "Label22"};
  vb::Label Label3{*this, "Label3"};
  vb::CommandButton Command3{*this, "Command3"};
  vb::Label Label23{*this, "Label23"};
  vb::Label Label7{*this, "Label7"};
  ResultPlace resultPlace_{*this};
  vb::Label Label8{*this, "Label8"};
  // Print panel, then the foot row.
  vb::Label Label24{*this, "Label24"};
  vb::TextBox Text11{Frame14, "Text11"};
  TailPlace tailPlace_{*this, Label24, Text11};

  // The conversion of the current inputs with its displays; false when nothing was converted.
  // Quiet: a refusal shows no message (the load and the pitch field's own guard).
  bool Ikyodo2keisan(bool quiet = true);

 protected:
  void Form_Load() override;

 private:
  void WireFields();
  void WirePrintPanel();
  void ShowUnitTexts();
  bool CheckInputs(bool full);
  void Leave();
  void Back();
  bool FromRainfall() const;

  print::PrintSettingsPanel panel_;
};
inline vb::FormRef<Ikyodo2Form> Ikyodo2;

}  // namespace tools
