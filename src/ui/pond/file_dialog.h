#pragma once
// The start screen of the single calculations (simple method, sediment volume, design
// infiltration volume, probability rainfall) and of the pond data of mode TARVO2: open the data
// file or start a new input, the title and office name, the special criteria, and on to the first
// screen of the calculation's chain.
#include "platform/dialogs/common_dialog.h"
#include "platform/forms/vbforms.h"

namespace ui {

class FileDialogForm : public vb::Form {
 public:
  FileDialogForm();

  vb::Label Label1{*this, "Label1"};  // the heading
  vb::Frame Frame1{*this, "Frame1"};  // "入力方法"
  vb::CommandButton Command6{Frame1, "Command6"};
  vb::CommandButton Command7{Frame1, "Command7"};
  vb::Label Label2{*this, "Label2"};  // "ﾀｲﾄﾙ名"
  vb::TextBox Text4{*this, "Text4"};
  vb::Label Label3{*this, "Label3"};  // "事業所名"
  vb::TextBox Text5{*this, "Text5"};
  vb::Frame Frame5{*this, "Frame5"};
  vb::Label Label4{Frame5, "Label4"};
  vb::OptionButton Option13{Frame5, "Option13"};
  vb::OptionButton Option14{Frame5, "Option14"};

  vb::Frame Frame21{*this, "Frame21"};
  vb::Frame Frame4{Frame21, "Frame4"};
  vb::OptionButton Option5{Frame4, "Option5"};
  vb::OptionButton Option4{Frame4, "Option4"};
  vb::OptionButton Option3{Frame4, "Option3"};
  vb::Frame Frame8{Frame21, "Frame8"};
  vb::OptionButton Option7{Frame8, "Option7"};
  vb::OptionButton Option12{Frame8, "Option12"};
  vb::OptionButton Option20{Frame8, "Option20"};
  vb::ControlArray<vb::Label> FormulaText{"FormulaText"};
  vb::ControlArray<vb::Line> FormulaLine{"FormulaLine"};
  vb::Frame Frame2{Frame8, "Frame2"};
  vb::OptionButton Option10{Frame2, "Option10"};
  vb::OptionButton Option11{Frame2, "Option11"};
  vb::Frame Frame9{Frame21, "Frame9"};
  vb::OptionButton Option15{Frame9, "Option15"};
  vb::OptionButton Option16{Frame9, "Option16"};
  vb::OptionButton Option9{Frame9, "Option9"};

  vb::Frame Frame22{*this, "Frame22"};
  vb::Frame Frame3{Frame22, "Frame3"};
  vb::OptionButton Option6{Frame3, "Option6"};
  vb::OptionButton Option1{Frame3, "Option1"};
  vb::Frame Frame6{Frame22, "Frame6"};
  vb::OptionButton Option17{Frame6, "Option17"};
  vb::OptionButton Option18{Frame6, "Option18"};
  vb::OptionButton Option19{Frame6, "Option19"};
  vb::ControlArray<vb::Label> SimpleFormulaText{"SimpleFormulaText"};
  vb::ControlArray<vb::Line> SimpleFormulaLine{"SimpleFormulaLine"};

  vb::CommandButton Command21{*this, "Command21"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  void SETTEISET();
  void KanbenInput();
  void TaisaInput();
  void SintoInput();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOut();
  void ShowKindCaption();
  void OpenFile();
  void NewInput();
  void Next();
  void Back();
  void ReadOwnFile(vb::Integer group);
  void FacilityCriterion(vb::Integer fuji, vb::Integer mie);
};

inline vb::FormRef<FileDialogForm> FileDialog;

inline constexpr const char* kChooseFileMessage = "ファイル名を選択してください";

}  // namespace ui
