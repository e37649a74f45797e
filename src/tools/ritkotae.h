#pragma once
// Results of the probability-rainfall tool: the probability rainfall of every duration and return
// period, the intensity formula fitted for every period, and the two graphs on request.
#include "platform/forms/vbforms.h"

namespace tools {

class RitkotaeForm : public vb::Form {
 public:
  RitkotaeForm();

  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::Label Label2{*this, "Label2"};
  vb::FlexGrid fb{*this, "fb"};
  vb::PictureBox Picture1{*this, "Picture1"};
  vb::FlexGrid fc{*this, "fc"};
  vb::PictureBox Picture3{*this, "Picture3"};
  vb::Frame Frame3{*this, "Frame3"};
  vb::CommandButton Command5{Frame3, "Command5"};
  vb::Label Label7{Frame3, "Label7"};
  vb::Label Label8{Frame3, "Label8"};
  vb::CommandButton Command6{Frame3, "Command6"};
  vb::CommandButton Command2{*this, "Command2"};
  vb::CommandButton Command3{*this, "Command3"};
  vb::CommandButton Command1{*this, "Command1"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command21{*this, "Command21"};
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};

  void Uryohyoji();
  // Says once per run where the two-sided method is not applicable.
  void TellUnfitMethod();
  void Kyodosikihyoji();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOut();
  void BuildRainfallTable();
  void DrawFormulaHeading();
  void BuildFormulaTable();
  void ShowTables();
  void ShowGraph();
  void DrawGraph();
  void ToggleGraph(vb::Integer kind);
  void Step(int step);
  void Leave(vb::Integer leaving, const char* next);
};
inline vb::FormRef<RitkotaeForm> Ritkotae;

}  // namespace tools
