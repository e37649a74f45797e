/*
 * These tests work the facility form as a user does, with clicks, list choices, scrolling and
 * typing in the grid, and check that each action reaches the shared model. Most act inside the
 * lambda given to Open and read the model there or after the form has closed. The last one uses
 * the name that Open returns to see which screen a button leads to.
 */
#include "facility_screen_fixture.h"

#include <string>

#include "engine/facility_grid_columns.h"

namespace facilitytest {
namespace {

TEST_F(FacilityScreenTest, CountsAndSectionsPutTheScreenOnSectionOne) {
  Orifices(2, 3);
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    ui.Click(f.Label9);
    EXPECT_EQ(model::OutletScreenCase, 3);
    // List positions start at 0, so position 2 means three facilities. Changing the count also
    // returns the screen from section 3 to section 1.
    ui.Choose(f.Combo3, 2);  // three facilities
    EXPECT_EQ(model::PondOutletCount(1, 1), 3);
    EXPECT_EQ(f.VScroll1.Max(), 4);
    EXPECT_EQ(model::OutletScreenCase, 1);
    ui.Click(f.Command7);
    // Scroll positions run through the facilities and end at the spillway. With three facilities
    // position 4 is the spillway, so the selected facility is 11, not 4, while the label still
    // reads No4.
    ui.Scroll(f.VScroll1, 4);
    EXPECT_EQ(f.SelectedFacility, 11);
    EXPECT_EQ(f.Label54.Caption(), "No4");
    // Position 1 means two sections, so the third section's label disappears.
    ui.Choose(f.Combo1, 1);
    EXPECT_TRUE(f.Label7.Visible());
    EXPECT_TRUE(f.Label8.Visible());
    EXPECT_FALSE(f.Label9.Visible());
  });
  EXPECT_EQ(model::PondCaseCount(1, 1), 2);
}

TEST_F(FacilityScreenTest, OutletsNoneThenYesLeaveOneSection) {
  Lateral(1);
  Orifices(2, 3);
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    // Choosing no outlets drops the section count to 0 and hides the grid. Choosing outlets again
    // starts from one section, not the three there were before.
    ui.Click(f.Option2);
    EXPECT_EQ(model::PondCaseCount(1, 1), 0);
    EXPECT_FALSE(f.fa.Visible());
    EXPECT_FALSE(f.Command7.Visible());
    ui.Click(f.Option1);
    EXPECT_TRUE(f.fa.Visible());
    EXPECT_FALSE(f.Command5.Visible());
  });
  EXPECT_EQ(model::PondCaseCount(1, 1), 1);
  EXPECT_FLOAT_EQ(model::PondOutletWidth(1, 1, 1, 1), 0.3F);
}

TEST_F(FacilityScreenTest, TypeListChoiceStoresTheCodeOfItsPosition) {
  struct Case {
    vb::Integer fuji, kind, mode;
    vb::Integer stored;
  };
  // The first list entry stores 1 normally and 0 under the Fuji criterion. In the last case the
  // criterion is on but the pond is lateral, whose list has no Fuji entry, so the first position
  // stores 1 again.
  const Case cases[] = {{0, 1, 2, 1}, {1, 1, 2, 0}, {1, 11, 1, 1}};
  for (const Case& c : cases) {
    model::FujiOutletCriterion = c.fuji;
    model::PondDesignKind(1, 1) = c.kind;
    model::DesignMode = c.mode;
    // A lateral pond without outlets hides Command7, which the test has to click.
    model::PondHasOutlets(1, 1) = 1;
    // The starting code 4 is none of the expected results, so a choice that stored nothing would
    // fail.
    model::PondOutletType(1, 1, 1, 1) = 4;
    vb::ScreenDriver ui;
    Open(ui, [&](HoryusisetuSintoForm& f) {
      ui.Click(f.Command7);
      ui.Choose(f.Combo2, 0);
    });
    EXPECT_EQ(model::PondOutletType(1, 1, 1, 1), c.stored) << c.fuji << " " << c.kind;
  }
}

// A new type brings its own value range: the sheet shows the coefficients the row keeps after the
// switch, not those the old type had.
TEST_F(FacilityScreenTest, SheetShowsTheCoefficientsKeptAfterATypeSwitch) {
  struct Case {
    const char* how;
    bool throughGrid;
  };
  // The type can be changed from the sheet's list or by typing its name in the grid; both ways
  // must leave the same coefficients.
  for (const Case& c : {Case{"type list", false}, Case{"grid", true}}) {
    SCOPED_TRACE(c.how);
    Orifices(2, 1);
    vb::ScreenDriver ui;
    Open(ui, [&](HoryusisetuSintoForm& f) {
      ui.Click(f.Command7);
      if (c.throughGrid) TypeCell(ui, f, 3, engine::kFacilityTypeCol, "オリフィス呑口断面(円形)");
      else ui.Choose(f.Combo2, 1);  // the circular orifice
      // If the type did not change, the coefficient checks below would mean nothing, so the lambda
      // stops here.
      ASSERT_EQ(model::PondOutletType(1, 1, 1, 1), 2);
      EXPECT_FLOAT_EQ(model::PondOutletC2(1, 1, 1, 1), 0.6F);
      EXPECT_TRUE(f.Text17.Visible());
      // The texts are compared as numbers, so the way the decimals are written does not matter.
      EXPECT_DOUBLE_EQ(std::stod(f.Text17.Text()), 0.6) << f.Text17.Text();
      EXPECT_DOUBLE_EQ(std::stod(f.Text16.Text()), 0.6) << f.Text16.Text();
    });
  }
}

