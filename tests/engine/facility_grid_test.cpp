/*
 * Exercises the facility grid of one pond: repair of stored values, the texts each row shows,
 * cutting and pasting blocks, and inserting or deleting facilities. The pond's global arrays are
 * the shared state. The tests set them, call an engine function and read back both the arrays and
 * the grid texts. Slots 1 to 10 hold outlets and slot 11 the spillway, which the grid draws
 * directly after the last outlet. The first position is drawn in grid row 3, so with the fixture's
 * three outlets, rows 3 to 5 are slots 1 to 3 and row 6 is slot 11.
 */
#include "engine/facility_grid.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "engine/facility_input_check.h"
#include "engine/outlet_facilities.h"
#include "engine_fixture.h"
#include "model/number_format.h"

namespace enginetest {
namespace {

// Starts with three rectangular orifices, sills at 1, 2 and 3 m, below a rectangular weir at 5 m
// in slot 11. Tests count on these figures, on the widths 0.4, 0.5 and 0.6 m and on the names that
// carry slot and case, which show where a facility went after a move.
class FacilityGrid : public PondFixture {
 protected:
  void SetUp() override {
    // The base must run first: it dimensions the arrays that the lines below fill.
    PondFixture::SetUp();
    OutletScreenCase = 1;
    GridCurrentRow = 0;
    FujiOutletCriterion = 0;
    MieFlowFormula = 0;
    PondOutletCount(1, 1) = 3;
    PondCaseCount(1, 1) = 2;
    // All five cases are filled although the pond counts two, because insertion is checked to move
    // the facility in each of the five.
    for (Integer k = 1; k <= 5; ++k) {
      for (Integer j = 1; j <= 3; ++j) Orifice(j, k, 1.0 * j);
      PondOutletType(1, 1, 11, k) = 8;
      PondOutletWidth(1, 1, 11, k) = 10;
      PondOutletHeight(1, 1, 11, k) = 9.9F;
      PondOutletC2(1, 1, 11, k) = 1.8F;
    }
    // The sill has no case index: one height serves a slot in all cases, so it is stored once
    // outside the loop.
    PondSillHeight(1, 1, 11) = 5;
  }
  // Fills one slot in one case. The name ends in slot and case, and the width grows with the slot
  // (0.3 + 0.1 j), so that neighbours can be told apart.
  void Orifice(Integer j, Integer k, double sill) {
    PondSillHeight(1, 1, j) = sill;
    PondFacilityName(1, 1, j, k) = "施設-" + std::to_string(j) + "-" + std::to_string(k);
    PondOutletType(1, 1, j, k) = 1;
    PondOutletWidth(1, 1, j, k) = 0.3F + 0.1F * static_cast<float>(j);
    PondOutletHeight(1, 1, j, k) = 0.2F;
    PondFacilityCoef(1, 1, j, k) = 0.6;
    PondOutletC2(1, 1, j, k) = 1.8F;
    // Slot 2 alone carries 1, a marker by which the insertion and deletion tests see that this
    // flag travels with its facility.
    PondOutletExtraHead(1, 1, j, k) = j == 2 ? 1 : 2;
  }
  // The grid as the display draws it: every position from the arrays, rows below the spillway empty.
  FacilityGridTexts Drawn() {
    FacilityGridTexts g;
    const FacilityLists lists = FacilityLists::Full();
    for (Integer p = 1; p <= PondOutletCount(1, 1) + 1; ++p) {
      // Positions run without a gap while slots do not: with three outlets, position 4 is slot 11,
      // not slot 4.
      const Integer j = FacilitySlotOfPosition(p);
      RepairFacilityRow(j, 1);
      g[p + 2] = FacilityRowTexts(j, OutletScreenCase, lists);
    }
    return g;
  }
  // Passes the fixture's lists and type position along, so that consecutive pastes in one test
  // share them.
  FacilityPasteResult Paste(FacilityGridTexts& g, Long c1, Long r1, const String& text) {
    return PasteFacilityGridCells(g, c1, r1, text, lists, position);
  }
  FacilityLists lists = FacilityLists::Full();
  // The list position of the type last matched. A paste updates it, and a later paste of an
  // unknown type name falls back on it.
  Single position = 1;
};

// A type has two numbers, the code stored in the arrays and its position in the drop-down list.
// They differ: code 5 stands at position 9. A code that is not in the list gives -1.
TEST_F(FacilityGrid, TypeCodesAndPositionsAreInverse) {
  for (Integer p = 0; p < 13; ++p) EXPECT_EQ(TypePositionOfCode(kTypeListCodes[p]), p);
  EXPECT_EQ(TypePositionOfCode(5), 9);
  EXPECT_EQ(TypePositionOfCode(13), -1);
  EXPECT_EQ(TypePositionOfCode(-1), -1);
}

// In the spillway slot, codes 0 and 1 both turn into 8, while 2 and 7 stay. In an outlet slot, 0
// becomes 1 unless the Fuji criterion is on. Unknown codes such as 13 or -1 are left in the array
// and reported as position -1.
TEST_F(FacilityGrid, NormaliseAppliesTheSpillwayAndFujiRules) {
  struct Case {
    Integer slot, stored, fuji, expectedCode, expectedPosition;
  };
  const Case cases[] = {
      {11, 0, 0, 8, 5}, {11, 1, 1, 8, 5}, {11, 7, 0, 7, 6}, {11, 2, 0, 2, 2}, {2, 0, 0, 1, 1},
      {2, 0, 1, 0, 0},  {2, 5, 0, 5, 9},  {2, 13, 0, 13, -1}, {2, -1, 1, -1, -1},
  };
  for (const Case& c : cases) {
    FujiOutletCriterion = c.fuji;
    PondOutletType(1, 1, c.slot, 1) = c.stored;
    EXPECT_EQ(NormaliseFacilityType(c.slot, 1), c.expectedPosition) << c.slot << " " << c.stored;
    EXPECT_EQ(PondOutletType(1, 1, c.slot, 1), c.expectedCode) << c.slot << " " << c.stored;
  }
}

// The index here is the stored type code, not the list position: entry 4 is the pump's, entry 8
// the rectangular weir's. Columns 1 to 3 belong to each of the 13 codes, but a code outside 0 to
// 12 shows not even these.
TEST_F(FacilityGrid, HeadingColumnsOfEachType) {
  // The heading ranges each type paints besides 1-3.
  const std::vector<std::vector<Long>> expected = {
      {4, 5, 6, 8, 9},
      {4, 5, 8, 9},
      {7, 8, 9},
      {30},
      {10, 11},
      {18, 19, 20, 21, 22, 33, 34, 35},
      {},
      {9, 14, 15, 16},
      {9, 12, 13},
      {17, 18, 19, 31, 32, 34, 35},
      {18, 19, 23, 24, 25, 33, 34, 35},
      {18, 19, 26, 27, 28, 29, 33, 34, 35},
      {18, 19, 26, 27, 28, 33, 34, 35},
  };
  for (Integer t = 0; t < 13; ++t) {
    EXPECT_EQ(FacilityTypeColumns(t), expected[t]) << t;
    for (Long col = 1; col <= 3; ++col) EXPECT_TRUE(FacilityTypeShowsColumn(t, col));
  }
  EXPECT_TRUE(FacilityTypeColumns(13).empty());
  EXPECT_FALSE(FacilityTypeShowsColumn(13, 1));
  EXPECT_FALSE(FacilityTypeShowsColumn(-1, 2));
}

// The headings are compared with their leading and inner blanks, half-width and full-width alike,
// so trimming or normalising a text breaks the test. Column 35 is the last with a heading; 36
// gives an empty text.
TEST_F(FacilityGrid, HeadingsKeepTheirBlanks) {
  EXPECT_EQ(FacilityGridHeading(0), "       No");
  EXPECT_EQ(FacilityGridHeading(1), " 敷高(m) ﾎﾟﾝﾌﾟGO 同敷高可");
  EXPECT_EQ(FacilityGridHeading(2), " 　 放流施設名 　　(最下段から入力)");
  EXPECT_EQ(FacilityGridHeading(12), "矩形堰      幅     BL(m)");
  EXPECT_EQ(FacilityGridHeading(35), "影響係数 目づまり");
  EXPECT_EQ(FacilityGridHeading(36), "");
  EXPECT_EQ(FacilityGridColWidth(3), 5755);
  EXPECT_EQ(FacilityGridColWidth(33), 1800);
  EXPECT_EQ(FacilityGridColWidth(34), 1080);
}

// One correction: the type, the array and its stored value, and what the display keeps.
struct Correction {
  const char* what;
  Integer type, mie;
  // Selects both the array the case writes and the one it reads back.
  int array;                     // 0 coef, 1 c2, 2 width, 3 height, 4 slope, 5 length
  // Equal figures mean that the value is accepted as it stands.
  double stored, expected;
};

// Limits depend on the type as well as on the array: 300.5 is dropped to 0 as the coefficient of
// type 11 but kept for type 12. What replaces a bad value differs too, 0.6 for an orifice's C1 and
// 1.8 for the rectangular weir's C2. The Mie formula lets a C1 of 1.2 stand for type 1, yet not
// for types 0 and 2.
TEST_F(FacilityGrid, CorrectionsStoreTheirReplacements) {
  const Correction cases[] = {
      {"orifice C1 1.2", 1, 0, 0, 1.2, 0.6},
      {"orifice C1 1.2 Mie", 1, 1, 0, 1.2, 1.2},
      {"circular C1 1.2", 2, 0, 0, 1.2, 0.6},
      {"circular C1 1.2 Mie", 2, 1, 0, 1.2, 0.6},
      {"Fuji C1 1.2 Mie", 0, 1, 0, 1.2, 0.6},
      {"orifice BL 10", 1, 0, 2, 10, 10},
      {"orifice BL 0", 1, 0, 2, 0, 0},
      {"orifice DL 10.5", 1, 0, 3, 10.5, 0},
      {"trapezoid C2 0.66", 7, 0, 1, 0.66, 0.66},
      {"trapezoid C2 1.8", 7, 0, 1, 1.8, 0.6},
      {"trapezoid m2 1.5", 7, 0, 4, 1.5, 0},
      {"rect weir C2 0.6", 8, 0, 1, 0.6, 1.8},
      {"rect weir BL 500", 8, 0, 2, 500, 500},
      {"pond S1 300", 9, 0, 0, 300, 0},
      {"pond S1 300.5", 9, 0, 0, 300.5, 300.5},
      {"pond S2 300", 9, 0, 5, 300, 0},
      {"trench ko 100", 5, 0, 1, 100, 0},
      {"trench ko 99.9", 5, 0, 1, 99.9, 99.9},
      {"trench porosity 100", 5, 0, 4, 100, 100},
      {"trench porosity -1", 5, 0, 4, -1, 0},
      {"trench D 5.5", 5, 0, 3, 5.5, 0},
      {"trench L unbounded", 5, 0, 5, 9999, 9999},
      {"cylinder R 50", 10, 0, 2, 50, 50},
      {"cylinder N 0", 10, 0, 5, 0, 0},
      {"rect masu L 300.5", 11, 0, 0, 300.5, 0},
      {"large L 300.5", 12, 0, 0, 300.5, 300.5},
      {"constant Qo unbounded", 3, 0, 0, 1e6, 1e6},
  };
  for (const Correction& c : cases) {
    // Restores the pond for each case so that no earlier replacement remains. It also sets both
    // rule switches to 0 and must therefore come before they are assigned.
    SetUp();
    MieFlowFormula = c.mie;
    // Without this criterion the repair would turn type 0 into 1, and the type 0 case would test
    // the wrong type.
    FujiOutletCriterion = 1;
    const Integer j = 2;
    PondOutletType(1, 1, j, 1) = c.type;
    // These arrays hold single precision, where 99.9 or 0.66 is not exact, hence the tolerance of
    // 1e-5 in the comparison below.
    const auto f = static_cast<float>(c.stored);
    switch (c.array) {
      case 0: PondFacilityCoef(1, 1, j, 1) = c.stored; break;
      case 1: PondOutletC2(1, 1, j, 1) = f; break;
      case 2: PondOutletWidth(1, 1, j, 1) = f; break;
      case 3: PondOutletHeight(1, 1, j, 1) = f; break;
      case 4: PondOutletSlope(1, 1, j, 1) = f; break;
      default: PondOutletLength(1, 1, j, 1) = f; break;
    }
    EXPECT_TRUE(RepairFacilityRow(j, 1).drawn) << c.what;
    const double got = c.array == 0   ? PondFacilityCoef(1, 1, j, 1)
                       : c.array == 1 ? PondOutletC2(1, 1, j, 1)
                       : c.array == 2 ? PondOutletWidth(1, 1, j, 1)
                       : c.array == 3 ? PondOutletHeight(1, 1, j, 1)
                       : c.array == 4 ? PondOutletSlope(1, 1, j, 1)
                                      : PondOutletLength(1, 1, j, 1);
    EXPECT_NEAR(got, c.expected, 1e-5) << c.what;
  }
}

TEST_F(FacilityGrid, OrificeC1ShownAsStoredOrReplaced) {
  PondFacilityCoef(1, 1, 1, 1) = 1.2;
  EXPECT_EQ(Drawn()[3][8], " 0.600");
  MieFlowFormula = 1;
  // Stored anew because the first drawing has already replaced 1.2 by 0.6 in the array.
  PondFacilityCoef(1, 1, 1, 1) = 1.2;
  EXPECT_EQ(Drawn()[3][8], " 1.200");
}

// For a pump the height array holds the stop level. It may not lie below the sill: 2.0 under a
// sill of 2.5 is raised to 2.5 and reported. The second repair finds the two equal and reports
// nothing, so a caller gets the notice a single time.
TEST_F(FacilityGrid, PumpStopLevelRaisedToTheSillOnce) {
  PondOutletType(1, 1, 2, 1) = 4;
  PondSillHeight(1, 1, 2) = 2.5;
  PondOutletHeight(1, 1, 2, 1) = 2.0F;
  EXPECT_TRUE(RepairFacilityRow(2, 1).pumpStopRaised);
  EXPECT_FLOAT_EQ(PondOutletHeight(1, 1, 2, 1), 2.5F);
  EXPECT_FALSE(RepairFacilityRow(2, 1).pumpStopRaised);
  const auto texts = FacilityRowTexts(2, 1, lists);
  EXPECT_EQ(texts[10], "   2.500");
  EXPECT_EQ(texts[3], "ポンプ");
  EXPECT_EQ(texts[4], "");
}

// Missing names are filled in, with the slot number for an outlet and a fixed name for the
// spillway. Types are corrected in the same pass, so the texts already follow the new type: slot 1
// goes from 0 to 1, and column 6, which belongs to type 0, is empty.
TEST_F(FacilityGrid, DefaultNamesAndTypeRules) {
  PondFacilityName(1, 1, 3, 1) = "";
  PondFacilityName(1, 1, 11, 1) = "";
  PondOutletType(1, 1, 11, 1) = 1;
  PondOutletType(1, 1, 1, 1) = 0;
  const FacilityGridTexts g = Drawn();
  EXPECT_EQ(PondFacilityName(1, 1, 3, 1), "施設-3");
  EXPECT_EQ(PondFacilityName(1, 1, 11, 1), "洪水吐");
  EXPECT_EQ(PondFacilityName(1, 1, 2, 1), "施設-2-1");  // a name is never replaced
  EXPECT_EQ(PondOutletType(1, 1, 11, 1), 8);
  EXPECT_EQ(g[6][3], "矩形堰(洪水吐のみ)");
  EXPECT_EQ(PondOutletType(1, 1, 1, 1), 1);
  EXPECT_EQ(g[3][3], "オリフィス呑口断面(矩形)");
  EXPECT_EQ(g[3][6], "");
  EXPECT_EQ(g[3][5], "   0.200");  // the rectangular orifice's own DL mask
}

// Code 14 is beyond the table: the repair reports the row as not drawn, and asking for its texts
// is still allowed and gives empty ones.
TEST_F(FacilityGrid, RowTextsOfATypeOutsideTheTableAreEmpty) {
  PondOutletType(1, 1, 2, 1) = 14;
  EXPECT_FALSE(RepairFacilityRow(2, 1).drawn);
  for (const String& t : FacilityRowTexts(2, 1, lists)) EXPECT_EQ(t, "");
}

// The highest valid face code depends on the type: 4 is valid for type 5, whose list has five
// entries, but becomes 1 for type 10, whose list has three. Grid and sheet differ on a negative
// code: the grid stores 1, whereas the sheet leaves -1 in the array and returns option 0.
TEST_F(FacilityGrid, FaceCodesOutsideTheTypesRangeBecomeOne) {
  struct Case {
    Integer type;
    Long stored, grid, sheet, option;
  };
  // grid: after the display's repair; sheet: after the sheet's own repair from the stored value.
  const Case cases[] = {
      {5, 4, 4, 4, 4}, {5, 6, 1, 1, 1}, {5, 0, 1, 1, 1}, {10, 4, 1, 1, 1}, {12, 3, 3, 3, 3}, {11, -1, 1, -1, 0},
  };
  for (const Case& c : cases) {
    PondOutletType(1, 1, 2, 1) = c.type;
    PondOutletInfilFaces(1, 1, 2, 1) = c.stored;
    RepairFacilityRow(2, 1);
    EXPECT_EQ(PondOutletInfilFaces(1, 1, 2, 1), c.grid) << c.type << " " << c.stored;
    // The grid's repair may have overwritten the code, so it is stored again to let the sheet's
    // repair start from the same value.
    PondOutletInfilFaces(1, 1, 2, 1) = c.stored;
    EXPECT_EQ(RepairSheetInfiltrationValues(2, 1), c.option) << c.type << " " << c.stored;
    EXPECT_EQ(PondOutletInfilFaces(1, 1, 2, 1), c.sheet) << c.type << " " << c.stored;
  }
  EXPECT_EQ(FacilityFaceComboList(5, lists), "|全側面･底面浸透|底面浸透|全側面浸透|片側面･底面浸透|片側面浸透");
  EXPECT_EQ(FacilityFaceComboList(10, lists), "|全側面･底面浸透|底面浸透|全側面浸透");
  EXPECT_EQ(FacilityFaceComboList(9, lists), "");
}

// A groundwater coefficient of 0 becomes 0.9 for an infiltration type, while a negative clogging
// coefficient is kept. The same 0 stays 0 for an orifice.
TEST_F(FacilityGrid, SheetRepairsInfluenceCoefficientsOfInfiltrationTypesOnly) {
  PondOutletType(1, 1, 2, 1) = 9;
  PondOutletGroundwaterCoef(1, 1, 2, 1) = 0;
  PondOutletCloggingCoef(1, 1, 2, 1) = -0.5F;
  PondOutletInfilFaces(1, 1, 2, 1) = 7;
  EXPECT_EQ(RepairSheetInfiltrationValues(2, 1), 0);
  EXPECT_FLOAT_EQ(PondOutletGroundwaterCoef(1, 1, 2, 1), 0.9F);
  EXPECT_FLOAT_EQ(PondOutletCloggingCoef(1, 1, 2, 1), -0.5F);
  EXPECT_EQ(PondOutletInfilFaces(1, 1, 2, 1), 7);  // an infiltration pond has no faces
  PondOutletType(1, 1, 3, 1) = 1;
  PondOutletGroundwaterCoef(1, 1, 3, 1) = 0;
  RepairSheetInfiltrationValues(3, 1);
  EXPECT_FLOAT_EQ(PondOutletGroundwaterCoef(1, 1, 3, 1), 0);
}

// Code that fills a sheet may rely on sill and name being the first two fields of each type from 0
// to 12; type 6 has no others. A code outside the table gives an empty list, so the size must be
// checked before indexing.
TEST_F(FacilityGrid, SheetFieldsStartWithSillAndName) {
  for (Integer t = 0; t < 13; ++t) {
    const auto& f = FacilitySheetFields(t);
    ASSERT_GE(f.size(), 2u) << t;
    EXPECT_EQ(f[0].q, FacilityQuantity::Sill);
    EXPECT_EQ(f[1].q, FacilityQuantity::Name);
  }
  EXPECT_EQ(FacilitySheetFields(6).size(), 2u);
  EXPECT_EQ(FacilitySheetFields(4)[2].text, 20);
  EXPECT_TRUE(FacilitySheetFields(13).empty());
  PondOutletType(1, 1, 2, 1) = 4;
  PondSillHeight(1, 1, 2) = 2.5;
  // The text is padded with blanks to the length of the mask: 2.5 under an eight-character mask
  // gives three blanks and 2.500.
  EXPECT_EQ(FacilityQuantityText(FacilityQuantity::Sill, 2, 1, "###0.000"), "   2.500");
  PondFacilityCoef(1, 1, 2, 1) = 0.0125;
  EXPECT_EQ(FacilityQuantityText(FacilityQuantity::Coef, 2, 1, "#0.000000"), " 0.012500");
}

// Column 0 and the rows above 3 are fixed. Copy and cut take first and last column, then first and
// last row, whereas paste takes the column and row of its top left cell. A refused cut or paste
// leaves the texts as they were.
TEST_F(FacilityGrid, CopyJoinsTheBlockAndRefusesTheFixedCells) {
  FacilityGridTexts g = Drawn();
  EXPECT_TRUE(FacilityBlockCopyable(1, 2, 3, 4));
  EXPECT_FALSE(FacilityBlockCopyable(0, 2, 3, 4));
  EXPECT_FALSE(FacilityBlockCopyable(1, 2, 2, 4));
  const FacilityGridTexts before = g;
  EXPECT_FALSE(CutFacilityGridCells(g, 0, 3, 3, 3));
  EXPECT_FALSE(CutFacilityGridCells(g, 1, 3, 1, 3));
  EXPECT_EQ(g, before);
  EXPECT_EQ(Paste(g, 0, 3, "1").kind, FacilityPasteResult::Kind::Ignored);
  EXPECT_EQ(Paste(g, 1, 2, "1").kind, FacilityPasteResult::Kind::Ignored);
  EXPECT_EQ(g, before);
}

// Which array a column clears depends on the row's type. Columns 4 to 11 over rows 3 and 4 reset
// width, height and C1 of the orifice, but for the pump just what columns 10 and 11 show, so its
// width of 3 survives.
TEST_F(FacilityGrid, CutResetsOnlyWhatTheRowsTypeShows) {
  PondOutletType(1, 1, 2, 1) = 4;  // a pump in row 4
  PondOutletWidth(1, 1, 2, 1) = 3;
  PondFacilityCoef(1, 1, 2, 1) = 0.5;
  FacilityGridTexts g = Drawn();
  ASSERT_TRUE(CutFacilityGridCells(g, 4, 11, 3, 4));
  EXPECT_FLOAT_EQ(PondOutletWidth(1, 1, 2, 1), 3);  // the pump shows no column 4
  EXPECT_DOUBLE_EQ(PondFacilityCoef(1, 1, 2, 1), 0);
  EXPECT_FLOAT_EQ(PondOutletWidth(1, 1, 1, 1), 0);     // the orifice shows its BL there
  EXPECT_FLOAT_EQ(PondOutletHeight(1, 1, 1, 1), 0);    // and its DL in column 5
  EXPECT_DOUBLE_EQ(PondFacilityCoef(1, 1, 1, 1), 0);   // C1 in column 8
  for (Long c = 4; c <= 11; ++c) EXPECT_EQ(g[3][c], "");
  // Column 10 of an orifice row is empty: the orifice's DL is left alone.
  PondOutletHeight(1, 1, 3, 1) = 0.4F;
  CutFacilityGridCells(g, 10, 13, 5, 5);
  EXPECT_FLOAT_EQ(PondOutletHeight(1, 1, 3, 1), 0.4F);
}

// A cut type falls back to 1 instead of 0, and a cut name stays empty until the next repair
// supplies the default.
TEST_F(FacilityGrid, CutOfTypeNameAndFaces) {
  PondOutletType(1, 1, 2, 1) = 5;
  PondOutletInfilFaces(1, 1, 2, 1) = 3;
  FacilityGridTexts g = Drawn();
  CutFacilityGridCells(g, 1, 3, 4, 4);
  EXPECT_EQ(PondOutletType(1, 1, 2, 1), 1);
  EXPECT_EQ(PondFacilityName(1, 1, 2, 1), "");
  EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 2), 0);
  PondOutletType(1, 1, 2, 1) = 5;
  CutFacilityGridCells(g, 33, 33, 4, 4);
  EXPECT_EQ(PondOutletInfilFaces(1, 1, 2, 1), 0);
  // The faces lookup of a later paste that matches nothing sets 1.
  g = Drawn();
  // Drawing has just repaired the 0 left by the cut to 1, so it is set back to reach the lookup
  // with no valid face stored.
  PondOutletInfilFaces(1, 1, 2, 1) = 0;
  ASSERT_EQ(Paste(g, 33, 4, "どれでもない").kind, FacilityPasteResult::Kind::Pasted);
  EXPECT_EQ(PondOutletInfilFaces(1, 1, 2, 1), 1);
  // With a valid code in place, a text that matches nothing leaves that code alone.
  PondOutletInfilFaces(1, 1, 2, 1) = 4;
  Paste(g, 33, 4, "どれでもない");
  EXPECT_EQ(PondOutletInfilFaces(1, 1, 2, 1), 4);
  Paste(g, 33, 4, "底面浸透");
  EXPECT_EQ(PondOutletInfilFaces(1, 1, 2, 1), 2);
}

