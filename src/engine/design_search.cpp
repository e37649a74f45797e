// Automatic design of one pond: the smallest lowest orifice, the smallest pond, or the result of
// a given lowest orifice.
#include <algorithm>
#include <cmath>

#include "engine/pond_calculation.h"
#include "platform/runtime/vb.h"

namespace engine {

using namespace model;

namespace {

struct Results {
  Single qmax = 0;  // compared with the allowable discharge in single precision
  Double hmax = 0, hc = 0, ho = 0;
};

Results ReadResults(Integer s, Integer c, Integer k) {
  Results r;
  if (PondTankKind(s, c) == 2) {
    r.qmax = static_cast<Single>(PondMaxDischarge(s, c, 1));
    r.hmax = PondMaxLevel(s, c, 1);
    r.hc = PondTwoTankSillHeight(s, c, kFacilitySlots, 1);
  } else {
    r.qmax = static_cast<Single>(PondMaxDischarge(s, c, k));
    r.hmax = PondMaxLevel(s, c, k);
    r.hc = PondCalcSillHeight(s, c, std::min<Integer>(PondOutletCount(s, c) + 1, kFacilitySlots));
  }
  r.ho = PondRouteTopLevel(s, c);
  return r;
}

// The results of the case searched (a two-tank pond keeps its level at index 2).
void ShowPanel(Integer s, Integer c) {
  CalcControls& ui = Controls();
  if (!ui.showAutoResults) return;
  const bool two = PondTankKind(s, c) == 2;
  const long k = two ? 1 : AutoSearchCaseOf(s, c), L = two ? 2 : k;
  ui.showAutoResults(vb::Format(PondMaxDischarge(s, c, k), DischargeFormat), PondCaseDischargeOver(s, c, k),
                     vb::Format(PondMaxLevel(s, c, L), LevelFormat), PondCaseLevelOver(s, c, k));
}

void Progress0() {
  if (Controls().setProgress) Controls().setProgress(0);
}

// One routing of the trial; false when the routing was refused or stopped by a fault, which has
// said why: the results it left are not those of the trial. A trial needs its peaks alone, and its
// routing may end once they are settled; the routing the search ends on is then made again in full.
bool Route(Integer mode, bool trial = true) {
  struct PeaksOnly {
    explicit PeaksOnly(bool on) { RouteForPeaksOnly = on; }
    ~PeaksOnly() { RouteForPeaksOnly = false; }
  } peaksOnly{trial};
  RoutingCutShort = false;
  RoutePondCase(mode, 1);
  return DataErrorState == 0;
}

double Scaled(double base, Single rate) { return std::floor((rate / 100.0 + 1) * base * 1000 + 0.5) / 1000; }

// Whether every area (or volume) of the table that is not 0 stays above 0 at the rate: a pond
// shrunk to nothing has no level table.
bool TableHasPondAt(Integer s, Integer c, Single rate) {
  const bool areas = PondHvInputMethod(s, c) == 1;
  for (Integer r = std::max<Integer>(AutoTableBottomRow, 1); r <= PondHfvRecalcRows(s, c) && r <= 100; ++r) {
    const double base = areas ? PondBaseWorkArea(s, c, r) : PondBaseWorkVolume(s, c, r);
    if (base > 0 && !(Scaled(base, rate) > 0)) return false;
  }
  return true;
}

// The working table from the backups at a change rate (percent).
void ScaleTable(Integer s, Integer c) {
  const bool areas = PondHvInputMethod(s, c) == 1;
  for (Integer r = 1; r <= PondHfvRecalcRows(s, c) && r <= 100; ++r) {
    Double area = PondBaseWorkArea(s, c, r), volume = PondBaseWorkVolume(s, c, r);
    if (r >= AutoTableBottomRow) {
      if (areas) area = Scaled(area, AutoTableChangeRate);
      else volume = Scaled(volume, AutoTableChangeRate);
    }
    PondWorkArea(s, c, r) = area;
    PondWorkVolume(s, c, r) = volume;
  }
}

Single NextRate(Single rate, double delta) {
  return static_cast<Single>(std::floor((rate + delta) * 100 + 0.5) / 100);
}

// A routing of the search failed and said why: the search ends there, and the driver and the
// panel show no result (the error state 1 stops them).
void SearchFailed() {
  DataErrorState = 1;
  if (Controls().setBusyVisible) Controls().setBusyVisible(false);
  Progress0();
}

}  // namespace

void SearchDesignValues(Integer mode) {
  CalcControls& ui = Controls();
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer state = PondAutoCalcState(s, c);
  const bool two = PondTankKind(s, c) == 2;
  if (s > 10 || c > 10) throw DriverStop{"自動計算できる池の位置は10段10列までです"};
  Integer k = 1;
  bool met = false;
  AutoSearchFoundNone = false;

  // every routing of the search works on the adopted case
  if (state >= 2 && state <= 4) {
    k = std::clamp<Integer>(Services().markAdoptedCaseForPrint(), 1, kSectionCases);
    CurrentCase = AutoSearchCase = k;
  }

  if (state == 2) {
    if (two) {
      PondTwoTankHeight(s, c, 1, 1) = 0;
      PondTwoTankWidth(s, c, 1, 1) = 0;
    } else {
      PondCalcOutletHeight(s, c, 1, k) = 0;
      PondCalcOutletWidth(s, c, 1, k) = 0;
    }
    if (AutoOrificeRatioHeight == 0 || AutoOrificeRatioWidth == 0) {
      AutoOrificeRatioHeight = 1;
      AutoOrificeRatioWidth = 1;
    }
    AutoOrificeShapeRatio =
        static_cast<Single>(std::floor(AutoOrificeRatioHeight / AutoOrificeRatioWidth * 1000 + 0.5) / 1000);
  } else if (state == 3) {
    if (PondHfvRecalcRows(s, c) > 100)
      throw DriverStop{"最小池容量の自動計算は水位-容量表100行までです"};
    PondBaseWorkArea.ReDim(10, 10, 100);
    PondBaseWorkVolume.ReDim(10, 10, 100);
    AutoTableBottomRow = 0;
    for (Integer r = 1; r <= PondHfvRecalcRows(s, c); ++r) {
      if (std::floor(PondWorkLevel(s, c, r) * 1000 + 0.5) == std::floor(PondBottomLevel(s, c) * 1000 + 0.5))
        AutoTableBottomRow = r;
      PondBaseWorkArea(s, c, r) = PondWorkArea(s, c, r);
      PondBaseWorkVolume(s, c, r) = PondWorkVolume(s, c, r);
    }
    AutoTableChangeRate = 0;
  } else if (state == 4) {
    const Integer kind = two ? PondCalcTwoTankFacilityKind(s, c, 1, 1) : PondCalcOutletType(s, c, 1, k);
    if (kind == 2) {
      const Single D = two ? PondTwoTankDiameter(s, c, 1, 1) : PondCalcOrificeDiameter(s, c, 1, k);
      const Double sill = two ? PondTwoTankSillHeight(s, c, 1, 1) : PondCalcSillHeight(s, c, 1);
      Single w = D, h = 0;
      Double section = sill;
      if (PondCircularOrifice(s, c) == 1) {
        const Single a = static_cast<Single>(std::sqrt(static_cast<double>(D) * D * 3.1415926 / 4));
        w = a;
        h = a;
        section = std::floor((D / 2.0 + sill - a / 2.0) * 1000 + 0.5001) / 1000;
      }
      if (two) {
        PondTwoTankWidth(s, c, 1, 1) = w;
        PondTwoTankHeight(s, c, 1, 1) = h;
        PondCalcTwoTankSillHeight(s, c, 1, 1) = section;
      } else {
        PondCalcOutletWidth(s, c, 1, k) = w;
        PondCalcOutletHeight(s, c, 1, k) = h;
        PondSectionSillHeight(s, c, 1, k) = section;
      }
    }
  }

  if (state == 2) {
    const Single qc = PondAllowableDischarge(s, c);
    const Double h = two ? PondTwoTankSillHeight(s, c, kFacilitySlots, 1) - PondTwoTankSillHeight(s, c, 1, 1)
                         : PondSillHeight(s, c, kFacilitySlots) - PondSillHeight(s, c, 1);
    const Double c1 = two ? PondTwoTankC1(s, c, 1, 1) : PondFacilityCoef(s, c, 1, k);
    if (!(h > 0))
      throw DriverStop{"洪水吐と最下段オリフィスの敷高の差が0以下のため、オリフィス断面を自動計算できません"};
    if (c1 == 0) throw DriverStop{"最下段オリフィスの流量係数が0のため、オリフィス断面を自動計算できません"};
    const double v = std::sqrt(2 * 9.8 * h);
    const double A = qc / (v * c1);
    const Integer entered = two ? PondTwoTankFacilityKind(s, c, 1, 1) : PondOutletType(s, c, 1, k);
    double s0;
    if (A < 0) s0 = 0;
    // the width of an opening of that area in the height : width ratio searched
    else if (entered == 1 && AutoOrificeShapeRatio > 0) s0 = std::sqrt(A / AutoOrificeShapeRatio);
    else if (entered == 1 || (entered == 2 && PondCircularOrifice(s, c) == 1)) s0 = std::sqrt(A);
    else s0 = 2 * std::sqrt(A / 3.14159);
    const Single E = static_cast<Single>(std::floor((s0 + 0.1) * 10 + 0.5001) / 10);
    const Integer workKind = two ? PondCalcTwoTankFacilityKind(s, c, 1, 1) : PondCalcOutletType(s, c, 1, k);
    int iterations = 0;
    // the size in hundredths, so the loop takes every size from 0.1 to E exactly once
    const long last = static_cast<long>(std::floor(E * 100.0 + 0.5));
    for (long hundredths = 10; hundredths <= last; ++hundredths) {
      const Single size = static_cast<Single>(hundredths / 100.0);
      const Single width = static_cast<Single>(std::floor(size * 1000 + 0.5001) / 1000);
      const Single height = static_cast<Single>(std::floor(AutoOrificeShapeRatio * width * 1000 + 0.5) / 1000);
      Single diameter = 0;
      bool setDiameter = false;
      if (workKind == 2) {
        if (PondCircularOrifice(s, c) == 1 && height * width > 0) {
          diameter = static_cast<Single>(std::sqrt(height * width * 4 / 3.1415926));
          setDiameter = true;
        } else if (PondCircularOrifice(s, c) == 2) {
          diameter = width;
          setDiameter = true;
        }
      }
      if (two) {
        PondTwoTankWidth(s, c, 1, 1) = width;
        PondTwoTankHeight(s, c, 1, 1) = height;
        if (setDiameter) PondTwoTankDiameter(s, c, 1, 1) = diameter;
      } else {
        PondCalcOutletWidth(s, c, 1, k) = width;
        PondCalcOutletHeight(s, c, 1, k) = height;
        if (setDiameter) PondCalcOrificeDiameter(s, c, 1, k) = diameter;
      }
      ++iterations;
      Progress0();
      if (!Route(mode)) return SearchFailed();
      const Results r = ReadResults(s, c, k);
      ShowPanel(s, c);
      const bool discharge = HasNoDischargeLimit(qc) ? true : r.qmax <= qc;
      switch (AutoCalcLimitMode) {
        case 1: met = discharge && r.hmax < r.ho && r.hmax <= r.hc; break;
        case 2: met = r.hmax < r.ho && r.hmax <= r.hc; break;
        case 3: met = discharge; break;
        default: met = false; break;
      }
      if (met) break;
    }
  } else if (state == 3) {
    if (ui.setUpSearchListing) ui.setUpSearchListing();
    const Single qc = PondAllowableDischarge(s, c);
    {
      // a pond that lets out more than it may is too small as well as one that overtops
      const Results r = ReadResults(s, c, k);
      const bool tooMuch = !HasNoDischargeLimit(qc) && r.qmax > qc;
      AutoTableDirection = r.hmax >= r.hc || tooMuch ? 1 : -1;
    }
    AutoTableChangeRate = 0;
    int iterations = 0;
    const bool enlarge = AutoTableDirection == 1;
    bool noPond = false;
    for (int d = 0; d <= 2 && !noPond; ++d) {
      const double delta = std::pow(10.0, -d);
      const int tries = d == 0 ? (enlarge ? (AutoCalcMaxVolumeMultiple - 1) * 100 : 100) : 10;
      for (int t = 0; t < tries; ++t) {
        const Single next = NextRate(AutoTableChangeRate, AutoTableDirection * delta);
        // still large enough with nothing left to shrink: no rate meets the conditions
        if (!TableHasPondAt(s, c, next)) {
          noPond = true;
          met = false;
          break;
        }
        ++iterations;
        AutoTableChangeRate = next;
        ScaleTable(s, c);
        Progress0();
        if (!Route(mode)) return SearchFailed();
        if (ui.drawSearchGraph) ui.drawSearchGraph(iterations);
        const Results r = ReadResults(s, c, k);
        const bool withinQ = HasNoDischargeLimit(qc) || r.qmax <= qc;
        const bool crossing = enlarge ? (withinQ && r.hmax <= r.hc) : (!withinQ || r.hmax >= r.hc);
        if (!crossing) {
          ShowPanel(s, c);
          continue;
        }
        if (!(enlarge && d == 2)) {
          AutoTableChangeRate = NextRate(AutoTableChangeRate, -AutoTableDirection * delta);
          ScaleTable(s, c);
          if (!Route(mode, false)) return SearchFailed();
        }
        met = true;
        break;
      }
    }
    PondAutoTableAdjusted(s, c) = 1;
  } else if (state == 4) {
    Progress0();
    if (!Route(mode, false)) return SearchFailed();
  }
  // the figures left are those of the whole routing of the values found
  if (RoutingCutShort && !Route(mode, false)) return SearchFailed();

  if (state == 2 || state == 3) {
    if (!met) {
      AutoSearchFoundNone = true;
      if (ui.setWarningCaption) ui.setWarningCaption("条件を満たす値が見つかりません");
      if (ui.setWarningColour) ui.setWarningColour(12);
      if (ui.showAutoResults) ui.showAutoResults("", "", "", "");
    } else {
      if (ui.setWarningColour) ui.setWarningColour(0);
      ShowPanel(s, c);
    }
  }
  Progress0();
}

}  // namespace engine
