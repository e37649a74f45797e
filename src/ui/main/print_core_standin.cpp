/*
 * Holds the print settings as globals and moves ten of them to and from a settings file under the
 * data folder. The reader and the writer use the same second data slot and must name the fields in
 * the same order, because values are matched by position alone. Reading is tolerant: whatever the
 * file does not supply keeps the value it had. Of the two screen entries at the end, one does
 * nothing and the other opens a placeholder.
 */
#include "ui/main/print_core_standin.h"

#include "app/next_screen_standin.h"
#include "model/data_file.h"
#include "model/model_state.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"

namespace model {

vb::String PrinterName;
vb::String PrinterFontName;
vb::String PrintReservedText1;
vb::String PrintReservedText2;
vb::Integer PrintOrientation = 0;
vb::Integer PrintPreview = 0;
vb::Integer PrintPreviewMaximized = 0;
vb::Single PrintFontScale = 0;
vb::Integer PrintCoverDate = 0;
vb::Integer PrintDuplex = 0;
vb::String PrinterDevice;
vb::String PrintSavedDevice;
vb::Integer PrintPageNumbers = 0;
vb::Integer PrintInColor = 0;
vb::Integer PrintRequested = 0;
// Dimensioned during initialization, so SettlePrinterFont can assign entries without a ReDim of
// its own.
vb::Array<vb::String, 1> PrinterFontNames = [] {
  vb::Array<vb::String, 1> a;
  a.ReDim(5);
  return a;
}();
vb::Integer PrinterFontIndex = 0;

vb::Integer PrintAllCases = 0;
vb::Integer PrintGraphAxisSpecified = 0;
vb::Integer PrintLevelDecimals = 3;
vb::Single PrintMarginTop = 35, PrintMarginBottom = 20, PrintMarginLeft = 25, PrintMarginRight = 20;
vb::Single MmPerPoint = 0;

vb::String PrintSettingsPath() { return vb::SystemPath(DataFolder, "\\SystemData\\Zedu.prn"); }

// Returns the number of fields read: 0 without a file, 10 for a full record. A record ending after
// its sixth field gives 6 and leaves PrintPreviewMaximized and the fields after it unchanged.
int ReadPrintSettingsFile() {
  const vb::String path = PrintSettingsPath();
  if (!vb::FileExists(path)) return 0;
  int read = 0;
  auto take = [&](auto& field) {
    if (AtEndOfData(kSecondSlot)) throw vb::RuntimeError(62, "short record");
    ReadDataField(kSecondSlot, field);
    ++read;
  };
  try {
    OpenDataFile(kSecondSlot, path, DataFileMode::Input);
    for (vb::String* s : {&PrinterName, &PrinterFontName, &PrintReservedText1, &PrintReservedText2}) take(*s);
    for (vb::Integer* v : {&PrintOrientation, &PrintPreview, &PrintPreviewMaximized}) take(*v);
    take(PrintFontScale);
    take(PrintCoverDate);
    take(PrintDuplex);
  } catch (const vb::RuntimeError&) {
  }
  // Reached after a full read and after an error alike, so both give up the slot.
  AbandonDataFile(kSecondSlot);
  return read;
}

bool WritePrintSettingsFile() {
  try {
    OpenDataFile(kSecondSlot, PrintSettingsPath(), DataFileMode::Output);
    WriteDataLine(kSecondSlot, {PrinterName, PrinterFontName, PrintReservedText1, PrintReservedText2,
                                PrintOrientation, PrintPreview, PrintPreviewMaximized, PrintFontScale,
                                PrintCoverDate, PrintDuplex});
    CloseDataFile(kSecondSlot);
  } catch (const vb::RuntimeError&) {
    AbandonDataFile(kSecondSlot);
    return false;
  }
  return true;
}

vb::Integer SettlePrinterFont() {
  PrinterFontNames(1) = "ＭＳ ゴシック";
  PrinterFontNames(2) = "ＭＳ 明朝";
  // Every name but the second, an empty one included, falls back to the first font.
  PrinterFontIndex = PrinterFontName == PrinterFontNames(2) ? 2 : 1;
  PrinterFontName = PrinterFontNames(PrinterFontIndex);
  return PrinterFontIndex;
}

}  // namespace model

namespace ui {

void PrintSelectedCalculationReportStandin(pagemodel::PrintTarget&, vb::Integer) {}

void ShowKPrinterStandin() { app::ShowNextScreenStandin("KPrinter"); }

}  // namespace ui
