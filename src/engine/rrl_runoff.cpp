/*
 * Turns the rain depths of one pond's catchment into a discharge series, once the inputs have been
 * read and checked. RrlDischarge runs the chain: the block parts reduce the rain to effective
 * rain, the isochrone bands delay it into an inflow, and the storage table damps that inflow.
 * ReadRrlCatchment is the gate: it returns the message to show, or an empty string when the inputs
 * hold, and the later stages rely on the rising band times and non-falling storage it has checked.
 * The numeric stages work only on their arguments, while the reading takes the model's current
 * pond.
 */
#include "engine/rrl_runoff.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/rrl_catchment.h"
#include "calc/rrl_storage.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"

namespace engine {

using namespace model;

namespace {

// Areas are entered and shown to 0.001 ha: sums are compared at that precision.
bool SameArea(double a, double b) { return std::llround(a * 1000) == std::llround(b * 1000); }

vb::String Hectares(double a) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", a);
  return text;
}

// The parts of counted block r: a direct block has its direct-runoff parts alone.
void AddParts(long s, long c, long r, std::vector<RrlPart>& parts) {
  const bool direct = PondRowDivision(s, c, r) == 2;
  parts.push_back({PondRowTrenchInfil(s, c, r), 0, 0});
  parts.push_back({PondRowTrenchLength(s, c, r), 0, PondRowPavingArea(s, c, r)});
  if (direct) return;
  parts.push_back({PondRowPavingInfil(s, c, r), PondRowInfilTotal(s, c, r), 0});
  parts.push_back({PondRowMasuUnitInfil(s, c, r), PondRowTrenchUnitInfil(s, c, r), PondRowPavingUnitInfil(s, c, r)});
}

// S on the table at q: straight between rows, along the last row's slope beyond them.
double StorageAt(const std::vector<double>& Q, const std::vector<double>& S, double q) {
  // At or below the first row the storage stays S[0]. Past the last row the last slope goes on:
  // rows (0, 0) and (10, 5) give 5 + 0.5 · 2 = 6 at q = 12.
  const size_t n = Q.size();
  if (n == 1 || q <= Q[0]) return S[0];
  for (size_t j = 1; j < n; ++j)
    if (q <= Q[j]) return Q[j] == Q[j - 1] ? S[j] : S[j - 1] + (S[j] - S[j - 1]) * (q - Q[j - 1]) / (Q[j] - Q[j - 1]);
  const double dq = Q[n - 1] - Q[n - 2];
  const double slope = dq > 0 ? (S[n - 1] - S[n - 2]) / dq : 0;
  return S[n - 1] + slope * (q - Q[n - 1]);
}

}  // namespace

