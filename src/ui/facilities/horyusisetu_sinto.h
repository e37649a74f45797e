/*
 * Declares the screen as one form object whose members are the controls themselves, together with
 * the state that ties grid, sheet and lists to each other. Each control receives its container
 * while the members are constructed, in the order of declaration, so a frame has to stand before
 * everything inside it. A facility is addressed by grid position, by slot and by type-list
 * position, and the selection state holds one of each; mixing them up reads another facility's
 * data. Controls are placed once in the constructor, while pond data enter through Form_Load.
 */
#pragma once
// The discharge and infiltration facilities of a pond: up to ten facilities and the spillway in a
// grid, in up to five assumed sections, with an individual input sheet per facility type (entry
// fields and a sketch), the whole-input check and the way on to the level-area-volume table.
#include <array>
#include <functional>

#include "platform/forms/vbforms.h"
#include "ui/common/placed_controls.h"
#include "platform/printer/printer_control.h"

namespace ui {

// Command1, Command4, Command20, Command21 and the edit menu are not declared here but come with
// the second base. vb::Form has to stay the first base, because the constructor hands it to the
// second one.
class HoryusisetuSintoForm : public vb::Form, public ui::FootButtonsWithEditMenu {
 public:
  HoryusisetuSintoForm();

  // ---- head of the screen ----
  vb::Label Label1{*this, "Label1"};
  vb::Label Label2{*this, "Label2"};
  // Number of facilities without the spillway, listed from 1 to 10; the list index is the count
  // minus 1.
  vb::ComboBox Combo3{*this, "Combo3"};
  vb::Label Label3{*this, "Label3"};
  // Number of assumed sections, 1 to 5; the lateral layout hides it and does not fill it.
  vb::ComboBox Combo1{*this, "Combo1"};
  vb::Label Label12{*this, "Label12"};
  // Label7 to Label11 are reached by section number through sectionLabels_. At load those up to
  // the pond's case count are shown, and in the lateral layout none.
  vb::Label Label7{*this, "Label7"};
  vb::Label Label8{*this, "Label8"};
  vb::Label Label9{*this, "Label9"};
  vb::Label Label10{*this, "Label10"};
  vb::Label Label11{*this, "Label11"};
  vb::Label Label35{*this, "Label35"};
  // VB groups option buttons by their container, so this frame keeps the yes/no pair apart from
  // the other option buttons.
  vb::Frame Frame2{*this, "Frame2"};
  vb::OptionButton Option1{Frame2, "Option1"};
  vb::OptionButton Option2{Frame2, "Option2"};
  // A green sample patch; Label44 beside it says that parts in this colour are to be filled in.
  vb::Label Label43{*this, "Label43"};
  vb::Label Label44{*this, "Label44"};
  vb::Label Label18{*this, "Label18"};
  vb::CommandButton Command8{*this, "Command8"};
  vb::CommandButton Command9{*this, "Command9"};
  vb::CommandButton Command10{*this, "Command10"};
  vb::CommandButton Command7{*this, "Command7"};
  vb::CommandButton Command3{*this, "Command3"};
  // Height of a rectangular orifice or diameter of a circular one, as returned by the section
  // tool. Label36 adds the width for a rectangle only.
  vb::Label Label34{*this, "Label34"};
  vb::Label Label36{*this, "Label36"};
  vb::CommandButton Command5{*this, "Command5"};
  // Rate in m3/s returned by the infiltration tool, shown in the full layout only.
  vb::Label Label37{*this, "Label37"};
  // Three heading rows and one column of position numbers are fixed. Position 1 is in grid row 3,
  // and the spillway comes right after the last facility.
  vb::FlexGrid fa{*this, "fa"};

  // Notes of the Mie-prefecture formula beside the rectangular orifice's sheet.
  vb::Frame Frame1{*this, "Frame1"};
  vb::Label Label45{Frame1, "Label45"};
  vb::Label Label49{Frame1, "Label49"};
  vb::Label Label50{Frame1, "Label50"};

