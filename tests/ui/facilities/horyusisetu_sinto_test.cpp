/*
 * These tests open the pond facility form on a seeded model and check two things: what the
 * controls show while the form is up, and what the load has written back to the model afterwards.
 * Each test sets up the shared model state first, since the form takes its contents from there
 * when it opens. The lambda given to Open checks the controls, and the expectations after Open
 * check the model. Several tests open the form more than once, so whatever one load stores is the
 * starting point of the next.
 */
#include "ui/facilities/horyusisetu_sinto.h"

#include "facility_screen_fixture.h"

namespace facilitytest {
namespace {

TEST_F(FacilityScreenTest, EmptyPondOpensWithOneFacilityOneSectionAndDefaults) {
  // Facility 11 is the spillway and has its own fixed row, so the loop blanks all 11 facilities in
  // all 5 sections. Zero is what the load takes as not yet entered; a value left over here would
  // suppress the default checked below.
  for (int j = 1; j <= 11; ++j) {
    model::PondSillHeight(1, 1, j) = 0;
    for (int k = 1; k <= 5; ++k) {
      model::PondOutletType(1, 1, j, k) = 0;
      model::PondOutletWidth(1, 1, j, k) = 0;
      model::PondOutletHeight(1, 1, j, k) = 0;
    }
  }
  model::PondOutletCount(1, 1) = 0;
  model::PondCaseCount(1, 1) = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    EXPECT_EQ(f.Caption(), "pond.trv  放流施設");
    EXPECT_EQ(f.Combo3.Text(), " 1");
    EXPECT_EQ(f.Combo1.Text(), " 1");
    // The list offers 1 to 10 facilities; the spillway is not counted in it.
    EXPECT_EQ(f.Combo3.ListCount(), 10);
    EXPECT_EQ(f.Combo3.List(9), "10");
    EXPECT_TRUE(f.Label7.Visible());
    EXPECT_FALSE(f.Label8.Visible());
    EXPECT_EQ(f.Label7.BackColor(), vb::RGB(0, 255, 0));
    EXPECT_FALSE(f.Frame3.Visible());
    EXPECT_FALSE(f.Frame2.Visible());
    EXPECT_FALSE(f.Command2.Visible());
    EXPECT_EQ(f.Command20.Caption(), "前画面");
    // Three heading rows precede the 11 facilities, so facility j is in grid row j + 2: row 3
    // reads 1 and row 13 reads 11.
    EXPECT_EQ(f.fa.Rows(), 14);
    EXPECT_EQ(f.fa.Cols(), 36);
    EXPECT_EQ(f.fa.TextMatrix(3, 0), "1");
    EXPECT_EQ(f.fa.TextMatrix(13, 0), "11");
    EXPECT_EQ(f.fa.ColWidth(3), 5755);
    EXPECT_EQ(f.fa.Row(), 3);
    EXPECT_EQ(f.fa.Col(), 1);
    EXPECT_EQ(f.Combo2.List(0), "オリフィス呑口断面(矩形)");
    EXPECT_EQ(f.Combo2.ListCount(), 12);
    EXPECT_EQ(f.SelectedSheetIndex, 1);  // the stored code 0 is a rectangular orifice without the Fuji criterion
    EXPECT_EQ(f.Combo2.ListIndex(), 0);
    EXPECT_EQ(f.Combo4.Text(), "1倍");
    // The scroll range is the number of facilities plus one for the spillway: 1 + 1 = 2.
    EXPECT_EQ(f.VScroll1.Max(), 2);
    EXPECT_EQ(f.TypeListLast, 12);
    EXPECT_EQ(f.Text3.MaxLength(), 6);
    EXPECT_EQ(f.Text67.MaxLength(), 11);
    vb::ScreenDriver::SaveScreenshot(f, "horyusisetuSinto");
  });
  // Counts of 0 are raised to 1 by the load, so there is a facility and a section to show.
  EXPECT_EQ(model::PondOutletCount(1, 1), 1);
  EXPECT_EQ(model::PondCaseCount(1, 1), 1);
  EXPECT_EQ(model::PondFacilityName(1, 1, 1, 1), "施設-1");
  EXPECT_EQ(model::PondFacilityName(1, 1, 11, 1), "洪水吐");
  EXPECT_FLOAT_EQ(model::PondOutletWidth(1, 1, 11, 1), 10.0F);
  EXPECT_FLOAT_EQ(model::PondOutletHeight(1, 1, 11, 1), 9.9F);
  // Without the Fuji criterion the load turns a stored 0 into 1, the plain rectangular orifice.
  EXPECT_EQ(model::PondOutletType(1, 1, 1, 1), 1);
  EXPECT_EQ(model::PondOutletType(1, 1, 11, 1), 8);  // a spillway opens as a rectangular weir
  EXPECT_EQ(model::PondHasOutlets(1, 1), 0);
}

