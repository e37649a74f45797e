/*
 * Binds the print-settings controls of a screen to the shared print settings. A table holds each
 * screen's control names and differences; attaching looks the screen up by its form name, resolves
 * the controls and installs handlers that write straight into the model's settings. Loading needs
 * the attached panel and sets lists and options from those same settings. The other functions lay
 * out and label the controls of print-option screens, and the reduced panel shares the code that
 * fills the printer and font lists.
 */
#include "print/forms/print_settings_panel.h"

#include "model/print_settings.h"
#include "model/model_state.h"
#include "model/project_state.h"
#include "platform/forms/stock_pictures.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"

namespace print {

using namespace model;
using vb::Integer;

namespace {

PrintPanelInstance Row(std::string screen, std::string start, std::string page, std::string on, std::string off) {
  PrintPanelInstance r;
  r.screen = std::move(screen);
  r.startNumber = std::move(start);
  r.startPage = std::move(page);
  r.printOn = std::move(on);
  r.printOff = std::move(off);
  return r;
}

std::vector<PrintPanelInstance> BuildInstances() {
  std::vector<PrintPanelInstance> t;
  PrintPanelInstance gato = Row("Gatomenu", "Text3", "Text4", "Option1", "Option2");
  gato.portrait = "Option3";
  gato.landscape = "Option4";
  gato.previewOn = "Option9";
  gato.previewOff = "Option10";
  gato.fontEnterToPageNumbers = gato.startEnterNeedsShownPage = gato.offReleaseToOrientation = true;
  gato.startPageEnterToOrientation = gato.clearStartOnPrintOff = true;
  t.push_back(gato);
  for (const char* s : {"Ttokraben", "Truciha", "Tdoken"}) {
    PrintPanelInstance r = Row(s, "Text3", "Text4", "Option1", "Option2");
    r.fontEnterToPageNumbers = true;
    // Of these three, only Ttokraben checks that the start page is shown before Enter moves there.
    r.startEnterNeedsShownPage = r.screen == "Ttokraben";
    t.push_back(r);
  }
  PrintPanelInstance kadoya = Row("Tkadoya", "Text3", "Text9", "Option1", "Option2");
  kadoya.fontEnterToPageNumbers = true;
  t.push_back(kadoya);
  t.push_back(Row("Oorfis", "Text7", "Text8", "Option3", "Option4"));
  t.push_back(Row("Ptaisakouku", "Text7", "Text8", "Option1", "Option2"));
  t.push_back(Row("Ptaisajokyo", "Text7", "Text8", "Option1", "Option2"));
  t.push_back(Row("Ikyodo2", "Text10", "Text11", "Option3", "Option4"));
  t.push_back(Row("Ikyodo1input", "Text10", "Text12", "Option3", "Option4"));
  t.push_back(Row("Kouzibaki", "Text13", "Text14", "Option3", "Option4"));
  t.push_back(Row("EtsuryuZeki", "Text13", "Text14", "Option3", "Option4"));
  PrintPanelInstance sinto = Row("Ssintoryo", "Text1", "Text19", "Option1", "Option2");
  sinto.portrait = "Option11";
  sinto.landscape = "Option12";
  sinto.previewOn = "Option13";
  sinto.previewOff = "Option14";
  sinto.fontHandlers = false;  // its font list is filled but changes nothing
  t.push_back(sinto);
  // A name not set here keeps the struct's default, so each control that is named differently on a
  // screen needs its own override.
  PrintPanelInstance futo = Row("FutoryuKeisan", "Text5", "Text3", "Option7", "Option8");
  futo.printers = "Combo3";
  futo.fonts = "Combo4";
  futo.startNumberGroup = "Frame6";
  futo.previewGroup = "Frame16";
  futo.keepPreviewGroup = true;
  futo.previewHandlers = false;  // its preview options are filled but change nothing
  t.push_back(futo);
  return t;
}

// Matches name and type together: a control with the right name but another type is passed over
// and the search goes on. An empty name gives nullptr even when required is true; a required name
// that is not found raises ErrIllegalCall.
template <class T>
T* Find(vb::Form& form, const std::string& name, bool required = true) {
  if (name.empty()) return nullptr;
  for (vb::Control* c : form.Controls())
    if (c->Name() == name)
      if (T* t = dynamic_cast<T*>(c)) return t;
  if (required) vb::Raise(vb::ErrIllegalCall, form.Name() + ": the print panel has no " + name);
  return nullptr;
}

void ShowPageNumberGroups(const PrintSettingsPanel& p, bool shown) {
  p.startNumberGroup->SetVisible(shown);
  p.startPageGroup->SetVisible(shown);
}

// Any value but 1 counts as landscape, so a setting still at 0 would too; LoadPrintSettingsPanel
// turns 0 into 1 beforehand.
vb::OptionButton* ChosenOrientation(const PrintSettingsPanel& p) {
  return PrintOrientation == 1 ? p.portrait : p.landscape;
}

void FillPrinterAndFontLists(vb::ComboBox& printers, vb::ComboBox& fonts) {
  // Comes first because the printer and font choices below are made from the settings as they
  // stand after the read.
  ReadPrintSettingsFile();
  // An empty PrinterName means no printer has been chosen, and the system's default stands in for
  // it.
  PrinterDevice = !PrinterName.empty() ? PrinterName : vb::DefaultPrinterName();
  printers.Clear();
  for (const vb::String& name : vb::PrinterNames()) {
    printers.AddItem(name);
    // The entry just added is the last one, at ListCount - 1. When no installed printer has the
    // wanted name, the loop selects nothing.
    if (name == PrinterDevice) printers.SetListIndex(printers.ListCount() - 1);
  }
  fonts.Clear();
  SettlePrinterFont();
  fonts.AddItem(PrinterFontNames(1));
  fonts.AddItem(PrinterFontNames(2));
  fonts.SetText(PrinterFontName);
  // PrinterFontIndex counts from 1 and the list from 0, so font 2 is row 1.
  fonts.SetListIndex(PrinterFontIndex - 1);
}

}  // namespace

// Five characters can be typed, but the page numbers are 16-bit: the entry rule refuses a value
// above 32767 as it refuses one not above 0, and the earlier number stays.
void WirePageNumberBox(vb::TextBox& box, Integer& value, const char* quantity, std::function<void()> moveOn) {
  box.SetMaxLength(5);
  NumberEntry entry;
  entry.room.mask = "###0";
  entry.room.holds = NumberRoom::Holds::Integer;
  entry.room.quantity = quantity;
  // The handlers keep references to value and box and the bare pointer quantity, so all three must
  // outlive this call. The panel passes model settings and string literals, which do.
  entry.stored = [&value] { return static_cast<vb::Double>(value); };
  entry.store = [&value](vb::Double v) { value = static_cast<Integer>(v); };
  entry.rule = [quantity](vb::Double v) {
    // An empty string means the number is accepted; 0 and -1 both give the message, which opens
    // with quantity.
    return v > 0 ? vb::String() : vb::String(quantity) + "\r\n" + "0より大きい正の数値を入力のこと";
  };
  NumberFieldSteps steps;
  steps.entered = [&box, moveOn](Integer& KeyCode) {
    box.SetAlignment(vb::vbRightJustify);
    // Zeroing the key code marks Enter as handled before the focus moves on.
    KeyCode = 0;
    moveOn();
  };
  WireNumberField(box, entry, steps);
}

const std::vector<PrintPanelInstance>& PrintPanelInstances() {
  // Built on the first call and never changed afterwards, so the row pointers that panels keep in
  // instance stay valid.
  static const std::vector<PrintPanelInstance> table = BuildInstances();
  return table;
}

const PrintPanelInstance* FindPrintPanelInstance(const std::string& screen) {
  for (const PrintPanelInstance& r : PrintPanelInstances())
    if (r.screen == screen) return &r;
  return nullptr;
}

PrintSettingsPanel AttachPrintSettingsPanel(vb::Form& screen) {
  const PrintPanelInstance* row = FindPrintPanelInstance(screen.Name());
  if (!row) vb::Raise(vb::ErrIllegalCall, screen.Name() + " has no print panel");
  PrintSettingsPanel p;
  p.instance = row;
  p.printers = Find<vb::ComboBox>(screen, row->printers);
  p.fonts = Find<vb::ComboBox>(screen, row->fonts);
  p.pageNumbersOn = Find<vb::OptionButton>(screen, row->pageNumbersOn);
  p.pageNumbersOff = Find<vb::OptionButton>(screen, row->pageNumbersOff);
  p.startNumber = Find<vb::TextBox>(screen, row->startNumber);
  p.startPage = Find<vb::TextBox>(screen, row->startPage);
  p.startNumberGroup = Find<vb::Control>(screen, row->startNumberGroup);
  p.startPageGroup = Find<vb::Control>(screen, row->startPageGroup);
  p.portrait = Find<vb::OptionButton>(screen, row->portrait);
  p.landscape = Find<vb::OptionButton>(screen, row->landscape);
  p.previewOn = Find<vb::OptionButton>(screen, row->previewOn);
  p.previewOff = Find<vb::OptionButton>(screen, row->previewOff);
  p.previewGroup = Find<vb::Control>(screen, row->previewGroup);
  // These three may be absent from a screen: without next, toNext does nothing, and the print
  // options get handlers only as a pair.
  p.printOn = Find<vb::OptionButton>(screen, row->printOn, false);
  p.printOff = Find<vb::OptionButton>(screen, row->printOff, false);
  p.next = Find<vb::Control>(screen, row->next, false);

  // The handlers capture this copy by value, so they depend neither on this call's locals nor on
  // what the caller does with the returned panel. The pointers in it still need the screen's
  // controls to exist.
  const PrintSettingsPanel panel = p;
  auto toNext = [panel] {
    if (panel.next) panel.next->SetFocus();
  };
  panel.printers->Click = [panel] {
    // ListIndex is -1 when nothing is selected; the stored name then stays as it was.
    if (panel.printers->ListIndex() >= 0) PrinterName = panel.printers->List(panel.printers->ListIndex());
  };
  panel.printers->GotFocus = [] { ComboHasFocus = 1; };
  panel.printers->KeyPress = [panel](Integer& KeyAscii) {
    // 13 is Enter. Zeroing it afterwards keeps the list from handling the key as well.
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    panel.fonts->SetFocus();
  };
  if (row->fontHandlers) {
    panel.fonts->Click = [panel] {
      // Rows count from 0 and font positions from 1: row 1 becomes position 2, while -1 for no
      // selection becomes 0 and fails the range test.
      const Integer position = static_cast<Integer>(panel.fonts->ListIndex() + 1);
      if (position >= 1 && position <= 5) PrinterFontName = PrinterFontNames(position);
    };
    panel.fonts->KeyPress = [panel, toNext](Integer& KeyAscii) {
      if (KeyAscii != 13) return;
      KeyAscii = 0;
      if (panel.instance->fontEnterToPageNumbers)
        (PrintPageNumbers == 1 ? panel.pageNumbersOn : panel.pageNumbersOff)->SetFocus();
      else
        toNext();
    };
  }
  panel.pageNumbersOn->Click = [panel] {
    PrintPageNumbers = 1;
    ShowPageNumberGroups(panel, true);
    // Refilling from the stored numbers also restores a start-number box that was emptied when
    // printing was switched off.
    ShowFieldValue(*panel.startNumber, PrintStartNumber, "###0");
    ShowFieldValue(*panel.startPage, PrintFirstNumberedPage, "###0");
  };
  // The focus moves on the mouse release and not in Click, so a click handler run by a change from
  // code does not pull the focus away.
  panel.pageNumbersOn->MouseUp = [panel](Integer, Integer, vb::Single, vb::Single) { panel.startNumber->SetFocus(); };
  panel.pageNumbersOff->Click = [panel] {
    PrintPageNumbers = 2;
    ShowPageNumberGroups(panel, false);
  };
  panel.pageNumbersOff->MouseUp = [panel](Integer, Integer, vb::Single, vb::Single) {
    // The orientation is looked up at the release, so the focus goes to the option that is current
    // then, not when the panel was attached.
    if (panel.instance->offReleaseToOrientation) ChosenOrientation(panel)->SetFocus();
  };
  WirePageNumberBox(*panel.startNumber, PrintStartNumber, "ﾍﾟｰｼﾞ開始番号は", [panel, toNext] {
    // Switching page numbers off hides the start-page group; a row with this flag then skips that
    // box and goes to the next control.
    if (panel.instance->startEnterNeedsShownPage && !panel.startPageGroup->Visible())
      toNext();
    else
      panel.startPage->SetFocus();
  });
  WirePageNumberBox(*panel.startPage, PrintFirstNumberedPage, "開始ﾍﾟｰｼﾞは", [panel, toNext] {
    if (panel.instance->startPageEnterToOrientation)
      ChosenOrientation(panel)->SetFocus();
    else
      toNext();
  });
  auto release = [toNext](Integer, Integer, vb::Single, vb::Single) { toNext(); };
  panel.portrait->Click = [] { PrintOrientation = 1; };
  panel.landscape->Click = [] { PrintOrientation = 2; };
  if (row->previewHandlers) {
    panel.previewOn->Click = [] { PrintPreview = 1; };
    panel.previewOff->Click = [] { PrintPreview = 2; };
  }
  // Installed on the preview options even where they have no click handler, so releasing any of
  // the four moves to the next control.
  for (vb::OptionButton* o : {panel.portrait, panel.landscape, panel.previewOn, panel.previewOff}) o->MouseUp = release;

  if (panel.printOn && panel.printOff) {
    panel.printOn->Click = [panel] {
      // Has to be tested before the next line overwrites PrintRequested: only a change from 2 puts
      // the stored printer name back in the list's text.
      if (PrintRequested == 2) panel.printers->SetText(PrinterName);
      PrintRequested = 1;
      (PrintPageNumbers == 1 ? panel.pageNumbersOn : panel.pageNumbersOff)->SetValue(true);
    };
    panel.printOff->Click = [panel] {
      PrintRequested = 2;
      panel.pageNumbersOff->SetValue(true);
      if (panel.instance->clearStartOnPrintOff) panel.startNumber->SetText("");
    };
  }
  return p;
}

void LoadPrintSettingsPanel(const PrintSettingsPanel& p) {
  // A 0 counts as not set and becomes 1, while colour printing becomes 2. These defaults are in
  // place before the settings file is read, and the options below are chosen after it.
  for (Integer* v : {&PrintPageNumbers, &PrintStartNumber, &PrintFirstNumberedPage, &PrintPreview, &PrintOrientation})
    if (*v == 0) *v = 1;
  if (PrintInColor == 0) PrintInColor = 2;
  FillPrinterAndFontLists(*p.printers, *p.fonts);
  if (PrintPageNumbers == 1) {
    p.pageNumbersOn->SetValue(true);
    // Set here as well as in the click handlers, so the groups match the setting even if selecting
    // the option runs no handler.
    ShowPageNumberGroups(p, true);
    ShowFieldValue(*p.startNumber, PrintStartNumber, "#0");
    ShowFieldValue(*p.startPage, PrintFirstNumberedPage, "#0");
  } else {
    p.pageNumbersOff->SetValue(true);
    ShowPageNumberGroups(p, false);
  }
  (PrintOrientation == 1 ? p.portrait : p.landscape)->SetValue(true);
  (PrintPreview == 1 ? p.previewOn : p.previewOff)->SetValue(true);
  if (!p.instance->keepPreviewGroup) p.previewGroup->SetVisible(false);
}

void PlaceOptionPair(vb::OptionButton& first, vb::OptionButton& second, vb::Single left, vb::Single top,
                     const char* firstCaption, const char* secondCaption) {
  first.SetCaption(firstCaption);
  first.Move(left, top, 840, 270);
  second.SetCaption(secondCaption);
  // Buttons 840 wide at a step of 960 leave a gap of 120: with left 100, the first spans 100 to
  // 940 and the second starts at 1060.
  second.Move(left + 960, top, 840, 270);
}

void LayOutYesNoRows(vb::Container& container, const YesNoRows& rows, const std::function<vb::Label&(int)>& label,
                     const char* const* captions, vb::ControlArray<vb::Frame>& frames,
                     vb::ControlArray<vb::OptionButton>& yes, vb::ControlArray<vb::OptionButton>& no) {
  for (int i = 1; i <= rows.count; ++i) {
    // Row 1 lies at rows.top itself; with top 600 and pitch 400, row 3 lies at 600 + 400 * 2 =
    // 1400.
    const vb::Single top = rows.top + rows.pitch * (i - 1);
    vb::Label& l = label(i);
    l.SetCaption(captions[i - 1]);
    l.Move(360, top, rows.labelWidth, 270);
    vb::Frame& f = frames.Load(i - 1, container);
    f.SetBorderStyle(0);
    // The frame starts 30 above the label and its buttons sit 30 inside it, which puts both on one
    // line: for top 600 the frame is at 570 and the buttons at 570 + 30 = 600.
    f.Move(rows.frameLeft, top - 30, rows.frameWidth, 330);
    // Option buttons in one container exclude each other, so each row needs a frame of its own for
    // its answer to be independent.
    vb::OptionButton& y = yes.Load(i - 1, f);
    PlaceOptionPair(y, no.Load(i - 1, f), rows.yesLeft, 30);
  }
}

void ShowNextButtonFor(vb::CommandButton& next, bool printing) {
  next.SetCaption(printing ? "印刷" : "次画面");
  vb::Picture picture;
  try {
    // Only a vb::RuntimeError from this load leads to the built-in picture; any other exception
    // reaches the caller, with the caption already changed.
    picture = vb::LoadPicture(vb::SystemPath(DataFolder, printing ? "\\TarvoPicture\\NOTE14.ICO" : "\\TarvoPicture\\POINT04.ICO"));
  } catch (const vb::RuntimeError&) {
    picture = vb::StockPicture(printing ? vb::StockImage::Note : vb::StockImage::PointRight);
  }
  next.SetPicture(picture);
}

void ShowCoverDateCaption(vb::CommandButton& button) {
  button.SetCaption(PrintCoverDate == 1 ? "表紙の日付あり" : "表紙の日付なし");
}

void ToggleCoverDate(vb::CommandButton& button) {
  // Changed before the caption is refreshed, which reads it; a setting of 0 becomes 2.
  PrintCoverDate = PrintCoverDate == 2 ? 1 : 2;
  ShowCoverDateCaption(button);
  WritePrintSettingsFile();
}

void LoadInfiltrationPrintSettingsPanel(vb::OptionButton& printOn, vb::OptionButton& printOff,
                                        vb::ComboBox& printers, vb::ComboBox& fonts) {
  // The default is set before the list filling reads the settings file; afterwards any value but 1
  // selects printOff.
  if (PrintRequested == 0) PrintRequested = 1;
  FillPrinterAndFontLists(printers, fonts);
  (PrintRequested == 1 ? printOn : printOff).SetValue(true);
}

}  // namespace print
