/*
 * Drives the river rainfall screen the way a user would and checks what it shows, which messages
 * it raises and what it leaves in the river rainfall record. A test fills the record and the model
 * globals first, then calls Open, whose script works the controls while the form is up; checks
 * placed after Open read what the form stored. The record and the globals are shared between
 * openings, so SetUp puts back those the screen depends on and DesignRiver rewrites the rain
 * before a further opening. Messages collect in the ScreenDriver, so a test that opens the screen
 * twice with one driver compares a single list for both.
 */
#include "river/kadokouu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/rain_conditions.h"
#include "model/rain_screen_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "river/kadojiseki.h"
#include "river_screen_fixture.h"

namespace {

using ::river::KadoKouuForm;
using Strings = std::vector<std::string>;

class KadoKouuTest : public rivertest::RiverScreenTest {
 protected:
  // The reference is const, yet the tests assign through it: accessors such as Hours() hand out
  // assignable references. It is bound when the fixture is constructed, before SetUp runs.
  const model::RainfallRecord& river = model::RiverRainfall();

  void SetUp() override {
    // The base step comes first because it calls OnePond; the elements (1, 1) written below belong
    // to that pond.
    RiverScreenTest::SetUp();
    model::InflowFormula = 0;
    model::IntensityStandard = 0;
    model::FormulaBDigits = 1;
    model::DeriveFormulaBFormat();
    model::TimeStepMinutes = 1;
    // These hold the last confirmed formula, which an empty record takes over. Zeros keep a
    // formula from entering a test that did not set one.
    model::RainCheckA = model::RainCheckB = 0;
    model::RainCheckN = model::RainCheckM = 0;
    model::RainCheckR24 = 0;
    model::MergeConfirmPending = model::RainFormulasMerged = 0;
    model::WindowCaption = "data.trv  河川降雨";
    model::PondDesignKind(1, 1) = 3;
    model::PondArrivalTime(1, 1) = 10;
    // With the area at zero, FieldMessagesHaveNoAreaExemption shows that the field checks still
    // speak for such a pond.
    model::PondCatchmentArea(1, 1) = 0;
  }
  // A 24-hour back-loaded river rain of one formula 5000/(t^(3/4) + 40).
  void DesignRiver() {
    // The hours and the junction go together: 24 hours are 1440 minutes, so a single formula
    // covers the whole rain.
    river.Waveform() = 3;
    river.Hours() = 24;
    river.Count() = 1;
    river.Junction() = 1440;
    river.ReturnPeriod() = 10;
    // The order is a, b, n, m. At t = 1440 the power 1440^(3/4) is about 233.8, so the intensity
    // is 5000 / 273.8, about 18.3.
    river.formula1.Set({5000, 40, 3, 4});
  }
  // Opens the screen and runs the script; leaves by "Cancel" when the script did not leave.
  void Open(vb::ScreenDriver& ui, const std::function<void(KadoKouuForm&)>& script) {
    // Registered before the form opens, so that a stub screen raised by the script closes itself
    // instead of waiting for input.
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    apptest::ShowAndLeave(ui, ::river::KadoKouu, script, &KadoKouuForm::Command1);
  }
};

// DesignRiver is left out on purpose of the case: the waveform and the 12 hours must come from the
// pond, and a = 4000 from the RainCheck values. The return period shown, 30, does not come from
// the pond, whose own value is still 0 at the end.
TEST_F(KadoKouuTest, EmptyRecordTakesThePondsRainfallAndTheLastConfirmedFormula) {
  model::PondRainWaveform(1, 1) = 1;
  model::PondRainDurationHours(1, 1) = 12;
  model::PondIntensityFormulaCount(1, 1) = 1;
  model::PondFormulaJunctionMinutes(1, 1) = 720;
  model::RainCheckA = 4000, model::RainCheckB = 25, model::RainCheckN = 2, model::RainCheckM = 3;
  vb::ScreenDriver ui;
  Open(ui, [&](KadoKouuForm& f) {
    EXPECT_EQ(f.Label1.Caption(), "河川水位計算用降雨条件の入力");
    EXPECT_EQ(f.Caption(), "data.trv  河川降雨");
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_EQ(f.Text2.Text(), "  12");
    EXPECT_EQ(f.Text3.Text(), " 30");
    EXPECT_EQ(f.Text10.Text(), "  4000.000");
    EXPECT_TRUE(f.Option12.Value());
    EXPECT_EQ(f.Command21.Caption(), "戻る");
    EXPECT_EQ(f.Command1.Caption(), "Cancel");
    EXPECT_EQ(f.Command1.ToolTipText(), "チェック等なしで戻ります");
    EXPECT_FALSE(f.Command20.Visible());
    for (vb::Control* c : std::initializer_list<vb::Control*>{&f.Check1, &f.Command2, &f.Command3, &f.Command4,
                                                               &f.Command5})
      EXPECT_FALSE(c->Visible()) << c->Name();
    vb::ScreenDriver::SaveScreenshot(f, "KadoKouu");
  });
  // 12 hours times 60 give the 720 minutes expected here and in RainDurationMinutes.
  EXPECT_EQ(river.Junction(), 720);
  EXPECT_EQ(model::RainDurationMinutes, 720);
  EXPECT_EQ(river.UnitText(), "分");
  // The pond's own rainfall is not touched.
  EXPECT_EQ(model::PondFormula1A(1, 1), 0);
  EXPECT_EQ(model::PondReturnPeriod(1, 1), 0);
}

TEST_F(KadoKouuTest, LoadCascadeForEachWaveform) {
  // One row per waveform: the formula fields show for 1 to 4, the choice of the formula count for
  // 1 to 3, the peak position for 4 alone. Waveform 5 hides them all and turns the forward button
  // from a return into a step to the next screen.
  const struct {
    int wave;
    bool formulas, count, peak, back;
    const char* forward;
  } cases[] = {{1, true, true, false, false, "戻る"}, {2, true, true, false, false, "戻る"},
               {3, true, true, false, false, "戻る"}, {4, true, false, true, false, "戻る"},
               {5, false, false, false, true, "次画面"}};
  for (const auto& c : cases) {
    // The record is rewritten on each pass because the screen stores into it. The waveform and the
    // hours follow, since DesignRiver sets both.
    DesignRiver();
    river.Waveform() = c.wave;
    river.Hours() = 10;
    vb::ScreenDriver ui;
    Open(ui, [&](KadoKouuForm& f) {
      EXPECT_EQ(f.Text10.Visible(), c.formulas) << c.wave;
      EXPECT_EQ(f.Frame3.Visible(), c.count) << c.wave;
      EXPECT_EQ(f.Text9.Visible(), c.peak) << c.wave;
      EXPECT_EQ(f.Command20.Visible(), c.back) << c.wave;
      EXPECT_EQ(f.Command21.Caption(), c.forward) << c.wave;
      if (c.wave == 4) {
        // The 10 hours set above appear as 600 minutes, and the field is locked.
        EXPECT_EQ(f.Text8.Text(), "  600");
        EXPECT_FALSE(f.Text8.Enabled());
        vb::ScreenDriver::SaveScreenshot(f, "KadoKouu_ishiguro");
      }
      if (c.wave == 5) {
        // "Ii=" and the shape of the standard stay; the numbers of the formula go.
        EXPECT_TRUE(f.Label24.Visible());
        EXPECT_TRUE(f.Frame8.Visible());
        EXPECT_FALSE(f.Frame11.Visible());
        vb::ScreenDriver::SaveScreenshot(f, "KadoKouu_recorded");
      }
    });
  }
  // The standards arrange the formula display; the b suffix follows the shape.
  for (int standard : {0, 1, 2}) {
    model::IntensityStandard = standard;
    DesignRiver();
    // A negative b is shown in two parts: the sign in Label30 and the size, 2.500, in Label43.
    // Standards 1 and 2 also close a bracket after it.
    river.formula1.Set({5000, -2.5, 3, 4});
    vb::ScreenDriver ui;
    Open(ui, [&](KadoKouuForm& f) {
      EXPECT_EQ(f.Frame8.Visible(), standard == 0);
      EXPECT_EQ(f.Frame7.Visible(), standard == 1);
      EXPECT_EQ(f.Frame6.Visible(), standard == 2);
      EXPECT_EQ(f.Label30.Caption(), "－");
      EXPECT_EQ(vb::Trim(f.Label43.Caption()), standard == 0 ? "2.500" : "2.500)");
      if (standard == 2) vb::ScreenDriver::SaveScreenshot(f, "KadoKouu_kinki");
    });
  }
}

// The clicks build on one another, so their order matters: the later expectations rest on the
// count, the unit and the waveform left by the earlier clicks.
TEST_F(KadoKouuTest, OptionsStoreTheirChoices) {
  DesignRiver();
  river.Hours() = 48;
  river.Choice() = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](KadoKouuForm& f) {
    EXPECT_TRUE(f.Option7.Value());
    // A stored choice of 0 becomes 2 on opening, which takes the full 48 hours, 2880 minutes;
    // Option6 then brings the duration down to 1440.
    EXPECT_EQ(river.Choice(), 2);
    EXPECT_EQ(model::RainDurationMinutes, 2880);
    ui.Click(f.Option6);
    EXPECT_EQ(model::RainDurationMinutes, 1440);
    EXPECT_TRUE(f.Text14.Visible());
    ui.Click(f.Option9);
    EXPECT_EQ(river.Count(), 2);
    EXPECT_EQ(river.Merge(), 2);
    EXPECT_TRUE(f.Command19.Visible());
    ui.Click(f.Option10);
    EXPECT_EQ(river.Merge(), 1);
    ui.Click(f.Option13);
    EXPECT_EQ(river.UnitFactor(), 60);
    EXPECT_EQ(f.fb.TextMatrix(0, 0), " 継続時間(時間)");
    ui.Click(f.Option4);
    // Waveform 4 works with one formula, so the count falls from 2 to 1 and the junction moves to
    // the end of the 48 hours, 2880.
    EXPECT_EQ(river.Count(), 1);
    EXPECT_EQ(river.Junction(), 2880);
    ui.Click(f.Option5);
    EXPECT_EQ(f.Command21.Caption(), "次画面");
    EXPECT_TRUE(f.Command20.Visible());
    ui.Click(f.Option1);
    EXPECT_EQ(f.Command21.Caption(), "戻る");
    // The reference row selects the central waveform as its option does.
    ui.Click(f.Label15);
    EXPECT_TRUE(f.Option2.Value());
  });
  EXPECT_EQ(river.Waveform(), 2);
  EXPECT_EQ(model::PondRainWaveform(1, 1), 0);
}

