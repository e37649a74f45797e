#include "ui/pond/hfv.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/pond_screen_fixture.h"

namespace {

using ::ui::HfvForm;
using pondtest::Strings;

class HfvTest : public pondtest::PondScreenTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    UseRealScreens();  // these tests drive the screens they lead to
    // These tests follow the road to the start and save screens only.
    SetUpPond("pond.trv  H-F-V");
    ui::StubbedScreens().insert("kadojoken");
    ui::StubbedScreens().insert("Kadohoryusisetu");
    ui::StubbedScreens().insert("Ptaisashurui");  // the sediment tool's own tests drive it
    model::RiverLevelConsidered = 0;
    model::RiverDischargeFormula = 0;
    model::LastSimpleVolume = 0;
    model::PondDataVersion(1, 1) = 6.02F;
    model::PondOutletCount(1, 1) = 1;
    model::PondCaseCount(1, 1) = 1;
    model::PondSillHeight(1, 1, 1) = 10;
    model::PondSillHeight(1, 1, 11) = 12;
    Table({{10, 100}, {11, 200}, {12, 300}});
  }
  // Entered rows of level and area (volumes left 0).
  static void Table(const std::vector<std::pair<double, double>>& rows) {
    for (long r = 1; r <= 100; ++r) model::PondHfvLevel(1, 1, r) = model::PondHfvArea(1, 1, r) = model::PondHfvVolume(1, 1, r) = 0;
    long r = 0;
    for (const auto& [level, area] : rows) {
      ++r;
      model::PondHfvLevel(1, 1, r) = level;
      model::PondHfvArea(1, 1, r) = area;
    }
    model::PondHfvInputRows(1, 1) = static_cast<vb::Integer>(rows.size());
  }
  // A lateral-overflow pond without outlets, its river bed at 8 m.
  static void LateralPondWithoutOutlets(float crest, vb::Integer sediment) {
    model::DesignMode = 1;
    model::PondDesignKind(1, 1) = 12;
    model::PondHasOutlets(1, 1) = 2;
    model::PondRiverBedLevel(1, 1) = 8;
    model::PondSideWeirCrestHeight(1, 1) = crest;
    model::PondSedimentVolumeConsidered(1, 1) = sediment;
    model::PondDischargeToChannel(1, 1) = 2;
    Table({{9.8, 100}, {11, 200}, {12, 300}});
  }
  std::string Open(vb::ScreenDriver& ui, const std::function<void(HfvForm&)>& script) {
    ui.OnModal<::ui::HoryusisetuForm>([&](::ui::HoryusisetuForm& h) { ui.Click(h.Command4); });
    ui.OnModal<::ui::HoryusisetuSintoForm>([&](::ui::HoryusisetuSintoForm& h) { h.Unload(); });
    return PondScreenTest::Open(ui, ::ui::Hfv, script);
  }
};

TEST_F(HfvTest, OrdinaryPondOpensWithDefaultsAndTheComputedVolumes) {
  model::PondHvInputMethod(1, 1) = 3;
  model::PondHfvLevel(1, 1, 1) = 9.8;
  model::PondBottomLevel(1, 1) = 9.5;
  model::PondLevelPitch(1, 1) = 0;
  model::PondSedimentVolumeConsidered(1, 1) = 0;
  model::PondSedimentVolume(1, 1) = 50;
  vb::ScreenDriver ui;
  Open(ui, [&](HfvForm& f) {
    EXPECT_EQ(f.Caption(), "pond.trv  H-F-V");
    EXPECT_EQ(f.Label1.Caption(), "水位・水面積・容量の入力");
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_TRUE(f.Option4.Value());
    EXPECT_TRUE(f.Option5.Value());
    EXPECT_FALSE(f.fb.Visible());
    EXPECT_FALSE(f.Frame6.Visible());
    EXPECT_FALSE(f.Text8.Visible());
    EXPECT_FALSE(f.Command6.Visible());
    EXPECT_FALSE(f.Command2.Visible());
    EXPECT_EQ(f.fa.Cols(), 4);
    EXPECT_EQ(f.fa.TextMatrix(0, 2), "   水面積(㎡)");
    EXPECT_EQ(f.fa.TextMatrix(100, 0), "100");
    EXPECT_EQ(Cell(f.fa, 1, 1), "10.000");
    EXPECT_EQ(Cell(f.fa, 3, 3), "400.000");
    EXPECT_EQ(f.fa.TextMatrix(4, 1), "");
    EXPECT_EQ(vb::Trim(f.Text5.Text()), "10.000");
    EXPECT_EQ(vb::Trim(f.Text8.Text()), "1.000");
    EXPECT_EQ(f.Label20.Caption(), "最下施設の敷高(m)=");
    EXPECT_EQ(vb::Trim(f.Label23.Caption()), "12.000");
    EXPECT_EQ(f.Label7.Caption(), "４．池が一般的に空の状態と思われる底の敷高(m)");
    vb::ScreenDriver::SaveScreenshot(f, "hfv");
    ui.Click(f.Option2);
    EXPECT_EQ(f.fa.Cols(), 3);
    EXPECT_FALSE(f.Frame3.Visible());
    EXPECT_EQ(f.Label7.Caption(), "３．池が一般的に空の状態と思われる底の敷高(m)");
    ui.Click(f.Option6);  // hidden with level and volume: nothing
  });
  EXPECT_EQ(model::PondHvInputMethod(1, 1), 2);
  EXPECT_EQ(model::PondHfvLevel(1, 1, 1), 10);
  EXPECT_EQ(model::PondBottomLevel(1, 1), 10);
  EXPECT_EQ(model::PondSedimentVolume(1, 1), 0);
  EXPECT_FLOAT_EQ(model::PondLevelPitch(1, 1), 1.0F);
}

