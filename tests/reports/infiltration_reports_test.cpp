// The sheets of the infiltration facilities built so far and the two reports of calculation
// kinds 11 and 12.
#include <gtest/gtest.h>

#include <string>

#include "model/infiltration_tables.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "platform/pagemodel/page_document.h"
#include "platform/runtime/vb.h"
#include "print/report_chapters.h"
#include "reports/facility_sheets.h"
#include "derivation_lines.h"
#include "report_test_support.h"

namespace {

using namespace model;
using pagemodel::OpKind;

// A pond of a trench (1) and an infiltration pond (2), both with their routing copies.
void SetUpInfiltrationPond() {
  // The base grid is laid first; the two facilities are then written over pond 1, block 1. The
  // state is global, so a test that alters a value relies on the next test's set-up to write it
  // again.
  reporttest::SetUpOnePondGrid();
  GuidelineInfiltration = 2;
  // Two facilities, matching the two facility() calls below; the count and the calls must be kept
  // in step.
  PondOutletCount(1, 1) = 2;
  // Writes one facility into the print tables and, for most values, into the calculation tables
  // too. The filled trench sheet prints its Qd lines when a calculation-side facility matches the
  // printed one, so a value changed on one side alone changes which lines appear.
  const auto facility = [](int f, int type, float d, float w, float l, float c1) {
    PondPrintOutletType(1, 1, f, 1) = PondCalcOutletType(1, 1, f, 1) = type;
    PondPrintOutletHeight(1, 1, f, 1) = PondCalcOutletHeight(1, 1, f, 1) = d;
    PondPrintOutletWidth(1, 1, f, 1) = PondCalcOutletWidth(1, 1, f, 1) = w;
    PondPrintOutletLength(1, 1, f, 1) = PondCalcOutletLength(1, 1, f, 1) = l;
    // C1 goes to the print table alone, and its meaning follows the type: for the pond the 600
    // comes out as the bottom area S1 while the length 900 is the water surface S2; for a
    // rectangular masu it is the second side.
    PondPrintOutletC1(1, 1, f, 1) = c1;
    PondPrintOutletC2(1, 1, f, 1) = PondCalcOutletC2(1, 1, f, 1) = 0.036f;
    PondPrintOutletSlope(1, 1, f, 1) = PondCalcOutletSlope(1, 1, f, 1) = 40;
    PondPrintOutletGroundwaterCoef(1, 1, f, 1) = PondCalcOutletGroundwaterCoef(1, 1, f, 1) = 0.9f;
    PondPrintOutletCloggingCoef(1, 1, f, 1) = PondCalcOutletCloggingCoef(1, 1, f, 1) = 1.0f;
    // The extra head exists on the calculation side alone. It decides the β line of the pond
    // sheet: 1 gives β=(D+h)/D, 0 gives β=1.
    PondCalcOutletExtraHead(1, 1, f, 1) = 1;
    PondReportSillHeight(1, 1, f, 1) = 12.35;
  };
  // Types here are the outlet numbers 5 trench, 9 pond, 10 cylindrical masu, 11 rectangular masu
  // and 12 large facility. They differ from the row numbers 1 to 6 of the unit tables.
  facility(1, 5, 1.0f, 0.6f, 120, 0);
  facility(2, 9, 1.5f, 0, 900, 600);
  // The position picks the infiltrating faces: 1 side and bottom, 2 bottom, 3 side.
  PondOutletInfilFaces(1, 1, 1, 1) = 1;
  PondOutletInfilFaces(1, 1, 2, 1) = 2;
  PondInfiltrationFormulaText(1, 1, 1) = "0.036×(3.093×1.000+1.34×0.600+0.677)@ ×1.000×1.000×0.9×1.0×120/3600=0.0041(m3/s)";
  // The pond's figures multiply out: 0.014×1.5+1.287 = 1.308, then 1.308×0.036×0.9×600/3600 =
  // 0.00706, printed as 0.0071.
  PondInfiltrationFormulaText(1, 1, 2) = "0.036×(0.014×1.500+1.287)×0.9×1.0×600/3600=0.0071(m3/s)";
}

// Unit tables of a trench at every position, cylindrical masus at 1-3, a pond and a pavement.
void SetUpUnitTables() {
  // The tables are global and the lines below fill selected cells, so the clear must come first.
  // Cells left untouched stay empty, which some tests use, such as the pavement's coefficients
  // printing as 0.000.
  ClearUnitInfiltrationTables();
  PrintOrientation = 1;
  SetPrintPageFrame(1);
  GuidelineInfiltration = 2;
  // The first index is the type (1 trench, 2 cylindrical masu, 3 rectangular masu, 4 large
  // facility, 5 pond, 6 pavement), the second the position. Qo runs from 0.6 to 1.0 and Kf from
  // 4.2 down to 3.0, so each position can be told apart.
  for (int p = 1; p <= 5; ++p) {
    UnitInfilQo(1, p) = 0.5f + 0.1f * p;
    UnitInfilPermeability(1, p) = 0.036f;
    UnitInfilSpecificInfiltration(1, p) = 4.5f - 0.3f * p;
    UnitInfilGroundwaterCoef(1, p) = 0.9f;
    UnitInfilCloggingCoef(1, p) = 0.9f;
    UnitInfilDepth(1, p) = 1;
    UnitInfilWidth(1, p) = 0.6f;
    UnitInfilFormulaLine1(1, p) = "Kf=3.093×1.000+1.34×0.600+0.677=4.574";
    UnitInfilFormulaLine4(1, p) = "Qo=0.036×4.574×0.900×0.900=0.133(m3/hr･m)";
  }
  UnitInfilPipeDiameter(1, 1) = 0.3f;
  UnitInfilVoidRatio(1, 1) = 40;
  UnitInfilUnitStorage(1, 1) = 0.26f;
  // The 0.3 m pipe holds π/4×0.3² = 0.071 per metre; the stones around it hold (1×0.6−0.0707)×0.40
  // = 0.212.
  UnitInfilBodyStorage(1, 1) = 0.071f;
  UnitInfilVoidStorage(1, 1) = 0.212f;
  for (int p = 1; p <= 3; ++p) UnitInfilQo(2, p) = 0.3f;
  // Position 2 of the pond gets a Qo and nothing else. Its 0.02 differs from the 0.03 of position
  // 1 so that a test can tell which of the two a row prints.
  UnitInfilQo(5, 2) = 0.02f;
  UnitInfilQo(5, 1) = 0.03f;
  UnitInfilDepth(5, 1) = 1.5f;
  UnitInfilWidth(5, 1) = 900;
  UnitInfilLength(5, 1) = 600;
  UnitInfilGroundwaterCoef(5, 1) = 0.9f;
  UnitInfilCloggingCoef(5, 1) = 1.0f;
  // The pavement's two layers are kept as depth 0.25 and width 0.05; with 20 % voids they store
  // (0.25+0.05)×0.20 = 0.06.
  UnitInfilQo(6, 1) = 0.04f;
  UnitInfilWidth(6, 1) = 0.05f;
  UnitInfilDepth(6, 1) = 0.25f;
  UnitInfilVoidRatio(6, 1) = 20;
  UnitInfilUnitStorage(6, 1) = 0.06f;
  UnitInfilVoidStorage(6, 1) = 0.06f;
}

// A text's foot: the recorded point is its top, one character height (at the font scale) above.
double Foot(const pagemodel::TextHit& hit, double size) { return hit.y + size * 0.926; }

// Fixture for single sheets. It gives the thick pen a known width, so that tests can pick out
// thick strokes among the recorded operations by comparing the pen width with 0.5.
class InfiltrationSheetTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    // Set after the base set-up so that this value is the one in force; 0.5 is exact in float and
    // can be compared with ==.
    ThickPenWidth = 0.5f;
  }
  int Circles() const { return static_cast<int>(OpsOf(OpKind::Circle).size()); }
  // Takes the first match; a text that was not printed makes at(0) throw, which gtest reports as a
  // failure of the test.
  pagemodel::Colour ColourOf(const std::string& s) const { return target.FindText(s).at(0).op->textColour; }
};

