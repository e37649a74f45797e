// How controls look on the display: focus frames, the disabled look, title bars and boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "platform/forms/qt_support.h"
#include "platform/forms/screen_driver.h"
#include "platform/forms/vbforms.h"

namespace {

using namespace vb;

class LookForm : public Form {
 public:
  LookForm() : Form("LookForm") {
    SetClientSize(6000, 3000);
    Command1.Move(120, 120, 1500, 420);
    Command1.SetCaption("実行");
    Option1.Move(120, 720, 2400, 300);
    Option1.SetCaption("三重県の流量公式使用");
    Check1.Move(120, 1140, 2400, 300);
    Check1.SetCaption("使用する");
    Label1.Move(120, 1560, 2400, 300);
    Label1.SetCaption("三角形単位図法");
    Text1.Move(3000, 120, 1500, 300);
  }
  CommandButton Command1{*this, "Command1"};
  OptionButton Option1{*this, "Option1"};
  CheckBox Check1{*this, "Check1"};
  Label Label1{*this, "Label1"};
  TextBox Text1{*this, "Text1"};
};
FormRef<LookForm> Look;

QImage Shot(Control& c) { return c.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Pixels where two pictures of a control differ.
int Differing(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// A dotted line: a row where the focus changed pixels on and off a good many times.
bool HasDottedRow(const QImage& focused, const QImage& plain) {
  for (int y = 0; y < focused.height(); ++y) {
    int changes = 0;
    bool before = false;
    for (int x = 0; x < focused.width(); ++x) {
      const bool here = focused.pixel(x, y) != plain.pixel(x, y);
      changes += here != before;
      before = here;
    }
    if (changes >= 16) return true;
  }
  return false;
}

class DisplayLook : public ::testing::Test {
 protected:
  ScreenDriver ui;
  LookForm& f = ui.Show(Look);
};

// Focus moved by code shows the dotted frame on buttons, options and check boxes.
TEST_F(DisplayLook, FocusSetByCodeShowsTheFocusFrame) {
  for (Control* c : std::initializer_list<Control*>{&f.Command1, &f.Option1, &f.Check1}) {
    SCOPED_TRACE(c->Name());
    f.Text1.SetFocus();
    ui.Settle();
    const QImage plain = Shot(*c);
    c->SetFocus();
    ui.Settle();
    ASSERT_TRUE(c->Widget()->hasFocus());
    const QImage focused = Shot(*c);
    EXPECT_GT(Differing(plain, focused), 20);
    EXPECT_TRUE(HasDottedRow(focused, plain));
  }
}

// Colours set on a control are its enabled look; disabled, its text is the system's grey.
TEST_F(DisplayLook, ADisabledControlKeepsTheGreyTextWhateverItsColour) {
  const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
  const QColor red(255, 0, 0);
  for (Control* c : std::initializer_list<Control*>{&f.Command1, &f.Option1, &f.Check1, &f.Label1}) {
    SCOPED_TRACE(c->Name());
    c->SetForeColor(vbRed);
    c->SetEnabled(true);
    const auto reddish = [&](const QImage& img) {
      int n = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
          const QColor p = img.pixelColor(x, y);
          n += p.red() > 160 && p.green() < 90 && p.blue() < 90;
        }
      return n;
    };
    EXPECT_GT(reddish(Shot(*c)), 5);
    c->SetEnabled(false);
    EXPECT_EQ(c->Widget()->palette().color(QPalette::Disabled, QPalette::WindowText), grey);
    EXPECT_EQ(c->Widget()->palette().color(QPalette::Disabled, QPalette::ButtonText),
              QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
    EXPECT_EQ(reddish(Shot(*c)), 0);
    EXPECT_NE(grey, red);
  }
}

}  // namespace