TEST_F(FacilityScreenTest, SheetSettingsAreStoredForTheSheetFacility) {
  model::PondOutletType(1, 1, 2, 1) = 5;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    // Grid row 4 is facility 2, so the settings that follow must be stored for facility 2.
    ClickCell(ui, f.fa, 4, 2);
    ui.Click(f.Option6);
    EXPECT_EQ(model::PondOutletInfilFaces(1, 1, 2, 1), 4);
    ui.Click(f.Check1);
    EXPECT_EQ(model::PondOutletExtraHead(1, 1, 2, 1), 1);
    // The check box is stored as 1 when on and 2 when off, not as 0.
    ui.Click(f.Check1);
    EXPECT_EQ(model::PondOutletExtraHead(1, 1, 2, 1), 2);
    // The type is changed directly in the model while the form is open; the click on facility 1's
    // row then moves the sheet to that facility.
    model::PondOutletType(1, 1, 1, 1) = 2;
    ClickCell(ui, f.fa, 3, 2);
    ui.Click(f.Option32);
    EXPECT_EQ(model::CircularOrifice, 2);
    EXPECT_EQ(f.Label64.Caption(), "微小ｵﾘﾌｨｽの流量係数(C2)                一般にC2=0.6");
    // The stored scale is the list position plus one: position 2 gives 3.
    ui.Choose(f.Combo4, 2);
    EXPECT_EQ(f.SheetPrintScale, 3);
    ui.Click(f.Command6);
    EXPECT_FALSE(f.Frame3.Visible());
  });
}

TEST_F(FacilityScreenTest, ClearingEmptiesEveryValueButKeepsTheCounts) {
  Orifices(4, 2);
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    ui.Click(f.Command10);
    EXPECT_TRUE(ui.MessageTexts().empty());
    EXPECT_EQ(f.fa.TextMatrix(4, 1), "");
    EXPECT_EQ(f.fa.TextMatrix(4, 0), "2");
  });
  EXPECT_EQ(model::PondOutletCount(1, 1), 4);
  EXPECT_EQ(model::PondCaseCount(1, 1), 2);
  // All 11 facilities and 5 sections are checked, not just the 4 and 2 in use. Type is the
  // exception to zero: it becomes 1, even for the spillway.
  for (int j = 1; j <= 11; ++j) {
    EXPECT_EQ(model::PondSillHeight(1, 1, j), 0);
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(model::PondOutletType(1, 1, j, k), 1);
      EXPECT_EQ(model::PondOutletWidth(1, 1, j, k), 0);
      EXPECT_EQ(model::PondFacilityCoef(1, 1, j, k), 0);
    }
  }
  // Names are not left blank in section 1: they return to the defaults.
  EXPECT_EQ(model::PondFacilityName(1, 1, 4, 1), "施設-4");
  EXPECT_EQ(model::PondFacilityName(1, 1, 11, 1), "洪水吐");
  EXPECT_EQ(model::PondFacilityName(1, 1, 1, 2), "");
}

TEST_F(FacilityScreenTest, InletToolFillsOnlyItsEmptyInputsAndComesBack) {
  // Zero marks a tool input as empty, so all five are cleared to let the button fill them.
  model::OrificeHwl = 0;
  model::OrificeSillHeight = 0;
  model::OrificeAllowableQ = 0;
  model::OrificeC1 = 0;
  model::OrificeShape = 0;
  model::PondAllowableDischarge(1, 1) = 0.5F;
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](HoryusisetuSintoForm& f) { ui.Click(f.Command3); }), "Oorfis");
  EXPECT_EQ(model::OrificeHwl, 12);  // the spillway's sill
  EXPECT_EQ(model::OrificeSillHeight, 10);
  EXPECT_FLOAT_EQ(static_cast<float>(model::OrificeAllowableQ), 0.5F);
  EXPECT_EQ(model::OrificeC1, 0.6);
  EXPECT_EQ(model::OrificeShape, 1);
  EXPECT_EQ(model::ToolCallerCode, 4);

  // The level is now set and differs from the spillway's sill of 13, so it would change visibly if
  // it were filled again. It stays 20 through Command5, which leads to the other tool and leaves
  // caller code 7.
  model::OrificeHwl = 20;
  model::PondSillHeight(1, 1, 11) = 13;
  EXPECT_EQ(Open(ui, [&](HoryusisetuSintoForm& f) { ui.Click(f.Command5); }), "Ssintoshurui");
  EXPECT_EQ(model::ToolCallerCode, 7);
  EXPECT_EQ(model::OrificeHwl, 20);
}

}  // namespace
}  // namespace facilitytest