TEST_F(HfvTest, ThePitchShowsOnlyWithLevelAndArea) {
  model::PondHvInputMethod(1, 1) = 2;
  model::PondVolumePitchMode(1, 1) = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](HfvForm& f) {
    EXPECT_FALSE(f.Text8.Visible());
    EXPECT_FALSE(f.Label14.Visible());
    ui.Click(f.Option1);
    EXPECT_TRUE(f.Text8.Visible());
    ui.Click(f.Option5);
    EXPECT_FALSE(f.Text8.Visible());
  });
}

TEST_F(HfvTest, SedimentRebuildsTheWorkingTableAndShowsTheBottomLevel) {
  model::PondSedimentVolumeConsidered(1, 1) = 1;
  model::PondMasuInnerArea(1, 1) = 1;
  model::PondSedimentVolume(1, 1) = 200;
  vb::ScreenDriver ui;
  Open(ui, [&](HfvForm& f) {
    EXPECT_TRUE(f.fb.Visible());
    EXPECT_TRUE(f.Frame6.Visible());
    EXPECT_FALSE(f.Frame5.Visible());
    EXPECT_EQ(vb::Trim(f.Text5.Text()), "11.237");
    EXPECT_EQ(Cell(f.fb, 4, 2), "221.968");
    EXPECT_EQ(Cell(f.fb, 5, 3), "200.368");
    vb::ScreenDriver::SaveScreenshot(f, "hfv_sediment");
    // A sediment volume above the table is refused on Enter: the one before stays.
    Enter(ui, f.Text3, "500");
    EXPECT_EQ(model::PondSedimentVolume(1, 1), 200);
    EXPECT_EQ(ui.BeepCount(), 1);
    Enter(ui, f.Text3, "100");
    EXPECT_EQ(vb::Trim(f.Text5.Text()), "10.740");
    // "なし" clears the stored values; the fields keep their texts.
    ui.Click(f.Option4);
    EXPECT_FALSE(f.fb.Visible());
    EXPECT_EQ(vb::Trim(f.Text3.Text()), "100.000");
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"堆砂量は\r\n0より大きく湛水容量より小さい数値を入力のこと"}));
  EXPECT_EQ(model::PondSedimentVolume(1, 1), 0);
  EXPECT_EQ(model::PondMasuInnerArea(1, 1), 0);
  EXPECT_EQ(model::PondHfvRecalcRows(1, 1), 5);
}

TEST_F(HfvTest, LateralPondLayoutsAndReferenceLevels) {
  LateralPondWithoutOutlets(11.5F, 1);
  vb::ScreenDriver ui;
  Open(ui, [&](HfvForm& f) {
    EXPECT_EQ(f.Label1.Caption(), "遊水池の水位・水面積・容量の入力");
    EXPECT_TRUE(f.Label29.Visible());
    EXPECT_FALSE(f.Label20.Visible());
    EXPECT_EQ(vb::Trim(f.Label23.Caption()), "11.500");
    EXPECT_TRUE(f.Frame10.Visible());
    EXPECT_FALSE(f.Label9[4].Visible());
    EXPECT_FALSE(f.Label8[2].Visible());
    EXPECT_EQ(Cell(f.fa, 1, 1), "9.800");  // no outlets: the first level stays
    vb::ScreenDriver::SaveScreenshot(f, "hfv_lateral");
    // The first level is free here, but the order of the levels is not.
    TypeCell(ui, f.fa, 2, 1, "9.5");
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"水位の入力{H(i)>=H(i-1)}が間違っています"}));
}

// An empty lateral pond stands at its first level: a first level above the weir crest is refused
// where it is typed; at the crest it is taken.
TEST_F(HfvTest, LateralPondsFirstLevelAboveTheCrestIsRefused) {
  LateralPondWithoutOutlets(10.5F, 2);
  vb::ScreenDriver ui;
  Open(ui, [&](HfvForm& f) {
    TypeCell(ui, f.fa, 1, 1, "10.6");
    EXPECT_EQ(ui.MessageTexts(), (Strings{"最初の水位は\r\n堰敷高(10.5m)以下の値を入力のこと"}));
    ui.ClearRecord();
    TypeCell(ui, f.fa, 1, 1, "10.5");
    EXPECT_TRUE(ui.MessageTexts().empty());
  });
  EXPECT_DOUBLE_EQ(model::PondHfvLevel(1, 1, 1), 10.5);
}

