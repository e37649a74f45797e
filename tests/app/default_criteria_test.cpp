/*
 * Drives the two special-criteria screens and checks how a choice in one group changes the others,
 * what ends up in the default criteria, and how the printed formulas look. The criteria are
 * globals that a screen reads and partly corrects on opening, and changes as soon as an option is
 * clicked. The tests therefore set them first, read them between clicks, and check again after OK
 * has written the record. The last test renders a frame to an image and measures it instead of
 * reading settings.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

#include "app/z_kizyun.h"
#include "app_fixture.h"
#include "model/model_state.h"
#include "model/settings_record.h"
#include "platform/forms/qt_support.h"

namespace {

using namespace apptest;
using namespace app;
using namespace model;

class SpecialCriteriaTest : public AppTest {
 protected:
  // OK follows the script, so the record and the change flags are settled only when this returns,
  // while the criteria can already be read inside the script.
  void Open(vb::ScreenDriver& ui, const std::function<void(ZKizyunForm&)>& script) {
    ui.ShowModal<ZKizyunForm>(ZKizyun, [&](ZKizyunForm& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command21);
    });
  }
  void OpenT2(vb::ScreenDriver& ui, const std::function<void(ZKizyunT2Form&)>& script) {
    ui.ShowModal<ZKizyunT2Form>(ZKizyunT2, [&](ZKizyunT2Form& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command21);
    });
  }
  std::string Record() const { return Slurp(SystemFile("Option.$dt")); }
};

TEST_F(SpecialCriteriaTest, OpeningGivesTheUnsetDefaultsAndOkClearsTheFlags) {
  // Both flags start at 1 so that a 0 afterwards shows OK clearing them. Filling in the unset
  // criteria on opening does not raise them either.
  OptionsChanged = 1;
  OptionsChangedSinceSave = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](ZKizyunForm& f) {
    EXPECT_EQ(f.Caption(), " 特殊基準");
    EXPECT_TRUE(f.Option5.Value());
    EXPECT_TRUE(f.Option15.Value());
    EXPECT_TRUE(f.Option13.Value());
    EXPECT_TRUE(f.Option6.Value());
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_TRUE(f.Option11.Value());
    EXPECT_TRUE(f.Option18.Value());
    EXPECT_TRUE(f.Option30.Value());
    EXPECT_TRUE(f.Option32.Value());
    EXPECT_FALSE(f.Option9.Visible());
    EXPECT_FALSE(f.Option8.Enabled());
    EXPECT_TRUE(f.Frame1.Visible());
    EXPECT_FALSE(f.Frame10.Visible());
    EXPECT_EQ(f.Frame6.Width(), kPeakCutFrameNarrow);
    EXPECT_EQ(f.Label30.Caption(), " 特定都市河川浸水被害対策法 （平成15年5月15日施行）");
    ui.SaveScreenshot(f, "zkizyun");
  });
  EXPECT_EQ(DefaultRiverLevelConsidered, 1);
  EXPECT_EQ(DefaultRiverDischargeFormula, 2);
  EXPECT_EQ(DefaultPeakCutMethod, 2);
  EXPECT_EQ(DefaultGuidelineInfiltration, 2);
  EXPECT_EQ(DefaultCircularOrifice, 2);
  EXPECT_EQ(OptionsChanged, 0);
  EXPECT_EQ(OptionsChangedSinceSave, 0);
  // Fields seventeen and eighteen keep the loaded 2 and 10: this screen writes the whole record
  // but leaves the lateral settings as they are.
  EXPECT_EQ(Record(), "0,0,0,0,0,1,0,0,1,1,1,3,4,2,2,1,2,10,1,1,2,2,2,2,2,0,0,0,0,0,0,0,0,0,0,0\r\n");
  EXPECT_FALSE(ZKizyun.Loaded());
}

TEST_F(SpecialCriteriaTest, OpeningWithAStoredCriterionResetsTheInflowFormula) {
  // With one criterion flag or none, merely opening the screen sets the inflow formula to 0,
  // whether 1 or 2 was stored.
  for (vb::Integer inflow : {1, 2}) {
    for (int criterion = 0; criterion < 3; ++criterion) {
      DefaultFujiOutletCriterion = criterion == 1;
      DefaultMieFlowFormula = criterion == 2;
      DefaultInflowFormula = inflow;
      vb::ScreenDriver ui;
      Open(ui, [&](ZKizyunForm& f) {
        EXPECT_TRUE(f.Option15.Value());
        EXPECT_EQ(DefaultInflowFormula, 0);
        EXPECT_TRUE(f.Option14.Enabled());  // enabled again before the inflow choice
      });
      EXPECT_EQ(DefaultInflowFormula, 0);
    }
  }
}

// Two flags at once match none of the three options. With no criterion selected the inflow formula
// is not reset, so the stored 1 survives, unlike in the test above.
TEST_F(SpecialCriteriaTest, BothDischargeFlagsSetSelectNoCriterion) {
  DefaultFujiOutletCriterion = 1;
  DefaultMieFlowFormula = 1;
  DefaultInflowFormula = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](ZKizyunForm& f) {
    EXPECT_FALSE(f.Option5.Value() || f.Option4.Value() || f.Option3.Value());
    EXPECT_TRUE(f.Option14.Value());
  });
  EXPECT_EQ(DefaultFujiOutletCriterion, 1);
  EXPECT_EQ(DefaultMieFlowFormula, 1);
  EXPECT_EQ(DefaultInflowFormula, 1);
  EXPECT_EQ(Record().substr(0, 10), "1,1,0,0,1,");
}

TEST_F(SpecialCriteriaTest, MieDisablesTheUnitHydrographUntilAnotherCriterion) {
  DefaultMieFlowFormula = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](ZKizyunForm& f) {
    EXPECT_TRUE(f.Option3.Value());
    EXPECT_TRUE(f.Option14.Enabled());  // enabled again before the inflow choice is shown
    // Option3 is already selected, so another option goes first to make the next click a real
    // change, which then disables Option14.
    ui.Click(f.Option5);
    ui.Click(f.Option3);
    EXPECT_FALSE(f.Option14.Enabled());
    ui.Click(f.Option4);
    EXPECT_TRUE(f.Option14.Enabled());
    EXPECT_EQ(DefaultFujiOutletCriterion, 1);
    EXPECT_EQ(DefaultMieFlowFormula, 0);
  });
}

// Option10 stands for formula 1, Option11 for 2 and Option8 for 3. Mie forces 3 and locks the
// other two, and leaving it gives 2, not the earlier 1. Going from the general criterion to Fuji
// keeps the 1 picked by hand.
TEST_F(SpecialCriteriaTest, RiverDischargeFormulaFollowsTheCriterion) {
  DefaultRiverLevelConsidered = 1;
  DefaultRiverDischargeFormula = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](ZKizyunForm& f) {
    EXPECT_TRUE(f.Option10.Value());
    ui.Click(f.Option3);
    EXPECT_EQ(DefaultRiverDischargeFormula, 3);
    EXPECT_TRUE(f.Option8.Value());
    EXPECT_FALSE(f.Option10.Enabled());
    EXPECT_FALSE(f.Option11.Enabled());
    ui.Click(f.Option5);
    EXPECT_EQ(DefaultRiverDischargeFormula, 2);
    EXPECT_TRUE(f.Option11.Value());
    ui.Click(f.Option10);
    ui.Click(f.Option4);
    EXPECT_EQ(DefaultRiverDischargeFormula, 1);
    ui.Click(f.Option2);
    EXPECT_EQ(DefaultRiverDischargeFormula, 0);
    EXPECT_FALSE(f.Frame1.Visible());
    EXPECT_FALSE(f.Label3.Visible());
    ui.Click(f.Option1);
    EXPECT_EQ(DefaultRiverDischargeFormula, 2);
    ui.Click(f.Option2);
    // The criterion changes while the river level is not considered and the formula is 0. Turning
    // the river level on again must go by the new criterion, giving 3 instead of the usual 2.
    ui.Click(f.Option3);
    ui.Click(f.Option1);
    EXPECT_EQ(DefaultRiverDischargeFormula, 3);
    EXPECT_TRUE(f.Option8.Value());
  });
}

TEST_F(SpecialCriteriaTest, UnsetRiverLevelOpensConsidered) {
  for (vb::Integer mie : {0, 1}) {
    DefaultMieFlowFormula = mie;
    DefaultRiverLevelConsidered = 0;
    DefaultRiverDischargeFormula = 0;
    vb::ScreenDriver ui;
    Open(ui, [&](ZKizyunForm& f) { EXPECT_TRUE(f.Option1.Value()); });
    EXPECT_EQ(DefaultRiverLevelConsidered, 1);
    EXPECT_EQ(DefaultRiverDischargeFormula, mie ? 3 : 2);
  }
}

TEST_F(SpecialCriteriaTest, KumamotoPeakCutShowsTheStorageFormulas) {
  vb::ScreenDriver ui;
  Open(ui, [&](ZKizyunForm& f) {
    ui.Click(f.Option19);
    EXPECT_EQ(DefaultPeakCutMethod, 1);
    EXPECT_EQ(DefaultStorageMethod, 1);
    EXPECT_TRUE(f.Option23.Value());
    EXPECT_TRUE(f.Frame10.Visible());
    EXPECT_EQ(f.Frame6.Width(), kPeakCutFrameWide);
    ui.Click(f.Option24);
    EXPECT_EQ(DefaultStorageMethod, 2);
    ui.Click(f.Option18);
    EXPECT_EQ(DefaultStorageMethod, 0);
    EXPECT_FALSE(f.Frame10.Visible());
    EXPECT_EQ(f.Frame6.Width(), kPeakCutFrameNarrow);
    // The storage method has a value only under the Kumamoto peak cut. Coming back to it starts at
    // 1 again; the 2 chosen before is not remembered.
    ui.Click(f.Option19);
    EXPECT_EQ(DefaultStorageMethod, 1);
    ui.Click(f.Option7);
    ui.Click(f.Option20);
    ui.Click(f.Option29);
    ui.Click(f.Option31);
  });
  EXPECT_EQ(DefaultSimpleCriterion, 1);
  EXPECT_EQ(DefaultIntensityStandard, 2);
  EXPECT_EQ(DefaultGuidelineInfiltration, 1);
  EXPECT_EQ(DefaultCircularOrifice, 1);
  EXPECT_EQ(DefaultStorageMethod, 1);
}

TEST_F(SpecialCriteriaTest, TheGuidelineNeedsTheExactDischargeOnMouseRelease) {
  // A value of 2 means that the level, discharge and storage table is made, which rules out
  // choosing the guideline.
  StorageTableOption = 2;
  DefaultGuidelineInfiltration = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](ZKizyunForm& f) {
    EXPECT_TRUE(f.Option29.Value());
    EXPECT_TRUE(ui.Messages().empty());
    // The click is refused with a message and the selection returns to Option29, so the setting
    // stays 1.
    ui.Click(f.Option30);
    EXPECT_TRUE(f.Option29.Value());
  });
  EXPECT_EQ(ui.MessageTexts(), (Lines{"[水位-放流量-貯留量テーブルの作成有無]が\r\n[しない]のときのみに設定可能です"}));
  EXPECT_EQ(ui.Messages()[0].title, vb::App.Title);
  EXPECT_EQ(DefaultGuidelineInfiltration, 1);
  // Opening with the guideline stored passes without the test.
  DefaultGuidelineInfiltration = 2;
  ui.ClearRecord();
  Open(ui, [&](ZKizyunForm& f) { EXPECT_TRUE(f.Option30.Value()); });
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(DefaultGuidelineInfiltration, 2);
}

TEST_F(SpecialCriteriaTest, Tarvo2ScreenKeepsTheInflowFormulaUnlessMie) {
  struct Case {
    vb::Integer fuji, mie, inflow;
    vb::Integer expected;
  };
  // The columns are Fuji, Mie, stored inflow and expected inflow. Only the Mie row loses its
  // formula, from 1 to 0; the Fuji row keeps the 1 that the other screen would reset.
  const Case cases[] = {{0, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 1, 0}, {0, 0, 2, 2}};
  for (const Case& c : cases) {
    DefaultFujiOutletCriterion = c.fuji;
    DefaultMieFlowFormula = c.mie;
    DefaultInflowFormula = c.inflow;
    DefaultRiverLevelConsidered = 0;
    vb::ScreenDriver ui;
    OpenT2(ui, [&](ZKizyunT2Form& f) {
      EXPECT_FALSE(f.Frame2.Visible());
      EXPECT_FALSE(f.Option9.Visible());
      EXPECT_EQ(f.Option14.Value(), c.expected == 1);
      EXPECT_EQ(f.Option15.Value(), c.expected == 0);
      if (c.expected == 2) {
        // Formula 2 belongs to an option that is hidden but still selected, which is how the value
        // gets through OK unchanged.
        EXPECT_TRUE(f.Option9.Value());
      }
      if (c.inflow == 1 && c.mie == 0 && c.fuji == 0) ui.SaveScreenshot(f, "zkizyunt2");
    });
    EXPECT_EQ(DefaultInflowFormula, c.expected);
    EXPECT_EQ(DefaultRiverLevelConsidered, 0);  // not a setting of this screen
  }
}

TEST_F(SpecialCriteriaTest, Tarvo2MieDisablesAndGeneralEnablesTheUnitHydrograph) {
  vb::ScreenDriver ui;
  OpenT2(ui, [&](ZKizyunT2Form& f) {
    ui.Click(f.Option14);
    EXPECT_EQ(DefaultInflowFormula, 1);
    ui.Click(f.Option3);
    EXPECT_EQ(DefaultInflowFormula, 0);
    EXPECT_FALSE(f.Option14.Enabled());
    ui.Click(f.Option5);
    EXPECT_TRUE(f.Option14.Enabled());
    // The general criterion unlocks the unit hydrograph but does not bring back the 1 that Mie
    // cleared.
    EXPECT_EQ(DefaultInflowFormula, 0);
    ui.Click(f.Option12);
  });
  EXPECT_EQ(DefaultIntensityStandard, 1);
}

TEST_F(SpecialCriteriaTest, Tarvo2OpensWithTheUnitHydrographEnabledEvenWithMieStored) {
  DefaultFujiOutletCriterion = 0;
  DefaultMieFlowFormula = 1;
  DefaultInflowFormula = 1;
  vb::ScreenDriver ui;
  OpenT2(ui, [&](ZKizyunT2Form& f) {
    EXPECT_TRUE(f.Option3.Value());
    EXPECT_TRUE(f.Option15.Value());
    EXPECT_TRUE(f.Option14.Enabled());  // the Mie rule of the opening is undone before the inflow choice
    ui.Click(f.Option5);
    ui.Click(f.Option3);
    EXPECT_FALSE(f.Option14.Enabled());
  });
  EXPECT_EQ(DefaultInflowFormula, 0);
}

}  // namespace

namespace {

// The intensity formulas are laid out as printed: each fraction bar has a clear row above and
// below it (the exponents and the denominator do not touch or cross it), and each "n/m" stands
// above and right of its base.
void ExpectFormulasLaidOut(app::SpecialCriteriaForm& f) {
  const QImage img = f.Frame8.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  std::vector<const vb::Line*> bars;
  // Fraction bars are told from other strokes by being level and longer than 400 twips, about 27
  // pixels at 96 dots per inch.
  for (const vb::Line& l : f.FormulaLine)
    if (l.Y1() == l.Y2() && l.X2() - l.X1() > 400) bars.push_back(&l);
  // Fatal, because bars.front() is used below and must not be reached with an empty list.
  ASSERT_EQ(bars.size(), 3u);
  // Grey runs from 0 for black to 255 for white, so anything darker than 140 counts as ink.
  const auto ink = [&](int x, int y) { return qGray(img.pixel(x, y)) < 140; };
  for (const vb::Line* bar : bars) {
    const int y = vb::TwipsToPixels(bar->Y1()), x1 = vb::TwipsToPixels(bar->X1()), x2 = vb::TwipsToPixels(bar->X2());
    for (int x = x1 + 1; x < x2; ++x) {
      EXPECT_TRUE(ink(x, y)) << "bar gap at " << x;
      for (int dy : {-2, -1, 1, 2}) EXPECT_FALSE(ink(x, y + dy)) << "ink touching the bar at " << x << "," << y + dy;
    }
  }
  // Holds the previous label of the array. The check relies on that order: a base must come
  // directly before its "n/m".
  const vb::Label* base = nullptr;
  for (const vb::Label& l : f.FormulaText) {
    if (l.Caption() == "n/m") {
      ASSERT_NE(base, nullptr);
      EXPECT_LT(l.Top(), base->Top()) << "raised";
      EXPECT_GE(l.Left(), base->Left() + base->Width()) << "right of its base";
      EXPECT_GT(l.Top(), bars.front()->Y1()) << "under the bar";
    } else if (l.Caption() != "a") {
      // Only the caption "a" may stand above the bar. Top grows downwards, so a larger value is
      // lower, and the first bar's height serves for all the labels.
      EXPECT_GT(l.Top(), bars.front()->Y1()) << l.Caption();
    }
    base = &l;
  }
}

TEST_F(SpecialCriteriaTest, IntensityFormulasAreLaidOutAsPrinted) {
  vb::ScreenDriver ui;
  Open(ui, [&](ZKizyunForm& f) { ExpectFormulasLaidOut(f); });
  OpenT2(ui, [&](ZKizyunT2Form& f) { ExpectFormulasLaidOut(f); });
}

}  // namespace
