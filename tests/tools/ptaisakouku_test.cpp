/*
 * Drives the sediment screen that works from yearly work-zone areas, typed into the grid fa and
 * answered in the result grid fb. Tests fill the shared model globals, Open runs a script against
 * the loaded form, and the checks read the form, the globals, the driver's messages and the list
 * of screens shown. The number of design years is not typed here: it is counted from the areas, up
 * to the first year without one. The two grids are offset, since fa starts with year 1 in row 0
 * while fb has a heading there.
 */
#include "tools/ptaisakouku.h"

#include <gtest/gtest.h>

#include "tools/sediment_fixture.h"

namespace {

using namespace model;
using sedimenttest::Strings;
using tools::PtaisakoukuForm;

class PtaisakoukuTest : public sedimenttest::SedimentTest {
 protected:
  void Open(vb::ScreenDriver& ui, const std::function<void(PtaisakoukuForm&)>& script) {
    SedimentTest::Open<PtaisakoukuForm>(ui, tools::Ptaisakouku, script);
  }
  // Types into a grid cell as a user would: the first character goes to the grid, the rest to
  // whatever then has the focus, and endKey finishes the entry. An endKey of 0 leaves the entry
  // open. The text is split after one char, so it should be plain ASCII.
  static void TypeCell(vb::ScreenDriver& ui, vb::FlexGrid& g, long row, long col, const std::string& text,
                       vb::Integer endKey = vb::vbKeyReturn) {
    g.Select(row, col);
    ui.Focus(g);
    ui.Type(g, text.substr(0, 1));
    if (text.size() > 1) ui.Type(text.substr(1));
    if (endKey != 0) ui.Press(endKey);
  }
  static std::string Cell(const vb::FlexGrid& g, long row, long col) { return vb::Trim(g.TextMatrix(row, col)); }
  // One item of 150 m3/ha·year, NK 2, the areas of the worked example.
  static void OneItemExample() {
    SedimentItemCount = 1;
    SedimentDevelopmentYears = 2;
    SedimentUnitVolume(1) = 150;
    SedimentLandUseNames(1) = "開発地";
    const double areas[] = {1.0, 0.5, 2.0, 2.0};
    // The loop index starts at 0 and the model's years at 1, hence j + 1.
    for (int j = 0; j < 4; ++j) SedimentArea(1, j + 1) = areas[j];
    SedimentDesignYears = 4;
  }
};

TEST_F(PtaisakoukuTest, UnsetDataOpenWithDefaultsAndComputed) {
  PrintRequested = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisakoukuForm& f) {
    EXPECT_EQ(f.Caption(), "計画堆砂量の計算");
    EXPECT_EQ(f.Label1.Caption(), "工事工区面積により計算する場合");
    const char* names[] = {"開発地", "非開発地", "原地", "その他"};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(f.Text3[k].Text(), names[k]);
      EXPECT_EQ(T(f.Text4[k]), "150.000");
      EXPECT_EQ(f.Label21[k].Caption(), names[k]);
    }
    EXPECT_EQ(T(f.Text1), "4");
    EXPECT_EQ(T(f.Text2), "1");
    // Row r of fa stands for year r + 1, so the last row, 21, is labelled 22.
    EXPECT_EQ(f.fa.Rows(), 22);
    EXPECT_EQ(f.fa.Cols(), 5);
    EXPECT_EQ(f.fa.FixedRows(), 0);
    EXPECT_EQ(f.fa.TextMatrix(21, 0), "22");
    // Five years are open by default, so row 4 shows zeros and row 5 is blank.
    EXPECT_EQ(Cell(f.fa, 4, 4), "0.000");
    EXPECT_EQ(f.fa.TextMatrix(5, 1), "");
    EXPECT_EQ(f.fb.Rows(), 22);
    // One year column, an annual and a cumulative column for each of four items, and two for the
    // totals: 1 + 8 + 2 = 11.
    EXPECT_EQ(f.fb.Cols(), 11);
    // Row 0 is the heading, so the same 22 rows reach only year 21 here.
    EXPECT_EQ(f.fb.TextMatrix(21, 0), "21");
    EXPECT_EQ(f.fb.TextMatrix(0, 7), "年間");
    EXPECT_EQ(f.fb.TextMatrix(0, 10), "累計");
    EXPECT_EQ(Cell(f.fb, 5, 10), "0");
    EXPECT_EQ(f.fb.TextMatrix(6, 10), "");
    EXPECT_EQ(f.Command21.Caption(), "印刷");
    EXPECT_FALSE(f.Frame13.Visible());
    EXPECT_TRUE(f.Command1.Visible());
    EXPECT_TRUE(f.Command4.Visible());
    EXPECT_EQ(f.fa.Row(), 0);
    EXPECT_EQ(f.fa.Col(), 1);
    vb::ScreenDriver::SaveScreenshot(f, "ptaisakouku");
    // Y stays 5 until a cell is committed: the zero areas are computed.
    ui.Click(f.Command2);
  });
  EXPECT_EQ(SedimentItemCount, 4);
  // The default of 5 years survives although no area is set, because nothing was committed in the
  // grid to start a recount.
  EXPECT_EQ(SedimentDesignYears, 5);
  EXPECT_EQ(SedimentDevelopmentYears, 1);
  EXPECT_EQ(PrintRequested, 1);
  EXPECT_EQ(CalcExecuted, 1);
  EXPECT_TRUE(ui.MessageTexts().empty());
}