// A lateral-overflow pond with outlets, its first level on the orifice's sill: a first level above
// the weir crest is refused in its cell as any cell refuses a number, in the entered and in the
// working table. The cell and the table keep the level before, the volumes computed from it stay,
// and 次画面 saves the table as it was.
TEST_F(HfvTest, AFirstLevelAboveTheCrestIsRefusedAndTheLevelBeforeKept) {
  for (bool working : {false, true}) {
    SCOPED_TRACE(working ? "working table" : "entered table");
    SetUp();
    Lateral(1);
    model::PondSideWeirCrestHeight(1, 1) = 11.4F;
    Table({{10, 100}, {12, 200}, {13, 300}});  // 11.7 keeps the levels rising
    if (working) {
      model::PondSedimentVolumeConsidered(1, 1) = 1;
      model::PondMasuInnerArea(1, 1) = 1;
      model::PondSedimentVolume(1, 1) = 100;
    }
    auto level = [working](long r) { return (working ? model::PondWorkLevel : model::PondHfvLevel)(1, 1, r); };
    auto volume = [working](long r) { return (working ? model::PondWorkVolume : model::PondHfvVolume)(1, 1, r); };
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](HfvForm& f) {
      vb::FlexGrid& g = working ? f.fb : f.fa;
      const std::string shown = Cell(g, 1, 1);
      const double first = level(1), second = volume(2);
      ui.ClearRecord();
      TypeCell(ui, g, 1, 1, "11.7");
      EXPECT_EQ(ui.MessageTexts(), (Strings{"最初の水位は\r\n堰敷高(11.4m)以下の値を入力のこと"}));
      EXPECT_EQ(ui.BeepCount(), 1);
      EXPECT_EQ(Cell(g, 1, 1), shown);
      EXPECT_DOUBLE_EQ(level(1), first);
      EXPECT_DOUBLE_EQ(volume(2), second);
      if (!working) vb::ScreenDriver::SaveScreenshot(f, "hfv_first_level_above_the_crest");
      ui.ClearRecord();
      ui.Click(f.Command21);
    });
    EXPECT_EQ(next, "fileout");
    EXPECT_TRUE(ui.MessageTexts().empty());
    EXPECT_DOUBLE_EQ(model::PondHfvLevel(1, 1, 1), 10);
    EXPECT_DOUBLE_EQ(model::PondHfvVolume(1, 1, 2), 300);
  }
}

// A first level above the crest that came without its cell's refusal (the first row deleted) is
// refused by 次画面: nothing goes on to be saved or computed from it.
TEST_F(HfvTest, NextRefusesAFirstLevelAboveTheCrestLeftByARowDelete) {
  Lateral(1);
  model::PondSideWeirCrestHeight(1, 1) = 11.4F;
  Table({{10, 100}, {12, 200}, {13, 300}});
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](HfvForm& f) {
    ClickCell(ui, f.fa, 1, 1);
    ui.Click(f.Command9);
    ASSERT_EQ(Cell(f.fa, 1, 1), "12.000");
    ui.ClearRecord();
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 1);
  });
  EXPECT_EQ(next, "");
  EXPECT_EQ(ui.MessageTexts(), (Strings{"最初の水位は\r\n堰敷高(11.4m)以下の値を入力のこと"}));
}

TEST_F(HfvTest, ToolResultsAreShownOnceAndTakenOver) {
  model::ToolCallerCode = 5;
  model::SedimentCalcType = 1;
  model::SedimentDesignYears = 5;
  model::SedimentCumVolume(5) = 1234.4;
  model::PondSedimentVolumeConsidered(1, 1) = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](HfvForm& f) {
    EXPECT_TRUE(f.Label34.Visible());
    EXPECT_EQ(vb::Trim(f.Label34.Caption()), "1,234");
  });
  EXPECT_DOUBLE_EQ(model::PondSedimentVolume(1, 1), 1234.4);
  EXPECT_EQ(model::ToolCallerCode, 0);

  model::ToolCallerCode = 9;
  model::LastSimpleVolume = 1000;
  Table({{10, 100}});
  Open(ui, [&](HfvForm& f) {
    EXPECT_TRUE(f.Command6.Visible());
    EXPECT_EQ(vb::Trim(f.Label15.Caption()), "1,000");
    ui.Click(f.Command6);  // one row only: no question
    EXPECT_EQ(Cell(f.fa, 3, 1), "13.000");
    EXPECT_EQ(Cell(f.fa, 2, 3), "1000.000");
    EXPECT_FALSE(f.Label16.Visible());
    ui.AnswerNo();
    ui.Click(f.Command6);
  });
  EXPECT_EQ(model::CalcGroupKind, 1);
  EXPECT_EQ(model::PondHfvArea(1, 1, 3), 500);
  EXPECT_DOUBLE_EQ(model::PondHfvVolume(1, 1, 3), 1500);
  EXPECT_EQ(model::PondWorkLevel(1, 1, 3), 13);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, "入力されているデータがあります\r\n自動作成を行いますか");
  EXPECT_EQ(ui.Messages()[0].title, "ﾒｯｾｰｼﾞ");
  EXPECT_EQ(ui.Messages()[0].buttons, vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2);

  // A spillway not above the lowest sill cannot make a table.
  model::ToolCallerCode = 9;
  model::PondSillHeight(1, 1, 11) = 10;
  ui.ClearRecord();
  Open(ui, [&](HfvForm& f) { ui.Click(f.Command6); });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"H-F-Vの自動作成には\r\n洪水吐の敷高を最下施設の敷高より高くすること"}));
  EXPECT_EQ(model::PondHfvLevel(1, 1, 3), 13);
}

