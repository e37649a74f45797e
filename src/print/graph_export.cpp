#include "print/graph_export.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/pond_calculation.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "model/ui_hooks.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb.h"

namespace print {

using namespace model;
using vb::Double;
using vb::Integer;
using vb::String;

namespace {

template <typename T, int R, typename... I>
double At(const vb::Array<T, R>& a, I... idx) {
  return a.Contains(idx...) ? static_cast<double>(a(idx...)) : 0.0;
}

double RoundTo(double x, int k) {
  const double p = std::pow(10.0, k);
  return std::floor(x * p + 0.5) / p;
}

double RoundByScale(double x) {
  const double s = RunoffRoundScale > 0 ? RunoffRoundScale : 10000;
  return std::floor(x * s + 0.5) / s;
}

// The platform's general number form, with the zero before the point ("0.5").
String GeneralNumber(vb::Single v) {
  String t = vb::NumText(v);
  if (t.rfind(".", 0) == 0) t = "0" + t;
  if (t.rfind("-.", 0) == 0) t = "-0" + t.substr(1);
  return t;
}

String Cell3(double v) { return FormatNumberPadded(v, "#######0.000"); }
String Cell4(double v) { return FormatNumberPadded(v, "#######0.0000"); }

String Join(const std::vector<String>& cells) {
  String line;
  for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
  return line;
}

bool WriteCsv(const String& path, const std::vector<String>& lines) {
  try {
    vb::WriteCp932Lines(path, lines);
    return true;
  } catch (const vb::RuntimeError& e) {
    UiBeep();
    UiMessage("'" + path + "'\r\nファイルの登録ができません\r\n" + e.what(), kMessageTitle);
    return false;
  }
}

// The pond's level-volume table with (0, 0) in front.
void InterpolationTable(int s, int c, vb::Array<Double, 1>& levels, vb::Array<Double, 1>& volumes) {
  const long rows = std::max<long>(PondHqvRowCount(s, c), 0);
  levels.ReDimBounds({vb::Bounds{0, rows}});
  volumes.ReDimBounds({vb::Bounds{0, rows}});
  for (long r = 1; r <= rows; ++r) {
    levels(r) = At(PondRouteLevel, s, c, r);
    volumes(r) = At(PondRouteVolume, s, c, r);
  }
}

std::vector<String> LevelVolumeLines(int s, int c) {
  std::vector<String> lines = {"水位-容量曲線", "水位,水面積,容量", "(m),(m2),(m3)"};
  for (long r = 1; r <= PondHqvRowCount(s, c); ++r)
    lines.push_back(Join({Cell3(RoundTo(At(PondRouteLevel, s, c, r), 3)), Cell3(RoundTo(At(PondRouteArea, s, c, r), 3)),
                          Cell3(RoundTo(At(PondRouteVolume, s, c, r), 3))}));
  return lines;
}

// The rain that fell over the step ending at row i's time, in mm per step as the header says:
// the hyetograph's blocks last its rain step, which may be longer than the calculation's.
double RainOverStep(int s, int c, long i) {
  if (i <= 1) return 0;
  const double dt = TimeStepMinutes;
  const double R = At(engine::PondRainStepMinutes, s, c);
  if (R <= 0 || R == dt) return At(PondRainSeries, s, c, i - 1);
  const double from = dt * (i - 2), to = dt * (i - 1);
  double depth = 0;
  for (long b = static_cast<long>(std::floor(from / R)) + 1; (b - 1) * R < to; ++b) {
    const double overlap = std::min(to, b * R) - std::max(from, (b - 1) * R);
    if (overlap > 0) depth += At(PondRainSeries, s, c, b) * overlap / R;
  }
  return depth;
}

std::vector<String> RoutingLines(int s, int c) {
  const Integer mix = PondOutletMix(s, c);
  const bool split = mix == 1 || mix == 2 || mix == 5;
  const String step = GeneralNumber(TimeStepMinutes);
  std::vector<String> lines = {"雨量･水位･流入流出量曲線"};
  if (split) {
    lines.push_back("継続時間,雨量,水位,流入量,流出量計,浸透量,放流量,貯留量");
    lines.emplace_back("(min),(mm/").append(step).append("min),(m),(m3/s),(m3/s),(m3/s),(m3/s),(m3)");
  } else {
    lines.push_back("継続時間,雨量,水位,流入量,流出量計,貯留量");
    lines.emplace_back("(min),(mm/").append(step).append("min),(m),(m3/s),(m3/s),(m3)");
  }
  const long n = PondOutletCount(s, c);
  long steps = RouteLevelSeries.IsDimensioned() ? RouteLevelSeries.UBound(1) : 0;
  // the run's steps, as the report prints them: past its end the series hold no state of the pond
  const long end = static_cast<long>(At(PondCaseEndStep, s, c, 1L));
  if (At(PondCaseCount, s, c) > 0 && end >= 1 && end < steps) steps = end;
  for (long i = 1; i <= steps; ++i) {
    const double level = At(RouteLevelSeries, i, 1);
    std::vector<String> cells = {Cell4(RoundTo(TimeStepMinutes * (i - 1), 4)),
                                 Cell4(RoundTo(RainOverStep(s, c, i), 4)),
                                 Cell4(RoundTo(level, 6)), Cell4(RoundByScale(At(PondInflowSeries, s, c, i))),
                                 Cell4(RoundByScale(At(RouteOutflowItems, n + 2, i, 1)))};
    if (split) {
      cells.push_back(Cell4(RoundByScale(At(RouteOutflowItems, n + 4, i, 1))));
      cells.push_back(Cell4(RoundByScale(At(RouteOutflowItems, n + 5, i, 1))));
    }
    // the storage the routing balanced, which the report prints beside the same level
    cells.push_back(Cell4(RoundTo(At(RouteStorageSeries, i, 1), 4)));
    lines.push_back(Join(cells));
  }
  return lines;
}

std::vector<String> LateralRoutingLines(int s, int c) {
  std::vector<String> lines = {"水位･流入流量曲線", "継続時間,河川水位,池内水位,調節前量,調節後量,越流量,貯留量",
                               "(min),(m),(m),(m3/s),(m3/s),(m3/s),(m3)"};
  vb::Array<Double, 1> levels, volumes;
  InterpolationTable(s, c, levels, volumes);
  // the run's steps once it has been routed: it may end before its channel's count or go on past it
  // while the pond returns its water, and past its end the series hold no state of the pond
  long steps = static_cast<long>(At(PondLateralStepCount, s, c));
  if (const long end = static_cast<long>(At(PondCaseEndStep, s, c, 1L)); end >= 1) steps = end;
  for (long i = 1; i <= steps; ++i) {
    const double pondLevel = At(PondLevelSeries, s, c, i);
    lines.push_back(Join({Cell3(RoundTo(TimeStepMinutes * (i - 1), 3)), Cell3(RoundTo(At(PondRiverLevelSeries, s, c, i), 3)),
                          Cell3(RoundTo(pondLevel, 3)), Cell3(RoundTo(At(PondChannelInflowSeries, s, c, i), 3)),
                          Cell3(RoundTo(At(PondChannelOutflowSeries, s, c, i), 3)),
                          Cell3(RoundTo(At(PondOverflowSeries, s, c, i), 3)),
                          Cell4(InterpolateXYTable(pondLevel, levels, volumes))}));
  }
  return lines;
}

}  // namespace

Double InterpolateXYTable(Double x, const vb::Array<Double, 1>& xs, const vb::Array<Double, 1>& ys) {
  if (!xs.IsDimensioned() || !ys.IsDimensioned()) return 0;
  const long n = xs.UBound(1);
  for (long i = xs.LBound(1); i < n; ++i) {
    const double a = xs(i), b = xs(i + 1);
    if (a <= x && x <= b) {
      const double ya = At(ys, i), yb = At(ys, i + 1);
      if (std::fabs(b - a) <= 0.00001) return ya;
      return ya + (yb - ya) / (b - a) * (x - a);
    }
  }
  return 0;
}

bool WritePondGraphCsvFiles(vb::Integer fileChoice) {
  if (GraphExportActive != 1) return false;
  const int s = CurrentStage, c = CurrentColumn;
  if (!PondDesignKind.Contains(s, c)) return false;
  bool written = true;
  const bool lateral = IsLateralPond(s, c);
  if (fileChoice == 1 || fileChoice == 3) {
    written = WriteCsv(LevelVolumeCsvFileName, LevelVolumeLines(s, c)) && written;
  }
  if (fileChoice == 2 || fileChoice == 3) {
    // The routing series in memory are those of the pond routed last (in a network, the final
    // pond): the current pond's own come from its result work file, sized as its run sized them.
    if (!lateral && PondHasResultWorkFile()) {
      engine::SizePondRoutingSeries(s, c);
      LoadPondResultWorkFile();
    }
    written = WriteCsv(RoutingGraphCsvFileName, lateral ? LateralRoutingLines(s, c) : RoutingLines(s, c)) && written;
  }
  return written;
}

}  // namespace print
