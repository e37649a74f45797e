/*
 * Drives the yearly-removal sediment screen with a scripted ScreenDriver and checks the volumes it
 * shows and hands on. A test puts its inputs into the shared model globals, Open shows the form
 * and runs the script while the form is up, and the test then reads the globals and the driver's
 * record of messages and beeps. Since the state is global, tests that loop over cases call SetUp
 * again before filling in the next one. The expected volumes equal unit volume times area times
 * the sum 1 + 1/2 + 1/4 and so on, with one term per design year.
 */
#include "tools/ptaisajokyo.h"

#include <gtest/gtest.h>

#include "tools/sediment_fixture.h"

namespace {

using namespace model;
using sedimenttest::Strings;
using tools::PtaisajokyoForm;

class PtaisajokyoTest : public sedimenttest::SedimentTest {
 protected:
  // The base SetUp runs first, so the 2 assigned here is the value a test starts with. GoogleTest
  // calls this once per TEST_F, which is why the looping tests call it by hand.
  void SetUp() override {
    SedimentTest::SetUp();
    SedimentCalcType = 2;
  }
  void Open(vb::ScreenDriver& ui, const std::function<void(PtaisajokyoForm&)>& script) {
    SedimentTest::Open<PtaisajokyoForm>(ui, tools::Ptaisajokyo, script);
  }
  // Indexes start at 1, and SedimentArea takes the item first and the year second. The tests of
  // this screen put areas in year 1 alone, because the same area counts for the whole period.
  static void OneItem(double vt, double a, int n) {
    SedimentItemCount = 1;
    SedimentUnitVolume(1) = vt;
    SedimentArea(1, 1) = a;
    SedimentDesignYears = static_cast<vb::Integer>(n);
  }
};

TEST_F(PtaisajokyoTest, UnsetDataOpenWithDefaultsAndComputed) {
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisajokyoForm& f) {
    EXPECT_EQ(f.Caption(), "計画堆砂量の計算");
    EXPECT_EQ(f.Label1.Caption(), "毎年堆積土砂を除去する場合");
    const char* names[] = {"開発地", "非開発地", "原地", "その他"};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(f.Text3[k].Text(), names[k]);
      EXPECT_EQ(T(f.Text4[k]), "150.000");
      EXPECT_EQ(T(f.Text5[k]), "0.000");
    }
    EXPECT_EQ(T(f.Text2), "5");
    EXPECT_EQ(T(f.Label13), "0");
    // The raw captions are compared here, not the T() form, so the padding around the number is
    // fixed as well.
    EXPECT_EQ(f.Label22.Caption(), "        0  ");
    EXPECT_EQ(f.Label24.Caption(), "   0.000  ");
    EXPECT_EQ(f.Command21.Caption(), "実行");
    EXPECT_FALSE(f.Frame13.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "ptaisajokyo");
  });
  EXPECT_EQ(SedimentItemCount, 4);
  EXPECT_EQ(SedimentDesignYears, 5);
  // Opening the form computes the volumes but does not mark the calculation as run; a click on
  // Command2 does that.
  EXPECT_EQ(CalcExecuted, 0);
}

