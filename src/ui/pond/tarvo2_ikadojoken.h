#pragma once
// The river channel beside the side weir of a lateral-overflow pond: cross-sections from the
// calculation start section to the weir's upstream end, how the width changes between them, the
// stage-discharge table of the start section with its bed level and HWL, the pond's side of the
// river and, for a weir-only tracing, the flows entering the channel and overflowing into the pond.
#include <initializer_list>

#include "platform/forms/vbforms.h"
#include "tools/futoryu_keisan_section_panel.h"
#include "ui/common/placed_controls.h"

namespace ui {

class Tarvo2IkadojokenForm : public tools::SectionPanelForm, public ui::FootButtonsWithEditMenu {
 public:
  Tarvo2IkadojokenForm();

  vb::Label Label1{*this, "Label1"};
  vb::Label Label11{*this, "Label11"};
  vb::Label Label35{*this, "Label35"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::Frame Frame2{*this, "Frame2"};
  vb::Label Label2{Frame2, "Label2"};
  vb::TextBox Text1{Frame2, "Text1"};
  vb::Frame Frame8{*this, "Frame8"};
  vb::Label Label6{Frame8, "Label6"};
  vb::TextBox Text5{Frame8, "Text5"};
  vb::Frame Frame16{*this, "Frame16"};
  vb::Frame Frame17{*this, "Frame17"};
  vb::ControlArray<vb::Label> PlanLabel{"PlanLabel"};
  vb::ControlArray<vb::Line> PlanLine{"PlanLine"};
  vb::Label Label14{*this, "Label14"};
  vb::Label Label21{*this, "Label21"};
  vb::FlexGrid fa{*this, "fa"};
  vb::TextBox Text{*this, "Text"};
  vb::CommandButton Command8{*this, "Command8"};
  vb::CommandButton Command9{*this, "Command9"};
  vb::CommandButton Command10{*this, "Command10"};
  vb::CommandButton Command3{*this, "Command3"};

  // The start section: bed level, HWL, how its table is given, the table and its sketch.
  vb::Frame Frame7{*this, "Frame7"};
  vb::Label Label17{Frame7, "Label17"};
  vb::TextBox Text17{Frame7, "Text17"};
  vb::Label Label18{Frame7, "Label18"};
  vb::TextBox Text2{Frame7, "Text2"};
  vb::Frame Frame9{Frame7, "Frame9"};
  vb::OptionButton Option6{Frame9, "Option6"};
  vb::OptionButton Option7{Frame9, "Option7"};
  vb::ControlArray<vb::Label> Label20{"Label20"};
  vb::ControlArray<vb::Label> Label15{"Label15"};
  vb::Label Label43{Frame7, "Label43"};
  vb::FlexGrid fb{Frame7, "fb"};
  vb::TextBox Text4{Frame7, "Text4"};
  vb::Frame Frame6{Frame7, "Frame6"};

  vb::Frame Frame10{*this, "Frame10"};
  vb::OptionButton Option8{Frame10, "Option8"};
  vb::OptionButton Option9{Frame10, "Option9"};
  vb::Frame Frame13{*this, "Frame13"};
  vb::OptionButton Option10{Frame13, "Option10"};
  vb::OptionButton Option11{Frame13, "Option11"};
  vb::Frame Frame14{*this, "Frame14"};
  vb::Label Label36{Frame14, "Label36"};
  vb::TextBox Text3{Frame14, "Text3"};
  vb::Label Label37{Frame14, "Label37"};
  vb::TextBox Text36{Frame14, "Text36"};
  vb::ControlArray<vb::Label> Exponent{"Exponent"};

  // The pop-up section frame and its three shapes.
  PanelHeadPlace panelHeadPlace_{*this};
  vb::Frame Frame15{Frame5, "Frame15"};
  vb::OptionButton Option3{Frame15, "Option3"};
  vb::OptionButton Option4{Frame15, "Option4"};
  vb::OptionButton Option5{Frame15, "Option5"};
  PanelFieldsPlace panelFieldsPlace_{*this};
  vb::TextBox Text9{Frame3, "Text9"};
  vb::TextBox Text10{Frame3, "Text10"};
  vb::TextBox Text11{Frame3, "Text11"};
  vb::TextBox Text12{Frame3, "Text12"};
  vb::TextBox Text13{Frame3, "Text13"};
  vb::TextBox Text14{Frame3, "Text14"};
  vb::TextBox Text24{Frame3, "Text24"};
  vb::TextBox Text25{Frame3, "Text25"};
  vb::Frame Frame11{Frame5, "Frame11"};
  vb::TextBox Text34{Frame11, "Text34"};
  vb::TextBox Text35{Frame11, "Text35"};
  vb::TextBox Text32{Frame11, "Text32"};
  vb::TextBox Text33{Frame11, "Text33"};
  vb::FlexGrid fc{Frame11, "fc"};
  vb::TextBox Text18{Frame11, "Text18"};
  vb::CommandButton Command11{Frame11, "Command11"};
  vb::CommandButton Command12{Frame11, "Command12"};
  vb::CommandButton Command13{Frame11, "Command13"};
  vb::CommandButton Command7{Frame11, "Command7"};
  vb::Frame Frame12{Frame11, "Frame12"};
  vb::Label Label33{Frame12, "Label33"};
  vb::PictureBox Picture1{Frame11, "Picture1"};
  // Captions and sketch texts of the section frames.
  vb::ControlArray<vb::Label> SectionLabel{"SectionLabel"};
  vb::ControlArray<vb::Line> SectionLine{"SectionLine"};

  ui::PlacedHere footPlace_{*this, {&Command1, &Command20, &Command21, &Command4}};

  // Shows every section in fa.
  void Hdisp(vb::Single mode);
  // Shows the start-section table in fb; mode 2 first recounts its rows and clears the rest.
  void Hdisp2(vb::Single mode);
  // Shows the points of the current section in fc; mode 2 first recounts them.
  void Hdisp3(vb::Single mode);
  void InsertDelete(vb::Integer insert, vb::Integer remove);
  void InsertDelete3(vb::Integer insert, vb::Integer remove);
  void Tanfuku1(vb::Integer section);
  void Tanfuku2(vb::Integer section);
  void Tanfuku3(vb::Integer section);
  void DanmenK();
  void RedimD();
  void RedimD2();
  void CutChannelGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2, vb::Single grid);
  void CopyChannelGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2, vb::Single grid);
  void PasteChannelGridCells(vb::Long c1, vb::Long r1, vb::Single grid);

