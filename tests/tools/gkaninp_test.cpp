#include "tools/gkaninp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/print_option_state.h"
#include "model/print_state.h"
#include "model/number_format.h"
#include "model/report_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/simple_combo_results.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/simple_sheet_values.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "platform/forms/screen_driver.h"
#include "platform/pagemodel/document_target.h"
#include "platform/runtime/vb.h"
#include "print/report_chapters.h"
#include "tools/simple_screen_fixture.h"

namespace {

using namespace model;
using Strings = std::vector<std::string>;
using tools::GkaninpForm;

using simpletest::kHourlyDataFormula;

class GkaninpTest : public simpletest::SimpleScreenTest {
 protected:
  void SetUp() override {
    SimpleScreenTest::SetUp();
    ui::StubbedScreens().insert(
        {"FileDialog", "Gatomenu", "Gkanshurui", "Gteigenryo", "Gteigenryos", "Gteigenryoff", "Ghaisui"});
    Data();
  }
  static void Data() {
    // Off-site storage alone: f·A = 9 ha, Qc 1 m³/s so rc = 40 mm/hr, Z 2, ri = 5000/(ti + 40);
    // the volume (5000/(ti+40) − 20)·1.5·ti is largest at ti = 60 min: 2700 m³.
    SimpleCalcType = 1;
    SimpleOnSite = 2;
    SimpleArea = 10;
    SimpleRunoffCoef = 0.9f;
    SimpleRainA = 5000;
    SimpleRainB = 40;
    SimpleExponentN = SimpleExponentM = 1;
    SimpleIntensityStandard = 0;
    SimpleDurationMinutes = 120;
    SimpleAllowableDischarge = 1;
    SimpleZ = 2;
    SimpleTiUnit = 1;
    SimplePrintPerPitch = 0;
    SimplePitchMinutes = 0;
    SimpleFcFormula = 0;
    SimpleInfilBottomArea = 0;
    SimpleInfilCoefK = 0;
    SimpleDrainArea = SimpleDrainCoef = SimpleDrainOrificeArea = SimpleDrainHeadH1 = SimpleDrainHeadH2 = 0;
    SimpleDrainTimeMinutes = 0;
    SimpleRcEntered = 0;
    SimpleRecalcValueChoice = 1;
    SimpleCandidateCount = 0;
    SimpleInfilZoneQ = SimpleInfilArea = 0;
    SimpleWindowCaption = "simple.kbn  簡便法";
    FormulaBDigits = 1;
    DeriveFormulaBFormat();
    CalcContext = 0;
    LevelVolumeToolCall = 0;
    ToolCallerCode = 0;
    SkipResultPreview = 9;
    LeavingByButton = 99;
    LastSimpleVolume = -1;
  }
  std::string Open(vb::ScreenDriver& ui, const std::function<void(GkaninpForm&)>& script) {
    return OpenLast(ui, tools::Gkaninp, script);
  }
  // ri = 1000/(√ti − 4.5): negative below ti = 20.25, two positive roots of the maximum.
  static void TwoCandidates() {
    SimpleArea = 6;
    SimpleRunoffCoef = 1;
    SimpleRainA = 1000;
    SimpleRainB = -4.5;
    SimpleExponentN = 1;
    SimpleExponentM = 2;
    SimpleAllowableDischarge = 0.5f;
  }
};

TEST_F(GkaninpTest, WorkedExampleShowsAtOnceAndGoesOnToThePrintOptions) {
  CalcContext = 4;
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](GkaninpForm& f) {
    EXPECT_EQ(f.Caption(), "simple.kbn  簡便法");
    EXPECT_EQ(f.Label1[1].Caption(), "貯留施設の単独計算(オフサイト)");
    EXPECT_EQ(f.Text2.Text(), "   10.000");
    EXPECT_EQ(f.Text3.Text(), "0.900");
    EXPECT_EQ(f.Text5.Text(), "   40.000");
    EXPECT_EQ(f.Text10.Text(), " 2.00");
    EXPECT_EQ(f.Label18[0].Caption(), "        60");
    EXPECT_EQ(f.Label20[0].Caption(), "　分");
    EXPECT_EQ(f.Label19[0].Caption(), "      2700");
    EXPECT_FALSE(f.Label19[1].Visible());
    EXPECT_FALSE(f.Frame5.Visible());
    EXPECT_EQ(f.Text1.Text(), " 40.000");
    EXPECT_EQ(f.Text12.Text(), "      60.000");
    EXPECT_TRUE(f.Option6.Value());
    EXPECT_TRUE(f.Option8.Value());
    EXPECT_FALSE(f.Frame7.Visible());
    // Opened from the single-calculations menu: no way back to the start or the menu.
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_FALSE(f.Command4.Visible());
    ui.SaveScreenshot(f, "Gkaninp");
    ui.Click(f.Command21);
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
  EXPECT_EQ(next, "Gatomenu");
  EXPECT_EQ(CalcExecuted, 1);
  EXPECT_EQ(LastSimpleVolume, 2700);
  EXPECT_EQ(SkipResultPreview, 1);
  EXPECT_EQ(LeavingByButton, 0);
}

// The raised "3" of the volume's "m" overlaps the unit label: it must be drawn over it, not
// hidden below the unit's background.
TEST_F(GkaninpTest, RaisedThreeOfTheVolumeUnitShowsWhole) {
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpForm& f) {
    for (int i = 0; i < 2; ++i) {
      f.Label19[i].SetVisible(true);
      f.Label21[i].SetVisible(true);
    }
    f.Label47.SetVisible(true);
    const vb::Label* threes[2] = {&f.Label46, &f.Label47};
    for (int i = 0; i < 2; ++i) {
      QWidget* three = threes[i]->Widget();
      const QImage img = three->parentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QRect r = three->geometry();
      // The part of the digit that lies over the unit label.
      const int below = f.Label21[i].Widget()->geometry().top();
      int ink = 0;
      for (int y = std::max(below, r.top()); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ink += qGray(img.pixel(x, y)) < 128;
      EXPECT_GT(ink, 0) << "the 3 of value " << i + 1 << " is hidden by its unit";
    }
  });
}

