/*
 * Places the pieces of a formula line by shared print state: a line starts at PrintLeftX, and a
 * following piece starts at PrintGraphWidth, where the previous one ended. The height comes from
 * LineY(), so PrintCurrentLine has to be moved before the next line is written. The text helpers
 * store their string in PrintText and print from there, so each call overwrites it. The facility,
 * duration and exponent functions only form strings and move nothing.
 */
#include "reports/simple_method_lines.h"

#include <algorithm>
#include <vector>

#include "engine/driver_state.h"
#include "model/factor_text.h"
#include "model/number_format.h"
#include "model/print_state.h"
#include "model/simple_sheet_values.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/print_formulas.h"
#include "print/print_text.h"

namespace reports::simple {

using namespace model;

// No page limit is tested here; a caller near the last line has to break the page itself.
void Advance(int lines) { PrintCurrentLine += static_cast<vb::Single>(lines); }

void TextAt(vb::Single x, vb::Single y, const vb::String& text, vb::Single size, vb::Long colour) {
  PrintText = text;
  print::PrintTextAt(x, y, 0, PrintText, 0, size, colour);
}
void Line(const vb::String& text, vb::Single dx) { TextAt(PrintLeftX + dx, LineY(), text); }
void RichAt(vb::Single x, vb::Single y, const vb::String& text) {
  PrintText = text;
  print::PrintRichTextAt(x, y, 0, PrintText, 0, 4.0f, 0);
}
void RichLine(const vb::String& text, vb::Single dx) { RichAt(PrintLeftX + dx, LineY(), text); }

void Fraction(print::ReportTarget& t, vb::Single x, const vb::String& lhs, const vb::String& numerator,
              const vb::String& denominator, vb::Single size) {
  print::PrintFractionFormula(t, x, LineY(), lhs, numerator, denominator, size);
}
// Needs a piece printed before it on the same line, since PrintGraphWidth is that piece's end.
void FractionAtEnd(print::ReportTarget& t, const vb::String& lhs, const vb::String& numerator,
                   const vb::String& denominator, vb::Single size) {
  Fraction(t, PrintGraphWidth, lhs, numerator, denominator, size);
}
void RootFraction(print::ReportTarget& t, vb::Single x, vb::Single y, const vb::String& lhs, vb::String lead,
                  const vb::String& radicand, const vb::String& tail, const vb::String& numerator,
                  vb::Integer layout) {
  print::PrintThreeBarFormula(t, x, y, lhs, lead, radicand, "", "", "", tail, numerator, "", 4, 1, layout);
}
void TextAtEnd(const vb::String& text, vb::Single size) { TextAt(PrintGraphWidth, LineY(), text, size); }
void RichAtEnd(const vb::String& text) { RichAt(PrintGraphWidth, LineY(), text); }

vb::String FacilityUnitsAndCounts(long i) {
  // Each of the six columns with the decimals its finest row holds in its width, so that a row's
  // Q×N is its printed Q times its printed N (a Q of 0.6665 printed 0.667 beside its 96.643).
  const long n = std::clamp<long>(SimpleCombinedRows, 0, kSimpleRows);
  // The mask is chosen from all n rows but applied to row i, so the rows of a column share one
  // mask and their decimals line up.
  const auto column = [n, i](const vb::Array<vb::Double, 1>& rows, const char* mask) {
    std::vector<vb::Double> values;
    for (long r = 1; r <= n; ++r) values.push_back(rows(r));
    return Padded(rows(i), model::FactorColumnMask(mask, values));
  };
  // The blank ending each mask separates the numbers, which together fill one table cell.
  return column(SimpleRowMasuQ, "###0.000 ") + column(SimpleRowMasuCount, "####0 ") +
         column(SimpleRowTrenchQ, "###0.000 ") + column(SimpleRowTrenchLength, "####0 ") +
         column(SimpleRowPavingQ, "###0.000 ") + column(SimpleRowPavingArea, "####0 ");
}
// Rows and totals share these masks, so the totals stand under their columns.
vb::String FacilityInfiltrations(double masu, double trench, double paving, double total) {
  return Padded(masu, "#####0.000 ") + Padded(trench, "#####0.000 ") + Padded(paving, "#####0.000 ") +
         Padded(total, "#####0.000");
}
vb::String FacilityInfiltrations(long i) {
  return FacilityInfiltrations(SimpleRowMasuInfil(i), SimpleRowTrenchInfil(i), SimpleRowPavingInfil(i),
                               SimpleRowInfilTotal(i));
}
vb::String FacilityInfiltrationTotals() {
  return FacilityInfiltrations(SimpleMasuInfilTotal, SimpleTrenchInfilTotal, SimplePavingInfilTotal, SimpleInfilTotal);
}

// The leading full-width blank makes both words two characters wide.
vb::String DurationUnitText() { return SimpleTiUnit == 2 ? "時間" : "　分"; }

vb::String ExponentText(vb::Single n, vb::Single m) { return engine::PlainNumber(n) + "/" + engine::PlainNumber(m); }

}  // namespace reports::simple
