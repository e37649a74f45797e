/*
 * Drives the recorded rainfall screen with a scripted user and checks what it stores in the global
 * model, what its grid shows and which screen follows. Tests prepare the model, then Open runs a
 * script against the live form and returns the name of the screen reached, or an empty string when
 * none followed. The rainfall lives in the model and the grid is a view of it, so a script that
 * writes to the model calls Jdisp before it looks at the grid. Tests of registered patterns write
 * their files first, because the screen reads them while loading.
 */
#include "ui/pond/jiseki.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/data_file.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/rain_screen_state.h"
#include "model/recorded_rain_series.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"
#include "tools/rrl_syusei.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/kouujoken.h"
#include "ui/pond/rain_screen_fixture.h"

namespace {

using ::ui::JisekiForm;
using Strings = std::vector<std::string>;

class JisekiTest : public raintest::RainScreenTest {
 protected:
  // The base fixture runs first, so the values written here are the ones that stand. The time step
  // of 10 and the arrival time of 20 decide which pitches the screen accepts, and pattern number 0
  // leaves the first choice of pattern to the screen.
  void SetUp() override {
    RainScreenTest::SetUp();
    model::MieRainPatternUse = 2;
    model::TimeStepMinutes = 10;
    model::RainPatternArea = 0;
    model::RainPatternNumber = 0;
    model::GridRefilled = 0;
    model::WindowCaption = "data.trv  実績降雨";
    model::PondArrivalTime(1, 1) = 20;
    // Waveform 5 is the value with which the rain conditions screen leads on to this one.
    model::PondRainWaveform(1, 1) = 5;
    model::EnsureRecordedRainRows();
  }
  // Writes straight into the model, past the checks of the screen's own fields, so a test can
  // start from a period the user could not type, such as an empty one. It goes before Open,
  // because the rows are laid out from the period at load.
  void Period(const char* d0, const char* t0, const char* d1, const char* t1, float pitch) {
    model::PondRecordedRainStartDate(1, 1) = d0;
    model::PondRecordedRainStartTime(1, 1) = t0;
    model::PondRecordedRainEndDate(1, 1) = d1;
    model::PondRecordedRainEndTime(1, 1) = t1;
    model::PondRecordedRainPitch(1, 1) = pitch;
  }
  std::string Open(vb::ScreenDriver& ui, const std::function<void(JisekiForm&)>& script) {
    return OpenRainScreen<JisekiForm>(ui, ::ui::Jiseki, script, [&] {
      // The button for the previous screen opens the real rain conditions form, so a handler must
      // close it or the modal call would not come back. The handler also notes the name that Open
      // then returns.
      ui.OnModal<::ui::KouujokenForm>([&](::ui::KouujokenForm& k) {
        ui::LastScreenName = "Kouujoken";
        ui.Click(k.Command4);
      });
    });
  }
  // A pattern file of the first form (starts with its date) or the second ("2.00").
  void WritePattern(int area, int n, bool secondForm, int rows, const char* name) {
    const std::string path = model::RegisteredRainfallPatternPath(area, n);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    model::OpenDataFile(model::kDataSlot, path, model::DataFileMode::Output);
    if (secondForm) model::WriteDataLine(model::kDataSlot, {"2.00"});
    // The header ends with the number of rainfall lines that follow it.
    model::WriteDataLine(model::kDataSlot, {"2010.07.01", "2010.07.01", "00:00", "01:00", vb::Integer(rows)});
    // Row r holds r as its rainfall, so a value seen in the grid tells which line of the file it
    // came from: 6.000 in row 6 is the sixth line.
    for (int r = 1; r <= rows; ++r)
      model::WriteDataLine(model::kDataSlot, {vb::Double(r), "2010.07.01", "00:" + std::to_string(10 * r)});
    model::WriteDataLine(model::kDataSlot, {"2011年改訂"});
    // Only the second form has a place line after the revision text. A file of the first form
    // gives the screen no place, whatever name the caller passes.
    if (secondForm)
      model::WriteDataLine(model::kDataSlot, {"札幌市", name, vb::Integer(0), vb::Integer(0), vb::Integer(0),
                                              vb::Integer(0), "", "", "", "", ""});
    model::CloseDataFile(model::kDataSlot);
  }
};

// Six hours at a pitch of 10 minutes make 360 / 10 + 1 = 37 rows, both ends counted. The grid is
// rounded up to the next ten, 40 rows, and the labels run on to its end: row 40 is 39 steps after
// 00:00, which is 06:30. Row 41 lies beyond it and stays blank.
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
  // Read after the form has closed: the counts have to remain in the model for the screens that
  // follow.
  EXPECT_EQ(model::RecordedRainComputedRows(1), 37);
  EXPECT_EQ(model::PondRecordedRainGridRows(1, 1), 40);
}

