/*
 * Exercises the print target through RecordingTarget, which keeps drawing calls as DrawOp entries
 * on the current page, so that results can be inspected without a printer. Setters change pen,
 * brush, font, margins and position; a drawing call then stores the settings in force at that
 * moment, and text also moves the current position by its measured width. StartDoc has to come
 * before drawing, while measuring and setting up work without it. Pages are read back through Doc,
 * Ops and the text searches. Other tests cover the helpers beneath: font metrics, face names and
 * point lists.
 */
#include "platform/pagemodel/print_target.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pagemodel/document_target.h"
#include "platform/pagemodel/font_metrics.h"
#include "platform/runtime/vb_types.h"
#include "platform/pagemodel/sample_document.h"

using namespace pagemodel;

namespace {

// Positions and widths are sums and products of doubles, so they are compared within a billionth
// of a millimetre instead of exactly.
constexpr double kEps = 1e-9;

TEST(PrintTargetDocument, PagesEventsAndDiscard) {
  RecordingTarget t;
  EXPECT_EQ(t.PageCount(), 0);
  // StartDoc opens the first page itself, so two NewPage calls make three pages, not two.
  t.StartDoc();
  EXPECT_TRUE(t.InDocument());
  EXPECT_EQ(t.PageCount(), 1);
  t.NewPage();
  t.NewPage();
  EXPECT_EQ(t.PageCount(), 3);
  t.EndDoc();
  EXPECT_FALSE(t.InDocument());
  EXPECT_EQ(t.PageCount(), 3);
  t.EndDoc();  // no open document: nothing happens
  EXPECT_EQ(t.PageCount(), 3);
  // Starting again replaces the previous document.
  t.StartDoc();
  EXPECT_EQ(t.PageCount(), 1);
  t.KillDoc();
  EXPECT_EQ(t.PageCount(), 0);
  // The second EndDoc is absent from the list because a call that does nothing leaves no event
  // either. KillDoc differs from EndDoc in dropping the pages as well as closing the document.
  EXPECT_EQ(t.Events(), (std::vector<std::string>{"StartDoc", "NewPage", "NewPage", "EndDoc", "StartDoc",
                                                  "KillDoc"}));
}

TEST(PrintTargetDocument, DrawingWithoutADocumentIsRefused) {
  RecordingTarget t;
  EXPECT_THROW(t.Line(0, 0, 10, 10), vb::RuntimeError);
  EXPECT_THROW(t.Text("x"), vb::RuntimeError);
  EXPECT_THROW(t.NewPage(), vb::RuntimeError);
  EXPECT_THROW(t.Polygon("1 1,2 2,3 1"), vb::RuntimeError);
  // Set-up and measuring work without a document.
  t.SetFontSize(12);
  EXPECT_GT(t.TextWidth("abc"), 0);
}

TEST(PrintTargetText, PrintsAtCurrentPositionAndMovesPastTheText) {
  RecordingTarget t;
  // The margins are set before StartDoc because opening the document places the current position
  // at the top-left margin.
  t.SetMarginLeft(25);
  t.SetMarginTop(30);
  t.StartDoc();
  EXPECT_DOUBLE_EQ(t.CurrentX(), 25);
  EXPECT_DOUBLE_EQ(t.CurrentY(), 30);
  t.SetFontSize(10);
  t.SetTextColor(Colour::Qb(12));
  t.SetCurrentX(40);
  t.SetCurrentY(50);
  t.Text("AB");
  const double w = t.TextWidth("AB");
  EXPECT_NEAR(t.CurrentX(), 40 + w, kEps);
  EXPECT_DOUBLE_EQ(t.CurrentY(), 50);
  t.Text("");  // nothing printed, nothing moved
  EXPECT_NEAR(t.CurrentX(), 40 + w, kEps);
  // One operation, not two: the empty text was not recorded.
  ASSERT_EQ(t.Ops(0).size(), 1u);
  const DrawOp& op = t.Ops(0)[0];
  EXPECT_EQ(op.kind, OpKind::Text);
  EXPECT_EQ(op.text, "AB");
  EXPECT_EQ(op.textColour, (Colour{255, 0, 0}));
  EXPECT_EQ(op.font.name, "ＭＳ ゴシック");
  EXPECT_DOUBLE_EQ(op.font.sizePt, 10);
  EXPECT_NEAR(op.widthMm, w, kEps);
  // A new page starts at the top-left margin.
  t.NewPage();
  EXPECT_DOUBLE_EQ(t.CurrentX(), 25);
  EXPECT_DOUBLE_EQ(t.CurrentY(), 30);
}

TEST(PrintTargetText, RotatedTextMovesAlongItsDirection) {
  RecordingTarget t;
  t.StartDoc();
  t.SetFontSize(10);
  // Angles are in tenths of a degree, counter-clockwise, while y grows down the page. At -90
  // degrees the advance (w cos a, -w sin a) becomes (0, +w), so x stays at 100 and y grows by the
  // text's width.
  t.SetTextAngle(-900);  // reads downwards
  t.SetCurrentX(100);
  t.SetCurrentY(50);
  t.Text("AB");
  EXPECT_NEAR(t.CurrentX(), 100, 1e-9);
  EXPECT_NEAR(t.CurrentY(), 50 + t.TextWidth("AB"), 1e-9);
  EXPECT_DOUBLE_EQ(t.Ops(0)[0].angleTenths, -900);
}

TEST(PrintTargetText, EndLineReturnsToTheLeftMarginOneLineDown) {
  RecordingTarget t;
  t.SetMarginLeft(20);
  t.StartDoc();
  t.SetFontSize(12);
  t.SetCurrentX(70);
  t.SetCurrentY(40);
  t.Text("t");
  // The step down is the line height of the current font, and x goes back to the margin at 20, not
  // to the 70 where the text began.
  t.EndLine();
  EXPECT_DOUBLE_EQ(t.CurrentX(), 20);
  EXPECT_NEAR(t.CurrentY(), 40 + t.TextHeight(), kEps);
}

TEST(PrintTargetText, MultiLineTextMeasuresWidestLineAndAllLines) {
  RecordingTarget t;
  t.SetFontSize(10);
  // Both "\r\n" and "\n" break a line. Width is that of the longest line, not the sum, and height
  // is the number of lines times one line's height.
  EXPECT_NEAR(t.TextWidth("ab\r\nabcd"), t.TextWidth("abcd"), kEps);
  EXPECT_NEAR(t.TextHeight("ab\nabcd\nx"), 3 * t.TextHeight("x"), kEps);
  EXPECT_NEAR(t.TextHeight(), t.TextHeight("x"), kEps);
}

TEST(DeterministicMetrics, FullWidthIsTwiceHalfWidth) {
  const auto& m = DeterministicFontMetrics::Instance();
  FontSpec f;
  f.sizePt = 12;
  const double em = 12 * kMmPerPoint;
  EXPECT_NEAR(m.TextWidthMm(f, "A"), 0.5 * em, kEps);
  EXPECT_NEAR(m.TextWidthMm(f, "あ"), em, kEps);
  EXPECT_NEAR(m.TextWidthMm(f, "ｱ"), 0.5 * em, kEps);  // half-width katakana
  // Counted in half-width cells: the two kanji take 4 and the six ASCII characters, space
  // included, take 6, so the text is 10 cells or 5 em wide.
  EXPECT_NEAR(m.TextWidthMm(f, "洪水 Q=1.0"), (4 + 6) * 0.5 * em, kEps);
  EXPECT_NEAR(m.LineHeightMm(f), em, kEps);
}

// The lookup ignores letter case and takes a full-width space like an ordinary one. The "P" faces
// are proportional, hence not fixed pitch. An unknown or empty name still yields a usable family,
// IPAGothic, and is told apart by known being false.
TEST(FaceNames, MapToTheIpaFonts) {
  struct Case {
    const char* name;
    const char* family;
    bool fixed;
    bool known;
  } cases[] = {
      {"ＭＳ ゴシック", "IPAGothic", true, true},    {"ＭＳ 明朝", "IPAMincho", true, true},
      {"ＭＳ Ｐゴシック", "IPAPGothic", false, true}, {"ＭＳ Ｐ明朝", "IPAPMincho", false, true},
      {"MS Gothic", "IPAGothic", true, true},        {"ms mincho", "IPAMincho", true, true},
      {"MS PGothic", "IPAPGothic", false, true},     {"MS PMincho", "IPAPMincho", false, true},
      {"ＭＳ　ゴシック", "IPAGothic", true, true},   {"IPAGothic", "IPAGothic", true, true},
      {"Arial", "IPAGothic", true, false},           {"", "IPAGothic", true, false},
  };
  for (const Case& c : cases) {
    const FaceMapping m = MapFaceName(c.name);
    EXPECT_EQ(m.family, c.family) << c.name;
    EXPECT_EQ(m.fixedPitch, c.fixed) << c.name;
    EXPECT_EQ(m.known, c.known) << c.name;
  }
}

TEST(PrintTargetPen, StyledPenDrawsAtTheThinnestWidth) {
  RecordingTarget t;
  t.StartDoc();
  t.SetPenWidth(0.5);
  // A dotted pen is recorded with width 0 although 0.5 was set. Going back to a solid style brings
  // 0.5 back without another SetPenWidth, because the thinning is applied to the recorded pen and
  // not to the stored one.
  t.SetPenStyle(2);
  t.Line(0, 0, 10, 0);
  t.SetPenStyle(0);
  t.Line(0, 5, 10, 5);
  t.SetPenStyle(6);  // inside frame is drawn solid
  t.Line(0, 6, 10, 6);
  ASSERT_EQ(t.Ops(0).size(), 3u);
  EXPECT_EQ(t.Ops(0)[0].pen.style, PenStyle::Dot);
  EXPECT_DOUBLE_EQ(t.Ops(0)[0].pen.widthMm, 0);
  EXPECT_EQ(t.Ops(0)[1].pen.style, PenStyle::Solid);
  EXPECT_DOUBLE_EQ(t.Ops(0)[1].pen.widthMm, 0.5);
  EXPECT_EQ(t.Ops(0)[2].pen.style, PenStyle::Solid);
  EXPECT_DOUBLE_EQ(t.Ops(0)[2].pen.widthMm, 0.5);
  // The pen as set is kept: only what is drawn is thinner.
  t.SetPenStyle(1);
  EXPECT_DOUBLE_EQ(t.Pen().widthMm, 0.5);
}

TEST(PrintTargetArguments, BadValuesAreRefusedWithAMessage) {
  RecordingTarget t;
  t.StartDoc();
  const double nan = std::nan("");
  // The document is already open when these calls run, so a refusal comes from the argument and
  // not from a missing StartDoc. The lambdas share one target by reference, which lets the checks
  // after the loop see whether any of them left a trace.
  struct Case {
    const char* what;
    std::function<void()> call;
  } cases[] = {
      {"page size zero", [&] { t.SetPageSizeMm(0, 297); }},
      {"page size negative", [&] { t.SetPageSizeMm(210, -1); }},
      {"unknown paper", [&] { t.SetPaperSize(77); }},
      {"font size zero", [&] { t.SetFontSize(0); }},
      {"font size negative", [&] { t.SetFontSize(-3); }},
      {"font size nan", [&] { t.SetFontSize(nan); }},
      {"empty font name", [&] { t.SetFontName(""); }},
      {"pen width negative", [&] { t.SetPenWidth(-0.1); }},
      {"pen style 7", [&] { t.SetPenStyle(7); }},
      {"brush style 8", [&] { t.SetBrushStyle(8); }},
      {"brush style -1", [&] { t.SetBrushStyle(-1); }},
      {"duplex 0", [&] { t.SetDuplex(0); }},
      {"margin negative", [&] { t.SetMarginLeft(-1); }},
      {"nan coordinate", [&] { t.Line(nan, 0, 1, 1); }},
      {"nan current x", [&] { t.SetCurrentX(nan); }},
      {"negative radius", [&] { t.Circle(10, 10, -1, 0, 6.28); }},
      {"qbcolor 16", [&] { Colour::Qb(16); }},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      // ADD_FAILURE records the failure and carries on, so one accepted value does not hide the
      // cases after it.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const vb::RuntimeError& e) {
      EXPECT_EQ(e.Number(), vb::ErrIllegalCall) << c.what;
      EXPECT_FALSE(std::string(e.what()).empty()) << c.what;
    }
  }
  // Nothing was drawn, and the page width and font size still have their defaults: a refused value
  // is not stored before the error is raised.
  EXPECT_EQ(t.Ops(0).size(), 0u);
  EXPECT_DOUBLE_EQ(t.PageWidthMm(), 210);
  EXPECT_DOUBLE_EQ(t.FontSize(), 10.5);
}

