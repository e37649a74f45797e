// Water-surface profile along the side-weir reach: from the start section upstream, each section's
// level is found by trial against the balance of spatially varied flow with the section below.
#include "engine/channel_profile.h"

#include <algorithm>
#include <cmath>

#include "engine/channel_section.h"
#include "engine/side_weir.h"

namespace engine {

namespace {

void SectionProperties(int format, Long k) {
  if (format == 1) ComputeSectionPropertiesByShape(k);
  else if (format == 2) ComputeSectionPropertiesFromWidthTable(k);
  else if (format == 3) ComputeSectionPropertiesFromPerimeterTable(k);
}

// Friction slope n^2 Q^2 / (A^2 R^(4/3)).
double FrictionSlope(double n, double Q, double A, double R) {
  if (!(R > 0)) Stop("河道断面の径深が0のため水面形を計算できません");
  return n * n * Q * Q / (A * A * std::pow(R, 4.0 / 3.0));
}

}  // namespace

void ComputeSectionPropertiesByShape(Long k) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  const Single h = LateralChannelLevel - PondCalcSectionBedLevel(s, c, LateralCurrentChannel, k);
  Single A = 0, P = 0, T = 0;
  Double R = 0;
  ComputeChannelSectionProperties(1, h, A, R, P, T, k);
  PondCalcSectionArea(s, c, k) = A;
  PondCalcSectionRadius(s, c, k) = R;
  PondCalcSectionPerimeter(s, c, k) = P;
  PondCalcSectionTopWidth(s, c, k) = T;
}