vb::String ReadRrlCatchment(long s, long c, RrlCatchment& out) {
  out = RrlCatchment{};
  // A pond fed from upstream alone has no blocks (and no bands): it has no runoff of its own.
  const long blocks = calc::RrlBlockCount();
  for (long r = 1; r <= blocks; ++r) {
    const vb::String identity = calc::RrlBlockIdentityMessage(r);
    if (!identity.empty()) return identity;
    // The parts of earlier blocks are already checked, so the check starts at the first part this
    // block adds.
    const size_t first = out.parts.size();
    AddParts(s, c, r, out.parts);
    for (size_t p = first; p < out.parts.size(); ++p) {
      const RrlPart& part = out.parts[p];
      if (part.area < 0 || part.initialLoss < 0 || part.infiltration < 0)
        return "流域の面積と損失量は\r\n0か､0より大きい数値を入力のこと";
    }
    out.area += PondRowArea(s, c, r);
  }

  // The stored count is rounded to a whole number and capped at the table's row count, so the loop
  // cannot index past it.
  const long bands = std::min<long>(std::lround(PondRrlIsochroneCount(s, c)), kRrlTableRows);
  double before = 0, total = 0;
  for (long i = 1; i <= bands; ++i) {
    // Each end must lie strictly after the one before, and the first after 0; RrlBandsAtStep
    // divides by these differences.
    const double end = PondRrlIsochroneTime(s, c, i), a = PondRrlIsochroneArea(s, c, i);
    if (!(end > before)) return "等到達時間帯の時間が順に大きくなっていません\r\n修正RRL法の条件の画面で入力し直すこと";
    if (a < 0) return "等到達時間帯の面積は\r\n0か､0より大きい数値を入力のこと";
    out.bandEnds.push_back(end);
    out.bandAreas.push_back(a);
    before = end;
    total += a;
  }
  // With no bands the total is 0, which passes only for a catchment whose area also rounds to 0.
  if (!SameArea(total, out.area))
    return "等到達時間帯面積の合計(" + Hectares(total) + "ha)が\r\n流域の全面積(" + Hectares(out.area) +
           "ha)と等しくなるように入力";

  // Without area the storage constants are not asked for; the table stays empty and the later
  // stages return zeros.
  if (out.area == 0) return "";

  if (!(PondRrlStorageK(s, c) > 0)) return "S～Qカーブの定数Kは\r\n0より大きい数値を入力のこと";
  if (!(PondRrlStorageN(s, c) > 0)) return "S～Qカーブの定数Nは\r\n0より大きい数値を入力のこと";
  if (PondRrlFullPipeStorage(s, c) < 0) return "満管貯留高S1は\r\n0か､0より大きい数値を入力のこと";
  std::vector<calc::RrlTableRow> rows;
  const vb::String table = calc::BuildRrlStorageRows(s, c, rows);
  if (!table.empty()) return table;
  for (const calc::RrlTableRow& row : rows) {
    // The sum is narrowed to Single before the comparison. Equal neighbours pass; only a fall in S
    // is refused.
    const double S = static_cast<vb::Single>(row.s1 + row.s2);
    if (!out.tableS.empty() && S < out.tableS.back())
      return "S～Qカーブの貯留高Sが流出高Qとともに\r\n増えるように地表面貯留S2を入力のこと";
    out.tableQ.push_back(row.q);
    out.tableS.push_back(S);
  }
  return "";
}

std::vector<double> RrlEffectiveRain(const std::vector<RrlPart>& parts, const std::vector<double>& rain, double dt) {
  std::vector<double> effective(rain.size(), 0.0);
  for (const RrlPart& part : parts) {
    if (part.area <= 0) continue;
    double left = part.initialLoss;
    // Infiltration per hour becomes the loss of one step: 6 mm/h at dt = 10 min takes 1 mm.
    const double loss = part.infiltration * dt / 60;
    for (size_t m = 0; m < rain.size(); ++m) {
      // With 5 mm of rain, a loss of 1 and 3 left of the initial loss, the excess is 4, of which 3
      // is held and 1 mm runs off. Infiltration unused in a dry step is not carried over.
      const double excess = std::max(rain[m] - loss, 0.0);
      const double held = std::min(excess, left);
      left -= held;
      effective[m] += (excess - held) * part.area;
    }
  }
  return effective;
}

std::vector<double> RrlBandsAtStep(const std::vector<double>& ends, const std::vector<double>& areas, double dt) {
  std::vector<double> bands;
  if (ends.empty() || !(dt > 0)) return bands;
  // the area that has arrived by time t
  auto arrived = [&](double t) {
    // Full bands count whole and the band containing t counts by its elapsed share: ends 10 and 20
    // with areas 2 and 4 give 2 + 4 · 5/10 = 4 at t = 15.
    double sum = 0, start = 0;
    for (size_t i = 0; i < ends.size(); ++i) {
      if (t >= ends[i]) sum += areas[i];
      else if (t > start) sum += areas[i] * (t - start) / (ends[i] - start);
      start = ends[i];
    }
    return sum;
  };
  // The small deduction keeps a quotient that rounding has pushed just above a whole number from
  // adding an empty extra band.
  const long count = static_cast<long>(std::ceil(ends.back() / dt - 1e-9));
  double before = 0;
  for (long j = 1; j <= count; ++j) {
    const double now = arrived(j * dt);
    bands.push_back(now - before);
    before = now;
  }
  return bands;
}

