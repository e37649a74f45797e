#pragma once
// The simple method's input and result screen for the five calculation kinds: catchment, runoff
// coefficient, intensity formula, allowable discharge (or the infiltration pond's bottom area and
// coefficient); the volume on every activation, the intensity table when the formula turns
// negative, the recalculation with an entered rc or time, and the way on to the print options.
#include "platform/forms/vbforms.h"
#include "ui/common/placed_controls.h"
#include "tools/simple_pitch_controls.h"
#include "calc/simple_method_volume.h"

namespace tools {

class GkaninpForm : public vb::Form, public ui::FootButtons, public PitchChoiceControls {
 public:
  GkaninpForm();

  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::Frame Frame6{*this, "Frame6"};
  vb::Label Label36{*this, "Label36"};
  vb::ControlArray<vb::Label> Label2{"Label2"};
  vb::TextBox Text2{*this, "Text2"};
  vb::Label Label12{*this, "Label12"};
  vb::TextBox Text3{*this, "Text3"};
  vb::Label Label29{*this, "Label29"};
  vb::Label Label27{*this, "Label27"};
  vb::Line LineFraction{*this, "Line1"};
  vb::Label Label28{*this, "Label28"};
  vb::Label Label26{*this, "Label26"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::Label Label7{*this, "Label7"};
  vb::TextBox Text4{*this, "Text4"};
  vb::Label Label8{*this, "Label8"};
  vb::TextBox Text5{*this, "Text5"};
  vb::Label Label9{*this, "Label9"};
  vb::TextBox Text6{*this, "Text6"};
  vb::Label Label14{*this, "Label14"};
  vb::TextBox Text7{*this, "Text7"};
  vb::TextBox Text8{*this, "Text8"};
  vb::Label Label10{*this, "Label10"};
  vb::TextBox Text9{*this, "Text9"};
  vb::Label Label11{*this, "Label11"};
  vb::Label Label45{*this, "Label45"};
  vb::TextBox Text10{*this, "Text10"};
  vb::Label Label30{*this, "Label30"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label3{*this, "Label3"};
  vb::CommandButton Command6{*this, "Command6"};
  PitchPlace pitchPlace_{*this};
  vb::Frame Frame8{*this, "Frame8"};
  vb::ControlArray<vb::OptionButton> Option11{"Option11"};
  vb::CommandButton Command3{*this, "Command3"};

  vb::Label Label15{*this, "Label15"};
  vb::Label Label16{*this, "Label16"};
  vb::ControlArray<vb::Label> Label18{"Label18"};
  vb::ControlArray<vb::Label> Label20{"Label20"};
  vb::ControlArray<vb::Label> Label31{"Label31"};
  vb::Label Label17{*this, "Label17"};
  vb::ControlArray<vb::Label> Label19{"Label19"};
  vb::ControlArray<vb::Label> Label21{"Label21"};
  vb::Label Label46{*this, "Label46"};
  vb::Label Label47{*this, "Label47"};
  vb::ControlArray<vb::Label> Label32{"Label32"};
  vb::Label Label33{*this, "Label33"};
  vb::Frame Frame5{*this, "Frame5"};
  vb::OptionButton Option9{Frame5, "Option9"};
  vb::OptionButton Option10{Frame5, "Option10"};
  vb::Label Label43{*this, "Label43"};
  vb::Label Label42{*this, "Label42"};
  vb::Label Label44{*this, "Label44"};

  vb::Label Label34{*this, "Label34"};
  vb::Label Label22{*this, "Label22"};
  vb::Frame Frame3{*this, "Frame3"};
  vb::OptionButton Option5{Frame3, "Option5"};
  vb::OptionButton Option6{Frame3, "Option6"};
  vb::Label Label23{*this, "Label23"};
  vb::TextBox Text1{*this, "Text1"};
  vb::Label Label24{*this, "Label24"};
  vb::Frame Frame4{*this, "Frame4"};
  vb::OptionButton Option7{Frame4, "Option7"};
  vb::OptionButton Option8{Frame4, "Option8"};
  vb::Label Label25{*this, "Label25"};
  vb::TextBox Text12{*this, "Text12"};
  vb::CommandButton Command2{*this, "Command2"};

  vb::Frame Frame7{*this, "Frame7"};
  vb::FlexGrid fb{Frame7, "fb"};
  vb::Label Label41{Frame7, "Label41"};
  vb::CommandButton Command5{Frame7, "Command5"};

  ui::PlacedHere footPlace_{*this, {&Command1, &Command4, &Command20, &Command21}};
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};

  // "計算実行": the intensity checks and the calculation of the kind.
  void Calculate();
  // "再計算開始"; false when refused.
  bool Recalculate();
  // The results shown are those of the inputs shown.
  bool ResultsCurrent() const { return !inputsStale_ && !recalcStale_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void Layout();
  void WireFields();
  void WireOptions();
  // The input boxes' lengths; Text9 and Text10 carry the kind's own quantities.
  void SetFieldLengths(vb::Integer text9, vb::Integer text10);
  void SetUpStorage();
  void SetUpInfiltration();
  void ShowInputs();
  void ShowPerPitch(bool on);
  void ChooseUnit(int unit);
  calc::SimpleStop RunKind();
  void ShowResults(bool storage);
  void ClearResults(calc::SimpleStop stop);
  void KeepComputedTimes();
  void KeepSearchedTime(double entered);
  void ShowStoredCandidates();
  void ShowIntensityTable();
  void FillIntensityTable();
  void Next();
  void FillPitchVolumes();
  void Leave(vb::Integer skip, const char* screen);

  bool settingUp_ = false;    // options set in code run no action
  bool inputsStale_ = true;   // an input changed since the last calculation
  bool recalcStale_ = false;  // an entered rc or time, or a recalculation item, not yet used
  vb::Double computedTi_[2] = {};  // the candidates' times as last computed, before any change
  calc::SimpleStop lastStop_ = calc::SimpleStop::Silent;
};
inline vb::FormRef<GkaninpForm> Gkaninp;

}  // namespace tools
