// The facility sheets' input-items form as the facility screen's sketch calls it: origin, character
// height and title by scale, and nothing outside mode 1.
#include "reports/facility_input_sheets.h"

#include <string>

#include <gtest/gtest.h>

#include "../print/print_fixture.h"
#include "print/print_primitives.h"
#include "reports/facility_sheets.h"

namespace {

class FacilityInputSheets : public printtest::PrintFixture {};

TEST_F(FacilityInputSheets, OriginAndHeightFollowTheScale) {
  struct Case {
    vb::Single scale, origin, height;
  };
  // The origin is 5 mm times the scale, and the height is the scale plus 1 but not below 2: scale
  // 3 gives 15 and 4, while scale 0.5 gives 2.5 and 2 instead of 1.5.
  for (const Case& c : {Case{1, 5, 2}, Case{2, 10, 3}, Case{3, 15, 4}, Case{0.5F, 2.5F, 2}}) {
    // A fresh target for each scale lets OnlyText find a single title.
    pagemodel::RecordingTarget t;
    model::PrintTarget = &t;
    t.StartDoc();
    vb::Integer mode = 1, facility = 0;
    // x, y and h start at 0 because the sheet writes its origin and character height back through
    // them.
    vb::Single scale = c.scale, x = 0, y = 0, h = 0;
    reports::PrintPumpSheet(t, mode, scale, x, y, h, facility);
    EXPECT_FLOAT_EQ(x, c.origin);
    EXPECT_FLOAT_EQ(y, c.origin);
    EXPECT_FLOAT_EQ(h, c.height);
    const pagemodel::TextHit title = t.OnlyText("ポンプのときの入力項目");
    EXPECT_NEAR(title.x, c.origin, 0.01);
    EXPECT_EQ(title.op->textColour, pagemodel::Colour::Qb(9));
    EXPECT_NEAR(title.op->font.sizePt, print::MmToPrintFontSize(c.height), 0.01);
  }
}

TEST_F(FacilityInputSheets, NothingOutsideModeOne) {
  vb::Integer mode = 2, facility = 0;
  vb::Single scale = 1, x = 0, y = 0, h = 0;
  // In mode 2 the sheet also leaves the caller's x and h as they were, so a caller cannot count on
  // them being filled in.
  reports::PrintPumpSheet(target, mode, scale, x, y, h, facility);
  EXPECT_TRUE(Texts().empty());
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_FLOAT_EQ(h, 0);
}

// The infiltration sheets in the form the sketch asks for (layout 1, origin 0, facility 0): each
// places itself by its own rule and prints its title there.
TEST_F(FacilityInputSheets, InfiltrationSheetsPlaceTheirBlankForm) {
  using Sheet = void (*)(print::ReportTarget&, vb::Single, vb::Single&, vb::Single&, vb::Single&);
  struct Case {
    const char* title;
    // The sheets differ in their trailing arguments, so lambdas without captures bring them to one
    // signature that fits a plain function pointer.
    Sheet sheet;
    // Indexed by scale minus 1. The values are listed one by one because no single formula covers
    // them: the trench's y is twice the scale plus 1, the rectangular sheet's x goes 5, 20, 21,
    // and the large facility's y starts at 7 before joining the usual 10 and 15.
    vb::Single x[3], y[3];  // scales 1, 2, 3
  };
  const Case cases[] = {
      {"浸透池の入力項目(適用範囲：設計水頭≦2m)",
       [](print::ReportTarget& t, vb::Single k, vb::Single& x, vb::Single& y, vb::Single& h) {
         reports::PrintInfiltrationPondSheet(t, 1, k, x, y, h, 0);
       },
       {5, 10, 15}, {5, 10, 15}},
      {"浸透トレンチの入力項目(適用範囲：設計水頭≦2m)",
       [](print::ReportTarget& t, vb::Single k, vb::Single& x, vb::Single& y, vb::Single& h) {
         reports::PrintTrenchSheet(t, 1, k, x, y, h, 0, 0);
       },
       {5, 10, 15}, {3, 5, 7}},
      {"浸透円筒ますの入力項目(適用範囲：設計水頭≦2m)",
       [](print::ReportTarget& t, vb::Single k, vb::Single& x, vb::Single& y, vb::Single& h) {
         reports::PrintCylindricalMasuSheet(t, 1, k, x, y, h, 0, 0);
       },
       {5, 10, 15}, {5, 10, 15}},
      {"浸透矩形ますの入力項目(適用範囲：設計水頭≦2m)",
       [](print::ReportTarget& t, vb::Single k, vb::Single& x, vb::Single& y, vb::Single& h) {
         reports::PrintRectangularMasuSheet(t, 1, k, x, y, h, 0, 0);
       },
       {5, 20, 21}, {5, 10, 15}},
      {"大型貯留浸透施設の入力項目(適用範囲：設計水頭≦5m)",
       [](print::ReportTarget& t, vb::Single k, vb::Single& x, vb::Single& y, vb::Single& h) {
         reports::PrintLargeInfiltrationFacilitySheet(t, 1, k, x, y, h, 0, 0);
       },
       {5, 10, 15}, {7, 10, 15}},
  };
  for (const Case& c : cases) {
    for (int k = 1; k <= 3; ++k) {
      // Names the sheet and the scale in a failure, since all fifteen combinations share the
      // checks below.
      SCOPED_TRACE(std::string(c.title) + " x" + std::to_string(k));
      pagemodel::RecordingTarget t;
      model::PrintTarget = &t;
      t.StartDoc();
      vb::Single x = 0, y = 0, h = 0;
      c.sheet(t, static_cast<vb::Single>(k), x, y, h);
      EXPECT_FLOAT_EQ(x, c.x[k - 1]);
      EXPECT_FLOAT_EQ(y, c.y[k - 1]);
      // Unlike the origins, the character height follows one rule for all five sheets: 2, 3 and 4
      // for scales 1, 2 and 3.
      EXPECT_FLOAT_EQ(h, static_cast<vb::Single>(k + 1));
      const pagemodel::TextHit title = t.OnlyText(c.title);
      EXPECT_EQ(title.op->textColour, pagemodel::Colour::Qb(9));
    }
  }
}

}  // namespace