TEST_F(PtaisajokyoTest, WorkedExamplesOnTheScreen) {
  // With 150 and 2.0 the yearly volume is 300. Five years give 300 x 1.9375 = 581.25, shown as
  // 581; one year gives 300 alone. Over 50 years the sum comes so close to 2 that 150 x 1.0 ends
  // at 300. The last case, 900,000 x 1.9375, also checks the thousands separators.
  struct Case {
    double vt, a;
    int n;
    const char* volume;
  } cases[] = {{150, 2.0, 5, "581"}, {150, 2.0, 1, "300"}, {150, 1.0, 50, "300"}, {1000, 900, 5, "1,743,750"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    SetUp();
    OneItem(c.vt, c.a, c.n);
    vb::ScreenDriver ui;
    Open(ui, [&](PtaisajokyoForm& f) {
      EXPECT_EQ(T(f.Label13), c.volume);
      EXPECT_EQ(T(f.Label22), c.volume);
      EXPECT_EQ(f.Label14.Caption(), "");
      EXPECT_FALSE(f.Text3[1].Visible());
      // Only the first case meets both conditions, so the image is written once.
      if (c.n == 5 && c.vt == 150) vb::ScreenDriver::SaveScreenshot(f, "ptaisajokyo_example");
    });
  }
  // The global still holds the result of the last case, as a plain number without separators.
  EXPECT_EQ(LastSedimentVolume, 1743750);
}

TEST_F(PtaisajokyoTest, TypedValuesAndTheTotalArea) {
  SedimentItemCount = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisajokyoForm& f) {
    Enter(ui, f.Text2, "5");
    // Enter walks row by row: years, names, unit volumes, areas, then the calculation button. With
    // two items it must leave a row after index 1 and skip the hidden boxes.
    EXPECT_EQ(f.ActiveControl(), &f.Text3[0]);
    Enter(ui, f.Text3[0], "１　宅地");
    Enter(ui, f.Text3[1], "畑");
    EXPECT_EQ(f.ActiveControl(), &f.Text4[0]);
    Enter(ui, f.Text4[0], "150");
    Enter(ui, f.Text4[1], "20");
    EXPECT_EQ(f.ActiveControl(), &f.Text5[0]);
    Enter(ui, f.Text5[0], "2");
    Enter(ui, f.Text5[1], "1.5");
    EXPECT_EQ(f.ActiveControl(), &f.Command2);
    EXPECT_EQ(f.Label24.Caption(), "   3.500");
    ui.Click(f.Command2);
    EXPECT_EQ(T(f.Label13), "581");
    EXPECT_EQ(T(f.Label14), "58");
    // Item 1 gives 581.25 and item 2 gives 20 x 1.5 x 1.9375 = 58.125, so the total of 639.375 is
    // shown as 639.
    EXPECT_EQ(T(f.Label22), "639");
  });
  EXPECT_EQ(CalcExecuted, 1);
  EXPECT_EQ(SedimentPlannedVolume(1), 639);
  // Slot 5, one past the last possible item, holds the total area: 2 + 1.5.
  EXPECT_EQ(SedimentArea(5, 1), 3.5);
  EXPECT_TRUE(ui.MessageTexts().empty());
}

TEST_F(PtaisajokyoTest, ItemCountHidesAndRestoresColumns) {
  for (int i = 1; i <= 4; ++i) SedimentArea(i, 1) = i;
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisajokyoForm& f) {
    // Item 3 has area 3: 150 x 3 x 1.9375 = 871.875, shown as 872.
    EXPECT_EQ(T(f.Label15), "872");
    Enter(ui, f.Text1, "2");
    EXPECT_FALSE(f.Text5[2].Visible());
    EXPECT_FALSE(f.Text3[3].Visible());
    EXPECT_EQ(f.Label15.Caption(), "");
    EXPECT_EQ(f.Label16.Caption(), "");
    // A new item count makes both totals out of date, so they go blank, while the volume of item
    // 1, which is still in use, stays.
    EXPECT_EQ(f.Label22.Caption(), "");
    EXPECT_EQ(f.Label24.Caption(), "");
    EXPECT_EQ(T(f.Label13), "291");
    ui.Click(f.Command2);  // the items beyond the count are cleared
    EXPECT_EQ(SedimentUnitVolume(3), 0);
    EXPECT_EQ(SedimentLandUseNames(4), "");
    Enter(ui, f.Text1, "4");
    // Raising the count again fills the cleared items with the default name and unit volume.
    EXPECT_TRUE(f.Text5[2].Visible());
    EXPECT_EQ(f.Text3[2].Text(), "原地");
    EXPECT_EQ(T(f.Text4[3]), "150.000");
    // A count out of range is refused: the four items stay.
    Enter(ui, f.Text1, "5");
    EXPECT_EQ(f.Text1.Text(), " 4");
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{Message("項目数は", "１～４までの整数を入力のこと")}));
  EXPECT_EQ(ui.BeepCount(), 0);
  EXPECT_EQ(SedimentItemCount, 4);
}

