#include "ui/pond/jiseki.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/next_screen_standin.h"
#include "model/data_file.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/rain_screen_state.h"
#include "model/recorded_rain_series.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/kouujoken.h"

namespace {

using ::ui::JisekiForm;
using Strings = std::vector<std::string>;

class JisekiTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    apptest::OnePond();
    model::InflowFormula = 0;
    model::MieRainPatternUse = 2;
    model::GuidelineInfiltration = 1;
    model::CurrentFacilityType = 2;
    model::CalcContext = 0;
    model::TimeStepMinutes = 10;
    model::RainPatternArea = 0;
    model::RainPatternNumber = 0;
    model::WindowCaption = "data.trv  実績降雨";
    model::PondDesignKind(1, 1) = 1;
    model::PondTankKind(1, 1) = 1;
    model::PondArrivalTime(1, 1) = 20;
    model::PondRainWaveform(1, 1) = 5;
    model::EnsureRecordedRainRows();
  }
  void Period(const char* d0, const char* t0, const char* d1, const char* t1, float pitch) {
    model::PondRecordedRainStartDate(1, 1) = d0;
    model::PondRecordedRainStartTime(1, 1) = t0;
    model::PondRecordedRainEndDate(1, 1) = d1;
    model::PondRecordedRainEndTime(1, 1) = t1;
    model::PondRecordedRainPitch(1, 1) = pitch;
  }
  std::string Open(vb::ScreenDriver& ui, const std::function<void(JisekiForm&)>& script) {
    app::NextScreenName.clear();
    ui.OnModal<app::NextScreenStandinForm>([&](app::NextScreenStandinForm& s) { ui.Click(s.Command1); });
    ui.OnModal<::ui::HoryusisetuForm>([&](::ui::HoryusisetuForm& h) { ui.Click(h.Command4); });
    ui.OnModal<::ui::KouujokenForm>([&](::ui::KouujokenForm& k) {
      app::NextScreenName = "Kouujoken";
      ui.Click(k.Command4);
    });
    ui.ShowModal<JisekiForm>(::ui::Jiseki, [&](JisekiForm& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command4);
    });
    return app::NextScreenName;
  }
  static void Enter(vb::ScreenDriver& ui, vb::TextBox& box, const std::string& text) {
    ui.Focus(box);
    ui.Retype(box, text);
    ui.Press(box, vb::vbKeyReturn);
  }
  // A pattern file of the first form (starts with its date) or the second ("2.00").
  void WritePattern(int area, int n, bool secondForm, int rows, const char* name) {
    const std::string path = model::RegisteredRainfallPatternPath(area, n);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    model::OpenDataFile(model::kDataSlot, path, model::DataFileMode::Output);
    if (secondForm) model::WriteDataLine(model::kDataSlot, {"2.00"});
    model::WriteDataLine(model::kDataSlot, {"2010.07.01", "2010.07.01", "00:00", "01:00", vb::Integer(rows)});
    for (int r = 1; r <= rows; ++r)
      model::WriteDataLine(model::kDataSlot, {vb::Double(r), "2010.07.01", "00:" + std::to_string(10 * r)});
    model::WriteDataLine(model::kDataSlot, {"2011年改訂"});
    if (secondForm)
      model::WriteDataLine(model::kDataSlot, {"札幌市", name, vb::Integer(0), vb::Integer(0), vb::Integer(0),
                                              vb::Integer(0), "", "", "", "", ""});
    model::CloseDataFile(model::kDataSlot);
  }
};

TEST_F(JisekiTest, LoadLabelsTheRowsOfTheStoredPeriod) {
  Period("2010.07.01", "00:00", "2010.07.01", "06:00", 10);
  model::PondRecordedRain(1, 1, 2) = 4.5;
  vb::ScreenDriver ui;
  Open(ui, [&](JisekiForm& f) {
    EXPECT_FALSE(f.Frame1.Visible());
    EXPECT_EQ(f.fa.TextMatrix(1, 2), "00:00");
    EXPECT_EQ(f.fa.TextMatrix(2, 2), "00:10");
    EXPECT_EQ(f.fa.TextMatrix(40, 2), "06:30");
    EXPECT_EQ(f.fa.TextMatrix(41, 2), "");
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(2, 3)), "4.500");
    EXPECT_EQ(f.Label10.Caption(), "計算時間ﾋﾟｯﾁ Δt=10(分)､洪水到達時間t=20(分)で割切れる値");
    vb::ScreenDriver::SaveScreenshot(f, "jiseki");
  });
  EXPECT_EQ(model::RecordedRainComputedRows(1), 37);
  EXPECT_EQ(model::PondRecordedRainGridRows(1, 1), 40);
}

