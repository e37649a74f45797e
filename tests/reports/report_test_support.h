#pragma once
// What the result-chapter tests share: a grid of one pond, the page-bounds check and the review
// document saved as PNG (TARVO_REPORT_PNG_DIR).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/driver_state.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "platform/gui/print_test_util.h"
#include "platform/pagemodel/document_target.h"
#include "platform/printer/document_output.h"
#include "platform/printer/qt_font_metrics.h"
#include "../print/print_fixture.h"

namespace reporttest {

// One stage of one pond, every per-pond array dimensioned, the pond current.
inline void SetUpOnePondGrid() {
  using namespace model;
  ResetPondGrid();
  StageCount = 1;
  StagePondCount(1) = 1;
  MaxColumns = 1;
  DesignMode = 2;
  DimensionPondArrays();
  // The driver's per-pond arrays live outside the pond grid: start them empty too.
  engine::PondRainStepMinutes.ReDim(1, 1);
  engine::PondRiverRainStepMinutes.ReDim(1, 1);
  CurrentStage = CurrentColumn = 1;
  CurrentCase = 1;
}

// A pond of one orifice and a spillway, routed over `steps` steps of one minute.
inline void SetUpRouting(long steps) {
  using namespace model;
  SetUpOnePondGrid();
  DischargeFormat = "##0.000";
  LevelFormat = "##0.000";
  DischargeRoundScale = 10000;
  PrintSectionNumber = 6;
  PrintAllCases = 1;
  PrintOrientation = 1;
  RiverLevelConsidered = 2;
  PeakCutMethod = 2;
  TimeStepMinutes = 1;
  PrintPitchMinutes = 6;
  PrintPitchSteps = 6;
  RoutePitchMinutes = 1;
  PrintResultMinutes = static_cast<vb::Single>(steps);
  PrintEndStep = steps;
  PrintStepFormat = "####0";
  PrintOutputStepFormat = "####0";
  PondCaseCount(1, 1) = 2;
  PondAdoptedCase(1, 1) = 1;
  PondOutletCount(1, 1) = 1;
  PondOutletMix(1, 1) = 3;
  PondBottomLevel(1, 1) = 10;
  PondCalcOutletType(1, 1, 1, 1) = 1;
  PondCalcOutletWidth(1, 1, 1, 1) = 0.3f;
  PondCalcOutletHeight(1, 1, 1, 1) = 0.25f;
  PondCalcOutletType(1, 1, 2, 1) = 1;
  PondCalcOutletWidth(1, 1, 2, 1) = 6;
  PondCalcOutletHeight(1, 1, 2, 1) = 0.8f;
  PondInflowSeries.ReDim(1, 1, steps);
  RouteOutflowItems.ReDim(5, steps, 1);
  RouteLevelSeries.ReDim(steps, 1);
  RouteAreaSeries.ReDim(steps, 1);
  RouteStorageSeries.ReDim(steps, 1);
  PondMaxVolume.ReDim(1, 1, 2);
  const long peak = steps / 3;
  for (long j = 1; j <= steps; ++j) {
    const double rise = j <= peak ? double(j) / peak : double(steps - j) / (steps - peak);
    PondInflowSeries(1, 1, j) = 2.5 * rise;
    RouteOutflowItems(3, j, 1) = 0.4 * rise;
    RouteLevelSeries(j, 1) = 10 + 2 * rise;
    RouteStorageSeries(j, 1) = 3000 * rise;
  }
  PondMaxVolume(1, 1, 1) = 3000;
  PondPeakTime(1, 1, 1) = static_cast<vb::Single>(steps - 0.5);
}

// A chapter drawn on the recording target, with text look-ups.
class ChapterTest : public printtest::PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    model::DimensionPageTable(60);
  }
  bool Has(const std::string& s) const { return !target.FindText(s).empty(); }
  bool HasPart(const std::string& s) const { return !target.FindTextContaining(s).empty(); }
  // The line on its page of the first text holding `part` (bottom edge on the line); -100 when none.
  int LineOf(const std::string& part) const {
    const auto hits = target.FindTextContaining(part);
    if (hits.empty()) return -100;
    return static_cast<int>(std::lround((hits[0].op->points[0].y + hits[0].op->heightMm - model::PrintTopY) / 5));
  }
  bool Underlined(const std::string& s) const {
    const auto hits = target.FindText(s);
    return !hits.empty() && hits[0].op->font.underline;
  }
};