// The order of entries matters, since each check looks at what is already stored. The end date is
// compared with the start date, and the end time with the start time once both dates are the same
// day.
TEST_F(JisekiTest, PeriodFieldsTidyAndRefuse) {
  vb::ScreenDriver ui;
  Open(ui, [&](JisekiForm& f) {
    Enter(ui, f.Text2, "2010.7.1");
    EXPECT_EQ(model::PondRecordedRainStartDate(1, 1), "2010.07.01");
    Enter(ui, f.Text4, "9:5");
    EXPECT_EQ(model::PondRecordedRainStartTime(1, 1), "09:05");
    // The day before the start is refused, while the start day itself is accepted. That makes the
    // times decide: 8:00 comes before 09:05 and is refused, 10:05 is taken.
    Enter(ui, f.Text3, "2010.6.30");
    Enter(ui, f.Text3, "2010.7.1");
    Enter(ui, f.Text5, "8:00");
    Enter(ui, f.Text5, "10:05");
    // A pitch must be a multiple of both the time step 10 and the arrival time 20. 30 leaves 10
    // over when divided by 20 and is refused; 40 divides by both.
    Enter(ui, f.Text6, "30");
    Enter(ui, f.Text6, "40");
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"完了年月日は\r\n開始年月日より後の年月日を入力すること",
                                        "完了時分は\r\n開始時分より後の時分を入力すること",
                                        "入力時間ピッチは\r\n計算時間ピッチ(Δt)かつ洪水到達時間(t)で割切れる値を入力のこと"}));
  EXPECT_EQ(model::PondRecordedRainEndTime(1, 1), "10:05");
  EXPECT_EQ(model::PondRecordedRainPitch(1, 1), 40);
  // Other separators, a one-digit year, letters: refused, the date stays.
  Open(ui, [&](JisekiForm& f) {
    for (const char* bad : {"2010/7/1", "5.5.3", "S45.5.5"}) {
      Enter(ui, f.Text2, bad);
      EXPECT_EQ(vb::Trim(f.Text2.Text()), "2010.07.01") << bad;
    }
  });
  EXPECT_EQ(model::PondRecordedRainStartDate(1, 1), "2010.07.01");
  // The driver keeps its messages from one Open to the next, so the three refusals here follow the
  // three above. The assertion stops the test before the loop could index past the end.
  ASSERT_EQ(ui.MessageTexts().size(), 6u);
  for (size_t i = 3; i < 6; ++i) EXPECT_EQ(ui.MessageTexts()[i], "開始年月日の入力が不適切です");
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
  // The period spans 7 rows, but the count handed on is 3, the row of the one value entered.
  EXPECT_EQ(model::PondRecordedRainRows(1, 1), 3);

  // An end before the start, set in the model behind the screen's back, must still be caught on
  // leaving. The empty name shows that no screen followed, and also that Open does not carry over
  // the name from the call before.
  model::PondRecordedRainEndDate(1, 1) = "2010.06.30";
  EXPECT_EQ(Open(ui, [&](JisekiForm& f) { ui.Click(f.Command21); }), "");
  EXPECT_EQ(ui.MessageTexts().back(), "完了年月日は\r\n開始年月日より後の年月日を入力すること");
}

