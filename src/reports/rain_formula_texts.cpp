// The fitted intensity formulas printed as fractions: symbolic and numeric forms of the four types.
#include <cmath>

#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/print_formulas.h"
#include "print/report_chapters.h"

namespace print {

using namespace model;
using vb::String;

namespace {

// Stores the three parts in the shared formula variables and prints from there, so those variables
// hold the last formula printed through here.
void Fraction(ReportTarget& t, vb::Single x, vb::Single y, String lhs, String numerator, String denominator) {
  PrintFormulaLhs = std::move(lhs);
  PrintFormulaNumerator = std::move(numerator);
  PrintFormulaDenominator = std::move(denominator);
  PrintFractionFormula(t, x, y, PrintFormulaLhs, PrintFormulaNumerator, PrintFormulaDenominator, 4.0f);
}

// Reads the shared drawing coefficients, as SignedB does, so these must be set before a numeric
// form is called.
String A() { return vb::Format(RainProbDrawA, "#####0.000"); }
// " - 12.300": the sign and |b| with a blank between them on paper.
String SignedB() {
  return String(RainProbDrawB < 0 ? "-" : "+") + " " + vb::Format(std::fabs(RainProbDrawB), FormulaBFormat);
}

}  // namespace

// "^^" stands before an exponent in the denominators of this family.
void PrintKimijimaFormulaSymbolic(ReportTarget& t, vb::Single x, vb::Single y) { Fraction(t, x, y, "r=", "a", "t^^n + b"); }
void PrintIshiguroFormulaSymbolic(ReportTarget& t, vb::Single x, vb::Single y) {
  Fraction(t, x, y, "r=", "a", "t^^1/2 + b");
}
void PrintShermanFormulaSymbolic(ReportTarget& t, vb::Single x, vb::Single y) { Fraction(t, x, y, "r=", "a", " t^^n "); }
void PrintTalbotFormulaSymbolic(ReportTarget& t, vb::Single x, vb::Single y) { Fraction(t, x, y, "r=", "a", "t + b"); }

// Leaves the left side empty, unlike the symbolic form. An exponent of 0.75 and a b of -12.3 give
// "t^^0.75 - 12.300" under a.
void PrintKimijimaFormulaNumeric(ReportTarget& t, vb::Single x, vb::Single y) {
  Fraction(t, x, y, "", A(), "t^^" + RainProbDrawExponent + " " + SignedB());
}
// The exponent is fixed at 1/2, so RainProbDrawExponent is not read.
void PrintIshiguroFormulaNumeric(ReportTarget& t, vb::Single x, vb::Single y) {
  Fraction(t, x, y, "", A(), " t^^1/2 " + SignedB());
}
// This type has no additive term, so RainProbDrawB plays no part.
void PrintShermanFormulaNumeric(ReportTarget& t, vb::Single x, vb::Single y) {
  Fraction(t, x, y, "", A(), " t^^" + RainProbDrawExponent + " ");
}
// Here t has no exponent; a and b alone shape the formula.
void PrintTalbotFormulaNumeric(ReportTarget& t, vb::Single x, vb::Single y) { Fraction(t, x, y, "", A(), "t " + SignedB()); }

}  // namespace print
