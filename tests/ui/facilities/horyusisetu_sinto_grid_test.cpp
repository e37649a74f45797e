#include "facility_screen_fixture.h"

namespace facilitytest {
namespace {

constexpr long kSpillwayRow = 5;  // two facilities: rows 3 and 4, the spillway row 5

TEST_F(FacilityScreenTest, TypeChoiceFollowsTheSlotRules) {
  const std::string weirRefusal = "選択できません\r\n矩形堰･台形堰以外を選択";
  const std::string bottomRefusal = "選択できません\r\n穴無底･矩形堰･台形堰以外を選択";
  const std::string spillwayRefusal = "選択できません\r\n矩形堰か台形堰を選択";
  struct Case {
    long row;
    const char* text;
    vb::Integer stored;
    std::string message;
  };
  const Case cases[] = {
      {3, "矩形堰(洪水吐のみ)", 1, weirRefusal},
      {3, "台形堰(洪水吐のみ)", 1, weirRefusal},
      {3, "穴無底(放流施設のない池底)", 6, ""},
      {4, "穴無底(放流施設のない池底)", 1, bottomRefusal},
      {4, "ポンプ", 4, "ポンプ停止水位≧ポンプ敷高です。ポンプ敷高に変更します"},  // stop level 0.2 raised
      {4, "中小型浸透施設 円筒ます-砕石空隙貯留浸透モデル", 10, ""},
      {kSpillwayRow, "台形堰(洪水吐のみ)", 7, ""},
      {kSpillwayRow, "ポンプ", 8, spillwayRefusal},
      {kSpillwayRow, "穴無底(放流施設のない池底)", 8, spillwayRefusal},
  };
  for (const Case& c : cases) {
    Orifices(2, 1);
    vb::ScreenDriver ui;
    Open(ui, [&](HoryusisetuSintoForm& f) {
      TypeCell(ui, f, c.row, 3, c.text);
      const vb::Integer slot = c.row == kSpillwayRow ? 11 : static_cast<vb::Integer>(c.row - 2);
      EXPECT_EQ(model::PondOutletType(1, 1, slot, 1), c.stored) << c.row << " " << c.text;
      EXPECT_EQ(ui.MessageTexts(), c.message.empty() ? Strings{} : Strings{c.message}) << c.text;
      EXPECT_EQ(ui.BeepCount(), 0);
    });
  }
}

// The sizes of a circular orifice and of the spillway stand in their own columns, right of the
// rectangular orifice's BL and DL, which these rows leave empty.
TEST_F(FacilityScreenTest, SizesStandInTheColumnsOfTheirType) {
  model::PondOutletType(1, 1, 2, 1) = 2;
  model::PondOutletWidth(1, 1, 2, 1) = 0.45F;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    EXPECT_EQ(Cell(f.fa, 4, 7), "0.450");
    EXPECT_EQ(Cell(f.fa, 4, 4), "");
    EXPECT_EQ(Cell(f.fa, kSpillwayRow, 12), "10.000");
    EXPECT_EQ(Cell(f.fa, kSpillwayRow, 13), "1.000");
    EXPECT_EQ(Cell(f.fa, kSpillwayRow, 4), "");
    EXPECT_EQ(Cell(f.fa, kSpillwayRow, 5), "");
  });
}

TEST_F(FacilityScreenTest, NumbersAreStoredInTheElementOfTheirColumn) {
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    TypeCell(ui, f, 3, 14, "2.5");  // a weir width typed on an orifice replaces its BL
    EXPECT_FLOAT_EQ(model::PondOutletWidth(1, 1, 1, 1), 2.5F);
    EXPECT_EQ(Cell(f.fa, 3, 14), "");  // the row shows its own columns only
    EXPECT_EQ(Cell(f.fa, 3, 4), "2.500");
    TypeCell(ui, f, 4, 1, "abc");
    EXPECT_EQ(model::PondSillHeight(1, 1, 2), 0);
    EXPECT_EQ(Cell(f.fa, 4, 1), "0.000");
    TypeCell(ui, f, 4, 25, "2.5");
    EXPECT_FLOAT_EQ(model::PondOutletLength(1, 1, 2, 1), 2.5F);
    TypeCell(ui, f, 4, 11, "0.0123456");  // an orifice's C1 out of its range: the display puts 0.6
    EXPECT_EQ(Cell(f.fa, 4, 11), "");
    EXPECT_EQ(Cell(f.fa, 4, 8), "0.600");
    TypeCell(ui, f, 4, 33, "底面浸透");
    EXPECT_EQ(model::PondOutletInfilFaces(1, 1, 2, 1), 2);
    TypeCell(ui, f, 4, 5, "1e39");  // beyond a Single: refused, nothing stored
    EXPECT_FLOAT_EQ(model::PondOutletHeight(1, 1, 2, 1), 0.2F);
    EXPECT_EQ(ui.MessageTexts(), Strings{"入力された数値が大きすぎます"});
    EXPECT_EQ(Cell(f.fa, 4, 5), "0.200");
  });
}