  // ---- the individual input sheet ----
  vb::Frame Frame3{*this, "Frame3"};
  vb::Label Label5{Frame3, "Label5"};
  vb::Label Label54{Frame3, "Label54"};
  // Runs over the grid positions, from 1 to the facility count plus 1, the last being the
  // spillway.
  vb::VScrollBar VScroll1{Frame3, "VScroll1"};
  // Type of the facility on the sheet. The index equals the type-list position only when the list
  // starts with type 0; otherwise it is one less. Form_Load sets -1 when the stored type is not in
  // the list.
  vb::ComboBox Combo2{Frame3, "Combo2"};
  vb::ComboBox Combo4{Frame3, "Combo4"};
  vb::CommandButton Command6{Frame3, "Command6"};
  vb::CommandButton CopyPage{Frame3, "CopyPage"};
  // Carries the sketch on the left half of the sheet, with its navigation bar switched off.
  vb::PrinterControl Printer1{Frame3, "Printer1"};

  // Rectangular weir (8).
  vb::Frame Frame15{Frame3, "Frame15"};
  vb::Label Label16{Frame15, "Label16"};
  vb::TextBox Text1{Frame15, "Text1"};
  vb::Label Label14{Frame15, "Label14"};
  vb::TextBox Text2{Frame15, "Text2"};
  vb::Label Label13{Frame15, "Label13"};
  vb::TextBox Text3{Frame15, "Text3"};
  vb::Label Label6{Frame15, "Label6"};
  vb::TextBox Text4{Frame15, "Text4"};
  vb::Label Label4{Frame15, "Label4"};
  vb::TextBox Text5{Frame15, "Text5"};
  // Rectangular orifice (1).
  vb::Frame Frame4{Frame3, "Frame4"};
  vb::Label Label56{Frame4, "Label56"};
  vb::TextBox Text7{Frame4, "Text7"};
  vb::Label Label58{Frame4, "Label58"};
  vb::TextBox Text8{Frame4, "Text8"};
  vb::Label Label59{Frame4, "Label59"};
  vb::TextBox Text9{Frame4, "Text9"};
  vb::Label Label60{Frame4, "Label60"};
  vb::TextBox Text10{Frame4, "Text10"};
  vb::Label Label61{Frame4, "Label61"};
  vb::TextBox Text11{Frame4, "Text11"};
  vb::Label Label62{Frame4, "Label62"};
  vb::TextBox Text12{Frame4, "Text12"};
  // Circular orifice (2), with the treatment of circles.
  vb::Frame Frame5{Frame3, "Frame5"};
  vb::Label Label70{Frame5, "Label70"};
  vb::TextBox Text13{Frame5, "Text13"};
  vb::Label Label68{Frame5, "Label68"};
  vb::TextBox Text14{Frame5, "Text14"};
  vb::Label Label67{Frame5, "Label67"};
  vb::TextBox Text15{Frame5, "Text15"};
  vb::Label Label65{Frame5, "Label65"};
  vb::TextBox Text16{Frame5, "Text16"};
  vb::Label Label64{Frame5, "Label64"};
  vb::TextBox Text17{Frame5, "Text17"};
  // Lies inside Frame5 and so appears and disappears with the sheet of the circular orifice.
  vb::Frame Frame17{Frame5, "Frame17"};
  // Stands for CircularOrifice 1, conversion to a rectangular section; Option32 stands for
  // calculating with the circle. Both are disabled when the pond's river formula forces the
  // conversion.
  vb::OptionButton Option31{Frame17, "Option31"};
  vb::OptionButton Option32{Frame17, "Option32"};
  // Pump (4).
  vb::Frame Frame6{Frame3, "Frame6"};
  vb::Label Label76{Frame6, "Label76"};
  vb::TextBox Text18{Frame6, "Text18"};
  vb::Label Label74{Frame6, "Label74"};
  vb::TextBox Text19{Frame6, "Text19"};
  vb::Label Label73{Frame6, "Label73"};
  vb::TextBox Text20{Frame6, "Text20"};
  vb::Label Label72{Frame6, "Label72"};
  // The raised 3 of m3/s, set into the blank that the caption of Label72 leaves for it.
  vb::Label Label66{Frame6, "Label66"};
  vb::TextBox Text21{Frame6, "Text21"};
  // Pond bottom without outlet (6).
  vb::Frame Frame7{Frame3, "Frame7"};
  vb::Label Label81{Frame7, "Label81"};
  vb::TextBox Text22{Frame7, "Text22"};
  vb::Label Label79{Frame7, "Label79"};
  vb::TextBox Text23{Frame7, "Text23"};
  // Trapezoidal weir (7).
  vb::Frame Frame8{Frame3, "Frame8"};
  vb::Label Label84{Frame8, "Label84"};
  vb::TextBox Text24{Frame8, "Text24"};
  vb::Label Label82{Frame8, "Label82"};
  vb::TextBox Text25{Frame8, "Text25"};
  vb::Label Label78{Frame8, "Label78"};
  vb::TextBox Text26{Frame8, "Text26"};
  vb::Label Label77{Frame8, "Label77"};
  vb::TextBox Text27{Frame8, "Text27"};
  vb::Label Label71{Frame8, "Label71"};
  vb::TextBox Text28{Frame8, "Text28"};
  vb::Label Label75{Frame8, "Label75"};
  vb::TextBox Text29{Frame8, "Text29"};
  // Infiltration pond (9).
  vb::Frame Frame9{Frame3, "Frame9"};
  vb::Label Label91{Frame9, "Label91"};
  vb::Label Label90{Frame9, "Label90"};
  vb::TextBox Text30{Frame9, "Text30"};
  vb::Label Label89{Frame9, "Label89"};
  vb::TextBox Text31{Frame9, "Text31"};
  vb::Label Label87{Frame9, "Label87"};
  vb::TextBox Text32{Frame9, "Text32"};
  vb::Label Label17{Frame9, "Label17"};
  // Bottom area S1; Text75 holds the water surface area S2. Both stand between height and
  // permeability on the sheet and in the tab order, in spite of their numbers.
  vb::TextBox Text67{Frame9, "Text67"};
  vb::Label Label47{Frame9, "Label47"};
  vb::TextBox Text75{Frame9, "Text75"};
  vb::Label Label86{Frame9, "Label86"};
  vb::TextBox Text33{Frame9, "Text33"};
  vb::Label Label85{Frame9, "Label85"};
  vb::Label Label92{Frame9, "Label92"};
  vb::TextBox Text34{Frame9, "Text34"};
  // Infiltration trench (5).
  vb::Frame Frame10{Frame3, "Frame10"};
  vb::Label Label97{Frame10, "Label97"};
  vb::Label Label98{Frame10, "Label98"};
  vb::TextBox Text35{Frame10, "Text35"};
  vb::Label Label99{Frame10, "Label99"};
  vb::TextBox Text36{Frame10, "Text36"};
  vb::Label Label100{Frame10, "Label100"};
  vb::TextBox Text37{Frame10, "Text37"};
  vb::Label Label101{Frame10, "Label101"};
  vb::TextBox Text38{Frame10, "Text38"};
  vb::Label Label88{Frame10, "Label88"};
  vb::TextBox Text39{Frame10, "Text39"};
  vb::Label Label102{Frame10, "Label102"};
  vb::TextBox Text40{Frame10, "Text40"};
  vb::Label Label96{Frame10, "Label96"};
  vb::Label Label95{Frame10, "Label95"};
  vb::TextBox Text41{Frame10, "Text41"};
  // Cylindrical masu (10).
  vb::Frame Frame11{Frame3, "Frame11"};
  vb::Label Label108{Frame11, "Label108"};
  vb::Label Label107{Frame11, "Label107"};
  vb::TextBox Text42{Frame11, "Text42"};
  vb::Label Label106{Frame11, "Label106"};
  vb::TextBox Text43{Frame11, "Text43"};
  vb::Label Label105{Frame11, "Label105"};
  vb::TextBox Text44{Frame11, "Text44"};
  vb::Label Label104{Frame11, "Label104"};
  vb::TextBox Text45{Frame11, "Text45"};
  vb::Label Label94{Frame11, "Label94"};
  vb::TextBox Text46{Frame11, "Text46"};
  vb::Label Label103{Frame11, "Label103"};
  vb::TextBox Text47{Frame11, "Text47"};
  vb::Label Label109{Frame11, "Label109"};
  vb::TextBox Text48{Frame11, "Text48"};
  // Rectangular or square masu (11).
  vb::Frame Frame12{Frame3, "Frame12"};
  vb::Label Label113{Frame12, "Label113"};
  vb::Label Label114{Frame12, "Label114"};
  vb::TextBox Text49{Frame12, "Text49"};
  vb::Label Label115{Frame12, "Label115"};
  vb::TextBox Text50{Frame12, "Text50"};
  vb::Label Label116{Frame12, "Label116"};
  vb::TextBox Text51{Frame12, "Text51"};
  vb::Label Label117{Frame12, "Label117"};
  vb::TextBox Text52{Frame12, "Text52"};
  vb::Label Label120{Frame12, "Label120"};
  vb::TextBox Text53{Frame12, "Text53"};
  vb::Label Label119{Frame12, "Label119"};
  vb::TextBox Text54{Frame12, "Text54"};
  vb::Label Label118{Frame12, "Label118"};
  vb::TextBox Text55{Frame12, "Text55"};
  vb::Label Label112{Frame12, "Label112"};
  vb::Label Label111{Frame12, "Label111"};
  vb::TextBox Text56{Frame12, "Text56"};
  // Constant-rate infiltration (3).
  vb::Frame Frame13{Frame3, "Frame13"};
  vb::Label Label55{Frame13, "Label55"};
  vb::Label Label121{Frame13, "Label121"};
  vb::TextBox Text57{Frame13, "Text57"};
  vb::Label Label122{Frame13, "Label122"};
  vb::TextBox Text58{Frame13, "Text58"};
  vb::Label Label123{Frame13, "Label123"};
  vb::Label Label124{Frame13, "Label124"};
  vb::TextBox Text59{Frame13, "Text59"};
  // Fuji-city orifice (0).
  vb::Frame Frame14{Frame3, "Frame14"};
  vb::Label Label131{Frame14, "Label131"};
  vb::TextBox Text60{Frame14, "Text60"};
  vb::Label Label129{Frame14, "Label129"};
  vb::TextBox Text61{Frame14, "Text61"};
  vb::Label Label128{Frame14, "Label128"};
  vb::TextBox Text62{Frame14, "Text62"};
  vb::Label Label127{Frame14, "Label127"};
  vb::TextBox Text63{Frame14, "Text63"};
  vb::Label Label132{Frame14, "Label132"};
  vb::TextBox Text64{Frame14, "Text64"};
  vb::Label Label126{Frame14, "Label126"};
  vb::TextBox Text65{Frame14, "Text65"};
  vb::Label Label125{Frame14, "Label125"};
  vb::TextBox Text66{Frame14, "Text66"};
  // Large storage-infiltration facility (12).
  vb::Frame Frame16{Frame3, "Frame16"};
  vb::Label Label32{Frame16, "Label32"};
  vb::Label Label33{Frame16, "Label33"};
  vb::TextBox Text68{Frame16, "Text68"};
  vb::Label Label38{Frame16, "Label38"};
  vb::TextBox Text69{Frame16, "Text69"};
  vb::Label Label39{Frame16, "Label39"};
  vb::TextBox Text70{Frame16, "Text70"};
  vb::Label Label40{Frame16, "Label40"};
  vb::TextBox Text71{Frame16, "Text71"};
  vb::Label Label29{Frame16, "Label29"};
  vb::TextBox Text72{Frame16, "Text72"};
  vb::Label Label41{Frame16, "Label41"};
  vb::TextBox Text73{Frame16, "Text73"};
  vb::Label Label31{Frame16, "Label31"};
  vb::Label Label30{Frame16, "Label30"};
  vb::TextBox Text74{Frame16, "Text74"};
  // Influence coefficients, added pressure and infiltrating faces of the infiltration types.
  vb::Frame Frame19{Frame3, "Frame19"};
  vb::Label Label53{Frame19, "Label53"};
  // Coefficient for the groundwater level; Text77 holds the one for clogging.
  vb::TextBox Text76{Frame19, "Text76"};
  vb::Label Label52{Frame19, "Label52"};
  vb::TextBox Text77{Frame19, "Text77"};
  vb::Frame Frame20{Frame3, "Frame20"};
  // By the tip shown to the user, a check adds the extra water pressure once the level is above
  // the top of the facility; without it the infiltration stays at the value for the top.
  vb::CheckBox Check1{Frame20, "Check1"};
  vb::Frame Frame21{Frame3, "Frame21"};
  // Option3 to Option7 stand for all sides and bottom, bottom, all sides, one side and bottom, and
  // one side.
  vb::OptionButton Option3{Frame21, "Option3"};
  vb::OptionButton Option4{Frame21, "Option4"};
  vb::OptionButton Option5{Frame21, "Option5"};
  vb::OptionButton Option6{Frame21, "Option6"};
  vb::OptionButton Option7{Frame21, "Option7"};