TEST_F(PtaisakoukuTest, WorkedExampleFillsTheResultGrid) {
  OneItemExample();
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisakoukuForm& f) {
    EXPECT_EQ(f.fa.Cols(), 2);
    EXPECT_EQ(Cell(f.fa, 1, 1), "0.500");
    EXPECT_EQ(f.Label21[0].Caption(), "開発地");
    EXPECT_EQ(f.Label21[1].Caption(), "");
    // With one item, columns 1 and 2 are used and the pairs for items 2 to 4 stay blank. The
    // totals keep their fixed place in columns 9 and 10.
    EXPECT_EQ(f.fb.TextMatrix(0, 3), "");
    EXPECT_EQ(f.fb.TextMatrix(0, 2), "累計");
    // Year 2 has an area of 0.5, which alone would give 75, yet 150 is expected: with NK 2 a
    // year's volume is not simply its own area times the unit volume. The cumulative row is the
    // running sum: 150, 300, 600, 900.
    const char* annual[] = {"150", "150", "300", "300"};
    const char* cumulative[] = {"150", "300", "600", "900"};
    for (int n = 1; n <= 4; ++n) {
      EXPECT_EQ(Cell(f.fb, n, 1), annual[n - 1]);
      EXPECT_EQ(Cell(f.fb, n, 2), cumulative[n - 1]);
      EXPECT_EQ(f.fb.TextMatrix(n, 3), "");
      EXPECT_EQ(Cell(f.fb, n, 9), annual[n - 1]);
      EXPECT_EQ(Cell(f.fb, n, 10), cumulative[n - 1]);
    }
    EXPECT_EQ(f.fb.TextMatrix(1, 9), "   150 ");
    vb::ScreenDriver::SaveScreenshot(f, "ptaisakouku_example");
  });
  EXPECT_EQ(LastSedimentVolume, 900);
  // Years 3 and 4 tie at 300; the earlier one is reported.
  EXPECT_EQ(SedimentMaxAnnualYear, 3);
}

