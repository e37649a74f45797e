#pragma once
// The print target: the surface every report is drawn on, in millimetres from the page's top-left
// corner (y downwards), with the members of the print/preview control the system was written for.
// The base class keeps the drawing state; back ends receive finished operations (DrawOp) and the
// document events. Back ends: DocumentTarget / RecordingTarget (page model, this folder), the Qt
// preview control and the picture-box painter (platform/printer).
//
// The control's members and their counterparts here (twips become mm: divide by 56.7):
//   Action 3 / 6 / 7, NewPage       StartDoc / EndDoc / KillDoc, NewPage
//   PaperSize, Orientation          SetPaperSize(9), SetOrientation + Orientation() read back
//   PageWidth, PageHeight           PageWidthMm(), PageHeightMm()
//   MarginLeft.., MarginFooter      SetMarginLeft(mm) .., SetMarginFooter(mm)
//   PageBorder, Header, Footer      SetPageBorder, SetHeader, SetFooter("||%d")
//   HdrFontName, HdrFontSize        SetHeaderFontName, SetHeaderFontSize(points)
//   Duplex, Device, PageCount       SetDuplex, SetDevice, PageCount()
//   CurrentX, CurrentY              SetCurrentX(mm), SetCurrentY(mm)
//   FontName, FontSize, FontBold..  SetFontName, SetFontSize(points), SetFontBold ..
//   TextColor, TextAngle            SetTextColor(Colour::Qb(i)), SetTextAngle(tenths)
//   TextWidth, TextHeight, Text     TextWidth(s), TextHeight(s) in mm, Text(s)
//   PenColor, PenWidth, PenStyle    SetPenColor, SetPenWidth(mm), SetPenStyle(0-6)
//   BrushColor, BrushStyle          SetBrushColor, SetBrushStyle(0-7)
//   x1, y1, x2, y2 + Draw 1 / 2     Line(x1, y1, x2, y2) / Rectangle(x1, y1, x2, y2)
//   DrawCircle, DrawEllipse         Circle(x, y, r, a1, a2), Ellipse(x1, y1, x2, y2, a1, a2)
//   Polygon = "x y,x y,..."         Polygon(text, CoordUnit::Twips)
// Preview, PreviewPage, Zoom, FileName and Action 8 / 10 / 11 belong to the preview control
// (platform/printer/print_preview.h). PhysicalPage is always on: coordinates are from the
// physical page's corner.
//
// Errors: bad arguments (a size that is not positive, a malformed point text, a style number the
// control does not know, a coordinate that is not a number, drawing outside a document) raise
// vb::RuntimeError with ErrIllegalCall and a message that says what was wrong; nothing is drawn.
#include <string>
#include <string_view>
#include <vector>

#include "platform/pagemodel/draw_op.h"
#include "platform/pagemodel/font_metrics.h"
#include "platform/pagemodel/page_document.h"

namespace pagemodel {

enum class CoordUnit { Mm, Twips };

// "x y,x y,...": blanks between x and y, commas between points; a trailing comma is allowed.
// An empty (or all-blank) text gives no points. Anything else raises ErrIllegalCall.
std::vector<Point> ParsePointList(std::string_view text, CoordUnit unit = CoordUnit::Mm);

// Page border drawn along the margins when a page is finished.
enum class PageBorder : int { None = 0, Top = 1, Bottom = 2, TopBottom = 3, Box = 4 };

class PrintTarget {
 public:
  explicit PrintTarget(const FontMetrics& metrics);
  virtual ~PrintTarget() = default;
  PrintTarget(const PrintTarget&) = delete;
  PrintTarget& operator=(const PrintTarget&) = delete;

  // ---- document (Action 3 start, 6 end, 7 discard; NewPage) ----
  // StartDoc discards any previous document and opens page 1; EndDoc finishes the last page
  // (a no-op without an open document); KillDoc discards the document.
  void StartDoc();
  void EndDoc();
  void KillDoc();
  void NewPage();
  bool InDocument() const { return inDocument_; }
  // Whether the page in progress holds anything drawn yet.
  bool PageInProgressEmpty() const { return !inDocument_ || CurrentPageEmpty(); }
  virtual int PageCount() const = 0;