// Rows 7 to 9 lie below the spillway and have no slot behind them. The cut still succeeds and
// clears their texts, but must not reach the arrays, least of all slot 11 in the row just above.
TEST_F(FacilityGrid, CutBelowTheSpillwayRowStoresNothing) {
  FacilityGridTexts g = Drawn();
  g[7][12] = "stale";
  ASSERT_TRUE(CutFacilityGridCells(g, 1, 13, 7, 9));
  EXPECT_EQ(g[7][12], "");
  EXPECT_FLOAT_EQ(PondOutletWidth(1, 1, 11, 1), 10);
  EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 11), 5);
  EXPECT_EQ(PondOutletType(1, 1, 11, 1), 8);
  // The spillway row itself is a facility row.
  CutFacilityGridCells(g, 12, 12, 6, 6);
  EXPECT_FLOAT_EQ(PondOutletWidth(1, 1, 11, 1), 0);
}

// A paste has to start in an outlet's row and may end in the spillway row at the latest. A block
// that does not fit is ignored as a whole, not clipped. A line break at the end of the text adds
// no row: two lines from row 5 end in row 6.
TEST_F(FacilityGrid, PasteRowsMustLieInFacilityOrSpillwayRows) {
  FacilityGridTexts g = Drawn();
  const FacilityGridTexts before = g;
  using K = FacilityPasteResult::Kind;
  EXPECT_EQ(Paste(g, 1, 6, "7").kind, K::Ignored);                // the spillway row
  EXPECT_EQ(Paste(g, 1, 7, "7").kind, K::Ignored);                // below it
  EXPECT_EQ(Paste(g, 1, 5, "7\r\n8\r\n9\r\n").kind, K::Ignored);  // reaching below it
  EXPECT_EQ(Paste(g, 1, 13, "7\r\n8\r\n").kind, K::Ignored);      // beyond row 13
  // 33 tabs separate 34 cells, which from column 3 would reach column 36, one past the last.
  EXPECT_EQ(Paste(g, 3, 3, String(33, '\t') + "x").kind, K::Ignored);  // 34 columns from column 3
  EXPECT_EQ(Paste(g, 1, 3, "   ").kind, K::Ignored);
  EXPECT_EQ(g, before);
  EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 11), 5);
  // Two rows from facility 3 end in the spillway row.
  const FacilityPasteResult r = Paste(g, 1, 5, "7\r\n8\r\n");
  ASSERT_EQ(r.kind, K::Pasted);
  EXPECT_EQ(r.lastRow, 6);
  EXPECT_EQ(r.lastCol, 1);
  EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 3), 7);
  EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 11), 8);
}

