#pragma once
// The flood arrival time by the Kadoya formula: a developed and an undeveloped sub-area with their
// runoff coefficients, the coefficient C (area-weighted or typed), the rainfall intensity formula
// of one of three standards with its constants and the unit of ti, and tp by the iteration, with
// the print panel and the navigation of the arrival-time method screens.
#include "platform/forms/vbforms.h"
#include "tools/arrival_fields.h"
#include "tools/arrival_frame.h"
#include "tools/print_panel_form.h"

namespace tools {

class TkadoyaForm : public ArrivalScreenForm {
 public:
  TkadoyaForm();

  vb::Label Label1{*this, "Label1"};
  // Intensity formula standards, each with a small drawing of its formula.
  vb::Frame Frame30{*this, "Frame30"};
  vb::OptionButton Option30{Frame30, "Option30"};
  vb::OptionButton Option31{Frame30, "Option31"};
  vb::OptionButton Option32{Frame30, "Option32"};
  vb::ControlArray<vb::Label> Label30{"Label30"};  // numerators "a"
  vb::ControlArray<vb::Line> Line30{"Line30"};     // fraction bars
  vb::ControlArray<vb::Label> Label31{"Label31"};  // denominators
  vb::ControlArray<vb::Label> Label32{"Label32"};  // exponents "n/m"
  vb::Line Line31{Frame30, "Line31"};              // root sign of the Kinki formula
  // 1. Basin.
  vb::Label Label2{*this, "Label2"};
  vb::Label Label40{*this, "Label40"};
  vb::Label Label41{*this, "Label41"};
  vb::Label Label42{*this, "Label42"};
  vb::Label Label43{*this, "Label43"};
  vb::Label Label44{*this, "Label44"};
  vb::ControlArray<vb::TextBox> Text2{"Text2"};
  vb::ControlArray<vb::TextBox> Text4{"Text4"};
  // 2. C.
  vb::Label Label3{*this, "Label3"};
  vb::Frame Frame2{*this, "Frame2"};
  vb::OptionButton Option3{Frame2, "Option3"};
  vb::OptionButton Option4{Frame2, "Option4"};
  vb::Label Label7{*this, "Label7"};
  vb::TextBox Text1{*this, "Text1"};
  vb::Label Label6{*this, "Label6"};
  // 3. Intensity constants.
  vb::Label Label8{*this, "Label8"};
  vb::Label Label10{*this, "Label10"};
  vb::Label Label12{*this, "Label12"};
  vb::Line Line1{*this, "Line1"};
  vb::Label Label11{*this, "Label11"};
  vb::Label Label26{*this, "Label26"};
  vb::Label Label45{*this, "Label45"};
  vb::TextBox Text5{*this, "Text5"};
  vb::Label Label46{*this, "Label46"};
  vb::TextBox Text6{*this, "Text6"};
  vb::Label Label47{*this, "Label47"};
  vb::TextBox Text7{*this, "Text7"};
  vb::Label Label48{*this, "Label48"};
  vb::TextBox Text8{*this, "Text8"};
  vb::Label Label9{*this, "Label9"};
  vb::Frame Frame5{*this, "Frame5"};
  vb::OptionButton Option8{Frame5, "Option8"};
  vb::OptionButton Option7{Frame5, "Option7"};
  vb::CommandButton Command2{*this, "Command2"};
  // Result.
  vb::Label Label5{*this, "Label5"};
  vb::Label Label13{*this, "Label13"};
  vb::Label Label16{*this, "Label16"};
  vb::Label Label19{*this, "Label19"};
  vb::Label Label24{*this, "Label24"};
  // Print panel, then the foot row.
  vb::TextBox Text9{Frame14, "Text9"};
  TailPlace tailPlace_{*this, Text9};

  // "計算実行": the checks, the unit and C, then the iteration; false when a check refused or
  // there was nothing to compute (a or m 0).
  bool Calculate();
  // The iteration and its display without the checks; false when no tp came of it.
  bool Tkadoyakeisan();

 protected:
  void Form_Load() override;

 private:
  void WireFields();
  void WireOptions();
  void ShowStandard(int standard);
  void ShowUnit();
  void ShowC();
  bool ChecksPass();
  std::vector<ArrivalEntry> entries_;
  vb::String resultMask_ = "##0.0";
};
inline vb::FormRef<TkadoyaForm> Tkadoya;

}  // namespace tools