TEST_F(FacilityScreenTest, DefaultsReachEverySectionNamesOnlyTheFirst) {
  Orifices(2, 3);
  // Width is missing in section 2 only and height in section 3 only, which shows that each value
  // is filled by itself and in sections other than the one on screen.
  model::PondOutletWidth(1, 1, 11, 2) = 0;
  model::PondOutletHeight(1, 1, 11, 3) = 0;
  model::PondFacilityName(1, 1, 2, 1) = "既存";
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    EXPECT_TRUE(f.Label9.Visible());
    EXPECT_FALSE(f.Label10.Visible());
  });
  EXPECT_FLOAT_EQ(model::PondOutletWidth(1, 1, 11, 2), 10.0F);
  EXPECT_FLOAT_EQ(model::PondOutletHeight(1, 1, 11, 3), 9.9F);
  // Section 1 already had a height, so the default of 9.9 must not replace it.
  EXPECT_FLOAT_EQ(model::PondOutletHeight(1, 1, 11, 1), 1.0F);
  EXPECT_EQ(model::PondFacilityName(1, 1, 2, 1), "既存");
  EXPECT_EQ(model::PondFacilityName(1, 1, 1, 1), "施設-1");
  // Default names go to section 1 only; section 2 stays unnamed.
  EXPECT_EQ(model::PondFacilityName(1, 1, 1, 2), "");
}

TEST_F(FacilityScreenTest, FujiCriterionListsTheFujiOrificeFirst) {
  // With the criterion on, the list gains an entry at its head (13 instead of 12), so list
  // position equals type code. Otherwise position is code minus one.
  model::FujiOutletCriterion = 1;
  model::PondOutletType(1, 1, 1, 1) = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    EXPECT_EQ(f.Combo2.List(0), "雨降後のオリフィス高変更(富士市)");
    EXPECT_EQ(f.Combo2.ListCount(), 13);
    EXPECT_EQ(f.SelectedSheetIndex, 0);
    EXPECT_EQ(f.Combo2.ListIndex(), 0);
  });
  // Under this criterion 0 is a real type and must survive the load, unlike in the empty pond
  // above.
  EXPECT_EQ(model::PondOutletType(1, 1, 1, 1), 0);
}

TEST_F(FacilityScreenTest, LateralLayoutHasNoSectionsAndSixTypes) {
  Lateral(0);
  model::PondOutletType(1, 1, 1, 1) = 9;  // an infiltration pond the short list cannot show
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    EXPECT_TRUE(f.Frame2.Visible());
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_TRUE(f.Label35.Visible());
    EXPECT_FALSE(f.Combo1.Visible());
    EXPECT_FALSE(f.Label3.Visible());
    EXPECT_FALSE(f.Label12.Visible());
    EXPECT_FALSE(f.Label7.Visible());
    EXPECT_FALSE(f.Command5.Visible());
    EXPECT_EQ(f.Combo3.Left(), 6120);
    EXPECT_EQ(f.TypeListLast, 6);
    EXPECT_EQ(f.Combo2.ListCount(), 6);
    EXPECT_EQ(f.Combo2.List(0), "オリフィス呑口断面(矩形)");
    // Code 9 lies beyond the six types listed, so nothing is selected instead of a wrong entry.
    EXPECT_EQ(f.Combo2.ListIndex(), -1);
    vb::ScreenDriver::SaveScreenshot(f, "horyusisetuSinto_lateral_none");
    // Choosing Option1 brings up the grid and sets PondHasOutlets to 1, which is checked after the
    // form closes.
    ui.Click(f.Option1);
    EXPECT_TRUE(f.fa.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "horyusisetuSinto_lateral");
  });
  EXPECT_EQ(model::PondHasOutlets(1, 1), 1);

  model::DesignMode = 2;  // the same kind in TARVO1: the normal layout
  Open(ui, [&](HoryusisetuSintoForm& f) {
    EXPECT_FALSE(f.Frame2.Visible());
    EXPECT_TRUE(f.Combo1.Visible());
  });
  // Loading in the normal layout resets the flag to 0, although the lateral layout had just set it
  // to 1.
  EXPECT_EQ(model::PondHasOutlets(1, 1), 0);
}