// Each kind adapts the captions, the formula and the items shown.
TEST_F(GkaninpTest, SetUpByKind) {
  SimpleInfilBottomArea = 500;
  SimpleInfilCoefK = 0.01f;
  const struct {
    int kind, site;
    const char *title, *heading, *result, *volume, *qcCaption, *formula;
    bool rc, drain, fc;
  } cases[] = {
      {1, 1, "貯留施設の単独計算(オンサイト)", "調節池単独での必要調節容量計算", "計算結果(単独での必要調節容量)",
       "貯留量(V) =", "(５)許容放流量　　　　 Qc=", "Vi=(ri-rc/Z)･60･ti･ft･A/360", true, true, false},
      {2, 0, "浸透施設の単独計算", "浸透池単独での必要調節容量計算データの入力", "計算結果(浸透池での必要貯水容量)",
       "貯留量(V)", "(５)浸透池底面積　　　 a'=", nullptr, false, false, false},
      {3, 2, "貯留施設と浸透施設の併用計算(オフサイト)", "貯留施設と浸透施設との併用計算(ｵﾝｻｲﾄ)", "計算結果",
       "貯留量(V) =", "(５)許容放流量　　　　 Qc=", "Vi=(ri-rc/Z-Fc)･60･ti･ft･A/360", true, false, true},
      {4, 0, "併用施設による容量計算(貯留施設を併用)", "１．調節池単独での必要調節容量",
       "計算結果(単独での必要調節容量)", "貯留量(V')=", "(５)許容放流量　　　　 Qc=", "Vi=(ri-rc/Z)･60･ti･ft･A/360",
       true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    SimpleCalcType = static_cast<vb::Integer>(c.kind);
    SimpleOnSite = static_cast<vb::Integer>(c.site);
    SimpleZ = 0;
    vb::ScreenDriver ui;
    Open(ui, [&](GkaninpForm& f) {
      EXPECT_EQ(f.Label1[1].Caption(), c.title);
      EXPECT_EQ(f.Label36.Caption(), c.heading);
      EXPECT_EQ(f.Label15.Caption(), c.result);
      EXPECT_EQ(f.Label17.Caption(), c.volume);
      EXPECT_EQ(f.Label2[4].Caption(), c.qcCaption);
      EXPECT_EQ(f.Label3.Visible(), c.formula != nullptr);
      if (c.formula) {
        EXPECT_EQ(f.Label3.Caption(), c.formula);
      }
      EXPECT_EQ(f.Text1.Visible(), c.rc);
      EXPECT_EQ(f.Command6.Visible(), c.drain);
      EXPECT_EQ(f.Frame8.Visible(), c.fc);
      EXPECT_FALSE(f.Text11.Visible());  // per-pitch printing starts at "なし"
      EXPECT_TRUE(f.Option4.Value());
      if (c.kind == 2) {
        EXPECT_EQ(f.Text9.Text(), "  500.000");
        EXPECT_EQ(f.Text10.Text(), "0.0100000");
        EXPECT_EQ(f.Label30.Caption(), "(cm/s)");
        EXPECT_EQ(f.Label2[8].Caption(), "(９)Ｆcの計算式");
      } else {
        EXPECT_EQ(f.Text10.Text(), c.site == 1 ? " 1.25" : " 2.00");
        EXPECT_EQ(f.Label4.Caption(), c.site == 1 ? "ｵﾝｻｲﾄは､5/4=1.25" : "ｵﾌｻｲﾄは､Z=2");
        EXPECT_EQ(f.Label2[6].Caption(), c.site == 1 ? "(８)計算ﾋﾟｯﾁ毎の容量印刷" : "(７)計算ﾋﾟｯﾁ毎の容量印刷");
      }
      if (c.kind == 2) ui.SaveScreenshot(f, "Gkaninp_infiltration");
    });
    EXPECT_EQ(SimpleInputKind, c.kind == 2 ? 2 : 1);
  }
}

TEST_F(GkaninpTest, FieldRefusalsWithTheirMessages) {
  const struct {
    vb::TextBox GkaninpForm::*box;
    const char* text;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {&GkaninpForm::Text2, "0", "流域面積(ha)は\r\n0より大きく極端に大きすぎない数値を入力のこと"},
      {&GkaninpForm::Text2, "abc", "数値を入力のこと"},
      {&GkaninpForm::Text2, "1e9", "99999.999以下の数値を入力のこと"},
      {&GkaninpForm::Text3, "2", "流域係数又は流出率は\r\n0より大きく2より小さい数値を入力のこと"},
      {&GkaninpForm::Text4, "1000000", "0＜a＜1000000の数値を入力のこと"},
      {&GkaninpForm::Text5, "-5", nullptr},
      {&GkaninpForm::Text5, "100000", "b＜100000の数値を入力のこと"},
      {&GkaninpForm::Text6, "0", "0＜n＜10000の数値を入力のこと"},
      {&GkaninpForm::Text7, "10000", "0＜m＜10000の数値を入力のこと"},
      {&GkaninpForm::Text7, "1e39", "0＜m＜10000の数値を入力のこと"},  // beyond a Single
      {&GkaninpForm::Text8, "0", "0＜Tの数値を入力のこと"},
      {&GkaninpForm::Text9, "10000", "0≦Qc＜10000の数値を入力のこと"},
      {&GkaninpForm::Text10, "1.3", "Zは､2か1.25を入力のこと"},
      {&GkaninpForm::Text10, "0", "Zは､2か1.25を入力のこと"},
      {&GkaninpForm::Text10, "1.25", nullptr},
      {&GkaninpForm::Text1, "0", "rc＞0の数値を入力のこと"},
      {&GkaninpForm::Text12, "-1", "t＞0の数値を入力のこと"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    Data();
    vb::ScreenDriver ui;
    Open(ui, [&](GkaninpForm& f) {
      vb::TextBox& box = f.*c.box;
      ui.ClearRecord();
      Enter(ui, box, c.text);
      if (c.message) {
        EXPECT_EQ(ui.MessageTexts(), Strings{c.message});
        EXPECT_EQ(ui.BeepCount(), 1);
      } else {
        EXPECT_TRUE(ui.MessageTexts().empty());
      }
    });
  }
  // Leaving the area field gives its own wording and shows the value stored, which stays.
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpForm& f) {
    ui.Focus(f.Text2);
    ui.Retype(f.Text2, "0");
    ui.ClearRecord();
    ui.Focus(f.Text3);
    EXPECT_EQ(ui.MessageTexts(), Strings{"流域面積は\r\n0より大きい数値を入力のこと"});
    EXPECT_EQ(f.Text2.Text(), "   10.000");
    EXPECT_EQ(SimpleArea, 10);
  });
}