TEST_F(PtaisakoukuTest, GridWalkStoresAndRecountsTheYears) {
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisakoukuForm& f) {
    TypeCell(ui, f.fa, 0, 1, "2.5");
    EXPECT_EQ(f.fa.TextMatrix(0, 1), "          2.500");
    EXPECT_EQ(f.fa.Row(), 0);
    EXPECT_EQ(f.fa.Col(), 2);
    EXPECT_EQ(SedimentArea(1, 1), 2.5);
    // Only year 1 has an area, so the commit cuts the count from the default 5 to 1.
    EXPECT_EQ(SedimentDesignYears, 1);
    TypeCell(ui, f.fa, 2, 4, "1");
    // Enter in the last column goes on to the first area column of the next row.
    EXPECT_EQ(f.fa.Row(), 3);
    EXPECT_EQ(f.fa.Col(), 1);
    TypeCell(ui, f.fa, 20, 4, "7");
    // Row 20 is year 21, the last that can count, so the walk stops in this cell and does not move
    // on to row 21.
    EXPECT_EQ(f.fa.Row(), 20);
    EXPECT_EQ(f.fa.Col(), 4);
    EXPECT_EQ(SedimentArea(4, 21), 7);
    // Year 22 is kept in the table and never counted.
    TypeCell(ui, f.fa, 21, 2, "3");
    EXPECT_EQ(SedimentArea(2, 22), 3);
    // Esc leaves the cell and the table unchanged; text that is no number, or a number the cell
    // cannot show, is refused and the area stays.
    TypeCell(ui, f.fa, 1, 1, "9", vb::vbKeyEscape);
    EXPECT_EQ(Cell(f.fa, 1, 1), "0.000");
    EXPECT_EQ(SedimentArea(1, 2), 0);
    for (const char* bad : {"abc", "1e30", "12345678901"}) {
      // Clears the earlier messages so that each bad text must produce exactly one of its own.
      ui.ClearRecord();
      TypeCell(ui, f.fa, 0, 1, bad);
      EXPECT_EQ(ui.MessageTexts().size(), 1u) << bad;
      EXPECT_EQ(Cell(f.fa, 0, 1), "2.500") << bad;
      EXPECT_EQ(SedimentArea(1, 1), 2.5) << bad;
    }
    EXPECT_EQ(SedimentDesignYears, 1);
    TypeCell(ui, f.fa, 0, 1, "0");
    // With year 1 back at zero the count is 0 even though years 3 and 21 still hold areas, and the
    // calculation then refuses.
    EXPECT_EQ(SedimentDesignYears, 0);
    ui.ClearRecord();
    ui.Click(f.Command2);
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{Message("集水域内面積の値は", "最低１個は入力のこと")}));
  EXPECT_EQ(ui.BeepCount(), 1);
}

// A negative area would lower the planned volume: the cell refuses it and keeps its area, and a
// negative area from a file stops the calculation.
TEST_F(PtaisakoukuTest, NegativeAreasAreRefused) {
  OneItemExample();
  const std::string refused = Message("集水域内面積は", "０以上の数値を入力のこと");
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisakoukuForm& f) {
    TypeCell(ui, f.fa, 1, 1, "-2");
    EXPECT_EQ(ui.MessageTexts(), (Strings{refused}));
    EXPECT_EQ(SedimentArea(1, 2), 0.5);
    EXPECT_EQ(Cell(f.fa, 1, 1), "0.500");
    EXPECT_EQ(f.fa.Row(), 1);
    ui.Click(f.Command2);
    EXPECT_EQ(Cell(f.fb, 4, 10), "900");
  });
  EXPECT_EQ(LastSedimentVolume, 900);

  // The second form opens on the globals the first one left, with year 3 now negative. Writing to
  // the model stands for a value read from a file and skips the check of the cell.
  SedimentArea(1, 3) = -2;
  vb::ScreenDriver file;
  Open(file, [&](PtaisakoukuForm& f) {
    file.ClearRecord();
    // Set to 0 after loading, so that a volume written by either button would show up in the last
    // check.
    LastSedimentVolume = 0;
    file.Click(f.Command2);
    EXPECT_EQ(file.MessageTexts(), (Strings{refused}));
    file.ClearRecord();
    file.Click(f.Command21);
    EXPECT_EQ(file.MessageTexts(), (Strings{refused}));
    EXPECT_TRUE(f.Loaded());
  });
  EXPECT_EQ(LastSedimentVolume, 0);
}

