#pragma once
// A document that uses every kind of operation the reports draw: texts in every alignment the
// system uses, Japanese and ASCII, lines of every style, circles, arcs, ellipses, polygons and
// polylines, rotated texts, portrait and landscape pages. Shared by the page-model and the Qt
// tests so that both draw exactly the same calls.
#include <string>

#include "platform/pagemodel/print_target.h"

namespace sample {

// Places a text by the system's alignment codes (3 x vertical + horizontal; 9 centres in a box).
inline void TextAt(pagemodel::PrintTarget& t, double x, double y, const std::string& text, int code,
                   double boxWidth = 0) {
  const double w = t.TextWidth(text), h = t.TextHeight(text);
  double left = x, top = y;
  if (code == 9) {
    left = x + (boxWidth - w) / 2;
    top = y - h;
  } else if (code >= 0 && code <= 8) {
    const int horizontal = code % 3, vertical = code / 3;
    left = x - w * horizontal / 2.0;
    top = vertical == 0 ? y - h : vertical == 1 ? y - h / 2 : y;
  }
  t.SetCurrentX(left);
  t.SetCurrentY(top);
  t.Text(text);
}

inline void DrawSampleDocument(pagemodel::PrintTarget& t) {
  using pagemodel::Colour;
  t.SetPaperSize(pagemodel::kPaperA4);
  t.SetOrientation(pagemodel::PageOrientation::Portrait);
  t.SetMarginTop(25);
  t.SetMarginBottom(20);
  t.SetMarginLeft(25);
  t.SetMarginRight(20);
  t.StartDoc();
  t.SetHeaderFontName("ＭＳ ゴシック");
  t.SetHeaderFontSize(4.0 / 0.35278 * 0.926);
  t.SetFooter("||%d");
  t.SetFontName("ＭＳ ゴシック");
  t.SetFontSize(4.0 / 0.35278 * 0.926);

  // Page 1: texts.
  t.SetTextColor(Colour::Qb(9));
  TextAt(t, 105, 30, "洪水調節計算書", 7);
  t.SetTextColor(Colour::Qb(0));
  const char* labels[] = {"左下 BL", "中下 BC", "右下 BR", "左中 ML", "中央 MC",
                          "右中 MR", "左上 TL", "中上 TC", "右上 TR", "枠中 box"};
  for (int code = 0; code <= 9; ++code) {
    const double y = 50 + code * 12;
    t.SetPenColor(Colour::Qb(8));
    t.SetPenWidth(0);
    t.SetPenStyle(0);
    t.Line(95, y, 115, y);
    t.Line(105, y - 4, 105, y + 4);
    TextAt(t, code == 9 ? 80 : 105, y, labels[code], code, 50);
  }
  t.SetFontName("ＭＳ 明朝");
  TextAt(t, 25, 180, "Q = 1/360 × f × r × A  (m3/s)", 0);
  t.SetFontName("ＭＳ Ｐゴシック");
  TextAt(t, 25, 190, "ﾃﾞｰﾀﾌｧｲﾙ 半角カナ", 0);
  t.SetFontName("ＭＳ ゴシック");
  t.SetFontBold(true);
  TextAt(t, 25, 200, "太字 Bold", 0);
  t.SetFontBold(false);
  t.SetFontUnderline(true);
  TextAt(t, 80, 200, "下線 Under", 0);
  t.SetFontUnderline(false);
  t.SetTextColor(Colour::Qb(12));
  TextAt(t, 130, 200, "Over", 0);
  t.SetTextColor(Colour::Qb(0));
  // Lines of every style and two widths.
  for (int style = 0; style <= 4; ++style) {
    const double y = 215 + style * 6;
    t.SetPenColor(Colour::Qb(style == 0 ? 0 : 9));
    t.SetPenWidth(0.5);
    t.SetPenStyle(style);
    t.Line(25, y, 100, y);
    t.SetPenWidth(0.1);
    t.Line(110, y, 185, y);
  }
  t.SetPenStyle(0);
  t.SetPenColor(Colour::Qb(0));

  // Page 2: landscape, shapes.
  t.SetOrientation(pagemodel::PageOrientation::Landscape);
  t.NewPage();
  TextAt(t, 148.5, 20, "図形 Shapes", 7);
  t.SetPenWidth(0.3);
  t.SetBrushStyle(1);
  t.Circle(50, 60, 20, 0, 6.28);          // full circle
  t.Circle(110, 60, 20, 0, 3.14159);      // upper half arc
  t.Circle(170, 60, 20, -0.5, -2.0);      // pie
  t.SetBrushColor(Colour::Qb(12));
  t.SetBrushStyle(0);
  t.SetPenWidth(0);
  t.Circle(230, 60, 10, 0, 6.28);         // solid disc
  t.SetBrushStyle(1);
  t.SetPenWidth(0.3);
  t.Ellipse(30, 100, 90, 130, 0, 6.28);
  t.Ellipse(110, 100, 170, 130, 1.0, 4.0);
  t.SetBrushColor(Colour::Qb(10));
  t.SetBrushStyle(0);
  t.Rectangle(190, 100, 240, 130);
  t.SetBrushStyle(5);
  t.SetBrushColor(Colour::Qb(1));
  t.Rectangle(250, 100, 280, 130);
  t.SetPenColor(Colour::Qb(0));
  t.SetBrushColor(Colour::Qb(11));
  t.SetBrushStyle(0);
  t.Polygon("567 8505,1701 8505,1701 9639,567 9639", pagemodel::CoordUnit::Twips);  // 10..30 mm
  t.SetBrushStyle(1);
  t.Polygon("50 150,80 150,90 170,40 170");
  t.SetPenColor(Colour::Qb(4));
  t.SetPenStyle(2);
  t.Polyline("100 170,120 150,140 170,160 150,180 170");
  t.SetPenStyle(0);
  t.SetPenColor(Colour::Qb(0));
  t.SetTextAngle(-900);
  TextAt(t, 200, 145, "縦書き -90°", 6);
  t.SetTextAngle(450);
  TextAt(t, 230, 180, "斜め 45°", 0);
  t.SetTextAngle(0);

  // Page 3: portrait again, a table-like block.
  t.SetOrientation(pagemodel::PageOrientation::Portrait);
  t.NewPage();
  for (int r = 0; r < 10; ++r) {
    const double y = 40 + r * 5;
    t.Line(25, y, 185, y);
    TextAt(t, 30, y + 4.5, "No." + std::to_string(r + 1), 0);
    TextAt(t, 180, y + 4.5, std::to_string((r + 1) * 12.5).substr(0, 5), 2);
  }
  t.EndDoc();
}

}  // namespace sample
