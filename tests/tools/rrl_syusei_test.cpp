#include "tools/rrl_syusei.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "engine/rrl_runoff.h"
#include "model/data_file.h"
#include "model/pond_body.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"

namespace {

using tools::RrlSyuseiForm;
using Strings = std::vector<std::string>;
using namespace model;

class RrlSyuseiTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    // Only the road onward is followed.
    ui::StubbedScreens().insert(
        {"horyusisetu", "horyusisetuSinto", "fileout", "jiseki", "Kouujoken", "FileDialog", "ZInput"});
    apptest::OnePond();
    DesignMode = 2;
    InflowFormula = 2;
    CurrentFacilityType = 2;
    GuidelineInfiltration = 1;
    CalcContext = 14;
    TimeStepMinutes = 5;
    PondArrivalTime(1, 1) = 30;
    WindowCaption = "pond.trv  修正RRL";
  }
  // Opens the screen, runs the script and leaves by the menu button when the script did not; the
  // screen the stand-in stood for.
  std::string Open(vb::ScreenDriver& ui, const std::function<void(RrlSyuseiForm&)>& script) {
    ui::LastScreenName.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    ui.ShowModal<RrlSyuseiForm>(tools::RRLsyusei, [&](RrlSyuseiForm& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command4);
    });
    return ui::LastScreenName;
  }
  static void Edit(vb::ScreenDriver& ui, vb::FlexGrid& g, long row, long col, const std::string& text) {
    g.Select(row, col);
    ui.Focus(g);
    ui.Type(g, text.substr(0, 1));
    if (text.size() > 1) ui.Type(text.substr(1));
    ui.Press(vb::vbKeyReturn);
  }
  // A direct block of 3 ha and its six bands of 0.5 ha, which the runoff can be computed from.
  static void Catchment() { apptest::RrlDirectCatchment(); }
  static void Popup(vb::ScreenDriver& ui, vb::FlexGrid& g, const char* item) {
    ui.ChoosePopup(item);
    ui.RightClick(g);
  }
};

TEST_F(RrlSyuseiTest, ANewPondOpensWithTheDefaultsTheBandsAndTheCurves) {
  vb::ScreenDriver ui;
  Open(ui, [&](RrlSyuseiForm& f) {
    EXPECT_EQ(f.Caption(), WindowCaption);
    EXPECT_EQ(f.Label1[1].Caption(), "修正RRL法による流出ハイドロ計算条件");
    EXPECT_EQ(vb::Trim(f.Text1.Text()), "0.522");
    EXPECT_EQ(vb::Trim(f.Text2.Text()), "0.700");
    EXPECT_EQ(vb::Trim(f.Text3.Text()), "7.000");
    EXPECT_TRUE(f.Text1.HasFocus());
    EXPECT_EQ(f.fa.TextMatrix(0, 1), "流出高Q(mm/hr)");
    EXPECT_EQ(f.fb.TextMatrix(0, 1), "等到達時間帯t(分)");
    EXPECT_EQ(f.fa.TextMatrix(49, 0), "49");
    // t 30 and Δt 5: bands 5 ... 30.
    for (long r = 1; r <= 6; ++r) EXPECT_EQ(vb::Trim(f.fb.TextMatrix(r, 1)), std::to_string(5 * r));
    EXPECT_EQ(f.fb.TextMatrix(7, 1), "");
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(1, 2)), "0.000");
    EXPECT_FALSE(f.CurveOps().Ops().empty());
    EXPECT_EQ(f.Height(), 9720);
    ui.SaveScreenshot(f, "rrl_syusei");
  });
  EXPECT_EQ(PondRrlStorageK(1, 1), 0.522f);
  EXPECT_EQ(PondRrlSqRowCount(1, 1), 40);
  EXPECT_EQ(PondRrlIsochroneCount(1, 1), 6);
  EXPECT_EQ(LeavingByButton, -1);
  EXPECT_TRUE(ui.MessageTexts().empty());
}

