/*
 * Drives the pond input form with simulated clicks, keys and file dialogs, then checks what it
 * leaves in the global model state. Apart from a plain table check of version classes, the tests
 * set their starting values in that state, show the form through one helper that also closes it,
 * and look at controls inside the script and at model values afterwards. The state outlives a
 * showing, so a second showing in the same test starts from what the first one stored.
 */
#include "ui/pond/z_input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/startup.h"
#include "app/screen_table.h"
#include "app/sekkeishurui.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "ui/pond/pond_network_fixture.h"

namespace {

using ::ui::ZInputForm;
using Strings = std::vector<std::string>;

// Starts from one pond with unset criteria and known defaults, so a test can tell a value the form
// filled in from one that was there before.
class ZInputTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    app::InstallModelServices();  // the readers' and writers' messages
    apptest::OnePond();
    model::CalcGroupKind = 1;
    model::CalcContext = 14;
    model::InputStartMode = 0;
    model::DataFileName.clear();
    model::TimeStepMinutes = 5;
    model::StorageTableOption = 1;
    model::OptionSetZero();
    model::GuidelineInfiltration = 0;
    // The expected results lean on these defaults. An unset river level or peak cut of 0 leaves
    // the form as 2, and the Kumamoto case gets its storage method 1 from here, so a change means
    // working out the cascade table again.
    model::DefaultGuidelineInfiltration = 2;
    model::DefaultPeakCutMethod = 2;
    model::DefaultRiverLevelConsidered = 2;
    model::DefaultRiverDischargeFormula = 1;
    model::DefaultStorageMethod = 1;
  }
  void TearDown() override {
    // Design mode is global and one test switches it to 1; without this reset later tests would
    // find three option groups fixed.
    model::DesignMode = 2;
    model::OptionSetZero();
    apptest::AppTest::TearDown();
  }
  // Opens the screen; the script leaves it or "前画面" does. The screen shown next, if any.
  std::string Open(vb::ScreenDriver& ui, const std::function<void(ZInputForm&)>& script) {
    // Cleared first, so that an empty result means no next screen was reported during this showing
    // and not a name left by an earlier one.
    ui::LastScreenName.clear();
    // Must be registered before the form is shown, because the next screen opens while the modal
    // call is still running. The handler records the name and unloads at once, which lets control
    // come back here.
    ui.OnModal<app::SekkeishuruiForm>([&](app::SekkeishuruiForm& s) {
      ui::LastScreenName = "Sekkeishurui";
      s.Unload();
    });
    ui.ShowModal<ZInputForm>(::ui::ZInput, [&](ZInputForm& f) {
      script(f);
      // A script that used an exit button has already unloaded the form. The other scripts leave
      // it open, and this click is what ends their modal showing.
      if (f.Loaded()) ui.Click(f.Command20);
    });
    return ui::LastScreenName;
  }
  // Copies a test data file byte for byte into the scratch folder under a new name and returns the
  // full path. The new name matters where a test expects it in the form's caption.
  std::string CopyData(const std::string& name, const std::string& as) {
    const std::string path = scratch_.MakeFolder("Ponds") + "/" + as;
    std::ifstream in(std::string(TARVO_TEST_DATA) + "/model/" + name, std::ios::binary);
    std::ofstream(path, std::ios::binary) << in.rdbuf();
    return path;
  }
};

