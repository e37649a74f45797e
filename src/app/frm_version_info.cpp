/*
 * Lays out a small fixed dialog in the constructor and fills in its icon, mode line and version
 * text on load. Reading the design mode at load time lets a freshly loaded box show the mode then
 * in force.
 */
#include "app/frm_version_info.h"

#include "ui/common/program_version.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/pond_grid.h"

namespace app {

vb::String VersionBoxModeLine() {
  // Only mode 1 gives the TARVO2 line; every other value falls to TARVO1.
  return model::DesignMode == 1 ? " TARVO2   横越流式調節池の設計" : " TARVO1   雨水流出抑制施設の総合設計";
}

FrmVersionInfoForm::FrmVersionInfoForm() : vb::Form("frmVersionInfo") {
  SetCaption("バージョン情報");
  SetBorderStyle(vb::vbFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetClientSize(5700, 2700);
  Image1.SetBorderStyle(0);
  Image1.Move(240, 240, 720, 720);
  Label4.Move(1200, 300, 4260, 315);
  Label4.SetFontSize(10);
  Label1.Move(1200, 780, 4260, 315);
  Label1.SetFontSize(10);
  Line1.SetPoints(240, 1320, 5460, 1320);
  Line1.SetBorderColor(vb::QBColor(8));
  // The white line lies 15 units below the grey one, so the pair reads as an engraved groove.
  Line2.SetPoints(240, 1335, 5460, 1335);
  Line2.SetBorderColor(vb::vbWhite);
  Command1.SetCaption("OK");
  Command1.Move(4140, 1920, 1320, 495);
  Command1.SetDefault(true);
  // Default and Cancel on one button let both Enter and Esc close the box.
  Command1.SetCancel(true);
  Command1.Click = [this] { Unload(); };
}

void FrmVersionInfoForm::Form_Load() {
  // The box shows the program's icon; without one it draws the same mark.
  Image1.Cls();
  if (const vb::Picture icon = vb::CommonIcon(); !icon.IsEmpty()) {
    Image1.SetPicture(icon);
  } else {
    Image1.Line(0, 0, 720, 720, vb::RGB(40, 90, 180), vb::LineBox::BF);
    Image1.Line(90, 420, 630, 630, vb::RGB(120, 200, 255), vb::LineBox::BF);
    // Four slanted strokes, each ending 40 units left of its start: i = 0 runs from (150, 90) to
    // (110, 330), i = 3 from (540, 90) to (500, 330).
    for (int i = 0; i < 4; ++i) Image1.Line(150 + 130 * i, 90, 110 + 130 * i, 330, vb::vbWhite);
  }
  vb::SetCommonIcon(*this);
  Label4.SetCaption(VersionBoxModeLine());
  Label1.SetCaption(ui::VersionBoxText());
  vb::CenterForm(*this);
}

}  // namespace app