TEST_F(GkaninpTest, InfiltrationPondFieldsAndQcOfZero) {
  const struct {
    vb::TextBox GkaninpForm::*box;
    const char* text;
    const char* message;
  } cases[] = {
      {&GkaninpForm::Text9, "0", "a'＞0の数値を入力のこと"},
      {&GkaninpForm::Text10, "1", nullptr},
      {&GkaninpForm::Text10, "1.0000001", "0＜K≦1の数値を入力のこと"},
      {&GkaninpForm::Text10, "0", "0＜K≦1の数値を入力のこと"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    Data();
    SimpleCalcType = 2;
    SimpleInfilBottomArea = 500;
    SimpleInfilCoefK = 0.01f;
    vb::ScreenDriver ui;
    Open(ui, [&](GkaninpForm& f) {
      ui.ClearRecord();
      Enter(ui, f.*c.box, c.text);
      EXPECT_EQ(ui.MessageTexts(), c.message ? Strings{c.message} : Strings{});
    });
  }
  // A Qc of 0 is allowed: stored as 0.000001 on leaving while the field still shows 0.
  SetUp();
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpForm& f) {
    Enter(ui, f.Text9, "0");  // and on to Z, leaving the field
    EXPECT_TRUE(ui.MessageTexts().empty() || ui.MessageTexts().back().find("最大値") != std::string::npos);
    EXPECT_FLOAT_EQ(SimpleAllowableDischarge, 0.000001f);
    EXPECT_EQ(f.Text9.Text(), "  0.000");
  });
}

// An accepted change after the activation's calculation reaches the result handed on.
TEST_F(GkaninpTest, ChangedInputIsComputedAgainByNext) {
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpForm& f) {
    EXPECT_EQ(LastSimpleVolume, 2700);
    ui.Focus(f.Text2);
    ui.Retype(f.Text2, "20");
    EXPECT_TRUE(f.ResultsCurrent());
    ui.Click(f.Command21);  // leaving the field stores it
  });
  // f·A = 18: rc = 20, c = 10, K = 3: ti = √(5000·40/10) − 40 = 101.42 → 101.421
  const double ti = std::floor((std::sqrt(20000.0) - 40) * 1000 + 0.5) / 1000;
  EXPECT_DOUBLE_EQ(LastSimpleVolume, std::floor((5000 / (ti + 40) - 10) * 3 * ti));
}

// The ti unit follows the keyboard's choice of an option as well as the mouse's.
TEST_F(GkaninpTest, UnitChosenByKeyboardCounts) {
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpForm& f) {
    ui.Focus(f.Option1);
    ui.Press(vb::vbKeyRight);
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_EQ(SimpleTiUnit, 2);
    EXPECT_EQ(SimpleDurationUnitText, "時間");
    EXPECT_EQ(f.Label20[0].Caption(), "時間");
    EXPECT_FALSE(f.ResultsCurrent());
    ui.Click(f.Command3);
    // In hours: V = (5000/(t+40) − 20)·1.5·60·t, largest at t = 60 h as well.
    EXPECT_EQ(f.Label18[0].Caption(), "    60.000");
  });
  EXPECT_DOUBLE_EQ(LastSimpleVolume, 2700 * 60);
}

