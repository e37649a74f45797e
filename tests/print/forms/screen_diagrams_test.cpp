#include "print/forms/screen_diagrams.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/forms/screen_driver.h"
#include "platform/forms/vbforms.h"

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

}  // namespace