  // ---- navigation ----
  ui::PlacedHere footPlace_{*this, {&Command21, &Command20, &Command4, &Command1}};
  // Not among the buttons of footPlace_, and hidden at each load.
  vb::CommandButton Command2{*this, "Command2"};

  // ---- screen state, set anew at every load ----
  vb::Integer SelectedFacility = 1;   // slot 1-11 of the facility on the sheet
  vb::Integer SelectedGridRow = 1;    // its grid position (grid row - 2)
  // Held as a Single and cast to an integer before it serves as an index. Drawing all rows
  // overwrites it, which is why Form_Load calls NOSEIRI a second time.
  vb::Single SelectedSheetIndex = 0;  // type-list position of its type
  // Indexed by type-list position, 0 to 12; in the lateral layout only 1 to 6 have names.
  std::array<vb::String, 13> TypeListNames{};
  std::array<vb::Integer, 13> TypeListCodes{};
  // Highest position in use in TypeListNames: 6 in the lateral layout, 12 in the full one.
  vb::Integer TypeListLast = 12;
  // Counts from 1, and SheetScaleNames is read at this value minus 1, so it must stay within 1 to
  // 3.
  vb::Single SheetPrintScale = 1;
  std::array<vb::String, 3> SheetScaleNames{};
  std::array<vb::String, 5> InfilFaceNames{};
  vb::String IncompleteCaseText;
  vb::Integer EditMenuChoice = 0;

