#include "print/forms/formula_drawings.h"

#include <gtest/gtest.h>

#include <string>

#include "model/probability_rain_file.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "platform/forms/colors.h"
#include "platform/forms/screen_driver.h"

namespace {

using namespace model;

class FormulaForm : public vb::Form {
 public:
  FormulaForm() : vb::Form("FormulaForm") {
    SetCaption("降雨強度式");
    SetClientSize(9000, 2400);
    Picture1.Move(0, 0, 9000, 2400);
    Picture1.SetBackColor(vb::vbWhite);
    Picture1.SetFontName("ＭＳ ゴシック");
    Picture1.SetFontSize(9.75f);
  }
  vb::PictureBox Picture1{*this, "Picture1"};
};
vb::FormRef<FormulaForm> Formulas;

// The four symbolic forms side by side as the input screen draws them, the numeric forms under
// them; the bars and the root signs land in black where the operations put them.
TEST(FormulaDrawings, AllEightFormsOnOneBox) {
  vb::ScreenDriver ui;
  FormulaForm& f = ui.Show(Formulas);
  DrawingOnPrinter = 0;
  FormulaBDigits = 1;
  DeriveFormulaBFormat();
  RainProbDrawReturnPeriod = 5;
  RainProbDrawA = 1234.5;
  RainProbDrawB = -12.3;
  RainProbDrawExponent = "2/3";
  f.Picture1.Cls();
  const float symbolicX[] = {200, 1400, 3000, 4100};
  for (int type = 1; type <= 4; ++type) {
    FormulaAnchorX = symbolicX[type - 1];
    FormulaAnchorY = 450;
    print::DrawRainFormulaSymbolic(f.Picture1, type);
    FormulaAnchorX = 500 + 2200 * (type - 1);
    FormulaAnchorY = 1500;
    print::DrawRainFormulaNumeric(f.Picture1, type);
  }
  EXPECT_EQ(f.Picture1.Point(200 + 400, 550), vb::QBColor(0));   // Kimijima's bar
  EXPECT_EQ(f.Picture1.Point(500 + 1000, 1595), vb::QBColor(0));  // its numeric bar
  vb::ScreenDriver::SaveScreenshot(f, "RainFormulaDrawings");
  // After the Ishiguro symbolic form the position is back by the dot after the sign.
  FormulaAnchorX = 1400;
  FormulaAnchorY = 450;
  f.Picture1.Cls();
  print::DrawIshiguroFormulaSymbolic(f.Picture1);
  const double endX = f.Picture1.CurrentX();
  EXPECT_GT(endX, 1400 + 450);
}

}  // namespace
