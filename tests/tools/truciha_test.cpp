/*
 * Tests the Rziha screen, a grid of up to 50 reaches with length, height difference and basin
 * kind, whose times are added to an inflow time. Cells, pasted blocks and row commands write to
 * the global reach arrays, and the calculation reads them from there. Wrong kinds are refused on
 * entry, but reaches loaded into the arrays are checked only by the calculation, which then names
 * the reach.
 */
#include "tools/truciha.h"

#include <gtest/gtest.h>

#include "platform/dialogs/clipboard.h"
#include "tools/arrival_time_fixture.h"

namespace {

using arrivaltest::Strings;
using tools::TrucihaForm;
using namespace model;

class TrucihaTest : public arrivaltest::ArrivalTest {
 protected:
  // The base set-up runs first, so that the method chosen here is the last one written.
  void SetUp() override {
    ArrivalTest::SetUp();
    ArrivalMethod = 3;
  }
  void Open(vb::ScreenDriver& ui, const std::function<void(TrucihaForm&)>& script) {
    Record(ui);
    RecordToolScreens(ui);
    ShowAndUnload(ui, tools::Truciha, script);
  }
};

// The same reach takes 13.2 minutes as kind 1 and 3.6 as kind 2. Together they make 16.8, and the
// inflow time of 10 brings the total to 26.8.
TEST_F(TrucihaTest, WorkedValues) {
  Reach(1, 1000, 10, 1);
  Reach(2, 1000, 10, 2);
  ArrivalInflowMinutes = 10;
  vb::ScreenDriver ui;
  Open(ui, [&](TrucihaForm& f) {
    EXPECT_EQ(f.Label1[1].Caption(), "ルチハ公式による洪水到達時間の計算");
    EXPECT_EQ(f.Label4.Caption(), " (0≦t1≦30)");
    EXPECT_EQ(T(f.Label12), "2000.00");
    EXPECT_EQ(T(f.Label17), "10.0");
    EXPECT_EQ(T(f.Label18), "16.8");
    EXPECT_EQ(T(f.Label19), "26.8");
    EXPECT_EQ(Cell(f, 1, 3), "2");
    EXPECT_EQ(f.fa.Cols(), 4);
    vb::ScreenDriver::SaveScreenshot(f, "truciha");
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
  EXPECT_FLOAT_EQ(ArrivalReachTime(1), 13.2f);
  EXPECT_FLOAT_EQ(ArrivalReachTime(2), 3.6f);
  EXPECT_FLOAT_EQ(LastArrivalTime, 26.8f);
}

TEST_F(TrucihaTest, BasinKindEntries) {
  // typed, the kind stored after Enter (rounded to a whole number), and whether it was refused
  struct Case {
    const char* typed;
    vb::Integer kind;
    bool refused;
  };
  // The cases run in order on one reach, so a refused entry must show the kind left by the case
  // before it. Halves go to the even number: 1.5 and 2.5 both become 2, while 0.5 becomes 0 and is
  // refused.
  const Case cases[] = {{"3", 1, true},    {"0", 1, true},      {"7", 1, true},   {"2", 2, false},
                        {"1.5", 2, false}, {"2.5", 2, false},   {"0.5", 2, true}, {"99999", 2, true},
                        {"abc", 2, true},  {"1\t2", 2, true}, {"1", 1, false}};
  Reach(1, 1000, 10, 1);
  vb::ScreenDriver ui;
  Open(ui, [&](TrucihaForm& f) {
    for (const Case& c : cases) {
      ui.ClearRecord();
      EditCell(ui, f, 0, 3, c.typed);
      EXPECT_EQ(ArrivalReachBasinKind(1), c.kind) << c.typed;
      EXPECT_EQ(Cell(f, 0, 3), std::to_string(c.kind)) << c.typed;
      EXPECT_EQ(ui.MessageTexts(), c.refused ? Strings{"流域条件は\r\n1(自然流域)か2(都市化流域)を入力のこと"} : Strings{})
          << c.typed;
    }
    // Enter in column 3 goes on to column 1 of the next row, and stays on reach 50.
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 1);
    EditCell(ui, f, 49, 3, "2");
    EXPECT_EQ(f.fa.Row(), 49);
    // A kind beyond a 16-bit integer when the cell is left: refused, the kind stays.
    ui.ClearRecord();
    f.fa.Select(0, 3);
    ui.Focus(f.fa);
    ui.Type(f.fa, "70000");
    // Moving the selection without pressing Enter is the other way a typed value is taken over,
    // and it has to pass the same check.
    f.fa.Select(0, 2);
    EXPECT_EQ(ArrivalReachBasinKind(1), 1);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"流域条件は\r\n1(自然流域)か2(都市化流域)を入力のこと"}));
    // Pasted fields are judged as typed ones: a kind other than 1 or 2 refuses the paste whole.
    vb::Clipboard.SetText("1000\t10\t2\r\n");
    f.fa.Select(0, 1);
    // The menu choice is set up before the right click, which opens the menu and uses it.
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    EXPECT_EQ(ArrivalReachBasinKind(1), 2);
    for (const char* block : {"500\t5\t40000\r\n", "500\t5\t3\r\n"}) {
      ui.ClearRecord();
      vb::Clipboard.SetText(block);
      f.fa.Select(0, 1);
      ui.ChoosePopup("貼り付け(&P)");
      ui.RightClick(f.fa);
      // The length of 500 stands before the bad kind in the pasted line. That 1000 remains shows
      // the whole block is judged before anything is stored.
      EXPECT_DOUBLE_EQ(ArrivalReachLength(1), 1000);
      EXPECT_EQ(ArrivalReachBasinKind(1), 2);
      EXPECT_EQ(ui.MessageTexts(), (Strings{"流域条件は\r\n1(自然流域)か2(都市化流域)を入力のこと"}));
    }
  });
}

