/*
 * Turns a pond's storage constants and the user's S2 points into one table in ascending Q, and
 * derives the isochrone bands from the arrival time. ApplyRrlS2RowCount stores how many user rows
 * count, so it has to run after an edit of the S2 table and before BuildRrlStorageRows, which
 * reads that number. The builder merges the user points into the fixed Q grid, sorts, and fills in
 * S2 in a local list, which ComputeRrlStorageTable then copies into the model.
 */
#include "calc/rrl_storage.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "platform/runtime/vb.h"

namespace calc {

using namespace model;
using vb::Single;

namespace {

long S() { return CurrentStage; }
long C() { return CurrentColumn; }

struct Row {
  // An s2 of 0 means no user value, which is how Interpolate tells points from rows to fill.
  Single q = 0, s1 = 0, s2 = 0;
};

// Rounds a count that bounds a loop, halves to even.
long RoundCount(double v) { return static_cast<long>(std::nearbyint(v)); }

// In place, ascending in Q, with a stack of ranges; rows of equal Q end in no defined order.
void SortByQ(std::vector<Row>& rows) {
  const long n = static_cast<long>(rows.size()) - 1;  // rows[1..n]
  if (n < 2) return;
  std::vector<std::pair<long, long>> stack{{1, n}};
  while (!stack.empty()) {
    auto [low, high] = stack.back();
    stack.pop_back();
    while (low < high) {
      long i = low, j = high;
      const Single pivot = rows[RoundCount((low + high) / 2.0)].q;
      while (i <= j) {
        while (rows[i].q < pivot) ++i;
        while (rows[j].q > pivot) --j;
        // Equal elements are swapped as well and both indexes move on, so the scan ends even when
        // all the Q in the range are the same.
        if (i <= j) {
          std::swap(rows[i], rows[j]);
          ++i;
          --j;
        }
      }
      if (i < high) stack.emplace_back(i, high);
      high = j;
    }
  }
}

// S2 between user points on the line through them; beyond the last one on the last line found.
void Interpolate(std::vector<Row>& rows) {
  const long n = static_cast<long>(rows.size()) - 1;
  Single qa = 0, sa = 0, qb = 0, sb = 0, m = 0;
  bool met = false;
  for (long j = 1; j <= n; ++j) {
    if (rows[j].s2 > 0) {
      met = true;
      sa = rows[j].s2;
      qa = rows[j].q;
    } else if (sa > 0 && met) {
      for (long k = j; k <= n; ++k)
        if (rows[k].s2 > 0) {
          qb = rows[k].q;
          sb = rows[k].s2;
          break;
        }
      // With points (10, 2) and (20, 6), Q 15 gets slope 0.4, intercept -2 and S2 4. Past the last
      // point qa equals qb, so the slope 0.4 is kept and Q 25 gets 8. A single point (10, 2) is
      // joined to the origin, giving 3 at Q 15.
      const Single dq = qa - qb;
      if (dq != 0) m = (sa - sb) / dq;
      const Single c = sa - m * qa;
      rows[j].s2 = m * rows[j].q + c;
    } else {
      rows[j].s2 = 0;
    }
  }
}

}  // namespace

// The extra 0.0001 lifts a value lying just under a half: 1.23449995 gives 1.235.
Single RrlRound3(double x) { return static_cast<Single>(std::floor(x * 1000 + 0.5001) / 1000); }

Single RrlPipeStorage(Single q, Single k, Single n, Single s1max) {
  Single s1 = static_cast<Single>(static_cast<double>(k) * std::pow(static_cast<double>(q), static_cast<double>(n)));
  if (s1 > s1max) s1 = s1max;
  return RrlRound3(s1);
}

Single ApplyRrlS2RowCount() {
  Single count = 0;
  // Scanning from the bottom keeps blank rows inside the table counted: rows 1 and 3 filled give
  // 3.
  for (long r = kRrlTableRows; r >= 1; --r)
    if (PondRrlS2TableQ(S(), C(), r) > 0 && PondRrlS2TableS2(S(), C(), r) > 0) {
      count = static_cast<Single>(r);
      break;
    }
  PondRrlS2RowCount(S(), C()) = count;
  return count;
}

vb::String BuildRrlStorageRows(long s, long c, std::vector<RrlTableRow>& out) {
  const Single k = PondRrlStorageK(s, c), n = PondRrlStorageN(s, c), s1max = PondRrlFullPipeStorage(s, c);
  std::vector<Row> rows(kRrlGridRows + 1);
  for (long i = 1; i <= kRrlGridRows; ++i) {
    rows[i].q = RrlRound3(static_cast<Single>((i - 1) * 5));
    rows[i].s1 = RrlPipeStorage(rows[i].q, k, n, s1max);
  }
  const long users = std::min<long>(RoundCount(PondRrlS2RowCount(s, c)), kRrlTableRows);
  for (long j = 1; j <= users; ++j) {
    const Single q = PondRrlS2TableQ(s, c, j), s2 = PondRrlS2TableS2(s, c, j);
    bool matched = false;
    for (long i = 1; i <= kRrlGridRows; ++i)
      if (rows[i].q == q) {
        rows[i].s2 = s2;
        matched = true;
        break;
      }
    if (matched) continue;
    if (static_cast<long>(rows.size()) - 1 >= kRrlTableRows) return kRrlTableFullMessage;
    rows.push_back({q, RrlPipeStorage(q, k, n, s1max), s2});
  }
  // Interpolate looks for neighbours by position, so the rows must be in order first.
  SortByQ(rows);
  Interpolate(rows);
  out.clear();
  for (size_t i = 1; i < rows.size(); ++i) out.push_back({rows[i].q, rows[i].s1, rows[i].s2});
  return "";
}

vb::String ComputeRrlStorageTable() {
  const long s = S(), c = C();
  std::vector<RrlTableRow> rows;
  const vb::String refused = BuildRrlStorageRows(s, c, rows);
  if (!refused.empty()) return refused;
  const long count = static_cast<long>(rows.size());
  PondRrlSqRowCount(s, c) = static_cast<Single>(count);
  // Runs over the full table so that rows beyond the new count are zeroed and nothing of a longer
  // earlier table remains.
  for (long i = 1; i <= kRrlTableRows; ++i) {
    const RrlTableRow r = i <= count ? rows[static_cast<size_t>(i - 1)] : RrlTableRow{};
    PondRrlSqTableQ(s, c, i) = r.q;
    PondRrlSqTableS(s, c, i, 1) = r.s1;
    PondRrlSqTableS(s, c, i, 2) = r.s2;
    PondRrlSqTableS(s, c, i, 3) = i <= count ? r.s1 + r.s2 : 0;
  }
  return "";
}

namespace {
// The bands are the arrival time's, derived at a step of their own (their first band's time).
bool BandsOfArrivalTime(long s, long c) {
  const Single step = PondRrlIsochroneTime(s, c, 1);
  if (!(step > 0) || PondRrlIsochroneCount(s, c) != PondArrivalTime(s, c) / step) return false;
  const long bands = RoundCount(PondRrlIsochroneCount(s, c));
  if (bands < 1 || bands > kRrlBandRows) return false;
  Single time = 0;
  for (long i = 1; i <= bands; ++i) {
    // Adds the step up just as DeriveRrlIsochroneBands does, so rounding errors agree and the
    // exact comparison holds.
    time += step;
    if (PondRrlIsochroneTime(s, c, i) != time) return false;
  }
  return true;
}
}  // namespace

vb::String DeriveRrlIsochroneBands() {
  const long s = S(), c = C();
  const Single dt = TimeStepMinutes;
  if (!(dt > 0)) return kRrlNoStepMessage;
  // Entered bands are a time-area curve the run samples at its own step: another step keeps them.
  if (BandsOfArrivalTime(s, c)) return "";
  const Single quotient = PondArrivalTime(s, c) / dt;
  // An arrival time of 25 at a step of 10 stores the quotient 2.5 and makes 2 bands, at 10 and 20;
  // 35 gives 3.5 and 4 bands.
  const long bands = RoundCount(quotient);
  if (bands > kRrlBandRows) return kRrlTooManyBandsMessage;
  PondRrlIsochroneCount(s, c) = quotient;
  Single time = 0;
  for (long i = 1; i <= bands; ++i) {
    time += dt;
    PondRrlIsochroneTime(s, c, i) = time;
  }
  return "";
}

vb::String WithCrLfLineEnds(const vb::String& text) {
  vb::String out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The test looks at the input, so an existing CR LF pair passes unchanged; i == 0 prevents a
    // read before the start.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

vb::String RrlS2ValueMessage(long col, vb::Double value) {
  // NaN fails this comparison too and is refused.
  if (value >= 0) return "";
  return col == 1 ? "流出高Qは\r\n0か､0より大きい数値を入力のこと" : "地表面貯留S2は\r\n0か､0より大きい数値を入力のこと";
}

}  // namespace calc