TEST_F(HfvTest, ToolResultsThatShowNothing) {
  struct Case {
    vb::Integer code, type, years;
    double planned, simple;
    vb::Integer sediment;
    bool plannedShown;
    double sedimentAfter;
  };
  const Case cases[] = {
      {5, 1, 0, 0, 0, 1, false, 0},      // work-area method without years
      {5, 1, 22, 0, 0, 1, false, 0},     // years past the table
      {5, 2, 0, 0, 0, 1, false, 0},      // yearly removal without a volume
      {5, 2, 0, 300, 0, 2, true, 0},     // taken over, then cleared by "なし"
      {9, 0, 0, 0, 0, 2, false, 0},      // simple method without a volume
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code * 100 + c.type * 10 + c.sediment);
    model::ToolCallerCode = c.code;
    model::SedimentCalcType = c.type;
    model::SedimentDesignYears = c.years;
    for (long y = 1; y <= model::kSedimentCumYears; ++y) model::SedimentCumVolume(y) = 50;
    model::SedimentPlannedVolume(1) = c.planned;
    model::LastSimpleVolume = c.simple;
    model::PondSedimentVolumeConsidered(1, 1) = c.sediment;
    model::PondSedimentVolume(1, 1) = 0;
    model::CalcGroupKind = 2;
    vb::ScreenDriver ui;
    Open(ui, [&](HfvForm& f) {
      EXPECT_EQ(f.Label34.Visible(), c.plannedShown);
      // Back from the simple method without a volume, the screen says so.
      EXPECT_EQ(f.Label15.Visible(), c.code == 9);
      if (c.code == 9) {
        EXPECT_EQ(f.Label15.Caption(), "未計算");
      }
      EXPECT_FALSE(f.Command6.Visible());
    });
    EXPECT_EQ(model::PondSedimentVolume(1, 1), c.sedimentAfter);
    EXPECT_EQ(model::CalcGroupKind, c.code == 9 ? 1 : 2);
  }
}

TEST_F(HfvTest, CellCommitStoresReadsBackAndChecksTheLevels) {
  vb::ScreenDriver ui;
  Open(ui, [&](HfvForm& f) {
    TypeCell(ui, f.fa, 2, 1, "10.12345");
    EXPECT_EQ(Cell(f.fa, 2, 1), "10.123");
    EXPECT_DOUBLE_EQ(model::PondHfvLevel(1, 1, 2), 10.12345);
    EXPECT_EQ(f.fa.Col(), 2);
    TypeCell(ui, f.fa, 2, 2, "150");
    EXPECT_EQ(f.fa.Row(), 3);
    EXPECT_EQ(f.fa.Col(), 1);
    EXPECT_EQ(Cell(f.fa, 2, 3), "15.375");
    EXPECT_DOUBLE_EQ(model::PondWorkVolume(1, 1, 2), model::PondHfvVolume(1, 1, 2));
    // Enter in the computed column stores nothing and stays.
    TypeCell(ui, f.fa, 1, 3, "7");
    EXPECT_EQ(f.fa.Col(), 3);
    EXPECT_EQ(model::PondHfvVolume(1, 1, 1), 0);
    // An emptied area ends the table there.
    TypeCell(ui, f.fa, 2, 2, "0");
    EXPECT_EQ(model::PondHfvInputRows(1, 1), 1);
    TypeCell(ui, f.fa, 2, 2, "150");
    EXPECT_EQ(model::PondHfvInputRows(1, 1), 3);
    // Enter in the second column of the last grid row stays there.
    TypeCell(ui, f.fa, 100, 2, "0");
    EXPECT_EQ(f.fa.Row(), 100);
    EXPECT_EQ(f.fa.Col(), 2);
    // A first level off the lowest sill.
    TypeCell(ui, f.fa, 1, 1, "10.001");
    // A falling level on the table's last row: message without a beep.
    TypeCell(ui, f.fa, 3, 1, "9");
    // Esc leaves everything.
    TypeCell(ui, f.fa, 1, 1, "3", vb::vbKeyEscape);
    EXPECT_EQ(Cell(f.fa, 1, 1), "10.001");
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"最初の水位は\r\n下段オリフィスの敷高(10m)と\r\n同じ値を入力のこと",
                                        "水位の入力{H(i)>=H(i-1)}が間違っています"}));
  EXPECT_EQ(ui.BeepCount(), 1);
}

// A level or area finer than its cell shows is stored as typed, and it stays when another cell is
// stored (the table is read back from the grid), when the grid is clicked, and when its cell is
// opened and closed without an edit.
TEST_F(HfvTest, ACellKeepsTheValueTypedFinerThanItShows) {
  vb::ScreenDriver ui;
  Open(ui, [&](HfvForm& f) {
    TypeCell(ui, f.fa, 2, 1, "10.6665");
    TypeCell(ui, f.fa, 2, 2, "200.6665");
    EXPECT_EQ(Cell(f.fa, 2, 1), "10.667");
    EXPECT_EQ(Cell(f.fa, 2, 2), "200.667");
    TypeCell(ui, f.fa, 3, 2, "300");
    ui.Click(f.fa);
    f.fa.Select(2, 1);
    ui.Focus(f.fa);
    ui.DblClick(f.fa);
    ui.Press(vb::vbKeyReturn);
  });
  EXPECT_DOUBLE_EQ(model::PondHfvLevel(1, 1, 2), 10.6665);
  EXPECT_DOUBLE_EQ(model::PondHfvArea(1, 1, 2), 200.6665);
  EXPECT_DOUBLE_EQ(model::PondHfvArea(1, 1, 3), 300);
}

