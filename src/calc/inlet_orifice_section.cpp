/*
 * Sizes an orifice for the allowable flow in two passes. The first takes the full depth above the
 * sill as head and gives a trial opening; the second lowers the head to the centre of that opening
 * and gives the final section. Inputs and results are model variables, and a stopped run zeroes
 * the results of both passes.
 */
#include "calc/inlet_orifice_section.h"

#include <cmath>

#include "model/model_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"

namespace calc {

using namespace model;
using vb::Double;

namespace {

constexpr Double kTwoG = 2 * 9.8;
constexpr Double kPi = 3.14159;

// The head must be above 0. A very small coefficient can still make the quotient infinite, which
// is why the caller tests both areas with isfinite.
Double OrificeFlowArea(Double head) { return OrificeAllowableQ / (OrificeC1 * std::sqrt(kTwoG * head)); }

// A stopped run leaves no section of earlier inputs, nor the first opening it got to.
OrificeSectionRun Stopped(OrificeStop stop, vb::String message) {
  OrificeAreaFirstUnrounded = OrificeAreaFirst = OrificeWidthFirst = OrificeHeightFirst = 0;
  OrificeAreaUnrounded = OrificeArea = OrificeWidth = OrificeHeight = 0;
  return {stop, std::move(message)};
}

}  // namespace

bool OrificeInputsComplete() {
  // The ratio matters for shape 1 alone. Negative ratios pass here and are refused in
  // Oorfiskeisan, with a message for the field concerned.
  const bool ratio = (OrificeRatioHeight != 0 && OrificeRatioWidth != 0) || OrificeShape != 1;
  const bool q = OrificeAllowableQ > 0 && OrificeAllowableQ < 10000;
  const bool levels = OrificeSillHeight < OrificeHwl && OrificeSillHeight >= 0 && OrificeHwl > 0;
  return ratio && q && levels;
}

vb::String GeneralNumberText(Double x) {
  // The text can begin with a bare decimal point, so .5 is shown as 0.5 and -.5 as -0.5.
  vb::String s = vb::NumText(x);
  if (s.starts_with(".")) s.insert(0, "0");
  if (s.starts_with("-.")) s.insert(1, "0");
  return s;
}

Double RoundOrificeValue(Double x, int k) {
  const Double scale = std::pow(10.0, k);
  // Under the default rounding mode exact halves go to the even neighbour, unlike RoundHalfUp:
  // 0.125 to two decimals gives 0.12.
  return std::nearbyint(x * scale) / scale;
}

// Follows from area = width² × ratio height / ratio width. An area of 0.5 with height 1 to width 2
// gives a width of 1 and so a height of 0.5.
vb::Double OrificeRectangleWidth(Double area) { return std::sqrt(area * OrificeRatioWidth / OrificeRatioHeight); }

OrificeSectionRun Oorfiskeisan() {
  if (!OrificeInputsComplete()) return Stopped(OrificeStop::Incomplete, {});
  const bool rectangle = OrificeShape == 1;
  // The entry fields keep refused values: what would reach a root of a negative number or a
  // division by zero stops here with the field's own message.
  if (!(OrificeC1 > 0)) return Stopped(OrificeStop::C1, kOrificeC1Message);
  if (rectangle && !(OrificeRatioHeight > 0)) return Stopped(OrificeStop::RatioHeight, kOrificeRatioHeightMessage);
  if (rectangle && !(OrificeRatioWidth > 0)) return Stopped(OrificeStop::RatioWidth, kOrificeRatioWidthMessage);
  const Double depth = OrificeHwl - OrificeSillHeight;
  const Double first = OrificeFlowArea(depth);
  if (!std::isfinite(first)) return Stopped(OrificeStop::C1, kOrificeC1Message);

  OrificeAreaFirstUnrounded = first;
  OrificeAreaFirst = RoundOrificeValue(first, 3);
  if (rectangle) {
    const Double width = OrificeRectangleWidth(OrificeAreaFirst);
    OrificeWidthFirst = RoundOrificeValue(width, 2);
    // The height comes from the unrounded width, so the width's rounding error is not carried into
    // it.
    OrificeHeightFirst = RoundOrificeValue(width * OrificeRatioHeight / OrificeRatioWidth, 2);
  } else {
    OrificeHeightFirst = RoundOrificeValue(2 * std::sqrt(OrificeAreaFirst / kPi), 2);
  }

  // A head of 0 at the centre of the first opening passes nothing: the depth is too shallow too.
  const Double h2 = depth - OrificeHeightFirst / 2;
  if (!(h2 > 0)) {
    return Stopped(OrificeStop::Shallow, "湛水深(" + GeneralNumberText(depth) + "m)が浅いため計算できません\r\n呑口の高さは､" +
                                             GeneralNumberText(2 * depth) + "m以下です。");
  }
  // The smaller head calls for a larger opening. For a circle with flow 1, coefficient 0.6 and
  // depth 2, the first pass gives area 0.266 and height 0.58; the head becomes 1.71, the area
  // 0.288 and the height 0.606.
  const Double area = OrificeFlowArea(h2);
  if (!std::isfinite(area)) return Stopped(OrificeStop::C1, kOrificeC1Message);
  OrificeAreaUnrounded = area;
  OrificeArea = RoundOrificeValue(area, 3);
  if (rectangle) {
    const Double width = OrificeRectangleWidth(OrificeArea);
    OrificeWidth = RoundOrificeValue(width, 3);
    OrificeHeight = RoundOrificeValue(OrificeRatioHeight / OrificeRatioWidth * width, 3);
  } else {
    // A circle has its diameter in the height, and the zero width clears what an earlier rectangle
    // left.
    OrificeWidth = 0;
    OrificeHeight = RoundOrificeValue(2 * std::sqrt(OrificeArea / kPi), 3);
  }
  CalcExecuted = 1;
  SkipNextRefresh = 1;
  return {};
}

}  // namespace calc
