#pragma once
// The per-pond menu "各池のﾃﾞｰﾀ入力・計算": the clicked pond's data file, facility kind and travel
// time to the pond downstream, and the ways on: data entry, input by a file, hydrograph output.
#include "platform/dialogs/common_dialog.h"
#include "platform/forms/vbforms.h"

namespace ui {

class ZikeInKeiForm : public vb::Form {
 public:
  ZikeInKeiForm();

  vb::Label Label17{*this, "Label17"};
  vb::Label Label16{*this, "Label16"};
  vb::Label Label13{*this, "Label13"};
  vb::ComboBox Combo1{*this, "Combo1"};
  vb::Label Label23{*this, "Label23"};
  vb::TextBox Text1{*this, "Text1"};
  vb::CommandButton Command2{*this, "Command2"};
  vb::CommandButton Command1{*this, "Command1"};
  vb::CommandButton Command3{*this, "Command3"};
  vb::CommandButton Command4{*this, "Command4"};
  vb::CommonDialog CommonDialog1{*this, "CommonDialog1"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void Hyoji();
  void Combo1_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  vb::Single timeAtFocus_ = 0;
};

inline vb::FormRef<ZikeInKeiForm> ZikeInKei;

// A pond whose inflow is given as a hydrograph (stage 1 of a two-stage network without the
// automatic hand-over) rather than entered in full.
bool IsHydrographCell();

inline constexpr const char* kNoDataFileMessage = "ファイルがありません";
inline constexpr const char* kAutoDesignShownMessage = "自動計算メニューのなし(解除)に設定してください";
inline constexpr const char* kTravelTimeRangeMessage = "0＜HHL≦120の数値を入力のこと";

}  // namespace ui