// Letters, a negative area and a number no cell can show are refused and the row keeps its
// value; a level may lie below the datum.
TEST_F(HfvTest, CellsRefuseWhatNoTableCanHold) {
  vb::ScreenDriver ui;
  Open(ui, [&](HfvForm& f) {
    TypeCell(ui, f.fa, 2, 1, "11");
    TypeCell(ui, f.fa, 2, 2, "150");
    const auto rows = model::PondHfvInputRows(1, 1);
    const struct {
      long col;
      const char* text;
      const char* message;
    } cases[] = {{2, "abc", "数値を入力のこと"}, {2, "-150", "０以上の数値を入力のこと"},
                 {2, "1e39", "9999999.999以下の数値を入力のこと"}, {1, "xyz", "数値を入力のこと"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.text);
      ui.ClearRecord();
      TypeCell(ui, f.fa, 2, c.col, c.text);
      EXPECT_EQ(ui.MessageTexts(), Strings{c.message});
      EXPECT_EQ(model::PondHfvInputRows(1, 1), rows);
      EXPECT_DOUBLE_EQ(model::PondHfvLevel(1, 1, 2), 11);
      EXPECT_DOUBLE_EQ(model::PondHfvArea(1, 1, 2), 150);
      EXPECT_EQ(Cell(f.fa, 2, 2), "150.000");
    }
    ui.ClearRecord();
    TypeCell(ui, f.fa, 1, 1, "-2");  // below the datum: taken, then checked against the sill
    EXPECT_DOUBLE_EQ(model::PondHfvLevel(1, 1, 1), -2);
  });
}

// A negative area or volume that came with the data (a typed one is refused by its cell) is refused
// by 次画面, and no row is lost.
TEST_F(HfvTest, NegativeAreaOrVolumeIsRefusedAndTheRowKept) {
  struct Case {
    vb::Integer method;
    const char* message;
  };
  for (const Case& c : {Case{1, "水面積の入力{F(i)>=0}が間違っています"}, Case{2, "容量の入力{V(i)>=0}が間違っています"}}) {
    SCOPED_TRACE(c.method);
    SetUp();
    model::CalcContext = 14;
    model::PondHvInputMethod(1, 1) = c.method;
    if (c.method == 2) {
      model::PondHfvVolume(1, 1, 2) = -50;
      model::PondHfvVolume(1, 1, 3) = 300;
    } else {
      model::PondHfvArea(1, 1, 2) = -50;
    }
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](HfvForm& f) {
      ui.Click(f.Command21);
      EXPECT_TRUE(f.Loaded());
      EXPECT_EQ(f.fa.Row(), 1);
      EXPECT_EQ(f.fa.Col(), 2);
    });
    EXPECT_EQ(next, "");
    EXPECT_EQ(ui.MessageTexts(), Strings{c.message});
    EXPECT_EQ(model::PondHfvInputRows(1, 1), 3);
    EXPECT_DOUBLE_EQ(model::PondHfvLevel(1, 1, 2), 11);
    EXPECT_DOUBLE_EQ(c.method == 1 ? model::PondHfvArea(1, 1, 2) : model::PondHfvVolume(1, 1, 2), -50);
    EXPECT_DOUBLE_EQ(model::PondHfvLevel(1, 1, 3), 12);
  }
}

TEST_F(HfvTest, RowButtonsAndClearing) {
  vb::ScreenDriver ui;
  Open(ui, [&](HfvForm& f) {
    ui.Click(f.Command8);  // no row used yet: row 1
    EXPECT_EQ(model::PondHfvInputRows(1, 1), 4);
    EXPECT_EQ(Cell(f.fa, 2, 1), "10.000");
    EXPECT_EQ(Cell(f.fa, 1, 2), "0.000");
    f.CursorRow = 4;
    ui.Click(f.Command9);
    EXPECT_EQ(model::PondHfvInputRows(1, 1), 3);
    EXPECT_EQ(f.fa.TextMatrix(4, 1), "");
    f.CursorRow = 9;
    ui.Click(f.Command9);
    EXPECT_EQ(model::PondHfvInputRows(1, 1), 3);
    ui.Click(f.Command10);
    EXPECT_EQ(f.fa.TextMatrix(2, 2), "");
  });
  EXPECT_EQ(model::PondHfvInputRows(1, 1), 3);
  EXPECT_EQ(model::PondHfvArea(1, 1, 2), 0);
}

