#include "ui/pond/tarvo2_ikadojoken.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "lateral_screen_fixture.h"
#include "engine/channel_input_checks.h"
#include "model/lateral_overflow_block.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"

namespace {

using ::ui::Tarvo2IkadojokenForm;
using Strings = std::vector<std::string>;
using namespace model;

class Tarvo2IkadojokenTest : public apptest::LateralScreenTest {
 protected:
  void SetUp() override {
    LateralScreenTest::SetUp();
    PondLateralPointX.ReDimPreserve(50);
    PondLateralPointY.ReDimPreserve(50);
    GuidelineInfiltration = 1;
    LateralPondSide = 0;
    WindowCaption = "river.trv  河道条件";
    PondSideWeirWidth(1, 1) = 50;
    PondSideWeirCrestHeight(1, 1) = 3;
    PondSideWeirSlopeChoice(1, 1) = 1;
  }
  void TearDown() override {
    LateralPondSide = 0;
    LateralScreenTest::TearDown();
  }
  // Two valid single sections 50 m apart, a bed below the crest.
  static void ValidReach() { apptest::TwoSingleSections(3); }
  // Four single sections at 0, 10, 25 and 45 m that differ only by their distance: B 10, both
  // heights 3, slope 1/500, roughness 0.03.
  static void FourSections() {
    ValidReach();
    const double distances[] = {0, 10, 25, 45};
    for (long i = 1; i <= 4; ++i) {
      PondChannelDistance(1, 1, 1, i) = distances[i - 1];
      PondChannelSectionType(1, 1, 1, i) = 1;
      PondChannelBedWidth(1, 1, 1, i) = 10;
      PondChannelLeftHeight(1, 1, 1, i) = PondChannelRightHeight(1, 1, 1, i) = 3;
      PondChannelBedSlope(1, 1, 1, i) = 500;
      PondChannelRoughness(1, 1, 1, i) = 0.03F;
    }
    PondChannelSetOption(1, 1, 1) = 2;
    PondChannelSectionCount(1, 1, 1) = 4;
  }
  std::string Open(vb::ScreenDriver& ui, const std::function<void(Tarvo2IkadojokenForm&)>& script) {
    return apptest::OpenLateralScreen(ui, ::ui::Tarvo2Ikadojoken, script);
  }
  static void TypeCell(vb::ScreenDriver& ui, vb::FlexGrid& g, long row, long col, const std::string& text) {
    g.Select(row, col);
    ui.Focus(g);
    ui.Type(g, text.empty() ? std::string(" ") : text);
    if (text.empty()) ui.Press(vb::vbKeyBack);
    ui.Press(vb::vbKeyReturn);
  }
  static void Enter(vb::ScreenDriver& ui, vb::TextBox& box, const std::string& text) {
    ui.Focus(box);
    box.SetText(text);
    ui.Press(box, vb::vbKeyReturn);
  }
};

TEST_F(Tarvo2IkadojokenTest, LoadPutsInTheDefaults) {
  PondStartSectionDischarge(1, 1, 1, 1) = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IkadojokenForm& f) {
    EXPECT_EQ(f.Caption(), "river.trv  河道条件");
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_TRUE(f.Option6.Value());
    EXPECT_TRUE(f.Option10.Value());
    EXPECT_FALSE(f.Frame5.Visible());
    EXPECT_FALSE(f.Frame14.Visible());
    EXPECT_FALSE(f.fb.Visible());
    EXPECT_TRUE(f.Frame2.Visible());
    EXPECT_FALSE(f.Frame8.Visible());
    EXPECT_EQ(vb::Trim(f.Text1.Text()), "2.00");  // the field has the focus: two decimals
    EXPECT_EQ(f.Label21.Caption(), "計算区間距離=50.00m");
    EXPECT_EQ(f.fa.TextMatrix(1, 1), "越流堰下流端");
    EXPECT_EQ(f.fa.TextMatrix(2, 1), "越流堰上流端");
    EXPECT_EQ(f.Frame7.Caption(), "計算開始断面の水位・流量・ＨＷＬ及び下流河川の許容放流量  ");
    ui.SaveScreenshot(f, "Tarvo2Ikadojoken");
  });
  EXPECT_EQ(LateralPondSide, 1);
  EXPECT_FLOAT_EQ(PondChannelSectionCount(1, 1, 1), 2);
  EXPECT_FLOAT_EQ(PondChannelDistancePitch(1, 1), 2);
  EXPECT_FLOAT_EQ(PondStartSectionRows(1, 1, 1), 1);
  EXPECT_FLOAT_EQ(PondStartSectionHqMode(1, 1), 1);
}