TEST_F(TrucihaTest, ReachesWithoutARzihaTimeAreRefused) {
  struct Case {
    double height;
    vb::Integer kind;
    const char* message;
  };
  const Case cases[] = {
      {-10, 1, "区間No.1の標高差は\r\n勾配H/Lが0より大きくなるよう入力のこと"},
      {10, 0, "区間No.1の流域条件は\r\n1(自然流域)か2(都市化流域)を入力のこと"},
  };
  for (const Case& c : cases) {
    // Run again for each case because the reaches and the time are globals, and a leftover value
    // could hide a missing refusal.
    SetUp();
    Reach(1, 1000, c.height, c.kind);
    Reach(2, 1000, 10, 1);
    vb::ScreenDriver ui;
    Open(ui, [&](TrucihaForm& f) {
      EXPECT_EQ(T(f.Label19), "");
      // Drops the messages of the opening, so that the comparison below covers only what the
      // forward button reported.
      ui.ClearRecord();
      ui.Click(f.Command21);
      EXPECT_TRUE(f.Loaded());
    });
    EXPECT_EQ(ui.MessageTexts(), (Strings{c.message}));
    EXPECT_EQ(ArrivalTimeMinutes, 0);
  }
  // No complete reach.
  SetUp();
  vb::ScreenDriver ui;
  Open(ui, [&](TrucihaForm& f) {
    GridCurrentRow = 1;
    ArrivalReachCount = 1;
    // Deletes the only counted reach, which leaves the calculation nothing to work on.
    ui.Click(f.Command9);
    ui.ClearRecord();
    ui.Click(f.Command2);
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"距離､標高差､流域の選択を\r\n少なくとも１つは入力のこと"}));
}

// The kinds start as 1, 2, 1, 2, 1. Inserting at reach 2 leaves an empty kind 0 there, moves the
// old reach 2 to 3 and the old reach 5 to 6. The total is blanked because it no longer belongs to
// the list.
TEST_F(TrucihaTest, InsertMovesTheKindsAlong) {
  for (long n = 1; n <= 5; ++n) Reach(n, 1000, 10, n % 2 == 0 ? 2 : 1);
  vb::ScreenDriver ui;
  Open(ui, [&](TrucihaForm& f) {
    GridCurrentRow = 2;
    ui.Click(f.Command8);
    EXPECT_EQ(ArrivalReachCount, 6);
    EXPECT_EQ(ArrivalReachBasinKind(2), 0);
    EXPECT_EQ(ArrivalReachBasinKind(3), 2);
    EXPECT_EQ(ArrivalReachBasinKind(6), 1);
    EXPECT_EQ(T(f.Label19), "");
  });
}

}  // namespace