TEST_F(PtaisakoukuTest, AreasAfterAnEmptyYearAreNotCountedAndCleared) {
  SedimentItemCount = 1;
  SedimentDesignYears = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisakoukuForm& f) {
    for (int r = 0; r < 4; ++r) TypeCell(ui, f.fa, r, 1, "1");
    // Row 5 is year 6; year 5 stays empty, so the count stops at 4 and the 3 is left out.
    TypeCell(ui, f.fa, 5, 1, "3");
    EXPECT_EQ(SedimentDesignYears, 4);
    ui.Click(f.Command2);
    // The cell still shows the 3 after the calculation, while the model's area for that year ends
    // at 0.
    EXPECT_EQ(Cell(f.fa, 5, 1), "3.000");
    EXPECT_EQ(Cell(f.fb, 4, 10), "600");
    EXPECT_EQ(f.fb.TextMatrix(5, 10), "");
  });
  EXPECT_EQ(SedimentArea(1, 6), 0);
  // Four years of 1 x the default 150 make 600.
  EXPECT_EQ(LastSedimentVolume, 600);
}

TEST_F(PtaisakoukuTest, YearsLeftByTheOtherMethodAreRecountedOnLoad) {
  SedimentItemCount = 1;
  SedimentDesignYears = 50;  // a yearly-removal N
  SedimentUnitVolume(1) = 100;
  for (int j = 1; j <= 3; ++j) SedimentArea(1, j) = 1;
  // Year 30 lies beyond the grid and behind empty years, so it must not stretch the count: three
  // years of 1 x 100 give 300.
  SedimentArea(1, 30) = 5;
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisakoukuForm& f) {
    EXPECT_EQ(SedimentDesignYears, 3);
    EXPECT_EQ(f.fa.TextMatrix(3, 1), "");
    EXPECT_EQ(Cell(f.fb, 3, 10), "300");
  });
  EXPECT_EQ(LastSedimentVolume, 300);
}

TEST_F(PtaisakoukuTest, ItemCountOnEnterAndOutsideItsRange) {
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisakoukuForm& f) {
    Enter(ui, f.Text1, "2");
    EXPECT_EQ(f.fa.Cols(), 3);
    EXPECT_FALSE(f.Text3[2].Visible());
    EXPECT_FALSE(f.Text4[3].Visible());
    EXPECT_EQ(f.ActiveControl(), &f.Text2);
    // Empties item 3 while its column is hidden, so the name and 150.000 seen after widening must
    // come from the defaults.
    SedimentUnitVolume(3) = 0;
    SedimentLandUseNames(3).clear();
    Enter(ui, f.Text1, "4");
    EXPECT_EQ(f.fa.Cols(), 5);
    EXPECT_EQ(f.Text3[2].Text(), "原地");
    EXPECT_EQ(T(f.Text4[2]), "150.000");
    for (const char* bad : {"5", "0"}) {
      Enter(ui, f.Text1, bad);
      EXPECT_EQ(SedimentItemCount, 4) << bad;
      EXPECT_EQ(f.Text1.Text(), " 4");
      // The whole restored text, blank and digit, is selected, so the next key typed replaces it.
      EXPECT_EQ(f.Text1.SelLength(), 2);
      EXPECT_EQ(f.ActiveControl(), &f.Text1);
      EXPECT_EQ(f.fa.Cols(), 5);  // neither the columns nor the grid change
    }
  });
  const std::string count = Message("項目数は", "１～４までの整数を入力のこと");
  EXPECT_EQ(ui.MessageTexts(), (Strings{count, count}));
  EXPECT_EQ(ui.BeepCount(), 0);
}

