#pragma once
// Rainfall intensity formulas of the three standards, the checks the rainfall screens make of a
// formula before it is used, and the least-squares merge of two formulas into one. No screen
// state: the formulas and settings come in as arguments, so every rainfall screen can use them.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace model {

// I = a / (t^(n/m) + b) (standard 0), a / (t + b)^(n/m) (1) or a / (sqrt t + b)^(n/m) (2).
struct IntensityFormula {
  double a = 0;
  double b = 0;
  float n = 0;
  float m = 0;
};

// Intensity (mm/hr) at duration x in the formula's own unit of t; nothing when the formula has no
// value there (a bracket that is not positive under standards 1 and 2, a zero or negative
// denominator, m = 0, or an unknown standard).
std::optional<double> FormulaIntensity(int standard, const IntensityFormula& f, double x);

// 24-hour rainfall Int(I(1440 min) x 24 + 0.5) of a formula whose unit of t is unitFactor
// minutes; nothing when a or m is 0 or the formula has no value at 24 hours.
std::optional<double> TwentyFourHourRainfall(int standard, const IntensityFormula& f, double unitFactor);

// Test of formula 1 for negative intensities over the first day, at every multiple of the step. A
// step without a value (a bracket that is not positive, a zero denominator) is the bracket outcome.
enum class IntensityTestOutcome { Passed, Negative, Bracket };
struct IntensityTestRow {
  long minutes;
  double intensity;
};
struct IntensityTest {
  IntensityTestOutcome outcome = IntensityTestOutcome::Passed;
  std::vector<IntensityTestRow> rows;  // the table shown with a negative outcome
};
// stepMinutes is the arrival time, or the calculation step when there is none; it is rounded to a
// whole number of at least 1 minute.
IntensityTest TestFormulaIntensities(int standard, const IntensityFormula& f, double stepMinutes,
                                     double unitFactor);

// Rounding of the fitted constants: Int(v x scale + 0.5001) / scale.
double RoundFitted(double v, double scale);

// The least-squares fit of I = a / (t^n + b) to sampled intensities over ten exponent candidates
// ("1.0", "4/5" ... "1/5"), the one of least deviation adopted (ties keep the earlier candidate).
// Single precision: the exponents are held as floats and the kept exponent is rounded to three
// decimals after the sums; double precision keeps them exact.
inline constexpr int kKimijimaCandidates = 10;
extern const char* const kKimijimaExponentTexts[kKimijimaCandidates];
enum class ExponentPrecision { Single, Double };
struct KimijimaCandidate {
  double a = 0, b = 0, n = 0;
  double sigma = 0;
  bool solvable = false;  // the normal equations have a solution (not all intensities equal)
  bool usable = false;    // finite at every sample: t^n + b is not 0 and nothing overflows
  std::vector<double> intensity;  // the candidate's formula at each sample
};
struct KimijimaFit {
  std::array<KimijimaCandidate, kKimijimaCandidates> candidates;
  int adopted = -1;  // 0-based; -1 when no candidate is usable
  // Every candidate solvable and usable: the fit a tool may show.
  bool Complete() const;
};
KimijimaFit FitKimijimaFormula(const std::vector<double>& t, const std::vector<double>& intensity,
                               ExponentPrecision precision, double bRoundScale);

// Sample spacing (minutes) and count of the merge over a validity range of durationMinutes.
int MergeSampleSpacing(int durationMinutes);
int MergeSampleCount(int durationMinutes);

// The merge of formula 1 (up to junctionMinutes) and formula 2 (beyond it; their mean when the
// junction equals the range) into one formula a / (t^(n/m) + b) over the validity range, by least
// squares over ten exponent candidates. a is rounded to three decimals and b by bRoundScale
// (1000 or 10000).
struct MergeInput {
  int standard = 0;
  IntensityFormula f1, f2;
  int junctionMinutes = 0;
  int durationMinutes = 0;
  double unitFactor = 1;
  double bRoundScale = 1000;
  // Under the root shape the mean of both formulas skips the samples whose duration rounds to 0
  // (the pond's rule); otherwise only a duration of 0 is skipped.
  bool rootMeanSkipsBelowHalf = true;
};
enum class MergeOutcome { Merged, JunctionBeyondRange, Bracket };
struct MergeResult {
  MergeOutcome outcome = MergeOutcome::Merged;
  IntensityFormula formula;
};
// A junction beyond the range gives no samples to fit; a formula without a value at a sample (a
// bracket that is not positive, a zero denominator) gives none either: both are refused.
MergeResult MergeTwoFormulas(const MergeInput& in);
// The same with the pond's rule; nothing when it is refused.
std::optional<IntensityFormula> MergeIntensityFormulas(int standard, const IntensityFormula& f1,
                                                       const IntensityFormula& f2, int junctionMinutes,
                                                       int durationMinutes, double unitFactor,
                                                       double bRoundScale);

}  // namespace model
