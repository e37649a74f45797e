// The start-up road with real event loops: the start screen's wait, the menu's own modal loop and
// the main window, driven by a timer as a person would click.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTimer>

#include "ui/main/modelmenu.h"
#include "app/startup.h"
#include "app/ta1ta2menu.h"
#include "app/tarvo_gamen.h"
#include "app_fixture.h"
#include "model/pond_grid.h"
#include "platform/runtime/process.h"

namespace {

using namespace apptest;
using namespace app;

class RoadTest : public AppTest {};

TEST_F(RoadTest, StartScreenWaitsThenTheMenuOpensTheMainWindow) {
  vb::UiService::Instance().SetScripted(false);
  FirstInstanceTest() = [] { return true; };
  // The menu comes only after the start picture's wait (its length is the start screen test's).
  bool menuSeen = false, startScreenGone = false;
  int polls = 0;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (Ta1Ta2MenuForm* m = Ta1Ta2Menu.Peek(); m && m->Visible()) {
      if (!menuSeen) startScreenGone = !TarvoGamen.Loaded();
      menuSeen = true;
      static_cast<QAbstractButton*>(m->Command2.Widget())->click();
    } else if (++polls > 1000) {
      if (Ta1Ta2MenuForm* m2 = Ta1Ta2Menu.Peek()) m2->Unload();  // never hang the test run
    }
  });
  poll.start();
  TarvoGamen->Show(vb::vbModal);
  poll.stop();
  vb::UiService::Instance().SetScripted(true);
  FirstInstanceTest() = [] { return vb::IsFirstInstance(); };
  EXPECT_TRUE(menuSeen);
  EXPECT_TRUE(startScreenGone);
  EXPECT_EQ(model::DesignMode, 1);
  ASSERT_TRUE(ui::Modelmenu.Loaded());
  EXPECT_TRUE(ui::Modelmenu->Visible());
  EXPECT_EQ(ui::Modelmenu->Caption(), "横越流式調節池の設計メニュー");
  bool ended = false;
  ui::ProgramEndHook() = [&] { ended = true; };
  ui::Modelmenu->mnuFileExit.Choose();
  ui::ProgramEndHook() = nullptr;
  EXPECT_TRUE(ended);
  EXPECT_FALSE(ui::Modelmenu.Loaded());
}

}  // namespace
