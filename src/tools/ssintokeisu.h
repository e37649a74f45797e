#pragma once
// The field infiltration test of the design infiltration volume: the test points in a grid, each
// point's viscosity ratio, Q15 and a15, and their mean a15.
#include "platform/forms/vbforms.h"

namespace tools {

class SsintokeisuForm : public vb::Form {
 public:
  SsintokeisuForm();

  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::Label Label2{*this, "Label2"};
  vb::Label Label3{*this, "Label3"};
  vb::FlexGrid fa{*this, "fa"};
  vb::TextBox Text{*this, "Text"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label5{*this, "Label5"};
  vb::Label Label6{*this, "Label6"};
  vb::Label Label7{*this, "Label7"};
  vb::Label Label8{*this, "Label8"};
  vb::CommandButton Command8{*this, "Command8"};
  vb::CommandButton Command9{*this, "Command9"};
  vb::CommandButton Command10{*this, "Command10"};
  vb::CommandButton Command2{*this, "Command2"};
  vb::CommandButton Command4{*this, "Command4"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command21{*this, "Command21"};
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};
  vb::MenuArray mniED{"mniED"};

  // Redisplay: a mode other than 1 recounts the points first; mode 1 calculates and blanks the
  // rows below the last counted point.
  void Sdisp(vb::Single mode);
  // The coefficients of the counted points and their mean, shown in the grid and the labels.
  void Ssintokeisukeisan();
  void InsertDelete(vb::Integer insert, vb::Integer remove);

  void CutInfiltrationTestGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void CopyInfiltrationTestGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void PasteInfiltrationTestGridCells(vb::Long c1, vb::Long r1);

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void WireGrid();
  bool StoreCell(vb::Long row, vb::Long col);  // false: refused, the point keeps its value
  void CommitOpenEdit();
  void ShowEntered(long n);
  void ClearValues();
  bool HasCompletePoint();
  void Calculate();
  void Next();
  void Previous();
  void Menu();

  vb::Integer menuChoice_ = 0;
};
inline vb::FormRef<SsintokeisuForm> Ssintokeisu;

}  // namespace tools
