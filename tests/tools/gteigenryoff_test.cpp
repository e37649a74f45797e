#include "tools/gteigenryoff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/report_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/simple_sheet_values.h"
#include "model/tool_record_data.h"
#include "platform/forms/screen_driver.h"
#include "tools/gkaninp.h"
#include "tools/facility_grid_fixture.h"
#include "tools/gkaninpoff.h"
#include "tools/heading_check.h"
#include "ui/common/show_screen.h"

namespace {

using namespace model;
using tools::GteigenryoffForm;
using gridtest::Edit;

const vb::Long kGreen = vb::RGB(0, 255, 0);

void ClearSubAreas() {
  for (long n = 1; n <= kSimpleRows; ++n) {
    SimpleRowZone(n) = 0;
    SimpleFacilityNames(n) = "";
    SimpleComboArea(n) = 0;
    SimpleRowRunoffCoef(n) = 0;
    SimpleRowMasuQ(n) = SimpleRowMasuCount(n) = SimpleRowTrenchQ(n) = SimpleRowTrenchLength(n) = 0;
    SimpleRowPavingQ(n) = SimpleRowPavingArea(n) = 0;
  }
  SimpleCombinedRows = 0;
}

class GteigenryoffTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    ui::StubbedScreens().insert({"Gkaninp", "Gkaninpoff", "Gkanshurui", "FileDialog"});
    ClearSubAreas();
    SimpleCalcType = 3;
    SimpleOnSite = 2;
    SimpleFcFormula = 0;
    SimpleMixedRunoffCoef = 0;
    SimpleFc = SimpleRcc = 0;
    CalcContext = 0;
    SkipResultPreview = 0;
  }
  void TearDown() override {
    ClearSubAreas();
    apptest::AppTest::TearDown();
  }
  std::string Open(vb::ScreenDriver& ui, const std::function<void(GteigenryoffForm&)>& script) {
    return gridtest::OpenGridScreen(ui, tools::Gteigenryoff, script);
  }
  static void Row(long n, int zone, double area, float coef, double masuQ = 0, double masuCount = 0) {
    SimpleRowZone(n) = static_cast<vb::Integer>(zone);
    SimpleComboArea(n) = area;
    SimpleRowRunoffCoef(n) = coef;
    SimpleRowMasuQ(n) = masuQ;
    SimpleRowMasuCount(n) = masuCount;
    if (n > SimpleCombinedRows) SimpleCombinedRows = static_cast<vb::Integer>(n);
  }
};

TEST_F(GteigenryoffTest, OffSiteHeadingsEntryOrderAndTotals) {
  vb::ScreenDriver ui;
  Open(ui, [&](GteigenryoffForm& f) {
    EXPECT_EQ(f.Label36.Caption(), "１．浸透処理区域と直接流出域が混在する場合の条件１");
    EXPECT_EQ(f.Label13.BackColor(), kGreen);
    EXPECT_EQ(f.Label28.BackColor(), kGreen);
    EXPECT_NE(f.Label16.BackColor(), kGreen);
    EXPECT_TRUE(f.Label6[1].Visible());
    EXPECT_TRUE(f.OffSiteLines[0].Visible());
    EXPECT_FALSE(f.OnSiteLines[0].Visible());
    EXPECT_EQ(SimpleCombinedRows, 1);  // an empty table shows one row
    EXPECT_EQ(SimpleRowZone(1), 2);
    ui.SaveScreenshot(f, "Gteigenryoff");
    // A direct-runoff row: zone, name, area, coefficient, then the next row.
    Edit(ui, f, 0, 1, "2");
    EXPECT_EQ(f.fa.Col(), 2);
    EXPECT_NE(f.Label17.BackColor(), kGreen);
    Edit(ui, f, 0, 2, "道路");
    Edit(ui, f, 0, 3, "12.5");
    EXPECT_EQ(SimpleComboArea(1), 13);
    Edit(ui, f, 0, 4, "0.9");
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 1);
    EXPECT_EQ(f.Label6[1].Caption(), "      13");
    EXPECT_EQ(SimpleCombinedRows, 1);
    // An infiltration-treated row goes on past its coefficient to the facilities.
    Edit(ui, f, 1, 1, "1");
    EXPECT_EQ(f.Label17.BackColor(), kGreen);
    EXPECT_EQ(f.Label45.BackColor(), kGreen);
    Edit(ui, f, 1, 3, "-2.5");  // an area is never negative: refused, the row keeps 0
    EXPECT_EQ(SimpleComboArea(2), 0);
    Edit(ui, f, 1, 3, "100");
    Edit(ui, f, 1, 4, "0.5");
    EXPECT_EQ(f.fa.Col(), 5);
    Edit(ui, f, 1, 8, "12.5");
    EXPECT_DOUBLE_EQ(SimpleRowTrenchLength(2), 12.5);
    EXPECT_EQ(f.fa.TextMatrix(1, 8), "   13");
    EXPECT_EQ(f.Label6[0].Caption(), "     100");
    EXPECT_EQ(SimpleCombinedRows, 2);
    // A zone of neither kind is refused and leaves the headings as they are; an empty name takes a
    // default.
    Edit(ui, f, 2, 1, "3");
    EXPECT_EQ(SimpleRowZone(3), 0);
    EXPECT_EQ(f.Label17.BackColor(), kGreen);
    Edit(ui, f, 2, 2, "");
    EXPECT_EQ(SimpleFacilityNames(3), "区域-3");
    Edit(ui, f, 2, 1, "0");
    EXPECT_EQ(SimpleRowZone(3), 2);
  });
}

