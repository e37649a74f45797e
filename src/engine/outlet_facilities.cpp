// Outlet facilities of the current pond: slot insert and delete, clearing, the whole-input check
// and the inlet tool's defaults.
#include "engine/outlet_facilities.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "engine/facility_input_check.h"
#include "engine/routing_globals.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"

namespace engine {

namespace {

// Every per-case field of a slot, so that insert, delete and clearing treat them alike.
template <typename F>
void ForEachCaseField(F&& f) {
  // A field missing from this list would stay behind when its row moves and survive an emptying.
  // The sill height has no case index, so callers treat it on their own.
  f(PondFacilityName);
  f(PondOutletType);
  f(PondOutletWidth);
  f(PondOutletHeight);
  f(PondFacilityCoef);
  f(PondOutletC2);
  f(PondOutletLength);
  f(PondOutletInfilFaces);
  f(PondOutletSlope);
  f(PondOutletPipeLength);
  f(PondOutletInflowLoss);
  f(PondOutletRoughness);
  f(PondOutletGroundwaterCoef);
  f(PondOutletCloggingCoef);
  f(PondOutletExtraHead);
}

// Row 0 is also written back to GridCurrentRow, so the cursor itself moves to 1 along with the
// returned slot.
Integer CursorSlot() {
  if (GridCurrentRow == 0) GridCurrentRow = 1;
  return GridCurrentRow;
}

}  // namespace

// The source slot keeps its values. Callers must copy in an order that reads a slot before it is
// overwritten, and then empty the one left over.
void MoveOutletSlot(Integer from, Integer to) {
  const Integer s = CurrentStage, c = CurrentColumn;
  PondSillHeight(s, c, to) = PondSillHeight(s, c, from);
  ForEachCaseField([&](auto& a) {
    for (Long k = 1; k <= kSectionCases; ++k) a(s, c, to, k) = a(s, c, from, k);
  });
  // A name the program gave by the row follows the row (a typed one stays with its facility).
  const std::string given = DefaultFacilityName(from, from);
  // A name equal to DefaultFacilityName(2, 2) becomes DefaultFacilityName(3, 3) when slot 2 goes
  // to slot 3. The spillway slot is left out because its default name is a fixed text, not one
  // made from the row.
  for (Long k = 1; k <= kSectionCases; ++k)
    if (from != kSpillwaySlot && to != kSpillwaySlot && PondFacilityName(s, c, to, k) == given)
      PondFacilityName(s, c, to, k) = DefaultFacilityName(to, to);
}

bool IsLateralPond() {
  const Integer kind = PondDesignKind(CurrentStage, CurrentColumn);
  return DesignMode == 1 && (kind == 11 || kind == 12);
}

void EmptyOutletSlot(Integer j) {
  const Integer s = CurrentStage, c = CurrentColumn;
  PondSillHeight(s, c, j) = 0;
  ForEachCaseField([&](auto& a) {
    using T = std::remove_reference_t<decltype(a(s, c, j, 1))>;
    // T{} is 0 for the numeric fields and an empty string for the name, so one lambda serves both
    // kinds.
    for (Long k = 1; k <= kSectionCases; ++k) a(s, c, j, k) = T{};
  });
}

void ClearOutletFacilities() {
  for (Integer j = 1; j <= kSpillwaySlot; ++j) EmptyOutletSlot(j);
}

void InsertHydroOutputItem(Integer r) {
  vb::Array<Integer, 3>& items = PondHydroOutputItems;
  const Integer s = CurrentStage, c = CurrentColumn;
  if (r < 1 || !items.Contains(s, c, r)) return;
  // Running from the top down reads an item before its place is overwritten. The value in the last
  // place drops out of the array.
  for (long k = items.UBound(3); k > r; --k) items(s, c, k) = items(s, c, k - 1);
  items(s, c, r) = 0;
}

void RemoveHydroOutputItem(Integer r) {
  vb::Array<Integer, 3>& items = PondHydroOutputItems;
  const Integer s = CurrentStage, c = CurrentColumn;
  if (r < 1 || !items.Contains(s, c, r)) return;
  const long last = items.UBound(3);
  // Closing the gap runs upward from r. The last place would otherwise hold its value twice, so it
  // is unset afterwards.
  for (long k = r; k < last; ++k) items(s, c, k) = items(s, c, k + 1);
  items(s, c, last) = 0;
}

// count refers to the stored facility count, so the loops update the pond directly. Going from 2
// to 4 inserts at items 3 and 4, which carries the spillway's choice from 3 to 5. Going back
// removes items 4 and 3 and brings it to 3 again. The slots' own values are not touched here.
void SetOutletCount(Integer n) {
  Integer& count = PondOutletCount(CurrentStage, CurrentColumn);
  for (; count < n; ++count) InsertHydroOutputItem(count + 1);
  for (; count > n; --count) RemoveHydroOutputItem(count);
}

bool InsertOutletSlot() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer n = PondOutletCount(s, c);
  // The row is tested before CursorSlot changes it. With no facilities, row 1 is refused, while
  // row 0 passes and becomes slot 1, the first facility.
  if (GridCurrentRow > n) return false;
  const Integer r = CursorSlot();
  if (n >= kOutletFacilityLimit) return false;
  PondOutletCount(s, c) = n + 1;
  // The copy starts at the free slot above the last facility. With 3 facilities and r = 2, slot 3
  // goes to 4 and 2 to 3, and then slot 2 is emptied. The opposite order would spread one facility
  // over the rest.
  for (Integer k = n + 1; k > r; --k) MoveOutletSlot(k - 1, k);
  EmptyOutletSlot(r);
  InsertHydroOutputItem(r);
  return true;
}

