// Saving the automatic design's result copies the working outlets back into the entered data.
#include <filesystem>
#include <unistd.h>

#include "driver_fixture.h"
#include "model/project_file.h"
#include "model/project_state.h"
#include "model/ui_hooks.h"

namespace enginetest {
namespace {

// The entered and the working outlets start out different, so the expected values can only come
// from the copy made during the save.
TEST_F(DriverTest, SavedAutomaticResultKeepsTheDiameterOfACircularOrifice) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("auto_save_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "SystemData");
  DataFolder = dir.string();
  SetUpGrid({1});
  // The question hook says yes to whatever the save asks, so no dialog can hold the test up.
  Ui().question = [](const vb::String&, const vb::String&) { return true; };
  Ui().message = [](const vb::String&, const vb::String&) {};
  PondFileNames(1, 1) = (dir / "p.dat").string();
  PondOutletCount(1, 1) = 1;
  PondCaseCount(1, 1) = 1;
  PondAutoCalcState(1, 1) = 4;
  PondOutletType(1, 1, 1, 1) = 2;
  PondOutletWidth(1, 1, 1, 1) = 0.3f;
  PondOutletHeight(1, 1, 1, 1) = 0;
  PondSillHeight(1, 1, 1) = 10;
  PondCalcSillHeight(1, 1, 1) = 10;
  PondCalcOutletType(1, 1, 1, 1) = 2;
  // A circle of diameter 0.5 has the area of a square of side 0.5 × √π / 2 = 0.4431. The entered
  // width must become 0.5, not that side, and the entered height must stay 0.
  PondCalcOrificeDiameter(1, 1, 1, 1) = 0.5f;  // the design's diameter
  PondCalcOutletWidth(1, 1, 1, 1) = 0.4431f;   // and its equivalent square
  PondCalcOutletHeight(1, 1, 1, 1) = 0.4431f;
  SaveAutoCalcResults = 1;
  vb::String path = (dir / "net.trv").string();
  ASSERT_TRUE(SaveProjectFile(path));
  EXPECT_FLOAT_EQ(PondOutletWidth(1, 1, 1, 1), 0.5f);
  EXPECT_EQ(PondOutletHeight(1, 1, 1, 1), 0);
  EXPECT_EQ(PondSillHeight(1, 1, 1), 10);
  // Both are globals that outlive this test, so they are put back for the tests after it.
  SaveAutoCalcResults = 0;
  Ui() = ModelUi{};
  fs::remove_all(dir);
}

}  // namespace
}  // namespace enginetest
