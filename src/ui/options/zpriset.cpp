/*
 * Runs the printer settings dialog on shared model settings that its handlers change directly. The
 * constructor lays out the controls and wires the events; Form_Load then fills in defaults, reads
 * the settings file, builds the lists and selects the entries that match. Most clicks store their
 * value at once, whereas a font size is held as an index and becomes a scale when OK is pressed.
 * OK then writes the settings file and unloads the form. Focus moves are worked out from the
 * settings in force at that moment, so it lands on the button that is currently chosen.
 */
#include "ui/options/zpriset.h"

#include <cmath>

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/print_settings.h"
#include "model/project_state.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/print_settings_panel.h"

namespace model {
// Counts from 1 in the order of the texts below; 0 means no size matches.
vb::Single PrintFontSizeIndex = 0;
const char* const PrintFontSizeTexts[3] = {"ポイント１０", "ポイント１０．５", "ポイント１１"};
}  // namespace model

namespace ui {

using namespace model;
using vb::Integer;

namespace {

// Must stay in the order of PrintFontSizeTexts, since one index serves both. The values are about
// 0.088 per point: 10.5 points give 0.926.
constexpr vb::Single kScales[3] = {0.88175f, 0.926f, 0.97f};

}  // namespace

// Index 2 gives 0.926. Any value other than 1, 2 or 3 gives 0, which Command21_Click takes as
// "keep the present scale".
vb::Single PrintFontScaleOfSize(vb::Single sizeIndex) {
  for (int i = 1; i <= 3; ++i)
    if (sizeIndex == static_cast<vb::Single>(i)) return kScales[i - 1];
  return 0;
}

// The match is exact, so a scale that differs even slightly from the three constants gives 0 and
// Form_Load replaces it with the default.
vb::Single PrintFontSizeIndexOfScale(vb::Single scale) {
  for (int i = 1; i <= 3; ++i)
    if (scale == kScales[i - 1]) return static_cast<vb::Single>(i);
  return 0;
}

ZPriSetForm::ZPriSetForm() : vb::Form("ZPriSet") {
  SetBorderStyle(vb::vbFixedDialog);
  SetClientSize(7800, 5580);
  Frame1.SetCaption("プリンター");
  Frame1.Move(120, 60, 7560, 4860);
  Frame17.SetCaption("プリンター機種の選定");
  Frame17.SetToolTipText("印刷時のプリンターの機種を選択");
  Frame17.Move(120, 300, 4440, 720);
  Combo1.Move(120, 300, 4200, 315);
  Frame20.SetCaption("プリンターフォントの選定");
  Frame20.SetToolTipText("印刷時のプリンターフォントを選択");
  Frame20.Move(4680, 300, 2760, 720);
  Combo2.Move(120, 300, 2520, 315);
  Frame21.SetCaption("ページ番号の印刷");
  Frame21.SetToolTipText("印刷時のページ番号の有無");
  Frame21.Move(120, 1140, 4440, 720);
  Frame3.SetCaption("プリンターフォントサイズ");
  Frame3.SetToolTipText("印刷時のプリンターフォントサイズを選択");
  Frame3.Move(4680, 1140, 2760, 720);
  Combo3.Move(120, 300, 2520, 315);
  Frame4.SetCaption("開始番号");
  Frame4.SetToolTipText("開始ﾍﾟｰｼﾞに振るﾍﾟｰｼﾞの最初の数値");
  Frame4.Move(120, 1980, 1680, 720);
  Text3.Move(120, 300, 1440, 315);
  Frame5.SetCaption("開始ﾍﾟｰｼﾞ");
  Frame5.SetToolTipText("２ﾍﾟｰｼﾞ目から開始番号の数値を振るには２を入力、１ﾍﾟｰｼﾞにはﾍﾟｰｼﾞ番号を振らない");
  Frame5.Move(1920, 1980, 1680, 720);
  Text4.Move(120, 300, 1440, 315);
  Frame6.SetCaption("飾り");
  Frame6.Move(3720, 1980, 1680, 720);
  Combo4.Move(120, 300, 1440, 315);
  Frame7.SetCaption("位置");
  Frame7.Move(5520, 1980, 1920, 720);
  Combo5.Move(120, 300, 1680, 315);
  Frame22.SetCaption("カラー印刷");
  Frame22.SetToolTipText("印刷時にカラー出力の有無を選択");
  Frame22.Move(120, 2820, 2400, 720);
  Frame8.SetCaption("両面印刷");
  Frame8.Move(2640, 2820, 2400, 720);
  Frame15.SetCaption("Ａ４用紙の向き");
  Frame15.SetToolTipText("Ａ４用紙に印刷する際の縦置、横置を選択");
  Frame15.Move(120, 3660, 2400, 720);
  Frame23.SetCaption("プレビュー");
  Frame23.SetToolTipText("印刷のすべてを画面に表示");
  Frame23.Move(2640, 3660, 2400, 720);
  Frame2.SetCaption("プレビュー画面の規模");
  Frame2.SetToolTipText("大にすると画面最大に表示");
  Frame2.Move(5160, 3660, 2280, 720);
  // The option pairs of the groups, 900 x 270 twips each on the groups' line 330.
  const struct {
    // The pairs hold references, so the loop below sets up the form's own buttons and not copies.
    vb::OptionButton& first;
    vb::OptionButton& second;
    const char *firstCaption, *secondCaption;
    vb::Single firstLeft, secondLeft;
  } pairs[] = {
      {Option5, Option6, "有", "無", 360, 1560},
      {Option7, Option8, "有", "無", 240, 1260},
      {Option11, Option12, "有", "無", 240, 1260},
      {Option1, Option2, "縦", "横", 240, 1260},
      {Option3, Option4, "有", "無", 240, 1260},
      {Option9, Option10, "大", "小", 240, 1200},
  };
  // The left edges leave room for the 900 twip width: Option9 ends at 240 + 900 = 1140, before
  // Option10 starts at 1200.
  for (const auto& p : pairs) {
    p.first.SetCaption(p.firstCaption);
    p.first.Move(p.firstLeft, 330, 900, 270);
    p.second.SetCaption(p.secondCaption);
    p.second.Move(p.secondLeft, 330, 900, 270);
  }
  Command21.SetCaption("OK");
  Command21.Move(6240, 5040, 1440, 435);
  for (vb::ComboBox* c : {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5}) c->SetStyle(vb::vbComboDropdownList);

  Combo1.Click = [this] {
    // A negative ListIndex means no entry is selected, and PrinterName then keeps its value.
    if (Combo1.ListIndex() < 0) return;
    PrinterName = Combo1.List(Combo1.ListIndex());
    Combo1.SetToolTipText(PrinterName);
  };
  Combo1.GotFocus = [] { ComboHasFocus = 1; };
  Combo2.Click = [this] {
    const Integer position = static_cast<Integer>(Combo2.ListIndex() + 1);
    // Positions count from 1. With no selection, -1 + 1 gives 0, which the range test drops.
    if (position >= 1 && position <= 5) PrinterFontName = PrinterFontNames(position);
  };
  Combo3.Click = [this] { PrintFontSizeIndex = static_cast<vb::Single>(Combo3.ListIndex() + 1); };
  Combo4.Click = [this] { PageNumberStyle = static_cast<Integer>(Combo4.ListIndex() + 1); };
  Combo5.Click = [this] { PageNumberPosition = static_cast<Integer>(Combo5.ListIndex() + 1); };
  ListEnter(Combo1, Combo2);
  ListEnter(Combo2, Combo3);
  // ListEnter cannot serve here because it fixes its target when wired; this target depends on the
  // page number setting when Enter is pressed.
  Combo3.KeyPress = [this](Integer& KeyAscii) {
    if (KeyAscii != vb::vbKeyReturn) return;
    KeyAscii = 0;
    ChosenPageNumbers().SetFocus();
  };
  ListEnter(Combo4, Combo5);
  Combo5.KeyPress = [this](Integer& KeyAscii) {
    if (KeyAscii != vb::vbKeyReturn) return;
    KeyAscii = 0;
    ChosenColour().SetFocus();
  };

  Option1.Click = [] { PrintOrientation = 1; };
  Option2.Click = [] { PrintOrientation = 2; };
  Option3.Click = [] { PrintPreview = 1; };
  Option4.Click = [this] { Option4_Click(); };
  Option9.Click = [this] { Option9_Click(); };
  Option10.Click = [] { PrintPreviewMaximized = 2; };
  Option5.Click = [this] { Option5_Click(); };
  // Hides the page number details without clearing them, so Option5_Click can show the same values
  // again.
  Option6.Click = [this] {
    PrintPageNumbers = 2;
    for (vb::Frame* f : {&Frame4, &Frame5, &Frame6, &Frame7}) f->SetVisible(false);
  };
  Option7.Click = [] { PrintInColor = 1; };
  Option8.Click = [] { PrintInColor = 2; };
  // The numbering runs against the button order: "有" stores 2 and "無" stores 1. ChosenDuplex
  // relies on the same mapping.
  Option11.Click = [] { PrintDuplex = 2; };
  Option12.Click = [] { PrintDuplex = 1; };

  // The target is a function called on each release, so it follows the setting of that moment. The
  // lambdas passed in spell out their reference return type, because a deduced one would return
  // the control by value.
  auto releaseTo = [](std::function<vb::Control&()> target) {
    return [target](Integer, Integer, vb::Single, vb::Single) { target().SetFocus(); };
  };
  Option5.MouseUp = releaseTo([this]() -> vb::Control& { return Text3; });
  Option6.MouseUp = releaseTo([this]() -> vb::Control& { return ChosenColour(); });
  Option7.MouseUp = Option8.MouseUp = releaseTo([this]() -> vb::Control& { return ChosenDuplex(); });
  Option11.MouseUp = Option12.MouseUp = releaseTo([this]() -> vb::Control& { return ChosenOrientation(); });
  for (vb::OptionButton* o : {&Option1, &Option2, &Option3, &Option4})
    o->MouseUp = releaseTo([this]() -> vb::Control& { return Command21; });

  print::WirePageNumberBox(Text3, PrintStartNumber, "ﾍﾟｰｼﾞ開始番号は", [this] { Text4.SetFocus(); });
  print::WirePageNumberBox(Text4, PrintFirstNumberedPage, "開始ﾍﾟｰｼﾞは", [this] { Combo4.SetFocus(); });
  Command21.Click = [this] { Command21_Click(); };

  // Tab order is simply the order of this list, so moving an entry changes the keyboard path
  // through the dialog.
  Integer tab = 0;
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Combo1, &Combo2, &Combo3, &Option5, &Option6, &Text3, &Text4,
                                                           &Combo4, &Combo5, &Option7, &Option8, &Option1, &Option2,
                                                           &Option3, &Option4, &Option9, &Option10, &Command21})
    c->SetTabIndex(tab++);
}

