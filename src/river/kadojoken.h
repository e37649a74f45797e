/*
 * Builds the screen as one form whose controls are plain members, so constructing the form creates
 * its whole control tree. Typed text goes through the Wire methods' handlers into the pond arrays,
 * and the Show and Disp methods format those arrays back into boxes and grids. Three grids share
 * one clipboard path, selected by a grid number, while row insertion serves only the levels and
 * the section points, through a cursor row they have in common. The number of calculation steps
 * bounds what the level grid may store.
 */
#pragma once
// The river conditions at a pond's discharge point: whether and how the river level acts on the
// pond, the river catchments and arrival time, the channel section (single, compound or by
// coordinates) and the typed river level of each calculation step.
#include <functional>

#include "platform/dialogs/common_dialog.h"
#include "platform/forms/vbforms.h"
#include "ui/common/placed_controls.h"

namespace river {

// Command1, Command4, Command20 and Command21 are not declared here but inherited. Base classes
// are constructed before members, so footPlace_ can take their addresses in its initializer.
class KadojokenForm : public vb::Form, public ui::FootButtonsWithEditMenu {
 public:
  KadojokenForm();

  // Members are initialised in declaration order and each control receives its parent by
  // reference. A frame must therefore stay above the controls that name it, or they would be
  // handed a parent not yet constructed.
  vb::Label Label1{*this, "Label1"};
  // Effect and source.
  vb::Frame Frame9{*this, "Frame9"};
  vb::Label Label7{Frame9, "Label7"};
  vb::Frame Frame2{Frame9, "Frame2"};
  vb::OptionButton Option3{Frame2, "Option3"};
  vb::OptionButton Option4{Frame2, "Option4"};
  vb::Label Label10{Frame9, "Label10"};
  vb::Frame Frame7{Frame9, "Frame7"};
  vb::OptionButton Option5{Frame7, "Option5"};
  vb::OptionButton Option6{Frame7, "Option6"};
  vb::Label Label8{Frame9, "Label8"};
  vb::Label Label9{Frame9, "Label9"};
  vb::Label Label14{Frame9, "Label14"};
  vb::Label Label16{Frame9, "Label16"};
  vb::Line Line1{Frame9, "Line1"};
  vb::Line Line2{Frame9, "Line2"};
  vb::Line Line3{Frame9, "Line3"};
  vb::Line Line5{Frame9, "Line5"};
  // Catchments.
  vb::Frame Frame1{*this, "Frame1"};
  vb::FlexGrid fa{Frame1, "fa"};
  vb::TextBox Text{Frame1, "Text"};
  vb::Label Label5{Frame1, "Label5"};
  vb::ControlArray<vb::Label> Label15{"Label15"};
  vb::Label Label17{Frame1, "Label17"};
  vb::Label Label2{Frame1, "Label2"};
  vb::TextBox Text3{Frame1, "Text3"};
  vb::Label Label13{Frame1, "Label13"};
  vb::Label Label6{Frame1, "Label6"};
  vb::Label Label11{Frame1, "Label11"};
  vb::Frame Frame10{Frame1, "Frame10"};
  vb::OptionButton Option7{Frame10, "Option7"};
  vb::OptionButton Option8{Frame10, "Option8"};
  vb::CommandButton Command3{Frame1, "Command3"};
  // Section.
  vb::Frame Frame5{*this, "Frame5"};
  vb::Frame Frame6{Frame5, "Frame6"};
  vb::Label Label4{Frame6, "Label4"};
  vb::OptionButton Option1{Frame6, "Option1"};
  vb::OptionButton Option2{Frame6, "Option2"};
  vb::OptionButton Option9{Frame6, "Option9"};
  vb::Frame Frame4{Frame5, "Frame4"};
  vb::TextBox Text17{Frame4, "Text17"};
  vb::TextBox Text19{Frame4, "Text19"};
  vb::TextBox Text20{Frame4, "Text20"};
  vb::TextBox Text23{Frame4, "Text23"};
  vb::TextBox Text21{Frame4, "Text21"};
  vb::TextBox Text22{Frame4, "Text22"};
  vb::TextBox Text15{Frame4, "Text15"};
  vb::TextBox Text16{Frame4, "Text16"};
  vb::PictureBox Picture2{Frame4, "Picture2"};
  vb::Frame Frame3{Frame5, "Frame3"};
  vb::TextBox Text4{Frame3, "Text4"};
  vb::TextBox Text6{Frame3, "Text6"};
  vb::TextBox Text7{Frame3, "Text7"};
  vb::TextBox Text8{Frame3, "Text8"};
  vb::TextBox Text24{Frame3, "Text24"};
  vb::TextBox Text25{Frame3, "Text25"};
  vb::TextBox Text9{Frame3, "Text9"};
  vb::TextBox Text10{Frame3, "Text10"};
  vb::TextBox Text11{Frame3, "Text11"};
  vb::TextBox Text12{Frame3, "Text12"};
  vb::TextBox Text13{Frame3, "Text13"};
  vb::TextBox Text14{Frame3, "Text14"};
  vb::TextBox Text1{Frame3, "Text1"};
  vb::TextBox Text2{Frame3, "Text2"};
  vb::PictureBox Picture3{Frame3, "Picture3"};
  vb::Frame Frame11{Frame5, "Frame11"};
  vb::PictureBox Picture1{Frame11, "Picture1"};
  vb::Frame Frame12{Frame11, "Frame12"};
  vb::Label Label27{Frame12, "Label27"};
  vb::Label Label28{Frame12, "Label28"};
  vb::PictureBox Picture4{Frame12, "Picture4"};
  vb::FlexGrid fc{Frame11, "fc"};
  vb::TextBox Text18{Frame11, "Text18"};
  vb::CommandButton Command11{Frame11, "Command11"};
  vb::CommandButton Command12{Frame11, "Command12"};
  vb::CommandButton Command13{Frame11, "Command13"};
  vb::CommandButton Command7{Frame11, "Command7"};
  vb::TextBox Text33{Frame11, "Text33"};
  vb::TextBox Text34{Frame11, "Text34"};
  // Captions (declared after their frames) of the section fields: single (Label21), compound (Label22), coordinates (Label23).
  vb::ControlArray<vb::Label> Label21{"Label21"};
  vb::ControlArray<vb::Label> Label22{"Label22"};
  vb::ControlArray<vb::Label> Label23{"Label23"};
  // Typed levels.
  vb::Frame Frame8{*this, "Frame8"};
  vb::FlexGrid fb{Frame8, "fb"};
  vb::TextBox Text5{Frame8, "Text5"};
  vb::CommandButton Command8{Frame8, "Command8"};
  vb::CommandButton Command9{Frame8, "Command9"};
  vb::CommandButton Command10{Frame8, "Command10"};
  vb::CommandButton Command5{Frame8, "Command5"};
  vb::CommandButton Command6{Frame8, "Command6"};
  vb::Label Label12{Frame8, "Label12"};
  vb::CommonDialog CommonDialog1{*this, "CommonDialog1"};
  // Navigation.
  ui::PlacedHere footPlace_{*this, {&Command1, &Command4, &Command20, &Command21}};

