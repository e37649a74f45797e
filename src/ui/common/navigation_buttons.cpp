#include "ui/common/navigation_buttons.h"

#include <utility>

#include "platform/forms/stock_pictures.h"

namespace ui {

using namespace vb;

void ShowHandArrows(CommandButton& previous, CommandButton& next) {
  previous.SetStyle(1);
  previous.SetPicture(StockPicture(StockImage::HandLeft));
  next.SetStyle(1);
  next.SetPicture(StockPicture(StockImage::HandRight));
}

void PlaceNavigationRow(CommandButton& start, CommandButton& menu, CommandButton& previous, CommandButton& next) {
  const std::pair<CommandButton*, const char*> nav[] = {
      {&start, "当初"}, {&menu, "ﾒﾆｭｰ"}, {&previous, "前画面"}, {&next, "次画面"}};
  Single left = 9120;
  for (auto [b, caption] : nav) {
    b->SetCaption(caption);
    b->Move(left, 8520, 855, 615);
    left += 960;
  }
  ShowHandArrows(previous, next);
}

}  // namespace ui
