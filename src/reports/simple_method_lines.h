#pragma once
// What the simple-method chapters share: their text lines of 5 mm counted by PrintCurrentLine,
// the pieces of a formula line, the two forms of a number, and the texts they form from the data
// alike (the unit word of ti, an exponent n/m).
#include <string_view>

#include "model/number_format.h"
#include "platform/runtime/vb.h"
#include "platform/runtime/vb_types.h"
#include "print/print_text.h"
#include "print/report_chapters.h"

namespace reports::simple {

// y of the current line.
using print::LineY;
void Advance(int lines);
// A text through PrintText, bottom edge on y.
void TextAt(vb::Single x, vb::Single y, const vb::String& text, vb::Single size = 4.0f, vb::Long colour = 0);
// A text on the current line, dx mm right of the margin.
void Line(const vb::String& text, vb::Single dx = 0);
// The same with its markup ("^^", "**", "m3") interpreted.
void RichAt(vb::Single x, vb::Single y, const vb::String& text);
void RichLine(const vb::String& text, vb::Single dx = 0);
// A fraction on the current line at x, or where the last piece of the line ended.
void Fraction(print::ReportTarget& t, vb::Single x, const vb::String& lhs, const vb::String& numerator,
              const vb::String& denominator, vb::Single size = 4.0f);
void FractionAtEnd(print::ReportTarget& t, const vb::String& lhs, const vb::String& numerator,
                   const vb::String& denominator, vb::Single size = 4.0f);
// The root form of the intensity formula at (x, y): lhs, then `numerator` over lead + √radicand +
// tail (a/(√t + b)^k); it stands a line taller than a fraction.
void RootFraction(print::ReportTarget& t, vb::Single x, vb::Single y, const vb::String& lhs, vb::String lead,
                  const vb::String& radicand, const vb::String& tail, const vb::String& numerator,
                  vb::Integer layout = 2);
// A text where the last piece of the line ended.
void TextAtEnd(const vb::String& text, vb::Single size = 4.0f);
void RichAtEnd(const vb::String& text);

// The number formatted with the mask alone, and padded to the mask's width. A Single keeps its
// seven digits (0.6665 rounds to 0.667, as its box shows it), a Double its own.
template <typename T>
vb::String Plain(T value, std::string_view mask) {
  return vb::Format(value, mask);
}
template <typename T>
vb::String Padded(T value, const vb::String& mask) {
  return model::FormatNumberPadded(value, mask);
}

// A facility row's unit infiltrations and quantities (inlets, trenches, paving), and the Q×N of
// the three kinds with their sum, as the facility tables print them.
vb::String FacilityUnitsAndCounts(long row);
vb::String FacilityInfiltrations(double masu, double trench, double paving, double total);
vb::String FacilityInfiltrations(long row);
vb::String FacilityInfiltrationTotals();

// "　分" for ti in minutes, "時間" for hours.
vb::String DurationUnitText();
// "3/4" for n 3 and m 4.
vb::String ExponentText(vb::Single n, vb::Single m);

}  // namespace reports::simple