TEST_F(GteigenryoffTest, OnSiteRowsAreInfiltrationTreatedAtOnce) {
  SimpleOnSite = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](GteigenryoffForm& f) {
    EXPECT_EQ(f.Label36.Caption(), "浸透施設の条件");
    EXPECT_NE(f.Label13.BackColor(), kGreen);
    EXPECT_NE(f.Label28.BackColor(), kGreen);
    EXPECT_EQ(f.Label25.BackColor(), kGreen);
    EXPECT_EQ(f.Label16.BackColor(), kGreen);
    EXPECT_FALSE(f.Label6[1].Visible());
    EXPECT_TRUE(f.Label37.Visible());
    EXPECT_FALSE(f.Label2.Visible());
    // The sketch: the pond right under the facility, no direct-runoff branch.
    EXPECT_TRUE(f.OnSiteLines[0].Visible());
    EXPECT_FALSE(f.OffSiteLines[0].Visible());
    EXPECT_TRUE(f.SketchLines[0].Visible());
    ui.SaveScreenshot(f, "Gteigenryoff on site");
    // A second row, never given a zone, counts as soon as it is filled.
    Edit(ui, f, 1, 3, "500");
    Edit(ui, f, 1, 4, "0.8");
    EXPECT_EQ(SimpleRowRunoffCoef(2), 0);
    EXPECT_EQ(f.fa.TextMatrix(1, 4), "");
    Edit(ui, f, 1, 5, "0.5");
    EXPECT_EQ(SimpleRowZone(2), 1);
    EXPECT_EQ(SimpleCombinedRows, 2);
    EXPECT_EQ(f.Label6[0].Caption(), "     500");
    Edit(ui, f, 1, 1, "2");
    EXPECT_EQ(SimpleRowZone(2), 1);  // on site every zone is 1
  });
}

TEST_F(GteigenryoffTest, ClearingAndRowEditsRecomputeTheTotals) {
  Row(1, 1, 3000, 0.9f, 0.5, 10);
  Row(2, 2, 7000, 0.5f);
  vb::ScreenDriver ui;
  Open(ui, [&](GteigenryoffForm& f) {
    EXPECT_EQ(f.Label6[0].Caption(), "    3000");
    EXPECT_EQ(f.Label9[0].Caption(), "   10");
    EXPECT_EQ(AreaTotalsDone, 1);
    f.fa.Select(0, 1);
    ui.Focus(f.fa);
    GridCurrentRow = 1;
    ui.Click(f.Command9);  // row 1 deleted: only the direct-runoff row stays
    EXPECT_EQ(f.Label6[0].Caption(), "       0");
    EXPECT_EQ(f.Label6[1].Caption(), "    7000");
    EXPECT_EQ(f.fa.TextMatrix(1, 3), "");
    ui.Click(f.Command10);
    EXPECT_EQ(f.Label6[1].Caption(), "       0");
    EXPECT_EQ(SimpleComboAreaTotal, 0);
    EXPECT_EQ(AreaTotalsDone, 0);
  });
}

