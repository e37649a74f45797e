// The TARVO2 road of the lateral-overflow pond: from the main window through the start screen and
// the whole input chain to the save screen, and back to the main window, which computes the pond
// at once; then one value changed in the chain and the pond computed again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/sekkeishurui.h"
#include "app/startup.h"
#include "engine/driver_state.h"
#include "engine/level_volume_table.h"
#include "lateral_screen_fixture.h"
#include "model/file_names.h"
#include "model/intensity_formula.h"
#include "model/lateral_overflow_block.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_file.h"
#include "model/project_state.h"
#include "model/rain_conditions.h"
#include "model/result_work_file.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "platform/printer/printer_control.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/vb.h"
#include "print/forms/kprinter.h"
#include "print/report_dispatcher.h"
#include "platform/pagemodel/document_target.h"
#include "ui/main/modelmenu.h"
#include "ui/pond/file_dialog.h"
#include "ui/pond/fileout.h"
#include "ui/pond/hfv.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/kouujoken.h"
#include "ui/pond/modelinput.h"
#include "ui/pond/pond_road_fixture.h"
#include "ui/pond/tarvo2_ikadojoken.h"
#include "ui/pond/tarvo2_iryuryo.h"
#include "ui/pond/tarvo2_isekijoken.h"

namespace {

using namespace model;
using Strings = std::vector<std::string>;

// The pond's levels: the channel's bed stands at 1 m + datum, the crest first at `crest` and after
// the edit at `edited`.
struct Levels {
  double datum = 0;
  float crest = 1.3f, edited = 1.2f;  // the flood runs about 0.6 m deep over the bed
};

class Tarvo2RoadTest : public pondroad::PondRoadTest {
 protected:
  void SetUp() override {
    PondRoadTest::SetUp();
    DesignMode = 1;
  }
  void TearDown() override {
    DesignMode = 2;
    LateralPondSide = 0;
    apptest::AppTest::TearDown();
  }