TEST_F(JisekiTest, PeriodFieldsTidyAndRefuse) {
  vb::ScreenDriver ui;
  Open(ui, [&](JisekiForm& f) {
    Enter(ui, f.Text2, "2010.7.1");
    EXPECT_EQ(model::PondRecordedRainStartDate(1, 1), "2010.07.01");
    Enter(ui, f.Text4, "9:5");
    EXPECT_EQ(model::PondRecordedRainStartTime(1, 1), "09:05");
    Enter(ui, f.Text3, "2010.6.30");
    Enter(ui, f.Text3, "2010.7.1");
    Enter(ui, f.Text5, "8:00");
    Enter(ui, f.Text5, "10:05");
    Enter(ui, f.Text6, "30");
    Enter(ui, f.Text6, "40");
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"完了年月日は\r\n開始年月日より後の年月日を入力すること",
                                        "完了時分は\r\n開始時分より後の時分を入力すること",
                                        "入力時間ピッチは\r\n計算時間ピッチ(Δt)かつ洪水到達時間(t)で割切れる値を入力のこと"}));
  EXPECT_EQ(model::PondRecordedRainEndTime(1, 1), "10:05");
  EXPECT_EQ(model::PondRecordedRainPitch(1, 1), 40);
  Open(ui, [&](JisekiForm& f) {
    Enter(ui, f.Text2, "2010/7/1");
    Enter(ui, f.Text2, "5.5.3");
  });
  ASSERT_GE(ui.MessageTexts().size(), 6u);
  EXPECT_EQ(ui.MessageTexts()[3], "年月日を正確に入力して下さい");
  EXPECT_EQ(ui.MessageTexts()[4], "開始年月日の入力が不適切です");
  EXPECT_EQ(ui.MessageTexts()[5], "開始年月日の入力が不適切です");
}

TEST_F(JisekiTest, GridCellsStoreTheRainfallAndNextChecksThePeriod) {
  Period("2010.07.01", "00:00", "2010.07.01", "01:00", 10);
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](JisekiForm& f) {
    f.fa.SetRow(3);
    f.fa.SetCol(3);
    ui.Focus(f.fa);
    ui.Type(f.fa, "2.25");
    ui.Press(f.Text, vb::vbKeyReturn);
    EXPECT_EQ(model::PondRecordedRain(1, 1, 3), 2.25);
    ui.Click(f.Command21);
  });
  EXPECT_EQ(next, "horyusisetu");
  EXPECT_EQ(model::PondRecordedRainRows(1, 1), 3);

  model::PondRecordedRainEndDate(1, 1) = "2010.06.30";
  EXPECT_EQ(Open(ui, [&](JisekiForm& f) { ui.Click(f.Command21); }), "");
  EXPECT_EQ(ui.MessageTexts().back(), "完了年月日は\r\n開始年月日より後の年月日を入力すること");
}

TEST_F(JisekiTest, Roads) {
  Period("2010.07.01", "00:00", "2010.07.01", "01:00", 10);
  const struct {
    int facility, inflow, mode, kind, guideline, tanks, context;
    const char* next;
  } cases[] = {{2, 2, 2, 1, 1, 1, 0, "RRLsyusei"},  {2, 0, 1, 11, 1, 1, 0, "Tarvo2Isekijoken"},
               {2, 0, 2, 1, 2, 1, 0, "horyusisetuSinto"}, {2, 0, 2, 1, 2, 2, 0, "fileout"},
               {1, 0, 2, 9, 1, 1, 14, "fileout"},      {5, 0, 2, 10, 1, 1, 0, ""}};
  for (const auto& c : cases) {
    model::CurrentFacilityType = c.facility;
    model::InflowFormula = c.inflow;
    model::DesignMode = c.mode;
    model::PondDesignKind(1, 1) = c.kind;
    model::GuidelineInfiltration = c.guideline;
    model::PondTankKind(1, 1) = c.tanks;
    model::CalcContext = c.context;
    vb::ScreenDriver ui;
    EXPECT_EQ(Open(ui, [&](JisekiForm& f) { ui.Click(f.Command21); }), c.next) << c.next;
    EXPECT_EQ(model::LeavingByButton, 0);
  }
  model::InflowFormula = 0;
  model::DesignMode = 2;
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](JisekiForm& f) { ui.Click(f.Command20); }), "Kouujoken");
  EXPECT_EQ(model::LeavingByButton, -1);
  model::CalcContext = 14;
  EXPECT_EQ(Open(ui, [&](JisekiForm& f) { ui.Click(f.Command1); }), "ZInput");
}

TEST_F(JisekiTest, RegisteredPatternsOfBothFileForms) {
  model::InflowFormula = 1;  // the Sapporo set
  WritePattern(1, 1, true, 6, "中央区");
  WritePattern(1, 2, false, 3, "");
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](JisekiForm& f) {
    EXPECT_TRUE(f.Frame1.Visible());
    EXPECT_FALSE(f.Text1.Visible());
    EXPECT_EQ(f.Command5[1].Caption(), "降雨パターン①  中央区");
    EXPECT_EQ(f.Command5[2].Caption(), "降雨パターン②  津");
    EXPECT_EQ(f.Command5[3].Caption(), "降雨パターン③  未登録");
    EXPECT_EQ(f.Label15.Caption(), "札幌市");
    EXPECT_EQ(f.Label16.Caption(), "2011年改訂");
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(6, 3)), "6.000");
    vb::ScreenDriver::SaveScreenshot(f, "jiseki_patterns");
    ui.Click(f.Command5[2]);
    EXPECT_EQ(model::PondRecordedRainRows(1, 1), 3);
    EXPECT_EQ(f.fa.TextMatrix(4, 3), "");  // nothing left of the longer pattern
    ui.Click(f.Command5[3]);
    ui.Click(f.Command21);
    ui.Click(f.Command5[1]);
    ui.Click(f.Command21);
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"未登録の降雨パターンが選択されています\r\n登録されている降雨パターンを選択してください"}));
  EXPECT_EQ(next, "horyusisetu");
  EXPECT_EQ(model::RainPatternNumber, 1);
  EXPECT_EQ(model::PondRecordedRainRows(1, 1), 6);
}

}  // namespace
