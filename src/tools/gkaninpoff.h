#pragma once
// Condition 2 of the simple method for a catchment of infiltration-treated and direct-runoff
// sub-areas: the intensity formula, T, Tpch, Qc and Z; the calculation of the need of a pond and
// of the zones' volumes runs on every activation and fills the result panel. On to the
// flow-system diagram, back to condition 1.
#include "platform/forms/vbforms.h"
#include "ui/common/placed_controls.h"
#include "tools/simple_pitch_controls.h"
#include "calc/simple_mixed_areas.h"

namespace tools {

// What the last run of condition 2 computed (the flows and volumes the diagram and the report read
// are handed on under their shared names as well).
inline calc::MixedVolumeResult MixedVolumeResults;

// The condition-1 totals and the condition-2 values held now, as the calculation takes them.
calc::MixedVolumeInput CurrentMixedVolumeInput();

// Whether the intensity formula stays at or above 0 for every whole minute of a day (the check of
// "計算実行" and "次画面").
bool MixedIntensityStaysPositive();

class GkaninpoffForm : public vb::Form, public ui::FootButtons, public PitchChoiceControls {
 public:
  GkaninpoffForm();

  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::Label Label36{*this, "Label36"};
  vb::ControlArray<vb::Label> Label2{"Label2"};  // the numbered captions (1) to (7)
  vb::Label Label29{*this, "Label29"};
  vb::Label Label27{*this, "Label27"};
  vb::Label LabelFraction{*this, "LabelFraction"};
  vb::Label Label28{*this, "Label28"};
  vb::Label Label26{*this, "Label26"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::Label LabelA{*this, "LabelA"};
  vb::TextBox Text4{*this, "Text4"};
  vb::Label LabelB{*this, "LabelB"};
  vb::TextBox Text5{*this, "Text5"};
  vb::Label LabelN{*this, "LabelN"};
  vb::TextBox Text6{*this, "Text6"};
  vb::Label LabelM{*this, "LabelM"};
  vb::TextBox Text7{*this, "Text7"};
  vb::TextBox Text8{*this, "Text8"};
  vb::Label LabelTUnit{*this, "LabelTUnit"};
  vb::TextBox Text1{*this, "Text1"};
  vb::Label LabelTpchUnit{*this, "LabelTpchUnit"};
  vb::TextBox Text9{*this, "Text9"};
  vb::Label Label11{*this, "Label11"};
  vb::Label Label19{*this, "Label19"};
  vb::TextBox Text10{*this, "Text10"};
  vb::Label Label17{*this, "Label17"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label3{*this, "Label3"};
  vb::Frame Frame3{*this, "Frame3"};
  vb::OptionButton Option5{Frame3, "Option5"};
  vb::OptionButton Option6{Frame3, "Option6"};
  PitchPlace pitchPlace_{*this};
  vb::CommandButton Command3{*this, "Command3"};
  vb::Frame Frame4{*this, "Frame4"};
  // The result panel: the flows of the two zones into the pond, then the summary table.
  vb::Label Label47{Frame4, "Label47"};
  vb::Label Label48{Frame4, "Label48"};
  vb::Label Label49{Frame4, "Label49"};
  vb::Label Label42{Frame4, "Label42"};
  vb::Label Label43{Frame4, "Label43"};
  vb::Label Label37{Frame4, "Label37"};
  vb::Label Label34{Frame4, "Label34"};
  vb::Label Label38{Frame4, "Label38"};
  vb::Label Label44{Frame4, "Label44"};
  vb::Label Label45{Frame4, "Label45"};
  vb::Label Label50{Frame4, "Label50"};
  vb::Label Label51{Frame4, "Label51"};
  vb::Label Label15{Frame4, "Label15"};
  vb::Label Label46{Frame4, "Label46"};
  vb::Label Label41{Frame4, "Label41"};
  vb::Label Label12{Frame4, "Label12"};
  vb::Label Label24{Frame4, "Label24"};
  vb::Label Label25{Frame4, "Label25"};
  vb::Label Label16{Frame4, "Label16"};
  vb::Label Label18{Frame4, "Label18"};
  vb::Label Label21{Frame4, "Label21"};
  vb::Label Label10{Frame4, "Label10"};
  vb::Label Label20{Frame4, "Label20"};
  vb::Label Label23{Frame4, "Label23"};
  vb::Label Label30{Frame4, "Label30"};
  vb::Label Label32{Frame4, "Label32"};
  vb::Label Label54{Frame4, "Label54"};
  vb::Label Label31{Frame4, "Label31"};
  vb::Label Label33{Frame4, "Label33"};
  vb::Label Label55{Frame4, "Label55"};
  ui::PlacedHere footPlace_{*this, {&Command1, &Command4, &Command20, &Command21}};
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};

  // The mixed-area calculation of the data now held, with its messages and the result panel.
  void Offsiotkeisan();
  calc::MixedVolumeStop LastStop() const { return lastStop_; }
  // No field has changed since the last calculation.
  bool ResultsCurrent() const { return current_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOut();
  void WireFields();
  void ChooseUnit(int unit);
  void Calculate();
  void Next();
  void ShowResults(const calc::MixedVolumeResult& r);

  calc::MixedVolumeStop lastStop_ = calc::MixedVolumeStop::NotReady;
  bool current_ = false;
  bool loading_ = false;
};
inline vb::FormRef<GkaninpoffForm> Gkaninpoff;

}  // namespace tools
