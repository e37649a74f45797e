/*
 * Checks the planned sediment volumes for two methods: PtaisaKkeisan() works year by year over a
 * development period, PtaisaJkeisan() gives one yearly figure. Both read item counts, unit volumes
 * and areas from global tables and write volumes, totals and LastSedimentVolume back to globals,
 * so SetUp() dimensions every table and resets the results first. The remaining tests cover
 * counting the years that hold areas and filling in default items.
 */
#include "calc/planned_sediment.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/model_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/tool_record_data.h"

namespace {

using namespace model;
using Values = std::vector<double>;

class PlannedSedimentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SedimentArea.ReDim(kSedimentItems, kSedimentYears);
    SedimentUnitVolume.ReDim(kSedimentNames);
    SedimentLandUseNames.ReDim(kSedimentNames);
    SedimentItemAnnualVolume.ReDim(5, kSedimentCumYears);
    SedimentItemCumVolume.ReDim(5, kSedimentCumYears);
    SedimentItemCumArea.ReDim(5, kSedimentCumYears);
    SedimentPlannedVolume.ReDim(kSedimentCumYears);
    SedimentCumVolume.ReDim(kSedimentCumYears);
    SedimentTotalArea.ReDim(kSedimentCumYears);
    SedimentCumArea.ReDim(kSedimentCumYears);
    SedimentMaxAnnualVolume = 0;
    SedimentMaxAnnualYear = 0;
    // -1 is no possible result of these inputs, so a test can tell an untouched value from a
    // computed 0.
    LastSedimentVolume = -1;
    SkipNextRefresh = 0;
  }
  // Items with their unit volume and the areas of years 1, 2, ...
  static void ZoneData(int nk, const std::vector<std::pair<double, Values>>& items) {
    SedimentItemCount = static_cast<vb::Integer>(items.size());
    SedimentDevelopmentYears = static_cast<vb::Integer>(nk);
    size_t years = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      SedimentUnitVolume(i + 1) = items[i].first;
      for (size_t j = 0; j < items[i].second.size(); ++j) SedimentArea(i + 1, j + 1) = items[i].second[j];
      years = std::max(years, items[i].second.size());
    }
    // The longest row of areas sets the number of years; tests that need another count overwrite
    // it after this call.
    SedimentDesignYears = static_cast<vb::Integer>(years);
  }
  static Values Row(const vb::Array<vb::Double, 1>& a, int years) {
    Values v;
    for (int n = 1; n <= years; ++n) v.push_back(a(n));
    return v;
  }
  static Values ItemRow(const vb::Array<vb::Double, 2>& a, int item, int years) {
    Values v;
    for (int n = 1; n <= years; ++n) v.push_back(a(item, n));
    return v;
  }
};

// Up to year nk, an area counts in full in its own year and is halved for each year that follows;
// every term is rounded before it is added. With 150 per unit and an area of 1 each year, year 3
// gives 150 + 75 + 37.5 rounded to 38, which is 263, and the second item adds 60 + 30 + 15 = 105,
// so the total is 368. Past year nk only the year's own area counts.
TEST_F(PlannedSedimentTest, WorkZoneWorkedExamples) {
  struct Case {
    const char* name;
    int nk;
    std::vector<std::pair<double, Values>> items;
    std::vector<Values> itemAnnual;
    Values annual, cumulative;
    double max;
    float maxYear;
  } cases[] = {
      // Year 4 ties year 3 and does not replace it.
      {"one item", 2, {{150, {1.0, 0.5, 2.0, 2.0}}}, {{150, 150, 300, 300}}, {150, 150, 300, 300}, {150, 300, 600, 900},
       300, 3},
      // 0.4 + 0.4 would round to 1; each term rounds to 0 on its own.
      {"terms rounded alone", 5, {{1, {0.8, 0.4}}}, {{1, 0}}, {1, 0}, {1, 1}, 1, 1},
      {"two items", 3, {{150, {1, 1, 1}}, {20, {3, 3, 3}}}, {{150, 225, 263}, {60, 90, 105}}, {210, 315, 368},
       {210, 525, 893}, 368, 3},
      // After development each year counts its own area alone.
      {"NK 1", 1, {{100, {1, 2, 0.5}}}, {{100, 200, 50}}, {100, 200, 50}, {100, 300, 350}, 200, 2},
  };
  for (const Case& c : cases) {
    // gtest runs SetUp() once per test, so it is repeated here to keep one case's areas and
    // maximum out of the next.
    SetUp();
    ZoneData(c.nk, c.items);
    calc::PtaisaKkeisan();
    const int years = SedimentDesignYears;
    for (size_t i = 0; i < c.itemAnnual.size(); ++i)
      EXPECT_EQ(ItemRow(SedimentItemAnnualVolume, int(i) + 1, years), c.itemAnnual[i]) << c.name;
    EXPECT_EQ(Row(SedimentPlannedVolume, years), c.annual) << c.name;
    EXPECT_EQ(Row(SedimentCumVolume, years), c.cumulative) << c.name;
    EXPECT_EQ(SedimentMaxAnnualVolume, c.max) << c.name;
    EXPECT_EQ(SedimentMaxAnnualYear, c.maxYear) << c.name;
    EXPECT_EQ(LastSedimentVolume, c.cumulative.back()) << c.name;
    EXPECT_EQ(SkipNextRefresh, 1);
  }
}

