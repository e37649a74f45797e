/*
 * Validates the infiltration-facility input of the current pond and, once it passes, zeroes the
 * values that a facility's type has no use for. CheckFacilityInput sends a lateral pond to its own
 * short check; otherwise the sill order is tested first, then each section is read position by
 * position for missing values and guideline notices. Everything works on the engine arrays at
 * CurrentStage and CurrentColumn, so these must point at the pond beforehand. Loops run over grid
 * positions, and FacilitySlotOfPosition turns each into the slot that indexes the arrays.
 * CaseIncompleteList and OutletSillOrderError are shared engine state and are rewritten here.
 */
#include "engine/facility_input_check.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/facility_grid_columns.h"
#include "engine/outlet_facilities.h"
#include "engine/routing_globals.h"

namespace engine {

namespace {

long S() { return CurrentStage; }
long C() { return CurrentColumn; }

// The clamp keeps a stored count from driving the loops past the slots. Loops go on to count + 1
// because the spillway follows the last facility, so a count of 0 still examines the spillway at
// position 1.
Integer FacilityCount() { return std::clamp<Integer>(PondOutletCount(S(), C()), 0, kOutletFacilityLimit); }
// With 0 sections the section loops do not run, and the check then rests on the sill order alone.
Integer SectionCount() { return std::clamp<Integer>(PondCaseCount(S(), C()), 0, 5); }

// The values of one facility in one section.
struct Facility {
  Integer type;
  Single width, height, slope, c2, length, groundwater, clogging;
  Double coef;
  Long faces;
};

// The braces fill Facility by position, so this order must follow the member declarations; two
// swapped Singles would still compile.
Facility Read(Integer j, Integer k) {
  const long s = S(), c = C();
  return {PondOutletType(s, c, j, k),   PondOutletWidth(s, c, j, k),  PondOutletHeight(s, c, j, k),
          PondOutletSlope(s, c, j, k),  PondOutletC2(s, c, j, k),     PondOutletLength(s, c, j, k),
          PondOutletGroundwaterCoef(s, c, j, k), PondOutletCloggingCoef(s, c, j, k), PondFacilityCoef(s, c, j, k),
          PondOutletInfilFaces(s, c, j, k)};
}

// Tells whether the values the type needs are entered. Zero counts as not entered, except where a
// case accepts it with >= 0.
bool Complete(const Facility& f) {
  const bool soil = f.c2 > 0 && f.slope > 0 && f.groundwater > 0 && f.clogging > 0;
  const bool threeFaces = f.faces >= 1 && f.faces <= 3;
  switch (f.type) {
    case 0: return f.width > 0 && f.height > 0 && f.slope > 0 && f.coef > 0 && f.c2 > 0;
    case 1: return f.width > 0 && f.height > 0 && f.coef > 0 && f.c2 > 0;
    case 2: return f.width > 0 && f.coef > 0 && f.c2 > 0;
    case 3:
    case 4: return f.coef > 0;
    case 5: return f.width > 0 && f.height > 0 && soil && f.faces >= 1 && f.faces <= 5;
    case 6: return true;
    case 7:
    case 8: return f.width > 0 && f.height > 0 && f.c2 > 0;
    case 9:
      // The coefficient is a Double and the length a Single, so it is narrowed before the
      // comparison. An entry of 0.7 becomes 0.69999999 as a Single, and without the cast two equal
      // entries of 0.7 would fail the test.
      return f.c2 >= 0 && f.slope > 0 && f.coef > 0 && static_cast<Single>(f.coef) <= f.length && f.groundwater > 0 &&
             f.clogging > 0;
    case 10: return f.width > 0 && f.height > 0 && soil && threeFaces;
    case 11: return f.width > 0 && f.height > 0 && f.coef > 0 && soil && threeFaces;
    case 12:
      return f.width >= 5 && f.width <= 50 && f.height > 0 && f.coef >= 5 && f.coef <= 250 && soil && threeFaces;
    default: return false;  // a code no type has cannot be calculated
  }
}

struct Notice {
  const char* rule;
  const char* closing;
};
constexpr const char* kAsk = "よろしいですか";
constexpr const char* kAskRule = "と規定されていますがよろしいですか";

// The guideline notices a facility raises, in the order they are shown.
std::vector<Notice> Notices(const Facility& f) {
  std::vector<Notice> out;
  // Each test adds its own notice, so one facility can raise several; notices alone do not stop
  // the check.
  auto when = [&out](bool applies, const char* rule, const char* closing) {
    if (applies) out.push_back({rule, closing});
  };
  switch (f.type) {
    case 5:
      when(f.width > 2, " トレンチ幅W(m)=1.5程度と規定されていますが", kAsk);
      when(f.height > 2, " トレンチ高さD(m)≦2の範囲とされていますが", kAsk);
      break;
    case 9: when(f.coef < 400, " 浸透池底面積S1(㎡)≧400と規定されていますが", kAsk); break;
    case 10:
      when(f.width < 0.2F || f.width > 10, " 0.2≦直径R(m)＜10と規定されていますが", kAsk);
      when(f.height > 2, " ます高さD(m)≦2の範囲とされていますが", kAsk);
      break;
    case 11: {
      // Width is a Single and the coefficient a Double, so 1.2 typed in both differs in the last
      // digits. Rounding both sides before comparing lets such a pair count as square.
      const bool square = Round3b(f.width) == Round3b(f.coef);
      when(!square && f.width > 4, " 矩形ます(W<L)の場合は､幅W=4程度", kAskRule);
      // A square of 90 by 90 raises this notice and the length notice below, since each side is
      // tested separately.
      when(square && f.width > 80, " 正方形ます(W=L)の場合は､ます幅W＜80", kAskRule);
      when(!square && f.coef > 200, " 矩形ます(W<L)の場合は､ます長さL(m)≦200", kAskRule);
      when(square && f.coef > 80, " 正方形ます(W=L)の場合は､ます長さL(m)＜80", kAskRule);
      when(f.height > 2, " ます高さD(m)≦2の範囲とされていますが", kAsk);
      break;
    }
    case 12:
      when(f.height > 5, " 高さD(m)≦5の範囲とされていますが", kAsk);
      // No ratio without a width; such a facility is already incomplete.
      when(f.width != 0 && f.coef / f.width > 5, " 1≦L/W≦5の範囲とされていますが", kAsk);
      break;
    default: break;
  }
  return out;
}

// One bit per value so that sets combine with |; kInfluence stands for two elements, the
// groundwater and the clogging coefficient.
enum Cleared : unsigned {
  kWidth = 1, kHeight = 2, kCoef = 4, kC2 = 8, kLength = 16, kFaces = 32, kSlope = 64, kInfluence = 128,
};

// Must stay in step with Complete: a value demanded there may not be listed here, or a facility
// that passed once would be reported incomplete at the next check.
unsigned ClearedValues(Integer type) {
  switch (type) {
    case 0: return kLength | kFaces | kInfluence;
    case 1: return kLength | kFaces | kSlope | kInfluence;
    case 2: return kHeight | kLength | kFaces | kSlope | kInfluence;
    case 3: return kWidth | kHeight | kC2 | kLength | kFaces | kSlope | kInfluence;
    case 4: return kWidth | kC2 | kLength | kFaces | kSlope | kInfluence;
    case 5: return kCoef;
    case 6: return kWidth | kHeight | kCoef | kC2 | kLength | kFaces | kSlope | kInfluence;
    case 7: return kCoef | kLength | kFaces | kInfluence;
    case 8: return kCoef | kLength | kFaces | kSlope | kInfluence;
    case 9: return kWidth | kFaces;
    case 10: return kCoef;
    // Types 11 and 12 and unknown codes keep all their values.
    default: return 0;
  }
}

// Each position is compared with the one before it, the spillway included. Equal sills pass: 10,
// 10, 12 is accepted, while 10, 9 sets the error flag, which stays set until the next run.
std::string SillOrderStop() {
  const long s = S(), c = C();
  OutletSillOrderError = 0;
  for (Integer p = 2; p <= FacilityCount() + 1; ++p)
    if (PondSillHeight(s, c, FacilitySlotOfPosition(p)) < PondSillHeight(s, c, FacilitySlotOfPosition(p - 1)))
      OutletSillOrderError = 1;
  return OutletSillOrderError == 1 ? "敷高の設定が間違ってします" : "";
}

FacilityCheckResult CheckLateral() {
  const long s = S(), c = C();
  FacilityCheckResult r;
  if (PondHasOutlets(s, c) == 1) {
    r.stop = LateralOutletRefusal(true);
    if (!r.stop.empty()) {
      // This stop sets the flag to 1, whereas the stops of the ordinary check leave it as it was.
      SuppressFieldChecks = 1;
      r.focusCount = true;
      return r;
    }
  } else if (PondHasOutlets(s, c) == 2) {
    // A pond set to have no outlets loses its facility and section counts as well as the facility
    // values.
    PondOutletCount(s, c) = 0;
    PondCaseCount(s, c) = 0;
    ClearOutletFacilities();
  }
  SuppressFieldChecks = 0;
  return r;
}

}  // namespace

std::string DefaultFacilityName(Integer slot, Integer position) {
  return slot == kSpillwaySlot ? "洪水吐" : "施設-" + std::to_string(position);
}

std::string FacilityTypeRefusal(Integer slot, Integer type) {
  const bool weir = type == 7 || type == 8;
  if (slot == kSpillwaySlot) return weir ? "" : "選択できません\r\n矩形堰か台形堰を選択";
  if (slot == 1) return weir ? "選択できません\r\n矩形堰･台形堰以外を選択" : "";
  return weir || type == 6 ? "選択できません\r\n穴無底･矩形堰･台形堰以外を選択" : "";
}

// Tested while still a Double, because converting a value beyond the Single range is undefined in
// C++.
bool FitsSingle(Double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

FacilityCheckResult CheckFacilityInput(std::string& incompleteText) {
  if (IsLateralPond()) return CheckLateral();
  FacilityCheckResult r;
  r.stop = SillOrderStop();
  // Leaves before the section loop, so incompleteText and the section lists keep their earlier
  // contents.
  if (!r.stop.empty()) return r;
  const Integer count = FacilityCount(), sections = SectionCount();
  for (Integer k = 1; k <= sections; ++k) {
    // Emptied first because the positions are appended; otherwise entries of an earlier check
    // would remain.
    CaseIncompleteList(k) = "";
    for (Integer p = 1; p <= count + 1; ++p) {
      const Facility f = Read(FacilitySlotOfPosition(p), k);
      if (!Complete(f)) CaseIncompleteList(k) += " No" + std::to_string(p);
      for (const Notice& n : Notices(f))
        r.notices.push_back("仮定断面" + std::to_string(k) + "･No" + std::to_string(p) + n.rule + "\r\n" + n.closing);
      // This combination ends the check at once. The notices gathered so far are returned with the
      // stop, and incompleteText is not yet rewritten.
      if (f.type == 2 && f.coef >= 9) {
        r.stop = "三重県基準は円形オリフィスには対応していません";
        return r;
      }
    }
  }
  incompleteText.clear();
  for (Integer k = 1; k <= sections; ++k) {
    if (CaseIncompleteList(k).empty()) continue;
    // The section is named only when there are several. With two sections and positions 2 and 3
    // incomplete in the second, the text becomes "仮定断面2･ No2 No3".
    if (sections > 1) incompleteText += "仮定断面" + std::to_string(k) + "･";
    incompleteText += CaseIncompleteList(k);
  }
  if (!incompleteText.empty()) {
    r.stop = incompleteText + " に入力不備あり";
    return r;
  }
  // Clearing waits until all sections have passed, so a stopped check leaves the entries as typed.
  for (Integer k = 1; k <= sections; ++k)
    for (Integer p = 1; p <= count + 1; ++p) ClearUnusedFacilityValues(FacilitySlotOfPosition(p), k);
  SuppressFieldChecks = 0;
  return r;
}

void ClearUnusedFacilityValues(Integer j, Integer k) {
  const long s = S(), c = C();
  const unsigned cleared = ClearedValues(PondOutletType(s, c, j, k));
  if (cleared & kWidth) PondOutletWidth(s, c, j, k) = 0;
  if (cleared & kHeight) PondOutletHeight(s, c, j, k) = 0;
  if (cleared & kCoef) PondFacilityCoef(s, c, j, k) = 0;
  if (cleared & kC2) PondOutletC2(s, c, j, k) = 0;
  if (cleared & kLength) PondOutletLength(s, c, j, k) = 0;
  if (cleared & kFaces) PondOutletInfilFaces(s, c, j, k) = 0;
  if (cleared & kSlope) PondOutletSlope(s, c, j, k) = 0;
  if (cleared & kInfluence) {
    PondOutletGroundwaterCoef(s, c, j, k) = 0;
    PondOutletCloggingCoef(s, c, j, k) = 0;
  }
}

void ClearFacilityValues() {
  const long s = S(), c = C();
  // Must come before the types are set, since it clears the facility data they belong to.
  ClearOutletFacilities();
  // Covers all slots and five sections whatever the counts, so a facility added later already has
  // a type.
  for (Integer j = 1; j <= kSpillwaySlot; ++j)
    for (Integer k = 1; k <= 5; ++k) PondOutletType(s, c, j, k) = 1;
  for (Integer p = 1; p <= FacilityCount() + 1; ++p) {
    const Integer j = FacilitySlotOfPosition(p);
    PondFacilityName(s, c, j, 1) = DefaultFacilityName(j, p);
  }
}

}  // namespace engine