bool DeleteOutletSlot() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer n = PondOutletCount(s, c);
  if (GridCurrentRow > n) return false;
  const Integer r = CursorSlot();
  if (n < 1) return false;
  // The copy runs upward here. With 4 facilities and r = 2, slot 3 goes to 2 and 4 to 3, which
  // leaves slot 4 as a duplicate to be emptied.
  for (Integer k = r; k < n; ++k) MoveOutletSlot(k + 1, k);
  EmptyOutletSlot(n);
  RemoveHydroOutputItem(r);
  PondOutletCount(s, c) = n - 1;
  return true;
}

namespace {

// The references point into the pond arrays, so clearing a value through this struct changes the
// stored input. The type is a copy, and the checks read it without changing it.
struct SlotValues {
  Integer type;
  Single& width;
  Single& height;
  Double& coef;
  Single& c2;
  Single& length;
  Single& slope;
};

// One field check over the facilities and then the spillway of a case.
struct FieldCheck {
  // The flag is a shared global that one failing slot is enough to set. The mark is therefore
  // added once per case, however many slots fail.
  Integer* flag;
  const char* mark;
  bool (*fails)(const SlotValues&, bool spillway);
  void (*clear)(SlotValues&, bool spillway);
};

// The checks run in table order, which is also the order of the marks in the message. In each
// entry the first function tests a slot and the second resets what the slot's shape has no use
// for.
const FieldCheck kFieldChecks[] = {
    {&OutletShapeError, "形状:× ",
     [](const SlotValues& v, bool sp) {
       // The spillway takes shapes 0, 1, 2, 7 and 8, while an ordinary facility takes 0 to 8.
       if (sp) return !(v.type == 0 || v.type == 1 || v.type == 2 || v.type == 7 || v.type == 8);
       return v.type < 0 || v.type > 8;
     },
     [](SlotValues&, bool) {}},
    {&OutletWidthError, "幅･径:× ",
     [](const SlotValues& v, bool) { return (v.type <= 2 && v.width <= 0) || (v.type == 5 && v.width == 0); },
     [](SlotValues& v, bool) {
       // A width left from an earlier shape is dropped for shapes 3, 4, 6 and 8, so it cannot
       // reach the formulas.
       if (v.type > 2 && v.type != 5 && v.type != 7) v.width = 0;
     }},
    {&OutletHeightError, "高さ､Wm､停止敷高:× ",
     [](const SlotValues& v, bool sp) {
       if (sp) return false;
       return (v.type == 1 && v.height <= 0) || (v.type == 3 && v.c2 != 0 && v.height == 0) ||
              (v.type == 5 && v.height == 0);
     },
     [](SlotValues& v, bool) {
       if (v.type == 2 || v.type == 6 || v.type > 7) v.height = 0;
       if (v.type == 3 && v.height == 0) v.c2 = 0;
     }},
    {&OutletCoefError, "C1,Qo:× ", [](const SlotValues& v, bool sp) { return !sp && v.type == 4 && v.coef == 0; },
     [](SlotValues& v, bool sp) {
       if (v.type == 6 || (sp && v.type == 7)) v.coef = 0;
     }},
    {&OutletC2Error, "C2､a:× ", [](const SlotValues& v, bool) { return v.type <= 2 && v.c2 == 0; },
     [](SlotValues& v, bool) {
       if (v.type > 3 && v.type != 5 && v.type != 7) v.c2 = 0;
     }},
    {&OutletLengthError, "全長Lm:× ", [](const SlotValues& v, bool) { return v.type == 5 && v.length == 0; },
     [](SlotValues& v, bool) {
       if (v.type != 5) v.length = 0;
     }},
};

// One field serves three shapes: the second height of shape 0, the void ratio of shape 5 and the
// side slope of shape 7. SlopeMark names the meaning that applies.
bool SlopeUsed(Integer type) { return type == 0 || type == 5 || type == 7; }

const char* SlopeMark(Integer type) {
  switch (type) {
    case 0: return "高さ2:×";
    case 5: return "空隙率:× ";
    case 7: return "法勾配m2:×";
    default: return "";
  }
}

SlotValues Slot(Integer j, Integer k) {
  const Integer s = CurrentStage, c = CurrentColumn;
  return {PondOutletType(s, c, j, k),   PondOutletWidth(s, c, j, k), PondOutletHeight(s, c, j, k),
          PondFacilityCoef(s, c, j, k), PondOutletC2(s, c, j, k),    PondOutletLength(s, c, j, k),
          PondOutletSlope(s, c, j, k)};
}

// The flags are cleared per case, so after a check over several cases they describe the last one.
// The results of the earlier cases remain in CaseIncompleteList.
void ClearFieldFlags() {
  for (Integer* f : {&OutletSillOrderError, &OutletShapeError, &OutletWidthError, &OutletHeightError, &OutletCoefError,
                     &OutletC2Error, &OutletLengthError, &OutletSlopeError}) {
    *f = 0;
  }
}

std::string CheckCase(Integer k, Integer n) {
  const Integer s = CurrentStage, c = CurrentColumn;
  ClearFieldFlags();
  std::string marks;
  // Sills are shared by the cases, so their order is checked once, with case 1. Equal sills pass,
  // while 10.0 followed by 9.5 is flagged.
  if (k == 1) {
    for (Integer j = 2; j <= n; ++j) {
      if (PondSillHeight(s, c, j) < PondSillHeight(s, c, j - 1)) OutletSillOrderError = 1;
    }
    if (PondSillHeight(s, c, kSpillwaySlot) < PondSillHeight(s, c, n)) OutletSillOrderError = 1;
    if (OutletSillOrderError == 1) marks = "敷高:× ";
  }
  // Visits the facilities in use and then slot 11, skipping the unused slots between them.
  auto slots = [n](auto&& f) {
    for (Integer j = 1; j <= n; ++j) f(j, false);
    f(kSpillwaySlot, true);
  };
  for (const FieldCheck& check : kFieldChecks) {
    slots([&](Integer j, bool spillway) {
      SlotValues v = Slot(j, k);
      if (check.fails(v, spillway)) *check.flag = 1;
      // Clearing comes after the test, so the test sees the value as it was entered.
      check.clear(v, spillway);
    });
    if (*check.flag == 1) marks += check.mark;
  }
  slots([&](Integer j, bool) {
    SlotValues v = Slot(j, k);
    if (SlopeUsed(v.type) && v.slope == 0) OutletSlopeError = 1;
    if (!SlopeUsed(v.type)) v.slope = 0;
    if (OutletSlopeError == 1) marks += SlopeMark(v.type);
  });
  return marks;
}

OutletCheckResult Refuse(std::string message) {
  SuppressFieldChecks = 1;
  return {OutletCheckResult::Kind::Refused, std::move(message)};
}

}  // namespace