// Tabs separate columns, and the result names the last row and column written, here row 3 and
// column 2.
TEST_F(FacilityGrid, PasteStoresByTheRowsType) {
  FacilityGridTexts g = Drawn();
  const FacilityPasteResult r = Paste(g, 1, 3, "1.5\tabc");
  ASSERT_EQ(r.kind, FacilityPasteResult::Kind::Pasted);
  EXPECT_EQ(r.lastRow, 3);
  EXPECT_EQ(r.lastCol, 2);
  EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 1), 1.5);
  EXPECT_EQ(PondFacilityName(1, 1, 1, 1), "abc");
  EXPECT_EQ(g[3][2], "abc");
  // The row's other cells are read back from their shown texts: BL 0.4 shows as 0.400.
  PondOutletWidth(1, 1, 1, 1) = 1.23456F;
  g = Drawn();
  // Pasting C2 alone also rewrites the width of that row from its three-decimal text: 1.23456 was
  // shown as 1.235 and is stored so.
  Paste(g, 9, 3, "1.5");
  EXPECT_FLOAT_EQ(PondOutletWidth(1, 1, 1, 1), 1.235F);
  EXPECT_FLOAT_EQ(PondOutletC2(1, 1, 1, 1), 1.5F);
}

// Type 2 shows its size in column 7, not 4 or 5. The pasted text appears in the grid cell, but the
// height of 0.7 keeps its value.
TEST_F(FacilityGrid, PasteIntoAColumnTheTypeDoesNotShowStoresNothing) {
  PondOutletType(1, 1, 2, 1) = 2;
  PondOutletWidth(1, 1, 2, 1) = 0.5F;
  PondOutletHeight(1, 1, 2, 1) = 0.7F;
  FacilityGridTexts g = Drawn();
  ASSERT_EQ(Paste(g, 5, 4, "3.0").kind, FacilityPasteResult::Kind::Pasted);
  EXPECT_EQ(g[4][5], "3.0");
  EXPECT_FLOAT_EQ(PondOutletHeight(1, 1, 2, 1), 0.7F);
  EXPECT_FLOAT_EQ(PondOutletWidth(1, 1, 2, 1), 0.5F);
}

