// The cells of one outlet facility in the outlet facility list: the sill and the shape, opening
// and coefficients in the one-row layout, or a row of condition names over a row of values in the
// layout of the infiltration guideline; the inflow tank of a two-tank pond always takes the latter.
#include "reports/outlet_facility_list.h"

#include <cmath>

#include "model/factor_text.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "reports/design_sheets.h"
#include "reports/report_common.h"

namespace reports {

namespace {

using namespace model;

// Hands out a cell of PrintTableCells by reference, so the functions below write straight into
// that shared table and pass nothing but row numbers between them. A cell that no branch assigns
// keeps whatever it held before.
vb::String& Cell(int row, int col) { return PrintTableCells(row, col); }
// F and P are overloaded on the type of the value: a vb::Single goes through the model's factor
// text, a double through the mask alone. Changing a field or local between the two types therefore
// changes the digits printed, even with the same mask.
vb::String F(double x, const char* mask) { return FormatNumberPadded(x, mask); }
template <typename T>
vb::String P(T x, const char* mask) {
  return vb::Format(x, mask);
}
// A facility's dimension or coefficient, a factor of its discharge: the digits it holds.
vb::String F(vb::Single x, const char* mask) { return model::FactorTextPadded(x, mask); }
// Being no template, this overload wins over the one above for a vb::Single; doubles and integers
// still reach vb::Format.
vb::String P(vb::Single x, const char* mask) { return model::FactorText(x, mask); }

// One facility of the current pond in one case, as the report copies hold it.
struct Facility {
  int type = 0;
  // What a member means depends on type. c1 is a coefficient for the orifices, a rate for constant
  // infiltration and pumps, and a length or bottom area for some infiltration kinds. slope may be
  // the opening height after rain (0), a side slope (7), or a porosity or void ratio (5, 9 to 12).
  // length may also be a count of units (10, 11) or a water surface area (9).
  vb::Single w = 0, h = 0, c1 = 0, c2 = 0, slope = 0, length = 0, diameter = 0, cw = 0, cm = 0;
  long faces = 0;
};

// Indexes run stage, column, facility, case. The values come from the report's print copies, apart
// from the face code, which is read from PondOutletInfilFaces and is printed in LayoutB alone.
Facility ReadFacility(int s, int c, int f, int k) {
  Facility a;
  a.type = Get(PondPrintOutletType, s, c, f, k);
  a.w = Get(PondPrintOutletWidth, s, c, f, k);
  a.h = Get(PondPrintOutletHeight, s, c, f, k);
  a.c1 = Get(PondPrintOutletC1, s, c, f, k);
  a.c2 = Get(PondPrintOutletC2, s, c, f, k);
  a.slope = Get(PondPrintOutletSlope, s, c, f, k);
  a.length = Get(PondPrintOutletLength, s, c, f, k);
  a.diameter = Get(PondPrintOrificeDiameter, s, c, f, k);
  a.cw = Get(PondPrintOutletGroundwaterCoef, s, c, f, k);
  a.cm = Get(PondPrintOutletCloggingCoef, s, c, f, k);
  a.faces = Get(PondOutletInfilFaces, s, c, f, k);
  return a;
}

// Codes 4 and 5, the one-sided faces, have a text for trenches only; for the other kinds, and for
// an unknown code, the cell becomes empty.
vb::String FacesText(long code, bool trench) {
  switch (code) {
    case 1: return "側面･底面";
    case 2: return "底面";
    case 3: return "側面";
    case 4: return trench ? "片側面･底面" : "";
    case 5: return trench ? "片側面" : "";
    default: return "";
  }
}

vb::String Opening(vb::Single w, vb::Single h) { return F(w, "#0.000") + "×" + F(h, "0.000"); }

// The intensity over the catchment, "(rc)", when the pond has a catchment.
vb::String Intensity(double q, double area) {
  // Leaves the rate without an intensity when there is no catchment, and keeps the division below
  // from running on a zero area.
  if (area <= 0) return "";
  // Turns a rate in m3/s into mm/h over an area in hectares. With q = 0.01 and area = 2: 0.01 ×
  // 3600 × 1000 = 36000, divided by 20000, gives 1.8, printed as "(1.800)".
  const double rc = q * 3600 * 1000 / (area * 10000);
  return "(" + P(rc, "###0.000") + ")";
}

// Fills columns 5 to 9 for one facility and returns the last row written. r is a local copy that
// moves on for the kinds needing a second row (converted circle, trench, trapezoid), so the caller
// must continue from the returned value and not from the row it passed in. Kinds without a case
// here show nothing beyond the sill.
int LayoutA(int s, int c, int f, int k, int r, const Facility& a) {
  // The spillway is stored right after the numbered outlets: with 3 outlets it is facility 4.
  const bool spillway = f == Get(PondOutletCount, s, c) + 1;
  const bool fuji = FujiOutletCriterion != 0;
  const double area = Get(PondCatchmentArea, s, c);
  // A C1 of 9 or more is a code that selects a coefficient rule, not a coefficient; the orifice
  // input sheet names 9.0 and 9.9. It must not be printed as a value, so the branches below leave
  // C1 out.
  const bool rule = a.c1 >= 9;
  // The flag is raised here but not lowered, so one such orifice is enough to keep it set through
  // the facilities listed after it. A spillway does not raise it in this layout.
  if ((a.type == 0 || a.type == 1 || a.type == 2) && rule && !spillway) MieFormulaUsed = 1;
  switch (a.type) {
    case 0:
      Cell(r, 5) = "□";
      Cell(r, 6) = Opening(a.w, a.h);
      if (spillway) {
        Cell(r, 9) = F(a.c2, "0.000");
      } else {
        // For kind 0 this is the opening height after rain, which pushes C1 to column 8 and C2 to
        // column 9.
        Cell(r, 7) = F(a.slope, "0.000");
        if (!rule) Cell(r, 8) = F(a.c1, "0.000");
        Cell(r, 9) = F(a.c2, "0.000");
      }
      break;
    case 1: {
      Cell(r, 5) = "□";
      Cell(r, 6) = Opening(a.w, a.h);
      // Under the Fuji criterion column 7 belongs to the height after rain of kind 0, so C1 and C2
      // move to 8 and 9 and stay in line with that kind's cells. Otherwise they take 7 and 8.
      const int c1Column = fuji ? 8 : 7;
      if (!spillway && !rule) Cell(r, c1Column) = F(a.c1, "0.000");
      Cell(r, c1Column + 1) = F(a.c2, "0.000");
      break;
    }
    case 2:
      Cell(r, 5) = "φ";
      if (spillway) {
        Cell(r, 6) = F(a.diameter, "#0.000");
        Cell(r, 7) = F(a.c1, "0.000");
        Cell(r, 8) = F(a.c2, "0.000");
      } else if (rule) {
        Cell(r, 6) = F(a.diameter, "#0.000");
        Cell(r, 8) = F(a.c2, "0.000");
      } else {
        // With conversion on, the width and height hold the equivalent rectangle and the circle's
        // diameter comes from its own array. Without it, the width itself is the diameter.
        Cell(r, 6) = PondCircularOrifice(s, c) == 1 ? F(a.diameter, "#0.000") : P(a.w, "#0.000");
        Cell(r, 7) = F(a.c1, "0.000");
        Cell(r, 8) = F(a.c2, "0.000");
      }
      if (PondCircularOrifice(s, c) == 1) {
        // The equivalent rectangle gets a row of its own with its own sill, since that sill can
        // differ from the circle's in the row above. Advancing r makes the returned row count it.
        ++r;
        Cell(r, 3) = "(矩形換算)";
        Cell(r, 4) = F(Get(PondSectionSillHeight, s, c, f, k), "###0.000");
        Cell(r, 5) = "□";
        Cell(r, 6) = Opening(a.w, a.h);
      }
      break;
    case 3:
      Cell(r, 5) = "浸透";
      // With no slope term the rate is constant, so one intensity can stand beside it. Otherwise
      // it is the line c1 + c2 × H, shown with its upper water level h and without an intensity.
      if (a.c2 == 0) {
        Cell(r, 9) = P(a.c1, "#0.000000") + Intensity(a.c1, area);
      } else {
        Cell(r, 9) = "Qc=" + P(a.c1, "#0.000000") + "+" + P(a.c2, "#0.000") + "×H" + "(HL＜H(水位m)≦" + P(a.h, "###0.000") + ")";
      }
      break;
    case 4: {
      Cell(r, 5) = "ﾎﾟﾝﾌﾟ";
      const double firstSill = Get(PondReportSillHeight, s, c, 1, k);
      // The stop level is listed when it can be told from an empty entry. With a first sill of 10
      // and a stop level of 0 the cell is skipped; with a first sill of -2 the levels lie below
      // zero, so a stop level of 0 is a real one and is shown.
      if ((firstSill > 0 && a.h > 0) || firstSill < 0) Cell(r, 6) = "停止敷高=" + P(a.h, "##0.000") + "(m)";
      Cell(r, 9) = F(a.c1, "#0.000000") + Intensity(a.c1, area);
      break;
    }
    case 5:
      // Over two rows: the size, the length and void ratio under their names and the discharge
      // formula each run wider than their narrow coefficient columns on one.
      Cell(r, 5) = "ﾄﾚﾝﾁ";
      Cell(r, 6) = "幅=" + P(a.w, "#0.000");
      Cell(r, 7) = "長さ";
      Cell(r, 8) = "空隙率";
      Cell(r, 9) = "Qc=" + P(a.c1, "#0.000000");
      ++r;
      Cell(r, 6) = "高=" + P(a.h, "0.000");
      Cell(r, 7) = P(a.length, "###0.0");
      Cell(r, 8) = P(a.slope, "#0.000");
      Cell(r, 9) = "×" + P(a.length, "###0.0");
      // Column 9 reads on across both rows as c1 × length + c2 × H; the last term is appended to
      // the second row's cell only when there is one.
      if (a.c2 != 0) Cell(r, 9) += "+" + P(a.c2, "#0.000") + "×H";
      break;
    case 7:
      Cell(r, 5) = "台形";
      // The side slope goes under the opening: both on one line run wider than the column.
      Cell(r, 6) = Opening(a.w, a.h);
      // C2 keeps the column it has for kind 1: 9 under the Fuji criterion, 8 otherwise.
      Cell(r, fuji ? 9 : 8) = F(a.c2, "0.000");
      // The increment inside the call also moves the row that is returned.
      Cell(++r, 6) = " 1:" + P(a.slope, "#0.0#####");
      break;
    default:
      break;
  }
  return r;
}

// Names in row r from column 5 on, values in row r + 1 from column 6 on (empty entries skipped).
void Names(int r, std::initializer_list<const char*> names) {
  int col = 5;
  for (const char* n : names) {
    // A null name leaves its cell untouched but still uses up the column, so the names after it
    // stay over their values. A pump without a stop level keeps its rate name in column 7, where
    // the rate is written.
    if (n != nullptr) Cell(r, col) = n;
    ++col;
  }
}

// The infiltration facilities: the last name and value column carries the groundwater and, a
// row lower, the clogging coefficient.
int InfiltrationRows(int r, int last, const Facility& a) {
  // Takes three rows: the name in r, one coefficient in each of the next two. The returned r + 2
  // is what keeps the next facility off the clogging line.
  Cell(r, last) = "影響係数";
  Cell(r + 1, last) = "地下水位Cw=" + P(a.cw, "0.000 ");
  Cell(r + 2, last) = "目づまりCm=" + P(a.cm, "0.000 ");
  return r + 2;
}

// The soil's saturated permeability and the porosity from column `col`, then the coefficients.
int SoilAndInfiltrationRows(int r, int col, const Facility& a) {
  // col has to be the column where the caller's Names list put the permeability. For a trench that
  // is the sixth name, column 10, so the porosity falls in 11 and the influence coefficients in
  // 12. Adding a name before it means raising col by one as well.
  Cell(r + 1, col) = "ko(m/hr) " + P(a.c2, "#0.0000");
  Cell(r + 1, col + 1) = P(a.slope, "##0.0");
  return InfiltrationRows(r, col + 2, a);
}

// The orifice kinds 0-2 and the weirs as both the pond's and the inflow tank's rows show them.
struct ConditionValues {
  // height2 serves two kinds: the opening height after rain for kind 0 and the side slope for kind
  // 7. The pond's rows fill it from slope, the inflow tank's from PondTwoTankHeight2.
  vb::Single w, h, height2;
  // A double, unlike its neighbours, so it is printed through the mask alone and not through the
  // factor text.
  double c1;
  vb::Single c2, diameter;
  double sillSquare;  // the sill of a converted circle
};

// Writes names in row r and values in r + 1, with a third row for a converted circle, and returns
// the last one. Under a coefficient rule the C1 cell is dropped and C2 moves one column left,
// below the single coefficient name that remains. For kind 0 that means C2 in column 9 instead of
// 10.
int OrificeOrWeirRows(int r, int kind, const ConditionValues& v) {
  const bool rule = v.c1 >= 9;
  switch (kind) {
    case 0:
      Names(r, {"ｵﾘﾌｨｽ□", "幅BL(m)", "高さDL(m)", "雨降後高", "流量係数", rule ? nullptr : "流量係数"});
      Cell(r + 1, 6) = P(v.w, "#0.000");
      Cell(r + 1, 7) = P(v.h, "0.000");
      Cell(r + 1, 8) = "DL2(m) " + P(v.height2, "0.000");
      if (!rule) {
        Cell(r + 1, 9) = "ｵﾘﾌｨｽC1 " + P(v.c1, "0.000");
        Cell(r + 1, 10) = "堰C2 " + P(v.c2, "0.000");
      } else {
        Cell(r + 1, 9) = "堰C2 " + P(v.c2, "0.000");
      }
      return r + 1;
    case 1:
      // With a coefficient rule the weir coefficient is still listed, as for kinds 0 and 2.
      Names(r, {"ｵﾘﾌｨｽ□", "幅BL(m)", "高さDL(m)", "流量係数", rule ? nullptr : "流量係数"});
      Cell(r + 1, 6) = P(v.w, "#0.000");
      Cell(r + 1, 7) = P(v.h, "0.000");
      if (!rule) {
        Cell(r + 1, 8) = "ｵﾘﾌｨｽC1 " + P(v.c1, "0.000");
        Cell(r + 1, 9) = "堰C2 " + P(v.c2, "0.000");
      } else {
        Cell(r + 1, 8) = "堰C2 " + P(v.c2, "0.000");
      }
      return r + 1;
    case 2:
      Names(r, {"ｵﾘﾌｨｽφ", "直径R(m)", "流量係数", rule ? nullptr : "流量係数"});
      // No stage or column is passed in, so the conversion setting is taken for the current pond;
      // both callers work on that same pond.
      if (CurrentCircularOrifice() == 1) {
        Cell(r + 1, 6) = F(v.diameter, "#0.000");
        if (!rule) {
          Cell(r + 1, 7) = "ｵﾘﾌｨｽC1 " + F(v.c1, "0.000");
          Cell(r + 1, 8) = "堰C2 " + F(v.c2, "0.000");
        } else {
          Cell(r + 1, 7) = "堰C2 " + F(v.c2, "0.000");
        }
        // The circle's diameter stands in the row above; w, h and sillSquare describe the
        // equivalent rectangle.
        Cell(r + 2, 3) = "(矩形換算)";
        Cell(r + 2, 4) = F(v.sillSquare, "###0.000");
        Cell(r + 2, 5) = "ｵﾘﾌｨｽ□";
        Cell(r + 2, 6) = Opening(v.w, v.h);
        return r + 2;
      }
      // As in LayoutA, the diameter of an unconverted circle is read from the width without a rule
      // and from its own field with one.
      if (!rule) {
        Cell(r + 1, 6) = P(v.w, "#0.000");
        Cell(r + 1, 7) = "ｵﾘﾌｨｽC1 " + P(v.c1, "0.000");
        // Labelled an orifice coefficient because an unconverted circle is computed below its
        // crown as a sum of small orifices, not as a weir; the circular orifice sheet shows that
        // formula.
        Cell(r + 1, 8) = "ｵﾘﾌｨｽC2 " + P(v.c2, "0.000");
      } else {
        Cell(r + 1, 6) = P(v.diameter, "#0.000");
        Cell(r + 1, 7) = "堰C2 " + P(v.c2, "0.000");
      }
      return r + 1;
    case 7:
      Names(r, {"台形堰", "下幅BL(m)", "高さDL(m)", "流量係数", "法勾配"});
      Cell(r + 1, 6) = P(v.w, "#0.000");
      Cell(r + 1, 7) = P(v.h, "0.000");
      Cell(r + 1, 8) = "堰C2 " + P(v.c2, "0.000");
      Cell(r + 1, 9) = " 1:" + P(v.height2, "#0.000");
      return r + 1;
    case 8:
      Names(r, {"矩形堰", "幅BL(m)", "高さDL(m)", "流量係数"});
      Cell(r + 1, 6) = P(v.w, "#0.000");
      Cell(r + 1, 7) = P(v.h, "#0.000");
      Cell(r + 1, 8) = "堰C2 " + P(v.c2, "#0.000");
      return r + 1;
    // Nothing is written for other kinds, so r is still the last row used.
    default:
      return r;
  }
}

// The layout with names over values. Unlike LayoutA it makes no exception for the spillway,
// neither for the rule flag nor for the cells.
int LayoutB(int s, int c, int f, int k, int r, const Facility& a) {
  if ((a.type == 0 || a.type == 1 || a.type == 2) && a.c1 >= 9) MieFormulaUsed = 1;
  switch (a.type) {
    case 0:
    case 1:
    case 2:
    case 7:
    case 8:
      // The list is matched to ConditionValues by position: slope lands in height2, and the last
      // entry is the sill of the equivalent rectangle.
      return OrificeOrWeirRows(r, a.type, {a.w, a.h, a.slope, a.c1, a.c2, a.diameter, Get(PondSectionSillHeight, s, c, f, k)});
    case 3:
      Names(r, {"一定浸透", "浸透量Qo(m3/s)"});
      Cell(r + 1, 6) = P(a.c1, "#0.000000");
      return r + 1;
    case 4: {
      // The stop level is shown when it lies above the sill of facility 1. With that sill at 1.0,
      // a stop level of 1.5 is listed, while 1.0 or 0.5 is not; the rate stays in column 7 either
      // way.
      const bool stop = Get(PondReportSillHeight, s, c, 1, k) < a.h;
      Names(r, {"ポンプ", stop ? "停止敷高" : nullptr, "仕事量Qo(m3/s)"});
      if (stop) Cell(r + 1, 6) = P(a.h, "##0.000") + "(m)";
      Cell(r + 1, 7) = P(a.c1, "#0.000000");
      return r + 1;
    }
    case 5:
      Names(r, {"浸透ﾄﾚﾝﾁ", "幅W(m)", "高さD(m)", "延長L(m)", "浸透部分", "土壌飽和透水係数 ", "空隙率(%)"});
      Cell(r + 1, 6) = P(a.w, "###0.000");
      Cell(r + 1, 7) = P(a.h, "#0.000");
      Cell(r + 1, 8) = P(a.length, "####0.000");
      Cell(r + 1, 9) = FacesText(a.faces, true);
      return SoilAndInfiltrationRows(r, 10, a);
    case 9:
      Names(r, {"浸透池", "高さD(m)", "底面積S1(㎡)", "上面水面積S2", "土壌飽和透水係数 ", "空隙率(%)"});
      Cell(r + 1, 6) = P(a.h, "###0.000");
      // For this kind c1 is the bottom area and length the water surface area, whose unit stands
      // with the value because its name carries none.
      Cell(r + 1, 7) = P(a.c1, "##0.000");
      Cell(r + 1, 8) = "(㎡)" + P(a.length, "##0.000");
      return SoilAndInfiltrationRows(r, 9, a);
    case 10:
      Names(r, {"浸透円筒", "直径R(m)", "高さD(m)", "ますの個数N", "浸透部分", "土壌飽和透水係数 ", "空隙率(%)"});
      // Continues the facility name from the cell above it.
      Cell(r + 1, 5) = "ます　　";
      Cell(r + 1, 6) = P(a.w, "###0.000");
      Cell(r + 1, 7) = P(a.h, "#0.000");
      Cell(r + 1, 8) = P(a.length, "#####0");
      Cell(r + 1, 9) = FacesText(a.faces, false);
      return SoilAndInfiltrationRows(r, 10, a);
    case 11: {
      // c1 is the length here, and an exact match with the width chooses the name. 1.5 by 1.5 is
      // square; the smallest difference makes it rectangular.
      const bool square = a.w == a.c1;
      Names(r, {square ? "浸透正方" : "浸透矩形", "幅W(m)", "高さD(m)", "長さL(m)", "ますの個数N", "浸透部分", "土壌飽和透水係数 ",
                "空隙率(%)"});
      Cell(r + 1, 5) = square ? "形ます　" : "ます　　";
      Cell(r + 1, 6) = P(a.w, "###0.000");
      Cell(r + 1, 7) = P(a.h, "#0.000");
      Cell(r + 1, 8) = P(a.c1, "###0.000");
      Cell(r + 1, 9) = P(a.length, "#####0");
      Cell(r + 1, 10) = FacesText(a.faces, false);
      return SoilAndInfiltrationRows(r, 11, a);
    }
    case 12:
      Names(r, {"大型貯留浸透", "幅W(m)", "高さD(m)", "長さL(m)", "浸透部分", "土壌飽和透水係数 ", "空隙率(%)"});
      Cell(r + 1, 6) = P(a.w, "###0.000");
      Cell(r + 1, 7) = P(a.h, "#0.000");
      Cell(r + 1, 8) = P(a.c1, "###0.000");
      Cell(r + 1, 9) = FacesText(a.faces, false);
      return SoilAndInfiltrationRows(r, 10, a);
    default:
      return r;
  }
}

}  // namespace

vb::Integer BuildOutletFacilityRows(vb::Integer& caseNo, vb::Integer& facility, vb::Integer& row) {
  const int s = CurrentStage, c = CurrentColumn, f = facility, k = caseNo, r = row;
  const Facility a = ReadFacility(s, c, f, k);
  // A converted circle shows its own sill from the calculation array, which has no case index. The
  // sill of its equivalent rectangle goes with the "(矩形換算)" row.
  const double sill = a.type == 2 && PondCircularOrifice(s, c) == 1 ? Get(PondCalcSillHeight, s, c, f) : Get(PondReportSillHeight, s, c, f, k);
  Cell(r, 4) = F(sill, "###0.000");
  // The sill in column 4 is written before either layout runs and stays on the first row; both
  // layouts start at column 5. The result is the last row used, whichever layout is chosen.
  return static_cast<vb::Integer>(GuidelineInfiltration == 2 ? LayoutB(s, c, f, k, r, a) : LayoutA(s, c, f, k, r, a));
}

// Works like the pond's version but on the inflow tank's arrays, and always with names over
// values. The reference parameters are read and not changed.
vb::Integer BuildTwoTankOutletRows(vb::Integer& caseNo, vb::Integer& facility, vb::Integer& row) {
  const int s = CurrentStage, c = CurrentColumn, f = facility, k = caseNo, r = row;
  const int kind = Get(PondTwoTankFacilityKind, s, c, f, k);
  const double c1 = Get(PondTwoTankC1, s, c, f, k);
  Cell(r, 4) = F(Get(PondTwoTankSillHeight, s, c, f, k), "###0.000");
  if ((kind == 0 || kind == 1 || kind == 2) && c1 >= 9) MieFormulaUsed = 1;
  // The weirs and the pump take the saved width and height, while kinds 0 to 2 read
  // PondTwoTankWidth and PondTwoTankHeight.
  const vb::Single bw = Get(PondTwoTankSavedWidth, s, c, f, k), bh = Get(PondTwoTankSavedHeight, s, c, f, k);
  switch (kind) {
    case 0:
    case 1:
    case 2:
      return static_cast<vb::Integer>(OrificeOrWeirRows(
          r, kind,
          {Get(PondTwoTankWidth, s, c, f, k), Get(PondTwoTankHeight, s, c, f, k), Get(PondTwoTankHeight2, s, c, f, k), c1,
           Get(PondTwoTankC2, s, c, f, k), Get(PondTwoTankDiameter, s, c, f, k), Get(PondCalcTwoTankSillHeight, s, c, f, k)}));
    case 7:
    case 8:
      return static_cast<vb::Integer>(OrificeOrWeirRows(
          r, kind, {bw, bh, Get(PondTwoTankHeight2, s, c, f, k), c1, Get(PondTwoTankC2, s, c, f, k), 0, 0}));
    case 4: {
      // The sill of row 1 is compared as the single it was entered as.
      const bool stop = static_cast<float>(Get(PondTwoTankSillHeight, s, c, 1, k)) < static_cast<float>(bh);
      Names(r, {"ポンプ", stop ? "停止敷高" : nullptr, "仕事量Qo(m3/s)"});
      if (stop) Cell(r + 1, 6) = P(bh, "##0.000") + "(m)";
      Cell(r + 1, 7) = P(c1, "#0.000000");
      return static_cast<vb::Integer>(r + 1);
    }
    case 13:
      Names(r, {"越流堰", "堰幅L(m)"});
      // The overflow weir's width is stored once per pond, so neither facility nor case is used to
      // find it.
      Cell(r + 1, 6) = P(Get(PondSideWeirWidth, s, c), "#0.000");
      return static_cast<vb::Integer>(r + 1);
    default:
      return static_cast<vb::Integer>(r);
  }
}

}  // namespace reports
