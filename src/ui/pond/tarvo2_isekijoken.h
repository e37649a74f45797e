#pragma once
// The side weir of a lateral-overflow pond: Froude number and velocity-head coefficient of the
// channel calculation along the weir, weir width, longitudinal slope, crest height and the
// discharge-coefficient class of the weir section with its face slopes.
#include "platform/forms/vbforms.h"

namespace ui {

class Tarvo2IsekijokenForm : public vb::Form {
 public:
  Tarvo2IsekijokenForm();

  vb::Label Label1{*this, "Label1"};
  vb::Label Label35{*this, "Label35"};
  vb::TextBox Text9{*this, "Text9"};
  vb::Label Label50{*this, "Label50"};
  vb::TextBox Text10{*this, "Text10"};
  vb::Label Label8{*this, "Label8"};
  vb::TextBox Text1{*this, "Text1"};
  vb::Label Label10{*this, "Label10"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::Label Label43{*this, "Label43"};
  vb::TextBox Text4{*this, "Text4"};
  vb::Label Label44{*this, "Label44"};
  vb::Label Label7{*this, "Label7"};
  vb::TextBox Text2{*this, "Text2"};
  vb::Label Label40{*this, "Label40"};
  vb::TextBox Text3{*this, "Text3"};
  vb::Label Label45{*this, "Label45"};
  vb::Frame Frame2{*this, "Frame2"};
  vb::OptionButton Option3{Frame2, "Option3"};
  vb::OptionButton Option4{Frame2, "Option4"};
  vb::OptionButton Option5{Frame2, "Option5"};
  vb::OptionButton Option6{Frame2, "Option6"};
  // The class table beside the coefficient options: header and four rows of five cells.
  vb::ControlArray<vb::Label> ClassTable{"ClassTable"};
  vb::Label Label46{*this, "Label46"};
  vb::TextBox Text5{*this, "Text5"};
  vb::Label Label48{*this, "Label48"};
  vb::TextBox Text6{*this, "Text6"};
  vb::Label Label47{*this, "Label47"};
  vb::TextBox Text7{*this, "Text7"};
  vb::Label Label49{*this, "Label49"};
  vb::TextBox Text8{*this, "Text8"};
  // The explanatory drawing: section labels of the plan, its note and the lines to the start section.
  vb::ControlArray<vb::Label> Label15{"Label15"};
  vb::Label Label20{*this, "Label20"};
  vb::Line Line38{*this, "Line38"};
  vb::Line Line39{*this, "Line39"};
  vb::ControlArray<vb::Label> Drawing{"Drawing"};
  vb::ControlArray<vb::Line> DrawingLine{"DrawingLine"};
  vb::ControlArray<vb::Shape> WeirEnd{"WeirEnd"};
  vb::CommandButton Command1{*this, "Command1"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command21{*this, "Command21"};
  vb::CommandButton Command4{*this, "Command4"};
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void BuildDrawing();
  void WireFields();
  void ChooseSlope(vb::Integer choice);
  void ChooseCoefficient(vb::Integer choice);
  vb::OptionButton& CoefficientOption();
  void Next();
};
inline vb::FormRef<Tarvo2IsekijokenForm> Tarvo2Isekijoken;

// Empties the pond-side data of the current pond (inflow, outlets, level table, arrival time and
// rainfall) when a weir-only tracing (design kind 13) leaves the weir screen.
void ClearWeirTracingPondData();

}  // namespace ui