TEST_F(ZInputTest, VersionClasses) {
  // The pairs pin the edges between classes: 3.52 still counts as 3.5 while 3.53 is already 4, and
  // 4.49 stays 4. A version of 6.5 belongs to no class and gives 0.
  const struct {
    float version, cls;
  } cases[] = {{6.02f, 6}, {3.52f, 3.5f}, {3.53f, 4}, {2.1f, 2}, {2.5f, 2.5f}, {5.5f, 5.5f}, {6.5f, 0}, {4.49f, 4}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(::ui::PondVersionClass(c.version), c.cls) << c.version;
}

TEST_F(ZInputTest, TitleFieldsOfTheFinalAndOfAnUpstreamPond) {
  model::PondTitle(1, 1) = "全体";
  vb::ScreenDriver ui;
  Open(ui, [&](ZInputForm& f) {
    EXPECT_EQ(f.Caption(), "厳密解法データ入力  ");
    EXPECT_EQ(f.Label7.Caption(), "全体のタイトル");
    EXPECT_TRUE(f.Text5.Visible());
    EXPECT_EQ(f.Text4.Text(), "全体");
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
    ui.Focus(f.Text4);
    ui.Retype(f.Text4, "調節池");
    // Return hands the focus on to the office name here; for the upstream pond below, where that
    // box is hidden, it goes straight to Command21.
    ui.Press(f.Text4, vb::vbKeyReturn);
    EXPECT_EQ(f.ActiveControl(), &f.Text5);
    ui.Type(f.Text5, "事務所");
    ui.Press(f.Text5, vb::vbKeyReturn);
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
    vb::ScreenDriver::SaveScreenshot(f, "ZInput_final_pond");
  });
  EXPECT_EQ(model::PondTitle(1, 1), "調節池");
  EXPECT_EQ(model::PondOfficeName(1, 1), "事務所");
  EXPECT_EQ(model::InputStartMode, 1);
  // -1 is what leaving by the previous-screen button stores; going forward with Command21 stores
  // 0, as the navigation test shows.
  EXPECT_EQ(model::LeavingByButton, -1);

  // A pond upstream: its own name, no office, every criterion fixed but the modified RRL method.
  apptest::OnePondAStage(2, 1);
  Open(ui, [&](ZInputForm& f) {
    EXPECT_EQ(f.Label7.Caption(), "個々の流域(池)名");
    EXPECT_FALSE(f.Text5.Visible());
    EXPECT_FALSE(f.Label8.Visible());
    for (vb::OptionButton* o : {&f.Option5, &f.Option15, &f.Option14, &f.Option1, &f.Option13, &f.Option18,
                                &f.Option6, &f.Option7, &f.Option16})
      EXPECT_FALSE(o->Enabled()) << o->Name();
    EXPECT_TRUE(f.Option9.Enabled());
    ui.Click(f.Option9);
    ui.Focus(f.Text4);
    ui.Press(f.Text4, vb::vbKeyReturn);
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
    vb::ScreenDriver::SaveScreenshot(f, "ZInput_upstream_pond");
  });
  EXPECT_EQ(model::InflowFormula, 2);
}

// SETTEISET selects the options in order and each selection runs its rule.
TEST_F(ZInputTest, SetteisetCascades) {
  struct Case {
    const char* what;
    bool set;  // the data have criteria of their own
    // Values placed in the model before the form opens. With `set` false they count as unset and
    // are replaced, so an intensity of -1 with a default of 2 ends as 2.
    vb::Integer fuji, mie, inflow, river, formula, intensity, peakCut, storage, tableOption;
    vb::Integer defFuji, defMie, defInflow, defIntensity;
    // expected
    vb::Integer eFuji, eMie, eInflow, eRiver, eFormula, eIntensity, ePeakCut, eStorage, eGuideline;
    const char* facilityOption;  // "" none
  };
  // One case traced: the Mie formula starts with inflow 1, river level 1 and discharge formula 2.
  // The form keeps the river level but turns inflow into 0 and the discharge formula into 3, with
  // Option3 selected.
  const Case cases[] = {
      {"unset criteria take both defaults: no facility option", false, 0, 0, 0, 0, 0, -1, 0, 0, 1,
       1, 1, 0, 0, 1, 1, 0, 2, 0, 0, 2, 0, 2, ""},
      {"unset: the default inflow formula after the general criterion", false, 0, 0, 0, 0, 0, -1, 0, 0, 1,
       0, 0, 1, 2, 0, 0, 1, 2, 0, 2, 2, 0, 2, "Option5"},
      {"the data's general criterion and rational formula survive the defaults", true, 0, 0, 0, 2, 0, 0, 2, 0, 1,
       1, 0, 1, 0, 0, 0, 0, 2, 0, 0, 2, 0, 2, "Option5"},
      {"Fuji criterion keeps the triangular unit hydrograph", true, 1, 0, 1, 2, 0, 1, 2, 0, 1,
       0, 0, 0, 0, 1, 0, 1, 2, 0, 1, 2, 0, 2, "Option4"},
      {"the Mie formula forces the rational formula and its river formula", true, 0, 1, 1, 1, 2, 0, 2, 0, 1,
       0, 0, 0, 0, 0, 1, 0, 1, 3, 0, 2, 0, 2, "Option3"},
      {"river level and the general criterion: the submerged orifice formula", true, 0, 0, 0, 1, 0, 0, 2, 0, 1,
       0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 2, 0, 2, "Option5"},
      {"Kumamoto peak cut takes the default storage method", true, 0, 0, 0, 2, 0, 3, 1, 0, 2,
       0, 0, 0, 1, 0, 0, 0, 2, 0, 1, 1, 1, 1, "Option5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This flag decides what a zero means. In the third case it is 1, so a Fuji criterion of 0
    // stays 0 against a default of 1; in the first it is 0 and the same zero becomes 1.
    model::SpecialCriteriaSet = c.set ? 1 : 0;
    model::FujiOutletCriterion = c.fuji;
    model::MieFlowFormula = c.mie;
    model::MieRainPatternUse = 0;
    model::InflowFormula = c.inflow;
    // Every input is written again for each case, because the previous showing stored its own
    // results in these same globals.
    model::RiverLevelConsidered = c.river;
    model::RiverDischargeFormula = c.formula;
    model::IntensityStandard = c.intensity;
    model::PeakCutMethod = c.peakCut;
    model::StorageMethod = c.storage;
    // Option 2 makes guideline infiltration end as 1 in the last case, although its default is 2;
    // the cases with option 1 end as 2.
    model::StorageTableOption = c.tableOption;
    model::GuidelineInfiltration = 0;
    model::DefaultFujiOutletCriterion = c.defFuji;
    model::DefaultMieFlowFormula = c.defMie;
    model::DefaultInflowFormula = c.defInflow;
    model::DefaultIntensityStandard = c.defIntensity;
    vb::ScreenDriver ui;
    Open(ui, [&](ZInputForm& f) {
      EXPECT_EQ(f.Option5.Value(), std::string(c.facilityOption) == "Option5");
      EXPECT_EQ(f.Option4.Value(), std::string(c.facilityOption) == "Option4");
      EXPECT_EQ(f.Option3.Value(), std::string(c.facilityOption) == "Option3");
      // The position in this array is the stored inflow formula: 0 is Option15, 1 is Option14 and
      // 2 is Option9.
      vb::OptionButton* inflow[] = {&f.Option15, &f.Option14, &f.Option9};
      EXPECT_TRUE(inflow[c.eInflow]->Value());
      EXPECT_TRUE(f.Option14.Enabled());  // step 6 enables it again after the Mie formula
      EXPECT_EQ(f.Frame14.Visible(), c.eRiver == 1);
      EXPECT_EQ(f.Frame10.Visible(), c.ePeakCut == 1);
      EXPECT_EQ(f.Option7.Value(), c.eGuideline == 1);
    });
    EXPECT_EQ(model::FujiOutletCriterion, c.eFuji);
    EXPECT_EQ(model::MieFlowFormula, c.eMie);
    EXPECT_EQ(model::MieRainPatternUse, c.eMie == 1 ? 1 : 2);
    EXPECT_EQ(model::InflowFormula, c.eInflow);
    EXPECT_EQ(model::RiverLevelConsidered, c.eRiver);
    EXPECT_EQ(model::RiverDischargeFormula, c.eFormula);
    EXPECT_EQ(model::IntensityStandard, c.eIntensity);
    EXPECT_EQ(model::PeakCutMethod, c.ePeakCut);
    EXPECT_EQ(model::StorageMethod, c.eStorage);
    EXPECT_EQ(model::GuidelineInfiltration, c.eGuideline);
    // Holds for the unset cases too: showing the form turns the criteria into the data's own, so
    // defaults are not applied a second time.
    EXPECT_EQ(model::SpecialCriteriaSet, 1);
  }
}

TEST_F(ZInputTest, AChoiceOfZeroSurvivesTheNextShowing) {
  // Both defaults are 1 so that they differ from the zeros chosen below; equal values could not
  // show whether a choice had been overwritten.
  model::DefaultInflowFormula = 1;
  model::DefaultFujiOutletCriterion = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](ZInputForm& f) {
    EXPECT_TRUE(f.Option14.Value());
    ui.Click(f.Option5);
    ui.Click(f.Option15);
  });
  EXPECT_EQ(model::InflowFormula, 0);
  Open(ui, [&](ZInputForm& f) {
    EXPECT_TRUE(f.Option15.Value());
    EXPECT_TRUE(f.Option5.Value());
  });
  EXPECT_EQ(model::InflowFormula, 0);
  EXPECT_EQ(model::FujiOutletCriterion, 0);
  // The main window's reset makes them unset again.
  model::OptionSetZero();
  // With the flag reset, the stored zeros count as unset and both defaults of 1 come back.
  Open(ui, [&](ZInputForm& f) { EXPECT_TRUE(f.Option4.Value()); });
  EXPECT_EQ(model::InflowFormula, 1);
}

