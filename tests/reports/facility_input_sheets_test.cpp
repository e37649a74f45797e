// The facility sheets' input-items form as the facility screen's sketch calls it: origin, character
// height and title by scale, and nothing outside mode 1 or in the report form.
#include "reports/facility_input_sheets.h"

#include <gtest/gtest.h>

#include "../print/print_fixture.h"
#include "print/print_primitives.h"

namespace {

class FacilityInputSheets : public printtest::PrintFixture {};

TEST_F(FacilityInputSheets, OriginAndHeightFollowTheScale) {
  struct Case {
    vb::Single scale, origin, height;
  };
  for (const Case& c : {Case{1, 5, 2}, Case{2, 10, 3}, Case{3, 15, 4}, Case{0.5F, 2.5F, 2}}) {
    pagemodel::RecordingTarget t;
    model::PrintTarget = &t;
    t.StartDoc();
    vb::Integer mode = 1, facility = 0;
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

TEST_F(FacilityInputSheets, NothingOutsideModeOneOrTheInputItemsForm) {
  vb::Integer mode = 2, facility = 0, faces = 0;
  vb::Single scale = 1, x = 0, y = 0, h = 0;
  reports::PrintTrenchSheet(target, mode, scale, x, y, h, facility, faces);
  mode = 1;
  x = 30;
  reports::PrintTrenchSheet(target, mode, scale, x, y, h, facility, faces);
  EXPECT_TRUE(Texts().empty());
  EXPECT_FLOAT_EQ(x, 30);
  EXPECT_FLOAT_EQ(h, 0);
}

}  // namespace