  // The scripts of the whole chain; `edit` walks a pond that has its file and lowers the crest;
  // `beforeSave` runs on the save screen, past the checks of the screens before it.
  void ScriptChain(vb::ScreenDriver& ui, const std::string& file, bool edit, Strings& road, Levels at = {},
                   std::function<void()> beforeSave = {}) {
    ui.OnModal<::ui::FileDialogForm>([&ui, edit, &road](::ui::FileDialogForm& f) {
      road.push_back("FileDialog");
      if (!edit) {
        Release(ui, f.Command7);
        ui.Type(f.Text4, "横越流池");
      }
      ui.Click(f.Command21);
    });
    ui.OnModal<app::SekkeishuruiForm>([&ui, edit, &road](app::SekkeishuruiForm& f) {
      road.push_back("Sekkeishurui");
      if (!edit) ui.Click(f.Command3[11]);
      ui.Click(f.Command21);
    });
    ui.OnModal<::ui::ModelinputForm>([&ui, edit, &road, at](::ui::ModelinputForm& f) {
      road.push_back("Modelinput");
      if (!edit) {
        PondLateralPointX.ReDimPreserve(50);
        PondLateralPointY.ReDimPreserve(50);
        PondCatchmentRowCount(1, 1) = 1;
        PondRowDivision(1, 1, 1) = 2;
        PondRowArea(1, 1, 1) = 20;
        PondRowRunoffCoef(1, 1, 1) = 0.8f;
        PondLandUseName(1, 1, 1) = "宅地";
        PondArrivalTime(1, 1) = 30;
        TimeStepMinutes = 5;
        PrintPitchMinutes = 5;
        PondAllowableDischarge(1, 1) = 0;
        apptest::CentralPeakStorm(10);
        PondSideWeirWidth(1, 1) = 50;
        PondSideWeirCrestHeight(1, 1) = at.crest;
        apptest::TwoSingleSections(4);
        PondRiverBedLevel(1, 1) += at.datum;
        PondChannelHwl(1, 1) = 4.5 + at.datum;
      }
      ui.Click(f.Command21);
    });
    ui.OnModal<::ui::Tarvo2IryuryoForm>([&ui, &road](::ui::Tarvo2IryuryoForm& f) {
      road.push_back("Tarvo2Iryuryo");
      ui.Click(f.Command21);
    });
    ui.OnModal<::ui::KouujokenForm>([&ui, &road](::ui::KouujokenForm& f) {
      road.push_back("Kouujoken");
      ui.Click(f.Command21);
      if (f.Loaded()) ui.Click(f.Command21);
    });
    ui.OnModal<::ui::Tarvo2IsekijokenForm>([&ui, edit, &road, at](::ui::Tarvo2IsekijokenForm& f) {
      road.push_back("Tarvo2Isekijoken");
      if (edit) PondSideWeirCrestHeight(1, 1) = at.edited;
      ui.Click(f.Command21);
    });
    ui.OnModal<::ui::Tarvo2IkadojokenForm>([&ui, &road](::ui::Tarvo2IkadojokenForm& f) {
      road.push_back("Tarvo2Ikadojoken");
      ui.Click(f.Command21);
    });
    ui.OnModal<::ui::HoryusisetuForm>([&ui, edit, &road, at](::ui::HoryusisetuForm& f) {
      road.push_back("horyusisetu");
      if (!edit) {
        PondOutletCount(1, 1) = 1;
        PondCaseCount(1, 1) = 1;
        PondSillHeight(1, 1, 1) = static_cast<float>(at.datum);
        PondOutletType(1, 1, 1, 1) = 1;
        PondOutletWidth(1, 1, 1, 1) = 0.3f;
        PondOutletHeight(1, 1, 1, 1) = 0.3f;
        PondSillHeight(1, 1, 11) = static_cast<float>(4 + at.datum);
      }
      ui.Click(f.Command21);
    });
    ui.OnModal<::ui::HfvForm>([&ui, edit, &road, at](::ui::HfvForm& f) {
      road.push_back("hfv");
      if (!edit) {
        for (long r = 1; r <= 100; ++r) PondHfvLevel(1, 1, r) = PondHfvArea(1, 1, r) = 0;
        const double rows[][2] = {{0, 2000}, {1, 2200}, {2, 2400}, {3, 2600}, {4, 2800}, {5, 3000}};
        for (long r = 1; r <= 6; ++r) {
          PondHfvLevel(1, 1, r) = rows[r - 1][0] + at.datum;
          PondHfvArea(1, 1, r) = rows[r - 1][1];
          // the volume the screen shows when the row is typed
          PondHfvVolume(1, 1, r) = r == 1 ? 0
                                          : engine::LevelTableRowVolume(r, PondHfvLevel(1, 1, r), PondHfvArea(1, 1, r),
                                                                        PondHfvLevel(1, 1, r - 1),
                                                                        PondHfvArea(1, 1, r - 1),
                                                                        PondHfvVolume(1, 1, r - 1));
        }
        PondHfvInputRows(1, 1) = 6;
      }
      ui.Click(f.Command21);
    });
    ui.OnModal<::ui::FileoutForm>([&ui, file, &road, beforeSave](::ui::FileoutForm& f) {
      road.push_back("fileout");
      if (beforeSave) beforeSave();
      ui.AnswerFile(file);
      Release(ui, f.Command6);
      ui.Click(f.Command21);
    });
  }