// Row 3 is typed without its coefficient, so the totals count rows 1 and 2 only; the row commands
// still act on it and move it with the others (it shows blank past the count, as on opening).
TEST_F(GteigenryoffTest, RowCommandsActOnARowTheTotalsDoNotCount) {
  struct Case {
    const char* what;
    bool insert;
    long cursorRow;   // 1-based
    long partialRow;  // where the typed area lands (0: deleted)
    long count;
  };
  const Case cases[] = {
      {"delete the uncounted row", false, 3, 0, 2},
      {"insert at the uncounted row", true, 3, 4, 2},
      {"delete a counted row above it", false, 1, 2, 1},
      {"insert above every row", true, 1, 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSubAreas();
    Row(1, 1, 3000, 0.9f, 0.5, 10);
    Row(2, 2, 7000, 0.5f);
    vb::ScreenDriver ui;
    Open(ui, [&](GteigenryoffForm& f) {
      Edit(ui, f, 2, 1, "2");
      Edit(ui, f, 2, 3, "500");
      ASSERT_EQ(SimpleCombinedRows, 2);
      f.fa.Select(c.cursorRow - 1, 1);
      ui.MouseUp(f.fa, vb::vbLeftButton, 0, 0, 0);
      ui.Click(c.insert ? f.Command8 : f.Command9);
      EXPECT_EQ(SimpleCombinedRows, c.count);
      long at = 0;
      for (long n = 1; n <= kSimpleRows; ++n)
        if (SimpleComboArea(n) == 500) at = n;
      EXPECT_EQ(at, c.partialRow);
      if (at != 0) EXPECT_EQ(SimpleRowZone(at), 2);
    });
    EXPECT_TRUE(ui.MessageTexts().empty());
  }
}

// A zone other than 0, 1 or 2, a coefficient outside 0 to 1 or no number is refused with a word
// and the value before stays.
TEST_F(GteigenryoffTest, NumbersBeyondTheCellTypeAreRefused) {
  Row(1, 2, 5000, 0.5f);
  const std::string zone = "流域区分は\r\n1(浸透処理区域)か2(直接流出域)を入力のこと";
  const std::string coefficient = "流出係数は\r\n0～1の数値を入力のこと";
  const struct {
    long col;
    const char* text;
    std::string message;
  } cases[] = {{1, "40000", zone},
               {1, "-40000", zone},
               {1, "abc", "流域区分は\r\n数値を入力のこと"},
               {4, "1e39", coefficient},
               {4, "-1e39", "流出係数は\r\n０以上の数値を入力のこと"},
               {4, "1.5", coefficient}};
  for (const auto& c : cases) {
    vb::ScreenDriver ui;
    Open(ui, [&](GteigenryoffForm& f) {
      Edit(ui, f, 0, c.col, c.text);
      EXPECT_EQ(SimpleRowZone(1), 2) << c.text;
      EXPECT_FLOAT_EQ(SimpleRowRunoffCoef(1), 0.5f) << c.text;
      EXPECT_EQ(f.fa.TextMatrix(0, c.col), c.col == 1 ? "2" : "0.500") << c.text;
      EXPECT_EQ(f.Label6[1].Caption(), "    5000") << c.text;
    });
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{c.message}) << c.text;
  }
}

TEST_F(GteigenryoffTest, FcFormulaChoiceRecomputesAtOnce) {
  Row(1, 1, 10000, 0.5f, 10, 10);  // Q = 100 m³/hr over 1 ha
  vb::ScreenDriver ui;
  Open(ui, [&](GteigenryoffForm& f) {
    const double plain = SimpleFc;
    EXPECT_GT(plain, 0);
    ui.Click(f.Option11[1]);
    EXPECT_EQ(SimpleFcFormula, 1);
    EXPECT_NEAR(SimpleFc, plain / 0.5, 1e-6);
  });
}