// A constant its field cannot show, or a text that is no number, is refused; the constant stays.
TEST_F(RrlSyuseiTest, ConstantFieldsRefuseWhatTheyCannotShow) {
  vb::ScreenDriver ui;
  Open(ui, [&](RrlSyuseiForm& f) {
    const vb::Single k = PondRrlStorageK(1, 1);
    for (const char* bad : {"1e30", "abc", "-1e30"}) {
      ui.ClearRecord();
      ui.Focus(f.Text1);
      ui.Retype(f.Text1, bad);
      ui.Press(vb::vbKeyReturn);
      EXPECT_EQ(ui.MessageTexts().size(), 1u) << bad;
      EXPECT_EQ(PondRrlStorageK(1, 1), k) << bad;
    }
  });
}

TEST_F(RrlSyuseiTest, ConstantFieldsRefuseWithTheirRules) {
  const char* kRule = "S～Qカーブの定数Kは\r\n0より大きい数値を入力のこと";
  vb::ScreenDriver ui;
  Open(ui, [&](RrlSyuseiForm& f) {
    ui.Retype(f.Text1, "0");
    ui.Press(vb::vbKeyReturn);
    EXPECT_TRUE(f.Text1.HasFocus());
    EXPECT_EQ(PondRrlStorageK(1, 1), 0.522f);  // refused: the earlier K stays
    EXPECT_EQ(vb::Trim(f.Text1.Text()), "0.522");
    EXPECT_EQ(ui.MessageTexts(), Strings{kRule});
    // No table is computed from a K of 0 (as a file may hold it), and Next refuses.
    ui.Focus(f.Text2);
    PondRrlStorageK(1, 1) = 0;
    PondRrlS2TableQ(1, 1, 1) = 12;
    PondRrlS2TableS2(1, 1, 1) = 3;
    PondRrlS2RowCount(1, 1) = 1;
    ui.Click(f.Command7);
    EXPECT_EQ(PondRrlSqRowCount(1, 1), 40);
    ui.ClearRecord();
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(ui.MessageTexts(), Strings{kRule});
    ui.Retype(f.Text1, "0.6");
    ui.Press(vb::vbKeyReturn);
    EXPECT_TRUE(f.Text2.HasFocus());
    ui.Retype(f.Text2, "-1");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(ui.MessageTexts().back(), "S～Qカーブの定数Nは\r\n0より大きい数値を入力のこと");
    ui.Retype(f.Text2, "0.7");
    ui.Press(vb::vbKeyReturn);
    // S1max 0 passes but computes nothing; a valid S1max computes and goes to the S2 grid.
    ui.Retype(f.Text3, "0");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(PondRrlSqRowCount(1, 1), 40);
    EXPECT_TRUE(f.fa.HasFocus());
    ui.Retype(f.Text3, "-1");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(ui.MessageTexts().back(), "満管貯留高S1は\r\n0か､0より大きい数値を入力のこと");
    ui.Retype(f.Text3, "7");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(PondRrlSqRowCount(1, 1), 41);
    EXPECT_TRUE(f.fa.HasFocus());
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 1);
  });
  // S1max 0 comes back as 7 at the next opening.
  PondRrlFullPipeStorage(1, 1) = 0;
  Open(ui, [&](RrlSyuseiForm& f) { EXPECT_EQ(vb::Trim(f.Text3.Text()), "7.000"); });
}

