#pragma once
// The print options of the probability rainfall "結果の印刷と採用式": print the results or not,
// which of the nine report parts, which return periods the formula parts include, the adopted
// formula, the print settings (a panel of its own), the cover date and the formula display. The
// settings file and the adopted formula are stored whenever the screen unloads.
#include "platform/forms/vbforms.h"

namespace ui {

class RitprintForm : public vb::Form {
 public:
  RitprintForm();

  vb::Label Label3{*this, "Label3"};
  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  // Report parts.
  vb::Label Label13{*this, "Label13"};
  vb::Label Label41{*this, "Label41"};
  vb::Label Label51{*this, "Label51"};
  vb::Label Label42{*this, "Label42"}, Label43{*this, "Label43"}, Label44{*this, "Label44"},
      Label45{*this, "Label45"}, Label46{*this, "Label46"}, Label47{*this, "Label47"}, Label48{*this, "Label48"},
      Label7{*this, "Label7"};
  vb::ControlArray<vb::Frame> Frame7{"Frame7"};
  vb::ControlArray<vb::OptionButton> Option13{"Option13"};
  vb::ControlArray<vb::OptionButton> Option14{"Option14"};
  // Return periods.
  vb::Frame Frame2{*this, "Frame2"};
  vb::Label Label10{Frame2, "Label10"};
  vb::Label Label6{Frame2, "Label6"};
  vb::Label Label11{Frame2, "Label11"};
  vb::Label Label8{Frame2, "Label8"};
  vb::Frame Frame9{Frame2, "Frame9"};
  // Arrays after the frames that hold their elements (they go first when the screen is destroyed).
  vb::ControlArray<vb::Label> Label2{"Label2"};  // 0 the period table's heading, 1 part 8
  vb::ControlArray<vb::Label> Label9{"Label9"};
  vb::ControlArray<vb::CheckBox> Check1{"Check1"};
  vb::ControlArray<vb::CheckBox> Check2{"Check2"};
  vb::CommandButton Command2{*this, "Command2"};
  vb::CommandButton Command5{*this, "Command5"};
  vb::CommandButton Command1{*this, "Command1"};
  vb::CommandButton Command4{*this, "Command4"};
  // Print settings.
  vb::Frame Frame3{*this, "Frame3"};
  vb::Frame Frame6{Frame3, "Frame6"};
  vb::ComboBox Combo1{Frame6, "Combo1"};
  vb::ComboBox Combo2{Frame6, "Combo2"};
  vb::Frame Frame4{Frame3, "Frame4"};
  vb::Label Label24{Frame4, "Label24"};
  vb::OptionButton Option5{Frame4, "Option5"};
  vb::OptionButton Option6{Frame4, "Option6"};
  vb::Frame Frame15{Frame3, "Frame15"};
  vb::TextBox Text3{Frame15, "Text3"};
  vb::Frame Frame14{Frame3, "Frame14"};
  vb::TextBox Text4{Frame14, "Text4"};
  vb::Frame Frame5{Frame3, "Frame5"};
  vb::Label Label5{Frame5, "Label5"};
  vb::OptionButton Option7{Frame5, "Option7"};
  vb::OptionButton Option8{Frame5, "Option8"};
  vb::Frame Frame8{Frame3, "Frame8"};
  vb::Label Label4{Frame8, "Label4"};
  vb::OptionButton Option9{Frame8, "Option9"};
  vb::OptionButton Option10{Frame8, "Option10"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command21{*this, "Command21"};

  vb::Label& ItemLabel(int item);  // 1-9

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(vb::Integer& Cancel) override;

 private:
  void LayOut();
  void Option1_Click();
  void Option2_Click();
  void Option13_Click(vb::Integer Index);
  void Option14_Click(vb::Integer Index);
  void Check2_Click(vb::Integer Index);
  void Option5_Click();
  void Command21_Click();
  void ArowChange();
  void ShowPeriodSelections();
  void ShowPanel(bool shown);
  vb::OptionButton& ChosenColour();
  vb::OptionButton& ChosenOrientation();
};

inline vb::FormRef<RitprintForm> Ritprint;

// Stores the adopted formula of row RainProbSelIndex (with at least two durations), when that row
// and its chosen fit lie inside the fit arrays.
void StoreAdoptedProbabilityFormula();

}  // namespace ui
