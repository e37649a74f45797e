#pragma once
// The work-zone sediment input screen: items with their names and unit sediment volumes, the
// development years, the area grid of the work zones opened year by year, and the annual and
// cumulative sediment per item and in total.
#include "platform/forms/vbforms.h"
#include "platform/grid/flex_grid.h"
#include "print/forms/print_settings_panel.h"
#include "tools/sediment_input_parts.h"

namespace tools {

class PtaisakoukuForm : public SedimentInputForm {
 public:
  PtaisakoukuForm();

  vb::Label Label6{*this, "Label6"};
  vb::ControlArray<vb::TextBox> Text3{"Text3"};
  vb::Label Label12{*this, "Label12"};
  vb::ControlArray<vb::TextBox> Text4{"Text4"};
  vb::Label Label17{*this, "Label17"};
  vb::Label Label3{*this, "Label3"};
  vb::FlexGrid fa{*this, "fa"};
  vb::TextBox Text{*this, "Text"};
  vb::CommandButton Command2{*this, "Command2"};
  // Results.
  vb::Label Label18{*this, "Label18"};
  vb::Label Label20{*this, "Label20"};
  vb::ControlArray<vb::Label> Label21{"Label21"};
  vb::Label Label22{*this, "Label22"};
  vb::FlexGrid fb{*this, "fb"};
  // Print panel, then the foot row.
  vb::Label Label32{*this, "Label32"};
  TailPlace tailPlace_{*this, Label32};

  // The calculation with the result grid and the item captions.
  void PtaisaKkeisan();

 protected:
  void Form_Load() override;

 private:
  void WireFields();
  void WireGrid();
  void WireOptions();
  void ShowItemFields();
  void ShapeAreaGrid();
  void ShowAreaCell(long row, long col);
  void RecountYears();
  bool Calculate();
  void Next();

  print::PrintSettingsPanel panel_;
  vb::String areaMask_;
};
inline vb::FormRef<PtaisakoukuForm> Ptaisakouku;

}  // namespace tools
