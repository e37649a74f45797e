#include "tools/oorfis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/settings_record.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/pond_screen_fixture.h"

namespace {

using namespace model;
using pondtest::Strings;
using tools::OorfisForm;

class OorfisTest : public pondtest::PondScreenTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    SetUpPond("pond.trv  放流施設");
    ui::StubbedScreens().insert({"KPrinter", "Ssintoshurui"});
    OrificeShape = 0;
    OrificeRatioHeight = OrificeRatioWidth = 0;
    OrificeAllowableQ = OrificeC1 = OrificeSillHeight = OrificeHwl = 0;
    OrificeAreaFirstUnrounded = OrificeAreaFirst = OrificeHeightFirst = OrificeWidthFirst = 0;
    OrificeAreaUnrounded = OrificeArea = OrificeHeight = OrificeWidth = 0;
    ToolCallerCode = 0;
    CalcContext = 6;
    CalcGroupKind = 4;
    CalcGroupSubKind = 0;
    CalcExecuted = 0;
    SkipResultPreview = 99;
    LeavingByButton = 99;
    PrintRequested = 0;
    PrintPreviewMaximized = 2;
    PrintPageNumbers = 1;
    kindAtPreview_ = -1;
  }
  // Shows the screen in the mode set up, runs the script and leaves it by a visible exit if it is
  // still open; the names of the stand-ins it opened (the preview window closes at once).
  Strings Open(vb::ScreenDriver& ui, const std::function<void(OorfisForm&)>& script) {
    opened_.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
      opened_.push_back(ui::LastScreenName);
      if (ui::LastScreenName == "KPrinter") kindAtPreview_ = CalcGroupKind;
      ui.Click(s.Command1);
    });
    ui.ShowModal<OorfisForm>(tools::Oorfis, [&](OorfisForm& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command21.Visible() ? f.Command21 : f.Command20);
      if (f.Loaded()) f.Unload();
    });
    return opened_;
  }
  static void Enter(vb::ScreenDriver& ui, vb::TextBox& box, const std::string& text) {
    ui.Focus(box);
    ui.Retype(box, text);
    ui.Press(vb::vbKeyReturn);
  }
  static void EnterWorkedExample(vb::ScreenDriver& ui, OorfisForm& f) {
    Enter(ui, f.Text1, "2");
    Enter(ui, f.Text2, "0.5");
    Enter(ui, f.Text3, "1.2");
    Enter(ui, f.Text4, "0.6");
  }
  // The inputs of the worked example (HHL 2, HL 0.5, Qc 1.2, C1 0.6) with a square opening.
  static void SquareOfTheWorkedExample() {
    OrificeHwl = 2;
    OrificeSillHeight = 0.5;
    OrificeAllowableQ = 1.2;
    OrificeC1 = 0.6;
    OrificeShape = 1;
    OrificeRatioHeight = OrificeRatioWidth = 1;
  }
  // The pond under the outlet screen: one orifice at 10 m with C1 0.6, the spillway at 12 m.
  static void PondWithOneOrifice() {
    FujiOutletCriterion = 0;
    MieFlowFormula = 0;
    InflowFormula = 0;
    PondRainWaveform(1, 1) = 1;
    PondOutletCount(1, 1) = 1;
    PondCaseCount(1, 1) = 1;
    PondSillHeight(1, 1, 1) = 10;
    PondSillHeight(1, 1, 11) = 12;
    PondOutletType(1, 1, 1, 1) = 1;
    PondOutletWidth(1, 1, 1, 1) = 0.3F;
    PondOutletHeight(1, 1, 1, 1) = 0.2F;
    PondFacilityCoef(1, 1, 1, 1) = 0.6;
    PondAllowableDischarge(1, 1) = 1.5F;
  }
  // The square's final area and side of the two passes, rounded as the calculation rounds.
  static std::pair<double, double> Square(double depth, double qc, double c1) {
    auto round = [](double x, double scale) { return std::nearbyint(x * scale) / scale; };
    const double first = round(qc / (c1 * std::sqrt(19.6 * depth)), 1000);
    const double side1 = round(std::sqrt(first), 100);
    const double area = round(qc / (c1 * std::sqrt(19.6 * (depth - side1 / 2))), 1000);
    return {area, round(std::sqrt(area), 1000)};
  }
  static std::string T(const vb::Label& l) { return vb::Trim(l.Caption()); }
  static std::string T(const vb::TextBox& t) { return vb::Trim(t.Text()); }
  std::string RecordText() const {
    std::ifstream in(SystemFile("Orifis.$dt"), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  Strings opened_;
  vb::Integer kindAtPreview_ = -1;
};

TEST_F(OorfisTest, FirstUseInMenuMode) {
  vb::ScreenDriver ui;
  Open(ui, [&](OorfisForm& f) {
    EXPECT_EQ(f.Caption(), "呑口（オリフィス）断面計算");
    EXPECT_EQ(f.Label18.Caption(), "厳密解法等でおおよその呑口断面を決めるための計算");
    for (vb::TextBox* box : {&f.Text1, &f.Text2, &f.Text3}) EXPECT_EQ(T(*box), "0.000");
    EXPECT_EQ(f.Text1.Text(), "   0.000");
    EXPECT_EQ(T(f.Text4), "0.600");
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_EQ(T(f.Text5), "1.00");
    EXPECT_EQ(T(f.Text6), "1.00");
    EXPECT_TRUE(f.Option3.Value());
    EXPECT_FALSE(f.Frame13.Visible());
    EXPECT_EQ(f.Label4.Caption(), "縦(m)");
    EXPECT_EQ(f.Label9.Caption(), "下流許容放流量                 Qc(m /s)=");
    EXPECT_EQ(f.Label60.Caption(), "3");
    // Printing on with the small preview: the only exit is "ﾒﾆｭｰ".
    EXPECT_FALSE(f.Command20.Visible());
    EXPECT_TRUE(f.Command21.Visible());
    EXPECT_EQ(f.Command21.Caption(), "ﾒﾆｭｰ");
    vb::ScreenDriver::SaveScreenshot(f, "oorfis_first_use");
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
  EXPECT_EQ(CalcExecuted, 0);
  EXPECT_DOUBLE_EQ(OrificeArea, 0);
  EXPECT_EQ(SkipResultPreview, 0);
  EXPECT_TRUE(std::filesystem::exists(SystemFile("Orifis.$dt")));
}

TEST_F(OorfisTest, WorkedExamplesOnTheScreen) {
  vb::ScreenDriver ui;
  Open(ui, [&](OorfisForm& f) {
    EnterWorkedExample(ui, f);
    ui.Click(f.Command2);
    EXPECT_EQ(T(f.Label19[0]), "0.413");
    EXPECT_EQ(T(f.Label19[2]), "0.643");
    EXPECT_EQ(T(f.Label19[1]), "0.643");
    // Another shape does not recalculate: the labels keep the last results.
    ui.Click(f.Option2);
    EXPECT_EQ(T(f.Label19[0]), "0.413");
    EXPECT_EQ(f.Label4.Caption(), "直径(m)");
    EXPECT_FALSE(f.Label19[1].Visible());
    EXPECT_FALSE(f.Text5.Visible());
    ui.Click(f.Command2);
    EXPECT_EQ(T(f.Label19[0]), "0.420");
    EXPECT_EQ(T(f.Label19[2]), "0.731");
    vb::ScreenDriver::SaveScreenshot(f, "oorfis_circle");
    // Rectangle 1 : 2, computed when the width share is left with a valid value.
    ui.Click(f.Option1);
    Enter(ui, f.Text5, "1");
    ui.Focus(f.Text6);
    ui.Retype(f.Text6, "2");
    ui.Focus(f.Command2);
    EXPECT_EQ(T(f.Label19[0]), "0.399");
    EXPECT_EQ(T(f.Label19[2]), "0.447");
    EXPECT_EQ(T(f.Label19[1]), "0.893");
    vb::ScreenDriver::SaveScreenshot(f, "oorfis_rectangle");
    // Too shallow: the message with "0.1" and "0.2"; no section of the case before stays shown or
    // stored, nor the first opening of the refused case.
    Enter(ui, f.Text1, "1");
    Enter(ui, f.Text2, "0.9");
    Enter(ui, f.Text3, "5");
    ui.ClearRecord();
    ui.Click(f.Command2);
    EXPECT_EQ(ui.MessageTexts(), Strings{"湛水深(0.1m)が浅いため計算できません\r\n呑口の高さは､0.2m以下です。"});
    EXPECT_EQ(ui.BeepCount(), 1);
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(T(f.Label19[i]), "") << i;
    EXPECT_EQ(OrificeAreaFirst, 0);
    EXPECT_EQ(OrificeHeightFirst, 0);
    EXPECT_EQ(OrificeArea, 0);
    EXPECT_EQ(OrificeHeight, 0);
    EXPECT_EQ(OrificeWidth, 0);
    Enter(ui, f.Text1, "2");
    Enter(ui, f.Text2, "0.5");
    Enter(ui, f.Text3, "1.2");
  });
  // Left by "ﾒﾆｭｰ" with the inputs changed: computed first from them, and saved.
  EXPECT_DOUBLE_EQ(OrificeArea, 0.399);
  EXPECT_EQ(CalcExecuted, 1);
  EXPECT_EQ(RecordText(), "1,1,2,1.2,.6,.5,2\r\n");
}

TEST_F(OorfisTest, FieldRules) {
  OrificeAllowableQ = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](OorfisForm& f) {
    struct Case {
      vb::TextBox* box;
      const char* typed;
      const char* enterMessage;  // nullptr: accepted
      const char* leaveMessage;  // typed and left without Enter
    };
    const char* hhl = "0＜HHL＜10000の数値を入力のこと";
    const char* hl = "0≦HL＜HHLかつHL＜10000の数値を入力のこと";
    const char* qc = "0＜Qc＜10000の数値を入力のこと";
    const char* alpha = "縦比率は\r\n4桁迄の正の数値を入力のこと";
    const char* beta = "横比率は\r\n4桁迄の正の数値を入力のこと";
    const Case cases[] = {
        {&f.Text1, "0", hhl, hhl},
        {&f.Text1, "10000", hhl, hhl},
        {&f.Text1, "12", nullptr, nullptr},
        {&f.Text2, "12", hl, hl},
        {&f.Text2, "-1", hl, hl},
        {&f.Text2, "10", nullptr, nullptr},
        {&f.Text3, "0", qc, qc},
        {&f.Text3, "1.5", nullptr, nullptr},
        {&f.Text4, "1.5", "0＜C1＜1の数値を入力のこと", nullptr},
        {&f.Text4, "0", "0＜C1＜1の数値を入力のこと", "0＜C1＜10000の数値を入力のこと"},
        {&f.Text4, "0.6", nullptr, nullptr},
        {&f.Text5, ".125", alpha, alpha},
        {&f.Text5, "1.25", nullptr, nullptr},
        {&f.Text6, "-1", beta, beta},
        {&f.Text6, "1", nullptr, nullptr},
    };
    for (const Case& c : cases) {
      for (bool enter : {true, false}) {
        const std::string what = c.box->Name() + " " + c.typed + (enter ? " Enter" : " leaving");
        ui.Focus(*c.box);
        const std::string earlier = T(*c.box);
        ui.Retype(*c.box, c.typed);
        ui.ClearRecord();
        if (enter) {
          ui.Press(vb::vbKeyReturn);
          EXPECT_EQ(ui.MessageTexts(), c.enterMessage ? Strings{c.enterMessage} : Strings{}) << what;
          // Only the HHL message comes without a beep.
          EXPECT_EQ(ui.BeepCount(), c.enterMessage && c.box != &f.Text1 ? 1 : 0) << what;
          // A refused value leaves the earlier one shown, and the focus; leaving says no more.
          if (!c.enterMessage) continue;
          EXPECT_EQ(T(*c.box), earlier) << what;
          ui.ClearRecord();
          ui.Focus(f.Command2);
          EXPECT_TRUE(ui.MessageTexts().empty()) << what;
        } else {
          ui.Focus(f.Command2);
          EXPECT_EQ(ui.MessageTexts(), c.leaveMessage ? Strings{c.leaveMessage} : Strings{}) << what;
        }
      }
    }
    EXPECT_DOUBLE_EQ(OrificeC1, 0.6);
    EXPECT_DOUBLE_EQ(OrificeRatioHeight, 1.25);
    // Leaving the width share with a valid value computes: HHL 12, HL 10, Qc 1.5.
    EXPECT_EQ(CalcExecuted, 1);
    EXPECT_DOUBLE_EQ(OrificeAreaFirst, 0.399);
  });
}

TEST_F(OorfisTest, PrintOptionsAndButtons) {
  struct Case {
    bool facility;
    vb::Integer maximized;
    bool print;
    bool c20;
    const char* c20Caption;
    bool c21;
    const char* c21Caption;
  };
  const Case cases[] = {
      {true, 1, true, true, "戻る", true, "印刷"},   {true, 2, true, false, "", true, "戻る"},
      {true, 1, false, true, "戻る", false, ""},     {false, 1, true, true, "ﾒﾆｭｰ", true, "印刷"},
      {false, 2, true, false, "", true, "ﾒﾆｭｰ"},      {false, 1, false, false, "", true, "ﾒﾆｭｰ"},
  };
  for (const Case& c : cases) {
    ToolCallerCode = c.facility ? 4 : 0;
    PrintPreviewMaximized = c.maximized;
    PrintRequested = 1;
    PrintPageNumbers = 1;
    vb::ScreenDriver ui;
    ui.OnModal<::ui::HoryusisetuForm>([&](::ui::HoryusisetuForm& h) { h.Unload(); });
    Open(ui, [&](OorfisForm& f) {
      if (!c.print) {
        ui.Click(f.Option4);
        // Printing off also switches the page numbers off; printing on again keeps them off.
        EXPECT_TRUE(f.Option6.Value());
        EXPECT_FALSE(f.Frame15.Visible());
      }
      const std::string what = std::string(c.facility ? "facility " : "menu ") + (c.print ? "print " : "no print ") +
                               std::to_string(c.maximized);
      EXPECT_EQ(f.Command20.Visible(), c.c20) << what;
      if (c.c20) {
        EXPECT_EQ(f.Command20.Caption(), c.c20Caption) << what;
      }
      EXPECT_EQ(f.Command21.Visible(), c.c21) << what;
      if (c.c21) {
        EXPECT_EQ(f.Command21.Caption(), c.c21Caption) << what;
      }
      if (!c.print) {
        ui.Click(f.Option3);
        EXPECT_TRUE(f.Option6.Value()) << what;
      }
      f.Unload();
    });
  }
}

// From the outlet screen's "呑口断面概略計算": the pond's values filled in, the size computed and
// taken back, printed under the inlet section's kind and the pond's kind kept afterwards.
TEST_F(OorfisTest, FacilityModeTakesTheSizeBack) {
  PondWithOneOrifice();
  CalcContext = 14;
  CalcGroupKind = 1;
  PrintPreviewMaximized = 1;
  PrintRequested = 1;
  vb::ScreenDriver ui;
  int shown = 0;
  std::string height, width;
  bool widthShown = false;
  ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
    opened_.push_back(ui::LastScreenName);
    if (ui::LastScreenName == "KPrinter") kindAtPreview_ = CalcGroupKind;
    ui.Click(s.Command1);
  });
  ui.OnModal<OorfisForm>([&](OorfisForm& f) {
    EXPECT_EQ(f.Caption(), "pond.trv  放流施設");
    EXPECT_EQ(T(f.Text1), "12.000");
    EXPECT_EQ(T(f.Text2), "10.000");
    EXPECT_EQ(T(f.Text3), "1.500");
    EXPECT_EQ(T(f.Text4), "0.600");
    // computed on activation
    EXPECT_EQ(f.Label19[0].Caption(), FormatNumberPadded(Square(2, 1.5, 0.6).first, "##0.000"));
    // In facility mode Enter accepts any HHL.
    ui.ClearRecord();
    Enter(ui, f.Text1, "0");
    EXPECT_TRUE(ui.MessageTexts().empty());
    Enter(ui, f.Text1, "12");
    Enter(ui, f.Text3, "1.2");
    vb::ScreenDriver::SaveScreenshot(f, "oorfis_facility");
    ui.Click(f.Command21);
  });
  ui.ShowModal<::ui::HoryusisetuForm>(::ui::Horyusisetu, [&](::ui::HoryusisetuForm& h) {
    if (++shown == 1) {
      ui.Click(h.Command3);
      return;
    }
    height = h.Label34.Caption();
    width = h.Label36.Caption();
    widthShown = h.Label36.Visible();
    h.Unload();
  });
  EXPECT_EQ(shown, 2);
  const auto [area, side] = Square(2, 1.2, 0.6);
  EXPECT_DOUBLE_EQ(OrificeArea, area);
  EXPECT_EQ(height, FormatNumberPadded(side, "#0.000") + "縦");
  EXPECT_EQ(width, FormatNumberPadded(side, "#0.000") + "横");
  EXPECT_TRUE(widthShown);
  EXPECT_EQ(opened_, Strings{"KPrinter"});
  EXPECT_EQ(kindAtPreview_, 4);
  EXPECT_EQ(CalcGroupKind, 1);
  EXPECT_EQ(ToolCallerCode, 0);
  EXPECT_NE(RecordText().find(",1.2,.6,10,12\r\n"), std::string::npos);
}

