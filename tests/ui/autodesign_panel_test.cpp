#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/pond_calculation.h"
#include "engine/routing_globals.h"
#include "model/pond_arrays.h"
#include "model/report_state.h"
#include "platform/forms/screen_driver.h"
#include "ui/main/autodesign_panel.h"

namespace {

using namespace model;
using namespace engine;
using ui::AutoDesign;
using ui::AutoDesignPanel;

// The panel on a form of its own, its menu shown, as the main window carries it.
class PanelHost : public vb::Form {
 public:
  PanelHost() : Form("Modelmenu") {
    SetClientSize(12855, 9705);
    AutoDesign.Attach(panel);
  }
  ~PanelHost() override { AutoDesign.Detach(panel); }
  AutoDesignPanel panel{*this};

 protected:
  void Form_Load() override {
    panel.Load();
    panel.Frame2.SetVisible(true);
  }
};
vb::FormRef<PanelHost> Host;

class AutoDesignPanelTest : public ::testing::Test {
 protected:
  vb::ScreenDriver driver;
  int routed = 0;
  AutoDesignPanel& Open() { return driver.Show(Host).panel; }

  void SetUp() override {
    ResetPondGrid();
    StageCount = 1;
    StagePondCount(1) = 2;
    MaxColumns = 2;
    DesignMode = 2;
    RiverLevelConsidered = 2;
    InflowFormula = 0;
    DimensionPondArrays();
    EnsureDriverArrays();
    TimeStepMinutes = 10;
    AutoHydroOption = 1;
    CurrentStage = 1;
    CurrentColumn = 1;
    ResetServices();
    Controls() = CalcControls{};
    for (int c = 1; c <= 2; ++c) {
      PondFileNames(1, c) = "p.dat";
      PondArrivalTime(1, c) = 10;
      PondRainDurationHours(1, c) = 1;
      PondRainWaveform(1, c) = 1;
      PondDurationChoice(1, c) = 1;
      PondTiUnitFactor(1, c) = 1;
      PondTankKind(1, c) = 1;
      PondDesignKind(1, c) = 1;
      PondHasOutlets(1, c) = 1;
      PondOutletCount(1, c) = 1;
      PondCaseCount(1, c) = 1;
      PondAutoCalcState(1, c) = 1;
      PondAutoCalcMenuFlags(1, c, 1) = 1;
      PondCalcOutletType(1, c, 1, 1) = 1;
      PondCalcSillHeight(1, c, 2) = 11.0;
      PondAllowableDischarge(1, c) = 100;
    }
    Services().dispatchPondRouting = [this](vb::Integer, const ProgressCallback&, vb::Integer) {
      ++routed;
      const int s = CurrentStage, c = CurrentColumn, k = CurrentCase;
      PondMaxDischarge(s, c, k) = 150;
      PondMaxLevel(s, c, k) = 11.0;
      PondMaxVolume(s, c, k) = 5;
    };
    // The routing is a stand-in: there are no results to keep in a work file.
    Services().savePondResultWorkFile = [] {};
  }
  void TearDown() override {
    ResetServices();
    Controls() = CalcControls{};
  }
};

TEST_F(AutoDesignPanelTest, MenusFollowThePond) {
  auto& f = Open();
  struct Case {
    int tank, kind, design, outlet;
    bool o3, o4;
  } cases[] = {
      {1, 1, 1, 1, true, true},   // rectangular orifice
      {1, 1, 1, 2, true, true},   // circular orifice
      {1, 1, 1, 8, false, true},  // a weir: only the smallest pond
      {2, 1, 1, 1, false, false}, // two-tank pond
      {1, 1, 9, 1, false, false}, // infiltration facilities only
  };
  for (const auto& cs : cases) {
    PondTankKind(1, 1) = static_cast<vb::Integer>(cs.tank);
    PondDesignKind(1, 1) = static_cast<vb::Integer>(cs.design);
    PondCalcOutletType(1, 1, 1, 1) = static_cast<vb::Integer>(cs.outlet);
    f.Jmenuno();
    EXPECT_EQ(f.Option3.Enabled(), cs.o3);
    EXPECT_EQ(f.Option5.Enabled(), cs.o3);
    EXPECT_EQ(f.Option4.Enabled(), cs.o4);
  }
  EXPECT_EQ(f.Frame2.Caption(), "自動計算メニュー(1-1)");
  EXPECT_EQ(f.Frame5.Caption(), "計算結果(1-1)");
}

// The sketch of the opening stands beside its sizes, below the menu's options and inside the menu.
TEST_F(AutoDesignPanelTest, OpeningSketchesStandBesideTheirSizes) {
  auto& f = Open();
  const vb::Single optionsBottom = f.Option5.Top() + f.Option5.Height();
  for (vb::Control* c : std::initializer_list<vb::Control*>{&f.Shape3, &f.Shape1}) {
    EXPECT_GE(c->Top(), optionsBottom);
    EXPECT_LE(c->Top() + c->Height(), 2120);  // the menu's height when the sizes show
    EXPECT_LE(c->Left() + c->Width(), f.Frame2.Width());
  }
  EXPECT_GE(f.Shape3.Left(), f.Text7.Left() + f.Text7.Width());
  EXPECT_GE(f.Shape1.Left(), f.Text8.Left() + f.Text8.Width());
  EXPECT_GE(f.Line21.Y1(), f.Shape1.Top());
  EXPECT_LE(f.Line21.Y1(), f.Shape1.Top() + f.Shape1.Height());
}

TEST_F(AutoDesignPanelTest, MultipleChoiceRewritesTheCaption) {
  auto& f = Open();
  EXPECT_EQ(f.Option4.Caption(), "最小池容量(当初の3倍迄)");
  f.Jmenuno();
  driver.Click(f.Option4);
  ASSERT_TRUE(driver.Click(f.Command11));
  ASSERT_TRUE(f.Frame4.Visible());
  ASSERT_TRUE(driver.Choose(f.Combo3, "4"));
  EXPECT_EQ(f.Option4.Caption(), "最小池容量(当初の4倍迄)");
  EXPECT_EQ(AutoCalcMaxVolumeMultiple, 4);
}

TEST_F(AutoDesignPanelTest, StartRefusesAMenuAlreadyRunAndAsksForASmallStep) {
  auto& f = Open();
  f.Jmenuno();
  driver.Click(f.Option4);
  TimeStepMinutes = 1;
  driver.AnswerNo();
  driver.Click(f.Command2);
  ASSERT_EQ(driver.MessageTexts().size(), 1u);
  EXPECT_NE(driver.MessageTexts()[0].find("計算時間が膨大になることがありますが続行しますか"), std::string::npos);
  EXPECT_EQ(PondAutoCalcState(1, 1), 3);  // chosen, but nothing computed
  EXPECT_EQ(PondAutoCalcMenuFlags(1, 1, 3), 0);
  EXPECT_EQ(routed, 0);

  driver.ClearRecord();
  PondAutoCalcMenuFlags(1, 1, 2) = 1;
  driver.Click(f.Option3);
  driver.Click(f.Command2);
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"一度自動計算を解除してから行ってください\r\n"
                                                              "自動計算メニューのなし(解除)に設定してください"}));
  // another menu runs without a cancel
  driver.ClearRecord();
  driver.Click(f.Option5);
  driver.Click(f.Command2);
  EXPECT_TRUE(driver.MessageTexts().empty());
  EXPECT_EQ(PondAutoCalcState(1, 1), 4);
}

