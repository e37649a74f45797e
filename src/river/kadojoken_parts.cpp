/*
 * Provides the window layout, bottom buttons and clipboard exchange as free functions working on
 * controls handed in by the caller. Copying turns a grid block into clipboard text; pasting splits
 * such text, judges it and writes it back row by row. The paste knows nothing of the stored data:
 * the caller supplies one function that judges a cell and another that stores a row.
 */
#include "river/kadojoken_parts.h"

#include <algorithm>

#include "ui/common/show_screen.h"
#include "model/grid_clipboard_text.h"
#include "ui/pond/input_screen_parts.h"
#include "model/model_state.h"
#include "model/shell_state.h"
#include "platform/dialogs/clipboard.h"
#include "ui/pond/grid_clipboard_menu.h"

namespace river::screens {

void LayOutWindow(vb::Form& form, vb::Label& title, const vb::String& caption, vb::Single titleWidth) {
  form.SetCaption(caption);
  form.SetBorderStyle(vb::vbFixedSingle);
  form.SetClientSize(12000, 9300);
  title.SetCaption(caption);
  title.SetFontSize(14);
  title.SetFontBold(true);
  title.Move(240, 120, titleWidth, 420);
}

void SetUpNavigation(vb::Form& form, vb::CommandButton& start, vb::CommandButton& menu, vb::CommandButton& previous,
                     vb::CommandButton& next) {
  start.SetCaption("当初");
  menu.SetCaption("ﾒﾆｭｰ");
  previous.SetCaption("前画面");
  next.SetCaption("次画面");
  // The order must match the left positions below, as both are read with the same index.
  vb::CommandButton* buttons[4] = {&start, &menu, &previous, &next};
  const vb::Single left[4] = {240, 1740, 8940, 10440};
  for (int i = 0; i < 4; ++i) buttons[i]->Move(left[i], 8520, 1440, 480);
  // The form is captured by reference and must outlive its buttons. Only start and menu get a
  // handler here; previous and next are left to the caller.
  start.Click = [&form] {
    // Set before Unload so that code run by the unloading already finds it.
    model::LeavingByButton = -1;
    form.Unload();
    ui::ShowScreen(model::CalcContext == 14 ? "ZInput" : "FileDialog");
  };
  menu.Click = [&form] {
    model::LeavingByButton = -1;
    form.Unload();
  };
}

void CopyGridBlock(vb::FlexGrid& g, vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2) {
  if (c1 < g.FixedCols() || r1 < g.FixedRows()) return;
  vb::Clipboard.Clear();
  vb::Clipboard.SetText(ui::GridBlockText(g, c1, c2, r1, r2));
}

bool PasteGridBlock(vb::FlexGrid& g, vb::Long c1, vb::Long r1,
                    const std::function<void(vb::Long row, vb::Long c1, vb::Long c2)>& pasted,
                    const std::function<vb::String(vb::Long row, vb::Long col, const vb::String& text)>& refusal) {
  if (c1 < g.FixedCols() || r1 < g.FixedRows()) return false;
  const model::ClipboardBlock block = model::SplitClipboardBlock(vb::Clipboard.GetText());
  if (block.rows == 0) return false;
  // The block is cut at the grid's edge. Five rows pasted at row 8 of a grid with 11 rows end at
  // row 10, so three go in.
  const vb::Long lastRow = std::min<vb::Long>(r1 + block.rows - 1, g.Rows() - 1);
  const vb::Long lastCol = std::min<vb::Long>(c1 + block.cols - 1, g.Cols() - 1);
  // All cells are judged before the first is written, so a refusal leaves the grid untouched.
  // Cells cut off at the edge are not judged.
  for (vb::Long r = r1; r <= lastRow; ++r)
    for (vb::Long col = c1; col <= lastCol; ++col)
      if (const vb::String said = refusal(r, col, block.Field(col - c1 + 1, r - r1 + 1)); !said.empty()) {
        ui::RefuseInput(said);
        return false;
      }
  for (vb::Long r = r1; r <= lastRow; ++r) {
    for (vb::Long col = c1; col <= lastCol; ++col) g.SetTextMatrix(r, col, block.Field(col - c1 + 1, r - r1 + 1));
    // Called after the whole row is written, because the caller may read its cells back from the
    // grid.
    pasted(r, c1, lastCol);
  }
  g.Select(lastRow, lastCol);
  return true;
}

}  // namespace river::screens
