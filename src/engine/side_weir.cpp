// Side-weir overflow per unit length: complete, incomplete and submerged overflow, in either
// direction, by the standard coefficient set or the trapezoidal-weir file's formulas.
#include "engine/side_weir.h"

#include <cmath>

#include "engine/weir_overflow.h"

namespace engine {

namespace {
Single gStandardMu = 0;  // kept for a section whose weir has no height
}

SideWeirSite SideWeirSiteAt(Long k, Long t) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn, ch = LateralCurrentChannel;
  SideWeirSite site;
  site.Hw = PondCalcSectionWeirSill(s, c, ch, k);
  site.Hp = PondLevelSeries(s, c, t);
  site.W = site.Hw - PondCalcSectionBedLevel(s, c, ch, k);
  // A pond whose table starts at the crest overflows completely at any depth.
  site.allRegimes = static_cast<Single>(PondRouteLevel(s, c, 1)) != PondSideWeirCrestHeight(s, c);
  site.trapezoidFile = PondSideWeirCoefChoice(s, c) == 3 && TrapezoidCoefFileFound == -1;
  return site;
}

void ComputeSideWeirOverflowAt(const SideWeirSite& site, Single Z, Single& result) {
  const Double Hw = site.Hw;
  const Single hw = static_cast<Single>(Hw);
  const Single Hp = site.Hp;
  // A pond above the crest pours over it into a channel at the crest as into one just below it.
  if (hw >= Z && hw >= Hp) {
    result = 0;
    return;
  }
  const Single d = Hp - Z;
  if (d == 0) {
    result = 0;
    return;
  }
  const bool intoPond = d < 0;
  double h1 = intoPond ? Z - Hw : Hp - Hw;
  double h2 = intoPond ? Hp - Hw : Z - Hw;
  double q;
  if (site.trapezoidFile) {
    if (!(h1 > 0)) h1 = 0;
    if (!(h2 > 0)) h2 = 0;
    const double r = h1 > 0 ? h2 / h1 : 0;
    if (static_cast<Single>(r) > TrapezoidDivide1 && site.allRegimes) {
      const double mu = TrapezoidMu2a * h2 / h1 + TrapezoidMu2b;
      q = mu * h2 * std::sqrt(19.6 * (h1 - h2));
    } else {
      q = TrapezoidMu1 * h1 * std::sqrt(19.6 * h1);
    }
  } else {
    q = SideWeirRegimeDischarge(h1, h2, static_cast<double>(Z) - Hp, static_cast<float>(site.W), site.allRegimes,
                                gStandardMu);
  }
  if (!intoPond) q = -q;
  if (std::fabs(q) <= 1.70141e38) result = static_cast<Single>(q);
}

void ComputeSideWeirOverflow(Long k, Long t) {
  using namespace model;
  ComputeSideWeirOverflowAt(SideWeirSiteAt(k, t), LateralChannelLevel,
                            PondCalcSectionOverflow(CurrentStage, CurrentColumn, k));
}

}  // namespace engine
