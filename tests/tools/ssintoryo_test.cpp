#include "tools/ssintoryo.h"

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>

#include "model/number_format.h"
#include "tools/infiltration_fixture.h"
#include "tools/ssintoshurui.h"

namespace {

using infiltest::Strings;
using infiltest::WorkedExample;
using tools::SsintoryoForm;
using namespace model;

class SsintoryoTest : public infiltest::InfiltrationTest {
 protected:
  void Open(vb::ScreenDriver& ui, const std::function<void(SsintoryoForm&)>& script) {
    Record(ui);
    ui.ShowModal<SsintoryoForm>(tools::Ssintoryo, [&](SsintoryoForm& f) {
      script(f);
      if (f.Loaded()) f.Unload();
    });
  }
  static std::string T(const vb::Label& l) { return vb::Trim(l.Caption()); }
  static std::string T(const vb::TextBox& t) { return vb::Trim(t.Text()); }
};

TEST_F(SsintoryoTest, WorkedExampleOnLoad) {
  WorkedExample();
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoryoForm& f) {
    EXPECT_EQ(f.Caption(), "設計浸透量の計算");
    EXPECT_EQ(f.Label2.Caption(), "２．円筒型施設による設計浸透量ＱD(ι/hr)の計算");
    EXPECT_EQ(T(f.Label44), "0.333");
    EXPECT_EQ(T(f.Label51), "0.333");
    EXPECT_EQ(T(f.Label48), "15.000");
    EXPECT_EQ(T(f.Label47), "0.89");
    EXPECT_EQ(T(f.Text4), "0.89");
    EXPECT_EQ(T(f.Label49), "0.89");
    EXPECT_EQ(T(f.Label33), "329.415");
    EXPECT_EQ(T(f.Label34), "0.0000915");
    EXPECT_TRUE(f.Frame8.Visible());
    EXPECT_FALSE(f.Text2.Visible());
    EXPECT_FALSE(f.Frame13.Visible());
    EXPECT_FALSE(f.Command1.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "ssintoryo_trench");
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
  EXPECT_EQ(CalcExecuted, 0);
}

// An a15 typed finer than its box (0.6665, a Single) shows one text on both screens that show it:
// the test-kind screen's box and this screen's factor label round it half away from zero, 0.667
// (the label showed the Single read as a double, 0.666).
TEST_F(SsintoryoTest, ATypedA15ShowsAsItsBoxShowsIt) {
  WorkedExample();
  InfilA15Mode = 2;
  InfilA15 = 0.6665f;
  vb::ScreenDriver ui;
  Record(ui);
  ui.ShowModal<tools::SsintoshuruiForm>(tools::Ssintoshurui, [&](tools::SsintoshuruiForm& f) {
    EXPECT_EQ(T(f.Text1), "0.667");
    if (f.Loaded()) f.Unload();
  });
  Open(ui, [&](SsintoryoForm& f) { EXPECT_EQ(T(f.Label29), "0.667"); });
  EXPECT_EQ(InfilA15, 0.6665f);
}

TEST_F(SsintoryoTest, LoadDefaultsAndTheirMessages) {
  // A cylinder test without a diameter opens with side infiltration, λ 4 and its message.
  InfilSeepageArea = 50;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoryoForm& f) {
    EXPECT_TRUE(f.Option4.Value());
    EXPECT_TRUE(f.Option7.Value());
    EXPECT_TRUE(f.Option10.Value());
    EXPECT_EQ(T(f.Text3), "4.000");
    EXPECT_EQ(f.Label7.Caption(), "K1=(30/D･λ)=");
    EXPECT_EQ(T(f.Text11), "0.900");
    EXPECT_EQ(T(f.Text12), "0.950");
    EXPECT_EQ(T(f.Text13), "1.300");
    EXPECT_EQ(T(f.Text14), "1.000");
    EXPECT_EQ(T(f.Text15), "0.000");
    vb::ScreenDriver::SaveScreenshot(f, "ssintoryo_cylinder");
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"D＞0かつλ＞0のこと"}));
  // A model test: K1 = 1, no K1 inputs, and the seepage-area message.
  InfilTestType = 2;
  InfilA15Mode = 2;
  InfilSeepageArea = 0;
  ui.ClearRecord();
  Open(ui, [&](SsintoryoForm& f) {
    EXPECT_TRUE(f.Label40.Visible());
    EXPECT_FALSE(f.Label51.Visible());
    EXPECT_FALSE(f.Frame2.Visible());
    EXPECT_FALSE(f.Text2.Visible());
    EXPECT_EQ(f.Label2.Caption(), "１．実物大モデによる設計浸透量ＱD(ι/hr)の計算");
    vb::ScreenDriver::SaveScreenshot(f, "ssintoryo_model");
  });
  EXPECT_EQ(InfilK1, 1);
  EXPECT_EQ(ui.MessageTexts(), (Strings{"施設の浸透面積L(㎡)＞0のこと"}));
}

