// How controls look on the display: focus frames, the disabled look, title bars and boxes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include "platform/dialogs/msgbox_window.h"
#include "platform/forms/caption_bar.h"
#include "platform/forms/control_bridge.h"
#include "platform/forms/qt_support.h"
#include "platform/forms/screen_driver.h"
#include "platform/forms/vbforms.h"
#include "print_test_util.h"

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

namespace {

// The title bar of each kind of screen: the buttons it has and who draws them.
TEST(DisplayLookTitleBar, HasTheButtonsOfTheScreenOnly) {
  struct Case {
    const char* what;
    Integer border;
    bool controlBox, minButton, maxButton, modal;
    bool own, close, minimize, maximize;
  };
  const Case cases[] = {
      {"main window", vbSizable, true, true, true, false, false, true, true, true},
      {"fixed dialog", vbFixedDialog, true, true, true, false, true, true, false, false},
      {"fixed single, no maximise", vbFixedSingle, true, true, false, false, true, true, true, false},
      {"no control box", vbFixedSingle, false, true, true, false, true, false, false, false},
      {"modal sizable", vbSizable, true, true, true, true, true, true, false, true},
      {"modal fixed", vbFixedSingle, true, true, false, true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenDriver ui;
    FormRef<LookForm> screen;
    screen->SetBorderStyle(c.border);
    screen->SetControlBox(c.controlBox);
    screen->SetMinButton(c.minButton);
    screen->SetMaxButton(c.maxButton);
    const Single width = screen->Width(), height = screen->Height();
    const auto check = [&](LookForm& f) {
      // The frame allowance stays what it was, whoever draws the frame.
      EXPECT_EQ(f.Width(), width);
      EXPECT_EQ(f.Height(), height);
      EXPECT_EQ(f.Width() - f.ScaleWidth(), 120);
      detail::CaptionBar* bar = detail::CaptionBarOf(f.Window());
      ASSERT_EQ(bar != nullptr, c.own);
      const bool frameless = f.Window()->windowFlags() & Qt::FramelessWindowHint;
      EXPECT_EQ(frameless, c.own);
      if (bar) {
        EXPECT_EQ(bar->Buttons().close, c.close);
        EXPECT_EQ(bar->Buttons().minimize, c.minimize);
        EXPECT_EQ(bar->Buttons().maximize, c.maximize);
        EXPECT_EQ(!bar->ButtonRect('x').isNull(), c.close);
        EXPECT_EQ(!bar->ButtonRect('_').isNull(), c.minimize);
        EXPECT_EQ(!bar->ButtonRect('M').isNull(), c.maximize);
        EXPECT_TRUE(bar->isVisible());
        // The client area starts below our title bar.
        EXPECT_EQ(f.ClientWidget()->geometry().top(), bar->geometry().bottom() + 1);
      } else {
        EXPECT_TRUE(f.Window()->windowFlags() & Qt::WindowMinimizeButtonHint);
      }
      if (QGuiApplication::platformName() != QLatin1String("offscreen") && c.own) {
        // The window manager draws no title bar of its own on it.
        const QString id = QString::number(f.Window()->winId());
        const QString hints = QString::fromStdString(
            printtest::Run("xprop -id " + id.toStdString() + " _MOTIF_WM_HINTS 2>/dev/null"));
        // Motif hints: flags, functions, decorations, ...; the decorations flag set and none asked.
        const QStringList fields = hints.section(QLatin1Char('='), 1).split(QLatin1Char(','));
        ASSERT_GE(fields.size(), 3) << hints.toStdString();
        EXPECT_TRUE(fields[0].trimmed().toUInt(nullptr, 16) & 2) << hints.toStdString();
        EXPECT_EQ(fields[2].trimmed().toUInt(nullptr, 16), 0u) << hints.toStdString();
      }
    };
    if (c.modal) {
      bool ran = false;
      ui.ShowModal<LookForm>(screen, [&](LookForm& f) {
        ran = true;
        check(f);
        f.Unload();
      });
      EXPECT_TRUE(ran);
    } else {
      check(ui.Show(screen));
    }
  }
}

// Message boxes in the Japanese Windows form.
TEST(DisplayLookMessageBox, JapaneseButtonsLeftTextAndOnlyAClosebox) {
  struct Case {
    Integer style;
    std::vector<std::pair<Integer, const char*>> buttons;
    bool close;
  };
  const Case cases[] = {
      {vbYesNo + vbQuestion, {{vbYes, "はい(&Y)"}, {vbNo, "いいえ(&N)"}}, false},
      {vbOKCancel, {{vbOK, "OK"}, {vbCancel, "キャンセル"}}, true},
      {vbOKOnly + vbCritical, {{vbOK, "OK"}}, true},
      {vbYesNoCancel, {{vbYes, "はい(&Y)"}, {vbNo, "いいえ(&N)"}, {vbCancel, "キャンセル"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    auto box = detail::MakeMessageBox("一行目\r\n二行目は長い説明の文です", c.style, "タイトル", nullptr);
    std::vector<QAbstractButton*> order;
    for (const auto& [answer, text] : c.buttons) {
      QAbstractButton* b = detail::MessageBoxButton(*box, answer);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->text().toStdString(), text);
      order.push_back(b);
    }
    EXPECT_EQ(box->buttons().size(), static_cast<qsizetype>(c.buttons.size()));
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
    detail::CaptionBar* bar = detail::CaptionBarOf(box.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Buttons().close, c.close);
    EXPECT_FALSE(bar->Buttons().minimize);
    EXPECT_FALSE(bar->Buttons().maximize);
    box->show();
    detail::WaitForWindow(box.get(), false);
    // Buttons left to right in the Windows order, the title and text clear of our title bar.
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LT(order[i - 1]->x(), order[i]->x());
    EXPECT_GE(label->mapTo(box.get(), QPoint(0, 0)).y(), bar->geometry().bottom());
    QApplication::processEvents();
    if (const QByteArray dir = qgetenv("TARVO_SCREENSHOT_DIR"); !dir.isEmpty() && box->screen())
      box->screen()->grabWindow(0, box->x(), box->y(), box->width(), box->height())
          .save(QString::fromLocal8Bit(dir) + QStringLiteral("/msgbox_%1.png").arg(c.style));
    box->hide();
  }
  // Qt's own dialogs are in Japanese.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "キャンセル");
}

}  // namespace
