#include <algorithm>
#include <cmath>
#include <functional>

#include "driver_fixture.h"
#include "platform/runtime/vb.h"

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

namespace enginetest {
namespace {

// The search through the calculation command, the driver and the real routing dispatcher, on a
// pond of straight walls whose answers a level-pool routine of the test's own gives.
class SearchRoutingTest : public DriverTest {
 protected:
  static constexpr double kBottom = 10, kArea = 1000;
  std::vector<double> inflow;  // m³/s at every step of the calculation

  void SetUp() override {
    SetUpGrid({1});
    TimeStepMinutes = 1;
    GuidelineInfiltration = 2;  // the spillway is a weir of its own
    SetMessageSink([this](const std::string& m) { messages.push_back(m); });
    Controls().setWarningColour = [](int) {};
    Services().savePondResultWorkFile = [] {};  // no data folder here
    StraightWalledPond(1, 1);
    PondAllowableDischarge(1, 1) = 100;
    PondWorkLevel(1, 1, 2) = 14;  // room above every crest the cases set
    PondAutoCalcState(1, 1) = 1;
    AutoCalcLimitMode = 1;
    AutoOrificeRatioHeight = 1;
    AutoOrificeRatioWidth = 1;
  }
  void SetCrest(double crest) {
    PondSillHeight(1, 1, 11) = crest;
    PondCalcSillHeight(1, 1, 2) = crest;
  }
  double Crest() const { return PondSillHeight(1, 1, 11); }

  // The calculation of the entered pond, as the main window makes it before the panel is used.
  void Calculate() {
    PondAutoCalcState(1, 1) = 1;
    RunModelCalculationFromMenu(1);
    ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
    inflow.assign(PondStepCount(1, 1) + 1, 0.0);
    for (long t = 1; t <= PondStepCount(1, 1); ++t) inflow[t] = PondInflowSeries(1, 1, t);
  }
  // The panel's run: the search of the current pond through the calculation command.
  void Search(int state) {
    PondAutoCalcState(1, 1) = static_cast<vb::Integer>(state);
    RunModelCalculationFromMenu(0);
  }