TEST_F(RrlSyuseiTest, SurfaceStorageCellsStoreCountAndMove) {
  vb::ScreenDriver ui;
  Open(ui, [&](RrlSyuseiForm& f) {
    Edit(ui, f.fa, 1, 1, "12.5");
    EXPECT_EQ(f.fa.TextMatrix(1, 1), "    12.500");
    EXPECT_EQ(f.fa.Col(), 2);
    EXPECT_EQ(PondRrlS2RowCount(1, 1), 0);  // no S2 yet
    Edit(ui, f.fa, 1, 2, "3");
    EXPECT_EQ(f.fa.TextMatrix(1, 2), "     3.000");
    EXPECT_EQ(PondRrlS2RowCount(1, 1), 1);
    EXPECT_EQ(f.fa.Row(), 2);
    EXPECT_EQ(f.fa.Col(), 1);
    ui.Click(f.Command7);
    EXPECT_EQ(PondRrlSqRowCount(1, 1), 41);
    // A negative value is refused and the stored one stays.
    Edit(ui, f.fa, 1, 1, "-5");
    EXPECT_EQ(ui.MessageTexts(), Strings{"流出高Qは\r\n0か､0より大きい数値を入力のこと"});
    EXPECT_EQ(PondRrlS2TableQ(1, 1, 1), 12.5f);
    EXPECT_EQ(f.fa.TextMatrix(1, 1), "    12.500");
    Edit(ui, f.fa, 1, 2, "-1");
    EXPECT_EQ(ui.MessageTexts().back(), "地表面貯留S2は\r\n0か､0より大きい数値を入力のこと");
    EXPECT_EQ(PondRrlS2TableS2(1, 1, 1), 3);
    // No number, or one the cell cannot show, is refused the same way; so is a negative band area.
    struct Refused {
      vb::FlexGrid* grid;
      long col;
      const char* typed;
      const char* message;
    };
    for (const Refused& c : {Refused{&f.fa, 1, "abc", "数値を入力のこと"},
                             Refused{&f.fa, 2, "1e30", "999999.999以下の数値を入力のこと"},
                             Refused{&f.fb, 2, "-1", "０以上の数値を入力のこと"}}) {
      const std::string earlier = c.grid->TextMatrix(1, c.col);
      Edit(ui, *c.grid, 1, c.col, c.typed);
      EXPECT_EQ(ui.MessageTexts().back(), c.message) << c.typed;
      EXPECT_EQ(c.grid->TextMatrix(1, c.col), earlier) << c.typed;
    }
    EXPECT_EQ(PondRrlS2TableQ(1, 1, 1), 12.5f);
    EXPECT_EQ(PondRrlS2TableS2(1, 1, 1), 3);
    // Enter after S2 in the last row goes back to row 1.
    Edit(ui, f.fa, 49, 2, "1");
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 1);
    EXPECT_EQ(PondRrlS2RowCount(1, 1), 1);  // row 49 has no Q
    // A band area, Enter to the next band.
    Edit(ui, f.fb, 2, 2, "1.25");
    EXPECT_EQ(PondRrlIsochroneArea(1, 1, 2), 1.25f);
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(2, 2)), "1.250");
    EXPECT_EQ(f.fb.Row(), 3);
    EXPECT_EQ(f.fb.Col(), 2);
  });
}

