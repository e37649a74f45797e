#include "calc/intensity_formula_tools.h"

#include <cmath>
#include <cstdlib>

#include "platform/runtime/vb.h"

namespace calc {

namespace {

// I = a / (t^p + b), nothing finite when the denominator is 0 or something overflows.
bool Intensity(double a, double b, double p, double t, double& out) {
  const double d = std::pow(t, p) + b;
  if (d == 0 || !std::isfinite(d)) return false;
  out = a / d;
  return std::isfinite(out);
}

// The adopted candidate's constants and the text of its exponent.
template <class R>
const model::KimijimaCandidate& TakeAdopted(R& r) {
  const model::KimijimaCandidate& k = r.fit.candidates[r.fit.adopted];
  r.a = k.a;
  r.b = k.b;
  r.n = k.n;
  r.adoptedText = model::kKimijimaExponentTexts[r.fit.adopted];
  return k;
}

}  // namespace

std::string ExponentText(double n, double m) { return vb::NumText(n) + "/" + vb::NumText(m); }

void SplitExponentText(const std::string& text, double& n, double& m) {
  const auto slash = text.find('/');
  n = vb::Val(text.substr(0, slash));
  // A whole exponent ("1.0") is n over 1.
  m = slash == std::string::npos ? 1 : vb::Val(text.substr(slash + 1));
}

ConversionResult ConvertFormulaUnits(const ConversionInput& in) {
  ConversionResult r;
  if (!(in.pitch > 0 && in.duration > 0 && in.a > 0 && in.n > 0 && in.m > 0)) return r;
  const double rows = std::floor(in.duration / in.pitch) + 1;
  const double points = std::floor(in.duration / in.pitch + 0.5);
  if (!(rows + 1 <= kToolGridRows)) {
    r.outcome = FormulaToolOutcome::TooMany;
    return r;
  }
  if (points < 2) {
    r.outcome = FormulaToolOutcome::TooFew;
    return r;
  }
  r.tableRows = static_cast<long>(rows) + 1;
  const int direction = in.direction == 2 ? 2 : 1;
  const double sourceFactor = (direction - 1) * 59 + 1, targetFactor = (2 - direction) * 59 + 1;
  // The pitches are single-precision numbers, and so are the sampled durations.
  const float ps = static_cast<float>(in.pitch / sourceFactor), pt = static_cast<float>(in.pitch / targetFactor);
  const int count = static_cast<int>(points);
  const double p = in.n / in.m;
  for (int i = 1; i <= count; ++i) {
    const float fi = static_cast<float>(i);
    const double ts = static_cast<float>(fi * ps), tt = static_cast<float>(fi * pt);
    double v = 0;
    if (!Intensity(in.a, in.b, p, ts, v)) {
      r = ConversionResult{};
      r.outcome = FormulaToolOutcome::Undefined;
      return r;
    }
    r.sourceT.push_back(ts);
    r.targetT.push_back(tt);
    r.entered.push_back(v);
  }
  r.enteredText = ExponentText(in.n, in.m);
  r.fit = model::FitKimijimaFormula(r.targetT, r.entered, model::ExponentPrecision::Single, in.bRoundScale);
  if (!r.fit.Complete()) {
    const long tableRows = r.tableRows;
    r = ConversionResult{};
    r.tableRows = tableRows;
    r.outcome = FormulaToolOutcome::Degenerate;
    return r;
  }
  const model::KimijimaCandidate& k = TakeAdopted(r);
  r.converted = k.intensity;
  r.input = in;
  r.outcome = FormulaToolOutcome::Done;
  return r;
}

bool MergeInputsComplete(const ToolMergeInput& in) {
  return in.pitch > 0 && in.timeUnit != 0 && in.method != 0 && in.junction > 0 && in.junction < in.duration &&
         in.duration > 0 && in.a1 > 0 && in.a2 > 0 && in.n1 > 0 && in.n2 > 0 && in.m1 > 0 && in.m2 > 0;
}

ToolMergeResult MergeFormulasForTool(const ToolMergeInput& in) {
  ToolMergeResult r;
  if (!MergeInputsComplete(in)) return r;
  const double points = std::floor(in.duration / in.pitch) + 1;
  if (!(points + 2 <= kToolGridRows)) {
    r.outcome = FormulaToolOutcome::TooMany;
    return r;
  }
  if (points < 2) {
    r.outcome = FormulaToolOutcome::TooFew;
    return r;
  }
  const int count = static_cast<int>(points);
  const double p1 = in.n1 / in.m1, p2 = in.n2 / in.m2;
  for (int i = 1; i <= count; ++i) {
    const double t = i * in.pitch;
    double v1 = 0, v2 = 0;
    if (!Intensity(in.a1, in.b1, p1, t, v1) || !Intensity(in.a2, in.b2, p2, t, v2)) {
      r = ToolMergeResult{};
      r.outcome = FormulaToolOutcome::Undefined;
      return r;
    }
    const bool first = t <= in.junction;
    r.t.push_back(t);
    r.i1.push_back(v1);
    r.i2.push_back(v2);
    r.fromFirst.push_back(in.method == 1 && first);
    r.target.push_back(in.method == 1 ? (first ? v1 : v2) : (v1 + v2) / 2);
  }
  r.fit = model::FitKimijimaFormula(r.t, r.target, model::ExponentPrecision::Double, in.bRoundScale);
  if (!r.fit.Complete()) {
    r = ToolMergeResult{};
    r.outcome = FormulaToolOutcome::Degenerate;
    return r;
  }
  const model::KimijimaCandidate& k = TakeAdopted(r);
  r.exponent1Text = ExponentText(in.n1, in.m1);
  r.exponent2Text = ExponentText(in.n2, in.m2);
  r.merged = k.intensity;
  r.input = in;
  r.outcome = FormulaToolOutcome::Done;
  return r;
}

}  // namespace calc