// Q/(10·f·A) has no value while the treated zone's f1 is 0: the choice and "次画面" say so,
// and the rows stay as entered.
TEST_F(GteigenryoffTest, FcFormulaWithoutF1IsRefused) {
  Row(1, 1, 10000, 0, 10, 10);
  Row(2, 2, 5000, 0.5f);
  const std::vector<std::string> refused = {"浸透処理区域の流出係数f1＞0の数値を入力のこと"};
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](GteigenryoffForm& f) {
    ui.Click(f.Option11[1]);
    EXPECT_EQ(ui.MessageTexts(), refused);
    ui.ClearRecord();
    ui.Click(f.Command21);
    EXPECT_EQ(ui.MessageTexts(), refused);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(SimpleComboArea(1), 10000);
    EXPECT_EQ(SimpleRowMasuCount(1), 10);
    ui.ClearRecord();
    ui.Click(f.Option11[0]);  // Q/(10·A) needs no f1
    EXPECT_TRUE(ui.MessageTexts().empty());
    EXPECT_DOUBLE_EQ(SimpleFc, 10.0);
  });
  EXPECT_EQ(next, "");
}

TEST_F(GteigenryoffTest, NextRefusesMissingDataAndClearsRowsNotKept) {
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](GteigenryoffForm& f) { ui.Click(f.Command21); }), "");
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"必要なデータを入力してください"});

  Row(1, 2, 5000, 0.5f);
  Row(2, 3, 2000, 0.9f);                // a zone of neither kind
  Row(3, 1, 0, 0.9f, 1, 1);             // no area
  SimpleFacilityNames(2) = "畑";
  vb::ScreenDriver next;
  EXPECT_EQ(Open(next, [&](GteigenryoffForm& f) { next.Click(f.Command21); }), "Gkaninpoff");
  EXPECT_TRUE(next.MessageTexts().empty());
  EXPECT_EQ(SimpleRowZone(1), 2);
  EXPECT_EQ(SimpleRowZone(2), 0);
  EXPECT_EQ(SimpleFacilityNames(2), "");
  EXPECT_EQ(SimpleRowMasuQ(3), 0);
  EXPECT_EQ(SimpleComboAreaTotal, 5000);
  EXPECT_EQ(SimpleFc, 0);  // no infiltration-treated area
  EXPECT_EQ(LeavingByButton, 0);
}

TEST_F(GteigenryoffTest, OpenEditGoesWithTheButtons) {
  Row(1, 2, 5000, 0.5f);
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](GteigenryoffForm& f) {
    f.fa.Select(0, 3);
    ui.Focus(f.fa);
    ui.Type(f.fa, "8");
    ui.Type("000");
    EXPECT_TRUE(f.Text.Visible());
    ui.Click(f.Command21);
  });
  EXPECT_EQ(next, "Gkaninpoff");
  EXPECT_EQ(SimpleComboArea(1), 8000);
  EXPECT_EQ(SimpleComboAreaTotal, 8000);
}

TEST_F(GteigenryoffTest, OnToConditionTwoWithTheTotals) {
  ui::StubbedScreens().erase("Gkaninpoff");
  ui::StubbedScreens().insert({"Gkanoffgraph", "Gteigenryoff"});  // only the road back is followed
  Row(1, 1, 5000, 0.9f, 0.5, 10);
  Row(2, 2, 5000, 0.5f);
  SimpleRainA = 5000, SimpleRainB = 40, SimpleExponentN = SimpleExponentM = 1;
  SimpleAllowableDischarge = 0.05f;
  SimpleIntensityStandard = 0;
  SimpleArrivalPitchMinutes = 10, SimpleDurationMinutes = 60, SimpleZ = 2;  // r = 100 at t = 10 min
  SimpleTiUnit = 1, SimpleTiUnitFactor = 1;
  vb::ScreenDriver ui;
  bool reached = false;
  ui.OnModal<tools::GkaninpoffForm>([&](tools::GkaninpoffForm& g) {
    reached = true;
    EXPECT_EQ(g.Label42.Caption(), "    0.125");  // 0.9 · 100 · 0.5 / 360
    ui.Click(g.Command20);
  });
  Open(ui, [&](GteigenryoffForm& f) {
    ui.Click(f.Command21);
    EXPECT_FALSE(f.Loaded());
  });
  EXPECT_TRUE(reached);
  EXPECT_EQ(ui::LastScreenName, "Gteigenryoff");
  SimpleRainA = 0, SimpleExponentN = SimpleExponentM = 0, SimpleAllowableDischarge = 0;
  SimpleArrivalPitchMinutes = SimpleDurationMinutes = SimpleZ = 0;
}

