#pragma once
// The catchment of a pond of the modified RRL method: up to ten blocks, each indirect or direct
// runoff, with the impervious and pervious parts of its area and their losses, and the allowable
// discharge, the flood arrival time and the time step; on to the rainfall screen.
#include "platform/forms/vbforms.h"
#include "ui/pond/catchment_controls.h"

namespace tools {

class RrlRyuikiForm : public vb::Form, public ui::FootButtonsWithEditMenu, public ui::ArrivalStepControls {
 public:
  RrlRyuikiForm();

  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::ControlArray<vb::Label> Label2{"Label2"};
  vb::Label Label54{*this, "Label54"};
  vb::CommandButton Command8{*this, "Command8"};
  vb::CommandButton Command9{*this, "Command9"};
  vb::CommandButton Command10{*this, "Command10"};
  vb::Label Label15{*this, "Label15"};
  vb::ControlArray<vb::Label> Label34{"Label34"};
  // Headings over the grid.
  vb::Label Label23{*this, "Label23"};
  vb::Label Label13{*this, "Label13"};
  vb::Label Label25{*this, "Label25"};
  vb::Label Label27{*this, "Label27"};
  vb::Label Label28{*this, "Label28"};
  vb::Label Label29{*this, "Label29"};
  vb::Label Label16{*this, "Label16"};
  vb::Label Label17{*this, "Label17"};
  vb::Label Label19{*this, "Label19"};
  vb::Label Label24{*this, "Label24"};
  vb::Label Label35{*this, "Label35"};
  vb::Label Label32{*this, "Label32"};
  vb::Label Label18{*this, "Label18"};
  vb::Label Label20{*this, "Label20"};
  vb::Label Label22{*this, "Label22"};
  vb::Label Label14{*this, "Label14"};
  vb::Label Label37{*this, "Label37"};
  vb::Label Label36{*this, "Label36"};
  vb::Label Label30{*this, "Label30"};
  vb::Label Label38{*this, "Label38"};
  // The block grid and its cell editor (its clipboard menu: FootButtonsWithEditMenu).
  vb::FlexGrid fa{*this, "fa"};
  vb::TextBox Text{*this, "Text"};
  vb::Label Label12{*this, "Label12"};
  // Qc, t and Δt.
  vb::TextBox Text2{*this, "Text2"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label60{*this, "Label60"};
  ArrivalStepPlace arrivalStepPlace_{*this};
  vb::Label Label6{*this, "Label6"};
  vb::Label Label53{*this, "Label53"};
  vb::PictureBox Picture3{*this, "Picture3"};
  vb::CommandButton Command3{*this, "Command3"};
  ui::PlacedHere footPlace_{*this, {&Command1, &Command4, &Command20, &Command21}};

  vb::Integer StepChoice() const { return TimeStepChangeChoice; }

  // Screen procedures.
  void teikeisan();
  void Mdisp(vb::Single mode);
  void Daicolor1();
  void Daicolor2();
  void Daicolor3();
  void InsertDelete(vb::Integer insertFlag, vb::Integer deleteFlag);
  void RRLryuikiGridCopyToClipboard(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void RRLryuikiGridCutToClipboard(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void RRLryuikiGridPasteFromClipboard(vb::Long c1, vb::Long r1);

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOut();
  void WireField(vb::TextBox& box, int field);
  // The message of the value of field 2, 3 or 4 as it stands stored ("" when it is taken).
  vb::String FieldMessage(int field) const;
  void ShowStepFields(bool on);
  void ColourHeadings(bool indirect, bool direct);
  bool StoreCell(vb::Long gridRow, vb::Long col);
  // The refusal of a text in a column ("" when its cell takes it, into v), and the store of a taken
  // one.
  vb::String CellRefusal(vb::Long col, const vb::String& text, vb::Double& v) const;
  void StoreColumn(vb::Long col, long n, const vb::String& text);
  void StoreOpenEdit();
  void EnterMove();
  void Command10_Click();
  void Command21_Click();

  vb::Integer TimeStepChangeChoice = 2;
  vb::Integer MenuChoice = 0;
};
inline vb::FormRef<RrlRyuikiForm> RRLryuiki;

}  // namespace tools
