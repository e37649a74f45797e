// The TARVO1 road of a pond with guideline infiltration facilities: an orifice, an infiltration
// trench and the spillway entered on the facility screen, with and without the river level at the
// discharge point; the main window computes the pond from the file the save screen wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/sekkeishurui.h"
#include "app/startup.h"
#include "model/result_work_file.h"
#include "model/main_window_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/rain_conditions.h"
#include "model/result_work_file.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "platform/pagemodel/document_target.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/vb.h"
#include "model/report_state.h"
#include "reports/design_sheets.h"
#include "river/kadojoken.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/main/modelmenu.h"
#include "ui/pond/fileout.h"
#include "ui/pond/hfv.h"
#include "ui/pond/kouujoken.h"
#include "ui/pond/modelinput_usui.h"
#include "ui/pond/pond_road_fixture.h"
#include "ui/pond/z_input.h"
#include "ui/pond/zike_in_kei.h"

namespace {

using Strings = std::vector<std::string>;

class InfiltrationPondRoadTest : public pondroad::PondRoadTest {
 protected:
  void SetUp() override {
    SetUpRoad();
    model::GuidelineInfiltration = 0;  // the pond takes the default the start screen offers
    model::FujiOutletCriterion = 0;
    model::MieFlowFormula = 0;
  }
  void TearDown() override {
    model::GuidelineInfiltration = 1;
    model::RiverLevelConsidered = 0;
    apptest::AppTest::TearDown();
  }
  static void TypeCell(vb::ScreenDriver& ui, ui::HoryusisetuSintoForm& f, long row, long col, const std::string& text) {
    f.fa.Select(row, col);
    ui.Focus(f.fa);
    f.fa.EditCell();
    f.fa.SetEditText(text);
    ui.Press(f.fa, vb::vbKeyReturn);
  }

  // Enters the pond through the whole chain and goes back to the main window.
  void EnterPond(vb::ScreenDriver& ui, ui::ModelmenuForm& m, const std::string& file, bool river) {
    ui.ChooseMenu(m.mnuFileNew);
    m.Combo2.SetText(model::FormatNumberPadded(1, "#0"));
    m.Combo2_Click();
    ui.Click(m.Command27);
    if (model::PondClickMode == 2) m.Command1_Click();
    ASSERT_EQ(model::PondClickMode, 1);

    ui.OnModal<ui::ZInputForm>([&](ui::ZInputForm& f) {
      road_.push_back("ZInput");
      Release(ui, f.Command7);
      ui.Type(f.Text4, "浸透の池");
      ui.Click(f.Option6);  // the infiltration guideline
      Release(ui, f.Option6);
      ui.Click(river ? f.Option1 : f.Option2);  // the river level at the discharge point
      ui.Click(f.Command21);
    });
    ui.OnModal<app::SekkeishuruiForm>([&](app::SekkeishuruiForm& f) {
      road_.push_back("Sekkeishurui");
      ui.Click(f.Command3[kind_]);
      ui.Click(f.Option5);  // a single pond
      ui.Click(f.Command21);
    });
    ui.OnModal<ui::ModelinputUsuiForm>([&](ui::ModelinputUsuiForm& f) {
      road_.push_back("ModelinputUsui");
      TypeCatchmentCell(ui, f, 2, "宅地");
      TypeCatchmentCell(ui, f, 3, std::to_string(kAreaHa));
      TypeCatchmentCell(ui, f, 4, std::to_string(kRunoffCoef));
      if (kind_ == 9) {  // the infiltration facilities of the catchment row, per unit
        TypeCatchmentCell(ui, f, 5, std::to_string(kUnitTrenchLength));
        TypeCatchmentCell(ui, f, 8, std::to_string(kUnitTrenchInfil));
        TypeCatchmentCell(ui, f, 11, std::to_string(kUnitTrenchVoid));
        TypeCatchmentCell(ui, f, 14, "1");
      }
      model::TimeStepMinutes = 1;
      model::PrintPitchMinutes = 1;
      Enter(ui, f.Text3, std::to_string(kArrivalMinutes));
      Enter(ui, f.Text2, "0.5");
      ui.Click(f.Command21);
    });
    ui.OnModal<ui::KouujokenForm>([&](ui::KouujokenForm& f) {
      road_.push_back("Kouujoken");
      model::PondRainWaveform(1, 1) = 1;
      model::PondRainDurationHours(1, 1) = 3;
      model::PondIntensityFormulaCount(1, 1) = 1;
      model::PondReturnPeriod(1, 1) = 50;
      model::SetPondFormula1({kFormulaA, kFormulaB, 1, 1});
      ui.Click(f.Command21);
      if (f.Loaded()) ui.Click(f.Command21);
    });
    ui.OnModal<ui::HoryusisetuSintoForm>([&](ui::HoryusisetuSintoForm& f) {
      road_.push_back("horyusisetuSinto");
      EnterFacilities(ui, f);
      ui.Click(f.Command21);
    });
    ui.OnModal<ui::HfvForm>([&](ui::HfvForm& f) {
      road_.push_back("hfv");
      apptest::SetLevelAreaRows({{10, 1000}, {11, 1200}, {12, 1400}, {13, 1600}});
      ui.Click(f.Command21);
    });
    ui.OnModal<river::KadojokenForm>([&](river::KadojokenForm& f) {
      road_.push_back("kadojoken");
      ui.Click(f.Option3);  // the river level affects the pond
      ui.Click(f.Option6);  // typed levels
      for (long t = 1; t <= model::PondRiverLevel.UBound(3); ++t) model::PondRiverLevel(1, 1, t) = kRiverLevel;
      ui.Click(f.Command21);
    });
    ui.OnModal<ui::FileoutForm>([&](ui::FileoutForm& f) {
      road_.push_back("fileout");
      ui.AnswerFile(file);
      Release(ui, f.Command6);
      ui.Click(f.Command21);
    });
    ui.OnModal<ui::ZikeInKeiForm>([&](ui::ZikeInKeiForm& f) {
      road_.push_back("ZikeInKei");
      ui.Click(f.Command3);
      road_.push_back(f.Loaded() ? "ZikeInKei again" : "menu gone");
      ui.Click(f.Command4);
    });
    ui.Click(m.Label1[4]);
  }

