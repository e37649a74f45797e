// The non-uniform flow profile of long reaches: 200 steep sections that all take the critical
// level, compound reaches of 1,250 to 5,000 sections from the normal depth (time should grow
// linearly; target for 5,000 sections: under 1 s), and the report of 200 computed sections saved
// as PDF.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/nonuniform_flow_file.h"
#include "model/model_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "pdf_step.h"
#include "platform/printer/document_output.h"
#include "platform/printer/print_preview.h"
#include "print/report_chapters.h"
#include "calc/nonuniform_profile.h"

namespace {

using namespace engine;

// Sections 100 m apart on the given bed slope, B 10 m, Q 20 m3/s; compound with flood plains.
void SetUpReach(long n, float slope, bool compound) {
  DimensionNonUniformFlowSectionArrays(static_cast<vb::Integer>(std::max<long>(n, 50)));
  NonUniformSectionCount = static_cast<vb::Single>(n);
  NonUniformSectionShape = compound ? 2 : 1;
  NonUniformStartKind = 1;
  NonUniformDepthKind = 1;
  NonUniformFroudeLimit = 1;
  NonUniformTolerance = 0.001f;
  NonUniformVelocityHeadChoice = 1;
  for (long i = 1; i <= n; ++i) {
    NonUniformSectionName(i) = "No." + std::to_string(i);
    NonUniformDistance(i) = 100.0f * static_cast<float>(i - 1);
    NonUniformBedHeight(i) = 10 + slope * 100.0f * static_cast<float>(i - 1);
    NonUniformRoughness(i) = 0.03f;
    NonUniformWidthB(i) = 10;
    NonUniformHeightHL(i) = NonUniformHeightHR(i) = compound ? 1.0f : 8.0f;
    if (compound) {
      NonUniformWidthBL(i) = NonUniformWidthBR(i) = 20;
      NonUniformSlopeUL(i) = NonUniformSlopeUR(i) = 2;
      NonUniformTopHUL(i) = NonUniformTopHUR(i) = 3;
    }
    NonUniformDischarge(i) = compound ? 60 : 20;
  }
}

void BM_SteepReachWithSubstitutions(benchmark::State& state) {
  SetUpReach(200, 0.02f, false);
  for (auto _ : state) benchmark::DoNotOptimize(calc::FutoKeisan());
}
BENCHMARK(BM_SteepReachWithSubstitutions)->Unit(benchmark::kMillisecond);

void BM_LongCompoundReach(benchmark::State& state) {
  SetUpReach(state.range(0), 0.001f, true);
  for (auto _ : state) benchmark::DoNotOptimize(calc::FutoKeisan());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LongCompoundReach)->Arg(1250)->Arg(2500)->Arg(5000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_ReportOf200SectionsToPdf(benchmark::State& state) {
  SetUpReach(200, 0.001f, false);
  calc::FutoKeisan();
  model::CalcGroupKind = 10;
  benchpdf::TimeDrawAndSave(state, "tarvo_nonuniform_bench", [](printer::ControlTarget& t) {
    benchpdf::StartReport(t);
    model::DimensionPageTable(60);
    print::PrintNonUniformFlowReport(t);
    return benchpdf::EndReport(t);
  });
}
BENCHMARK(BM_ReportOf200SectionsToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
