/*
 * Puts up the start screen in two phases, load and first activation. Loading runs the instance
 * test first and then either unloads with a message or sizes the form to the picture, draws it and
 * hides the coefficient note. Activation reads the weir coefficients, shows the note if they were
 * found, waits, unloads the form and hands over to the menu. Two flags carry a refusal: refused_
 * lives in the form, while g_refused outlives it for TarvoGamenRefusedSecondInstance.
 */
#include "app/tarvo_gamen.h"

#include "ui/common/program_version.h"
#include "app/startup.h"
#include "app/ta1ta2menu.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "engine/routing_globals.h"
#include "engine/weir_overflow.h"
#include "model/shell_state.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/process.h"
#include "platform/runtime/vb.h"

namespace app {

namespace {
bool g_refused = false;
// The start picture in twips.
constexpr vb::Single kPictureWidth = 7200;
constexpr vb::Single kPictureHeight = 4500;
}  // namespace

// The function-local static is built on the first call and returned by reference, so an assignment
// to the result replaces the test for later loads.
std::function<bool()>& FirstInstanceTest() {
  static std::function<bool()> test = [] { return vb::IsFirstInstance(); };
  return test;
}

bool TarvoGamenRefusedSecondInstance() { return g_refused; }

vb::String SecondInstanceMessage() {
  return "プログラム '" + vb::UCase(vb::ProgramFileName()) + ".EXE' は既に起動しています！！！";
}

TarvoGamenForm::TarvoGamenForm() : vb::Form("TarvoGamen") {
  SetCaption(kAppTitle);
  SetBorderStyle(vb::vbFixedSingle);
  SetControlBox(false);
  Image1.SetBorderStyle(0);
  Image1.Move(0, 0, kPictureWidth, kPictureHeight);
  lblVersion.SetBackStyle(vb::vbTransparent);
  lblVersion.SetForeColor(vb::vbWhite);
  lblVersion.SetFontName("ＭＳ Ｐゴシック");
  lblVersion.SetFontSize(11);
  lblVersion.SetAlignment(vb::vbRightJustify);
  lblVersion.Move(3600, 3300, 3360, 330);
  Label1.SetCaption(kCoefficientNote);
  Label1.SetBackColor(vb::QBColor(14));
  Label1.SetForeColor(vb::vbBlack);
  Label1.SetFontSize(10);
  Label1.SetAlignment(vb::vbCenter);
  Label1.Move(240, 3900, 4200, 315);
}

void TarvoGamenForm::DrawStartPicture() {
  Image1.Cls();
  // Sky to water: horizontal bands, then the titles.
  const int bands = 30;
  // Dividing by bands - 1 lets t run from 0 to exactly 1: the first band is RGB(10, 40, 110), the
  // last RGB(40, 120, 210), each 4500 / 30 = 150 twips high.
  for (int i = 0; i < bands; ++i) {
    const double t = static_cast<double>(i) / (bands - 1);
    const vb::Long c = vb::RGB(static_cast<int>(10 + 30 * t), static_cast<int>(40 + 80 * t), static_cast<int>(110 + 100 * t));
    Image1.Line(0, kPictureHeight * i / bands, kPictureWidth, kPictureHeight * (i + 1) / bands, c, vb::LineBox::BF);
  }
  for (int k = 0; k < 3; ++k) {
    const double y = 2500 + 260 * k;
    Image1.Line(0, y, kPictureWidth, y, vb::RGB(170, 210, 255));
  }
  Image1.SetForeColor(vb::vbWhite);
  Image1.SetFontName("ＭＳ Ｐゴシック");
  Image1.SetFontBold(true);
  Image1.SetFontSize(30);
  Image1.SetCurrentX(480);
  Image1.SetCurrentY(420);
  Image1.Print("ＴＡＲＶＯ");
  Image1.SetFontSize(12);
  Image1.SetCurrentX(520);
  Image1.SetCurrentY(1380);
  Image1.Print("雨水流出抑制施設の総合設計");
  Image1.SetCurrentX(520);
  Image1.SetCurrentY(1740);
  Image1.Print("横越流式調節池の設計");
  Image1.SetFontBold(false);
  Image1.SetFontSize(9);
  Image1.SetCurrentX(520);
  Image1.SetCurrentY(2100);
  Image1.Print("For Linux");
}

void TarvoGamenForm::Form_Load() {
  // Show loads the screen again after a refusal inside the first load: stay closed.
  if (refused_) {
    Unload();
    return;
  }
  g_refused = false;
  if (!FirstInstanceTest()()) {
    // Set before the message and the unload, so that a load started by Show afterwards takes the
    // early exit above and the message is not repeated.
    refused_ = true;
    vb::Ebel();
    vb::MsgBox(SecondInstanceMessage(), vb::vbOKOnly);
    g_refused = true;
    Unload();
    return;
  }
  Image1.Move(0, 0, kPictureWidth, kPictureHeight);
  SetClientSize(Image1.Width(), Image1.Height());
  DrawStartPicture();
  vb::SetCommonIcon(*this);
  lblVersion.SetCaption(ui::StartScreenVersionText());
  Label1.SetVisible(false);
  vb::CenterForm(*this);
}

void TarvoGamenForm::Form_Activate() {
  // A form can be activated more than once; the flag goes up before DoEvents below can let another
  // activation in.
  if (activated_) return;
  activated_ = true;
  Refresh();
  model::AppTitle = kAppTitle;
  engine::LoadTrapezoidWeirCoefficients(vb::InstallationFolder());
  if (engine::TrapezoidCoefFileFound == -1) Label1.SetVisible(true);
  Label1.ZOrder(0);
  lblVersion.ZOrder(0);
  Refresh();
  vb::DoEvents();
  const bool openMenu = !ExitAfterStart();
  if (openMenu) vb::SleepMs(kStartPictureMilliseconds);
  SetMousePointer(vb::vbDefault);
  // The start screen goes before the menu opens, because a modal Show returns only after the menu
  // closes.
  Unload();
  if (openMenu) Ta1Ta2Menu->Show(vb::vbModal);
}

}  // namespace app