// Areas are summed without the halving used for volumes: 1 + 3 = 4 each year, accumulating to 12.
TEST_F(PlannedSedimentTest, WorkZoneAreasAndTheirTotals) {
  ZoneData(3, {{150, {1, 1, 1}}, {20, {3, 3, 3}}});
  calc::PtaisaKkeisan();
  EXPECT_EQ(ItemRow(SedimentItemCumArea, 1, 3), (Values{1, 2, 3}));
  EXPECT_EQ(ItemRow(SedimentItemCumVolume, 2, 3), (Values{60, 150, 255}));
  EXPECT_EQ(Row(SedimentTotalArea, 3), (Values{4, 4, 4}));
  EXPECT_EQ(Row(SedimentCumArea, 3), (Values{4, 8, 12}));
}

TEST_F(PlannedSedimentTest, WorkZoneClearsUncountedAreas) {
  ZoneData(2, {{150, {1, 1}}, {150, {1}}});
  // Lowered after ZoneData() set it to 2, so item 2 holds an area that is no longer counted.
  SedimentItemCount = 1;
  SedimentArea(1, 6) = 4;   // after the counted years
  SedimentArea(1, 21) = 9;  // year 21 is held, never counted nor cleared
  SedimentArea(3, 1) = 2;   // an item beyond the count
  SedimentArea(5, 1) = 7;   // the total's slot is not the method's
  calc::PtaisaKkeisan();
  EXPECT_EQ(SedimentArea(1, 6), 0);
  EXPECT_EQ(SedimentArea(2, 1), 0);
  EXPECT_EQ(SedimentArea(3, 1), 0);
  EXPECT_EQ(SedimentArea(1, 21), 9);
  EXPECT_EQ(SedimentArea(5, 1), 7);
  EXPECT_EQ(LastSedimentVolume, 375);  // 150, then 75 + 150
}

// With no design years the areas are still cleared, but earlier cumulative volumes and the year of
// the maximum stay as they were.
TEST_F(PlannedSedimentTest, WorkZoneWithoutYearsChangesNoResult) {
  ZoneData(2, {{150, {1, 1}}});
  SedimentMaxAnnualYear = 7;
  SedimentCumVolume(1) = 55;
  SedimentDesignYears = 0;
  calc::PtaisaKkeisan();
  EXPECT_EQ(SedimentArea(1, 1), 0);
  EXPECT_EQ(SedimentCumVolume(1), 55);
  EXPECT_EQ(LastSedimentVolume, -1);
  EXPECT_EQ(SedimentMaxAnnualVolume, 0);
  EXPECT_EQ(SedimentMaxAnnualYear, 7);
}

TEST_F(PlannedSedimentTest, CountsOutsideTheTablesStayInside) {
  // A count left by the other method or read from a file must not index past the tables.
  ZoneData(1, {{150, {1, 1}}});
  // 50 years are limited to the 20 that are evaluated. Only two of them have an area, 150 each
  // with nk 1, so the cumulative volume is still 300 in year 20.
  SedimentDesignYears = 50;
  SedimentItemCount = 5;
  calc::PtaisaKkeisan();
  EXPECT_EQ(SedimentCumVolume(20), 300);
  EXPECT_EQ(LastSedimentVolume, 300);
  // A negative count acts like no items: the total is 0.
  SedimentItemCount = -3;
  calc::PtaisaJkeisan();
  EXPECT_EQ(SedimentPlannedVolume(1), 0);
}