TEST_F(RrlSyuseiTest, ClipboardCutCopyPaste) {
  PondRrlS2TableQ(1, 1, 1) = 10;
  PondRrlS2TableS2(1, 1, 1) = 2;
  PondRrlS2TableQ(1, 1, 2) = 30;
  PondRrlS2TableS2(1, 1, 2) = 4;
  PondRrlS2RowCount(1, 1) = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](RrlSyuseiForm& f) {
    f.fa.Select(1, 1, 2, 2);
    Popup(ui, f.fa, "コピー(&C)");
    EXPECT_EQ(vb::Clipboard.GetText(), "    10.000\t     2.000\r\n    30.000\t     4.000\r\n");
    ui.DismissPopup();
    ui.RightClick(f.fa);  // nothing chosen
    EXPECT_EQ(PondRrlS2TableQ(1, 1, 2), 30);
    // Cutting the Q of row 2 clears its pair.
    f.fa.Select(2, 1);
    Popup(ui, f.fa, "切り取り(&T)");
    EXPECT_EQ(PondRrlS2TableQ(1, 1, 2), 0);
    EXPECT_EQ(PondRrlS2TableS2(1, 1, 2), 0);
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(2, 1)), "0.000");
    // Two lines without a final line break.
    vb::Clipboard.SetText("1.5\t2\r\n3\t4");
    f.fa.Select(1, 1);
    Popup(ui, f.fa, "貼り付け(&P)");
    EXPECT_EQ(PondRrlS2TableQ(1, 1, 1), 1.5f);
    EXPECT_EQ(PondRrlS2TableS2(1, 1, 2), 4);
    EXPECT_EQ(f.fa.Row(), 2);
    EXPECT_EQ(f.fa.Col(), 2);
    // A negative value refuses the whole paste.
    vb::Clipboard.SetText("7\t1\r\n8\t-1\r\n");
    f.fa.Select(1, 1);
    Popup(ui, f.fa, "貼り付け(&P)");
    EXPECT_EQ(ui.MessageTexts(), Strings{"地表面貯留S2は\r\n0か､0より大きい数値を入力のこと"});
    EXPECT_EQ(PondRrlS2TableQ(1, 1, 1), 1.5f);
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(2, 1)), "3.000");
    // Sixty lines would run past row 49: refused whole; forty-nine fill rows 1-49.
    std::string many;
    for (int i = 1; i <= 60; ++i) many += std::to_string(i) + "\t1\r\n";
    vb::Clipboard.SetText(many);
    f.fa.Select(1, 1);
    Popup(ui, f.fa, "貼り付け(&P)");
    EXPECT_EQ(ui.MessageTexts().back(), "貼り付ける行は49行までです\r\n貼り付けできません");
    EXPECT_EQ(PondRrlS2TableQ(1, 1, 1), 1.5f);
    many.clear();
    for (int i = 1; i <= 49; ++i) many += std::to_string(i) + "\t1\r\n";
    vb::Clipboard.SetText(many);
    Popup(ui, f.fa, "貼り付け(&P)");
    EXPECT_EQ(PondRrlS2TableQ(1, 1, 49), 49);
    EXPECT_EQ(PondRrlS2TableQ(1, 1, 50), 0);
    EXPECT_EQ(f.fa.Row(), 49);
    // Two columns into the bands: only the area column.
    vb::Clipboard.SetText("5\t6\r\n");
    f.fb.Select(1, 2);
    Popup(ui, f.fb, "貼り付け(&P)");
    EXPECT_EQ(PondRrlIsochroneArea(1, 1, 1), 5);
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(1, 1)), "5");  // the band time stays
    // The fixed column does nothing.
    f.fb.Select(1, 1);
    Popup(ui, f.fb, "切り取り(&T)");
    EXPECT_EQ(PondRrlIsochroneArea(1, 1, 1), 5);
  });
}

TEST_F(RrlSyuseiTest, RoadsOnward) {
  struct Case {
    const char* button;
    vb::Integer facility, guideline, context, waveform;
    const char* next;
    vb::Integer leaving;
  } cases[] = {
      {"Command21", 2, 1, 14, 0, "horyusisetu", 0},   {"Command21", 3, 2, 14, 0, "horyusisetuSinto", 0},
      {"Command21", 5, 1, 14, 0, "fileout", 0},       {"Command21", 1, 1, 0, 0, "", 0},
      {"Command20", 2, 1, 14, 5, "jiseki", -1},       {"Command20", 2, 1, 14, 0, "Kouujoken", -1},
      {"Command1", 2, 1, 14, 0, "ZInput", -1},        {"Command1", 2, 1, 0, 0, "FileDialog", -1},
  };
  Catchment();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    CurrentFacilityType = c.facility;
    GuidelineInfiltration = c.guideline;
    CalcContext = c.context;
    PondRainWaveform(1, 1) = c.waveform;
    LeavingByButton = 5;
    PondRrlS2TableQ(1, 1, 3) = 5;
    PondRrlS2TableS2(1, 1, 3) = 1;
    PondRrlS2RowCount(1, 1) = 0;
    vb::ScreenDriver ui;
    EXPECT_EQ(Open(ui, [&](RrlSyuseiForm& f) {
                ui.Click(std::string(c.button) == "Command21" ? f.Command21
                         : std::string(c.button) == "Command20" ? f.Command20
                                                                 : f.Command1);
                EXPECT_FALSE(f.Loaded());
              }),
              c.next);
    EXPECT_EQ(LeavingByButton, c.leaving);
    // Next counts the S2 table.
    EXPECT_EQ(PondRrlS2RowCount(1, 1), std::string(c.button) == "Command21" ? 3 : 0);
  }
  // A lateral pond of mode TARVO2 goes on to its side weir.
  ui::StubbedScreens().insert("Tarvo2Isekijoken");
  DesignMode = 1;
  for (const vb::Integer kind : {11, 12}) {
    PondDesignKind(1, 1) = kind;
    CurrentFacilityType = kind == 11 ? 2 : 3;
    vb::ScreenDriver ui;
    EXPECT_EQ(Open(ui, [&](RrlSyuseiForm& f) { ui.Click(f.Command21); }), "Tarvo2Isekijoken") << kind;
    EXPECT_EQ(LeavingByButton, 0);
  }
  DesignMode = 2;
}

