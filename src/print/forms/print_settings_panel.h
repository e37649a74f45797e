#pragma once
// The print-settings panel that the single-calculation screens carry: printer, printer font,
// page numbering with start number and start page, paper orientation and preview. Built once
// here; each screen's differences (control names, where Enter goes) are one row of the instance
// table, looked up by the screen's name.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/vbforms.h"

namespace print {

// One screen's panel, by the names of its controls.
struct PrintPanelInstance {
  std::string screen;
  std::string printers = "Combo1", fonts = "Combo2";
  std::string pageNumbersOn = "Option5", pageNumbersOff = "Option6";
  std::string startNumber, startPage;
  std::string startNumberGroup = "Frame15", startPageGroup = "Frame14";
  std::string portrait = "Option9", landscape = "Option10";
  std::string previewOn = "Option11", previewOff = "Option12";
  std::string previewGroup = "Frame13";
  std::string printOn, printOff;  // the screen's "計算結果の印刷" pair
  std::string next = "Command21";
  bool fontEnterToPageNumbers = false;    // Enter in the font list goes to the page-number option
  bool startEnterNeedsShownPage = false;  // Enter in the start number goes on only to a shown start page
  bool offReleaseToOrientation = false;   // releasing "無" of the page numbers moves to the orientation
  bool startPageEnterToOrientation = false;
  bool clearStartOnPrintOff = false;      // "無" of the results empties the start-number box
  bool keepPreviewGroup = false;          // the preview group stays visible
  bool previewHandlers = true;            // choosing a preview option sets PrintPreview
  bool fontHandlers = true;               // the font list has its click and Enter
};

// Every screen that carries the panel.
const std::vector<PrintPanelInstance>& PrintPanelInstances();
// The row of a screen (by its form name); nullptr when the screen has no panel.
const PrintPanelInstance* FindPrintPanelInstance(const std::string& screen);

// The panel's controls on a screen.
struct PrintSettingsPanel {
  vb::OptionButton* pageNumbersOn = nullptr;
  vb::OptionButton* pageNumbersOff = nullptr;
  vb::TextBox* startNumber = nullptr;
  vb::TextBox* startPage = nullptr;
  vb::Control* startNumberGroup = nullptr;
  vb::Control* startPageGroup = nullptr;
  vb::ComboBox* printers = nullptr;
  vb::ComboBox* fonts = nullptr;
  vb::OptionButton* portrait = nullptr;
  vb::OptionButton* landscape = nullptr;
  vb::OptionButton* previewOn = nullptr;
  vb::OptionButton* previewOff = nullptr;
  vb::Control* previewGroup = nullptr;
  vb::OptionButton* printOn = nullptr;
  vb::OptionButton* printOff = nullptr;
  vb::Control* next = nullptr;
  const PrintPanelInstance* instance = nullptr;
};

// Finds the screen's panel controls by the instance table and installs the panel's handlers
// (call it in the screen's constructor, after its controls exist). Raises ErrIllegalCall when a
// control the table names is missing.
PrintSettingsPanel AttachPrintSettingsPanel(vb::Form& screen);

// Fills the panel from the print settings and "SystemData/Zedu.prn" (the screen's Form_Load),
// and hides the preview group unless the screen keeps it.
void LoadPrintSettingsPanel(const PrintSettingsPanel& panel);

// The page-number boxes of the panel and of the print-option screens: whole numbers (halves to
// even) above 0 under the mask "###0", refused with "<quantity>" / "0より大きい正の数値を入力のこと";
// Enter with an accepted value right-justifies the box and runs moveOn.
void WirePageNumberBox(vb::TextBox& box, vb::Integer& value, const char* quantity, std::function<void()> moveOn);

// A pair of option buttons ("有"/"無" unless named), 840 x 270 twips each: the first at (left, top),
// the second 960 twips right of it.
void PlaceOptionPair(vb::OptionButton& first, vb::OptionButton& second, vb::Single left, vb::Single top,
                     const char* firstCaption = "有", const char* secondCaption = "無");

// The item rows of a print-option screen: item i (1 .. count) is its caption label and, in
// borderless frame i - 1 on `container`, its "有"/"無" pair yes(i - 1) / no(i - 1), loaded in that order.
struct YesNoRows {
  int count;
  vb::Single top, pitch;  // of the first row's label, and from row to row
  vb::Single labelWidth, frameLeft, frameWidth, yesLeft;
};
void LayOutYesNoRows(vb::Container& container, const YesNoRows& rows, const std::function<vb::Label&(int)>& label,
                     const char* const* captions, vb::ControlArray<vb::Frame>& frames,
                     vb::ControlArray<vb::OptionButton>& yes, vb::ControlArray<vb::OptionButton>& no);

// The next button of a calculation or print-option screen by the print switch: "印刷" with the
// picture "NOTE14.ICO" of the data folder's picture folder, or "次画面" with "POINT04.ICO" (the
// program's own image of it when the file cannot be read).
void ShowNextButtonFor(vb::CommandButton& next, bool printing);

// The cover-date button of the print-option screens: its caption for PrintCoverDate
// ("表紙の日付あり" for 1), and the toggle (2 becomes 1, anything else 2) that writes the
// settings file at once.
void ShowCoverDateCaption(vb::CommandButton& button);
void ToggleCoverDate(vb::CommandButton& button);

// The reduced panel of the design-infiltration screen: print yes / no, printer and font.
void LoadInfiltrationPrintSettingsPanel(vb::OptionButton& printOn, vb::OptionButton& printOff,
                                        vb::ComboBox& printers, vb::ComboBox& fonts);

}  // namespace print