// Names are looked up in the list and stored as codes: position 7 gives code 3. The position
// outlives the call, so the unknown text pasted next, into another row, gives that row code 3 as
// well.
TEST_F(FacilityGrid, PasteTypeLookup) {
  FacilityGridTexts g = Drawn();
  Paste(g, 3, 4, kTypeListNames[7]);
  EXPECT_EQ(PondOutletType(1, 1, 2, 1), 3);
  EXPECT_EQ(position, 7);
  // A text not in the list takes the type of the position kept from before.
  Paste(g, 3, 5, "何か");
  EXPECT_EQ(PondOutletType(1, 1, 3, 1), 3);
  // A layout that does not list position 0 never matches its empty name.
  lists.typeNames[0].clear();
  lists.typeLast = 6;
  position = 1;
  Paste(g, 3, 3, "");
  EXPECT_EQ(PondOutletType(1, 1, 1, 1), 1);
  Paste(g, 3, 3, kTypeListNames[9]);  // beyond the lateral list's last position
  EXPECT_EQ(PondOutletType(1, 1, 1, 1), 1);
}

// 1e39 exceeds the single-precision maximum of about 3.4e38. It stands in the fourth cell, yet the
// sill and name before it are not stored either: a paste is refused whole, before anything
// changes. C1 in column 8 is double precision and accepts the same number.
TEST_F(FacilityGrid, PasteBeyondTheSingleRangeChangesNothing) {
  FacilityGridTexts g = Drawn();
  const FacilityGridTexts before = g;
  const FacilityPasteResult r = Paste(g, 1, 3, "9\tneu\t\t1e39\r\n");
  EXPECT_EQ(r.kind, FacilityPasteResult::Kind::Refused);
  EXPECT_EQ(r.message, kBeyondSingleMessage);
  EXPECT_EQ(g, before);
  EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 1), 1);
  EXPECT_EQ(PondFacilityName(1, 1, 1, 1), "施設-1-1");
  // A Double array takes what a Double holds.
  EXPECT_EQ(Paste(g, 8, 3, "1e39").kind, FacilityPasteResult::Kind::Pasted);
  EXPECT_DOUBLE_EQ(PondFacilityCoef(1, 1, 1, 1), 1e39);
}

