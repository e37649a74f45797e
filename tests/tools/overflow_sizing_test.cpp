// The spillway screen and the overflow weir screen: the worked case on activation, the defaults
// of a first opening, every field's message, the adopted row, the views, and leaving with results
// that follow the inputs shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "print/forms/kprinter.h"
#include "calc/spillway_example.h"
#include "tools/etsuryu_zeki.h"
#include "tools/kouzibaki.h"

namespace {

using namespace model;
using tools::EtsuryuZekiForm;
using tools::KouzibakiForm;

class OverflowSizingTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    spillwaytest::ClearRecord();
    DefaultIntensityStandard = 0;
    FormulaBDigits = 1;
    FormulaBFormat = "####0.000";
    CalcContext = 10;
    CalcGroupKind = 8;
    PrintRequested = 1;
    PrintPreviewMaximized = 2;
    SkipResultPreview = 0;
  }
  template <class F>
  void Open(vb::ScreenDriver& ui, vb::FormRef<F>& screen, const std::function<void(F&)>& script) {
    ui.OnModal<print::KPrinterForm>([&](print::KPrinterForm& k) {
      shown_.push_back("KPrinter:" + std::to_string(CalcGroupKind));
      ui.Click(k.Cancel);
    });
    ui.ShowModal<F>(screen, [&](F& f) {
      script(f);
      if (f.Loaded()) f.Unload();
    });
  }
  static void Enter(vb::ScreenDriver& ui, vb::TextBox& box, const std::string& text) {
    ui.Focus(box);
    ui.Retype(box, text);
    ui.Press(box, vb::vbKeyReturn);
  }
  static std::string T(const vb::Label& l) { return vb::Trim(l.Caption()); }
  static std::string T(const vb::TextBox& t) { return vb::Trim(t.Text()); }
  static vb::Long Colour(vb::FlexGrid& g, long row) {
    g.SetRow(row);
    g.SetCol(1);
    return g.CellForeColor();
  }
  std::vector<std::string> shown_;
};

TEST_F(OverflowSizingTest, SpillwayWorkedExampleOnActivation) {
  spillwaytest::WorkedExample();
  vb::ScreenDriver ui;
  Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) {
    EXPECT_EQ(f.Caption(), "洪水吐及び非越流部天端高の計算");
    EXPECT_EQ(T(f.Label10), "6.588");
    EXPECT_EQ(T(f.Label8), "100.400");
    EXPECT_EQ(T(f.Label12), "0.400");
    EXPECT_EQ(T(f.Label11), "0.600");
    EXPECT_EQ(f.fb.Rows(), 27);  // the heading and rows 2 to 27
    EXPECT_EQ(f.fb.TextMatrix(1, 0), "2");
    EXPECT_EQ(f.fb.TextMatrix(26, 0), "27");
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(6, 2)), "0.238");
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(6, 3)), "0.384");
    EXPECT_EQ(Colour(f.fb, 6), vb::RGB(0, 0, 255));  // row 7 fits
    EXPECT_EQ(Colour(f.fb, 5), vb::RGB(0, 0, 0));    // row 6 is too deep
    EXPECT_TRUE(f.Text12.Visible());
    EXPECT_FALSE(f.Label61.Visible());
    EXPECT_EQ(T(f.Text12), "7");
    EXPECT_EQ(T(f.Label22), "7.0");
    EXPECT_EQ(T(f.Label21), "0.62");
    EXPECT_EQ(T(f.Label23), "100.38");
    EXPECT_EQ(T(f.Label20), "0.38");
    EXPECT_EQ(CalcDone, 1);
    vb::ScreenDriver::SaveScreenshot(f, "kouzibaki");
    ui.Click(f.Command3);
    EXPECT_TRUE(f.Picture3.Visible());
    EXPECT_FALSE(f.fb.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "kouzibaki_figure");
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
  // Closing keeps the adopted row for the menu's summary.
  EXPECT_FLOAT_EQ(LastSpillwayLength, 7);
  EXPECT_FLOAT_EQ(LastSpillwayHead, 0.384f);
  EXPECT_FLOAT_EQ(LastSpillwayMargin, 0.616f);
}