std::string LateralOutletRefusal(bool checkRiverBed) {
  const Integer s = CurrentStage, c = CurrentColumn;
  if (Round3b(PondSillHeight(s, c, kSpillwaySlot)) != Round3b(PondChannelHwl(s, c)))
    return "HWLは\r\n河道条件等の入力で入力したHWLと同じにすること";
  if (!checkRiverBed) return "";
  const Integer n = std::min<Integer>(PondOutletCount(s, c), kOutletFacilityLimit);
  // Shapes above 2 are passed over and the loop stops at the first orifice. With shapes 3, 1, 1
  // the sill of slot 2 is the one compared.
  for (Integer j = 1; j <= n; ++j) {
    if (PondOutletType(s, c, j, 1) > 2) continue;
    if (Round3b(PondSillHeight(s, c, j)) < Round3b(PondRiverBedLevel(s, c)))
      return "オリフィス敷高は\r\n河道敷高より大きくないと放流できません";
    break;
  }
  return "";
}

OutletCheckResult CheckOutletInput() {
  const Integer s = CurrentStage, c = CurrentColumn;
  if (IsLateralPond() && PondHasOutlets(s, c) == 1) {
    std::string refusal = LateralOutletRefusal(PondDischargeToChannel(s, c) == 1);
    if (!refusal.empty()) return Refuse(std::move(refusal));
  }
  // This branch must come before the count check, which would refuse the count of 0 set here.
  if (IsLateralPond() && PondHasOutlets(s, c) == 2) {
    PondOutletCount(s, c) = 0;
    PondCaseCount(s, c) = 0;
    ClearOutletFacilities();
    SuppressFieldChecks = 0;
    return {};
  }
  const Integer n = PondOutletCount(s, c);
  if (n < 1 || n > kOutletFacilityLimit) {
    // The count field has just shown this message on losing the focus.
    return Refuse(SuppressFieldChecks == 1 ? "" : kOutletCountMessage);
  }
  SuppressFieldChecks = 0;

  const Integer cases = std::clamp<Integer>(PondCaseCount(s, c), 0, static_cast<Integer>(kSectionCases));
  OutletCheckSummary = "";
  for (Integer k = 1; k <= cases; ++k) {
    CaseIncompleteList(k) = CheckCase(k, n);
    if (!CaseIncompleteList(k).empty()) OutletCheckSummary += "No" + std::to_string(k) + "断面不備 ";
  }
  if (OutletCheckSummary.empty()) return {};
  SuppressFieldChecks = 1;
  // With one case the message lists its faulty fields. With several it names the faulty sections,
  // and the fields stay in CaseIncompleteList.
  return {OutletCheckResult::Kind::FieldFaults, cases == 1 ? CaseIncompleteList(1) : OutletCheckSummary};
}