  // The section labels "１" to "５" and the type frames by type code.
  vb::Label* const sectionLabels_[5] = {&Label7, &Label8, &Label9, &Label10, &Label11};
  vb::Label* CaseLabel(vb::Integer k);
  vb::Frame* TypeFrame(vb::Integer code);
  // Design kind 11 or 12 in mode TARVO2: no sections, outlets yes/no, six types.
  bool LateralLayout() const;

 protected:
  // CurrentStage and CurrentColumn must already point at the pond to edit when the form is loaded.
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOutHead();
  void LayOutSheet();
  void LayOutTypeFrames();
  void SetFieldWidths();
  // Does more than move controls: in the full layout it also clears PondHasOutlets of the current
  // pond.
  void ArrangeByLayout(bool lateral);
  // Uses up ToolCallerCode, so a second call in a row hides the result instead of showing it
  // again.
  void ShowToolResult();
  // Has to run before SetUpGrid, which reads the names stored here.
  void SetUpTypeList(bool lateral);
  void SetUpGrid(bool lateral);
  void SetTabOrder(bool lateral);

  // Grid editing.
  void WireGrid();
  bool CursorGuard(vb::Long row);
  bool CellOpens(vb::Long row, vb::Long col) const;
  // The grid gets the answer through cancel, which is passed by reference so that the handler can
  // refuse an entry.
  void fa_ValidateEdit(vb::Long row, vb::Long col, bool& cancel);
  void fa_AfterEdit(vb::Long row, vb::Long col);
  void fa_Click();
  void fa_KeyUp(vb::Integer& keyCode, vb::Integer shift);
  void SelectCursorFacility();
  void StoreTypeChoice(vb::Integer slot, vb::Long row);
  void StoreFacesChoice(vb::Integer slot, vb::Long row);
  vb::Double cellValue_ = 0;  // the number the entry rule read from the cell being stored

  // Validation and navigation.
  void WireNavigation();
  void Command21_Click();

  // Sections, options and tools.
  void WireTools();
  void ChooseSection(vb::Integer n);
  void ChooseSheetFacility();
  void Option1_Click();
  void Option2_Click();
  void Command3_Click();
  void Command10_Click();
  void FirstSillCell();

  // Entry fields.
  void WireFields();
};
// An inline variable, so all source files that include this header share one form reference.
inline vb::FormRef<HoryusisetuSintoForm> HoryusisetuSinto;

}  // namespace ui