TEST_F(SsintoryoTest, TheLoadMessageStandsOverTheScreen) {
  // Shown before the screen, the message would stand over the screen below with nothing to enter.
  InfilSeepageArea = 50;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoryoForm& f) { EXPECT_TRUE(f.Visible()); });
  const auto boxes = ui.Messages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "D＞0かつλ＞0のこと");
  EXPECT_EQ(boxes[0].owner, "Ssintoryo");
}

TEST_F(SsintoryoTest, ShapeOptionsComputeK1) {
  WorkedExample();
  InfilTrenchWidth = 50;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoryoForm& f) {
    EXPECT_EQ(T(f.Label44), "0.200");
    ui.Click(f.Option4);
    EXPECT_EQ(InfilTrenchWidth, 0);
    EXPECT_TRUE(f.Option7.Value());
    EXPECT_TRUE(f.Option10.Value());
    EXPECT_DOUBLE_EQ(InfilLateralFactor, 4);
    Enter(ui, f.Text2, "20");
    EXPECT_EQ(f.ActiveControl(), &f.Text3);
    Enter(ui, f.Text3, "4");
    EXPECT_EQ(T(f.Label46), "6.000");
    ui.Click(f.Option9);
    EXPECT_EQ(f.Label7.Caption(), "K1=(30/D･λ)･3/4=");
    EXPECT_EQ(T(f.Label46), "6.000");
    ui.Click(f.Option8);
    EXPECT_EQ(T(f.Label46), "1.125");
    EXPECT_FALSE(f.Text3.Visible());
    ui.Click(f.Option7);
    EXPECT_EQ(T(f.Label51), "4.500");
    ui.Click(f.Option10);
    Enter(ui, f.Text3, "4");
    EXPECT_EQ(T(f.Label46), "6.000");
    ui.Click(f.Option3);
    EXPECT_EQ(InfilCylinderDiameter, 0);
    EXPECT_EQ(InfilLateralFactor, 0);
    EXPECT_EQ(InfilSideInfiltration, 0);
    EXPECT_EQ(InfilNearTrench, 0);
    Enter(ui, f.Text17, "7");
    EXPECT_EQ(T(f.Label51), "1.429");
    EXPECT_EQ(f.ActiveControl(), &f.Text5);
  });
}