  struct Peak {
    double level = kBottom, discharge = 0;
  };
  // Outflow of the orifice (weir flow below 1.2 D, orifice flow above 1.8 D, straight between)
  // and of the spillway weir at a level.
  double Outflow(double w, double h, double level) const {
    double q = 0;
    const double y = level - kBottom;
    if (y > 0) {
      auto weir = [&](double yy) { return 1.6 * w * std::pow(yy, 1.5); };
      auto orifice = [&](double yy) { return yy > h / 2 ? 0.6 * w * h * std::sqrt(19.6 * (yy - h / 2)) : 0.0; };
      const double a = 1.2 * h, b = 1.8 * h;
      if (y <= a) q = weir(y);
      else if (y >= b) q = orifice(y);
      else q = weir(a) + (y - a) / (b - a) * (orifice(b) - weir(a));
    }
    if (level > Crest()) q += 1.8 * 5.0 * std::pow(level - Crest(), 1.5);
    return q;
  }
  // Level-pool routing of the pond scaled by (1 + rate/100), classical Runge-Kutta at 1/50 of
  // the step, the inflow straight between the steps.
  Peak Routine(double w, double h, double rate = 0) const {
    const double area = kArea * (1 + rate / 100), dt = TimeStepMinutes * 60.0;
    const int sub = 50;
    auto in = [&](double t) {
      const double x = t / dt + 1;
      const long i = static_cast<long>(std::floor(x));
      if (i + 1 >= static_cast<long>(inflow.size())) return 0.0;
      return inflow[i] + (x - i) * (inflow[i + 1] - inflow[i]);
    };
    auto dH = [&](double t, double H) { return (in(t) - Outflow(w, h, H)) / area; };
    Peak p;
    double H = kBottom;
    const double tEnd = dt * (static_cast<double>(inflow.size()) + 120);
    for (double t = 0; t < tEnd; t += dt / sub) {
      const double k = dt / sub;
      const double k1 = dH(t, H), k2 = dH(t + k / 2, H + k / 2 * k1), k3 = dH(t + k / 2, H + k / 2 * k2),
                   k4 = dH(t + k, H + k * k3);
      H = std::max(kBottom, H + k / 6 * (k1 + 2 * k2 + 2 * k3 + k4));
      if (H > p.level) p = {H, Outflow(w, h, H)};
    }
    return p;
  }
};

// Each search, each condition alone or both, each ratio: the size found is the smallest that
// meets the conditions by the test's routine, the next smaller one fails them, and the panel
// and the results are those of the size found.
TEST_F(SearchRoutingTest, SmallestOrificeThroughTheRouting) {
  struct Case {
    const char* name;
    int mode;      // AutoCalcLimitMode
    int ratioH, ratioW;
    float target;  // the size the conditions are set around
    bool levelBinds, dischargeBinds;
  } cases[] = {
      {"HWL and Qc, HWL binds, 1:1", 1, 1, 1, 0.22f, true, false},
      {"HWL and Qc, HWL binds, 1:2", 1, 1, 2, 0.30f, true, false},
      {"HWL alone, 1:1", 2, 1, 1, 0.25f, true, false},
      {"HWL alone, 1:2", 2, 1, 2, 0.33f, true, false},
      {"Qc alone, 1:1", 3, 1, 1, 0.10f, false, true},
      {"Qc alone, 1:2", 3, 1, 2, 0.10f, false, true},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    SetUp();
    AutoCalcLimitMode = cs.mode;
    AutoOrificeRatioHeight = static_cast<vb::Single>(cs.ratioH);
    AutoOrificeRatioWidth = static_cast<vb::Single>(cs.ratioW);
    const double ratio = static_cast<double>(cs.ratioH) / cs.ratioW;
    auto heightOf = [&](double w) { return std::floor(ratio * w * 1000 + 0.5) / 1000; };
    SetCrest(13.5);  // no spill while the sizes are measured
    Calculate();
    const double s = cs.target;
    const Peak at = Routine(s, heightOf(s)), below = Routine(s - 0.01, heightOf(s - 0.01));
    if (cs.levelBinds) {
      // the crest between the peaks of the size and of the next smaller one
      SetCrest(std::floor((at.level + below.level) / 2 * 1000 + 0.5) / 1000);
      // a limit the size meets, which counts only where both conditions are checked
      PondAllowableDischarge(1, 1) = static_cast<vb::Single>(cs.mode == 1 ? at.discharge * 1.3 : at.discharge * 0.8);
    } else {
      SetCrest(at.level - 0.2);  // small openings spill, and every one overtops the HWL
      PondAllowableDischarge(1, 1) = static_cast<vb::Single>(Routine(s, heightOf(s)).discharge * 1.05);
    }
    Calculate();
    ASSERT_GT(Routine(s, heightOf(s)).discharge, 0);
    warnings.clear();
    Search(2);
    ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_NEAR(PondCalcOutletWidth(1, 1, 1, 1), s, 1e-6);
    EXPECT_NEAR(PondCalcOutletHeight(1, 1, 1, 1), heightOf(s), 1e-6);
    // the results left are the routing of the size found, as the routine has them
    const Peak mine = Routine(s, heightOf(s));
    EXPECT_NEAR(PondMaxLevel(1, 1, 1), mine.level, 0.01);
    EXPECT_NEAR(PondMaxDischarge(1, 1, 1), mine.discharge, mine.discharge * 0.02);
    if (cs.levelBinds) {
      EXPECT_LE(PondMaxLevel(1, 1, 1), Crest());
      EXPECT_GT(Routine(s - 0.01, heightOf(s - 0.01)).level, Crest());
    }
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back(), "条件を満たす値が見つかりません");
    EXPECT_EQ(warnings.back().rfind("□", 0), 0u) << warnings.back();  // the size on the message label
  }
}

// A pond of two assumed cases whose adopted case is the second: the search sizes that case's
// orifice, leaves the first as entered, and its caption and panel show the case searched.
TEST_F(SearchRoutingTest, TheAdoptedCaseIsSearchedAndShown) {
  PondCaseCount(1, 1) = 2;
  for (int slot : {1, 11}) {
    const int working = slot == 11 ? 2 : 1;
    PondOutletType(1, 1, slot, 2) = PondOutletType(1, 1, slot, 1);
    PondOutletWidth(1, 1, slot, 2) = slot == 1 ? 0.4f : PondOutletWidth(1, 1, slot, 1);
    PondOutletHeight(1, 1, slot, 2) = slot == 1 ? 0.4f : PondOutletHeight(1, 1, slot, 1);
    PondFacilityCoef(1, 1, slot, 2) = PondFacilityCoef(1, 1, slot, 1);
    PondOutletC2(1, 1, slot, 2) = PondOutletC2(1, 1, slot, 1);
    PondCalcOutletType(1, 1, working, 2) = PondCalcOutletType(1, 1, working, 1);
  }
  std::vector<std::string> levels;
  Controls().showAutoResults = [&](const std::string&, const std::string&, const std::string& h,
                                   const std::string&) { levels.push_back(h); };
  SetCrest(13.5);
  Calculate();
  const Peak at = Routine(0.22, 0.22), below = Routine(0.21, 0.21);
  SetCrest(std::floor((at.level + below.level) / 2 * 1000 + 0.5) / 1000);
  Calculate();
  PondAdoptedCase(1, 1) = 2;
  warnings.clear();
  Search(2);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  EXPECT_FLOAT_EQ(PondCalcOutletWidth(1, 1, 1, 2), 0.22f);
  EXPECT_FLOAT_EQ(PondCalcOutletWidth(1, 1, 1, 1), 0.3f);
  EXPECT_EQ(AutoSearchCase, 2);
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.back(), "□0.220×0.220(m)");
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels.back(), vb::Format(PondMaxLevel(1, 1, 2), LevelFormat.c_str()));
  EXPECT_NEAR(PondMaxLevel(1, 1, 2), at.level, 0.01);
}

