#pragma once
// The print-content screen of the design report "結果のプリントアウトの内容指定": whether the
// results are printed, which chapters, all cases or the adopted one, which ponds (on a small
// network diagram), the graph limits, the level decimals, the level-volume table and the cover
// date. It prints nothing itself: it leaves the choices and a print request (PrintRequest 1 print,
// 2 preview) for the main window's next activation.
#include <array>

#include "platform/forms/vbforms.h"

namespace ui {

class ZprintOutForm : public vb::Form {
 public:
  ZprintOutForm();

  // Print yes / no.
  vb::Label Label52{*this, "Label52"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  // Chapters: caption labels and one "有"/"無" pair per chapter in Frame7(i - 1).
  vb::Label Label13{*this, "Label13"};
  vb::Label Label41{*this, "Label41"};
  vb::Label Label51{*this, "Label51"};
  vb::Label Label42{*this, "Label42"}, Label43{*this, "Label43"}, Label44{*this, "Label44"},
      Label45{*this, "Label45"}, Label46{*this, "Label46"}, Label47{*this, "Label47"}, Label48{*this, "Label48"},
      Label49{*this, "Label49"}, Label50{*this, "Label50"}, Label21{*this, "Label21"};
  vb::CommandButton Command2{*this, "Command2"};  // the table of chapter 8: "有" / "無"
  vb::ControlArray<vb::Frame> Frame7{"Frame7"};
  vb::ControlArray<vb::OptionButton> Option13{"Option13"};
  vb::ControlArray<vb::OptionButton> Option14{"Option14"};
  // Cases.
  vb::Label Label11{*this, "Label11"};
  vb::Frame Frame2{*this, "Frame2"};
  vb::OptionButton Option3{Frame2, "Option3"};
  vb::OptionButton Option4{Frame2, "Option4"};
  // Level decimals.
  vb::Frame Frame3{*this, "Frame3"};
  // Graph limits.
  vb::Frame Frame6{*this, "Frame6"};
  vb::OptionButton Option5{Frame6, "Option5"};
  vb::OptionButton Option6{Frame6, "Option6"};
  // Arrays after the frames that hold their elements (they go first when the screen is destroyed).
  vb::ControlArray<vb::Label> Label12{"Label12"};  // 0-4 limit rows, 5-7 their headings, 8 decimals
  vb::ControlArray<vb::OptionButton> Option7{"Option7"};
  vb::ControlArray<vb::Label> Label15{"Label15"};  // the initial values
  vb::TextBox Text1{Frame6, "Text1"}, Text2{Frame6, "Text2"}, Text3{Frame6, "Text3"}, Text4{Frame6, "Text4"},
      Text5{Frame6, "Text5"};
  vb::Label Label14{Frame6, "Label14"};
  // Pond choice on the network diagram.
  vb::Frame Frame14{*this, "Frame14"};
  vb::CommandButton Command5{Frame14, "Command5"};
  vb::CommandButton Command6{Frame14, "Command6"};
  vb::ComboBox Combo1{Frame14, "Combo1"};
  vb::ControlArray<vb::Label> Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"},
      Label5{"Label5"}, Label6{"Label6"}, Label7{"Label7"}, Label8{"Label8"}, Label9{"Label9"};
  vb::ControlArray<vb::Label> Label10{"Label10"};  // the final pond of ten stages, element 5
  vb::ControlArray<vb::Line> Line1{"Line1"}, Line2{"Line2"}, Line3{"Line3"}, Line4{"Line4"}, Line5{"Line5"},
      Line6{"Line6"}, Line7{"Line7"}, Line8{"Line8"}, Line9{"Line9"};
  vb::Label Label20{*this, "Label20"};
  // Buttons.
  vb::CommandButton Command1{*this, "Command1"};
  vb::CommandButton Command3{*this, "Command3"};
  vb::CommandButton Command21{*this, "Command21"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command7{*this, "Command7"};
  vb::CommandButton Command4{*this, "Command4"};

  // The chapter caption labels 1-10.
  vb::Label& ChapterLabel(int chapter);
  // The label of the pond at (stage, position) of the diagram; nullptr outside it.
  vb::Label* PondLabel(long stage, long position);
  vb::Line* PondLine(long stage, long position);
  vb::TextBox& LimitField(int row);  // 0 time … 4 discharge

  // The diagram (layout, colours), the upper rows' positions, a click on a pond.
  void Settei();
  void Bancolor();
  void IKEBHYOJI(vb::Integer mode);
  void LabelClick(vb::Integer stage, vb::Integer position);
  // The confirmation step of "設定了".
  void Com2021();
  // The initial graph limits of the current pond (time, rainfall, level top, level bottom, discharge).
  const std::array<vb::Single, 5>& InitialLimits() const { return initial_; }
  vb::Integer MultiCasePondCount() const { return multiCasePonds_; }
  vb::Integer HasCaseResults() const { return hasCaseResults_; }

 protected:
  void Form_Load() override;

 private:
  void LayOut();
  void LayOutDiagram();
  void WireChapters();
  void WirePondChoice();
  void WireGraphLimits();
  void Option1_Click();
  void Option1_MouseUp();
  void Option2_Click();
  void Option13_Click(vb::Integer Index);
  void Option13_MouseUp(vb::Integer Index);
  void Option14_Click(vb::Integer Index);
  void Option14_MouseUp(vb::Integer Index);
  void Option5_Click();
  void Option6_Click();
  void Command1_Click();
  void Command2_Click();
  void Command21_Click();
  void Command20_Click();
  void CaseButtonsFromChoice();
  void UntickCases();
  void AllChaptersOff();
  void FocusAfterLastChapter();
  // Stage k's unchosen ponds become chosen when no pond of stages 1 … upTo is chosen.
  void DefaultPondChoice(long upTo);
  void Syokichi();
  void TakeGraphLimits();

  vb::Integer multiCasePonds_ = 0;
  vb::Integer hasCaseResults_ = 0;
  std::array<vb::Single, 5> initial_{};
};

inline vb::FormRef<ZprintOutForm> ZprintOut;

// The masks of the five graph-limit rows.
extern const char* const kGraphLimitMasks[5];

}  // namespace ui