// The rows the grid shows below the rows the table counts (read back from the grid, the table ends
// at its first row without an area) are rows for the row buttons all the same: a row added and
// clicked, its edit left by Esc or not, and a middle row whose area was made 0, are deleted, a row
// is added above an added row, a row typed without its area moves up with a row deleted above it,
// and 数値消去 clears them; 次画面 then takes the table.
TEST_F(HfvTest, TheRowButtonsActOnEveryRowTheGridShows) {
  using Act = std::function<void(vb::ScreenDriver&, HfvForm&)>;
  const struct {
    const char* what;
    Act act;
    std::vector<double> levels;
  } cases[] = {
      {"an added row, its level's edit left by Esc",
       [](vb::ScreenDriver& ui, HfvForm& f) {
         ClickCell(ui, f.fa, 4, 1);
         ui.Click(f.Command8);
         EXPECT_EQ(Cell(f.fa, 4, 2), "0.000");
         ClickCell(ui, f.fa, 4, 1);
         TypeCell(ui, f.fa, 4, 1, "7", vb::vbKeyEscape);
         ui.Click(f.Command9);
       },
       {10, 11, 12, 13, 14}},
      {"a row added at an added row, both deleted",
       [](vb::ScreenDriver& ui, HfvForm& f) {
         ClickCell(ui, f.fa, 4, 1);
         ui.Click(f.Command8);
         ClickCell(ui, f.fa, 4, 1);
         ui.Click(f.Command8);
         EXPECT_EQ(Cell(f.fa, 6, 1), "13.000");
         EXPECT_EQ(Cell(f.fa, 5, 2), "0.000");
         ClickCell(ui, f.fa, 5, 1);
         ui.Click(f.Command9);
         ClickCell(ui, f.fa, 4, 1);
         ui.Click(f.Command9);
       },
       {10, 11, 12, 13, 14}},
      {"a middle row whose area was made 0",
       [](vb::ScreenDriver& ui, HfvForm& f) {
         TypeCell(ui, f.fa, 3, 2, "0");
         ClickCell(ui, f.fa, 3, 1);
         ui.Click(f.Command9);
       },
       {10, 11, 13, 14}},
      {"a row deleted above a row typed without its area, the area typed then",
       [](vb::ScreenDriver& ui, HfvForm& f) {
         TypeCell(ui, f.fa, 6, 1, "15");
         ClickCell(ui, f.fa, 2, 1);
         ui.Click(f.Command9);
         EXPECT_EQ(Cell(f.fa, 5, 1), "15.000");
         TypeCell(ui, f.fa, 5, 2, "600");
       },
       {10, 12, 13, 14, 15}},
      {"数値消去 after a middle row's area was made 0, a new table typed",
       [](vb::ScreenDriver& ui, HfvForm& f) {
         TypeCell(ui, f.fa, 3, 2, "0");
         ui.Click(f.Command10);
         EXPECT_EQ(Cell(f.fa, 4, 1), "");
         const struct {
           long row, col;
           const char* text;
         } typed[] = {{1, 1, "10"}, {1, 2, "100"}, {2, 1, "12"}, {2, 2, "200"}};
         for (const auto& t : typed) TypeCell(ui, f.fa, t.row, t.col, t.text);
       },
       {10, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Table({{10, 100}, {11, 200}, {12, 300}, {13, 400}, {14, 500}});
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](HfvForm& f) {
      c.act(ui, f);
      const long n = static_cast<long>(c.levels.size());
      for (long r = 1; r <= n; ++r) EXPECT_EQ(Cell(f.fa, r, 1), vb::Trim(vb::Format(c.levels[r - 1], "0.000"))) << r;
      EXPECT_EQ(Cell(f.fa, n + 1, 1), "");
      ui.Click(f.Command21);
    });
    EXPECT_EQ(next, "fileout");
    EXPECT_TRUE(ui.MessageTexts().empty()) << (ui.MessageTexts().empty() ? "" : ui.MessageTexts()[0]);
    EXPECT_EQ(model::PondHfvInputRows(1, 1), static_cast<vb::Integer>(c.levels.size()));
    for (long r = 1; r <= static_cast<long>(c.levels.size()); ++r)
      EXPECT_DOUBLE_EQ(model::PondHfvLevel(1, 1, r), c.levels[r - 1]) << r;
  }
}

TEST_F(HfvTest, NextScreenChecksInOrderAndChoosesTheNextScreen) {
  // Level and volume with a first volume above 0.
  model::PondHvInputMethod(1, 1) = 2;
  model::PondHfvVolume(1, 1, 1) = 5;
  model::PondHfvVolume(1, 1, 2) = 100;
  model::PondHfvVolume(1, 1, 3) = 300;
  vb::ScreenDriver ui;
  Open(ui, [&](HfvForm& f) {
    ui.Click(f.Command21);
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 2);
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"水位･容量入力では､最初の容量は０を入力のこと"}));

  // A last level below the spillway: the message, then a second click passes that check once.
  SetUp();
  model::PondHfvLevel(1, 1, 3) = 11.999;
  model::PondVolumePitchMode(1, 1) = 2;
  ui.ClearRecord();
  std::string next = Open(ui, [&](HfvForm& f) {
    ui.Click(f.Command21);
    EXPECT_EQ(model::SuppressFieldChecks, 1);
    ui.Click(f.Command21);  // stops silently: the table still ends too low
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(model::SuppressFieldChecks, 0);
    ui.Click(f.Command21);  // and says so again
    model::PondHfvLevel(1, 1, 3) = 12;
    model::PondLevelPitch(1, 1) = 0;  // the opening made it 1.0
    ui.Click(f.Command21);  // the level passes and clears the silence: the pitch speaks
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(f.ActiveControl(), &f.Text8);
  });
  const std::string last = "最後の水位は\r\n洪水吐き(HWL=12m)敷高か敷高より大きいこと";
  EXPECT_EQ(ui.MessageTexts(), (Strings{last, last, "計算水位ﾋﾟｯﾁは\r\n0より大きい数値を入力のこと"}));
  EXPECT_EQ(next, "");

  struct Case {
    vb::Integer mode, kind, outlets, river, formula, context;
    const char* screen;
    bool outletDefaults;
  };
  const Case cases[] = {
      {2, 1, 0, 0, 0, 14, "fileout", false},        {2, 1, 0, 1, 0, 14, "kadojoken", false},
      {1, 11, 1, 0, 1, 14, "Kadohoryusisetu", false}, {1, 12, 1, 0, 2, 14, "fileout", true},
      {2, 1, 0, 0, 0, 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    SetUp();
    model::DesignMode = c.mode;
    model::PondDesignKind(1, 1) = c.kind;
    model::PondHasOutlets(1, 1) = c.outlets;
    model::RiverLevelConsidered = c.river;
    model::RiverDischargeFormula = c.formula;
    model::CalcContext = c.context;
    model::PondSideWeirCrestHeight(1, 1) = 12;  // a lateral pond's crest, not below its first level
    model::PondOutletType(1, 1, 1, 1) = 1;
    model::PondOutletPipeLength(1, 1, 1, 1) = 0;
    ui.ClearRecord();
    EXPECT_EQ(Open(ui, [&](HfvForm& f) { ui.Click(f.Command21); }), c.screen);
    EXPECT_TRUE(ui.MessageTexts().empty());
    EXPECT_EQ(model::PondOutletPipeLength(1, 1, 1, 1), c.outletDefaults ? 5 : 0);
    EXPECT_EQ(model::PondHfvRecalcRows(1, 1), 3);
  }
}

