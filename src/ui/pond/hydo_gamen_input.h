#pragma once
// The inflow hydrograph screen "ハイドロデータ入力" of a hydrograph cell: a flood name and one
// inflow per calculation step from time 0, typed, pasted, read from or written to a hydrograph file.
#include "platform/dialogs/common_dialog.h"
#include "platform/forms/vbforms.h"
#include "platform/grid/flex_grid.h"

namespace ui {

class HydoGamenInputForm : public vb::Form {
 public:
  HydoGamenInputForm();

  vb::Frame Frame3{*this, "Frame3"};
  vb::ControlArray<vb::Label> Label2{"Label2"};
  vb::TextBox Text1{Frame3, "Text1"};
  vb::ControlArray<vb::Label> Label3{"Label3"};
  vb::ControlArray<vb::Label> Label4{"Label4"};
  vb::Label Label21{Frame3, "Label21"};
  vb::FlexGrid fa{Frame3, "fa"};
  vb::TextBox Text{Frame3, "Text"};
  vb::CommandButton Command11{Frame3, "Command11"};
  vb::CommandButton Command12{Frame3, "Command12"};
  vb::CommandButton Command13{Frame3, "Command13"};
  vb::CommandButton Command2{Frame3, "Command2"};
  vb::CommandButton Command1{Frame3, "Command1"};
  vb::Label Label5{Frame3, "Label5"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command21{*this, "Command21"};
  vb::CommonDialog CommonDialog1{*this, "CommonDialog1"};
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};
  vb::MenuArray mniED{"mniED"};

  // Redraws the grid from the data: mode 2 applies the count rule first, mode 3 shows the name.
  void Hdisp(vb::Single mode);
  void InsertDelete(vb::Integer insert, vb::Integer remove);
  void CutHydrographGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2, vb::Single mode);
  void CopyHydrographGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2, vb::Single mode);
  void PasteHydrographGridCells(vb::Long c1, vb::Long r1, vb::Single mode);

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void ApplyCountRule();
  long Bound() const;
  bool StoreCell(bool checkChange);
  void WriteFile();
  void ReadFile();
  void Leave();
  bool DialogStart();
  vb::Integer CursorStep = 0;
  vb::Integer EditMenuChoice = 0;
  vb::Single stepAtLoad_ = 0;
  vb::String nameAtFocus_;
};

inline vb::FormRef<HydoGamenInputForm> HydoGamenInput;

inline constexpr const char* kNoInflowDataMessage = "流入データがありません";

}  // namespace ui