// With printing off in facility mode "戻る" is the only exit: no record, the size goes back
// computed from the inputs shown; a circle's diameter alone.
TEST_F(OorfisTest, FacilityModeBackWithoutSaving) {
  PondWithOneOrifice();
  ToolCallerCode = 4;
  PrintRequested = 2;
  OrificeHwl = 2;
  OrificeSillHeight = 0.5;
  OrificeAllowableQ = 1.2;
  OrificeC1 = 0.6;
  OrificeShape = 2;
  vb::ScreenDriver ui;
  std::string height;
  bool widthShown = true;
  ui.OnModal<::ui::HoryusisetuForm>([&](::ui::HoryusisetuForm& h) {
    height = h.Label34.Caption();
    widthShown = h.Label36.Visible();
    h.Unload();
  });
  Open(ui, [&](OorfisForm& f) {
    EXPECT_FALSE(f.Command21.Visible());
    EXPECT_EQ(T(f.Label19[2]), "0.731");
    Enter(ui, f.Text3, "2.4");  // changed after the activation's calculation
    ui.Click(f.Command20);
  });
  EXPECT_FALSE(std::filesystem::exists(SystemFile("Orifis.$dt")));
  const double d1 = std::nearbyint(2 * std::sqrt(std::nearbyint(2.4 / (0.6 * std::sqrt(29.4)) * 1000) / 1000 / 3.14159) * 100) / 100;
  const double a = std::nearbyint(2.4 / (0.6 * std::sqrt(19.6 * (1.5 - d1 / 2))) * 1000) / 1000;
  EXPECT_DOUBLE_EQ(OrificeHeight, std::nearbyint(2 * std::sqrt(a / 3.14159) * 1000) / 1000);
  EXPECT_EQ(height, FormatNumberPadded(OrificeHeight, "##0.000") + "φ");
  EXPECT_FALSE(widthShown);
}