// With 3 facilities, rows 0 to 2 give slots 1 to 3 and row 3 onwards gives slot 11.
Integer OutletSlotOfRow(Integer row) {
  const Integer n = std::min<Integer>(PondOutletCount(CurrentStage, CurrentColumn), kOutletFacilityLimit);
  return row + 1 <= n ? row + 1 : kSpillwaySlot;
}

namespace {

// Converting a Double beyond the Single range is undefined in C++, so a pasted 1e300 is held at
// the largest Single first.
Single ToSingle(Double v) {
  const Double m = std::numeric_limits<Single>::max();
  return static_cast<Single>(std::clamp(v, -m, m));
}

}  // namespace

std::string StoreOutletGridText(Integer row, Integer col, const std::string& text) {
  const Integer s = CurrentStage, c = CurrentColumn, j = OutletSlotOfRow(row), k = OutletScreenCase;
  const Double v = vb::Val(text);
  // The sill has no case index, so an edit in column 1 changes it for all cases. The other columns
  // change the case on screen.
  switch (col) {
    case 1: PondSillHeight(s, c, j) = v; break;
    case 2: PondFacilityName(s, c, j, k) = text; break;
    case 3:
      // CInt rounds halves to even, so -32768.5 still gives -32768, while 32767.5 would give 32768
      // and overflow. The negated form also catches a value that is not a number.
      if (!(v >= -32768.5 && v < 32767.5)) {
        PondOutletType(s, c, j, k) = 1;
        return EnterOutletShape(v, true).refusal;
      }
      // A code within the Integer range is stored as it stands. Whether the shape exists is tested
      // later by CheckCase.
      PondOutletType(s, c, j, k) = vb::CInt(v);
      break;
    case 4: PondOutletWidth(s, c, j, k) = ToSingle(v); break;
    case 5: PondOutletHeight(s, c, j, k) = ToSingle(v); break;
    case 6: PondFacilityCoef(s, c, j, k) = v; break;
    case 7: PondOutletC2(s, c, j, k) = ToSingle(v); break;
    case 8: PondOutletLength(s, c, j, k) = ToSingle(v); break;
    case 9: PondOutletSlope(s, c, j, k) = ToSingle(v); break;
    default: break;
  }
  return "";
}

