#include "print/forms/entry_field.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/screen_driver.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_number.h"

namespace {

using namespace vb;

class FieldForm : public Form {
 public:
  FieldForm() : Form("FieldForm") {
    SetClientSize(6000, 3000);
    Text1.Move(120, 120, 1500, 300);
    Text1.SetMaxLength(10);
    Text2.Move(120, 600, 1500, 300);
    Text2.SetMaxLength(10);
    print::NumberEntry weir;
    weir.room.mask = "###0.000";
    weir.stored = [this] { return weirWidth; };
    weir.store = [this](Double v) { weirWidth = v; };
    weir.rule = [](Double v) { return v > 0 ? String() : String("堰幅Lは\r\n0より大きい数値を入力のこと"); };
    print::NumberFieldSteps steps;
    steps.entered = [this](Integer& key) {
      key = 0;
      ++entered;
      Text2.SetFocus();
    };
    print::WireNumberField(Text1, weir, steps);
  }
  TextBox Text1{*this, "Text1"};
  TextBox Text2{*this, "Text2"};
  Double weirWidth = 2.5;
  int entered = 0;
};
FormRef<FieldForm> Fields;

TEST(RightAlignTextBox, PadsToMaxLengthOnlyWhenThereIsRoom) {
  ScreenDriver ui;
  FieldForm& f = ui.Show(Fields);
  struct Case {
    Integer maxLength;
    const char* text;
    const char* expected;
  } cases[] = {
      {10, "  12.500", "    12.500"},
      {0, "  12.500", "  12.500"},
      {4, "1234", "1234"},
      {6, "流域", "    流域"},  // characters, not bytes
  };
  for (const auto& c : cases) {
    f.Text2.SetMaxLength(0);
    f.Text2.SetText(c.text);
    f.Text2.SetMaxLength(c.maxLength);
    print::RightAlignTextBox(f.Text2);
    EXPECT_EQ(f.Text2.Text(), c.expected) << c.maxLength << " " << c.text;
  }
}

TEST(NumberField, ShowsSelectsChecksAndMovesOnAsEveryInputScreenDoes) {
  ScreenDriver ui;
  FieldForm& f = ui.Show(Fields);
  ASSERT_TRUE(ui.Focus(f.Text1));
  EXPECT_EQ(f.Text1.Text(), "     2.500");
  EXPECT_EQ(f.Text1.SelLength(), 10);
  // A refused entry keeps the focus and the stored value, and shows it again.
  for (const char* typed : {"0", "12abc"}) {
    ui.ClearRecord();
    ui.Retype(f.Text1, typed);
    ui.Press(vbKeyReturn);
    EXPECT_EQ(ui.MessageTexts(), (std::vector<String>{typed[0] == '0' ? "堰幅Lは\r\n0より大きい数値を入力のこと"
                                                                       : "数値を入力のこと"}));
    EXPECT_EQ(ui.BeepCount(), 1);
    EXPECT_DOUBLE_EQ(f.weirWidth, 2.5);
    EXPECT_EQ(f.Text1.Text(), "     2.500");
    EXPECT_EQ(f.entered, 0);
  }
  // Enter accepts and moves on; the field is shown again under its mask when it is left.
  ui.Retype(f.Text1, "12.5");
  ui.Press(vbKeyReturn);
  EXPECT_DOUBLE_EQ(f.weirWidth, 12.5);
  EXPECT_EQ(f.entered, 1);
  EXPECT_EQ(f.Text1.Text(), "    12.500");
  // Leaving with a refused value checks again and shows the stored value.
  ui.ClearRecord();
  ASSERT_TRUE(ui.Focus(f.Text1));
  ui.Retype(f.Text1, "-1");
  ASSERT_TRUE(ui.Focus(f.Text2));
  EXPECT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_EQ(f.Text1.Text(), "    12.500");
  EXPECT_DOUBLE_EQ(f.weirWidth, 12.5);
}

// A Double field shows its Double, also one that is exactly a Single's value (1234.5625), rounded
// half away from zero; a Single passed on shows the Single's digits.
TEST(NumberField, ShowsTheDoubleItHolds) {
  ScreenDriver ui;
  FieldForm& f = ui.Show(Fields);
  ASSERT_TRUE(ui.Focus(f.Text2));
  f.weirWidth = 1234.5625;
  ASSERT_TRUE(ui.Focus(f.Text1));
  EXPECT_EQ(f.Text1.Text(), "  1234.563");
  ASSERT_TRUE(ui.Focus(f.Text2));
  EXPECT_EQ(f.Text1.Text(), "  1234.563");
  EXPECT_DOUBLE_EQ(f.weirWidth, 1234.5625);
  print::ShowFieldValue(f.Text2, 1234.5625, "###0.000");
  EXPECT_EQ(f.Text2.Text(), "  1234.563");
  print::ShowFieldValue(f.Text2, static_cast<Single>(1234.5625), "###0.000");
  EXPECT_EQ(f.Text2.Text(), "  1234.562");
}

}  // namespace
