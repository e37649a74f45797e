#include "ui/pond/catchment_services.h"

#include "platform/runtime/vb.h"

namespace ui {

using namespace vb;

void RightAlignTextBox(TextBox& box) {
  const Long width = box.MaxLength();
  const Long length = Len(box.Text());
  if (width != 0 && length < width) box.SetText(Space(width - length) + box.Text());
}

void ShowGridCellEditor(FlexGrid& grid, TextBox& editor, Integer keyCode) {
  if (keyCode < 0 || keyCode > 32) {
    editor.SetText(Chr(keyCode));
  } else {
    editor.SetText(grid.Text());
  }
  editor.SetSelStart(Len(editor.Text()));
  editor.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth(), grid.CellHeight());
  editor.SetVisible(true);
  editor.SetFocus();
}

void GridEditorKeyDown(FlexGrid& grid, TextBox& editor, Integer keyCode) {
  switch (keyCode) {
    case vbKeyReturn:
      grid.SetTag("R");
      grid.SetFocus();
      break;
    case vbKeyEscape:
      editor.SetVisible(false);
      grid.SetFocus();
      break;
    case vbKeyUp:
      grid.SetFocus();
      DoEvents();
      if (grid.Row() > grid.FixedRows()) grid.SetRow(grid.Row() - 1);
      break;
    case vbKeyDown:
      grid.SetFocus();
      DoEvents();
      if (grid.Row() < grid.Rows() - 1) grid.SetRow(grid.Row() + 1);
      break;
    default:
      break;
  }
}

void DrawRunoffControlModelDiagram(PictureBox&, Integer, Single, Single, Single) {}

}  // namespace ui