// An origin with x = 0 asks a sheet to draw its blank form and choose origin and text size from
// the scale K, handing them back through x, y and t. The cases pin these values, including
// fractional scales: the pond at K 1.5 takes text size 3, as at K 2.
TEST_F(InfiltrationSheetTest, BlankFormsPlaceThemselves) {
  struct Case {
    float k;
    float x, y, t;
  } trench[] = {{1, 5, 3, 2}, {2, 10, 5, 3}, {3, 15, 7, 4}}, pond[] = {{1, 5, 5, 2}, {1.5f, 7.5f, 7.5f, 3}, {2, 10, 10, 3}, {2.5f, 12.5f, 12.5f, 4}};
  SetUpInfiltrationPond();
  for (const auto& c : trench) {
    vb::Single x = 0, y = 0, t = 0;
    reports::PrintTrenchSheet(target, 1, c.k, x, y, t, 0, 0);
    EXPECT_FLOAT_EQ(x, c.x);
    EXPECT_FLOAT_EQ(y, c.y);
    EXPECT_FLOAT_EQ(t, c.t);
    // Resetting x is enough to ask for placement again; y and t still hold the results of the
    // first call. Layout 2, the one for the unit tables, starts at 10K instead of 5K.
    x = 0;
    reports::PrintTrenchSheet(target, 2, c.k, x, y, t, 1, 1);
    EXPECT_FLOAT_EQ(x, 10 * c.k);
  }
  for (const auto& c : pond) {
    vb::Single x = 0, y = 0, t = 0;
    reports::PrintInfiltrationPondSheet(target, 1, c.k, x, y, t, 0);
    EXPECT_FLOAT_EQ(x, c.x);
    EXPECT_FLOAT_EQ(y, c.y);
    EXPECT_FLOAT_EQ(t, c.t);
  }
  struct Pave {
    float s, x, y, t;
  } pave[] = {{1.5f, 15, 7.5f, 3}, {3, 30, 15, 4}, {1, 10, 5, 2}};
  for (const auto& c : pave) {
    vb::Single x = 0, y = 0, t = 0;
    // The last argument is the type row of the unit tables, 6 for the pavement. The origin is (10,
    // 5) times the scale.
    reports::PrintPermeablePavementSection(target, 2, c.s, x, y, t, 6);
    EXPECT_FLOAT_EQ(x, c.x);
    EXPECT_FLOAT_EQ(y, c.y);
    EXPECT_FLOAT_EQ(t, c.t);
  }
}

TEST_F(InfiltrationSheetTest, TrenchBlankFormInBlueWithTheListOfPositions) {
  SetUpInfiltrationPond();
  vb::Single x = 0, y = 0, t = 0;
  reports::PrintTrenchSheet(target, 1, 1, x, y, t, 0, 0);
  // The colour tells the forms apart: blank headings come in Qb(9), the title of a filled sheet in
  // Qb(0).
  EXPECT_EQ(ColourOf("浸透トレンチの入力項目(適用範囲：設計水頭≦2m)"), pagemodel::Colour::Qb(9));
  EXPECT_EQ(ColourOf("  D(m)≦2"), pagemodel::Colour::Qb(9));
  EXPECT_TRUE(HasPart("/s)=ko×(3.093×H+1.34×W+0.677)×α×β×Cw×Cm×L/3600"));
  EXPECT_TRUE(Has("片側面浸透の場合      α=H/2/(H+W)"));
  EXPECT_TRUE(Has("片側面･底面浸透の場合"));  // the long list of the β block
  EXPECT_TRUE(Has("設計浸透量Qの式にH=Dとα,βの値を代入して求める｡"));
  // Position 1: arrows at the bottom and the right side; the pipe circle is 2.5 mm whatever K.
  bool pipe = false;
  for (const auto* op : OpsOf(OpKind::Circle)) pipe = pipe || (std::abs(op->radius - 2.5) < 1e-6 && op->pen.widthMm == 0.5);
  EXPECT_TRUE(pipe);
}

