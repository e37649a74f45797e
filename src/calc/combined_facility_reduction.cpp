/*
 * Reduces a pond volume by what storage and infiltration facilities hold back.
 * RunCombinedFacilityReduction copies the model into an input record, lets
 * ReduceByCombinedFacilities work on that record alone, and writes the results back only when
 * there are totals. Inside, the rows are checked, then summed, then the infiltration share is
 * found from the duration t1 at which the rainfall intensity has fallen to the mean infiltration
 * intensity. SimpleComboStale records whether the stored results match the last run. The functions
 * at the end reuse the same row arrays for another table, with its own checks and totals.
 */
#include "calc/combined_facility_reduction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/report_state.h"
#include "model/simple_combo_results.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "calc/drainage_time.h"

namespace calc {

using namespace model;

namespace {

// Rounds half up at the given scale: 0.12345 at scale 1000 becomes 0.123. Intermediate values are
// rounded too, so moving a rounding step changes later digits.
double Round(double x, double scale) { return std::floor(x * scale + 0.5) / scale; }
double R3(double x) { return Round(x, 1000); }
double R5(double x) { return Round(x, 100000); }
// The trial durations of the search sit on the 0.001 grid; 0.5001 keeps a value that a float
// holds a hair below a grid point on that point.
double OnGrid(double t) { return std::floor(t * 1000 + 0.5001) / 1000; }

// R1 term of the formula at duration t: t / (s(t)^k + b) for form 0, t / (s(t) + b)^k else.
double RainTerm(int form, double t, double b, double k) {
  switch (form) {
    case 0: return t / (std::pow(t, k) + b);
    case 1: return t / std::pow(t + b, k);
    default: return t / std::pow(std::sqrt(t) + b, k);
  }
}

// Form 0's closed form of t1; false when it has no positive solution.
bool ClosedFormT1(const ComboReductionInput& in, double k, double rc, ComboReduction& r) {
  // With u = t^k + b, setting the intensity equal to rc gives the quadratic rc·u² - fa·(1-k)·u -
  // fa·k·b = 0. Its positive root less b is t^k, and the power 1/k then gives t1. For k 0.5, b 1,
  // fa 1000 and rc 10 the root term is 0.51962, the divisor 0.02, x 49.981 and t1 about 2498.
  const double fa = in.ft * in.a;
  r.firstTerm = R5(1 - k);
  const double radicand = (1 - k) * (1 - k) + 4 * in.b * k * rc / fa;
  // Written as a negation so that NaN is refused as well.
  if (!(radicand >= 0)) return false;
  r.rootTerm = R5(std::sqrt(radicand));
  r.divisor = R5(2 * rc / fa);
  // Rounding to five decimals can turn a very small divisor into 0.
  if (r.divisor == 0) return false;
  const double x = ((1 - k) + r.rootTerm) / r.divisor - in.b;
  if (!(x > 0)) return false;
  r.t1 = R3(std::pow(x, 1 / k));
  return std::isfinite(r.t1);
}

// Vcs of the infiltration facilities; false leaves Vcs 0 (the stop says why).
bool InfiltrationReduction(const ComboReductionInput& in, ComboReduction& r) {
  if (in.form < 0 || in.form > 2) return true;
  // These cases return without a stop reason: Vcs stays 0 and the caller goes on with the storage
  // part alone.
  if (in.form == 1 && in.criterion != 0) return true;
  const double rc = r.rc;
  if (!(rc > 0)) {
    r.stop = ComboStop::NoIntensity;
    return false;
  }
  // ft, a and m are divisors, and n of 0 would make k 0, which the closed form divides by.
  if (in.ft == 0 || in.a == 0 || in.n == 0 || in.m == 0) {
    r.stop = ComboStop::NoDuration;
    return false;
  }
  const double k = in.n / in.m;
  bool found = false;
  if (in.form == 0) {
    found = ClosedFormT1(in, k, rc, r);
  } else {
    double trial = 0;
    found = SearchComboT1(in.ft, in.a, in.b, k, rc, in.form == 2, r.t1, trial);
    // For the searched forms firstTerm carries the last trial intensity instead of 1 - k.
    r.firstTerm = trial;
  }
  if (found) {
    r.r1TermT = R3(RainTerm(in.form, in.duration, in.b, k));
    r.r1TermT1 = R3(RainTerm(in.form, r.t1, in.b, k));
    found = std::isfinite(r.r1TermT) && std::isfinite(r.r1TermT1);
  }
  if (!found) {
    r.stop = ComboStop::NoDuration;
    return false;
  }
  r.r1Factor = R3(in.ft * in.a / 60 * in.tiUnit);
  // A duration shorter than t1 can make the difference negative; it then counts as 0 and does not
  // reduce the R2 part.
  r.r1 = R3(std::max(0.0, (r.r1TermT - r.r1TermT1) * r.r1Factor));
  r.r2 = R3(std::max(0.0, rc * r.t1 / 60 * in.tiUnit));
  // R1 12.5 and R2 7.5 on an area of 2 give 20 · 2 · 10 = 400; fractions are dropped.
  r.vcs = std::floor((r.r1 + r.r2) * r.infilArea * 10);
  return true;
}

}  // namespace

bool SearchComboT1(double ft, double a, double b, double k, double rc, bool sqrtForm, double& t1,
                   double& lastTrial) {
  // (s + b)^(k-1) and (s + b)^(2k) follow from (s + b)^k: one power a step.
  auto trial = [&](double t) {
    const double base = (sqrtForm ? std::sqrt(t) : t) + b;
    const double p = std::pow(base, k);
    return ft * a * (p - p / base * k * t) / (p * p);
  };
  vb::Single t = 0;
  for (int pass = 0; pass <= 3; ++pass) {
    const double step = std::pow(10.0, -pass);
    const long steps = pass == 0 ? 1000000 : 10;
    bool crossed = false;
    for (long i = 0; i < steps && !crossed; ++i) {
      t = static_cast<vb::Single>(OnGrid(t + step));
      lastTrial = trial(t);
      if (rc > lastTrial) {
        t = static_cast<vb::Single>(OnGrid(t - step));
        crossed = true;
      }
    }
    // Only the first pass can fail. A finer pass that finds no crossing in its ten steps just
    // keeps the point it reached.
    if (pass == 0 && !crossed) return false;
  }
  t1 = OnGrid(t);
  return true;
}

// Values from 10000 up are rounded to hundreds, so 12345 becomes 12300, while 9999 is left as it
// is.
double ComboRoundedVolume(double v) { return v >= 10000 ? std::floor(v / 100 + 0.5) * 100 : v; }

ComboReduction ReduceByCombinedFacilities(const ComboReductionInput& in) {
  ComboReduction r;
  const long n = static_cast<long>(in.rows.size());
  r.intensity.assign(n, 0);
  r.intensityArea.assign(n, 0);
  for (long i = 0; i < n; ++i) {
    const ComboFacilityRow& row = in.rows[i];
    // Filled before the rows are checked, so a rejected table still returns its intensities; the
    // area test avoids a division by zero. An infil of 0.01 on area 2 gives 1.8.
    if (row.area != 0 && row.infil != 0) r.intensity[i] = row.infil * 360 / row.area;
  }
  r.stop = CheckComboFacilityRows(in.rows, in.catchmentArea, r.row);
  if (r.stop != ComboStop::None) return r;
  for (long i = 0; i < n; ++i) {
    const ComboFacilityRow& row = in.rows[i];
    r.areaTotal += row.area;
    r.storageSum += row.storage;
    r.infilTotal += row.infil;
    // Only rows with infiltration count here, because this area is the divisor of the mean
    // intensity; storage-only rows would dilute it.
    if (row.infil != 0) r.infilArea += row.area;
    r.intensityArea[i] = r.intensity[i] * row.area;
    r.intensityAreaSum += r.intensityArea[i];
  }
  // Dropping the fraction before the test below means that a storage sum under 1 counts as no
  // storage.
  r.storageSum = std::floor(r.storageSum);
  if (r.storageSum == 0 && r.infilTotal == 0) {
    r.stop = ComboStop::Nothing;
    r.volume = std::floor(in.pondVolume + 0.5);
    r.volumeRounded = ComboRoundedVolume(r.volume);
    return r;
  }
  // Kind 1 is storage only, 2 infiltration only and 3 both.
  r.kind = r.infilTotal == 0 ? 1 : r.storageSum == 0 ? 2 : 3;
  // The mean is weighted by area: intensities 1.8 on area 2 and 3.6 on area 1 give 7.2 / 3 = 2.4.
  if (r.kind != 1 && r.infilArea > 0) r.rc = R3(r.intensityAreaSum / r.infilArea);
  // The return value is not needed: on failure vcs is still 0, r.stop holds the reason, and the
  // volume is reduced by the storage alone.
  if (r.kind != 1) InfiltrationReduction(in, r);
  r.vc = r.storageSum + r.vcs;
  r.volume = std::floor(in.pondVolume - r.vc + 0.5);
  r.volumeRounded = ComboRoundedVolume(r.volume);
  return r;
}

ComboStop CheckComboFacilityRows(const std::vector<ComboFacilityRow>& rows, double catchmentArea, long& row) {
  double areaTotal = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Set before each test so that on an error the caller has the 1-based row at fault; it goes
    // back to 0 when all rows pass.
    row = static_cast<long>(i + 1);
    if (rows[i].area < 0 || (rows[i].infil != 0 && rows[i].area == 0)) return ComboStop::BadArea;
    areaTotal += rows[i].area;
    // The running total is compared, so the row that first exceeds the catchment is reported. A
    // total equal to the catchment passes.
    if (catchmentArea < areaTotal) return ComboStop::AreaOver;
  }
  row = 0;
  return ComboStop::None;
}

