/*
 * Exercises the Kadoya arrival-time screen, whose tp depends on areas, runoff coefficients, C and
 * an intensity formula with constants a, b, n and m. Unlike a fresh screen, one opened with
 * complete inputs calculates on activation, so many tests start from a shown 41.0. Fields check
 * single values, and the calculation checks them again along with what only shows in combination,
 * such as a negative bracket. Failed calculations clear the label, the rounding code and the time
 * handed on, so no old tp survives.
 */
#include "tools/tkadoya.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tools/arrival_screen_fixture.h"
#include "calc/arrival_kadoya.h"

namespace {

using namespace model;
using tools::TkadoyaForm;

class TkadoyaTest : public arrivaltest::ArrivalScreenTest<TkadoyaForm, tools::Tkadoya> {};

TEST_F(TkadoyaTest, FreshScreenComputesNothing) {
  // Set before opening, because the screen copies the settings' standard into its own while it
  // loads. Standard 2 is Option32, with the square root in its bracket.
  DefaultIntensityStandard = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](TkadoyaForm& f) {
    EXPECT_EQ(f.Caption(), "洪水到達時間の計算");
    EXPECT_EQ(f.Label1.Caption(), "角屋式による洪水到達時間の計算");
    EXPECT_TRUE(f.Command4.Visible());
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_FALSE(f.Frame13.Visible());
    // Defaults: weighted C (its field hidden), C 180, minutes, the settings' standard.
    EXPECT_EQ(ArrivalKadoyaCMode, 1);
    EXPECT_TRUE(f.Option3.Value());
    EXPECT_FALSE(f.Text1.Visible());
    EXPECT_EQ(ArrivalKadoyaC, 180);
    EXPECT_TRUE(f.Option8.Value());
    EXPECT_EQ(f.Label24.Caption(), "(分)");
    EXPECT_TRUE(f.Option32.Value());
    EXPECT_EQ(ArrivalKadoyaIntensityStandard, 2);
    EXPECT_EQ(f.Label11.Caption(), "(√ti + b)");
    // The t in this caption is the full-width letter, whereas a calculation writes the caption
    // with a plain "tp". The comparisons are exact, so the two spellings must not be unified in
    // the tests alone.
    EXPECT_EQ(f.Label13.Caption(), "洪水到達時間 ｔp");
    EXPECT_EQ(f.Label19.Caption(), "");
    EXPECT_EQ(f.Text6.MaxLength(), 9);
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
  EXPECT_FALSE(RecordWritten());
}

TEST_F(TkadoyaTest, WorkedExampleOnActivation) {
  arrivaltest::KadoyaExample(0, 1);
  vb::ScreenDriver ui;
  Open(ui, [&](TkadoyaForm& f) {
    EXPECT_EQ(ArrivalKadoyaRound, 5);
    EXPECT_EQ(f.Label19.Caption(), " 41.0");
    EXPECT_EQ(f.Label13.Caption(), "洪水到達時間 tp");
    EXPECT_EQ(f.Label24.Caption(), "(分)");
    EXPECT_EQ(T(f.Text2[0]), "10.00");
    EXPECT_EQ(T(f.Text4[1]), "0.500");
    EXPECT_EQ(T(f.Text5), "1000.000");
    EXPECT_EQ(T(f.Text6), "10.000");
    EXPECT_EQ(T(f.Text7), "3.000");
    EXPECT_EQ(CalcExecuted, 1);
    EXPECT_TRUE(RecordWritten());
    vb::ScreenDriver::SaveScreenshot(f, "tkadoya");
    // The unit shows at once; the value follows at the next calculation.
    ui.Click(f.Option7);
    EXPECT_EQ(f.Label24.Caption(), "(時間)");
    EXPECT_EQ(f.Label19.Caption(), " 41.0");
    EXPECT_EQ(ArrivalResultCurrent, 0);
    ui.Click(f.Command2);
    EXPECT_EQ(f.Label19.Caption(), " 0.497");
    EXPECT_EQ(ArrivalKadoyaRound, 3);
    // The time handed on is in minutes and keeps more digits than the label: 29.847/60 = 0.49745,
    // shown as 0.497. Multiplying the label by 60 would give only 29.82.
    EXPECT_NEAR(LastArrivalTime, 29.847, 5e-4);
    // The other standards.
    ui.Click(f.Option8);
    ui.Click(f.Option31);
    EXPECT_EQ(f.Label11.Caption(), "(ti + b)");
    ui.Click(f.Command2);
    EXPECT_EQ(ArrivalKadoyaRound, 6);
    EXPECT_EQ(T(f.Label19), "35.6");
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
}

// The general standard's ti^(n/m) + b, in the choice of standards and in the constants' formula:
// the raised n/m stands after "ti" and clear of "+ b" in the fonts of the display.
TEST_F(TkadoyaTest, GeneralFormulaRaisesItsExponentClearOfThePlus) {
  arrivaltest::KadoyaExample(0, 1);
  vb::ScreenDriver ui;
  Open(ui, [&](TkadoyaForm& f) {
    ui.Click(f.Option30);
    const vb::Label &ti = f.Label31[0], &exponent = f.Label32[0], &tail = f.Label31[3];
    EXPECT_EQ(ti.Caption(), "ti");
    EXPECT_EQ(tail.Caption(), "+ b");
    // The three parts are separate labels placed side by side, so the check follows their edges
    // from left to right: "ti", the exponent, "+ b", then the end of the line.
    EXPECT_GE(exponent.Left(), ti.Left() + ti.Width());
    EXPECT_LE(exponent.Left() + exponent.Width(), tail.Left());
    EXPECT_LE(tail.Left() + tail.Width(), f.Line30[0].X2());
    // The constants' formula: as many blanks after "ti" as the exponent takes.
    const std::string caption = f.Label11.Caption();
    ASSERT_EQ(caption.rfind("ti ", 0), 0u) << caption;
    // The search starts at index 2, just after "ti", and must first meet something other than a
    // blank three characters before the end. Only blanks may therefore stand between "ti" and "+
    // b".
    ASSERT_EQ(caption.find_first_not_of(' ', 2), caption.size() - 3) << caption;
    EXPECT_EQ(caption.substr(caption.size() - 3), "+ b");
    // The exponent is a label of its own laid over the gap in the formula, so it has to lie
    // strictly within the formula's left and right edges.
    EXPECT_GT(f.Label26.Left(), f.Label11.Left());
    EXPECT_LT(f.Label26.Left() + f.Label26.Width(), f.Label11.Left() + f.Label11.Width());
    vb::ScreenDriver::SaveScreenshot(f, "tkadoya_general");
  });
}

// With just one sub-area there is nothing to weight. The screen changes from mode 1 to mode 2 by
// itself, shows the C field and fills in that area's value: 60 for the developed, 180 for the
// undeveloped.
TEST_F(TkadoyaTest, OneSubAreaTakesItsOwnC) {
  struct Case {
    double ca1, ca2;
    float c;
  } cases[] = {{10, 0, 60}, {0, 30, 180}};
  for (const auto& c : cases) {
    arrivaltest::KadoyaExample(0, 1);
    ArrivalKadoyaDevelopedArea = c.ca1;
    ArrivalKadoyaUndevelopedArea = c.ca2;
    // 75 differs from both expected values, so finding 60 or 180 proves that the loaded C was
    // replaced. The last part loads the same 75 in mode 2, where it must stay.
    ArrivalKadoyaC = 75;
    vb::ScreenDriver ui;
    Open(ui, [&](TkadoyaForm& f) {
      EXPECT_TRUE(f.Option4.Value()) << c.ca1;
      EXPECT_TRUE(f.Text1.Visible());
      EXPECT_EQ(ArrivalKadoyaCMode, 2);
      EXPECT_EQ(ArrivalKadoyaC, c.c);
      EXPECT_EQ(T(f.Text1), std::to_string(static_cast<int>(c.c)));
      EXPECT_NE(ArrivalKadoyaRound, 0);
    });
    EXPECT_TRUE(ui.MessageTexts().empty());
  }
  // A typed C stays.
  arrivaltest::KadoyaExample(0, 1);
  ArrivalKadoyaUndevelopedArea = 0;
  ArrivalKadoyaCMode = 2;
  ArrivalKadoyaC = 75;
  vb::ScreenDriver ui;
  Open(ui, [&](TkadoyaForm&) { EXPECT_EQ(ArrivalKadoyaC, 75); });
}

// Inputs loaded that fail a check: the message as the screen opens, no calculation.
TEST_F(TkadoyaTest, ChecksOfTheCalculation) {
  struct Case {
    const char* what;
    void (*set)();
    const char* message;
  } cases[] = {
      {"negative area", [] { ArrivalKadoyaDevelopedArea = -1; }, "流域面積は\r\n0より大きい正数値"},
      {"f 2", [] { ArrivalKadoyaCoefUndeveloped = 2; }, "流出係数は0～2未満の数値"},
      {"f 0 with an area", [] { ArrivalKadoyaCoefDeveloped = 0; }, "流出係数は0より大きいこと"},
      {"typed C 500", [] { ArrivalKadoyaCMode = 2, ArrivalKadoyaC = 500; }, "0＜C＜500の数値を入力のこと"},
      {"a 1000000", [] { ArrivalKadoyaA = 1000000; }, "0＜a＜1000000の数値を入力のこと"},
      {"b 100000", [] { ArrivalKadoyaB = 100000; }, "b＜100000の数値を入力のこと"},
      {"n 0", [] { ArrivalKadoyaN = 0; }, "0＜n≦100000の数値を入力のこと"},
      {"m above", [] { ArrivalKadoyaM = 100001; }, "0＜m≦100000の数値を入力のこと"},
      {"Nagano bracket", [] { ArrivalKadoyaIntensityStandard = 1, ArrivalKadoyaB = -50; },
       "この降雨強度式は\r\n括弧の中が負の値になっています"},
  };
  for (const auto& c : cases) {
    arrivaltest::KadoyaExample(0, 1);
    c.set();
    vb::ScreenDriver ui;
    Open(ui, [&](TkadoyaForm& f) {
      EXPECT_EQ(f.Label19.Caption(), "") << c.what;
      EXPECT_EQ(ArrivalKadoyaRound, 0) << c.what;
    });
    // Asserted, not just expected, because the next line reads element 0 and would run past the
    // end of an empty list.
    ASSERT_FALSE(ui.MessageTexts().empty()) << c.what;
    EXPECT_EQ(ui.MessageTexts()[0], c.message) << c.what;
    EXPECT_GE(ui.BeepCount(), 1) << c.what;
  }
}

// A calculation that cannot go on, or does not converge, shows "計算不可能" with no value, and
// hands nothing on.
TEST_F(TkadoyaTest, ImpossibleShowsNoValue) {
  arrivaltest::KadoyaExample(0, 1);
  vb::ScreenDriver ui;
  Open(ui, [&](TkadoyaForm& f) {
    ASSERT_EQ(f.Label19.Caption(), " 41.0");
    // The field accepts -100, as b has only an upper limit. The general standard then ends with a
    // caption and no message box, unlike the other two standards, which report a negative bracket.
    Enter(ui, f.Text6, "-100");
    EXPECT_EQ(ArrivalResultCurrent, 0);
    ui.Click(f.Command2);
    EXPECT_EQ(f.Label13.Caption(), "計算不可能");
    EXPECT_EQ(f.Label24.Caption(), "");
    EXPECT_EQ(f.Label19.Caption(), "");
    EXPECT_EQ(ArrivalKadoyaRound, 0);
    EXPECT_EQ(ArrivalKadoyaFailed, 1);
    EXPECT_EQ(LastArrivalTime, 0);
    // Back to a good b: the caption and the value return.
    Enter(ui, f.Text6, "10");
    ui.Click(f.Command2);
    EXPECT_EQ(f.Label13.Caption(), "洪水到達時間 tp");
    EXPECT_EQ(f.Label19.Caption(), " 41.0");
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
}

// A bracket that turns negative ends with its message: the captions stay, the earlier tp goes, no
// result is handed on and nothing is recorded.
TEST_F(TkadoyaTest, BracketDropsTheResult) {
  struct Case {
    const char* what;
    vb::Integer standard;
    const char* b;
  } cases[] = {{"Nagano", 1, "-50"}, {"Kinki", 2, "-50"}};
  for (const auto& c : cases) {
    arrivaltest::KadoyaExample(0, 1);
    vb::ScreenDriver ui;
    Open(ui, [&](TkadoyaForm& f) {
      ASSERT_EQ(f.Label19.Caption(), " 41.0") << c.what;
      // Activation has already written a record for the good inputs. It is deleted here so that
      // the check at the end sees only whether the refused calculation wrote one.
      std::filesystem::remove(std::filesystem::path(DataFolder) / "SystemData" / "Time.$dt");
      // The standard is changed after opening so that a valid 41.0 is on display first; otherwise
      // an empty label would not show that the old value was dropped.
      ui.Click(c.standard == 1 ? f.Option31 : f.Option32);
      Enter(ui, f.Text6, c.b);
      ui.ClearRecord();
      ui.Click(f.Command2);
      ASSERT_EQ(ui.MessageTexts().size(), 1u) << c.what;
      EXPECT_EQ(ui.MessageTexts()[0], "この降雨強度式は\r\n括弧の中が負の値になっています");
      EXPECT_EQ(f.Label19.Caption(), "") << c.what;
      EXPECT_EQ(f.Label13.Caption(), "洪水到達時間 tp") << c.what;
      EXPECT_EQ(f.Label24.Caption(), "(分)") << c.what;
      EXPECT_EQ(ArrivalKadoyaRound, 0) << c.what;
      EXPECT_EQ(ArrivalResultCurrent, 0) << c.what;
      EXPECT_EQ(LastArrivalTime, 0) << c.what;
      EXPECT_FALSE(RecordWritten()) << c.what;
    });
  }
}

// Checks of one field on its own are narrower than those of the calculation. An area of 0 passes
// because the other sub-area may carry the basin, and b = -50 passes because its bracket is judged
// only when tp is calculated.
TEST_F(TkadoyaTest, FieldEntries) {
  struct Case {
    const char* field;
    const char* typed;
    const char* message;  // nullptr: accepted
  } cases[] = {{"Text2(0)", "-5", "流域面積は\r\n0より大きい正数値"},
               {"Text2(0)", "0", nullptr},
               {"Text4(0)", "2", "流出係数は0～2未満の数値"},
               {"Text4(0)", "1.999", nullptr},
               {"Text5", "0", "0＜a＜1000000の数値を入力のこと"},
               {"Text6", "-50", nullptr},
               {"Text7", "9999.999", nullptr},
               // n may reach 100000, the box shows 9999.999 at most
               {"Text7", "100000", "9999.999以下の数値を入力のこと"},
               {"Text8", "0", "0＜m≦100000の数値を入力のこと"}};
  for (const auto& c : cases) {
    arrivaltest::KadoyaExample(0, 1);
    vb::ScreenDriver ui;
    Open(ui, [&](TkadoyaForm& f) {
      const std::string name = c.field;
      vb::TextBox& box = name == "Text2(0)" ? f.Text2[0]
                         : name == "Text4(0)" ? f.Text4[0]
                         : name == "Text5"    ? f.Text5
                         : name == "Text6"    ? f.Text6
                         : name == "Text7"    ? f.Text7
                                              : f.Text8;
      ui.ClearRecord();
      Enter(ui, box, c.typed);
      if (c.message) {
        ASSERT_EQ(ui.MessageTexts().size(), 1u) << name << " " << c.typed;
        EXPECT_EQ(ui.MessageTexts()[0], c.message);
        // A refused entry keeps the focus in its box so that it can be corrected, while an
        // accepted one lets Return move on.
        EXPECT_TRUE(box.HasFocus());
      } else {
        EXPECT_TRUE(ui.MessageTexts().empty()) << name << " " << c.typed;
        EXPECT_FALSE(box.HasFocus());
      }
    });
  }
}

TEST_F(TkadoyaTest, FourDecimalsOfB) {
  arrivaltest::KadoyaExample(0, 1);
  FormulaBDigits = 2;
  // The format of b is derived from the digits setting, so this must follow the assignment and
  // come before the form opens. The field then takes 10 characters instead of 9, enough for four
  // decimals.
  DeriveFormulaBFormat();
  ArrivalKadoyaB = 12.3456;
  vb::ScreenDriver ui;
  Open(ui, [&](TkadoyaForm& f) {
    EXPECT_EQ(f.Text6.MaxLength(), 10);
    EXPECT_EQ(f.Text6.Width(), 1160);
    EXPECT_EQ(T(f.Text6), "12.3456");
  });
}

// With printing on, leaving for the catchment screen shows the Kadoya sheet first (group 3), and
// the pond takes tp in minutes; a calculation that gives no tp keeps the screen.
TEST_F(TkadoyaTest, LeavingForwardPrintsAndHandsOver) {
  arrivaltest::KadoyaExample(0, 2);
  ToolCallerCode = 3;
  PrintRequested = 1;
  vb::ScreenDriver ui;
  Record(ui);
  Open(ui, [&](TkadoyaForm& f) {
    EXPECT_EQ(f.Command21.Caption(), "印刷");
    EXPECT_FALSE(f.Command4.Visible());
    Enter(ui, f.Text6, "-100");
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(f.Label13.Caption(), "計算不可能");
    Enter(ui, f.Text6, "10");
    ui.Click(f.Command21);
    EXPECT_FALSE(f.Loaded());
  });
  // The first click, with b = -100, printed nothing and opened nothing, so the sheet and the next
  // screen appear once, in this order.
  EXPECT_EQ(shown_, (arrivaltest::Strings{"KPrinter:3", "Modelinput"}));
  EXPECT_EQ(ArrivalKadoyaRound, 3);
  // The unit here is hours, yet the value handed over is in minutes, the same 29.847 as in the
  // worked example.
  EXPECT_NEAR(calc::KadoyaArrivalMinutes(), 29.847, 5e-4);
}

}  // namespace