  // ---- page set-up; a change applies to the next page (and to the current one while it is
  // still empty) ----
  void SetPaperSize(int paperCode);  // A4 = 9, see page_document.h; other codes raise
  int PaperSize() const { return paperCode_; }
  void SetPageSizeMm(double widthMm, double heightMm);  // custom portrait size; must be > 0
  // Sets the orientation; the device may refuse it: read Orientation() back.
  void SetOrientation(PageOrientation orientation);
  PageOrientation Orientation() const { return orientation_; }
  double PageWidthMm() const;  // as the page lies in the current orientation
  double PageHeightMm() const;
  void SetMarginLeft(double mm);
  void SetMarginRight(double mm);
  void SetMarginTop(double mm);
  void SetMarginBottom(double mm);
  void SetMarginHeader(double mm);  // distance of the header band from the top edge
  void SetMarginFooter(double mm);  // distance of the footer band from the bottom edge
  double MarginLeft() const { return marginLeft_; }
  double MarginRight() const { return marginRight_; }
  double MarginTop() const { return marginTop_; }
  double MarginBottom() const { return marginBottom_; }
  double MarginHeader() const { return marginHeader_; }
  double MarginFooter() const { return marginFooter_; }
  void SetPageBorder(PageBorder border) { pageBorder_ = border; }
  PageBorder GetPageBorder() const { return pageBorder_; }
  // "left|centre|right"; "%d" is the page number ("||%d": the number at the right). Drawn on
  // each page as it is finished, in the header font.
  void SetHeader(std::string text) { header_ = std::move(text); }
  void SetFooter(std::string text) { footer_ = std::move(text); }
  const std::string& Header() const { return header_; }
  const std::string& Footer() const { return footer_; }
  void SetHeaderFontName(std::string name) { headerFont_.name = std::move(name); }
  void SetHeaderFontSize(double points);
  const FontSpec& HeaderFont() const { return headerFont_; }
  // 1 one-sided, 2 two-sided on the long edge, 3 on the short edge; others raise.
  void SetDuplex(int duplex);
  int Duplex() const { return duplex_; }
  // The printer to print on. The base accepts any name; a device-backed target refuses a printer
  // that is not installed, keeps its device and returns false.
  virtual bool SetDevice(const std::string& name);
  const std::string& Device() const { return device_; }

  // ---- current position (mm) ----
  void SetCurrentX(double mm);
  void SetCurrentY(double mm);
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }

  // ---- font and text ----
  void SetFontName(std::string name);  // unknown names print in the default face
  void SetFontSize(double points);     // > 0 and at most 2000
  void SetFontBold(bool on) { font_.bold = on; }
  void SetFontItalic(bool on) { font_.italic = on; }
  void SetFontUnderline(bool on) { font_.underline = on; }
  const FontSpec& Font() const { return font_; }
  const std::string& FontName() const { return font_.name; }
  double FontSize() const { return font_.sizePt; }
  bool FontBold() const { return font_.bold; }
  bool FontItalic() const { return font_.italic; }
  bool FontUnderline() const { return font_.underline; }
  void SetTextColor(Colour c) { textColour_ = c; }
  Colour TextColor() const { return textColour_; }
  void SetTextAngle(double tenthsOfDegree);  // counter-clockwise
  double TextAngle() const { return textAngle_; }
  // Extent in mm in the current font; lines are separated by CR LF or LF: the widest line and
  // the height of all lines.
  double TextWidth(std::string_view text) const;
  double TextHeight(std::string_view text = "") const;
  // Prints at CurrentX/CurrentY (the text's top-left corner) and moves CurrentX past it.
  void Text(std::string_view text);
  // Ends the line as a picture box's Print does: CurrentX back to the left margin, CurrentY one
  // line (of the current font) down.
  void EndLine();
  const FontMetrics& Metrics() const { return metrics_; }

