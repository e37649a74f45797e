#pragma once
// The non-uniform flow window: the sections of a reach in a table and a section panel, the
// calculation conditions, the "fut" file commands, the print choices and the calculation by the
// standard step method that hands the profile to the preview.
#include "platform/dialogs/common_dialog.h"
#include "platform/forms/vbforms.h"
#include "tools/futoryu_keisan_section_panel.h"
#include "print/forms/print_settings_panel.h"

namespace tools {

class FutoryuKeisanForm : public SectionPanelForm {
 public:
  FutoryuKeisanForm();

  // Calculation conditions.
  vb::Frame Frame7{*this, "Frame7"};
  vb::Label Label1{Frame7, "Label1"};
  vb::TextBox Text1{Frame7, "Text1"};
  vb::Frame Frame15{Frame7, "Frame15"};
  vb::OptionButton Option3{Frame15, "Option3"};
  vb::OptionButton Option4{Frame15, "Option4"};
  vb::Label Label3{Frame7, "Label3"};
  vb::TextBox Text4{Frame7, "Text4"};
  vb::Frame Frame1{Frame7, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::Label Label4{Frame7, "Label4"};
  vb::ComboBox Combo2{Frame7, "Combo2"};
  vb::Label Label5{Frame7, "Label5"};
  vb::ComboBox Combo1{Frame7, "Combo1"};
  vb::TextBox Text2{Frame7, "Text2"};
  vb::Label Label2{Frame7, "Label2"};

  // Row and file commands.
  vb::CommandButton Command3{*this, "Command3"};
  vb::CommandButton Command8{*this, "Command8"};
  vb::CommandButton Command9{*this, "Command9"};
  vb::CommandButton Command10{*this, "Command10"};
  vb::Frame Frame2{*this, "Frame2"};
  vb::CommandButton Command5{Frame2, "Command5"};
  vb::CommandButton Command6{Frame2, "Command6"};

  // The section table and its cell editor.
  vb::FlexGrid fa{*this, "fa"};
  vb::TextBox Text{*this, "Text"};

  // Print choices.
  vb::Label Label6{*this, "Label6"};
  vb::Frame Frame13{*this, "Frame13"};
  vb::OptionButton Option7{Frame13, "Option7"};
  vb::OptionButton Option8{Frame13, "Option8"};
  vb::Frame Frame10{*this, "Frame10"};
  vb::ComboBox Combo3{Frame10, "Combo3"};
  vb::ComboBox Combo4{Frame10, "Combo4"};
  vb::Label Label7{*this, "Label7"};
  vb::Frame Frame8{*this, "Frame8"};
  vb::OptionButton Option5{Frame8, "Option5"};
  vb::OptionButton Option6{Frame8, "Option6"};
  vb::Frame Frame6{*this, "Frame6"};
  vb::TextBox Text5{Frame6, "Text5"};
  vb::Frame Frame14{*this, "Frame14"};
  vb::TextBox Text3{Frame14, "Text3"};
  vb::Label Label8{*this, "Label8"};
  vb::Frame Frame9{*this, "Frame9"};
  vb::OptionButton Option9{Frame9, "Option9"};
  vb::OptionButton Option10{Frame9, "Option10"};
  vb::Frame Frame16{*this, "Frame16"};
  vb::OptionButton Option11{Frame16, "Option11"};
  vb::OptionButton Option12{Frame16, "Option12"};

  vb::CommandButton Command21{*this, "Command21"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command1{*this, "Command1"};

  // The section panel over the print choices, with one set of fields per shape.
  PanelHeadPlace panelHeadPlace_{*this};
  PanelFieldsPlace panelFieldsPlace_{*this};
  vb::ControlArray<vb::Label> Label9{"Label9"};    // captions of the single set
  vb::ControlArray<vb::Label> Label10{"Label10"};  // captions of the compound set
  vb::TextBox Text11{Frame3, "Text11"};
  vb::TextBox Text12{Frame3, "Text12"};
  vb::TextBox Text9{Frame3, "Text9"};
  vb::TextBox Text10{Frame3, "Text10"};
  vb::TextBox Text13{Frame3, "Text13"};
  vb::TextBox Text14{Frame3, "Text14"};
  vb::TextBox Text24{Frame3, "Text24"};
  vb::TextBox Text25{Frame3, "Text25"};

  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};
  vb::MenuArray mniED{"mniED"};
  vb::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  vb::Integer CurrentSection = 0;
  vb::Integer CurrentSectionColumn = 0;

  // Screen procedures.
  void Hdisp(vb::Single unused = 0);
  void RedimD();
  void InsertDelete(vb::Integer& insert, vb::Integer& remove);
  void Tanfuku1(vb::Integer& section);
  void Tanfuku2(vb::Integer& section);
  void CutNonUniformGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2, vb::Integer table);
  void CopyNonUniformGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2, vb::Integer table);
  void PasteNonUniformGridCells(vb::Long c1, vb::Long r1, vb::Integer table);
  // Whether the results in the section arrays follow the inputs shown.
  bool ResultCurrent() const { return resultCurrent_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  struct SectionField;
  void LayOut();
  void LayOutPanel();
  void WireConditionFields();
  void WireSectionField(const SectionField& f);
  void WireSectionFields();
  void WireNameField(vb::TextBox& name, vb::TextBox& distance);
  void WireOptions();
  void WireTable();
  void ShowConditions();
  void ShowStartLevelField();
  void ApplyShape(vb::Integer shape);
  void ColourHeadings();
  void FillPanel(vb::Integer section);
  // The current section's set of the table's shape (compound, else single) in the panel.
  void FillPanelByShape();
  // The same under the current section's number.
  void ShowPanelSection();
  void OpenPanel();
  void ClosePanel();
  // false: refused, the section keeps its value. A pasted cell's distance is not held against its
  // neighbours one by one (the calculation checks the pasted order).
  bool StoreCell(vb::Long row, vb::Long col, bool pasted = false);
  void StoreOpenEdit();
  void ApplyPrintChoice(bool printing);
  void SetCalcPicture(const char* file);
  void OpenFile();
  void SaveFile();
  void ClearValues();
  void Calculate();
  void LeaveToMenu();
  // A failed check or stop, with its message; true when the profile was computed.
  bool Compute();
  void MarkStale() { resultCurrent_ = false; }
  // Focus moves only to a shown control of the shown window.
  void FocusIfShown(vb::Control& c);
  void PutCell(vb::Long row, vb::Long col);

  print::PrintSettingsPanel panel_;
  vb::Integer MenuChoice = 0;
  bool resultCurrent_ = false;
};
inline vb::FormRef<FutoryuKeisanForm> FutoryuKeisan;

}  // namespace tools