TEST_F(HfvTest, FieldsRefuseAndStaySilentAfterAWholeInputMessage) {
  model::PondVolumePitchMode(1, 1) = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](HfvForm& f) {
    const double bottomLevel = model::PondBottomLevel(1, 1);
    Enter(ui, f.Text5, "9");  // below the lowest sill: message with a beep, the level stays
    EXPECT_EQ(model::PondBottomLevel(1, 1), bottomLevel);
    Enter(ui, f.Text8, "0");  // no beep
    model::SuppressFieldChecks = 1;
    ui.Focus(f.Text5);
    ui.Focus(f.Text8);  // leaving the bottom level: silent
    ui.Focus(f.Text5);  // leaving the pitch: silent
  });
  const std::string bottom = "底の敷高は\r\n水位底より大きい数値を入力のこと";
  EXPECT_EQ(ui.MessageTexts(), (Strings{bottom, "計算水位ﾋﾟｯﾁは\r\n0より大きい数値を入力のこと"}));
  EXPECT_EQ(ui.BeepCount(), 1);
}

TEST_F(HfvTest, ClipboardOfBothGrids) {
  model::PondSedimentVolumeConsidered(1, 1) = 1;
  model::PondMasuInnerArea(1, 1) = 1;
  model::PondSedimentVolume(1, 1) = 200;
  vb::ScreenDriver ui;
  Open(ui, [&](HfvForm& f) {
    f.fa.Select(1, 1, 2, 2);
    ui.ChoosePopup("コピー(&C)");
    ui.RightClick(f.fa);
    EXPECT_EQ(vb::Clipboard.GetText(), "  10.000\t    100.000\r\n  11.000\t    200.000\r\n");
    // Text pasted into the computed column is not stored and is replaced.
    vb::Clipboard.SetText("12.5\t250\t999\r\n");
    f.fa.Select(4, 1);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    EXPECT_EQ(model::PondHfvInputRows(1, 1), 4);
    EXPECT_EQ(model::PondHfvArea(1, 1, 4), 250);
    EXPECT_EQ(Cell(f.fa, 4, 3), "537.500");
    EXPECT_EQ(f.fa.Row(), 4);
    EXPECT_EQ(f.fa.Col(), 3);
    // A cut of the working areas of rows 1-3.
    ui.Focus(f.fb);  // leaving fa rebuilds the working table first
    f.fb.Select(1, 2, 3, 2);
    ui.ChoosePopup("切り取り(&T)");
    ui.RightClick(f.fb);
    EXPECT_EQ(model::PondWorkArea(1, 1, 2), 0);
  });
}

TEST_F(HfvTest, OnlyAVolumeComputedOnTheTripComesBack) {
  vb::ScreenDriver ui;
  struct Case {
    double computed;  // 0: the trip computed nothing
    const char* shown;
  };
  for (const Case& c : {Case{0, "未計算"}, Case{760, "760"}}) {
    model::LastSimpleVolume = 500;  // from an earlier trip or another pond
    EXPECT_EQ(Open(ui, [&](HfvForm& f) { ui.Click(f.Command5); }), "FileDialog");
    if (c.computed != 0) model::LastSimpleVolume = c.computed;
    Open(ui, [&](HfvForm& f) {
      EXPECT_EQ(vb::Trim(f.Label15.Caption()), c.shown);
      EXPECT_EQ(f.Command6.Visible(), c.computed != 0);
    });
    EXPECT_EQ(model::LastSimpleVolume, c.computed != 0 ? c.computed : 500);  // the last volume is kept
  }
}

// What the tools brought stays on the screen through a trip to the other tool, until the screen is
// left for another screen of the chain.
TEST_F(HfvTest, ToolResultsStayUntilTheScreenIsLeft) {
  vb::ScreenDriver ui;
  model::SedimentCalcType = 2;
  model::SedimentPlannedVolume(1) = 300;
  model::PondSedimentVolumeConsidered(1, 1) = 1;
  EXPECT_EQ(Open(ui, [&](HfvForm& f) { ui.Click(f.Command5); }), "FileDialog");
  model::LastSimpleVolume = 760;  // the trip computed it and came back
  model::ToolCallerCode = 9;
  EXPECT_EQ(Open(ui, [&](HfvForm& f) {
              EXPECT_EQ(vb::Trim(f.Label15.Caption()), "760");
              ui.Click(f.Command3);  // 計画堆砂量計算
            }),
            "Ptaisashurui");
  ASSERT_EQ(model::ToolCallerCode, 5);
  Open(ui, [&](HfvForm& f) {
    EXPECT_TRUE(f.Label34.Visible());
    EXPECT_EQ(vb::Trim(f.Label34.Caption()), "300");
    EXPECT_TRUE(f.Label15.Visible());
    EXPECT_EQ(vb::Trim(f.Label15.Caption()), "760");
    EXPECT_TRUE(f.Command6.Visible());
    ui.Click(f.Command20);  // left for the outlet screen
  });
  Open(ui, [&](HfvForm& f) {
    EXPECT_FALSE(f.Label34.Visible());
    EXPECT_FALSE(f.Label15.Visible());
    EXPECT_FALSE(f.Command6.Visible());
  });
}