TEST_F(Tarvo2IkadojokenTest, AllowableDischargeComesFromTheTableExceptForTracing) {
  PondStartSectionRows(1, 1, 1) = 3;
  PondStartSectionDischarge(1, 1, 1, 3) = 42.5;
  {
    vb::ScreenDriver ui;
    Open(ui, [](Tarvo2IkadojokenForm&) {});
  }
  EXPECT_FLOAT_EQ(PondAllowableDischarge(1, 1), 42.5F);
  PondAllowableDischarge(1, 1) = 0;
  PondDesignKind(1, 1) = 13;
  PondCatchmentArea(1, 1) = 3.25;
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IkadojokenForm& f) {
    EXPECT_TRUE(f.Frame14.Visible());
    EXPECT_EQ(vb::Trim(f.Text36.Text()), "3.2500");
    EXPECT_EQ(f.Frame7.Caption(), "計算開始断面の水位・流量・ＨＷＬ");
    ui.SaveScreenshot(f, "Tarvo2Ikadojoken-tracing");
  });
  EXPECT_FLOAT_EQ(PondAllowableDischarge(1, 1), 0);
}

TEST_F(Tarvo2IkadojokenTest, IrregularWidthShowsTheCountAndSizesTheGrid) {
  PondChannelSetOption(1, 1, 1) = 2;
  PondChannelSectionCount(1, 1, 1) = 12;
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IkadojokenForm& f) {
    EXPECT_TRUE(f.Frame8.Visible());
    EXPECT_EQ(f.fa.Rows(), 13);
    EXPECT_EQ(vb::Trim(f.Text5.Text()), "12");
    for (const auto& [typed, rows] : {std::pair{"9", 10}, {"10", 11}}) {
      Enter(ui, f.Text5, typed);
      ui.Focus(f.Text17);
      EXPECT_EQ(f.fa.Rows(), rows) << typed;
      EXPECT_EQ(f.fa.TextMatrix(rows - 1, 0), std::to_string(rows - 1));
    }
    for (const char* refused : {"1", "201"}) {
      Enter(ui, f.Text5, refused);
      EXPECT_EQ(vb::Trim(f.Text5.Text()), "10") << refused;  // the earlier count again
    }
    ui.Focus(f.Text17);
    EXPECT_EQ(f.fa.Rows(), 11);  // a refused count resizes nothing
    EXPECT_FLOAT_EQ(PondChannelSectionCount(1, 1, 1), 10);
    ui.Click(f.Option1);
    EXPECT_EQ(f.fa.Rows(), 10);
    EXPECT_FALSE(f.Command8.Enabled());
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"河道断面数は\r\n2以上の数値を入力のこと", "河道断面数は\r\n2以上の数値を入力のこと"}));
  EXPECT_FLOAT_EQ(PondChannelSectionCount(1, 1, 1), 2);
}

// The section the check inserts at the weir's downstream end is counted where the rows are: the
// count field shows the rows the table shows.
TEST_F(Tarvo2IkadojokenTest, InsertedSectionIsCountedBesideTheRows) {
  ValidReach();
  PondChannelSetOption(1, 1, 1) = 2;
  PondSideWeirWidth(1, 1) = 35;
  PondStartSectionHqMode(1, 1) = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IkadojokenForm& f) {
    EXPECT_EQ(vb::Trim(f.Text5.Text()), "2");
    ui.Click(f.Command21);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"堰下流端の河道断面が無いので\r\n計算して挿入したので確認"}));
    EXPECT_EQ(vb::Trim(f.Text5.Text()), "3");
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(2, 2)), "15.000");
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(3, 2)), "50.000");
  });
}