void ComputeWeirReachProfile(Long t, Single a, Double& totalOverflow) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn, ch = LateralCurrentChannel;
  const long n = LateralCount(PondChannelSectionCountCopy(s, c, ch));
  const int format = static_cast<int>(LateralCount(PondChannelSectionForm(s, c, ch)));
  const Integer w = PondWeirDownstreamSection(s, c);
  const Single frLimit = PondSideWeirFroude(s, c);
  CalcSectionVelocity.assign(static_cast<size_t>(std::max<long>(n, 1)) + 1, 0.0f);
  auto Z = [&](long k) -> Single& { return PondSectionLevelSeries(s, c, t, k); };
  auto A = [&](long k) -> Single& { return PondCalcSectionArea(s, c, k); };
  auto R = [&](long k) -> Double& { return PondCalcSectionRadius(s, c, k); };
  auto Q = [&](long k) -> Double& { return PondCalcSectionDischarge(s, c, k); };
  auto q = [&](long k) -> Single& { return PondCalcSectionOverflow(s, c, k); };
  auto bed = [&](long k) { return PondCalcSectionBedLevel(s, c, ch, k); };
  auto crest = [&](long k) { return static_cast<Single>(PondCalcSectionWeirSill(s, c, ch, k)); };
  // Sections above a dry reach are dry as well: at their bed, without flow.
  auto dryFrom = [&](long first) {
    for (long j = first; j <= n; ++j) {
      Z(j) = bed(j);
      A(j) = 0;
      R(j) = 0;
      PondCalcSectionTopWidth(s, c, j) = 0;
      Q(j) = 0;
      q(j) = 0;
      CalcSectionVelocity[static_cast<size_t>(j)] = 0;
    }
  };
  auto lateralFactor = [&](long k, Single level) {
    if (crest(k) >= level) return 0.0;
    return q(k) < 0 ? 2.0 : -1.0;
  };
  totalOverflow = 0;
  LateralChannelLevel = Z(1);
  SectionProperties(format, 1);
  const double wetLimit = (w >= 1 && w <= n) ? std::floor(bed(w) * 1000 + 0.5001) / 1000 : -1e30;
  Single froude = 0;
  for (long k = 2; k <= n; ++k) {
    const double dx = PondCalcSectionSpacing(s, c, ch, k);
    Single trial = Z(k - 1);
    int corrections = 0;
    Single upper = 10000;
    if (A(k - 1) == 0) {
      dryFrom(k);
      return;
    }
    const double Ak1 = A(k - 1), Qk1 = Q(k - 1);
    const double E1 = Z(k - 1) + dx * FrictionSlope(PondCalcSectionRoughness(s, c, ch, k - 1), Qk1, Ak1, R(k - 1)) / 2 +
                      3 * a * dx * lateralFactor(k - 1, Z(k - 1)) * Qk1 * std::fabs(q(k - 1)) / (4 * Ak1 * Ak1);
    const double S1 = Qk1 * Qk1 / (Ak1 * Ak1 * Ak1);
    const double tableBottom = format == 1 ? bed(k) : PondSectionCoordRow1(s, c, ch, k, 1);
    double lower = tableBottom;
    for (;;) {
      if (format == 1) {
        if (trial <= bed(k)) {
          upper = 1000;
          lower = bed(k);
          trial = static_cast<Single>(bed(k) + 0.1);
        }
      } else if (trial <= tableBottom) {
        trial = static_cast<Single>(tableBottom + 0.1);
      }
      LateralChannelLevel = trial;
      ComputeSideWeirOverflow(k, t);
      Q(k) = Qk1 + (q(k - 1) + q(k)) * dx / 2;
      SectionProperties(format, k);
      if (A(k) != 0) {
        const double Ak = A(k), Qk = Q(k);
        // The velocity-head change between the sections enters as in the energy equation.
        const double z = E1 + a / 2 * (Ak - Ak1) * (Qk * Qk / (Ak * Ak * Ak) + S1) +
                         dx * FrictionSlope(PondCalcSectionRoughness(s, c, ch, k), Qk, Ak, R(k)) / 2 +
                         3 * a * dx * lateralFactor(k, trial) * Qk * std::fabs(q(k)) / (4 * Ak * Ak);
        if (std::fabs(z) <= 1.70141e38) LateralBalanceLevel = static_cast<Single>(z);
      }
      const Single zb = LateralBalanceLevel;
      if (k == w) {
        trial = Z(k - 1);
        break;
      }
      if (static_cast<Single>(std::fabs(trial - zb)) <= LateralLevelTolerance) break;
      if ((upper - lower) - LateralLevelTolerance <= 0) break;
      if (++corrections > 40) break;
      const double diff = static_cast<double>(trial) - zb;
      if (diff < 0) {
        lower = trial;
        const Single m = static_cast<Single>((trial + upper) / 2.0);
        trial = m < zb ? m : zb;
      } else if (diff == 0) {
        break;
      } else {
        upper = trial;
        const Single m = static_cast<Single>((trial + lower) / 2);
        trial = m < zb ? zb : m;
      }
    }
    Z(k) = trial;
    // A balance that no level meets (a reach too steep for the flow to stay subcritical) leaves
    // the trial wherever the bracket ended; the section then flows at its critical level.
    const bool unbalanced = k != w && std::fabs(static_cast<double>(trial) - LateralBalanceLevel) > 0.01;
    Single& V = CalcSectionVelocity[static_cast<size_t>(k)];
    if (std::floor(Z(1) * 1000.0 + 0.5001) / 1000 == wetLimit) {
      // The start section stands at the bed of the weir's downstream end: the reach is dry.
      Z(k) = bed(k);
      A(k) = 0;
      R(k) = 0;
      PondCalcSectionTopWidth(s, c, k) = 0;
      Q(k) = 0;
      V = 0;
      froude = 0;
    }
    if (A(k) > 0) V = static_cast<Single>(Q(k) / A(k));
    if (R(k) > 0) froude = static_cast<Single>(std::floor(V / std::sqrt(9.8 * R(k)) * 10 + 0.5001) / 10);
    if ((froude > frLimit && R(k) > 0.01) || (unbalanced && format == 1 && A(k) > 0)) {
      if (RouteStorageSeries(t > 1 ? t - 1 : 1, 1) > 0) {
        if (!unbalanced) LateralMaxFroude = std::max(LateralMaxFroude, froude);
        ++LateralSupercriticalCount;
      }
      ApplyCriticalLevel(k, t);
      if (A(k) > 0) V = static_cast<Single>(Q(k) / A(k));
    }
    totalOverflow += (q(k - 1) + q(k)) * dx / 2;
  }
}

}  // namespace engine