TEST_F(InfiltrationSheetTest, TrenchFilledSheetWithWorkedFormula) {
  SetUpInfiltrationPond();
  vb::Single x = 40, y = 60, t = 2;
  // A non-zero x keeps the caller's origin, and facility 1 fills the sheet. The coefficients 0.9
  // and 1.0 replace Cw and Cm in the formula, while H and L stay letters.
  reports::PrintTrenchSheet(target, 1, 1, x, y, t, 1, 0);
  EXPECT_EQ(ColourOf("No1-1段目 浸透トレンチ(敷高=施設上面になるように自動セット)"), pagemodel::Colour::Qb(0));
  EXPECT_TRUE(Has("敷高HL=12.350(m)"));
  EXPECT_TRUE(Has("空隙率=40.0(%)"));
  EXPECT_TRUE(Has("土壌の飽和透水係数ko(Qt/Kt)=0.036(m/hr)"));
  EXPECT_TRUE(HasPart("/s)=ko×(3.093×H+1.34×W+0.677)×α×β×0.9×1.0×L/3600"));
  EXPECT_TRUE(Has("(H≦D)の場合 α(側面･底面浸透の補正係数),β=1"));
  EXPECT_TRUE(Has("H=Dの浸透量Qd=0.036×(3.093×1.000+1.34×0.600+0.677)"));
  // Qd on lines 18 and 20, the added-pressure line on 22 (lines K apart from B = y + 25).
  const double b = 60 + 25;
  // Positions are compared at the foot of the text. With y = 60 the block starts at 85, so this
  // line stands at 105; the recorded top is 2×0.926 = 1.852 higher.
  EXPECT_NEAR(Foot(target.FindTextContaining("×120/3600=0.0041(").at(0), 2), b + 20, 1e-3);
  EXPECT_NEAR(Foot(target.FindText("(H＞D)付加水圧ありの場合 β(付加水圧による補正係数):h=H-D").at(0), 2), b + 22, 1e-3);
  EXPECT_TRUE(Has("β={D(D+2h)+W(D+h)}/{D(D+W)}"));
  EXPECT_TRUE(Has("  ={1.000×(1.000+2h)+0.600×(1.000+h)}/{1.000×(1.000+0.600)}"));

  // Without a matching routing facility the Qd lines go and the note stands on line 18.
  PondCalcOutletC2(1, 1, 1, 1) = 0.05f;
  // The calculation table now has 0.05 against the 0.036 of the print table, so the match is lost.
  // A new document drops the earlier operations; otherwise the checks for absent text would still
  // find the first sheet.
  target.StartDoc();
  reports::PrintTrenchSheet(target, 1, 1, x, y, t, 1, 0);
  EXPECT_FALSE(HasPart("H=Dの浸透量Qd="));
  EXPECT_NEAR(Foot(target.FindText("(H＞D)付加水圧ありの場合 β(付加水圧による補正係数):h=H-D").at(0), 2), b + 18, 1e-3);

  // Without the guideline: the void ratio without unit, no ko and no formula block.
  GuidelineInfiltration = 1;
  // Value 1 switches the guideline off for the rest of this test; the set-up function puts 2 back
  // for the next one.
  target.StartDoc();
  reports::PrintTrenchSheet(target, 1, 1, x, y, t, 1, 0);
  EXPECT_TRUE(Has("空隙率=40.000"));
  EXPECT_FALSE(HasPart("土壌の飽和透水係数"));
  EXPECT_FALSE(HasPart("設計浸透量"));
}

