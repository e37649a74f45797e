#pragma once
// The catchment screen of a pond: land use, areas, runoff coefficients, infiltration facilities
// and void storage of up to ten rows, the allowable discharge, the flood arrival time, the peak-cut
// method and, on request, the time step and print pitch; on to the rainfall screen.
#include "platform/forms/vbforms.h"
#include "ui/common/catchment_total_rows.h"
#include "ui/pond/catchment_screen.h"

namespace ui {

class ModelinputForm : public vb::Form, public CatchmentScreenControls, public ArrivalStepControls,
                       public CatchmentTotalRows {
 public:
  ModelinputForm();

  // Title band and notes.
  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::Label Label61{*this, "Label61"};
  vb::Label Label35{*this, "Label35"};
  vb::ControlArray<vb::Label> Label2{"Label2"};
  vb::Label Label54{*this, "Label54"};
  vb::Label Label15{*this, "Label15"};
  vb::ControlArray<vb::Label> Label34{"Label34"};
  // Row commands.
  vb::CommandButton Command8{*this, "Command8"};
  vb::CommandButton Command9{*this, "Command9"};
  vb::CommandButton Command10{*this, "Command10"};
  // Headings common to both layouts.
  vb::Label Label23{*this, "Label23"};
  vb::Label Label13{*this, "Label13"};
  vb::Label Label25{*this, "Label25"};
  vb::Label Label27{*this, "Label27"};
  vb::Label Label28{*this, "Label28"};
  // Unit layout headings.
  vb::Label Label16{*this, "Label16"};
  vb::Label Label17{*this, "Label17"};
  vb::Label Label18{*this, "Label18"};
  vb::Label Label14{*this, "Label14"};
  vb::Label Label40{*this, "Label40"};
  vb::Label Label29{*this, "Label29"};
  vb::Label Label30{*this, "Label30"};
  vb::Label Label19{*this, "Label19"};
  vb::Label Label20{*this, "Label20"};
  vb::Label Label24{*this, "Label24"};
  vb::Label Label22{*this, "Label22"};
  vb::Label Label36{*this, "Label36"};
  vb::Label Label37{*this, "Label37"};
  vb::Label Label38{*this, "Label38"};
  vb::Label Label32{*this, "Label32"};
  vb::ControlArray<vb::Label> Label33{"Label33"};
  vb::Label Label56{*this, "Label56"};
  vb::Label Label57{*this, "Label57"};
  vb::Label Label58{*this, "Label58"};
  // Volume layout headings.
  vb::Label Label41{*this, "Label41"};
  vb::Label Label42{*this, "Label42"};
  vb::Label Label49{*this, "Label49"};
  vb::Label Label48{*this, "Label48"};
  vb::Label Label46{*this, "Label46"};
  vb::Label Label45{*this, "Label45"};
  vb::Label Label44{*this, "Label44"};
  vb::Label Label43{*this, "Label43"};
  vb::Label Label47{*this, "Label47"};
  vb::Label Label59{*this, "Label59"};
  // The grid and its cell editor (its clipboard menu: CatchmentScreenControls).
  vb::FlexGrid fa{*this, "fa"};
  vb::TextBox Text{*this, "Text"};
  // Totals: CatchmentTotalRows, and Label12.
  vb::Label Label12{*this, "Label12"};
  // Allowable discharge and the peak-cut frame.
  PeakCutPlace peakCutPlace_{*this};
  vb::CommandButton Command5{*this, "Command5"};
  // Arrival time, time step and print pitch.
  ArrivalStepPlace arrivalStepPlace_{*this};
  vb::TextBox Text5{*this, "Text5"};
  vb::Label Label53{*this, "Label53"};
  // Model diagram and the bottom band.
  vb::PictureBox Picture3{*this, "Picture3"};
  vb::CommandButton Command3{*this, "Command3"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::CommandButton Command2{*this, "Command2"};
  ui::PlacedHere footPlace_{*this, {&Command1, &Command4, &Command20, &Command21}};

  bool Activated() const { return ScreenActivated != 0; }
  vb::Integer StepChoice() const { return StepChangeChoice; }

  // Screen procedures.
  void teikeisan();
  void Mdisp(vb::Single& mode);
  void Faswich();
  void Daicolor1();
  void Daicolor2();
  void InsertDelete(vb::Integer& insertFlag, vb::Integer& deleteFlag);
  void CopyCatchmentGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void CutCatchmentGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void PasteCatchmentGridCells(vb::Long c1, vb::Long r1);

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Option4_Click();
  void ShowLayout(bool unit);
  void ColourFacilityHeadings(vb::Long colour, bool withEdgeBox);
  void Command10_Click();
  void Command21_Click();
  void ShowStepFields(bool on);
  void ShowCell(vb::Long gridRow, vb::Long col);
  // Grid editing.
  bool StoreCell(vb::Long gridRow, vb::Long col);  // false: refused, the row keeps its value
  void StoreOpenEdit();
  void EnterMove();
  // The refusal of a text in a column ("" when its cell takes it, into v), and the store of a taken
  // one (shown, and a refusal said, when `fromEdit`).
  vb::String CellRefusal(vb::Long col, const vb::String& text, vb::Double& v) const;
  bool StoreColumn(vb::Long col, vb::Long row, const vb::String& text, bool fromEdit);
  void fa_MouseDown(vb::Integer button);

  vb::Integer StepChangeChoice = 2;
  vb::Integer ScreenActivated = 0;
  vb::Integer CatchmentMenuCommand = 0;
  static constexpr CatchmentVariant kVariant{false, 0, 1, 2,
                                            "洪水到達時間は、全体統一計算時間ピッチの倍数になるように丸めること(実績降雨波形使用は､降雨ピッチ=計算ピッチ)"};
  CatchmentConditionFields<ModelinputForm> fields_{*this, kVariant};
};

inline vb::FormRef<ModelinputForm> Modelinput;

}  // namespace ui
