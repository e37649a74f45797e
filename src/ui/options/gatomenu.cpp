/*
 * Builds the dialog in code, wires its buttons and keeps the choices in global model settings
 * rather than in the form. The constructor attaches the shared settings panel and then wraps the
 * panel's handlers for the print switch; Form_Load reads the stored settings before the panel is
 * loaded. The buttons that leave set LeavingByButton, unload the form and then open the next
 * screen, if there is one. CalcContext and LevelVolumeToolCall tell whether the dialog serves a
 * tool, which hides two buttons and can restrict closing.
 */
#include "ui/options/gatomenu.h"

#include "platform/forms/common_icon.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/forms/kprinter.h"
#include "print/print_primitives.h"
#include "calc/combined_facility_reduction.h"

namespace ui {

using namespace model;
using vb::Integer;

// SimpleCriterion 1 takes precedence over the calculation type. Type 3 depends on SimpleOnSite as
// well: 2 leads to Gkanoffgraph, any other value to Gkaninp. A type outside 1-5 gives an empty
// name, on which Command20_Click opens nothing.
vb::String SimpleMethodPreviousScreen() {
  if (SimpleCriterion == 1) return "Gkaninp2";
  switch (SimpleCalcType) {
    case 1:
    case 2:
    case 5:
      return "Gkaninp";
    case 3:
      return SimpleOnSite == 2 ? "Gkanoffgraph" : "Gkaninp";
    case 4:
      return "Gteigenryo";
    default:
      return {};
  }
}

GatomenuForm::GatomenuForm() : vb::Form("Gatomenu") {
  SetBorderStyle(vb::vbFixedDialog);
  SetClientSize(7320, 5400);
  Label3.SetCaption("プリントアウトの内容指定");
  Label3.SetFontSize(12);
  Label3.SetFontBold(true);
  Label3.Move(240, 150, 6840, 360);
  Label4.SetCaption("洪水調節計算結果の印刷");
  Label4.Move(240, 720, 2880, 270);
  Frame1.SetBorderStyle(0);
  Frame1.Move(3240, 660, 2400, 360);
  print::PlaceOptionPair(Option1, Option2, 120, 45);
  Label1.SetCaption("プリンター機種の選定");
  Label1.Move(240, 1200, 3240, 255);
  Combo1.Move(240, 1470, 3360, 315);
  Label5.SetCaption("プリンターﾌｫﾝﾄの選定");
  Label5.Move(3720, 1200, 3240, 255);
  Combo2.Move(3720, 1470, 3360, 315);
  Label2.SetCaption("ページ番号の印刷");
  Label2.Move(240, 2040, 2160, 255);
  Frame9.SetBorderStyle(0);
  Frame9.Move(240, 2310, 2160, 330);
  print::PlaceOptionPair(Option5, Option6, 0, 30);
  Frame15.SetCaption("開始番号");
  Frame15.SetToolTipText("ﾍﾟｰｼﾞの最初の数値");
  Frame15.Move(2640, 1980, 1800, 720);
  Text3.Move(120, 300, 1560, 315);
  Frame14.SetCaption("開始ﾍﾟｰｼﾞ");
  Frame14.SetToolTipText("２ﾍﾟｰｼﾞ目から開始番号のﾍﾟｰｼﾞを振るには２を入力");
  Frame14.Move(4560, 1980, 1800, 720);
  Text4.Move(120, 300, 1560, 315);
  Label6.SetCaption("Ａ４用紙の方向");
  Label6.Move(240, 2940, 2160, 255);
  Frame10.SetBorderStyle(0);
  Frame10.Move(240, 3210, 2160, 330);
  print::PlaceOptionPair(Option3, Option4, 0, 30, "縦", "横");
  Frame13.SetCaption("プレビュー");
  Frame13.SetToolTipText("印刷のすべてを画面で表示");
  Frame13.Move(2640, 2880, 1800, 720);
  Option9.SetCaption("あり");
  Option9.Move(120, 330, 780, 270);
  Option10.SetCaption("なし");
  Option10.Move(900, 330, 780, 270);
  Frame7.SetBorderStyle(0);
  Frame7.Move(4560, 2880, 2520, 720);
  Label20.SetCaption("カラー印刷");
  Label20.Move(0, 0, 2400, 255);
  Frame5.SetBorderStyle(0);
  Frame5.Move(0, 300, 2400, 330);
  print::PlaceOptionPair(Option7, Option8, 0, 30);
  Command1.Move(240, 3840, 2160, 435);
  Command3.SetCaption("当初");
  Command3.Move(240, 4560, 1200, 735);
  Command4.SetCaption("ﾒﾆｭｰ");
  Command4.Move(1560, 4560, 1200, 735);
  Command20.SetCaption("前画面");
  Command20.SetPicture(vb::StockPicture(vb::StockImage::HandLeft));
  Command20.SetStyle(1);
  Command20.Move(4560, 4560, 1200, 735);
  Command21.SetStyle(1);
  Command21.Move(5880, 4560, 1200, 735);
  for (vb::ComboBox* c : {&Combo1, &Combo2}) c->SetStyle(vb::vbComboDropdownList);

  // The panel is attached before Option1 and Option2 are given new handlers, so its own handlers
  // can be copied first. They are copied by value: a wrapper that called Option1.Click through a
  // reference would call itself.
  panel_ = print::AttachPrintSettingsPanel(*this);
  // The panel's print switch, with the next button and the defaults of printing around it.
  auto panelOn = Option1.Click;
  auto panelOff = Option2.Click;
  Option1.Click = [this, panelOn] {
    print::ShowNextButtonFor(Command21, true);
    for (Integer* v : {&PrintPageNumbers, &PrintStartNumber, &PrintFirstNumberedPage})
      if (*v == 0) *v = 1;
    // As with the three numbers above, 0 counts as not chosen and is replaced, so a repeated click
    // keeps earlier choices. 2 is the value Option8 stores.
    if (PrintInColor == 0) PrintInColor = 2;
    panelOn();
  };
  Option1.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Combo1.SetFocus(); };
  Option2.Click = [this, panelOff] {
    print::ShowNextButtonFor(Command21, false);
    panelOff();
  };
  Option7.Click = [] { PrintInColor = 1; };
  Option8.Click = [] { PrintInColor = 2; };
  Command1.Click = [this] { Command1_Click(); };
  Command21.Click = [this] { Command21_Click(); };
  Command20.Click = [this] { Command20_Click(); };
  Command3.Click = [this] {
    // The way back and the way to the menu carry -1, the way forward in Command21_Click 0. The
    // value is set before Unload so that it already holds while the form closes.
    LeavingByButton = -1;
    Unload();
    ui::ShowScreen("FileDialog");
  };
  Command4.Click = [this] {
    LeavingByButton = -1;
    Unload();
  };
}

void GatomenuForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  SetCaption(SimpleWindowCaption);
  Frame13.SetVisible(false);
  ReadPrintSettingsFile();
  // Tested after the read, because a stored 0 would overwrite a default set earlier.
  if (PrintCoverDate == 0) PrintCoverDate = 1;
  print::ShowCoverDateCaption(Command1);
  // In either tool case the buttons to the file dialog and to the menu are hidden, which leaves
  // the previous-screen and next buttons as the ways on.
  const bool tool = CalcContext == 4 || LevelVolumeToolCall == 9;
  Command3.SetVisible(!tool);
  Command4.SetVisible(!tool);
  // The colour choice is not offered here: PrintInColor keeps its present value, or becomes 2 in
  // Option1's handler when it is still 0.
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Frame7, &Label20, &Frame5, &Option7, &Option8})
    c->SetVisible(false);
  if (PrintRequested == 0) PrintRequested = 1;
  (PrintRequested == 1 ? Option1 : Option2).SetValue(true);
  // Comes after the settings file has been read, so that the panel starts from the stored values.
  print::LoadPrintSettingsPanel(panel_);
  Integer tab = 0;
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Combo1, &Option1, &Option2, &Option5, &Option6, &Text3,
                                                           &Text4, &Option7, &Option8, &Command21, &Command20,
                                                           &Command4, &Command1, &Combo2, &Option3, &Option4,
                                                           &Command3})
    c->SetTabIndex(tab++);
}

void GatomenuForm::Form_Activate() { vb::CenterForm(*this); }

// Only closing from the window's control menu is refused. An Unload called by a button arrives
// with another mode and passes.
void GatomenuForm::Form_QueryUnload(Integer& Cancel, Integer UnloadMode) {
  // Opened for the level-volume screen, only the chain's buttons lead back there with the volume.
  if (UnloadMode == vb::vbFormControlMenu && LevelVolumeToolCall == 9) Cancel = 1;
}

void GatomenuForm::Command1_Click() {
  print::ToggleCoverDate(Command1);
}

// The line styles and the combined facility results are brought up to date before the preview can
// open, so the preview finds them ready.
void GatomenuForm::Command21_Click() {
  if (PrintInColor == 1)
    print::SetColourLineStyles();
  else
    print::SetMonochromeLineStyles();
  PrintSectionNumber = 0;
  calc::RefreshCombinedFacilityResults();
  if (CalcContext == 4) SkipResultPreview = 1;
  LeavingByButton = 0;
  Unload();
  // The preview is modal, so the save screen opens only once it has been closed. With
  // PrintRequested 2 the save screen follows at once.
  if (PrintRequested == 1) print::KPrinter->Show(vb::vbModal);
  ui::ShowScreen("fileout");
}

void GatomenuForm::Command20_Click() {
  if (CalcContext == 4) SkipResultPreview = 1;
  LeavingByButton = -1;
  Unload();
  // Can be worked out after Unload because it depends on model globals and on no control of this
  // form.
  const vb::String previous = SimpleMethodPreviousScreen();
  if (!previous.empty()) ui::ShowScreen(previous);
}

}  // namespace ui
