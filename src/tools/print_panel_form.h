#pragma once
// The base of the single-calculation tool screens that carry the print panel: its controls,
// declared once. The screens give some of them other names; those come in as data.
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/forms/vbforms.h"
#include "ui/common/placed_controls.h"

namespace tools {

// The names a screen gives the panel's controls. The "計算結果の印刷" label (some screens hold it
// in a control array) and the page-number boxes stay the screen's own members.
struct PrintPanelNames {
  const char* printFrame = "Frame1";   // "計算結果の印刷" 有/無
  const char* printOn = "Option1";
  const char* printOff = "Option2";
  const char* printerFrame = "Frame3";
  const char* pageNumbers = "";        // the "ページ番号の印刷" label
  const char* pageFrame = "Frame4";
  const char* paper = "";              // the "Ａ４用紙の方向" label
  const char* paperFrame = "Frame5";
  const char* portrait = "Option9";
  const char* landscape = "Option10";
  const char* previewOn = "Option11";
  const char* previewOff = "Option12";
};

class PrintPanelForm : public vb::Form {
 public:
  // Under the names every screen gives them, or under what they are where the names differ.
  vb::Frame printFrame;
  vb::OptionButton printOn;
  vb::OptionButton printOff;
  vb::Frame printerFrame;
  vb::ComboBox Combo1{printerFrame, "Combo1"};
  vb::ComboBox Combo2{printerFrame, "Combo2"};
  vb::Label pageNumbersLabel;
  vb::Frame pageFrame;
  vb::OptionButton Option5{pageFrame, "Option5"};
  vb::OptionButton Option6{pageFrame, "Option6"};
  vb::Frame Frame15{*this, "Frame15"};
  vb::Frame Frame14{*this, "Frame14"};
  vb::Label paperLabel;
  vb::Frame paperFrame;
  vb::OptionButton portrait;
  vb::OptionButton landscape;
  vb::Frame Frame13{*this, "Frame13"};
  vb::OptionButton previewOn;
  vb::OptionButton previewOff;
  // The screen's boxes in Frame15 and Frame14.
  vb::TextBox* startNumber = nullptr;
  vb::TextBox* startPage = nullptr;

 protected:
  PrintPanelForm(const vb::String& formName, const PrintPanelNames& names);

  // A member of the screen where the panel stands among its controls, after the screen's boxes
  // in Frame15 and Frame14: the panel, created first by this base, takes that place in the
  // creation order (which gives the tab order and z-order), each box after its group; `before`
  // and `after`, controls of the screen's bases that stand next to it, around it in their order.
  struct PanelPlace : ui::PlacedHere {
    PanelPlace(PrintPanelForm& form, vb::TextBox& startNumber, vb::TextBox& startPage,
               std::initializer_list<vb::Control*> before = {}, std::initializer_list<vb::Control*> after = {});
  };

 private:
  std::vector<vb::Control*> PanelOrder(vb::TextBox& startNumber, vb::TextBox& startPage,
                                       std::initializer_list<vb::Control*> before,
                                       std::initializer_list<vb::Control*> after);

  std::vector<vb::Control*> panelControls_;
};

// The screens that name the printer and page-number frames Frame3 and Frame4, the orientation
// Option9/Option10 and the preview Option11/Option12.
class UsualNamesPrintPanelForm : public PrintPanelForm {
 public:
  vb::Frame& Frame3 = printerFrame;
  vb::Frame& Frame4 = pageFrame;
  vb::OptionButton& Option9 = portrait;
  vb::OptionButton& Option10 = landscape;
  vb::OptionButton& Option11 = previewOn;
  vb::OptionButton& Option12 = previewOff;

 protected:
  using PrintPanelForm::PrintPanelForm;
};

// The title of a tool screen over its inputs: large, on green, at the top left.
void LayOutToolTitle(vb::Label& title, vb::Single width, vb::Single height);

// A tool screen's window (its caption, a fixed border, the client size) and its title band: the
// element 1 of `title`, loaded here, green at 12 points in the top left corner.
vb::Label& SetUpToolScreen(vb::Form& f, const char* caption, vb::Single width, vb::Single height,
                           vb::ControlArray<vb::Label>& title, vb::Single titleWidth, vb::Single titleHeight = 360);

// The picture `file` of the data folder's picture folder on the next button; a missing file only
// costs the picture.
void SetNextPicture(vb::CommandButton& next, const char* file);

// The "計算結果の印刷" pair of a screen whose next button shows the choice by its picture: after the
// panel's own step (its handlers attached first), the picture "NOTE14.ICO" or "POINT04.ICO", then
// `shown`. Releasing "有" moves on to the printer list.
void WirePrintChoice(PrintPanelForm& f, vb::CommandButton& next, std::function<void()> shown);

}  // namespace tools