// Only the address of the next control is kept, so that control must live as long as the list's
// handler. Here both are controls of the same form.
void ZPriSetForm::ListEnter(vb::ComboBox& list, vb::Control& next) {
  vb::Control* target = &next;
  list.KeyPress = [target](Integer& KeyAscii) {
    if (KeyAscii != vb::vbKeyReturn) return;
    // Clearing the code swallows the Enter key before focus moves on.
    KeyAscii = 0;
    target->SetFocus();
  };
}

// In these four helpers any value other than 1 selects the second case, so a button is returned
// whatever the setting holds.
vb::OptionButton& ZPriSetForm::ChosenPageNumbers() { return PrintPageNumbers == 1 ? Option5 : Option6; }
vb::OptionButton& ZPriSetForm::ChosenColour() { return PrintInColor == 1 ? Option7 : Option8; }
vb::OptionButton& ZPriSetForm::ChosenDuplex() { return PrintDuplex == 1 ? Option12 : Option11; }
vb::OptionButton& ZPriSetForm::ChosenOrientation() { return PrintOrientation == 1 ? Option1 : Option2; }

void ZPriSetForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  SetCaption("プリンターの設定");
  // Zero stands for "not set" and becomes 1, which is the first choice in each group, or "無" for
  // duplex.
  for (Integer* v : {&PrintPageNumbers, &PrintStartNumber, &PrintFirstNumberedPage, &PageNumberStyle, &PageNumberPosition,
                     &PrintInColor, &PrintDuplex, &PrintPreview, &PrintOrientation})
    if (*v == 0) *v = 1;
  // A damaged project can leave a style or position that no list entry stands for.
  for (Integer* v : {&PageNumberStyle, &PageNumberPosition})
    if (*v < 1 || *v > 3) *v = 1;
  // Each load starts again from the large preview and hides the size group, whatever was chosen
  // before.
  PrintPreviewMaximized = 1;
  Frame2.SetVisible(false);
  ReadPrintSettingsFile();

  // The stored printer name wins. Without one, the first printer with a non-empty name is taken.
  PrinterDevice = PrinterName;
  const std::vector<vb::String> printers = vb::PrinterNames();
  if (PrinterDevice.empty())
    for (const vb::String& p : printers)
      if (!p.empty()) {
        PrinterDevice = p;
        break;
      }
  Combo1.Clear();
  for (const vb::String& p : printers) {
    Combo1.AddItem(p);
    // The ListIndex test keeps the first match if a name occurs twice. A stored printer that is
    // not in the list leaves nothing selected here.
    if (p == PrinterDevice && Combo1.ListIndex() < 0) Combo1.SetListIndex(Combo1.ListCount() - 1);
  }

  Combo2.Clear();
  // Has to come before the lines below, which use the font name and index. PrinterFontIndex counts
  // from 1 and the list from 0.
  SettlePrinterFont();
  Combo2.AddItem(PrinterFontNames(1));
  Combo2.AddItem(PrinterFontNames(2));
  Combo2.SetText(PrinterFontName);
  Combo2.SetListIndex(PrinterFontIndex - 1);

  // An unknown scale is replaced before the index is taken; otherwise index 0 would become list
  // index -1, which selects nothing.
  if (PrintFontSizeIndexOfScale(PrintFontScale) == 0) PrintFontScale = kDefaultFontScale;
  PrintFontSizeIndex = PrintFontSizeIndexOfScale(PrintFontScale);
  Combo3.Clear();
  for (const char* t : PrintFontSizeTexts) Combo3.AddItem(t);
  Combo3.SetListIndex(static_cast<int>(PrintFontSizeIndex) - 1);

  Combo4.Clear();
  // The order of the entries defines the stored values: " -?-" is list index 1 and so style 2. The
  // positions below work the same way.
  for (const char* t : {"  ?", " -?-", " (?)"}) Combo4.AddItem(t);
  Combo4.SetListIndex(PageNumberStyle - 1);
  Combo5.Clear();
  for (const char* t : {"右下", "中央下", "左下"}) Combo5.AddItem(t);
  Combo5.SetListIndex(PageNumberPosition - 1);

  // The buttons are set last, from the settings as they stand after the steps above.
  ChosenPageNumbers().SetValue(true);
  ChosenColour().SetValue(true);
  ChosenDuplex().SetValue(true);
  (PrintPreview == 1 ? Option3 : Option4).SetValue(true);
  ChosenOrientation().SetValue(true);
  (PrintPreviewMaximized == 1 ? Option9 : Option10).SetValue(true);
}

