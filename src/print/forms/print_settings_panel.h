#pragma once
// The print-settings panel that the single-calculation screens carry: printer, printer font,
// page numbering with start number and start page, paper orientation and preview. Built once
// here; each screen's differences (control names, where Enter goes) are one row of the instance
// table, looked up by the screen's name.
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

// The reduced panel of the design-infiltration screen: print yes / no, printer and font.
void LoadInfiltrationPrintSettingsPanel(vb::OptionButton& printOn, vb::OptionButton& printOff,
                                        vb::ComboBox& printers, vb::ComboBox& fonts);

}  // namespace print
