#include <cmath>

#include "driver_fixture.h"

namespace enginetest {
namespace {

class SearchTest : public DriverTest {
 protected:
  int routings = 0;
  std::vector<float> widths;
  std::vector<std::string> panel;

  void SetUp() override {
    SetUpGrid({1});
    PondTankKind(1, 1) = 1;
    PondOutletCount(1, 1) = 1;
    PondCaseCount(1, 1) = 1;
    PondOutletType(1, 1, 1, 1) = 1;
    PondCalcOutletType(1, 1, 1, 1) = 1;
    PondSillHeight(1, 1, 1) = 10.0;
    PondSillHeight(1, 1, 11) = 11.0;
    PondCalcSillHeight(1, 1, 1) = 10.0;
    PondCalcSillHeight(1, 1, 2) = 11.0;
    PondFacilityCoef(1, 1, 1, 1) = 0.6;
    PondAllowableDischarge(1, 1) = 0.2f;
    PondRouteTopLevel(1, 1) = 11.5;
    AutoCalcLimitMode = 1;
    AutoOrificeRatioHeight = 0;
    AutoOrificeRatioWidth = 0;
    Controls().showAutoResults = [this](const std::string& q, const std::string&, const std::string&,
                                        const std::string&) { panel.push_back(q); };
  }
  // The orifice discharges C·a·√(2g·1 m); the level falls as the opening grows.
  void OrificeRouting() {
    Services().dispatchPondRouting = [this](vb::Integer, const ProgressCallback&, vb::Integer flag) {
      EXPECT_EQ(flag, 1);
      ++routings;
      const float w = PondCalcOutletWidth(1, 1, 1, 1), h = PondCalcOutletHeight(1, 1, 1, 1);
      widths.push_back(w);
      PondMaxDischarge(1, 1, 1) = 0.6 * w * h * std::sqrt(19.6);
      PondMaxLevel(1, 1, 1) = 11.3 - w * 2;
    };
  }
};

TEST_F(SearchTest, SmallestOrificeMeetsLevelAndDischarge) {
  PondAutoCalcState(1, 1) = 2;
  OrificeRouting();
  SearchDesignValues(0);
  EXPECT_EQ(AutoOrificeRatioHeight, 1);  // 0 : 0 becomes 1 : 1
  EXPECT_EQ(AutoOrificeShapeRatio, 1);
  ASSERT_FALSE(widths.empty());
  EXPECT_FLOAT_EQ(widths.front(), 0.1f);
  // level 11.3 - 2w <= 11 needs w >= 0.15
  EXPECT_FLOAT_EQ(PondCalcOutletWidth(1, 1, 1, 1), 0.15f);
  EXPECT_FLOAT_EQ(PondCalcOutletHeight(1, 1, 1, 1), 0.15f);
  EXPECT_EQ(routings, 6);
  EXPECT_EQ(panel.size(), 7u);  // every trial and the end
}

TEST_F(SearchTest, AllowableDischargeZeroTriesOnlyTheFirstSize) {
  PondAutoCalcState(1, 1) = 2;
  PondAllowableDischarge(1, 1) = 0;
  OrificeRouting();
  Controls().setWarningColour = [](int) {};
  SearchDesignValues(0);
  EXPECT_EQ(routings, 1);
  EXPECT_EQ(warnings.back(), "条件を満たす値が見つかりません");
}

TEST_F(SearchTest, EveryOrificeSizeUpToTheEstimateIsTried) {
  PondAutoCalcState(1, 1) = 2;
  AutoCalcLimitMode = 9;  // never met
  OrificeRouting();
  SearchDesignValues(0);
  // A = 0.2 / (√19.6 · 0.6), s0 = √A, E = Int((s0 + 0.1) · 10 + 0.5001) / 10
  const double s0 = std::sqrt(0.2f / (std::sqrt(2 * 9.8 * 1.0) * 0.6));
  const double E = std::floor((s0 + 0.1) * 10 + 0.5001) / 10;
  EXPECT_EQ(routings, static_cast<int>(std::lround(E * 100)) - 10 + 1);
  EXPECT_FLOAT_EQ(widths.back(), static_cast<float>(E));
}

TEST_F(SearchTest, UnguardedEstimatesAreRefused) {
  PondAutoCalcState(1, 1) = 2;
  OrificeRouting();
  PondSillHeight(1, 1, 11) = 10.0;  // head 0
  EXPECT_THROW(SearchDesignValues(0), DriverStop);
  PondSillHeight(1, 1, 11) = 11.0;
  PondFacilityCoef(1, 1, 1, 1) = 0;
  EXPECT_THROW(SearchDesignValues(0), DriverStop);
}

TEST_F(SearchTest, CircularOrificeComputedAsCircleFollowsTheWidth) {
  PondAutoCalcState(1, 1) = 2;
  CircularOrifice = 2;
  PondOutletType(1, 1, 1, 1) = 2;
  PondCalcOutletType(1, 1, 1, 1) = 2;
  AutoOrificeRatioHeight = 1;
  AutoOrificeRatioWidth = 2;
  OrificeRouting();
  SearchDesignValues(0);
  EXPECT_FLOAT_EQ(PondCalcOrificeDiameter(1, 1, 1, 1), PondCalcOutletWidth(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(PondCalcOutletHeight(1, 1, 1, 1),
                  static_cast<float>(std::floor(0.5 * PondCalcOutletWidth(1, 1, 1, 1) * 1000 + 0.5) / 1000));
}

TEST_F(SearchTest, SmallestPondSteppedToHundredthsOfAPercent) {
  PondAutoCalcState(1, 1) = 3;
  PondHvInputMethod(1, 1) = 1;
  PondHfvRecalcRows(1, 1) = 3;
  PondBottomLevel(1, 1) = 10.5;
  for (int r = 1; r <= 3; ++r) {
    PondWorkLevel(1, 1, r) = 9.5 + r * 0.5;
    PondWorkArea(1, 1, r) = 100.0 * r;
  }
  PondMaxLevel(1, 1, 1) = 11.5;  // the preceding calculation overtops: enlarge
  std::vector<float> rates;
  Services().dispatchPondRouting = [&](vb::Integer, const ProgressCallback&, vb::Integer) {
    ++routings;
    rates.push_back(AutoTableChangeRate);
    PondMaxLevel(1, 1, 1) = 12 - AutoTableChangeRate * 0.0271;
    PondMaxDischarge(1, 1, 1) = 0.1;
  };
  int graphs = 0;
  Controls().drawSearchGraph = [&](int) { ++graphs; };
  SearchDesignValues(0);
  EXPECT_FLOAT_EQ(AutoTableChangeRate, 36.91f);
  EXPECT_EQ(PondAutoTableAdjusted(1, 1), 1);
  EXPECT_EQ(AutoTableBottomRow, 2);
  EXPECT_DOUBLE_EQ(PondWorkArea(1, 1, 1), 100);  // below the bottom row: unscaled
  EXPECT_DOUBLE_EQ(PondWorkArea(1, 1, 2), std::floor((36.91f / 100.0 + 1) * 200 * 1000 + 0.5) / 1000);
  // 1 % to 37, back to 36, 0.1 % to 37.0, back to 36.9, 0.01 % to 36.91 which stays
  EXPECT_FLOAT_EQ(rates[36], 37.0f);
  EXPECT_FLOAT_EQ(rates[37], 36.0f);
  EXPECT_FLOAT_EQ(rates.back(), 36.91f);
  EXPECT_EQ(routings, 37 + 1 + 10 + 1 + 1);
  EXPECT_EQ(graphs, 37 + 10 + 1);
}

TEST_F(SearchTest, SmallestPondWithoutCrossing) {
  PondAutoCalcState(1, 1) = 3;
  AutoCalcMaxVolumeMultiple = 2;
  PondHvInputMethod(1, 1) = 2;
  PondHfvRecalcRows(1, 1) = 2;
  PondWorkLevel(1, 1, 1) = 10;
  PondWorkLevel(1, 1, 2) = 11;
  PondWorkVolume(1, 1, 2) = 1000;
  PondMaxLevel(1, 1, 1) = 11.5;
  Services().dispatchPondRouting = [&](vb::Integer, const ProgressCallback&, vb::Integer) {
    ++routings;
    PondMaxLevel(1, 1, 1) = 11.5;
  };
  SearchDesignValues(0);
  EXPECT_EQ(routings, 100 + 10 + 10);
  EXPECT_EQ(warnings.back(), "条件を満たす値が見つかりません");
  EXPECT_EQ(PondAutoTableAdjusted(1, 1), 1);
}

TEST_F(SearchTest, GivenCircularSectionConvertedToItsSquare) {
  PondAutoCalcState(1, 1) = 4;
  PondCalcOutletType(1, 1, 1, 1) = 2;
  PondCalcOrificeDiameter(1, 1, 1, 1) = 0.5f;
  Services().dispatchPondRouting = [&](vb::Integer, const ProgressCallback&, vb::Integer) { ++routings; };
  SearchDesignValues(0);
  EXPECT_EQ(routings, 1);
  EXPECT_NEAR(PondCalcOutletWidth(1, 1, 1, 1), 0.4431, 1e-4);
  EXPECT_DOUBLE_EQ(PondSectionSillHeight(1, 1, 1, 1), 10.028);
  EXPECT_FLOAT_EQ(PondCalcOrificeDiameter(1, 1, 1, 1), 0.5f);  // the diameter stays a diameter
}

TEST_F(SearchTest, OutletCaptions) {
  struct Case {
    int state, kind, circular;
    float w, h, d, rate;
    const char* want;
  } cases[] = {
      {2, 1, 1, 0.3f, 0.25f, 0, 0, "□0.300×0.250(m)"},
      {4, 2, 1, 0.443f, 0.443f, 0.5f, 0, "φ0.500(m)(0.443×0.443)"},
      {4, 2, 2, 0.5f, 0, 0.5f, 0, "φ0.500(m)"},
      {3, 1, 1, 0, 0, 0, 12.5f, "水面積容量増減率=12.50%"},
  };
  for (const auto& cs : cases) {
    PondAutoCalcState(1, 1) = static_cast<vb::Integer>(cs.state);
    PondCalcOutletType(1, 1, 1, 1) = static_cast<vb::Integer>(cs.kind);
    CircularOrifice = static_cast<vb::Integer>(cs.circular);
    PondCalcOutletWidth(1, 1, 1, 1) = cs.w;
    PondCalcOutletHeight(1, 1, 1, 1) = cs.h;
    PondCalcOrificeDiameter(1, 1, 1, 1) = cs.d;
    AutoTableChangeRate = cs.rate;
    std::string caption;
    ASSERT_TRUE(PondOutletCaptionText(caption));
    EXPECT_EQ(caption, cs.want);
  }
  PondAutoCalcState(1, 1) = 1;
  std::string caption = "kept";
  EXPECT_FALSE(PondOutletCaptionText(caption));
  EXPECT_EQ(caption, "kept");
}

}  // namespace
}  // namespace enginetest