TEST_F(OverflowSizingTest, WeirWorkedExampleAndItsCoefficient) {
  spillwaytest::WorkedExample(0.35f);
  CalcContext = 18;
  CalcGroupKind = 13;
  vb::ScreenDriver ui;
  Open<EtsuryuZekiForm>(ui, tools::EtsuryuZeki, [&](EtsuryuZekiForm& f) {
    EXPECT_EQ(f.Caption(), "越流堰の幅と水深の設計");
    EXPECT_EQ(T(f.Label10), "7.653");
    EXPECT_EQ(T(f.Text12), "8");
    EXPECT_EQ(f.fb.TextMatrix(1, 0), "3");
    EXPECT_EQ(f.fb.TextMatrix(26, 0), "28");
    EXPECT_EQ(f.fb.TextMatrix(0, 2), "   A");
    EXPECT_EQ(T(f.Text9), "0.350");
    vb::ScreenDriver::SaveScreenshot(f, "etsuryu_zeki");
  });
  // The spillway shows the weir's μ as its C: one variable, the default only for 0.
  CalcContext = 10;
  Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) { EXPECT_EQ(T(f.Text9), "0.350"); });
}

TEST_F(OverflowSizingTest, FirstOpeningTakesTheDefaultsAndComputesNothing) {
  for (bool weir : {false, true}) {
    spillwaytest::ClearRecord();
    vb::ScreenDriver ui;
    auto check = [&](tools::OverflowSizingForm& f) {
      EXPECT_EQ(T(f.Text15), "200");
      EXPECT_EQ(T(f.Text16), "1.0");
      EXPECT_EQ(T(f.Text19), "1.2");
      EXPECT_EQ(T(f.Text9), weir ? "0.350" : "1.800");
      EXPECT_TRUE(f.Option30.Value());
      EXPECT_TRUE(f.Option3.Value());
      EXPECT_EQ(f.Command21.Caption(), "印刷");
      EXPECT_EQ(f.fb.TextMatrix(0, 4), "余裕(m)");
      EXPECT_FALSE(f.Text12.Visible());
      EXPECT_EQ(CalcDone, 0);
    };
    if (weir)
      Open<EtsuryuZekiForm>(ui, tools::EtsuryuZeki, check);
    else
      Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) {
        check(f);
        EXPECT_TRUE(f.Option1.Value());
        EXPECT_EQ(SpillwayType, 1);
      });
    EXPECT_TRUE(ui.MessageTexts().empty()) << weir;
  }
}

TEST_F(OverflowSizingTest, EveryFieldsMessage) {
  const std::string positive = "0より大きい正の数値を入力のこと";
  struct Case {
    const char* box;
    const char* typed;
    std::string message;
    bool beep;
  } cases[] = {
      {"Text1", "0", "A＞0のこと", false},
      {"Text6", "", "f＞0のこと", true},
      {"Text7", "-1", "T＞0のこと", true},
      {"Text15", "0.4", "確率年は\r\n" + positive, true},
      {"Text15", "1E5", "9999以下の整数値を入力のこと", true},
      {"Text16", "0", "倍数は\r\n" + positive, true},
      {"Text2", "0", "a＞0のこと", true},
      {"Text4", "0", "n＞0のこと", true},
      {"Text5", "-2", "m＞0のこと", true},
      {"Text8", "-0.1", "余裕≧0のこと", true},
      {"Text9", "0", "C＞0のこと", true},
      {"Text19", "0", "倍数は\r\n" + positive, true},
      {"Text10", "0", "EL＞0のこと", true},
      {"Text11", "-5", "HWL＞0のこと", true},
      {"Text12", "0", "採用番号は\r\n0より大きい整数を入力のこと", true},
      {"Text12", "51", "採用番号は\r\n0より大きい整数を入力のこと", true},
      {"Text12", "99999", "採用番号は\r\n0より大きい整数を入力のこと", true},
      // Numbers wider than the field's mask, or beyond a Single, get the largest the field shows.
      {"Text1", "99999", "9999.999以下の数値を入力のこと", false},
      {"Text1", "-1", "A＞0のこと", false},
      {"Text6", "9e99", "99.999以下の数値を入力のこと", true},
      {"Text2", "1e9", "999999.999以下の数値を入力のこと", true},
      {"Text10", "1e39", "999.999以下の数値を入力のこと", true},
      {"Text3", "abc", "数値を入力のこと", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    spillwaytest::WorkedExample();
    vb::ScreenDriver ui;
    Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) {
      vb::TextBox* box = nullptr;
      for (vb::Control* ctl : f.Controls())
        if (ctl->Name() == c.box) box = dynamic_cast<vb::TextBox*>(ctl);
      ASSERT_NE(box, nullptr);
      ui.ClearRecord();
      Enter(ui, *box, c.typed);
      ASSERT_EQ(ui.MessageTexts().size(), 1u);
      EXPECT_EQ(ui.MessageTexts()[0], c.message);
      EXPECT_EQ(ui.BeepCount(), c.beep ? 1 : 0);
      EXPECT_EQ(f.ActiveControl(), box);
      // The diagram keeps the adopted row 7 after a refused adopted row.
      EXPECT_EQ(T(f.Label22), "7.0");
    });
  }
  // A 16-bit field takes the even neighbour of a half, and keeps a value it cannot hold.
  spillwaytest::WorkedExample();
  vb::ScreenDriver ui;
  Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) {
    Enter(ui, f.Text15, "2.5");
    EXPECT_EQ(SpillwayReturnPeriod, 2);
    Enter(ui, f.Text15, "3.5");
    EXPECT_EQ(SpillwayReturnPeriod, 4);
    Enter(ui, f.Text15, "1E5");
    EXPECT_EQ(SpillwayReturnPeriod, 4);
    Enter(ui, f.Text15, "100");
    // b takes any value without a message.
    ui.ClearRecord();
    Enter(ui, f.Text3, "-12.5");
    EXPECT_DOUBLE_EQ(SpillwayRainB, -12.5);
    EXPECT_TRUE(ui.MessageTexts().empty());
    EXPECT_EQ(f.ActiveControl(), &f.Text4);
  });
}

