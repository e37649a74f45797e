// Hand-over of a routed pond's outflow to the next stage, and hydrograph files of it.
#include "engine/outflow_hydrograph.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/driver_state.h"
#include "model/data_file.h"
#include "model/file_names.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"

namespace engine {

using namespace model;

namespace {

Long LastValueCount = 0;  // N of the previous call, kept when the result step is 0

double Round(double x) { return std::floor(x * RunoffRoundScale + 0.5) / RunoffRoundScale; }

// Round of a value that may be one Round gave already: such a value whose count of rounding units
// is under 2^49 comes back as it is (its product with the scale lies within a quarter of that count).
double Rounded(double x) {
  return RunoffRoundScale != 0 && std::fabs(x * RunoffRoundScale) < 0x1p49 ? x : Round(x);
}

Integer DefaultItemFlag(Integer type, Integer current) {
  switch (type) {
    case 0: case 1: case 2: case 4: case 7: case 8: return 1;
    case 3: case 5: case 6: case 9: case 10: case 11: case 12: case 13: return 2;
    default: return current;
  }
}

double Item(long item, long t, long k) {
  return RouteOutflowItems.Contains(item, t, k) ? RouteOutflowItems(item, t, k) : 0.0;
}

// RouteOutflowItems(item, t, k) for the steps t >= 1, as Item reads it and the sum writes it:
// through one checked address where the array's steps start at 1, else element by element.
struct ItemSteps {
  long item = 0, k = 0;
  StepSeries<Double> steps;
  long last = -1;  // the last step held; -1: address each step through its own check
  double At(long t) const {
    if (last < 0) return Item(item, t, k);
    return t <= last ? steps[t] : 0.0;
  }
  void Set(long t, double v) const {
    if (last < 0) {
      if (RouteOutflowItems.Contains(item, t, k)) RouteOutflowItems(item, t, k) = v;
    } else if (t <= last) {
      steps[t] = v;
    }
  }
};

ItemSteps StepsOfItem(long item, long k) {
  ItemSteps r;
  r.item = item;
  r.k = k;
  vb::Array<Double, 3>& a = RouteOutflowItems;
  if (!a.IsDimensioned() || a.LBound(2) != 1) return r;
  r.last = a.Contains(item, 1, k) ? a.UBound(2) : 0;
  if (r.last > 0) r.steps = StepSeries<Double>(a.Address(item, 1L, k), a.Stride(2), r.last);
  return r;
}

// The item a choice of the hydrograph output belongs to is the entered row: the routing orders a
// case's outlets by their sills, each choice stays with its facility whatever that order.
Integer ItemRow(Integer s, Integer c, Integer item, Integer k, bool twoTank) {
  if (twoTank) return item;
  return RowOfRoutedItem(s, c, item, k);
}

void Write(Integer fromCalc, Integer writeFile, Integer s, Integer c, bool twoTank) {
  const Integer n = twoTank ? PondTwoTankFacilityCount(s, c, 1) : PondOutletCount(s, c);
  const Integer cases = twoTank ? PondTwoTankCaseCount(s, c) : PondCaseCount(s, c);
  AdoptedCaseOverridden = 0;
  HydroFloodName = PondFloodName(s, c);

  const bool peakCut = !twoTank && PondPeakCutMethod(s, c) == 1 && PeakCutMethod == 1 &&
                       PondAllowableDischarge(s, c) > 0 && PondAllowableDischarge(s, c) < 100;
  const Integer itemCount = peakCut ? n + 2 : n + 1;
  const Integer caseCount = PondAutoCalcState(s, c) != 1 ? 1 : std::max<Integer>(cases, 1);

  if (fromCalc == 1) {
    const Integer a = PondAdoptedCase(s, c);
    const Integer kind = PondDesignKind(s, c);
    bool toFileFlags = false;
    // a pond without cases hands over its one routed series as case 1
    if (cases <= 1 || kind == 9 || kind == 10) {
      PondAdoptedCase(s, c) = 1;
      toFileFlags = true;
    } else {
      Integer automatic = PondOptimalCase(s, c);
      if (automatic == 0) automatic = Services().selectOptimumOrificeCase(s, c);
      if (a < 1 || a > cases) PondAdoptedCase(s, c) = automatic;
      // 0 is the automatic choice itself, not a case set against it (else the first run after
      // an open would report an override that the next run, entered with the choice, does not)
      PondOutflowFileCaseFlag(s, c) = (a == 0 || automatic == a) ? 1 : 2;
    }
    if (!toFileFlags && s == StageBound()) {
      for (long i = 1; i <= StageBound(); ++i)
        for (Integer j = 1; j <= StagePondCount(i); ++j)
          if (PondOutflowFileCaseFlag.Contains(i, j) && PondOutflowFileCaseFlag(i, j) == 2)
            AdoptedCaseOverridden = 2;
    }
    if (PondHydroFileOutput(s, c) == 0) PondHydroFileOutput(s, c) = 1;
    HydroOutputFileName = DefaultHydrographFileName(DataFileName);
    const Integer adopted = PondAdoptedCase(s, c);
    if (PondHydroFileOutput(s, c) == 1 && adopted > 0) {
      for (Integer k = 1; k <= itemCount; ++k) {
        if (!PondHydroOutputItems.Contains(s, c, k) || PondHydroOutputItems(s, c, k) != 0) continue;
        Integer type = 0;
        if (twoTank) {
          if (PondCalcTwoTankFacilityKind.Contains(s, c, k, adopted))
            type = PondCalcTwoTankFacilityKind(s, c, k, adopted);
        } else {
          const Integer w = RoutedItemOfRow(s, c, k, adopted);
          if (PondCalcOutletType.Contains(s, c, w, adopted)) type = PondCalcOutletType(s, c, w, adopted);
        }
        PondHydroOutputItems(s, c, k) = DefaultItemFlag(type, PondHydroOutputItems(s, c, k));
      }
    }
    if (PondHydroOutputEndMinutes(s, c) == 0) {
      if (kind == 9 || kind == 10) {
        PondHydroOutputEndMinutes(s, c) = RainEndMinutes;
      } else {
        if (kind >= 11 && kind <= 13 && DesignMode == 1 && PondAdoptedCase(s, c) == 0)
          PondAdoptedCase(s, c) = 1;
        const Integer k = PondAdoptedCase(s, c);
        if (PondPeakTime.Contains(s, c, k)) PondHydroOutputEndMinutes(s, c) = PondPeakTime(s, c, k);
      }
    }
  }

  for (CurrentCase = 1; CurrentCase <= caseCount; ++CurrentCase) {
    if (CurrentCase != PondAdoptedCase(s, c)) continue;
    const long k = CurrentCase;
    long N = LastValueCount;
    if (cases > 0) {
      if (RoutePitchMinutes != 0) {
        N = static_cast<long>(std::floor(PondHydroOutputEndMinutes(s, c) / RoutePitchMinutes + 0.5)) + 1;
        const long bound = RouteOutflowItems.IsDimensioned() ? RouteOutflowItems.UBound(2) : 0;
        if (N > bound) N = bound;
      }
    } else {
      N = PondStepCount(s, c);
    }
    if (N < 0) N = 0;
    LastValueCount = N;

    std::vector<double> sum(static_cast<size_t>(N) + 1, 0.0);
    if (cases > 0) {
      // The items summed, each read through its steps checked once (0 past its bounds, as Item
      // reads it); the loop writes none of the flags and no summed row.
      std::vector<ItemSteps> summed;
      for (Integer item = 1; item <= n + 1; ++item) {
        if (twoTank && item == n) continue;  // the last counted row feeds the regulating pond
        const Integer row = ItemRow(s, c, item, static_cast<Integer>(k), twoTank);
        if (PondHydroOutputItems.Contains(s, c, row) && PondHydroOutputItems(s, c, row) == 1)
          summed.push_back(StepsOfItem(item, k));
      }
      const ItemSteps total = StepsOfItem(static_cast<long>(n) + 3, k);
      for (long t = 1; t <= N; ++t) {
        double S = 0;
        for (const ItemSteps& item : summed) {
          const double v = item.At(t);
          S = v != 0 ? Round(S + v) : Rounded(S);
        }
        if (peakCut && PondHydroOutputItems.Contains(s, c, n + 2) &&
            PondHydroOutputItems(s, c, n + 2) == 1) {
          const double inflow = PondInflowSeries.Contains(s, c, t) ? PondInflowSeries(s, c, t) : 0;
          const double P = static_cast<Single>(inflow) >= PondAllowableDischarge(s, c)
                               ? static_cast<double>(PondAllowableDischarge(s, c))
                               : inflow;
          S = Round(S + P);
        }
        sum[t] = S;
        total.Set(t, S);
      }
    }

    HydroValueCount = N;
    PondGivenHydrographCount(s, c) = N;
    const long bound = std::max<long>({PondGivenInflowSeries.UBound(3), N, static_cast<long>(PondStepCount(s, c))});
    EnsureSteps(PondGivenInflowSeries, bound);
    EnsureSteps(PondGivenHydrograph, bound);
    // all of the pond's steps: a longer run before this one leaves nothing beyond this one's end
    ClearSteps(PondGivenInflowSeries, s, c);

    std::vector<Single> value(static_cast<size_t>(N) + 1, 0.0f);
    for (long t = 1; t <= N; ++t) {
      double v;
      if (cases > 0 || twoTank) v = Rounded(sum[t]);
      else if (PondDesignKind(s, c) == 9 && GuidelineInfiltration == 2) v = Round(Item(n + 5, t, k));
      else v = Round(Item(2, t, 1));
      value[t] = static_cast<Single>(v);
    }

    if (writeFile == 0) {
      const auto given = CheckedSteps(PondGivenInflowSeries, N, s, c);
      for (long t = 1; t <= N; ++t) given[t] = value[t];
      EnsureSteps(PondUndelayedOutflow, bound);
      const auto undelayed = CheckedSteps(PondUndelayedOutflow, bound, s, c);
      for (long t = 1; t <= bound; ++t) undelayed[t] = t <= N ? value[t] : 0.0f;
      PondUndelayedCount(s, c) = static_cast<Long>(bound);
    } else {
      if (HydroOutputFileName.empty()) throw vb::RuntimeError(vb::ErrBadFileNameOrNumber);
      OpenDataFile(kDataSlot, HydroOutputFileName, DataFileMode::Output);
      try {
        WriteDataLine(kDataSlot, {HydroFloodName, static_cast<Long>(N), TimeStepMinutes});
        for (long t = 1; t <= N; ++t) WriteDataLine(kDataSlot, {value[t]});
        CloseDataFile(kDataSlot);
      } catch (...) {
        AbandonDataFile(kDataSlot);
        throw;
      }
    }
  }
}

}  // namespace

Integer RowOfRoutedItem(Integer s, Integer c, Integer item, Integer k) {
  const Integer n = PondOutletCount.Contains(s, c) ? PondOutletCount(s, c) : 0;
  if (item < 1 || item > n + 1 || !PondCalcOutletRow.Contains(s, c, item, k)) return item;
  const Integer row = PondCalcOutletRow(s, c, item, k);
  return row >= 1 && row <= n + 1 ? row : item;
}

Integer RoutedItemOfRow(Integer s, Integer c, Integer row, Integer k) {
  const Integer n = PondOutletCount.Contains(s, c) ? PondOutletCount(s, c) : 0;
  for (Integer item = 1; item <= n + 1; ++item)
    if (RowOfRoutedItem(s, c, item, k) == row) return item;
  return row;
}

String DefaultHydrographFileName(const String& dataFileName) {
  if (dataFileName.empty()) return String();
  SplitPathAtExtension(dataFileName);
  // A name without an extension keeps its folder: never a bare "hdg" in the working folder. The
  // hydrograph the folder already holds under the name in other letters' case is the one written.
  if (PathHead.empty()) return vb::FindStoredFile(dataFileName + ".hdg");
  return vb::FindStoredFile(PathHead + "hdg");
}

void WriteOutflowHydrographFile(Integer fromCalc, Integer writeFile, Integer stage, Integer column) {
  Write(fromCalc, writeFile, stage, column, false);
}

void WriteTwoTankOutflowHydrographFile(Integer fromCalc, Integer writeFile, Integer stage,
                                       Integer column) {
  Write(fromCalc, writeFile, stage, column, true);
}

}  // namespace engine
