#include "tools/print_panel_form.h"

#include <utility>

#include "model/model_state.h"
#include "platform/runtime/vb.h"
#include "tools/print_panel_layout.h"

namespace tools {

PrintPanelForm::PrintPanelForm(const vb::String& formName, const PrintPanelNames& names)
    : vb::Form(formName),
      printFrame(*this, names.printFrame),
      printOn(printFrame, names.printOn),
      printOff(printFrame, names.printOff),
      printerFrame(*this, names.printerFrame),
      pageNumbersLabel(*this, names.pageNumbers),
      pageFrame(*this, names.pageFrame),
      paperLabel(*this, names.paper),
      paperFrame(*this, names.paperFrame),
      portrait(paperFrame, names.portrait),
      landscape(paperFrame, names.landscape),
      previewOn(Frame13, names.previewOn),
      previewOff(Frame13, names.previewOff),
      panelControls_(Controls()) {}

PrintPanelForm::PanelPlace::PanelPlace(PrintPanelForm& form, vb::TextBox& startNumber, vb::TextBox& startPage,
                                       std::initializer_list<vb::Control*> before,
                                       std::initializer_list<vb::Control*> after)
    : ui::PlacedHere(form, form.PanelOrder(startNumber, startPage, before, after)) {}

std::vector<vb::Control*> PrintPanelForm::PanelOrder(vb::TextBox& startNumber, vb::TextBox& startPage,
                                                     std::initializer_list<vb::Control*> before,
                                                     std::initializer_list<vb::Control*> after) {
  this->startNumber = &startNumber;
  this->startPage = &startPage;
  std::vector<vb::Control*> order(before);
  for (vb::Control* c : panelControls_) {
    order.push_back(c);
    if (c == &Frame15) order.push_back(&startNumber);
    if (c == &Frame14) order.push_back(&startPage);
  }
  order.insert(order.end(), after);
  return order;
}

namespace {

// A captioned label and, beside it, the row of its option pair.
void PlaceOptionRow(vb::Label& label, const char* caption, PrintPanelPlaces::At labelAt, vb::Single labelWidth,
                    vb::Frame& row, PrintPanelPlaces::At rowAt, vb::OptionButton& first, const char* firstCaption,
                    vb::OptionButton& second, const char* secondCaption) {
  label.SetCaption(caption);
  label.Move(labelAt.left, labelAt.top, labelWidth, 300);
  row.Move(rowAt.left, rowAt.top, 1900, 380);
  first.SetCaption(firstCaption);
  first.Move(60, 40, 800, 300);
  second.SetCaption(secondCaption);
  second.Move(960, 40, 800, 300);
}

// A page-number group with its box.
void PlaceNumberGroup(vb::Frame& group, const char* caption, const char* tip, PrintPanelPlaces::At at,
                      vb::Single width, vb::TextBox& box, const PrintPanelPlaces& places) {
  group.SetCaption(caption);
  group.SetToolTipText(tip);
  group.Move(at.left, at.top, width, 660);
  box.Move(places.boxLeft, places.boxTop, places.boxWidth, places.boxHeight);
}

}  // namespace

void PlacePrintPanel(PrintPanelForm& f, vb::Label& printing, const PrintPanelPlaces& at) {
  PlaceOptionRow(printing, "計算結果の印刷", at.printing, at.printingWidth, f.printFrame, at.printFrame, f.printOn, "有",
                 f.printOff, "無");
  f.printerFrame.SetCaption("ﾌﾟﾘﾝﾀｰ機種・文字フォント");
  f.printerFrame.Move(at.printer.left, at.printer.top, at.printerWidth, at.printerHeight);
  f.Combo1.Move(120, at.listsTop, at.printersWidth, 330);
  f.Combo2.Move(at.fontsLeft, at.listsTop, at.fontsWidth, 330);
  PlaceOptionRow(f.pageNumbersLabel, "ページ番号の印刷", at.pageNumbers, 1700, f.pageFrame, at.pageFrame, f.Option5, "有",
                 f.Option6, "無");
  PlaceNumberGroup(f.Frame15, "開始番号", "ﾍﾟｰｼﾞの最初の数値", at.startNumber, at.startNumberWidth, *f.startNumber, at);
  PlaceNumberGroup(f.Frame14, "開始ﾍﾟｰｼﾞ", "２ﾍﾟｰｼﾞ目から開始番号のﾍﾟｰｼﾞを振るには２を入力", at.startPage,
                   at.startPageWidth, *f.startPage, at);
  PlaceOptionRow(f.paperLabel, "Ａ４用紙の方向", at.paper, at.paperWidth, f.paperFrame, at.paperFrame, f.portrait, "縦",
                 f.landscape, "横");
  f.Frame13.SetCaption("プレビュー");
  f.Frame13.SetToolTipText(at.previewTip);
  f.Frame13.Move(at.preview.left, at.preview.top, 1900, at.previewHeight);
  f.previewOn.SetCaption("有");
  f.previewOn.Move(at.previewOptionLeft, at.previewOptionTop, at.previewOptionWidth, 300);
  f.previewOff.SetCaption("無");
  f.previewOff.Move(960, at.previewOptionTop, at.previewOptionWidth, 300);
}

vb::Label& SetUpToolScreen(vb::Form& f, const char* caption, vb::Single width, vb::Single height,
                           vb::ControlArray<vb::Label>& title, vb::Single titleWidth, vb::Single titleHeight) {
  f.SetCaption(caption);
  f.SetBorderStyle(vb::vbFixedSingle);
  f.SetClientSize(width, height);
  vb::Label& band = title.Load(1, f);
  LayOutToolTitle(band, titleWidth, titleHeight);
  return band;
}

void LayOutToolTitle(vb::Label& title, vb::Single width, vb::Single height) {
  title.SetFontSize(12);
  title.SetBackColor(vb::RGB(128, 255, 128));
  title.Move(240, 120, width, height);
}

void SetNextPicture(vb::CommandButton& next, const char* file) {
  try {
    next.SetPicture(vb::LoadPicture(model::DataFolder + "/TarvoPicture/" + file));
  } catch (const vb::RuntimeError&) {
    // A missing picture file only costs the picture.
  }
}

void WirePrintChoice(PrintPanelForm& f, vb::CommandButton& next, std::function<void()> shown) {
  for (auto [option, file] : {std::pair{&f.printOn, "NOTE14.ICO"}, std::pair{&f.printOff, "POINT04.ICO"}}) {
    option->Click = [own = option->Click, &next, file, shown] {
      own();
      SetNextPicture(next, file);
      shown();
    };
  }
  f.printOn.MouseUp = [&f](vb::Integer, vb::Integer, vb::Single, vb::Single) { f.Combo1.SetFocus(); };
}

}  // namespace tools
