#include "calc/planned_sediment.h"

#include <algorithm>
#include <cmath>

#include "model/model_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/tool_record_data.h"

namespace calc {

using namespace model;

namespace {

double Int(double x) { return std::floor(x); }

// The counts the calculations may index with: a count outside the tables' bounds is cut to them
// (the screens refuse such counts before they calculate).
int Items() { return std::clamp<int>(SedimentItemCount, 0, kSedimentMaxItems); }

}  // namespace

const char* SedimentDefaultItemName(int item) {
  static const char* const kNames[] = {"開発地", "非開発地", "原地", "その他"};
  return item >= 1 && item <= 4 ? kNames[item - 1] : "";
}

void ApplySedimentItemCountDefault() {
  if (SedimentItemCount == 0) SedimentItemCount = 4;
}

void ApplySedimentItemDefaults() {
  for (int i = 1; i <= Items(); ++i) {
    if (SedimentUnitVolume(i) == 0) SedimentUnitVolume(i) = 150;
    if (SedimentLandUseNames(i).empty()) SedimentLandUseNames(i) = SedimentDefaultItemName(i);
  }
}

vb::Integer CountSedimentZoneYears(int items) {
  items = std::clamp(items, 0, kSedimentMaxItems);
  for (int j = 1; j <= kSedimentMaxZoneYears; ++j) {
    bool empty = true;
    for (int i = 1; i <= items; ++i) empty = empty && SedimentArea(i, j) == 0;
    if (empty) return static_cast<vb::Integer>(j - 1);
  }
  return kSedimentMaxZoneYears;
}

void PtaisaKkeisan() {
  const int items = Items();
  const int years = std::clamp<int>(SedimentDesignYears, 0, kSedimentMaxZoneYears);
  const int nk = SedimentDevelopmentYears;
  for (int i = 1; i <= kSedimentMaxItems; ++i)
    for (int j = 1; j <= kSedimentMaxZoneYears; ++j)
      if (i > items || j > years) SedimentArea(i, j) = 0;
  for (int i = 1; i <= items; ++i) {
    const double vt = SedimentUnitVolume(i);
    for (int n = 1; n <= years; ++n) {
      double v = 0;
      if (n <= nk) {
        // Each year's opening counts halved once per year since, each term rounded on its own.
        for (int k = 1; k <= n; ++k) v = Int(SedimentArea(i, k) * vt * std::pow(0.5, n - k) + v + 0.5);
      } else {
        v = Int(SedimentArea(i, n) * vt + 0.5);
      }
      SedimentItemAnnualVolume(i, n) = v;
    }
    SedimentItemCumVolume(i, 1) = SedimentItemAnnualVolume(i, 1);
    SedimentItemCumArea(i, 1) = SedimentArea(i, 1);
    for (int n = 2; n <= years; ++n) {
      SedimentItemCumVolume(i, n) = SedimentItemCumVolume(i, n - 1) + SedimentItemAnnualVolume(i, n);
      SedimentItemCumArea(i, n) = SedimentItemCumArea(i, n - 1) + SedimentArea(i, n);
    }
  }
  for (int n = 1; n <= years; ++n) {
    double annual = 0, cum = 0, area = 0, cumArea = 0;
    for (int i = 1; i <= items; ++i) {
      annual += SedimentItemAnnualVolume(i, n);
      cum += SedimentItemCumVolume(i, n);
      area += SedimentArea(i, n);
      cumArea += SedimentItemCumArea(i, n);
    }
    SedimentPlannedVolume(n) = annual;
    SedimentCumVolume(n) = cum;
    SedimentTotalArea(n) = area;
    SedimentCumArea(n) = cumArea;
  }
  SedimentMaxAnnualVolume = 0;
  for (int m = 1; m <= years; ++m) {
    if (SedimentPlannedVolume(m) > SedimentMaxAnnualVolume) {
      SedimentMaxAnnualVolume = SedimentPlannedVolume(m);
      SedimentMaxAnnualYear = static_cast<vb::Single>(m);
    }
  }
  if (years > 0) LastSedimentVolume = SedimentCumVolume(years);
  SkipNextRefresh = 1;
}

double SedimentRemovalFactor(int n) {
  double s = 0;
  for (int k = 1; k <= n; ++k) s = std::pow(0.5, k - 1) + s;
  return s;
}

void PtaisaJkeisan() {
  const int items = Items();
  for (int i = items + 1; i <= kSedimentMaxItems; ++i) {
    SedimentLandUseNames(i).clear();
    SedimentUnitVolume(i) = 0;
    SedimentArea(i, 1) = 0;
  }
  double total = 0;
  for (int i = 1; i <= items; ++i) total += SedimentArea(i, 1);
  SedimentArea(5, 1) = total;
  const double s = SedimentRemovalFactor(SedimentDesignYears);
  double planned = 0, area = 0;
  for (int i = 1; i <= items; ++i) {
    SedimentItemAnnualVolume(i, 1) = Int(SedimentUnitVolume(i) * SedimentArea(i, 1) * s + 0.5);
    planned += SedimentItemAnnualVolume(i, 1);
    area += SedimentArea(i, 1);
  }
  SedimentPlannedVolume(1) = planned;
  SedimentTotalArea(1) = area;
  LastSedimentVolume = planned;
  SkipNextRefresh = 1;
}

void ClearSedimentResults() {
  for (vb::Array<vb::Double, 1>* a : {&SedimentPlannedVolume, &SedimentCumVolume})
    for (long n = a->LBound(); n <= a->UBound(); ++n) (*a)(n) = 0;
  for (vb::Array<vb::Double, 2>* a : {&SedimentItemAnnualVolume, &SedimentItemCumVolume})
    for (long i = a->LBound(1); i <= a->UBound(1); ++i)
      for (long n = a->LBound(2); n <= a->UBound(2); ++n) (*a)(i, n) = 0;
  LastSedimentVolume = 0;
}

}  // namespace calc
