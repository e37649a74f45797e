#pragma once
// A recording target set as the print target, with the state the main window sets when it loads.
#include <gtest/gtest.h>

#include "model/print_state.h"
#include "platform/pagemodel/document_target.h"

namespace printtest {

class PrintFixture : public ::testing::Test {
 protected:
  pagemodel::RecordingTarget target;

  void SetUp() override {
    model::PrintTarget = &target;
    model::PrintPenWidth = 0.1f;
    model::ScreenLineWidth = 1;
    model::SymbolUnitX = 12.7f;
    model::SymbolUnitY = 14.6f;
    model::MmPerTwip = 10.0f / 567.0f;
    model::PrintFontScale = 0.926f;
    model::PrintTextVertical = 0;
    model::PrintUnderlineNext = 0;
    model::DrawingOnPrinter = 1;
    model::SetPrintPageFrame(1);
    target.StartDoc();
  }
  void TearDown() override { model::PrintTarget = nullptr; }

  const std::vector<pagemodel::DrawOp>& Ops() const { return target.Ops(0); }
  std::vector<const pagemodel::DrawOp*> OpsOf(pagemodel::OpKind kind) const { return target.OpsOfKind(0, kind); }
  // The texts of the first page in drawing order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto* op : OpsOf(pagemodel::OpKind::Text)) out.push_back(op->text);
    return out;
  }
};

}  // namespace printtest
