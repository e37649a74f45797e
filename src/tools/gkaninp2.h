#pragma once
// The simple method of the prefectural land-use guideline: areas, runoff coefficients, three
// intensity formulas with the unit of ti, the pond's heights and the spillway widths, with the
// allowable discharge, the release intensity and the required volume. Calculates on each
// activation; forward to the print options, back to the start screen or to the menu.
#include "platform/forms/vbforms.h"
#include "calc/simple_regional.h"

namespace tools {

class Gkaninp2Form : public vb::Form {
 public:
  Gkaninp2Form();

  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::Label LabelAreas{*this, "Label2"};
  vb::Label LabelInflow{*this, "Label3"};
  vb::Label LabelA1{*this, "Label4"};
  vb::TextBox Text1{*this, "Text1"};
  vb::Label LabelA2{*this, "Label5"};
  vb::TextBox Text2{*this, "Text2"};
  vb::Label LabelA3{*this, "Label6"};
  vb::TextBox Text3{*this, "Text3"};
  vb::Label LabelF1{*this, "Label7"};
  vb::TextBox Text13{*this, "Text13"};
  vb::Label LabelF2{*this, "Label8"};
  vb::TextBox Text14{*this, "Text14"};
  vb::Label LabelFormulas{*this, "Label9"};
  vb::Label LabelRi{*this, "Label11"};
  vb::Label LabelNumerator{*this, "Label12"};
  vb::Line LineFraction{*this, "Line1"};
  vb::Label Label28{*this, "Label28"};
  vb::Label Label26{*this, "Label26"};
  vb::Frame FrameUnit{*this, "Frame1"};
  vb::ControlArray<vb::OptionButton> Option1{"Option1"};
  vb::ControlArray<vb::OptionButton> Option2{"Option2"};
  vb::Label LabelCoefficients{*this, "Label13"};
  vb::ControlArray<vb::Label> LabelColumn{"Label14"};
  vb::ControlArray<vb::TextBox> Text4{"Text4"};
  vb::ControlArray<vb::TextBox> Text5{"Text5"};
  vb::ControlArray<vb::TextBox> Text6{"Text6"};
  vb::ControlArray<vb::TextBox> Text7{"Text7"};
  vb::Label LabelTi{*this, "Label15"};
  vb::TextBox Text8{*this, "Text8"};
  vb::Label Label10{*this, "Label10"};
  vb::Label LabelHeights{*this, "Label16"};
  vb::Label LabelH{*this, "Label17"};
  vb::TextBox Text9{*this, "Text9"};
  vb::Label LabelHh{*this, "Label18"};
  vb::TextBox Text10{*this, "Text10"};
  vb::Label LabelSpillway{*this, "Label20"};
  vb::Label LabelB0{*this, "Label21"};
  vb::TextBox Text12{*this, "Text12"};
  vb::Label LabelB1{*this, "Label22"};
  vb::TextBox Text15{*this, "Text15"};
  vb::CommandButton Command2{*this, "Command2"};
  vb::Label LabelResults{*this, "Label23"};
  vb::ControlArray<vb::Label> LabelResultCaption{"Label24"};
  vb::ControlArray<vb::Label> Label19{"Label19"};
  vb::ControlArray<vb::Label> Label31{"Label31"};
  vb::ControlArray<vb::Label> Label32{"Label32"};
  vb::Label LabelRcUnit{*this, "Label33"};
  vb::Label Label45{*this, "Label45"};
  vb::Label Label47{*this, "Label47"};
  vb::PictureBox measure_{*this, "Gkaninp2Measure"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command21{*this, "Command21"};
  vb::CommandButton Command4{*this, "Command4"};
  vb::CommandButton Command1{*this, "Command1"};
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};

  // The calculation with its checks and messages.
  void Gkeisan();
  // What the last calculation reported for the data now on the screen.
  calc::RegionalStop LastStop() const { return lastStop_; }
  bool ResultsCurrent() const { return current_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void WireFields();
  void ShowFields();
  void ChooseUnit(int unit);
  void Next();
  void Leave(const char* screen);

  calc::RegionalStop lastStop_ = calc::RegionalStop::NotReady;
  bool current_ = false;  // no field changed since the last calculation
  bool loading_ = false;
};
inline vb::FormRef<Gkaninp2Form> Gkaninp2;

}  // namespace tools
