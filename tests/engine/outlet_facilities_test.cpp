/*
 * Exercises how a pond's outlet facilities are entered, checked and edited through the engine's
 * global arrays. Each test starts from the fixture's complete orifice in slot 1 and spillway in
 * slot 11, changes a few fields, calls the engine, then reads the returned messages and the same
 * arrays. CheckOutletInput writes as well as reads: it clears unused fields and sets
 * SuppressFieldChecks, so the order of calls within a test matters. Two derived fixtures reuse
 * this start for the cell rules and for texts stored through the grid.
 */
#include "engine/outlet_facilities.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/facility_grid.h"
#include "engine_fixture.h"
#include "model/tool_record_data.h"

namespace enginetest {
namespace {

using Kind = OutletCheckResult::Kind;

// Holds one case of one pond that passes CheckOutletInput as it stands, so a test that spoils one
// field can put the result down to that field.
class OutletFacilities : public PondFixture {
 protected:
  void SetUp() override {
    PondFixture::SetUp();
    SuppressFieldChecks = 0;
    GridCurrentRow = 0;
    OutletScreenCase = 1;
    PondOutletCount(1, 1) = 1;
    PondCaseCount(1, 1) = 1;
    Orifice(1, 1, 10.0);
    Spillway(1, 12.0);
  }
  // A complete rectangular orifice in slot j of case k.
  void Orifice(Integer j, Integer k, double sill) {
    // The sill has no case index. Entering the same slot for case 2 or 3 therefore sets the one
    // sill shared by the whole pond again.
    PondSillHeight(1, 1, j) = sill;
    PondOutletType(1, 1, j, k) = 1;
    PondOutletWidth(1, 1, j, k) = 0.3F;
    PondOutletHeight(1, 1, j, k) = 0.2F;
    PondFacilityCoef(1, 1, j, k) = 0.6;
    PondOutletC2(1, 1, j, k) = 0.1F;
  }
  // The spillway goes to slot 11 even when the pond has a single facility, so a test may raise the
  // facility count without moving it. No height is entered, and the check accepts a type 7
  // spillway that way.
  void Spillway(Integer k, double sill) {
    PondSillHeight(1, 1, 11) = sill;
    PondOutletType(1, 1, 11, k) = 7;
    PondOutletWidth(1, 1, 11, k) = 5;
    PondOutletC2(1, 1, 11, k) = 1.8F;
    PondOutletSlope(1, 1, 11, k) = 0.5F;
  }
  void Lateral(Integer hasOutlets) {
    DesignMode = 1;
    // The outlet values are entered after the arrays are dimensioned for the new DesignMode, so
    // the tests do not rely on what DimensionPondArrays leaves in them.
    DimensionPondArrays();
    PondDesignKind(1, 1) = 11;
    PondHasOutlets(1, 1) = hasOutlets;
    PondOutletCount(1, 1) = 1;
    PondCaseCount(1, 1) = 1;
    Orifice(1, 1, 10.0);
    Spillway(1, 12.0);
    // Equal to the spillway sill entered just above, so a lateral pond starts in agreement with
    // its channel and a test only has to move the sill.
    PondChannelHwl(1, 1) = 12.0;
  }
};

TEST_F(OutletFacilities, CompleteFacilitiesPass) {
  // Starts at 1 so that the 0 expected afterwards must come from the passing check itself.
  SuppressFieldChecks = 1;
  EXPECT_EQ(CheckOutletInput().kind, Kind::Pass);
  EXPECT_EQ(SuppressFieldChecks, 0);
}

TEST_F(OutletFacilities, FacilityCountOutsideOneToTenIsRefusedOnceWithItsMessage) {
  // The two counts nearest the accepted range, one on each side.
  for (Integer n : {0, 11}) {
    PondOutletCount(1, 1) = n;
    // The refusal of the first count leaves the flag at 1. Without this reset the second count
    // would be refused with an empty message.
    SuppressFieldChecks = 0;
    OutletCheckResult r = CheckOutletInput();
    EXPECT_EQ(r.kind, Kind::Refused);
    EXPECT_EQ(r.message, "放流施設数は\r\n１～１0の整数値を入力のこと");
    EXPECT_EQ(SuppressFieldChecks, 1);
    // With the flag still at 1 the count is refused again, but the text is not repeated.
    r = CheckOutletInput();  // the count field has shown it meanwhile
    EXPECT_EQ(r.kind, Kind::Refused);
    EXPECT_EQ(r.message, "");
  }
}

TEST_F(OutletFacilities, SillOrder) {
  // Equal neighbours are in order: 10.0, 10.0, 10.5 and a spillway at 10.5 pass. Lowering the
  // spillway to 10.49 puts it 0.01 below the third facility, which is a fault.
  PondOutletCount(1, 1) = 3;
  Orifice(2, 1, 10.0);
  Orifice(3, 1, 10.5);
  Spillway(1, 10.5);
  EXPECT_EQ(CheckOutletInput().kind, Kind::Pass);
  PondSillHeight(1, 1, 11) = 10.49;
  const OutletCheckResult r = CheckOutletInput();
  EXPECT_EQ(r.kind, Kind::FieldFaults);
  EXPECT_EQ(r.message, "敷高:× ");
  EXPECT_EQ(OutletSillOrderError, 1);
}

TEST_F(OutletFacilities, MarksOfOneCaseStandInFieldOrder) {
  // A trench without width, length and porosity, under a rectangular spillway.
  PondOutletType(1, 1, 11, 1) = 1;
  // For a trench the length and slope fields carry the total length and the porosity. Neither is
  // entered here, so with the zero width three marks are expected.
  PondOutletType(1, 1, 1, 1) = 5;
  PondOutletWidth(1, 1, 1, 1) = 0;
  PondOutletHeight(1, 1, 1, 1) = 1;
  OutletCheckResult r = CheckOutletInput();
  EXPECT_EQ(r.message, "幅･径:× 全長Lm:× 空隙率:× ");
  // Only the width is mended, so its mark goes and the other two stay in the same order. Unlike a
  // refused count, field faults are listed again on every call here, although the flag stands at
  // 1.
  PondOutletWidth(1, 1, 1, 1) = 1;
  r = CheckOutletInput();
  EXPECT_EQ(r.message, "全長Lm:× 空隙率:× ");
  EXPECT_EQ(SuppressFieldChecks, 1);
  // Once the slope column has a fault, every later slot of a sloped shape adds its mark.
  Spillway(1, 12.0);
  // The slope of 0.5 passes in the plain fixture. It is marked here because the missing porosity
  // of slot 1 sits in the same field and was met first.
  EXPECT_EQ(CheckOutletInput().message, "全長Lm:× 空隙率:× 法勾配m2:×");
}

TEST_F(OutletFacilities, SeveralCasesAreSummarised) {
  // With one case the message lists the faulty fields. With several it names only the faulty
  // cases, and the field marks go to CaseIncompleteList under the case number.
  PondCaseCount(1, 1) = 3;
  for (Integer k = 1; k <= 3; ++k) {
    Orifice(1, k, 10.0);
    Spillway(k, 12.0);
  }
  PondOutletC2(1, 1, 1, 2) = 0;
  EXPECT_EQ(CheckOutletInput().message, "No2断面不備 ");
  EXPECT_EQ(CaseIncompleteList(2), "C2､a:× ");
  // Case 2 is still faulty, so the summary now holds both case numbers in ascending order.
  PondOutletType(1, 1, 11, 3) = 3;  // not a spillway shape
  EXPECT_EQ(CheckOutletInput().message, "No2断面不備 No3断面不備 ");
  EXPECT_EQ(OutletCheckSummary, "No2断面不備 No3断面不備 ");
}

TEST_F(OutletFacilities, UnusedValuesAreClearedEvenWhenRefused) {
  PondOutletCount(1, 1) = 3;
  Orifice(2, 1, 10.2);
  // Shape 1 uses neither length nor slope, so both must be back at 0 after the check.
  PondOutletLength(1, 1, 1, 1) = 4;
  PondOutletSlope(1, 1, 1, 1) = 0.3F;
  // A pump keeps its stop level and Qo.
  PondSillHeight(1, 1, 3) = 10.5;
  PondOutletType(1, 1, 3, 1) = 4;
  PondOutletWidth(1, 1, 3, 1) = 1;
  // For a pump the height field holds the stop level and the coefficient field holds Qo. These two
  // survive, while width, C2, length and slope are cleared.
  PondOutletHeight(1, 1, 3, 1) = 10.6F;
  PondFacilityCoef(1, 1, 3, 1) = 0.05;
  PondOutletC2(1, 1, 3, 1) = 2;
  PondOutletLength(1, 1, 3, 1) = 3;
  PondOutletSlope(1, 1, 3, 1) = 1;
  // The zero width in slot 2 makes the check fail, which shows that the clearing does not depend
  // on a passing result.
  PondOutletWidth(1, 1, 2, 1) = 0;  // a fault elsewhere
  EXPECT_EQ(CheckOutletInput().message, "幅･径:× ");
  EXPECT_EQ(PondOutletLength(1, 1, 1, 1), 0);
  EXPECT_EQ(PondOutletSlope(1, 1, 1, 1), 0);
  EXPECT_EQ(PondOutletHeight(1, 1, 3, 1), 10.6F);
  EXPECT_EQ(PondFacilityCoef(1, 1, 3, 1), 0.05);
  EXPECT_EQ(PondOutletWidth(1, 1, 3, 1), 0);
  EXPECT_EQ(PondOutletC2(1, 1, 3, 1), 0);
  EXPECT_EQ(PondOutletLength(1, 1, 3, 1), 0);
  EXPECT_EQ(PondOutletSlope(1, 1, 3, 1), 0);
}

TEST_F(OutletFacilities, ConstantInfiltrationWithoutLevelLosesItsCoefficient) {
  PondOutletType(1, 1, 1, 1) = 3;
  PondOutletHeight(1, 1, 1, 1) = 0;
  PondOutletC2(1, 1, 1, 1) = 0.1F;
  // The check reports the missing level and also sets C2 to 0. That changes the input, so the
  // second call sees an outlet with neither value and passes.
  EXPECT_EQ(CheckOutletInput().message, "高さ､Wm､停止敷高:× ");
  EXPECT_EQ(PondOutletC2(1, 1, 1, 1), 0);
  EXPECT_EQ(CheckOutletInput().kind, Kind::Pass);
}

TEST_F(OutletFacilities, ShapeEightPassesAndShapeNineDoesNot) {
  PondOutletType(1, 1, 1, 1) = 8;
  EXPECT_EQ(CheckOutletInput().kind, Kind::Pass);
  PondOutletType(1, 1, 1, 1) = 9;
  EXPECT_EQ(CheckOutletInput().message, "形状:× ");
}

TEST_F(OutletFacilities, LateralPondSpillwayMeetsTheChannelHwl) {
  Lateral(1);
  PondDischargeToChannel(1, 1) = 2;
  // The sill may differ from the HWL of 12.0 by a little: 0.0004 passes and 0.0006 is refused, so
  // the limit lies between the two.
  PondSillHeight(1, 1, 11) = 12.0004;
  EXPECT_EQ(CheckOutletInput().kind, Kind::Pass);
  PondSillHeight(1, 1, 11) = 12.0006;
  const OutletCheckResult r = CheckOutletInput();
  EXPECT_EQ(r.kind, Kind::Refused);
  EXPECT_EQ(r.message, "HWLは\r\n河道条件等の入力で入力したHWLと同じにすること");
}

TEST_F(OutletFacilities, LateralPondOrificeNotBelowTheRiverBed) {
  Lateral(1);
  // Level with the orifice sill, which still passes. A sill of 9.999 is 0.001 below the bed and is
  // refused, but only while PondDischargeToChannel is 1; with 2 the same sill passes.
  PondRiverBedLevel(1, 1) = 10.0F;
  PondDischargeToChannel(1, 1) = 1;
  EXPECT_EQ(CheckOutletInput().kind, Kind::Pass);
  PondSillHeight(1, 1, 1) = 9.999;
  PondSillHeight(1, 1, 11) = 12;
  EXPECT_EQ(CheckOutletInput().message, "オリフィス敷高は\r\n河道敷高より大きくないと放流できません");
  PondDischargeToChannel(1, 1) = 2;
  EXPECT_EQ(CheckOutletInput().kind, Kind::Pass);
}

TEST_F(OutletFacilities, LateralPondWithoutOutletsClearsEverything) {
  Lateral(2);
  // Case 3 lies beyond the case count of 1, so this value shows that the clearing reaches cases
  // not in use.
  PondOutletType(1, 1, 1, 3) = 2;
  EXPECT_EQ(CheckOutletInput().kind, Kind::Pass);
  EXPECT_EQ(PondOutletCount(1, 1), 0);
  EXPECT_EQ(PondCaseCount(1, 1), 0);
  EXPECT_EQ(PondSillHeight(1, 1, 11), 0);
  EXPECT_EQ(PondOutletType(1, 1, 1, 3), 0);
}

TEST_F(OutletFacilities, InsertAndDeleteMoveEveryFieldOfEveryCase) {
  PondOutletCount(1, 1) = 2;
  Orifice(2, 1, 10.5);
  // The fields below belong to cases 2 to 5 although only one case is counted. An edit that moved
  // just the counted cases would leave them behind in slot 2.
  PondFacilityName(1, 1, 2, 3) = "B";
  PondOutletInfilFaces(1, 1, 2, 2) = 4;
  PondOutletPipeLength(1, 1, 2, 5) = 12;
  PondOutletRoughness(1, 1, 2, 4) = 0.013F;
  // Row 0 is taken as the first row: the insert opens slot 1 and leaves GridCurrentRow at 1. The
  // old slot 1 moves to 2 and the old slot 2 to 3.
  GridCurrentRow = 0;
  ASSERT_TRUE(InsertOutletSlot());
  EXPECT_EQ(GridCurrentRow, 1);
  EXPECT_EQ(PondOutletCount(1, 1), 3);
  EXPECT_EQ(PondSillHeight(1, 1, 1), 0);
  EXPECT_EQ(PondOutletType(1, 1, 1, 1), 0);
  EXPECT_EQ(PondSillHeight(1, 1, 3), 10.5);
  EXPECT_EQ(PondFacilityName(1, 1, 3, 3), "B");
  EXPECT_EQ(PondOutletInfilFaces(1, 1, 3, 2), 4);
  EXPECT_EQ(PondOutletPipeLength(1, 1, 3, 5), 12);
  EXPECT_EQ(PondOutletRoughness(1, 1, 3, 4), 0.013F);
  EXPECT_EQ(PondSillHeight(1, 1, 11), 12.0);  // the spillway never moves

  // Deleting the empty first row brings slot 3 back to slot 2. The slot given up at the end must
  // be emptied, or its old name and pipe length would return when the count is raised.
  GridCurrentRow = 1;
  ASSERT_TRUE(DeleteOutletSlot());
  EXPECT_EQ(PondOutletCount(1, 1), 2);
  EXPECT_EQ(PondFacilityName(1, 1, 2, 3), "B");
  EXPECT_EQ(PondFacilityName(1, 1, 3, 3), "");
  EXPECT_EQ(PondOutletPipeLength(1, 1, 3, 5), 0);
}

// A name the program gave by the row ("施設-1") follows its row through an insert or a delete by
// either grid, so that no two facilities share one; a typed name stays with its facility. (The
// orifice moved to row 2 kept "施設-1" beside a trench inserted above it, given "施設-1" too.)
TEST_F(OutletFacilities, GivenNamesFollowTheirRows) {
  for (bool facilityGrid : {false, true}) {
    SCOPED_TRACE(facilityGrid ? "infiltration grid" : "outlet grid");
    // An ASSERT inside a lambda leaves only the lambda, so after a failed edit the test still goes
    // on to the name checks.
    const auto edit = [facilityGrid](bool insert) {
      if (facilityGrid) ASSERT_EQ(InsertDeleteFacility(insert, !insert), FacilityRowEdit::Done);
      else ASSERT_TRUE(insert ? InsertOutletSlot() : DeleteOutletSlot());
    };
    // The second round runs on the same arrays, so the count and the names of the three slots are
    // put back before either grid edits them.
    PondOutletCount(1, 1) = 2;
    for (Integer j : {1, 2, 3})
      for (Long k = 1; k <= 2; ++k) PondFacilityName(1, 1, j, k) = "";
    // Only case 2 has a typed name, so the two cases show the two rules side by side after the
    // same edit.
    PondFacilityName(1, 1, 2, 2) = "放流管";
    SetDefaultFacilityNames(1);
    SetDefaultFacilityNames(2);
    GridCurrentRow = 1;
    edit(true);
    SetDefaultFacilityNames(1);
    SetDefaultFacilityNames(2);
    // After the insert above row 1, case 1 is simply numbered again by row. In case 2 the typed
    // name has moved from slot 2 to 3, and the new slot 2 takes the name of its row.
    const std::vector<std::vector<std::string>> inserted = {{"施設-1", "施設-2", "施設-3"}, {"施設-1", "施設-2", "放流管"}};
    for (Long k = 1; k <= 2; ++k)
      for (Integer j : {1, 2, 3}) EXPECT_EQ(PondFacilityName(1, 1, j, k), inserted[k - 1][j - 1]) << j << " " << k;
    GridCurrentRow = 1;
    // SetDefaultFacilityNames is not called after the delete, so the names expected below must be
    // right as soon as the edit returns.
    edit(false);
    EXPECT_EQ(PondFacilityName(1, 1, 1, 1), "施設-1");
    EXPECT_EQ(PondFacilityName(1, 1, 2, 1), "施設-2");
    EXPECT_EQ(PondFacilityName(1, 1, 2, 2), "放流管");
    EXPECT_EQ(PondFacilityName(1, 1, 11, 1), "洪水吐");
  }
}

TEST_F(OutletFacilities, InsertAndDeleteStayWithinTheTenSlots) {
  // GridCurrentRow counts from 1, so 11 is the spillway slot, which can be neither moved nor
  // removed. A full list of ten refuses an insert and an empty list refuses a delete, and both
  // leave the count as it was.
  GridCurrentRow = 11;  // after a commit on the spillway row
  EXPECT_FALSE(InsertOutletSlot());
  EXPECT_FALSE(DeleteOutletSlot());
  PondOutletCount(1, 1) = 10;
  GridCurrentRow = 3;
  EXPECT_FALSE(InsertOutletSlot());
  EXPECT_EQ(PondOutletCount(1, 1), 10);
  PondOutletCount(1, 1) = 0;
  GridCurrentRow = 0;
  EXPECT_FALSE(DeleteOutletSlot());
  EXPECT_EQ(PondOutletCount(1, 1), 0);
}

// The hydrograph-output choices go by item (the facilities, then the spillway and the peak cut):
// every way the facilities' rows change moves the choices with their rows; a new facility's is
// unset (the default of its kind).
TEST_F(OutletFacilities, OutputChoicesMoveWithTheirRows) {
  const struct {
    const char* edit;
    std::function<void()> run;
    std::vector<Integer> after;  // items 1 to 5
  } cases[] = {
      {"inserted above the second", [] { GridCurrentRow = 2; InsertOutletSlot(); }, {2, 0, 1, 1, 2}},
      {"the first deleted", [] { GridCurrentRow = 1; DeleteOutletSlot(); }, {1, 1, 2, 0, 0}},
      {"the count raised to four", [] { SetOutletCount(4); }, {2, 1, 0, 0, 1}},
      {"the count cut to one", [] { SetOutletCount(1); }, {2, 1, 2, 0, 0}},
  };
  for (const auto& c : cases) {
    // two facilities (not output, output), the spillway output and the peak cut not
    PondOutletCount(1, 1) = 2;
    // With two facilities, item 3 is the spillway and item 4 the peak cut. An insert above the
    // second gives 2, 0, 1, 1, 2: the new facility is unset and the last three items move up by
    // one. With four facilities the spillway is item 5 and the peak cut falls outside the five
    // items compared.
    const Integer before[] = {2, 1, 1, 2};
    // Items past the fourth are zeroed so that a longer list from the previous case cannot show up
    // in the next one.
    for (long k = 1; k <= model::kFacilitySlots; ++k) PondHydroOutputItems(1, 1, k) = k <= 4 ? before[k - 1] : 0;
    c.run();
    std::vector<Integer> now;
    for (long k = 1; k <= 5; ++k) now.push_back(PondHydroOutputItems(1, 1, k));
    EXPECT_EQ(now, c.after) << c.edit;
  }
}

TEST_F(OutletFacilities, InletToolDefaultsFillOnlyEmptyInputs) {
  OrificeHwl = 0;
  // Differs from the pond's orifice sill of 10.0, so a default written over an entered value would
  // be noticed.
  OrificeSillHeight = 9;
  OrificeAllowableQ = 0;
  OrificeC1 = 0;
  OrificeShape = 0;
  PondAllowableDischarge(1, 1) = 0.35F;
  FillInletToolDefaults();
  EXPECT_EQ(OrificeHwl, 12.0);
  EXPECT_EQ(OrificeSillHeight, 9);
  // the pond's Single as its digits give it, not 0.349999994039536
  EXPECT_EQ(OrificeAllowableQ, 0.35);
  EXPECT_EQ(OrificeC1, 0.6);
  EXPECT_EQ(OrificeShape, 1);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

class OutletCellRules : public OutletFacilities {};

// Halves go to the even number, so 2.5 gives 2 and 3.5 gives 4. A refused entry comes back as code
// 1. The last two cases lie outside the 16-bit range of -32768 to 32767 and must be refused rather
// than wrapped round to some other code.
TEST_F(OutletCellRules, ShapeCodesByCriterionAndPond) {
  struct Case {
    Integer fuji;
    bool lateral;
    double typed;
    Integer code;
    bool refused;
  };
  for (const Case& k : {Case{0, false, 7, 7, false}, Case{0, false, 2.5, 2, false}, Case{0, false, 3.5, 4, false},
                        Case{0, false, 0, 1, true}, Case{1, false, 0, 0, false}, Case{1, false, 8, 1, true},
                        Case{1, true, 6, 6, false}, Case{1, true, 3, 1, true}, Case{0, true, 5, 1, true},
                        Case{0, false, 40000, 1, true}, Case{0, false, -40000, 1, true}}) {
    FujiOutletCriterion = k.fuji;
    // The lateral shapes apply only with DesignMode 1 and a lateral design kind together, so both
    // are set for each case.
    DesignMode = k.lateral ? 1 : 2;
    PondDesignKind(1, 1) = k.lateral ? 11 : 1;
    const OutletShapeEntry e = EnterOutletShape(k.typed, false);
    EXPECT_EQ(e.code, k.code) << k.typed;
    EXPECT_EQ(!e.refusal.empty(), k.refused) << k.typed;
  }
}

TEST_F(OutletCellRules, ShapeMessagesOfBothLayouts) {
  // Without the Fuji criterion, the second argument selects the layout that drops the first line
  // break. With the criterion, the text keeps its break even when true is passed.
  FujiOutletCriterion = 0;
  EXPECT_EQ(EnterOutletShape(0, false).refusal, "呑口形状は\r\n１～７の整数値\r\n0を入力したい場合は静岡県富士市基準を選択");
  EXPECT_EQ(EnterOutletShape(0, true).refusal, "呑口形状は１～７の整数値\r\n0を入力したい場合は静岡県富士市基準を選択");
  DesignMode = 1;
  PondDesignKind(1, 1) = 12;
  EXPECT_EQ(EnterOutletShape(3, false).refusal, "呑口形状は\r\n１,２,４,６の整数値\r\n0を入力したい場合は静岡県富士市基準を選択");
  EXPECT_EQ(EnterOutletShape(3, true).refusal, "呑口形状は１,２,４,６の整数値\r\n0を入力したい場合は静岡県富士市基準を選択");
  FujiOutletCriterion = 1;
  EXPECT_EQ(EnterOutletShape(5, true).refusal, "呑口形状は\r\n０,１,２,４,６の整数値を入力のこと");
  // The design kind is still 12 here, yet the full range is back, because the shorter lateral list
  // needs DesignMode 1 as well.
  DesignMode = 2;
  EXPECT_EQ(EnterOutletShape(9, false).refusal, "呑口形状は\r\n０～７の整数値を入力のこと");
}

TEST_F(OutletCellRules, MieCodesOfC1) {
  MieFlowFormula = 0;
  // Just the codes 9.9 and 9.0 are tied to the criterion. The nearby 9.95 is accepted, so the test
  // is for those values and not for a range.
  EXPECT_EQ(OutletC1Refusal(9.9), "三重県流量公式基準を選択");
  EXPECT_EQ(OutletC1Refusal(9.0), "三重県流量公式基準を選択");
  EXPECT_EQ(OutletC1Refusal(9.95), "");
  EXPECT_EQ(OutletC1Refusal(0.85), "");
  MieFlowFormula = 1;
  EXPECT_EQ(OutletC1Refusal(9.9), "");
}

TEST_F(OutletCellRules, CommitDefaultsAndRowSlots) {
  PondOutletCount(1, 1) = 2;
  PondCaseCount(1, 1) = 2;
  // Case 2 is on screen, but the spillway height of case 1 is changed too: 12 becomes 9.9F. The -1
  // of case 2 is left alone.
  OutletScreenCase = 2;
  PondOutletType(1, 1, 11, 1) = 1;
  PondOutletHeight(1, 1, 11, 1) = 12;
  PondOutletType(1, 1, 11, 2) = 1;
  PondOutletHeight(1, 1, 11, 2) = -1;
  ApplyOutletCommitDefaults();
  EXPECT_EQ(PondOutletHeight(1, 1, 11, 1), 9.9F);
  EXPECT_EQ(PondOutletHeight(1, 1, 11, 2), -1);
  EXPECT_EQ(PondFacilityName(1, 1, 2, 2), "施設-2");
  EXPECT_EQ(PondFacilityName(1, 1, 11, 2), "洪水吐");
  EXPECT_EQ(PondFacilityName(1, 1, 3, 2), "");
  // A refused count above 10 names no slot past the ten.
  PondOutletCount(1, 1) = 12;
  SetDefaultFacilityNames(1);
  EXPECT_EQ(PondFacilityName(1, 1, 10, 1), "施設-10");
  EXPECT_EQ(PondFacilityName(1, 1, 11, 1), "洪水吐");
  PondOutletCount(1, 1) = 2;
  // Rows count from 0 here, unlike GridCurrentRow. With two facilities, rows 0 and 1 are slots 1
  // and 2, and each later row tested is the spillway.
  EXPECT_EQ(OutletSlotOfRow(0), 1);
  EXPECT_EQ(OutletSlotOfRow(1), 2);
  EXPECT_EQ(OutletSlotOfRow(2), 11);
  EXPECT_EQ(OutletSlotOfRow(7), 11);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

class OutletGridValues : public OutletFacilities {};

TEST_F(OutletGridValues, PastedTextsStoreByColumnAndSlot) {
  PondOutletCount(1, 1) = 3;
  PondCaseCount(1, 1) = 2;
  OutletScreenCase = 2;
  // The arguments are the row from 0, the column and the text. Leading blanks are ignored.
  EXPECT_EQ(StoreOutletGridText(0, 1, "  10.250"), "");
  EXPECT_EQ(PondSillHeight(1, 1, 1), 10.25);  // one sill for every case
  StoreOutletGridText(1, 2, "B-2");
  EXPECT_EQ(PondFacilityName(1, 1, 2, 2), "B-2");
  EXPECT_EQ(PondFacilityName(1, 1, 2, 1), "");
  // Stored in the case on screen, rounded half to even as in EnterOutletShape.
  StoreOutletGridText(1, 3, "2.5");
  EXPECT_EQ(PondOutletType(1, 1, 2, 2), 2);
  StoreOutletGridText(1, 3, "9");  // stored as it comes; the next-screen check refuses it
  EXPECT_EQ(PondOutletType(1, 1, 2, 2), 9);
  StoreOutletGridText(1, 4, "abc");
  EXPECT_EQ(PondOutletWidth(1, 1, 2, 2), 0);
  // Rows below the last facility are the spillway.
  StoreOutletGridText(3, 7, "1.8");
  // With three facilities, rows 3 and 6 both mean slot 11, so 2.0 replaces the 1.8 stored just
  // before.
  StoreOutletGridText(6, 7, "2.0");
  EXPECT_EQ(PondOutletC2(1, 1, 11, 2), 2.0F);
  ClearOutletGridValue(6, 7);
  EXPECT_EQ(PondOutletC2(1, 1, 11, 2), 0);
}

TEST_F(OutletGridValues, ShapeBeyondTheIntegerRangeIsRefused) {
  FujiOutletCriterion = 0;
  // A 9 fits the 16-bit field and is stored for the later check, but 70000 does not fit. It is
  // refused at once with the message, and the shape becomes 1.
  const std::string m = StoreOutletGridText(0, 3, "70000");
  EXPECT_EQ(m, "呑口形状は１～７の整数値\r\n0を入力したい場合は静岡県富士市基準を選択");
  EXPECT_EQ(PondOutletType(1, 1, 1, OutletScreenCase), 1);
}

TEST_F(OutletGridValues, ARefusedCountOfElevenKeepsRowTenOffTheSpillwaySlot) {
  // Row 9 must still give slot 10, the last facility, and row 10 gives the spillway, although the
  // count claims an eleventh facility.
  PondOutletCount(1, 1) = 11;
  EXPECT_EQ(OutletSlotOfRow(9), 10);
  EXPECT_EQ(OutletSlotOfRow(10), 11);
}

}  // namespace
}  // namespace enginetest