// A year counts if at least one item in use has a non-zero area in it, and counting stops at the
// first year without one. So 1, 1, 1, 1, 0, 3 gives 4, two items that fill alternate years give 2,
// and an empty first year gives 0. Negative areas count too, and the result never exceeds 20.
TEST_F(PlannedSedimentTest, ZoneYearsCountTheLeadingYears) {
  struct Case {
    int items;
    std::vector<Values> areas;
    int years;
  } cases[] = {
      {1, {{2.5}}, 1},
      {2, {{1, 1, 1, 1, 0, 3}, {0, 0, 0, 0, 0, 0}}, 4},
      {2, {{0, 1}, {1, 0}}, 2},
      {1, {{0, 1}}, 0},
      {1, {Values(20, 1.0)}, 20},
      {1, {Values(22, -1.0)}, 20},
      {2, {{1}, {}}, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    for (size_t i = 0; i < c.areas.size(); ++i)
      for (size_t j = 0; j < c.areas[i].size(); ++j) SedimentArea(i + 1, j + 1) = c.areas[i][j];
    EXPECT_EQ(calc::CountSedimentZoneYears(c.items), c.years);
  }
}

// The factor is 1 + 1/2 + 1/4 and so on with n terms, 1.9375 for 5. 150 * 2.0 * 1.9375 = 581.25 is
// rounded to 581 per item before summing, so 581 + 58 + 0 = 639. At n = 50 the factor is just
// under 2 and the volume rounds to 300.
TEST_F(PlannedSedimentTest, YearlyRemovalWorkedExamples) {
  struct Case {
    int n;
    std::vector<std::pair<double, double>> items;  // Vt, A
    Values volumes;
    double total, area;
  } cases[] = {
      {5, {{150, 2.0}}, {581}, 581, 2},
      {1, {{150, 2.0}}, {300}, 300, 2},
      {50, {{150, 1.0}}, {300}, 300, 1},
      {5, {{150, 2.0}, {20, 1.5}, {1, 0.1}}, {581, 58, 0}, 639, 3.6},
  };
  for (const Case& c : cases) {
    SetUp();
    SedimentDesignYears = static_cast<vb::Integer>(c.n);
    SedimentItemCount = static_cast<vb::Integer>(c.items.size());
    for (size_t i = 0; i < c.items.size(); ++i) {
      SedimentUnitVolume(i + 1) = c.items[i].first;
      SedimentArea(i + 1, 1) = c.items[i].second;
    }
    calc::PtaisaJkeisan();
    for (size_t i = 0; i < c.volumes.size(); ++i) EXPECT_EQ(SedimentItemAnnualVolume(i + 1, 1), c.volumes[i]) << c.n;
    EXPECT_EQ(SedimentPlannedVolume(1), c.total);
    EXPECT_EQ(LastSedimentVolume, c.total);
    EXPECT_DOUBLE_EQ(SedimentTotalArea(1), c.area);
    // Slot 5 of the area table receives the total here, so it is not available for an item.
    EXPECT_DOUBLE_EQ(SedimentArea(5, 1), c.area);
  }
  EXPECT_DOUBLE_EQ(calc::SedimentRemovalFactor(5), 1.9375);
  EXPECT_LT(calc::SedimentRemovalFactor(50), 2.0);
}

// Items past the count lose name, unit volume and area, which leaves 10 + 10 = 20 for the first
// two.
TEST_F(PlannedSedimentTest, YearlyRemovalClearsItemsBeyondTheCount) {
  SedimentItemCount = 2;
  SedimentDesignYears = 1;
  for (int i = 1; i <= 4; ++i) {
    SedimentLandUseNames(i) = "x";
    SedimentUnitVolume(i) = 10;
    SedimentArea(i, 1) = 1;
  }
  calc::PtaisaJkeisan();
  EXPECT_EQ(SedimentLandUseNames(3), "");
  EXPECT_EQ(SedimentUnitVolume(4), 0);
  EXPECT_EQ(SedimentArea(3, 1), 0);
  EXPECT_EQ(SedimentLandUseNames(2), "x");
  EXPECT_EQ(SedimentPlannedVolume(1), 20);
}

// A zero count becomes 4. Defaults depend on the item's position and fill only blank entries: item
// 2 keeps its own name and volume, and item 4 stays empty because the count is 3.
TEST_F(PlannedSedimentTest, DefaultsOfItemsInUse) {
  SedimentItemCount = 0;
  calc::ApplySedimentItemCountDefault();
  EXPECT_EQ(SedimentItemCount, 4);
  SedimentItemCount = 3;
  SedimentUnitVolume(2) = 20;
  SedimentLandUseNames(2) = "畑";
  calc::ApplySedimentItemDefaults();
  EXPECT_EQ(SedimentLandUseNames(1), "開発地");
  EXPECT_EQ(SedimentLandUseNames(2), "畑");
  EXPECT_EQ(SedimentLandUseNames(3), "原地");
  EXPECT_EQ(SedimentLandUseNames(4), "");
  EXPECT_EQ(SedimentUnitVolume(1), 150);
  EXPECT_EQ(SedimentUnitVolume(2), 20);
  EXPECT_EQ(SedimentUnitVolume(4), 0);
}

}  // namespace