// Next refuses bands that do not cover the blocks and a table that falls: the runoff cannot be
// computed from them. The screen stays, its values as typed.
TEST_F(RrlSyuseiTest, NextRefusesWhatGivesNoRunoff) {
  struct Case {
    const char* what;
    void (*change)();
    const char* says;
  } cases[] = {
      {"bands of 2.5 ha over a block of 3 ha", [] { PondRrlIsochroneArea(1, 1, 6) = 0; },
       "等到達時間帯面積の合計(2.500ha)が\r\n流域の全面積(3.000ha)と等しくなるように入力"},
      {"a surface storage that falls", [] {
         PondRrlS2TableQ(1, 1, 1) = 10; PondRrlS2TableS2(1, 1, 1) = 5;
         PondRrlS2TableQ(1, 1, 2) = 20; PondRrlS2TableS2(1, 1, 2) = 1; },
       "S～Qカーブの貯留高Sが流出高Qとともに\r\n増えるように地表面貯留S2を入力のこと"},
      {"bands without a block", [] { PondRowArea(1, 1, 1) = 0; },
       "等到達時間帯面積の合計(3.000ha)が\r\n流域の全面積(0.000ha)と等しくなるように入力"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Catchment();
    for (long r = 1; r <= 2; ++r) PondRrlS2TableQ(1, 1, r) = PondRrlS2TableS2(1, 1, r) = 0;
    c.change();
    vb::ScreenDriver ui;
    EXPECT_EQ(Open(ui, [&](RrlSyuseiForm& f) {
                ui.Click(f.Command21);
                EXPECT_TRUE(f.Loaded());
                EXPECT_EQ(ui.MessageTexts(), Strings{c.says});
              }),
              "");
  }
}

TEST_F(RrlSyuseiTest, BandsThatCannotBeDerivedAreRefusedAndKept) {
  PondRrlIsochroneCount(1, 1) = 3;
  PondRrlIsochroneTime(1, 1, 3) = 30;
  TimeStepMinutes = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](RrlSyuseiForm& f) { EXPECT_EQ(vb::Trim(f.fb.TextMatrix(3, 1)), "30"); });
  EXPECT_EQ(ui.MessageTexts(), Strings{"計算時間ピッチ(Δt)が0のため\r\n等到達時間帯を求められません"});
  EXPECT_EQ(PondRrlIsochroneCount(1, 1), 3);
}