TEST(PointList, ParsesTheControlsTextForm) {
  // 567 twips read as 10 mm, so 1134 becomes 20.
  EXPECT_EQ(ParsePointList("567 567,1134 567,1134 1134,567 1134", CoordUnit::Twips),
            (std::vector<Point>{{10, 10}, {20, 10}, {20, 20}, {10, 20}}));
  // Extra spaces, exponents and a single trailing comma are accepted; without a unit the numbers
  // are taken as they stand.
  EXPECT_EQ(ParsePointList(" 1.5 -2 , 3e1  4,"), (std::vector<Point>{{1.5, -2}, {30, 4}}));
  EXPECT_TRUE(ParsePointList("").empty());
  EXPECT_TRUE(ParsePointList("   ").empty());
  // A pair needs exactly two finite numbers. An empty pair is refused at the start or in the
  // middle, and so is any separator other than a comma between pairs.
  for (const char* bad : {"1", "1 2 3", "1 2,,3 4", "a b", "1 2,3", ",1 2", "1,2 3", "1 nan", "1 inf", "1 2;3 4"}) {
    EXPECT_THROW(ParsePointList(bad), vb::RuntimeError) << bad;
  }
}

TEST(PointList, PolygonsRecordPointsInMillimetres) {
  RecordingTarget t;
  t.StartDoc();
  t.SetBrushColor(Colour::Qb(12));
  t.SetBrushStyle(0);
  t.Polygon("567 567,1134 567,1134 1134,567 1134", CoordUnit::Twips);
  t.Polygon("");         // nothing
  t.Polyline("1 1");     // one point: nothing
  t.Polyline("1 1,5 5,9 1");
  // The first pair is valid, yet the list is refused as a whole: the count below stays at two, so
  // no partial polygon is recorded.
  EXPECT_THROW(t.Polygon("1 1,2"), vb::RuntimeError);
  ASSERT_EQ(t.Ops(0).size(), 2u);
  const DrawOp& poly = t.Ops(0)[0];
  EXPECT_EQ(poly.kind, OpKind::Polygon);
  ASSERT_EQ(poly.points.size(), 4u);
  EXPECT_NEAR(poly.points[2].x, 20, 1e-9);
  EXPECT_EQ(poly.brush.style, BrushStyle::Solid);
  EXPECT_EQ(poly.brush.colour, (Colour{255, 0, 0}));
  EXPECT_EQ(poly.text, "567 567,1134 567,1134 1134,567 1134") << "the text as given, for tests";
  EXPECT_EQ(t.Ops(0)[1].kind, OpKind::Polyline);
}