// A screen of the simple method's trip closed by its close box: the trip ends, and the level table
// comes back with the volume computed on the way, or 未計算.
TEST_F(HfvTest, ATripEndedByACloseBoxComesBackToTheScreen) {
  struct Case {
    double computed;
    const char* shown;
  };
  for (const Case& c : {Case{0, "未計算"}, Case{760, "760"}}) {
    SCOPED_TRACE(c.shown);
    vb::ScreenDriver ui;
    model::LastSimpleVolume = 500;
    int shown = 0;
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
      model::LevelVolumeToolCall = 9;  // as the trip's start screen marks it
      if (c.computed != 0) model::LastSimpleVolume = c.computed;
      s.Unload();                      // its close box
    });
    ui.ShowModal<HfvForm>(::ui::Hfv, [&](HfvForm& f) {
      if (++shown == 1) {
        ui.Click(f.Command5);  // 簡便法による計算
        return;
      }
      EXPECT_TRUE(f.Label15.Visible());
      EXPECT_EQ(vb::Trim(f.Label15.Caption()), c.shown);
      EXPECT_EQ(f.Command6.Visible(), c.computed != 0);
      ui.Click(f.Command4);
    });
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(model::LevelVolumeToolCall, 0);
  }
}

// A row with its level typed whose area was refused is no row of the table: 次画面 says so and
// keeps the row.
TEST_F(HfvTest, NextRefusesARowWithoutItsArea) {
  Table({{10, 100}, {11, 200}, {12, 300}});
  model::PondHfvLevel(1, 1, 4) = 13;  // its area refused, so still 0
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](HfvForm& f) {
    ui.ClearRecord();
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
  });
  EXPECT_NE(next, "fileout");
  ASSERT_FALSE(ui.MessageTexts().empty());
  EXPECT_EQ(ui.MessageTexts()[0], "No.4の水面積が入力されていません\r\n入力するか､行を削除してください");
  EXPECT_EQ(model::PondHfvLevel(1, 1, 4), 13);
  EXPECT_EQ(model::PondHfvInputRows(1, 1), 3);
}

// A row typed into the grid that the table cannot keep is named by 次画面 at its first click,
// whatever was said before: a level typed into a new row with its area not yet typed (the cell
// committed by Enter or still open), and a middle row whose area was made 0.
TEST_F(HfvTest, NextNamesATypedRowTheTableCannotKeepAtTheFirstClick) {
  struct Case {
    long row, col;
    const char* typed;
    vb::Integer endKey;
    const char* message;
  };
  const Case cases[] = {
      {4, 1, "13", vb::vbKeyReturn, "No.4の水面積が入力されていません\r\n入力するか､行を削除してください"},
      {4, 1, "13", 0, "No.4の水面積が入力されていません\r\n入力するか､行を削除してください"},
      {2, 2, "0", vb::vbKeyReturn, "No.2の水面積が入力されていません\r\n入力するか､行を削除してください"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + c.typed + " " + std::to_string(c.endKey));
    SetUp();
    model::CalcContext = 14;
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](HfvForm& f) {
      model::SuppressFieldChecks = 1;  // as a refusal before may have left it
      TypeCell(ui, f.fa, c.row, c.col, c.typed, c.endKey);
      ui.ClearRecord();
      ui.Click(f.Command21);
      EXPECT_TRUE(f.Loaded());
    });
    EXPECT_EQ(next, "");
    EXPECT_EQ(ui.MessageTexts(), Strings{c.message});
    EXPECT_DOUBLE_EQ(model::PondHfvLevel(1, 1, 3), 12);
    EXPECT_DOUBLE_EQ(model::PondHfvArea(1, 1, 3), 300);
    if (c.row == 4) EXPECT_DOUBLE_EQ(model::PondHfvLevel(1, 1, 4), 13);
  }
}

TEST_F(HfvTest, PreviousScreenAndTools) {
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](HfvForm& f) { ui.Click(f.Command20); }), "horyusisetu");
  EXPECT_EQ(model::LeavingByButton, -1);
  model::GuidelineInfiltration = 2;
  EXPECT_EQ(Open(ui, [&](HfvForm& f) { ui.Click(f.Command20); }), "horyusisetuSinto");
  EXPECT_EQ(Open(ui, [&](HfvForm& f) { ui.Click(f.Command1); }), "ZInput");
  model::DesignMode = 1;
  EXPECT_EQ(Open(ui, [&](HfvForm& f) { ui.Click(f.Command5); }), "FileDialog");
  EXPECT_EQ(model::ToolCallerCode, 9);
  EXPECT_EQ(model::CalcGroupKind, 2);
  EXPECT_EQ(model::CalcGroupSubKind, 0);
  EXPECT_EQ(model::SkipNextRefresh, 1);
  EXPECT_EQ(Open(ui, [&](HfvForm& f) { ui.Click(f.Command3); }), "Ptaisashurui");
  EXPECT_EQ(model::ToolCallerCode, 5);
}

}  // namespace