// The smallest-pond result shows the entered and the scaled level-volume tables with every column
// whole, also when the rows are more than the grid shows and a scroll bar takes room.
TEST_F(AutoDesignPanelTest, ResultTablesShowEveryColumnWhole) {
  struct Case {
    vb::Integer method;  // 1: level, area and volume; 2: level and volume
    vb::Long rows;
  };
  for (const Case& cs : {Case{1, 1}, Case{1, 7}, Case{1, 30}, Case{2, 1}, Case{2, 7}, Case{2, 30}}) {
    SCOPED_TRACE(testing::Message() << "method " << cs.method << ", " << cs.rows << " rows");
    PondAutoCalcState(1, 1) = 1;
    PondAutoCalcMenuFlags(1, 1, 3) = 0;
    PondHvInputMethod(1, 1) = cs.method;
    PondHfvInputRows(1, 1) = cs.rows;
    PondHqvRowCount(1, 1) = cs.rows;
    for (vb::Long r = 1; r <= cs.rows; ++r) {
      PondHfvLevel(1, 1, r) = PondRouteLevel(1, 1, r) = 10.0f + r;
      PondHfvArea(1, 1, r) = PondRouteArea(1, 1, r) = 1234.5f;
      PondHfvVolume(1, 1, r) = PondRouteVolume(1, 1, r) = 725.125f * r;
    }
    auto& f = Open();
    f.Jmenuno();
    driver.Click(f.Option4);
    driver.Click(f.Command2);
    ASSERT_TRUE(f.Frame5.Visible());
    for (vb::FlexGrid* g : {&f.fa, &f.fb}) {
      ASSERT_EQ(g->Rows(), cs.rows + 1);
      ASSERT_EQ(g->Cols(), cs.method == 1 ? 4 : 3);
      for (vb::Long c = 0; c < g->Cols(); ++c) EXPECT_TRUE(g->ColIsWhole(c)) << g->Name() << " column " << c;
      EXPECT_LE(g->Left() + g->Width(), f.Frame5.Width()) << g->Name();
    }
    EXPECT_LE(f.Frame5.Left() + f.Frame5.Width(), Host->ScaleWidth());
    vb::ScreenDriver::SaveScreenshot(*Host, "AutoDesign smallest pond method " + std::to_string(cs.method) + " " +
                                                std::to_string(cs.rows) + " rows");
  }
}

