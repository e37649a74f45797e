#pragma once
// The catchment screen of a pond under the rainwater-infiltration guideline: land-use rows with area
// class, area, runoff coefficient and, for infiltration-treated rows, the infiltration facilities
// (unit design infiltration or infiltration entry, with the storage-infiltration model their void
// storage and design heads), the peak cut, Qc, the flood arrival time and, on request, Δt and the
// print pitch; on to the rainfall screen.
#include <array>

#include "platform/forms/vbforms.h"
#include "ui/pond/catchment_screen.h"

namespace ui {

class ModelinputUsuiForm : public vb::Form, public CatchmentScreenControls {
 public:
  ModelinputUsuiForm();

  vb::ControlArray<vb::Label> Label2{"Label2"};
  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::Label Label61{*this, "Label61"};
  vb::FlexGrid fa{*this, "fa"};
  vb::Frame Frame4{*this, "Frame4"};
  vb::Label Label15{Frame4, "Label15"};
  vb::CommandButton Command8{Frame4, "Command8"};
  vb::CommandButton Command9{Frame4, "Command9"};
  vb::CommandButton Command10{Frame4, "Command10"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::Frame Frame3{*this, "Frame3"};
  vb::OptionButton Option5{Frame3, "Option5"};
  vb::OptionButton Option6{Frame3, "Option6"};
  vb::OptionButton Option7{Frame3, "Option7"};
  vb::ControlArray<vb::Label> Label21{"Label21"};
  vb::ControlArray<vb::Label> Label6{"Label6"};
  vb::ControlArray<vb::Label> Label7{"Label7"};
  // Allowable discharge and peak cut.
  PeakCutPlace peakCutPlace_{*this};
  // Arrival time.
  vb::TextBox Text3{*this, "Text3"};
  vb::Label Label3{*this, "Label3"};
  vb::CommandButton Command3{*this, "Command3"};
  vb::ControlArray<vb::Label> Label34{"Label34"};
  vb::Label Label5{*this, "Label5"};
  vb::Label Label54{*this, "Label54"};
  vb::Label Label55{*this, "Label55"};
  // Time step and print pitch.
  vb::Frame Frame2{*this, "Frame2"};
  vb::OptionButton Option3{Frame2, "Option3"};
  vb::OptionButton Option4{Frame2, "Option4"};
  vb::Label Label52{*this, "Label52"};
  vb::TextBox Text4{*this, "Text4"};
  vb::Label Label51{*this, "Label51"};
  vb::Label Label10{*this, "Label10"};
  vb::Label Label53{*this, "Label53"};
  vb::Label Label39{*this, "Label39"};
  vb::Label Label50{*this, "Label50"};
  vb::Label Label9{*this, "Label9"};
  vb::TextBox Text5{*this, "Text5"};
  vb::Label Label8{*this, "Label8"};
  // Buttons and the clipboard menu.
  ui::PlacedHere footPlace_{*this, {&Command21, &Command20, &Command4, &Command1}};
  vb::CommandButton Command2{*this, "Command2"};

  bool Activated() const { return ScreenActivated; }
  vb::Integer StepChoice() const { return TimeStepChangeChoice; }
  const vb::String& ColumnMask(vb::Long col) const { return ColumnMasks[static_cast<size_t>(col)]; }

  // Screen procedures.
  void teikeisan();
  void Midashi();
  vb::Integer FAWIDTHD();
  void Mdisp(vb::Single& kind);
  void IFCAD();
  void Daicolor(vb::Integer& unused);
  void InsertDelete(vb::Integer& insertFlag, vb::Integer& deleteFlag);
  void CopyGuidelineCatchmentGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void CutGuidelineCatchmentGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void PasteGuidelineCatchmentGridCells(vb::Long c1, vb::Long r1);

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void ChooseEntryMode(vb::Integer mode);
  void ChooseModel(vb::Integer model);
  void Relayout();
  void ShowStepFields(bool on);
  void Command10_Click();
  void Command21_Click();
  void fa_AfterEdit(vb::Long row, vb::Long col);
  void fa_KeyUp(vb::Integer keyCode);
  void fa_MouseDown(vb::Integer button);
  // The refusal of a text in a number column ("" when its cell takes it, into v).
  vb::String CellRefusal(vb::Long col, const vb::String& text, vb::Double& v) const;
  void StoreCell(vb::Long row, vb::Long col, const vb::String& text, bool redisplay);
  void GiveRowItsClass(vb::Long tableRow);
  vb::String CellText(vb::Long tableRow, vb::Long col) const;

  bool ScreenActivated = false;
  std::array<vb::String, 6> AreaClassCaptions{};
  std::array<vb::String, 17> ColumnMasks{};
  vb::Integer TimeStepChangeChoice = 2;
  vb::Integer ClipboardMenuChoice = 0;
  static constexpr CatchmentVariant kVariant{true, 4, 1, 2,
                                            "洪水到達時間は、全体統一計算時間ﾋﾟｯﾁの倍数になるように丸めること(実績降雨波形使用は､降雨ﾋﾟｯﾁ=計算ﾋﾟｯﾁ)"};
  CatchmentConditionFields<ModelinputUsuiForm> fields_{*this, kVariant};
};

inline vb::FormRef<ModelinputUsuiForm> ModelinputUsui;

}  // namespace ui
