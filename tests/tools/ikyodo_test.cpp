// The screens of the two intensity-formula tools: the merge (Ikyodo1, Ikyodo1input) and the
// minute/hour conversion (Ikyodo2), from the rainfall screen, from the menu and from neither.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/record_io.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"
#include "print/forms/kprinter.h"
#include "tools/core/intensity_tool_state.h"
#include "tools/ikyodo1.h"
#include "tools/ikyodo1input.h"
#include "tools/ikyodo2.h"

namespace {

using namespace model;
using model::record_io::SystemDataPath;
using Strings = std::vector<std::string>;
using tools::Ikyodo1Form;
using tools::Ikyodo1inputForm;
using tools::Ikyodo2Form;

// The tools read and write their inputs, results and opener codes as global model state, so the
// tests steer a screen by setting those globals and judge it by what it leaves in them. A test
// fills the inputs with Conversion or Merge, picks the opener through ToolCallerCode and
// CalcContext, and runs its script inside Open. The screens the tool went on to are then found in
// shown_.
class IkyodoTest : public apptest::AppTest {
 protected:
  // The globals outlive a test, so everything a tool reads or leaves behind is put back here. A
  // new global used by these screens belongs in this list, or the outcome would depend on which
  // test ran before.
  void SetUp() override {
    apptest::AppTest::SetUp();
    apptest::OnePond();
    FormulaBDigits = 1;
    DeriveFormulaBFormat();
    RainMergeMethod = 0;
    RainConversionDirection = 0;
    RainToolDuration = RainToolJunction = RainToolPitch = 0;
    RainMergeDuration = RainMergePitch = 0;
    RainMergeTimeUnit = 0;
    RainToolA1 = RainToolB1 = RainToolN1 = RainToolM1 = 0;
    RainToolA2 = RainToolB2 = RainToolN2 = RainToolM2 = 0;
    RainToolA = RainToolB = RainToolN = RainToolM = RainCombinedA = RainCombinedB = 0;
    RainToolConvA = RainToolConvB = 0;
    RainCombinedExponentText.clear();
    RainConvertedExponentText.clear();
    tools::RainMergeResult = {};
    tools::RainConvertResult = {};
    tools::RainPreviousTimeUnit = 0;
    ToolCallerCode = 0;
    CalcContext = 0;
    CalcGroupKind = 0;
    CalcGroupSubKind = 0;
    CalcExecuted = 0;
    SkipResultPreview = 0;
    // 99 is a marker: the closing-button test expects -1 after the back button, so it can tell
    // that the screen wrote the value.
    LeavingByButton = 99;
    DesignMode = 2;
    // By default nothing is printed and no preview window is shown; tests that need either call
    // Printing again before they open the screen.
    Printing(2, 2);
    WindowCaption = "data.trv  降雨条件";
    // remove_all rather than remove, since the failed-write test puts a folder in the place of
    // this file. Neither call minds a path that does not exist.
    std::filesystem::remove_all(SystemDataPath("TA-KYOD1.$dt"));
    std::filesystem::remove(SystemDataPath("TA-KYOD2.$dt"));
  }
  // Screens the tools leave for record their name and close.
  void Record(vb::ScreenDriver& ui) {
    // Record runs at the start of each Open, so shown_ holds only the screens of the latest one.
    shown_.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
      shown_.push_back(ui::LastScreenName);
      ui.Click(s.Command1);
    });
    // The group codes are read when the preview appears, so "KPrinter:6/2" also proves which kind
    // and sub-kind the tool had set by then. Cancel then gives control back to the tool.
    ui.OnModal<print::KPrinterForm>([&](print::KPrinterForm& k) {
      shown_.push_back("KPrinter:" + std::to_string(CalcGroupKind) + "/" + std::to_string(CalcGroupSubKind));
      ui.Click(k.Cancel);
    });
    ui.OnModal<Ikyodo1Form>([&](Ikyodo1Form& f) {
      shown_.push_back("Ikyodo1");
      f.Unload();
    });
    ui.OnModal<Ikyodo1inputForm>([&](Ikyodo1inputForm& f) {
      shown_.push_back("Ikyodo1input");
      f.Unload();
    });
  }
  // Runs `script` on the shown screen and returns once that screen is closed. The screen opened
  // here does not enter shown_ itself, only those it leads to: the start screen's test expects
  // "Ikyodo1input" alone.
  template <class F>
  void Open(vb::ScreenDriver& ui, vb::FormRef<F>& screen, const std::function<void(F&)>& script) {
    Record(ui);
    // The stubs must be registered before the screen is shown, because a click in the script may
    // leave for them at once. Record then notes their names, such as the "Kouujoken" of the
    // rainfall screen.
    ui::StubbedScreens().insert({"Kouujoken", "ZSonotaKeisan"});
    ui.ShowModal<F>(screen, [&](F& f) {
      script(f);
      // A closing button may have unloaded the screen already. One that is still open must be
      // closed here for the modal call to end, so a test that asks whether the screen stayed has
      // to read Loaded() within its script.
      if (f.Loaded()) f.Unload();
    });
  }
  // The focus moves first, so the field left behind runs its own check before the new text is
  // typed. Its message, if it has one, lands in the record, which is why callers focus and clear
  // before they count messages.
  static void Enter(vb::ScreenDriver& ui, vb::TextBox& box, const std::string& text) {
    ui.Focus(box);
    ui.Retype(box, text);
    ui.Press(box, vb::vbKeyReturn);
  }
  // One entry field: a refused value (when `bad`) gives its message, keeps the focus and leaves the
  // earlier value stored and shown; the good one is stored, says nothing and moves the focus to
  // `next`.
  struct FieldCase {
    vb::TextBox* box;
    vb::Double* value;
    // nullptr leaves out the refusal half, for the constants that may be negative. An empty string
    // is a real entry, used to show that a blank duration is refused.
    const char* bad;
    const char* message;
    const char* good;
    // Given apart from the text because the two can differ in form: "1.5e2" has to be stored as
    // 150.
    double stored;
    vb::Control* next;
  };
  // The cases run in order on one open screen and build on each other. The junction "1440" is
  // refused, for example, only because the case before it has stored a duration of 1440.
  static void CheckFields(vb::ScreenDriver& ui, vb::Form& f, std::initializer_list<FieldCase> cases) {
    for (const FieldCase& c : cases) {
      SCOPED_TRACE(c.box->Name());
      if (c.bad) {
        const double earlier = *c.value;
        ui.Focus(*c.box);
        const std::string shown = T(*c.box);
        // Cleared after the focus has arrived, so that only messages caused by the refused entry
        // are compared.
        ui.ClearRecord();
        Enter(ui, *c.box, c.bad);
        EXPECT_EQ(ui.MessageTexts(), (Strings{c.message}));
        EXPECT_EQ(f.ActiveControl(), c.box);
        EXPECT_EQ(*c.value, earlier);
        EXPECT_EQ(T(*c.box), shown);
      }
      ui.ClearRecord();
      Enter(ui, *c.box, c.good);
      EXPECT_TRUE(ui.MessageTexts().empty());
      EXPECT_EQ(*c.value, c.stored);
      EXPECT_EQ(f.ActiveControl(), c.next);
    }
  }
  // The print switch, and whether the preview window shows the result: the panel reads the
  // latter from the print settings file as the screen loads.
  static void Printing(int requested, int maximized) {
    PrintRequested = static_cast<vb::Integer>(requested);
    PrintPreviewMaximized = static_cast<vb::Integer>(maximized);
    WritePrintSettingsFile();
  }
  // The overloads trim because labels, boxes and grid cells pad their numbers with blanks. A test
  // that cares about the padding compares Text() directly.
  static std::string T(const vb::Label& l) { return vb::Trim(l.Caption()); }
  static std::string T(const vb::TextBox& t) { return vb::Trim(t.Text()); }
  static std::string T(const vb::String& s) { return vb::Trim(s); }
  // Inputs for i = a / (t^(n/m) + b) in minutes, direction 1 being minutes to hours. With 5000,
  // 40, 1, 1 and t in hours, 5000 / (60t + 40) becomes 83.333 / (t + 0.667).
  static void Conversion(double a, double b, double n, double m, double d, double pitch) {
    RainConversionDirection = 1;
    RainToolA = a, RainToolB = b, RainToolN = n, RainToolM = m;
    RainToolDuration = d;
    RainToolPitch = pitch;
  }
  // The worked example: 6000 / (t^(3/4) + 30) up to the junction at 180 minutes and 1500 /
  // (t^(1/2) + 10) after it, over 1440 minutes in steps of 5. Method 1 splits at the junction,
  // method 2 takes the mean.
  static void Merge() {
    RainMergeMethod = 1;
    RainMergeTimeUnit = 1;
    RainMergeDuration = 1440, RainToolJunction = 180, RainMergePitch = 5;
    RainToolA1 = 6000, RainToolB1 = 30, RainToolN1 = 3, RainToolM1 = 4;
    RainToolA2 = 1500, RainToolB2 = 10, RainToolN2 = 1, RainToolM2 = 2;
  }
  // Names in the order the screens appeared, so a comparison also checks the sequence, such as the
  // preview before the rainfall screen.
  Strings shown_;
};