TEST_F(ZInputTest, TarvoTwoFixesThreeGroups) {
  model::DesignMode = 1;
  // The three starting values are the opposite of what the mode fixes: 1, 1 and 2 must come out as
  // 2, 2 and 1.
  model::PeakCutMethod = 1;
  model::RiverLevelConsidered = 1;
  model::GuidelineInfiltration = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](ZInputForm& f) {
    for (vb::OptionButton* o : {&f.Option1, &f.Option2, &f.Option18, &f.Option19, &f.Option6, &f.Option7})
      EXPECT_FALSE(o->Enabled()) << o->Name();
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_TRUE(f.Option18.Value());
    EXPECT_TRUE(f.Option7.Value());
  });
  EXPECT_EQ(model::RiverLevelConsidered, 2);
  EXPECT_EQ(model::PeakCutMethod, 2);
  EXPECT_EQ(model::GuidelineInfiltration, 1);
}

TEST_F(ZInputTest, GuidelineInfiltrationNeedsTheExactCalculation) {
  vb::ScreenDriver ui;
  Open(ui, [&](ZInputForm& f) {
    // Changed after the form has opened, so the rule is tested on the clicks and not on the
    // opening cascade. The click on Option6 does not hold: Option7 is selected again and the focus
    // moves to Command21.
    model::StorageTableOption = 2;
    ui.Click(f.Option7);
    ui.Click(f.Option6);
    EXPECT_TRUE(f.Option7.Value());
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
  });
  EXPECT_EQ(model::GuidelineInfiltration, 1);
  EXPECT_EQ(ui.MessageTexts(), (Strings{::ui::kGuidelineNeedsNoTableMessage}));
}