// A case the calculation refuses (too shallow) is said once by the exit, which then leaves with the
// inputs and the results last accepted: none of the refused inputs is saved or handed on. "印刷"
// prints nothing of it and stays.
TEST_F(OorfisTest, AnExitAfterARefusedCalculationLeavesWithTheAcceptedInputs) {
  const struct {
    const char* name;
    bool facility;
    vb::Integer print, maximized;
    bool command21, saves, leaves;
  } cases[] = {
      {"menu, no printing: ﾒﾆｭｰ", false, 2, 2, true, true, true},
      {"menu, printing on the small preview: ﾒﾆｭｰ", false, 1, 2, true, true, true},
      {"menu, printing on the large preview: ﾒﾆｭｰ", false, 1, 1, false, false, true},
      {"menu, printing on the large preview: 印刷", false, 1, 1, true, false, false},
      {"facility, printing on the small preview: 戻る", true, 1, 2, true, true, true},
      {"facility, no printing: 戻る", true, 2, 2, false, false, true},
  };
  const auto [area, side] = Square(1.5, 1.2, 0.6);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(SystemFile("Orifis.$dt"));
    PondWithOneOrifice();
    ToolCallerCode = c.facility ? 4 : 0;
    PrintRequested = c.print;
    PrintPreviewMaximized = c.maximized;
    SquareOfTheWorkedExample();
    CalcExecuted = 0;
    vb::ScreenDriver ui;
    int facilityShown = 0;
    std::string height;
    ui.OnModal<::ui::HoryusisetuForm>([&](::ui::HoryusisetuForm& h) {
      ++facilityShown;
      height = h.Label34.Caption();
      h.Unload();
    });
    const Strings opened = Open(ui, [&](OorfisForm& f) {
      ASSERT_EQ(T(f.Label19[0]), vb::Trim(FormatNumberPadded(area, "##0.000")));
      Enter(ui, f.Text2, "1.9");
      ui.ClearRecord();
      vb::CommandButton& exit = c.command21 ? f.Command21 : f.Command20;
      ASSERT_TRUE(exit.Visible());
      ui.Click(exit);
      ASSERT_EQ(ui.MessageTexts().size(), 1u);
      EXPECT_EQ(ui.MessageTexts()[0].substr(0, 9), "湛水深");
      EXPECT_EQ(f.Loaded(), !c.leaves);
      if (f.Loaded()) {
        // Still the refused case: nothing of the earlier one is shown beside it.
        EXPECT_DOUBLE_EQ(OrificeSillHeight, 1.9);
        EXPECT_EQ(T(f.Label19[0]), "");
        Enter(ui, f.Text2, "0.5");
      }
    });
    // Only the stay of "印刷" prints, once its case computes.
    EXPECT_EQ(opened, c.leaves ? Strings{} : Strings{"KPrinter"});
    EXPECT_DOUBLE_EQ(OrificeSillHeight, 0.5);
    EXPECT_DOUBLE_EQ(OrificeArea, area);
    EXPECT_DOUBLE_EQ(OrificeHeight, side);
    EXPECT_EQ(CalcExecuted, 1);
    if (c.saves) {
      EXPECT_EQ(RecordText(), "1,1,1,1.2,.6,.5,2\r\n");
    } else if (c.leaves) {
      EXPECT_FALSE(std::filesystem::exists(SystemFile("Orifis.$dt")));
    }
    EXPECT_EQ(facilityShown, c.facility ? 1 : 0);
    if (c.facility) EXPECT_EQ(height, FormatNumberPadded(side, "#0.000") + "縦");
  }
}