  // A new pond from a fresh main window through the whole chain, saved to `file`, back on the
  // main window.
  ::ui::ModelmenuForm& EnterNewPond(vb::ScreenDriver& ui, const std::string& file, Strings& road, Levels at = {}) {
    ::ui::ModelmenuForm& m = ui.Show(::ui::Modelmenu);
    ui.ChooseMenu(m.mnuFileNew);
    ScriptChain(ui, file, false, road, at);
    ui.Click(m.Label1[4]);
    return m;
  }
};

// The first step at which the river pours over the weir into the pond, 0 if none.
long FirstSpill() {
  for (long t = 1; t <= PondCaseEndStep(1, 1, 1); ++t)
    if (PondOverflowSeries(1, 1, t) > 0) return t;
  return 0;
}

// Back on the main window from the save screen the pond is computed at once, and again after an
// edit, with the new crest.
TEST_F(Tarvo2RoadTest, ThePondIsComputedWhenTheChainReturnsAndAgainAfterAnEdit) {
  const std::string file = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds") + "/lateral.dat";
  vb::ScreenDriver ui;
  ::ui::ModelmenuForm& m = ui.Show(::ui::Modelmenu);
  ui.ChooseMenu(m.mnuFileNew);
  ASSERT_EQ(NetworkEditState, 2) << "one pond, confirmed";
  Strings road;
  ScriptChain(ui, file, false, road);
  ui.Click(m.Label1[4]);
  for (const auto& t : ui.MessageTexts()) ADD_FAILURE() << "message: " << t;
  EXPECT_EQ(road, (Strings{"FileDialog", "Sekkeishurui", "Modelinput", "Tarvo2Iryuryo", "Kouujoken",
                           "Tarvo2Isekijoken", "Tarvo2Ikadojoken", "horyusisetu", "hfv", "fileout"}));
  ASSERT_EQ(PondFileNames(1, 1), file);
  EXPECT_EQ(SkipNextRefresh, 0);
  EXPECT_EQ(CalcContext, 0);
  const double level = PondMaxLevel(1, 1, 1), volume = PondMaxVolume(1, 1, 1);
  const long spills = FirstSpill();
  EXPECT_GT(spills, 0);
  EXPECT_GT(PondMaxInflow(1, 1), 0);
  EXPECT_GT(level, 0);
  EXPECT_GT(volume, 0);
  EXPECT_TRUE(vb::FileExists(PondResultWorkFilePath()));

  road.clear();
  ui.ClearRecord();
  ScriptChain(ui, file, true, road);
  ui.Click(m.Label1[4]);
  for (const auto& t : ui.MessageTexts()) ADD_FAILURE() << "message: " << t;
  EXPECT_FLOAT_EQ(PondSideWeirCrestHeight(1, 1), 1.2f);
  // a lower crest spills the channel's flood into the pond sooner; the pond, filled from the river
  // over a long weir, peaks near the river's level either way
  EXPECT_LT(FirstSpill(), spills);
  EXPECT_NE(PondMaxVolume(1, 1, 1), volume);
  EXPECT_NEAR(PondMaxLevel(1, 1, 1), level, 0.05);
  ui.SaveScreenshot(m, "tarvo2_road_main_window");
}

// The texts of the page the main window's preview shows.
Strings ShownTexts(const vb::PrinterControl& preview) {
  const int page = preview.PreviewPage();
  if (page < 1 || page > preview.Doc().PageCount()) return {};
  return preview.Doc().TextsOnPage(page - 1);
}

bool Mentions(const Strings& texts, const std::string& what) {
  for (const auto& t : texts)
    if (t.find(what) != std::string::npos) return true;
  return false;
}

// The crest lowered from 11.5 to 11.3 m through the chain, back with ﾒﾆｭｰ: while the edit's routing
// runs (seconds under load on a real display) the values page shows nothing of the old crest, and
// right after the return it shows the new crest's figures.
TEST_F(Tarvo2RoadTest, AfterACrestEditTheValuesPageShowsNoFiguresOfTheOldCrest) {
  const Levels at{10, 11.5f, 11.3f};
  const std::string file = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds") + "/crest.dat";
  vb::ScreenDriver ui;
  Strings road;
  ::ui::ModelmenuForm& m = EnterNewPond(ui, file, road, at);
  ui.Click(m.Option28);
  Release(ui, m.Option28);
  const Strings before = ShownTexts(m.Printer2);
  ASSERT_TRUE(Mentions(before, "Hc=11.500")) << "the values page of the first crest";

  std::vector<Strings> duringRouting;
  const auto route = engine::Services().dispatchPondRouting;
  engine::Services().dispatchPondRouting = [&](vb::Integer mode, const engine::ProgressCallback& progress,
                                               vb::Integer caption) {
    duringRouting.push_back(ShownTexts(m.Printer2));
    route(mode, progress, caption);
  };
  road.clear();
  ui.ClearRecord();
  ScriptChain(ui, file, true, road, at);
  ui.Click(m.Label1[4]);
  engine::Services().dispatchPondRouting = route;
  for (const auto& t : ui.MessageTexts()) ADD_FAILURE() << "message: " << t;
  EXPECT_FLOAT_EQ(PondSideWeirCrestHeight(1, 1), 11.3f);
  ASSERT_FALSE(duringRouting.empty()) << "the edit is routed when the chain comes back";
  for (const Strings& shown : duringRouting) EXPECT_FALSE(Mentions(shown, "Hc=11.500"));
  const Strings after = ShownTexts(m.Printer2);
  EXPECT_TRUE(Mentions(after, "Hc=11.300"));
  const auto overflow = [](const Strings& texts) {
    for (const auto& t : texts)
      if (t.find("Σqmax") != std::string::npos) return t;
    return std::string();
  };
  EXPECT_NE(overflow(after), "");
  EXPECT_NE(overflow(after), overflow(before)) << "a lower crest spills more into the pond";
  ui.SaveScreenshot(m, "tarvo2_crest_edit_values");
}

// A calculation refused (the start section's roughness 0, past the screens' checks, so that only
// the calculation knows) shows, prints and replays no figure of the run before: the values page,
// the effect diagram and the report say 未計算 and the pond's result work file is gone. The next
// calculation that goes through brings the figures back.
TEST_F(Tarvo2RoadTest, ARefusedCalculationShowsNoFigureOfTheRunBefore) {
  const Levels at{10, 11.5f, 11.3f};
  const std::string file = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds") + "/refused.dat";
  vb::ScreenDriver ui;
  Strings road;
  ::ui::ModelmenuForm& m = EnterNewPond(ui, file, road, at);
  ui.Click(m.Option28);
  Release(ui, m.Option28);
  ASSERT_TRUE(Mentions(ShownTexts(m.Printer2), "Σqmax")) << "the values page of the first run";
  ASSERT_EQ(PondStartSectionHqMode(1, 1), 1) << "the start section's table is computed from its roughness";
  const float roughness = PondChannelRoughness(1, 1, 1, 1);

  const auto roughnessOf = [](float n) {
    return [n] {
      PondChannelRoughness(1, 1, 1, 1) = n;
      PondCalcSectionRoughness(1, 1, 1, 1) = n;
    };
  };
  road.clear();
  ui.ClearRecord();
  ScriptChain(ui, file, true, road, at, roughnessOf(0));
  ui.Click(m.Label1[4]);
  EXPECT_TRUE(Mentions(ui.MessageTexts(), "計算開始断面の粗度係数が0のため水位・流量表を作成できません"));
  EXPECT_EQ(CalcResultsWithdrawn, 1);
  EXPECT_FALSE(vb::FileExists(PondResultWorkFilePath()));
  using Menu = ::ui::ModelmenuForm;
  const struct {
    vb::OptionButton Menu::*page;
    const char* figure;
  } pages[] = {{&Menu::Option28, "Σqmax"}, {&Menu::Option23, "Qo="}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.figure);
    ui.Click(m.*p.page);
    Release(ui, m.*p.page);
    const Strings shown = ShownTexts(m.Printer2);
    EXPECT_TRUE(Mentions(shown, "未計算"));
    EXPECT_FALSE(Mentions(shown, p.figure));
    EXPECT_FALSE(Mentions(shown, "Hc="));
  }
  ui.SaveScreenshot(m, "tarvo2_refused_calculation");
  // the report of the print menu
  pagemodel::RecordingTarget report;
  pagemodel::PrintTarget* const target = PrintTarget;
  const vb::Integer kind = CalcGroupKind;
  PrintTarget = &report;
  CalcGroupKind = 1;
  report.StartDoc();
  print::ReportCaption caption;
  print::PrintSelectedCalculationReport(report, caption, 0);
  PrintTarget = target;
  CalcGroupKind = kind;
  EXPECT_FALSE(report.FindText("未計算").empty());
  EXPECT_TRUE(report.FindTextContaining("粗度係数").empty());
  EXPECT_TRUE(report.FindTextContaining("Σqmax").empty());