  // Works on the level grid at riverGridCursorRow_. A flag counts only when it equals 1, and
  // insert wins if both do.
  void InsertDelete(vb::Integer insert, vb::Integer remove);
  // The same operation for the section points, with the same cursor row and flags.
  void InsertDelete2(vb::Integer insert, vb::Integer remove);
  // Writes only the rows that hold values; the text of the others is left as it was, so a caller
  // that wants them blank must empty them itself. Dispfc works the same way.
  void Dispfa();
  void Dispfc();
  void DanmenK();

  // In this method and the next two, grid selects the target: 1 is fa, 2 is fb and any other value
  // is fc.
  void CutRiverGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2, vb::Single grid);
  void CopyRiverGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2, vb::Single grid);
  void PasteRiverGridCells(vb::Long c1, vb::Long r1, vb::Single grid);

  vb::Integer RiverLevelStepCount() const { return riverLevelStepCount_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void WireOptions();
  void WireFields();
  void WireGrids();
  void DrawFixedSketches();
  void LayOutSectionFields();
  void ShowSingleSection();
  void ShowCompoundSection();
  void ShowPointSection();
  void ShowLevels();
  void ShowTypedLevels();
  void ShowTotals();
  // The three Commit methods return false only after a refusal, with the cell set back to the
  // stored value. A cell that has no stored value behind it returns true and changes nothing.
  bool CommitCatchment(vb::Long row, vb::Long col);
  bool CommitLevel(vb::Long row, vb::Long col);
  bool CommitPoint(vb::Long row, vb::Long col);
  void ClearLevels();
  void ClearPoints();
  void ReadLevelFile();
  void WriteLevelFile();
  bool PrepareLevelDialog();
  void ToggleSketch();
  void Next();
  vb::FlexGrid& Grid(vb::Single grid);
  void RedisplayGrid(vb::Single grid);

  // Upper limit for the level rows. The level array may be shorter, so code that stores levels
  // also checks the array's own bound.
  vb::Integer riverLevelStepCount_ = 0;
  // Shared by fb and fc: it holds the row last used in either grid, and 0 until one is used.
  vb::Integer riverGridCursorRow_ = 0;
  vb::Integer sectionSketchState_ = 0;
  vb::Integer menuChoice_ = 0;
};
inline vb::FormRef<KadojokenForm> Kadojoken;

}  // namespace river
