#include <QApplication>
#include <QByteArray>
#include <gtest/gtest.h>

// Screen tests run on the display of the environment (scripts/test.sh starts private Xvfb servers
// and CTest hands each test one of them: CTEST_RESOURCE_GROUP_0_DISPLAY is "id:xN,slots:1"); with
// none they run on the offscreen platform.
int main(int argc, char** argv) {
  const QByteArray given = qgetenv("CTEST_RESOURCE_GROUP_0_DISPLAY");
  if (given.startsWith("id:x")) qputenv("DISPLAY", ":" + given.mid(4).split(',').front());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