// The points of an operation live in the operation up to two and on the heap beyond: growing,
// copying, moving and shrinking across that line keeps every point, as a vector would.
TEST(OperationPoints, KeepEveryPointAcrossTheInlineTwo) {
  // Sizes 0 to 2 stay inline and 3 to 6 go to the heap, so both kinds of storage and the boundary
  // between them are covered.
  for (std::size_t n = 0; n <= 6; ++n) {
    std::vector<Point> want;
    PointList points;
    for (std::size_t i = 0; i < n; ++i) {
      want.push_back(Point{1.0 + static_cast<double>(i), -2.5 * static_cast<double>(i)});
      points.push_back(want.back());
    }
    ASSERT_EQ(points.size(), n);
    EXPECT_EQ(points.empty(), n == 0);
    EXPECT_TRUE(std::equal(points.begin(), points.end(), want.begin(), want.end())) << n;
    EXPECT_TRUE(PointList(want) == points) << n;

    PointList copy = points;
    PointList moved = std::move(copy);
    EXPECT_TRUE(moved == points) << n;
    // This list promises to be empty after a move, which is more than a moved-from object in
    // general offers.
    EXPECT_TRUE(copy.empty()) << n;
    copy = moved;  // a moved-from list takes points again
    EXPECT_TRUE(copy == points) << n;
    PointList small{{7, 8}};
    small = moved;  // inline storage takes a longer list
    EXPECT_TRUE(small == points) << n;
    moved = PointList{{7, 8}};  // and a heap list a shorter one
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], (Point{7, 8}));

    PointList resized = points;
    // Growing by three crosses from inline to heap storage for n = 0, 1 and 2. The old points must
    // survive and the added ones must be (0, 0).
    resized.resize(n + 3);
    ASSERT_EQ(resized.size(), n + 3);
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(resized[i], want[i]) << n;
    for (std::size_t i = n; i < n + 3; ++i) EXPECT_EQ(resized[i], (Point{0, 0})) << n;
    resized.resize(1);
    EXPECT_EQ(resized.size(), 1u);
    // With n = 0 the one point left after resize(1) is a zero point added by the growth, and want
    // has no front to compare it with.
    if (n > 0) {
      EXPECT_EQ(resized.front(), want.front());
      EXPECT_EQ(points.back(), want.back());
      EXPECT_FALSE(PointList{} == points);
    }
  }
}