TEST_F(JisekiTest, Roads) {
  Period("2010.07.01", "00:00", "2010.07.01", "01:00", 10);
  // Rows that differ in one value show which setting decides. With everything else equal, inflow 2
  // instead of 0 turns Tarvo2Isekijoken into RRLsyusei, so the inflow is looked at before the
  // design kind; tanks 2 instead of 1 turns horyusisetuSinto into fileout. Facility 5 leads
  // nowhere, which gives the empty name.
  const struct {
    int facility, inflow, mode, kind, guideline, tanks, context;
    const char* next;
  } cases[] = {{2, 2, 2, 1, 1, 1, 0, "RRLsyusei"},  {2, 0, 1, 11, 1, 1, 0, "Tarvo2Isekijoken"},
               {2, 0, 2, 1, 2, 1, 0, "horyusisetuSinto"}, {2, 0, 2, 1, 2, 2, 0, "fileout"},
               {1, 0, 2, 9, 1, 1, 14, "fileout"},      {5, 0, 2, 10, 1, 1, 0, ""},
               {2, 2, 1, 11, 1, 1, 0, "RRLsyusei"}};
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
    // Going on leaves 0 here, going back leaves -1, as checked below.
    EXPECT_EQ(model::LeavingByButton, 0);
  }
  // The last row of the table left inflow 2 and mode 1 in the model, so both are set again before
  // the way back is tried.
  model::InflowFormula = 0;
  model::DesignMode = 2;
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](JisekiForm& f) { ui.Click(f.Command20); }), "Kouujoken");
  EXPECT_EQ(model::LeavingByButton, -1);
  model::CalcContext = 14;
  EXPECT_EQ(Open(ui, [&](JisekiForm& f) { ui.Click(f.Command1); }), "ZInput");
}

// The model holds area 0 and number 0 at the start, yet the screen comes up with pattern 1 of area
// 1 loaded. The two files differ in form and in length, so one test covers both readers and the
// change from a longer pattern to a shorter one.
TEST_F(JisekiTest, RegisteredPatternsOfBothFileForms) {
  model::InflowFormula = 1;  // the Sapporo set
  WritePattern(1, 1, true, 6, "中央区");
  WritePattern(1, 2, false, 3, "");
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](JisekiForm& f) {
    EXPECT_TRUE(f.Frame1.Visible());
    EXPECT_FALSE(f.Text1.Visible());
    EXPECT_EQ(f.Command5[1].Caption(), "降雨パターン①  中央区" + vb::Space(20));
    // The first form names no place, and the button then shows this name instead. It takes 2
    // bytes, so 24 blanks fill it up to 26.
    EXPECT_EQ(f.Command5[2].Caption(), "降雨パターン②  津" + vb::Space(24));
    EXPECT_EQ(f.Command5[3].Caption(), "降雨パターン③  未登録" + vb::Space(20));
    EXPECT_EQ(f.Label15.Caption(), "札幌市");
    EXPECT_EQ(f.Label16.Caption(), "2011年改訂");
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(6, 3)), "6.000");
    vb::ScreenDriver::SaveScreenshot(f, "jiseki_patterns");
    ui.Click(f.Command5[2]);
    EXPECT_EQ(model::PondRecordedRainRows(1, 1), 3);
    EXPECT_EQ(f.fa.TextMatrix(4, 3), "");  // nothing left of the longer pattern
    // An unregistered pattern can be chosen, but going on with it is refused and the screen stays
    // open. Only the second click on Command21, with pattern 1 chosen again, leaves the screen.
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