  // the roughness put right before the chain is walked again: its screen refuses a 0 at 次画面
  roughnessOf(roughness)();
  road.clear();
  ui.ClearRecord();
  ScriptChain(ui, file, true, road, at, roughnessOf(roughness));
  ui.Click(m.Label1[4]);
  for (const auto& t : ui.MessageTexts()) ADD_FAILURE() << "message: " << t;
  EXPECT_EQ(CalcResultsWithdrawn, 0);
  ui.Click(m.Option28);
  Release(ui, m.Option28);
  EXPECT_TRUE(Mentions(ShownTexts(m.Printer2), "Σqmax"));
  EXPECT_TRUE(vb::FileExists(PondResultWorkFilePath()));
}

// A pond file whose calculation is refused (its first level above the weir crest, the crest lowered
// past the screens' checks) opens as the chain's return leaves such a pond: with its pond in the
// panel, the Δt field and the result pages, which say 未計算; the pond's chain is reached from
// there and mends it.
TEST_F(Tarvo2RoadTest, AFileWhoseCalculationIsRefusedOpensWithItsPondAndItsPages) {
  const Levels at{10, 11.5f, 11.3f};
  const std::string file = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds") + "/above.dat";
  vb::ScreenDriver ui;
  Strings road;
  ::ui::ModelmenuForm& m = EnterNewPond(ui, file, road, at);
  ScriptChain(ui, file, true, road, at, [] { PondSideWeirCrestHeight(1, 1) = 9.9f; });
  ui.ClearRecord();
  ui.Click(m.Label1[4]);
  const std::string refusal = "遊水池の最初の水位(10.000m)が堰敷高(9.900m)より高いため計算できません";
  ASSERT_TRUE(Mentions(ui.MessageTexts(), refusal)) << "the file's calculation is refused";
  const auto shownAsRefused = [&](const char* how) {
    SCOPED_TRACE(how);
    EXPECT_EQ(CurrentStage, 1);
    EXPECT_EQ(CurrentColumn, 1);
    EXPECT_EQ(PondFileNames(1, 1), file);
    for (vb::Control* c : std::initializer_list<vb::Control*>{&m.Frame16, &m.Frame14, &m.Label1[4], &m.Text2,
                                                               &m.Frame18, &m.Option28, &m.Printer2})
      EXPECT_TRUE(c->EffectivelyVisible()) << c->Name();
    EXPECT_EQ(vb::Trim(m.Text2.Text()), "5.0");
    ui.Click(m.Option28);
    Release(ui, m.Option28);
    EXPECT_TRUE(Mentions(ShownTexts(m.Printer2), "未計算"));
    EXPECT_FALSE(Mentions(ShownTexts(m.Printer2), "Σqmax"));
  };
  shownAsRefused("back from the chain");

  ui.ClearRecord();
  ui.AnswerFile(file);
  ui.ChooseMenu(m.mnuFileOpen);
  EXPECT_EQ(ui.MessageTexts(), Strings{refusal});
  shownAsRefused("opened");
  ui.SaveScreenshot(m, "tarvo2_refused_file_opened");

  road.clear();
  ui.ClearRecord();
  ScriptChain(ui, file, true, road, at);
  ui.Click(m.Label1[4]);
  for (const auto& t : ui.MessageTexts()) ADD_FAILURE() << "message: " << t;
  EXPECT_EQ(road, (Strings{"FileDialog", "Sekkeishurui", "Modelinput", "Tarvo2Iryuryo", "Kouujoken",
                           "Tarvo2Isekijoken", "Tarvo2Ikadojoken", "horyusisetu", "hfv", "fileout"}));
  EXPECT_FLOAT_EQ(PondSideWeirCrestHeight(1, 1), 11.3f);
  EXPECT_GT(PondMaxVolume(1, 1, 1), 0);
}

