/*
 * Keeps the catchment rows of the pond chosen by CurrentStage and CurrentColumn and derives areas,
 * mean runoff coefficients, infiltration and void storage from them. The data sits in shared model
 * arrays, so the functions work together through those fields and the stored row count. The tidy
 * functions first fix the count and empty unusable rows, then run the totals, whose row loop
 * gathers weighted sums that FinishAreasAndMeans turns into means. Insertion, deletion and the
 * test for held values go through ForEachMovedField, so they agree on which fields make up a row.
 * The rest clears outlet and level-table data, converts units and maps facility kinds.
 */
#include "model/catchment_table.h"

#include <algorithm>
#include <type_traits>

#include "model/array_access.h"
#include "model/current_pond.h"
#include "model/number_format.h"
#include "model/pond_clearing.h"
#include "model/pond_grid.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"

namespace model {

using namespace current_pond;
using vb::Double;
using vb::Integer;
using vb::Single;

vb::String CatchmentClassText(Integer cls) { return cls == 0 ? vb::String() : FormatNumberPadded(cls, "0"); }

namespace {

// Any positive division passes here; ClearRowsOutOfUse applies the narrower rule that it must be 1
// or 2.
bool IsComplete(long r) {
  return PondRowArea(S(), C(), r) > 0 && PondRowRunoffCoef(S(), C(), r) > 0 && PondRowDivision(S(), C(), r) > 0;
}

template <class A>
void Zero(A& a, long r) {
  // The empty braces give 0 for a number and an empty text for a string, so the same template also
  // clears PondLandUseName.
  a(S(), C(), r) = {};
}

// The facility inputs, results and void storage of a plain-screen row.
void ClearPlainRowValues(long r) {
  // The pointers in a braced list must share one type, so an array added here has to match the
  // element type of its list.
  for (auto* a : {&PondRowMasuUnitInfil, &PondRowMasuCount, &PondRowTrenchUnitInfil, &PondRowTrenchLength,
                  &PondRowPavingUnitInfil, &PondRowPavingArea, &PondRowMasuInfil, &PondRowTrenchInfil,
                  &PondRowPavingInfil, &PondRowInfilTotal, &PondRowVoidVolume, &PondRowVoidStorage})
    Zero(*a, r);
  for (auto* a : {&PondRowVoidStorageArea, &PondRowVoidStorageHeight, &PondRowVoidRatio}) Zero(*a, r);
}

// With these fields empty IsComplete fails, so a cleared row no longer enters either row count.
void ClearRowHead(long r) {
  Zero(PondRowDivision, r);
  Zero(PondLandUseName, r);
  Zero(PondRowArea, r);
  Zero(PondRowRunoffCoef, r);
}

// Groups of the guideline screen's facility values (trench, masu, paving).
const std::initializer_list<vb::Array<Double, 3>*>& UnitEntryValues() {
  // The list is built once and its backing array lives as long as the static itself, so the
  // returned reference stays valid after the call.
  static const std::initializer_list<vb::Array<Double, 3>*> v = {
      &PondRowTrenchLength,    &PondRowMasuCount,    &PondRowPavingArea,    &PondRowTrenchUnitInfil,
      &PondRowMasuUnitInfil,   &PondRowPavingUnitInfil, &PondRowTrenchUnitVoid, &PondRowMasuUnitVoid,
      &PondRowPavingUnitVoid};
  return v;
}
const std::initializer_list<vb::Array<Double, 3>*>& DirectEntryValues() {
  static const std::initializer_list<vb::Array<Double, 3>*> v = {&PondRowTrenchInfil,     &PondRowMasuInfil,
                                                                 &PondRowPavingInfil,     &PondRowTrenchVoidTotal,
                                                                 &PondRowMasuVoidTotal,   &PondRowPavingVoidTotal};
  return v;
}
const std::initializer_list<vb::Array<Double, 3>*>& DesignHeads() {
  static const std::initializer_list<vb::Array<Double, 3>*> v = {&PondRowTrenchHead, &PondRowMasuHead,
                                                                 &PondRowPavingHead};
  return v;
}
// Overlaps the three groups above: the unit voids, the void totals and the design heads. Zeroing
// it leaves the unit infiltration, the quantities and the infiltration results of a row alone.
const std::initializer_list<vb::Array<Double, 3>*>& StorageModelValues() {
  static const std::initializer_list<vb::Array<Double, 3>*> v = {
      &PondRowTrenchUnitVoid, &PondRowMasuUnitVoid,    &PondRowPavingUnitVoid, &PondRowTrenchHead,
      &PondRowMasuHead,       &PondRowPavingHead,      &PondRowTrenchVoidTotal, &PondRowMasuVoidTotal,
      &PondRowPavingVoidTotal};
  return v;
}
void ZeroAll(const std::initializer_list<vb::Array<Double, 3>*>& group, long r) {
  for (auto* a : group) Zero(*a, r);
}
void ClearRowVoidStorage(long r) {
  Zero(PondRowVoidStorageArea, r);
  Zero(PondRowVoidStorageHeight, r);
  Zero(PondRowVoidRatio, r);
  Zero(PondRowVoidVolume, r);
  Zero(PondRowVoidStorage, r);
}

// The facility entries, results and design heads of a guideline-screen row.
void ClearGuidelineRowValues(long r) {
  ZeroAll(UnitEntryValues(), r);
  ZeroAll(DirectEntryValues(), r);
  ZeroAll(DesignHeads(), r);
}

// PondInfiltrationIntensity and PondInfiltrationRate are not touched here. TidyCatchmentRows
// zeroes them itself, and on the guideline path GuidelineCatchmentTotals has already done so.
void ClearInfiltrationTotals(bool withFacilityCounts) {
  const long s = S(), c = C();
  ClearPondFacilitySums(s, c, withFacilityCounts);
  PondInfiltrationTotal(s, c) = 0;
  PondVoidStorageAreaTotal(s, c) = 0;
  PondVoidStorageVolumeTotal(s, c) = 0;
  PondVoidStorageTotal(s, c) = 0;
}

// Counts the leading complete rows; every row past them, or with no area, runoff coefficient or
// known division, loses its head and the values clearValues clears.
void ClearRowsOutOfUse(void (*clearValues)(long)) {
  const long s = S(), c = C();
  // The count is taken before anything is cleared. With rows 1, 2 and 4 complete it becomes 2, and
  // row 4 is emptied along with row 3.
  PondCatchmentRowCount(s, c) = LeadingCompleteRows();
  for (long r = 1; r <= kCatchmentRows; ++r) {
    const Integer cls = PondRowDivision(s, c, r);
    // A row inside the count already has a positive area and coefficient, so there only the
    // division can strike it out.
    if (r > PondCatchmentRowCount(s, c) || PondRowArea(s, c, r) <= 0 || PondRowRunoffCoef(s, c, r) <= 0 ||
        (cls != 1 && cls != 2)) {
      ClearRowHead(r);
      clearValues(r);
    }
  }
}

// Calls f on every row array that insertion and deletion move.
template <class F>
void ForEachMovedField(CatchmentRowSet set, F&& f) {
  // The fields differ in element type, so f has to be a generic callable. Derived values such as
  // PondRowVoidVolume are not passed to it; CatchmentTotals works them out again from the moved
  // entries.
  f(PondRowDivision);
  f(PondLandUseName);
  f(PondRowArea);
  f(PondRowRunoffCoef);
  if (set == CatchmentRowSet::Plain) {
    // In the unit layout the row's infiltration total is a product of these entries and is
    // recomputed; in the other layout the total is itself the entry, so it has to move.
    if (PondInfilTableChoice(S(), C()) == 1) {
      for (auto* a : {&PondRowMasuUnitInfil, &PondRowMasuCount, &PondRowTrenchUnitInfil, &PondRowTrenchLength})
        f(*a);
    } else {
      f(PondRowInfilTotal);
    }
    f(PondRowPavingUnitInfil);
    f(PondRowPavingArea);
    f(PondRowVoidStorageArea);
    f(PondRowVoidStorageHeight);
    f(PondRowVoidRatio);
    return;
  }
  if (PondInfilTableChoice(S(), C()) == 1) {
    for (auto* a : UnitEntryValues()) f(*a);
  } else {
    for (auto* a : DirectEntryValues()) f(*a);
  }
  for (auto* a : DesignHeads()) f(*a);
}

void ClearMovedFields(CatchmentRowSet set, long r) {
  ForEachMovedField(set, [&](auto& a) { Zero(a, r); });
}

// The row's area and coefficient x area, by its class; the weighted sums are kept as Singles.
void AddRowArea(long r) {
  const long s = S(), c = C();
  const Double area = PondRowArea(s, c, r);
  const Single coef = PondRowRunoffCoef(s, c, r);
  if (PondRowDivision(s, c, r) == 1) {
    PondTreatedArea(s, c) += area;
    // Until FinishAreasAndMeans runs, this field holds a sum and not a coefficient. Areas 1.5 and
    // 0.5 with coefficients 0.8 and 0.4 give 1.2 + 0.2 = 1.4, which later becomes 1.4 / 2.0 = 0.7.
    PondRunoffCoefAfter(s, c) = static_cast<Single>(PondRunoffCoefAfter(s, c) + coef * area);
  } else if (PondRowDivision(s, c, r) == 2) {
    PondDirectArea(s, c) += area;
    PondRunoffCoefBefore(s, c) = static_cast<Single>(PondRunoffCoefBefore(s, c) + coef * area);
  }
}

// The catchment area and the three mean coefficients from the weighted sums; a part without area
// keeps its sum, an empty catchment its whole coefficient.
void FinishAreasAndMeans() {
  const long s = S(), c = C();
  PondCatchmentArea(s, c) = PondTreatedArea(s, c) + PondDirectArea(s, c);
  // The mean of the whole catchment has to come first, because the next two steps overwrite the
  // sums it needs. Sums of 1.4 and 0.9 over areas of 2.0 and 1.0 give 2.3 / 3.0, stored as 0.767.
  if (PondCatchmentArea(s, c) != 0)
    PondRunoffCoef(s, c) = static_cast<Single>(
        Round3((static_cast<Double>(PondRunoffCoefAfter(s, c)) + PondRunoffCoefBefore(s, c)) / PondCatchmentArea(s, c)));
  if (PondTreatedArea(s, c) != 0)
    PondRunoffCoefAfter(s, c) = static_cast<Single>(Round3(PondRunoffCoefAfter(s, c) / PondTreatedArea(s, c)));
  if (PondDirectArea(s, c) != 0)
    PondRunoffCoefBefore(s, c) = static_cast<Single>(Round3(PondRunoffCoefBefore(s, c) / PondDirectArea(s, c)));
}

}  // namespace

// Int goes down to the next whole number, so halves are rounded upwards: 0.7666 gives Int(767.1)
// and thus 0.767, while -1.5 thousandths become -1.
Double Round3(Double x) { return vb::Int(x * 1000 + 0.5) / 1000; }

// Stops at the first incomplete row, so complete rows after a gap are not counted: with rows 1, 2
// and 4 complete the result is 2, where LastCompleteRow gives 4.
Integer LeadingCompleteRows() {
  Integer n = 0;
  for (long r = 1; r <= kCatchmentRows && IsComplete(r); ++r) n = static_cast<Integer>(r);
  return n;
}

Integer LastCompleteRow() {
  for (long r = kCatchmentRows; r >= 1; --r)
    if (IsComplete(r)) return static_cast<Integer>(r);
  return 0;
}

// Relies on PondCatchmentRowCount being set beforehand and does not change it. Besides the pond
// totals it rewrites the derived fields of the rows it visits.
void CatchmentTotals() {
  const long s = S(), c = C();
  PondTreatedArea(s, c) = 0;
  PondDirectArea(s, c) = 0;
  PondRunoffCoefAfter(s, c) = 0;
  PondRunoffCoefBefore(s, c) = 0;
  ClearPondFacilitySums(s, c, true);
  PondVoidStorageAreaTotal(s, c) = 0;
  PondVoidStorageVolumeTotal(s, c) = 0;
  PondVoidStorageTotal(s, c) = 0;
  PondInfiltrationRate(s, c) = 0;
  const bool unitLayout = PondInfilTableChoice(s, c) == 1;
  // The cap keeps the loop inside the table even if the stored count is larger.
  const long rows = std::min<long>(PondCatchmentRowCount(s, c), kCatchmentRows);
  for (long r = 1; r <= rows; ++r) {
    const Integer cls = PondRowDivision(s, c, r);
    AddRowArea(r);
    if (cls == 1) {
      if (unitLayout) {
        PondMasuCountTotal(s, c) += PondRowMasuCount(s, c, r);
        PondTrenchLengthTotal(s, c) += PondRowTrenchLength(s, c, r);
        PondPavingAreaTotal(s, c) += PondRowPavingArea(s, c, r);
        PondRowMasuInfil(s, c, r) = PondRowMasuUnitInfil(s, c, r) * PondRowMasuCount(s, c, r);
        PondRowTrenchInfil(s, c, r) = PondRowTrenchUnitInfil(s, c, r) * PondRowTrenchLength(s, c, r);
        PondRowPavingInfil(s, c, r) = PondRowPavingUnitInfil(s, c, r) * PondRowPavingArea(s, c, r);
        PondRowInfilTotal(s, c, r) = PondRowMasuInfil(s, c, r) + PondRowTrenchInfil(s, c, r) + PondRowPavingInfil(s, c, r);
        PondMasuInfiltrationTotal(s, c) += PondRowMasuInfil(s, c, r);
        PondTrenchInfiltrationTotal(s, c) += PondRowTrenchInfil(s, c, r);
        PondPavingInfiltrationTotal(s, c) += PondRowPavingInfil(s, c, r);
      } else {
        // In the volume layout only the row's total is an entry, so the breakdown by facility is
        // emptied and cannot disagree with it.
        for (auto* a : {&PondRowMasuInfil, &PondRowTrenchInfil, &PondRowPavingInfil, &PondRowMasuCount,
                        &PondRowTrenchLength, &PondRowPavingArea, &PondRowMasuUnitInfil, &PondRowTrenchUnitInfil,
                        &PondRowPavingUnitInfil})
          Zero(*a, r);
        // The entered totals are already in m3/s and add up to the rate directly; in the unit
        // layout the rate is set after the loop instead.
        PondInfiltrationRate(s, c) += PondRowInfilTotal(s, c, r);
      }
      PondVoidStorageAreaTotal(s, c) += PondRowVoidStorageArea(s, c, r);
      // The volume is rounded before the storage is taken from it, and the void ratio is a
      // percentage. An area of 0.05 and a height of 1.2 give 600, and a ratio of 30 then gives a
      // storage of 180.
      PondRowVoidVolume(s, c, r) =
          Round3(static_cast<Double>(PondRowVoidStorageArea(s, c, r)) * PondRowVoidStorageHeight(s, c, r) * 10000);
      PondVoidStorageVolumeTotal(s, c) += PondRowVoidVolume(s, c, r);
      PondRowVoidStorage(s, c, r) = Round3(PondRowVoidRatio(s, c, r) * PondRowVoidVolume(s, c, r) / 100);
      PondVoidStorageTotal(s, c) += PondRowVoidStorage(s, c, r);
    } else if (cls == 2) {
      // The unit infiltration values of a direct-runoff row are left in place; only quantities,
      // results and void storage go.
      for (auto* a : {&PondRowMasuCount, &PondRowTrenchLength, &PondRowPavingArea, &PondRowMasuInfil,
                      &PondRowTrenchInfil, &PondRowPavingInfil, &PondRowInfilTotal})
        Zero(*a, r);
      ClearRowVoidStorage(r);
    }
  }
  FinishAreasAndMeans();
  if (unitLayout) {
    PondInfiltrationTotal(s, c) =
        PondMasuInfiltrationTotal(s, c) + PondTrenchInfiltrationTotal(s, c) + PondPavingInfiltrationTotal(s, c);
    // A total of 72 over a treated area of 0.9 gives 72 / 9 = 8. Without treated area the field
    // keeps its earlier value, which TidyCatchmentRows then clears.
    if (PondTreatedArea(s, c) != 0)
      PondInfiltrationIntensity(s, c) = Round3(PondInfiltrationTotal(s, c) / (10 * PondTreatedArea(s, c)));
    // The fallback also keeps the division below from having a zero divisor. With 10000, a total
    // of 100 m3/hr is 0.02777... m3/s, and Int(278.27...) / 10000 stores 0.0278.
    const Double scale = DischargeRoundScale != 0 ? DischargeRoundScale : 10000;
    PondInfiltrationRate(s, c) = vb::Int(PondInfiltrationTotal(s, c) / 3600 * scale + 0.5) / scale;
  }
  // Depends on PondCatchmentArea, which FinishAreasAndMeans has just set.
  AreaTotalsValid = PondCatchmentArea(s, c) != 0 ? 1 : 0;
}

void GuidelineCatchmentTotals() {
  const long s = S(), c = C();
  // Counts up to the last complete row, so incomplete rows in between are visited too and whatever
  // area they hold under division 1 or 2 is added.
  PondCatchmentRowCount(s, c) = LastCompleteRow();
  PondTreatedArea(s, c) = 0;
  PondDirectArea(s, c) = 0;
  PondRunoffCoefAfter(s, c) = 0;
  PondRunoffCoefBefore(s, c) = 0;
  PondInfiltrationIntensity(s, c) = 0;
  PondInfiltrationRate(s, c) = 0;
  for (long r = 1; r <= PondCatchmentRowCount(s, c); ++r) {
    const Integer cls = PondRowDivision(s, c, r);
    AddRowArea(r);
    if (cls == 1) {
    } else if (cls == 2) {
      for (auto* a : {&PondRowMasuCount, &PondRowTrenchLength, &PondRowPavingArea, &PondRowMasuInfil,
                      &PondRowTrenchInfil, &PondRowPavingInfil, &PondRowInfilTotal, &PondRowTrenchUnitInfil,
                      &PondRowMasuUnitInfil, &PondRowPavingUnitInfil})
        Zero(*a, r);
      ZeroAll(StorageModelValues(), r);
    }
    // Runs for every counted row whatever its division, in keeping with the three pond totals set
    // to 0 below.
    ClearRowVoidStorage(r);
  }
  PondVoidStorageAreaTotal(s, c) = 0;
  PondVoidStorageVolumeTotal(s, c) = 0;
  PondVoidStorageTotal(s, c) = 0;
  FinishAreasAndMeans();
  AreaTotalsValid = PondCatchmentArea(s, c) != 0 ? 1 : 0;
}

void TidyCatchmentRows() {
  const long s = S(), c = C();
  ClearRowsOutOfUse(ClearPlainRowValues);
  // Computed from the rows that are left, so that no erased row is handed on.
  CatchmentTotals();
  // The rows left all have a positive area, so a zero here means that no row of division 1
  // remains. The intensity needs clearing because CatchmentTotals writes it only when there is
  // treated area.
  if (PondTreatedArea(s, c) == 0) {
    ClearInfiltrationTotals(false);
    PondInfiltrationIntensity(s, c) = 0;
    PondInfiltrationRate(s, c) = 0;
  }
}

void TidyGuidelineCatchmentRows() {
  const long s = S(), c = C();
  ClearRowsOutOfUse(ClearGuidelineRowValues);
  // Replaces the count just set by the last complete row. Rows past the earlier count are empty by
  // now, so the new count cannot exceed it.
  GuidelineCatchmentTotals();
  const Integer entryMode = PondInfilTableChoice(s, c);
  for (long r = 1; r <= kCatchmentRows; ++r) {
    // Models below 3 use neither unit voids, void totals nor design heads, so these go from every
    // row, counted or not.
    if (PondInfilOutflowModel(s, c) < 3) ZeroAll(StorageModelValues(), r);
    const Integer cls = PondRowDivision(s, c, r);
    if (cls == 1) {
      // Only the group belonging to the entry mode survives: mode 1 keeps unit values and
      // quantities, any other mode keeps the directly entered row totals.
      ZeroAll(entryMode == 1 ? DirectEntryValues() : UnitEntryValues(), r);
    } else if (cls == 2) {
      ZeroAll(UnitEntryValues(), r);
      ZeroAll(DirectEntryValues(), r);
      Zero(PondRowInfilTotal, r);
      ZeroAll(DesignHeads(), r);
    }
    ClearRowVoidStorage(r);
  }
  if (PondTreatedArea(s, c) == 0) {
    for (long r = 1; r <= kCatchmentRows; ++r) ClearGuidelineRowValues(r);
    ClearInfiltrationTotals(true);
  }
}

bool CatchmentRowHolds(CatchmentRowSet set, long r) {
  bool holds = false;
  ForEachMovedField(set, [&](auto& a) {
    // Each field is compared with the empty value of its own type. Only the fields of the layout
    // in force are looked at, so a leftover in a field of the other layout does not make the row
    // count as held.
    if (a(S(), C(), r) != std::decay_t<decltype(a(S(), C(), r))>{}) holds = true;
  });
  return holds;
}

// One entered value is enough here, whereas LastCompleteRow asks for area, coefficient and
// division together.
Integer LastHeldCatchmentRow(CatchmentRowSet set) {
  for (long r = kCatchmentRows; r >= 1; --r)
    if (CatchmentRowHolds(set, r)) return static_cast<Integer>(r);
  return 0;
}

// Every row of the table moves, counted or not: a row typed below the counted ones keeps its place
// beside its neighbours. The count follows the Part's rows: a row inside the table or just after it
// joins the count, one deleted from it leaves it.
bool InsertCatchmentRow(CatchmentRowSet set, Integer k) {
  const long s = S(), c = C();
  const long n = PondCatchmentRowCount(s, c);
  // Checked before anything changes, since the shift would push the values of the last row off the
  // table.
  if (n >= kCatchmentRows || CatchmentRowHolds(set, kCatchmentRows)) return false;
  if (k < 1 || k > kCatchmentRows) return false;
  // With 3 rows counted, inserting at 4 makes the count 4, while inserting at 6 leaves it at 3.
  if (k <= n + 1) PondCatchmentRowCount(s, c) = static_cast<Integer>(n + 1);
  // Goes from the bottom up so that each row is copied before it is overwritten; the other
  // direction would repeat row k all the way down. Row k still holds its old values afterwards and
  // is cleared next.
  for (long r = kCatchmentRows; r >= k + 1; --r)
    ForEachMovedField(set, [&](auto& a) { a(s, c, r) = a(s, c, r - 1); });
  ClearMovedFields(set, k);
  return true;
}

void DeleteCatchmentRow(CatchmentRowSet set, Integer k) {
  const long s = S(), c = C();
  const long n = std::min<long>(PondCatchmentRowCount(s, c), kCatchmentRows);
  if (k < 1 || k > kCatchmentRows) return;
  // Goes from the top down, the reverse of insertion, for the same reason. The last row has no
  // successor and would stay doubled, so it is cleared at the end.
  for (long r = k; r <= kCatchmentRows - 1; ++r) ForEachMovedField(set, [&](auto& a) { a(s, c, r) = a(s, c, r + 1); });
  if (k <= n) PondCatchmentRowCount(s, c) = static_cast<Integer>(n - 1);
  ClearMovedFields(set, kCatchmentRows);
}

void ConvertRowInfiltrationForLayout(Integer fromKind, Integer toKind) {
  // A factor of 0 stands for no conversion, as when the layout stays the same. From 1 to 2, 36
  // m3/hr becomes 0.01 m3/s, and from 2 to 1 it turns back.
  double factor = 0;
  if (fromKind == 1 && toKind != 1) factor = 1.0 / 3600;
  if (fromKind == 2 && toKind == 1) factor = 3600;
  if (factor == 0) return;
  // Uncounted rows are converted as well, so the table never mixes two units.
  for (long r = 1; r <= kCatchmentRows; ++r) PondRowInfilTotal(S(), C(), r) *= factor;
}

void ClearLevelTableSettings(long s, long c) {
  PondHvInputMethod(s, c) = 0;
  PondHfvInputRows(s, c) = 0;
  PondVolumePitchMode(s, c) = 0;
  PondSedimentVolumeConsidered(s, c) = 0;
  PondLevelPitch(s, c) = 0;
  PondBottomLevel(s, c) = 0;
  PondMasuInnerArea(s, c) = 0;
  PondSedimentVolume(s, c) = 0;
}

void ClearPondFacilities(long s, long c, FacilityClearing clearing) {
  PondOutletCount(s, c) = 0;
  PondCaseCount(s, c) = 0;
  // Runs over every slot and case, not up to the counts, which are already 0 at this point;
  // entries beyond the old counts are emptied too.
  for (long f = 1; f <= kFacilitySlots; ++f) {
    if (clearing.sillHeights) PondSillHeight(s, c, f) = 0;
    PondCalcSillHeight(s, c, f) = 0;
    ClearOutletSections(s, c, f);
    for (long k = 1; k <= kSectionCases; ++k) {
      PondOutletInflowLoss(s, c, f, k) = 0;
      PondOutletRoughness(s, c, f, k) = 0;
      PondOutletPipeLength(s, c, f, k) = 0;
      if (clearing.infiltrationCoefs) {
        PondOutletGroundwaterCoef(s, c, f, k) = 0;
        PondOutletCloggingCoef(s, c, f, k) = 0;
      }
    }
  }
}

void ClearPondOutletsAndLevelTable() {
  const long s = S(), c = C();
  // The entered sill heights are kept; the calculation sill heights are cleared in any case.
  ClearPondFacilities(s, c, {.sillHeights = false, .infiltrationCoefs = true});
  ClearLevelTableSettings(s, c);
  // The whole tables and their row counts, not only the rows a screen shows.
  for (auto* a : {&PondHfvRecalcRows, &PondHfvPrintRows, &PondHfvCalcRows, &PondLevelTableExtraRows,
                  &PondStorageTableRows, &PondHqvRowCount})
    (*a)(s, c) = 0;
  // Each array is cleared up to its own bound, so arrays of different lengths can share the loop,
  // and a bound of 0 skips it.
  for (auto* a : {&PondHfvLevel, &PondHfvArea, &PondHfvVolume, &PondWorkLevel, &PondWorkArea, &PondWorkVolume,
                  &PondRouteLevel, &PondRouteArea, &PondRouteVolume})
    for (long i = 1; i <= UpperOrZero(*a, 3); ++i) (*a)(s, c, i) = 0;
}

// Kinds without a case return the type passed in, so the caller can assign the result without
// testing the kind first.
Integer PlainFacilityTypeOfKind(Integer kind, Integer current) {
  switch (kind) {
    case 1: case 3: case 5: case 7: return 2;
    case 2: case 4: case 6: case 8: return 3;
    case 9: return 1;
    case 10: return 5;
    default: return current;
  }
}

// Differs from the plain screen in the even kinds: kind 2 gives 1 here and 3 there, and kind 8 has
// no case here and keeps the current type.
Integer GuidelineFacilityTypeOfKind(Integer kind, Integer current) {
  switch (kind) {
    case 1: case 3: case 5: case 7: return 2;
    case 2: case 4: case 6: case 9: return 1;
    case 10: return 5;
    default: return current;
  }
}

}  // namespace model