TEST_F(Tarvo2IkadojokenTest, SectionCellsStoreWithDefaultNamesAndShapeRules) {
  PondChannelSetOption(1, 1, 1) = 2;
  PondChannelSectionCount(1, 1, 1) = 3;
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IkadojokenForm& f) {
    TypeCell(ui, f.fa, 2, 1, "");
    EXPECT_EQ(PondChannelSectionName(1, 1, 1, 2), "");
    TypeCell(ui, f.fa, 3, 1, "");
    EXPECT_EQ(PondChannelSectionName(1, 1, 1, 3), "越流堰上流端");
    // A shape other than 1 or 2 (whole numbers, halves to even) is refused and the earlier one kept.
    const std::string shape = "形：断面形状(1=単断面 2=複断面)は\r\n１または２を入力のこと";
    struct Shape {
      const char* typed;
      vb::Integer kind;
      std::string message;
    };
    for (const Shape& c : {Shape{"1.5", 2, ""}, Shape{"2.5", 2, ""}, Shape{"0.5", 2, shape}, Shape{"5", 2, shape},
                           Shape{"abc", 2, "数値を入力のこと"}, Shape{"1", 1, ""}}) {
      ui.ClearRecord();
      TypeCell(ui, f.fa, 1, 5, c.typed);
      EXPECT_EQ(PondChannelSectionType(1, 1, 1, 1), c.kind) << c.typed;
      EXPECT_EQ(vb::Val(f.fa.TextMatrix(1, 5)), c.kind) << c.typed;
      EXPECT_EQ(ui.MessageTexts(), c.message.empty() ? Strings{} : Strings{c.message}) << c.typed;
    }
    TypeCell(ui, f.fa, 1, 2, "12.5");
    EXPECT_DOUBLE_EQ(PondChannelDistance(1, 1, 1, 1), 12.5);
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(1, 2)), "12.500");
    // A value the section frame refuses is refused by its cell too; the earlier one stays.
    struct Refused {
      long col;
      const char* typed;
      std::string message;
    };
    for (const Refused& c : {Refused{2, "-1", "距離は\r\n0より大きい数値を入力のこと"},
                             Refused{2, "1e30", "9999.999以下の数値を入力のこと"},
                             Refused{7, "0", "ＨＬは\r\n0より大きい数値を入力のこと"},
                             Refused{9, "-0.5", "ＤＬは\r\n0または0より大きい数値を入力のこと"},
                             Refused{4, "1,2", "数値を入力のこと"}}) {
      ui.ClearRecord();
      const std::string earlier = f.fa.TextMatrix(1, c.col);
      TypeCell(ui, f.fa, 1, c.col, c.typed);
      EXPECT_EQ(ui.MessageTexts(), Strings{c.message}) << c.typed;
      EXPECT_EQ(f.fa.TextMatrix(1, c.col), earlier) << c.typed;
    }
    EXPECT_DOUBLE_EQ(PondChannelDistance(1, 1, 1, 1), 12.5);
    // Enter at the last column of a single section goes on to the next row; past the last stays.
    TypeCell(ui, f.fa, 1, 10, "1");
    EXPECT_EQ(f.fa.Row(), 2);
    EXPECT_EQ(f.fa.Col(), 1);
    TypeCell(ui, f.fa, 1, 12, "1");
    EXPECT_EQ(f.fa.Col(), 12);
    // A row below the last section has nothing behind it.
    TypeCell(ui, f.fa, 5, 2, "7");
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(5, 2)), "");
  });
}

