#pragma once
// The graph-scale fields and the print-time field of the preview window: the proposed maxima of
// the design report's graphs, changed by the user and applied by the window's "再表示".
namespace print {

class KPrinterForm;

void WireGraphScaleFields(KPrinterForm& f);
// Text1-Text5 show the scales.
void ShowGraphScales(KPrinterForm& f);
// Label7 and Text6 show the calculated and the given end of the printed routing results.
void ShowPrintTime(KPrinterForm& f);

}  // namespace print
