/*
 * Declares an entry form as one object that owns its controls, the methods behind them and a
 * little editing state. A single control takes its container in its initialiser, so a frame or
 * picture box has to be declared before the controls placed in it, and members are destroyed in
 * the reverse order. The public part holds the controls, the grid redisplay, the date steps and
 * the clipboard blocks; layout, wiring, commits and navigation are private. Other code reaches the
 * form through the shared reference at the end.
 */
#pragma once
// Input of the probability-rainfall tool: the recorded durations, the years of record with the
// date and amount of every annual maximum, and the method and formula options.
#include "platform/forms/vbforms.h"

namespace tools {

class RitInputForm : public vb::Form {
 public:
  RitInputForm();

  // A control array gets only its name here. Its elements receive their container when they are
  // loaded by index, so none can be used before that.
  vb::ControlArray<vb::Label> Label1{"Label1"};
  // Durations.
  vb::Frame Frame1{*this, "Frame1"};
  vb::Label Label4{Frame1, "Label4"};
  vb::TextBox Text1{Frame1, "Text1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::FlexGrid fa{*this, "fa"};
  vb::TextBox Text{*this, "Text"};
  vb::Frame Frame3{*this, "Frame3"};
  vb::Label Label7{Frame3, "Label7"};
  vb::Label Label8{Frame3, "Label8"};
  vb::CommandButton Command1{Frame3, "Command1"};
  vb::CommandButton Command2{Frame3, "Command2"};
  // Years, dates and amounts.
  vb::Frame Frame2{*this, "Frame2"};
  vb::Label Label9{Frame2, "Label9"};
  vb::TextBox Text2{Frame2, "Text2"};
  vb::OptionButton Option3{Frame2, "Option3"};
  vb::OptionButton Option4{Frame2, "Option4"};
  vb::Label Label5{Frame2, "Label5"};
  vb::Label Label6{Frame2, "Label6"};
  vb::FlexGrid fb{*this, "fb"};
  vb::TextBox Text5{*this, "Text5"};
  vb::CommandButton Command3{*this, "Command3"};
  vb::CommandButton Command4{*this, "Command4"};
  vb::CommandButton Command5{*this, "Command5"};
  vb::Label Label12{*this, "Label12"};
  vb::Label Label11{*this, "Label11"};
  // Method and formula options.
  vb::ComboBox Combo1{*this, "Combo1"};
  vb::Frame Frame4{*this, "Frame4"};
  vb::Label Label10{Frame4, "Label10"};
  vb::OptionButton Option6{Frame4, "Option6"};
  vb::OptionButton Option5{Frame4, "Option5"};
  vb::TextBox Text3{Frame4, "Text3"};
  vb::Frame Frame6{*this, "Frame6"};
  vb::Label Label13{Frame6, "Label13"};
  vb::OptionButton Option11{Frame6, "Option11"};
  vb::OptionButton Option12{Frame6, "Option12"};
  vb::Label Label37{*this, "Label37"};
  vb::PictureBox Picture1{*this, "Picture1"};
  vb::OptionButton Option7{Picture1, "Option7"};
  vb::OptionButton Option8{Picture1, "Option8"};
  vb::OptionButton Option9{Picture1, "Option9"};
  vb::OptionButton Option10{Picture1, "Option10"};
  // Loaded into the frames above: declared after them, so they go first.
  vb::ControlArray<vb::Label> Label2{"Label2"};
  vb::ControlArray<vb::Label> Label3{"Label3"};
  // Navigation.
  vb::CommandButton Command21{*this, "Command21"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};
  vb::MenuArray mniED{"mniED"};

  // Redisplay of the grids.
  void HyojiFa();
  void HyojiFb();
  void Hyoji();
  void fbhyoji();
  // Dates of the current duration at GridCurrentRow.
  void NMDseiri(vb::Integer ISEINOSUB);
  void NMDsub(vb::Integer ISEINOSUB);
  void NMDnext();
  // Clipboard blocks of grid 1 (fa) or 2 (fb).
  void RitInputGridCutToClipboard(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2, vb::Integer grid);
  void RitInputGridCopyToClipboard(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2, vb::Integer grid);
  // Takes just one corner, column before row as in the two methods above; with no end cell passed,
  // the size of the block has to come from the pasted text.
  void RitInputGridPasteFromClipboard(vb::Long c1, vb::Long r1, vb::Integer grid);

  vb::String PreviousDate;
  vb::Integer DateErrorShown = 0;
  vb::Integer EditMenuChoice = 0;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOut();
  void WireCounts();
  void WireGrids();
  void WireOptions();
  bool StoreDurationCount(bool enter);
  bool StoreYearCount(bool enter);
  void RebuildFa();
  void RebuildFb();
  void FitGridHeights();
  void ShowCurrentDuration();
  void StepDuration(int step);
  bool CommitDuration(vb::Long row);
  bool CommitYearCell(vb::Long row, vb::Long col);
  void FaNext();
  void FbNext();
  void MethodClicked();
  void ShowTopPanel();
  void FocusAfterMethod();
  void EnableFormulaOptions();
  void DrawFormulas();
  void StoreOpenEdits();
  void Command21_Click();
  void Command20_Click();
};
// An inline variable is one object for the whole program, however many source files include this
// header. Without inline each of them would define its own, and the link would fail.
inline vb::FormRef<RitInputForm> RitInput;

}  // namespace tools
