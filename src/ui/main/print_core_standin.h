#pragma once
// STAND-IN for the print core until it lands: the print settings and print-state values the main
// window reads and writes, the reader and writer of "SystemData/Zedu.prn", and named entries
// for the report dispatcher, the result-page reports and the preview window that draw nothing.
#include "platform/pagemodel/print_target.h"
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

extern vb::String PrinterName;
extern vb::String PrinterFontName;
extern vb::String PrintReservedText1;
extern vb::String PrintReservedText2;
extern vb::Integer PrintOrientation;
extern vb::Integer PrintPreview;
extern vb::Integer PrintPreviewMaximized;
extern vb::Single PrintFontScale;
extern vb::Integer PrintCoverDate;
extern vb::Integer PrintDuplex;
extern vb::String PrinterDevice;
extern vb::String PrintSavedDevice;
extern vb::Integer PrintPageNumbers;
extern vb::Integer PrintInColor;
extern vb::Integer PrintRequested;
extern vb::Array<vb::String, 1> PrinterFontNames;
extern vb::Integer PrinterFontIndex;

extern vb::Integer PrintAllCases;
extern vb::Integer PrintGraphAxisSpecified;
extern vb::Integer PrintLevelDecimals;
extern vb::Integer PrintLinesPerPage;
extern vb::Integer PrintCharsPerLine;
extern vb::Single PrintTableAreaWidth;
extern vb::Single PrintMarginTop, PrintMarginBottom, PrintMarginLeft, PrintMarginRight;
extern vb::Single PrintTopY, PrintLeftX, PrintRightX, PrintBottomY;
extern vb::Integer PrintCurrentLine;
extern vb::Single PrintPageCounter;
extern vb::Single ScreenLineWidth, ThickLineWidth, PrintPenWidth, SymbolUnitX, SymbolUnitY, MmPerTwip, MmPerPoint;
extern vb::Array<vb::Integer, 1> PrintChapterStartPages;  // (1 To 10)

vb::String PrintSettingsPath();
int ReadPrintSettingsFile();
bool WritePrintSettingsFile();
vb::Integer SettlePrinterFont();

}  // namespace model

namespace ui {

// The report of a result page on a target (mode 1 PrintPart's page, 2 and 3 the small graphs of
// the automatic design): draws nothing until the report procedures land.
void DrawResultPageStandin(pagemodel::PrintTarget& target, vb::Integer mode, vb::Integer part);
// The preview and output window: the next-screen stand-in until it lands.
void ShowKPrinterStandin();

}  // namespace ui
