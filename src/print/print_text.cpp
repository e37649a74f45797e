/*
 * Places texts on the report page and turns inline markup into print calls. Plain and rich texts
 * share one path: StartText sets angle, size and colour, ShrinkToFit lowers the size, and Place
 * turns the reference point into a top-left corner from the measured text, so the font must be
 * final before measuring. Rich text also replaces its raised parts by blanks, prints the line and
 * then prints the parts over the blanks in a smaller font. Percent markup does no placing: it
 * prints character by character through a MarkupSurface from the current position.
 */
#include "print/print_text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/runtime/vb.h"
#include "print/print_primitives.h"

namespace print {

using namespace model;
using pagemodel::Colour;

namespace {

void StartText(pagemodel::PrintTarget& t, vb::Single size, vb::Long colour) {
  // Set for each text, so the angle of an earlier one does not carry over; values of
  // PrintTextVertical other than 1 and 2 print at angle 0.
  t.SetTextAngle(PrintTextVertical == 1 ? -900.0 : PrintTextVertical == 2 ? PrintTextAngle : 0.0);
  if (size > 0) t.SetFontSize(MmToPrintFontSize(size));
  t.SetTextColor(Colour::Qb(static_cast<int>(colour)));
}

// Lowers the size in 0.1 mm steps while the text is wider than maxWidth; returns the size used.
vb::Single ShrinkToFit(pagemodel::PrintTarget& t, const vb::String& text, vb::Integer maxWidth, vb::Single size) {
  // Measures with the font already set on the target, so StartText has to run first. A text
  // fitting at 3.7 mm goes 4, 3.9, 3.8, 3.7. One still too wide at the lower limit is printed too
  // wide, and a size of 0 skips the loop and is returned unchanged.
  vb::Single s = size;
  while (s > 0.5f && t.TextWidth(text) > maxWidth) {
    s -= 0.1f;
    t.SetFontSize(MmToPrintFontSize(s));
  }
  return s;
}

struct Corner {
  double x, y;
};

// Top-left corner of a w x h text at the reference point by the alignment code.
Corner Place(vb::Single x, vb::Single y, double w, double h, int code, vb::Integer maxWidth, bool boxCentre) {
  // A text 20 mm wide in a box of 50 starts 15 mm right of x, with its bottom at y; one wider than
  // the box sticks out equally on both sides.
  if (code == 9 && boxCentre) return {x + (maxWidth - w) / 2, y - h};
  if (code < 0 || code > 8) code = 6;
  // Code 4 gives 1 and 1: a 20 x 4 mm text at (100, 50) gets its corner at (90, 48).
  const int horizontal = code % 3, vertical = code / 3;
  const double left = horizontal == 0 ? x : horizontal == 1 ? x - w / 2 : x - w;
  const double top = vertical == 0 ? y - h : vertical == 1 ? y - h / 2 : y;
  return {left, top};
}

int AlignmentCode(vb::Single alignment) {
  // Written as a negated test so that NaN also ends here; it keeps the cast below within the range
  // of int.
  if (!(alignment >= -32768 && alignment <= 32767)) return 6;
  // Codes come as whole numbers.
  const int whole = static_cast<int>(alignment);
  // A fractional code goes through vb::CInt instead of being cut off by the cast.
  if (static_cast<vb::Single>(whole) == alignment) return whole;
  return vb::CInt(alignment);
}

// kind is the 1-based index in kMarkers, or 15 for the free "^^" exponent; position also counts
// from 1, as the vb string functions do.
struct RaisedPart {
  vb::Long position = 0;  // character position in the working line
  vb::String text;
  int kind = 0;
};

// The limit counts all kinds together; markers beyond it stay in the line and print as ordinary
// characters.
constexpr int kMaxRaisedParts = 10;

struct Marker {
  const char* marker;
  int kept;  // characters kept on the line (kinds 1-4)
};
// The order carries meaning: kinds 1 to 4 must stay the unit markers and 15 must stay one past the
// end, since FindRaisedParts tests for both numbers. A new entry means changing those tests too.
constexpr std::array<Marker, 14> kMarkers = {{{"cm2", 2},
                                             {"m2", 1},
                                             {"cm3", 2},
                                             {"m3", 1},
                                             {"**4", 0},
                                             {"**2", 0},
                                             {"**1.5", 0},
                                             {"**0.5", 0},
                                             {"**0.6", 0},
                                             {"**0.7", 0},
                                             {"**0.22", 0},
                                             {"**-3", 0},
                                             {"**-4", 0},
                                             {"**n/m", 0}}};

// Whether the text holds the start of a marker ("**", "^^", "m2", "m3"): most texts are plain
// numbers.
bool MayHaveRaisedParts(std::string_view text) {
  // Writing i + 1 < size() keeps an empty text from wrapping around. A hit is only a hint: "a**b"
  // passes but yields no raised part.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const char c = text[i], next = text[i + 1];
    if ((c == '*' && next == '*') || (c == '^' && next == '^') || (c == 'm' && (next == '2' || next == '3'))) {
      return true;
    }
  }
  return false;
}

// Finds every raised part of the text; W becomes the line with blanks where they go.
std::vector<RaisedPart> FindRaisedParts(const vb::String& text, vb::String& W, bool& descending,
                                        vb::String& freeRaised) {
  W = text;
  vb::String freeMarker;
  const bool hasFree = vb::InStr(text, "^^") > 0;
  if (hasFree) {
    const vb::Long caret = vb::InStr(text, "^");
    const vb::Long blank = vb::InStr(caret, text, " ");
    // The free marker runs to the next blank or to the end of the text: "x^^0.5 m" gives "^^0.5",
    // of which "0.5" is raised.
    freeMarker = blank > 0 ? vb::Mid(text, caret, blank - caret) : vb::Mid(text, caret);
    freeRaised = vb::Mid(freeMarker, 3);
  }
  descending = hasFree && (vb::InStr(text, " +") > 0 || vb::InStr(text, " -") > 0);
  std::vector<int> order;
  const int last = hasFree ? 15 : 14;
  for (int k = 1; k <= last; ++k) order.push_back(k);
  // Reversing puts kind 15 first, so the free exponent becomes parts[0], which the tightening in
  // PrintRichTextAt relies on.
  if (descending) std::reverse(order.begin(), order.end());

  std::vector<RaisedPart> parts;
  for (int kind : order) {
    const vb::String marker = kind == 15 ? freeMarker : vb::String(kMarkers[kind - 1].marker);
    const int kept = kind <= 4 ? kMarkers[kind - 1].kept : 0;
    if (marker.empty()) continue;
    while (static_cast<int>(parts.size()) < kMaxRaisedParts) {
      // Each pass blanks out the marker it found, so the same search reaches the next occurrence
      // and ends.
      const vb::Long at = vb::InStr(W, marker);
      if (at == 0) break;
      RaisedPart part;
      part.kind = kind;
      if (kind <= 4) {
        // In "5 cm2" the marker is at 3, so position is 5 and the "2" becomes one blank; the line
        // keeps its length.
        part.position = at + kept;
        part.text = vb::Mid(marker, kept + 1);
        W = vb::Left(W, part.position - 1) + vb::Space(vb::Len(part.text)) + vb::Mid(W, part.position + vb::Len(part.text));
      } else {
        part.text = vb::Mid(marker, 3);
        part.position = at;
        W = vb::Left(W, at - 1) + vb::Space(vb::Len(part.text)) + vb::Mid(W, at + vb::Len(marker));
        // Cutting the two marker characters shortens the line by 2 and shifts what stands to the
        // right. In "a**2 b**4" the "**4" is found first at 7; removing "**2" at 2 then moves it
        // to 5.
        if (!parts.empty() && parts.back().position > part.position) {
          for (RaisedPart& earlier : parts) {
            if (earlier.kind >= 5) earlier.position -= 2;
          }
        }
      }
      parts.push_back(part);
    }
  }
  return parts;
}

}  // namespace