// ---- conversion ----

TEST_F(IkyodoTest, ConversionFromTheRainfallScreenHandsBackTheAdoptedFormula) {
  Conversion(5000, 40, 1, 1, 1440, 5);
  ToolCallerCode = 62;
  vb::ScreenDriver ui;
  Open<Ikyodo2Form>(ui, tools::Ikyodo2, [&](Ikyodo2Form& f) {
    EXPECT_EQ(f.Caption(), "data.trv  降雨条件");
    // Without printing the back button is the way out.
    EXPECT_FALSE(f.Command21.Visible());
    EXPECT_EQ(f.Command20.Caption(), "戻る");
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_FALSE(f.Frame13.Visible());
    // 5000 / 60, and below it 40 / 60 = 0.667: the exponent is 1, so both constants simply shrink
    // by the 60 minutes of an hour.
    EXPECT_EQ(T(f.Label9), "83.333");
    EXPECT_EQ(f.Label17.Caption(), "+");
    EXPECT_EQ(T(f.Label16), "0.667");
    EXPECT_EQ(f.Label18.Caption(), "1.0");
    // 1440 / 5 = 288 points fill rows 1 to 288 under one heading row, and row 289 stays empty.
    // Column 2 holds the converted time, 5 / 60 = 0.08333 in the first row.
    EXPECT_EQ(f.fb.Rows(), 290);
    EXPECT_EQ(T(f.fb.TextMatrix(288, 0)), "1440.00000");
    EXPECT_EQ(T(f.fb.TextMatrix(1, 2)), "0.08333");
    EXPECT_EQ(f.fb.TextMatrix(289, 0), "");
    EXPECT_EQ(f.Label5.Caption(), "(　分単位の降雨強度式の定数を入力)");
    EXPECT_EQ(f.Label7.Caption(), "変換後の式(時間単位)");
    vb::ScreenDriver::SaveScreenshot(f, "ikyodo2");
    ui.Click(f.Command20);
  });
  EXPECT_EQ(shown_, (Strings{"Kouujoken"}));
  EXPECT_TRUE(tools::ConversionCurrent());
  EXPECT_EQ(RainToolConvA, 83.333);
  EXPECT_EQ(RainConvertedExponentText, "1.0");
  EXPECT_EQ(ToolCallerCode, 62);
  // Back does not save the inputs; the closing button does.
  EXPECT_FALSE(std::filesystem::exists(SystemDataPath("TA-KYOD2.$dt")));
  Printing(1, 2);
  // ToolCallerCode is still 62, so this is again the rainfall screen's visit, now with printing
  // on: the preview comes up first and the hand-over follows.
  Open<Ikyodo2Form>(ui, tools::Ikyodo2, [&](Ikyodo2Form& f) {
    EXPECT_EQ(f.Command21.Caption(), "戻る");
    ui.Click(f.Command21);
  });
  EXPECT_EQ(shown_, (Strings{"KPrinter:6/2", "Kouujoken"}));
  EXPECT_EQ(CalcExecuted, 0);
  EXPECT_TRUE(std::filesystem::exists(SystemDataPath("TA-KYOD2.$dt")));
}