// A file opened, then 新規作成: the next input is a new, empty pond through the same chain as
// after a fresh start.
TEST_F(Tarvo2RoadTest, NewAfterOpeningAFileStartsAnEmptyPondThroughTheWholeChain) {
  const std::string file = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds") + "/lateral.dat";
  vb::ScreenDriver ui;
  Strings road;
  ::ui::ModelmenuForm& m = EnterNewPond(ui, file, road);
  ASSERT_EQ(PondFileNames(1, 1), file);

  ui.AnswerFile(file);
  ui.ChooseMenu(m.mnuFileOpen);
  ASSERT_EQ(PondFileNames(1, 1), file);
  ui.AnswerYes();  // clear all data
  ui.ChooseMenu(m.mnuFileNew);
  ASSERT_EQ(NetworkEditState, 2) << "one pond, confirmed";
  EXPECT_TRUE(PondTitle.Contains(1, 1));
  road.clear();
  ui.ClearRecord();
  const std::string second = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds") + "/second.dat";
  ScriptChain(ui, second, false, road);
  ui.Click(m.Label1[4]);
  for (const auto& t : ui.MessageTexts()) ADD_FAILURE() << "message: " << t;
  EXPECT_EQ(road, (Strings{"FileDialog", "Sekkeishurui", "Modelinput", "Tarvo2Iryuryo", "Kouujoken",
                           "Tarvo2Isekijoken", "Tarvo2Ikadojoken", "horyusisetu", "hfv", "fileout"}));
  EXPECT_EQ(PondFileNames(1, 1), second);
  EXPECT_EQ(PondTitle(1, 1), "横越流池");
  EXPECT_GT(PondMaxVolume(1, 1, 1), 0);
}

