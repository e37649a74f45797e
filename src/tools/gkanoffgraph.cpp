/*
 * Lays out the screen, then redraws the runoff-system diagram on every activation. The form keeps
 * no results of its own, so what appears depends on the shared results held when it becomes
 * active. Both ways out go through LeaveSimpleScreen: back to condition 2 with -1, on to the print
 * options with 0.
 */
#include "tools/gkanoffgraph.h"

#include "model/print_option_state.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "print/forms/screen_diagrams.h"
#include "tools/simple_facility_grid.h"

namespace tools {

GkanoffgraphForm::GkanoffgraphForm() : ChainScreenForm("Gkanoffgraph") {
  SetUpSimpleScreen(*this, 12975, 9390);
  SetCaption("流出系統図と計算結果");
  Shape1.Move(150, 150, 12675, 8220);
  Shape1.SetBorderWidth(2);
  Picture3.Move(240, 240, 12495, 8040);
  Picture3.SetBackColor(vb::vbWhite);
  Command20.SetCaption("前画面");
  Command20.Move(11040, 8520, 855, 615);
  Command21.SetCaption("次画面");
  Command21.Move(12000, 8520, 855, 615);
  Command20.Click = [this] { LeaveSimpleScreen(*this, true, -1, "Gkaninpoff"); };
  Command21.Click = [this] { LeaveSimpleScreen(*this, true, 0, "Gatomenu"); };
}

void GkanoffgraphForm::Form_Load() {
  ChainScreenForm::Form_Load();
  // An empty shared caption leaves the one set in the constructor standing.
  if (!model::SimpleWindowCaption.empty()) SetCaption(model::SimpleWindowCaption);
  Command21.SetTabIndex(0);
  Command20.SetTabIndex(1);
}

void GkanoffgraphForm::Form_Activate() {
  ChainScreenForm::Form_Activate();
  vb::Screen.SetMousePointer(vb::vbHourglass);
  // Drawn afresh each time, so a recalculated condition 2 shows on return.
  Picture3.Cls();
  print::DrawRunoffSystemDiagramWithResults(Picture3);
  vb::Screen.SetMousePointer(vb::vbDefault);
  Command21.SetFocus();
}

}  // namespace tools
