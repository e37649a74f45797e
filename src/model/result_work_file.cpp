#include "model/result_work_file.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "model/file_names.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/project_state.h"
#include "model/record_io.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"

namespace model {

using namespace record_io;

String DataFileName;

vb::Array<Double, 2> RouteStorageSeries;
vb::Array<Double, 2> RouteAreaSeries;
vb::Array<Double, 2> RouteLevelSeries;
vb::Array<Double, 4> RouteTableValues;
vb::Array<Double, 2> RouteTableLevelSeries;
vb::Array<Double, 2> RouteTableStorageSeries;
vb::Array<Double, 3> RouteOutflowItems;

Integer NoOrificeOutlets = 0;
Integer LevelTablePrintPitch = 0;
Single RoutePitchMinutes = 0;
Single RainEndMinutes = 0;
Integer RainStepCount = 0;
Double HyetographPeak = 0;
Integer ResultOutletCount = 0;
Integer GraphHeadroomPercent = 0;
Double GraphMaxFlow = 0;
vb::Long PrintEndStep = 0;
String PondResultWorkFileName;

namespace {

// Counts that shape the file, derived from the current pond's data as the routing saw them.
struct Shape {
  long cases = 0;     // K
  long rows = 0;      // R
  long steps = 0;     // N
  long outlets = 0;   // n
  long variants = 1;  // W
  bool twoTank = false;
  long tankItems = 0;  // M(1) of a two-tank pond
};

long NonNegative(double v) { return v > 0 ? static_cast<long>(v) : 0; }

Shape ShapeOf(Integer fujiCriterion) {
  const long s = CurrentStage, c = CurrentColumn;
  Shape k;
  const Integer kind = PondDesignKind(s, c);
  const bool lateral = IsLateralPond(s, c);
  if ((PondCaseCount(s, c) == 0 && lateral) || (kind == 9 && GuidelineInfiltration == 2)) {
    k.cases = 1;
  } else if (PondTankKind(s, c) == 2) {
    k.cases = 2;
  } else {
    k.cases = NonNegative(PondCaseCount(s, c));
  }
  k.rows = StorageTableOption == 2 ? NonNegative(PondStorageTableRows(s, c)) : 1;
  k.steps = NonNegative(PondStepCount(s, c));
  k.outlets = NonNegative(PondOutletCount(s, c));
  k.variants = NonNegative(fujiCriterion + 1);
  k.twoTank = PondTankKind(s, c) == 2;
  if (k.twoTank) k.tankItems = NonNegative(PondTwoTankFacilityCount(s, c, 1) + 5);
  return k;
}

long ItemsOfCase(const Shape& k, long j) {
  if (k.twoTank) return j == 1 ? k.tankItems : k.outlets + 2;
  return k.outlets + 5;
}

// Whether every element the file addresses exists in the result arrays.
bool ArraysHold(const Shape& k) {
  if (k.cases == 0) return true;
  const long K = k.cases, N = k.steps, R = k.rows, W = k.variants, n = k.outlets;
  if (N > 0 && (!RouteStorageSeries.Contains(N, K) || !RouteAreaSeries.Contains(N, K) ||
                !RouteLevelSeries.Contains(N, K))) {
    return false;
  }
  if (R > 0 && W > 0 && !RouteTableValues.Contains(K, W, n + 3, R)) return false;
  if (R > 0 && (!RouteTableLevelSeries.Contains(K, R) || !RouteTableStorageSeries.Contains(K, R))) return false;
  if (N > 0) {
    long items = 0;
    for (long j = 1; j <= K; ++j) items = std::max(items, ItemsOfCase(k, j));
    if (items > 0 && !RouteOutflowItems.Contains(items, N, K)) return false;
  }
  return true;
}

// Visits the elements of blocks A to D in file order; f(element) per field.
template <typename F>
void ForEachBlockElement(const Shape& k, F&& f) {
  const long K = k.cases, N = k.steps, R = k.rows, W = k.variants, n = k.outlets;
  for (long step = 1; step <= N; ++step) {
    for (long j = 1; j <= K; ++j) {
      f(RouteStorageSeries(step, j));
      f(RouteAreaSeries(step, j));
      f(RouteLevelSeries(step, j));
    }
  }
  for (long j = 1; j <= K; ++j) {
    for (long w = 1; w <= W; ++w) {
      for (long i = 1; i <= n + 3; ++i) {
        for (long r = 1; r <= R; ++r) f(RouteTableValues(j, w, i, r));
      }
    }
  }
  for (long r = 1; r <= R; ++r) {
    for (long j = 1; j <= K; ++j) {
      f(RouteTableLevelSeries(j, r));
      f(RouteTableStorageSeries(j, r));
    }
  }
  if (k.twoTank) {
    for (long step = 1; step <= N; ++step) {
      for (long j = 1; j <= K; ++j) {
        const long m = ItemsOfCase(k, j);
        for (long i = 1; i <= m; ++i) f(RouteOutflowItems(i, step, j));
      }
    }
  } else {
    for (long i = 1; i <= n + 5; ++i) {
      for (long step = 1; step <= N; ++step) {
        for (long j = 1; j <= K; ++j) f(RouteOutflowItems(i, step, j));
      }
    }
  }
}

// Number of values the blocks of a file of this shape hold.
long BlockValueCount(const Shape& k) {
  const long K = k.cases, N = k.steps, R = k.rows, W = k.variants, n = k.outlets;
  long items = 0;
  for (long j = 1; j <= K; ++j) items += ItemsOfCase(k, j);
  return N * K * 3 + K * W * (n + 3) * R + R * K * 2 + N * items;
}

// Makes an array hold `need` (and the bounds it had), every element cleared, so that a pond whose
// counts exceed those of the pond routed last still loads, and no value of that pond stays beside
// the loaded ones.
template <typename T, int Rank>
void HoldCleared(vb::Array<T, Rank>& a, std::array<long, Rank> need) {
  for (long n : need)
    if (n <= 0) return;
  if (a.IsDimensioned())
    for (int d = 0; d < Rank; ++d) need[d] = std::max(need[d], a.UBound(d + 1));
  std::apply([&a](auto... u) { a.ReDim(u...); }, need);
}

void HoldShape(const Shape& k) {
  const long K = k.cases, N = k.steps, R = k.rows, W = k.variants, n = k.outlets;
  long items = 0;
  for (long j = 1; j <= K; ++j) items = std::max(items, ItemsOfCase(k, j));
  for (auto* a : {&RouteStorageSeries, &RouteAreaSeries, &RouteLevelSeries}) HoldCleared(*a, {N, K});
  HoldCleared(RouteTableValues, {K, W, n + 3, R});
  HoldCleared(RouteTableLevelSeries, {K, R});
  HoldCleared(RouteTableStorageSeries, {K, R});
  HoldCleared(RouteOutflowItems, {items, N, K});
}

bool SetName() {
  const long c = CurrentColumn;
  if (!CircledNumbers.Contains(c)) return false;
  PondResultWorkFileName = std::to_string(static_cast<long>(CurrentStage)) + "段目" + CircledNumbers(c) + ".$$$";
  return true;
}

}  // namespace

String PondResultWorkFilePath() {
  return vb::SystemPath(DataFolder, "\\SystemData\\" + PondResultWorkFileName);
}

bool SavePondResultWorkFile() {
  SplitPathIntoFolderAndName(DataFileName);
  if (!SetName()) return false;
  const String path = PondResultWorkFilePath();
  try {
    const Shape k = ShapeOf(FujiOutletCriterion);
    PrintEndStep = static_cast<vb::Long>(k.steps);
    if (!ArraysHold(k)) RaiseCountOutOfRange();
    // The old results go first: a save that fails leaves none (below), and a file renamed over
    // another is written out to the disk at once, which a work file of the session need not be.
    if (vb::FileExists(path)) vb::Kill(path);
    // written after every pond of every calculation, and deleted when the program ends
    SlotFile file(path, DataFileMode::Output, vb::WriteSync::None);
    const Integer reserved = 0;
    Out({NoOrificeOutlets, reserved, LevelTablePrintPitch, RoutePitchMinutes, RainEndMinutes, RainStepCount,
         HyetographPeak});
    Out({ResultOutletCount, GraphHeadroomPercent, GraphMaxFlow, AutoHydroOption});
    Out({FujiOutletCriterion, IntensityStandard});
    // Blocks A and C put several values on a line; B and D one value per line. Each block is
    // gathered in file order and written at once.
    const long K = k.cases, N = k.steps, R = k.rows;
    std::vector<Double> values;
    const auto writeLines = [&values](std::size_t perLine) {
      WriteDataDoubleLines(kDataSlot, values, perLine);
      values.clear();
    };
    // The blocks of series are read through the address of their first element: ArraysHold has
    // checked the last, and the first raises as the element would.
    if (N > 0 && K > 0) {
      const Double* storage = RouteStorageSeries.Address(1, 1);
      const Double* area = RouteAreaSeries.Address(1, 1);
      const Double* level = RouteLevelSeries.Address(1, 1);
      const std::size_t caseStride[] = {RouteStorageSeries.Stride(2), RouteAreaSeries.Stride(2),
                                        RouteLevelSeries.Stride(2)};
      values.resize(static_cast<std::size_t>(N * K * 3));
      Double* v = values.data();
      for (long step = 1; step <= N; ++step) {
        for (long j = 1; j <= K; ++j) {
          const std::size_t t = static_cast<std::size_t>(step - 1), c = static_cast<std::size_t>(j - 1);
          *v++ = storage[t + c * caseStride[0]];
          *v++ = area[t + c * caseStride[1]];
          *v++ = level[t + c * caseStride[2]];
        }
      }
      writeLines(3);
    }
    for (long j = 1; j <= K; ++j) {
      for (long w = 1; w <= k.variants; ++w) {
        for (long i = 1; i <= k.outlets + 3; ++i) {
          for (long r = 1; r <= R; ++r) values.push_back(RouteTableValues(j, w, i, r));
        }
      }
    }
    writeLines(1);
    for (long r = 1; r <= R; ++r) {
      for (long j = 1; j <= K; ++j) values.insert(values.end(), {RouteTableLevelSeries(j, r), RouteTableStorageSeries(j, r)});
    }
    writeLines(2);
    if (k.twoTank) {
      for (long step = 1; step <= N; ++step) {
        for (long j = 1; j <= K; ++j) {
          const long m = ItemsOfCase(k, j);
          for (long i = 1; i <= m; ++i) values.push_back(RouteOutflowItems(i, step, j));
        }
      }
      writeLines(1);
    } else if (N > 0 && K > 0) {
      const std::size_t stepStride = RouteOutflowItems.Stride(2), caseStride = RouteOutflowItems.Stride(3);
      values.resize(static_cast<std::size_t>(N * K));
      for (long i = 1; i <= k.outlets + 5; ++i) {
        const Double* item = RouteOutflowItems.Address(i, 1, 1);
        Double* v = values.data();
        for (long step = 1; step <= N; ++step) {
          const Double* at = item + static_cast<std::size_t>(step - 1) * stepStride;
          for (long j = 1; j <= K; ++j) *v++ = at[static_cast<std::size_t>(j - 1) * caseStride];
        }
        WriteDataDoubleLines(kDataSlot, values, 1);
      }
    }
    file.Close();
  } catch (const std::exception&) {
    // Results of an earlier calculation must not stand in for the ones that failed to save.
    try {
      if (vb::FileExists(path)) vb::Kill(path);
    } catch (const std::exception&) {
    }
    return false;
  }
  return true;
}

bool PondHasResultWorkFile() { return SetName() && vb::FileExists(PondResultWorkFilePath()); }

void DiscardPondResultWorkFile() {
  if (!SetName()) return;
  const String path = PondResultWorkFilePath();
  try {
    if (vb::FileExists(path)) vb::Kill(path);
  } catch (const std::exception&) {
  }
}

bool LoadPondResultWorkFile() {
  if (!SetName()) return false;
  const String path = PondResultWorkFilePath();
  if (!vb::FileExists(path)) return false;
  try {
    SlotFile file(path, DataFileMode::Input);
    const Integer noOrifice = InI();
    InI();  // reserved
    const Integer pitch = InI();
    const Single routePitch = InS(), rainEnd = InS();
    const Integer rainSteps = InI();
    const Double peak = InD();
    const Integer outlets = InI(), headroom = InI();
    const Double maxFlow = InD();
    const Integer autoHydro = InI();
    const Integer fuji = InI(), intensity = InI();

    const Shape k = ShapeOf(fuji);
    std::vector<Double> values;
    for (long i = BlockValueCount(k); i > 0; --i) values.push_back(InD());
    // The file carries no counts: one written for other pond data does not end where these do.
    if (!AtEndOfData(kDataSlot)) return false;
    file.Close();

    HoldShape(k);
    std::size_t next = 0;
    ForEachBlockElement(k, [&](Double& e) { e = values[next++]; });
    NoOrificeOutlets = noOrifice;
    LevelTablePrintPitch = pitch;
    RoutePitchMinutes = routePitch;
    RainEndMinutes = rainEnd;
    RainStepCount = rainSteps;
    HyetographPeak = peak;
    ResultOutletCount = outlets;
    GraphHeadroomPercent = headroom;
    GraphMaxFlow = maxFlow;
    AutoHydroOption = autoHydro;
    FujiOutletCriterion = fuji;
    IntensityStandard = intensity;
    PrintEndStep = static_cast<vb::Long>(k.steps);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace model