// A face name is kept once: names spelt alike are equal however they came, and read as the text.
TEST(FaceNameOfAFont, EqualTextsAreOneName) {
  FontSpec fresh;
  EXPECT_EQ(fresh.name, "ＭＳ ゴシック");
  // Joining the name at run time gives it a buffer of its own, so equality with the literal cannot
  // come from a shared address.
  const std::string mincho = std::string("ＭＳ ") + "明朝";
  const FaceName a(mincho), b("ＭＳ 明朝"), c{std::string_view(mincho)};
  EXPECT_TRUE(a == b && b == c);
  EXPECT_FALSE(a == fresh.name);
  EXPECT_EQ(a.str(), "ＭＳ 明朝");
  EXPECT_TRUE(std::string("ＭＳ 明朝") == a);
  fresh.name = mincho;
  EXPECT_TRUE(fresh.name == a);
  EXPECT_EQ(std::string(fresh.name.c_str()), mincho);
}

// A text measured again after the font changed takes the new font, and a carriage return at the
// end of a one-line text is no part of its width.
TEST(PrintTargetText, MeasuresInTheFontSetLast) {
  RecordingTarget t;
  t.StartDoc();
  t.SetFontSize(10);
  const double at10 = t.TextWidth("12.500");
  // The same text is measured at 10, 20 and 10 points again. A width remembered by text alone,
  // without the font, would fail here. Twice the size gives twice the width.
  t.SetFontSize(20);
  EXPECT_NEAR(t.TextWidth("12.500"), 2 * at10, kEps);
  t.Text("12.500");
  EXPECT_NEAR(t.Ops(0).back().widthMm, 2 * at10, kEps);
  t.SetFontSize(10);
  t.Text("12.500");
  EXPECT_NEAR(t.Ops(0).back().widthMm, at10, kEps);
  EXPECT_NEAR(t.TextWidth("12.500\r"), at10, kEps);
  const double x = t.CurrentX();
  t.Text("12.500\r");
  EXPECT_NEAR(t.CurrentX(), x + at10, kEps);
  // The trailing carriage return does not start a second line, so the recorded height is that of
  // one line.
  EXPECT_NEAR(t.Ops(0).back().heightMm, t.TextHeight("x"), kEps);
}