// The caller code 62 stands for the rainfall screen and the context 82 for the menu. From the
// rainfall screen the preview appears and the tool closes even with the setting at 2; from the
// menu that setting decides between showing the preview and staying, or closing without one.
TEST_F(IkyodoTest, ConversionPrintsThroughThePreviewByItsOpener) {
  struct Case {
    const char* what;
    int caller, context, maximized;
    Strings shown;
    bool stays;
  } cases[] = {
      {"rainfall", 62, 0, 2, {"KPrinter:6/2", "Kouujoken"}, false},
      {"menu, preview window", 0, 82, 1, {"KPrinter:6/2"}, true},
      {"menu, no preview window", 0, 82, 2, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Conversion(5000, 40, 2, 3, 1440, 10);
    ToolCallerCode = static_cast<vb::Integer>(c.caller);
    CalcContext = static_cast<vb::Integer>(c.context);
    CalcGroupKind = 6, CalcGroupSubKind = 2;
    Printing(1, c.maximized);
    vb::ScreenDriver ui;
    bool stayed = false;
    Open<Ikyodo2Form>(ui, tools::Ikyodo2, [&](Ikyodo2Form& f) {
      EXPECT_EQ(f.Label18.Caption(), "2/3");
      ui.Click(f.Command21);
      // Taken before Open unloads a screen that stayed, as afterwards both outcomes look the same.
      stayed = f.Loaded();
    });
    EXPECT_EQ(shown_, c.shown);
    EXPECT_EQ(stayed, c.stays);
    EXPECT_EQ(SkipResultPreview, 0);
  }
}

TEST_F(IkyodoTest, ConversionComputesAgainWhatChangedBeforeItLeaves) {
  Conversion(5000, 40, 1, 1, 1445, 5);
  ToolCallerCode = 62;
  Printing(1, 2);
  vb::ScreenDriver ui;
  Open<Ikyodo2Form>(ui, tools::Ikyodo2, [&](Ikyodo2Form& f) {
    // One step longer than the usual case: 1445 / 5 = 289, so the last point uses the row that
    // 1440 minutes leave empty.
    EXPECT_EQ(T(f.fb.TextMatrix(289, 0)), "1445.00000");
    // A shorter duration computed by the pitch field's Enter: the row beyond is emptied.
    Enter(ui, f.Text1, "1440");
    Enter(ui, f.Text14, "5");
    EXPECT_EQ(f.fb.TextMatrix(289, 0), "");
    // A changed coefficient and the direction, not computed: the closing button computes them.
    Enter(ui, f.Text2, "6000");
    ui.Click(f.Option2);
    // Still the result for 5000, although 6000 has been entered and the direction switched:
    // neither of these computes by itself.
    EXPECT_EQ(T(f.Label9), "83.333");
    EXPECT_EQ(f.Label4.Caption(), "変換元の式(時間単位)");
    ui.Click(f.Command21);
  });
  EXPECT_TRUE(tools::ConversionCurrent());
  EXPECT_EQ(tools::RainConvertResult.input.a, 6000);
  EXPECT_EQ(tools::RainConvertResult.input.direction, 2);
  // From hours to minutes t becomes t / 60, so 6000 / (t / 60 + 40) = 360000 / (t + 2400). The
  // tolerance of 400 allows for the constants not coming out exact.
  EXPECT_NEAR(RainToolConvA, 6000.0 * 60, 400);
}

TEST_F(IkyodoTest, ConversionRefusesWhatItCannotFit) {
  // A pitch of 40 is longer than the duration of 10, which leaves fewer than the two points a fit
  // needs.
  Conversion(5000, 40, 1, 1, 10, 40);
  Printing(1, 2);
  vb::ScreenDriver ui;
  Open<Ikyodo2Form>(ui, tools::Ikyodo2, [&](Ikyodo2Form& f) {
    // No point to fit: the load is silent, the button says why and nothing leaves.
    EXPECT_FALSE(f.Label20.Visible());
    EXPECT_TRUE(ui.MessageTexts().empty());
    ui.Click(f.Command3);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"計算点が２点未満です\r\nＴは降雨継続時間より小さくすること"}));
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    // The closing button checks what the calculation checks: a pitch of 0 never gets past the
    // field, one read from the tool's file does.
    ui.ClearRecord();
    Enter(ui, f.Text14, "0");
    EXPECT_EQ(ui.MessageTexts(), (Strings{"T＞0のこと"}));
    EXPECT_EQ(RainToolPitch, 40);
    // Leaving the pitch field first keeps its own check out of the way when the global is set to 0
    // behind the screen. The message counted afterwards can then come only from the button.
    ui.Focus(f.Text1);
    RainToolPitch = 0;
    ui.ClearRecord();
    ui.Click(f.Command21);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"T＞0のこと"}));
    EXPECT_TRUE(f.Loaded());
  });
  // The refused closing button must not have saved the inputs either.
  EXPECT_FALSE(std::filesystem::exists(SystemDataPath("TA-KYOD2.$dt")));
}

