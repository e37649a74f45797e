/*
 * Declares one form class that serves two screens: the two derived classes differ only in the form
 * name and the flag they hand to the protected constructor, which keeps the flag for the shared
 * methods. Load, activation and the private handlers therefore exist once. Other screens reach the
 * two forms through the shared form references and read the item count, the end time limit and the
 * changed flag through getters, while the state itself stays private.
 */
#pragma once
// The hydrograph output screen "ハイドロファイル出力" of a calculated pond: whether its outflow
// hydrograph is output, the adopted case, the outlet items summed into it and its end time, and
// the writing of the hydrograph file. The two-tank screen takes its cases and items from the
// two-tank facility rows.
#include "platform/forms/vbforms.h"

namespace ui {

class HydroOutputForm : public vb::Form {
 public:
  vb::Label Label3{*this, "Label3"};
  vb::Label Label1{*this, "Label1"};
  vb::Label Label12{*this, "Label12"};
  vb::Label Label9{*this, "Label9"};
  vb::Label Label2{*this, "Label2"};
  // C++ initialises members in the order they are declared, so this frame has to stand above
  // Option23 and Option24, which take it as their parent.
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option23{Frame1, "Option23"};
  vb::OptionButton Option24{Frame1, "Option24"};
  vb::Label Label6{*this, "Label6"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label5{*this, "Label5"};
  vb::ComboBox Combo1{*this, "Combo1"};
  vb::Label Label7{*this, "Label7"};
  vb::Label Label8{*this, "Label8"};
  vb::Label Label22{*this, "Label22"};
  vb::Label Label23{*this, "Label23"};
  vb::Label Label10{*this, "Label10"};
  // A control array gets just a name here. Its elements receive an index and a parent when they
  // are loaded, so an element must be loaded before it is used.
  vb::ControlArray<vb::Label> Label11{"Label11"};
  vb::ControlArray<vb::Frame> Frame3{"Frame3"};
  vb::ControlArray<vb::OptionButton> Option1{"Option1"};
  vb::ControlArray<vb::OptionButton> Option2{"Option2"};
  vb::Label Label24{*this, "Label24"};
  vb::TextBox Text5{*this, "Text5"};
  vb::Label Label25{*this, "Label25"};
  vb::Label Label26{*this, "Label26"};
  vb::Label Label27{*this, "Label27"};
  vb::Label Label28{*this, "Label28"};
  vb::CommandButton Command1{*this, "Command1"};
  vb::Frame Frame2{*this, "Frame2"};
  vb::Label Label14{Frame2, "Label14"};
  vb::Label Label13{Frame2, "Label13"};
  vb::CommandButton Command3{*this, "Command3"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command4{*this, "Command4"};
  vb::CommandButton Command21{*this, "Command21"};

  vb::Integer ItemCount() const { return itemCount_; }
  vb::Single EndTimeLimit() const { return endTimeLimit_; }
  bool SettingsChanged() const { return settingsChanged_; }

 protected:
  HydroOutputForm(const char* name, bool twoTank);
  void Form_Load() override;
  void Form_Activate() override;

 private:
  vb::Integer FacilityCount() const;
  vb::Integer CaseCount() const;
  bool PeakCutItem() const;
  vb::Integer ItemType(vb::Integer item) const;
  vb::Single ReferenceTime(vb::Integer adoptedCase) const;
  vb::String CaseLine(vb::Integer i, bool withVerdict) const;
  void AdoptCase();
  void LayOutItems();
  void ShowEndTime();
  void FileOutputOn();
  void FileOutputOff();
  void ChooseCaseLine();
  void EndTimeGotFocus();
  void WriteFile();
  void Leave();
  void ItemNoMouseUp(vb::Integer row);

  // This has no default value, unlike the flags and numbers below, so the constructor must set it.
  bool twoTank_;
  vb::Integer itemCount_ = 0;
  // Room for six lines, indexes 0 to 5.
  vb::String caseLines_[6];
  vb::Single endTimeLimit_ = 0;
  bool fileWritten_ = false;
  bool settingsChanged_ = false;
  vb::Single valueAtFocus_ = 0;
};

class KsogofileoutForm : public HydroOutputForm {
 public:
  KsogofileoutForm() : HydroOutputForm("ksogofileout", false) {}
};
class KsogofileoutToshiGataForm : public HydroOutputForm {
 public:
  KsogofileoutToshiGataForm() : HydroOutputForm("ksogofileoutToshiGata", true) {}
};

// As inline variables these are one object each for the whole program, however many sources
// include the header.
inline vb::FormRef<KsogofileoutForm> Ksogofileout;
inline vb::FormRef<KsogofileoutToshiGataForm> KsogofileoutToshiGata;

inline constexpr const char* kCaseNotSelectableMessage = "自動計算を行った後はその時選択\r\nしたﾃﾞｰﾀ以外は選択できません";
inline constexpr const char* kEndTimeTooLateMessage = "指定時刻は､参考時間の長い方より短く";
inline constexpr const char* kNoHydrographFileQuestion = "ハイドロファイルの出力は必要ありませんか";
inline constexpr const char* kHydrographNotWrittenMessage = "ハイドロファイルを出力できませんでした";

}  // namespace ui