// A routing stopped inside the search: its one message, no result frame, and the pond back to
// its entered data.
TEST_F(AutoDesignPanelTest, StoppedSearchShowsNoResult) {
  auto& f = Open();
  Services().dispatchPondRouting = [this](vb::Integer, const ProgressCallback&, vb::Integer) {
    ++routed;
    if (PondAutoCalcState(1, 1) == 2) {
      DataErrorState = 2;
      ShowEngineMessage("想定断面のケース番号が範囲外のため計算できません");
    }
  };
  PondCalcSillHeight(1, 1, 1) = 10.0;
  PondSillHeight(1, 1, 1) = 10.0;
  PondSillHeight(1, 1, 11) = 11.0;
  PondFacilityCoef(1, 1, 1, 1) = 0.6;
  f.Jmenuno();
  driver.Click(f.Option3);
  driver.Click(f.Command2);
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"想定断面のケース番号が範囲外のため計算できません"}));
  EXPECT_FALSE(f.Frame5.Visible());
  EXPECT_TRUE(f.Option2.Value());
  EXPECT_EQ(PondAutoCalcState(1, 1), 1);
  EXPECT_EQ(PondAutoCalcMenuFlags(1, 1, 2), 0);
  EXPECT_FALSE(ui::AutoDesignResultUnsaved());
}

// Every orifice tried lets out more than the allowable discharge: the frame says no value meets
// the conditions and shows no Qo or H, which would belong to no size it names.
TEST_F(AutoDesignPanelTest, ASearchWithoutAnAnswerShowsNoFigures) {
  auto& f = Open();
  PondAllowableDischarge(1, 1) = 0.5f;
  PondCalcSillHeight(1, 1, 1) = 10.0;
  PondSillHeight(1, 1, 1) = 10.0;
  PondSillHeight(1, 1, 11) = 11.0;
  PondFacilityCoef(1, 1, 1, 1) = 0.6;
  AutoCalcLimitMode = 1;
  f.Jmenuno();
  driver.Click(f.Option3);
  driver.Click(f.Command2);
  ASSERT_TRUE(f.Frame5.Visible());
  EXPECT_GE(routed, 1);
  EXPECT_EQ(f.Label47.Caption(), "条件を満たす値が見つかりません");
  for (const vb::Label* l : {&f.Label49, &f.Label53, &f.Label34, &f.Label42, &f.Label38, &f.Label39})
    EXPECT_EQ(l->Caption(), "") << l->Name();
  EXPECT_EQ(f.Label40.Caption(), "Qc=0.500");  // the conditions stay
  vb::ScreenDriver::SaveScreenshot(*Host, "AutoDesign-no-answer");
  // hidden and shown again: still none
  driver.Click(f.Command3);
  ASSERT_TRUE(driver.Click(f.Command7));
  EXPECT_EQ(f.Label49.Caption(), "");
  EXPECT_EQ(f.Label34.Caption(), "");
}

TEST_F(AutoDesignPanelTest, SizesOfZeroOrLessAreRefused) {
  auto& f = Open();
  PondCalcOutletWidth(1, 1, 1, 1) = 0.3f;
  f.Jmenuno();
  driver.Click(f.Option5);
  ASSERT_TRUE(f.Text6.Visible());
  driver.Retype(f.Text6, "0");
  driver.Press(f.Text6, vb::vbKeyReturn);
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"幅は､ 0より大きいこと"}));
  EXPECT_FLOAT_EQ(PondCalcOutletWidth(1, 1, 1, 1), 0.3f);
  driver.ClearRecord();
  driver.Retype(f.Text6, "0.45");
  driver.Press(f.Text6, vb::vbKeyReturn);
  EXPECT_TRUE(driver.MessageTexts().empty());
  EXPECT_FLOAT_EQ(PondCalcOutletWidth(1, 1, 1, 1), 0.45f);
}

