/*
 * Draws three screen diagrams on a picture box: the runoff control model, the spillway curve and
 * the runoff system. The last two take their input from globals in model, which each test fills
 * before drawing. A known pixel or the scale of the box shows that the drawing took place, and the
 * screenshots are kept for viewing.
 */
#include "print/forms/screen_diagrams.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/forms/screen_driver.h"
#include "platform/forms/vbforms.h"
#include "model/project_state.h"
#include "model/simple_mixed_results.h"
#include "model/spillway_table.h"
#include "model/tool_record_data.h"

namespace {

class DiagramForm : public vb::Form {
 public:
  DiagramForm() : vb::Form("DiagramForm") {
    SetCaption("流出抑制評価モデル");
    SetClientSize(2800, 2800);
    Picture3.Move(0, 0, 2800, 2800);
    Picture3.SetBackColor(vb::vbWhite);
  }
  vb::PictureBox Picture3{*this, "Picture3"};
};
vb::FormRef<DiagramForm> Diagram;

TEST(ScreenDiagrams, RunoffControlModelOnThePictureBox) {
  vb::ScreenDriver ui;
  DiagramForm& f = ui.Show(Diagram);
  for (int type = 1; type <= 4; ++type) {
    // Clears the previous layout, whose pixels could otherwise satisfy the check for this one.
    f.Picture3.Cls();
    print::DrawRunoffControlModelDiagram(f.Picture3, static_cast<vb::Integer>(type), 2, 800, 50);
    // The collector of the two-triangle layouts and the outlet line of the others.
    if (type == 1 || type == 3)
      EXPECT_EQ(f.Picture3.Point(1300, 1996), vb::QBColor(2)) << type;
    else
      EXPECT_EQ(f.Picture3.Point(1300, 1700), vb::QBColor(2)) << type;
    EXPECT_EQ(f.Picture3.FontSize(), 8);
    vb::ScreenDriver::SaveScreenshot(f, "RunoffControlModelDiagram-" + std::to_string(type));
  }
}

TEST(ScreenDiagrams, SpillwayCurveOnThePictureBox) {
  vb::ScreenDriver ui;
  DiagramForm& f = ui.Show(Diagram);
  f.Picture3.Move(0, 0, 3600, 2000);
  f.SetClientSize(3600, 2000);
  // A shared global, so each of the tests that depend on it sets it before drawing on the box.
  model::DrawingOnPrinter = 0;
  // Length times head is 0.8 in each row, which gives a smoothly falling curve. Row 10 has a
  // length of 4 and a head of 0.2. Rows count from 1, which also keeps the division from meeting
  // zero.
  for (long r = 1; r <= model::kSpillwayTableRows; ++r) {
    model::SpillwayTableLength(r) = 0.4f * r;
    model::SpillwayTableHead(r) = 2.0f / r;
  }
  // Only part of the filled table is drawn: row 5 has length 2 and head 0.4, row 30 has length 12
  // and head about 0.067.
  model::SpillwayTableFirstRow = 5;
  model::SpillwayTableLastRow = 30;
  model::SpillwayAdoptedNo = 10;
  model::SpillwayRequiredLength = 3;
  model::SpillwayHead = 0.3f;
  print::DrawSpillwayHLCurve(f.Picture3);
  EXPECT_EQ(f.Picture3.Point(500, 1000), vb::QBColor(0));  // the H axis
  vb::ScreenDriver::SaveScreenshot(f, "SpillwayHLCurve");
}

TEST(ScreenDiagrams, RunoffSystemDiagramOnThePictureBox) {
  vb::ScreenDriver ui;
  DiagramForm& f = ui.Show(Diagram);
  f.SetClientSize(11000, 7900);
  f.Picture3.Move(0, 0, 11000, 7900);
  model::DrawingOnPrinter = 0;
  model::SimpleInfilArea = 12345;
  model::SimpleOutflow1 = 0.5f;
  model::SimplePondNeeded = 1;
  model::SimpleMaxVi = 350;
  print::DrawRunoffSystemDiagramWithResults(f.Picture3);
  // The box was made 11000 wide, so a width of 8180 shows that the drawing works in a coordinate
  // scale of its own, which stays on the box afterwards.
  EXPECT_EQ(f.Picture3.ScaleWidth(), 8180);
  vb::ScreenDriver::SaveScreenshot(f, "RunoffSystemDiagram");
}

}  // namespace
