/*
 * Checks the screen that chooses the kind of infiltration test and whether a15 is calculated or
 * typed in. The choices go into the global model, and the next button follows them: a calculated
 * a15 leads to Ssintokeisu, a typed one must be positive and leads to Ssintoryo. Tests set the
 * model before Open, click inside the script, and afterwards compare the model, the messages and
 * the screens recorded in shown_.
 */
#include "tools/ssintoshurui.h"

#include <gtest/gtest.h>

#include "tools/infiltration_fixture.h"

namespace {

using infiltest::Strings;
using tools::SsintoshuruiForm;

class SsintoshuruiTest : public infiltest::InfiltrationTest {
 protected:
  // Runs the script on the modal form and unloads it only if no button in the script has closed it
  // already.
  void Open(vb::ScreenDriver& ui, const std::function<void(SsintoshuruiForm&)>& script) {
    Record(ui);
    ui.ShowModal<SsintoshuruiForm>(tools::Ssintoshurui, [&](SsintoshuruiForm& f) {
      script(f);
      if (f.Loaded()) f.Unload();
    });
  }
};

// A stored 0 means not chosen yet and opens with the first option of both pairs. Mode 1 is in the
// model at the end although Option3 is never clicked.
TEST_F(SsintoshuruiTest, UnsetDataOpenWithCylinderAndComputedA15) {
  model::InfilTestType = 0;
  model::InfilA15Mode = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoshuruiForm& f) {
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_TRUE(f.Option3.Value());
    EXPECT_FALSE(f.Text1.Visible());
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_TRUE(f.Command4.Visible());
    EXPECT_EQ(f.Caption(), "設計浸透量");
    EXPECT_EQ(f.Command20.Caption(), "前画面");
    vb::ScreenDriver::SaveScreenshot(f, "ssintoshurui");
    ui.Click(f.Option2);
    ui.Click(f.Command21);  // computed a15: no check of the value
  });
  EXPECT_EQ(model::InfilTestType, 2);
  EXPECT_EQ(model::InfilA15Mode, 1);
  EXPECT_EQ(model::LeavingByButton, 0);
  EXPECT_EQ(shown_, (Strings{"Ssintokeisu"}));
}

TEST_F(SsintoshuruiTest, TypedA15MustBePositive) {
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoshuruiForm& f) {
    ui.Click(f.Option4);
    EXPECT_TRUE(f.Text1.Visible());
    EXPECT_EQ(f.ActiveControl(), &f.Text1);
    vb::ScreenDriver::SaveScreenshot(f, "ssintoshurui_typed");
    // No a15 has been typed yet, so the next button refuses, the form stays loaded and the focus
    // returns to the box.
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(f.ActiveControl(), &f.Text1);
    // Kept to show that a refused entry leaves the stored number alone, whatever it was.
    const float earlier = model::InfilA15;
    for (const char* refused : {"-1", "abc", "1e30"}) {
      Enter(ui, f.Text1, refused);
      EXPECT_FLOAT_EQ(model::InfilA15, earlier) << refused;  // refused: the earlier a15 stays
      EXPECT_EQ(f.ActiveControl(), &f.Text1) << refused;
    }
    // The model keeps 0.0456 as typed; only the box rounds it, to 0.046.
    Enter(ui, f.Text1, "0.0456");
    EXPECT_FLOAT_EQ(model::InfilA15, 0.0456f);
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
    EXPECT_EQ(f.Text1.Text(), "  0.046");
    // Switching to the calculated a15 and back hides the box but keeps the number, so the next
    // button now passes.
    ui.Click(f.Option3);
    EXPECT_FALSE(f.Text1.Visible());
    ui.Click(f.Option4);
    ui.Click(f.Command21);
  });
  // Stops the test before the indexing below could run past the end. The order is the next button,
  // then -1, abc and 1e30.
  ASSERT_GE(ui.MessageTexts().size(), 4u);
  EXPECT_EQ(ui.MessageTexts()[0], "a15は\r\n０より大きいこと");
  EXPECT_EQ(ui.MessageTexts()[1], "a15は\r\n０より大きいこと");
  EXPECT_EQ(ui.MessageTexts()[2], "数値を入力のこと");
  EXPECT_EQ(ui.MessageTexts()[3], "999.999以下の数値を入力のこと");
  EXPECT_EQ(shown_, (Strings{"Ssintoryo"}));
}

// Caller 7 is returned to, and the guideline decides which of its screens opens. Otherwise context
// 9 just closes the form, and context 0 goes back to the file dialog.
TEST_F(SsintoshuruiTest, ButtonsByContext) {
  struct Case {
    int caller, context, guideline;
    const char* caption;
    const char* back;
    bool menu;
    Strings shown;
    int skip, leaving;
  } cases[] = {
      {7, 0, 1, "設計浸透量の計算", "戻る", false, {"horyusisetu:0.000"}, 0, 99},
      {7, 9, 2, "設計浸透量の計算", "戻る", false, {"horyusisetuSinto"}, 0, 99},
      {0, 9, 1, "設計浸透量", "戻る", true, {}, 0, 99},
      {0, 0, 1, "設計浸透量", "前画面", true, {"FileDialog"}, 0, -1},
  };
  for (const Case& c : cases) {
    model::ToolCallerCode = static_cast<vb::Integer>(c.caller);
    model::CalcContext = static_cast<vb::Integer>(c.context);
    model::GuidelineInfiltration = static_cast<vb::Integer>(c.guideline);
    // Start values that the buttons do not set, so a result of 99 means that LeavingByButton was
    // not touched.
    model::SkipResultPreview = 5;
    model::LeavingByButton = 99;
    vb::ScreenDriver ui;
    Open(ui, [&](SsintoshuruiForm& f) {
      EXPECT_EQ(f.Caption(), c.caption);
      EXPECT_EQ(f.Command20.Caption(), c.back);
      EXPECT_EQ(f.Command4.Visible(), c.menu);
      ui.Click(f.Command20);
    });
    EXPECT_EQ(shown_, c.shown) << c.caller << "/" << c.context;
    // Caller 7 is left out of both comparisons, so the skip and leaving numbers in its two rows
    // are not checked.
    if (c.context == 9 && c.caller != 7) {
      EXPECT_EQ(model::SkipResultPreview, c.skip);
    }
    if (c.caller != 7) {
      EXPECT_EQ(model::LeavingByButton, c.leaving);
    }
  }
  // The menu button returns to the other-calculations window; the next button keeps its preview.
  model::ToolCallerCode = 0;
  model::CalcContext = 9;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoshuruiForm& f) { ui.Click(f.Command4); });
  EXPECT_EQ(model::SkipResultPreview, 0);
  EXPECT_EQ(model::LeavingByButton, -1);
  Open(ui, [&](SsintoshuruiForm& f) { ui.Click(f.Command21); });
  EXPECT_EQ(model::SkipResultPreview, 1);
}

// Unlike 0, an unknown test type is not replaced by a default: neither option is marked and the 3
// is still stored after closing.
TEST_F(SsintoshuruiTest, OtherStoredValuesSelectNothing) {
  model::InfilTestType = 3;
  model::InfilA15Mode = 2;
  model::InfilA15 = 0.5f;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintoshuruiForm& f) {
    EXPECT_FALSE(f.Option1.Value());
    EXPECT_FALSE(f.Option2.Value());
    EXPECT_TRUE(f.Option4.Value());
    // Padded to seven characters, the width of 999.999, the largest number the box accepts.
    EXPECT_EQ(f.Text1.Text(), "  0.500");
  });
  EXPECT_EQ(model::InfilTestType, 3);
}

}  // namespace