TEST_F(AutoDesignPanelTest, RunMarksAndShowsTheResults) {
  auto& f = Open();
  f.Jmenuno();
  driver.Click(f.Option5);
  driver.Click(f.Command2);
  EXPECT_EQ(PondAutoCalcState(1, 1), 4);
  EXPECT_EQ(PondAutoCalcMenuFlags(1, 1, 4), 1);
  EXPECT_GE(routed, 1);
  EXPECT_TRUE(f.Frame5.Visible());
  EXPECT_EQ(f.Label53.Caption(), "    ");  // 100 m3/s: no discharge limit
  EXPECT_EQ(f.Label42.Caption(), "    ");  // equal to the spillway sill is not over
  EXPECT_EQ(f.Label40.Caption(), "Qc=100.000");
  EXPECT_EQ(f.Label41.Caption(), "HWL=11.000");
  EXPECT_EQ(f.Label43.Caption(), "最下段ｵﾘﾌｨｽ形状");
  // hiding and showing again restores the captions of this pond
  driver.Click(f.Command3);
  EXPECT_FALSE(f.Frame5.Visible());
  f.Label41.SetCaption("");
  ASSERT_TRUE(driver.Click(f.Command7));
  EXPECT_FALSE(f.Command7.Visible());
  EXPECT_EQ(f.Label41.Caption(), "HWL=11.000");
}

// The smallest pond is searched with the lowest orifice the pond has now: right after an orifice
// search that is the orifice found, and the result frame names it instead of leaving 当初 alone.
TEST_F(AutoDesignPanelTest, ThePondSearchFrameNamesTheOrificeItUsed) {
  struct Case {
    const char* name;
    vb::Single working;  // the working lowest orifice (square)
    const char* shown;
  };
  const Case cases[] = {{"after an orifice search", 0.22f, "使用ｵﾘﾌｨｽ□0.220×0.220(m)(自動計算)"},
                        {"the entered orifice", 0.3f, "使用ｵﾘﾌｨｽ□0.300×0.300(m)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& f = Open();
    PondOutletWidth(1, 1, 1, 1) = PondOutletHeight(1, 1, 1, 1) = 0.3f;
    PondCalcOutletWidth(1, 1, 1, 1) = PondCalcOutletHeight(1, 1, 1, 1) = c.working;
    PondAutoCalcMenuFlags(1, 1, 3) = 0;
    f.Jmenuno();
    driver.Click(f.Option4);
    driver.Click(f.Command2);
    ASSERT_TRUE(f.Frame5.Visible());
    EXPECT_EQ(f.Label43.Caption(), "池の水位-容量");
    EXPECT_TRUE(f.Label44.Visible());
    EXPECT_EQ(f.Label44.Caption(), c.shown);
    // hidden and shown again: still named
    driver.Click(f.Command3);
    ASSERT_TRUE(driver.Click(f.Command7));
    EXPECT_TRUE(f.Label44.Visible());
    EXPECT_EQ(f.Label44.Caption(), c.shown);
    driver.ClearRecord();
    PondAutoCalcState(1, 1) = 1;
  }
}

TEST_F(AutoDesignPanelTest, LevelVolumeGraphIsDrawnWithTheSearchMargin) {
  auto& f = Open();
  AutoPondWidenPercent = 0;
  std::vector<vb::Single> margins;
  f.hooks.printerprintm = [&](vb::Integer mode) {
    if (mode == 2) margins.push_back(AutoPondWidenPercent);
  };
  f.Jmenuno();
  driver.Click(f.Option5);
  driver.Click(f.Command2);
  EXPECT_EQ(margins, (std::vector<vb::Single>{400}));
  f.hooks.printerprintm = nullptr;
}

TEST_F(AutoDesignPanelTest, CancelAllReturnsEveryPondToItsEnteredData) {
  auto& f = Open();
  PondAutoCalcState(1, 2) = 3;
  PondAutoCalcMenuFlags(1, 2, 3) = 1;
  PondAutoTableAdjusted(1, 2) = 1;
  ASSERT_TRUE(driver.Click(f.Command8));
  EXPECT_EQ(PondAutoCalcState(1, 2), 1);
  EXPECT_EQ(PondAutoCalcMenuFlags(1, 2, 3), 0);
  EXPECT_EQ(PondAutoTableAdjusted(1, 2), 0);
  EXPECT_FALSE(f.Frame5.Visible());
  vb::Long missing = 5;
  f.Icommand6OK(missing);
  EXPECT_EQ(missing, 0);
  PondFileNames(1, 2) = "";
  f.Icommand6OK(missing);
  EXPECT_EQ(missing, 1);
}

TEST_F(AutoDesignPanelTest, HydrographCaseResetNeedsADataFile) {
  auto& f = Open();
  PondHydroOutputEndMinutes(1, 2) = 77;
  f.Command5_Click();
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"ﾊｲﾄﾞﾛ出力Caseを解除しました\r\nCaseの自動選定に切り替えます"}));
  EXPECT_NE(PondHydroOutputEndMinutes(1, 2), 77);
  PondFileNames(1, 1) = "";
  driver.ClearRecord();
  f.Command5_Click();
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"ファイルがありません"}));
}

}  // namespace
