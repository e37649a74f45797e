#pragma once
// How the flood reaching the channel beside a lateral-overflow pond is given: computed from the
// pond's rainfall, or as a hydrograph of flows per time pitch T typed, pasted or read from a file.
#include "platform/forms/vbforms.h"

namespace ui {

class Tarvo2IryuryoForm : public vb::Form {
 public:
  Tarvo2IryuryoForm();

  vb::Label Label3{*this, "Label3"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::CommandButton Command2{Frame1, "Command2"};
  vb::Frame Frame3{*this, "Frame3"};
  vb::Label Label4{Frame3, "Label4"};
  vb::TextBox Text1{Frame3, "Text1"};
  vb::Label Label2{Frame3, "Label2"};
  vb::TextBox Text2{Frame3, "Text2"};
  vb::Label Label1{Frame3, "Label1"};
  vb::Label Label5{Frame3, "Label5"};
  vb::Label Label6{Frame3, "Label6"};  // "No"
  vb::Label Label7{Frame3, "Label7"};  // "継続時間(分)"
  vb::Label Label8{Frame3, "Label8"};  // "流量(m /s)"
  vb::Label Label9{Frame3, "Label9"};  // the exponent of m³
  vb::FlexGrid fa{Frame3, "fa"};
  vb::TextBox Text{Frame3, "Text"};
  vb::CommandButton Command11{Frame3, "Command11"};
  vb::CommandButton Command12{Frame3, "Command12"};
  vb::CommandButton Command13{Frame3, "Command13"};
  vb::CommandButton Command1{Frame3, "Command1"};
  vb::CommandButton Command21{*this, "Command21"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command3{*this, "Command3"};
  vb::CommandButton Command4{*this, "Command4"};
  vb::CommonDialog CommonDialog1{*this, "CommonDialog1"};
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};
  vb::MenuArray mniED{"mniED"};

  // Shows the hydrograph: mode 2 applies the count rule first; mode 3 also shows t, name and T.
  void Hdisp(vb::Single mode);
  // Inserts (1, 0) or deletes (0, 1) the step at the cursor.
  void InsertDelete(vb::Integer insert, vb::Integer remove);
  void CutChannelInflowGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void CopyChannelInflowGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void PasteChannelInflowGridCells(vb::Long c1, vb::Long r1);

  vb::Integer MethodOnLoad = 0;
  vb::Single StepsOnLoad = 0;
  vb::Integer CursorStep = 0;
  vb::Integer EditMenuChoice = 0;
  vb::String FlowMask;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void Option1_Click();
  void Option2_Click();
  void ApplyCountRule();
  bool StoreFlowCell(vb::Long row);
  void ShowDurations();
  void ShowFlows(vb::Long lastStep, bool blankBeyondCount);
  bool ChooseFile(bool save);
  void Next();
};
inline vb::FormRef<Tarvo2IryuryoForm> Tarvo2Iryuryo;

}  // namespace ui
