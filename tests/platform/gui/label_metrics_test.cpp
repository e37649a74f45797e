// Raised parts of captions and captions laid out by their blanks, measured on the display as drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLabel>
#include <QStringList>

#include "platform/forms/label_metrics.h"
#include "platform/forms/qt_support.h"
#include "platform/forms/screen_driver.h"
#include "platform/forms/vbforms.h"
#include "platform/gui/ink.h"

namespace {

using namespace vb;

class UnitsForm : public Form {
 public:
  UnitsForm() : Form("UnitsForm") { SetClientSize(9000, 3600); }
  Label Base{*this, "Base"};
  Label Raised{*this, "Raised"};
  Label Probe{*this, "Probe"};
};
FormRef<UnitsForm> Units;

bool InkColumn(const inktest::Drawn& d, int x, const QRect& rows) {
  for (int y = rows.top(); y <= rows.bottom(); ++y)
    if (d.Changed(x, y)) return true;
  return false;
}

// The raised digit stands in the blank after its base text: right of that text's ink, left of the
// next character's, its foot above the base text's baseline, in whatever font, border and
// alignment the caption has (designed offsets put it on the m or past the bracket).
TEST(RaisedPart, StandsInTheBlankAfterItsBaseAboveTheBaseline) {
  const struct {
    const char *caption, *before, *digit;
    Integer alignment, border;
    const char* font;
    Single size;
  } cases[] = {
      {"流量(m /s)", "流量(m", "3", vbCenter, 0, "ＭＳ ゴシック", 9},
      {" 単位堆砂量  Vt(m /ha･年)", " 単位堆砂量  Vt(m", "3", vbLeftJustify, 1, "ＭＳ ゴシック", 9},
      {"単位堆砂量(Vt(m /ha･年))と集水域内面積A(ha)", "単位堆砂量(Vt(m", "3", vbLeftJustify, 0, "ＭＳ Ｐゴシック", 9},
      {"QD=10 ･K1･K2･K3･K4", "QD=10", "3", vbLeftJustify, 0, "ＭＳ Ｐゴシック", 9},
      {"　g:重力の加速度(m/s )", "　g:重力の加速度(m/s", "2", vbRightJustify, 0, "ＭＳ Ｐゴシック", 9},
      {"浸透量  (m /s)", "浸透量  (m", "3", vbCenter, 1, "ＭＳ ゴシック", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    ScreenDriver ui;
    UnitsForm& f = ui.Show(Units);
    for (Label* l : {&f.Base, &f.Probe}) {
      l->SetFontName(c.font);
      l->SetFontSize(c.size);
    }
    f.Base.SetAlignment(c.alignment);
    f.Base.SetBorderStyle(c.border);
    f.Base.SetCaption(c.caption);
    f.Base.Move(600, 600, 4800, 360);
    f.Probe.SetCaption(c.before);
    f.Probe.Move(600, 2400, 4800, 360);
    PlaceRaised(f.Raised, c.digit, f.Base, c.before);
    EXPECT_EQ(f.Base.Caption(), c.caption);

    const QRect raised = inktest::InkOf(f.Raised);
    const int beforeWidth = inktest::InkOf(f.Probe).width();
    ASSERT_FALSE(raised.isEmpty());
    f.Raised.SetVisible(false);
    const inktest::Drawn base = inktest::DrawnBy(f.Base);
    // Inside the border, clear of its inner line.
    const QRect text = f.Base.Widget()->contentsRect().translated(f.Base.Widget()->pos()).adjusted(1, 1, -1, -1);
    int left = text.left();
    while (left <= text.right() && !InkColumn(base, left, text)) ++left;
    // The end of the base text's ink: its measured width from the first ink, to the end of the
    // run of ink columns there (antialiasing may add one).
    int end = left + beforeWidth - 2;
    while (end < text.right() && InkColumn(base, end + 1, text)) ++end;
    int next = end + 1;
    while (next <= text.right() && !InkColumn(base, next, text)) ++next;
    int baseline = text.top();
    for (int x = end - 1; x <= end; ++x)
      for (int y = text.top(); y <= text.bottom(); ++y)
        if (base.Changed(x, y)) baseline = std::max(baseline, y);
    EXPECT_GT(raised.left(), end) << "on the base text";
    EXPECT_LT(raised.right(), next) << "on the text after the blank";
    EXPECT_LT(raised.bottom(), baseline) << "not raised";
    EXPECT_GE(raised.top(), text.top()) << "above the line";
  }
}

// Lines break at blanks only, as the captions that lay themselves out by their blanks expect: a
// vertical caption by a grid reads down in order, a note keeps its words whole.
TEST(WrapAtBlanks, BreaksAtBlanksOnly) {
  const struct {
    const char* caption;
    Single width;
    std::vector<std::string> lines;
  } cases[] = {
      {"        集水   域内   面積   A(ha)", 520, {"", "集水", "域内", "面積", "A(ha)"}},
      {"　   年      目", 380, {"　", "年", "目"}},
      {"データ配列                　名称、流量数、ピッチ、    (継続時間-流量)、()の    流量数繰り返し", 2760,
       {"データ配列", "　名称、流量数、ピッチ、", "(継続時間-流量)、()の", "流量数繰り返し"}},
      {"流量数繰り返し", 600, {"流量数", "繰り返", "し"}},  // a word wider than the label
      {"Vt A(ha)", 2000, {"Vt A(ha)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    ScreenDriver ui;
    UnitsForm& f = ui.Show(Units);
    f.Base.SetFontName("ＭＳ ゴシック");
    f.Base.SetFontSize(9);
    f.Base.SetWordWrap(true);
    f.Base.SetCaption(c.caption);
    f.Base.Move(600, 600, c.width, 2400);
    WrapAtBlanks(f.Base);
    EXPECT_EQ(f.Base.Caption(), c.caption);
    std::vector<std::string> lines;
    for (const QString& l : static_cast<QLabel*>(f.Base.Widget())->text().split('\n')) lines.push_back(S(l));
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