void PrintTextAt(vb::Single x, vb::Single y, vb::Integer maxWidth, const vb::String& text, vb::Single alignment,
                 vb::Single size, vb::Long colour) {
  auto& t = Target();
  StartText(t, size, colour);
  // Shrinking comes before Place, which needs the width and height at the final size. Without a
  // limit PrintFittedTextSize keeps the value of an earlier text.
  if (maxWidth > 0) PrintFittedTextSize = ShrinkToFit(t, text, maxWidth, size);
  const Corner c = Place(x, y, t.TextWidth(text), t.TextHeight(text), AlignmentCode(alignment), maxWidth, false);
  t.SetCurrentX(c.x);
  t.SetCurrentY(c.y);
  t.Text(text);
  t.SetTextColor(Colour::Qb(0));
}

void PrintLeftLine(const vb::String& text) {
  PrintText = text;
  PrintTextAt(PrintLeftX, LineY(), 0, PrintText, 0, 4, 0);
}

void PrintRichTextAt(vb::Single x, vb::Single y, vb::Integer maxWidth, const vb::String& text, vb::Single alignment,
                     vb::Single size, vb::Long colour) {
  auto& t = Target();
  t.SetFontUnderline(PrintUnderlineNext == 1);
  StartText(t, size, colour);
  const vb::Single fitted = maxWidth > 0 ? ShrinkToFit(t, text, maxWidth, size) : size;

  vb::String W, freeRaised;
  bool descending = false;
  std::vector<RaisedPart> parts;
  const bool plain = !MayHaveRaisedParts(text);
  if (!plain) parts = FindRaisedParts(text, W, descending, freeRaised);
  // The line printed: the text itself, or W with blanks where the raised parts go.
  const vb::String& line = plain ? text : W;

  // The corner is measured before the tightening below. As line refers to W, the shortened text is
  // what gets printed, from this corner.
  const Corner c = Place(x, y, t.TextWidth(line), t.TextHeight(line), AlignmentCode(alignment), maxWidth, true);
  t.SetCurrentX(c.x);
  t.SetCurrentY(c.y);

  // Tightening: the blanks under a long free exponent shrink to the raised size.
  vb::Long j = 0;
  if (descending && !parts.empty()) {
    const vb::Long L = vb::Len(freeRaised);
    // Raised text prints at 2/3 of the size, so full-size blanks under it are about a third too
    // wide. Six characters give j = 2 and leave four blanks; fewer than six give j <= 1 and no
    // tightening.
    j = static_cast<vb::Long>(vb::Int(static_cast<vb::Double>(L) / 3));
    vb::Long k = 0;
    if (j <= 1) {
      j = 0;
      k = 1;
    } else if (vb::InStr(W, "(ti") > 0) {
      k = 0;
    } else {
      const vb::Long cp = std::max(vb::InStr(W, " +"), vb::InStr(W, " -"));
      if (cp > 0) W = vb::Left(W, parts[0].position - 1) + vb::Space(L - j) + vb::Mid(W, cp);
      k = -1;
    }
    if (parts.size() >= 2) {
      const vb::Long len2 = vb::Len(parts[1].text);
      const vb::Long from = parts[1].position + k + len2;
      if (from >= 1 && !vb::Mid(W, from).empty()) {
        W = vb::Left(W, parts[1].position - 1) + vb::Space(static_cast<vb::Long>(vb::Int(2.0 * len2 / 3))) +
            vb::Mid(W, from, 50);
      }
    }
  }
  if (!line.empty()) t.Text(line);

  if (!parts.empty()) {
    std::vector<double> offsets;
    for (std::size_t n = 0; n < parts.size(); ++n) {
      // Offsets must be taken while the full-size font is still set; after the size change below
      // they would come out too short.
      double off = t.TextWidth(vb::Left(W, std::max<vb::Long>(parts[n].position - 1, 0)));
      if (n == 1 && j > 0) off -= t.TextWidth(vb::Space(j));
      offsets.push_back(off);
    }
    // A 3 mm text gets 2 mm raised parts. With a size of 0 there is nothing to scale, and the
    // parts print in the current font size.
    if (fitted > 0) t.SetFontSize(MmToPrintFontSize(fitted * 2 / 3));
    const double hs = t.TextHeight("");
    t.SetTextColor(Colour::Qb(static_cast<int>(colour)));
    for (std::size_t n = 0; n < parts.size(); ++n) {
      t.SetCurrentX(c.x + offsets[n] + 0.1);
      // Raised by a quarter of the small font's height above the top of the line.
      t.SetCurrentY(c.y - hs / 4);
      t.Text(parts[n].text);
    }
  }
  t.SetTextColor(Colour::Qb(0));
  t.SetFontUnderline(false);
  // The request holds for one text; left set, it would underline the next one too.
  PrintUnderlineNext = 0;
}