// Every entry field: the message of a refused value (the earlier value stays, and the focus), and
// where an accepted Enter goes.
TEST_F(IkyodoTest, ConversionFields) {
  Conversion(5000, 40, 1, 1, 1440, 5);
  vb::ScreenDriver ui;
  Open<Ikyodo2Form>(ui, tools::Ikyodo2, [&](Ikyodo2Form& f) {
    CheckFields(ui, f, {
        {&f.Text1, &RainToolDuration, "", "降雨継続時間は\r\n０より大きいこと", "1440", 1440, &f.Text2},
        {&f.Text2, &RainToolA, "-1", "a1＞0のこと", "12", 12, &f.Text3},
        {&f.Text3, &RainToolB, nullptr, nullptr, "-0.5", -0.5, &f.Text4},
        {&f.Text4, &RainToolN, "0", "n＞0のこと", "12", 12, &f.Text5},
        {&f.Text5, &RainToolM, "-2", "m＞0のこと", "1.5e2", 150, &f.Text14},
        {&f.Text14, &RainToolPitch, "0", "T＞0のこと", "5", 5, &f.Command3},
    });
    // Compared untrimmed, so the leading blanks count: four before 12.000 and three before -0.500.
    EXPECT_EQ(f.Text2.Text(), "    12.000");
    EXPECT_EQ(f.Text3.Text(), "   -0.500");
    // The pitch's Enter computed with what the fields hold.
    EXPECT_EQ(tools::RainConvertResult.input.m, 150);
  });
}