TEST_F(SsintoryoTest, FieldsRefuseWithTheirMessages) {
  WorkedExample();
  struct Case {
    vb::TextBox SsintoryoForm::*box;
    const char* message;
    bool beep;
  } cases[] = {
      {&SsintoryoForm::Text17, "ﾄﾚﾝﾁ幅L(cm)は\r\n０より大きいこと", false},
      {&SsintoryoForm::Text5, "SO＞0のこと", false},
      {&SsintoryoForm::Text6, "A＞0のこと", true},
      {&SsintoryoForm::Text7, "f＞0のこと", true},
      {&SsintoryoForm::Text8, "施設の浸透面積L(㎡)＞0のこと", false},
      {&SsintoryoForm::Text9, "Ro＞0のこと", true},
      {&SsintoryoForm::Text10, "T>0のこと", true},
      {&SsintoryoForm::Text4, "y＞0のこと", true},
      {&SsintoryoForm::Text11, "Ｋ3＞0のこと", true},
      {&SsintoryoForm::Text12, "Ｋ4＞0のこと", true},
      {&SsintoryoForm::Text13, "Ｋ5＞0のこと", true},
      {&SsintoryoForm::Text14, "α＞0のこと", true},
      {&SsintoryoForm::Text15, "HD＞0のこと", true},
      {&SsintoryoForm::Text16, "AP＞0のこと", true},
      {&SsintoryoForm::Text1, "ﾍﾟｰｼﾞ開始番号は\r\n0より大きい正の数値を入力のこと", true},
      {&SsintoryoForm::Text19, "開始ﾍﾟｰｼﾞは\r\n0より大きい正の数値を入力のこと", true},
  };
  PrintRequested = 1;
  PrintPageNumbers = 1;
  for (const Case& c : cases) {
    WorkedExample();
    PrintStartNumber = PrintFirstNumberedPage = 1;
    vb::ScreenDriver ui;
    Open(ui, [&](SsintoryoForm& f) {
      vb::TextBox& box = f.*c.box;
      ui.Focus(box);
      ui.ClearRecord();
      ui.Retype(box, "");
      ui.Press(box, vb::vbKeyReturn);
      EXPECT_EQ(f.ActiveControl(), &box) << c.message;
      EXPECT_EQ(ui.MessageTexts(), (Strings{c.message}));
      EXPECT_EQ(ui.BeepCount(), c.beep ? 1 : 0) << c.message;
    });
  }
  // Integers beyond their range are refused with the largest the field shows.
  WorkedExample();
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoryoForm& f) {
    ui.Focus(f.Text10);
    ui.ClearRecord();
    ui.Retype(f.Text10, "9e9");
    ui.Press(f.Text10, vb::vbKeyReturn);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"999以下の整数値を入力のこと"}));
    ui.Focus(f.Text1);
    ui.ClearRecord();
    ui.Retype(f.Text1, "99999");
    ui.Press(f.Text1, vb::vbKeyReturn);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"ﾍﾟｰｼﾞ開始番号は\r\n32767以下の整数値を入力のこと"}));
    // Numbers wider than the field's mask would show only in part: refused with the largest it
    // shows, the earlier value staying.
    for (auto [box, text, message] : {std::tuple{&f.Text9, "999999", "99999.999以下の数値を入力のこと"},
                                      std::tuple{&f.Text16, "1500", "999.999以下の数値を入力のこと"},
                                      std::tuple{&f.Text5, "1e5", "999.999以下の数値を入力のこと"},
                                      std::tuple{&f.Text6, "abc", "数値を入力のこと"}}) {
      ui.Focus(*box);
      ui.ClearRecord();
      ui.Retype(*box, text);
      ui.Press(*box, vb::vbKeyReturn);
      EXPECT_EQ(ui.MessageTexts(), (Strings{message})) << text;
      EXPECT_EQ(f.ActiveControl(), box) << text;
    }
  });
  EXPECT_DOUBLE_EQ(InfilAnnualRainfall, 1.5);
  EXPECT_EQ(InfilLifeYears, 10);
  EXPECT_EQ(PrintStartNumber, 1);
}

TEST_F(SsintoryoTest, TheOtherShapeIsChosenAtTheFirstClickFromAnEmptySize) {
  WorkedExample();
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoryoForm& f) {
    ui.Click(f.Option4);
    Enter(ui, f.Text2, "0");  // refused: the diameter stays empty with the focus
    ui.ClearRecord();
    ui.Click(f.Option3);
    EXPECT_TRUE(f.Option3.Value());
    EXPECT_EQ(InfilFacilityShape, 1);
    EXPECT_TRUE(ui.MessageTexts().empty());
    ui.Retype(f.Text17, "0");
    ui.Click(f.Option4);
    EXPECT_TRUE(f.Option4.Value());
    EXPECT_TRUE(ui.MessageTexts().empty());
    // Leaving elsewhere still says what is wrong.
    ui.Focus(f.Text2);
    ui.Retype(f.Text2, "0");
    ui.Focus(f.Text5);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"D＞0のこと"}));
    vb::ScreenDriver::SaveScreenshot(f, "Ssintoryo_cylinder");
  });
}

