#pragma once
// The discharge facilities of a pond under the river level and the sluice formula: the conduit
// length L, inflow loss λ and roughness n of every orifice and weir outlet, by assumed case.
#include "platform/forms/vbforms.h"
#include "ui/common/placed_controls.h"

namespace river {

class KadohoryusisetuForm : public vb::Form, public ui::FootButtonsWithEditMenu {
 public:
  KadohoryusisetuForm();

  vb::Label Label1{*this, "Label1"};
  vb::Label Label6{*this, "Label6"};
  vb::ControlArray<vb::Label> Label2{"Label2"};  // the column headings above the grid
  vb::Label Label7{*this, "Label7"};
  vb::Label Label8{*this, "Label8"};
  vb::Label Label9{*this, "Label9"};
  vb::Label Label10{*this, "Label10"};
  vb::Label Label11{*this, "Label11"};
  vb::FlexGrid fa{*this, "fa"};
  vb::TextBox Text{*this, "Text"};
  vb::PictureBox Picture1{*this, "Picture1"};
  vb::CommandButton Command10{*this, "Command10"};
  ui::PlacedHere footPlace_{*this, {&Command1, &Command4, &Command20, &Command21}};

  // The facilities of the shown case; moveCursor 1 also puts the cursor on row 0, column 4.
  void Hyoji(vb::Integer moveCursor);

  void CutRiverFacilityGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2, vb::Single grid);
  void CopyRiverFacilityGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2, vb::Single grid);
  void PasteRiverFacilityGridCells(vb::Long c1, vb::Long r1, vb::Single grid);

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void ShowRows(bool firstList);
  void ChooseCase(vb::Integer k);
  bool Commit(vb::Long row, vb::Long col);
  void DrawIllustration();
  void Next();
  void Previous();

  vb::Integer menuChoice_ = 0;
};
inline vb::FormRef<KadohoryusisetuForm> Kadohoryusisetu;

// The name of an outlet type in the facility column: the list of the first display or the one of
// later displays.
vb::String RiverFacilityTypeName(vb::Integer type, bool firstList);

}  // namespace river