TEST_F(PtaisakoukuTest, ACountTheScreenCannotTakeIsRefusedEverywhere) {
  // Five items read from a file: no calculation while loading, the grid and the next button refuse.
  SedimentItemCount = 5;
  SedimentDesignYears = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisakoukuForm& f) {
    // Four item columns are the most the grid shows, even with a count of 5.
    EXPECT_EQ(f.fa.Cols(), 5);
    EXPECT_EQ(f.fb.TextMatrix(1, 10), "");
    TypeCell(ui, f.fa, 0, 1, "2");
    // The grid does not store a cell while the item count is out of range.
    EXPECT_EQ(SedimentArea(1, 1), 0);
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(f.ActiveControl(), &f.Text1);
    // A count typed and left is refused all the same: the count read stays.
    ui.Retype(f.Text1, "7");
    ui.Focus(f.Text2);
    // The refused 7 does not replace the 5, so the next check finds a bad count again.
    EXPECT_EQ(SedimentItemCount, 5);
    ui.Click(f.Command2);
  });
  // On showing, on leaving the field for the grid, the grid's commit, the next button, leaving the
  // field again and the calculation button.
  const std::string count = Message("項目数は", "１～４までの整数を入力のこと");
  EXPECT_EQ(ui.MessageTexts(), (Strings{count, count, count, count, count, count}));
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(LastSedimentVolume, 0);
}

TEST_F(PtaisakoukuTest, FieldsAndCalculationRefuseWithTheirMessages) {
  const std::string nk = Message("開発年数は", "１～５０までの整数を入力のこと");
  const std::string vt = Message("単位堆砂量は", "0より大きく10000より小さい数値を入力のこと");
  // The limits differ: NK accepts whole numbers from 1 to 50 inclusive, while the unit volume
  // excludes both 0 and 10000. Text that is no number gets its own second line through rule.
  struct Case {
    const char* text;
    bool vtField;
    bool accepted;
    const char* rule = nullptr;  // the message's second line, when not the field's rule
  } cases[] = {
      {"0", false, false},      {"51", false, false},    {"50", false, true},
      {"x", false, false, "数値を入力のこと"}, {"1e9", false, false}, {"10000", true, false},
      {"9999.999", true, true}, {"0", true, false},      {"-1", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.vtField ? " Vt" : " NK"));
    SetUp();
    OneItemExample();
    vb::ScreenDriver ui;
    Open(ui, [&](PtaisakoukuForm& f) {
      vb::TextBox& box = c.vtField ? f.Text4[0] : f.Text2;
      Enter(ui, box, c.text);
      // Compares two conditions: the focus must stay in the box exactly when the value was
      // refused.
      EXPECT_EQ(f.ActiveControl() == &box, !c.accepted);
      ui.Click(f.Command2);
    });
    std::string message = c.vtField ? vt : nk;
    if (c.rule) message = Message(c.vtField ? "単位堆砂量は" : "開発年数は", c.rule);
    if (c.accepted) {
      EXPECT_TRUE(ui.MessageTexts().empty());
    } else {
      // Enter refuses it; the earlier value stays, so leaving says no more and the button computes.
      EXPECT_EQ(ui.MessageTexts(), (Strings{message}));
      EXPECT_EQ(SedimentDevelopmentYears, 2);
    }
    // Holds for refused values too, since the earlier valid value is still in the model when
    // Command2 is clicked.
    EXPECT_EQ(CalcExecuted, 1);
  }
}

TEST_F(PtaisakoukuTest, NamesStoredOnEnterAndWalkToTheUnitVolumes) {
  SedimentItemCount = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisakoukuForm& f) {
    Enter(ui, f.Text3[0], "１　宅地");
    EXPECT_EQ(f.ActiveControl(), &f.Text3[1]);
    Enter(ui, f.Text3[1], "畑");
    EXPECT_EQ(f.ActiveControl(), &f.Text4[0]);
    Enter(ui, f.Text4[0], "20");
    EXPECT_EQ(f.ActiveControl(), &f.Text4[1]);
    Enter(ui, f.Text4[1], "30");
    // With two items the second unit volume is the last visible box, so Enter goes on to the grid.
    EXPECT_EQ(f.ActiveControl(), &f.fa);
    Enter(ui, f.Text2, "3");
    EXPECT_EQ(f.ActiveControl(), &f.Text3[0]);
  });
  EXPECT_EQ(SedimentLandUseNames(1), "１　宅地");
  EXPECT_EQ(SedimentLandUseNames(2), "畑");
  EXPECT_EQ(SedimentUnitVolume(2), 30);
  EXPECT_EQ(SedimentDevelopmentYears, 3);
}

