#pragma once
// The design-type screen: the design kind of the current pond among the kinds of the design mode,
// the conventional or two-tank pond, the technical standards of the kind, and the facility type
// derived from it.
#include "platform/forms/vbforms.h"

namespace app {

class SekkeishuruiForm : public vb::Form {
 public:
  SekkeishuruiForm();

  vb::Label Label1{*this, "Label1"};  // "設計の種類選択"
  vb::Label Label2{*this, "Label2"};  // "施設の種類"
  // Groups of mode TARVO1 and of mode TARVO2.
  vb::Frame Frame1{*this, "Frame1"};  // storage, TARVO1
  vb::Frame Frame2{*this, "Frame2"};  // infiltration, TARVO1
  vb::Frame Frame3{*this, "Frame3"};  // no facility, TARVO1
  vb::Frame Frame4{*this, "Frame4"};  // storage, TARVO2
  vb::Frame Frame5{*this, "Frame5"};  // infiltration, TARVO2
  vb::Frame Frame6{Frame1, "Frame6"};  // the two-tank choice
  vb::OptionButton Option5{Frame6, "Option5"};
  vb::OptionButton Option6{Frame6, "Option6"};
  vb::ControlArray<vb::CommandButton> Command3{"Command3"};
  vb::Frame Frame7{*this, "Frame7"};  // technical standards
  vb::ControlArray<vb::Label> Label4{"Label4"};
  vb::Label Label5{*this, "Label5"};  // the note
  vb::Label Label7{*this, "Label7"};  // TARVO1 explanation
  vb::CommandButton Command21{*this, "Command21"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command1{*this, "Command1"};
  vb::CommandButton Command4{*this, "Command4"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void SetUpForMode();
  void ChooseKind(vb::Integer kind);
  void SetCaptionFromKind();
  void Option5_Click();
  void Option6_Click();
  void GoBack();
  void GoNext();
  void GoMenu();
  bool focusNextAfterClick_ = false;
};

inline vb::FormRef<SekkeishuruiForm> Sekkeishurui;

// The kind buttons' mark: light magenta.
inline constexpr vb::Long kKindMarkColor = 0xFF00FF;

inline constexpr const char* kHousingInfiltrationStandard = " 宅地開発に伴い設置される浸透施設等設置技術指針 日本宅地開発協会";
inline constexpr const char* kGuidelineInfiltrationStandard =
    " 雨水浸透施設技術指針(案)調査・計画編   (社)雨水貯留浸透技術協会";
inline constexpr const char* kDetentionPondStandard = " 防災調節池等技術基準(案) 日本河川協会";
inline constexpr const char* kSewerPondStandard = " 下水道雨水調整池技術基準(案) 日本下水道協会";
inline constexpr const char* kBasinStorageStandard = " 流域貯留施設等技術指針(案) 日本河川協会";
inline constexpr const char* kTwoTankPeakCutMessage = "熊本県のピークカット方式と２槽式洪水調節池の設計\r\nは同時選択できません";
inline constexpr const char* kTwoTankGuidelineMessage =
    "雨水浸透施設技術指針(案)-（社）\r\n雨水貯留浸透技術協会による浸透計算を\r\n使用する(推奨)に設定のこと";
// A two-tank pond's facilities (the inflow tank's outlets and the weir to the regulating pond)
// have no input screen: the choice says so instead of leading to a calculation that refuses.
inline constexpr const char* kTwoTankFromFileMessage =
    "２槽式洪水調節池の施設(流入槽の放流施設と調節池への越流堰)は､\r\n"
    "この入力画面からは入力できません｡\r\n"
    "２槽式の施設を持つ池のデータファイルを開いて入力･計算してください";

// The facility type of a kind: 1 infiltration, 2 storage, 3 both, 5 no facility (0 for others).
vb::Integer FacilityTypeOfKind(vb::Integer kind);

}  // namespace app