TEST_F(Tarvo2IkadojokenTest, SectionFrameFollowsTheRowAndItsFieldsKeepTheEarlierValue) {
  ValidReach();
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IkadojokenForm& f) {
    f.fa.Select(2, 1);
    ui.Click(f.Command3);
    EXPECT_TRUE(f.Frame5.Visible());
    EXPECT_EQ(f.Label34.Caption(), "No.1");
    EXPECT_TRUE(f.Frame4.Visible());
    EXPECT_EQ(vb::Trim(f.Text19.Text()), "10.000");
    ui.SaveScreenshot(f, "Tarvo2Ikadojoken-single");
    Enter(ui, f.Text19, "");
    EXPECT_EQ(vb::Trim(f.Text19.Text()), "10.000");
    ui.Press(f.Text19, vb::vbKeyTab);  // left as shown: nothing more is said
    EXPECT_FLOAT_EQ(PondChannelBedWidth(1, 1, 1, 1), 10);
    const float slope = PondChannelLeftSlope(1, 1, 1, 1);
    Enter(ui, f.Text21, "-1");
    EXPECT_FLOAT_EQ(PondChannelLeftSlope(1, 1, 1, 1), slope);
    Enter(ui, f.Text21, "0");
    EXPECT_EQ(f.ActiveControl(), &f.Text22);
    ui.Click(f.Option4);
    EXPECT_TRUE(f.Frame3.Visible());
    EXPECT_EQ(vb::Trim(f.Text11.Text()), "0.000");
    Enter(ui, f.Text9, "0");
    ui.SaveScreenshot(f, "Tarvo2Ikadojoken-compound");
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"Ｂは\r\n0より大きい数値を入力のこと", "ＤＬは\r\n0または0より大きい数値を入力のこと",
                                        "ＢＬは\r\n0より大きい数値を入力のこと"}));
  EXPECT_EQ(PondChannelSectionType(1, 1, 1, 1), 2);
}

// The start section's stage-discharge table divides by its roughness and its 1/r: a roughness of 0
// at No.1 (while the table is computed from it) and a slope denominator of 0 anywhere are refused
// where they are typed, in the frame and in the table, and 次画面 refuses them from a file.
TEST_F(Tarvo2IkadojokenTest, WhatTheStartSectionCannotBeComputedWithIsRefusedWhereTyped) {
  const std::string rough = "粗度係数は\r\n0より大きい数値を入力のこと";
  const std::string slope = "河床勾配の分母は\r\n0より大きい数値を入力のこと";
  struct Case {
    vb::Single mode;
    long row, col;
    const char* message;  // "" when taken
  };
  for (const Case& c : {Case{1, 1, 4, rough.c_str()}, Case{2, 1, 4, ""}, Case{1, 2, 4, ""},
                        Case{1, 1, 3, slope.c_str()}, Case{1, 2, 3, slope.c_str()}}) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.row) + " " + std::to_string(c.col));
    ValidReach();
    PondStartSectionHqMode(1, 1) = c.mode;
    vb::ScreenDriver ui;
    Open(ui, [&](Tarvo2IkadojokenForm& f) {
      ui.ClearRecord();
      TypeCell(ui, f.fa, c.row, c.col, "0");
      EXPECT_EQ(ui.MessageTexts(), *c.message ? Strings{c.message} : Strings{});
      const float kept = c.col == 4 ? PondChannelRoughness(1, 1, 1, c.row) : PondChannelBedSlope(1, 1, 1, c.row);
      EXPECT_FLOAT_EQ(kept, *c.message ? (c.col == 4 ? 0.03F : 500.0F) : 0.0F);
    });
  }
  // The frame of No.1.
  ValidReach();
  PondStartSectionHqMode(1, 1) = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IkadojokenForm& f) {
    f.fa.Select(2, 1);
    ui.Click(f.Command3);
    ASSERT_EQ(f.Label34.Caption(), "No.1");
    ui.ClearRecord();
    Enter(ui, f.Text16, "0");
    Enter(ui, f.Text15, "0");
    EXPECT_EQ(ui.MessageTexts(), (Strings{rough, slope}));
    EXPECT_EQ(vb::Trim(f.Text15.Text()), "500.0");
  });
  EXPECT_FLOAT_EQ(PondChannelRoughness(1, 1, 1, 1), 0.03F);
  EXPECT_FLOAT_EQ(PondChannelBedSlope(1, 1, 1, 1), 500);
  // From a file: 次画面 names it.
  ValidReach();
  PondDesignKind(1, 1) = 11;
  PondChannelRoughness(1, 1, 1, 1) = 0;
  vb::ScreenDriver next;
  EXPECT_EQ(Open(next, [&](Tarvo2IkadojokenForm& f) { next.Click(f.Command21); }), "");
  EXPECT_EQ(next.MessageTexts(), Strings{"S は､0より大きい数値を入力のこと"});
}

