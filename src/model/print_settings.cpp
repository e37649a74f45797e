#include "model/print_settings.h"

#include <cmath>

#include "model/data_file.h"
#include "model/model_state.h"
#include "model/record_io.h"
#include "model/ui_hooks.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"

namespace model {

vb::String PrinterName;
vb::String PrinterFontName;
vb::String PrintReservedText1;
vb::String PrintReservedText2;
vb::Integer PrintOrientation = 0;
vb::Integer PrintPreview = 0;
vb::Integer PrintPreviewMaximized = 0;
vb::Single PrintFontScale = kDefaultFontScale;
vb::Integer PrintCoverDate = 0;
vb::Integer PrintDuplex = 0;

vb::String PrinterDevice;
vb::String PrintSavedDevice;
vb::Integer PrintPageNumbers = 0;
vb::Integer PrintInColor = 0;
vb::Integer PrintRequested = 0;
vb::Array<vb::String, 1> PrinterFontNames = record_io::Dimensioned<vb::String>(5);
vb::Integer PrinterFontIndex = 0;
vb::Integer ComboHasFocus = 0;

vb::String PrintSettingsPath() { return vb::SystemPath(DataFolder, "\\SystemData\\Zedu.prn"); }

namespace {

bool IsOneOrTwo(vb::Integer v) { return v == 1 || v == 2; }

// The three font sizes the settings screen offers, as scales.
bool IsFontScale(vb::Single v) {
  for (const vb::Single s : {0.88175f, 0.926f, 0.97f})
    if (std::fabs(v - s) < 1e-5f) return true;
  return false;
}

// An Integer choice of {1, 2}: a value outside it keeps the setting (or its default of 1).
void TakeChoice(vb::Integer& setting, vb::Integer read) {
  if (IsOneOrTwo(read))
    setting = read;
  else if (!IsOneOrTwo(setting))
    setting = 1;
}

}  // namespace

int ReadPrintSettingsFile() {
  const std::optional<int> opened = OpenSettingsForReading(PrintSettingsPath());
  if (!opened) return 0;
  const int slot = *opened;
  int read = 0;
  // Each field in turn; the reading stops at the end of the line or at a field it cannot read.
  auto next = [&](auto&& take) {
    if (AtEndOfData(slot)) return false;
    take();
    ++read;
    return true;
  };
  try {
    bool more = true;
    for (vb::String* s : {&PrinterName, &PrinterFontName, &PrintReservedText1, &PrintReservedText2})
      more = more && next([&] { *s = ReadDataField<vb::String>(slot); });
    for (vb::Integer* v : {&PrintOrientation, &PrintPreview, &PrintPreviewMaximized})
      more = more && next([&] { TakeChoice(*v, ReadDataField<vb::Integer>(slot)); });
    more = more && next([&] {
      // A readable size that is none of the three is the middle one (10.5 pt).
      const vb::Single scale = ReadDataField<vb::Single>(slot);
      PrintFontScale = IsFontScale(scale) ? scale : kDefaultFontScale;
    });
    for (vb::Integer* v : {&PrintCoverDate, &PrintDuplex})
      more = more && next([&] { TakeChoice(*v, ReadDataField<vb::Integer>(slot)); });
  } catch (const vb::RuntimeError&) {
    // A damaged field: the ones after it keep their values.
  }
  AbandonDataFile(slot);
  return read;
}

bool WritePrintSettingsFile() {
  const int slot = FreeSettingsSlot();
  const vb::String path = PrintSettingsPath();
  // Every writer goes on after a failure (a printout is not stopped by it), so the message is here.
  auto failed = [&path](const char* why) {
    UiBeep();
    UiMessage("'" + path + "'\r\nファイルの登録ができません\r\n" + why, kMessageTitle);
    return false;
  };
  try {
    OpenDataFile(slot, path, DataFileMode::Output);
  } catch (const vb::RuntimeError& e) {
    return failed(e.what());
  }
  try {
    WriteDataLine(slot, {PrinterName, PrinterFontName, PrintReservedText1, PrintReservedText2, PrintOrientation,
                         PrintPreview, PrintPreviewMaximized, PrintFontScale, PrintCoverDate, PrintDuplex});
    CloseDataFile(slot);
  } catch (const vb::RuntimeError& e) {
    AbandonDataFile(slot);
    return failed(e.what());
  }
  return true;
}

vb::Integer SettlePrinterFont() {
  PrinterFontNames(1) = kGothicFont;
  PrinterFontNames(2) = kMinchoFont;
  PrinterFontIndex = PrinterFontName == kMinchoFont ? 2 : 1;
  PrinterFontName = PrinterFontNames(PrinterFontIndex);
  return PrinterFontIndex;
}

}  // namespace model