// A size left empty (0) and not edited says nothing when the focus goes: the first click on the
// side-infiltration and nearness options is theirs, not a message's.
TEST_F(SsintoryoTest, AnUneditedEmptySizeDoesNotTakeTheOptionsFirstClick) {
  WorkedExample();
  InfilFacilityShape = 2;
  InfilCylinderDiameter = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoryoForm& f) {
    struct Case {
      vb::OptionButton* option;
      std::function<vb::Integer()> chosen;
      vb::Integer value;
    } cases[] = {{&f.Option8, [] { return InfilSideInfiltration; }, 2},
                 {&f.Option7, [] { return InfilSideInfiltration; }, 1},
                 {&f.Option10, [] { return InfilNearTrench; }, 2},
                 {&f.Option9, [] { return InfilNearTrench; }, 1}};
    for (const Case& c : cases) {
      ui.Focus(f.Text2);
      ui.ClearRecord();
      ui.Click(*c.option);
      EXPECT_TRUE(c.option->Value()) << c.option->Name();
      EXPECT_EQ(c.chosen(), c.value) << c.option->Name();
      EXPECT_TRUE(ui.MessageTexts().empty()) << c.option->Name();
    }
    // Typed and left, 0 is refused all the same.
    ui.Focus(f.Text2);
    ui.Retype(f.Text2, "0");
    ui.ClearRecord();
    ui.Focus(f.Text5);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"D＞0のこと"}));
    EXPECT_EQ(InfilCylinderDiameter, 0);
  });
}

TEST_F(SsintoryoTest, LeavingKeepsUneditedValuesAndWarnsAsItShould) {
  WorkedExample();
  InfilAnnualRainfall = 1.4;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoryoForm& f) {
    ui.Focus(f.Text9);
    ui.Focus(f.Text10);
    EXPECT_DOUBLE_EQ(InfilAnnualRainfall, 1.4);
    EXPECT_EQ(T(f.Text9), "1.400");  // the value used is the value shown
    ui.Retype(f.Text10, "2.5");
    ui.Focus(f.Text11);
    EXPECT_EQ(InfilLifeYears, 2);
    ui.Focus(f.Text10);
    ui.Retype(f.Text10, "3.5");
    ui.Focus(f.Text11);
    EXPECT_EQ(InfilLifeYears, 4);
    ui.ClearRecord();
    // The typed K2: 0 is "none" on Enter and on leaving; a negative one is refused.
    Enter(ui, f.Text18, "0");
    EXPECT_EQ(f.ActiveControl(), &f.Text11);
    EXPECT_TRUE(ui.MessageTexts().empty());
    Enter(ui, f.Text18, "-1");
    EXPECT_EQ(ui.MessageTexts(), (Strings{"Ｋ2は､０より大きいこと"}));
    ui.Retype(f.Text18, "0");
    ui.Focus(f.Text11);
    ui.ClearRecord();
    // Leaving with 0 warns with the leaving message.
    ui.Focus(f.Text17);
    ui.Retype(f.Text17, "0");
    ui.Focus(f.Text9);
    ui.Retype(f.Text9, "0");
    ui.Focus(f.Text11);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"Lは､０より大きいこと", "RO＞0のこと"}));
    EXPECT_EQ(ui.BeepCount(), 1);
  });
}

TEST_F(SsintoryoTest, CloggingEntriesRecomputeK2) {
  WorkedExample();
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoryoForm& f) {
    Enter(ui, f.Text5, "1.23456");
    EXPECT_FLOAT_EQ(InfilSuspendedSolids, 1.23456f);
    EXPECT_EQ(T(f.Text5), "1.235");
    EXPECT_EQ(T(f.Label48), "74.040");  // X from So cut to 1.234
    Enter(ui, f.Text4, "0.7");
    EXPECT_EQ(InfilCloggingIndex, 0);
    EXPECT_FLOAT_EQ(InfilK2, 0.7f);
    Enter(ui, f.Text18, "0.8");
    EXPECT_EQ(T(f.Text5), "0.000");
    EXPECT_EQ(T(f.Label47), "");
    EXPECT_EQ(T(f.Label49), "0.80");
    Enter(ui, f.Text6, "500");
    EXPECT_FLOAT_EQ(InfilK2, 0.8f);
    Enter(ui, f.Text16, "2");
    EXPECT_EQ(T(f.Label33), "296.104");
    EXPECT_EQ(f.ActiveControl(), &f.Command2);
  });
}