void ClearOutletGridValue(Integer row, Integer col) { StoreOutletGridText(row, col, ""); }

void SetDefaultFacilityNames(Integer k) {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer n = std::min<Integer>(PondOutletCount(s, c), kOutletFacilityLimit);
  for (Integer j = 1; j <= n; ++j) {
    if (PondFacilityName(s, c, j, k).empty()) PondFacilityName(s, c, j, k) = DefaultFacilityName(j, j);
  }
  if (PondFacilityName(s, c, kSpillwaySlot, k).empty()) PondFacilityName(s, c, kSpillwaySlot, k) = "洪水吐";
}

void ApplyOutletCommitDefaults() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer cases = std::min<Integer>(PondCaseCount(s, c), static_cast<Integer>(kSectionCases));
  for (Integer k = 1; k <= cases; ++k) {
    Single& h = PondOutletHeight(s, c, kSpillwaySlot, k);
    if (PondOutletType(s, c, kSpillwaySlot, k) == 1 && (h == 0 || h >= 10)) h = 9.9F;
  }
  SetDefaultFacilityNames(OutletScreenCase);
}

OutletShapeEntry EnterOutletShape(Double typed, bool leavingCell) {
  const bool lateral = IsLateralPond();
  const bool fuji = FujiOutletCriterion != 0;
  OutletShapeEntry e;
  const bool inRange = typed >= -32768.5 && typed < 32767.5;
  if (inRange) e.code = vb::CInt(typed);
  bool accepted = inRange;
  if (accepted) {
    const Integer t = e.code;
    // Code 0 needs the Fuji criterion in both kinds of pond. A lateral pond otherwise takes 1, 2,
    // 4 and 6, and other ponds take 1 to 7.
    accepted = lateral ? (t == 1 || t == 2 || t == 4 || t == 6 || (fuji && t == 0)) : (t >= (fuji ? 0 : 1) && t <= 7);
  }
  if (accepted) return e;
  e.code = 1;
  const char* list = lateral ? (fuji ? "０,１,２,４,６" : "１,２,４,６") : (fuji ? "０～７" : "１～７");
  if (fuji) {
    e.refusal = std::string("呑口形状は\r\n") + list + "の整数値を入力のこと";
  } else {
    e.refusal = std::string("呑口形状は") + (leavingCell ? "" : "\r\n") + list + "の整数値\r\n" +
                "0を入力したい場合は静岡県富士市基準を選択";
  }
  return e;
}

std::string OutletC1Refusal(Double c1) {
  // The entry codes are matched exactly, whereas the formulas treat a C1 of 9.0 or more as marked.
  if (MieFlowFormula == 0 && (c1 == 9.0 || c1 == 9.9)) return "三重県流量公式基準を選択";
  return "";
}

// Zero counts as not filled in, so an input set to 0 is taken again at the next call. The values
// come from facility 1 and, where they vary by case, from case 1, whatever case is on screen.
void FillInletToolDefaults() {
  const Integer s = CurrentStage, c = CurrentColumn;
  if (OrificeHwl == 0) OrificeHwl = PondSillHeight(s, c, kSpillwaySlot);
  if (OrificeSillHeight == 0) OrificeSillHeight = PondSillHeight(s, c, 1);
  // The pond's Qc, a Single, goes over as the number its digits give (0.35, not
  // 0.349999994039536), as it was typed and as the tool's report prints it.
  if (OrificeAllowableQ == 0) OrificeAllowableQ = vb::Val(vb::NumText(PondAllowableDischarge(s, c)));
  if (OrificeC1 == 0) OrificeC1 = PondFacilityCoef(s, c, 1, 1);
  if (OrificeShape == 0) OrificeShape = PondOutletType(s, c, 1, 1);
}

}  // namespace engine
