// The start-up road with real event loops: the start screen's wait, the menu's own modal loop and
// the main window, driven by a timer as a person would click.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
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
  QElapsedTimer clock;
  clock.start();
  qint64 menuAt = -1;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (Ta1Ta2MenuForm* m = Ta1Ta2Menu.Peek(); m && m->Visible()) {
      if (menuAt < 0) menuAt = clock.elapsed();
      static_cast<QAbstractButton*>(m->Command2.Widget())->click();
    } else if (clock.elapsed() > 20000) {
      if (Ta1Ta2MenuForm* m2 = Ta1Ta2Menu.Peek()) m2->Unload();  // never hang the test run
    }
  });
  poll.start();
  TarvoGamen->Show(vb::vbModal);
  poll.stop();
  vb::UiService::Instance().SetScripted(true);
  FirstInstanceTest() = [] { return vb::IsFirstInstance(); };
  EXPECT_GE(menuAt, 2900);  // the start picture stood for its three seconds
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