TEST_F(KadoKouuTest, FieldMessagesHaveNoAreaExemption) {
  DesignRiver();
  river.Count() = 2;
  river.Merge() = 2;
  river.Junction() = 180;
  river.formula2.Set({1500, 10, 1, 2});
  vb::ScreenDriver ui;
  Open(ui, [&](KadoKouuForm& f) {
    // Eight entries give seven messages. For the junction 1440 and 40000 are refused, while 9999
    // passes silently and is the value found in the record afterwards.
    Enter(ui, f.Text2, "25");
    Enter(ui, f.Text3, "0");
    Enter(ui, f.Text8, "1440");
    Enter(ui, f.Text8, "40000");
    Enter(ui, f.Text8, "9999");
    Enter(ui, f.Text10, "0");
    Enter(ui, f.Text12, "0");
    Enter(ui, f.Text13, "0");
  });
  EXPECT_EQ(ui.MessageTexts(),
            (Strings{"降雨継続時間の範囲を確認のこと", "確率年は､0より大きい整数値を入力のこと",
                     "Rは､1440より小さな値を入力", "Rは､1440より小さな値を入力",
                     "aの値は､0より大きい数値を入力のこと", "nの値は､0より大きい数値を入力のこと",
                     "mの値は､0より大きい数値を入力のこと"}));
  EXPECT_EQ(river.Junction(), 9999);
}

