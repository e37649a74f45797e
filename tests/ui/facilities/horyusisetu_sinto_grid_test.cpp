#include <functional>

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
      // the list's box takes typed text: one that names no type is refused
      {3, "abc", 1, "一覧の中から選択のこと"},
      {kSpillwayRow, "1e30", 8, "一覧の中から選択のこと"},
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

// Two rectangular orifices (BL 0.3, DL 0.2, C1 0.6, C2 1.8, sills 10 and 10.5) and a rectangular
// weir spillway (BL 10, DL 1).
TEST_F(FacilityScreenTest, NumberCellsTakeWhatTheirTypeKeepsAndRefuseTheRest) {
  const std::string notNumber = "数値を入力のこと";
  const std::string inletWidth = "ｵﾘﾌｨｽ呑口断面幅 BL(m)は\r\n0より大きく10以下の数値を入力のこと";
  const std::string inletHeight = "ｵﾘﾌｨｽ呑口断面高さ DL(m)は\r\n0より大きく10以下の数値を入力のこと";
  const std::string c1 = "ｵﾘﾌｨｽの流量係数 C1は\r\n0.3以上1以下の数値を入力のこと";
  const std::string weirWidth = "矩形堰 幅 BL(m)は\r\n0より大きく500以下の数値を入力のこと";
  struct Case {
    long row, col;
    const char* typed;
    std::string message;  // "": taken
    std::function<double()> stored;
    double expected;
    const char* shown;
  };
  auto sill = [](int j) { return [j] { return model::PondSillHeight(1, 1, j); }; };
  auto width = [](int j) { return [j] { return double{model::PondOutletWidth(1, 1, j, 1)}; }; };
  auto height = [](int j) { return [j] { return double{model::PondOutletHeight(1, 1, j, 1)}; }; };
  auto coef = [](int j) { return [j] { return model::PondFacilityCoef(1, 1, j, 1); }; };
  const Case cases[] = {
      {3, 4, "2.5", "", width(1), 2.5, "2.500"},
      {4, 4, "0", "", width(2), 0, "0.000"},  // not entered yet: the row shows 0 as it is
      {4, 4, "-0.3", inletWidth, width(2), 0.3, "0.300"},
      {4, 4, "10.5", inletWidth, width(2), 0.3, "0.300"},
      {4, 5, "1e30", inletHeight, height(2), 0.2, "0.200"},
      {4, 5, "1e39", inletHeight, height(2), 0.2, "0.200"},
      {4, 5, "abc", notNumber, height(2), 0.2, "0.200"},
      {4, 1, "abc", notNumber, sill(2), 10.5, "10.500"},
      {4, 1, "-0.3", "", sill(2), -0.3, "-0.300"},  // a sill is a level
      {4, 1, "123456", "99999.999以下の数値を入力のこと", sill(2), 10.5, "10.500"},
      {4, 1, "12345", "", sill(2), 12345, "12345.000"},
      {4, 8, "0.0123456", c1, coef(2), 0.6, "0.600"},
      {4, 8, "0.8", "", coef(2), 0.8, "0.800"},
      {5, 12, "600", weirWidth, width(11), 10, "10.000"},
      {5, 12, "500", "", width(11), 500, "500.000"},
  };
  for (const Case& c : cases) {
    Orifices(2, 1);
    vb::ScreenDriver ui;
    Open(ui, [&](HoryusisetuSintoForm& f) {
      TypeCell(ui, f, c.row, c.col, c.typed);
      EXPECT_EQ(ui.MessageTexts(), c.message.empty() ? Strings{} : Strings{c.message}) << c.typed;
      EXPECT_EQ(ui.BeepCount(), c.message.empty() ? 0 : 1) << c.typed;
      EXPECT_NEAR(c.stored(), c.expected, 1e-6) << c.typed;
      EXPECT_EQ(Cell(f.fa, c.row, c.col), c.shown) << c.typed;
    });
  }
}

// The columns of other types show nothing for a row and open no editor: a weir width typed on an
// orifice would replace the BL it does not show.
TEST_F(FacilityScreenTest, ColumnsOfOtherTypesTakeNoEntry) {
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    for (long col : {7L, 10L, 12L, 14L, 25L, 34L}) {
      f.fa.Select(3, col);
      ui.Focus(f.fa);
      f.fa.EditCell();
      EXPECT_FALSE(f.fa.Editing()) << col;
      EXPECT_EQ(Cell(f.fa, 3, col), "") << col;
    }
    EXPECT_FLOAT_EQ(model::PondOutletWidth(1, 1, 1, 1), 0.3F);
    TypeCell(ui, f, 4, 33, "底面浸透");  // the faces of an orifice: no list, nothing stored
    EXPECT_EQ(model::PondOutletInfilFaces(1, 1, 2, 1), 0);
    EXPECT_TRUE(ui.MessageTexts().empty());
  });
}

TEST_F(FacilityScreenTest, MieCodesOfC1NeedTheMieFormula) {
  struct Case {
    vb::Integer mie;
    const char* typed;
    double stored;
    const char* message;
  };
  const char* mie = "三重県流量公式基準を選択";
  const char* range = "ｵﾘﾌｨｽの流量係数 C1は\r\n0.3以上1以下の数値を入力のこと";
  // Without the Mie formula a C1 outside 0.3-1 is refused; with it the rectangular orifice keeps any.
  const Case cases[] = {{0, "9", 0.6, mie},      {0, "9.9", 0.6, mie}, {0, "9.0001", 0.6, range},
                        {0, "8.9", 0.6, range},  {0, "1", 1, ""},      {1, "9", 9, ""},
                        {1, "9.9", 9.9, ""}};
  for (const Case& c : cases) {
    model::MieFlowFormula = c.mie;
    vb::ScreenDriver ui;
    Open(ui, [&](HoryusisetuSintoForm& f) {
      TypeCell(ui, f, 3, 8, c.typed);
      EXPECT_DOUBLE_EQ(model::PondFacilityCoef(1, 1, 1, 1), c.stored) << c.typed;
      EXPECT_EQ(ui.MessageTexts(), *c.message ? Strings{c.message} : Strings{}) << c.typed;
      EXPECT_EQ(ui.BeepCount(), *c.message ? 1 : 0);
      EXPECT_EQ(vb::Val(Cell(f.fa, 3, 8)), c.stored) << c.typed;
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