vb::String ComboStopMessage(ComboStop stop, long row) {
  switch (stop) {
    case ComboStop::AreaOver: return "面積合計が流域面積をOver\r\nデータを修正すること";
    case ComboStop::BadArea: return std::to_string(row) + "行目の集水面積＞0の数値を入力のこと";
    case ComboStop::BadAmount: return std::to_string(row) + "行目の単位設計浸透量fc､設置量L≧0の数値を入力のこと";
    case ComboStop::NoIntensity: return "浸透強度が０のため浸透分(Vc2)は０とします";
    case ComboStop::NoDuration: return "浸透強度に達する時間t1が求められないため浸透分(Vc2)は０とします";
    // None and Nothing have no message, so callers get an empty text for them.
    default: return "";
  }
}

long CountStorageFacilityRows() {
  // The last row with an area or a storage value sets the count, so blank rows before it are
  // included.
  for (long i = kSimpleRows; i >= 1; --i)
    if (SimpleComboArea(i) != 0 || SimpleComboStorage(i) != 0) return i;
  return 0;
}

ComboReduction RunCombinedFacilityReduction() {
  ComboReductionInput in;
  const long n = std::clamp<long>(SimpleCombinedRows, 0, kSimpleRows);
  for (long i = 1; i <= n; ++i) in.rows.push_back({SimpleComboArea(i), SimpleComboStorage(i), SimpleComboInfil(i)});
  in.catchmentArea = SimpleArea;
  in.ft = SimpleRunoffCoef;
  in.a = SimpleRainA;
  in.b = SimpleRainB;
  in.n = SimpleExponentN;
  in.m = SimpleExponentM;
  in.form = SimpleIntensityStandard;
  in.criterion = SimpleCriterion;
  in.tiUnit = SimpleTiUnitFactor;
  in.duration = SimpleDurationTiUnits;
  // Keeps the index within the candidate volumes whatever choice is stored.
  const long choice = std::clamp<long>(SimpleRecalcValueChoice, 1, kSimpleCandidates);
  in.pondVolume = SimpleCandidateVolume(choice);
  const ComboReduction r = ReduceByCombinedFacilities(in);
  // Without totals the earlier results stay in the model and are only marked stale.
  if (!r.HasTotals()) {
    SimpleComboStale = 1;
    return r;
  }
  for (long i = 1; i <= n; ++i) {
    SimpleComboIntensity(i) = r.intensity[i - 1];
    SimpleComboIntensityArea(i) = r.intensityArea[i - 1];
  }
  SimpleComboAreaTotal = r.areaTotal;
  SimpleComboSum = r.storageSum;
  SimpleComboInfilTotal = r.infilTotal;
  SimpleComboInfilArea = r.infilArea;
  SimpleInfilQTotal = r.intensityAreaSum;
  SimpleComboMeanIntensity = r.rc;
  SimpleComboKind = static_cast<vb::Integer>(r.kind);
  // The marks number the parts that are present: infiltration is second beside storage but first
  // when it stands alone.
  SimpleComboStorageMark = r.kind == 1 || r.kind == 3 ? "①" : "";
  SimpleComboInfilMark = r.kind == 2 ? "①" : r.kind == 3 ? "②" : "";
  SimpleT1FirstTerm = r.firstTerm;
  SimpleT1RootTerm = r.rootTerm;
  SimpleT1Divisor = r.divisor;
  SimpleT1 = r.t1;
  SimpleR1TermT = r.r1TermT;
  SimpleR1TermT1 = r.r1TermT1;
  SimpleR1Factor = r.r1Factor;
  SimpleR1 = r.r1;
  SimpleR2 = r.r2;
  SimpleComboInfilReduction = r.vcs;
  SimpleComboReduction = r.vc;
  SimpleComboVolume = r.volume;
  SimpleComboVolumeRounded = r.volumeRounded;
  SimpleComboStale = 0;
  return r;
}