// The lines of a data file (CR LF breaks).
Strings FileLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  Strings lines;
  std::string line;
  while (std::getline(all, line)) lines.push_back(line);
  return lines;
}

// The lines two files differ in, for the failure message ("" when they are the same).
std::string Differences(const Strings& a, const Strings& b) {
  std::string out;
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
    if (x != y) out += "line " + std::to_string(i + 1) + ": \"" + x + "\" then \"" + y + "\"\n";
  }
  return out;
}

// A new rainfall pond saved on the chain's save screen, before anything computed it, carries what
// every later save without a change carries: the chain walked again after the main window's
// calculation, and again after the file was reopened.
TEST_F(Tarvo2RoadTest, TheFirstSaveOfANewRainfallPondIsWhatEveryLaterSaveWrites) {
  const std::string file = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds") + "/rain.dat";
  vb::ScreenDriver ui;
  Strings road;
  // The pond as the screens leave it when every value is typed: the channel's start table typed
  // (not computed by the calculation) and the allowable discharge entered.
  ScriptChain(ui, file, false, road);
  ui.OnModal<::ui::Tarvo2IkadojokenForm>([&ui](::ui::Tarvo2IkadojokenForm& f) {
    ui.Click(f.Option7);
    const double table[][2] = {{1, 0}, {2, 20}, {3, 60}, {4, 120}, {5, 200}};
    PondStartSectionRows(1, 1, 1) = 5;
    for (long r = 1; r <= 5; ++r) {
      PondStartSectionLevel(1, 1, 1, r) = static_cast<float>(table[r - 1][0]);
      PondStartSectionDischarge(1, 1, 1, r) = table[r - 1][1];
    }
    PondAllowableDischarge(1, 1) = 5;
    ui.Click(f.Command21);
  });
  ::ui::ModelmenuForm& m = ui.Show(::ui::Modelmenu);
  ui.ChooseMenu(m.mnuFileNew);
  ui.Click(m.Label1[4]);
  for (const auto& t : ui.MessageTexts()) ADD_FAILURE() << "message: " << t;
  ASSERT_EQ(PondChannelInflowMethod(1, 1), 1) << "the pond's inflow is its catchment's rainfall";
  const Strings first = FileLines(file);
  ASSERT_GT(first.size(), 40u);
  ASSERT_GT(RecordedRainComputedRows(1), 0) << "the calculation found the inflow's last row";

  // Each save writes the file afresh: the old one goes first.
  const auto savedAgain = [&](const char* how) {
    std::remove(file.c_str());
    ui.ClearRecord();
    road.clear();
    ScriptChain(ui, file, true, road, Levels{0, 1.3f, 1.3f});
    ui.Click(m.Label1[4]);
    for (const auto& t : ui.MessageTexts()) ADD_FAILURE() << how << ": message: " << t;
    EXPECT_EQ(Differences(first, FileLines(file)), "") << how;
  };
  savedAgain("the chain walked again after the calculation");
  ui.AnswerFile(file);
  ui.ChooseMenu(m.mnuFileOpen);
  ASSERT_EQ(PondFileNames(1, 1), file);
  savedAgain("reopened and saved through the chain");
}

