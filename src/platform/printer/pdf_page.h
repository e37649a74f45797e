#pragma once
// One page of the page model as a PDF content stream, in millimetres under a matrix that turns
// them into the page's points. Texts are placed from their face's map and advances, or from the
// shaping done for them beforehand; shapes beyond the writer's reach are cut to it.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/pagemodel/page_document.h"
#include "platform/printer/font_face.h"

namespace printer::pdf {

// A font as the writer draws it.
struct TextStyle {
  pagemodel::FontSpec font;
  const FontFace* face = nullptr;
  double ascentRef = 0;  // reference pixels
  double underlinePosRef = 0;
  double underlineWidthRef = 0;
};

// Part of a line shaping gave, in one face: glyphs and the CIDs they are written with, positions
// in reference pixels from the start of the baseline.
struct ShapedRun {
  const FontFace* face = nullptr;
  std::vector<std::uint32_t> glyphs, cids;
  std::vector<double> x, y;
};
struct ShapedKeyLess {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return a.first != b.first ? a.first < b.first : std::string_view(a.second) < std::string_view(b.second);
  }
};
// By text style and line.
using ShapedLines = std::map<std::pair<int, std::string>, std::vector<ShapedRun>, ShapedKeyLess>;

struct HatchKey {
  pagemodel::BrushStyle style;
  pagemodel::Colour colour;
  bool operator<(const HatchKey& o) const {
    return std::tie(style, colour.r, colour.g, colour.b) < std::tie(o.style, o.colour.r, o.colour.g, o.colour.b);
  }
};
std::string HatchName(const HatchKey& k);

struct PageOut {
  std::string stream;  // deflated
  bool needsShaping = false;
  // The CIDs drawn in each face, each once, faces in the order the page first uses them.
  std::vector<std::pair<const FontFace*, std::vector<std::uint32_t>>> cids;
  std::set<HatchKey> hatches;
};

bool Embeddable(const FontFace& face);
// A page side in whole points, as printers and Qt give them (A4: 595 x 842), within PDF's
// limits (3 to 14,400 points).
double PagePoints(double mm);

// Splits a text into its lines ('\n', a '\r' before it dropped).
template <class F>
void ForEachLine(std::string_view text, F&& f) {
  int index = 0;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line, index++);
    start = end + 1;
  }
}

// Writes pages one after another (one writer per thread); nothing of one page stays for the next.
class PageWriter {
 public:
  PageWriter(const std::vector<TextStyle>& styles, const ShapedLines& shaped) : styles_(styles), shaped_(shaped) {}
  // `styleOfOp`: the style of each text of the page, in order. Sets out.needsShaping (and writes
  // nothing) when a line needs shaping that is not in `shaped`.
  void Write(const pagemodel::Page& page, const std::vector<int>& styleOfOp, PageOut& out);

 private:
  void ResetState();
  void Colour(pagemodel::Colour c, bool strokeColour);
  bool Pen(const pagemodel::PenSpec& pen);
  void Stroke(pagemodel::Colour colour, double width, int cap, const std::vector<double>& dash);
  bool Brush(const pagemodel::BrushSpec& brush);
  void Paint(bool stroke, bool fill, bool closed, bool evenOdd = false);
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void Path(std::span<const pagemodel::Point> points, bool closed);
  void Lines(std::span<const pagemodel::Point> points);
  void ArcPath(double cx, double cy, double rx, double ry, double a0, double span, bool moveFirst);
  void Arc(double left, double top, double right, double bottom, const pagemodel::DrawOp& op);
  void Shape(const pagemodel::DrawOp& op);
  void UseFont(const FontFace* face, double sizeMm);
  void Use(const FontFace* face, std::uint32_t cid);
  void ClearMarks();
  bool LineOrigin(const FontFace* face, double fx, double fy);
  void GlyphBytes(std::uint32_t cid);
  void Glyphs(const FontFace* face, std::size_t n, const std::uint32_t* glyphs, const std::uint32_t* cids,
              const double* x, double shift, double y, bool copy);
  bool Text(const pagemodel::DrawOp& op, const TextStyle& style, int styleIndex);
  void Begin();
  void EndText();

  const std::vector<TextStyle>& styles_;
  const ShapedLines& shaped_;
  PageOut* out_ = nullptr;
  std::string s_;
  std::vector<PlacedGlyph> placed_;
  std::vector<std::uint32_t> glyphs_, cids_;
  std::vector<double> x_;
  std::unordered_map<const FontFace*, std::vector<bool>> seen_;
  // The face Use last marked, its marks and the page's list of its CIDs (null until looked up).
  const FontFace* usedFace_ = nullptr;
  std::vector<bool>* usedSeen_ = nullptr;
  std::vector<std::uint32_t>* usedCids_ = nullptr;
  std::vector<std::pair<double, double>> underlines_;
  std::vector<std::array<pagemodel::Point, 2>> underlineEnds_;
  pagemodel::Colour stroke_, fill_;
  std::string fillPattern_;
  double width_ = -1;
  int cap_ = -1;
  std::vector<double> dash_;
  bool dashSet_ = false;
  const FontFace* font_ = nullptr;
  double fontSize_ = -1;
  // The text being written: its size and colour.
  double sizeMm_ = 0;
  pagemodel::Colour textColour_;
  double mmPerRef_ = 1, ox_ = 0, oy_ = 0, cos_ = 1, sin_ = 0, slant_ = 0;
  bool inText_ = false;
  bool upright_ = false;  // the line matrix is upright, at (lineX_, lineY_) thousandths of a mm
  long long lineX_ = 0, lineY_ = 0;
};

}  // namespace printer::pdf