TEST_F(PtaisajokyoTest, CalculationRefusesInOrder) {
  const std::string area = Message("集水域内面積は", "0より大きく10000より小さい数値を入力のこと");
  const std::string vt = Message("単位堆砂量は", "0より大きく10000より小さい数値を入力のこと");
  const std::string years = Message("設計堆積年数は", "１～５０までの整数を入力のこと");
  // Each set function writes straight to the model after loading, past the checks of the fields,
  // so the calculation itself has to catch the value. Both limits are exclusive: 10000 is refused
  // and 9999.999 passes. The case with two bad values shows that the unit volumes of all items are
  // checked before any area.
  struct Case {
    const char* what;
    std::function<void()> set;
    std::string message;
  } cases[] = {
      {"area of item 3", [] { SedimentArea(3, 1) = 0; }, area},
      {"area 10000", [] { SedimentArea(1, 1) = 10000; }, area},
      {"area 9999.999", [] { SedimentArea(1, 1) = 9999.999; }, ""},
      {"Vt 10000 before the areas", [] { SedimentUnitVolume(4) = 10000; SedimentArea(1, 1) = 0; }, vt},
      {"N 51", [] { SedimentDesignYears = 51; }, years},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SedimentItemCount = 4;
    SedimentDesignYears = 5;
    for (int i = 1; i <= 4; ++i) SedimentArea(i, 1) = 1;
    vb::ScreenDriver ui;
    Open(ui, [&](PtaisajokyoForm& f) {
      // Proves that opening left a volume behind, without which the later check for 0 would show
      // nothing. A failed ASSERT here ends the lambda, not the whole test.
      ASSERT_GT(LastSedimentVolume, 0);
      ui.ClearRecord();
      c.set();
      ui.Click(f.Command2);
      // a refused calculation leaves no volume of the inputs before on the screen
      for (vb::Label* l : {&f.Label13, &f.Label14, &f.Label15, &f.Label16, &f.Label22})
        EXPECT_EQ(T(*l) == "", !c.message.empty()) << l->Name() << " " << l->Caption();
    });
    if (c.message.empty()) {
      EXPECT_TRUE(ui.MessageTexts().empty());
      EXPECT_EQ(CalcExecuted, 1);
    } else {
      EXPECT_EQ(ui.MessageTexts(), (Strings{c.message}));
      EXPECT_EQ(ui.BeepCount(), 1);
      EXPECT_EQ(CalcExecuted, 0);
      // nor handed on to the menu
      EXPECT_EQ(LastSedimentVolume, 0);
      EXPECT_EQ(SedimentPlannedVolume(1), 0);
    }
  }
}

TEST_F(PtaisajokyoTest, FieldsRefuseAndKeepTheValue) {
  OneItem(150, 2, 5);
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisajokyoForm& f) {
    Enter(ui, f.Text2, "0");
    EXPECT_EQ(f.ActiveControl(), &f.Text2);
    EXPECT_EQ(SedimentDesignYears, 5);
    EXPECT_EQ(T(f.Text2), "5");
    // The value is far beyond a 16-bit VB Integer, yet it gets the ordinary range message and the
    // old count stays.
    Enter(ui, f.Text2, "1e9");
    EXPECT_EQ(SedimentDesignYears, 5);
    Enter(ui, f.Text2, "2.5");  // halves to even
    EXPECT_EQ(SedimentDesignYears, 2);
    Enter(ui, f.Text5[0], "abc");
    EXPECT_EQ(SedimentArea(1, 1), 2);
    EXPECT_EQ(f.ActiveControl(), &f.Text5[0]);
    Enter(ui, f.Text4[0], "10000");
    EXPECT_EQ(SedimentUnitVolume(1), 150);
  });
  const std::string years = Message("設計堆積年数は", "１～５０までの整数を入力のこと");
  const std::string area = Message("集水域内面積は", "数値を入力のこと");
  const std::string vt = Message("単位堆砂量は", "0より大きく10000より小さい数値を入力のこと");
  // Each refusal on Enter; the field then shows its earlier value, and leaving says no more.
  EXPECT_EQ(ui.MessageTexts(), (Strings{years, years, area, vt}));
}