// Facilities from the current position on move up one slot, in all five cases and with all their
// values. The sills, which have no case, must move one slot in total and not once per case. Slot
// 11 stays where it is.
TEST_F(FacilityGrid, InsertionMovesEveryCaseAndBlanksTheNewFacility) {
  PondOutletType(1, 1, 3, 2) = 5;
  PondOutletPipeLength(1, 1, 2, 2) = 12;
  // Counts positions from 1 at the first outlet, unlike the row numbers of cut and paste, where
  // that outlet is row 3.
  GridCurrentRow = 2;
  ASSERT_EQ(InsertDeleteFacility(true, false), FacilityRowEdit::Done);
  EXPECT_EQ(PondOutletCount(1, 1), 4);
  for (Integer k = 1; k <= 5; ++k) {
    EXPECT_EQ(PondFacilityName(1, 1, 3, k), "施設-2-" + std::to_string(k));
    EXPECT_EQ(PondFacilityName(1, 1, 4, k), "施設-3-" + std::to_string(k));
    EXPECT_EQ(PondFacilityName(1, 1, 2, k), "");
    EXPECT_EQ(PondOutletType(1, 1, 2, k), 1);
    EXPECT_FLOAT_EQ(PondOutletWidth(1, 1, 2, k), 0);
    EXPECT_EQ(PondOutletExtraHead(1, 1, 2, k), 0);
    EXPECT_EQ(PondOutletExtraHead(1, 1, 3, k), 1);  // the flag moved with its facility
  }
  EXPECT_EQ(PondOutletType(1, 1, 4, 2), 5);
  EXPECT_DOUBLE_EQ(PondOutletPipeLength(1, 1, 3, 2), 12);
  EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 2), 0);
  EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 3), 2);
  EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 4), 3);
  EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 11), 5);
  EXPECT_FLOAT_EQ(PondOutletWidth(1, 1, 11, 1), 10);
  EXPECT_EQ(GridCurrentRow, 2);
}