// A river formula with no circular case shows this pond's circles converted and fixed; the data's
// choice, which every other pond follows and the file saves, is never written by the load.
TEST_F(FacilityScreenTest, RiverLevelFixesTheCircleTreatmentOfItsOwnPondOnly) {
  struct Case {
    const char* name;
    vb::Integer considered, effect, formula;
    bool fixed;
  };
  // The circles are fixed only if the river is considered (1), affects this pond (1) and the
  // formula is not 2. The last three rows each break one of these conditions.
  const Case cases[] = {
      {"sluice formula", 1, 1, 1, true},
      {"Mie formula", 1, 1, 3, true},
      {"submerged orifice formula: circles allowed", 1, 1, 2, false},
      {"river considered, not at this pond", 1, 2, 1, false},
      {"river not considered", 2, 1, 1, false},
  };
  vb::ScreenDriver ui;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    model::RiverLevelConsidered = k.considered;
    model::PondRiverLevelEffect(1, 1) = k.effect;
    model::RiverDischargeFormula = k.formula;
    // The stored choice is the opposite of what a fixed pond shows, so a load that wrote the
    // displayed value back would be caught after Open.
    model::CircularOrifice = 2;
    Open(ui, [&](HoryusisetuSintoForm& f) {
      EXPECT_EQ(f.Option31.Value(), k.fixed);
      EXPECT_EQ(f.Option32.Value(), !k.fixed);
      EXPECT_EQ(f.Option31.Enabled(), !k.fixed);
      EXPECT_EQ(f.Option32.Enabled(), !k.fixed);
    });
    EXPECT_EQ(model::CircularOrifice, 2);
  }

  // A choice of 0 means none has been made. The load then takes the default, here 2, and this time
  // does store it.
  model::RiverLevelConsidered = 0;
  model::CircularOrifice = 0;
  model::DefaultCircularOrifice = 2;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    EXPECT_TRUE(f.Option32.Value());
    EXPECT_TRUE(f.Option32.Enabled());
  });
  EXPECT_EQ(model::CircularOrifice, 2);
}

TEST_F(FacilityScreenTest, ToolResultShowsOnceAfterTheToolReturns) {
  struct Case {
    vb::Integer caller, shape;
    std::string label34, label36, label37;
  };
  // Caller 4 brings back an orifice: height and width for shape 1, only the height as a diameter
  // for shape 2. Caller 7 brings back a discharge, padded to eight characters. Caller 0 shows
  // nothing, even with a shape set.
  const Case cases[] = {
      {4, 1, "縦 0.450", "横 1.200", ""},
      {4, 2, "φ  0.450", "", ""},
      {7, 0, "", "", "   0.025"},
      {0, 1, "", "", ""},
  };
  vb::ScreenDriver ui;
  for (const Case& c : cases) {
    // All results are filled in on every pass, so a label shown for the wrong caller would have a
    // value to show.
    model::ToolCallerCode = c.caller;
    model::OrificeShape = c.shape;
    model::OrificeHeight = 0.45;
    model::OrificeWidth = 1.2;
    model::InfilDesignQ = 0.025;
    Open(ui, [&](HoryusisetuSintoForm& f) {
      // A hidden label counts as empty, whatever caption it still holds.
      EXPECT_EQ(f.Label34.Visible() ? f.Label34.Caption() : "", c.label34) << c.caller;
      EXPECT_EQ(f.Label36.Visible() ? f.Label36.Caption() : "", c.label36) << c.caller;
      EXPECT_EQ(f.Label37.Visible() ? f.Label37.Caption() : "", c.label37) << c.caller;
    });
    // The load clears the caller code, so opening the form again does not repeat the result.
    EXPECT_EQ(model::ToolCallerCode, 0);
  }
}

}  // namespace
}  // namespace facilitytest
