#pragma once
// The flood arrival time by the PWRI formula: the distance L and height difference H, natural or
// urbanised basin, t in minutes and K against the formula's range, with the print panel and the
// navigation of the arrival-time method screens.
#include "platform/forms/vbforms.h"
#include "tools/arrival_fields.h"
#include "tools/arrival_frame.h"
#include "tools/print_panel_form.h"

namespace tools {

class TdokenForm : public ArrivalScreenForm {
 public:
  TdokenForm();

  vb::Label Label1{*this, "Label1"};
  vb::Label Label2{*this, "Label2"};
  vb::TextBox Text1{*this, "Text1"};
  vb::Label Label3{*this, "Label3"};
  vb::TextBox Text2{*this, "Text2"};
  vb::Label Label15{*this, "Label15"};
  vb::Frame Frame2{*this, "Frame2"};
  vb::OptionButton Option4{Frame2, "Option4"};
  vb::OptionButton Option3{Frame2, "Option3"};
  vb::CommandButton Command2{*this, "Command2"};
  // Result.
  vb::Label Label5{*this, "Label5"};
  vb::Label Label10{*this, "Label10"};
  vb::Label Label12{*this, "Label12"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label6{*this, "Label6"};
  vb::Label Label13{*this, "Label13"};
  vb::Label Label19{*this, "Label19"};
  vb::Label Label9{*this, "Label9"};
  vb::Label Label11{*this, "Label11"};
  vb::Label Label7{*this, "Label7"};
  vb::Label Label8{*this, "Label8"};
  vb::Label Label14{*this, "Label14"};
  // Print panel, then the foot row.
  vb::TextBox Text4{Frame14, "Text4"};
  TailPlace tailPlace_{*this, Text4};

  // "計算実行": the checks of L and H, then the calculation; false when a check refused or no t
  // came of it.
  bool Calculate();
  // The calculation and its display without the checks; false when no t came of it.
  bool Tdokenkeisan();
  // The checks of "計算実行" alone (messages included); true when both pass.
  bool InputsAccepted();

 protected:
  void Form_Load() override;

 private:
  void ShowNoResult();
  std::vector<ArrivalEntry> entries_;
};
inline vb::FormRef<TdokenForm> Tdoken;

}  // namespace tools