// With three outlets, position 4 is the spillway. Inserting there puts the new facility in slot 4,
// and the unchanged current row now points at it.
TEST_F(FacilityGrid, InsertionOnTheSpillwayRowAppends) {
  GridCurrentRow = 4;
  ASSERT_EQ(InsertDeleteFacility(true, false), FacilityRowEdit::Done);
  EXPECT_EQ(PondOutletCount(1, 1), 4);
  EXPECT_EQ(GridCurrentRow, 4);
  EXPECT_EQ(PondFacilityName(1, 1, 3, 1), "施設-3-1");
  EXPECT_EQ(PondOutletType(1, 1, 4, 1), 1);
  EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 11), 5);
  // Row 0 inserts before facility 1.
  GridCurrentRow = 0;
  InsertDeleteFacility(true, false);
  EXPECT_EQ(GridCurrentRow, 1);
  EXPECT_EQ(PondFacilityName(1, 1, 2, 1), "施設-1-1");
  EXPECT_EQ(PondFacilityName(1, 1, 1, 1), "");
}

// An eleventh outlet would need slot 11 and overwrite the spillway, so the insertion is refused
// both in the middle and on the spillway row, with nothing moved.
TEST_F(FacilityGrid, InsertionAtTenFacilitiesIsRefused) {
  PondOutletCount(1, 1) = 10;
  for (Integer j = 1; j <= 10; ++j) Orifice(j, 1, j);
  GridCurrentRow = 3;
  EXPECT_EQ(InsertDeleteFacility(true, false), FacilityRowEdit::Refused);
  EXPECT_EQ(PondOutletCount(1, 1), 10);
  EXPECT_EQ(PondOutletType(1, 1, 11, 1), 8);
  EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 11), 5);
  EXPECT_EQ(PondFacilityName(1, 1, 10, 1), "施設-10-1");
  GridCurrentRow = 11;  // the spillway row
  EXPECT_EQ(InsertDeleteFacility(true, false), FacilityRowEdit::Refused);
}

