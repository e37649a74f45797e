/*
 * Ties each grid column to a heading, a quantity, a number mask and the facility types that show
 * it, and reads and writes those quantities in the pond arrays. A column number leads through the
 * table to a quantity, and the quantity selects the array, so several columns can share one array.
 * Access goes to the pond at CurrentStage and CurrentColumn, which must be set beforehand. Values
 * travel as Double, and FacilityQuantityIsSingle tells which of them are stored with less
 * precision.
 */
#include "engine/facility_grid_columns.h"

#include <algorithm>
#include <cfloat>
#include <string_view>

#include "engine/outlet_facilities.h"
#include "model/number_format.h"

namespace engine {

namespace {

using Q = FacilityQuantity;

// The row index is the column number, and facility_grid.cpp names columns such as 3, 5, 8, 13 and
// 33 by number, so an inserted row shifts their meaning. For any one type a quantity appears in a
// single column; otherwise two cells of a pasted row would write the same element.
const FacilityColumn kColumns[kFacilityGridCols] = {
    {"", Q::None, "", ""},
    {"敷高(m) ﾎﾟﾝﾌﾟGO 同敷高可", Q::Sill, "###0.000", "all"},
    {"　 放流施設名 　　(最下段から入力)", Q::Name, "", "all"},
    {"施設の種類･呑口形状", Q::Type, "", "all"},
    {"ｵﾘﾌｨｽ呑口断面幅   BL(m)", Q::Width, "#0.000", "0,1"},
    {"ｵﾘﾌｨｽ呑口断面高さ DL(m)", Q::Height, "###0.000", "0,1"},
    {"雨降後の呑口高さDL2(m)", Q::Slope, "#0.000", "0"},
    {"ｵﾘﾌｨｽ呑口断面直径  R(m)", Q::Width, "#0.000", "2"},
    {"ｵﾘﾌｨｽの流量係数    C1", Q::Coef, "#0.000", "0,1,2"},
    {"堰･微小ｵﾘﾌｨｽの流量係数C2", Q::C2, "#0.000", "0,1,2,7,8"},
    {"ポンプ停止敷高Hu(m)", Q::Height, "###0.000", "4"},
    {"ポンプ仕事量Qo(m3/s)", Q::Coef, "#0.000000", "4"},
    {"矩形堰      幅     BL(m)", Q::Width, "#0.000", "8"},
    {"矩形堰     高さ    DL(m)", Q::Height, "###0.000", "8"},
    {"台形堰     下幅    BL(m)", Q::Width, "#0.000", "7"},
    {"台形堰     高さ    DL(m)", Q::Height, "###0.000", "7"},
    {"台形堰    法勾配  (1:m2)", Q::Slope, "#0.000", "7"},
    {"浸透池  高さ  D(m)", Q::Height, "###0.000", "9"},
    {"土壌飽和透水係数ko(m/hr)", Q::C2, "#0.0000", "5,9,10,11,12"},
    {"平均空隙率(空洞部含)(%)", Q::Slope, "##0.0", "5,9,10,11,12"},
    {"浸透トレンチ幅  W(m)", Q::Width, "###0.000", "5"},
    {"浸透トレンチ高さ  D(m)", Q::Height, "#0.000", "5"},
    {"浸透トレンチ延長  L(m)", Q::Length, "####0.000", "5"},
    {"円筒ます直径  R(m)", Q::Width, "###0.000", "10"},
    {"円筒ます高さ  D(m)", Q::Height, "#0.000", "10"},
    {"円筒ます個数  N(m)", Q::Length, "#####0", "10"},
    {"矩形ます幅    W(m)", Q::Width, "###0.000", "11,12"},
    {"矩形ます高さ  D(m)", Q::Height, "#0.000", "11,12"},
    {"矩形ます長さ  L(m)", Q::Coef, "###0.000", "11,12"},
    {"矩形ます個数  N(m)", Q::Length, "#####0", "11"},
    {"一定量差引浸透量Qo(m3/s)", Q::Coef, "#0.000000", "3"},
    {"浸透池  底面積  S1(㎡)", Q::Coef, "######0.000", "9"},
    {"浸透池上面水面積  S2(㎡)", Q::Length, "######0.000", "9"},
    {"浸透部分の選択", Q::Faces, "", "5,10,11,12"},
    {"影響係数 地下水位", Q::Groundwater, "0.000", "5,9,10,11,12"},
    {"影響係数 目づまり", Q::Clogging, "0.000", "5,9,10,11,12"},
};

}  // namespace

// Clamping keeps a bad number inside the table: -1 gives the blank column 0, and 99 gives column
// 35.
const FacilityColumn& FacilityGridColumn(int col) {
  return kColumns[std::clamp(col, 0, kFacilityGridCols - 1)];
}

bool FacilityTypeUsesColumn(Integer type, int col) {
  if (col < 1 || col >= kFacilityGridCols) return false;
  const std::string_view types = kColumns[col].types;
  // Answers before the code is looked at, so even a code outside 0-12 gets true;
  // FacilityTypeShowsColumn adds that test.
  if (types == "all") return true;
  const std::string code = std::to_string(type);
  size_t start = 0;
  while (start <= types.size()) {
    const size_t comma = std::min(types.find(',', start), types.size());
    // Compares whole entries, so type 1 does not match "10,11". For type 10 in "5,10,11,12", "5"
    // fails, start moves to 2 and "10" matches. After the last entry start passes the end and the
    // loop stops.
    if (types.substr(start, comma - start) == code) return true;
    start = comma + 1;
  }
  return false;
}

bool FacilityColumnIsSingle(int col) { return FacilityQuantityIsSingle(FacilityGridColumn(col).quantity); }

// Decides both the range check of a paste and the precision of the formatting. Sill and Coef give
// false because they are stored without narrowing.
bool FacilityQuantityIsSingle(FacilityQuantity q) {
  switch (q) {
    case Q::Width:
    case Q::Height:
    case Q::Slope:
    case Q::C2:
    case Q::Length:
    case Q::Groundwater:
    case Q::Clogging: return true;
    default: return false;
  }
}

Integer FacilitySlotOfPosition(Integer position) {
  // With 4 facilities, position 3 gives slot 3, while 5 and also 9 give the spillway slot. Callers
  // must rule out rows below the spillway themselves.
  return position <= PondOutletCount(CurrentStage, CurrentColumn) ? position : kSpillwaySlot;
}

Double FacilityColumnValue(Integer j, Integer k, int col) { return FacilityValue(FacilityGridColumn(col).quantity, j, k); }

Double FacilityValue(FacilityQuantity q, Integer j, Integer k) {
  const Integer s = CurrentStage, c = CurrentColumn;
  switch (q) {
    case Q::Sill: return PondSillHeight(s, c, j);
    case Q::Type: return PondOutletType(s, c, j, k);
    case Q::Width: return PondOutletWidth(s, c, j, k);
    case Q::Height: return PondOutletHeight(s, c, j, k);
    case Q::Slope: return PondOutletSlope(s, c, j, k);
    case Q::Coef: return PondFacilityCoef(s, c, j, k);
    case Q::C2: return PondOutletC2(s, c, j, k);
    case Q::Length: return PondOutletLength(s, c, j, k);
    case Q::Faces: return static_cast<Double>(PondOutletInfilFaces(s, c, j, k));
    case Q::Groundwater: return PondOutletGroundwaterCoef(s, c, j, k);
    case Q::Clogging: return PondOutletCloggingCoef(s, c, j, k);
    default: return 0;
  }
}

void StoreFacilityColumnValue(Integer j, Integer k, int col, Double value) {
  StoreFacilityValue(FacilityGridColumn(col).quantity, j, k, value);
}

void StoreFacilityValue(FacilityQuantity q, Integer j, Integer k, Double value) {
  const Integer s = CurrentStage, c = CurrentColumn;
  // Callers refuse what a Single cannot hold; the clamp only keeps the conversion defined.
  const Single single = value == value ? static_cast<Single>(std::clamp<Double>(value, -FLT_MAX, FLT_MAX)) : 0.0F;
  switch (q) {
    // The sill has no case index, so a store made for one case changes it for all.
    case Q::Sill: PondSillHeight(s, c, j) = value; break;
    case Q::Width: PondOutletWidth(s, c, j, k) = single; break;
    case Q::Height: PondOutletHeight(s, c, j, k) = single; break;
    case Q::Slope: PondOutletSlope(s, c, j, k) = single; break;
    // Takes the value itself rather than the narrowed one, so small flows such as 0.000001 keep
    // Double precision.
    case Q::Coef: PondFacilityCoef(s, c, j, k) = value; break;
    case Q::C2: PondOutletC2(s, c, j, k) = single; break;
    case Q::Length: PondOutletLength(s, c, j, k) = single; break;
    case Q::Groundwater: PondOutletGroundwaterCoef(s, c, j, k) = single; break;
    case Q::Clogging: PondOutletCloggingCoef(s, c, j, k) = single; break;
    // Name, type and faces end here without a store; the paste and the cut write them directly.
    default: break;
  }
}

std::string FacilityColumnText(Integer j, Integer k, int col) {
  const Double v = FacilityColumnValue(j, k, col);
  const char* mask = FacilityGridColumn(col).mask;
  if (FacilityColumnIsSingle(col)) return model::FormatNumberPadded(static_cast<Single>(v), mask);
  return model::FormatNumberPadded(v, mask);
}

}  // namespace engine