TEST_F(GkaninpTest, NegativeIntensityShowsTheTableAndNextStays) {
  TwoCandidates();
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](GkaninpForm& f) {
    EXPECT_EQ(ui.MessageTexts(), Strings{kHourlyDataFormula});
    EXPECT_TRUE(f.Frame7.Visible());
    EXPECT_EQ(f.fb.Rows(), 1441);
    EXPECT_EQ(f.fb.TextMatrix(0, 0), " 継続時間(　分)");
    EXPECT_EQ(f.fb.TextMatrix(1, 0), "          1");
    EXPECT_EQ(f.fb.TextMatrix(1, 1), "       -285.714");
    EXPECT_EQ(f.fb.TextMatrix(1440, 0), "       1440");
    // The results of the calculation stay: two candidates with the value choice.
    EXPECT_TRUE(f.Label19[1].Visible());
    EXPECT_TRUE(f.Frame5.Visible());
    EXPECT_EQ(f.Label31[0].Caption(), "(値1)");
    EXPECT_EQ(f.Label32[1].Caption(), "(値2)");
    EXPECT_TRUE(f.Option10.Value());
    ui.SaveScreenshot(f, "Gkaninp_intensity_table");
    ui.ClearRecord();
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(ui.MessageTexts(), Strings{kHourlyDataFormula});
    ui.Click(f.Command5);
    EXPECT_FALSE(f.Frame7.Visible());
    EXPECT_EQ(f.ActiveControl(), &f.Text4);
  });
  EXPECT_EQ(next, "");
}

TEST_F(GkaninpTest, TwoCandidatesAndTheValueChoice) {
  TwoCandidates();
  SimpleRainB = -4.5;
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpForm& f) {
    ASSERT_EQ(SimpleCandidateCount, 2);
    EXPECT_EQ(SimpleRecalcValueChoice, 2);
    auto shown = [](double ti) {
      char text[32];
      std::snprintf(text, sizeof text, "%12.3f", ti);
      return std::string(text);
    };
    EXPECT_EQ(f.Text12.Text(), shown(SimpleCandidateTi(2)));
    ui.Click(f.Option9);
    EXPECT_EQ(SimpleRecalcValueChoice, 1);
    EXPECT_EQ(f.Text12.Text(), shown(SimpleCandidateTi(1)));
    // The time item saves the chosen row's ti on its first "あり".
    ui.Click(f.Option7);
    EXPECT_DOUBLE_EQ(SimpleSavedTi, SimpleCandidateTi(1));
    EXPECT_EQ(f.ActiveControl(), &f.Text12);
  });
}

TEST_F(GkaninpTest, Recalculation) {
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpForm& f) {
    ui.ClearRecord();
    ui.Click(f.Command2);
    EXPECT_EQ(ui.MessageTexts(), Strings{"変更項目がなしになっています"});

    // rc of 20 instead of 40: c = 10, the maximum moves to ti = √(5000·40/10) − 40.
    ui.Click(f.Option5);
    EXPECT_EQ(SimpleRecalcRc, 1);
    EXPECT_FLOAT_EQ(SimpleSavedRc, 40);
    EXPECT_EQ(f.ActiveControl(), &f.Text1);
    Enter(ui, f.Text1, "20");
    ui.ClearRecord();
    ui.Click(f.Command2);
    EXPECT_TRUE(ui.MessageTexts().empty());
    const double ti = std::floor((std::sqrt(20000.0) - 40) * 1000 + 0.5) / 1000;
    EXPECT_DOUBLE_EQ(LastSimpleVolume, std::floor((5000 / (ti + 40) - 10) * 1.5 * ti));
    EXPECT_TRUE(f.Option5.Value());  // the entered rc stays the rc of the results
    EXPECT_EQ(f.Text1.Text(), " 20.000");

    // The time item: 37.4 min is used as 37 and the field says so.
    ui.Click(f.Option7);
    ui.Focus(f.Text12);
    ui.Retype(f.Text12, "37.4");
    ui.Focus(f.Text2);
    EXPECT_EQ(f.Text12.Text(), "      37.000");
    EXPECT_EQ(SimpleMaxTi, 37);
    EXPECT_EQ(SimpleLongResultTime, 1);
    ui.Click(f.Command2);
    EXPECT_DOUBLE_EQ(LastSimpleVolume, std::floor((5000 / 77.0 - 10) * 1.5 * 37));
  });
}

// The changed time reaches the reports only from a recalculation with the time item on: a time
// typed with the item off, or a fresh calculation after a change, leaves the computed time.
TEST_F(GkaninpTest, ChangedTimeCountsOnlyWhileTheTimeItemIsOn) {
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpForm& f) {
    ui.Focus(f.Text12);
    ui.Retype(f.Text12, "50");
    ui.Focus(f.Text2);
    EXPECT_EQ(SimpleLongResultTime, 0);

    ui.Click(f.Option7);
    EXPECT_DOUBLE_EQ(SimpleSavedTi, 60);
    ui.Retype(f.Text12, "50");
    ui.Focus(f.Text2);
    ui.Click(f.Command2);
    EXPECT_EQ(SimpleLongResultTime, 1);
    EXPECT_DOUBLE_EQ(LastSimpleVolume, std::floor((5000 / 90.0 - 20) * 1.5 * 50));

    // f·A 18 ha: rc 20, c 10, the maximum at ti = √20000 − 40.
    Enter(ui, f.Text2, "20");
    ui.Click(f.Command21);
  });
  const double ti = std::floor((std::sqrt(20000.0) - 40) * 1000 + 0.5) / 1000;
  EXPECT_EQ(SimpleLongResultTime, 0);
  EXPECT_DOUBLE_EQ(SimpleCandidateTi(1), ti);
  EXPECT_DOUBLE_EQ(LastSimpleVolume, std::floor((5000 / (ti + 40) - 10) * 3 * ti));

  // A later change saves the time computed for the data then shown.
  vb::ScreenDriver again;
  Open(again, [&](GkaninpForm& f) {
    again.Click(f.Option7);
    EXPECT_DOUBLE_EQ(SimpleSavedTi, ti);
  });
}