// Both conditions where the size that keeps the level under the HWL already lets out more than
// the allowable discharge: no size meets them, the message says so, nothing else is said.
TEST_F(SearchRoutingTest, NoOrificeMeetsBothConditions) {
  SetCrest(13.5);
  Calculate();
  const Peak at = Routine(0.22, 0.22), below = Routine(0.21, 0.21);
  SetCrest(std::floor((at.level + below.level) / 2 * 1000 + 0.5) / 1000);
  PondAllowableDischarge(1, 1) = static_cast<vb::Single>(at.discharge * 0.7);
  Calculate();
  warnings.clear();
  Search(2);
  EXPECT_EQ(DataErrorState, 0);
  EXPECT_TRUE(messages.empty());
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.back(), "条件を満たす値が見つかりません");
}

// The given section: one routing of the size as it stands in the working data.
TEST_F(SearchRoutingTest, GivenSectionThroughTheRouting) {
  Calculate();
  PondCalcOutletWidth(1, 1, 1, 1) = 0.25f;
  PondCalcOutletHeight(1, 1, 1, 1) = 0.2f;
  Search(4);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  const Peak mine = Routine(0.25, 0.2);
  EXPECT_NEAR(PondMaxLevel(1, 1, 1), mine.level, 0.01);
  EXPECT_NEAR(PondMaxDischarge(1, 1, 1), mine.discharge, mine.discharge * 0.02);
}

