#pragma once
// The pond data start screen of mode TARVO1: open the pond's data file or start a new input, the
// title and office name, and the special criteria of the data set (entered at the final pond).
#include "platform/dialogs/common_dialog.h"
#include "platform/forms/vbforms.h"

namespace ui {

class ZInputForm : public vb::Form {
 public:
  ZInputForm();

  vb::Frame Frame1{*this, "Frame1"};
  vb::CommandButton Command6{Frame1, "Command6"};
  vb::CommandButton Command7{Frame1, "Command7"};
  vb::Label Label7{*this, "Label7"};
  vb::TextBox Text4{*this, "Text4"};
  vb::Label Label8{*this, "Label8"};
  vb::TextBox Text5{*this, "Text5"};
  vb::Label Label1{*this, "Label1"};

  vb::Frame Frame21{*this, "Frame21"};
  vb::Frame Frame16{Frame21, "Frame16"};
  vb::OptionButton Option6{Frame16, "Option6"};
  vb::OptionButton Option7{Frame16, "Option7"};
  vb::Label Label2{Frame16, "Label2"};
  vb::Frame Frame6{Frame21, "Frame6"};
  vb::OptionButton Option18{Frame6, "Option18"};
  vb::OptionButton Option19{Frame6, "Option19"};
  vb::Frame Frame10{Frame6, "Frame10"};
  vb::OptionButton Option23{Frame10, "Option23"};
  vb::OptionButton Option24{Frame10, "Option24"};
  vb::Frame Frame4{Frame21, "Frame4"};
  vb::OptionButton Option5{Frame4, "Option5"};
  vb::OptionButton Option4{Frame4, "Option4"};
  vb::OptionButton Option3{Frame4, "Option3"};
  vb::Frame Frame9{Frame21, "Frame9"};
  vb::OptionButton Option15{Frame9, "Option15"};
  vb::OptionButton Option14{Frame9, "Option14"};
  vb::OptionButton Option9{Frame9, "Option9"};
  vb::Frame Frame2{Frame21, "Frame2"};
  vb::OptionButton Option1{Frame2, "Option1"};
  vb::OptionButton Option2{Frame2, "Option2"};
  vb::Frame Frame14{Frame2, "Frame14"};
  vb::OptionButton Option10{Frame14, "Option10"};
  vb::OptionButton Option11{Frame14, "Option11"};
  vb::OptionButton Option8{Frame14, "Option8"};
  vb::Label Label3{Frame2, "Label3"};
  vb::Frame Frame8{Frame21, "Frame8"};
  vb::OptionButton Option13{Frame8, "Option13"};
  vb::OptionButton Option12{Frame8, "Option12"};
  vb::OptionButton Option20{Frame8, "Option20"};
  vb::ControlArray<vb::Label> FormulaText{"FormulaText"};
  vb::ControlArray<vb::Line> FormulaLine{"FormulaLine"};
  vb::Frame Frame3{Frame8, "Frame3"};
  vb::OptionButton Option16{Frame3, "Option16"};
  vb::OptionButton Option17{Frame3, "Option17"};

  vb::CommandButton Command4{*this, "Command4"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command21{*this, "Command21"};
  vb::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  // Brings the option buttons in line with the special criteria (each selection runs its rule).
  void SETTEISET();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOut();
  void SetCaptionRule();
  void TitleFields();
  void OpenFile();
  void NewInput();
  void GeneralOrFuji(vb::Integer fuji);
  void Mie();
  void RiverConsidered();
  void KumamotoPeakCut();
  void Option6_MouseUp();
};

inline vb::FormRef<ZInputForm> ZInput;

inline constexpr const char* kPondInputTitle = "厳密解法データ入力";
inline constexpr const char* kGuidelineNeedsNoTableMessage =
    "[水位-放流量-貯留量テーブルの作成有無][する(従来)]には対応していません\r\n"
    "[メニュー][基準等の設定][基本設定]で\r\n"
    "[水位-放流量-貯留量テーブルの作成有無][しない]に設定して下さい";

// The title and office boxes of the pond start screens: the text selected on focus, Enter goes on
// (to the office box when shown, else to `next`) as leaving the title box does; on Enter the box
// may be set left-justified.
void WireTitleOfficeBoxes(vb::TextBox& title, vb::TextBox& office, vb::Control& next, bool leftJustifyOnEnter);

// The input-method buttons "ﾌｧｲﾙを開く" and "新規入力" of the pond start screens, and the chosen one
// marked dark grey (`opened`: the file was opened rather than a new input started).
void CaptionInputMethodButtons(vb::CommandButton& open, vb::CommandButton& fresh);
void MarkInputMethod(vb::Form& form, vb::CommandButton& open, vb::CommandButton& fresh, bool opened);

// The version class of a pond data body (2, 2.5, 3, 3.5, 4, 5, 5.5, 6; 0 for 6.5 and newer).
vb::Single PondVersionClass(vb::Single version);

}  // namespace ui