// A text that is not one number, or a number the box cannot show whole, is refused with what the
// field allows, by Enter and by leaving alike; the coefficient stays what it was.
TEST_F(IkyodoTest, FormulaFieldsRefuseWhatTheyCannotShow) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"12abc", "数値を入力のこと"},
      {"1 2", "数値を入力のこと"},
      {"1e30", "999999.999以下の数値を入力のこと"},
      {"1234567890", "999999.999以下の数値を入力のこと"},
      {"-123456789", "a1＞0のこと"},  // the field's own rule says best what it allows
  };
  Conversion(5000, 40, 1, 1, 1440, 5);
  Merge();
  vb::ScreenDriver ui;
  // `a` must be 5000 when this runs, as the box has to show "5000.000" again after each refusal.
  // Each text is tried once with Enter and once by only moving on.
  auto check = [&](vb::TextBox& box, vb::Double& a, vb::Control& other) {
    for (const Case& c : cases) {
      for (bool enter : {true, false}) {
        SCOPED_TRACE(std::string(c.text) + (enter ? " Enter" : " leaving"));
        const double earlier = a;
        ui.Focus(box);
        ui.ClearRecord();
        ui.Retype(box, c.text);
        if (enter) ui.Press(box, vb::vbKeyReturn);
        // After an Enter this leaves the field a second time. One message in total is expected, so
        // the restored value must pass silently.
        ui.Focus(other);
        EXPECT_EQ(ui.MessageTexts(), (Strings{c.message}));
        EXPECT_EQ(a, earlier);
        EXPECT_EQ(T(box), "5000.000");
      }
    }
  };
  Open<Ikyodo2Form>(ui, tools::Ikyodo2, [&](Ikyodo2Form& f) { check(f.Text2, RainToolA, f.Text3); });
  // Merge has set a1 to 6000, while the shared check expects the box to go back to 5000.000.
  RainToolA1 = 5000;
  Open<Ikyodo1inputForm>(ui, tools::Ikyodo1input, [&](Ikyodo1inputForm& f) { check(f.Text2, RainToolA1, f.Text3); });
}

// ---- merge ----