// Place names fill 26 bytes of the code page: padded when shorter, cut at 26 characters when longer.
// The chosen button is light cyan, the registered ones keep the button colour, the others are white.
TEST_F(JisekiTest, PatternButtonsAlignTheirNamesAndColourTheChoice) {
  model::InflowFormula = 1;
  // Full-width characters count as two bytes: five of them are 10 bytes and get 16 blanks. Three
  // half-width kana and two full-width characters are 3 + 4 = 7 bytes and get 19. The 15
  // characters of the fourth name are already over 26 bytes but under 26 characters, so it is
  // neither padded nor cut.
  const struct {
    const char* place;
    std::string text;
  } cases[] = {
      {"中央区", "中央区" + vb::Space(20)},
      {"厚別区東区", "厚別区東区" + vb::Space(16)},
      {"ｷﾀｸ北区", "ｷﾀｸ北区" + vb::Space(19)},                  // half-width kana take one byte
      {"北海道札幌市中央区南一条西十丁", "北海道札幌市中央区南一条西十丁"},  // 30 bytes, kept whole
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcd", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
  };
  for (int n = 1; n <= 5; ++n) WritePattern(1, n, true, 2, cases[n - 1].place);
  vb::ScreenDriver ui;
  Open(ui, [&](JisekiForm& f) {
    const char* circled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
    for (int n = 1; n <= 10; ++n) {
      const std::string text = n <= 5 ? cases[n - 1].text : "未登録" + vb::Space(20);
      EXPECT_EQ(f.Command5[n].Caption(), "降雨パターン" + std::string(circled[n - 1]) + "  " + text) << n;
    }
    // Reads the buttons afresh at each call, so one list can be compared before and after a click.
    auto colours = [&] {
      std::vector<vb::Long> c;
      for (int n = 1; n <= 10; ++n) c.push_back(f.Command5[n].BackColor());
      return c;
    };
    // Command21 is not a pattern button, so its colour serves as the plain button colour to
    // compare with.
    const vb::Long button = f.Command21.BackColor(), cyan = vb::QBColor(11), white = vb::QBColor(15);
    using Colours = std::vector<vb::Long>;
    EXPECT_EQ(colours(), (Colours{cyan, button, button, button, button, white, white, white, white, white}));
    // The choice colour goes before the others: unregistered button 7 turns cyan and button 1
    // falls back to the button colour. After the next click, 7 returns to white, since it still
    // has no file.
    ui.Click(f.Command5[7]);
    EXPECT_EQ(colours(), (Colours{button, button, button, button, button, white, cyan, white, white, white}));
    ui.Click(f.Command5[4]);
    EXPECT_EQ(colours(), (Colours{button, button, button, cyan, button, white, white, white, white, white}));
    vb::ScreenDriver::SaveScreenshot(f, "jiseki_pattern_colours");
  });
}

// Types into a grid cell through the cell editor and stores it with Enter.
void EditCell(vb::ScreenDriver& ui, JisekiForm& f, long row, long col, const std::string& text) {
  f.fa.Select(row, col);
  ui.Focus(f.fa);
  ui.Type(f.fa, text);
  // Typing into the grid opens the cell editor, so Enter has to go to the editor and not to the
  // grid.
  ui.Press(f.Text, vb::vbKeyReturn);
}
void Menu(vb::ScreenDriver& ui, JisekiForm& f, const std::string& item) {
  // The choice is queued before the right click, because the menu opens and is answered while the
  // click is being handled.
  ui.ChoosePopup(item);
  ui.RightClick(f.fa);
}
// Takes both ends, so Rain(4, 8) gives five values. It reads the model; what the grid shows is
// checked separately.
std::vector<double> Rain(long first, long last) {
  std::vector<double> v;
  for (long r = first; r <= last; ++r) v.push_back(model::PondRecordedRain(1, 1, r));
  return v;
}

TEST_F(JisekiTest, EnterWalksAlongTheRowThenDownTheRainfall) {
  Period("2010.07.01", "00:00", "2010.07.01", "01:00", 10);
  vb::ScreenDriver ui;
  Open(ui, [&](JisekiForm& f) {
    // Only the first cell is selected by the test. The later entries go wherever Enter has moved
    // the cursor: from column 1 to 2 to 3, then down one row within column 3.
    EditCell(ui, f, 2, 1, "2010.7.2");
    EXPECT_EQ(model::PondRecordedRainRowDate(1, 1, 2), "2010.07.02");
    EXPECT_EQ(f.fa.TextMatrix(2, 1), "2010.07.02");
    EXPECT_EQ(f.fa.Col(), 2);
    ui.Type(f.fa, "9:5");
    ui.Press(f.Text, vb::vbKeyReturn);
    EXPECT_EQ(model::PondRecordedRainRowTime(1, 1, 2), "09:05");
    EXPECT_EQ(f.fa.Col(), 3);
    ui.Type(f.fa, "12.5");
    ui.Press(f.Text, vb::vbKeyReturn);
    EXPECT_EQ(model::PondRecordedRain(1, 1, 2), 12.5);
    EXPECT_EQ(f.fa.TextMatrix(2, 3), "  12.500");
    EXPECT_EQ(f.fa.Row(), 3);
    EXPECT_EQ(f.fa.Col(), 3);
    EXPECT_FALSE(f.Text.Visible());
    // A wrong date is reported and the row keeps its date; Esc keeps the stored value.
    const std::string date = model::PondRecordedRainRowDate(1, 1, 4);
    // Month 13 does not exist, so the entry is refused and both the model and the grid go back to
    // the date read just before.
    EditCell(ui, f, 4, 1, "2010.13.1");
    EXPECT_EQ(model::PondRecordedRainRowDate(1, 1, 4), date);
    EXPECT_EQ(f.fa.TextMatrix(4, 1), date);
    EXPECT_EQ(ui.MessageTexts().back(), "年月日を正確に入力して下さい");
    f.fa.Select(5, 3);
    ui.Focus(f.fa);
    ui.Type(f.fa, "7");
    ui.Press(f.Text, vb::vbKeyEscape);
    EXPECT_EQ(model::PondRecordedRain(1, 1, 5), 0);
    EXPECT_FALSE(f.Text.Visible());
    // The last row of the grid keeps the cursor.
    EditCell(ui, f, 1000, 3, "1");
    EXPECT_EQ(model::PondRecordedRain(1, 1, 1000), 1);
    EXPECT_EQ(f.fa.Row(), 1000);
  });
}

