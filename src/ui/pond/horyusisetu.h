#pragma once
// The outlet facilities of a pond: up to ten facilities and the spillway in a grid, for up to five
// assumed outlet sections, with the facility count, the section choice, the whole-input check and
// the way on to the level-area-volume table. A lateral-overflow pond has one section and first
// says whether it has outlets and whether the river level acts on them.
#include "platform/forms/vbforms.h"
#include "ui/common/placed_controls.h"

namespace ui {

class HoryusisetuForm : public vb::Form, public ui::FootButtonsWithEditMenu {
 public:
  HoryusisetuForm();

  vb::Label Label1{*this, "Label1"};
  vb::Label Label2{*this, "Label2"};
  vb::TextBox Text3{*this, "Text3"};
  vb::Label Label3{*this, "Label3"};
  vb::ComboBox Combo1{*this, "Combo1"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label5{*this, "Label5"};
  vb::Label Label6{*this, "Label6"};
  vb::TextBox Text5{*this, "Text5"};
  vb::TextBox Text4{*this, "Text4"};
  vb::Label Label35{*this, "Label35"};
  vb::Frame Frame2{*this, "Frame2"};
  vb::OptionButton Option1{Frame2, "Option1"};
  vb::OptionButton Option2{Frame2, "Option2"};
  vb::Frame Frame8{*this, "Frame8"};
  vb::Label Label57{Frame8, "Label57"};
  vb::Frame Frame7{Frame8, "Frame7"};
  vb::OptionButton Option7{Frame7, "Option7"};
  vb::OptionButton Option8{Frame7, "Option8"};
  // The two sketches of channel, weir, pond and orifice: with ("有") and without the river level.
  vb::Frame Frame4{Frame8, "Frame4"};
  vb::Frame Frame9{Frame8, "Frame9"};
  vb::ControlArray<vb::Label> Label58{"Label58"};
  vb::ControlArray<vb::Line> Line1{"Line1"};
  vb::ListBox List1{*this, "List1"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::Label Label49{Frame1, "Label49"};
  vb::Label Label46{Frame1, "Label46"};
  vb::Label Label48{Frame1, "Label48"};
  vb::Label Label50{Frame1, "Label50"};
  vb::Frame Frame18{*this, "Frame18"};
  vb::Label Label54{Frame18, "Label54"};
  vb::Label Label12{*this, "Label12"};
  vb::Label Label7{*this, "Label7"};
  vb::Label Label8{*this, "Label8"};
  vb::Label Label9{*this, "Label9"};
  vb::Label Label10{*this, "Label10"};
  vb::Label Label11{*this, "Label11"};
  vb::Label Label43{*this, "Label43"};
  vb::Label Label44{*this, "Label44"};
  vb::Label Label26{*this, "Label26"};
  vb::Label Label53{*this, "Label53"};
  vb::Label Label47{*this, "Label47"};
  // Column headings: general ones, then the headings of each shape.
  vb::Label Label23{*this, "Label23"};
  vb::Label Label24{*this, "Label24"};
  vb::Label Label25{*this, "Label25"};
  vb::Label Label27{*this, "Label27"};
  vb::Label Label28{*this, "Label28"};
  vb::Label Label29{*this, "Label29"};
  vb::Label Label30{*this, "Label30"};
  vb::Label Label31{*this, "Label31"};
  vb::Label Label32{*this, "Label32"};
  vb::Label Label33{*this, "Label33"};
  vb::Label Label13{*this, "Label13"};
  vb::Label Label14{*this, "Label14"};
  vb::Label Label38{*this, "Label38"};
  vb::Label Label19{*this, "Label19"};
  vb::Label Label22{*this, "Label22"};
  vb::Label Label45{*this, "Label45"};
  vb::Label Label39{*this, "Label39"};
  vb::Label Label15{*this, "Label15"};
  vb::Label Label16{*this, "Label16"};
  vb::Label Label40{*this, "Label40"};
  vb::Label Label17{*this, "Label17"};
  vb::Label Label18{*this, "Label18"};
  vb::Label Label41{*this, "Label41"};
  vb::Label Label20{*this, "Label20"};
  vb::Label Label21{*this, "Label21"};
  vb::Label Label42{*this, "Label42"};
  vb::Label Label51{*this, "Label51"};
  vb::Label Label52{*this, "Label52"};
  vb::FlexGrid fa{*this, "fa"};
  vb::TextBox Text{*this, "Text"};
  vb::TextBox Text1{*this, "Text1"};
  vb::TextBox Text2{*this, "Text2"};
  vb::Label Label34{*this, "Label34"};
  vb::Label Label36{*this, "Label36"};
  vb::Label Label37{*this, "Label37"};
  vb::CommandButton Command3{*this, "Command3"};
  vb::CommandButton Command5{*this, "Command5"};
  vb::CommandButton Command8{*this, "Command8"};
  vb::CommandButton Command9{*this, "Command9"};
  vb::CommandButton Command10{*this, "Command10"};
  ui::PlacedHere footPlace_{*this, {&Command21, &Command20, &Command4, &Command1}};
  vb::CommandButton Command2{*this, "Command2"};

  // Fills the grid from the data of the case on screen; cursorFlag 1 puts the cursor on row 0,
  // column 1, any other value gives the grid the focus.
  void Hyoji(vb::Integer cursorFlag);
  // Inserts (1, 0) or deletes (0, 1) the facility at the cursor row.
  void InsertDelete(vb::Integer insert, vb::Integer remove);
  // The help-list position last handed to the help window.
  vb::String HelpTag;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  bool Lateral() const;
  void BuildSketch(vb::Frame& frame, int first, bool riverLevel);
  void ChooseCase(vb::Integer n);
  void Option1_Click();
  void Option2_Click();
  void ShowShapeHeadings(vb::Integer shape);
  // The refusal of a text in a column ("" when its cell takes it) and the commit of a cell.
  vb::String CellRefusal(vb::Long col, const vb::String& text, bool leavingCell) const;
  bool Commit(vb::Long row, vb::Long col, bool leavingCell);
  void WireCountField();
  void Next();
  void fa_MouseDown(vb::Integer button);
  void CopyOutletGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void CutOutletGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void PasteOutletGridCells(vb::Long c1, vb::Long r1);

  vb::Integer editMenuChoice_ = 0;
  vb::Label* caseLabels_[5] = {};
};
inline vb::FormRef<HoryusisetuForm> Horyusisetu;

}  // namespace ui