// On site the storage screen takes the zone's infiltration over: 99 m³/hr on 12000 m² is
// Fc = 8.25 mm/hr, and with rc/Z = 0.1·360/1.2/1.25 = 24 the volume (5000/(ti+40) − 32.25)·0.2·ti
// is largest at ti = 38.75 min: 242 m³ (315 without the facilities).
TEST_F(GteigenryoffTest, OnSiteStorageComputesWithTheZonesInfiltration) {
  ui::StubbedScreens().erase("Gkaninp");
  ui::StubbedScreens().insert({"Gatomenu", "Ghaisui", "Gteigenryoff"});
  SimpleOnSite = 1;
  SimpleInfilZoneQ = 0;
  Row(1, 1, 12000, 0, 0.5, 198);
  SimpleArea = 1.2, SimpleRunoffCoef = 1;
  SimpleRainA = 5000, SimpleRainB = 40, SimpleExponentN = SimpleExponentM = 1;
  SimpleIntensityStandard = 0;
  SimpleAllowableDischarge = 0.1f, SimpleZ = 1.25f;
  SimpleDurationMinutes = 120, SimpleTiUnit = 1, SimpleTiUnitFactor = 1;
  vb::ScreenDriver ui;
  bool reached = false;
  ui.OnModal<tools::GkaninpForm>([&](tools::GkaninpForm& g) {
    reached = true;
    EXPECT_DOUBLE_EQ(SimpleFc, 8.25);
    EXPECT_FLOAT_EQ(SimpleCutIntensity, 32.25f);
    EXPECT_EQ(g.Label19[0].Caption(), "       242");
    g.Unload();
  });
  Open(ui, [&](GteigenryoffForm& f) { ui.Click(f.Command21); });
  EXPECT_TRUE(reached);
  EXPECT_DOUBLE_EQ(SimpleComboSum, 99);
  SimpleRainA = 0, SimpleExponentN = SimpleExponentM = 0, SimpleAllowableDischarge = 0;
  SimpleDurationMinutes = SimpleZ = 0, SimpleArea = 0;
}

// The grid's headings break between words and show whole, off site and on site; the units' raised
// 3 stand in the blanks after their m.
TEST_F(GteigenryoffTest, HeadingsWholeAndTheirRaisedThrees) {
  for (int site : {2, 1}) {
    SCOPED_TRACE(site);
    SimpleOnSite = static_cast<vb::Integer>(site);
    vb::ScreenDriver ui;
    Open(ui, [&](GteigenryoffForm& f) {
      for (vb::Label* l : {&f.Label36, &f.Label23, &f.Label13, &f.Label25, &f.Label27, &f.Label28, &f.Label16,
                           &f.Label17, &f.Label18, &f.Label14})
        labeltest::ExpectLinesFit(*l);
      labeltest::ExpectRaisedThreeInItsBlank(f.Label45, f.Label17, "ますQ(m");
      labeltest::ExpectRaisedThreeInItsBlank(f.Label46, f.Label18, "ﾄﾚﾝﾁQ(m");
      labeltest::ExpectRaisedThreeInItsBlank(f.Label47, f.Label14, "舗装Q(m");
      if (site == 2) ui.SaveScreenshot(f, "Gteigenryoff_heads");
    });
  }
}

}  // namespace
