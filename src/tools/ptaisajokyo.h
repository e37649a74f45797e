#pragma once
// The yearly-removal sediment input screen: items with their names, unit sediment volumes and
// catchment areas, the design sedimentation years N, each item's design deposit and the total.
#include "platform/forms/vbforms.h"
#include "print/forms/print_settings_panel.h"
#include "tools/sediment_input_parts.h"

namespace tools {

class PtaisajokyoForm : public SedimentInputForm {
 public:
  PtaisajokyoForm();

  vb::Label Label30{*this, "Label30"};
  vb::Label Label6{*this, "Label6"};
  vb::ControlArray<vb::TextBox> Text3{"Text3"};
  vb::Label Label31{*this, "Label31"};  // the empty total cell of the names
  vb::Label Label12{*this, "Label12"};
  vb::Label Label56{*this, "Label56"};
  vb::ControlArray<vb::TextBox> Text4{"Text4"};
  vb::Label Label26{*this, "Label26"};
  vb::Label Label17{*this, "Label17"};
  vb::ControlArray<vb::TextBox> Text5{"Text5"};
  vb::Label Label24{*this, "Label24"};
  vb::Label Label20{*this, "Label20"};
  vb::Label Label57{*this, "Label57"};
  vb::Label Label13{*this, "Label13"};
  vb::Label Label14{*this, "Label14"};
  vb::Label Label15{*this, "Label15"};
  vb::Label Label16{*this, "Label16"};
  vb::Label Label22{*this, "Label22"};
  vb::CommandButton Command2{*this, "Command2"};
  // Print panel, then the foot row.
  vb::Label Label21{*this, "Label21"};
  TailPlace tailPlace_{*this, Label21};

  // The calculation with the fields and result labels.
  void PtaisaJkeisan();

 protected:
  void Form_Load() override;

 private:
  void WireFields();
  void WireOptions();
  void ShowItemColumns();
  void ShowTotalArea();
  bool Calculate();
  void Next();

  print::PrintSettingsPanel panel_;
};
inline vb::FormRef<PtaisajokyoForm> Ptaisajokyo;

}  // namespace tools