TEST_F(Tarvo2IkadojokenTest, CoordinatePointsCountDrawAndClearOnReturn) {
  ValidReach();
  PondChannelSectionType(1, 1, 1, 1) = 3;
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IkadojokenForm& f) {
    // Coordinates are reached through the input method (its frame is hidden on this screen).
    f.Option9.SetValue(true);
    f.fa.Select(1, 1);
    ui.Click(f.Command3);
    ASSERT_TRUE(f.Frame11.Visible());
    const double xy[4][2] = {{0, 5}, {2, 1}, {6, 1}, {8, 5}};
    for (int p = 0; p < 4; ++p) {
      TypeCell(ui, f.fc, p + 1, 1, std::to_string(xy[p][0]));
      TypeCell(ui, f.fc, p + 1, 2, std::to_string(xy[p][1]));
    }
    EXPECT_FLOAT_EQ(PondLateralPointCount(1, 1, 1, 1), 4);
    ui.Click(f.Command7);
    EXPECT_TRUE(f.Picture1.Visible());
    EXPECT_EQ(f.Command7.Caption(), "当初");
    ui.SaveScreenshot(f, "Tarvo2Ikadojoken-coordinates");
    ui.Click(f.Command7);
    EXPECT_FALSE(f.Picture1.Visible());
    f.CurrentPointRow = 2;
    ui.Click(f.Command11);
    EXPECT_FLOAT_EQ(PondLateralPointCount(1, 1, 1, 1), 5);
    EXPECT_FLOAT_EQ(PondLateralPointX(1, 1, 1, 1, 3), 2);
    f.CurrentPointRow = 2;
    ui.Click(f.Command12);
    EXPECT_FLOAT_EQ(PondLateralPointX(1, 1, 1, 1, 2), 2);
    PondChannelBedWidth(1, 1, 1, 1) = 4;
    ui.Click(f.Command2);
    EXPECT_FALSE(f.Frame5.Visible());
    EXPECT_EQ(f.fa.Row(), 2);
  });
  EXPECT_FLOAT_EQ(PondChannelBedWidth(1, 1, 1, 1), 0);
  EXPECT_EQ(DataEditedFlag, 1);
}

TEST_F(Tarvo2IkadojokenTest, StartTableChecksLevelsAndTheFirstFlow) {
  ValidReach();
  PondStartSectionHqMode(1, 1) = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IkadojokenForm& f) {
    ASSERT_TRUE(f.fb.Visible());
    TypeCell(ui, f.fb, 0, 1, "1");
    TypeCell(ui, f.fb, 1, 1, "3");
    TypeCell(ui, f.fb, 1, 2, "10");
    EXPECT_FLOAT_EQ(PondStartSectionRows(1, 1, 1), 2);
    TypeCell(ui, f.fb, 2, 1, "2");
    TypeCell(ui, f.fb, 2, 2, "20");
    EXPECT_EQ(ui.MessageTexts(), Strings{"水位の入力{H(i)>=H(i-1)}が間違っています"});
    EXPECT_EQ(f.fb.Row(), 2);  // no moving on
    ui.ClearRecord();
    TypeCell(ui, f.fb, 2, 1, "4");
    EXPECT_TRUE(ui.MessageTexts().empty());
    TypeCell(ui, f.fb, 0, 2, "1");
    EXPECT_EQ(ui.MessageTexts(), Strings{"NoD1の流量=0とすること"});
    ui.SaveScreenshot(f, "Tarvo2Ikadojoken-start-table");
  });
  EXPECT_FLOAT_EQ(PondStartSectionRows(1, 1, 1), 3);
}