// The period is whole while the screen loads, so the rows exist, and loses its start date only
// inside the script. Both ways out of a cell, moving the cursor and pressing Enter, have to refuse
// the value.
TEST_F(JisekiTest, CellsNeedACompletePeriod) {
  Period("2010.07.01", "00:00", "2010.07.01", "01:00", 10);
  vb::ScreenDriver ui;
  Open(ui, [&](JisekiForm& f) {
    model::PondRecordedRainStartDate(1, 1).clear();  // the start date missing, as a file may hold it
    f.fa.Select(2, 3);
    ui.Focus(f.fa);
    ui.Type(f.fa, "4");
    f.fa.SetRow(3);  // leaving the cell stores nothing
    EXPECT_EQ(model::PondRecordedRain(1, 1, 2), 0);
    EXPECT_EQ(ui.MessageTexts().back(), "実績日時の入力を正しく行って下さい");
    // Counted after the first refusal, so that the check below sees just the one message that
    // Enter adds.
    const size_t shown = ui.MessageTexts().size();
    EditCell(ui, f, 2, 3, "4");  // Enter stores nothing either, and stays
    EXPECT_EQ(model::PondRecordedRain(1, 1, 2), 0);
    EXPECT_EQ(ui.MessageTexts().size(), shown + 1);
    EXPECT_EQ(f.fa.Row(), 2);
  });
}

TEST_F(JisekiTest, RowInsertionAndDeletion) {
  const struct {
    const char* end;  // 40 rows of rainfall; the grid has 40 or 50 rows
    bool insert;
    long cursor;
    std::vector<double> rows4to8;
    double row40, row41;
  } cases[] = {
      {"06:30", true, 5, {4, 0, 5, 6, 7}, 39, 0},   // the 41st value falls off a grid of 40
      {"06:40", true, 5, {4, 0, 5, 6, 7}, 39, 40},  // and stays in a grid of 50
      {"06:30", false, 5, {4, 6, 7, 8, 9}, 0, 0},
      {"06:30", true, 0, {3, 4, 5, 6, 7}, 39, 0},  // cursor row 0 is row 1
      {"06:30", false, 41, {4, 5, 6, 7, 8}, 40, 0},  // after the last row: nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.end) + (c.insert ? " insert " : " delete ") + std::to_string(c.cursor));
    Period("2010.07.01", "00:00", "2010.07.01", c.end, 10);
    vb::ScreenDriver ui;
    Open(ui, [&](JisekiForm& f) {
      for (long r = 1; r <= 40; ++r) model::PondRecordedRain(1, 1, r) = r;
      // The loop above filled the model only; the grid has to be refilled before the command runs
      // and its display is checked.
      f.Jdisp();
      // The row commands work on this row, so the test can set it without a mouse, including
      // values such as 0 and 41 that lie outside the rows.
      model::GridCurrentRow = static_cast<vb::Integer>(c.cursor);
      ui.Click(c.insert ? f.Command8 : f.Command9);
      EXPECT_EQ(Rain(4, 8), c.rows4to8);
      EXPECT_EQ(model::PondRecordedRain(1, 1, 40), c.row40);
      EXPECT_EQ(model::PondRecordedRain(1, 1, 41), c.row41);
      // The rows keep the labels of the period.
      EXPECT_EQ(model::PondRecordedRainRowTime(1, 1, 6), "00:50");
      // Index 2 is row 6, because the list starts at row 4.
      EXPECT_EQ(f.fa.TextMatrix(6, 3), vb::String("   ") + vb::Format(c.rows4to8[2], "0.000"));
    });
  }
}