// The section is a fixed picture: other dimensions change the printed figures but not a single
// line of the drawing.
TEST_F(InfiltrationSheetTest, TrenchDrawingDoesNotFollowTheDimensions) {
  SetUpInfiltrationPond();
  vb::Single x = 40, y = 60, t = 2;
  reports::PrintTrenchSheet(target, 1, 1, x, y, t, 1, 0);
  std::vector<pagemodel::DrawOp> lines;
  // The operations are copied by value, because the document that owns them is restarted before
  // the comparison.
  for (const auto* op : OpsOf(OpKind::Line)) lines.push_back(*op);
  PondPrintOutletHeight(1, 1, 1, 1) = 2;
  PondPrintOutletWidth(1, 1, 1, 1) = 1.5f;
  target.StartDoc();
  reports::PrintTrenchSheet(target, 1, 1, x, y, t, 1, 0);
  const auto again = OpsOf(OpKind::Line);
  ASSERT_EQ(again.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(again[i]->points, lines[i].points);
  EXPECT_TRUE(Has("D=2.000(m)"));
}

TEST_F(InfiltrationSheetTest, PondSheetFillingAndBeta) {
  SetUpInfiltrationPond();
  vb::Single x = 40, y = 60, t = 2;
  // The last argument is the facility number within the pond, here 2.
  reports::PrintInfiltrationPondSheet(target, 1, 1, x, y, t, 2);
  // From the bottom up 9, 11, 14 and 12 stones.
  EXPECT_EQ(Circles(), 9 + 11 + 14 + 12);
  EXPECT_TRUE(Has("池上面水面積S2=900.000(㎡)"));
  EXPECT_TRUE(Has("池底面積S1=600.000(㎡)"));
  EXPECT_TRUE(HasPart("=ko×(0.014×H+1.287)×0.9×1.0×S1/3600"));
  EXPECT_TRUE(HasPart("H=Dの浸透量Qd=0.036×(0.014×1.500+1.287)×0.9×1.0×600/3600=0.0071("));
  // A later facility gets the list line, the first its β with the value of D.
  EXPECT_TRUE(Has("底面浸透の場合      β=(D+h)/D"));
  // Facility 1 becomes a pond in the print table but keeps the trench's D, hence the 1.000 in its
  // β text.
  PondPrintOutletType(1, 1, 1, 1) = 9;
  target.StartDoc();
  reports::PrintInfiltrationPondSheet(target, 1, 1, x, y, t, 1);
  EXPECT_TRUE(Has("β=(D+h)/D=(1.000+h)/1.000"));
  PondCalcOutletExtraHead(1, 1, 1, 1) = 0;
  target.StartDoc();
  reports::PrintInfiltrationPondSheet(target, 1, 1, x, y, t, 1);
  EXPECT_TRUE(Has("β=1"));
}

TEST_F(InfiltrationSheetTest, PavementAtScaleTwo) {
  SetUpUnitTables();
  vb::Single x = 35, y = 40, t = 2;
  // The origin is (35, 40) and the scale 2, so an offset of n in the section lies at 40+2n: the
  // texts expected at 76, 84 and 88 belong to offsets 18, 22 and 24.
  reports::PrintPermeablePavementSection(target, 2, 2, x, y, t, 6);
  std::vector<double> ys;
  for (const auto* op : OpsOf(OpKind::Line))
    if (op->pen.widthMm == 0.5) ys.push_back(op->points[0].y);
  // Stops the test before the indexing below could run past the end.
  ASSERT_GE(ys.size(), 4u);
  // The thick lines bound layers of 2, 5 and 3 units, doubled by the scale: 40, 44, 54, 60.
  EXPECT_DOUBLE_EQ(ys[0], 40);
  EXPECT_DOUBLE_EQ(ys[1], 44);
  EXPECT_DOUBLE_EQ(ys[2], 54);
  EXPECT_DOUBLE_EQ(ys[3], 60);
  EXPECT_NEAR(Foot(target.FindText("透水性舗装の平均的な空隙率=20.0(%)").at(0), 2), 76, 1e-3);
  EXPECT_NEAR(Foot(target.FindText("透水性舗装").at(0), 2), 84, 1e-3);
  // The unit set-up gives the pavement no groundwater or clogging coefficient, so both print as
  // 0.000.
  EXPECT_NEAR(Foot(target.FindTextContaining("=ko×(0.014×H+1.287)×0.000×0.000").at(0), 2), 88, 1e-3);
}


TEST_F(InfiltrationSheetTest, MasuBlankFormOriginsAndUnitOriginMoves) {
  SetUpUnitTables();
  struct Case {
    int layout;
    float k, x, y, t;
  } cases[] = {{1, 1, 5, 5, 2}, {1, 2, 20, 10, 3}, {1, 3, 21, 15, 4}, {2, 1, 10, 15, 2}, {2, 2, 20, 30, 3}, {2, 3, 30, 45, 4}};
  for (const auto& c : cases) {
    vb::Single x = 0, y = 0, t = 0;
    // Layout 1 takes facility 0 for the blank form; layout 2 takes type 3 and a position.
    reports::PrintRectangularMasuSheet(target, c.layout, c.k, x, y, t, c.layout == 1 ? 0 : 3, 2);
    // Undoes the shift so that the chosen origin can be compared: at K = 2 the call returns (16,
    // 42), and adding 4 and taking off 12 gives (20, 30).
    if (c.layout == 2) x += 2 * c.k, y -= 6 * c.k;  // position 2 moves the origin
    EXPECT_FLOAT_EQ(x, c.x) << c.layout << " " << c.k;
    EXPECT_FLOAT_EQ(y, c.y) << c.layout << " " << c.k;
    EXPECT_FLOAT_EQ(t, c.t) << c.layout << " " << c.k;
  }
  struct Move {
    int position;
    float dx, dy;
  } moves[] = {{1, -10, 3}, {2, -2, 6}, {3, -10, 3}, {4, 0, 0}};
  // In layout 2, x and y come back moved by an amount that depends on the position, so a caller
  // placing several sheets must set both again before each call. Position 4 moves nothing.
  for (const auto& m : moves) {
    vb::Single x = 50, y = 60, t = 2;
    reports::PrintRectangularMasuSheet(target, 2, 1, x, y, t, 3, m.position);
    EXPECT_FLOAT_EQ(x, 50 + m.dx) << m.position;
    EXPECT_FLOAT_EQ(y, 60 + m.dy) << m.position;
  }
}

TEST_F(InfiltrationSheetTest, SquareMasuWidthRanges) {
  SetUpInfiltrationPond();
  PondPrintOutletType(1, 1, 1, 1) = PondCalcOutletType(1, 1, 1, 1) = 11;
  struct Case {
    float w;
    const char* range;
  } cases[] = {{1, "     W(m)≦1   "}, {10, "  1＜W(m)≦10  "}, {10.0001f, "  10＜W(m)≦80 "}, {120, "  10＜W(m)≦80 "}};
  // The upper bound belongs to its range: 1 and 10 fall in the lower one, 10.0001 in the next. A
  // width of 120, beyond the last bound, still prints the last range.
  for (const auto& c : cases) {
    PondPrintOutletWidth(1, 1, 1, 1) = c.w;
    // C1 is the other side of the masu; setting it equal to W selects the square formulas, which
    // are the ones divided by width.
    PondPrintOutletC1(1, 1, 1, 1) = c.w;
    target.StartDoc();
    vb::Single x = 40, y = 30, t = 2;
    reports::PrintRectangularMasuSheet(target, 1, 1, x, y, t, 1, 0);
    int ranges = 0;
    for (const char* r : {"     W(m)≦1   ", "  1＜W(m)≦10  ", "  10＜W(m)≦80 "}) ranges += HasPart(std::string(r) + "Q=ko×") ? 1 : 0;
    // Exactly one range may be printed; checking the expected one alone would miss a second
    // formula beside it.
    EXPECT_EQ(ranges, 1) << c.w;
    EXPECT_TRUE(HasPart(std::string(c.range) + "Q=ko×")) << c.w;
  }
  // The example of a square masu of 0.8 m infiltrating through side and bottom.
  PondPrintOutletWidth(1, 1, 1, 1) = PondPrintOutletC1(1, 1, 1, 1) = 0.8f;
  PondPrintOutletCloggingCoef(1, 1, 1, 1) = 0.9f;
  target.StartDoc();
  vb::Single x = 40, y = 30, t = 2;
  reports::PrintRectangularMasuSheet(target, 1, 1, x, y, t, 1, 0);
  EXPECT_TRUE(HasPart("W(m)≦1   Q=ko×{(0.120×W+0.985)×H"));
  EXPECT_TRUE(HasPart("+(7.837×W+0.82)×H"));
  // The formula runs over two lines, the second indented by 18 blanks, with both coefficients at
  // 0.9 after the change above.
  EXPECT_TRUE(Has(vb::Space(18) + "+2.858×W-0.283}×0.9×0.9×N/3600"));
  EXPECT_TRUE(HasPart("側面･底面浸透の場合の設計浸透量Q(m"));
  // W = 1.0004 and L = 1.0001 are one size: square. W = 2, L = 1.5 is rectangular.
  PondPrintOutletWidth(1, 1, 1, 1) = 1.0004f, PondPrintOutletC1(1, 1, 1, 1) = 1.0001f;
  target.StartDoc();
  // To the thousandth both sides are 1.000, so float noise between W and L does not turn a square
  // into a rectangle.
  reports::PrintRectangularMasuSheet(target, 1, 1, x, y, t, 1, 0);
  EXPECT_FALSE(HasPart("矩形ます(側面･底面浸透)"));
  PondPrintOutletWidth(1, 1, 1, 1) = 2, PondPrintOutletC1(1, 1, 1, 1) = 1.5f;
  target.StartDoc();
  reports::PrintRectangularMasuSheet(target, 1, 1, x, y, t, 1, 0);
  EXPECT_TRUE(HasPart("矩形ます(側面･底面浸透)の設計浸透量Q(m"));
  EXPECT_TRUE(Has("α=1@β={(D+2h)(DW+DL)+(D+h)WL}/{D(DW+DL+WL)}") || HasPart("β={(D+2h)(DW+DL)+(D+h)WL}/{D(DW+DL+WL)}"));
}

TEST_F(InfiltrationSheetTest, SquareMasuSidePrintsThreeGroupsInOrder) {
  SetUpUnitTables();
  // Equal sides make the masu at position 3 square.
  UnitInfilWidth(3, 3) = UnitInfilLength(3, 3) = 0.8f;
  vb::Single x = 40, y = 30, t = 2;
  reports::PrintRectangularMasuSheet(target, 2, 1, x, y, t, 3, 3);
  const auto y3 = target.FindTextContaining("③側面浸透の場合の単位設計浸透量Qo(m");
  const auto y1 = target.FindTextContaining("①側面･底面浸透の場合の単位設計浸透量Qo(m");
  const auto y2 = target.FindTextContaining("②底面浸透の場合の単位設計浸透量Qo(m");
  ASSERT_EQ(y3.size(), 1u);
  ASSERT_EQ(y1.size(), 1u);
  ASSERT_EQ(y2.size(), 1u);
  // Infiltration through the side is the total ① less the bottom ②, so position 3 prints its own
  // block first and then the two it is derived from. A smaller y is higher on the page.
  EXPECT_LT(y3[0].y, y1[0].y);
  EXPECT_LT(y1[0].y, y2[0].y);
  EXPECT_TRUE(HasPart("/hr/個)=側面･底面浸透量①-底面浸透量②"));
  EXPECT_TRUE(Has("正方形ます(W=L)(側面浸透の場合)"));
  EXPECT_TRUE(Has("β=(D+2h)/D"));
}

TEST_F(InfiltrationSheetTest, CylindricalMasuDiameterSets) {
  SetUpInfiltrationPond();
  PondPrintOutletType(1, 1, 1, 1) = PondCalcOutletType(1, 1, 1, 1) = 10;
  struct Case {
    float r;
    const char* range;
  } cases[] = {{1, "   0＜R(m)≦1  "}, {1.001f, "   1＜R(m)≦10 "}};
  // R = 1 still belongs to the first range and 1.001 to the second; the count makes sure the other
  // range is not printed as well.
  for (const auto& c : cases) {
    PondPrintOutletWidth(1, 1, 1, 1) = c.r;
    target.StartDoc();
    vb::Single x = 40, y = 30, t = 2;
    reports::PrintCylindricalMasuSheet(target, 1, 1, x, y, t, 1, 0);
    EXPECT_TRUE(HasPart(std::string(c.range) + "Q=ko×{")) << c.r;
    EXPECT_EQ(target.FindTextContaining("R(m)≦").size(), 1u) << c.r;
  }
  // The blank form: four formulas, the side relation, the β list and twelve arrows.
  target.StartDoc();
  vb::Single x = 0, y = 0, t = 0;
  // With x = 0 and facility 0 the blank form appears although the facility in the tables is
  // filled; at K = 2 it starts at (10, 10).
  reports::PrintCylindricalMasuSheet(target, 1, 2, x, y, t, 0, 0);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FLOAT_EQ(y, 10);
  EXPECT_FLOAT_EQ(t, 3);
  EXPECT_EQ(target.FindTextContaining("×Cw×Cm×N/3600").size(), 4u);
  EXPECT_TRUE(HasPart("/s)=側面･底面浸透量①-底面浸透量②"));
  EXPECT_TRUE(HasPart("側面浸透の場合      β=(D+2×h)/D"));
  EXPECT_EQ(ColourOf("浸透円筒ますの入力項目(適用範囲：設計水頭≦2m)"), pagemodel::Colour::Qb(9));
}

TEST_F(InfiltrationSheetTest, LargeFacilityRowsByWidth) {
  SetUpInfiltrationPond();
  PondPrintOutletType(1, 1, 1, 1) = PondCalcOutletType(1, 1, 1, 1) = 12;
  PondPrintOutletC1(1, 1, 1, 1) = 100;
  struct Case {
    float w;
    int rows;
    bool prorated;
  } cases[] = {{20, 1, false}, {25, 2, true}, {3, 1, true}, {60, 0, true}, {50, 1, false}};
  // Widths on a table point (20, 50) print that row without a note. 25 lies between two points and
  // prints both with the note on proration. 3 prints one row and 60 none, and both keep the note.
  for (const auto& c : cases) {
    PondPrintOutletWidth(1, 1, 1, 1) = c.w;
    target.StartDoc();
    vb::Single x = 40, y = 30, t = 2;
    reports::PrintLargeInfiltrationFacilitySheet(target, 1, 1, x, y, t, 1, 0);
    EXPECT_EQ(static_cast<int>(target.FindTextContaining("  W(m)=").size()), c.rows) << c.w;
    EXPECT_EQ(Has("※1 Wのポイント間は両ポイントの按分"), c.prorated) << c.w;
    // The added-pressure note is numbered ※2 when the proration note precedes it, and stands
    // unnumbered when alone.
    EXPECT_TRUE(HasPart(c.prorated ? "※2 付加水圧あり" : "※ 付加水圧あり")) << c.w;
  }
  // The 100 set as C1 enters the formula as the facility's length; the sheet examined is the last
  // of the loop, W = 50.
  EXPECT_TRUE(HasPart("×100.000×0.9×1.0/3600"));
  // Position 3: block ③ first, then ① and ② with their markers.
  PondOutletInfilFaces(1, 1, 1, 1) = 3;
  // A width on a table point leaves the proration note out, so the order of the blocks is tested
  // by itself.
  PondPrintOutletWidth(1, 1, 1, 1) = 20;
  target.StartDoc();
  vb::Single x = 40, y = 30, t = 2;
  reports::PrintLargeInfiltrationFacilitySheet(target, 1, 1, x, y, t, 1, 0);
  const auto third = target.FindTextContaining("③側面浸透の場合の設計浸透量Q(m");
  const auto first = target.FindTextContaining("①側面･底面浸透の場合の設計浸透量Q(m");
  ASSERT_EQ(third.size(), 1u);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_LT(third[0].y, first[0].y);
  // The blank form: all six rows of both tables, the β list of positions 1-3.
  target.StartDoc();
  x = 0;
  // x = 0 places the form at 5K = 7.5; y and t still hold 30 and 2 from the sheet before and are
  // overwritten.
  reports::PrintLargeInfiltrationFacilitySheet(target, 1, 1.5f, x, y, t, 0, 0);
  EXPECT_FLOAT_EQ(x, 7.5f);
  EXPECT_FLOAT_EQ(y, 7.5f);
  EXPECT_FLOAT_EQ(t, 3);
  EXPECT_EQ(target.FindTextContaining("  W(m)=").size(), 12u);
  EXPECT_TRUE(Has("※1 Wのポイント間は両ポイントの按分"));
}

TEST_F(InfiltrationSheetTest, BottomSheetsOfTheMasus) {
  SetUpUnitTables();
  // Layout 1 draws nothing and keeps the origin.
  vb::Single x = 0, y = 0, t = 0;
  reports::PrintRectangularMasuBottomSheet(target, 1, 1, x, y, t, 3, 2);
  reports::PrintCylindricalMasuBottomSheet(target, 1, 1, x, y, t, 2, 2);
  EXPECT_TRUE(Ops().empty());
  // Since x is still 0, the next call with the same variables places itself.
  EXPECT_FLOAT_EQ(x, 0);
  // The cylinder's blank form at K = 2: placed at (20, 10), 3 mm, letters after 22 blanks, and
  // arrows 6 mm left and 2 mm down of the origin whatever the scale.
  reports::PrintCylindricalMasuBottomSheet(target, 2, 2, x, y, t, 2, 2);
  // What comes back is the origin after the shift for position 2; the drawing itself was laid from
  // (20, 10), which is why the arrow below is looked for at 20+22 and 10+65.
  EXPECT_FLOAT_EQ(x, 20 - 6);
  EXPECT_FLOAT_EQ(y, 10 + 2);
  EXPECT_FLOAT_EQ(t, 3);
  EXPECT_EQ(target.FindText(vb::Space(22) + "×Cw×Cm").size(), 2u);
  bool arrow = false;
  for (const auto* op : OpsOf(OpKind::Line))
    arrow = arrow || (op->points[0].x == 20 + 22 && op->points[0].y == 10 + 65 && op->points[1].y == 10 + 70);
  EXPECT_TRUE(arrow);

  // The rectangular member: square when W and L agree to the thousandth.
  struct Case {
    float w, l;
    bool square;
  } cases[] = {{1.2f, 1.2f, true}, {1.2f, 2.4f, false}, {1.2f, 1.2004f, true}};
  for (const auto& c : cases) {
    UnitInfilWidth(3, 2) = c.w;
    UnitInfilLength(3, 2) = c.l;
    UnitInfilGroundwaterCoef(3, 2) = 0.9f;
    UnitInfilCloggingCoef(3, 2) = 1;
    target.StartDoc();
    // The sheet moves the origin it is given, so each case starts again from the same point.
    x = 40, y = 30, t = 2;
    reports::PrintRectangularMasuBottomSheet(target, 2, 1, x, y, t, 3, 2);
    EXPECT_EQ(Has("正方形ます(底面浸透の場合)"), c.square) << c.l;
    EXPECT_EQ(Has("矩形ます(底面浸透の場合)"), !c.square) << c.l;
    if (c.square) {
      EXPECT_TRUE(Has(vb::Space(18) + "×0.900×1.000"));
    }
  }
  // Its blank form prints both blocks.
  target.StartDoc();
  // x = 0 brings the blank form although the table still holds the sizes of the last case. Its
  // origin at K = 1 is y = 15, returned 2 lower.
  x = 0;
  reports::PrintRectangularMasuBottomSheet(target, 2, 1, x, y, t, 3, 2);
  EXPECT_TRUE(Has("正方形ます(底面浸透の場合)"));
  EXPECT_TRUE(Has("矩形ます(底面浸透の場合)"));
  EXPECT_FLOAT_EQ(y, 15 + 2);
}

// These tests look up texts and their positions, not strokes, so the thick pen is left as the base
// fixture has it.
class InfiltrationReportTest : public reporttest::ChapterTest {};

TEST_F(InfiltrationReportTest, ScaleReportJudgement) {
  // Start from empty data: no district is entered, yet the total row must still print.
  ClearInfiltrationScaleData();
  AreaFormat = "##0.000";
  InfilScaleTarget = 5.5;
  InfilScaleIntensity = 2.0;
  PrintOrientation = 1;
  print::PrintInfiltrationScaleNoRoutingReport(target);
  EXPECT_TRUE(Has("= 2.000(mm/hr)＜5.500(mm/hr)"));
  const auto no = target.FindText("  流域対策量より小さいのでＮＯ(再設定)");
  ASSERT_EQ(no.size(), 1u);
  EXPECT_EQ(no[0].op->textColour, pagemodel::Colour::Qb(12));
  EXPECT_TRUE(Has("計"));

  target.StartDoc();
  // Equal to the target counts as enough: 5.5 against 5.5 gives ≧ and the OK text.
  InfilScaleIntensity = 5.5;
  InfilScaleDistrictCount = 2;
  InfilScaleDistrictName(1) = "住宅地";
  InfilScaleDistrictName(2) = "商業・業務地区ABC";  // 17 bytes: unpadded
  print::PrintInfiltrationScaleNoRoutingReport(target);
  EXPECT_TRUE(Has("= 5.500(mm/hr)≧5.500(mm/hr)"));
  EXPECT_EQ(target.FindText("  流域対策量より大きいのでＯＫ").at(0).op->textColour, pagemodel::Colour::Qb(0));
  // Names are padded to 16 bytes, a Japanese character counting as two: three characters make 6
  // bytes and leave 10 blanks.
  EXPECT_TRUE(Has(" 住宅地" + vb::Space(10)));
  EXPECT_TRUE(Has(" 商業・業務地区ABC"));
}

TEST_F(InfiltrationReportTest, UnitReportPlacesSheetsByRows) {
  SetUpUnitTables();
  // A Qo of zero takes a facility out of the report. After these lines trench 1 and pond 1 remain,
  // and their sheets share one row.
  UnitInfilQo(2, 1) = UnitInfilQo(2, 2) = UnitInfilQo(2, 3) = 0;
  UnitInfilQo(5, 2) = UnitInfilQo(6, 1) = 0;
  for (int p = 2; p <= 5; ++p) UnitInfilQo(1, p) = 0;
  print::PrintUnitDesignInfiltrationReport(target);
  // One trench: its sheet on line 4 (its ground line 5 mm above), the Qo heading on line 20.
  EXPECT_NEAR(Foot(target.FindText("砕石").at(0), 2), PrintTopY + 20 + 12, 1e-3);
  EXPECT_NEAR(Foot(target.FindText("単位設計浸透量Qo").at(0), 4), PrintTopY + 5 * 20, 1e-3);
  EXPECT_TRUE(Has("  ○浸透トレンチ(側面・底面浸透)"));
  EXPECT_TRUE(Has("単位空隙貯留量"));
}

TEST_F(InfiltrationReportTest, UnitReportThirdRowOnTheNextPage) {
  SetUpUnitTables();
  // Leaves five trenches and three cylindrical masus, eight sheets at two to a row in portrait.
  UnitInfilQo(5, 1) = UnitInfilQo(5, 2) = UnitInfilQo(6, 1) = 0;
  print::PrintUnitDesignInfiltrationReport(target);
  // Rows (trench 1, 2) and (3, 4) at lines 4 and 18; (trench 5, cylinder 1) on the next page.
  const auto stones = target.FindText("砕石");
  // The word for crushed stone is found once for each trench, so the five hits mark the five
  // trench sheets in order.
  ASSERT_EQ(stones.size(), 5u);
  EXPECT_NEAR(Foot(stones[0], 2), PrintTopY + 20 + 12, 1e-3);
  EXPECT_NEAR(Foot(stones[2], 2), PrintTopY + 90 + 12, 1e-3);
  EXPECT_EQ(stones[4].page, 1);
  EXPECT_NEAR(Foot(stones[4], 2), PrintTopY + 12, 1e-3);
  EXPECT_DOUBLE_EQ(stones[1].x - stones[0].x, 80);
}

TEST_F(InfiltrationReportTest, UnitReportLandscapeAndEmptyTables) {
  SetUpUnitTables();
  PrintOrientation = 2;
  SetPrintPageFrame(2);
  // Three trenches remain, just enough to fill one landscape row of three sheets 80 mm apart.
  for (int p = 4; p <= 5; ++p) UnitInfilQo(1, p) = 0;
  print::PrintUnitDesignInfiltrationReport(target);
  const auto stones = target.FindText("砕石");
  ASSERT_GE(stones.size(), 3u);
  EXPECT_DOUBLE_EQ(stones[0].x, PrintLeftX + 10 + 2);
  EXPECT_DOUBLE_EQ(stones[1].x, PrintLeftX + 90 + 2);
  EXPECT_DOUBLE_EQ(stones[2].x, PrintLeftX + 170 + 2);

  // With nothing to report the Qo headings still appear, but the storage heading and the sheets
  // are left out.
  ClearUnitInfiltrationTables();
  target.StartDoc();
  print::PrintUnitDesignInfiltrationReport(target);
  EXPECT_TRUE(Has("単位設計浸透量Qo"));
  EXPECT_TRUE(Has("導入施設の比浸透量Kf(㎡)および単位設計浸透量Qoの計算式"));
  EXPECT_FALSE(Has("単位空隙貯留量"));
  EXPECT_TRUE(target.FindText("砕石").empty());
}

TEST_F(InfiltrationReportTest, UnitReportPondRowTakesPositionOne) {
  SetUpUnitTables();
  print::PrintUnitDesignInfiltrationReport(target);
  EXPECT_EQ(target.FindText(" 浸透池　　　 ").size(), 2u);  // positions 1 and 2
  // Position 2 holds 0.02, yet both pond rows show the 0.030 of position 1.
  EXPECT_EQ(target.FindTextContaining("0.030(m").size(), 2u);
  EXPECT_TRUE(Has("  ○浸透池(底面浸透)"));
  EXPECT_TRUE(HasPart("(0.250+0.050)×0.200=0.060"));
}

// A large facility of voids of 0.35 % beside the trench and the pond: every storage and formula
// line prints its factors as typed and multiplies out (the ratio was printed 0.003 beside a
// storage computed with 0.0035).
TEST_F(InfiltrationReportTest, UnitReportDerivationsMultiplyOutWithTheFactorsAsTyped) {
  SetUpUnitTables();
  UnitInfilQo(4, 1) = 12.5f;
  UnitInfilGroundwaterCoef(4, 1) = UnitInfilCloggingCoef(4, 1) = 0.9f;
  UnitInfilWidth(4, 1) = 1;
  UnitInfilLength(4, 1) = 40;
  UnitInfilDepth(4, 1) = 0.8f;
  UnitInfilVoidRatio(4, 1) = 0.35f;
  // 1×40×0.8 = 32, and 32×0.0035 = 0.112; a ratio rounded to 0.003 would give 0.096 and no longer
  // match the stored value.
  UnitInfilVoidStorage(4, 1) = UnitInfilUnitStorage(4, 1) = 0.112f;
  print::PrintUnitDesignInfiltrationReport(target);
  EXPECT_TRUE(HasPart("1.000×40.000×0.800×0.0035=0.112"));
  reporttest::ExpectDerivationsMultiplyOut(target, 4);
}

TEST_F(InfiltrationReportTest, ThirtyCombinationsStayInsideThePageTable) {
  SetUpUnitTables();
  for (int t = 1; t <= 6; ++t)
    for (int p = 1; p <= 5; ++p) UnitInfilQo(t, p) = UnitInfilUnitStorage(t, p) = 0.1f;
  print::PrintUnitDesignInfiltrationReport(target);
  // Thirty body rows: the table continues in a second block under its headings.
  EXPECT_EQ(target.FindText(" 透水性舗装　 ").size(), 5u);
  EXPECT_GE(target.FindText("  単位設計浸透量Qo ").size(), 2u);
}

TEST(InfiltrationReportPages, SavedForReview) {
  // Each chapter sets up its own data inside its callback, since the tables are global and keep
  // what the chapter before has left.
  reporttest::SaveChapterForReview("unit_infiltration_report", [](pagemodel::PrintTarget& target) {
    SetUpUnitTables();
    // Every type at every position it has a sheet for: rectangular and square masus, large facilities.
    for (int p = 1; p <= 3; ++p) {
      UnitInfilQo(3, p) = 0.35f;
      UnitInfilDepth(3, p) = 1.2f;
      UnitInfilWidth(3, p) = 0.8f;
      // Position 3 is rectangular (0.8 by 1.6) and the other two are square, so both kinds of
      // formula show in the saved report.
      UnitInfilLength(3, p) = p == 3 ? 1.6f : 0.8f;
      UnitInfilGroundwaterCoef(3, p) = UnitInfilCloggingCoef(3, p) = 0.9f;
      UnitInfilQo(4, p) = 12.5f;
      UnitInfilDepth(4, p) = 3;
      UnitInfilWidth(4, p) = 25;
      UnitInfilLength(4, p) = 100;
      UnitInfilGroundwaterCoef(4, p) = UnitInfilCloggingCoef(4, p) = 0.9f;
      UnitInfilWidth(2, p) = 0.8f;
      UnitInfilDepth(2, p) = 1.0f;
    }
    UnitInfilPipeDiameter(2, 1) = UnitInfilPipeDiameter(3, 1) = 0.3f;
    UnitInfilInnerDepth(2, 1) = UnitInfilInnerDepth(3, 1) = 0.8f;
    UnitInfilVoidRatio(2, 1) = UnitInfilVoidRatio(3, 1) = 40;
    print::PrintUnitDesignInfiltrationReport(target);
  });
  reporttest::SaveChapterForReview("infiltration_scale_report", [](pagemodel::PrintTarget& target) {
    ClearInfiltrationScaleData();
    AreaFormat = "##0.000";
    PrintOrientation = 1;
    InfilScaleTarget = 5.5;
    InfilScaleDistrictCount = 3;
    const char* names[] = {"住宅地", "商業地", "公園"};
    for (int i = 1; i <= 3; ++i) {
      InfilScaleDistrictName(i) = names[i - 1];
      InfilScaleAreaUntreated(i) = 1.2 * i;
      InfilScaleAreaTreated(i) = 2.5 * i;
      InfilScaleTrenchLength(i) = 300.0 * i;
      InfilScaleMasuCount(i) = 40.0 * i;
      InfilScalePavementArea(i) = 1500.0 * i;
      InfilScaleTrenchQo(i) = 0.133;
      InfilScaleMasuQo(i) = 0.28;
      InfilScalePavementQo(i) = 0.016;
      InfilScaleDesignInfiltration(i) = 300.0 * i * 0.133 + 40.0 * i * 0.28 + 1500.0 * i * 0.016;
      // The totals are accumulated, so they rely on the clear at the top of this chapter to start
      // from zero.
      InfilScaleAreaUntreatedTotal += InfilScaleAreaUntreated(i);
      InfilScaleAreaTreatedTotal += InfilScaleAreaTreated(i);
      InfilScaleTrenchLengthTotal += InfilScaleTrenchLength(i);
      InfilScaleMasuCountTotal += InfilScaleMasuCount(i);
      InfilScalePavementAreaTotal += InfilScalePavementArea(i);
      InfilScaleDesignInfiltrationTotal += InfilScaleDesignInfiltration(i);
    }
    InfilScaleAreaTotal = InfilScaleAreaUntreatedTotal + InfilScaleAreaTreatedTotal;
    // One millimetre over one hectare is 10 m³. District 1 takes in 39.9+11.2+24 = 75.1 m³/hr and
    // the three together 450.6; over 22.2 ha that is 450.6/222 = 2.03 mm/hr, below the target of
    // 5.5.
    InfilScaleIntensity = InfilScaleDesignInfiltrationTotal / (InfilScaleAreaTotal * 10);
    print::PrintInfiltrationScaleNoRoutingReport(target);
  });
  reporttest::SaveChapterForReview("infiltration_sheets", [](pagemodel::PrintTarget& target) {
    SetUpInfiltrationPond();
    ThickPenWidth = 0.5f;
    vb::Single x = PrintLeftX + 10, y = PrintTopY + 10, t = 2;
    reports::PrintTrenchSheet(target, 1, 1, x, y, t, 1, 0);
    x = PrintLeftX + 95, y = PrintTopY + 10;
    reports::PrintInfiltrationPondSheet(target, 1, 1, x, y, t, 2);
    target.NewPage();
    // The type is changed on both sides so that the printed facility keeps its counterpart in the
    // calculation tables.
    PondPrintOutletType(1, 1, 1, 1) = PondCalcOutletType(1, 1, 1, 1) = 11;
    PondPrintOutletWidth(1, 1, 1, 1) = PondPrintOutletC1(1, 1, 1, 1) = 0.8f;
    x = PrintLeftX + 20, y = PrintTopY + 10;
    reports::PrintRectangularMasuSheet(target, 1, 1, x, y, t, 1, 0);
    target.NewPage();
    // Layout 2 reads the unit tables, so they are filled before the masu values below, which would
    // otherwise be wiped by the clear inside.
    SetUpUnitTables();
    UnitInfilWidth(3, 1) = UnitInfilLength(3, 1) = 0.8f;
    UnitInfilDepth(3, 1) = 1.2f;
    UnitInfilPipeDiameter(3, 1) = 0.3f;
    UnitInfilInnerDepth(3, 1) = 0.8f;
    UnitInfilVoidRatio(3, 1) = 40;
    x = PrintLeftX + 20, y = PrintTopY + 20;
    reports::PrintRectangularMasuSheet(target, 2, 1, x, y, t, 3, 1);
    x = PrintLeftX + 100, y = PrintTopY + 20;
    UnitInfilWidth(3, 2) = UnitInfilLength(3, 2) = 1.2f;
    reports::PrintRectangularMasuBottomSheet(target, 2, 1, x, y, t, 3, 2);
    target.NewPage();
    x = PrintLeftX + 20, y = PrintTopY + 20;
    reports::PrintCylindricalMasuBottomSheet(target, 2, 1, x, y, t, 2, 2);
    x = PrintLeftX + 100, y = PrintTopY + 20;
    reports::PrintCylindricalMasuSheet(target, 2, 1, x, y, t, 2, 1);
    target.NewPage();
    // Restores the trench's width, which the square masu above had overwritten with 0.8, before
    // the facility is turned into a cylinder.
    SetUpInfiltrationPond();
    PondPrintOutletType(1, 1, 1, 1) = PondCalcOutletType(1, 1, 1, 1) = 10;
    x = PrintLeftX + 20, y = PrintTopY + 10;
    reports::PrintCylindricalMasuSheet(target, 1, 1, x, y, t, 1, 0);
    target.NewPage();
    PondPrintOutletType(1, 1, 1, 1) = PondCalcOutletType(1, 1, 1, 1) = 12;
    // 25 lies between two table points, so the saved sheet shows both rows and the proration note.
    PondPrintOutletWidth(1, 1, 1, 1) = 25;
    PondPrintOutletC1(1, 1, 1, 1) = 100;
    PondPrintOutletHeight(1, 1, 1, 1) = 3;
    x = PrintLeftX + 20, y = PrintTopY + 10;
    reports::PrintLargeInfiltrationFacilitySheet(target, 1, 1, x, y, t, 1, 0);
    target.NewPage();
    for (float k : {1.0f, 2.0f, 3.0f}) {
      // The blank forms are the facility screen's pictures: at three times their size they are
      // taller than A4, so they are reviewed on A3.
      target.SetPaperSize(k > 2 ? pagemodel::kPaperA3 : pagemodel::kPaperA4);
      // Fresh zeros let the first form place itself; before each later form x alone is cleared,
      // which is what asks for a new placement.
      vb::Single bx = 0, by = 0, bt = 0;
      reports::PrintTrenchSheet(target, 1, k, bx, by, bt, 0, 0);
      target.NewPage();
      bx = 0;
      reports::PrintInfiltrationPondSheet(target, 1, k, bx, by, bt, 0);
      target.NewPage();
      bx = 0;
      reports::PrintRectangularMasuSheet(target, 1, k, bx, by, bt, 0, 0);
      target.NewPage();
      bx = 0;
      reports::PrintCylindricalMasuSheet(target, 1, k, bx, by, bt, 0, 0);
      target.NewPage();
      bx = 0;
      reports::PrintLargeInfiltrationFacilitySheet(target, 1, k, bx, by, bt, 0, 0);
      target.NewPage();
    }
  });
}

}  // namespace
