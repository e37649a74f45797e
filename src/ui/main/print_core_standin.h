#pragma once
// STAND-IN for the parts of the print core that have not landed yet: the print settings the main
// window reads and writes with the reader and writer of "SystemData/Zedu.prn", and named entries
// for the report dispatcher and the preview window.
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
extern vb::Single PrintMarginTop, PrintMarginBottom, PrintMarginLeft, PrintMarginRight;
extern vb::Single MmPerPoint;

vb::String PrintSettingsPath();
int ReadPrintSettingsFile();
bool WritePrintSettingsFile();
vb::Integer SettlePrinterFont();

}  // namespace model

namespace ui {

// The report dispatcher: with onePage 1 it prepares the current pond's results for one graph,
// with 0 it produces the whole report. Draws nothing until it lands.
void PrintSelectedCalculationReportStandin(pagemodel::PrintTarget& target, vb::Integer onePage);
// The preview and output window: the next-screen stand-in until it lands.
void ShowKPrinterStandin();

}  // namespace ui