// Kind 5's facility table comes before A is entered: its area total meets A here, on showing and
// on Next, which stays.
TEST_F(GkaninpTest, KindFiveFacilityAreasBeyondTheCatchmentAreRefused) {
  SimpleCalcType = 5;
  const double rows[2][3] = {{8, 200, 300}, {4, 100, 100}};
  for (long i = 1; i <= 2; ++i) {
    SimpleComboArea(i) = rows[i - 1][0];
    SimpleComboStorage(i) = rows[i - 1][1];
    SimpleComboInfil(i) = rows[i - 1][2];
  }
  SimpleCombinedRows = 2;
  const std::string over = "面積合計が流域面積をOver\r\nデータを修正すること";
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](GkaninpForm& f) {
    EXPECT_EQ(ui.MessageTexts(), Strings{over});
    ui.ClearRecord();
    ui.Click(f.Command21);
    EXPECT_EQ(ui.MessageTexts(), Strings{over});
    EXPECT_TRUE(f.Loaded());
  });
  EXPECT_EQ(next, "");
  for (long i = 1; i <= 2; ++i) SimpleComboArea(i) = SimpleComboStorage(i) = SimpleComboInfil(i) = 0;
  SimpleCombinedRows = 0;
}

TEST_F(GkaninpTest, TimeInHoursKeepsItsDecimals) {
  SimpleTiUnit = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpForm& f) {
    ui.Click(f.Option7);
    ui.Retype(f.Text12, "2.5");
    ui.Focus(f.Text2);
    EXPECT_EQ(f.Text12.Text(), "       2.500");
    EXPECT_DOUBLE_EQ(SimpleMaxTi, 2.5);
    EXPECT_EQ(SimpleLongResultTime, 1);
  });
}

// An rc changed by the recalculation stays the rc of the results when the screen is shown again
// (back from the print options), until なし is chosen.
TEST_F(GkaninpTest, AChangedRcStaysWhenTheScreenIsShownAgain) {
  const double ti = std::floor((std::sqrt(20000.0) - 40) * 1000 + 0.5) / 1000;
  const double withRc20 = std::floor((5000 / (ti + 40) - 10) * 1.5 * ti);
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpForm& f) {
    ui.Click(f.Option5);
    Enter(ui, f.Text1, "20");
    ui.Click(f.Command2);  // 再計算開始
  });
  EXPECT_DOUBLE_EQ(LastSimpleVolume, withRc20);
  EXPECT_EQ(SimpleRcEntered, 1);
  const std::string next = Open(ui, [&](GkaninpForm& f) {
    EXPECT_TRUE(f.Option5.Value());
    EXPECT_EQ(f.Text1.Text(), " 20.000");
    EXPECT_EQ(f.Label19[0].Caption(), FormatNumberPadded(withRc20, "#########0"));
    ui.Click(f.Command21);
  });
  EXPECT_EQ(next, "Gatomenu");
  EXPECT_DOUBLE_EQ(LastSimpleVolume, withRc20);
  EXPECT_FLOAT_EQ(SimpleRc, 20);
  // なし: rc comes from Qc again.
  Open(ui, [&](GkaninpForm& f) {
    ui.Click(f.Option6);
    ui.Click(f.Command3);  // 計算実行
    EXPECT_EQ(f.Text1.Text(), " 40.000");
  });
  EXPECT_EQ(SimpleRcEntered, 0);
  EXPECT_DOUBLE_EQ(LastSimpleVolume, 2700);
}

// Every text of the sheet the report prints from the results the screen left, joined.
std::string PrintedSheet() {
  pagemodel::RecordingTarget target;
  pagemodel::PrintTarget* const before = PrintTarget;
  PrintTarget = &target;
  SetPrintPageFrame(1);
  DimensionPageTable(60);
  target.StartDoc();
  PrintCurrentLine = 0;
  print::PrintSimpleMethodPondVolumeReport(target);
  PrintTarget = before;
  std::string all;
  for (int p = 0; p < target.PageCount(); ++p)
    for (const auto* op : target.OpsOfKind(p, pagemodel::OpKind::Text)) all += op->text + "|";
  return all;
}

