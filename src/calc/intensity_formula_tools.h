#pragma once
// The two intensity-formula tools: the minute/hour conversion of a formula a / (t^(n/m) + b) and
// the merge of two formulas into one, both by sampling at a fixed pitch and fitting a / (t^n + b)
// over the ten exponent candidates. No screen state: inputs in, results out.
#include <string>
#include <vector>

#include "model/intensity_formula.h"

namespace calc {

// The grids hold at most this many rows; the sample counts are bounded by it.
inline constexpr long kToolGridRows = 32767;

enum class FormulaToolOutcome {
  Done,
  Guard,       // an input the calculation needs is missing (not positive): nothing computed
  TooFew,      // fewer than two samples: no straight line to fit
  TooMany,     // more samples than the result grid holds
  Undefined,   // a formula has no finite value at a sample (t^(n/m) + b = 0, an overflow)
  Degenerate,  // all samples equal, or a candidate without a finite value: no fit to show
};

// The exponent n/m as text: the decimal texts of n and m joined by "/" (2, 3 give "2/3").
std::string ExponentText(double n, double m);
// Exponent numerator and denominator of a candidate text ("2/3" gives 2, 3; "1.0" gives 1, 1).
void SplitExponentText(const std::string& text, double& n, double& m);

struct ConversionInput {
  int direction = 1;  // 1 minutes to hours, 2 hours to minutes
  double duration = 0, pitch = 0;  // minutes in both directions
  double a = 0, b = 0, n = 0, m = 0;
  double bRoundScale = 1000;
  bool operator==(const ConversionInput&) const = default;
};
struct ConversionResult {
  FormulaToolOutcome outcome = FormulaToolOutcome::Guard;
  ConversionInput input;  // what was converted
  long tableRows = 0;  // heading and Int(d / T) + 1 rows
  std::vector<double> sourceT, targetT, entered, converted;
  model::KimijimaFit fit;
  double a = 0, b = 0, n = 0;
  std::string adoptedText;  // the adopted candidate ("1.0" ... "1/5")
  std::string enteredText;  // the entered exponent as n/m
  int Count() const { return static_cast<int>(sourceT.size()); }
};
ConversionResult ConvertFormulaUnits(const ConversionInput& in);

struct ToolMergeInput {
  int method = 1;     // 1 formula 1 up to the junction, 2 the mean of both
  int timeUnit = 1;   // 1 minutes, 2 hours; only required to be set
  double duration = 0, junction = 0, pitch = 0;
  double a1 = 0, b1 = 0, n1 = 0, m1 = 0;
  double a2 = 0, b2 = 0, n2 = 0, m2 = 0;
  double bRoundScale = 1000;
  bool operator==(const ToolMergeInput&) const = default;
};
struct ToolMergeResult {
  FormulaToolOutcome outcome = FormulaToolOutcome::Guard;
  ToolMergeInput input;  // what was merged
  std::vector<double> t, i1, i2, target, merged;
  model::KimijimaFit fit;
  double a = 0, b = 0, n = 0;
  std::string adoptedText, exponent1Text, exponent2Text;
  int Count() const { return static_cast<int>(t.size()); }
  // Whether sample i (0-based) takes formula 1 under the split method.
  std::vector<bool> fromFirst;
};
// The inputs pass the calculation's guard.
bool MergeInputsComplete(const ToolMergeInput& in);
ToolMergeResult MergeFormulasForTool(const ToolMergeInput& in);

}  // namespace calc
