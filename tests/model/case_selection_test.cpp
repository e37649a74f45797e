#include "model/case_selection.h"

#include <gtest/gtest.h>

#include "model/model_state.h"
#include "model/pond_arrays.h"

namespace model {
namespace {

class CaseSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPondGrid();
    DesignMode = 2;
    RiverLevelConsidered = 2;
    InflowFormula = 0;
    StageCount = 1;
    MaxColumns = 2;
    DimensionPondArrays();
    PondMaxDischarge.ReDim(1, 2, 5);
    PondMaxLevel.ReDim(1, 2, 5);
    CurrentStage = 1;
    CurrentColumn = 2;
  }
  void Cases(std::vector<double> q, std::vector<double> h, std::vector<float> t = {}) {
    PondCaseCount(1, 2) = static_cast<vb::Integer>(q.size());
    for (std::size_t k = 0; k < q.size(); ++k) {
      PondMaxDischarge(1, 2, static_cast<long>(k + 1)) = q[k];
      PondMaxLevel(1, 2, static_cast<long>(k + 1)) = h[k];
      PondPeakTimeShown(1, 2, static_cast<long>(k + 1)) = t.empty() ? 0 : t[k];
    }
  }
  void Order(vb::Integer a, vb::Integer b, vb::Integer c) {
    OptimumCaseOrder2 = a;
    OptimumCaseOrder3 = b;
    OptimumCaseOrder4 = c;
  }
  vb::Integer Select() {
    vb::Integer s = 1, c = 2;
    return SelectOptimumOrificeCase(s, c);
  }
};

TEST_F(CaseSelectionTest, CriteriaInTheirOrder) {
  struct Case {
    std::vector<double> q, h;
    std::vector<float> t;
    vb::Integer order[3];
    vb::Integer chosen;
  };
  const Case cases[] = {
      // The largest discharge is shared by 2 and 3: the lowest level over all cases decides.
      {{1.2, 1.5, 1.5}, {10.0, 9.8, 9.9}, {}, {1, 3, 4}, 2},
      // The lowest level is case 1's, chosen although its discharge is not the largest.
      {{1.2, 1.5, 1.5}, {9.8, 10.0, 9.9}, {}, {1, 3, 4}, 1},
      // Identical results: the lowest case marked under the third criterion.
      {{1, 1, 1}, {9, 9, 9}, {30, 30, 30}, {1, 3, 4}, 1},
      // A unique smallest discharge decides at once, whatever the levels.
      {{1.2, 0.9, 1.5}, {9.0, 11.0, 8.0}, {}, {2, 4, 3}, 2},
      // Ponding time as the last word.
      {{1, 1, 1}, {9, 9, 9}, {40, 20, 20}, {1, 3, 4}, 2},
  };
  for (const Case& c : cases) {
    Cases(c.q, c.h, c.t);
    Order(c.order[0], c.order[1], c.order[2]);
    EXPECT_EQ(Select(), c.chosen);
  }
}

TEST_F(CaseSelectionTest, PondsWithoutCasesAndOutOfRangeCounts) {
  PondCaseCount(1, 2) = 0;
  Order(1, 3, 4);
  EXPECT_EQ(Select(), 0);
  // More cases than the tables hold are judged over the five that exist.
  Cases({1, 2, 3, 4, 5}, {5, 4, 3, 2, 1});
  PondCaseCount(1, 2) = 9;
  Order(2, 1, 3);
  EXPECT_EQ(Select(), 1);
  // Unset criteria decide nothing; the first case is taken.
  Order(0, 0, 0);
  EXPECT_EQ(Select(), 1);
}

TEST_F(CaseSelectionTest, CaseMarkedForPrint) {
  struct Case {
    vb::Integer count, adopted, optimal;
    std::vector<vb::Integer> selected;
    vb::Integer result;
  };
  const Case cases[] = {
      {1, 0, 0, {2}, 1},
      {3, 3, 2, {2, 1, 2}, 2},   // adopted 3 not selected: the selected optimal 2
      {3, 3, 2, {1, 2, 2}, 1},   // neither is selected: case 1
      {3, 3, 2, {2, 2, 1}, 3},
      {3, 7, 0, {2, 2, 1}, 1},   // an adopted case beyond the count is no case
  };
  for (const Case& c : cases) {
    PondCaseCount(1, 2) = c.count;
    PondAdoptedCase(1, 2) = c.adopted;
    PondOptimalCase(1, 2) = c.optimal;
    for (std::size_t k = 0; k < c.selected.size(); ++k) PondCaseSelected(1, 2, static_cast<long>(k + 1)) = c.selected[k];
    EXPECT_EQ(MarkAdoptedCaseForPrint(), c.result);
    for (long k = 1; k <= c.count; ++k) EXPECT_EQ(PondCaseSelected(1, 2, k), k == c.result ? 1 : 2);
  }
}

}  // namespace
}  // namespace model