void PrintMarkupText(MarkupSurface& target, vb::String& text) {
  const vb::Single base = target.FontSize();
  int sizeMode = 0;
  const bool stay = vb::Right(text, 1) == ";";
  if (stay) text = vb::Left(text, vb::Len(text) - 1);
  const vb::Long n = vb::Len(text);
  for (vb::Long i = 1; i <= n; ++i) {
    const vb::String ch = vb::Mid(text, i, 1);
    if (ch != "%") {
      target.Print(ch, false);
      continue;
    }
    // A single "%" at the end has no code letter and is dropped.
    if (i == n) break;
    const vb::String code = vb::UCase(vb::Mid(text, ++i, 1));
    // Sizes start from the base and do not multiply: at 12 points "%La%Sb" prints a at 18 and b at
    // 6. The reset comes before the code is looked at, so "%%" and unknown letters also end an
    // underline.
    target.SetFontSize(base);
    target.SetFontUnderline(false);
    if (code == "U") {
      target.SetFontUnderline(true);
    } else if (code == "L") {
      target.SetFontSize(base * 1.5f);
      sizeMode = 1;
    } else if (code == "S") {
      target.SetFontSize(base / 2);
      sizeMode = 2;
    } else if (code == "M") {
      target.SetFontSize(base * 2 / 3);
      sizeMode = 3;
    } else if (code == "B") {
      target.SetFontBold(true);
    } else if (code == "I") {
      target.SetFontItalic(true);
    } else if (code == "N") {
      // The size is already back at the base; the mode only makes the line end below.
      sizeMode = 4;
    } else if (code == "%") {
      target.Print("%", false);
    }
  }
  if (sizeMode != 0) {
    // After %L as the last size code the line is ended with the large font still set, after the
    // others with the base size.
    target.SetFontSize(sizeMode == 1 ? base * 1.5f : base);
    if (!stay) target.Print("", true);
  }
  target.SetFontSize(base);
  target.SetFontUnderline(false);
}

namespace {

// Holds only a reference, so it must not outlive the target; PrintMarkupText below keeps it for a
// single call.
class TargetSurface final : public MarkupSurface {
 public:
  explicit TargetSurface(pagemodel::PrintTarget& t) : t_(t) {}
  vb::Single FontSize() const override { return static_cast<vb::Single>(t_.FontSize()); }
  void SetFontSize(vb::Single points) override { t_.SetFontSize(points); }
  void SetFontUnderline(bool on) override { t_.SetFontUnderline(on); }
  void SetFontBold(bool on) override { t_.SetFontBold(on); }
  void SetFontItalic(bool on) override { t_.SetFontItalic(on); }
  void Print(std::string_view text, bool endLine) override {
    // Skipping an empty text lets Print("", true) do nothing but end the line.
    if (!text.empty()) t_.Text(text);
    if (endLine) t_.EndLine();
  }

 private:
  pagemodel::PrintTarget& t_;
};

}  // namespace

void PrintMarkupText(pagemodel::PrintTarget& target, vb::String& text) {
  // Draws on the target passed in, not on model::PrintTarget as the placed texts do.
  TargetSurface s(target);
  PrintMarkupText(s, text);
}

}  // namespace print