// An rc item switched back to なし no longer counts: a later recalculation (of the time, or with
// nothing on) takes rc from Qc again, and the screen and the report show the volume of rc 40.
TEST_F(GkaninpTest, ASwitchedOffRcNoLongerCounts) {
  const struct {
    const char* what;
    bool timeChange;
    double volume;
  } cases[] = {
      {"then the time item at 50 min", true, std::floor((5000 / 90.0 - 20) * 1.5 * 50)},
      {"then nothing on", false, 2700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Data();
    vb::ScreenDriver ui;
    Open(ui, [&](GkaninpForm& f) {
      ui.Click(f.Option5);
      Enter(ui, f.Text1, "20");
      ui.Click(f.Command2);  // 再計算開始 with rc 20
      ui.Click(f.Option6);   // rc item なし
      if (c.timeChange) {
        ui.Click(f.Option7);
        ui.Retype(f.Text12, "50");
        ui.Focus(f.Text2);
      }
      ui.ClearRecord();
      ui.Click(f.Command2);
      EXPECT_TRUE(ui.MessageTexts().empty());
      EXPECT_TRUE(f.Option6.Value());
      EXPECT_EQ(f.Text1.Text(), " 40.000");
      EXPECT_EQ(f.Label19[0].Caption(), FormatNumberPadded(c.volume, "#########0"));
    });
    EXPECT_EQ(SimpleRcEntered, 0);
    EXPECT_FLOAT_EQ(SimpleRc, 40);
    EXPECT_DOUBLE_EQ(LastSimpleVolume, c.volume);
    const std::string sheet = PrintedSheet();
    EXPECT_NE(sheet.find("| = 40.000 (mm/hr)|"), std::string::npos) << sheet;  // rc = 360·Qc/(f·A)
    EXPECT_EQ(sheet.find("(入力値)"), std::string::npos);
  }
}

// A calculation stopped for inputs too small leaves no volume of the inputs before: the row says
// 未計算 and nothing is handed on.
TEST_F(GkaninpTest, AStoppedCalculationClearsTheEarlierVolume) {
  SimpleCalcType = 2;
  SimpleInfilBottomArea = 500;
  SimpleInfilCoefK = 0.01f;
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](GkaninpForm& f) {
    ASSERT_GT(LastSimpleVolume, 0);
    ASSERT_NE(f.Label19[0].Caption(), "");
    ASSERT_NE(vb::Trim(f.Text12.Text()), "");
    // K·a'/100 = 0.0000001·500/100 rounds to 0 m³/s
    Enter(ui, f.Text10, "0.0000001");
    ui.ClearRecord();
    ui.Click(f.Command3);  // 計算実行
    EXPECT_EQ(ui.MessageTexts(), Strings{"浸透量が小さすぎます"});
    EXPECT_EQ(f.Label19[0].Caption(), "未計算");
    EXPECT_EQ(f.Label18[0].Caption(), "");
    EXPECT_EQ(vb::Trim(f.Text12.Text()), "");  // nor the time of the earlier volume
    ui.Click(f.Command21);
  });
  EXPECT_EQ(next, "");
  EXPECT_EQ(LastSimpleVolume, 0);
  EXPECT_EQ(SimpleCandidateCount, 0);
  EXPECT_EQ(SimpleCandidateVolume(1), 0);
}

// An rc entered for the recalculation but not yet used is used by the next button.
TEST_F(GkaninpTest, EnteredRcReachesTheResultHandedOn) {
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](GkaninpForm& f) {
    ui.Click(f.Option5);
    Enter(ui, f.Text1, "20");
    ui.Click(f.Command21);
  });
  EXPECT_EQ(next, "Gatomenu");
  const double ti = std::floor((std::sqrt(20000.0) - 40) * 1000 + 0.5) / 1000;
  EXPECT_DOUBLE_EQ(LastSimpleVolume, std::floor((5000 / (ti + 40) - 10) * 1.5 * ti));
}

// The next button's refusals: each keeps the screen.
TEST_F(GkaninpTest, NextRefusals) {
  const struct {
    const char* what;
    std::function<void()> data;
    const char* message;
  } cases[] = {
      {"no a", [] { SimpleRainA = 0; }, "0＜a＜1000000の数値を入力のこと"},
      {"no area", [] { SimpleArea = 0; }, "流域面積は\r\n0より大きい数値を入力のこと"},
      {"Z 1.3", [] { SimpleZ = 1.3f; }, "Zは､2か1.25を入力のこと"},
      {"on-site without drainage data", [] {
         SimpleOnSite = 1;
         SimpleZ = 1.25f;
         SimpleDrainArea = SimpleDrainCoef = SimpleDrainOrificeArea = SimpleDrainHeadH1 = 1;
       },
       "(７)排水時間に関するデータをすべて入力してください"},
      {"bracket of form 2", [] {
         SimpleIntensityStandard = 2;
         SimpleRainB = -3;
       },
       "この降雨強度式は\r\n括弧の中が負の値になっています"},
      // A search that found no maximum has no result to carry on.
      {"no maximum", [] { SimpleAllowableDischarge = 0; }, "最大値は存在しません"},
      {"combined facilities without their area", [] { SimpleCalcType = 5; },
       "併用施設の面積が入力されていません\r\n前画面で入力してください"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Data();
    c.data();
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](GkaninpForm& f) {
      ui.ClearRecord();
      ui.Click(f.Command21);
      EXPECT_TRUE(f.Loaded());
    });
    EXPECT_EQ(next, "");
    ASSERT_FALSE(ui.MessageTexts().empty());
    EXPECT_EQ(ui.MessageTexts().back(), c.message);
  }
}

