#pragma once
// The print options of the simple method "プリントアウトの内容指定": print the results or not, the
// print-settings panel and the cover date. Its print button shows the preview of the simple-method
// report and then the save screen; "前画面" goes back to the result screen of the calculation type.
#include "platform/forms/vbforms.h"
#include "print/forms/print_settings_panel.h"

namespace ui {

class GatomenuForm : public vb::Form {
 public:
  GatomenuForm();

  vb::Label Label3{*this, "Label3"};
  vb::Label Label4{*this, "Label4"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::Label Label1{*this, "Label1"};
  vb::ComboBox Combo1{*this, "Combo1"};
  vb::Label Label5{*this, "Label5"};
  vb::ComboBox Combo2{*this, "Combo2"};
  vb::Label Label6{*this, "Label6"};
  vb::Frame Frame10{*this, "Frame10"};
  vb::OptionButton Option3{Frame10, "Option3"};
  vb::OptionButton Option4{Frame10, "Option4"};
  vb::Label Label2{*this, "Label2"};
  vb::Frame Frame9{*this, "Frame9"};
  vb::OptionButton Option5{Frame9, "Option5"};
  vb::OptionButton Option6{Frame9, "Option6"};
  vb::Frame Frame15{*this, "Frame15"};
  vb::TextBox Text3{Frame15, "Text3"};
  vb::Frame Frame14{*this, "Frame14"};
  vb::TextBox Text4{Frame14, "Text4"};
  vb::Frame Frame13{*this, "Frame13"};
  vb::OptionButton Option9{Frame13, "Option9"};
  vb::OptionButton Option10{Frame13, "Option10"};
  vb::Frame Frame7{*this, "Frame7"};
  vb::Label Label20{Frame7, "Label20"};
  vb::Frame Frame5{Frame7, "Frame5"};
  vb::OptionButton Option7{Frame5, "Option7"};
  vb::OptionButton Option8{Frame5, "Option8"};
  vb::CommandButton Command1{*this, "Command1"};
  vb::CommandButton Command3{*this, "Command3"};
  vb::CommandButton Command4{*this, "Command4"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command21{*this, "Command21"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(vb::Integer& Cancel, vb::Integer UnloadMode) override;

 private:
  void Command1_Click();
  void Command20_Click();
  void Command21_Click();
  print::PrintSettingsPanel panel_;
};

inline vb::FormRef<GatomenuForm> Gatomenu;

// The screen "前画面" of the simple-method options leads to, by the kind of calculation; "" for none.
vb::String SimpleMethodPreviousScreen();

}  // namespace ui