TEST(PrintTargetPage, OrientationSizesAndRefusal) {
  RecordingTarget t;
  t.SetPaperSize(kPaperA4);
  t.SetOrientation(PageOrientation::Landscape);
  // Turning A4 to landscape swaps the sides: 210 x 297 becomes 297 x 210.
  EXPECT_EQ(t.Orientation(), PageOrientation::Landscape);
  EXPECT_DOUBLE_EQ(t.PageWidthMm(), 297);
  EXPECT_DOUBLE_EQ(t.PageHeightMm(), 210);
  t.StartDoc();
  t.Line(0, 0, 1, 1);
  // A change on a page with drawing applies to the next page.
  t.SetOrientation(PageOrientation::Portrait);
  t.NewPage();
  // A change on a still empty page applies to it.
  t.SetPaperSize(kPaperB5);
  t.EndDoc();
  EXPECT_EQ(t.Doc().GetPage(0).setup.orientation, PageOrientation::Landscape);
  EXPECT_DOUBLE_EQ(t.Doc().GetPage(0).setup.widthMm, 297);
  EXPECT_EQ(t.Doc().GetPage(1).setup.orientation, PageOrientation::Portrait);
  EXPECT_EQ(t.Doc().GetPage(1).setup.paperCode, kPaperB5);
  EXPECT_DOUBLE_EQ(t.Doc().GetPage(1).setup.heightMm, 257);

  RecordingTarget refusing;
  // Where landscape is not supported the request is dropped without an error, so a caller has to
  // read Orientation back to learn the outcome.
  refusing.SetLandscapeSupported(false);
  refusing.SetOrientation(PageOrientation::Landscape);
  EXPECT_EQ(refusing.Orientation(), PageOrientation::Portrait);
}