// The drainage time is no field of the file: on-site data read back show and hand on the time of
// their own drainage inputs, not 0 nor the time of data shown before.
TEST_F(GkaninpTest, DataReadBackShowTheDrainageTimeOfTheirInputs) {
  SimpleOnSite = 1;
  SimpleZ = 1.25f;
  SimpleDrainArea = 1800;
  SimpleDrainCoef = 0.7f;
  SimpleDrainOrificeArea = 0.04f;
  SimpleDrainHeadH1 = 1.6f;
  SimpleDrainHeadH2 = 0.25f;
  const std::string path = scratch_ / "drain.dat";
  ASSERT_TRUE(WriteSingleCalcFile(2, path));
  for (vb::Single before : {0.0f, 12.5f}) {
    SCOPED_TRACE(before);
    SimpleDrainTimeMinutes = before;
    SimpleDrainStale = 0;
    ASSERT_EQ(ReadSingleCalcFile(2, path), RecordRead::Read);
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](GkaninpForm& f) {
      // 2·1800·(√1.6 − √0.25) / (0.7·0.04·√19.6) / 60
      EXPECT_EQ(f.Label42.Caption(), " 370.23");
      ui.Click(f.Command21);
    });
    EXPECT_EQ(next, "Gatomenu");
    EXPECT_FLOAT_EQ(SimpleDrainTimeMinutes, 370.23f);
    EXPECT_EQ(SimpleDrainStale, 0);
  }
}

TEST_F(GkaninpTest, OpeningWithoutAComputesNothing) {
  SimpleRainA = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpForm& f) { EXPECT_EQ(f.Label19[0].Caption(), ""); });
  EXPECT_EQ(CalcExecuted, 0);
  EXPECT_TRUE(ui.MessageTexts().empty());
}

TEST_F(GkaninpTest, PerPitchVolumesFilledByNext) {
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpForm& f) {
    ui.Click(f.Option3);
    EXPECT_TRUE(f.Text11.Visible());
    EXPECT_EQ(f.ActiveControl(), &f.Text11);
    Enter(ui, f.Text11, "5");
    EXPECT_EQ(f.ActiveControl(), &f.Option6);
    ui.Click(f.Command21);
  });
  // ti 60 < T 120: 120/5 + 10 rows.
  ASSERT_EQ(SimplePitchRows, 34);
  ASSERT_EQ(SimplePitchVolumes.UBound(), 34 + 41);
  EXPECT_DOUBLE_EQ(SimplePitchVolumes(1), (5000.0 / 45 - 20) * 1.5 * 5);
  EXPECT_DOUBLE_EQ(SimplePitchVolumes(12), (5000.0 / 100 - 20) * 1.5 * 60);
  EXPECT_EQ(SimplePitchVolumes(35), 0);
  EXPECT_EQ(SimplePitchVolumes(75), 0);
}

TEST_F(GkaninpTest, NavigationByKind) {
  const struct {
    int kind;
    vb::CommandButton GkaninpForm::*button;
    const char* next;
    int skip, leaving;
  } cases[] = {
      {1, &GkaninpForm::Command20, "Gkanshurui", 1, -1}, {2, &GkaninpForm::Command20, "Gkanshurui", 1, -1},
      {3, &GkaninpForm::Command20, "Gteigenryoff", 1, -1}, {5, &GkaninpForm::Command20, "Gteigenryos", 1, -1},
      {1, &GkaninpForm::Command1, "FileDialog", 1, -1},  {1, &GkaninpForm::Command4, "", 0, -1},
      {4, &GkaninpForm::Command21, "Gteigenryo", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.next);
    Data();
    SimpleCalcType = static_cast<vb::Integer>(c.kind);
    SimpleInfilBottomArea = 500;
    SimpleInfilCoefK = 0.01f;
    CalcContext = 4;
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](GkaninpForm& f) {
      // The start and menu buttons are hidden from the single-calculations menu: run them anyway.
      ui.Run([&] { (f.*c.button).Click(); });
    });
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(SkipResultPreview, c.skip);
    EXPECT_EQ(LeavingByButton, c.leaving);
  }
}

// The buttons towards the screens of the combined kinds and of the drainage time are disabled in
// the program until those screens exist.
TEST_F(GkaninpTest, ButtonsTowardsTheBuiltScreensAreEnabledInTheProgram) {
  SimpleOnSite = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpForm& f) {
    EXPECT_TRUE(f.Command6.Visible());
    EXPECT_TRUE(f.Command6.Enabled());  // the drainage time is built
    EXPECT_EQ(f.Command6.Caption(), "排水時間の算定へ");
    EXPECT_TRUE(f.Command21.Enabled());
  });
  SimpleCalcType = 3;
  Open(ui, [&](GkaninpForm& f) { EXPECT_TRUE(f.Command20.Enabled()); });  // mixed-area condition 1
}