TEST_F(KadoKouuTest, PeakPositionAndLongDurationRainfall) {
  DesignRiver();
  river.Waveform() = 4;
  vb::ScreenDriver ui;
  Open(ui, [&](KadoKouuForm& f) {
    Enter(ui, f.Text9, "1.2");
    EXPECT_FLOAT_EQ(river.Peak(), 0);  // refused: the earlier value stays
    river.Peak() = 1.2f;               // as a file may hold it
    // Leaving for another field and coming back makes the screen look at the stored 1.2 again; it
    // replaces it by 0.5 without a further message.
    ui.Focus(f.Text3);
    ui.Focus(f.Text9);
    EXPECT_EQ(f.Text9.Text(), "0.500");
  });
  EXPECT_FLOAT_EQ(river.Peak(), 0.5f);
  DesignRiver();
  river.Waveform() = 2;
  river.Hours() = 96;
  river.Choice() = 1;
  river.Rain48() = 120;
  Open(ui, [&](KadoKouuForm& f) {
    EXPECT_TRUE(f.Text17.Visible());
    EXPECT_EQ(f.Label34.Caption(), "96時間");
    // 100 lies below the 48-hour rainfall of 120 and is refused; 120 is taken and the focus moves
    // on.
    Enter(ui, f.Text15, "100");
    Enter(ui, f.Text15, "120");
    EXPECT_TRUE(f.Text17.HasFocus());
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"ピークの位置は､0から１までの数値を入力のこと",
                                        "７２時間雨量は\r\n４８時間雨量より大きい数値を入力のこと",
                                        // "Cancel" takes the focus from the empty long-duration field
                                        "72時間雨量より大きい数値を入力のこと"}));
  EXPECT_EQ(river.Rain72(), 120);
}