std::vector<double> RrlBandInflow(const std::vector<double>& effective, double area, const std::vector<double>& bands,
                                  double dt, long points) {
  std::vector<double> inflow(static_cast<size_t>(std::max<long>(points, 0)), 0.0);
  if (!(area > 0) || !(dt > 0)) return inflow;
  // Point 0 stays 0, because no step has ended by then.
  for (long k = 1; k < points; ++k) {
    double sum = 0;
    for (long i = 1; i <= static_cast<long>(bands.size()); ++i) {
      const long m = k - i;  // the step whose rain band i delivers at point k
      if (m < 0) break;
      // Depth per step becomes mm/h through 60/dt. The division by 360 below turns mm/h times ha
      // into m³/s.
      if (m < static_cast<long>(effective.size())) sum += effective[static_cast<size_t>(m)] / area * 60 / dt * bands[static_cast<size_t>(i - 1)];
    }
    inflow[static_cast<size_t>(k)] = sum / 360;
  }
  return inflow;
}

vb::String RrlStorageCorrection(const std::vector<double>& Q, const std::vector<double>& S, double area, double dt,
                                const std::vector<double>& inflow, std::vector<double>& out) {
  out.assign(inflow.size(), 0.0);
  if (inflow.empty() || Q.empty() || !(area > 0)) return "";
  const double h = dt / 120;  // Δt/60 · 1/2, hours
  const size_t n = Q.size();
  // F(q) = S(q) + h·q rises with q; at the rows it is F[j]
  std::vector<double> F(n);
  // F rises as long as S does not fall along the rows and Q ascends, which is what allows one
  // segment to be picked for each right side.
  for (size_t j = 0; j < n; ++j) F[j] = S[j] + h * Q[j];
  const double lastSlope = n >= 2 && Q[n - 1] > Q[n - 2] ? (S[n - 1] - S[n - 2]) / (Q[n - 1] - Q[n - 2]) : 0;
  // The routing starts with no outflow. Inflows are converted to mm/h over the area to match the
  // table.
  double qPrev = 0, iPrev = inflow[0] * 360 / area;
  out[0] = 0;
  for (size_t k = 1; k < inflow.size(); ++k) {
    const double i = inflow[k] * 360 / area;
    // Continuity puts the unknowns S(q) + h·q on the left. The right side holds the storage of the
    // previous outflow, both inflows and minus the previous outflow.
    const double rhs = StorageAt(Q, S, qPrev) + h * (iPrev + i - qPrev);
    double q;
    if (rhs < F[0]) {
      // the step would drain more than the table holds: no q of the table balances it
      if (F[0] - rhs > 1e-9 * std::max(1.0, F[0])) return "修正RRL法の貯留補正が解けません\r\n計算時間ピッチ(Δt)を短くすること";
      // The shortfall here is within rounding, so the first row's outflow is taken.
      q = Q[0];
    } else if (rhs >= F[n - 1]) {
      q = Q[n - 1] + (rhs - F[n - 1]) / (lastSlope + h);
    } else {
      // The search must end, since rhs is below F[n - 1] in this branch.
      size_t j = 1;
      while (F[j] < rhs) ++j;
      q = F[j] == F[j - 1] ? Q[j - 1] : Q[j - 1] + (Q[j] - Q[j - 1]) * (rhs - F[j - 1]) / (F[j] - F[j - 1]);
    }
    out[k] = q * area / 360;
    qPrev = q;
    iPrev = i;
  }
  return "";
}

vb::String RrlDischarge(long s, long c, const std::vector<double>& rain, double dt, long points,
                        std::vector<double>& out) {
  out.clear();
  RrlCatchment catchment;
  // A refusal at this point leaves out empty; one from the storage correction leaves zeros from
  // the unsolved point on.
  const vb::String refused = ReadRrlCatchment(s, c, catchment);
  if (!refused.empty()) return refused;
  const std::vector<double> effective = RrlEffectiveRain(catchment.parts, rain, dt);
  const std::vector<double> bands = RrlBandsAtStep(catchment.bandEnds, catchment.bandAreas, dt);
  const std::vector<double> inflow = RrlBandInflow(effective, catchment.area, bands, dt, points);
  return RrlStorageCorrection(catchment.tableQ, catchment.tableS, catchment.area, dt, inflow, out);
}

}  // namespace engine