// Bands entered at Δt 5 are the time-area curve at every other step: the screen opened again at
// another Δt shows them, 次画面 takes them, the pond's file keeps them, and the runoff computed from
// the file read back at that Δt is the runoff of the curve as entered, in both modes. (The screen
// used to derive them again at its opening: at Δt 2 twenty bands of 2 min held the six areas on
// 2 ... 12 min, the curve squeezed; at Δt 10 three bands held the first three areas and 次画面
// refused their sum.)
TEST_F(RrlSyuseiTest, BandsEnteredAtOneStepStayThroughAWalkASaveAndAReadAtAnother) {
  const char* areas[] = {"0.2", "0.4", "0.8", "0.9", "0.5", "0.2"};
  struct Case {
    vb::Integer mode, kind, facility;
    const char* next;
    vb::Single step;
  } cases[] = {{2, 9, 2, "horyusisetu", 2}, {2, 9, 2, "horyusisetu", 10}, {1, 11, 2, "Tarvo2Isekijoken", 10},
               {1, 11, 2, "Tarvo2Isekijoken", 2}};
  ui::StubbedScreens().insert("Tarvo2Isekijoken");
  const std::string path = (std::filesystem::path(DataFolder) / ("bands_" + std::to_string(::getpid()) + ".dat")).string();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " at Δt " + std::to_string(c.step));
    DesignMode = c.mode;  // a TARVO2 program dimensions the lateral arrays too
    apptest::OnePond();
    PondDesignKind(1, 1) = c.kind;
    CurrentFacilityType = c.facility;
    TimeStepMinutes = 5;
    PondArrivalTime(1, 1) = 30;
    Catchment();
    vb::ScreenDriver ui;
    EXPECT_EQ(Open(ui, [&](RrlSyuseiForm& f) {
                for (long r = 1; r <= 6; ++r) Edit(ui, f.fb, r, 2, areas[r - 1]);
                ui.Click(f.Command21);
              }),
              c.next);
    ASSERT_TRUE(ui.MessageTexts().empty()) << ui.MessageTexts().front();
    // The runoff of the curve entered, sampled at the new step, from a rain of an hour.
    const double dt = c.step;
    std::vector<double> rain;
    for (double t = dt; t <= 60; t += dt) rain.push_back(dt * (t <= 30 ? t : 60 - t) / 30);
    const long points = static_cast<long>(150 / dt);
    std::vector<double> entered;
    ASSERT_EQ(engine::RrlDischarge(1, 1, rain, dt, points, entered), "");

    // Δt changed on the main window; the chain walked with nothing typed, saved, read back.
    TimeStepMinutes = c.step;
    EXPECT_EQ(Open(ui, [&](RrlSyuseiForm& f) {
                for (long r = 1; r <= 6; ++r) {
                  EXPECT_EQ(vb::Trim(f.fb.TextMatrix(r, 1)), std::to_string(5 * r));
                  EXPECT_EQ(vb::Trim(f.fb.TextMatrix(r, 2)), std::string(areas[r - 1]) + "00");
                }
                EXPECT_EQ(f.fb.TextMatrix(7, 1), "");
                ui.Click(f.Command21);
              }),
              c.next);
    EXPECT_TRUE(ui.MessageTexts().empty());
    OpenDataFile(kDataSlot, path, DataFileMode::Output);
    WritePondBody();
    CloseDataFile(kDataSlot);
    apptest::OnePond();
    OpenDataFile(kDataSlot, path, DataFileMode::Input);
    const PondBodyReadResult read = ReadPondBody(PondBodyReadFrame{path, "全データ", false});
    AbandonDataFile(kDataSlot);
    ASSERT_EQ(read, PondBodyReadResult::Read);
    EXPECT_EQ(PondRrlIsochroneCount(1, 1), 6);
    for (long r = 1; r <= 6; ++r) EXPECT_EQ(PondRrlIsochroneTime(1, 1, r), 5.0f * r);
    // and opened once more after the read: the same bands, which 次画面 takes
    EXPECT_EQ(Open(ui, [&](RrlSyuseiForm& f) {
                EXPECT_EQ(vb::Trim(f.fb.TextMatrix(6, 1)), "30");
                ui.Click(f.Command21);
              }),
              c.next);
    EXPECT_TRUE(ui.MessageTexts().empty());
    std::vector<double> computed;
    ASSERT_EQ(engine::RrlDischarge(1, 1, rain, dt, points, computed), "");
    EXPECT_EQ(computed, entered);
  }
  std::filesystem::remove(path);
  DesignMode = 2;
}

}  // namespace