// Later facilities move down one slot in each case, and the slot left free gets type 0 and no
// name, whereas an inserted one starts with type 1.
TEST_F(FacilityGrid, Deletion) {
  GridCurrentRow = 1;
  ASSERT_EQ(InsertDeleteFacility(false, true), FacilityRowEdit::Done);
  EXPECT_EQ(PondOutletCount(1, 1), 2);
  EXPECT_EQ(PondFacilityName(1, 1, 1, 2), "施設-2-2");
  EXPECT_EQ(PondFacilityName(1, 1, 2, 2), "施設-3-2");
  EXPECT_EQ(PondFacilityName(1, 1, 3, 2), "");
  EXPECT_EQ(PondOutletType(1, 1, 3, 2), 0);
  EXPECT_EQ(PondOutletExtraHead(1, 1, 1, 1), 1);
  // The spillway row deletes nothing.
  GridCurrentRow = 3;
  // Reported as done although the count stays at 2; a caller cannot tell from this result that a
  // facility was removed.
  EXPECT_EQ(InsertDeleteFacility(false, true), FacilityRowEdit::Done);
  EXPECT_EQ(PondOutletCount(1, 1), 2);
  // Below the spillway row nothing happens.
  GridCurrentRow = 4;
  EXPECT_EQ(InsertDeleteFacility(false, true), FacilityRowEdit::Unchanged);
  EXPECT_EQ(InsertDeleteFacility(true, false), FacilityRowEdit::Unchanged);
  EXPECT_EQ(PondOutletCount(1, 1), 2);
  // The last facility.
  PondOutletCount(1, 1) = 1;
  GridCurrentRow = 1;
  InsertDeleteFacility(false, true);
  EXPECT_EQ(PondOutletCount(1, 1), 0);
  EXPECT_EQ(PondOutletType(1, 1, 1, 1), 0);
  // A pond may be left without outlets; the spillway then takes position 1.
  EXPECT_EQ(FacilitySlotOfPosition(1), 11);
}

}  // namespace
}  // namespace enginetest