  vb::Integer CurrentSectionRow = 0;
  vb::Integer CurrentSectionColumn = 0;
  vb::Integer CurrentPointRow = 0;
  vb::Integer EditMenuChoice = 0;
  bool ShowingDrawing = false;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void BuildLayout();
  void BuildSectionFrames();
  void BuildPlanSketches();
  void WireOptions();
  void WireFields();
  void WireSectionFields();
  void WireGrids();
  void Next();
  void ColourHeadings(vb::Integer shape);
  void FillSectionFrame(vb::Integer section);
  struct SectionFrameField {
    vb::TextBox* box;
    vb::Long column;
    const char* mask;
  };
  // The section's frame shown (the other two hidden) with its name and fields; false when the
  // pop-up is closed or the row holds no section.
  bool ShowSectionFrame(vb::Frame& frame, vb::Integer section, vb::TextBox& name,
                        std::initializer_list<SectionFrameField> fields);
  bool CommitSectionCell(bool leavingCell);
  bool CommitStartCell();
  bool CommitPointCell(bool leavingCell);
  vb::FlexGrid& Grid(vb::Single grid);
  void StoreGridValue(vb::Single grid, vb::Long row, vb::Long col, const vb::String& text, double value, bool paste);
  // The entry rule of a cell of grid 1-3 ("" for a name or a cell without a value behind it).
  vb::String GridCellRefusal(vb::Single grid, vb::Long row, vb::Long col, const vb::String& text, double& value);
  void ResizeSectionGrid(long count);
  bool ValidSection(long row) const;
};
inline vb::FormRef<Tarvo2IkadojokenForm> Tarvo2Ikadojoken;

}  // namespace ui
