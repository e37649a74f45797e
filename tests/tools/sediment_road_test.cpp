// The planned sediment tool opened from a pond's level-area-volume screen: the method, the inputs,
// the print preview and back, the pond taking the volume over and still saving itself.
#include <gtest/gtest.h>

#include <string>

#include "model/file_names.h"
#include "model/print_settings.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/text_file.h"
#include "tools/sediment_fixture.h"
#include "ui/pond/file_dialog.h"
#include "ui/pond/fileout.h"
#include "ui/pond/hfv.h"
#include "ui/pond/horyusisetu.h"

namespace {

using namespace model;
using sedimenttest::Strings;

// Adds to the sediment fixture a pond with a three-row level and area table, ready to be opened at
// its hfv screen. Both tests share this start; the menu test then overrides the context, group and
// print settings with its own.
class SedimentRoadTest : public sedimenttest::SedimentTest {
 protected:
  void SetUp() override {
    SedimentTest::SetUp();
    UseRealScreens();
    ui::StubbedScreens().erase("hfv");
    ui::StubbedScreens().insert({"ZInput", "FileDialog", "kadojoken", "Kadohoryusisetu"});
    CalcContext = 14;
    CalcGroupKind = 1;
    GuidelineInfiltration = 1;
    RiverLevelConsidered = 0;
    RiverDischargeFormula = 0;
    LastSimpleVolume = 0;
    WindowCaption = "pond.trv  H-F-V";
    PondDesignKind(1, 1) = 1;
    PondDataVersion(1, 1) = 6.02F;
    PondOutletCount(1, 1) = 1;
    PondCaseCount(1, 1) = 1;
    // The two heights, 10 and 12, are the lowest and highest levels of the table below.
    PondSillHeight(1, 1, 1) = 10;
    PondSillHeight(1, 1, 11) = 12;
    const double rows[][2] = {{10, 100}, {11, 200}, {12, 300}};
    // The model counts its rows from 1 and the array from 0: r = 1 takes rows[0], level 10 with
    // area 100. The row count set after the loop has to match.
    for (long r = 1; r <= 3; ++r) {
      PondHfvLevel(1, 1, r) = rows[r - 1][0];
      PondHfvArea(1, 1, r) = rows[r - 1][1];
    }
    PondHfvInputRows(1, 1) = 3;
    PondSedimentVolumeConsidered(1, 1) = 1;
    // Starts at 0, so the 900 checked at the end can only have come over from the tool.
    PondSedimentVolume(1, 1) = 0;
  }
  // The first character goes to the grid, which opens the cell's editor, and the rest to whatever
  // then has the focus: "0.5" is typed as "0", then ".5". The split is by bytes, so the text has
  // to start with a one-byte character.
  static void TypeCell(vb::ScreenDriver& ui, vb::FlexGrid& g, long row, long col, const std::string& text) {
    g.Select(row, col);
    ui.Focus(g);
    ui.Type(g, text.substr(0, 1));
    if (text.size() > 1) ui.Type(text.substr(1));
    ui.Press(vb::vbKeyReturn);
  }
};

TEST_F(SedimentRoadTest, PondTakesThePrintedVolumeAndSavesItself) {
  vb::ScreenDriver ui;
  // Both names are followed because the scripts below work these screens instead of just closing
  // them.
  Record(ui, {"Ptaisashurui", "Ptaisakouku"});
  ui.OnModal<::ui::HoryusisetuForm>([&](::ui::HoryusisetuForm& h) { ui.Click(h.Command4); });
  ui.OnModal<tools::PtaisashuruiForm>([&](tools::PtaisashuruiForm& f) {
    shown_.push_back("Ptaisashurui");
    EXPECT_EQ(f.Caption(), "pond.trv  H-F-V");
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_FALSE(f.Command4.Visible());
    ui.Click(f.Command21);
  });
  ui.OnModal<tools::PtaisakoukuForm>([&](tools::PtaisakoukuForm& f) {
    shown_.push_back("Ptaisakouku");
    EXPECT_TRUE(f.Option2.Value());  // the pond's road starts unprinted
    EXPECT_EQ(f.Command21.Caption(), "戻る");
    Enter(ui, f.Text1, "1");
    Enter(ui, f.Text2, "2");
    const char* areas[] = {"1", "0.5", "2", "2"};
    for (int r = 0; r < 4; ++r) TypeCell(ui, f.fa, r, 1, areas[r]);
    // Choosing to print turns the button from 戻る into 印刷; without this the click below would go
    // back with no preview, and the expected KPrinter entry would be missing.
    ui.Click(f.Option1);
    EXPECT_EQ(f.Command21.Caption(), "印刷");
    ui.Click(f.Command21);
  });
  int visit = 0;
  ui.ShowModal<::ui::HfvForm>(::ui::Hfv, [&](::ui::HfvForm& f) {
    // The script runs at each showing of hfv. The first showing only sets out for the tool; the
    // second, after the return, checks the volume taken over and leaves.
    if (++visit == 1) {
      ui.Click(f.Command3);
      return;
    }
    // hfv is a real screen here, so no stub handler records it and the script adds the name
    // itself.
    shown_.push_back("hfv");
    EXPECT_TRUE(f.Label34.Visible());
    EXPECT_EQ(vb::Trim(f.Label34.Caption()), "900");
    ui.Click(f.Command4);
  });
  // The preview is recorded under group 5 although the pond started in group 1, which is why the
  // group is checked again below.
  EXPECT_EQ(shown_, (Strings{"Ptaisashurui", "Ptaisakouku", "KPrinter:5", "hfv"}));
  EXPECT_EQ(PondSedimentVolume(1, 1), 900);
  EXPECT_EQ(LastSedimentVolume, 900);
  EXPECT_EQ(ToolCallerCode, 0);
  // The preview gave the pond's group back: the save screen saves the pond.
  EXPECT_EQ(CalcGroupKind, 1);
  const std::string folder = scratch_.MakeFolder("Ponds") + "/";
  WriteLastFolderRecord(kLastFolderPond, folder, "pond.dat");
  // Emptied so that the name compared after the save must have been set by the save itself.
  PondFileNames(1, 1).clear();
  // The answer is given before the screen opens, because the file is asked for while the button's
  // handler is still running.
  ui.AnswerFile(folder + "pond.dat");
  ui.ShowModal<::ui::FileoutForm>(::ui::Fileout, [&](::ui::FileoutForm& f) {
    ui.MouseUp(f.Command6, vb::vbLeftButton, 0, 10, 10);
    EXPECT_TRUE(f.FileSaved());
    f.Unload();
  });
  EXPECT_EQ(PondFileNames(1, 1), folder + "pond.dat");
  // Stops the test here if nothing was saved, before the file is read.
  ASSERT_TRUE(vb::FileExists(folder + "pond.dat"));
  const std::string text = vb::ReadFileBytes(folder + "pond.dat");
  EXPECT_EQ(text.find("TA-TAISA"), std::string::npos);
}

TEST_F(SedimentRoadTest, MenuRoadThroughTheStartScreenToTheSaveScreen) {
  ui::StubbedScreens().insert({"fileout"});
  ui::StubbedScreens().erase("FileDialog");
  CalcContext = 7;
  CalcGroupKind = 5;
  PrintRequested = 1;
  PrintPreviewMaximized = 1;
  vb::ScreenDriver ui;
  Record(ui, {"Ptaisashurui", "Ptaisajokyo"});
  ui.OnModal<tools::PtaisashuruiForm>([&](tools::PtaisashuruiForm& f) {
    shown_.push_back("Ptaisashurui");
    EXPECT_EQ(f.Caption(), "計画堆砂量の計算");
    EXPECT_EQ(f.Command20.Caption(), "戻る");
    EXPECT_TRUE(f.Command4.Visible());
    ui.Click(f.Option2);
    ui.Click(f.Command21);
  });
  ui.OnModal<tools::PtaisajokyoForm>([&](tools::PtaisajokyoForm& f) {
    shown_.push_back("Ptaisajokyo");
    EXPECT_TRUE(f.Command1.Visible());
    EXPECT_EQ(f.Command21.Caption(), "印刷");
    // The item count goes first because it shows the fields of the items; the name, area and unit
    // volume of item 0 can be typed only after it.
    Enter(ui, f.Text1, "1");
    Enter(ui, f.Text2, "5");
    Enter(ui, f.Text3[0], "開発地");
    Enter(ui, f.Text4[0], "150");
    Enter(ui, f.Text5[0], "2");
    ui.Click(f.Command2);
    // Checked before the next click, which prints and leaves the screen.
    EXPECT_EQ(T(f.Label22), "581");
    ui.Click(f.Command21);
  });
  ui.ShowModal<::ui::FileDialogForm>(::ui::FileDialog, [&](::ui::FileDialogForm& f) { ui.Click(f.Command21); });
  EXPECT_EQ(shown_, (Strings{"Ptaisashurui", "Ptaisajokyo", "KPrinter:5", "fileout"}));
  EXPECT_EQ(LastSedimentVolume, 581);
  EXPECT_EQ(SkipResultPreview, 1);
  EXPECT_EQ(LeavingByButton, 0);
  // The save screen's previous screen is the method's input screen again.
  Record(ui);
  // Shown directly, the real save screen runs although its name is still stubbed. The second
  // Record emptied shown_ and follows nothing, so Ptaisajokyo is recorded and closed at once
  // instead of being filled in again.
  ui.ShowModal<::ui::FileoutForm>(::ui::Fileout, [&](::ui::FileoutForm& f) { ui.Click(f.Command20); });
  EXPECT_EQ(shown_, (Strings{"Ptaisajokyo"}));
}

}  // namespace