// The superscript 3 of a unit "(m /s)" stands on the screen only with its heading or label.
TEST_F(Tarvo2IkadojokenTest, UnitExponentsFollowTheStartTable) {
  ValidReach();
  PondAllowableDischarge(1, 1) = 5;
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IkadojokenForm& f) {
    auto shownExponents = [&f] {
      int n = 0;
      for (vb::Control* c : f.Controls())
        if (auto* l = dynamic_cast<vb::Label*>(c); l && l->Caption() == "3" && l->EffectivelyVisible() &&
                                                    &l->ContainerOf() == static_cast<vb::Container*>(&f.Frame7))
          ++n;
      return n;
    };
    ASSERT_TRUE(f.Option6.Value());
    EXPECT_FALSE(f.fb.Visible());
    EXPECT_EQ(shownExponents(), 0);
    ui.SaveScreenshot(f, "Tarvo2Ikadojoken-computed-start");
    ui.Click(f.Option7);
    ASSERT_TRUE(f.fb.Visible());
    EXPECT_EQ(shownExponents(), 2);  // the flow heading and the allowable discharge
    ui.Click(f.Option6);
    EXPECT_EQ(shownExponents(), 0);
  });
}

// The start section's table takes a level (any sign) and a discharge of 0 or more by the entry
// rule; its first level follows the bed level entered above it.
TEST_F(Tarvo2IkadojokenTest, StartTableTakesItsCellsByTheEntryRule) {
  ValidReach();
  PondStartSectionHqMode(1, 1) = 2;
  PondStartSectionRows(1, 1, 1) = 2;
  PondStartSectionLevel(1, 1, 1, 1) = 1;
  PondStartSectionLevel(1, 1, 1, 2) = 2;
  PondStartSectionDischarge(1, 1, 1, 2) = 5;
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IkadojokenForm& f) {
    ui.Click(f.Option7);
    ASSERT_TRUE(f.fb.Visible());
    Enter(ui, f.Text17, "0.5");
    ui.Focus(f.Text2);
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(0, 1)), "0.500");
    struct Case {
      long row, col;
      const char* typed;
      const char* message;  // "": taken
      const char* shown;
    };
    for (const Case& c : {Case{1, 2, "abc", "数値を入力のこと", "5.000"}, Case{1, 2, "-1", "０以上の数値を入力のこと", "5.000"},
                          Case{1, 1, "1e30", "999.999以下の数値を入力のこと", "2.000"},
                          Case{1, 1, "-0.5", "", "-0.500"}}) {
      ui.ClearRecord();
      TypeCell(ui, f.fb, c.row, c.col, c.typed);
      EXPECT_EQ(ui.MessageTexts(), *c.message ? Strings{c.message} : Strings{}) << c.typed;
      EXPECT_EQ(vb::Trim(f.fb.TextMatrix(c.row, c.col)), c.shown) << c.typed;
    }
  });
  EXPECT_DOUBLE_EQ(PondStartSectionDischarge(1, 1, 1, 2), 5);
}