TEST_F(IkyodoTest, MergeStartScreenByItsOpener) {
  struct Case {
    const char* what;
    int caller, context;
    const char* caption;
    const char* back;
    bool menu;
  } cases[] = {
      {"rainfall", 61, 0, "data.trv  降雨条件", "戻る", false},
      {"menu", 0, 81, "最小二乗法による２つの降雨強度式の合成", "戻る", true},
      {"neither", 0, 0, "最小二乗法による２つの降雨強度式の合成", "ﾒﾆｭｰ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ToolCallerCode = static_cast<vb::Integer>(c.caller);
    CalcContext = static_cast<vb::Integer>(c.context);
    // The menu case sets this to 1, so it is put back for each round; otherwise the case after it
    // would find the old value.
    SkipResultPreview = 0;
    vb::ScreenDriver ui;
    Open<Ikyodo1Form>(ui, tools::Ikyodo1, [&](Ikyodo1Form& f) {
      EXPECT_EQ(f.Caption(), c.caption);
      EXPECT_EQ(f.Command20.Caption(), c.back);
      EXPECT_EQ(f.Command4.Visible(), c.menu);
      EXPECT_FALSE(f.Command1.Visible());
      EXPECT_TRUE(f.Option1.Value());
      if (c.caller == 61) vb::ScreenDriver::SaveScreenshot(f, "ikyodo1");
      ui.Click(f.Option2);
      ui.Click(f.Command21);
    });
    EXPECT_EQ(shown_, (Strings{"Ikyodo1input"}));
    EXPECT_EQ(RainMergeMethod, 2);
    // Only the visit from the menu, context 81, is expected to turn the result preview off.
    EXPECT_EQ(SkipResultPreview, c.context == 81 ? 1 : 0);
    // Each round ends with method 2 chosen. Without this the next one would not open with Option1
    // marked, as it expects.
    RainMergeMethod = 0;
  }
  // Back to the rainfall screen hands nothing over.
  ToolCallerCode = 61;
  vb::ScreenDriver ui;
  Open<Ikyodo1Form>(ui, tools::Ikyodo1, [&](Ikyodo1Form& f) { ui.Click(f.Command20); });
  EXPECT_EQ(shown_, (Strings{"Kouujoken"}));
  // Unlike the conversion's back button, which keeps the code 62 along with its adopted formula,
  // this one clears the caller code.
  EXPECT_EQ(ToolCallerCode, 0);
}

// The inputs are all zero here, so the screen fills in its own defaults: 1440, 180 and 5 minutes.
// Changing the unit converts them.
TEST_F(IkyodoTest, MergeFirstUseDefaultsAndUnitChanges) {
  RainMergeMethod = 1;
  vb::ScreenDriver ui;
  Open<Ikyodo1inputForm>(ui, tools::Ikyodo1input, [&](Ikyodo1inputForm& f) {
    EXPECT_EQ(f.Caption(), "最小二乗法による２つの降雨強度式の合成");
    EXPECT_EQ(f.Label1[1].Caption(), "降雨継続時間によって２つの降雨強度式を分割して計算");
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_EQ(f.fb.Rows(), 291);
    EXPECT_EQ(f.fb.TextMatrix(0, 1), "  Ii1強度");
    EXPECT_EQ(f.fb.TextMatrix(1, 0), "   分　");
    EXPECT_EQ(f.fb.TextMatrix(2, 0), "");
    EXPECT_FALSE(f.Label20.Visible());
    EXPECT_EQ(f.Command21.Caption(), "実行");
    EXPECT_EQ(f.Label39.Caption(), "数値はすべて(分)で入力のこと");
    ui.Click(f.Option2);
    EXPECT_EQ(RainMergeDuration, 24);
    EXPECT_EQ(RainToolJunction, 3);
    // 5 / 60 is stored rounded to five places. Back in minutes the pitch must be 5 again and not
    // 0.08333 x 60 = 4.9998.
    EXPECT_EQ(RainMergePitch, 0.08333);
    EXPECT_EQ(T(f.Text14), "0.08333");
    EXPECT_EQ(T(f.Label22), "3.00000");
    EXPECT_EQ(f.Label6.Caption(), "時間");
    ui.Click(f.Option1);
    EXPECT_EQ(RainMergeDuration, 1440);
    EXPECT_EQ(RainToolJunction, 180);
    EXPECT_EQ(RainMergePitch, 5);
    // 600 minutes are 10 hours; 30000 minutes reach the 500-hour rule.
    Enter(ui, f.Text1, "600");
    ui.Click(f.Option2);
    EXPECT_EQ(RainMergeDuration, 10);
    // Back to minutes first, so that the 30000 typed next is taken as minutes. 30000 / 60 = 500
    // hours then gives the defaults of 24 and 3 instead of a converted value.
    ui.Click(f.Option1);
    Enter(ui, f.Text1, "30000");
    ui.Click(f.Option2);
    EXPECT_EQ(RainMergeDuration, 24);
    EXPECT_EQ(RainToolJunction, 3);
  });
}

TEST_F(IkyodoTest, MergeOfTheWorkedExampleFromTheRainfallScreen) {
  Merge();
  ToolCallerCode = 61;
  vb::ScreenDriver ui;
  Open<Ikyodo1inputForm>(ui, tools::Ikyodo1input, [&](Ikyodo1inputForm& f) {
    EXPECT_EQ(f.Caption(), "data.trv  降雨条件");
    EXPECT_EQ(f.Command21.Caption(), "戻る");
    EXPECT_FALSE(f.Command4.Visible());
    EXPECT_EQ(T(f.Label9), "1252.714");
    EXPECT_EQ(T(f.Label16), "3.796");
    EXPECT_EQ(f.Label18.Caption(), "1/2");
    // Two heading rows, then t = 5 x (row - 1): row 37 is 180, row 38 is 185 and row 290 is 1445,
    // one step beyond the duration.
    EXPECT_EQ(f.fb.Rows(), 291);
    EXPECT_EQ(T(f.fb.TextMatrix(290, 0)), "1445.00000");
    // Formula 1 is blue up to t = 180 (row 37), formula 2 from t = 185; the merge always.
    const long blue = vb::RGB(0, 0, 255);
    // The grid gives the colour of its current cell, so the row and column have to be set before
    // it is read.
    auto colour = [&](long row, long col) {
      f.fb.SetRow(row);
      f.fb.SetCol(col);
      return f.fb.CellForeColor();
    };
    EXPECT_EQ(colour(37, 1), blue);
    EXPECT_NE(colour(37, 2), blue);
    EXPECT_NE(colour(38, 1), blue);
    EXPECT_EQ(colour(38, 2), blue);
    EXPECT_EQ(colour(290, 3), blue);
    EXPECT_NE(colour(2, 0), blue);
    vb::ScreenDriver::SaveScreenshot(f, "ikyodo1input");
    ui.Click(f.Command21);
  });
  EXPECT_EQ(shown_, (Strings{"Kouujoken"}));
  EXPECT_EQ(RainCombinedA, 1252.714);
  EXPECT_EQ(RainCombinedB, 3.796);
  EXPECT_EQ(RainCombinedExponentText, "1/2");
  // The inputs went to the tool file and read back.
  RainToolA1 = 0;
  vb::Single flag = 0;
  // a1 was set to 0 just before, so finding 6000 again shows that it came from the file and not
  // from memory.
  ReadFormulaMergeInputs(flag);
  EXPECT_EQ(RainToolA1, 6000);
}

// The summary and the hand-over take the conversion's adopted exponent, not the one entered;
// merge and conversion each keep their own formula: neither run touches the other's.
TEST_F(IkyodoTest, MergeAndConversionKeepTheirOwnFormulas) {
  Conversion(5000, 40, 7, 10, 1440, 10);
  vb::ScreenDriver ui;
  Open<Ikyodo2Form>(ui, tools::Ikyodo2, [&](Ikyodo2Form& f) { ui.Click(f.Command20); });
  ASSERT_TRUE(tools::ConversionCurrent());
  const std::string adopted = tools::RainConvertResult.adoptedText;
  // 7/10 is entered on purpose as an exponent the conversion does not adopt unchanged; with one it
  // kept, the test could not tell the adopted text from the entered one.
  EXPECT_NE(adopted, "7/10");
  EXPECT_EQ(RainConvertedExponentText, adopted);
  const double convertedA = RainToolConvA;

  Merge();
  ToolCallerCode = 61;
  Open<Ikyodo1inputForm>(ui, tools::Ikyodo1input, [&](Ikyodo1inputForm& f) { ui.Click(f.Command21); });
  EXPECT_EQ(RainCombinedA, 1252.714);
  EXPECT_EQ(RainCombinedExponentText, "1/2");
  // The conversion opens on what was typed into it, with its own result.
  EXPECT_EQ(RainToolA, 5000);
  EXPECT_EQ(RainToolB, 40);
  EXPECT_EQ(RainToolN, 7);
  EXPECT_EQ(RainToolM, 10);
  // The two tools have separate pitches, 10 here and 5 for the merge, so running one must not
  // change the step of the other.
  EXPECT_EQ(RainToolPitch, 10);
  EXPECT_EQ(RainMergePitch, 5);
  ToolCallerCode = 62;
  Open<Ikyodo2Form>(ui, tools::Ikyodo2, [&](Ikyodo2Form& f) {
    EXPECT_EQ(T(f.Text2), "5000.000");
    EXPECT_EQ(T(f.Text4), "7.000");
    EXPECT_EQ(T(f.Text14), "10.00000");
    // Another formula converted leaves the merge's result alone.
    Enter(ui, f.Text2, "6000");
    Enter(ui, f.Text14, "10");  // the pitch's Enter computes
    ui.Click(f.Command20);
  });
  EXPECT_NE(RainToolConvA, convertedA);
  EXPECT_EQ(RainCombinedA, 1252.714);
  EXPECT_TRUE(tools::MergeCurrent());
}

TEST_F(IkyodoTest, AFailedWriteOfTheToolFileKeepsTheResult) {
  Merge();
  ToolCallerCode = 61;
  // A folder in the file's place cannot be written.
  std::filesystem::create_directories(SystemDataPath("TA-KYOD1.$dt"));
  vb::ScreenDriver ui;
  Open<Ikyodo1inputForm>(ui, tools::Ikyodo1input, [&](Ikyodo1inputForm& f) { ui.Click(f.Command21); });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"ファイルの登録ができません"}));
  // The failed write costs the user one message but not the way back: the rainfall screen still
  // opens and gets the merged formula.
  EXPECT_EQ(shown_, (Strings{"Kouujoken"}));
  EXPECT_TRUE(tools::MergeCurrent());
  EXPECT_EQ(RainCombinedA, 1252.714);
  std::filesystem::remove_all(SystemDataPath("TA-KYOD1.$dt"));
}