// The progress bar of a search hears of each routing's percentages once each, rising, however
// many steps the routing takes (a step's percentage repeats over many steps).
TEST_F(SearchRoutingTest, EachRoutingReportsEachPercentageOnce) {
  TimeStepMinutes = 0.1f;  // many steps to each percentage
  CutOffMultiple = 2;      // the settings' default (with 0 the bar stands at its end at once)
  Calculate();
  std::vector<std::vector<int>> heard;
  auto real = Services().dispatchPondRouting;
  Services().dispatchPondRouting = [&](vb::Integer m, const ProgressCallback& p, vb::Integer f) {
    heard.emplace_back();
    real(m, p, f);
  };
  Controls().setProgress = [&](int v) {
    if (!heard.empty()) heard.back().push_back(v);
  };
  SetCrest(10.5);  // the first sizes overtop it: several trials
  Search(2);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  ASSERT_GE(heard.size(), 2u);
  ASSERT_GT(PondStepCount(1, 1), 300);
  for (size_t r = 0; r < heard.size(); ++r) {
    SCOPED_TRACE("routing " + std::to_string(r + 1));
    // the values after a routing's last step are the search's own resets to 0
    std::vector<int> own(heard[r].begin(), std::find(heard[r].begin() + 1, heard[r].end(), 0));
    ASSERT_GE(own.size(), 2u) << ::testing::PrintToString(heard[r]);
    EXPECT_TRUE(std::adjacent_find(own.begin(), own.end(), std::greater_equal<int>()) == own.end());
  }
}

// A trial of the search ends once its peaks are settled (past the inflow, the level falling), with
// the peaks the whole routing gives, bit for bit; the figures the search leaves are those of the
// whole routing of the values found.
TEST_F(SearchRoutingTest, TrialsEndWithTheirPeaksAndTheResultIsRoutedWhole) {
  for (int state : {2, 3}) {
    SCOPED_TRACE(state == 2 ? "smallest orifice" : "smallest pond");
    SetUp();
    double crest = 10.5;  // the first sizes overtop it: several trials
    if (state == 3) {     // a crest the pond meets 40 % smaller
      SetCrest(13.5);
      Calculate();
      crest = std::floor(Routine(0.3, 0.3, -40).level * 1000 + 0.5) / 1000;
    }
    CutOffMultiple = 2;  // the settings' default: the pond has long drained when the run ends
    TimeStepMinutes = 5;
    SetCrest(crest);
    Calculate();
    struct Trial {
      bool cutShort;
      long end;
      double level, discharge, volume;
    };
    std::vector<Trial> trials;
    auto real = Services().dispatchPondRouting;
    Services().dispatchPondRouting = [&](vb::Integer m, const ProgressCallback& p, vb::Integer f) {
      real(m, p, f);
      if (!RouteForPeaksOnly) return;
      trials.push_back({RoutingCutShort, PondCaseEndStep(1, 1, 1), PondMaxLevel(1, 1, 1), PondMaxDischarge(1, 1, 1),
                        PondMaxVolume(1, 1, 1)});
      RouteForPeaksOnly = false;
      real(m, p, f);
      RouteForPeaksOnly = true;
      EXPECT_EQ(PondMaxLevel(1, 1, 1), trials.back().level);
      EXPECT_EQ(PondMaxDischarge(1, 1, 1), trials.back().discharge);
      EXPECT_EQ(PondMaxVolume(1, 1, 1), trials.back().volume);
      if (trials.back().cutShort) EXPECT_LT(trials.back().end, PondCaseEndStep(1, 1, 1));
    };
    Search(state);
    ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
    ASSERT_GE(trials.size(), 2u);
    EXPECT_TRUE(std::all_of(trials.begin(), trials.end(), [](const Trial& t) { return t.cutShort; }));
    // the search's figures against one more whole routing of what it found
    EXPECT_FALSE(RoutingCutShort);
    const long N = PondStepCount(1, 1), end = PondCaseEndStep(1, 1, 1);
    std::vector<double> levels, outflows;
    for (long t = 1; t <= N; ++t) {
      levels.push_back(RouteLevelSeries(t, 1));
      outflows.push_back(PondRoutedOutflow(1, 1, 1, t));
    }
    Services().dispatchPondRouting = real;
    CurrentCase = 1;
    real(0, nullptr, 0);
    EXPECT_EQ(PondCaseEndStep(1, 1, 1), end);
    for (long t = 1; t <= N; ++t) {
      ASSERT_EQ(RouteLevelSeries(t, 1), levels[t - 1]) << t;
      ASSERT_EQ(PondRoutedOutflow(1, 1, 1, t), outflows[t - 1]) << t;
    }
  }
}