TEST(PrintTargetPage, FooterPrintsThePageNumberAtTheRight) {
  RecordingTarget t;
  t.SetMarginRight(20);
  t.SetMarginBottom(20);
  t.StartDoc();
  t.SetHeaderFontSize(10);
  // The footer is set after StartDoc and still has to appear on the first page, so it cannot be
  // printed at the moment a page opens.
  t.SetFooter("||%d");
  // Eleven more pages make twelve, so the numbers run into two digits. Their right edge must stay
  // at 190 mm, which means that "10" starts further left than "9".
  for (int i = 0; i < 11; ++i) t.NewPage();
  t.EndDoc();
  ASSERT_EQ(t.PageCount(), 12);
  for (int page = 0; page < 12; ++page) {
    const TextHit hit = t.OnlyText(std::to_string(page + 1), page);
    EXPECT_TRUE(hit.op->decoration);
    EXPECT_NEAR(hit.x + hit.op->widthMm, 210 - 20, 1e-9) << "right-aligned at the right margin";
    EXPECT_GT(hit.y, 297 - 20);
    EXPECT_LT(hit.y + hit.op->heightMm, 297);
  }
  // "left|centre|right" with the number in the centre.
  RecordingTarget c;
  c.StartDoc();
  c.SetFooter("a|- %d -|");
  c.SetHeader("見出し");
  c.EndDoc();
  const TextHit centre = c.OnlyText("- 1 -");
  // With the default margins of 25.4 mm on both sides the centre is (25.4 + 184.6) / 2 = 105 mm.
  EXPECT_NEAR(centre.x + centre.op->widthMm / 2, (25.4 + 210 - 25.4) / 2, 1e-9);
  EXPECT_EQ(c.FindText("a").size(), 1u);
  EXPECT_LT(c.OnlyText("見出し").y, 25.4);
}