TEST_F(IkyodoTest, MergeChecksAndStaleResults) {
  Merge();
  RainMergeMethod = 2;
  // Shorter than the junction of 180, so the checks below must refuse it. They do so under method
  // 2 as well, although that method hides the junction field.
  RainMergeDuration = 120;
  vb::ScreenDriver ui;
  Open<Ikyodo1inputForm>(ui, tools::Ikyodo1input, [&](Ikyodo1inputForm& f) {
    EXPECT_FALSE(f.Text11.Visible());
    EXPECT_FALSE(f.Label20.Visible());
    ui.Click(f.Command3);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"0より大きく\r\n降雨継続時間より小さいこと"}));
    // The closing button checks the junction too and stays.
    ui.ClearRecord();
    ui.Click(f.Command21);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"0より大きく\r\n降雨継続時間より小さいこと"}));
    EXPECT_TRUE(f.Loaded());
    // Written straight to the globals, past the field checks, so that the button's own check of m1
    // is what answers.
    RainMergeDuration = 1440;
    RainToolM1 = 0;
    ui.ClearRecord();
    ui.Click(f.Command21);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"m1＞0のこと"}));
    RainToolM1 = 4;
    ui.Click(f.Command3);
    EXPECT_EQ(f.Label1[1].Caption(), "各降雨継続時間に対する２式の降雨強度を平均して計算");
    const double a = RainCombinedA;
    // Enter in the duration field moves straight on to a1 under the mean.
    Enter(ui, f.Text1, "720");
    EXPECT_EQ(f.ActiveControl(), &f.Text2);
    EXPECT_FALSE(tools::MergeCurrent());
    ui.Click(f.Command21);
    EXPECT_TRUE(tools::MergeCurrent());
    EXPECT_NE(RainCombinedA, a);
  });
  EXPECT_EQ(tools::RainMergeResult.input.duration, 720);
}