TEST_F(OverflowSizingTest, AreaIsTestedOnlyAfterACompletedSizing) {
  vb::ScreenDriver ui;
  Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) {
    Enter(ui, f.Text1, "0");
    EXPECT_TRUE(ui.MessageTexts().empty());
    EXPECT_EQ(f.ActiveControl(), &f.Text6);
  });
}

TEST_F(OverflowSizingTest, EnterLeadsThroughTheFieldsToTheSizing) {
  vb::ScreenDriver ui;
  Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) {
    const std::pair<vb::TextBox*, const char*> steps[] = {
        {&f.Text1, "10"},  {&f.Text6, "0.9"},  {&f.Text7, "10"}, {&f.Text15, "200"}, {&f.Text16, "1.0"}, {&f.Text2, "5000"},
        {&f.Text3, "40"},  {&f.Text4, "1"},    {&f.Text5, "1"},  {&f.Text8, "0.6"},  {&f.Text9, "1.8"},  {&f.Text19, "1.2"},
        {&f.Text10, "101"}, {&f.Text11, "100"}};
    ui.Focus(f.Text1);
    for (const auto& [box, text] : steps) {
      ASSERT_EQ(f.ActiveControl(), box) << box->Name();
      ui.Retype(*box, text);
      ui.Press(*box, vb::vbKeyReturn);
    }
    EXPECT_EQ(f.ActiveControl(), &f.Command1);
    EXPECT_EQ(T(f.Label10), "6.588");
    EXPECT_EQ(T(f.Text12), "7");
    // Another adopted row: the diagram follows, the focus goes to the printer list.
    Enter(ui, f.Text12, "10");
    EXPECT_EQ(T(f.Label22), "10.0");
    EXPECT_EQ(f.ActiveControl(), &f.Combo1);
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
  EXPECT_FLOAT_EQ(LastSpillwayLength, 10);
}

