/*
 * Sizes an overflow section from the spillway record held in the model's globals, going from the
 * intensity formula through the design flow to a required width and a table of widths in one-metre
 * steps. SizeOverflowSection runs the input tests first, then Intensity, then fills local arrays,
 * and writes the globals at the very end. Intermediate figures are rounded to three decimals
 * before the next one uses them. AdoptedSectionOf later reads the stored table together with the
 * elevations, so it relies on an earlier completed sizing.
 */
#include "calc/spillway_sizing.h"

#include <array>
#include <cmath>
#include <limits>

#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/spillway_table.h"
#include "model/tool_record_data.h"

namespace calc {

using namespace model;
using vb::Single;

namespace {

constexpr const char* kPositiveMultiplier = "倍数は\r\n0より大きい正の数値を入力のこと";

// A value that a Single holds as a finite number.
bool FitsSingle(double v) { return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max(); }

// Rounds as a double and narrows last. Narrowing a value beyond the Single range is undefined, so
// the width and the table terms pass FitsSingle before they come here.
Single Thousandth(double v) { return static_cast<Single>(HalfUpRound(v, 3)); }

// The inputs in the order of their fields, with the test of each field; a refused value stays
// stored in its field, so the calculation refuses it again.
SpillwayStop RefusedInput() {
  // The first failing test decides the message, so the order matters. Freeboard is the one input
  // that may be 0. RainB has no test here; a negative b is judged by the bracket in Intensity.
  const std::array<std::pair<bool, SpillwayStop>, 12> tests = {{
      {SpillwayArea > 0, SpillwayStop::Area},
      {SpillwayRunoffCoef > 0, SpillwayStop::RunoffCoef},
      {SpillwayArrivalTime > 0, SpillwayStop::ArrivalTime},
      {SpillwayRainMultiplier > 0, SpillwayStop::RainMultiplier},
      {SpillwayRainA > 0, SpillwayStop::RainA},
      {SpillwayRainN > 0, SpillwayStop::RainN},
      {SpillwayRainM > 0, SpillwayStop::RainM},
      {SpillwayBaseFreeboard >= 0, SpillwayStop::Freeboard},
      {SpillwayDischargeCoef > 0, SpillwayStop::Coefficient},
      {SpillwayFlowMultiplier > 0, SpillwayStop::FlowMultiplier},
      {SpillwayCrestElevation > 0, SpillwayStop::Crest},
      {SpillwayOverflowElevation > 0, SpillwayStop::OverflowCrest},
  }};
  for (const auto& [accepted, stop] : tests)
    if (!accepted) return stop;
  return SpillwayStop::None;
}

// r of the chosen form at T; false with the stop when it cannot be evaluated. Another form code
// keeps the previous intensity.
bool Intensity(double& r, SpillwayStop& stop) {
  const double t = SpillwayArrivalTime, a = SpillwayRainA, b = SpillwayRainB;
  // RefusedInput has already required m > 0, so the division is defined; n = 1 and m = 2 give the
  // exponent 0.5.
  const double exponent = static_cast<double>(SpillwayRainN) / SpillwayRainM;
  double bracket = 0;
  switch (SpillwayIntensityStandard) {
    case 0:
      // The general form has the exponent on t alone; its denominator must still be positive.
      bracket = std::pow(t, exponent) + b;
      // Written as a negation so that a NaN is refused as well; the break leads to the Bracket
      // stop below the switch.
      if (!(bracket > 0)) break;
      r = a / bracket;
      return FitsSingle(r) || (stop = SpillwayStop::TooLarge, false);
    case 1:
    case 2:
      // With t = 25 and b = -5, form 1 has the bracket 20 and goes on, while form 2 has 5 - 5 = 0
      // and stops.
      bracket = (SpillwayIntensityStandard == 1 ? t : std::sqrt(t)) + b;
      if (!(bracket > 0)) break;
      r = a / std::pow(bracket, exponent);
      return FitsSingle(r) || (stop = SpillwayStop::TooLarge, false);
    default:
      r = SpillwayIntensity;
      return true;
  }
  stop = SpillwayStop::Bracket;
  return false;
}

}  // namespace

const char* SpillwayStopMessage(SpillwayStop stop) {
  switch (stop) {
    case SpillwayStop::MissingInput: return "データが入力されていません";
    case SpillwayStop::Area: return "A＞0のこと";
    case SpillwayStop::RunoffCoef: return "f＞0のこと";
    case SpillwayStop::ArrivalTime: return "T＞0のこと";
    case SpillwayStop::RainMultiplier: return kPositiveMultiplier;
    case SpillwayStop::RainA: return "a＞0のこと";
    case SpillwayStop::RainN: return "n＞0のこと";
    case SpillwayStop::RainM: return "m＞0のこと";
    case SpillwayStop::Freeboard: return "余裕≧0のこと";
    case SpillwayStop::Coefficient: return "C＞0のこと";
    case SpillwayStop::FlowMultiplier: return kPositiveMultiplier;
    case SpillwayStop::Crest: return "EL＞0のこと";
    case SpillwayStop::OverflowCrest: return "HWL＞0のこと";
    case SpillwayStop::Head: return "(EL-HWL-基本余裕高)>0になるように\r\n高さを入力してください";
    case SpillwayStop::Bracket: return "この降雨強度式は\r\n括弧の中が負の値になっています";
    case SpillwayStop::TooLarge: return "数値が大きすぎて計算できません";
    case SpillwayStop::None: break;
  }
  return "";
}

// The stops listed here are the silent ones; a newly added stop beeps unless it is named here too.
bool SpillwayStopBeeps(SpillwayStop stop) {
  return stop != SpillwayStop::None && stop != SpillwayStop::MissingInput && stop != SpillwayStop::Head &&
         stop != SpillwayStop::Area;
}

// Freeboard, b and the two multipliers are left out: 0 is accepted for the first two, and a zero
// multiplier gets its own message from RefusedInput.
bool SpillwayInputMissing() {
  return SpillwayArrivalTime == 0 || SpillwayArea == 0 || SpillwayRunoffCoef == 0 || SpillwayRainA == 0 ||
         SpillwayRainN == 0 || SpillwayRainM == 0 || SpillwayDischargeCoef == 0 || SpillwayCrestElevation == 0 ||
         SpillwayOverflowElevation == 0;
}

double HalfUpRound(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Ties go towards positive infinity, also below zero: at 0 decimals 2.5 becomes 3 and -2.5
  // becomes -2.
  return std::floor(x * scale + 0.5) / scale;
}

SpillwaySizing SizeOverflowSection(OverflowLaw law) {
  SpillwaySizing out;
  // Asked before RefusedInput, so an area of 0 counts as missing input and an area of -1 gets the
  // field's own message.
  if (SpillwayInputMissing()) {
    out.stop = SpillwayStop::MissingInput;
    return out;
  }
  if ((out.stop = RefusedInput()) != SpillwayStop::None) return out;
  const Single el = SpillwayCrestElevation, hwl = SpillwayOverflowElevation, fb = SpillwayBaseFreeboard;
  if (!(static_cast<Single>(el - hwl - fb) > 0)) {
    out.stop = SpillwayStop::Head;
    return out;
  }
  double r = 0;
  if (!Intensity(r, out.stop)) return out;

  // Everything is computed first and stored only when the whole calculation went through.
  r = HalfUpRound(r, 3);
  const double r1 = HalfUpRound(SpillwayRainMultiplier * r, 3);
  // With f = 0.8, r1 = 120 and A = 9 this is 0.8 · 120 · 9 / 360 = 2.4.
  const double q = HalfUpRound(SpillwayRunoffCoef * r1 * SpillwayArea / 360, 3);
  const double qd = HalfUpRound(SpillwayFlowMultiplier * q, 3);
  const Single head = Thousandth(el - hwl - fb);
  const double c = SpillwayDischargeCoef;
  double length = 0;
  // A gap under 0.0005 passes the Head test above but rounds to a head of 0; the length then stays
  // 0 instead of being divided by zero.
  if (c != 0 && head != 0) {
    const double h = head;
    length = law == OverflowLaw::Spillway ? qd / (std::pow(h, 1.5) * c) : qd / (h * std::sqrt(19.6 * h) * c);
  }
  if (!FitsSingle(qd) || !FitsSingle(length)) {
    out.stop = SpillwayStop::TooLarge;
    return out;
  }
  Single required = Thousandth(length);

  // Slot 0 stays unused so that the index is both the row number and the width in metres.
  std::array<Single, kSpillwayTableRows + 1> flow{}, depth{}, margin{};
  long adopted = 0;
  for (long i = 1; i <= kSpillwayTableRows; ++i) {
    double term = 0;
    if (c != 0) {
      // The discharge law solved for the head: the term is H^1.5 for a spillway and H^3 for a
      // weir, hence the different roots below. A spillway with qd = 18, C = 2 and width 9 has the
      // term 1 and the head 1.
      term = law == OverflowLaw::Spillway ? qd / (c * i) : std::pow(qd / (c * i), 2) / 19.6;
      if (!FitsSingle(term)) {
        out.stop = SpillwayStop::TooLarge;
        return out;
      }
    }
    flow[i] = Thousandth(term);
    // The head comes from the rounded flow term; the term is not negative with positive inputs.
    depth[i] = Thousandth(std::pow(static_cast<double>(flow[i]), law == OverflowLaw::Spillway ? 2.0 / 3 : 1.0 / 3));
    margin[i] = Thousandth(el - hwl - depth[i]);
    // The first row to pass is kept while the loop fills the remaining rows. A required width of
    // 8.4 rules out rows 1 to 8, so row 9 is the earliest candidate.
    if (adopted == 0 && depth[i] <= head && static_cast<Single>(i) >= required && margin[i] >= fb) adopted = i;
  }

  SpillwayIntensity = r;
  SpillwayDesignIntensity = r1;
  SpillwayFlow = q;
  SpillwayDesignFlow = qd;
  SpillwayHead = head;
  for (long i = 1; i <= kSpillwayTableRows; ++i) {
    SpillwayTableLength(i) = static_cast<Single>(i);
    SpillwayTableFlowTerm(i) = flow[i];
    SpillwayTableHead(i) = depth[i];
    SpillwayTableMargin(i) = margin[i];
  }
  out.found = adopted != 0;
  // Taken before required is cleared below, so the computed width survives for display when no row
  // fits.
  out.lengthShown = required;
  if (!out.found) {
    adopted = 1;
    required = 0;
  }
  SpillwayRequiredLength = required;
  SpillwayAdoptedNo = static_cast<vb::Integer>(adopted);
  // Shows five rows before the adopted one and twenty after, cut at the table's ends: row 12 gives
  // 7 to 32, row 3 gives 1 to 23.
  SpillwayTableFirstRow = static_cast<vb::Integer>(std::max(1L, adopted - 5));
  SpillwayTableLastRow = static_cast<vb::Integer>(std::min(kSpillwayTableRows, adopted + 20));
  CalcDone = 1;
  SkipNextRefresh = 1;
  return out;
}

bool AdoptedSectionOf(long row, AdoptedSection& section) {
  if (row < 1 || row > kSpillwayTableRows) return false;
  // Margin and level are formed from the rounded head so that the shown figures add up: EL 12, HWL
  // 10 and head 1.236 give 1.24, margin 0.76 and level 11.24, and the last two sum to EL.
  const Single head = static_cast<Single>(HalfUpRound(SpillwayTableHead(row), 2));
  section.width = SpillwayTableLength(row);
  section.head = head;
  section.margin = static_cast<Single>(HalfUpRound(SpillwayCrestElevation - SpillwayOverflowElevation - head, 2));
  section.level = static_cast<Single>(HalfUpRound(SpillwayOverflowElevation + head, 2));
  return true;
}

}  // namespace calc