  static void TypeCatchmentCell(vb::ScreenDriver& ui, ui::ModelinputUsuiForm& f, long col, const std::string& text) {
    f.fa.Select(4, col);  // the first catchment row
    ui.Focus(f.fa);
    ui.Type(f.fa, text);
    ui.Press(f.fa, vb::vbKeyReturn);
  }

  // Facility 1 an infiltration trench whose top is the pond bottom, facility 2 a rectangular orifice
  // on the same sill, the spillway a rectangular weir; each typed into the facility grid.
  static void EnterFacilities(vb::ScreenDriver& ui, ui::HoryusisetuSintoForm& f) {
    ui.Choose(f.Combo3, 1);  // two facilities
    TypeCell(ui, f, 3, 1, "10");
    TypeCell(ui, f, 3, 2, "トレンチ");
    TypeCell(ui, f, 3, 3, "中小型浸透施設 浸透トレンチ-砕石空隙貯留浸透モデル");
    TypeCell(ui, f, 3, 18, std::to_string(kTrenchKo));
    TypeCell(ui, f, 3, 19, "40");  // porosity (%)
    TypeCell(ui, f, 3, 20, std::to_string(kTrenchW));
    TypeCell(ui, f, 3, 21, std::to_string(kTrenchD));
    TypeCell(ui, f, 3, 22, std::to_string(kTrenchL));
    TypeCell(ui, f, 3, 33, "全側面･底面浸透");
    TypeCell(ui, f, 3, 34, std::to_string(kCw));
    TypeCell(ui, f, 3, 35, std::to_string(kCm));
    TypeCell(ui, f, 4, 1, "10");
    TypeCell(ui, f, 4, 2, "オリフィス");
    TypeCell(ui, f, 4, 4, "0.3");
    TypeCell(ui, f, 4, 5, "0.3");
    TypeCell(ui, f, 4, 8, "0.6");
    TypeCell(ui, f, 5, 1, "12");
    TypeCell(ui, f, 5, 2, "余水吐");
    TypeCell(ui, f, 5, 12, "10");
    TypeCell(ui, f, 5, 13, "1");
  }

  // The catchment, the rainfall and the trench as typed.
  static constexpr double kAreaHa = 2, kRunoffCoef = 0.8, kArrivalMinutes = 10;
  static constexpr double kFormulaA = 5000, kFormulaB = 40;  // r = a / (t + b), t in minutes
  static constexpr double kTrenchKo = 0.36, kTrenchW = 1, kTrenchD = 1, kTrenchL = 100, kCw = 0.9, kCm = 0.9;
  static constexpr double kRiverLevel = 10.1;
  // The design kind 9 catchment row: trench length (m), infiltration (m3/hr/m), void storage (m3/m).
  static constexpr double kUnitTrenchLength = 100, kUnitTrenchInfil = 0.5, kUnitTrenchVoid = 0.4;