// The smallest pond, enlarging and shrinking, bound by the HWL or by the allowable discharge:
// the rate found is the routine's crossing rate.
TEST_F(SearchRoutingTest, SmallestPondThroughTheRouting) {
  struct Case {
    const char* name;
    double rate;  // the crossing the conditions are set around (%)
    bool levelBinds;
  } cases[] = {
      {"shrink, HWL", -40, true},
      {"enlarge, HWL", 35, true},
      {"shrink, Qc", -30, false},
      {"enlarge, Qc", 45, false},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    SetUp();
    SetCrest(13.5);
    Calculate();
    const Peak at = Routine(0.3, 0.3, cs.rate);
    if (cs.levelBinds) SetCrest(std::floor(at.level * 1000 + 0.5) / 1000);
    else PondAllowableDischarge(1, 1) = static_cast<vb::Single>(at.discharge);
    Calculate();
    // the routine's crossing: the smallest rate at which the pond meets both conditions
    auto meets = [&](double r) {
      const Peak p = Routine(0.3, 0.3, r);
      return p.level <= Crest() && (HasNoDischargeLimit(PondAllowableDischarge(1, 1)) ||
                                    p.discharge <= PondAllowableDischarge(1, 1));
    };
    double lo = -99, hi = 200;
    while (hi - lo > 0.001) (meets((lo + hi) / 2) ? hi : lo) = (lo + hi) / 2;
    Search(3);
    ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(AutoTableDirection, cs.rate > 0 ? 1 : -1);
    EXPECT_NEAR(AutoTableChangeRate, hi, 0.1);
    EXPECT_NE(warnings.back(), "条件を満たす値が見つかりません");
    EXPECT_DOUBLE_EQ(PondWorkArea(1, 1, 2), std::floor((AutoTableChangeRate / 100.0 + 1) * kArea * 1000 + 0.5) / 1000);
    const Peak mine = Routine(0.3, 0.3, AutoTableChangeRate);
    EXPECT_NEAR(PondMaxLevel(1, 1, 1), mine.level, 0.01);
  }
}

// A pond that meets the conditions however far it shrinks: the search stops before an area
// reaches 0, says that no value was found and leaves no area of 0 or below in the table.
TEST_F(SearchRoutingTest, SmallestPondStopsBeforeTheAreaIsGone) {
  PondAllowableDischarge(1, 1) = 100;
  PondInflowSeries(1, 1, 1) = 0;
  PondCatchmentArea(1, 1) = 0.01;  // a trickle the orifice always passes
  Calculate();
  warnings.clear();
  Search(3);
  EXPECT_EQ(DataErrorState, 0);
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.back(), "条件を満たす値が見つかりません");
  EXPECT_GT(AutoTableChangeRate, -100);
  for (int r = 1; r <= PondHfvRecalcRows(1, 1); ++r) EXPECT_GT(PondWorkArea(1, 1, r), 0) << r;
}

// A routing that fails inside the search ends the search at once: its one message, no more
// routings, and the error state that keeps the driver from handing the trial on.
TEST_F(SearchRoutingTest, RoutingFaultEndsTheSearch) {
  Calculate();
  int routings = 0;
  auto real = Services().dispatchPondRouting;
  Services().dispatchPondRouting = [&](vb::Integer m, const ProgressCallback& p, vb::Integer f) {
    ++routings;
    // the third trial cannot be computed: the routing stops with its message
    if (routings == 3) DischargeRoundScale = 0;
    real(m, p, f);
  };
  SetCrest(10.5);  // the first sizes overtop it
  Search(2);
  EXPECT_EQ(routings, 3);
  EXPECT_EQ(DataErrorState, 1);
  EXPECT_EQ(messages.size(), 1u);
  for (const auto& w : warnings) EXPECT_NE(w, "条件を満たす値が見つかりません");
}

}  // namespace
}  // namespace enginetest
