#pragma once
// The basic settings screen "基本設定": calculation method, accuracy of results and start values
// of the main window, in one variant per design mode (ZOption for TARVO1, ZOptionT2 for TARVO2).
// Every choice changes its global at once; OK writes the settings record and closes.
#include <array>

#include "platform/forms/vbforms.h"

namespace app {

class BasicSettingsForm : public vb::Form {
 public:
  // Frames of the groups (both variants; each variant shows its own).
  vb::Frame Frame1{*this, "Frame1"};    // hand-over (TARVO1)
  vb::Frame Frame2{*this, "Frame2"};    // level-discharge-storage table
  vb::Frame Frame3{Frame2, "Frame3"};   // level pitch
  vb::Frame Frame4{Frame2, "Frame4"};   // print pitch
  vb::Frame Frame5{*this, "Frame5"};    // discharge accuracy
  vb::Frame Frame6{*this, "Frame6"};    // area accuracy
  vb::Frame Frame7{*this, "Frame7"};    // decimals of b
  vb::Frame Frame8{*this, "Frame8"};    // order of the automatic choice (TARVO1)
  vb::Frame Frame9{*this, "Frame9"};    // initial stage count (TARVO1)
  vb::Frame Frame10{*this, "Frame10"};  // cut-off time
  vb::Frame Frame11{*this, "Frame11"};  // preferred extension (TARVO1)
  vb::Frame Frame12{*this, "Frame12"};  // section above the bank (TARVO2)
  vb::Frame Frame13{*this, "Frame13"};  // start-section level pitch (TARVO2)
  vb::Frame Frame14{*this, "Frame14"};  // discharge formula against the river level (TARVO2)

  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::Label Label1{Frame1, "Label1"};
  vb::Label Label2{Frame1, "Label2"};
  vb::Label Label3{Frame1, "Label3"};
  vb::OptionButton Option24{Frame2, "Option24"};
  vb::OptionButton Option25{Frame2, "Option25"};
  vb::OptionButton Option8{Frame3, "Option8"};
  vb::OptionButton Option9{Frame3, "Option9"};
  vb::OptionButton Option10{Frame3, "Option10"};
  vb::OptionButton Option11{Frame3, "Option11"};
  vb::OptionButton Option18{Frame4, "Option18"};
  vb::OptionButton Option19{Frame4, "Option19"};
  vb::Label Label4{Frame2, "Label4"};
  vb::Label Label5{Frame2, "Label5"};
  vb::Label Label6{Frame2, "Label6"};
  vb::OptionButton Option16{Frame5, "Option16"};
  vb::OptionButton Option17{Frame5, "Option17"};
  vb::OptionButton Option20{Frame6, "Option20"};
  vb::OptionButton Option21{Frame6, "Option21"};
  vb::OptionButton Option3{Frame7, "Option3"};
  vb::OptionButton Option4{Frame7, "Option4"};
  vb::Label Label7{Frame8, "Label7"};
  vb::Label Label8{Frame8, "Label8"};
  vb::Label Label9{Frame8, "Label9"};
  vb::Label Label10{Frame8, "Label10"};
  vb::Label Label11{Frame8, "Label11"};
  vb::ComboBox Combo1{Frame8, "Combo1"};
  vb::ComboBox Combo2{Frame8, "Combo2"};
  vb::ComboBox Combo3{Frame8, "Combo3"};
  vb::ComboBox Combo4{Frame9, "Combo4"};
  vb::Label Label12{Frame10, "Label12"};
  vb::ComboBox Combo6{Frame10, "Combo6"};
  vb::OptionButton Option26{Frame11, "Option26"};
  vb::OptionButton Option27{Frame11, "Option27"};
  vb::OptionButton Option28{Frame11, "Option28"};
  vb::OptionButton Option5{Frame12, "Option5"};
  vb::OptionButton Option6{Frame12, "Option6"};
  vb::ComboBox Combo5{Frame13, "Combo5"};
  vb::Label Label13{Frame13, "Label13"};
  vb::OptionButton Option13{Frame14, "Option13"};
  vb::OptionButton Option14{Frame14, "Option14"};
  vb::CommandButton Command1{*this, "Command1"};
  vb::CommandButton Command21{*this, "Command21"};

  bool IsTarvo2() const { return tarvo2_; }

 protected:
  explicit BasicSettingsForm(bool tarvo2);
  void Form_Load() override;

 private:
  void LayOutSharedGroups();
  void LayOutTarvo1();
  void LayOutTarvo2();
  void SelectStored();
  void FillLists();
  void ShowListValue(vb::ComboBox& list, vb::Integer value, vb::Integer count, vb::Integer& setting,
                     vb::Integer fallback);
  void TableChoice(vb::Integer value);
  void Combo2_Click();
  void Combo3_Click();
  void ListKeyDown(vb::ComboBox& from, vb::Integer& KeyCode);
  void Command1_Click();
  void Command21_Click();
  bool WriteRecord();
  bool SnapshotChanged() const;

  bool tarvo2_;
  bool showingRepair_ = false;
  bool focusOkAfterClick_ = false;
  std::array<vb::Integer, 13> snapshot_{};
  vb::Integer openingAutoHydro_ = 0;
};

class ZOptionForm : public BasicSettingsForm {
 public:
  ZOptionForm() : BasicSettingsForm(false) {}
};
class ZOptionT2Form : public BasicSettingsForm {
 public:
  ZOptionT2Form() : BasicSettingsForm(true) {}
};

inline vb::FormRef<ZOptionForm> ZOption;
inline vb::FormRef<ZOptionT2Form> ZOptionT2;

// A valid order of the automatic choice: three different criteria, never both 1 and 2.
bool OptimumCaseOrderValid(vb::Integer second, vb::Integer third, vb::Integer fourth);

inline constexpr const char* kOrderConflictMessage = "他のケースを選択してください";
inline constexpr const char* kOrderInvalidMessage = "自動選択順序に誤りがあります\r\nオリフィス断面仮定Caseの最適解";

// Writes the settings record; on failure asks whether to try again. Returns whether it was
// written. The settings stay in memory either way.
bool WriteSettingsRecordWithRetry();

}  // namespace app