TEST_F(PtaisajokyoTest, NextButtonByRoadPrintAndPreviewSize) {
  // A print value of 1 sets the caption to 印刷 on either road; with 2 the caption depends on caller
  // and context. KPrinter opens only when print and maximized are both 1, and the next screen
  // follows in every case.
  struct Case {
    int caller, context, print, maximized;
    const char* caption;
    Strings shown;
  } cases[] = {
      {5, 0, 2, 1, "戻る", {"hfv"}},
      {0, 7, 2, 1, "次画面", {"fileout"}},
      {0, 0, 2, 1, "実行", {"fileout"}},
      {5, 0, 1, 1, "印刷", {"KPrinter:5", "hfv"}},
      {0, 7, 1, 1, "印刷", {"KPrinter:5", "fileout"}},
      {0, 7, 1, 2, "印刷", {"fileout"}},
      {5, 0, 1, 2, "印刷", {"hfv"}},
  };
  for (const Case& c : cases) {
    // The trace packs the case into one number: caller 5, context 0, print 1, maximized 2 reads
    // 5012.
    SCOPED_TRACE(c.caller * 1000 + c.context * 100 + c.print * 10 + c.maximized);
    SetUp();
    OneItem(150, 2, 5);
    ToolCallerCode = static_cast<vb::Integer>(c.caller);
    CalcContext = static_cast<vb::Integer>(c.context);
    PrintRequested = static_cast<vb::Integer>(c.print);
    PrintPreviewMaximized = static_cast<vb::Integer>(c.maximized);
    CalcGroupKind = c.caller == 5 ? 1 : 5;
    vb::ScreenDriver ui;
    Open(ui, [&](PtaisajokyoForm& f) {
      PrintPreviewMaximized = static_cast<vb::Integer>(c.maximized);  // after the settings file
      EXPECT_EQ(f.Command21.Caption(), c.caption);
      EXPECT_EQ(f.Command1.Visible(), c.caller != 5);
      EXPECT_EQ(f.Command4.Visible(), c.caller != 5);
      if (c.caller == 5 && c.print == 1 && c.maximized == 1) vb::ScreenDriver::SaveScreenshot(f, "ptaisajokyo_hfv");
      ui.Click(f.Command21);
    });
    EXPECT_EQ(shown_, c.shown);
    if (c.caller == 5) {
      EXPECT_EQ(CalcGroupKind, 1);
    }
    // Command2 is never clicked here, so the volume comes from opening or leaving the form.
    EXPECT_EQ(LastSedimentVolume, 581);
  }
}

TEST_F(PtaisajokyoTest, ACountFromAFileIsRefusedAndNothingComputed) {
  OneItem(150, 2, 5);
  // Must follow OneItem, which sets the count to 1.
  SedimentItemCount = 5;
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisajokyoForm& f) {
    EXPECT_EQ(f.Label13.Caption(), "");
    ui.Click(f.Command2);  // leaving the count field reports it too
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(f.ActiveControl(), &f.Text1);
  });
  const std::string count = Message("項目数は", "１～４までの整数を入力のこと");
  // Nothing corrects the count, so each check that runs reports it again; the number of reports is
  // part of the expectation.
  EXPECT_EQ(ui.MessageTexts(), (Strings{count, count, count, count}));
  EXPECT_EQ(ui.BeepCount(), 1);
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(LastSedimentVolume, 0);
}

TEST_F(PtaisajokyoTest, StaleResultsAreComputedBeforeLeaving) {
  OneItem(150, 2, 5);
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisajokyoForm& f) {
    ui.Click(f.Command2);
    Enter(ui, f.Text5[0], "1");
    ui.Click(f.Command21);
  });
  // The area fell from 2 to 1 after the calculation: 150 x 1 x 1.9375 = 290.625, so 291 is handed
  // on and not the earlier 581.
  EXPECT_EQ(SedimentPlannedVolume(1), 291);
  EXPECT_EQ(LastSedimentVolume, 291);
  // Command2 had set this to 1; after the edit, the calculation made on leaving does not set it
  // again.
  EXPECT_EQ(CalcExecuted, 0);
}

}  // namespace
