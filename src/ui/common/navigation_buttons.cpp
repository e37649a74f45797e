/*
 * Captions and places the foot buttons of the screens; the full-size row is the general foot row
 * with fixed measures plus the hand pictures.
 */
#include "ui/common/navigation_buttons.h"

#include <utility>

#include "platform/forms/stock_pictures.h"

namespace ui {

using namespace vb;

void ShowHandArrows(CommandButton& previous, CommandButton& next) {
  // A command button shows its picture only in the graphical style, 1.
  previous.SetStyle(1);
  previous.SetPicture(StockPicture(StockImage::HandLeft));
  next.SetStyle(1);
  next.SetPicture(StockPicture(StockImage::HandRight));
}

void PlaceFootRow(CommandButton& start, CommandButton& menu, CommandButton& previous, CommandButton& next,
                  const char* previousCaption, const char* nextCaption, const FootRow& row) {
  const std::pair<CommandButton*, const char*> nav[] = {
      {&start, "当初"}, {&menu, "ﾒﾆｭｰ"}, {&previous, previousCaption}, {&next, nextCaption}};
  Single left = row.left;
  for (auto [b, caption] : nav) {
    if (caption) b->SetCaption(caption);
    b->Move(left, row.top, row.width, row.height);
    left += row.pitch;
  }
}

void PlaceNavigationRow(CommandButton& start, CommandButton& menu, CommandButton& previous, CommandButton& next) {
  // The lefts come to 9120, 10080, 11040 and 12000, with 105 between buttons.
  PlaceFootRow(start, menu, previous, next, "前画面", "次画面", {9120, 8520, 855, 615, 960});
  ShowHandArrows(previous, next);
}

void PlaceCloseButton(Form& window, CommandButton& close, Single left, Single top) {
  close.SetCaption("閉じる");
  close.Move(left, top, 1320, 435);
  // The handler keeps a reference to the window, so the window must outlive it.
  close.Click = [&window] { window.Unload(); };
}

}  // namespace ui
