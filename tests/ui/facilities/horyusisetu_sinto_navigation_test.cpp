/*
 * Presses the buttons that leave the facility screen and checks whether it goes, what it says
 * first and what it changes in the model. The tests fill the global model, open the screen and
 * click; Open returns the name of the screen that follows, "hfv" after a passed check and an empty
 * name after a failed one. Opening already defaults or repairs some values, so a fault under test
 * must be one that survives the display. Each opening gets its own driver, which keeps its
 * messages and beeps apart.
 */
#include "facility_screen_fixture.h"

namespace facilitytest {
namespace {

// Facility p of section k as a complete facility of the given type.
void Complete(int j, int k, vb::Integer type) {
  model::PondOutletType(1, 1, j, k) = type;
  model::PondOutletWidth(1, 1, j, k) = type == 12 ? 10.0F : 1.0F;
  model::PondOutletHeight(1, 1, j, k) = 1.0F;
  model::PondOutletSlope(1, 1, j, k) = 40;
  // The meaning depends on the type: S1 for 9, where 500 is above the guideline of 400; the length
  // for 11 and 12, where 20 / 10 = 2 lies within the ratio of 1 to 5; C1 for an orifice.
  model::PondFacilityCoef(1, 1, j, k) = type == 9 ? 500 : type == 12 ? 20 : type == 11 ? 2 : 0.6;
  model::PondOutletC2(1, 1, j, k) = type >= 5 ? 0.1F : 1.8F;
  // For type 9 this is S2, and 600 keeps it above the S1 of 500.
  model::PondOutletLength(1, 1, j, k) = type == 9 ? 600.0F : 5.0F;
  model::PondOutletInfilFaces(1, 1, j, k) = 1;
  model::PondOutletGroundwaterCoef(1, 1, j, k) = 0.9F;
  model::PondOutletCloggingCoef(1, 1, j, k) = 0.9F;
}

class FacilityCheckTest : public FacilityScreenTest {
 protected:
  // Presses the next button; returns the boxes shown and where the screen went.
  std::string Next(vb::ScreenDriver& ui) {
    return Open(ui, [&](HoryusisetuSintoForm& f) { ui.Click(f.Command21); });
  }
};

TEST_F(FacilityCheckTest, SillsMustNotFall) {
  model::PondSillHeight(1, 1, 1) = 1.0;
  model::PondSillHeight(1, 1, 2) = 1.0;
  // Slot 11 is the spillway, checked after the last facility. Equal sills pass, so it is the drop
  // from 1.0 to 0.999 that is refused.
  model::PondSillHeight(1, 1, 11) = 0.999;
  vb::ScreenDriver ui;
  EXPECT_EQ(Next(ui), "");
  EXPECT_EQ(ui.MessageTexts(), Strings{"敷高の設定が間違ってします"});
  EXPECT_EQ(ui.BeepCount(), 1);
  EXPECT_EQ(model::OutletSillOrderError, 1);

  model::PondSillHeight(1, 1, 11) = 1.0;
  vb::ScreenDriver ui2;
  EXPECT_EQ(Next(ui2), "hfv");
  EXPECT_EQ(model::OutletSillOrderError, 0);
}

TEST_F(FacilityCheckTest, IncompleteFacilitiesAreListedBySectionAndPosition) {
  struct Case {
    int facilities, sections;
    // (slot, section) without a width; the spillway, whose width the load defaults, with a height
    // the display puts back to 0
    std::vector<std::pair<int, int>> gaps;
    std::string message;
  };
  // The section is named only when there are several, and one without gaps is left out. The
  // spillway counts after the facilities, so with three of them slot 11 is reported as No4.
  const Case cases[] = {
      {2, 1, {{2, 1}}, " No2 に入力不備あり"},
      {2, 3, {{2, 3}}, "仮定断面3･ No2 に入力不備あり"},
      {4, 3, {{2, 1}, {1, 3}, {4, 3}}, "仮定断面1･ No2仮定断面3･ No1 No4 に入力不備あり"},
      {3, 1, {{11, 1}}, " No4 に入力不備あり"},  // the spillway by its position
  };
  for (const Case& c : cases) {
    Orifices(c.facilities, c.sections);
    // Both branches are assignments: the spillway gets a height of 12, other slots lose their
    // width.
    for (auto [j, k] : c.gaps) (j == 11 ? model::PondOutletHeight(1, 1, j, k) = 12 : model::PondOutletWidth(1, 1, j, k) = 0);
    vb::ScreenDriver ui;
    EXPECT_EQ(Next(ui), "");
    EXPECT_EQ(ui.MessageTexts(), Strings{c.message});
  }
}

TEST_F(FacilityCheckTest, CompletenessByType) {
  struct Case {
    vb::Integer type;
    std::function<void()> change;
    bool complete;
  };
  auto& W = model::PondOutletWidth;
  auto& D = model::PondOutletHeight;
  // L stands for PondFacilityCoef; PondOutletLength is a different field and is written out where
  // a case needs it.
  auto& L = model::PondFacilityCoef;
  const Case cases[] = {
      {6, [] {}, true},
      {3, [&] { L(1, 1, 1, 1) = 0; }, false},
      {5, [] { model::PondOutletInfilFaces(1, 1, 1, 1) = 5; }, true},
      {10, [] { model::PondOutletInfilFaces(1, 1, 1, 1) = 4; }, true},  // the display puts faces 1
      {9, [] { model::PondOutletC2(1, 1, 1, 1) = 0; }, true},  // ko = 0 passes
      {9, [] { model::PondOutletLength(1, 1, 1, 1) = 499.0F; }, false},  // S2 below S1
      {12, [&] { W(1, 1, 1, 1) = 4.9F; }, false},
      {12, [&] { L(1, 1, 1, 1) = 251; }, false},
      {11, [] { model::PondOutletCloggingCoef(1, 1, 1, 1) = 0; }, true},  // the sheet of facility 1 puts 0.9
      {11, [] { model::PondOutletCloggingCoef(1, 1, 1, 1) = -0.5F; }, false},
      {0, [&] { model::PondOutletSlope(1, 1, 1, 1) = 0; }, false},
      {2, [&] { D(1, 1, 1, 1) = 0; }, true},  // a circle has no height
  };
  for (const Case& c : cases) {
    // The order matters: Orifices sets up one facility, Complete gives it the type under test, and
    // only then can change break a value.
    Orifices(1, 1);
    model::FujiOutletCriterion = 1;
    Complete(1, 1, c.type);
    c.change();
    vb::ScreenDriver ui;
    const std::string next = Next(ui);
    EXPECT_EQ(next, c.complete ? "hfv" : "") << c.type;
    if (!c.complete) {
      // Only the last box is compared, since notices can come before the list: type 12 with length
      // 251 and width 10 has a ratio of 25.1, beyond 5.
      EXPECT_EQ(ui.MessageTexts().back(), " No1 に入力不備あり") << c.type;
    }
  }
}

TEST_F(FacilityCheckTest, GuidelineNoticesAskButLetTheScreenGo) {
  struct Case {
    vb::Integer type;
    std::function<void()> change;
    Strings notices;
  };
  auto& W = model::PondOutletWidth;
  auto& D = model::PondOutletHeight;
  auto& L = model::PondFacilityCoef;
  // Values on a limit are silent and those just past it ask: S1 400 against 399.9, diameter 10
  // against 10.001. Type 11 can ask twice, about the width and then the length. For type 12, 60 /
  // 10 = 6 exceeds the ratio although the length is in range.
  const Case cases[] = {
      {5, [&] { W(1, 1, 1, 1) = 1.0F; }, {}},
      {5, [&] { W(1, 1, 1, 1) = 2.5F; }, {"仮定断面1･No1 トレンチ幅W(m)=1.5程度と規定されていますが\r\nよろしいですか"}},
      {5, [&] { D(1, 1, 1, 1) = 2.5F; }, {"仮定断面1･No1 トレンチ高さD(m)≦2の範囲とされていますが\r\nよろしいですか"}},
      {10, [&] { W(1, 1, 1, 1) = 10.0F; }, {}},
      {10, [&] { W(1, 1, 1, 1) = 10.001F; }, {"仮定断面1･No1 0.2≦直径R(m)＜10と規定されていますが\r\nよろしいですか"}},
      {9, [&] { L(1, 1, 1, 1) = 400; }, {}},
      {9, [&] { L(1, 1, 1, 1) = 399.9; }, {"仮定断面1･No1 浸透池底面積S1(㎡)≧400と規定されていますが\r\nよろしいですか"}},
      {11, [&] { W(1, 1, 1, 1) = 1.0004F; L(1, 1, 1, 1) = 1.0; }, {}},
      {11, [&] { W(1, 1, 1, 1) = 60.0F; L(1, 1, 1, 1) = 60; }, {}},  // square up to 80
      {11, [&] { W(1, 1, 1, 1) = 5.0F; L(1, 1, 1, 1) = 201; },
       {"仮定断面1･No1 矩形ます(W<L)の場合は､幅W=4程度\r\nと規定されていますがよろしいですか",
        "仮定断面1･No1 矩形ます(W<L)の場合は､ます長さL(m)≦200\r\nと規定されていますがよろしいですか"}},
      {11, [&] { W(1, 1, 1, 1) = 81.0F; L(1, 1, 1, 1) = 81; },
       {"仮定断面1･No1 正方形ます(W=L)の場合は､ます幅W＜80\r\nと規定されていますがよろしいですか",
        "仮定断面1･No1 正方形ます(W=L)の場合は､ます長さL(m)＜80\r\nと規定されていますがよろしいですか"}},
      {12, [&] { W(1, 1, 1, 1) = 10.0F; L(1, 1, 1, 1) = 60; }, {"仮定断面1･No1 1≦L/W≦5の範囲とされていますが\r\nよろしいですか"}},
      {12, [&] { D(1, 1, 1, 1) = 5.5F; }, {"仮定断面1･No1 高さD(m)≦5の範囲とされていますが\r\nよろしいですか"}},
  };
  for (const Case& c : cases) {
    Orifices(1, 1);
    Complete(1, 1, c.type);
    c.change();
    vb::ScreenDriver ui;
    EXPECT_EQ(Next(ui), "hfv") << c.type;
    EXPECT_EQ(ui.MessageTexts(), c.notices) << c.type;
    EXPECT_EQ(ui.BeepCount(), 0);
  }
}

TEST_F(FacilityCheckTest, LargeFacilityWithoutWidthIsIncompleteWithoutRatioNotice) {
  Orifices(1, 1);
  Complete(1, 1, 12);
  model::PondOutletWidth(1, 1, 1, 1) = 0;
  vb::ScreenDriver ui;
  EXPECT_EQ(Next(ui), "");
  // The whole list is compared, so a ratio notice worked out from the width of 0 would fail the
  // test.
  EXPECT_EQ(ui.MessageTexts(), Strings{" No1 に入力不備あり"});
}

// Section 1 is checked first, so its trench notice appears before the circle in section 2 is
// reached. The circle then ends the check, and the list that would name facility 3 does not
// appear.
TEST_F(FacilityCheckTest, MieCodeOnACircleStopsAtOnce) {
  Orifices(3, 2);
  Complete(1, 1, 5);
  model::PondOutletWidth(1, 1, 1, 1) = 2.5F;  // a notice before the circle
  // In a section not on screen, which the display leaves unrepaired.
  model::PondOutletType(1, 1, 2, 2) = 2;
  model::PondFacilityCoef(1, 1, 2, 2) = 9.9;
  model::PondOutletC2(1, 1, 3, 1) = 0;  // incomplete, never reported
  vb::ScreenDriver ui;
  EXPECT_EQ(Next(ui), "");
  EXPECT_EQ(ui.MessageTexts(), (Strings{"仮定断面1･No1 トレンチ幅W(m)=1.5程度と規定されていますが\r\nよろしいですか",
                                        "三重県基準は円形オリフィスには対応していません"}));
  EXPECT_EQ(ui.BeepCount(), 1);
}

TEST_F(FacilityCheckTest, PassedCheckClearsWhatTheTypeDoesNotUse) {
  Orifices(2, 2);
  for (int k = 1; k <= 2; ++k) {
    // A rectangular orifice does not use the next four values. They are set in both sections to
    // show that clearing reaches beyond the section on screen.
    model::PondOutletSlope(1, 1, 1, k) = 3;
    model::PondOutletLength(1, 1, 1, k) = 4;
    model::PondOutletInfilFaces(1, 1, 1, k) = 2;
    model::PondOutletGroundwaterCoef(1, 1, 1, k) = 0.5F;
    model::PondOutletExtraHead(1, 1, 1, k) = 1;
  }
  model::PondFacilityName(1, 1, 1, 2) = "残る";
  // Starts at 1, so the 0 expected below has to be written by the screen.
  model::SuppressFieldChecks = 1;
  vb::ScreenDriver ui;
  EXPECT_EQ(Next(ui), "hfv");
  for (int k = 1; k <= 2; ++k) {
    EXPECT_FLOAT_EQ(model::PondOutletWidth(1, 1, 1, k), 0.3F);
    EXPECT_DOUBLE_EQ(model::PondFacilityCoef(1, 1, 1, k), 0.6);
    EXPECT_EQ(model::PondOutletSlope(1, 1, 1, k), 0);
    EXPECT_EQ(model::PondOutletLength(1, 1, 1, k), 0);
    EXPECT_EQ(model::PondOutletInfilFaces(1, 1, 1, k), 0);
    EXPECT_EQ(model::PondOutletGroundwaterCoef(1, 1, 1, k), 0);
    EXPECT_EQ(model::PondOutletExtraHead(1, 1, 1, k), 1);
  }
  EXPECT_EQ(model::PondFacilityName(1, 1, 1, 2), "残る");
  EXPECT_EQ(model::SuppressFieldChecks, 0);  // hfv's checks speak again
  EXPECT_EQ(leavingAtNext_, 0);
}

TEST_F(FacilityCheckTest, LateralPondChecksHwlAndRiverBed) {
  Lateral(1);
  Orifices(1, 1);
  model::PondChannelHwl(1, 1) = 12.345;
  // A difference in the fourth decimal does not count: 12.3454 passes against an HWL of 12.345,
  // while 12.4 below is refused.
  model::PondSillHeight(1, 1, 11) = 12.3454;
  model::PondRiverBedLevel(1, 1) = 10.0F;
  model::PondSillHeight(1, 1, 1) = 10.0;
  model::PondOutletC2(1, 1, 1, 1) = 0;  // no completeness check in this layout
  vb::ScreenDriver ui;
  EXPECT_EQ(Next(ui), "hfv");
  EXPECT_EQ(model::SkipNextRefresh, 1);

  model::PondSillHeight(1, 1, 11) = 12.4;
  vb::ScreenDriver ui2;
  EXPECT_EQ(Next(ui2), "");
  EXPECT_EQ(ui2.MessageTexts(), Strings{"HWLは\r\n河道条件等の入力で入力したHWLと同じにすること"});
  EXPECT_EQ(model::SuppressFieldChecks, 1);

  // The HWL is made to match again first, so that the orifice's sill, now 0.01 below the river
  // bed, is what gets refused.
  model::PondSillHeight(1, 1, 11) = 12.345;
  model::PondSillHeight(1, 1, 1) = 9.99;
  vb::ScreenDriver ui3;
  EXPECT_EQ(Next(ui3), "");
  EXPECT_EQ(ui3.MessageTexts(), Strings{"オリフィス敷高は\r\n河道敷高より大きくないと放流できません"});
}

TEST_F(FacilityCheckTest, LateralPondWithoutOutletsLosesEveryFacility) {
  Lateral(2);
  Orifices(2, 1);
  vb::ScreenDriver ui;
  EXPECT_EQ(Next(ui), "hfv");
  // Leaving also wipes the two facilities that Orifices put in: counts and types go to 0, names
  // become empty, and so does the spillway's sill become 0.
  EXPECT_EQ(model::PondOutletCount(1, 1), 0);
  EXPECT_EQ(model::PondCaseCount(1, 1), 0);
  EXPECT_EQ(model::PondSillHeight(1, 1, 11), 0);
  EXPECT_EQ(model::PondOutletType(1, 1, 1, 1), 0);
  EXPECT_EQ(model::PondFacilityName(1, 1, 1, 1), "");
}

TEST_F(FacilityScreenTest, NavigationButtonsLeaveAlongTheChain) {
  struct Case {
    const char* button;
    vb::Integer mode, kind, formula, waveform, context;
    std::string next;
    vb::Integer leaving;
  };
  // For Command20 in mode 2, formula 2 leads to RRLsyusei even with waveform 5; with formula 0 the
  // waveform decides, 5 for jiseki and 1 for Kouujoken. For Command1 in mode 2, context 14 leads
  // to ZInput and 3 to FileDialog.
  const Case cases[] = {
      {"Command20", 1, 11, 2, 5, 14, "Tarvo2Ikadojoken", -1}, {"Command20", 2, 1, 2, 5, 14, "RRLsyusei", -1},
      {"Command20", 2, 1, 0, 5, 14, "jiseki", -1},            {"Command20", 2, 1, 0, 1, 14, "Kouujoken", -1},
      {"Command1", 1, 1, 0, 1, 14, "FileDialog", -1},         {"Command1", 2, 1, 0, 1, 14, "ZInput", -1},
      {"Command1", 2, 1, 0, 1, 3, "FileDialog", -1},          {"Command4", 2, 1, 0, 1, 14, "", -1},
  };
  for (const Case& c : cases) {
    model::DesignMode = c.mode;
    model::PondDesignKind(1, 1) = c.kind;
    model::InflowFormula = c.formula;
    model::PondRainWaveform(1, 1) = c.waveform;
    model::CalcContext = c.context;
    // No row expects 7, so the -1 checked below must come from the button.
    model::LeavingByButton = 7;
    model::SkipNextRefresh = 0;
    vb::ScreenDriver ui;
    // Handlers for modal screens must be registered before the click that opens them. Each notes
    // the screen's name for the comparison and closes it with Command4.
    ui.OnModal<::ui::JisekiForm>([&](::ui::JisekiForm& j) {
      ui::LastScreenName = "jiseki";
      ui.Click(j.Command4);
    });
    ui.OnModal<::ui::KouujokenForm>([&](::ui::KouujokenForm& k) {
      ui::LastScreenName = "Kouujoken";
      ui.Click(k.Command4);
    });
    const std::string next = Open(ui, [&](HoryusisetuSintoForm& f) {
      // The button is a const char*, so one side is made a std::string to compare text, not
      // addresses.
      vb::CommandButton& b = c.button == std::string("Command20") ? f.Command20
                             : c.button == std::string("Command1") ? f.Command1
                                                                    : f.Command4;
      ui.Click(b);
    });
    EXPECT_EQ(next, c.next) << c.button << " " << c.mode << " " << c.formula << " " << c.waveform;
    EXPECT_EQ(model::LeavingByButton, c.leaving);
    EXPECT_EQ(model::SkipNextRefresh, c.mode == 1 && c.button != std::string("Command4") ? 1 : 0);
  }
  model::InflowFormula = 0;
}

}  // namespace
}  // namespace facilitytest
