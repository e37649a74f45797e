#pragma once
// The rainfall conditions of a pond: waveform, rain duration, long-duration probability rainfall,
// return period, one or two intensity formulas with the unit of t and their junction, and the
// merge of two formulas confirmed before the input chain goes on. The river catchment's rainfall
// screen is the same screen on the river's arrays, with its own buttons and roads.
#include "model/rainfall_record.h"
#include "platform/forms/vbforms.h"
#include "ui/common/placed_controls.h"

namespace ui {

class KouujokenForm : public vb::Form, public ui::FootButtonsWithEditMenu {
 public:
  KouujokenForm() : KouujokenForm("Kouujoken", model::PondRainfall()) {}

  vb::Label Label1{*this, "Label1"};
  vb::ControlArray<vb::Label> Label2{"Label2"};
  vb::PictureBox Picture3{*this, "Picture3"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::OptionButton Option3{Frame1, "Option3"};
  vb::OptionButton Option4{Frame1, "Option4"};
  vb::OptionButton Option5{Frame1, "Option5"};
  vb::CheckBox Check1{*this, "Check1"};
  // Rain duration and the validity range of the formula.
  vb::Label Label8{*this, "Label8"};
  vb::TextBox Text2{*this, "Text2"};
  vb::Label Label9{*this, "Label9"};
  vb::Label Label10{*this, "Label10"};
  vb::Frame Frame2{*this, "Frame2"};
  vb::OptionButton Option6{Frame2, "Option6"};
  vb::OptionButton Option7{Frame2, "Option7"};
  // Probability rainfall of long durations.
  vb::Label Label11{*this, "Label11"};
  vb::Label Label31{*this, "Label31"};
  vb::TextBox Text14{*this, "Text14"};
  vb::Label Label32{*this, "Label32"};
  vb::TextBox Text15{*this, "Text15"};
  vb::Label Label34{*this, "Label34"};
  vb::TextBox Text17{*this, "Text17"};
  // Reference note on the specific discharge.
  vb::Label Label12{*this, "Label12"};
  vb::Label Label13{*this, "Label13"};
  vb::Label Label14{*this, "Label14"};
  vb::Label Label15{*this, "Label15"};
  vb::Label Label16{*this, "Label16"};
  vb::Label Label17{*this, "Label17"};
  // Return period, formula count, merge, peak position, unit of t.
  vb::Label Label38{*this, "Label38"};
  vb::TextBox Text3{*this, "Text3"};
  vb::Label Label18{*this, "Label18"};
  vb::Label Label19{*this, "Label19"};
  vb::Frame Frame3{*this, "Frame3"};
  vb::OptionButton Option8{Frame3, "Option8"};
  vb::OptionButton Option9{Frame3, "Option9"};
  vb::Label Label33{*this, "Label33"};
  vb::Frame Frame4{*this, "Frame4"};
  vb::OptionButton Option10{Frame4, "Option10"};
  vb::OptionButton Option11{Frame4, "Option11"};
  vb::Label Label3{*this, "Label3"};
  vb::TextBox Text9{*this, "Text9"};
  vb::Label Label20{*this, "Label20"};
  vb::Frame Frame5{*this, "Frame5"};
  vb::OptionButton Option12{Frame5, "Option12"};
  vb::OptionButton Option13{Frame5, "Option13"};
  // Validity range and coefficients of the formula being edited.
  vb::Label Label22{*this, "Label22"};
  vb::Label Label36{*this, "Label36"};
  vb::Label Label21{*this, "Label21"};
  vb::TextBox Text8{*this, "Text8"};
  vb::Label Label23{*this, "Label23"};
  vb::Label Label4{*this, "Label4"};
  vb::TextBox Text10{*this, "Text10"};
  vb::Label Label5{*this, "Label5"};
  vb::TextBox Text11{*this, "Text11"};
  vb::Label Label6{*this, "Label6"};
  vb::TextBox Text12{*this, "Text12"};
  vb::Label Label7{*this, "Label7"};
  vb::TextBox Text13{*this, "Text13"};
  vb::CommandButton Command18{*this, "Command18"};
  vb::CommandButton Command19{*this, "Command19"};
  // The formula display: symbolic shape, then the numbers.
  vb::Label Label24{*this, "Label24"};
  vb::Frame Frame8{*this, "Frame8"};
  vb::Label Frame8A{Frame8, "Frame8A"};
  vb::Label Frame8D{Frame8, "Frame8D"};
  vb::Line Frame8L{Frame8, "Frame8L"};
  vb::Frame Frame7{*this, "Frame7"};
  vb::Label Frame7A{Frame7, "Frame7A"};
  vb::Label Frame7D{Frame7, "Frame7D"};
  vb::Line Frame7L{Frame7, "Frame7L"};
  vb::Frame Frame6{*this, "Frame6"};
  vb::Label Frame6A{Frame6, "Frame6A"};
  vb::Label Frame6D{Frame6, "Frame6D"};
  vb::Line Frame6L{Frame6, "Frame6L"};
  vb::Label Label28{*this, "Label28"};
  vb::Label Label39{*this, "Label39"};
  vb::Line Line3{*this, "Line3"};
  vb::Frame Frame11{*this, "Frame11"};
  vb::Label Frame11T{Frame11, "Frame11T"};
  vb::Frame Frame10{*this, "Frame10"};
  vb::Label Frame10T{Frame10, "Frame10T"};
  vb::Frame Frame9{*this, "Frame9"};
  vb::Label Frame9T{Frame9, "Frame9T"};
  vb::Label Label40{*this, "Label40"};
  vb::Line Line4{*this, "Line4"};
  vb::Label Label42{*this, "Label42"};
  vb::Label Label30{*this, "Label30"};
  vb::Label Label43{*this, "Label43"};
  vb::Label Label37{*this, "Label37"};
  vb::Label Label41{*this, "Label41"};
  vb::Label Label44{*this, "Label44"};
  vb::Label Label45{*this, "Label45"};
  vb::Label Label46{*this, "Label46"};
  // Negative intensities and the message line.
  vb::Label Label48{*this, "Label48"};
  vb::FlexGrid fb{*this, "fb"};
  vb::CommandButton Command6{*this, "Command6"};
  vb::Label Label35{*this, "Label35"};
  // Tools and navigation.
  vb::CommandButton Command3{*this, "Command3"};
  vb::CommandButton Command5{*this, "Command5"};
  vb::CommandButton Command2{*this, "Command2"};
  ui::PlacedHere footPlace_{*this, {&Command1, &Command4, &Command20, &Command21}};

  // Shows the long-duration probability rainfall fields the duration and range call for.
  void Kakurituuryo();

 protected:
  KouujokenForm(const char* name, const model::RainfallRecord& record);
  void Form_Load() override;
  void Form_Activate() override;

 private:
  bool River() const { return rec_.river; }
  vb::Integer& Wave() const { return rec_.Waveform(); }
  vb::Single& Hours() const { return rec_.Hours(); }
  vb::Integer& Choice() const { return rec_.Choice(); }
  vb::Integer& Count() const { return rec_.Count(); }
  vb::Integer& Merge() const { return rec_.Merge(); }
  vb::Integer& Junction() const { return rec_.Junction(); }
  vb::Integer& Unit() const { return rec_.Unit(); }
  void ArrangeButtons();
  void DrawPictograms();
  void DesignWaveform(vb::Integer code);
  void IshiguroWaveform();
  void RecordedWaveform();
  void OneFormula();
  void TwoFormulas();
  void ShowMergeChoice();
  void HideMergeChoice();
  bool CloseRiverScreen();
  void TiUnit(vb::Integer unit);
  void ArrangeShapeFrames();
  void SelectDurationChoice();
  void ShowFormulaBlock(bool visible);
  void SwitchFormula(vb::Integer k);
  void ShowCoefficients(double a, double b, double n, double m);
  void ShowDisplay(double a, double b, double n, double m, bool plainA);
  // A coefficient in the formula's display: its plain form, rounded as its box shows it (the box
  // keeps the value as typed).
  static vb::String FormulaNumber(double v, const char* mask);
  void FlowFormulaNumbers();
  void WireFields();
  void Confirm();
  void WithdrawConfirmation();
  void Leave(const char* screen);
  void ShowAll35();

  const model::RainfallRecord& rec_;
  vb::Single showingMergedFormula_ = 0;
  vb::String junctionTextAtFocus_;  // what the junction field showed when it took the focus
};
inline vb::FormRef<KouujokenForm> Kouujoken;

}  // namespace ui
