// The facility grid of the discharge and infiltration facility screen as data.
#include "engine/facility_grid.h"

#include <cmath>
#include <sstream>

#include "engine/facility_input_check.h"
#include "engine/outlet_facilities.h"
#include "model/grid_clipboard_text.h"
#include "model/number_format.h"
#include "platform/runtime/vb.h"

namespace engine {

// Indexed by list position and holding each code 0-12 once, so TypePositionOfCode can invert it:
// position 3 gives code 4, position 7 gives code 3. kTypeListNames follows the same order, so an
// entry moved in one must move in the other.
const Integer kTypeListCodes[kFacilityTypeCount] = {0, 1, 2, 4, 6, 8, 7, 3, 9, 5, 10, 11, 12};

const char* const kTypeListNames[kFacilityTypeCount] = {
    "雨降後のオリフィス高変更(富士市)",
    "オリフィス呑口断面(矩形)",
    "オリフィス呑口断面(円形)",
    "ポンプ",
    "穴無底(放流施設のない池底)",
    "矩形堰(洪水吐のみ)",
    "台形堰(洪水吐のみ)",
    "浸透施設 浸透-一定量差引モデル",
    "浸透施設 浸透池(底面浸透)-砕石空隙貯留浸透モデル",
    "中小型浸透施設 浸透トレンチ-砕石空隙貯留浸透モデル",
    "中小型浸透施設 円筒ます-砕石空隙貯留浸透モデル",
    "中小型浸透施設 矩形ます-砕石空隙貯留浸透モデル",
    "大型貯留浸透施設 矩形ます-砕石空隙貯留浸透モデル",
};

// The stored face code is the index plus 1. Types 10-12 offer just the first three entries, so the
// order matters as well as the texts.
const char* const kInfilFaceNames[5] = {"全側面･底面浸透", "底面浸透", "全側面浸透", "片側面･底面浸透", "片側面浸透"};
const char* const kSheetScaleNames[3] = {"1倍", "2倍", "3倍"};

namespace {

using Q = FacilityQuantity;

// Types as bits.
constexpr unsigned T(int t) { return 1u << t; }
// Types with a soil conductivity and a porosity. Type 3 also infiltrates, but at a constant rate
// kept in Coef, so it is not among them.
constexpr unsigned kInfiltration = T(5) | T(9) | T(10) | T(11) | T(12);
constexpr unsigned kFaceTypes = T(5) | T(10) | T(11) | T(12);

bool ValidType(Integer t) { return t >= 0 && t <= 12; }
Q Quantity(Long col) { return FacilityGridColumn(static_cast<int>(col)).quantity; }
// FacilityGridColumn clamps its argument, so a column past the end would read as column 35 instead
// of failing; test here first.
bool ValidCol(Long col) { return col >= 0 && col < kFacilityGridCols; }

Integer S() { return CurrentStage; }
Integer C() { return CurrentColumn; }
// Holds the stored count to 0 up to kOutletFacilityLimit, so that rows and loops built on it stay
// within the facility slots.
Integer PondCount() {
  const Integer n = PondOutletCount(S(), C());
  return n < 0 ? 0 : (n > kOutletFacilityLimit ? kOutletFacilityLimit : n);
}

Integer FaceLimit(Integer type) { return type == 5 ? 5 : 3; }

}  // namespace

Integer TypePositionOfCode(Integer code) {
  for (Integer p = 0; p < kFacilityTypeCount; ++p)
    if (kTypeListCodes[p] == code) return p;
  // Where the result serves as an array index, test the code with ValidType first, as
  // FacilityRowTexts does.
  return -1;
}

String FacilityGridHeading(Long col) {
  if (col == 0) return "       No";
  if (!ValidCol(col)) return "";
  return (col <= 3 ? " " : "") + String(FacilityGridColumn(static_cast<int>(col)).heading);
}

Long FacilityGridColWidth(Long col) {
  switch (col) {
    case 0: return 465;
    case 1: return 945;
    case 2: return 2145;
    case 3: return 5755;
    case 33: return 1800;
    default: return 1080;
  }
}

// Changes the stored code through a reference. The spillway test is t <= 1, so a negative code
// there becomes 8 too, while in a facility slot a negative code stays and gives -1.
Integer NormaliseFacilityType(Integer slot, Integer k) {
  Integer& t = PondOutletType(S(), C(), slot, k);
  if (slot == kSpillwaySlot && t <= 1) t = 8;
  if (FujiOutletCriterion != 1 && t == 0) t = 1;
  return TypePositionOfCode(t);
}

bool FacilityTypeShowsColumn(Integer type, Long col) {
  // ValidType is needed because columns marked "all" accept any code; without it a row of type -1
  // would show columns 1-3.
  return ValidType(type) && FacilityTypeUsesColumn(type, static_cast<int>(col));
}

std::vector<Long> FacilityTypeColumns(Integer type) {
  std::vector<Long> cols;
  for (Long col = 4; col < kFacilityGridCols; ++col)
    if (FacilityTypeShowsColumn(type, col)) cols.push_back(col);
  return cols;
}

const char* FacilityColumnMask(Long col, Integer type) {
  if (!ValidCol(col)) return "";
  // The orifice height shows the Fuji-city orifice's narrower mask; the weir height its own.
  if (col == 5) return type == 1 ? "###0.000" : "#0.000";
  // Overrides the table's ###0.000 for the grid; FacilityColumnText formats this column with the
  // table's mask.
  if (col == 13) return "#0.000";
  return FacilityGridColumn(static_cast<int>(col)).mask;
}

String FacilityQuantityText(FacilityQuantity q, Integer j, Integer k, const char* mask) {
  const Integer s = S(), c = C();
  switch (q) {
    case Q::Name: return PondFacilityName(s, c, j, k);
    case Q::None:
    case Q::Type:
    case Q::Faces: return "";
    default: break;
  }
  const Double v = FacilityValue(q, j, k);
  // FacilityValue widens everything to Double. Single quantities are narrowed back here, so 0.1 is
  // not formatted as the widened 0.10000000149.
  return FacilityQuantityIsSingle(q) ? model::FormatNumberPadded(static_cast<Single>(v), mask)
                                     : model::FormatNumberPadded(v, mask);
}

FacilityLists FacilityLists::Full() {
  FacilityLists l;
  for (Integer p = 0; p < kFacilityTypeCount; ++p) l.typeNames[p] = kTypeListNames[p];
  for (int f = 0; f < 5; ++f) l.faceNames[f] = kInfilFaceNames[f];
  return l;
}

// Limits depend on the type because each type keeps its own dimension in the shared arrays: Height
// goes up to 10 for a weir but up to 5 for a trench. RepairFacilityRow and FacilityCellRefusal
// both ask here, so stored and typed values follow the same limits. Types 3, 4 and 6 come back
// unbounded.
FacilityBound FacilityValueBound(Integer type, FacilityQuantity q) {
  // The lower end 0 is excluded, yet 0 is also the replacement: a width of 0 fails Holds, is
  // stored as 0 again and so stays 0 on each repair.
  const auto upTo = [](Double hi) { return FacilityBound{true, 0, false, hi, true, true, 0}; };
  const auto between = [](Double lo, Double hi, Double replacement) {
    return FacilityBound{true, lo, true, hi, true, true, replacement};
  };
  // No upper end. With above(300), 300 itself becomes 0 while 300.5 is kept.
  const auto above = [](Double lo) { return FacilityBound{true, lo, false, 0, false, false, 0}; };
  // Conductivity and porosity of every infiltration type.
  if ((kInfiltration & T(type)) != 0 && type >= 0 && type <= 12) {
    // Conductivity stops short of 100, unlike porosity below, where 100 itself is allowed.
    if (q == Q::C2) return FacilityBound{true, 0, true, 100, false, true, 0};
    if (q == Q::Slope) return between(0, 100, 0);
  }
  switch (type) {
    case 0:
    case 1:
      // For type 1 this range applies only while MieFlowFormula is 0; otherwise OutletC1Refusal is
      // the one check left on a typed C1.
      if (q == Q::Coef && (type == 0 || MieFlowFormula == 0)) return between(0.3, 1, 0.6);
      if (q == Q::C2) return between(1, 2, 1.8);
      // For type 0 the Slope array holds the opening height after the rain (column 6), hence a
      // limit like that of Height.
      if (q == Q::Width || q == Q::Height || (q == Q::Slope && type == 0)) return upTo(10);
      break;
    case 2:
      if (q == Q::Width) return upTo(10);
      if (q == Q::Coef || q == Q::C2) return between(0.3, 1, 0.6);
      break;
    case 5:
      if (q == Q::Width) return upTo(10);
      if (q == Q::Height) return upTo(5);
      break;
    case 7:
      if (q == Q::Width) return upTo(100);
      if (q == Q::Height) return upTo(10);
      if (q == Q::Slope) return between(0, 1, 0);
      if (q == Q::C2) return between(0.5, 0.7, 0.6);
      break;
    case 8:
      if (q == Q::Width) return upTo(500);
      if (q == Q::Height) return upTo(10);
      if (q == Q::C2) return between(1, 2, 1.8);
      break;
    case 9:
      if (q == Q::Height) return upTo(5);
      if (q == Q::Coef || q == Q::Length) return above(300);
      break;
    case 10:
      if (q == Q::Width) return upTo(50);
      if (q == Q::Height) return upTo(10);
      if (q == Q::Length) return above(0);
      break;
    case 11:
    case 12:
      if (q == Q::Width) return upTo(100);
      if (q == Q::Height) return upTo(10);
      // Coef holds the length of the rectangular unit here, and Length the number of units, a
      // column type 12 does not show.
      if (q == Q::Coef) return upTo(type == 11 ? 300 : 500);
      if (q == Q::Length && type == 11) return above(0);
      break;
    default: break;
  }
  return {};
}

// An included end passes its own value: between(0.5, 0.7) holds 0.7, while upTo(10) holds 10 but
// not 0.
bool FacilityBound::Holds(Double v) const {
  if (!bounded) return true;
  if (loIncluded ? v < lo : v <= lo) return false;
  if (hasHi && (hiIncluded ? v > hi : v >= hi)) return false;
  return true;
}

// Describes a bounded range: above(300) gives "300より大きい". The default stream format adds no
// trailing zeros, so 10 prints as "10".
std::string FacilityBound::Text() const {
  const auto number = [](Double v) {
    std::ostringstream o;
    o << v;
    return o.str();
  };
  if (!hasHi) return number(lo) + (loIncluded ? "以上" : "より大きい");
  return number(lo) + (loIncluded ? "以上" : "より大きく") + number(hi) + (hiIncluded ? "以下" : "未満");
}

std::string FacilityCellRefusal(Integer type, Long col, Double value) {
  if (!ValidCol(col)) return "";
  const Q q = Quantity(col);
  // The C1 check runs first, so its message wins over the range message.
  if (col == 8) {
    const std::string mie = OutletC1Refusal(value);
    if (!mie.empty()) return mie;
  }
  const FacilityBound bound = FacilityValueBound(type, q);
  // A Single element is judged as it will be stored; the replacement is what the display puts
  // there anyway.
  const Double stored = FacilityQuantityIsSingle(q) ? static_cast<Double>(static_cast<Single>(value)) : value;
  // For the width of a type 1 orifice, 0 fails Holds but equals the replacement and is taken; 12
  // is refused; 10.0000001 becomes 10 as a Single and passes.
  if (bound.Holds(stored) || stored == bound.replacement) return "";
  std::string label;
  // Headings carry runs of blanks for their layout. Leading ones are dropped and inner runs cut to
  // one, so "矩形堰      幅     BL(m)" reads "矩形堰 幅 BL(m)" in the message. Full-width blanks stay.
  for (const char ch : std::string(FacilityGridColumn(static_cast<int>(col)).heading)) {
    if (ch == ' ' && (label.empty() || label.back() == ' ')) continue;
    label += ch;
  }
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label + "は\r\n" + bound.Text() + "の数値を入力のこと";
}

// Run this before FacilityRowTexts, which formats whatever is stored. The type is settled before
// the values, because the limits, the pump test and the face limit all depend on it.
FacilityRowRepair RepairFacilityRow(Integer j, Integer k) {
  const Integer s = S(), c = C();
  String& name = PondFacilityName(s, c, j, k);
  if (name.empty()) name = DefaultFacilityName(j, j);
  NormaliseFacilityType(j, k);
  const Integer t = PondOutletType(s, c, j, k);
  FacilityRowRepair r;
  if (!ValidType(t)) return r;
  r.drawn = true;
  for (const Q q : {Q::Width, Q::Height, Q::Slope, Q::Coef, Q::C2, Q::Length}) {
    const FacilityBound bound = FacilityValueBound(t, q);
    // Writes only values outside their range: for type 1 a C2 of 2.5 becomes 1.8, while 1.5 is
    // left alone.
    if (!bound.Holds(FacilityValue(q, j, k))) StoreFacilityValue(q, j, k, bound.replacement);
  }
  if (t == 4) {
    Single& height = PondOutletHeight(s, c, j, k);
    // Height is the stop level of a pump. Both sides are compared as Single: a sill of 0.7 is
    // slightly larger as a Double than the Single 0.7, and would otherwise count as above an equal
    // stop level.
    if (static_cast<Single>(PondSillHeight(s, c, j)) > height) {
      height = static_cast<Single>(PondSillHeight(s, c, j));
      r.pumpStopRaised = true;
    }
  }
  if (FacilityTypeHasFaces(t)) {
    Long& faces = PondOutletInfilFaces(s, c, j, k);
    // Stricter than RepairSheetInfiltrationValues, as negative codes become 1 too. Code 4 is kept
    // for type 5 but becomes 1 for type 10.
    if (faces < 1 || faces > FaceLimit(t)) faces = 1;
  }
  return r;
}

std::array<String, kFacilityGridCols> FacilityRowTexts(Integer j, Integer k, const FacilityLists& lists) {
  std::array<String, kFacilityGridCols> texts;
  const Integer t = PondOutletType(S(), C(), j, k);
  if (!ValidType(t)) return texts;
  for (Long col = 1; col < kFacilityGridCols; ++col) {
    if (!FacilityTypeShowsColumn(t, col)) continue;
    const Q q = Quantity(col);
    if (q == Q::Type) {
      texts[col] = lists.typeNames[TypePositionOfCode(t)];
    } else if (q == Q::Faces) {
      const Long f = PondOutletInfilFaces(S(), C(), j, k);
      // A code outside 1-5 leaves the cell empty instead of indexing outside the list.
      if (f >= 1 && f <= 5) texts[col] = lists.faceNames[f - 1];
    } else {
      texts[col] = FacilityQuantityText(q, j, k, FacilityColumnMask(col, t));
    }
  }
  return texts;
}

String FacilityFaceComboList(Integer type, const FacilityLists& lists) {
  if (!FacilityTypeHasFaces(type)) return "";
  String list;
  // Every entry gets a leading "|", the first included. A face the layout does not list adds an
  // empty entry, so the positions still match the face codes.
  for (Integer f = 0; f < FaceLimit(type); ++f) list += "|" + lists.faceNames[f];
  return list;
}

bool FacilityTypeHasInfluence(Integer type) { return ValidType(type) && (kInfiltration & T(type)) != 0; }
bool FacilityTypeHasFaces(Integer type) { return ValidType(type) && (kFaceTypes & T(type)) != 0; }

// Indexed by type code, not by list position: entry 3 is the constant infiltration, not the pump.
// The Text numbers are not consecutive (type 9 has 67 and 75 between 32 and 33), so each is
// written out. The table is static, so the returned reference stays valid.
const std::vector<FacilitySheetField>& FacilitySheetFields(Integer type) {
  // Sill and name first, then the type's own fields in the order they are filled.
  static const std::vector<FacilitySheetField> kFields[kFacilityTypeCount] = {
      {{60, Q::Sill, "###0.000"}, {61, Q::Name, ""}, {62, Q::Width, "#0.000"}, {63, Q::Height, "#0.000"},
       {64, Q::Slope, "#0.000"}, {65, Q::Coef, "#0.000"}, {66, Q::C2, "#0.000"}},
      {{7, Q::Sill, "###0.000"}, {8, Q::Name, ""}, {9, Q::Width, "#0.000"}, {10, Q::Height, "#0.000"},
       {11, Q::Coef, "#0.000"}, {12, Q::C2, "#0.000"}},
      {{13, Q::Sill, "###0.000"}, {14, Q::Name, ""}, {15, Q::Width, "#0.000"}, {16, Q::Coef, "#0.000"},
       {17, Q::C2, "#0.000"}},
      {{57, Q::Sill, "###0.000"}, {58, Q::Name, ""}, {59, Q::Coef, "#0.000000"}},
      {{18, Q::Sill, "###0.000"}, {19, Q::Name, ""}, {20, Q::Height, "###0.000"}, {21, Q::Coef, "#0.000000"}},
      {{35, Q::Sill, "###0.000"}, {36, Q::Name, ""}, {37, Q::Width, "###0.000"}, {38, Q::Height, "#0.000"},
       {39, Q::Length, "####0.000"}, {40, Q::C2, "#0.0000"}, {41, Q::Slope, "##0.0"}},
      {{22, Q::Sill, "###0.000"}, {23, Q::Name, ""}},
      {{24, Q::Sill, "###0.000"}, {25, Q::Name, ""}, {26, Q::Width, "#0.000"}, {27, Q::Height, "#0.000"},
       {28, Q::C2, "#0.000"}, {29, Q::Slope, "#0.000"}},
      {{1, Q::Sill, "###0.000"}, {2, Q::Name, ""}, {3, Q::Width, "#0.000"}, {4, Q::Height, "#0.000"},
       {5, Q::C2, "#0.000"}},
      {{30, Q::Sill, "###0.000"}, {31, Q::Name, ""}, {32, Q::Height, "###0.000"}, {67, Q::Coef, "######0.000"},
       {75, Q::Length, "######0.000"}, {33, Q::C2, "#0.0000"}, {34, Q::Slope, "##0.0"}},
      {{42, Q::Sill, "###0.000"}, {43, Q::Name, ""}, {44, Q::Width, "###0.000"}, {45, Q::Height, "#0.000"},
       {46, Q::Length, "#####0"}, {47, Q::C2, "#0.0000"}, {48, Q::Slope, "##0.0"}},
      {{49, Q::Sill, "###0.000"}, {50, Q::Name, ""}, {51, Q::Width, "###0.000"}, {52, Q::Height, "#0.000"},
       {53, Q::Coef, "###0.000"}, {54, Q::Length, "#####0"}, {55, Q::C2, "#0.0000"}, {56, Q::Slope, "##0.0"}},
      {{68, Q::Sill, "###0.000"}, {69, Q::Name, ""}, {70, Q::Width, "###0.000"}, {71, Q::Height, "#0.000"},
       {72, Q::Coef, "###0.000"}, {73, Q::C2, "#0.0000"}, {74, Q::Slope, "##0.0"}},
  };
  // Gives the returned reference something to refer to for a code outside 0-12.
  static const std::vector<FacilitySheetField> kNone;
  return ValidType(type) ? kFields[type] : kNone;
}

// The coefficients are handled before the early return because type 9 has them but no faces;
// returning earlier would leave its zeros in place.
Integer RepairSheetInfiltrationValues(Integer j, Integer k) {
  const Integer s = S(), c = C();
  const Integer t = PondOutletType(s, c, j, k);
  if (FacilityTypeHasInfluence(t)) {
    if (PondOutletGroundwaterCoef(s, c, j, k) == 0) PondOutletGroundwaterCoef(s, c, j, k) = 0.9F;
    if (PondOutletCloggingCoef(s, c, j, k) == 0) PondOutletCloggingCoef(s, c, j, k) = 0.9F;
  }
  if (!FacilityTypeHasFaces(t)) return 0;
  Long& faces = PondOutletInfilFaces(s, c, j, k);
  // A negative code is left as stored and selects nothing.
  if (faces == 0 || faces > FaceLimit(t)) faces = 1;
  return faces >= 1 ? static_cast<Integer>(faces) : 0;
}

// ---- clipboard ----

namespace {

// Corners in reverse order are refused too. The upper limits keep g[r][col] inside the array, so
// this test must precede any cell access.
bool CopyableBlock(Long c1, Long c2, Long r1, Long r2) {
  return c1 >= 1 && r1 >= kFacilityGridFixedRows && c2 >= c1 && r2 >= r1 && c2 <= kFacilityGridLastCol &&
         r2 <= kFacilityGridLastRow;
}

// Grid position of a row, and whether it addresses a facility or the spillway.
Integer PositionOfRow(Long r) { return static_cast<Integer>(r - 2); }
// With 4 facilities, rows 3-6 are facilities, row 7 (position 5) is the spillway and row 8
// addresses nothing. FacilitySlotOfPosition would still return the spillway slot for row 8, so
// this test has to decide.
bool AddressesSlot(Long r) { return PositionOfRow(r) >= 1 && PositionOfRow(r) <= PondCount() + 1; }

// One value the paste will store.
struct PendingStore {
  Q q;
  Integer j;
  // Also carries type and face codes, which Store casts back; text is used for names alone.
  Double number;
  String text;
};

void Store(const PendingStore& p, Integer k) {
  const Integer s = S(), c = C();
  switch (p.q) {
    // Name, type and faces are written here because StoreFacilityValue ignores them.
    case Q::Name: PondFacilityName(s, c, p.j, k) = p.text; break;
    case Q::Type: PondOutletType(s, c, p.j, k) = static_cast<Integer>(p.number); break;
    case Q::Faces: PondOutletInfilFaces(s, c, p.j, k) = static_cast<Long>(p.number); break;
    default: StoreFacilityValue(p.q, p.j, k, p.number); break;
  }
}

// What a cut leaves: a rectangular orifice, an empty name, 0 otherwise.
void ResetQuantity(Q q, Integer j, Integer k) { Store({q, j, q == Q::Type ? 1.0 : 0.0, {}}, k); }

// The type lookup: the first listed position whose text equals the cell's, else the position
// kept from before; the code of that position. A position the layout does not list (empty name)
// never matches.
Integer LookUpType(const String& text, const FacilityLists& lists, Single& position) {
  for (Integer p = 0; p <= lists.typeLast && p < kFacilityTypeCount; ++p) {
    // The test for an empty name keeps a blank cell from matching an unlisted position.
    if (!lists.typeNames[p].empty() && lists.typeNames[p] == text) {
      position = p;
      break;
    }
  }
  // The kept position may lie outside 0-12; the result is then -1 and the paste skips the row.
  const auto p = static_cast<Integer>(position);
  return p >= 0 && p < kFacilityTypeCount ? kTypeListCodes[p] : -1;
}

}  // namespace

bool FacilityBlockCopyable(Long c1, Long c2, Long r1, Long r2) { return CopyableBlock(c1, c2, r1, r2); }

// A cut name gets its default back, and a cut spillway type goes from 1 to 8, when
// RepairFacilityRow next runs on the slot. The sill has no case index, so cutting it sets it to 0
// for every case.
bool CutFacilityGridCells(FacilityGridTexts& g, Long c1, Long c2, Long r1, Long r2) {
  if (!CopyableBlock(c1, c2, r1, r2)) return false;
  const Integer k = OutletScreenCase;
  for (Long r = r1; r <= r2; ++r) {
    const bool facility = AddressesSlot(r);
    const Integer j = FacilitySlotOfPosition(PositionOfRow(r));
    // What the row shows is decided by its type before the cut.
    const Integer type = facility ? PondOutletType(S(), C(), j, k) : -1;
    for (Long col = c1; col <= c2; ++col) {
      g[r][col].clear();
      // Type -1 shows no column, so a row without a slot leaves the arrays untouched.
      if (FacilityTypeShowsColumn(type, col)) ResetQuantity(Quantity(col), j, k);
    }
  }
  return true;
}

// Works in two passes. The first fills a copy of the grid and a list of pending stores and may
// return at any cell; the arrays, g and the selected index are written only after the last cell
// has passed. A write moved into the loop would leave half a paste behind on refusal.
FacilityPasteResult PasteFacilityGridCells(FacilityGridTexts& g, Long c1, Long r1, const String& text,
                                           const FacilityLists& lists, Single& selectedSheetIndex,
                                           const FacilityCellReader& cellRefusal) {
  FacilityPasteResult result;
  const Integer n = PondCount();
  // Row 7 with 4 facilities. A paste must start above this row but may end on it: three rows fit
  // at row 5 but not at row 6.
  const Long spillwayRow = n + 3;
  if (c1 < 1 || c1 > kFacilityGridLastCol || r1 < kFacilityGridFixedRows || r1 >= spillwayRow) return result;
  const model::ClipboardBlock block = model::SplitClipboardBlock(text);
  if (block.rows < 1 || block.cols < 1) return result;
  const Long lastCol = c1 + block.cols - 1, lastRow = r1 + block.rows - 1;
  // Rows below the spillway row hold no facility: a block reaching there does not fit either.
  if (lastCol > kFacilityGridLastCol || lastRow > kFacilityGridLastRow || lastRow > spillwayRow) return result;

  const Integer k = OutletScreenCase;
  FacilityGridTexts pasted = g;
  Single position = selectedSheetIndex;
  std::vector<PendingStore> stores;
  for (Long r = r1; r <= lastRow; ++r) {
    const Integer j = FacilitySlotOfPosition(PositionOfRow(r));
    Integer type = PondOutletType(S(), C(), j, k);
    for (Long col = c1; col <= lastCol; ++col) {
      pasted[r][col] = block.Field(col - c1 + 1, r - r1 + 1);
      // A pasted type replaces the stored one for this row, so its cells are read by the new
      // type's columns. The position carries over between rows: a text that matches nothing takes
      // the type found last, or the one selected at the start.
      if (col == 3) type = LookUpType(pasted[r][col], lists, position);
    }
    if (!ValidType(type)) continue;
    // Covers the whole row, since a new type may show columns outside the block. Those values are
    // parsed from the texts in g, which must therefore be current.
    for (Long col = 1; col < kFacilityGridCols; ++col) {
      if (!FacilityTypeShowsColumn(type, col)) continue;
      const Q q = Quantity(col);
      const String& cell = pasted[r][col];
      if (q == Q::Name) {
        stores.push_back({q, j, 0, cell});
      } else if (q == Q::Type) {
        const Integer code = LookUpType(cell, lists, position);
        if (code >= 0) stores.push_back({q, j, static_cast<Double>(code), {}});
      } else if (q == Q::Faces) {
        Long faces = PondOutletInfilFaces(S(), C(), j, k);
        for (int f = 0; f < 5; ++f) {
          if (lists.faceNames[f] == cell) {
            faces = f + 1;
            break;
          }
        }
        // An unknown face text keeps the stored code. The limit of 3 for types 10-12 is not
        // applied here but in RepairFacilityRow.
        if (faces == 0 || faces > 5) faces = 1;
        stores.push_back({q, j, static_cast<Double>(faces), {}});
      } else {
        Double v = vb::Val(cell);
        // The reader judges only cells that came from the clipboard; a Single value elsewhere in
        // the row need only fit a Single.
        if (cellRefusal && col >= c1 && col <= lastCol) {
          // The reader starts from the stored value, which is kept if it accepts the cell without
          // setting another.
          v = FacilityValue(q, j, k);
          result.message = cellRefusal(type, col, cell, v);
          if (!result.message.empty()) {
            result.kind = FacilityPasteResult::Kind::Refused;
            return result;
          }
        } else if (FacilityQuantityIsSingle(q) && !FitsSingle(v)) {
          result.kind = FacilityPasteResult::Kind::Refused;
          result.message = kBeyondSingleMessage;
          return result;
        }
        stores.push_back({q, j, v, {}});
      }
    }
  }
  for (const PendingStore& p : stores) Store(p, k);
  g = pasted;
  selectedSheetIndex = position;
  result.kind = FacilityPasteResult::Kind::Pasted;
  result.lastRow = lastRow;
  result.lastCol = lastCol;
  return result;
}

// ---- insertion and deletion ----

FacilityRowEdit InsertDeleteFacility(bool insert, bool remove) {
  const Integer s = S(), c = C();
  Integer n = PondCount();
  // A reference to the global cursor, so the corrections below move the cursor itself.
  Integer& r = GridCurrentRow;
  if (r > n + 1) return FacilityRowEdit::Unchanged;
  if (r < 1) r = 1;
  if (insert) {
    // Slot 11 is the spillway's: a pond holds ten facilities at most.
    if (n >= kOutletFacilityLimit) return FacilityRowEdit::Refused;
    n = n + 1;
    if (r > n - 1) {
      r = n;
    } else {
      // Runs from the end down: inserting at 2 among 4 moves 4 to 5, 3 to 4 and 2 to 3. The other
      // direction would overwrite slot 3 before it had been moved.
      for (Integer i = n; i > r; --i) MoveOutletSlot(i - 1, i);
    }
    EmptyOutletSlot(r);
    InsertHydroOutputItem(r);
    // Must follow EmptyOutletSlot, which blanks the slot; the new facility starts as a rectangular
    // orifice in every case.
    for (Long k = 1; k <= model::kSectionCases; ++k) PondOutletType(s, c, r, k) = 1;
  } else if (remove && r <= n) {
    // Runs upward, opposite to insertion: deleting 2 of 4 moves 3 to 2 and 4 to 3. Slot 4 is then
    // emptied, so n must still be the old count there.
    for (Integer i = r; i < n; ++i) MoveOutletSlot(i + 1, i);
    EmptyOutletSlot(n);
    RemoveHydroOutputItem(r);
    n = n - 1;
  }
  PondOutletCount(s, c) = n;
  return FacilityRowEdit::Done;
}

}  // namespace engine
