#include "ui/common/intensity_formula_marks.h"

namespace ui {

using vb::Single;

void DrawIntensityFormulas(vb::Frame& frame, vb::ControlArray<vb::Label>& texts, vb::ControlArray<vb::Line>& lines,
                           const Single xs[3], Single top) {
  // The three intensity formulas as printed: the fraction bar on the middle of the option's line,
  // "a" above it, the denominator below it clear of the bar, each "n/m" above and right of its base.
  int label = 0, line = 0;
  auto text = [&](const vb::String& caption, Single x, Single y, Single size) {
    vb::Label& l = texts.Load(label++, frame);
    l.SetBackStyle(vb::vbTransparent);
    l.SetFontSize(size);
    l.SetAutoSize(true);
    l.SetCaption(caption);
    l.Move(x, y);
    return l.Width();
  };
  auto rule = [&](Single x1, Single y1, Single x2, Single y2) {
    lines.Load(line++, frame).SetPoints(x1, y1, x2, y2);
  };
  const Single bar = top + 135;          // the middle of the option's caption
  const Single below = bar + 75;         // the denominator's line
  const Single raised = bar + 30;        // the exponent's line: its baseline half a line up
  const Single gap = 30;                 // the bar's overhang either side
  auto fraction = [&](Single x, Single denominatorWidth) {
    rule(x, bar, x + denominatorWidth + 2 * gap, bar);
    vb::Label& a = texts.Load(label++, frame);
    a.SetBackStyle(vb::vbTransparent);
    a.SetFontSize(9);
    a.SetAutoSize(true);
    a.SetCaption("a");
    a.Move(x + gap + (denominatorWidth - a.Width()) / 2, bar - 210);
  };
  // 一般基準: a / (t^(n/m) + b)
  {
    Single x = xs[0] + gap;
    x += text("t", x, below, 9) + 15;
    x += text("n/m", x, raised, 6) + 30;
    x += text("+ b", x, below, 9);
    fraction(xs[0], x - xs[0] - gap);
  }
  // 長野県基準: a / (t + b)^(n/m)
  {
    Single x = xs[1] + gap;
    x += text("(t + b)", x, below, 9) + 15;
    x += text("n/m", x, raised, 6);
    fraction(xs[1], x - xs[1] - gap);
  }
  // 近畿地方整備局基準: a / (√t + b)^(n/m), the radical's bar over the t and under the fraction bar
  {
    Single x = xs[2] + gap;
    x += text("(", x, below, 9) + 15;
    const Single root = x;
    x += 150;
    const Single t = text("t", x, below, 9);
    const Single over = below + 15, foot = below + 165;
    rule(root, below + 105, root + 45, below + 75);
    rule(root + 45, below + 75, root + 90, foot);
    rule(root + 90, foot, root + 135, over);
    rule(root + 135, over, x + t + 15, over);
    x += t + 45;
    x += text("+ b)", x, below, 9) + 15;
    x += text("n/m", x, raised, 6);
    fraction(xs[2], x - xs[2] - gap);
  }
}

}  // namespace ui
