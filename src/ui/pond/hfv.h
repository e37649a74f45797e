#pragma once
// The level-area-volume table of a pond: the entered table (level with water area or with volume),
// the sediment or retention volume below the outlet with the masu's inner area, the working table
// rebuilt under it, the bottom level and the level pitch, the table made from the simple method's
// volume, and the way on to the river screens or the save screen.
#include "platform/forms/vbforms.h"

namespace ui {

class HfvForm : public vb::Form {
 public:
  HfvForm();

  vb::Label Label1{*this, "Label1"};
  vb::Label Label2{*this, "Label2"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::Label Label3{*this, "Label3"};
  vb::Frame Frame2{*this, "Frame2"};
  vb::OptionButton Option3{Frame2, "Option3"};
  vb::OptionButton Option4{Frame2, "Option4"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label12{*this, "Label12"};
  vb::Label Label45{*this, "Label45"};
  vb::TextBox Text2{*this, "Text2"};
  vb::Label Label24{*this, "Label24"};
  vb::Label Label25{*this, "Label25"};
  vb::Label Label5{*this, "Label5"};
  vb::Label Label46{*this, "Label46"};
  vb::TextBox Text3{*this, "Text3"};
  vb::Label Label17{*this, "Label17"};
  // Where the sediment lies: the ordinary pond, and the lateral-overflow pond with and without the
  // river level acting on its outlet.
  vb::Frame Frame6{*this, "Frame6"};
  vb::Frame Frame5{*this, "Frame5"};
  vb::Frame Frame10{*this, "Frame10"};
  vb::ControlArray<vb::Label> Label8{"Label8"};    // 桝
  vb::ControlArray<vb::Label> Label9{"Label9"};    // ｵﾘﾌｨｽ
  vb::ControlArray<vb::Label> Label10{"Label10"};  // the other captions
  vb::ControlArray<vb::Line> Line7{"Line7"};       // the orifice
  vb::ControlArray<vb::Line> Line10{"Line10"};     // its outflow
  vb::ControlArray<vb::Line> Line8{"Line8"};       // pond, masu, sediment and water lines
  vb::Label Label19{*this, "Label19"};
  vb::FlexGrid fb{*this, "fb"};
  vb::Label Label6{*this, "Label6"};
  vb::Frame Frame3{*this, "Frame3"};
  vb::OptionButton Option5{Frame3, "Option5"};
  vb::OptionButton Option6{Frame3, "Option6"};
  vb::Label Label14{*this, "Label14"};
  vb::TextBox Text8{*this, "Text8"};
  vb::Label Label7{*this, "Label7"};
  vb::TextBox Text5{*this, "Text5"};
  vb::FlexGrid fa{*this, "fa"};
  vb::Label Label18{*this, "Label18"};
  vb::Label Label29{*this, "Label29"};
  vb::Label Label20{*this, "Label20"};
  vb::Label Label22{*this, "Label22"};
  vb::Label Label21{*this, "Label21"};
  vb::Label Label23{*this, "Label23"};
  vb::Label Label34{*this, "Label34"};
  vb::Label Label15{*this, "Label15"};
  vb::CommandButton Command6{*this, "Command6"};
  vb::Label Label16{*this, "Label16"};
  vb::CommandButton Command3{*this, "Command3"};
  vb::CommandButton Command5{*this, "Command5"};
  vb::CommandButton Command8{*this, "Command8"};
  vb::CommandButton Command9{*this, "Command9"};
  vb::CommandButton Command10{*this, "Command10"};
  vb::CommandButton Command1{*this, "Command1"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command21{*this, "Command21"};
  vb::CommandButton Command4{*this, "Command4"};
  vb::CommandButton Command2{*this, "Command2"};
  vb::TextBox Text{*this, "Text"};
  vb::TextBox Text4{*this, "Text4"};
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};
  vb::MenuArray mniED{"mniED"};

  // Shows the entered table in fa (mode 2 recounts its rows first).
  void Hdisp(vb::Single mode);
  // Shows the working table in fb (mode 2 recounts its rows first).
  void Hdisp2(vb::Single mode);
  // Inserts (1, 0) a row of zeros at the cursor row or deletes it (0, 1).
  void InsertDelete(vb::Integer insert, vb::Integer remove);
  // The row of fa the row buttons act on.
  vb::Integer CursorRow = 0;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(vb::Integer& cancel) override;

 private:
  bool Lateral() const;
  void BuildDiagrams();
  void LayOutGrid(vb::FlexGrid& g);
  void FillEnteredGrid();
  void ComputeVolumes();
  void ShowBottomLevel();
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Option4_Click();
  void WireFields();
  bool StoreCell(bool working, vb::Long row, vb::Long col);
  void ReadBack(bool working);
  bool LevelChecks(bool working, vb::Long editedRow);
  void AutoCreate();
  void Next();
  void MouseDownOn(vb::FlexGrid& g, vb::Integer button);

  vb::Integer editMenuChoice_ = 0;
};
inline vb::FormRef<HfvForm> Hfv;

}  // namespace ui