  // ---- pen and brush ----
  void SetPenColor(Colour c) { pen_.colour = c; }
  void SetPenWidth(double mm);  // >= 0; 0 is the thinnest line
  void SetPenStyle(int style);  // 0-6 (see PenStyle)
  void SetPenStyle(PenStyle style) { SetPenStyle(static_cast<int>(style)); }
  void SetBrushColor(Colour c) { brush_.colour = c; }
  void SetBrushStyle(int style);  // 0-7 (see BrushStyle)
  void SetBrushStyle(BrushStyle style) { SetBrushStyle(static_cast<int>(style)); }
  const PenSpec& Pen() const { return pen_; }
  const BrushSpec& Brush() const { return brush_; }
  // What a line is drawn with: a styled (non-solid) pen is drawn at the thinnest width, as the
  // control did.
  PenSpec EffectivePen() const;

  // ---- shapes (mm; angles in radians) ----
  void Line(double x1, double y1, double x2, double y2);
  void Rectangle(double x1, double y1, double x2, double y2);  // pen outline, brush fill
  void Circle(double x, double y, double radius, double startAngle = 0, double endAngle = 0);
  void Ellipse(double x1, double y1, double x2, double y2, double startAngle = 0, double endAngle = 0);
  // Closed polygon (pen and brush) and open polyline (pen) through the points; the text form is
  // "x y,x y,..." in mm or in the control's twips; the operation keeps the text as given (in
  // DrawOp::text) for tests. Fewer than two points draw nothing.
  void Polygon(std::string_view points, CoordUnit unit = CoordUnit::Mm);
  void Polyline(std::string_view points, CoordUnit unit = CoordUnit::Mm);
  void Polygon(const std::vector<Point>& points);
  void Polyline(const std::vector<Point>& points);

 protected:
  // The current page's setup from the page settings.
  PageSetup CurrentSetup() const;
  // Back-end hooks. Emit receives finished operations only while a document is open.
  virtual void OnStartDoc(const PageSetup& first) = 0;
  virtual void OnNewPage(const PageSetup& next) = 0;
  virtual void OnEndDoc() = 0;
  virtual void OnKillDoc() = 0;
  virtual void Emit(DrawOp&& op) = 0;
  // True while the current page has no operations yet (a set-up change then applies to it).
  virtual bool CurrentPageEmpty() const = 0;
  virtual void OnCurrentPageSetup(const PageSetup& setup) = 0;
  // The device may refuse an orientation.
  virtual bool AcceptOrientation(PageOrientation) const { return true; }

 private:
  void RequireDocument(const char* what) const;
  void FinishPage();
  void DecorationText(double x, double y, const std::string& text, int align);
  DrawOp ShapeOp(OpKind kind) const;
  void EmitPath(OpKind kind, const std::vector<Point>& points, std::string_view text);
  void SetupChanged();
  // One line in the current font.
  double LineWidth(std::string_view line) const;

  const FontMetrics& metrics_;
  mutable FontSpec measuredFont_;
  mutable std::string measuredText_;
  mutable double measuredWidth_ = -1;
  bool inDocument_ = false;
  int pageNumber_ = 0;
  PageSetup openPage_;  // setup of the page being drawn
  int paperCode_ = kPaperA4;
  double paperWidth_ = 210, paperHeight_ = 297;  // portrait
  PageOrientation orientation_ = PageOrientation::Portrait;
  double marginLeft_ = 25.4, marginRight_ = 25.4, marginTop_ = 25.4, marginBottom_ = 25.4;
  double marginHeader_ = 0, marginFooter_ = 0;
  PageBorder pageBorder_ = PageBorder::None;
  std::string header_, footer_;
  FontSpec headerFont_;
  int duplex_ = 1;
  std::string device_;
  double currentX_ = 0, currentY_ = 0;
  FontSpec font_;
  Colour textColour_;
  double textAngle_ = 0;
  PenSpec pen_;
  BrushSpec brush_;
};

}  // namespace pagemodel
