// The routing time series and the outflow per facility of a pond of five cases, 24 hours in
// steps of 0.1 minute printed at every step, drawn on the preview's target and saved as PDF.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "pdf_step.h"
#include "platform/printer/document_output.h"
#include "platform/printer/font_face.h"
#include "platform/printer/print_preview.h"
#include "platform/printer/qt_font_metrics.h"
#include "print/report_chapters.h"

namespace {

using namespace model;

constexpr long kSteps = 14400;  // 24 h of 0.1 min
constexpr int kCases = 5;

void SetUpPond() {
  benchpdf::OnePondGrid(2);
  CurrentStage = CurrentColumn = 1;
  DischargeFormat = "##0.000";
  LevelFormat = "##0.000";
  DischargeRoundScale = 10000;
  PrintAllCases = 1;
  PrintOrientation = 1;
  TimeStepMinutes = 0.1f;
  RoutePitchMinutes = 0.1f;
  PrintPitchMinutes = 0.1f;
  PrintPitchSteps = 1;
  PrintResultMinutes = kSteps * 0.1f;
  PrintEndStep = kSteps;
  PrintStepFormat = "###0.0";
  PrintOutputStepFormat = "###0.0";
  PondCaseCount(1, 1) = kCases;
  PondAdoptedCase(1, 1) = 1;
  PondOutletCount(1, 1) = 2;
  PondOutletMix(1, 1) = 3;
  PondBottomLevel(1, 1) = 10;
  PondCalcSillHeight.ReDim(1, 1, 3);
  PondHydroOutputItems.ReDim(1, 1, 7);
  PondInflowSeries.ReDim(1, 1, kSteps);
  RouteOutflowItems.ReDim(7, kSteps, kCases);
  RouteLevelSeries.ReDim(kSteps, kCases);
  RouteAreaSeries.ReDim(kSteps, kCases);
  RouteStorageSeries.ReDim(kSteps, kCases);
  PondMaxVolume.ReDim(1, 1, kCases);
  for (long j = 1; j <= kSteps; ++j) PondInflowSeries(1, 1, j) = 4 * std::exp(-std::pow((j - 3000.0) / 1500, 2));
  for (int k = 1; k <= kCases; ++k) {
    for (int slot = 1; slot <= 3; ++slot) {
      PondCalcOutletType(1, 1, slot, k) = 1;
      PondCalcOutletWidth(1, 1, slot, k) = slot == 3 ? 6.0f : 0.2f + 0.05f * k;
      PondCalcOutletHeight(1, 1, slot, k) = 0.3f;
    }
    for (long j = 1; j <= kSteps; ++j) {
      const double v = 5000 * std::exp(-std::pow((j - 3600.0 - 100 * k) / 2500, 2));
      RouteStorageSeries(j, k) = v;
      RouteLevelSeries(j, k) = 10 + v / 2000;
      RouteOutflowItems(1, j, k) = v / 40000;
      RouteOutflowItems(2, j, k) = v / 50000;
      RouteOutflowItems(4, j, k) = v / 40000 + v / 50000;
      RouteOutflowItems(5, j, k) = RouteOutflowItems(4, j, k);
    }
    PondMaxVolume(1, 1, k) = 5000;
    PondPeakTime(1, 1, k) = kSteps * 0.1f;
  }
}

// Draws both chapters of every case on a fresh preview target; returns its page count.
int DrawChapters(printer::ControlTarget& t) {
  benchpdf::StartReport(t);
  DimensionPageTable(60);
  for (int k = 1; k <= kCases; ++k) {
    CurrentCase = k;
    PrintSectionNumber = 6;
    print::PrintFloodRoutingTimeSeriesReport(t);
    PrintSectionNumber = 7;
    print::PrintFacilityOutflowTimeSeriesReport(t);
  }
  return benchpdf::EndReport(t);
}

// scripts/run_benchmarks.sh runs every benchmark once as a test of the code (TARVO_BENCH_ONCE):
// then each of these runs once instead of the count its comparison needs.
int Runs(int n) { return std::getenv("TARVO_BENCH_ONCE") ? 1 : n; }

void BM_RoutingAndOutflowChaptersToPdf(benchmark::State& state) {
  SetUpPond();
  benchpdf::TimeDrawAndSave(state, "tarvo_result_chapters_bench", DrawChapters);
}
// The first run of the process also pays for the memory it touches first and the fonts it opens;
// five runs each, compared at their medians, measure both benchmarks in the same warm process.
BENCHMARK(BM_RoutingAndOutflowChaptersToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(Runs(5));

// The drawing alone, without the PDF: what the chapters themselves cost.
void BM_RoutingAndOutflowChaptersDrawOnly(benchmark::State& state) {
  SetUpPond();
  int pages = 0;
  for (auto _ : state) {
    printer::ControlTarget t;
    pages = DrawChapters(t);
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_RoutingAndOutflowChaptersDrawOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(Runs(5));

// The least work that makes these pages, on the document the chapters drew: every text placed
// once by the PDF writer's placer, every operation kept in a 32-byte record (points inline, fonts
// by index, texts in one buffer) and every number formatted by std::to_chars. The drawing is held
// to a small multiple of it.
struct LeastRecord {
  float x1, y1, x2, y2;
  std::uint32_t text;
  std::uint16_t length, font;
  std::uint8_t kind, flags;
  std::uint16_t colour;
  float width;
};
static_assert(sizeof(LeastRecord) == 32);

// A text that is wholly a number (blanks, a sign, digits, grouping commas, one point).
bool NumberOf(std::string_view text, double& value, int& decimals) {
  std::string digits;
  decimals = -1;
  for (char c : text) {
    if (c == ' ') continue;
    if (c == ',') continue;
    if (c == '.' && decimals < 0) {
      decimals = 0;
    } else if ((c >= '0' && c <= '9') || (c == '-' && digits.empty())) {
      if (decimals >= 0 && c != '-') ++decimals;
    } else {
      return false;
    }
    digits += c;
  }
  if (decimals < 0) decimals = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return ec == std::errc() && end == digits.data() + digits.size();
}

// The chapters drawn once for the benchmarks that time what follows the drawing: a sanitized
// drawing of this pond takes minutes, and each would draw the same pages. Kept to the process's
// end, past the fonts' own teardown.
const pagemodel::Document& DrawnChapters() {
  static const printer::ControlTarget* const drawn = [] {
    SetUpPond();
    auto* t = new printer::ControlTarget;
    DrawChapters(*t);
    return t;
  }();
  return drawn->Doc();
}

void BM_RoutingAndOutflowChaptersLeastWork(benchmark::State& state) {
  const pagemodel::Document& doc = DrawnChapters();
  struct Number {
    double value;
    int decimals;
  };
  std::vector<Number> numbers;
  long texts = 0;
  for (const pagemodel::Page& page : doc.Pages()) {
    for (const pagemodel::DrawOp& op : page.ops) {
      if (op.kind != pagemodel::OpKind::Text) continue;
      ++texts;
      Number n{};
      if (NumberOf(op.text, n.value, n.decimals)) numbers.push_back(n);
    }
  }
  for (auto _ : state) {
    std::vector<LeastRecord> records;
    std::string buffer;
    std::vector<pagemodel::FontSpec> fonts;
    std::vector<const printer::FontFace*> faces;
    std::vector<printer::PlacedGlyph> placed;
    std::uint16_t font = 0;
    for (const pagemodel::Page& page : doc.Pages()) {
      for (const pagemodel::DrawOp& op : page.ops) {
        LeastRecord r{};
        r.kind = static_cast<std::uint8_t>(op.kind);
        if (!op.points.empty()) {
          r.x1 = static_cast<float>(op.points[0].x);
          r.y1 = static_cast<float>(op.points[0].y);
        }
        if (op.points.size() > 1) {
          r.x2 = static_cast<float>(op.points[1].x);
          r.y2 = static_cast<float>(op.points[1].y);
        }
        if (op.kind == pagemodel::OpKind::Text) {
          if (fonts.empty() || !(fonts[font] == op.font)) {
            font = 0;
            while (font < fonts.size() && !(fonts[font] == op.font)) ++font;
            if (font == fonts.size()) {
              fonts.push_back(op.font);
              faces.push_back(&printer::ReferenceFace(op.font));
            }
          }
          r.font = font;
          r.text = static_cast<std::uint32_t>(buffer.size());
          r.length = static_cast<std::uint16_t>(op.text.size());
          buffer += op.text;
          if (printer::PlaceLine(*faces[font], printer::kReferencePixelSize, op.text, placed) && !placed.empty()) {
            r.width = static_cast<float>(placed.back().x64);
          }
        }
        records.push_back(r);
      }
    }
    char out[32];
    for (const Number& n : numbers) {
      const auto end = std::to_chars(out, out + sizeof out, n.value, std::chars_format::fixed, n.decimals);
      benchmark::DoNotOptimize(end.ptr);
    }
    benchmark::DoNotOptimize(records.data());
    benchmark::ClobberMemory();
  }
  state.counters["pages"] = doc.PageCount();
  state.counters["operations"] = static_cast<double>(doc.OpCount());
  state.counters["texts"] = static_cast<double>(texts);
  state.counters["numbers"] = static_cast<double>(numbers.size());
}
BENCHMARK(BM_RoutingAndOutflowChaptersLeastWork)->Unit(benchmark::kMillisecond)->Iterations(Runs(3));

// The PDF step alone, on the given number of threads (0: as many as a save uses).
void BM_RoutingAndOutflowChaptersPdfStep(benchmark::State& state) {
  benchpdf::TimePdfStep(state, DrawnChapters(), "tarvo_result_chapters_step");
}
BENCHMARK(BM_RoutingAndOutflowChaptersPdfStep)->Unit(benchmark::kMillisecond)->Iterations(Runs(3))->Arg(1)->Arg(8)->Arg(0)->UseRealTime();

}  // namespace