// A pond is open and a file the program refuses is opened by mistake: a plain text, or a damaged
// pond file. The pond, its name, the window's captions and the last folder stay as they were, so
// the next 上書き保存 writes the pond's own file and leaves the refused file's bytes alone.
TEST_F(Tarvo2RoadTest, ARefusedOpenLeavesThePondsNameForTheNextSave) {
  const std::string folder = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds");
  const std::string file = folder + "/lateral.dat";
  vb::ScreenDriver ui;
  Strings road;
  ::ui::ModelmenuForm& m = EnterNewPond(ui, file, road);
  ui.AnswerFile(file);
  ui.ChooseMenu(m.mnuFileOpen);
  ASSERT_EQ(PondFileNames(1, 1), file);
  ASSERT_EQ(ProjectFileName, file);
  const Strings pond = FileLines(file);
  ASSERT_GT(pond.size(), 40u);
  // what the overwrite writes for the pond
  ui.ChooseMenu(m.mnuFileSave);
  const Strings saved = FileLines(file);
  ASSERT_GT(saved.size(), 40u);
  Strings damaged = pond;
  damaged.erase(damaged.begin() + 5);
  std::string damagedBytes;
  for (const std::string& line : damaged) damagedBytes += line + "\n";

  struct Case {
    const char* what;
    const char* name;
    std::string bytes;
  } cases[] = {
      {"a plain text", "memo.dat", vb::Utf8ToCp932("買い物の覚え書き\r\n牛乳,卵\r\n")},
      {"a damaged pond file", "damaged.dat", damagedBytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string refused = folder + "/" + c.name;
    {
      std::ofstream out(refused, std::ios::binary);
      out << c.bytes;
    }
    const std::string frame = m.Frame14.Caption(), label = m.Label35.Caption(), window = m.Caption();
    const vb::String lastFolder = LastFolder, lastName = LastFileName;
    ui.ClearRecord();
    ui.AnswerFile(refused);
    ui.ChooseMenu(m.mnuFileOpen);
    EXPECT_FALSE(ui.MessageTexts().empty()) << "the file is refused with a message";
    EXPECT_EQ(ProjectFileName, file);
    EXPECT_EQ(PondFileNames(1, 1), file);
    EXPECT_EQ(m.Frame14.Caption(), frame);
    EXPECT_EQ(m.Label35.Caption(), label);
    EXPECT_EQ(m.Caption(), window);
    EXPECT_EQ(LastFolder, lastFolder);
    EXPECT_EQ(LastFileName, lastName);

    std::remove(file.c_str());
    ui.ClearRecord();
    ui.ChooseMenu(m.mnuFileSave);
    for (const auto& t : ui.MessageTexts()) ADD_FAILURE() << "message: " << t;
    std::ifstream back(refused, std::ios::binary);
    std::stringstream bytes;
    bytes << back.rdbuf();
    EXPECT_EQ(bytes.str(), c.bytes) << "the refused file is not written";
    EXPECT_EQ(Differences(saved, FileLines(file)), "") << "the pond's own file is written";
  }
}

// The same lateral file read again in one run, on the pond screen and from the main window, after
// what the reads before it left: the same answer each time, as a fresh program gives it.
TEST_F(Tarvo2RoadTest, ALateralFileGetsTheSameAnswerWhenItIsReadAgain) {
  const std::string folder = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds");
  const std::string file = folder + "/two_sets.dat";
  std::filesystem::copy_file(std::string(TARVO_TEST_DATA) + "/model/lateral_602_read_twice.dat", file);
  vb::ScreenDriver ui;
  ::ui::ModelmenuForm& m = ui.Show(::ui::Modelmenu);
  ui.ChooseMenu(m.mnuFileNew);
  const auto accepted = [&] {
    for (const auto& t : ui.MessageTexts()) EXPECT_EQ(t.find(kNotFloodData), std::string::npos) << t;
    EXPECT_EQ(PondChannelSetCount(1, 1), 2);
    EXPECT_FLOAT_EQ(PondSecondHqRows(1, 1, 2), 7.5f);
  };
  const auto onThePondScreen = [&](const char* how) {
    SCOPED_TRACE(how);
    ui.ClearRecord();
    ui.OnModal<::ui::FileDialogForm>([&](::ui::FileDialogForm& f) {
      ui.AnswerFile(file);
      Release(ui, f.Command6);
      EXPECT_EQ(DataFileName, file);
      f.Unload();
    });
    ui.Click(m.Label1[4]);
    accepted();
  };
  onThePondScreen("first");
  onThePondScreen("again");
  ui.ClearRecord();
  ui.AnswerFile(file);
  ui.ChooseMenu(m.mnuFileOpen);
  SCOPED_TRACE("from the main window");
  EXPECT_EQ(PondFileNames(1, 1), file);
  accepted();
  onThePondScreen("on the pond screen after the main window");
}

}  // namespace
