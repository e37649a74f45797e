/*
 * Types values into the boxes of the facility sheets and checks the messages, the focus and what
 * the model keeps. The tests list their inputs as Entry rows; Run stores the type, opens the
 * screen, clicks the facility's row and enters the text, by Enter and, for refused values, also by
 * moving the focus away. Run itself writes only the type into the global model, so other settings
 * must be made before the call, and a value one row stores may still be there for the next.
 */
#include "facility_screen_fixture.h"

namespace facilitytest {
namespace {

using Form = HoryusisetuSintoForm;

const Strings kNone;

// One entry: the facility's type, the field, the text typed and Enter; what Enter shows (with the
// leaving that follows a move), whether the focus stays (a refusal), and what leaving with the text
// typed says instead of Enter.
struct Entry {
  vb::Integer type;
  // A member pointer, because the rows are built before a form exists; Run applies it to the form
  // that Open hands over.
  vb::TextBox Form::*box;
  const char* typed;
  // Kept apart from onLeaving because some refusals are worded differently: for 0 in Text38 the
  // Enter message contains ≦2 and the leaving message does not, and for Text45 it is the other way
  // round.
  Strings onEnter;
  bool stays;
  // Compared only when stays is true; for a value that is taken, Run makes no leaving pass.
  Strings onLeaving;
};

class FacilityFieldTest : public FacilityScreenTest {
 protected:
  // Facility 1 of the given type, shown on the sheet. A refusal by Enter or by leaving says its
  // message and leaves the earlier value shown and stored; leaving a refused field says no more.
  void Run(const Entry& e, const std::function<void(Form&)>& after = {}) {
    model::PondOutletType(1, 1, 1, 1) = e.type;
    for (const bool byEnter : {true, false}) {
      if (!byEnter && !e.stays) break;
      vb::ScreenDriver ui;
      Open(ui, [&](Form& f) {
        ClickCell(ui, f.fa, 3, 2);
        vb::TextBox& box = f.*e.box;
        // ASSERT_TRUE returns from this lambda only, so a hidden box ends this pass and Run still
        // goes on to the next one.
        ASSERT_TRUE(box.EffectivelyVisible()) << box.Name();
        ui.Focus(box);
        // Read with the focus in the box, as in the comparison further down, because leaving
        // reformats the text.
        const vb::String earlier = box.Text();
        ui.Retype(box, e.typed);
        ui.ClearRecord();
        if (byEnter) {
          ui.Press(vb::vbKeyReturn);
          EXPECT_EQ(ui.MessageTexts(), e.onEnter) << box.Name() << " " << e.typed;
          EXPECT_EQ(box.HasFocus(), e.stays) << box.Name() << " " << e.typed;
          ui.ClearRecord();
          // After a refusal the focus is still here with the earlier value put back, so moving
          // away must be silent.
          if (box.HasFocus()) ui.Focus(f.Command21);
          EXPECT_EQ(ui.MessageTexts(), kNone) << box.Name() << " " << e.typed;
        } else {
          ui.Focus(f.Command21);
          EXPECT_EQ(ui.MessageTexts(), e.onLeaving) << box.Name() << " " << e.typed << " left";
        }
        if (e.stays) {
          ui.Focus(box);
          EXPECT_EQ(box.Text(), earlier) << box.Name() << " " << e.typed;
        }
        // Runs while the form is still open, so the callback can look at the focus and at the text
        // as formatted on leaving.
        if (byEnter && after) after(f);
      });
    }
  }
};

TEST_F(FacilityFieldTest, ChecksOfWeirsPumpAndPondBottom) {
  // Zero is refused for widths, heights, the weir coefficient and Text21, but Text20 takes 0 and
  // Text1 takes -2.5: the lower limit belongs to the box, not to the type.
  const Entry entries[] = {
      {8, &Form::Text3, "0", {"堰断面幅BL(m)＞0の範囲の数値を入力のこと"}, true, {"堰断面幅BL(m)＞0の範囲の数値を入力のこと"}},
      {8, &Form::Text3, "1.2", kNone, false, kNone},
      {8, &Form::Text4, "-1", {"堰断面高さDL(m)＞0の範囲の数値を入力のこと"}, true, {"堰断面高さDL(m)＞0の範囲の数値を入力のこと"}},
      {8, &Form::Text5, "0", {"堰の流量係数(C2)＞0の範囲の数値を入力のこと"}, true, {"堰の流量係数(C2)＞0の範囲の数値を入力のこと"}},
      {8, &Form::Text1, "abc", {"数値を入力のこと"}, true, {"数値を入力のこと"}},
      {8, &Form::Text1, "-2.5", kNone, false, kNone},
      {4, &Form::Text21, "0", {"ポンプ仕事量Qo＞0の範囲の数値を入力のこと"}, true, {"ポンプ仕事量Qo＞0の範囲の数値を入力のこと"}},
      {4, &Form::Text20, "0", kNone, false, kNone},
      {7, &Form::Text26, "0", {"下幅BL(m)＞0の範囲の数値を入力のこと"}, true, {"下幅BL(m)＞0の範囲の数値を入力のこと"}},
      {7, &Form::Text27, "0", {"高さDL(m)＞0の範囲の数値を入力のこと"}, true, {"高さDL(m)＞0の範囲の数値を入力のこと"}},
      {7, &Form::Text28, "0.8", kNone, false, kNone},
      {7, &Form::Text29, "1.5", kNone, false, kNone},
  };
  for (const Entry& e : entries) Run(e);
}

TEST_F(FacilityFieldTest, EnterMovesOnAndLeavingFormatsTheValue) {
  // Enter moves the focus to Text4, and that leaving formats Text3: 1.2 becomes "1.200" plus one
  // leading space, six characters in all.
  Run({8, &Form::Text3, "1.2", kNone, false, kNone}, [&](Form& f) {
    EXPECT_TRUE(f.Text4.HasFocus());
    EXPECT_EQ(f.Text3.Text(), " 1.200");
    EXPECT_FLOAT_EQ(model::PondOutletWidth(1, 1, 1, 1), 1.2F);
  });
  Run({8, &Form::Text5, "1.5", kNone, false, kNone}, [&](Form& f) { EXPECT_TRUE(f.Command21.HasFocus()); });
  Run({6, &Form::Text23, "底", kNone, false, kNone}, [&](Form& f) {
    EXPECT_TRUE(f.Command21.HasFocus());
    EXPECT_EQ(model::PondFacilityName(1, 1, 1, 1), "底");
  });
  Run({8, &Form::Text1, "-2.5", kNone, false, kNone}, [&](Form& f) {
    // This box is wider: "-2.500" is padded to eight characters. -2.5 is exact in binary, so the
    // stored double can be compared without a tolerance.
    EXPECT_EQ(f.Text1.Text(), "  -2.500");
    EXPECT_EQ(model::PondSillHeight(1, 1, 1), -2.5);
  });
}

// A value its check refuses, a text no number reads, a number the box cannot show and one a Single
// cannot keep as shown are refused, and the facility keeps its earlier value.
TEST_F(FacilityFieldTest, RefusedValueLeavesTheEarlierOne) {
  const Entry entries[] = {
      {7, &Form::Text26, "0", {"下幅BL(m)＞0の範囲の数値を入力のこと"}, true, {"下幅BL(m)＞0の範囲の数値を入力のこと"}},
      {7, &Form::Text26, "abc", {"数値を入力のこと"}, true, {"数値を入力のこと"}},
      {7, &Form::Text26, "1e30", {"99.999以下の数値を入力のこと"}, true, {"99.999以下の数値を入力のこと"}},
      {7, &Form::Text24, "-1e30", {"-999.999以上の数値を入力のこと"}, true, {"-999.999以上の数値を入力のこと"}},
      {10, &Form::Text46, "1e30", {"999999以下の数値を入力のこと"}, true, {"999999以下の数値を入力のこと"}},
  };
  for (const Entry& e : entries) {
    // Read anew for each row and compared exactly, because a refused value must not reach the
    // model in any form.
    const float width = model::PondOutletWidth(1, 1, 1, 1);
    const double sill = model::PondSillHeight(1, 1, 1);
    Run(e);
    EXPECT_EQ(model::PondOutletWidth(1, 1, 1, 1), width) << e.typed;
    EXPECT_EQ(model::PondSillHeight(1, 1, 1), sill) << e.typed;
  }
}

TEST_F(FacilityFieldTest, SillIsSharedBySectionsOtherValuesAreNot) {
  // Two facilities in three sections. Facility 1 becomes a weir in section 2 alone, so a width
  // stored in the wrong section would replace the 0.3 of section 1.
  Orifices(2, 3);
  model::PondOutletType(1, 1, 1, 2) = 8;
  vb::ScreenDriver ui;
  Open(ui, [&](Form& f) {
    // Moves to section 2, and has to come before the cell click, which shows the sheet for the
    // section on screen.
    ui.Click(f.Label8);
    ClickCell(ui, f.fa, 3, 2);
    ui.Retype(f.Text1, "7.5");
    ui.Press(vb::vbKeyReturn);
    ui.Retype(f.Text3, "4");
    ui.Press(vb::vbKeyReturn);
  });
  // The sill has no section index, so 7.5 typed in section 2 holds for all three sections. The
  // width has one, and 4 stays in section 2.
  EXPECT_EQ(model::PondSillHeight(1, 1, 1), 7.5);
  EXPECT_FLOAT_EQ(model::PondOutletWidth(1, 1, 1, 2), 4.0F);
  EXPECT_FLOAT_EQ(model::PondOutletWidth(1, 1, 1, 1), 0.3F);
}

TEST_F(FacilityFieldTest, ChecksOfOrifices) {
  // An empty Text9 gets the range message, as 0 would, not the one for text that is no number. In
  // Text16, 9 is refused with a message of its own, while 8.999 is taken.
  const Entry entries[] = {
      {1, &Form::Text9, "", {"呑口幅BL(m)＞0の範囲の数値を入力のこと"}, true, {"呑口幅BL(m)＞0の範囲の数値を入力のこと"}},
      {1, &Form::Text10, "0", {"呑口断面高さDL(m)＞0の範囲の数値を入力のこと"}, true, {"呑口断面高さDL(m)＞0の範囲の数値を入力のこと"}},
      {1, &Form::Text11, "9.9", kNone, false, kNone},
      {1, &Form::Text12, "0", {"堰の流量係数(C2)＞0の範囲の数値を入力のこと"}, true, {"堰の流量係数(C2)＞0の範囲の数値を入力のこと"}},
      {2, &Form::Text15, "0", {"呑口幅BL(m)＞0の範囲の数値を入力のこと"}, true, {"呑口幅BL(m)＞0の範囲の数値を入力のこと"}},
      {2, &Form::Text16, "9", {"三重県基準は円形オリフィスには対応していません"}, true,
       {"三重県基準は円形オリフィスには対応していません"}},
      {2, &Form::Text16, "8.999", kNone, false, kNone},
      {2, &Form::Text16, "0", {"オリフィスの流量係数(C1)＞0の範囲の数値を入力のこと"}, true,
       {"オリフィスの流量係数(C1)＞0の範囲の数値を入力のこと"}},
      {2, &Form::Text17, "0", {"堰の流量係数(C2)＞0の範囲の数値を入力のこと"}, true, {"堰の流量係数(C2)＞0の範囲の数値を入力のこと"}},
  };
  for (const Entry& e : entries) Run(e);
  // With 2 here the refusal of Text17 names the small orifice instead of the weir, so this must
  // follow the loop, whose last row expects the weir wording.
  model::CircularOrifice = 2;
  Run({2, &Form::Text17, "0", {"微小オリフィスの流量係数(C2)＞0の範囲の数値を入力のこと"}, true,
       {"微小オリフィスの流量係数(C2)＞0の範囲の数値を入力のこと"}});
  model::FujiOutletCriterion = 1;
  const Entry fuji[] = {
      {0, &Form::Text62, "0", {"呑口幅BL(m)＞0の範囲の数値を入力のこと"}, true, {"呑口幅BL(m)＞0の範囲の数値を入力のこと"}},
      {0, &Form::Text63, "0", {"雨降中の呑口高さDL(m)＞0の範囲の数値を入力のこと"}, true,
       {"雨降中の呑口高さDL(m)＞0の範囲の数値を入力のこと"}},
      {0, &Form::Text64, "0", {"雨降後の呑口高さDL2(m)＞0の範囲の数値を入力のこと"}, true,
       {"雨降後の呑口高さDL2(m)＞0の範囲の数値を入力のこと"}},
      {0, &Form::Text64, "5", kNone, false, kNone},
      {0, &Form::Text66, "1", kNone, false, kNone},
  };
  for (const Entry& e : fuji) Run(e);
}

TEST_F(FacilityFieldTest, ChecksAndNoticesOfTrenchesAndMasu) {
  const std::string widthNotice = "トレンチ幅W(m)=1.5程度と規定されていますが\r\nよろしいですか";
  const std::string masuHeight = "ます高さD(m)≦2の範囲とされていますが\r\nよろしいですか";
  // A positive value outside a guideline is asked about and then taken, so stays is false although
  // a message is expected; 0 is refused. The limits themselves are silent: trench widths 0.5 and 2
  // say nothing, 0.4 and 2.01 ask.
  const Entry entries[] = {
      {5, &Form::Text37, "0.4", {widthNotice}, false, kNone},
      {5, &Form::Text37, "0.5", kNone, false, kNone},
      {5, &Form::Text37, "2", kNone, false, kNone},
      {5, &Form::Text37, "2.01", {widthNotice}, false, kNone},
      {5, &Form::Text37, "0", {"トレンチ幅W(m)=1.5程度の数値を入力のこと"}, true, {"トレンチ幅W(m)=1.5程度の数値を入力のこと"}},
      {5, &Form::Text38, "0", {"トレンチ高さD(m)≦2の範囲の数値を入力のこと"}, true, {"トレンチ高さD(m)の範囲の数値を入力のこと"}},
      {5, &Form::Text38, "2.5", {"トレンチ高さD(m)≦2の範囲とされていますが\r\nよろしいですか"}, false, kNone},
      {5, &Form::Text39, "0", {"延長L(m)＞0の範囲の数値を入力のこと"}, true, {"延長L(m)＞0の範囲の数値を入力のこと"}},
      {5, &Form::Text40, "0", {"土壌の飽和透水係数(m/hr)＞0の範囲の数値を入力のこと"}, true,
       {"土壌の飽和透水係数(m/hr)＞0の範囲の数値を入力のこと"}},
      {10, &Form::Text44, "0.19", {"0.2≦直径R(m)＜10と規定されていますが\r\nよろしいですか"}, false, kNone},
      {10, &Form::Text44, "0.2", kNone, false, kNone},
      {10, &Form::Text44, "10", kNone, false, kNone},
      {10, &Form::Text45, "0", {"ます高さD(m)の範囲の数値を入力のこと"}, true, {"ます高さD(m)≦2の範囲の数値を入力のこと"}},
      {10, &Form::Text45, "2", kNone, false, kNone},
      {10, &Form::Text45, "2.5", {masuHeight}, false, kNone},
      {10, &Form::Text46, "0", {"ますの個数N＞0の範囲の数値を入力のこと"}, true, {"ますの個数N＞0の範囲の数値を入力のこと"}},
      {11, &Form::Text51, "80", kNone, false, kNone},
      {11, &Form::Text51, "80.5",
       {"正方形ます(W=L)の場合は､ます幅W＜80、\r\n矩形ます(W<L)の場合は､幅W=4程度\r\nと規定されていますがよろしいですか"}, false, kNone},
      {11, &Form::Text52, "0", {"ます高さD(m)≦2の範囲の数値を入力のこと"}, true, {"ます高さD(m)≦2の範囲の数値を入力のこと"}},
      {11, &Form::Text56, "0", {"空隙率(%)＞0の範囲の数値を入力のこと"}, true, {"空隙率(%)＞0の範囲の数値を入力のこと"}},
  };
  for (const Entry& e : entries) Run(e);
  Run({10, &Form::Text46, "2.5", kNone, false, kNone}, [&](Form& f) {
    EXPECT_FLOAT_EQ(model::PondOutletLength(1, 1, 1, 1), 2.5F);
    EXPECT_EQ(f.Text46.Text().find('.'), std::string::npos);  // shown without decimals
  });
  Run({5, &Form::Text41, "40", kNone, false, kNone}, [&](Form& f) { EXPECT_TRUE(f.Text76.HasFocus()); });
}

TEST_F(FacilityFieldTest, RectangularMasuLengthFollowsItsShape) {
  struct Case {
    float width;
    const char* length;
    Strings onEnter;
    bool stays;
  };
  const std::string squareAsk = "正方形ます(W=L)の場合は､ます長さL(m)＜80\r\nと規定されていますがよろしいですか";
  // Equal width and length make a square, which asks above 80; a rectangle asks above 200. So 81
  // by 81 asks while 3 by 150 does not. Length 0 is refused for both shapes, and 0 by 0 counts as
  // a square.
  const Case cases[] = {
      {80, "80", kNone, false},
      {81, "81", {squareAsk}, false},
      {3, "150", kNone, false},
      {3, "201", {"矩形ます(W<L)の場合は､ます長さL(m)≦200\r\nと規定されていますがよろしいですか"}, false},
      {0, "0", {"正方形ます(W=L)の場合は､ます長さL(m)＜80\r\nの範囲の値を入力"}, true},
      {3, "0", {"矩形ます(W<L)の場合は､ます長さL(m)≦200\r\nの範囲の値を入力"}, true},
  };
  for (const Case& c : cases) {
    // Stored before Run opens the screen, because the check of the typed length compares it with
    // this width.
    model::PondOutletWidth(1, 1, 1, 1) = c.width;
    Run({11, &Form::Text53, c.length, c.onEnter, c.stays, c.stays ? c.onEnter : kNone});
  }
}

TEST_F(FacilityFieldTest, ChecksAndNoticesOfPondLargeFacilityAndInfluence) {
  const Entry entries[] = {
      {9, &Form::Text67, "0", {"浸透池底面積S1(㎡)≧400の数値を入力のこと"}, true, {"浸透池底面積S1(㎡)≧400の範囲の数値を入力のこと"}},
      {9, &Form::Text67, "399.999", {"浸透池底面積S1(㎡)≧400と規定されていますが\r\nよろしいですか"}, false, kNone},
      {9, &Form::Text67, "400", kNone, false, kNone},
      {9, &Form::Text32, "-1", kNone, false, kNone},
      {9, &Form::Text34, "150", kNone, false, kNone},
      {3, &Form::Text59, "0.0000001", kNone, false, kNone},
      {3, &Form::Text59, "0", {"浸透量Qo＞0の範囲の数値を入力のこと"}, true, {"浸透量Qo＞0の範囲の数値を入力のこと"}},
      {12, &Form::Text70, "5", kNone, false, kNone},
      {12, &Form::Text70, "50.001", {"5≦幅W≦50の値を入力のこと"}, true, {"5≦幅W≦50の値を入力のこと"}},
      {12, &Form::Text71, "5", kNone, false, kNone},
      {12, &Form::Text71, "5.001", {"高さD(m)≦5の範囲とされていますが\r\nよろしいですか"}, false, kNone},
      {12, &Form::Text71, "0", {"高さD(m)≦5の範囲の数値を入力のこと"}, true, {"高さD(m)≦5の範囲の数値を入力のこと"}},
      {12, &Form::Text72, "0", {"5≦長さL(m)≦250\r\nの範囲の値を入力"}, true, {"5≦長さL(m)≦250\r\nの範囲の値を入力"}},
      {12, &Form::Text76, "0", {"影響係数(地下水位)は\r\n0より大きい数値を入力のこと"}, true,
       {"影響係数(地下水位)は\r\n0より大きい数値を入力のこと"}},
      {12, &Form::Text77, "0", {"影響係数(目づまり)は\r\n0より大きい数値を入力のこと"}, true,
       {"影響係数(目づまり)は\r\n0より大きい数値を入力のこと"}},
  };
  for (const Entry& e : entries) Run(e);
  // For type 9 this field holds S1. Text75 takes S2, which may not be smaller: against 500, 499 is
  // refused and 500 passes.
  model::PondFacilityCoef(1, 1, 1, 1) = 500;
  Run({9, &Form::Text75, "499", {"砕石天端水面積S2(㎡)≧S1の数値を入力のこと"}, true, {"砕石天端水面積S2(㎡)≧S1の範囲の数値を入力のこと"}});
  Run({9, &Form::Text75, "500", kNone, false, kNone});
}

TEST_F(FacilityFieldTest, LargeFacilityLengthAsksAboutLengthAndRatio) {
  struct Case {
    float width;
    const char* length;
    Strings notices;
  };
  const std::string lengthAsk = "5≦長さL(m)≦250の範囲\r\nとされていますがよろしいですか";
  const std::string ratioAsk = "仮定断面1･No1 1≦L/W≦5の範囲とされていますが\r\nよろしいですか";
  // Length and ratio are asked about separately. 250.5 / 60 is 4.175, so only the length asks; 300
  // / 50 is 6, so both do, length first; 250 / 50 is exactly 5 and passes. With width 0 there is
  // no ratio to ask about.
  const Case cases[] = {{5, "3", kNone},          {50, "250", kNone},          {60, "250.5", {lengthAsk}},
                        {50, "300", {lengthAsk, ratioAsk}}, {0, "30", kNone}};
  for (const Case& c : cases) {
    model::PondOutletWidth(1, 1, 1, 1) = c.width;
    Run({12, &Form::Text72, c.length, c.notices, false, kNone});
  }
}

}  // namespace
}  // namespace facilitytest