// Before the period is given, rows pasted into the grid are shown, and the row commands act on the
// cursor's row as on any row of the grid.
TEST_F(JisekiTest, RowCommandsBeforeThePeriodIsGiven) {
  Period("", "", "", "", 10);
  vb::ScreenDriver ui;
  Open(ui, [&](JisekiForm& f) {
    // No period means a row count of 0, so the commands below cannot take their limit from it and
    // have to go by the rows of the grid.
    ASSERT_EQ(model::PondRecordedRainRows(1, 1), 0);
    vb::Clipboard.SetText("1\r\n2\r\n3\r\n");
    f.fa.Select(1, 3);
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_EQ(Rain(1, 4), (std::vector<double>{1, 2, 3, 0}));
    EXPECT_EQ(f.fa.TextMatrix(3, 3), "   3.000");
    // Presses and releases the mouse on a cell, which makes its row the current one the way a user
    // does, instead of setting the row in the model.
    auto releaseOn = [&](long row) {
      vb::Single x = 0, y = 0;
      f.fa.CellMiddle(row, 3, x, y);
      ui.MouseDown(f.fa, vb::vbLeftButton, 0, x, y);
      ui.MouseUp(f.fa, vb::vbLeftButton, 0, x, y);
    };
    releaseOn(2);
    ui.Click(f.Command9);
    EXPECT_EQ(Rain(1, 3), (std::vector<double>{1, 3, 0}));
    EXPECT_EQ(f.fa.TextMatrix(2, 3), "   3.000");
    EXPECT_EQ(f.fa.TextMatrix(3, 3), "");
    releaseOn(1);
    ui.Click(f.Command8);
    EXPECT_EQ(Rain(1, 4), (std::vector<double>{0, 1, 3, 0}));
    EXPECT_EQ(f.fa.TextMatrix(2, 3), "   1.000");
    EXPECT_EQ(model::PondRecordedRainRows(1, 1), 0);
    EXPECT_TRUE(ui.MessageTexts().empty());
  });
}

// Six days of 144 steps and 22.5 hours of 6 steps make 864 + 135 = 999 steps, hence 1000 rows. An
// insertion would push the value in row 1000 off the end, so it is refused before anything moves.
TEST_F(JisekiTest, InsertRefusedAtTheRowLimit) {
  Period("2010.07.01", "00:00", "2010.07.07", "22:30", 10);  // 1000 rows
  vb::ScreenDriver ui;
  Open(ui, [&](JisekiForm& f) {
    ASSERT_EQ(model::PondRecordedRainRows(1, 1), 1000);
    model::PondRecordedRain(1, 1, 1000) = 9;
    model::GridCurrentRow = 5;
    ui.Click(f.Command8);
    EXPECT_EQ(model::PondRecordedRain(1, 1, 1000), 9);
    EXPECT_EQ(model::PondRecordedRainRows(1, 1), 1000);
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"実績降雨は1000行までです\r\n行を追加できません"}));
}

// Row 10 lies past the 7 rows of the period but inside the grid of 10, and has to be emptied as
// well. Afterwards the row count is the size of the grid, and the cursor is back in the first
// cell.
TEST_F(JisekiTest, ClearingEmptiesTheGridRows) {
  Period("2010.07.01", "00:00", "2010.07.01", "01:00", 10);
  vb::ScreenDriver ui;
  Open(ui, [&](JisekiForm& f) {
    model::PondRecordedRain(1, 1, 10) = 3;
    f.Jdisp();
    f.fa.Select(6, 2);
    ui.Click(f.Command10);
    EXPECT_EQ(model::PondRecordedRain(1, 1, 10), 0);
    EXPECT_EQ(model::PondRecordedRainRowDate(1, 1, 1), "");
    EXPECT_EQ(model::PondRecordedRainRowTime(1, 1, 10), "");
    EXPECT_EQ(f.fa.TextMatrix(10, 3), "");
    EXPECT_EQ(model::PondRecordedRainRows(1, 1), 10);
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 1);
    EXPECT_EQ(model::GridRefilled, 1);
  });
}