// The reduction is recomputed only for calculation type 4 with at least one row, the drainage time
// only when it is marked stale.
void RefreshCombinedFacilityResults() {
  if (SimpleCalcType == 4 && SimpleCombinedRows > 0) RunCombinedFacilityReduction();
  if (SimpleDrainStale != 0) RunDrainageTime();
}

long CountInfiltrationFacilityRows() {
  // Stricter than the storage count: a row needs all three values to be the last one.
  for (long i = kSimpleRows; i >= 1; --i)
    if (SimpleComboArea(i) != 0 && SimpleComboStorage(i) != 0 && SimpleComboInfil(i) != 0) return i;
  return 0;
}

void TotalInfiltrationFacilities() {
  SimpleComboAreaTotal = 0;
  SimpleComboSum = 0;
  SimpleComboInfilTotal = 0;
  const long n = std::clamp<long>(SimpleCombinedRows, 0, kSimpleRows);
  for (long i = 1; i <= n; ++i) {
    const double ai = SimpleComboArea(i);
    SimpleComboAreaTotal += ai;
    // In this table the intensity comes from the product of two columns: 500 · 40 / 10000 / 0.5 =
    // 4. A row without an area keeps its old intensity, but adds nothing to the sum because that
    // is multiplied by the area.
    if (ai != 0) SimpleComboIntensity(i) = R3(SimpleComboStorage(i) * SimpleComboInfil(i) / 10000 / ai);
    SimpleComboSum += R3(SimpleComboIntensity(i) * ai);
    SimpleComboInfilTotal += SimpleComboInfil(i);
  }
}

ComboStop CheckInfiltrationFacilityRows(long& row) {
  std::vector<ComboFacilityRow> rows;
  const long n = std::clamp<long>(SimpleCombinedRows, 0, kSimpleRows);
  for (long i = 1; i <= n; ++i) rows.push_back({SimpleComboArea(i), SimpleComboStorage(i), SimpleComboInfil(i)});
  // Without a catchment area the limit is infinite, so the area total cannot be refused.
  const double catchment = SimpleArea > 0 ? SimpleArea : std::numeric_limits<double>::infinity();
  const ComboStop stop = CheckComboFacilityRows(rows, catchment, row);
  if (stop != ComboStop::None) return stop;
  // Runs after the area check, so an area error in any row is reported before a negative amount.
  for (long i = 1; i <= n; ++i)
    if (SimpleComboStorage(i) < 0 || SimpleComboInfil(i) < 0) {
      row = i;
      return ComboStop::BadAmount;
    }
  return ComboStop::None;
}

}  // namespace calc
