#include "ui/common/grid_row_buttons.h"

namespace ui {

void PlaceGridRowButtons(vb::CommandButton& insert, vb::CommandButton& remove, vb::CommandButton& clear,
                         const FootRow& row) {
  struct Button {
    vb::CommandButton* button;
    const char* caption;
    const char* tip;
  };
  const Button buttons[] = {
      {&insert, "一行追加", "カーソルのある行の上に１行挿入される"},
      {&remove, "一行削除", "カーソルのある行が削除される"},
      {&clear, "数値消去", "データをすべて０にします。誤って必要なデータを消さないように！"}};
  vb::Single left = row.left;
  for (const Button& b : buttons) {
    b.button->SetCaption(b.caption);
    b.button->SetToolTipText(b.tip);
    b.button->Move(left, row.top, row.width, row.height);
    left += row.pitch;
  }
}

}  // namespace ui