TEST_F(Tarvo2IkadojokenTest, ClipboardCopiesAndPastesBlocksOfSections) {
  ValidReach();
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IkadojokenForm& f) {
    f.fa.Select(1, 6);
    f.fa.SetColSel(8);
    f.fa.SetRowSel(2);
    ui.ChoosePopup("コピー(&C)");
    ui.RightClick(f.fa);
    EXPECT_EQ(vb::Clipboard.GetText(), "  10.000\t 3.000\t 3.000\r\n  10.000\t 3.000\t 3.000\r\n");
    vb::Clipboard.SetText("7\t8\r\n9\t1\t5\r\n");
    f.fa.Select(1, 6);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    vb::Clipboard.SetText("3\r\n");
    f.fa.Select(2, 5);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
  });
  EXPECT_FLOAT_EQ(PondChannelBedWidth(1, 1, 1, 1), 7);
  EXPECT_FLOAT_EQ(PondChannelLeftHeight(1, 1, 1, 2), 1);
  EXPECT_FLOAT_EQ(PondChannelRightHeight(1, 1, 1, 2), 3);  // beyond the first line's two fields
  EXPECT_EQ(PondChannelSectionType(1, 1, 1, 2), 1);  // a refused shape refuses its block
  EXPECT_EQ(ui.MessageTexts(), Strings{"形：断面形状(1=単断面 2=複断面)は\r\n１または２を入力のこと"});
}

TEST_F(Tarvo2IkadojokenTest, InsertingASectionMovesItsPointsAlong) {
  ValidReach();
  PondChannelSetOption(1, 1, 1) = 2;
  PondChannelSectionCount(1, 1, 1) = 3;
  PondLateralPointX(1, 1, 1, 2, 1) = 6;
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IkadojokenForm& f) {
    f.CurrentSectionRow = 1;
    ui.Click(f.Command8);
    EXPECT_EQ(vb::Trim(f.Text5.Text()), "4");
    EXPECT_EQ(f.fa.Row(), 1);
  });
  EXPECT_FLOAT_EQ(PondLateralPointX(1, 1, 1, 3, 1), 6);
  EXPECT_DOUBLE_EQ(PondChannelDistance(1, 1, 1, 3), 50);
}

// The end names given by default follow the ends when sections are added, inserted or deleted:
// no inner section is called an end, and the ends keep a name.
TEST_F(Tarvo2IkadojokenTest, EndNamesStayOnTheEnds) {
  ValidReach();
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IkadojokenForm& f) {
    ui.Click(f.Option2);
    const auto names = [] {
      Strings out;
      for (long i = 1; i <= engine::ChannelSectionCount(); ++i) out.push_back(PondChannelSectionName(1, 1, 1, i));
      return out;
    };
    Enter(ui, f.Text5, "3");
    ui.Focus(f.Text17);
    EXPECT_EQ(names(), (Strings{"越流堰下流端", "", "越流堰上流端"}));
    EXPECT_EQ(f.fa.TextMatrix(3, 1), "越流堰上流端");
    f.CurrentSectionRow = 1;  // a section before the downstream end
    ui.Click(f.Command8);
    EXPECT_EQ(names(), (Strings{"越流堰下流端", "", "", "越流堰上流端"}));
    PondChannelSectionName(1, 1, 1, 2) = "橋梁地点";
    f.CurrentSectionRow = 4;  // the upstream end itself
    ui.Click(f.Command9);
    EXPECT_EQ(names(), (Strings{"越流堰下流端", "橋梁地点", "越流堰上流端"}));
  });
}

TEST_F(Tarvo2IkadojokenTest, NextLeadsOnByDesignKindAndGuideline) {
  struct Case {
    vb::Integer kind, guideline;
    const char* next;
  };
  const Case cases[] = {{11, 1, "horyusisetu"}, {12, 2, "horyusisetuSinto"}, {13, 1, "fileout"}};
  for (const Case& c : cases) {
    ValidReach();
    PondDesignKind(1, 1) = c.kind;
    GuidelineInfiltration = c.guideline;
    vb::ScreenDriver ui;
    EXPECT_EQ(Open(ui, [&](Tarvo2IkadojokenForm& f) { ui.Click(f.Command21); }), c.next);
    EXPECT_EQ(LeavingByButton, 0);
    EXPECT_EQ(SkipNextRefresh, 1);
  }
  PondDesignKind(1, 1) = 11;
  PondChannelDistance(1, 1, 1, 2) = 40;
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](Tarvo2IkadojokenForm& f) {
              ui.Click(f.Command21);
              EXPECT_TRUE(f.Loaded());
            }),
            "");
  EXPECT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_EQ(Open(ui, [&](Tarvo2IkadojokenForm& f) { ui.Click(f.Command20); }), "Tarvo2Isekijoken");
}

}  // namespace