TEST(PrintTargetPage, PageBorderAlongTheMargins) {
  RecordingTarget t;
  t.SetPageBorder(PageBorder::Box);
  t.StartDoc();
  t.EndDoc();
  const auto rects = t.OpsOfKind(0, OpKind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_TRUE(rects[0]->decoration);
  // The transparent brush keeps the frame from covering what is on the page.
  EXPECT_EQ(rects[0]->brush.style, BrushStyle::Transparent);
}

TEST(PrintTargetShapes, ArcsAndRectanglesKeepTheirArguments) {
  RecordingTarget t;
  t.StartDoc();
  t.SetPenColor(Colour::Qb(9));
  t.SetPenWidth(0.3);
  t.SetBrushStyle(1);
  t.Circle(50, 60, 20, 0, 6.28);
  t.Ellipse(10, 20, 30, 40, 1, 2);
  // The brush changes between the ellipse and the rectangle, and the rectangle must carry the new
  // one.
  t.SetBrushStyle(0);
  t.SetBrushColor(Colour::Qb(10));
  t.Rectangle(30, 40, 10, 20);
  const auto& ops = t.Ops(0);
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].kind, OpKind::Circle);
  EXPECT_DOUBLE_EQ(ops[0].radius, 20);
  EXPECT_DOUBLE_EQ(ops[0].endAngle, 6.28);
  EXPECT_EQ(ops[0].pen.colour, (Colour{0, 0, 255}));
  EXPECT_EQ(ops[1].kind, OpKind::Ellipse);
  EXPECT_DOUBLE_EQ(ops[1].startAngle, 1);
  EXPECT_EQ(ops[2].brush, (BrushSpec{Colour{0, 255, 0}, BrushStyle::Solid}));
}

TEST(RecordingTarget, SampleDocumentIsFoundByTextAndPage) {
  RecordingTarget t;
  sample::DrawSampleDocument(t);
  ASSERT_EQ(t.PageCount(), 3);
  EXPECT_EQ(t.Doc().GetPage(1).setup.orientation, PageOrientation::Landscape);
  // Alignment code 8 (right, top) puts the text's right edge on x and its top on y.
  const TextHit tr = t.OnlyText("右上 TR", 0);
  EXPECT_NEAR(tr.x + tr.op->widthMm, 105, 1e-9);
  // Code 8 is row 2, column 2 (8 / 3 and 8 % 3), so the text starts a full width left of x = 105
  // and its top lies on y = 50 + 8 * 12 = 146.
  EXPECT_NEAR(tr.y, 50 + 8 * 12, 1e-9);
  const TextHit box = t.OnlyText("枠中 box", 0);
  // Code 9 centres the text in a box 50 mm wide starting at x = 80, so its middle is at 105.
  EXPECT_NEAR(box.x + box.op->widthMm / 2, 80 + 25, 1e-9);
  EXPECT_EQ(t.OnlyText("No.3", 2).page, 2);
  EXPECT_TRUE(t.FindText("No.3", 0).empty());
  // FindText needs the whole text, so the title "図形 Shapes" is found by a part of it through this
  // search.
  EXPECT_EQ(t.FindTextContaining("Shapes").size(), 1u);
  EXPECT_EQ(t.OnlyText("Over").op->textColour, Colour::Qb(12));
  EXPECT_THROW(t.OnlyText("missing"), vb::RuntimeError);
  EXPECT_THROW(t.Ops(3), vb::RuntimeError);
  // The log numbers pages from 1, so its page 2 is the page with index 1.
  EXPECT_NE(t.Log().find("page 2: circle (50.00,60.00) r=20.00"), std::string::npos) << t.Log();
}

}  // namespace
