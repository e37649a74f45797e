/*
 * Sets formulas with fractions and roots by measuring each text on the print target and then
 * placing texts, bars and root signs at computed positions. Measuring uses the target's current
 * font, so the font size must be set before any width or height is taken. Vertical offsets are
 * mostly fractions of h, the height of "=", so the layout grows with the font, while the
 * horizontal gaps are fixed. Each formula leaves the x just after itself in PrintGraphWidth, and
 * two also leave a y in PrintGraphHeight; ComputeGraphInitialLimits uses these names for panel
 * sizes, so take the values before either is set again.
 */
#include "print/print_formulas.h"

#include <algorithm>

#include "platform/runtime/vb.h"
#include "print/print_primitives.h"
#include "print/print_text.h"

namespace print {

using namespace model;

namespace {

vb::Single Width(pagemodel::PrintTarget& t, const vb::String& s) { return static_cast<vb::Single>(t.TextWidth(s)); }

// Blanks to take off for the raised parts: per "^^" or "**" part (three of each at most), the
// smallest even count not below a third of the part's length up to the next blank.
vb::Long RaisedAllowanceBlanks(const vb::String& text) {
  vb::Long blanks = 0;
  for (const char* marker : {"^^", "**"}) {
    vb::Long start = 1;
    for (int n = 0; n < 3; ++n) {
      const vb::Long at = vb::InStr(start, text, marker);
      if (at == 0) break;
      // The part is measured from the first single marker character, up to the next blank or the
      // end of the text.
      const vb::Long first = vb::InStr(start, text, std::string(1, marker[0]));
      const vb::Long blank = vb::InStr(first, text, " ");
      const vb::Long k = blank > 0 ? blank - first : vb::Len(text) - first + 1;
      // The added 0.5 makes a tie that CLng rounds to the even number. In "A^^2 + B" the part
      // "^^2" has length 3, giving 1.5 and so 2 blanks; a part of length 7 gives 2.5 and also 2,
      // and one shorter than 3 gives none.
      blanks += vb::CLng(vb::Int(static_cast<vb::Double>(k) / 3) + 0.5);
      start = at + 2;
    }
  }
  return blanks;
}

vb::Single Allowance(pagemodel::PrintTarget& t, const vb::String& text) {
  const vb::Long blanks = RaisedAllowanceBlanks(text);
  return blanks > 0 ? Width(t, vb::Space(blanks)) : 0.0f;
}

vb::Single EqualsHeight(pagemodel::PrintTarget& t) { return static_cast<vb::Single>(t.TextHeight("=")); }

void Piece(vb::Single x, vb::Single y, const vb::String& text, vb::Single size) {
  PrintRichTextAt(x, y, 0, text, 0, size, 0);
}

void Bar(vb::Single x1, vb::Single y, vb::Single x2, vb::Long colour) { PrintLine(x1, y, x2, y, PrintPenWidth, 0, colour); }

// The root sign from A: a short rise, the long stroke down, the rise of H twips, the overline.
// Returns the x where the overline ends.
vb::Single RootSign(vb::Single ax, vb::Single ay, vb::Single riseTwips, vb::Single extraRiseMm, vb::Single overline,
                    vb::Long colour) {
  // The three short strokes together move 150 twips, about 2.65 mm, to the right before the
  // overline begins. Callers therefore start the sign left of the text it covers.
  const vb::Single w = 2 * PrintPenWidth;
  const vb::Single step = 50 * MmPerTwip;
  vb::Single x = ax, y = ay;
  auto stroke = [&](vb::Single dx, vb::Single dy) {
    PrintLine(x, y, x + dx, y + dy, w, 0, colour);
    x += dx;
    y += dy;
  };
  // y grows downwards, so negative steps rise. The overline ends up 180 twips below the start,
  // less the rise: a rise of 450 puts it 270 twips above the starting y.
  stroke(step, -20 * MmPerTwip);
  stroke(step, 200 * MmPerTwip);
  stroke(step, -riseTwips * MmPerTwip - extraRiseMm);
  stroke(overline, 0);
  return x;
}

}  // namespace

vb::Single ReducedTextWidth(pagemodel::PrintTarget& target, const vb::String& text) {
  // Both terms depend on the font set on the target, so a width taken before a change of size does
  // not fit the text printed after it.
  return Width(target, text) - Allowance(target, text);
}

void PrintFractionFormula(pagemodel::PrintTarget& target, vb::Single x, vb::Single y, const vb::String& lhs,
                          const vb::String& numerator, const vb::String& denominator, vb::Single size) {
  // A size of 0 or less leaves the target's font as it is for measuring.
  if (size > 0) target.SetFontSize(MmToPrintFontSize(size));
  const vb::Single h = EqualsHeight(target);
  const vb::Single wN = ReducedTextWidth(target, numerator), wD = ReducedTextWidth(target, denominator);
  const vb::Single denominatorRaised = Allowance(target, denominator);
  // The bar extends 1 mm beyond the wider text on either side. With widths 10 and 14 it is 16
  // long, the numerator starts 3 mm in and the denominator 1 mm in.
  const vb::Single L = (wN > wD ? wN : wD) + 2;
  const vb::Single x0 = x + Width(target, lhs) + 1;
  Piece(x, y, lhs, size);
  Bar(x0, y - 0.55f * h, x0 + L, CurveColours(6));
  // A denominator with raised parts sits 0.1 h lower, leaving room for them under the bar.
  Piece(x0 + (L - wD) / 2, denominatorRaised != 0 ? y + 0.6f * h : y + h / 2, denominator, size);
  Piece(x0 + (L - wN) / 2, y - h / 2, numerator, size);
  PrintGraphWidth = x0 + L + 1;
}

void PrintTwoFractionFormula(pagemodel::PrintTarget& target, vb::Single x, vb::Single y, const vb::String& lhs,
                             const vb::String& upperNumerator, const vb::String& upperDenominator,
                             const vb::String& upperBefore, const vb::String& upperAfter,
                             const vb::String& lowerNumerator, const vb::String& lowerDenominator,
                             const vb::String& lowerBefore, const vb::String& lowerAfter, vb::Single size) {
  target.SetFontSize(MmToPrintFontSize(size));
  const vb::Single h = EqualsHeight(target);
  const vb::Single nw1 = Width(target, upperNumerator), dw1 = ReducedTextWidth(target, upperDenominator);
  const vb::Single nw2 = Width(target, lowerNumerator), dw2 = ReducedTextWidth(target, lowerDenominator);
  const vb::Single ub = Width(target, upperBefore), ua = Width(target, upperAfter);
  const vb::Single lb = Width(target, lowerBefore), la = Width(target, lowerAfter);
  const vb::Single bar1 = std::max(nw1, dw1) + 1, bar2 = std::max(nw2, dw2) + 1;
  // U and V are the full widths of the upper and lower lines, and the main bar spans the wider one
  // plus 1 mm. With U 30 and V 20 the bar is 31, and the lines start 0.5 and 5.5 mm in.
  const vb::Single U = ub + bar1 + ua + 1, V = lb + bar2 + la + 1, B = std::max(U, V) + 1;
  const vb::Single x0 = x + Width(target, lhs) + 1;
  const vb::Long colour = CurveColours(6);

  Piece(x, y + 0.7f * h, lhs, size);
  Bar(x0, y + h / 5, x0 + B, colour);

  // One line of the big fraction: before · N/D · after, starting at xs on the line y.
  auto line = [&](vb::Single xs, vb::Single yLine, const vb::String& before, const vb::String& num,
                  const vb::String& den, const vb::String& after, vb::Single wBefore, vb::Single wNum, vb::Single wDen,
                  vb::Single bar) {
    Piece(xs, yLine + h / 2, before, size);
    const vb::Single xf = xs + wBefore + 1;
    // An empty denominator means no small bar: the numerator is then printed alone as a plain
    // term, still centred in the width reserved for it.
    if (!den.empty()) {
      Bar(xf, yLine, xf + bar, colour);
      Piece(xf + (bar - wNum) / 2, yLine + 0.1f * h, num, size);
      Piece(xf + (bar - wDen) / 2, yLine + 1.1f * h, den, size);
    } else {
      Piece(xf + (bar - wNum) / 2, yLine + h, num, size);
    }
    Piece(xf + bar, yLine + h / 2, after, size);
  };
  line(x0 + (B - U) / 2, y - h, upperBefore, upperNumerator, upperDenominator, upperAfter, ub, nw1, dw1, bar1);
  line(x0 + (B - V) / 2, y + 1.3f * h, lowerBefore, lowerNumerator, lowerDenominator, lowerAfter, lb, nw2, dw2, bar2);

  PrintGraphWidth = x0 + B + 1;
  // This is the y at which the left-hand side was printed, so text placed there continues on its
  // line.
  PrintGraphHeight = y + 0.7f * h;
}

void PrintRootFormula(pagemodel::PrintTarget& target, vb::Single x, vb::Single y, const vb::String& lhs,
                      const vb::String& radicand, const vb::String& denominator, vb::Single size, vb::Integer mode) {
  if (size > 0) target.SetFontSize(MmToPrintFontSize(size));
  const bool overFraction = mode == 2;
  const vb::Single h = EqualsHeight(target);
  const vb::Single wR = ReducedTextWidth(target, radicand);
  const vb::Single wD = overFraction ? ReducedTextWidth(target, denominator) : 0.0f;
  const vb::Single x0 = x + Width(target, lhs) + 1;
  // Without a fraction the overline starts about 1.65 mm after x0, just ahead of the radicand at 2
  // mm. A radicand 10 mm wide gets an overline of 12, and PrintGraphWidth becomes about x0 +
  // 14.65.
  vb::Single L = wR + 2, rx = x0 + 2, ry = y;
  if (overFraction) {
    L = (wD > wR ? wD : wR) + 2;
    rx = x0 + (L - wR) / 2;
    ry = y - h / 2;
  }
  Piece(x, y, lhs, size);
  const vb::Long colour = CurveColours(6);
  // Over a fraction the sign starts further left and rises higher, so that the overline begins
  // near the left end of the bar and passes above the numerator.
  const vb::Single end = overFraction ? RootSign(x0 - 2.5f, y - h / 2, 450, 0, L, colour)
                                      : RootSign(x0 - 1, y - h / 2 - h / 3, 250, 0, L, colour);
  if (overFraction) {
    Bar(x0, y - h / 2, x0 + L, colour);
    Piece(x0 + (L - wD) / 2, y + h / 2 + 0.5f, denominator, size);
  }
  Piece(rx, ry, radicand, size);
  PrintGraphWidth = end + 1;
}

void PrintThreeBarFormula(pagemodel::PrintTarget& target, vb::Single x, vb::Single y, const vb::String& lhs,
                          vb::String& factor, const vb::String& radicand, const vb::String& smallDenominator,
                          const vb::String& smallNumerator, const vb::String& middle, const vb::String& tail,
                          const vb::String& lowerNumerator, const vb::String& lowerDenominator, vb::Single size,
                          vb::Integer rootHeightFlag, vb::Integer layoutFlag) {
  target.SetFontSize(MmToPrintFontSize(size));
  // An empty factor becomes a blank in the caller's string too. The later test for " " thus covers
  // both an empty and a blank factor.
  if (factor.empty()) factor = " ";
  const vb::Single h = EqualsHeight(target);
  const vb::Single f = Width(target, factor), r = ReducedTextWidth(target, radicand);
  // Halved because these two texts are printed at half the size while the font is set to the full
  // one.
  const vb::Single s1 = Width(target, smallDenominator) / 2, s2 = Width(target, smallNumerator) / 2;
  const vb::Single a1 = Width(target, middle), a2 = Width(target, tail);
  const vb::Single wn = Width(target, lowerNumerator), wd = Width(target, lowerDenominator);
  const vb::Single bs = std::max(s1, s2) + 1;
  const vb::Single x0 = x + ReducedTextWidth(target, lhs) + 1;
  const vb::Single yb = layoutFlag == 1 ? y - h / 2 : y + 4;
  const bool small = !smallDenominator.empty();

  Piece(x0, yb + h / 2, factor, size);
  Piece(x0 + f + 3, yb + h / 2, radicand, size);
  // The small fraction starts after the factor, a 3 mm gap for the root sign, the radicand and 1
  // mm more. The overline is then lengthened to cover the fraction and the middle text as well.
  const vb::Single xs = x0 + f + r + 4;
  vb::Single overline = r + 1;
  if (small) {
    Bar(xs, yb, xs + bs, 0);
    Piece(xs + bs, yb + h / 2, middle, size);
    overline = r + bs + a1 + 3;
  }
  // Without a small fraction a blank factor takes no room in front of the tail, so its width is
  // left out here.
  if (!small && !tail.empty() && factor == " ") {
    Piece(x0 + r + a1 + 7 + bs, yb + h / 2, tail, size);
  } else if (!tail.empty()) {
    Piece(x0 + f + r + a1 + 7 + bs, yb + h / 2, tail, size);
  }
  // A tail takes precedence over rootHeightFlag: the flag chooses between 250 and 800 only when
  // the tail is empty.
  const vb::Single rise = !tail.empty() ? 210.0f : rootHeightFlag == 1 ? 250.0f : 800.0f;
  RootSign(x0 + f, yb - h / 3, rise, small ? 1.0f : 0.0f, overline, 0);
  // T is the length of the main bar. With a factor of 2, a radicand of 10 and no tail it is 18; a
  // small fraction of 4 and a middle text of 6 make it 28.
  vb::Single T = f + r + a2 + 6;
  if (small) {
    Piece(xs + (bs - s1) / 2, yb + 0.6f * h, smallDenominator, size / 2);
    Piece(xs + (bs - s2) / 2, yb - h / 4, smallNumerator, size / 2);
    T = f + r + bs + a1 + a2 + 6;
  }
  Piece(x, y + 0.8f * h, lhs, size);
  Bar(x0, y + h / 5, x0 + T, 0);

  const vb::Single yd = layoutFlag == 1 ? y + 5 + h / 2 : y + h / 3;
  if (!lowerDenominator.empty()) {
    // The lower fraction is centred under the main bar with a bar of its own; without a
    // denominator the numerator alone is centred there.
    const vb::Single bl = std::max(wn, wd) + 2;
    const vb::Single xb = x0 + (T - bl) / 2;
    Bar(xb, yd - h / 2, xb + bl, 0);
    Piece(xb + (bl - wd) / 2, yd + h / 2, lowerDenominator, size);
    Piece(xb + (bl - wn) / 2, yd - h / 2, lowerNumerator, size);
  } else {
    Piece(x0 + (T - wn) / 2, yd - h / 2, lowerNumerator, size);
  }
  PrintGraphWidth = x0 + T + 1;
  // The y of the left-hand side is 0.8 h below y, so neither value returned here is exactly that
  // line.
  PrintGraphHeight = layoutFlag == 2 && rootHeightFlag == 1 && !tail.empty() ? y + 0.7f * h : y - 0.09f * h;
}

}  // namespace print
