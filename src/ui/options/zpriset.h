#pragma once
// The print-settings screen "プリンターの設定": printer, font, size, page numbering, colour,
// duplex, orientation and preview. Every choice changes the shared settings at once; OK turns the
// size into its scale, writes "SystemData/Zedu.prn" and closes. There is no cancel.
#include "platform/forms/vbforms.h"

namespace ui {

class ZPriSetForm : public vb::Form {
 public:
  ZPriSetForm();

  vb::Frame Frame1{*this, "Frame1"};
  vb::Frame Frame17{Frame1, "Frame17"};
  vb::ComboBox Combo1{Frame17, "Combo1"};
  vb::Frame Frame20{Frame1, "Frame20"};
  vb::ComboBox Combo2{Frame20, "Combo2"};
  vb::Frame Frame3{Frame1, "Frame3"};
  vb::ComboBox Combo3{Frame3, "Combo3"};
  vb::Frame Frame21{Frame1, "Frame21"};
  vb::OptionButton Option5{Frame21, "Option5"};
  vb::OptionButton Option6{Frame21, "Option6"};
  vb::Frame Frame4{Frame1, "Frame4"};
  vb::TextBox Text3{Frame4, "Text3"};
  vb::Frame Frame5{Frame1, "Frame5"};
  vb::TextBox Text4{Frame5, "Text4"};
  vb::Frame Frame6{Frame1, "Frame6"};
  vb::ComboBox Combo4{Frame6, "Combo4"};
  vb::Frame Frame7{Frame1, "Frame7"};
  vb::ComboBox Combo5{Frame7, "Combo5"};
  vb::Frame Frame22{Frame1, "Frame22"};
  vb::OptionButton Option7{Frame22, "Option7"};
  vb::OptionButton Option8{Frame22, "Option8"};
  vb::Frame Frame8{Frame1, "Frame8"};
  vb::OptionButton Option11{Frame8, "Option11"};
  vb::OptionButton Option12{Frame8, "Option12"};
  vb::Frame Frame15{Frame1, "Frame15"};
  vb::OptionButton Option1{Frame15, "Option1"};
  vb::OptionButton Option2{Frame15, "Option2"};
  vb::Frame Frame23{Frame1, "Frame23"};
  vb::OptionButton Option3{Frame23, "Option3"};
  vb::OptionButton Option4{Frame23, "Option4"};
  vb::Frame Frame2{Frame1, "Frame2"};
  vb::OptionButton Option9{Frame2, "Option9"};
  vb::OptionButton Option10{Frame2, "Option10"};
  vb::CommandButton Command21{*this, "Command21"};

 protected:
  void Form_Load() override;

 private:
  void Command21_Click();
  void Option4_Click();
  void Option9_Click();
  void Option5_Click();
  void ListEnter(vb::ComboBox& list, vb::Control& next);
  vb::OptionButton& ChosenPageNumbers();
  vb::OptionButton& ChosenColour();
  vb::OptionButton& ChosenDuplex();
  vb::OptionButton& ChosenOrientation();
};

inline vb::FormRef<ZPriSetForm> ZPriSet;

}  // namespace ui

namespace model {
// Position (1-3) of the chosen size in the size list; only the settings screen uses it.
extern vb::Single PrintFontSizeIndex;
// "ポイント１０", "ポイント１０．５", "ポイント１１".
extern const char* const PrintFontSizeTexts[3];
}  // namespace model

namespace ui {

// The three font sizes of the size list, as scales (position 1-3); 0 for any other position.
vb::Single PrintFontScaleOfSize(vb::Single sizeIndex);
// The size-list position (1-3) of a scale; 0 when it is none of the three.
vb::Single PrintFontSizeIndexOfScale(vb::Single scale);

}  // namespace ui