// Menu mode with the large preview: "印刷" saves, shows the preview and stays; "ﾒﾆｭｰ" leaves.
TEST_F(OorfisTest, MenuModePrintStaysOpen) {
  PrintPreviewMaximized = 1;
  PrintRequested = 1;
  SquareOfTheWorkedExample();
  vb::ScreenDriver ui;
  const Strings opened = Open(ui, [&](OorfisForm& f) {
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(SkipResultPreview, 0);
    ui.Click(f.Command20);
    EXPECT_FALSE(f.Loaded());
  });
  EXPECT_EQ(opened, Strings{"KPrinter"});
  EXPECT_EQ(kindAtPreview_, 4);
  EXPECT_EQ(LeavingByButton, -1);
  EXPECT_EQ(RecordText(), "1,1,1,1.2,.6,.5,2\r\n");
}

// The record is read only when the shared inputs are incomplete; a damaged one changes nothing.
TEST_F(OorfisTest, RecordReadWhenInputsIncomplete) {
  {
    std::ofstream out(SystemFile("Orifis.$dt"), std::ios::binary);
    out << "2,1,1,1.2,.6,.5,2\r\n";
  }
  vb::ScreenDriver ui;
  Open(ui, [&](OorfisForm& f) {
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_EQ(T(f.Label19[0]), "0.420");
    f.Unload();
  });
  {
    std::ofstream out(SystemFile("Orifis.$dt"), std::ios::binary);
    out << "1,\"x\r\n";
  }
  OrificeHwl = 0;
  Open(ui, [&](OorfisForm& f) {
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_EQ(T(f.Text1), "0.000");
    f.Unload();
  });
}

// A record that cannot be written is said; the screen still leaves with the result it computed.
TEST_F(OorfisTest, UnwritableRecordIsSaid) {
  std::filesystem::create_directory(SystemFile("Orifis.$dt"));
  OrificeHwl = 2;
  OrificeSillHeight = 0.5;
  OrificeAllowableQ = 1.2;
  OrificeC1 = 0.6;
  OrificeShape = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](OorfisForm& f) { ui.Click(f.Command21); });
  EXPECT_EQ(ui.MessageTexts(), Strings{"ファイルの登録ができません"});
  EXPECT_DOUBLE_EQ(OrificeHeight, 0.731);
  EXPECT_TRUE(std::filesystem::is_directory(SystemFile("Orifis.$dt")));
}

}  // namespace