TEST_F(ZInputTest, NavigationButtons) {
  vb::ScreenDriver ui;
  model::InflowFormula = 1;
  // Makes the inflow formula count as chosen, both the 1 here and the 0 set further down;
  // otherwise the default could replace it.
  model::SpecialCriteriaSet = 1;
  EXPECT_EQ(Open(ui, [&](ZInputForm& f) { ui.Click(f.Command21); }), "Sekkeishurui");
  // Going forward with inflow formula 1 raises the time step from 5 to 10, while formula 0 leaves
  // 5 alone. The step is therefore put back to 5 before the second run.
  EXPECT_EQ(model::TimeStepMinutes, 10);
  EXPECT_EQ(model::LeavingByButton, 0);
  EXPECT_EQ(model::CalcContext, 14);
  model::InflowFormula = 0;
  model::TimeStepMinutes = 5;
  EXPECT_EQ(Open(ui, [&](ZInputForm& f) { ui.Click(f.Command21); }), "Sekkeishurui");
  EXPECT_EQ(model::TimeStepMinutes, 5);
  // Zeroed so that the 1 found afterwards must come from leaving through Command4, which opens no
  // further screen.
  model::SkipNextRefresh = 0;
  EXPECT_EQ(Open(ui, [&](ZInputForm& f) { ui.Click(f.Command4); }), "");
  EXPECT_EQ(model::SkipNextRefresh, 1);
  EXPECT_EQ(model::LeavingByButton, -1);
}