TEST_F(FacilityScreenTest, MieCodesOfC1NeedTheMieFormula) {
  struct Case {
    vb::Integer mie;
    const char* typed;
    double stored;
    bool refused;
  };
  // Without the Mie formula the display puts a C1 outside 0.3-1 back to 0.6.
  const Case cases[] = {{0, "9", 0.6, true},     {0, "9.9", 0.6, true}, {0, "9.0001", 0.6, false},
                        {0, "8.9", 0.6, false},   {1, "9", 9, false},    {1, "9.9", 9.9, false}};
  for (const Case& c : cases) {
    model::MieFlowFormula = c.mie;
    vb::ScreenDriver ui;
    Open(ui, [&](HoryusisetuSintoForm& f) {
      TypeCell(ui, f, 3, 8, c.typed);
      EXPECT_DOUBLE_EQ(model::PondFacilityCoef(1, 1, 1, 1), c.stored) << c.typed;
      EXPECT_EQ(ui.MessageTexts(), c.refused ? Strings{"三重県流量公式基準を選択"} : Strings{}) << c.typed;
      EXPECT_EQ(ui.BeepCount(), c.refused ? 1 : 0);
      if (c.refused) {
        EXPECT_EQ(Cell(f.fa, 3, 8), "0.600");
      }
    });
  }
}

TEST_F(FacilityScreenTest, EmptyNameTakesThePreviousSectionsName) {
  Orifices(2, 2);
  model::PondFacilityName(1, 1, 2, 1) = "第二";
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    ui.Click(f.Label8);
    EXPECT_EQ(model::OutletScreenCase, 2);
    TypeCell(ui, f, 4, 2, "");
    EXPECT_EQ(model::PondFacilityName(1, 1, 2, 2), "第二");
    EXPECT_EQ(Cell(f.fa, 4, 2), "第二");
  });
}

TEST_F(FacilityScreenTest, RowsBelowTheSpillwayAreNotInUse) {
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    TypeCell(ui, f, 7, 1, "5");
    EXPECT_EQ(f.fa.Row(), 3);  // back on facility 1 (the Enter's release then moves one column on)
    EXPECT_EQ(model::PondSillHeight(1, 1, 5), 12);
    EXPECT_EQ(model::PondSillHeight(1, 1, 11), 12);
    EXPECT_EQ(model::PondSillHeight(1, 1, 1), 10);
  });
}

TEST_F(FacilityScreenTest, EnterWalksAlongTheRowAndOnToTheNext) {
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    TypeCell(ui, f, 3, 34, "0.9");
    EXPECT_EQ(f.fa.Col(), 35);
    TypeCell(ui, f, 3, 35, "0.9");
    EXPECT_EQ(f.fa.Row(), 4);
    EXPECT_EQ(f.fa.Col(), 1);
    EXPECT_EQ(model::GridCurrentRow, 2);
  });
}

TEST_F(FacilityScreenTest, ClickShowsTheSheetOfTheCursorFacility) {
  model::PondOutletType(1, 1, 2, 1) = 4;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    ClickCell(ui, f.fa, 4, 2);
    EXPECT_TRUE(f.Frame3.Visible());
    EXPECT_EQ(f.SelectedGridRow, 2);
    EXPECT_EQ(f.SelectedFacility, 2);
    EXPECT_EQ(f.SelectedSheetIndex, 3);
    EXPECT_EQ(f.VScroll1.Value(), 2);
    EXPECT_TRUE(f.Frame6.Visible());
    ClickCell(ui, f.fa, kSpillwayRow, 2);
    EXPECT_EQ(f.SelectedFacility, 11);
    EXPECT_EQ(f.SelectedGridRow, 3);
    EXPECT_TRUE(f.Frame15.Visible());
  });
}

TEST_F(FacilityScreenTest, RectangularSpillwayGetsItsHeightAtTheNextEdit) {
  Orifices(2, 2);
  for (int k = 1; k <= 2; ++k) {
    model::PondOutletType(1, 1, 11, k) = 1;
    model::PondOutletHeight(1, 1, 11, k) = 12;
  }
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    model::PondOutletType(1, 1, 11, 1) = 1;  // the load made it a weir; put it back
    TypeCell(ui, f, 3, 1, "10");
  });
  EXPECT_FLOAT_EQ(model::PondOutletHeight(1, 1, 11, 1), 9.9F);
  EXPECT_FLOAT_EQ(model::PondOutletHeight(1, 1, 11, 2), 9.9F);
}

}  // namespace
}  // namespace facilitytest