namespace {

// A row deleted with an edit of its cell left open: the edit belongs to the deleted row, and the
// row that moves up keeps its own value (an editor opened by Escape, by a key typed without Enter,
// or on the cell's text and left as it was).
TEST_F(Tarvo2IkadojokenTest, ARowDeletedWithAnOpenEditKeepsTheRowsThatMoveUp) {
  struct Case {
    const char* name;
    std::function<void(vb::ScreenDriver&, Tarvo2IkadojokenForm&)> edit;
  };
  const Case cases[] = {
      {"cancelled by Escape", [](vb::ScreenDriver& ui, Tarvo2IkadojokenForm&) { ui.Press(vb::vbKeyEscape); }},
      {"pending, typed without Enter", [](vb::ScreenDriver& ui, Tarvo2IkadojokenForm& f) { ui.Type(f.fa, "30"); }},
      {"opened on its text", [](vb::ScreenDriver& ui, Tarvo2IkadojokenForm& f) { ui.DblClick(f.fa); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FourSections();
    vb::ScreenDriver ui;
    Open(ui, [&](Tarvo2IkadojokenForm& f) {
      ui.Focus(f.fa);
      ui.Run([&] { f.fa.Select(3, 2); });
      f.CurrentSectionRow = 3;
      c.edit(ui, f);
      f.CurrentSectionRow = 3;
      ui.Click(f.Command9);
      EXPECT_EQ(vb::Trim(f.fa.TextMatrix(3, 2)), "45.000");
      ui.Focus(f.Text17);
      EXPECT_EQ(vb::Trim(f.fa.TextMatrix(3, 2)), "45.000");
    });
    EXPECT_EQ(engine::ChannelSectionCount(), 3);
    EXPECT_DOUBLE_EQ(PondChannelDistance(1, 1, 1, 2), 10);
    EXPECT_DOUBLE_EQ(PondChannelDistance(1, 1, 1, 3), 45);
  }
}

}  // namespace

namespace {

// An edit typed without Enter over a section whose neighbours hold the same value, then the row
// inserted or deleted: the rows were rewritten under the editor, and no section takes the edit
// (the row that moves under it shows the same text, the bed width 10 of every section).
TEST_F(Tarvo2IkadojokenTest, AnOpenEditOverEqualNeighboursGoesToNoRowThatMoves) {
  struct Column {
    long col;
    vb::Array<vb::Single, 4>* values;
    const char* typed;
  };
  const Column columns[] = {
      {3, &PondChannelBedSlope, "400"},
      {4, &PondChannelRoughness, "0.05"},
      {6, &PondChannelBedWidth, "12"},
      {7, &PondChannelLeftHeight, "4"},
  };
  for (const Column& c : columns)
    for (bool insert : {false, true}) {
      SCOPED_TRACE(std::string(insert ? "insert, column " : "delete, column ") + std::to_string(c.col));
      FourSections();
      vb::ScreenDriver ui;
      Open(ui, [&](Tarvo2IkadojokenForm& f) {
        ui.Focus(f.fa);
        ui.Run([&] { f.fa.Select(3, c.col); });
        ui.Type(f.fa, c.typed);
        ASSERT_TRUE(f.Text.Visible());
        ui.Click(insert ? f.Command8 : f.Command9);
        ui.Focus(f.fa);
        ui.Focus(f.Text17);
      });
      const long count = engine::ChannelSectionCount();
      EXPECT_EQ(count, insert ? 5 : 3);
      for (long i = 1; i <= count; ++i) EXPECT_NE((*c.values)(1, 1, 1, i), vb::Val(c.typed)) << "section " << i;
      EXPECT_EQ(ui.MessageTexts(), Strings{});
    }
}

}  // namespace