  Strings road_;
  int kind_ = 1;
};

// The rational formula at the peak: one rainfall step lasts one arrival time, so the peak inflow
// is f·r·A/360 with r the formula's mean intensity over the arrival time.
double RationalPeak(double f, double a, double b, double tc, double area) { return f * (a / (tc + b)) * area / 360; }

// Design infiltration of a trench infiltrating through its sides and bottom with the water above its
// top (no added pressure): ko·Kf(D)·Cw·Cm·L/3600, Kf(D) = 3.093·D + 1.34·W + 0.677.
double TrenchInfiltration(double ko, double w, double d, double length, double cw, double cm) {
  return ko * (3.093 * d + 1.34 * w + 0.677) * cw * cm * length / 3600;
}

// Volume of the level table rows 10-13 m (areas 1000-1600 m2, linear in volume between rows)
// at a level between 10 and 11 m, plus the void storage W·L·D·porosity of the trench below them.
double StorageAt(double level, double trenchVoid) { return trenchVoid + (1000 + 1200) / 2.0 * (level - 10); }

void ExpectWithin(double value, double expected, const char* what) {
  EXPECT_NEAR(value, expected, std::fabs(expected) * 0.005) << what;
}

TEST_F(InfiltrationPondRoadTest, ComputedAsTheHandComputesWithAndWithoutTheRiverLevel) {
  struct Case {
    bool river;
    Strings road;
  };
  const Strings chain = {"ZikeInKei", "ZInput", "Sekkeishurui", "ModelinputUsui", "Kouujoken", "horyusisetuSinto", "hfv"};
  auto with = [&](Strings tail) {
    Strings r = chain;
    r.insert(r.end(), tail.begin(), tail.end());
    return r;
  };
  const Case cases[] = {
      {false, with({"fileout", "ZikeInKei again"})},
      {true, with({"kadojoken", "fileout", "ZikeInKei again"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.river ? "river level" : "no river level");
    road_.clear();
    const std::string file = scratch_.MakeFolder(c.river ? "River" : "Plain") + "/pond.dat";
    vb::ScreenDriver ui;
    ui::ModelmenuForm& m = ui.Show(ui::Modelmenu);
    EnterPond(ui, m, file, c.river);
    EXPECT_EQ(road_, c.road);
    EXPECT_EQ(ui.MessageTexts(), Strings{});
    EXPECT_EQ(model::PondFileNames(1, 1), file);
    EXPECT_EQ(model::GuidelineInfiltration, 2);
    EXPECT_EQ(model::RiverLevelConsidered, c.river ? 1 : 2);
    // What the main window read back from the saved file.
    EXPECT_EQ(model::PondOutletCount(1, 1), 2);
    EXPECT_EQ(model::PondOutletType(1, 1, 1, 1), 5);
    EXPECT_EQ(model::PondOutletType(1, 1, 2, 1), 1);
    EXPECT_EQ(model::PondOutletType(1, 1, 11, 1), 8);
    EXPECT_EQ(model::DataErrorState, 0);
    EXPECT_TRUE(vb::FileExists(model::PondResultWorkFilePath()));

    ExpectWithin(model::PondMaxInflow(1, 1), RationalPeak(kRunoffCoef, kFormulaA, kFormulaB, kArrivalMinutes, kAreaHa),
                 "peak inflow");
    const double level = model::PondMaxLevel(1, 1, 1);
    EXPECT_GT(level, 10.15);  // above the middle of the orifice
    EXPECT_LT(level, 11);     // below the spillway and within the first rows of the table
    ExpectWithin(model::PondMaxVolume(1, 1, 1), StorageAt(level, kTrenchW * kTrenchL * kTrenchD * 0.4), "storage");
    EXPECT_GT(model::PondMaxDischarge(1, 1, 1), 0.05);
    EXPECT_LT(model::PondMaxDischarge(1, 1, 1), model::PondMaxInflow(1, 1));

    // The trench's infiltration at the step of the peak level (its working slot is the lowest).
    long peak = 1;
    for (long t = 1; t <= model::PondStepCount(1, 1); ++t)
      if (model::RouteLevelSeries(t, 1) > model::RouteLevelSeries(peak, 1)) peak = t;
    EXPECT_DOUBLE_EQ(model::RouteLevelSeries(peak, 1), level);
    long trench = 0;
    for (long f = 1; f <= 3; ++f)
      if (model::PondCalcOutletType(1, 1, f, 1) == 5) trench = f;
    ASSERT_GT(trench, 0);
    const double infiltration = TrenchInfiltration(kTrenchKo, kTrenchW, kTrenchD, kTrenchL, kCw, kCm);
    ExpectWithin(model::RouteOutflowItems(trench, peak, 1), infiltration, "trench at the peak level");
    ExpectWithin(model::PondMaxInfiltration(1, 1, 1), infiltration, "largest infiltration");
    ui.SaveScreenshot(m, c.river ? "infiltration_road_river_level" : "infiltration_road");
  }
}

// The outlet chapter of the report lists what the saved pond holds: the orifice, the trench and the
// spillway, each under its own name and with its sizes, not empty orifices.
TEST_F(InfiltrationPondRoadTest, OutletChapterListsTheFacilitiesOfTheSavedPond) {
  const std::string file = scratch_.MakeFolder("Ponds") + "/pond.dat";
  vb::ScreenDriver ui;
  ui::ModelmenuForm& m = ui.Show(ui::Modelmenu);
  EnterPond(ui, m, file, false);
  ASSERT_EQ(model::PondOutletCount(1, 1), 2);

  pagemodel::RecordingTarget target;
  model::PrintTarget = &target;
  model::PrintPenWidth = 0.1f;
  model::MmPerTwip = 10.0f / 567.0f;
  model::PrintFontScale = 0.926f;
  model::DrawingOnPrinter = 1;
  model::SetPrintPageFrame(1);
  model::DimensionPageTable(60);
  model::PrintAllCases = 1;
  target.StartDoc();
  reports::PrintOutletFacilityList(target);
  model::PrintTarget = nullptr;
  // Each facility's row: its number, name, sill and kind, in the order entered.
  std::vector<std::string> texts;
  for (const auto& op : target.Ops(0))
    if (op.kind == pagemodel::OpKind::Text) texts.push_back(op.text);
  auto at = [&](const std::string& text) {
    const auto it = std::find(texts.begin(), texts.end(), text);
    return it == texts.end() ? -1 : static_cast<long>(it - texts.begin());
  };
  const long trench = at("トレンチ"), orifice = at("オリフィス"), spillway = at("余水吐");
  ASSERT_GE(trench, 0);
  ASSERT_GT(orifice, trench);
  ASSERT_GT(spillway, orifice);
  EXPECT_EQ(texts[trench + 1], "  10.000");
  EXPECT_EQ(texts[trench + 2], "浸透ﾄﾚﾝﾁ");
  EXPECT_EQ(texts[orifice + 2], "ｵﾘﾌｨｽ□");
  EXPECT_EQ(texts[spillway + 1], "  12.000");
  EXPECT_EQ(texts[spillway + 2], "矩形堰");
  // The sizes as typed, not the zeros of a copy never made.
  for (const char* size : {"100.000", "ko(m/hr) 0.3600", "ｵﾘﾌｨｽC1 0.600", "0.300", "10.000"})
    EXPECT_GE(at(size), 0) << size;
}

// Design kind 9 (infiltration facilities designed under the guideline): the catchment row carries
// the trench per unit and the input chain leaves the pond with neither outlets nor a level table
// (no facility screen, no level table screen). The pond still computes: the inflow of the rational
// formula, the trench's infiltration L·q/3600, the rest discharged, the voids L·v filled.
TEST_F(InfiltrationPondRoadTest, GuidelineInfiltrationDesignComputesWithoutOutletsOrLevelTable) {
  kind_ = 9;
  const std::string file = scratch_.MakeFolder("Ponds") + "/pond.dat";
  vb::ScreenDriver ui;
  ui::ModelmenuForm& m = ui.Show(ui::Modelmenu);
  EnterPond(ui, m, file, false);
  EXPECT_EQ(road_, (Strings{"ZikeInKei", "ZInput", "Sekkeishurui", "ModelinputUsui", "Kouujoken", "fileout",
                            "ZikeInKei again"}));
  EXPECT_EQ(ui.MessageTexts(), Strings{});
  EXPECT_EQ(model::PondDesignKind(1, 1), 9);
  EXPECT_EQ(model::PondOutletCount(1, 1), 0);
  EXPECT_EQ(model::PondHqvRowCount(1, 1), 0);
  EXPECT_DOUBLE_EQ(model::PondRowTrenchLength(1, 1, 1), kUnitTrenchLength);  // read back from the file
  EXPECT_EQ(model::DataErrorState, 0);
  EXPECT_TRUE(vb::FileExists(model::PondResultWorkFilePath()));

  const double inflow = RationalPeak(kRunoffCoef, kFormulaA, kFormulaB, kArrivalMinutes, kAreaHa);
  const double infiltration = kUnitTrenchLength * kUnitTrenchInfil / 3600;
  ExpectWithin(model::PondMaxInflow(1, 1), inflow, "peak inflow");
  ExpectWithin(model::PondMaxInfiltration(1, 1, 1), infiltration, "infiltration");
  ExpectWithin(model::PondMaxDischarge(1, 1, 1), inflow - infiltration, "discharge");
  ExpectWithin(model::PondMaxVolume(1, 1, 1), kUnitTrenchLength * kUnitTrenchVoid, "void storage");
}

}  // namespace