TEST_F(ZInputTest, OpenReadsThePondAndNewInputClearsIt) {
  const std::string file = CopyData("pond_602.dat", "pond.dat");
  vb::ScreenDriver ui;
  ui.AnswerFile(file);
  Open(ui, [&](ZInputForm& f) {
    // Keys do not open: only the release of a mouse button does.
    ui.Focus(f.Command6);
    ui.Press(f.Command6, vb::vbKeySpace);
    Release(ui, f.Command6);
    EXPECT_EQ(f.Caption(), "厳密解法データ入力  pond.dat");
    EXPECT_EQ(f.Frame1.Caption(), "Ver6");
    EXPECT_EQ(f.Text4.Text(), "池その1");
    // The dark background marks the button used last: Command6 after opening, Command7 after new
    // input.
    EXPECT_EQ(f.Command6.BackColor(), vb::QBColor(8));
    // Shows that the file did fill the level table, so the zero row counts at the end prove a
    // clearing.
    EXPECT_GT(model::PondHfvInputRows(1, 1), 0);
    vb::ScreenDriver::SaveScreenshot(f, "ZInput_opened");
    Release(ui, f.Command7);
    EXPECT_EQ(f.Caption(), "厳密解法データ入力");
    EXPECT_EQ(f.Text4.Text(), "");
    // The version caption stays as it was, although the pond's stored data version goes back to 0.
    EXPECT_EQ(f.Frame1.Caption(), "Ver6");
    EXPECT_EQ(f.ActiveControl(), &f.Text4);
    EXPECT_EQ(f.Command7.BackColor(), vb::QBColor(8));
  });
  // New input empties the current data file name but keeps the pond's own file name.
  EXPECT_EQ(model::PondFileNames(1, 1), file);
  EXPECT_EQ(model::DataFileName, "");
  EXPECT_EQ(model::InputStartMode, 2);
  EXPECT_EQ(model::PondTitle(1, 1), "");
  EXPECT_EQ(model::PondCatchmentArea(1, 1), 0);
  EXPECT_EQ(model::PondOutletCount(1, 1), 0);
  EXPECT_EQ(model::PondDataVersion(1, 1), 0);
  // the row counts of the level tables go with their rows
  EXPECT_EQ(model::PondHfvInputRows(1, 1), 0);
  EXPECT_EQ(model::PondHfvRecalcRows(1, 1), 0);
  EXPECT_EQ(model::PondHfvRecalcRowsPlusOne(1, 1), 0);
}

TEST_F(ZInputTest, NewInputClearsTheWholeRoutingTable) {
  // Rows 150 and 120 are filled by hand with no row count set, so a clearing that stopped at a
  // counted number of rows would leave them behind.
  model::PondRouteLevel(1, 1, 150) = 12;
  model::PondRouteVolume(1, 1, 120) = 900;
  model::PondFileNames(1, 1) = "/ponds/a.dat";
  vb::ScreenDriver ui;
  Open(ui, [&](ZInputForm& f) { Release(ui, f.Command7); });
  EXPECT_EQ(model::PondRouteLevel(1, 1, 150), 0);
  EXPECT_EQ(model::PondRouteVolume(1, 1, 120), 0);
  EXPECT_EQ(model::PondFileNames(1, 1), "/ponds/a.dat");
}

TEST_F(ZInputTest, ARefusedFileNamesNothing) {
  // A hydrograph file offered where a pond file is expected: the reader reports it once, and the
  // title and both file names keep their earlier values.
  const std::string wrong = CopyData("h1.hdg", "flood.hdg");
  model::PondFileNames(1, 1) = "/ponds/a.dat";
  model::DataFileName = "/ponds/a.dat";
  model::PondTitle(1, 1) = "前の池";
  vb::ScreenDriver ui;
  ui.AnswerFile(wrong);
  Open(ui, [&](ZInputForm& f) {
    Release(ui, f.Command6);
    EXPECT_EQ(f.Text4.Text(), "前の池");
    EXPECT_EQ(f.Caption(), "厳密解法データ入力  a.dat");
  });
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_EQ(model::PondFileNames(1, 1), "/ponds/a.dat");
  EXPECT_EQ(model::DataFileName, "/ponds/a.dat");
  // A cancelled dialog changes nothing but the start mode and the buttons' marks.
  model::InputStartMode = 2;
  // With the dialog cancelled the start mode still goes from 2 to 1, while the title stays.
  ui.CancelFile();
  Open(ui, [&](ZInputForm& f) { Release(ui, f.Command6); });
  EXPECT_EQ(model::InputStartMode, 1);
  EXPECT_EQ(model::PondTitle(1, 1), "前の池");
}

}  // namespace
