/*
 * Drives the two basic-settings screens and checks what they leave in the model's global settings,
 * the change flags and the record file. A test puts its starting values into the globals before
 * opening, because the screen picks its choices from them as it opens. The script then runs while
 * the screen is up, and the helper presses OK after it, which writes the record and settles the
 * flags. Checks inside the script therefore see what a choice does at once, and checks after it
 * see what OK stored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/z_option.h"
#include "app_fixture.h"
#include "model/model_state.h"
#include "model/settings_record.h"
#include "platform/runtime/folders.h"

namespace {

using namespace apptest;
using namespace app;
using namespace model;

class BasicSettingsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The base fixture leaves the current pond alone and one test here clears it, so it is set
    // again before each test. Without a current pond the change flags would not move.
    CurrentStage = 1;
    CurrentColumn = 1;
  }
  void Open(vb::ScreenDriver& ui, const std::function<void(ZOptionForm&)>& script) {
    ui.ShowModal<ZOptionForm>(ZOption, [&](ZOptionForm& f) {
      script(f);
      // OK is pressed only if the script has left the screen open, so a script may close it
      // itself.
      if (f.Loaded()) ui.Click(f.Command21);
    });
  }
  void OpenT2(vb::ScreenDriver& ui, const std::function<void(ZOptionT2Form&)>& script) {
    ui.ShowModal<ZOptionT2Form>(ZOptionT2, [&](ZOptionT2Form& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command21);
    });
  }
  std::string Record() const { return Slurp(SystemFile("Option.$dt")); }
};

TEST_F(BasicSettingsTest, OkAtOnceWritesTheRecordAndRaisesTheFlagForTheLateralSettings) {
  vb::ScreenDriver ui;
  Open(ui, [&](ZOptionForm& f) {
    EXPECT_EQ(f.Caption(), "基本設定");
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_TRUE(f.Option24.Value());
    EXPECT_FALSE(f.Frame3.Visible());
    EXPECT_EQ(f.Combo1.Text(), "放流量最大");
    EXPECT_EQ(f.Combo2.Text(), "水位最小");
    EXPECT_EQ(f.Combo3.Text(), "湛水時間最小");
    EXPECT_EQ(f.Combo4.Text(), "  2");
    EXPECT_EQ(f.Combo6.Text(), "10倍");
    ui.SaveScreenshot(f, "zoption");
  });
  EXPECT_TRUE(ui.Messages().empty());
  // An unset print pitch selects the thinned pitch, which stores 2.
  EXPECT_EQ(Record(), "0,0,0,0,0,1,0,2,1,0,1,3,4,2,0,1,0,0,1,1,2,2,2,0,2,0,0,0,0,0,0,0,0,0,0,0\r\n");
  // The loader had given the lateral settings 2 and 10; this screen stores 0 for them.
  EXPECT_EQ(OptionsChanged, 1);
  EXPECT_EQ(OptionsChangedSinceSave, 1);
  EXPECT_EQ(AutoHydroOptionChanged, 0);
  EXPECT_FALSE(ZOption.Loaded());
}

TEST_F(BasicSettingsTest, WithoutACurrentPondAChangeLeavesTheFlagAsItWas) {
  CurrentStage = 0;
  OptionsChanged = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](ZOptionForm& f) { ui.Click(f.Option17); });
  // The choice itself is stored; only the two flags depend on a pond being current.
  EXPECT_EQ(DischargeAccuracy, 2);
  EXPECT_EQ(OptionsChanged, 0);
  EXPECT_EQ(OptionsChangedSinceSave, 0);
}

TEST_F(BasicSettingsTest, UnchangedSettingsClearTheFlag) {
  // With these values OK finds no difference and takes back the 1 set beforehand. The 2 and 10
  // that the loader gives the first two would raise the flag instead.
  SectionExtensionMode = 0;
  StartSectionLevelPitch = 0;
  LevelTablePrintPitch = 1;
  OptionsChanged = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](ZOptionForm&) {});
  EXPECT_EQ(OptionsChanged, 0);
  EXPECT_EQ(OptionsChangedSinceSave, 0);
}

// A click changes AutoHydroOption at once, but its flag goes by the net result: 1 to 2 and back to
// 1 gives 0. The second opening starts from that 1 and ends at 2, so it gives 1.
TEST_F(BasicSettingsTest, HandOverChangedAndBackCountsAsNoChange) {
  vb::ScreenDriver ui;
  Open(ui, [&](ZOptionForm& f) {
    ui.Click(f.Option2);
    EXPECT_EQ(AutoHydroOption, 2);
    ui.Click(f.Option1);
  });
  EXPECT_EQ(AutoHydroOptionChanged, 0);
  Open(ui, [&](ZOptionForm& f) { ui.Click(f.Option2); });
  EXPECT_EQ(AutoHydroOptionChanged, 1);
}

TEST_F(BasicSettingsTest, ChoicesSetTheirDerivedFormatsAtOnce) {
  vb::ScreenDriver ui;
  Open(ui, [&](ZOptionForm& f) {
    ui.Click(f.Option17);
    EXPECT_EQ(DischargeFormat, "###0.000");
    // Format and scale must move together: three decimals go with 1000, four with 10000. Otherwise
    // a value would be rounded to other digits than it is shown with.
    EXPECT_EQ(DischargeRoundScale, 1000.0f);
    ui.Click(f.Option16);
    EXPECT_EQ(DischargeFormat, "###0.0000");
    ui.Click(f.Option21);
    EXPECT_EQ(AreaFormat, "##0.000");
    EXPECT_EQ(AreaFormatWide, "###0.000");
    ui.Click(f.Option4);
    EXPECT_EQ(FormulaBFormat, "####0.0000");
    EXPECT_EQ(FormulaBRoundScale, 10000.0f);
    ui.Click(f.Option25);
    EXPECT_EQ(StorageTableOption, 2);
    for (vb::Control* c : std::initializer_list<vb::Control*>{&f.Frame3, &f.Frame4, &f.Label4, &f.Label5, &f.Label6})
      EXPECT_TRUE(c->Visible());
    ui.Click(f.Option10);
    ui.Click(f.Option19);
    ui.Click(f.Option28);
    // Choose counts from 0 and the settings hold the index plus 1, so 3 is stored as 4, and 5 in
    // the next line as 6.
    ui.Choose(f.Combo4, 3);
    ui.Choose(f.Combo6, 5);
  });
  EXPECT_EQ(LevelPitchOption, 3);
  EXPECT_EQ(LevelTablePrintPitch, 2);
  EXPECT_EQ(PreferredExtension, 3);
  EXPECT_EQ(InitialStageCount, 4);
  EXPECT_EQ(CutOffMultiple, 6);
  // The level format follows only at the next load of the defaults.
  EXPECT_EQ(LevelFormat, "###0.000000");
}

TEST_F(BasicSettingsTest, StoredValuesSelectTheirChoicesWhenTheScreenOpens) {
  StorageTableOption = 2;
  LevelPitchOption = 2;
  DischargeAccuracy = 2;
  AreaAccuracy = 5;  // any value but 1 selects the second choice, which stores 2
  LevelTablePrintPitch = 0;
  PreferredExtension = 9;
  vb::ScreenDriver ui;
  Open(ui, [&](ZOptionForm& f) {
    EXPECT_TRUE(f.Option25.Value());
    EXPECT_TRUE(f.Frame3.Visible());
    EXPECT_TRUE(f.Option9.Value());
    EXPECT_TRUE(f.Option17.Value());
    EXPECT_TRUE(f.Option21.Value());
    EXPECT_TRUE(f.Option19.Value());
    // No choice stands for 9, so none of the three is selected and the 9 comes through OK
    // unchanged, whereas the AreaAccuracy of 5 is replaced by 2.
    EXPECT_FALSE(f.Option26.Value() || f.Option27.Value() || f.Option28.Value());
    EXPECT_EQ(DischargeFormat, "###0.000");
  });
  EXPECT_EQ(AreaAccuracy, 2);
  EXPECT_EQ(LevelTablePrintPitch, 2);
  EXPECT_EQ(PreferredExtension, 9);
}

// The criteria are numbered by list position: 1 放流量最大, 2 放流量最小, 3 水位最小, 4 湛水時間最小. An order may
// neither repeat a criterion nor hold both 1 and 2. For example, with 1 second and 4 third, a 2
// picked as fourth clashes with the 1, and 4 is taken, so it becomes 3.
TEST_F(BasicSettingsTest, OrderPicksAreRepairedWithTheirMessage) {
  struct Case {
    vb::Integer second, third;  // set before the pick
    int list;                   // 2 third, 3 fourth
    vb::Integer pick;
    vb::Integer expected;
    bool message;
  };
  const Case cases[] = {
      {1, 3, 2, 2, 3, true},   // 放流量最小 after 放流量最大 becomes 水位最小
      {2, 3, 2, 1, 3, true},
      {3, 1, 2, 3, 1, true},   // a repeat after 水位最小 becomes 放流量最大
      {4, 1, 2, 4, 1, true},
      {1, 4, 2, 4, 4, false},
      {3, 2, 3, 1, 4, true},   // 放流量最大 as fourth after (3, 2) becomes 4
      {3, 2, 3, 3, 4, true},
      {1, 4, 3, 2, 3, true},
      {4, 3, 3, 3, 3, true},   // both criteria of level and time: kept, still invalid
      {3, 4, 3, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.second) + "," + std::to_string(c.third) + " list " + std::to_string(c.list) +
                 " pick " + std::to_string(c.pick));
    vb::ScreenDriver ui;
    ui.ShowModal<ZOptionForm>(ZOption, [&](ZOptionForm& f) {
      ui.Choose(f.Combo1, c.second - 1);
      ui.Choose(f.Combo2, c.third - 1);
      // The set-up picks can meet a conflict of their own on the way, such as 3 as second while
      // the third is still 3. Their messages are dropped so that only the pick under test counts.
      ui.ClearRecord();
      ui.Choose(c.list == 2 ? f.Combo2 : f.Combo3, c.pick - 1);
      const vb::Integer now = c.list == 2 ? OptimumCaseOrder3 : OptimumCaseOrder4;
      EXPECT_EQ(now, c.expected);
      EXPECT_EQ((c.list == 2 ? f.Combo2 : f.Combo3).ListIndex(), c.expected - 1);
      EXPECT_EQ(ui.MessageTexts(), c.message ? Lines{kOrderConflictMessage} : Lines{});
      // Leave with a valid order.
      ui.Choose(f.Combo1, 0);
      ui.Choose(f.Combo2, 2);
      ui.Choose(f.Combo3, 3);
      // Without the three picks above, the row that ends as 4, 3, 3 would be refused here and the
      // modal screen would stay open.
      ui.Click(f.Command21);
    });
  }
}

TEST_F(BasicSettingsTest, AnInvalidOrderIsRefusedAtOk) {
  vb::ScreenDriver ui;
  std::remove(SystemFile("Option.$dt").c_str());
  ui.ShowModal<ZOptionForm>(ZOption, [&](ZOptionForm& f) {
    ui.Choose(f.Combo1, 2);  // 3
    ui.Choose(f.Combo2, 3);  // 4
    ui.Choose(f.Combo3, 2);  // 3: cannot be repaired
    ui.ClearRecord();
    ui.Click(f.Command21);
    // A refused OK keeps the screen open and comes before any writing, so the record removed above
    // is still absent.
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(ui.MessageTexts(), (Lines{"自動選択順序に誤りがあります\r\nオリフィス断面仮定Caseの最適解"}));
    EXPECT_FALSE(vb::FileExists(SystemFile("Option.$dt")));
    ui.Choose(f.Combo3, 0);  // 1
    ui.Click(f.Command21);
    EXPECT_FALSE(f.Loaded());
  });
  EXPECT_TRUE(vb::FileExists(SystemFile("Option.$dt")));
  EXPECT_EQ(OptimumCaseOrder4, 1);
}

TEST_F(BasicSettingsTest, StoredConflictsAreRepairedWhenTheListsAreFilled) {
  // 1 and 2 are the two opposed discharge criteria. Filling the lists turns the 2 into 3, with the
  // same message as a pick by hand.
  OptimumCaseOrder2 = 1;
  OptimumCaseOrder3 = 2;
  InitialStageCount = 7;  // no item for it: the default
  vb::ScreenDriver ui;
  Open(ui, [&](ZOptionForm& f) {
    EXPECT_EQ(f.Combo2.Text(), "水位最小");
    EXPECT_EQ(f.Combo4.Text(), "  2");
  });
  EXPECT_EQ(ui.MessageTexts(), (Lines{kOrderConflictMessage}));
  EXPECT_EQ(OptimumCaseOrder3, 3);
  EXPECT_EQ(InitialStageCount, 2);
}

TEST_F(BasicSettingsTest, ResetKeepsThePitchSettings) {
  vb::ScreenDriver ui;
  Open(ui, [&](ZOptionForm& f) {
    ui.Click(f.Option25);
    ui.Click(f.Option11);
    ui.Click(f.Option19);
    ui.Click(f.Option2);
    ui.Click(f.Option17);
    ui.Click(f.Option21);
    ui.Click(f.Option4);
    ui.Click(f.Option26);
    ui.Choose(f.Combo1, 3);
    ui.Choose(f.Combo2, 2);
    ui.Choose(f.Combo3, 0);
    ui.Choose(f.Combo4, 0);
    ui.Choose(f.Combo6, 5);
    // The choices above moved the settings off their defaults, so the reset has something to undo:
    // the order 4, 3, 1, for instance, goes back to 1, 3, 4.
    ui.Click(f.Command1);
    EXPECT_TRUE(f.Command21.HasFocus());
    EXPECT_FALSE(f.Frame3.Visible());
    EXPECT_EQ(f.Combo2.Text(), "水位最小");
    EXPECT_EQ(DischargeFormat, "###0.0000");
  });
  EXPECT_EQ(AutoHydroOption, 1);
  EXPECT_EQ(StorageTableOption, 1);
  EXPECT_EQ(DischargeAccuracy, 1);
  EXPECT_EQ(AreaAccuracy, 1);
  EXPECT_EQ(FormulaBDigits, 1);
  EXPECT_EQ(PreferredExtension, 2);
  EXPECT_EQ(OptimumCaseOrder2, 1);
  EXPECT_EQ(OptimumCaseOrder3, 3);
  EXPECT_EQ(OptimumCaseOrder4, 4);
  EXPECT_EQ(InitialStageCount, 2);
  EXPECT_EQ(CutOffMultiple, 2);
  // These two still hold what Option11 and Option19 stored before the reset.
  EXPECT_EQ(LevelPitchOption, 4);
  EXPECT_EQ(LevelTablePrintPitch, 2);
}

TEST_F(BasicSettingsTest, EnterInTheListsMovesTheFocus) {
  vb::ScreenDriver ui;
  Open(ui, [&](ZOptionForm& f) {
    ui.Focus(f.Combo1);
    ui.Press(f.Combo1, vb::vbKeyReturn);
    EXPECT_TRUE(f.Combo2.HasFocus());
    ui.Press(f.Combo2, vb::vbKeyReturn);
    EXPECT_TRUE(f.Combo3.HasFocus());
    ui.Press(f.Combo3, vb::vbKeyReturn);
    EXPECT_TRUE(f.Command21.HasFocus());
    ui.Focus(f.Combo6);
    ui.Press(f.Combo6, vb::vbKeyReturn);
    EXPECT_TRUE(f.Command21.HasFocus());
  });
}

TEST_F(BasicSettingsTest, Tarvo2VariantEditsTheLateralSettingsAndTheRiverFormula) {
  SectionExtensionMode = 1;
  RiverDischargeFormula = 3;
  vb::ScreenDriver ui;
  OpenT2(ui, [&](ZOptionT2Form& f) {
    EXPECT_FALSE(f.Frame1.Visible());
    EXPECT_FALSE(f.Frame8.Visible());
    EXPECT_TRUE(f.Frame12.Visible());
    EXPECT_TRUE(f.Option5.Value());
    EXPECT_TRUE(f.Option14.Value());
    EXPECT_EQ(f.Combo5.Text(), "1.0");
    EXPECT_EQ(f.Combo5.ListCount(), 20);
    EXPECT_EQ(f.Combo5.List(19), "2.0");
    ui.SaveScreenshot(f, "zoptiont2");
    // The setting counts in tenths: 10 is shown as 1.0, and the item at index 4 stores 5.
    ui.Choose(f.Combo5, 4);
  });
  EXPECT_EQ(RiverDischargeFormula, 2);
  EXPECT_EQ(StartSectionLevelPitch, 5);
  EXPECT_EQ(SectionExtensionMode, 1);
  EXPECT_EQ(AutoHydroOptionChanged, 0);
  EXPECT_EQ(OptionsChanged, 1);  // the pitch changed while a pond is current
  // The seventeenth and eighteenth fields are the lateral settings, here 1 and 5; the other screen
  // writes 0 for both.
  EXPECT_EQ(Record(), "0,0,0,0,0,1,0,2,1,0,1,3,4,2,0,1,1,5,1,1,2,2,2,0,2,0,0,0,0,0,0,0,0,0,0,0\r\n");
}

TEST_F(BasicSettingsTest, Tarvo2ResetAndUnsetValues) {
  SectionExtensionMode = 0;
  StartSectionLevelPitch = 0;
  RiverDischargeFormula = 0;
  CutOffMultiple = 0;
  vb::ScreenDriver ui;
  OpenT2(ui, [&](ZOptionT2Form& f) {
    EXPECT_TRUE(f.Option6.Value());
    // An unset pitch of 0 shows the same item as a stored 10, the value the reset gives below.
    EXPECT_EQ(f.Combo5.Text(), "1.0");
    EXPECT_EQ(f.Combo6.Text(), "10倍");
    ui.Click(f.Option13);
    ui.Click(f.Option5);
    ui.Choose(f.Combo5, 0);
    ui.Click(f.Command1);
  });
  EXPECT_EQ(RiverDischargeFormula, 2);
  EXPECT_EQ(SectionExtensionMode, 2);
  EXPECT_EQ(StartSectionLevelPitch, 10);
}

TEST_F(BasicSettingsTest, AnUnwritableRecordAsksAndTheScreenStillCloses) {
  DataFolder = scratch_ / "missing";
  vb::ScreenDriver ui;
  // The answers are queued before opening because the question comes up during OK. Yes tries again
  // and No gives up, so the same question appears twice: once for the first attempt and once for
  // the retry.
  ui.AnswerYes();
  ui.AnswerNo();
  Open(ui, [&](ZOptionForm&) {});
  const Lines expected(2, "'" + SettingsRecordPath() + "'\r\nファイルの登録ができません。再度登録を試みますか");
  EXPECT_EQ(ui.MessageTexts(), expected);
  EXPECT_FALSE(ZOption.Loaded());
}

}  // namespace