TEST_F(PtaisakoukuTest, NextButtonByRoadAndPrintSwitch) {
  struct Case {
    int caller, context, print;
    const char* caption;
    Strings shown;
  } cases[] = {
      {5, 0, 2, "戻る", {"hfv"}},
      {0, 7, 2, "次画面", {"fileout"}},
      {0, 0, 2, "実行", {"fileout"}},
      {5, 0, 1, "印刷", {"KPrinter:5", "hfv"}},
      {0, 7, 1, "印刷", {"KPrinter:5", "fileout"}},
  };
  for (const Case& c : cases) {
    // Caller 5, context 0, print 2 reads 502 in the trace.
    SCOPED_TRACE(c.caller * 100 + c.context * 10 + c.print);
    SetUp();
    OneItemExample();
    ToolCallerCode = static_cast<vb::Integer>(c.caller);
    CalcContext = static_cast<vb::Integer>(c.context);
    PrintRequested = static_cast<vb::Integer>(c.print);
    CalcGroupKind = c.caller == 5 ? 1 : 5;
    vb::ScreenDriver ui;
    Open(ui, [&](PtaisakoukuForm& f) {
      // Set inside the script because opening the form reads the settings and would replace an
      // earlier value. KPrinter is still expected when print is 1.
      PrintPreviewMaximized = 2;  // after the settings file: the work-zone screen previews whatever it holds
      EXPECT_EQ(f.Command21.Caption(), c.caption);
      EXPECT_EQ(f.Command1.Visible(), c.caller != 5);
      EXPECT_EQ(f.Command4.Visible(), c.caller != 5);
      if (c.caller == 5) {
        EXPECT_EQ(f.Caption(), "data.trv  調整池");
      }
      ui.Click(f.Command21);
    });
    EXPECT_EQ(shown_, c.shown);
    // Command2 is not clicked, so leaving through Command21 does not count as a run calculation.
    EXPECT_EQ(CalcExecuted, 0);
    if (c.caller == 5) {
      EXPECT_EQ(CalcGroupKind, 1);
    }
    if (c.context == 7) {
      EXPECT_EQ(SkipResultPreview, 1);
    }
  }
}

TEST_F(PtaisakoukuTest, ResultsHandedOnFollowTheFields) {
  OneItemExample();
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisakoukuForm& f) {
    ui.Click(f.Command2);
    EXPECT_EQ(LastSedimentVolume, 900);
    Enter(ui, f.Text4[0], "100");
    ui.Click(f.Command21);
  });
  // The unit volume fell from 150 to 100 after the calculation, so the total becomes 900 x 100 /
  // 150 = 600. Command21 has to recompute before handing it on.
  EXPECT_EQ(LastSedimentVolume, 600);
  EXPECT_EQ(SedimentCumVolume(4), 600);
}

TEST_F(PtaisakoukuTest, BackButtonsLeaveTheChain) {
  struct Case {
    // A pointer to member lets one loop click a different button of each newly opened form.
    vb::CommandButton PtaisakoukuForm::*button;
    Strings shown;
    int skip;
  } cases[] = {
      {&PtaisakoukuForm::Command1, {"FileDialog"}, 1},
      {&PtaisakoukuForm::Command20, {"Ptaisashurui"}, 1},
      {&PtaisakoukuForm::Command4, {}, 0},
  };
  for (const Case& c : cases) {
    CalcContext = 7;
    // The 5 matches neither expected result, so the test notices whether the button wrote 1 or 0.
    // SetUp is not called in this loop, so both globals are set again on each pass.
    SkipResultPreview = 5;
    vb::ScreenDriver ui;
    Open(ui, [&](PtaisakoukuForm& f) { ui.Click(f.*c.button); });
    EXPECT_EQ(shown_, c.shown);
    EXPECT_EQ(SkipResultPreview, c.skip);
    // VB's True is -1.
    EXPECT_EQ(LeavingByButton, -1);
  }
}

}  // namespace