// The rc and time items changed and changed back: the screen, the results and the printed sheet
// are those of a fresh calculation, whichever button computes last. A failure names the history
// and the first value that differs.
TEST_F(GkaninpTest, TheRecalculationItemsChangedBackGiveTheFreshFigures) {
  using Step = std::function<void(vb::ScreenDriver&, GkaninpForm&)>;
  const Step rc20 = [](vb::ScreenDriver& ui, GkaninpForm& f) {
    ui.Click(f.Option5);
    Enter(ui, f.Text1, "20");
  };
  const Step time50 = [](vb::ScreenDriver& ui, GkaninpForm& f) {
    ui.Click(f.Option7);
    ui.Retype(f.Text12, "50");
    ui.Focus(f.Text2);
  };
  const Step rcOff = [](vb::ScreenDriver& ui, GkaninpForm& f) { ui.Click(f.Option6); };
  const Step timeOff = [](vb::ScreenDriver& ui, GkaninpForm& f) { ui.Click(f.Option8); };
  const Step recalc = [](vb::ScreenDriver& ui, GkaninpForm& f) { ui.Click(f.Command2); };
  const Step calc = [](vb::ScreenDriver& ui, GkaninpForm& f) { ui.Click(f.Command3); };
  const struct {
    const char* name;
    std::vector<Step> steps;
  } histories[] = {
      {"rc あり recomputed, なし, 計算実行", {rc20, recalc, rcOff, calc}},
      {"rc あり recomputed, なし, 再計算開始", {rc20, recalc, rcOff, recalc}},
      {"rc あり typed only, なし, 計算実行", {rc20, rcOff, calc}},
      {"時間変更 recomputed, なし, 計算実行", {time50, recalc, timeOff, calc}},
      {"時間変更 recomputed, なし, 再計算開始", {time50, recalc, timeOff, recalc}},
      {"rc and time recomputed, both なし, 再計算開始", {rc20, time50, recalc, rcOff, timeOff, recalc}},
      {"rc recomputed, then time recomputed, both なし, 計算実行", {rc20, recalc, time50, recalc, rcOff, timeOff, calc}},
  };
  auto fingerprint = [](GkaninpForm& f) {
    std::vector<std::string> v = {
        "volume " + FormatNumberPadded(LastSimpleVolume, "0.000000"),
        "rc " + FormatNumberPadded(SimpleRc, "0.000000"),
        "rc entered " + std::to_string(SimpleRcEntered),
        "candidates " + std::to_string(SimpleCandidateCount),
        "changed time " + std::to_string(SimpleLongResultTime),
        "Text1 " + f.Text1.Text(),
        "Text12 " + f.Text12.Text(),
    };
    for (long k = 1; k <= kSimpleCandidates; ++k) {
      v.push_back("ti " + FormatNumberPadded(SimpleCandidateTi(k), "0.000000"));
      v.push_back("V " + FormatNumberPadded(SimpleCandidateVolume(k), "0.000000"));
      v.push_back("Label19 " + f.Label19[static_cast<int>(k - 1)].Caption());
      v.push_back("Label18 " + f.Label18[static_cast<int>(k - 1)].Caption());
    }
    return v;
  };
  auto firstDifference = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
      if (a[i] != b[i]) return "fresh " + a[i] + ", after " + b[i];
    return std::string();
  };
  std::vector<std::string> fresh;
  std::string freshSheet;
  {
    Data();
    vb::ScreenDriver ui;
    Open(ui, [&](GkaninpForm& f) { fresh = fingerprint(f); });
    freshSheet = PrintedSheet();
  }
  ASSERT_EQ(fresh.front(), "volume " + FormatNumberPadded(2700, "0.000000"));
  for (const auto& h : histories) {
    Data();
    vb::ScreenDriver ui;
    std::vector<std::string> after;
    Open(ui, [&](GkaninpForm& f) {
      for (const Step& step : h.steps) step(ui, f);
      after = fingerprint(f);
    });
    EXPECT_EQ(firstDifference(fresh, after), "") << h.name;
    const auto parts = [](const std::string& sheet) {
      std::vector<std::string> v;
      for (size_t at = 0, bar; (bar = sheet.find('|', at)) != std::string::npos; at = bar + 1)
        v.push_back("sheet " + sheet.substr(at, bar - at));
      return v;
    };
    EXPECT_EQ(firstDifference(parts(freshSheet), parts(PrintedSheet())), "") << h.name;
  }
}

// A changed time recomputed together with an rc switched back prints the root and time of the rc
// in force, as a fresh calculation of the same items does, not those of the rc entered before.
TEST_F(GkaninpTest, AChangedTimePrintsTheRootOfTheRcInForce) {
  auto data = [] {
    Data();
    SimpleArea = 3.65;
    SimpleRunoffCoef = 0.6665f;
    SimpleRainA = 5600;
    SimpleRainB = 35;
    SimpleExponentN = 3;
    SimpleExponentM = 5;
    SimpleDurationMinutes = 420;
    SimpleAllowableDischarge = 0.235f;
    SimpleZ = 2;
  };
  using Step = std::function<void(vb::ScreenDriver&, GkaninpForm&)>;
  const Step time180 = [](vb::ScreenDriver& ui, GkaninpForm& f) {
    ui.Click(f.Option7);
    ui.Retype(f.Text12, "180");
    ui.Focus(f.Text2);
    ui.Click(f.Command2);  // 再計算開始
  };
  const Step rc48 = [](vb::ScreenDriver& ui, GkaninpForm& f) {
    ui.Click(f.Option5);
    Enter(ui, f.Text1, "48");
    ui.Click(f.Command2);
  };
  const Step rcOff = [](vb::ScreenDriver& ui, GkaninpForm& f) { ui.Click(f.Option6); };
  auto sheetAfter = [&](std::vector<Step> steps) {
    data();
    vb::ScreenDriver ui;
    Open(ui, [&](GkaninpForm& f) {
      for (const Step& step : steps) step(ui, f);
    });
    return PrintedSheet();
  };
  const std::string fresh = sheetAfter({time180});
  ASSERT_NE(sheetAfter({rc48}), fresh);
  EXPECT_EQ(sheetAfter({rc48, rcOff, time180}), fresh);
}

}  // namespace