TEST_F(JisekiTest, ClipboardMenu) {
  Period("2010.07.01", "00:00", "2010.07.01", "02:00", 10);  // 13 rows, a grid of 20
  vb::ScreenDriver ui;
  Open(ui, [&](JisekiForm& f) {
    for (long r = 1; r <= 4; ++r) model::PondRecordedRain(1, 1, r) = r;
    f.Jdisp();
    f.fa.Select(1, 1, 2, 3);
    Menu(ui, f, "コピー(&C)");
    EXPECT_EQ(vb::Clipboard.GetText(), "2010.07.01\t00:00\t   1.000\r\n2010.07.01\t00:10\t   2.000\r\n");
    // Two copied rows land in rows 10 and 11 with their own dates and times, so row 11 reads 00:10
    // and not the 01:40 of the period. The cursor ends on the last cell pasted.
    f.fa.Select(10, 1);
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_EQ(model::PondRecordedRainRowTime(1, 1, 11), "00:10");
    EXPECT_EQ(model::PondRecordedRain(1, 1, 11), 2);
    EXPECT_EQ(f.fa.Row(), 11);
    EXPECT_EQ(f.fa.Col(), 3);

    // Three lines at row 999: the last row of the grid ends the paste.
    vb::Clipboard.SetText("5\r\n6\r\n7\r\n");
    f.fa.Select(999, 3);
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_EQ(Rain(999, 1000), (std::vector<double>{5, 6}));
    EXPECT_EQ(f.fa.Row(), 1000);

    // A single value is taken alone: the row's date and time stay; one its cell refuses is
    // refused.
    vb::Clipboard.SetText(" 8.5 ");
    f.fa.Select(3, 3);
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_EQ(model::PondRecordedRainRowDate(1, 1, 3), "2010.07.01");
    EXPECT_EQ(model::PondRecordedRain(1, 1, 3), 8.5);
    for (const char* bad : {"abc", "-2", "2010.07.01\t00:20\t1e30"}) {
      vb::Clipboard.SetText(bad);
      // The third text is a whole row of date, time and rainfall and is pasted from column 1; the
      // other two go directly into the rainfall column.
      f.fa.Select(3, bad[0] == '2' ? 1 : 3);
      ui.ClearRecord();
      Menu(ui, f, "貼り付け(&P)");
      EXPECT_EQ(ui.MessageTexts().size(), 1u) << bad;
      EXPECT_EQ(model::PondRecordedRain(1, 1, 3), 8.5) << bad;
    }

    // Cutting the rainfall clears whole rows.
    f.fa.Select(2, 3, 3, 3);
    Menu(ui, f, "切り取り(&T)");
    EXPECT_EQ(vb::Clipboard.GetText(), "   2.000\r\n   8.500\r\n");
    EXPECT_EQ(model::PondRecordedRainRowDate(1, 1, 2), "");
    EXPECT_EQ(model::PondRecordedRainRowTime(1, 1, 3), "");
    EXPECT_EQ(Rain(2, 3), (std::vector<double>{0, 0}));
    EXPECT_EQ(f.fa.TextMatrix(3, 1), "");

    // No choice, or a block that starts in the row numbers, changes nothing.
    f.fa.Select(4, 3);
    ui.DismissPopup();
    ui.RightClick(f.fa);
    f.fa.Select(4, 0, 4, 3);
    Menu(ui, f, "切り取り(&T)");
    EXPECT_EQ(model::PondRecordedRain(1, 1, 4), 4);
    // Still the text of the cut before: the refused cut did not touch the clipboard either.
    EXPECT_EQ(vb::Clipboard.GetText(), "   2.000\r\n   8.500\r\n");
  });
}

}  // namespace
