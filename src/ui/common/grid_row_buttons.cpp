/*
 * Captions the three row buttons of a grid and, for screens that want them in a line, places them
 * from a FootRow.
 */
#include "ui/common/grid_row_buttons.h"

namespace ui {

void CaptionRowCommands(vb::CommandButton& insert, vb::CommandButton& remove, vb::CommandButton& clear,
                        bool twoLines) {
  const char* brk = twoLines ? "\r\n" : "";
  insert.SetCaption(vb::String("一行") + brk + "追加");
  insert.SetToolTipText("カーソルのある行の上に１行挿入される");
  remove.SetCaption(vb::String("一行") + brk + "削除");
  remove.SetToolTipText("カーソルのある行が削除される");
  clear.SetCaption(vb::String("数値") + brk + "消去");
  clear.SetToolTipText("データをすべて０にします。誤って必要なデータを消さないように！");
}

void PlaceGridRowButtons(vb::CommandButton& insert, vb::CommandButton& remove, vb::CommandButton& clear,
                         const FootRow& row) {
  CaptionRowCommands(insert, remove, clear);
  vb::Single left = row.left;
  // The array's order is the order on screen. Each left advances by the pitch, not the width, so
  // the gap between buttons is pitch minus width.
  for (vb::CommandButton* b : {&insert, &remove, &clear}) {
    b->Move(left, row.top, row.width, row.height);
    left += row.pitch;
  }
}

}  // namespace ui
