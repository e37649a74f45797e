// Working and report copies of a pond's outlets for one case, and the void storage of the case's
// infiltration facilities put into the routing level table.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/driver_state.h"
#include "engine/routing_preparation.h"
#include "platform/runtime/vb.h"

namespace engine {

using namespace model;

namespace {

// Kind 5 is a facility under either setting, while kinds 9 to 12 count only when
// GuidelineInfiltration is 2.
bool IsFacility(Integer kind) {
  if (GuidelineInfiltration == 2) return kind == 5 || (kind >= 9 && kind <= 12);
  return kind == 5;
}

// Exchanges two outlets of the working list of one case.
void SwapOutlets(Integer s, Integer c, Integer k, Integer a, Integer b) {
  using std::swap;
  swap(PondSectionSillHeight(s, c, a, k), PondSectionSillHeight(s, c, b, k));
  swap(PondCalcFacilityName(s, c, a, k), PondCalcFacilityName(s, c, b, k));
  swap(PondCalcOutletType(s, c, a, k), PondCalcOutletType(s, c, b, k));
  swap(PondCalcOutletWidth(s, c, a, k), PondCalcOutletWidth(s, c, b, k));
  swap(PondCalcOutletHeight(s, c, a, k), PondCalcOutletHeight(s, c, b, k));
  swap(PondCalcOrificeDiameter(s, c, a, k), PondCalcOrificeDiameter(s, c, b, k));
  swap(PondCalcFacilityCoef(s, c, a, k), PondCalcFacilityCoef(s, c, b, k));
  swap(PondCalcOutletC2(s, c, a, k), PondCalcOutletC2(s, c, b, k));
  swap(PondCalcOutletLength(s, c, a, k), PondCalcOutletLength(s, c, b, k));
  swap(PondCalcOutletSlope(s, c, a, k), PondCalcOutletSlope(s, c, b, k));
  swap(PondCalcOutletGroundwaterCoef(s, c, a, k), PondCalcOutletGroundwaterCoef(s, c, b, k));
  swap(PondCalcOutletCloggingCoef(s, c, a, k), PondCalcOutletCloggingCoef(s, c, b, k));
  swap(PondCalcOutletInfilFaces(s, c, a, k), PondCalcOutletInfilFaces(s, c, b, k));
  swap(PondCalcOutletExtraHead(s, c, a, k), PondCalcOutletExtraHead(s, c, b, k));
  swap(PondCalcTrenchStorage(s, c, a, k), PondCalcTrenchStorage(s, c, b, k));
  swap(PondCalcOutletSecondLevel(s, c, a, k), PondCalcOutletSecondLevel(s, c, b, k));
  // The row number travels with its outlet, so after sorting it still gives the slot that the
  // outlet has in the report copies.
  swap(PondCalcOutletRow(s, c, a, k), PondCalcOutletRow(s, c, b, k));
}

// Quicksort of slots 1 to n by key with an explicit stack of index pairs.
void OrderOutlets(Integer s, Integer c, Integer k, Integer n, std::vector<Single>& key) {
  if (n < 2) return;
  std::vector<std::pair<long, long>> stack{{1, n}};
  long guard = 0;
  while (!stack.empty()) {
    auto [lo, hi] = stack.back();
    stack.pop_back();
    do {
      // Caps the partition passes over the whole sort; on reaching the cap the slots stay in the
      // order found so far.
      if (++guard > 100000) return;
      long i = lo, j = hi;
      const Single pivot = key[static_cast<size_t>(vb::CLng((lo + hi) / 2.0))];
      do {
        while (key[i] < pivot) ++i;
        while (key[j] > pivot) --j;
        // Key and outlet move together, so key[i] keeps describing slot i. Equal keys are
        // exchanged too, so outlets at the same level may change their order.
        if (i <= j) {
          std::swap(key[i], key[j]);
          SwapOutlets(s, c, k, static_cast<Integer>(i), static_cast<Integer>(j));
          ++i;
          --j;
        }
      } while (i <= j);
      // The right part waits on the stack while the loop goes on with the left part.
      if (i < hi) stack.emplace_back(i, hi);
      hi = j;
    } while (lo < hi);
  }
}

struct Row {
  Double level, area, volume;
};

// Adds facility f to the routing table: finds its void volume and areas, locates its bottom among
// the rows, shifts the rows above it up and writes the bottom rows into the gap. On entry the
// section sill is the facility's top; after a completed insertion it is its bottom. The early
// returns leave the sill at the top, though the volume and second level are already stored.
void InsertVoidStorage(Integer s, Integer c, Integer k, Integer f) {
  const Integer kind = PondCalcOutletType(s, c, f, k);
  const double W = PondCalcOutletWidth(s, c, f, k);
  const double D = PondCalcOutletHeight(s, c, f, k);
  const double F = PondCalcOutletLength(s, c, f, k);
  const double B = PondCalcFacilityCoef(s, c, f, k);
  double p = PondCalcOutletSlope(s, c, f, k);
  // Under this setting the value is a percentage, so 40 becomes 0.4.
  if (GuidelineInfiltration == 2) p = p / 100;
  double Vf = 0, Ab = 0, At = 0;
  // Vf is the void volume, Ab the bottom area and At the top area. Only kind 9 has different areas
  // and takes them directly: B = 80, F = 120, D = 1 and p = 0.4 give Vf = 100 * 1 * 0.4 = 40. For
  // kinds 10 and 11, F multiplies both area and volume. Another kind leaves all three at zero.
  switch (kind) {
    case 5: Vf = W * F * D * p; Ab = W * F; At = W * F; break;
    case 9: Vf = (F + B) / 2 * D * p; Ab = B; At = F; break;
    case 10: Vf = W * 3.1415926 * W / 4 * D * F * p; Ab = W * 3.1415926 * W / 4 * F; At = Ab; break;
    case 11: Vf = W * B * D * F * p; Ab = W * B * F; At = Ab; break;
    case 12: Vf = W * B * D * p; Ab = W * B; At = Ab; break;
    default: break;
  }
  Vf = R3b(Vf);
  Ab = R3b(Ab);
  At = R3b(At);
  PondCalcTrenchStorage(s, c, f, k) = static_cast<Single>(Vf);
  const Single Bf = static_cast<Single>(R3b(PondSectionSillHeight(s, c, f, k) - D));
  PondCalcOutletSecondLevel(s, c, f, k) = Bf;

  const Integer method = PondHvInputMethod(s, c);
  const long R = PondHqvRowCount(s, c);
  if (R < 1) return;
  // These look the element up anew at each use, so they stay valid when the arrays are enlarged
  // further down.
  auto lev = [&](long j) -> Double& { return PondRouteLevel(s, c, j); };
  auto area = [&](long j) -> Double& { return PondRouteArea(s, c, j); };
  auto vol = [&](long j) -> Double& { return PondRouteVolume(s, c, j); };

  // Slot 1 has the lowest key after sorting, but its sill is still its top if it is the facility
  // being inserted; taking the lower of it and the first row gives the reference bottom.
  const Single ref = static_cast<Single>(std::min(lev(1), PondSectionSillHeight(s, c, 1, k)));
  int position;
  // Position 0 is a bottom at the reference, 1 below it, 2 above it between rows and 3 above it on
  // an existing row. Levels are narrowed to Single because Bf is one; a Double such as 0.1 would
  // not equal its Single counterpart.
  if (Bf == ref) position = 0;
  else if (Bf < ref) position = 1;
  else position = 2;
  if (position == 2)
    for (long j = 1; j <= R; ++j)
      if (static_cast<Single>(lev(j)) == Bf) position = 3;

  // Row a is the first at or above the bottom and t the first at or above the top; together they
  // bound the rows whose area grows.
  long a = 0, t = 0;
  if (position <= 1) a = 1;
  else
    for (long j = 1; j <= R && a == 0; ++j)
      if (static_cast<Single>(lev(j)) >= Bf) a = j;
  // A facility whose bottom lies above the whole table adds nothing to it.
  if (a == 0) return;
  const double top = PondSectionSillHeight(s, c, f, k);
  for (long j = 1; j <= R && t == 0; ++j)
    if (lev(j) >= top) t = j;
  if (t == 0) t = R;  // a facility reaching above the table widens every row

  double Ap, Vp, An;
  if (a == 1) {
    Ap = 0;
    Vp = 0;
    An = Ab;
  } else {
    const double l0 = lev(a - 1), l1 = lev(a);
    // Linear interpolation at the bottom: rows at 1.0 and 2.0 with areas 100 and 200 and Bf = 1.5
    // give r = 0.5 and Ap = 150; with Ab = 50, An is 200. Rows at equal levels take the lower
    // row's values instead of dividing by zero.
    const double r = (l1 != l0) ? (Bf - l0) / (l1 - l0) : 0;
    Ap = area(a - 1) + (area(a) - area(a - 1)) * r;
    Vp = vol(a - 1) + (vol(a) - vol(a - 1)) * r;
    An = Ap + Ab;
  }
  Ap = R3b(Ap);
  Vp = R3b(Vp);
  An = R3b(An);

  long ins = 0;
  switch (position) {
    case 0: ins = (method == 1) ? 1 : 0; break;
    case 1:
      // Two rows show the facility alone up to the old bottom. With Ab = At = 50 and an old first
      // area of 200, the table begins (Bf, 50, 0), (old level, 50, Vf), followed by the old first
      // row with its volume raised by Vf.
      if (method == 1) ins = (area(1) == Ab || Ab < At) ? 1 : 2;
      else ins = 1;
      break;
    case 2: ins = 2; break;
    default: ins = 1; break;  // a bottom on a table level: the two bottom rows below the others
  }
  if (PondRouteLevel.UBound(3) < R + ins) {
    PondRouteLevel.ReDimPreserve(R + ins);
    PondRouteArea.ReDimPreserve(R + ins);
    PondRouteVolume.ReDimPreserve(R + ins);
  }
  const Double firstLevel = lev(1);
  // Read before the shift, because the loop can write a lower row over row t while lt is still
  // needed.
  const double la = lev(a), lt = lev(t);
  // Runs from the top down so that no row is overwritten before it has been moved. Each moved row
  // gains the volume Vf, but only rows up to t, other than row 1, gain area.
  for (long j = R; j >= a; --j) {
    Row row{lev(j), area(j), vol(j)};
    if (j > 1 && j <= t) {
      if (kind == 9) {
        if (std::fabs(lt - la) > 0)
          row.area = At + row.area + std::fabs(At - Ab) * std::fabs(row.level - la) / std::fabs(lt - la);
      } else {
        row.area = Ab + row.area;
      }
    }
    row.volume = row.volume + Vf;
    lev(j + ins) = row.level;
    area(j + ins) = row.area;
    vol(j + ins) = row.volume;
  }
  switch (position) {
    case 0:
      lev(1) = R3b(Bf);
      area(1) = R3b(area(1) + Ab);
      // The lowest row holds no water, which also cancels the Vf that the loop added to it when no
      // row was inserted.
      vol(1) = 0;
      break;
    case 1:
      if (ins == 2) {
        lev(2) = R3b(firstLevel);
        area(2) = At;
        vol(2) = Vf;
        // An old first row without area, followed by another at the same level, becomes a copy of
        // row 2, which the duplicate removal below then drops. The test for four rows comes first,
        // so row 4 is read only if it exists.
        if (GuidelineInfiltration == 2 && R + ins >= 4 && lev(2) == lev(3) && lev(3) == lev(4) &&
            area(3) == 0) {
          lev(3) = lev(2);
          area(3) = area(2);
          vol(3) = vol(2);
        }
      }
      lev(1) = R3b(Bf);
      area(1) = Ab;
      vol(1) = 0;
      break;
    default:
      // Two rows at the same level make the area jump from Ap to An at the bottom. For position 3
      // the second one replaces the shifted copy of the existing row, so the table grows by one
      // row only.
      lev(a + 1) = R3b(Bf);
      area(a + 1) = An;
      vol(a + 1) = Vp;
      lev(a) = R3b(Bf);
      area(a) = Ap;
      vol(a) = Vp;
      break;
  }
  long rows = R + ins;
  if (GuidelineInfiltration == 2) {
    // Each pass marks repeated rows with level 10000 and removes the first marked one, so at most
    // ten rows go. Of three equal rows only the second is marked at first, since the third is then
    // compared with the mark; a later pass catches it. A real level must not round to 10000.
    for (int pass = 0; pass < 10; ++pass) {
      for (long j = 2; j <= rows; ++j)
        if (R3b(lev(j)) == R3b(lev(j - 1)) && R3b(area(j)) == R3b(area(j - 1)) &&
            R3b(vol(j)) == R3b(vol(j - 1)))
          lev(j) = 10000;
      long hit = 0;
      for (long j = 2; j <= rows && hit == 0; ++j)
        if (R3b(lev(j)) == 10000) hit = j;
      if (hit == 0) break;
      for (long j = hit; j < rows; ++j) {
        lev(j) = lev(j + 1);
        area(j) = area(j + 1);
        vol(j) = vol(j + 1);
      }
      --rows;
    }
  }
  PondHqvRowCount(s, c) = static_cast<Integer>(rows);
  PondSectionSillHeight(s, c, f, k) = Bf;
}

}  // namespace

// Fills the working outlets, takes the report copies, then sorts the outlets and inserts each
// facility's storage. The level table is changed in place, so it must hold the pond's rows without
// that storage on entry; running twice on the same table would add it twice.
void PreparePondLevelTables() {
  const Integer s = CurrentStage, c = CurrentColumn, k = CurrentCase;
  const Integer n = PondOutletCount(s, c);
  const Integer state = PondAutoCalcState(s, c);
  if (k < 1 || k > kSectionCases) return;
  PondCaseHasTrench(s, c, k) = 0;

  if (state == 1) {
    for (Integer i = 1; i <= kFacilitySlots; ++i) {
      // Only the used slots and the last one are copied; the last goes to n + 1. With n = 3, slots
      // 1 to 3 keep their places and slot kFacilitySlots lands in 4.
      if (i > n && i < kFacilitySlots) continue;
      const Integer to = (i == kFacilitySlots) ? n + 1 : i;
      for (Integer cs = 1; cs <= PondCaseCount(s, c) && cs <= kSectionCases; ++cs) {
        PondCalcOutletType(s, c, to, cs) = PondOutletType(s, c, i, cs);
        // Kind 2 keeps the height and width already in the working copy.
        if (PondOutletType(s, c, i, cs) != 2) {
          PondCalcOutletHeight(s, c, to, cs) = PondOutletHeight(s, c, i, cs);
          PondCalcOutletWidth(s, c, to, cs) = PondOutletWidth(s, c, i, cs);
        }
        PondCalcFacilityCoef(s, c, to, cs) = PondFacilityCoef(s, c, i, cs);
        PondCalcOutletC2(s, c, to, cs) = PondOutletC2(s, c, i, cs);
        PondCalcFacilityName(s, c, to, cs) = PondFacilityName(s, c, i, cs);
        PondCalcOutletLength(s, c, to, cs) = PondOutletLength(s, c, i, cs);
        PondCalcOutletInfilFaces(s, c, to, cs) = PondOutletInfilFaces(s, c, i, cs);
        PondCalcOutletSlope(s, c, to, cs) = PondOutletSlope(s, c, i, cs);
        PondCalcOutletGroundwaterCoef(s, c, to, cs) = PondOutletGroundwaterCoef(s, c, i, cs);
        PondCalcOutletCloggingCoef(s, c, to, cs) = PondOutletCloggingCoef(s, c, i, cs);
        PondCalcOutletExtraHead(s, c, to, cs) = PondOutletExtraHead(s, c, i, cs);
        PondCalcOutletPipeLength(s, c, to, cs) = PondOutletPipeLength(s, c, i, cs);
        PondCalcOutletInflowLoss(s, c, to, cs) = PondOutletInflowLoss(s, c, i, cs);
        PondCalcOutletRoughness(s, c, to, cs) = PondOutletRoughness(s, c, i, cs);
      }
    }
  }

  ResultOutletCount = n;
  for (Integer i = 1; i <= n + 1 && i <= kFacilitySlots; ++i) {
    if (state >= 2 && state <= 4) {
      const bool keep = state == 4 && i == 1 && k == 1 && PondCalcOutletType(s, c, 1, 1) == 2;
      if (!keep) {
        const Double sill = PondCalcSillHeight(s, c, i);
        // Moves the sill so that an opening of the working height has the same centre as the
        // circle: diameter 0.6, sill 1.0 and height 0.5 give 0.3 + 1.0 - 0.25 = 1.05.
        if (PondCalcOutletType(s, c, i, k) == 2 && PondCircularOrifice(s, c) == 1)
          PondSectionSillHeight(s, c, i, k) =
              R3b(PondCalcOrificeDiameter(s, c, i, k) / 2.0 + sill - PondCalcOutletHeight(s, c, i, k) / 2.0);
        else
          PondSectionSillHeight(s, c, i, k) = sill;
      }
    }
    // Copied before sorting and insertion, so the report keeps the original order and the
    // facilities' top levels.
    PondReportSillHeight(s, c, i, k) = PondSectionSillHeight(s, c, i, k);
    PondPrintOutletType(s, c, i, k) = PondCalcOutletType(s, c, i, k);
    PondPrintOutletWidth(s, c, i, k) = PondCalcOutletWidth(s, c, i, k);
    PondPrintOutletHeight(s, c, i, k) = PondCalcOutletHeight(s, c, i, k);
    PondPrintOrificeDiameter(s, c, i, k) = PondCalcOrificeDiameter(s, c, i, k);
    PondPrintOutletC1(s, c, i, k) = static_cast<Single>(PondCalcFacilityCoef(s, c, i, k));
    PondPrintOutletC2(s, c, i, k) = PondCalcOutletC2(s, c, i, k);
    PondPrintOutletLength(s, c, i, k) = PondCalcOutletLength(s, c, i, k);
    PondPrintOutletSlope(s, c, i, k) = PondCalcOutletSlope(s, c, i, k);
    PondPrintOutletGroundwaterCoef(s, c, i, k) = PondCalcOutletGroundwaterCoef(s, c, i, k);
    PondPrintOutletCloggingCoef(s, c, i, k) = PondCalcOutletCloggingCoef(s, c, i, k);
    PondPrintOutletExtraHead(s, c, i, k) = PondCalcOutletExtraHead(s, c, i, k);
    PondPrintFacilityName(s, c, i, k) = PondCalcFacilityName(s, c, i, k);
  }

  for (Integer i = 1; i <= n + 1 && i <= kFacilitySlots; ++i) PondCalcOutletRow(s, c, i, k) = i;
  bool any = false;
  for (Integer i = 1; i <= n + 1 && i <= kFacilitySlots; ++i)
    if (IsFacility(PondCalcOutletType(s, c, i, k))) any = true;
  // Without a facility the outlets stay unsorted and the level table is untouched.
  if (!any) return;
  PondCaseHasTrench(s, c, k) = 1;

  std::vector<Single> key(static_cast<size_t>(n) + 1, 0.0f);
  for (Integer i = 1; i <= n; ++i) {
    // A facility is ordered by its bottom: a sill of 2.0 and a height of 1.5 give the key 0.5.
    // Slot n + 1 takes no part in the sort.
    if (IsFacility(PondCalcOutletType(s, c, i, k)))
      key[i] = static_cast<Single>(R3b(PondSectionSillHeight(s, c, i, k) - PondCalcOutletHeight(s, c, i, k)));
    else
      key[i] = static_cast<Single>(PondSectionSillHeight(s, c, i, k));
  }
  OrderOutlets(s, c, k, n, key);
  for (Integer f = 1; f <= n; ++f) {
    if (!IsFacility(PondCalcOutletType(s, c, f, k))) {
      PondCalcTrenchStorage(s, c, f, k) = 0;
      PondCalcOutletSecondLevel(s, c, f, k) = 0;
      continue;
    }
    InsertVoidStorage(s, c, k, f);
  }
  // The keys are rebuilt from the sills, which are now bottoms for inserted facilities. A facility
  // that returned early still has its top there and may move up the list.
  for (Integer i = 1; i <= n; ++i) key[i] = static_cast<Single>(PondSectionSillHeight(s, c, i, k));
  OrderOutlets(s, c, k, n, key);
  for (Integer i = 1; i <= n; ++i) {
    PondSectionSillHeight(s, c, i, k) = R3b(PondSectionSillHeight(s, c, i, k));
    PondCalcOutletSecondLevel(s, c, i, k) = static_cast<Single>(R3b(PondCalcOutletSecondLevel(s, c, i, k)));
  }
}

}  // namespace engine
