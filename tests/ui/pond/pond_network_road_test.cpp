// The TARVO1 roads of a network and of an edit: every pond entered through its chain, the main
// window's calculation right after the chain, and the same figures after the project is saved and
// opened again.
#include <algorithm>

#include "engine/driver_state.h"
#include "engine/routing_globals.h"
#include "pond_road_fixture.h"

namespace {

using pondroad::PondEntry;

class PondNetworkRoadTest : public pondroad::PondRoadTest {
 protected:
  static double OwnPeak(long s, long c) {
    double peak = 0;
    for (long k = 1; k <= model::PondStepCount(s, c); ++k)
      if (model::PondEnteredInflowSeries.Contains(s, c, k)) peak = std::max(peak, model::PondEnteredInflowSeries(s, c, k));
    return peak;
  }
  // Save the project under a new name and open it again: the main window computes it anew.
  void SaveAndReopen(vb::ScreenDriver& ui, ui::ModelmenuForm& m) {
    const std::string project = scratch_ / "Documents/Norvan/TARVO-2/Ponds/network.trv";
    ui.AnswerFile(project);
    ui.ChooseMenu(m.mnuFileSaveAs);
    ASSERT_TRUE(vb::FileExists(project));
    ui.AnswerFile(project);
    ui.ChooseMenu(m.mnuFileOpen);
    ASSERT_EQ(model::ProjectFileName, project);
  }
};

// Two ponds of stage 1 drain to the final pond; the calculation after the final pond's chain adds
// their outflows to its inflow, as the reopened project does.
TEST_F(PondNetworkRoadTest, TheFinalPondEnteredLastTakesTheUpstreamOutflows) {
  const std::string folder = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds");
  vb::ScreenDriver ui;
  ui::ModelmenuForm& m = NewNetwork(ui, {2, 1});
  ASSERT_EQ(model::StagePondCount(1), 2);
  struct Pond {
    long stage, column;
    vb::Label* label;
    PondEntry entry;
  };
  const Pond ponds[] = {{1, 1, &m.Label1[4], {"上流池1"}},
                        {1, 2, &m.Label1[5], {"上流池2", 3, 0.8f, 0.5f, 0.3f}},
                        {2, 1, &m.Label2[4], {"最終池"}}};
  for (const Pond& p : ponds) {
    ScriptNewPond(ui, folder + "/" + std::to_string(p.stage) + "_" + std::to_string(p.column) + ".dat", p.entry);
    ui.Click(*p.label);
    ASSERT_EQ(model::CurrentStage, p.stage);
    ASSERT_EQ(model::CurrentColumn, p.column);
    ASSERT_FALSE(model::PondFileNames(p.stage, p.column).empty());
  }
  Peaks shown[3];
  for (int k = 0; k < 3; ++k) shown[k] = PeaksOf(ponds[k].stage, ponds[k].column);
  const double upstream = shown[0].outflow + shown[1].outflow;
  EXPECT_GT(upstream, 0);
  EXPECT_GT(shown[2].inflow, OwnPeak(2, 1) + 0.5 * upstream);
  // the rows of the report's table of the inflow from the upstream ponds
  EXPECT_GT(model::RecordedRainComputedRows(1), 0);

  ui.SaveScreenshot(m, "pond_network_road_main_window");
  SaveAndReopen(ui, m);
  for (int k = 0; k < 3; ++k)
    ExpectSame(shown[k], PeaksOf(ponds[k].stage, ponds[k].column), "pond " + std::to_string(k + 1));
}

// One value changed in the chain and saved: the results change at once, agree with the saved
// project opened again, and the pond file read through the menu's file input gives them too.
TEST_F(PondNetworkRoadTest, AnEditedOrificeIsComputedAtOnce) {
  const std::string folder = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds");
  const std::string file = folder + "/edit.dat";
  vb::ScreenDriver ui;
  ui::ModelmenuForm& m = NewNetwork(ui, {1});
  ScriptNewPond(ui, file, PondEntry{"編集池"});
  ui.Click(m.Label1[4]);
  const Peaks before = PeaksOf(1, 1);
  ASSERT_GT(before.storage, 0);

  ScriptEditOrifice(ui, file, 0.15f);
  ui.Click(m.Label1[4]);
  const Peaks after = PeaksOf(1, 1);
  EXPECT_FLOAT_EQ(model::PondOutletWidth(1, 1, 1, 1), 0.15f);
  // the narrower orifice holds the flood higher, over the spillway
  EXPECT_NE(after.outflow, before.outflow);
  EXPECT_GT(after.level, before.level);
  EXPECT_GT(after.storage, before.storage);
  EXPECT_NEAR(after.inflow, before.inflow, 1e-9);

  // the same file given through "ﾌｧｲﾙ入力ﾒﾆｭｰへ": the figures are those of the calculation that
  // follows the reading, not what was there before
  for (long k = 1; k <= model::PondCaseCount(1, 1); ++k) model::PondMaxVolume(1, 1, k) = 0;
  ui.OnModal<ui::ZikeInKeiForm>([&](ui::ZikeInKeiForm& f) {
    ui.AnswerFile(file);
    ui.Click(f.Command1);
  });
  ui.Click(m.Label1[4]);
  ExpectSame(after, PeaksOf(1, 1), "read through the file input");

  SaveAndReopen(ui, m);
  ExpectSame(after, PeaksOf(1, 1), "reopened");
}

// A trench added as the upstream pond's second facility on its outlet screen, its sill above the
// orifice's and its bottom below it (the routing takes it first): the final pond receives the
// orifice's and the spillway's water, never the trench's infiltration.
TEST_F(PondNetworkRoadTest, ATrenchAddedOnTheOutletScreenIsNotHandedOn) {
  const std::string folder = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds");
  const std::string upstream = folder + "/trench.dat";
  vb::ScreenDriver ui;
  ui::ModelmenuForm& m = NewNetwork(ui, {1, 1});
  ScriptNewPond(ui, upstream, PondEntry{"上流池", 3});
  ui.Click(m.Label1[4]);
  ScriptNewPond(ui, folder + "/final.dat", PondEntry{"最終池"});
  ui.Click(m.Label2[4]);
  ASSERT_EQ(model::PondHydroOutputItems(1, 1, 1), 1) << "the orifice, set by the run";

  // the upstream chain again, a second facility on the outlet screen
  ScriptEditOutlets(ui, upstream, [](vb::ScreenDriver& ui, ui::HoryusisetuForm& f) {
    ui.Focus(f.Text3);
    ui.Retype(f.Text3, "2");
    ui.Press(f.Text3, vb::vbKeyReturn);
    ASSERT_EQ(model::PondOutletCount(1, 1), 2);
    // a trench 1 m wide, 0.4 m deep and 100 m long (porosity 0.4, 0.002 m³/s a metre) typed into
    // the grid's second row: its sill 10.2 m, its bottom 9.8 m
    const std::pair<long, const char*> cells[] = {{1, "10.2"}, {3, "5"},    {4, "1"},  {5, "0.4"},
                                                  {6, "0.002"}, {8, "100"}, {9, "0.4"}};
    for (const auto& [col, text] : cells) {
      f.fa.Select(1, col);
      ui.Focus(f.fa);
      ui.Type(f.fa, std::string(text).substr(0, 1));
      if (std::string(text).size() > 1) ui.Type(std::string(text).substr(1));
      ui.Press(vb::vbKeyReturn);
    }
    ASSERT_EQ(model::PondOutletType(1, 1, 2, 1), 5);
    ASSERT_DOUBLE_EQ(model::PondSillHeight(1, 1, 2), 10.2);
    ASSERT_FLOAT_EQ(model::PondOutletLength(1, 1, 2, 1), 100);
  });
  ui.Click(m.Label1[4]);
  ui.Click(m.Label2[4]);
  ASSERT_EQ(model::DataErrorState, 0);
  EXPECT_EQ(model::PondHydroOutputItems(1, 1, 1), 1) << "the orifice";
  EXPECT_EQ(model::PondHydroOutputItems(1, 1, 2), 2) << "the trench";
  EXPECT_EQ(model::PondHydroOutputItems(1, 1, 3), 1) << "the spillway";
  // the upstream pond's discharge (its outflow less the trench) is what the final pond receives
  double infiltrated = 0, handed = 0, discharged = 0;
  for (long t = 1; t <= model::PondStepCount(1, 1); ++t) {
    infiltrated += engine::PondRoutedOutflow(1, 1, 2, t);
    discharged += engine::PondRoutedOutflow(1, 1, 3, t);
    ASSERT_NEAR(engine::PondUndelayedOutflow(1, 1, t), engine::PondRoutedOutflow(1, 1, 3, t), 1.5e-4) << t;
  }
  for (long t = 1; t <= model::PondStepCount(2, 1); ++t) handed += model::StageGivenInflowTotal(1, t);
  EXPECT_GT(infiltrated * 60, 100) << "m³ the trench took";
  EXPECT_NEAR(handed, discharged, model::PondStepCount(1, 1) * 1.5e-4);
}

// The automatic design from the main window's panel on a pond entered through its chain: the
// smallest orifice is routed, shown on the panel with its graph on the panel's own preview, and
// なし(解除) brings the entered pond's results back.
TEST_F(PondNetworkRoadTest, TheAutomaticDesignShowsWhatItFound) {
  const std::string folder = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds");
  vb::ScreenDriver ui;
  ui::ModelmenuForm& m = NewNetwork(ui, {1});
  ScriptNewPond(ui, folder + "/auto.dat", {"自動"});
  ui.Click(m.Label1[4]);
  const Peaks entered = PeaksOf(1, 1);
  ui::AutoDesignPanel& a = m.AutoPanel;
  ASSERT_TRUE(a.Frame2.Visible());
  ui.Click(a.Option3);
  Release(ui, a.Option3);
  ui.Click(a.Command2);
  EXPECT_TRUE(ui.MessageTexts().empty()) << ui.MessageTexts()[0];
  EXPECT_EQ(model::PondAutoCalcState(1, 1), 2);
  EXPECT_EQ(a.Label47.Caption().rfind("□", 0), 0u) << a.Label47.Caption();
  EXPECT_EQ(a.Label34.Caption(), vb::Format(model::PondMaxLevel(1, 1, 1), model::LevelFormat.c_str()));
  EXPECT_NE(model::PondMaxLevel(1, 1, 1), entered.level);
  EXPECT_LE(model::PondMaxLevel(1, 1, 1), 12.0);  // under the spillway's sill
  EXPECT_TRUE(a.Printer3.Visible());
  EXPECT_GE(a.Printer3.PageCount(), 1);
  ui.SaveScreenshot(m, "autodesign_smallest_orifice");

  ui.Click(a.Option2);
  Release(ui, a.Option2);
  EXPECT_EQ(model::PondAutoCalcState(1, 1), 1);
  ExpectSame(entered, PeaksOf(1, 1), "after なし(解除)");
}

// A project opened, then 新規作成: a new network's pond is entered through its whole chain and
// computed, as after a fresh start.
TEST_F(PondNetworkRoadTest, NewAfterOpeningAProjectEntersANewPond) {
  const std::string folder = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds");
  vb::ScreenDriver ui;
  ui::ModelmenuForm& m = NewNetwork(ui, {1});
  ScriptNewPond(ui, folder + "/first.dat", PondEntry{"最初の池"});
  ui.Click(m.Label1[4]);
  SaveAndReopen(ui, m);
  ASSERT_GT(PeaksOf(1, 1).storage, 0);

  ui.ClearRecord();
  ui.AnswerYes();  // clear all data
  NewNetwork(ui, {1});
  ScriptNewPond(ui, folder + "/second.dat", PondEntry{"新しい池", 3});
  ui.Click(m.Label1[4]);
  for (const auto& t : ui.MessageTexts())
    if (t.find("消去") == std::string::npos) ADD_FAILURE() << "message: " << t;
  EXPECT_EQ(model::PondFileNames(1, 1), folder + "/second.dat");
  EXPECT_EQ(model::PondTitle(1, 1), "新しい池");
  EXPECT_GT(PeaksOf(1, 1).storage, 0);
}

}  // namespace