TEST_F(KadoKouuTest, NextChecksMergesAndReturns) {
  DesignRiver();
  river.Hours() = 48;
  river.Choice() = 1;
  river.Waveform() = 1;
  // With n/m = 1 the 24-hour rainfall is 5000 / (1440 + 40) * 24, about 81. The 48-hour value of
  // 80 is therefore refused and the form stays open, while 81 lets it close.
  river.formula1.Set({5000, 40, 1, 1});
  river.Rain48() = 80;
  vb::ScreenDriver ui;
  Open(ui, [&](KadoKouuForm& f) {
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    Enter(ui, f.Text14, "81");
    ui.Click(f.Command21);
    EXPECT_FALSE(f.Loaded());
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"48時間雨量＞24時間雨量:R24={a/(1440^(n/m)+b)}*24=81"}));
  EXPECT_EQ(river.merged.Get().a, 5000);

  // Two formulas merged: the first click shows the merge without storing it into a formula, the
  // second returns.
  DesignRiver();
  river.Count() = 2;
  river.Merge() = 1;
  river.Junction() = 180;
  river.formula1.Set({6000, 30, 3, 4});
  river.formula2.Set({1500, 10, 1, 2});
  model::MergeConfirmPending = 1;  // left over from another screen
  vb::ScreenDriver ui2;
  Open(ui2, [&](KadoKouuForm& f) {
    ui2.Click(f.Command19);
    ui2.Click(f.Command21);
    EXPECT_TRUE(f.Label41.Visible());
    EXPECT_EQ(f.Text10.Text(), "  1252.714");
    vb::ScreenDriver::SaveScreenshot(f, "KadoKouu_merged");
    ui2.Click(f.Command21);
    EXPECT_FALSE(f.Loaded());
  });
  EXPECT_EQ(river.Formula2().a, 1500);
  EXPECT_NEAR(river.merged.Get().a, 1252.714, 1e-9);
}

TEST_F(KadoKouuTest, NegativeIntensityAndBracket) {
  DesignRiver();
  // The first table row is t = 10, as row 144 is 1440: 500 / (10 - 15) = -100.
  river.formula1.Set({500, -15, 1, 1});
  vb::ScreenDriver ui;
  Open(ui, [&](KadoKouuForm& f) {
    ui.Click(f.Command21);
    EXPECT_TRUE(f.fb.Visible());
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(1, 1)), "-100.000");
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(144, 0)), "1440");
    vb::ScreenDriver::SaveScreenshot(f, "KadoKouu_negative");
  });
  // Under this standard b stands inside a bracket, so a negative b brings the bracket message
  // instead of the table.
  model::IntensityStandard = 2;
  river.formula1.Set({1000, -5, 1, 2});
  Open(ui, [&](KadoKouuForm& f) { ui.Click(f.Command21); });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"この降雨強度式は\r\n１時間以上の資料を基に作成されていると思われます",
                                        "この降雨強度式は\r\n括弧の中が負の値になっています"}));
}

TEST_F(KadoKouuTest, RecordedRainfallGoesOnToKadojiseki) {
  river.Waveform() = 5;
  river.formula1.Set({5000, 40, 3, 4});
  bool shown = false;
  vb::ScreenDriver ui;
  // The handler must be in place before the click on Command21, which opens the next screen
  // modally and returns once that screen is unloaded.
  ui.OnModal<::river::KadojisekiForm>([&](::river::KadojisekiForm& j) {
    shown = true;
    j.Unload();
  });
  Open(ui, [&](KadoKouuForm& f) {
    EXPECT_TRUE(f.Command20.Visible());
    ui.Click(f.Command21);
  });
  EXPECT_TRUE(shown);
  // Going on with recorded rain empties the formula and the return period of the record.
  EXPECT_EQ(river.Formula1().a, 0);
  EXPECT_EQ(river.ReturnPeriod(), 0);
  // "戻る" and "Cancel" leave without checks.
  river.Hours() = 0;
  Open(ui, [&](KadoKouuForm& f) { ui.Click(f.Command20); });
  EXPECT_TRUE(ui.MessageTexts().empty());
  EXPECT_EQ(model::LeavingByButton, 0);
}

}  // namespace