// Results leave the screen only when they follow the inputs shown.
TEST_F(OverflowSizingTest, LeavingRecomputesAChangedInput) {
  spillwaytest::WorkedExample();
  vb::ScreenDriver ui;
  Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) {
    Enter(ui, f.Text1, "4");  // Qd 1.2 adopts row 3
    EXPECT_EQ(T(f.Text12), "7");
    ui.Click(f.Command20);
    EXPECT_FALSE(f.Loaded());
  });
  EXPECT_EQ(SpillwayAdoptedNo, 3);
  EXPECT_FLOAT_EQ(LastSpillwayLength, 3);

  // A changed input the sizing refuses keeps the screen, and leaves the menu's summary no row of
  // the case before.
  spillwaytest::WorkedExample();
  Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) {
    Enter(ui, f.Text10, "100.5");
    ui.ClearRecord();
    ui.Click(f.Command20);
    EXPECT_TRUE(f.Loaded());
    ASSERT_EQ(ui.MessageTexts().size(), 1u);
    EXPECT_EQ(ui.MessageTexts()[0], "(EL-HWL-基本余裕高)>0になるように\r\n高さを入力してください");
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    EXPECT_FALSE(std::filesystem::exists(SystemFile("Kouzibaki.$dt")));
    f.Unload();
  });
  EXPECT_FLOAT_EQ(LastSpillwayLength, 0);
  EXPECT_EQ(LastSpillwayUnfit, 0);
  EXPECT_EQ(SkipResultPreview, 0);
}

TEST_F(OverflowSizingTest, PrintButtonSavesAndShowsThePreview) {
  spillwaytest::WorkedExample();
  PrintPreviewMaximized = 1;
  vb::ScreenDriver ui;
  Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) {
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());  // the preview opened over the screen, which stays
  });
  EXPECT_EQ(shown_, std::vector<std::string>{"KPrinter:8"});
  EXPECT_TRUE(std::filesystem::exists(SystemFile("Kouzibaki.$dt")));
  EXPECT_EQ(SkipResultPreview, 0);

  // Printing off: "無" hides the print button and leaves only the menu button.
  Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) {
    ui.Click(f.Option4);
    EXPECT_FALSE(f.Command21.Visible());
    EXPECT_EQ(PrintRequested, 2);
    EXPECT_TRUE(f.Option6.Value());
    ui.Click(f.Option3);
    EXPECT_TRUE(f.Command21.Visible());
    EXPECT_EQ(f.Command21.Caption(), "印刷");
  });
}

TEST_F(OverflowSizingTest, ARecordThatCannotBeWrittenKeepsTheScreen) {
  spillwaytest::WorkedExample();
  std::filesystem::create_directories(SystemFile("Kouzibaki.$dt"));  // a folder where the file goes
  vb::ScreenDriver ui;
  Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) {
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    ASSERT_EQ(ui.MessageTexts().size(), 1u);
    EXPECT_EQ(ui.MessageTexts()[0], "ファイルの登録ができません");
    EXPECT_EQ(T(f.Label10), "6.588");
  });
  EXPECT_TRUE(shown_.empty());
}

TEST_F(OverflowSizingTest, DrainageTowerAndTheIntensityForms) {
  spillwaytest::WorkedExample();
  vb::ScreenDriver ui;
  Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) {
    ui.Click(f.Option2);
    EXPECT_EQ(SpillwayType, 2);
    EXPECT_TRUE(f.Frame7.Visible());
    EXPECT_FALSE(f.Frame9.Visible());
    EXPECT_EQ(T(f.Text17), "101.000");
    EXPECT_EQ(T(f.Label45), "6.588");
    EXPECT_EQ(T(f.Label5), "7.0");
    EXPECT_EQ(f.ActiveControl(), &f.Text1);
    // Enter in the flow multiplier leads to the tower's crest.
    Enter(ui, f.Text19, "1.2");
    EXPECT_EQ(f.ActiveControl(), &f.Text17);
    vb::ScreenDriver::SaveScreenshot(f, "kouzibaki_tower");
    ui.Click(f.Option1);
    EXPECT_EQ(T(f.Text10), "101.000");

    // Another form changes the layout but no result until the next sizing.
    ui.Click(f.Option32);
    EXPECT_EQ(SpillwayIntensityStandard, 2);
    EXPECT_TRUE(f.Label34.Visible());
    EXPECT_EQ(f.Label40.Caption(), "(√ti");
    EXPECT_EQ(T(f.Label10), "6.588");
    ui.Click(f.Command1);
    EXPECT_NE(T(f.Label10), "6.588");

    // The Nagano and Kinki forms move the focus on to the spillway type; the general form does not.
    ui.Click(f.Option31);
    EXPECT_EQ(f.ActiveControl(), &f.Option1);
    ui.Click(f.Option30);
    EXPECT_EQ(SpillwayIntensityStandard, 0);
    EXPECT_EQ(f.ActiveControl(), &f.Option30);
  });
}

