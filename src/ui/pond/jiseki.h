#pragma once
// The recorded rainfall of a pond: the event's start and end, the input pitch and the rainfall of
// every pitch in a grid, or a registered regional rainfall pattern with its magnification. The
// river catchment's recorded rainfall is the same screen on the river's arrays, without patterns,
// returning to the river's rainfall conditions.
#include "model/rainfall_record.h"
#include "platform/forms/vbforms.h"
#include "ui/common/placed_controls.h"

namespace ui {

class JisekiForm : public vb::Form, public ui::FootButtonsWithEditMenu {
 public:
  JisekiForm() : JisekiForm("jiseki", model::PondRecordedRainfall()) {}

  vb::Label Label1{*this, "Label1"};
  vb::ControlArray<vb::Label> Label2{"Label2"};
  vb::Frame Frame5{*this, "Frame5"};
  vb::Label Label3{Frame5, "Label3"};
  vb::Label Label6{Frame5, "Label6"};
  vb::TextBox Text2{Frame5, "Text2"};
  vb::Label Label7{Frame5, "Label7"};
  vb::TextBox Text3{Frame5, "Text3"};
  vb::Label Label8{Frame5, "Label8"};
  vb::TextBox Text4{Frame5, "Text4"};
  vb::Label Label9{Frame5, "Label9"};
  vb::TextBox Text5{Frame5, "Text5"};
  vb::Label Label5{Frame5, "Label5"};
  vb::Label Label4{Frame5, "Label4"};
  vb::TextBox Text6{Frame5, "Text6"};
  vb::Label Label19{Frame5, "Label19"};
  vb::Label Label10{Frame5, "Label10"};
  vb::Frame Frame6{*this, "Frame6"};
  vb::FlexGrid fa{Frame6, "fa"};
  vb::TextBox Text{Frame6, "Text"};
  vb::CommandButton Command3{Frame6, "Command3"};
  vb::CommandButton Command8{Frame6, "Command8"};
  vb::CommandButton Command9{Frame6, "Command9"};
  vb::CommandButton Command10{Frame6, "Command10"};
  // Registered patterns.
  vb::Frame Frame1{*this, "Frame1"};
  vb::Label Label17{Frame1, "Label17"};
  vb::Label Label18{Frame1, "Label18"};
  vb::Label Label14{Frame1, "Label14"};
  vb::ComboBox Combo1{Frame1, "Combo1"};
  vb::ControlArray<vb::CommandButton> Command5{"Command5"};
  vb::Label Label12{Frame1, "Label12"};
  vb::Label Label15{Frame1, "Label15"};
  vb::Label Label13{Frame1, "Label13"};
  vb::Label Label16{Frame1, "Label16"};
  vb::Label Label11{Frame1, "Label11"};
  vb::TextBox Text1{Frame1, "Text1"};
  vb::CommandButton Command6{Frame1, "Command6"};
  vb::CommandButton Command7{Frame1, "Command7"};
  vb::CommandButton Command11{Frame1, "Command11"};
  vb::Frame Frame3{*this, "Frame3"};
  vb::Label Label20{Frame3, "Label20"};
  vb::CommandButton Command12{Frame3, "Command12"};
  // Navigation.
  ui::PlacedHere footPlace_{*this, {&Command21, &Command20, &Command4, &Command1}};
  vb::CommandButton Command2{*this, "Command2"};

  // Rows of the event from its period, then the grid (the time calculation).
  void jkeisan();
  // The stored rows in the grid.
  void Jdisp();

 protected:
  JisekiForm(const char* name, const model::RecordedRainRecord& record);
  void Form_Load() override;
  void Form_Activate() override;

 private:
  bool River() const { return rec_.river; }
  vb::String& StartDate() const { return rec_.StartDate(); }
  vb::String& EndDate() const { return rec_.EndDate(); }
  vb::String& StartTime() const { return rec_.StartTime(); }
  vb::String& EndTime() const { return rec_.EndTime(); }
  vb::Single& Pitch() const { return rec_.Pitch(); }
  bool PeriodComplete() const;
  bool PeriodTest() const;
  void ClearRow(long r) const;
  void CopyRow(long to, long from) const;
  void Back();
  bool PatternMode() const;
  void PatHyoji();
  void ColorCheck();
  void ChoosePattern(vb::Integer n);
  void TimeCalculation();
  void WireFields();
  void Next();
  // A cell's text judged ("" when taken, its date or time form or rainfall into form or rain),
  // stored (false: refused with its message, the row keeps its value) and shown.
  vb::String CellRefusal(vb::Long col, const vb::String& text, vb::String& form, double& rain) const;
  bool StoreCell(vb::Long row, vb::Long col);
  void ShowCell(vb::Long row, vb::Long col);
  // Puts back what a cell showed when its editor opened: an entry that was not taken changes
  // nothing, also not what the cell shows.
  void ShowEarlier(vb::Long row, vb::Long col);
  vb::Long editRow_ = -1, editCol_ = -1;
  vb::String shownAtEdit_;
  long LastHeldRow() const;
  void InsertDelete(bool insert);
  void ClearValues();
  void WireGrid();
  void JisekiGridCutToClipboard(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void JisekiGridCopyToClipboard(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void JisekiGridPasteFromClipboard(vb::Long c0, vb::Long r0);

  const model::RecordedRainRecord& rec_;
  bool patterns_ = false;
  bool activated_ = false;
  vb::Integer menuChoice_ = 0;
  vb::Integer patternState_[11] = {};
};
inline vb::FormRef<JisekiForm> Jiseki;

}  // namespace ui
