/*
 * Edits and checks the catchment blocks of one pond, working straight on the shared model arrays
 * at the stage and column current when a function is called. Insertion and deletion shift whole
 * blocks and keep the stored count in step, while CheckRrlBlocks derives that count afresh from
 * areas and classes, clears the rows outside it and then tests the area sums. The block arrays
 * carry areas under names of other quantities, and Identity shows which array holds which area.
 */
#include "calc/rrl_catchment.h"

#include <cmath>

#include "engine/catchment_checks.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "platform/runtime/vb.h"

namespace calc {

using namespace model;
using vb::Double;
using vb::Integer;

namespace {

long S() { return CurrentStage; }
long C() { return CurrentColumn; }

// The eleven areas and losses of a block.
vb::Array<Double, 3>* const kQuantities[] = {
    &PondRowArea,        &PondRowMasuInfil,    &PondRowTrenchInfil,   &PondRowPavingInfil,
    &PondRowInfilTotal,  &PondRowMasuCount,    &PondRowTrenchLength,  &PondRowPavingArea,
    &PondRowMasuUnitInfil, &PondRowTrenchUnitInfil, &PondRowPavingUnitInfil};

void CopyBlock(long to, long from) {
  const long s = S(), c = C();
  PondRowDivision(s, c, to) = PondRowDivision(s, c, from);
  PondLandUseName(s, c, to) = PondLandUseName(s, c, from);
  // Areas move through kQuantities, so an array left out of that list would stay behind when
  // blocks shift, and ClearRrlBlock would not empty it.
  for (auto* a : kQuantities) (*a)(s, c, to) = (*a)(s, c, from);
}

// The grid shows areas to 0.001 ha: sums are compared at that precision, not bit for bit.
bool SameArea(Double a, Double b) { return std::llround(a * 1000) == std::llround(b * 1000); }

vb::String Identity(Integer cls, long r) {
  const long s = S(), c = C();
  const Double total = PondRowArea(s, c, r), impervious = PondRowMasuInfil(s, c, r),
               pervious = PondRowMasuCount(s, c, r);
  // Both sides become whole thousandths, so 0.1 + 0.2 against 0.3 compares 300 with 300. The total
  // is tested before its parts.
  if (!SameArea(impervious + pervious, total)) return "全体面積＝不浸透域面積＋浸透域面積\r\nになるように入力";
  if (cls == 1) {
    if (!SameArea(PondRowTrenchInfil(s, c, r) + PondRowPavingInfil(s, c, r), impervious))
      return "不浸透域の面積＝直接流出域面積＋凹地貯留域面積\r\nになるように入力";
    if (!SameArea(PondRowTrenchLength(s, c, r) + PondRowMasuUnitInfil(s, c, r), pervious))
      return "浸透域の面積＝直接流出域面積＋凹地貯留域面積\r\nになるように入力";
  } else {
    if (!SameArea(impervious, PondRowTrenchInfil(s, c, r))) return "不浸透域の面積＝直接流出域面積\r\nになるように入力";
    if (!SameArea(pervious, PondRowTrenchLength(s, c, r))) return "浸透域の面積＝直接流出域面積\r\nになるように入力";
  }
  return "";
}

}  // namespace

Integer RrlClassByRule(Integer cls) {
  switch (CurrentFacilityType) {
    case 2: case 4: case 5: return 2;
    case 1: case 3: return cls == 0 ? 2 : cls;
    default: return cls;
  }
}

vb::String RrlTypedClass(Double value, Integer& cls) {
  const double rounded = std::nearbyint(value);
  // Written as a negation so that NaN is refused too, and placed before the cast, which has no
  // defined result outside the range.
  if (!(rounded >= -32768 && rounded <= 32767)) return kRrlClassMessage;
  // The rule runs before the range test: a typed 7 becomes 2 for facility type 4, but stays 7 and
  // is refused for type 1.
  const Integer typed = RrlClassByRule(static_cast<Integer>(rounded));
  if (typed < 0 || typed > 2) return kRrlClassMessage;
  cls = typed;
  return "";
}

Integer RrlBlockCount() {
  const long s = S(), c = C();
  Integer count = 0;
  for (long r = 1; r <= kCatchmentRows; ++r) {
    // The first row that fails ends the count, so with rows 1, 2 and 4 filled the result is 2.
    if (!(PondRowArea(s, c, r) > 0) || !(PondRowDivision(s, c, r) > 0)) break;
    count = static_cast<Integer>(r);
  }
  return count;
}

void ClearRrlBlock(long n) {
  const long s = S(), c = C();
  PondRowDivision(s, c, n) = 0;
  PondLandUseName(s, c, n).clear();
  for (auto* a : kQuantities) (*a)(s, c, n) = 0;
}

Integer LastHeldRrlBlock() {
  const long s = S(), c = C();
  for (long r = kCatchmentRows; r >= 1; --r) {
    bool held = PondRowDivision(s, c, r) != 0 || !PondLandUseName(s, c, r).empty();
    for (auto* a : kQuantities) held = held || (*a)(s, c, r) != 0;
    if (held) return static_cast<Integer>(r);
  }
  return 0;
}

// Every block of the table moves, counted or not (a block typed without its class keeps its place
// beside its neighbours); the count changes when k is one of its blocks or just after them.
vb::String InsertRrlBlock(long k) {
  Integer& count = PondCatchmentRowCount(S(), C());
  // The last row must be empty because the shift below overwrites it.
  if (count >= kCatchmentRows || LastHeldRrlBlock() >= kCatchmentRows) return kRrlBlocksFullMessage;
  if (k < 1 || k > kCatchmentRows) return "";
  // With a count of 3, inserting at 4 gives 4, while inserting at 6 leaves 3.
  if (k <= count + 1) ++count;
  // Runs from the bottom up; the other direction would spread block k over all the rows below it.
  for (long i = kCatchmentRows; i >= k + 1; --i) CopyBlock(i, i - 1);
  ClearRrlBlock(k);
  return "";
}

vb::String DeleteRrlBlock(long k) {
  Integer& count = PondCatchmentRowCount(S(), C());
  if (count <= 0 && LastHeldRrlBlock() == 0) return kRrlNoBlockMessage;
  if (k < 1 || k > kCatchmentRows) return "";
  // Runs from k towards the end so that each block is read before it is overwritten. The last row
  // then still holds its old values, hence the clearing below.
  for (long i = k; i <= kCatchmentRows - 1; ++i) CopyBlock(i, i + 1);
  if (k <= count) --count;
  ClearRrlBlock(kCatchmentRows);
  return "";
}

void ClearRrlBlocks() {
  for (long r = 1; r <= kCatchmentRows; ++r) ClearRrlBlock(r);
}

void ZeroRrlCatchmentTotals() {
  const long s = S(), c = C();
  for (auto* a : {&PondTreatedArea, &PondDirectArea, &PondMasuCountTotal, &PondTrenchLengthTotal,
                  &PondPavingAreaTotal, &PondMasuInfiltrationTotal, &PondTrenchInfiltrationTotal,
                  &PondPavingInfiltrationTotal, &PondVoidStorageAreaTotal, &PondVoidStorageVolumeTotal,
                  &PondVoidStorageTotal, &PondInfiltrationRate})
    (*a)(s, c) = 0;
  PondRunoffCoefAfter(s, c) = 0;
  PondRunoffCoefBefore(s, c) = 0;
}

vb::String CheckRrlBlocks(long& row) {
  const long s = S(), c = C();
  row = 0;
  // Classes are checked over the whole table before any block is changed. A refusal by the
  // identities further down comes after the count and the clearing have been stored.
  for (long r = 1; r <= kCatchmentRows; ++r) {
    const Integer cls = PondRowDivision(s, c, r);
    if (PondRowArea(s, c, r) > 0 && (cls < 0 || cls > 2)) {
      row = r;
      return kRrlClassMessage;
    }
  }
  const Integer count = RrlBlockCount();
  PondCatchmentRowCount(s, c) = count;
  for (long r = 1; r <= kCatchmentRows; ++r) {
    const Integer cls = PondRowDivision(s, c, r);
    // A row with an area but class 0 passes the class check, ends the count and is cleared here
    // with all the rows after it.
    if (!(PondRowArea(s, c, r) > 0 && (cls == 1 || cls == 2) && r <= count)) ClearRrlBlock(r);
  }
  for (long r = 1; r <= count; ++r) {
    const Integer cls = PondRowDivision(s, c, r);
    if (cls != 1 && cls != 2) continue;
    const vb::String m = Identity(cls, r);
    if (!m.empty()) {
      row = r;
      return m;
    }
  }
  return "";
}

vb::String RrlBlockIdentityMessage(long r) {
  const Integer cls = PondRowDivision(S(), C(), r);
  if (cls != 1 && cls != 2) return kRrlClassMessage;
  return Identity(cls, r);
}

vb::String CheckRrlStep() {
  const vb::Single dt = TimeStepMinutes, t = PondArrivalTime(S(), C());
  if (!(dt > 0)) return kRrlStepPositiveMessage;
  if (!(t > 0)) return "(t)は\r\n０より大きい整数値を入力のこと";
  return engine::ArrivalAgainstStepMessage(t, dt);
}

}  // namespace calc