TEST_F(SsintoryoTest, NextFollowsTheShownValuesAndStopsAtARefusal) {
  WorkedExample();
  CalcContext = 9;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoryoForm& f) {
    ui.Click(f.Command2);
    EXPECT_EQ(CalcExecuted, 1);
    Enter(ui, f.Text11, "0.5");
    // A y typed after the calculation stays the K2 of the result.
    Enter(ui, f.Text4, "0.6");
    ui.Click(f.Command21);
  });
  EXPECT_NEAR(InfilDesignQLh, 1000 * 0.333 * 0.6 * 0.5 * 0.95 * 1.3 * 0.5 * 2, 1e-3);
  EXPECT_EQ(shown_, (Strings{"fileout"}));
  EXPECT_EQ(SkipResultPreview, 1);
  EXPECT_EQ(LeavingByButton, 0);
  // A refused calculation is not "run": the next button repeats it and stays (a trench width of 0
  // from the file; the field itself refuses it).
  InfilTrenchWidth = 0;
  Open(ui, [&](SsintoryoForm& f) {
    ui.Click(f.Command2);
    EXPECT_EQ(CalcExecuted, 0);
    // the earlier QD goes from the screen and from what the menu shows
    EXPECT_EQ(T(f.Label33), "");
    EXPECT_EQ(InfilDesignQ, 0);
    ui.ClearRecord();
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"ﾄﾚﾝﾁ幅L(cm)は\r\n０より大きいこと"}));
  EXPECT_TRUE(shown_.empty());
}

TEST_F(SsintoryoTest, PrintChoicesAndWhereTheNextButtonGoes) {
  WorkedExample();
  struct Case {
    int caller, context, print, maximized;
    const char* caption;
    bool menu;
    Strings shown;
  } cases[] = {
      {7, 0, 1, 1, "印刷", false, {"KPrinter:7", "horyusisetu:0.000"}},
      {7, 0, 2, 1, "戻る", false, {"horyusisetu:0.000"}},
      {0, 9, 1, 1, "印刷", true, {"KPrinter:7", "fileout"}},
      {0, 9, 1, 2, "ﾒﾆｭｰ", false, {"fileout"}},
      {0, 9, 2, 1, "次画面", false, {"fileout"}},
      {0, 0, 2, 1, "実行", true, {"fileout"}},
  };
  for (const Case& c : cases) {
    ToolCallerCode = static_cast<vb::Integer>(c.caller);
    CalcContext = static_cast<vb::Integer>(c.context);
    PrintRequested = static_cast<vb::Integer>(c.print);
    PrintPreviewMaximized = static_cast<vb::Integer>(c.maximized);
    // Outside the facility the chain runs under the design infiltration group already.
    CalcGroupKind = c.caller == 7 ? 1 : 7;
    CalcGroupSubKind = c.caller == 7 ? 3 : 0;
    std::filesystem::remove(SystemFile("Zedu.prn"));
    vb::ScreenDriver ui;
    Open(ui, [&](SsintoryoForm& f) {
      EXPECT_EQ(f.Command21.Caption(), c.caption) << c.caller << c.context << c.print << c.maximized;
      EXPECT_EQ(f.Command4.Visible(), c.menu) << c.caller << c.context << c.print << c.maximized;
      ui.Click(f.Command21);
    });
    if (c.caller == 7) {
      // The pond's chain goes on under its own calculation group, however the preview closed.
      EXPECT_EQ(shown_.back(), "horyusisetu:" + vb::Trim(model::FormatNumberPadded(InfilDesignQ, "###0.000")));
      EXPECT_EQ(CalcGroupKind, 1);
      EXPECT_EQ(CalcGroupSubKind, 3);
      EXPECT_EQ(shown_.size(), c.shown.size());
    } else {
      EXPECT_EQ(shown_, c.shown);
    }
  }
  // Print "無" also turns the page numbers off and hides their frames; "有" keeps them off.
  ToolCallerCode = 0;
  CalcContext = 0;
  PrintRequested = 1;
  PrintPageNumbers = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoryoForm& f) {
    EXPECT_TRUE(f.Frame15.Visible());
    ui.Click(f.Option2);
    EXPECT_EQ(PrintPageNumbers, 2);
    EXPECT_FALSE(f.Frame15.Visible());
    ui.Click(f.Option1);
    EXPECT_TRUE(f.Option6.Value());
  });
}

TEST_F(SsintoryoTest, PreviousButton) {
  WorkedExample();
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoryoForm& f) { ui.Click(f.Command20); });
  EXPECT_EQ(shown_, (Strings{"Ssintokeisu"}));
  InfilA15Mode = 2;
  Open(ui, [&](SsintoryoForm& f) { ui.Click(f.Command20); });
  EXPECT_EQ(shown_, (Strings{"Ssintoshurui"}));
  EXPECT_EQ(LeavingByButton, -1);
}

}  // namespace
