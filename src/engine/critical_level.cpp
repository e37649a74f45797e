// Critical level of a supercritical channel section.
#include <cmath>

#include "engine/channel_profile.h"
#include "engine/side_weir.h"

namespace engine {

namespace {

// The bank tops are compared as Single and strictly, so a level exactly at a top is still inside
// the lower section. With bed 10, H1 2 and H2 1, level 12 gives 2 and anything above it 3.
int Zone(double y, Single bed, Single H1, Single H2) {
  const bool over1 = y > static_cast<Single>(bed + H1);
  const bool over2 = y > static_cast<Single>(bed + H2);
  if (!over1 && !over2) return 0;
  if (!over1) return 2;  // only bank 2 overtopped
  if (!over2) return 1;  // only bank 1 overtopped
  return 3;
}

}  // namespace

// y0 is a level and only picks the zone whose area formula applies; the result is also a level,
// bed plus critical depth.
Double ComputeCriticalLevel(Integer mode, Single y0, Double Q, Single H1, Single H2, Single m1, Single m2, Single W1,
                            Single W2, Single u1, Single u2, Single bed, Single B) {
  if (mode != 1 && mode != 2) return 0;
  const int zone = Zone(y0, bed, H1, H2);
  if (mode == 1 || zone == 0) {
    if (B == 0) {
      // A V-shaped channel: Q^2 / g = A^3 / T with A = m y^2 / 2 and T = m y.
      const double m = static_cast<double>(m1) + m2;
      if (!(m > 0)) Stop("底幅と法勾配が0の断面は限界水深を計算できません");
      return bed + std::pow(8.0 * Q * Q / (9.8 * m * m), 0.2);
    }
    const Single kappa = (m1 + m2) / B;
    const double y1 = std::cbrt(Q * Q / (static_cast<double>(B) * B * 9.8));
    double prev = y1, y = y1;
    for (int i = 2; i <= 10; ++i) {
      // Fixed-point form of Q^2 / g = A^3 / T with A = B y (1 + kappa y / 2) and T = B (1 + kappa
      // y). With y1 = 1 and kappa = 1 the depth goes 1, 0.840, 0.863. Vertical walls give kappa =
      // 0 and y1 at once. After nine passes the last value is taken as it is.
      y = y1 * std::cbrt(1 + kappa * prev) / (1 + kappa * prev / 2);
      if (std::fabs(y - prev) <= 0.001) return bed + y;
      prev = y;
    }
    return bed + y;
  }
  // Above a berm A = K1/2 y^2 + K2 y + K3 and T = K1 y + K2, valid only inside the chosen zone.
  double K1, K2, K3;
  if (zone == 2) {
    K1 = m1 + u2;
    K2 = B + m2 * H2 + W2 - u2 * H2;
    K3 = -m2 * H2 * H2 / 2.0 - W2 * H2 + u2 * H2 * H2 / 2.0;
  } else if (zone == 1) {
    K1 = m2 + u1;
    K2 = B + m1 * H1 + W1 - u1 * H1;
    K3 = -m1 * H1 * H1 / 2.0 - W1 * H1 + u1 * H1 * H1 / 2.0;
  } else {
    K1 = u1 + u2;
    K2 = B + m1 * H1 + W1 - u1 * H1 + m2 * H2 + W2 - u2 * H2;
    K3 = -m1 * H1 * H1 / 2.0 - W1 * H1 + u1 * H1 * H1 / 2.0 - m2 * H2 * H2 / 2.0 - W2 * H2 + u2 * H2 * H2 / 2.0;
  }
  auto F = [&](double y) {
    const double A = K1 / 2 * y * y + K2 * y + K3;
    return (K1 * y + K2) * Q * Q / 9.8 - A * A * A;
  };
  // Finds the depth digit by digit, in steps of 1, 0.1, 0.01 and 0.001. F turns negative above the
  // critical depth, so the step that crosses it is taken back: a root at 1.2374 gives 1, 1.2,
  // 1.23, 1.237.
  Single y = 0;
  for (int d = 0; d <= 3; ++d) {
    const Single step = static_cast<Single>(std::pow(10.0, -d));
    const int steps = d == 0 ? 20 : 10;
    for (int i = 0; i < steps; ++i) {
      y += step;
      if (F(y) < 0) {
        y -= step;
        break;
      }
    }
  }
  return bed + y;
}

Single CriticalLevelOf(Long k, Double Q, Single Z) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn, ch = LateralCurrentChannel;
  if (LateralCount(PondChannelSectionForm(s, c, ch)) != 1) return Z;
  const bool rightFirst = LateralPondSide == 1;
  // Bank 1 is the right bank when LateralPondSide is 1, otherwise the left; heights, slopes and
  // berms must go through here to stay paired.
  auto bank = [&](const VbArray<Single, 4>& left, const VbArray<Single, 4>& right, int which) {
    return ((which == 1) == rightFirst) ? right(s, c, ch, k) : left(s, c, ch, k);
  };
  const int type = static_cast<int>(LateralCount(PondCalcSectionType(s, c, ch, k)));
  const Single H1 = bank(PondCalcSectionLeftHeight, PondCalcSectionRightHeight, 1);
  const Single H2 = bank(PondCalcSectionLeftHeight, PondCalcSectionRightHeight, 2);
  const Single m1 = bank(PondCalcSectionLeftSlope, PondCalcSectionRightSlope, 1);
  const Single m2 = bank(PondCalcSectionLeftSlope, PondCalcSectionRightSlope, 2);
  Single W1 = 0, W2 = 0, u1 = 0, u2 = 0;
  if (type == 2) {
    W1 = bank(PondCalcSectionLeftBermWidth, PondCalcSectionRightBermWidth, 1);
    W2 = bank(PondCalcSectionLeftBermWidth, PondCalcSectionRightBermWidth, 2);
    u1 = bank(PondCalcSectionUpperLeftSlope, PondCalcSectionUpperRightSlope, 1);
    u2 = bank(PondCalcSectionUpperLeftSlope, PondCalcSectionUpperRightSlope, 2);
  }
  const Single bed = PondCalcSectionBedLevel(s, c, ch, k);
  const Single B = PondCalcSectionBedWidth(s, c, ch, k);
  if (type == 1) return static_cast<Single>(ComputeCriticalLevel(1, Z, Q, H1, H2, m1, m2, W1, W2, u1, u2, bed, B));
  if (type != 2) return Z;
  Single zc = static_cast<Single>(ComputeCriticalLevel(2, Z, Q, H1, H2, m1, m2, W1, W2, u1, u2, bed, B));
  // The first result may lie in another zone than Z, where its K values do not hold, so it is
  // solved once more from its own zone.
  if (Zone(zc, bed, H1, H2) != Zone(Z, bed, H1, H2))
    zc = static_cast<Single>(ComputeCriticalLevel(2, zc, Q, H1, H2, m1, m2, W1, W2, u1, u2, bed, B));
  return zc;
}

void ApplyCriticalLevel(Long k, Long t) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn, ch = LateralCurrentChannel;
  if (LateralCount(PondChannelSectionForm(s, c, ch)) != 1) return;
  Single& Z = PondSectionLevelSeries(s, c, t, k);
  Z = CriticalLevelOf(k, PondCalcSectionDischarge(s, c, k), Z);
  // Must be set before the two calls below, since the section is evaluated at LateralChannelLevel
  // and the overflow follows from it.
  LateralChannelLevel = Z;
  ComputeSectionPropertiesByShape(k);
  ComputeSideWeirOverflow(k, t);
}

}  // namespace engine
