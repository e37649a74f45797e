#pragma once
// What the result-chapter tests share: a grid of one pond, the page-bounds check and the review
// document saved as PNG (TARVO_REPORT_PNG_DIR).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "platform/pagemodel/document_target.h"
#include "platform/printer/document_output.h"
#include "platform/printer/qt_font_metrics.h"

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
  CurrentStage = CurrentColumn = 1;
  CurrentCase = 1;
}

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
}

}  // namespace reporttest
