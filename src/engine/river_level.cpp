/*
 * Finds, step by step, the channel level at which Manning's formula carries the river runoff of
 * the current pond. Set-up reads the section once from the global pond arrays: for a section given
 * by dimensions it works out the bank-full discharges, for one given by points the bottom edge.
 * Each step is then either capped at bank-full or solved by raising a trial depth in ever finer
 * increments, and the level goes to PondRiverLevel. A stop leaves through Guarded.
 */
#include <cmath>
#include <vector>

#include "engine/array_guard.h"
#include "engine/routing.h"

namespace engine {

namespace {

// Refilled at each coordinate trial and kept here so their memory is reused; only one computation
// may use them at a time.
std::vector<double> polyX, polyY;  // wetted polygon of a coordinate section

struct Section {
  double B, HL, HR, HUL, HUR, BL, BR, DL, DR, UL, UR, r, nr;
};

// Bank length per metre of rise, for a bank running m metres sideways in that rise: m = 0.75 gives
// 1.25.
double SlopeLen(double m) { return std::sqrt(1 + m * m); }

// Manning discharge; keeps the previous value where the formula has no meaning.
double Manning(const Section& x, double A, double P, double prev) {
  // Each of the three is a divisor below. r divides into 1 to give the slope: A = 4, P = 4, nr =
  // 0.02 and r = 400 give 50 * 4 * 1 * 0.05 = 10.
  if (x.nr == 0 || P == 0 || x.r == 0) return prev;
  const double R = A / P;
  if (R < 0 || x.r < 0) Stop("河道断面の値が負のため河川水位を計算できません");
  return (1 / x.nr) * A * std::pow(R, 2.0 / 3.0) * std::sqrt(1 / x.r);
}

}  // namespace

void ComputeRiverLevelSeries() {
  Guarded([] {
    const int s = CurrentStage, c = CurrentColumn;
    const long N = PondStepCount(s, c);
    Require(PondRiverLevel, "PondRiverLevel", s, c, N);
    // The early returns below leave these zeros as the result, so a pond without a usable channel
    // section still has defined levels.
    for (long t = 1; t <= N; ++t) PondRiverLevel(s, c, t) = 0;
    if (!PondChannelSectionType.Contains(s, c, 1, 1)) return;
    const int type = PondChannelSectionType(s, c, 1, 1);
    if (type < 1 || type > 3) return;
    Require(PondRiverRunoff, "PondRiverRunoff", s, c, N);
    const double vrs = VolumeRoundScale;
    if (!(vrs > 0)) Stop("水位の丸め桁数が設定されていないため河川水位を計算できません");
    // The extra 0.0001 lifts values that arithmetic left just under a half: at a scale of 1000,
    // 2.34549995 becomes 2.346.
    auto rnd = [vrs](double x) { return std::floor(x * vrs + 0.5001) / vrs; };
    Section x{PondChannelBedWidth(s, c, 1, 1),       PondChannelLeftHeight(s, c, 1, 1),
              PondChannelRightHeight(s, c, 1, 1),    PondChannelUpperLeftHeight(s, c, 1, 1),
              PondChannelUpperRightHeight(s, c, 1, 1), PondChannelLeftBermWidth(s, c, 1, 1),
              PondChannelRightBermWidth(s, c, 1, 1), PondChannelLeftSlope(s, c, 1, 1),
              PondChannelRightSlope(s, c, 1, 1),     PondChannelUpperLeftSlope(s, c, 1, 1),
              PondChannelUpperRightSlope(s, c, 1, 1), PondChannelBedSlope(s, c, 1, 1),
              PondChannelRoughness(s, c, 1, 1)};
    const double Zb = PondRiverBedLevel(s, c);

    // Dimensioned section set-up.
    double H = 0, A1 = 0, P1 = 0, Q1 = 0, A2 = 0, P2 = 0, Q2 = 0, Q3 = 0, L = 0, T = 0;
    double w1 = 0, w2 = 0, sa = 0, sb = 0;
    int cls = 1;
    if (type == 1 || type == 2) {
      H = std::min(x.HL, x.HR);
      A1 = x.B * H + H * H * (x.DR + x.DL) / 2;
      P1 = x.B + (SlopeLen(x.DR) + SlopeLen(x.DL)) * H;
      Q1 = x.nr != 0 ? Manning(x, A1, P1, 0) : 0;
      if (type == 2 && x.HL == x.HR) {
        cls = 2;
        L = x.HR + x.HUR > x.HL + x.HUL ? x.HUL : x.HUR;
        A2 = A1 + (x.B + H * x.DR + H * x.DL + x.BR + x.BL) * L + L * L * (x.UR + x.UL) / 2;
        P2 = P1 + x.BR + x.BL + (SlopeLen(x.UR) + SlopeLen(x.UL)) * L;
        Q2 = Manning(x, A2, P2, 0);
        w1 = x.BR + x.BL;
        sa = x.UR;
        sb = x.UL;
      } else if (type == 2) {
        // With unequal inner banks, L is the band between their tops. Only the berm of the lower
        // bank, w1, is wetted there; w2 joins above the band.
        L = std::fabs(x.HL - x.HR);
        if (x.HL > x.HR) {
          w1 = x.BR;
          w2 = x.BL;
          sa = x.UR;
          sb = x.DL;
        } else {
          w1 = x.BL;
          w2 = x.BR;
          sa = x.UL;
          sb = x.DR;
        }
        // Depth left from the higher inner bank to the lower outer top. HL = 2, HR = 1.5, HUL = 1
        // and HUR = 2 give H = 1.5, L = 0.5 and T = 3 - 0.5 - 1.5 = 1, hence three bands.
        T = (x.HR + x.HUR > x.HL + x.HUL ? x.HL + x.HUL : x.HR + x.HUR) - L - H;
        if (T < 0) {
          T = 0;
          cls = 2;
        } else {
          cls = 3;
        }
        A2 = A1 + (x.B + H * x.DR + H * x.DL + w1) * L + L * L * (x.UR + x.UL) / 2;
        P2 = P1 + w1 + (SlopeLen(sa) + SlopeLen(sb)) * L;
        Q2 = Manning(x, A2, P2, 0);
        if (cls == 3) {
          const double A3 = A2 + (x.B + H * x.DR + H * x.DL + x.BR + x.BL) * T + T * T * (x.UR + x.UL) / 2;
          const double P3 = P2 + w2 + (SlopeLen(x.UR) + SlopeLen(x.UL)) * T;
          Q3 = Manning(x, A3, P3, 0);
        }
      }
    }

    // Coordinate section set-up.
    int np = 0, iA = 1, iB = 1;
    double Ymin = 0;
    std::vector<double> X, Y;
    if (type == 3) {
      np = static_cast<int>(PondChannelPointCount(s, c, 1, 1));
      if (np > PondChannelPointX.UBound(5)) np = static_cast<int>(PondChannelPointX.UBound(5));
      if (np < 3) Stop("河道断面の座標点が不足しているため河川水位を計算できません");
      X.assign(np + 1, 0.0);
      Y.assign(np + 1, 0.0);
      for (int i = 1; i <= np; ++i) {
        X[i] = PondChannelPointX(s, c, 1, 1, i);
        Y[i] = PondChannelPointY(s, c, 1, 1, i);
      }
      Ymin = Y[1];
      for (int i = 2; i <= np; ++i) Ymin = std::min(Ymin, Y[i]);
      int first = 0, last = 0, m = 0;
      for (int i = 1; i <= np; ++i) {
        if (Y[i] == Ymin) {
          if (!first) first = i;
          last = i;
          ++m;
        }
      }
      // Picks the two points bounding the bottom edge, from which the banks are walked outward. A
      // single lowest point is paired with its lower neighbour: Y = 3, 0, 1, 3 gives iA = 2, iB =
      // 3.
      if (m == 1) {
        const int i = first;
        if (i == 1) {
          iA = 1;
          iB = 2;
        } else if (i == np) {
          iA = np - 1;
          iB = np;
        } else if (Y[i - 1] < Y[i + 1]) {
          iA = i - 1;
          iB = i;
        } else {
          iA = i;
          iB = i + 1;
        }
      } else if (m == 2) {
        iA = last - 1;
        iB = last;
      } else {
        // A flat bottom of several points: its ends bound the bottom.
        iA = first;
        iB = last;
      }
    }

    auto lowWater = [&](double h, double prev) {
      const double A = x.B * h + h * h * (x.DR + x.DL) / 2;
      const double P = x.B + (SlopeLen(x.DR) + SlopeLen(x.DL)) * h;
      return Manning(x, A, P, prev);
    };
    // Discharge at depth h above the lowest point. It walks from the bottom edge to the first
    // point on each side at or above the water, cuts the bank there, and takes perimeter and area
    // from the outline between the cuts.
    auto coordinate = [&](double h, double prev) {
      const double ws = rnd(Ymin + h);
      const float wsf = static_cast<float>(ws);
      int iL = 0, iR = 0;
      for (int i = iA; i >= 1; --i) {
        if (wsf <= Y[i]) {
          iL = i;
          break;
        }
      }
      for (int i = iB; i <= np; ++i) {
        if (wsf <= Y[i]) {
          iR = i;
          break;
        }
      }
      // Above a bank top the bank continues vertically.
      double xL, xR;
      if (iL == 0) {
        iL = 1;
        xL = X[1];
      } else if (iL < np && X[iL + 1] != X[iL] && Y[iL + 1] != Y[iL]) {
        // The bank as y = a * x + cc: through (0, 2) and (4, 0), a = -0.5 and cc = 2, so ws = 1
        // cuts it at x = 2. Vertical and level pieces are kept out because they would divide by 0.
        const double a = (Y[iL + 1] - Y[iL]) / (X[iL + 1] - X[iL]);
        const double cc = (X[iL + 1] * Y[iL] - X[iL] * Y[iL + 1]) / (X[iL + 1] - X[iL]);
        xL = (ws - cc) / a;
      } else {
        xL = X[iL];
      }
      if (iR == 0) {
        iR = np;
        xR = X[np];
      } else if (iR > 1 && X[iR] != X[iR - 1] && Y[iR] != Y[iR - 1]) {
        const double a = (Y[iR] - Y[iR - 1]) / (X[iR] - X[iR - 1]);
        const double cc = (X[iR] * Y[iR - 1] - X[iR - 1] * Y[iR]) / (X[iR] - X[iR - 1]);
        xR = (ws - cc) / a;
      } else {
        xR = X[iR];
      }
      auto seg = [](double x1, double y1, double x2, double y2) {
        return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
      };
      double P = std::fabs(X[iA] - X[iB]);
      for (int i = iA - 1; i >= iL; --i) P += i == iL ? seg(X[i + 1], Y[i + 1], xL, ws) : seg(X[i + 1], Y[i + 1], X[i], Y[i]);
      for (int i = iB + 1; i <= iR; ++i) P += i == iR ? seg(X[i - 1], Y[i - 1], xR, ws) : seg(X[i - 1], Y[i - 1], X[i], Y[i]);
      std::vector<double>& px = polyX;
      std::vector<double>& py = polyY;
      px.clear();
      py.clear();
      // The area sum needs the corners in order round the outline: up the left bank, across the
      // water surface, down the right bank.
      for (int i = iA; i >= iL + 1; --i) {
        px.push_back(X[i]);
        py.push_back(Y[i]);
      }
      px.push_back(xL);
      py.push_back(ws);
      px.push_back(xR);
      py.push_back(ws);
      for (int i = iR - 1; i >= iB; --i) {
        px.push_back(X[i]);
        py.push_back(Y[i]);
      }
      const size_t m = px.size();
      double sum = 0;
      // Shoelace sum, with m added before the subtraction because the index is unsigned. The
      // rectangle (0,0), (0,1), (2,1), (2,0) sums to -4, hence the absolute value and an area of
      // 2.
      for (size_t i = 0; i < m; ++i) sum += px[i] * (py[(i + 1) % m] - py[(i + m - 1) % m]);
      return Manning(x, std::fabs(sum) / 2, P, prev);
    };

    for (long t = 1; t <= N; ++t) {
      const double qr = PondRiverRunoff(s, c, t);
      const double qrf = static_cast<float>(qr);
      // Bank-full caps of a dimensioned section.
      if (type != 3) {
        if (cls == 1 && qrf > Q1) {
          PondRiverLevel(s, c, t) = Zb + H;
          continue;
        }
        if (cls == 2 && qrf > Q2) {
          PondRiverLevel(s, c, t) = Zb + H + L;
          continue;
        }
        if (cls == 3 && qrf > Q3) {
          PondRiverLevel(s, c, t) = Zb + H + L + T;
          continue;
        }
      }
      // qh carries the last discharge from trial to trial, for Manning to hand back when it cannot
      // compute one.
      double h = 0, qh = 0;
      // Searches digit by digit, from whole metres to 0.0001. For a depth of 2.37 the first pass
      // overshoots at 3 and returns to 2, the next overshoots at 2.4 and returns to 2.3, and so
      // on; the result is approached from below.
      for (int d = 0; d <= 4; ++d) {
        const double step = std::pow(10.0, -d);
        const int trials = d == 0 ? 20 : 10;
        for (int j = 1; j <= trials; ++j) {
          h = rnd(h + step);
          bool reached = true;
          if (type == 3) {
            qh = coordinate(h, qh);
          } else if (cls == 1 || qrf <= Q1) {
            qh = lowWater(h, qh);
          } else if (cls == 2) {
            if (h - H > 0) {
              const double e = h - H;
              const double A = A1 + (x.B + H * x.DR + H * x.DL + x.BR + x.BL) * e + e * e * (x.UR + x.UL) / 2;
              const double P = P1 + x.BR + x.BL + (SlopeLen(x.UR) + SlopeLen(x.UL)) * e;
              qh = Manning(x, A, P, qh);
            } else {
              // The runoff is already known to exceed what the lower stage carries, so depths
              // within it are passed over.
              reached = false;
            }
          } else if (qrf <= Q2) {
            if (h - H > 0) {
              const double e = h - H;
              const double A = A1 + (x.B + H * x.DR + H * x.DL + w1) * e + e * e * (x.UR + x.UL) / 2;
              const double P = P1 + w1 + (SlopeLen(sa) + SlopeLen(sb)) * e;
              qh = Manning(x, A, P, qh);
            } else {
              reached = false;
            }
          } else {
            if (h - H - L > 0) {
              const double e = h - H - L;
              const double A = A2 + (x.B + H * x.DR + H * x.DL + x.BR + x.BL) * e + e * e * (x.UR + x.UL) / 2;
              const double P = P2 + w2 + (SlopeLen(x.UR) + SlopeLen(x.UL)) * e;
              qh = Manning(x, A, P, qh);
            } else {
              reached = false;
            }
          }
          if (!reached || qrf >= qh) continue;
          h = rnd(h - step);
          break;
        }
      }
      // The datum differs: a point section counts from its own lowest point, the others from the
      // stored bed level.
      PondRiverLevel(s, c, t) = type == 3 ? rnd(Ymin + h) : rnd(Zb + h);
    }
  });
}

}  // namespace engine
