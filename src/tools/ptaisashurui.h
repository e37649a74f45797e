#pragma once
// The first screen of the planned sediment volume: the method, by construction work-zone areas
// or with the deposit removed every year.
#include <functional>

#include "tools/chain_screen_form.h"

namespace tools {

class PtaisashuruiForm : public KindChoiceForm {
 public:
  PtaisashuruiForm();

  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  FootPlace footPlace_{*this, {&Command1, &Command4, &Command20, &Command21}};

 protected:
  void Form_Load() override;

 private:
  void Next();
  void Previous();
};
inline vb::FormRef<PtaisashuruiForm> Ptaisashurui;

// What the sediment screens share: the screens they go on to (by name, through the named-entry
// table), the ways back out of the chain and their numeric fields.
void ShowSedimentChainScreen(const vb::String& name);
// "当初", "前画面" and "ﾒﾆｭｰ" of the input screens.
void LeaveSedimentChainToStart(vb::Form& screen);
void LeaveSedimentChainBack(vb::Form& screen);
void LeaveSedimentChainToMenu(vb::Form& screen);
// Reached from hfv the screen has neither start nor menu button and takes the pond's caption.
void ShowSedimentChainTitle(vb::Form& screen, vb::CommandButton& start, vb::CommandButton& menu);

// The refusal of a sediment entry: (a beep and) the quantity and the rule on two lines, without a
// title of its own.
void RefuseSedimentEntry(const char* subject, const char* rule, bool beep);

// A numeric entry field of the sediment screens: a value the entry rule and the field's own take
// is stored, a refused one leaves the earlier value. Whole-number fields round halves to even.
struct SedimentField {
  vb::TextBox* box = nullptr;
  const char* mask = "";
  bool areaMask = false;  // the areas' mask of the settings in place of `mask`
  bool whole = false;
  std::function<double()> value;
  std::function<void(double)> store;
  std::function<bool(double)> valid;
  const char* subject = "";
  const char* rule = "";
  bool beep = true;
  // Enter with a refused value; absent: the focus stays.
  std::function<void()> refusedEnter;
  // Enter with an accepted value, after the box was right-justified: moves the focus on.
  std::function<void()> accepted;
};
void WireSedimentField(SedimentField field);
// The value under the mask, right-aligned by the box's maximum length.
void ShowSedimentValue(vb::TextBox& box, double value, const vb::String& mask);
// The name field of an item: shown and selected on focus, stored on Enter and when left.
void WireSedimentNameField(vb::TextBox& box, int item, std::function<void()> accepted);

inline constexpr const char* kSedimentCountSubject = "項目数は";
inline constexpr const char* kSedimentCountRule = "１～４までの整数を入力のこと";
inline constexpr const char* kSedimentVtSubject = "単位堆砂量は";
inline constexpr const char* kSedimentRangeRule = "0より大きく10000より小さい数値を入力のこと";
inline constexpr const char* kSedimentYearsRule = "１～５０までの整数を入力のこと";
// Whether the item count is one the calculations and the four-column controls can take.
bool SedimentItemCountValid();
// The item-count field of both input screens: shown and selected on focus; Enter with a count of
// 1-4 calls accepted (defaults and columns for the count) and moves on to next; a refused count
// is said and becomes 1; leaving stores the count and says a refused one.
// The print choice of both input screens: "有"/"無" set the next button's icon and caption
// ("印刷", or "戻る"/"次画面"/"実行" by where the tool was opened from).
void WireSedimentPrintOptions(vb::OptionButton& printOn, vb::OptionButton& printOff, vb::ComboBox& printer,
                              vb::CommandButton& next);
void WireSedimentItemCountField(vb::TextBox& count, vb::TextBox& next, std::function<void()> accepted);

}  // namespace tools