// Caller 61 is the rainfall screen and context 81 the menu; with neither set the tool was opened
// on its own. The caption of the closing button tells in advance what it will do: print, go back,
// return to the menu or just run.
TEST_F(IkyodoTest, MergeClosingButtonByOpenerAndPrint) {
  struct Case {
    const char* what;
    int caller, context, print, maximized;
    const char* caption;
    bool menu;
    Strings shown;
    bool stays;
  } cases[] = {
      {"rainfall, preview window", 61, 0, 1, 1, "印刷", false, {"KPrinter:6/1", "Kouujoken"}, false},
      {"rainfall, no print", 61, 0, 2, 1, "戻る", false, {"Kouujoken"}, false},
      {"menu, preview window", 0, 81, 1, 1, "印刷", true, {"KPrinter:6/1"}, true},
      {"menu, no preview window", 0, 81, 1, 2, "ﾒﾆｭｰ", false, {}, false},
      {"menu, no print", 0, 81, 2, 1, "ﾒﾆｭｰ", false, {}, false},
      {"neither, preview window", 0, 0, 1, 1, "印刷", true, {"KPrinter:6/1"}, true},
      {"neither, no print", 0, 0, 2, 1, "実行", true, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Merge();
    ToolCallerCode = static_cast<vb::Integer>(c.caller);
    CalcContext = static_cast<vb::Integer>(c.context);
    // Set only for the menu. The other openers start with 0/0 and still expect "KPrinter:6/1", so
    // the tool has to set the codes itself.
    CalcGroupKind = c.context == 81 ? 6 : 0;
    CalcGroupSubKind = c.context == 81 ? 1 : 0;
    Printing(c.print, c.maximized);
    vb::ScreenDriver ui;
    bool stayed = false;
    Open<Ikyodo1inputForm>(ui, tools::Ikyodo1input, [&](Ikyodo1inputForm& f) {
      EXPECT_EQ(f.Command21.Caption(), c.caption);
      EXPECT_EQ(f.Command4.Visible(), c.menu);
      ui.Click(f.Command21);
      stayed = f.Loaded();
    });
    EXPECT_EQ(shown_, c.shown);
    EXPECT_EQ(stayed, c.stays);
  }
  // Back to the start screen keeps the method.
  Merge();
  RainMergeMethod = 2;
  vb::ScreenDriver ui;
  Open<Ikyodo1inputForm>(ui, tools::Ikyodo1input, [&](Ikyodo1inputForm& f) { ui.Click(f.Command20); });
  EXPECT_EQ(shown_, (Strings{"Ikyodo1"}));
  EXPECT_EQ(RainMergeMethod, 2);
  // The 99 from SetUp has been replaced, which shows that the screen was left by its button.
  EXPECT_EQ(LeavingByButton, -1);
}

// The chain goes through the junction field because Merge selects method 1. The refused junction
// equals the duration, so the limit itself is already too large.
TEST_F(IkyodoTest, MergeFields) {
  Merge();
  vb::ScreenDriver ui;
  Open<Ikyodo1inputForm>(ui, tools::Ikyodo1input, [&](Ikyodo1inputForm& f) {
    CheckFields(ui, f, {
        {&f.Text1, &RainMergeDuration, "", "降雨継続時間は\r\n０より大きいこと", "1440", 1440, &f.Text11},
        {&f.Text11, &RainToolJunction, "1440", "0より大きく\r\n降雨継続時間より小さいこと", "180", 180, &f.Text2},
        {&f.Text2, &RainToolA1, "0", "a1＞0のこと", "6000", 6000, &f.Text3},
        {&f.Text3, &RainToolB1, nullptr, nullptr, "-0.5", -0.5, &f.Text4},
        {&f.Text4, &RainToolN1, "0", "n1＞0のこと", "3", 3, &f.Text5},
        {&f.Text5, &RainToolM1, "0", "m1＞0のこと", "4", 4, &f.Text6},
        {&f.Text6, &RainToolA2, "0", "a2＞0のこと", "1500", 1500, &f.Text7},
        {&f.Text7, &RainToolB2, nullptr, nullptr, "10", 10, &f.Text8},
        {&f.Text8, &RainToolN2, "0", "n2＞0のこと", "1", 1, &f.Text9},
        {&f.Text9, &RainToolM2, "0", "m2＞0のこと", "2", 2, &f.Text14},
        {&f.Text14, &RainMergePitch, "0", "T＞0のこと", "10", 10, &f.Command3},
    });
    EXPECT_EQ(T(f.Label22), "180.00000");
    // The pitch's Enter computed with a step of 10: two heading rows, 144 points up to 1440 and
    // one beyond it make 147 rows.
    EXPECT_EQ(f.fb.Rows(), 147);
    EXPECT_TRUE(tools::MergeCurrent());
  });
}

}  // namespace
