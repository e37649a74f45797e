/*
 * Turns drawing calls into self-contained operations in millimetres and passes them to Emit, while
 * the On... calls announce the start, end and change of pages. Font, pen, brush, margins and the
 * current position are state that later calls pick up; an operation copies what it needs when it
 * is made. Drawing needs an open document, so StartDoc comes first. Leaving a page through NewPage
 * or EndDoc first adds its header, footer and border. Bad arguments raise an error before the
 * state they would set is changed.
 */
#include "platform/pagemodel/print_target.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/runtime/vb_types.h"

namespace pagemodel {

namespace {

// Declared as not returning, so callers can test an argument and go on without a return of their
// own.
[[noreturn]] void Bad(const std::string& message) { vb::Raise(vb::ErrIllegalCall, message); }

void CheckFinite(double v, const char* what) {
  if (!std::isfinite(v)) Bad(std::string(what) + " is not a number");
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool ParseNumber(std::string_view s, double& v) {
  // from_chars does not accept a leading plus sign, so it is removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole piece must be used up, so "1.5x" fails. from_chars also accepts "inf" and "nan",
  // which the last test turns away.
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(v);
}

// Text split into lines at LF (a CR before it belongs to the break).
std::vector<std::string_view> SplitLines(std::string_view text) {
  // There is at least one line, even for empty text, and a final LF adds an empty one: "a\r\nb\n"
  // gives "a", "b" and "". The views point into the caller's text.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t lf = text.find('\n', start);
    std::string_view line = text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return lines;
}

}  // namespace

// Reads "x y" pairs separated by commas into mm: "0 0, 100 50," gives two points. Blank text gives
// an empty list, while a malformed point raises an error that names its 1-based number.
std::vector<Point> ParsePointList(std::string_view text, CoordUnit unit) {
  std::vector<Point> points;
  if (TrimBlanks(text).empty()) return points;
  const double scale = unit == CoordUnit::Twips ? 1.0 / kTwipsPerMm : 1.0;
  std::size_t start = 0;
  int index = 0;
  // Equality is allowed on purpose: after a trailing comma start equals the size, and one more
  // round sees the empty last piece.
  while (start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::string_view piece =
        TrimBlanks(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    ++index;
    const bool last = comma == std::string_view::npos;
    if (piece.empty()) {
      // Only a single comma at the end is tolerated; "1 2,,3 4" raises for point 2.
      if (last && index > 1) break;  // trailing comma
      Bad("point list \"" + std::string(text) + "\": point " + std::to_string(index) + " is empty");
    }
    const std::size_t blank = piece.find_first_of(" \t");
    double x = 0, y = 0;
    // The piece is trimmed, so a blank found in it has something after it. A third number as in "1
    // 2 3" leaves "2 3" for y, which does not parse.
    if (blank == std::string_view::npos || !ParseNumber(piece.substr(0, blank), x) ||
        !ParseNumber(TrimBlanks(piece.substr(blank)), y)) {
      Bad("point list \"" + std::string(text) + "\": point " + std::to_string(index) + " \"" +
          std::string(piece) + "\" is not \"x y\"");
    }
    points.push_back(Point{x * scale, y * scale});
    if (last) break;
    start = comma + 1;
  }
  return points;
}

// FontMetrics is abstract, so the target refers to the caller's object, which must outlive it.
PrintTarget::PrintTarget(const FontMetrics& metrics) : metrics_(metrics) {
  headerFont_.sizePt = 11.25;
}

// ---- document ----

void PrintTarget::StartDoc() {
  // An open document is replaced: the back end's start discards it.
  inDocument_ = true;
  pageNumber_ = 1;
  // A snapshot of the page as it starts. The decorations use this size later, even if the paper
  // settings have changed meanwhile.
  openPage_ = CurrentSetup();
  currentX_ = marginLeft_;
  currentY_ = marginTop_;
  // Called last, when page number, set-up and position are already those of the new document.
  OnStartDoc(openPage_);
}

void PrintTarget::EndDoc() {
  // Without an open document nothing happens, so a second EndDoc is harmless.
  if (!inDocument_) return;
  FinishPage();
  inDocument_ = false;
  OnEndDoc();
}

// Unlike EndDoc this does not finish the page, so no header, footer or border is emitted. It also
// reaches the back end when no document is open.
void PrintTarget::KillDoc() {
  inDocument_ = false;
  pageNumber_ = 0;
  OnKillDoc();
}

void PrintTarget::NewPage() {
  RequireDocument("NewPage");
  // Must come before the page number goes up, because %d in the header and footer stands for the
  // page being left.
  FinishPage();
  ++pageNumber_;
  openPage_ = CurrentSetup();
  currentX_ = marginLeft_;
  currentY_ = marginTop_;
  OnNewPage(openPage_);
}

void PrintTarget::RequireDocument(const char* what) const {
  if (!inDocument_) Bad(std::string(what) + ": no document has been started on the print target");
}

// Here x is the left edge, centre or right edge for align 0, 1 or 2, and y is the vertical middle.
// A centred text 40 mm wide at x = 105 starts at 85. The drawing font and the current position
// stay as they are.
void PrintTarget::DecorationText(double x, double y, const std::string& text, int align) {
  if (text.empty()) return;
  DrawOp op;
  op.kind = OpKind::Text;
  op.text = text;
  op.font = headerFont_;
  op.widthMm = metrics_.TextWidthMm(headerFont_, text);
  op.heightMm = metrics_.LineHeightMm(headerFont_);
  if (align == 1) x -= op.widthMm / 2;
  if (align == 2) x -= op.widthMm;
  op.points.push_back(Point{x, y - op.heightMm / 2});
  op.decoration = true;
  Emit(std::move(op));
}

// The page size is the one the page was opened with, but the margins, header and footer are those
// set at the moment the page ends.
void PrintTarget::FinishPage() {
  const double w = openPage_.widthMm, h = openPage_.heightMm;
  auto decorate = [&](const std::string& form, double bandTop, double bandBottom) {
    if (form.empty()) return;
    std::string parts[3];
    int n = 0;
    for (char c : form) {
      // Only the first two bars separate left, centre and right; further ones are text, so
      // "a|b|c|d" puts "c|d" on the right. A form without bars goes to the left.
      if (c == '|' && n < 2) {
        ++n;
        continue;
      }
      parts[n] += c;
    }
    const std::string number = std::to_string(pageNumber_);
    // The centre lies midway between the margins, not on the paper: 210 mm wide with margins 20
    // and 10 gives (20 + 200) / 2 = 110.
    const double xs[3] = {marginLeft_, (marginLeft_ + w - marginRight_) / 2, w - marginRight_};
    for (int i = 0; i < 3; ++i) {
      std::string& t = parts[i];
      // The search continues behind the inserted number, so each %d is replaced once.
      for (std::size_t p = t.find("%d"); p != std::string::npos; p = t.find("%d", p + number.size())) {
        t.replace(p, 2, number);
      }
      // The index of the part serves as its alignment too.
      DecorationText(xs[i], (bandTop + bandBottom) / 2, t, i);
    }
  };
  decorate(header_, marginHeader_, marginTop_);
  // With a height of 297, bottom margin 30 and footer margin 10 the band runs from 267 to 287, and
  // the text is centred on 277.
  decorate(footer_, h - marginBottom_, h - marginFooter_);
  if (pageBorder_ != PageBorder::None) {
    DrawOp op;
    // A default pen, so that the pen set for drawing has no effect on the border.
    op.pen = PenSpec{};
    op.decoration = true;
    const double l = marginLeft_, r = w - marginRight_, t = marginTop_, b = h - marginBottom_;
    auto line = [&](double y) {
      // Works on a copy, because TopBottom calls this twice and Emit takes its operation by move.
      DrawOp d = op;
      d.kind = OpKind::Line;
      d.points = {Point{l, y}, Point{r, y}};
      Emit(std::move(d));
    };
    if (pageBorder_ == PageBorder::Box) {
      op.kind = OpKind::Rectangle;
      op.points = {Point{l, t}, Point{r, b}};
      // The box is emitted after the page's contents, so a filled one would cover them.
      op.brush.style = BrushStyle::Transparent;
      Emit(std::move(op));
    } else {
      if (pageBorder_ == PageBorder::Top || pageBorder_ == PageBorder::TopBottom) line(t);
      if (pageBorder_ == PageBorder::Bottom || pageBorder_ == PageBorder::TopBottom) line(b);
    }
  }
}

// ---- page set-up ----

PageSetup PrintTarget::CurrentSetup() const {
  PageSetup s;
  s.paperCode = paperCode_;
  s.orientation = orientation_;
  s.widthMm = PageWidthMm();
  s.heightMm = PageHeightMm();
  return s;
}

// The paper size is kept as it was set and swapped only here and in PageHeightMm: A4 in landscape
// is 297 wide and 210 high. Custom sizes are swapped in the same way.
double PrintTarget::PageWidthMm() const {
  return orientation_ == PageOrientation::Landscape ? paperHeight_ : paperWidth_;
}

double PrintTarget::PageHeightMm() const {
  return orientation_ == PageOrientation::Landscape ? paperWidth_ : paperHeight_;
}

void PrintTarget::SetupChanged() {
  // An open page follows a new set-up only while it is empty; otherwise the change waits for the
  // next page. The current position is not moved in either case.
  if (inDocument_ && CurrentPageEmpty()) {
    openPage_ = CurrentSetup();
    OnCurrentPageSetup(openPage_);
  }
}

void PrintTarget::SetPaperSize(int paperCode) {
  double w = 0, h = 0;
  // Filling locals first keeps the old paper when the code is refused. kPaperCustom is refused as
  // well; SetPageSizeMm sets that one.
  if (!PaperSizeMm(paperCode, w, h)) Bad("PaperSize: paper code " + std::to_string(paperCode) + " is not supported");
  paperCode_ = paperCode;
  paperWidth_ = w;
  paperHeight_ = h;
  SetupChanged();
}

void PrintTarget::SetPageSizeMm(double widthMm, double heightMm) {
  // Tested before the ranges, because NaN would pass both comparisons below.
  CheckFinite(widthMm, "page width");
  CheckFinite(heightMm, "page height");
  if (widthMm <= 0 || heightMm <= 0) Bad("page size must be positive");
  if (widthMm > 5000 || heightMm > 5000) Bad("page size larger than 5 m");
  paperCode_ = kPaperCustom;
  paperWidth_ = widthMm;
  paperHeight_ = heightMm;
  SetupChanged();
}

void PrintTarget::SetOrientation(PageOrientation orientation) {
  // An enum class can hold any int through a cast, so the value is checked.
  if (orientation != PageOrientation::Portrait && orientation != PageOrientation::Landscape) {
    Bad("Orientation: unknown value " + std::to_string(static_cast<int>(orientation)));
  }
  // A refusal by AcceptOrientation is silent: the old orientation stays and no error is raised.
  if (!AcceptOrientation(orientation)) return;
  orientation_ = orientation;
  SetupChanged();
}

namespace {
// Returns the value so that a setter assigns only after both tests have passed. There is no upper
// limit.
double CheckMargin(double mm, const char* what) {
  CheckFinite(mm, what);
  if (mm < 0) Bad(std::string(what) + " must not be negative");
  return mm;
}
}  // namespace

// A new left margin does not move the current position; StartDoc, NewPage and EndLine pick it up.
void PrintTarget::SetMarginLeft(double mm) { marginLeft_ = CheckMargin(mm, "MarginLeft"); }
void PrintTarget::SetMarginRight(double mm) { marginRight_ = CheckMargin(mm, "MarginRight"); }
void PrintTarget::SetMarginTop(double mm) { marginTop_ = CheckMargin(mm, "MarginTop"); }
void PrintTarget::SetMarginBottom(double mm) { marginBottom_ = CheckMargin(mm, "MarginBottom"); }
void PrintTarget::SetMarginHeader(double mm) { marginHeader_ = CheckMargin(mm, "MarginHeader"); }
void PrintTarget::SetMarginFooter(double mm) { marginFooter_ = CheckMargin(mm, "MarginFooter"); }

void PrintTarget::SetHeaderFontSize(double points) {
  CheckFinite(points, "HdrFontSize");
  if (points <= 0 || points > 2000) Bad("HdrFontSize must be above 0 and at most 2000 points");
  headerFont_.sizePt = points;
}

void PrintTarget::SetDuplex(int duplex) {
  if (duplex < 1 || duplex > 3) Bad("Duplex: value " + std::to_string(duplex) + " is not 1-3");
  duplex_ = duplex;
}

// Takes any name unchecked and reports success.
bool PrintTarget::SetDevice(const std::string& name) {
  device_ = name;
  return true;
}

// ---- position, font, text ----

void PrintTarget::SetCurrentX(double mm) {
  CheckFinite(mm, "CurrentX");
  currentX_ = mm;
}

void PrintTarget::SetCurrentY(double mm) {
  CheckFinite(mm, "CurrentY");
  currentY_ = mm;
}

void PrintTarget::SetFontName(std::string name) {
  if (name.empty()) Bad("FontName must not be empty");
  font_.name = std::move(name);
}

void PrintTarget::SetFontSize(double points) {
  CheckFinite(points, "FontSize");
  // ReadOp refuses sizes outside the same limits, so widening them only here would produce
  // documents that cannot be loaded.
  if (points <= 0 || points > 2000) Bad("FontSize must be above 0 and at most 2000 points");
  font_.sizePt = points;
}

void PrintTarget::SetTextAngle(double tenthsOfDegree) {
  CheckFinite(tenthsOfDegree, "TextAngle");
  textAngle_ = tenthsOfDegree;
}

// Remembers one result, keyed by text and font. A negative width marks that nothing has been
// measured yet.
double PrintTarget::LineWidth(std::string_view line) const {
  // A text is measured to place it, then again as it is printed.
  if (measuredWidth_ < 0 || measuredText_ != line || !(measuredFont_ == font_)) {
    measuredWidth_ = metrics_.TextWidthMm(font_, line);
    measuredText_ = line;
    measuredFont_ = font_;
  }
  return measuredWidth_;
}

// The width of the widest line. Several lines are measured directly, which leaves the remembered
// single line in place.
double PrintTarget::TextWidth(std::string_view text) const {
  double w = 0;
  if (text.find('\n') == std::string_view::npos) {
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return std::max(w, LineWidth(text));
  }
  for (std::string_view line : SplitLines(text)) w = std::max(w, metrics_.TextWidthMm(font_, line));
  return w;
}

double PrintTarget::TextHeight(std::string_view text) const {
  // A final LF counts as a further line, so "a\n" is two lines high, and empty text is one.
  const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
  return static_cast<double>(lines) * metrics_.LineHeightMm(font_);
}

// Records the text as one operation, line breaks included, and moves the position to the end of
// its last line. Empty text does nothing, but it still requires an open document.
void PrintTarget::Text(std::string_view text) {
  RequireDocument("Text");
  if (text.empty()) return;
  DrawOp op;
  op.kind = OpKind::Text;
  op.points.push_back(Point{currentX_, currentY_});
  op.text.assign(text);
  op.font = font_;
  op.textColour = textColour_;
  op.angleTenths = textAngle_;
  const double lineHeight = metrics_.LineHeightMm(font_);
  const std::size_t lastBreak = text.rfind('\n');
  double lastWidth = 0;
  double down = 0;
  if (lastBreak == std::string_view::npos) {
    // One line, as nearly every text of a report is.
    std::string_view line = text;
    if (line.back() == '\r') line.remove_suffix(1);
    lastWidth = LineWidth(line);
    op.widthMm = std::max(0.0, lastWidth);
    op.heightMm = lineHeight;
  } else {
    // Printing continues after the last line, so its width moves the position, while the operation
    // itself gets the widest line. For "ab\ncd", down is one line height.
    std::string_view lastLine = text.substr(lastBreak + 1);
    if (!lastLine.empty() && lastLine.back() == '\r') lastLine.remove_suffix(1);
    lastWidth = metrics_.TextWidthMm(font_, lastLine);
    op.widthMm = TextWidth(text);
    op.heightMm = TextHeight(text);
    down = static_cast<double>(std::count(text.begin(), text.end(), '\n')) * lineHeight;
  }
  Emit(std::move(op));
  // The position moves past the text along its direction.
  double cosA = 1, sinA = textAngle_;  // sin(±0) = ±0
  if (textAngle_ != 0) {
    // Tenths of a degree to radians: 900 becomes pi / 2.
    const double a = textAngle_ * std::numbers::pi / 1800.0;
    cosA = std::cos(a);
    sinA = std::sin(a);
  }
  currentX_ += lastWidth * cosA + down * sinA;
  currentY_ += -lastWidth * sinA + down * cosA;
}

// ---- pen, brush ----

void PrintTarget::SetPenWidth(double mm) {
  CheckFinite(mm, "PenWidth");
  if (mm < 0) Bad("PenWidth must not be negative");
  pen_.widthMm = mm;
}

void PrintTarget::SetPenStyle(int style) {
  // Checked before the cast, so pen_ holds only known styles, the ones ReadOp accepts too.
  if (style < 0 || style > static_cast<int>(PenStyle::InsideFrame)) {
    Bad("PenStyle: style " + std::to_string(style) + " is not 0-6");
  }
  pen_.style = static_cast<PenStyle>(style);
}

void PrintTarget::SetBrushStyle(int style) {
  if (style < 0 || style > static_cast<int>(BrushStyle::DiagonalCross)) {
    Bad("BrushStyle: style " + std::to_string(style) + " is not 0-7");
  }
  brush_.style = static_cast<BrushStyle>(style);
}

PenSpec PrintTarget::EffectivePen() const {
  PenSpec p = pen_;
  // Has to come before the width test: InsideFrame becomes Solid and so keeps its width.
  if (p.style == PenStyle::InsideFrame) p.style = PenStyle::Solid;
  // Patterned styles are drawn with width 0. pen_ itself is unchanged, so a width of 0.5 counts
  // again once the style is back to solid.
  if (p.style != PenStyle::Solid && p.style != PenStyle::Null) p.widthMm = 0;
  return p;
}

// ---- shapes ----

DrawOp PrintTarget::ShapeOp(OpKind kind) const {
  RequireDocument(OpKindName(kind));
  DrawOp op;
  op.kind = kind;
  op.pen = EffectivePen();
  op.brush = brush_;
  return op;
}

void PrintTarget::Line(double x1, double y1, double x2, double y2) {
  for (double v : {x1, y1, x2, y2}) CheckFinite(v, "line coordinate");
  DrawOp op = ShapeOp(OpKind::Line);
  op.points = {Point{x1, y1}, Point{x2, y2}};
  Emit(std::move(op));
}

void PrintTarget::Rectangle(double x1, double y1, double x2, double y2) {
  for (double v : {x1, y1, x2, y2}) CheckFinite(v, "rectangle coordinate");
  DrawOp op = ShapeOp(OpKind::Rectangle);
  // The corners are stored as given, without sorting them.
  op.points = {Point{x1, y1}, Point{x2, y2}};
  Emit(std::move(op));
}

void PrintTarget::Circle(double x, double y, double radius, double startAngle, double endAngle) {
  for (double v : {x, y, radius, startAngle, endAngle}) CheckFinite(v, "circle argument");
  // A radius of 0 is allowed. ReadOp refuses negative ones too.
  if (radius < 0) Bad("DrawCircle: the radius must not be negative");
  DrawOp op = ShapeOp(OpKind::Circle);
  op.points = {Point{x, y}};
  op.radius = radius;
  op.startAngle = startAngle;
  op.endAngle = endAngle;
  Emit(std::move(op));
}

void PrintTarget::Ellipse(double x1, double y1, double x2, double y2, double startAngle, double endAngle) {
  for (double v : {x1, y1, x2, y2, startAngle, endAngle}) CheckFinite(v, "ellipse argument");
  DrawOp op = ShapeOp(OpKind::Ellipse);
  op.points = {Point{x1, y1}, Point{x2, y2}};
  op.startAngle = startAngle;
  op.endAngle = endAngle;
  Emit(std::move(op));
}

// The string overloads pass their source list as text, which is kept with the operation; the
// vector overloads leave it empty. FindText does not report it, as it looks at text operations
// only.
void PrintTarget::EmitPath(OpKind kind, const std::vector<Point>& points, std::string_view text) {
  DrawOp op = ShapeOp(kind);
  for (const Point& p : points) {
    CheckFinite(p.x, "polygon coordinate");
    CheckFinite(p.y, "polygon coordinate");
  }
  // Fewer than two points draw nothing and raise no error, but only after the document and
  // coordinate checks.
  if (points.size() < 2) return;
  op.points = points;
  op.text = std::string(text);
  Emit(std::move(op));
}

void PrintTarget::Polygon(std::string_view points, CoordUnit unit) {
  // Asked here as well because the list is parsed before EmitPath runs; otherwise a bad list would
  // hide the missing document.
  RequireDocument("Polygon");
  EmitPath(OpKind::Polygon, ParsePointList(points, unit), points);
}

void PrintTarget::Polyline(std::string_view points, CoordUnit unit) {
  RequireDocument("Polyline");
  EmitPath(OpKind::Polyline, ParsePointList(points, unit), points);
}

void PrintTarget::Polygon(const std::vector<Point>& points) { EmitPath(OpKind::Polygon, points, {}); }

void PrintTarget::Polyline(const std::vector<Point>& points) { EmitPath(OpKind::Polyline, points, {}); }

// Moves by one line of the current font, whatever was printed before, and does not require an open
// document.
void PrintTarget::EndLine() {
  currentX_ = marginLeft_;
  currentY_ += metrics_.LineHeightMm(font_);
}

}  // namespace pagemodel