// Nothing drawn below the page frame's foot or right of its edge.
inline void ExpectInsidePages(const pagemodel::RecordingTarget& target) {
  for (int p = 0; p < target.PageCount(); ++p) {
    for (const auto& op : target.Ops(p)) {
      for (const auto& pt : op.points) {
        ASSERT_LE(pt.y, model::PrintBottomY + 1e-3) << "page " << p;
        ASSERT_LE(pt.x, model::PrintRightX + 1e-3) << "page " << p;
      }
    }
  }
}

// Each label of the page that touches another label or a drawn line, one a line ("a over b",
// "a on a line"); empty when every label stands clear. `looked` picks the texts looked at (every
// text that is not blank by default). A line is sampled along its length, so that the check does
// not share the drawing's own geometry.
inline std::string TextCollisions(const pagemodel::RecordingTarget& target, int page = 0,
                                  const std::function<bool(const pagemodel::DrawOp&)>& looked = {}) {
  struct Box {
    double l, t, r, b;
    std::string text;
  };
  std::vector<Box> boxes;
  for (const auto* op : target.OpsOfKind(page, pagemodel::OpKind::Text)) {
    if (op->text.find_first_not_of(' ') == std::string::npos || (looked && !looked(*op))) continue;
    const auto& p = op->points[0];
    boxes.push_back({p.x, p.y, p.x + op->widthMm, p.y + op->heightMm, op->text});
  }
  std::string out;
  constexpr double e = 0.01;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& a = boxes[i];
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& b = boxes[j];
      if (a.l < b.r - e && b.l < a.r - e && a.t < b.b - e && b.t < a.b - e) out += a.text + " over " + b.text + "\n";
    }
    for (const auto* op : target.OpsOfKind(page, pagemodel::OpKind::Line)) {
      const auto &p = op->points[0], &q = op->points[1];
      for (int k = 0; k <= 400; ++k) {
        const double x = p.x + (q.x - p.x) * k / 400, y = p.y + (q.y - p.y) * k / 400;
        if (x > a.l + e && x < a.r - e && y > a.t + e && y < a.b - e) {
          out += a.text + " on a line\n";
          break;
        }
      }
    }
  }
  return out;
}

// Draws a chapter with the real font metrics on A4 portrait and saves its pages for review.
inline void SaveChapterForReview(const std::string& stem, const std::function<void(pagemodel::PrintTarget&)>& draw) {
  pagemodel::DocumentTarget target(printer::QtFontMetrics::Instance());
  model::PrintTarget = &target;
  model::PrintFontScale = 0.926f;
  model::PrintPenWidth = 0.1f;
  model::SetPrintPageFrame(1);
  target.SetPaperSize(9);
  target.StartDoc();
  model::DimensionPageTable(60);
  model::PrintCurrentLine = 0;
  draw(target);
  target.EndDoc();
  model::PrintTarget = nullptr;
  EXPECT_GE(target.PageCount(), 1);
  printer::SaveReviewPngs(target.Doc(), stem);
  // The PDF writer draws the chapter as the painter does (its first and last pages).
  const printtest::TempDir dir("chapter_" + stem);
  EXPECT_EQ(printtest::ComparePdfWithPainter(target.Doc(), dir, nullptr, 56, 4, {0, target.PageCount() - 1}), "")
      << stem;
}

// The same on landscape paper, with the report frame of landscape pages; portrait again after.
inline void SaveLandscapeChapterForReview(const std::string& stem,
                                          const std::function<void(pagemodel::PrintTarget&)>& draw) {
  model::PrintOrientation = 2;
  SaveChapterForReview(stem + "_landscape", [&](pagemodel::PrintTarget& t) {
    model::SetPrintPageFrame(2);
    t.SetOrientation(pagemodel::PageOrientation::Landscape);
    draw(t);
  });
  model::PrintOrientation = 1;
  model::SetPrintPageFrame(1);
}

}  // namespace reporttest
