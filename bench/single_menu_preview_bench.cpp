// The longest report the single calculations' menu previews: the design infiltration volume from
// 50 test points, landscape, through the report dispatcher onto the preview's target (budget
// 0.5 s).
#include <benchmark/benchmark.h>

#include "model/design_infiltration_state.h"
#include "model/model_state.h"
#include "model/print_state.h"
#include "model/tool_record_data.h"
#include "platform/printer/print_preview.h"
#include "print/report_chapters.h"
#include "print/report_dispatcher.h"

namespace {

using namespace model;

void SetUpFiftyPoints() {
  CalcGroupKind = 7;
  InfilTestType = 1;
  InfilA15Mode = 1;
  InfilTestPointCount = 50;
  for (int i = 1; i <= 50; ++i) {
    InfilTestBottomArea(i) = 706.5;
    InfilTestDepth(i) = 30;
    // Only the flow differs between the points, from 10,010 to 10,500; the other readings repeat.
    InfilTestQ(i) = 10000 + 10 * i;
    InfilTestTemperature(i) = 12;
    InfilTestViscosityRatio(i) = 1.1f;
    InfilTestQ15(i) = 11000;
    InfilTestA15(i) = 0.52f;
  }
  InfilA15 = 0.52f;
  InfilFacilityShape = 2;
  InfilSideInfiltration = 1;
  InfilCylinderDiameter = 20;
  InfilLateralFactor = 1.5;
  InfilK1Base = InfilK1Computed = InfilK1 = 2.25f;
  InfilK2 = 0.89f;
  InfilCloggingIndex = 15;
  InfilCloggingX = InfilTrenchWidthCm = 0.89f;
  InfilSeepageArea = 50;
  InfilK3 = 0.9f;
  InfilK4 = 0.95f;
  InfilK5 = 1.3f;
  InfilSafetyFactor = 1;
  InfilDesignDepth = 1;
  InfilBottomArea = 2;
  InfilDesignQLh = 2800;
  // Litres per hour to cubic metres per second: 1000 litres times 3600 seconds. 2800 L/h becomes
  // about 0.000778 m3/s.
  InfilDesignQ = InfilDesignQLh / 3600000.0;
}

void BM_InfiltrationTestReportFiftyPointsLandscape(benchmark::State& state) {
  SetUpFiftyPoints();
  int pages = 0;
  for (auto _ : state) {
    printer::ControlTarget t;
    // The report code draws through this global pointer, which here points at a local object. It
    // is therefore cleared before the iteration ends and the target is destroyed.
    PrintTarget = &t;
    PrintFontScale = 0.926f;
    // The orientation is told twice, to the model for the page layout and to the target for the
    // paper, and the two must agree. Both are set before StartDoc.
    PrintOrientation = 2;
    SetPrintPageFrame(2);
    t.SetPaperSize(9);
    t.SetOrientation(pagemodel::PageOrientation::Landscape);
    t.StartDoc();
    print::ReportCaption caption;
    print::PrintSelectedCalculationReport(t, caption, 0);
    t.EndDoc();
    PrintTarget = nullptr;
    pages = t.PageCount();
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_InfiltrationTestReportFiftyPointsLandscape)->Unit(benchmark::kMillisecond);

}  // namespace