TEST_F(OverflowSizingTest, PageNumberBoxesStandClearOfTheSizingFrames) {
  spillwaytest::WorkedExample();
  PrintPageNumbers = 1;
  auto clear = [](const vb::Control& a, const vb::Control& b) {
    return a.Left() + a.Width() <= b.Left() || b.Left() + b.Width() <= a.Left() || a.Top() + a.Height() <= b.Top() ||
           b.Top() + b.Height() <= a.Top();
  };
  auto check = [&](tools::OverflowSizingForm& f, const char* name) {
    for (vb::Frame* box : {&f.Frame15, &f.Frame14}) {
      EXPECT_TRUE(box->Visible()) << name;
      for (const vb::Control* other : std::initializer_list<const vb::Control*>{
               &f.Frame9, &f.Frame8, &f.Frame5, &f.Frame6, &f.Frame11, &f.Frame4, &f.Label55, &f.Label56, &f.Label52,
               &f.Command20, &f.Command21})
        if (other->Visible()) {
          EXPECT_TRUE(clear(*box, *other)) << name << " " << box->Name() << "/" << other->Name();
        }
    }
    EXPECT_TRUE(clear(f.Frame15, f.Frame14)) << name;
    EXPECT_LE(f.Frame14.Left() + f.Frame14.Width(), f.ScaleWidth()) << name;
    EXPECT_LE(f.Frame14.Top() + f.Frame14.Height(), f.ScaleHeight()) << name;
  };
  vb::ScreenDriver ui;
  Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) {
    check(f, "crest");
    ui.Click(f.Option2);  // the drainage tower's frame takes the crest frame's place
    for (vb::Frame* box : {&f.Frame15, &f.Frame14}) EXPECT_TRUE(clear(*box, f.Frame7)) << box->Name();
    check(f, "tower");
    vb::ScreenDriver::SaveScreenshot(f, "kouzibaki_tower_page_numbers");
    ui.Click(f.Option1);
  });
  CalcContext = 18;
  CalcGroupKind = 13;
  Open<EtsuryuZekiForm>(ui, tools::EtsuryuZeki, [&](EtsuryuZekiForm& f) {
    check(f, "weir");
    vb::ScreenDriver::SaveScreenshot(f, "etsuryu_zeki_page_numbers");
  });
}

TEST_F(OverflowSizingTest, NoQualifyingRowShowsNone) {
  spillwaytest::WorkedExample();
  SpillwayArea = 100;
  vb::ScreenDriver ui;
  Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) {
    EXPECT_FALSE(f.Text12.Visible());
    EXPECT_TRUE(f.Label61.Visible());
    EXPECT_EQ(T(f.Label10), "65.881");
    EXPECT_EQ(f.fb.Rows(), 22);
    for (long r = 1; r <= 21; ++r) EXPECT_EQ(Colour(f.fb, r), vb::RGB(0, 0, 0)) << r;
  });
  EXPECT_FLOAT_EQ(SpillwayRequiredLength, 0);
  // Closed: the menu's summary takes no row either, but that none fits.
  EXPECT_EQ(LastSpillwayUnfit, 1);
  EXPECT_FLOAT_EQ(LastSpillwayLength, 0);
  EXPECT_FLOAT_EQ(LastSpillwayHead, 0);
  EXPECT_FLOAT_EQ(LastSpillwayMargin, 0);
  // A width that fits again clears it.
  SpillwayArea = 10;
  Open<KouzibakiForm>(ui, tools::Kouzibaki, [&](KouzibakiForm& f) { EXPECT_FALSE(f.Label61.Visible()); });
  EXPECT_EQ(LastSpillwayUnfit, 0);
  EXPECT_FLOAT_EQ(LastSpillwayLength, 7);
}

