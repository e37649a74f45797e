#pragma once
// The print settings every printing screen shares: the ten kept in "SystemData/Zedu.prn", the
// page numbering and the colour switch, and the one reader and writer of that file.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Kept in "SystemData/Zedu.prn", in this order.
extern vb::String PrinterName;          // device name of the chosen printer
extern vb::String PrinterFontName;      // "ＭＳ ゴシック" or "ＭＳ 明朝"
extern vb::String PrintReservedText1;   // carried through unchanged
extern vb::String PrintReservedText2;
extern vb::Integer PrintOrientation;    // 1 portrait, 2 landscape
extern vb::Integer PrintPreview;        // 1 preview first, 2 print directly
extern vb::Integer PrintPreviewMaximized;  // 1 large, 2 small
extern vb::Single PrintFontScale;       // 0.88175, 0.926 or 0.97
extern vb::Integer PrintCoverDate;      // 1 date on covers, 2 none
extern vb::Integer PrintDuplex;         // 1 one-sided, 2 two-sided

// Not kept in the file (page numbering start, first page, style and position are in
// project_state.h: they travel with the project file).
extern vb::String PrinterDevice;        // the device applied to the print control
extern vb::String PrintSavedDevice;     // the device the preview window found at its load
extern vb::Integer PrintPageNumbers;    // 1 print page numbers, 2 not
extern vb::Integer PrintInColor;        // 1 colour, 2 black and white
extern vb::Integer PrintRequested;      // 1 the results are printed after the calculation
extern vb::Array<vb::String, 1> PrinterFontNames;  // 1 To 5; entries 1 and 2 are offered
extern vb::Integer PrinterFontIndex;    // position of PrinterFontName in PrinterFontNames
// 1 once the printer list of a print panel had the focus (nothing reads it on the print screens).
extern vb::Integer ComboHasFocus;

inline constexpr const char* kGothicFont = "ＭＳ ゴシック";
inline constexpr const char* kMinchoFont = "ＭＳ 明朝";
inline constexpr vb::Single kDefaultFontScale = 0.926f;

// DataFolder + "/SystemData/Zedu.prn".
vb::String PrintSettingsPath();

// Reads the file into the ten globals when it exists; a short or damaged line leaves the fields
// it cannot read as they were. A choice outside its set (an orientation of 7) is not taken: the
// setting keeps its value, or its default when that is not valid either; a font scale that is
// none of the three sizes reads as the default 0.926.
// Returns the number of fields read.
int ReadPrintSettingsFile();

// Writes the ten globals as one line (a double quote inside a text becomes a full-width one).
// Returns false after saying so (the old file kept) when it cannot be written; printing goes on
// regardless.
bool WritePrintSettingsFile();

// Fills PrinterFontNames 1 and 2 and settles PrinterFontName on one of them (the first when
// it is neither); sets and returns PrinterFontIndex.
vb::Integer SettlePrinterFont();

}  // namespace model