// Without a preview the size choice falls back to small (2), and the button is moved to match.
void ZPriSetForm::Option4_Click() {
  PrintPreview = 2;
  PrintPreviewMaximized = 2;
  Option10.SetValue(true);
}

// Large is accepted only while the preview is on. With PrintPreview at 2, the value goes back to 2
// and the selection returns to Option10.
void ZPriSetForm::Option9_Click() {
  PrintPreviewMaximized = 1;
  if (PrintPreview == 2) {
    PrintPreviewMaximized = 2;
    Option10.SetValue(true);
  }
}

void ZPriSetForm::Option5_Click() {
  PrintPageNumbers = 1;
  for (vb::Frame* f : {&Frame4, &Frame5, &Frame6, &Frame7}) f->SetVisible(true);
  print::ShowFieldValue(Text3, PrintStartNumber, "###0");
  print::ShowFieldValue(Text4, PrintFirstNumberedPage, "###0");
  // A style or position outside 1-3 selects the first entry instead of passing a bad list index.
  Combo4.SetListIndex(PageNumberStyle >= 1 && PageNumberStyle <= 3 ? PageNumberStyle - 1 : 0);
  Combo5.SetListIndex(PageNumberPosition >= 1 && PageNumberPosition <= 3 ? PageNumberPosition - 1 : 0);
}

// The other choices are already stored by their handlers, so only the font size is left to
// convert. The scale must be set before the file is written, or the file would miss the new size.
void ZPriSetForm::Command21_Click() {
  const vb::Single scale = PrintFontScaleOfSize(PrintFontSizeIndex);
  if (scale != 0) PrintFontScale = scale;
  WritePrintSettingsFile();
  Unload();
}

}  // namespace ui