// A sizing refused (EL below HWL + the freeboard) shows no figure of the case before: no width,
// head or margin, no table row, no adopted number.
TEST_F(OverflowSizingTest, ARefusedSizingShowsNoEarlierFigure) {
  for (bool weir : {false, true}) {
    SCOPED_TRACE(weir ? "weir" : "spillway");
    spillwaytest::WorkedExample(weir ? 0.35f : 1.8f);
    CalcContext = weir ? 18 : 10;
    CalcGroupKind = weir ? 13 : 8;
    vb::ScreenDriver ui;
    auto script = [&](tools::OverflowSizingForm& f) {
      ASSERT_NE(T(f.Label10), "");
      Enter(ui, f.Text10, "100.5");
      ui.ClearRecord();
      ui.Click(f.Command1);
      EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"(EL-HWL-基本余裕高)>0になるように\r\n高さを入力してください"});
      for (vb::Label* l : {&f.Label10, &f.Label8, &f.Label12, &f.Label11, &f.Label22, &f.Label21, &f.Label23, &f.Label20})
        EXPECT_EQ(T(*l), "") << l->Name();
      for (long r = 1; r < f.fb.Rows(); ++r)
        for (long c = 0; c < f.fb.Cols(); ++c) EXPECT_EQ(vb::Trim(f.fb.TextMatrix(r, c)), "") << r << "," << c;
      EXPECT_FALSE(f.Text12.Visible());
      // put back, the case computes again
      Enter(ui, f.Text10, "101");
      ui.Click(f.Command1);
      EXPECT_EQ(T(f.Text12), weir ? "8" : "7");
      f.Unload();
    };
    if (weir)
      Open<EtsuryuZekiForm>(ui, tools::EtsuryuZeki, script);
    else
      Open<KouzibakiForm>(ui, tools::Kouzibaki, script);
  }
}

// The screen's own print after a case no width can pass: the report prints row 1 as the screen
// shows none, not the row adopted for the case before (the computed one or one the user chose),
// whether the case was sized from the last field or by the button, whose click passes the focus
// through the adopted-number box before the sizing hides it.
TEST_F(OverflowSizingTest, ThePrintOfACaseNoWidthPassesShowsNoEarlierRow) {
  for (const auto& [chosen, byButton, weir] : std::vector<std::tuple<const char*, bool, bool>>{
           {"", false, false}, {"10", false, false}, {"", true, false}, {"10", true, false}, {"", true, true}}) {
    SCOPED_TRACE(std::string(chosen) + (byButton ? " button" : " field") + (weir ? " weir" : " spillway"));
    spillwaytest::WorkedExample(weir ? 0.35f : 1.8f);
    CalcContext = weir ? 18 : 10;
    CalcGroupKind = weir ? 13 : 8;
    PrintPreviewMaximized = 1;
    std::vector<std::string> widths;
    vb::ScreenDriver ui;
    ui.OnModal<print::KPrinterForm>([&](print::KPrinterForm& k) {
      const auto& doc = k.Printer1.Doc();
      for (int p = 0; p < doc.PageCount(); ++p)
        for (const auto& t : doc.TextsOnPage(p))
          if (t.find("越流幅") != std::string::npos && t.find("L =") != std::string::npos) widths.push_back(vb::Trim(t));
      ui.Click(k.Cancel);
    });
    auto script = [&](tools::OverflowSizingForm& f) {
      if (*chosen) Enter(ui, f.Text12, chosen);
      ui.Click(f.Command21);  // the report of the case that passes first
      ASSERT_FALSE(widths.empty());
      EXPECT_NE(widths.back().find(*chosen ? "L = 10.0(m)" : weir ? "L = 8.0(m)" : "L = 7.0(m)"), std::string::npos)
          << widths.back();
      widths.clear();
      Enter(ui, f.Text1, "100");
      if (byButton)
        ui.Click(f.Command1);
      else
        Enter(ui, f.Text11, "100");  // the last field sizes the case
      ASSERT_TRUE(f.Label61.Visible()) << "no width passes";
      ui.Click(f.Command21);
      if (f.Loaded()) f.Unload();
    };
    if (weir)
      ui.ShowModal<EtsuryuZekiForm>(tools::EtsuryuZeki, script);
    else
      ui.ShowModal<KouzibakiForm>(tools::Kouzibaki, script);
    ASSERT_FALSE(widths.empty());
    for (const auto& w : widths) EXPECT_NE(w.find("L = 1.0(m)"), std::string::npos) << w;
    EXPECT_EQ(SpillwayAdoptedNo, 1);
  }
}

}  // namespace
