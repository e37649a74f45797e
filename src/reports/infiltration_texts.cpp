/*
 * Builds the α and β formula texts for infiltration facilities, prints such texts line by line,
 * and looks up the calculated facility that equals a printed one. BuildInfiltrationAlphaText sets
 * the depth letter, formats the dimensions and passes them by shape to one of three builders,
 * which mark line ends with @. PrintDelimitedTextLines cuts a text at the delimiter it is given
 * and returns the last line used, so that calls can follow one another down the page. The depth
 * letter outlives a call, so the order of calls can change the text. The facility lookup is
 * separate and reads the current stage and column.
 */
#include "reports/infiltration_texts.h"

#include <cmath>
#include <vector>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/print_text.h"
#include "reports/report_common.h"

namespace reports {

using namespace model;
using vb::String;

namespace {

// Kept between calls: a caller may ask for the letter once and reuse it.
String DepthLetter;

// The dimensions are kept as formatted text, so the formulas show the same digits wherever a value
// appears. Calculations use the raw numbers passed beside them.
struct Values {
  String d, w, l;
  bool pressure;
  // β in h with the added pressure, else 1; `more` lines of a long β go with it.
  String B(const String& beta, const String& more = String()) const { return pressure ? beta + more : String("β=1"); }
};

String Alpha(double a) { return vb::Format(a, "###0.000"); }

// Lines of the given positions: all, or those whose flag is exactly 1.
String List(const std::vector<String>& lines, const vb::Integer* flags, bool flagged) {
  // Flags are matched by position, so a list must keep its lines in face order and hold no more
  // than the five flags. With flags 1, 0, 1, 0, 0 the first and third lines come out; with none
  // set the text is empty.
  String out;
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (!flagged || flags[k] == 1) out += lines[k];
  return out;
}

// Positions 6-9: the short lines of all or the flagged positions, then the long lines likewise.
String Lists(vb::Integer position, const std::vector<String>& shortLines, const std::vector<String>& longLines,
             const vb::Integer* flags) {
  // Position 6 gives all short lines, 7 the flagged short ones, 8 all long lines and 9 the flagged
  // long ones.
  return List(position <= 7 ? shortLines : longLines, flags, position == 7 || position == 9);
}

// Positions 1 to 5 pick the wetted faces: sides and bottom, bottom, both sides, one side and
// bottom, one side. Form 1 gives α in letters and form 2 puts in the width, both with the chosen
// depth letter; forms 3 and 4 write D and add β, with form 4 also putting in the values.
String Trench(vb::Integer position, vb::Integer form, vb::Single d, vb::Single w, const Values& v, const vb::Integer* flags) {
  const String& H = DepthLetter;
  const std::vector<String> shortLines = {
      "側面･底面浸透の場合   α=1@", "底面浸透の場合        α=W/(" + H + "+W)@", "側面浸透の場合        α=" + H + "/(" + H + "+W)@",
      "片側面･底面浸透の場合 α=(" + H + "/2+W)/(" + H + "+W)@", "片側面浸透の場合      α=" + H + "/2/(" + H + "+W)@"};
  const std::vector<String> longLines = {
      "側面･底面浸透の場合  @ α=1@ " + v.B("β={D×(D+2×h)+W×(D+h)}/{D×(D+W)}") + "@",
      "底面浸透の場合       @ α=W/(D+W)@ " + v.B("β=(D+h)/D") + "@",
      "側面浸透の場合       @ α=D/(D+W)@ " + v.B("β=(D+2×h)/D") + "@",
      "片側面･底面浸透の場合@ α=(D/2+W)/(D+W)@ " + v.B("β={D×(D+2×h)/2+W×(D+h)}/{D×(D/2+W)}") + "@",
      "片側面浸透の場合     @ α=D/2/(D+W)@ " + v.B("β=(D+2×h)/D") + "@"};
  if (position >= 6) return Lists(position, shortLines, longLines, flags);
  // The sum of d and w is the divisor of α, so without a positive sum form 4 leaves out the values
  // and the result. Form 2 needs only the width, as its depth stays a letter.
  const bool widthGiven = w > 0, valued = d + w > 0;
  // The sum is taken in double, so the printed third decimal does not suffer from single precision
  // addition.
  const double dw = static_cast<double>(d) + w;
  switch (position) {
    case 1:
      if (form == 1 || form == 2) return "α=1";
      if (form == 3) return "α=1@" + v.B("β={D(D+2h)+W(D+h)}/{D(D+W)}") + "@";
      if (form == 4)
        return "α=1@" + v.B("β={D(D+2h)+W(D+h)}/{D(D+W)}", "@  ={" + v.d + "×(" + v.d + "+2h)+" + v.w + "×(" + v.d + "+h)}/{" + v.d +
                                                              "×(" + v.d + "+" + v.w + ")}") +
               "@";
      return String();
    // With D = 1 and W = 0.5, form 4 gives α = 0.500/(1.000+0.500) = 0.333, and the two sides in
    // the next case give the remaining 0.667.
    case 2: {
      const String f1 = "α=W/(" + H + "+W)";
      if (form == 1) return f1;
      if (form == 2) return widthGiven ? f1 + " =" + v.w + "/(" + H + "+" + v.w + ")" : f1;
      if (form == 3) return "α=W/(D+W)@" + v.B("β=(D+h)/D") + "@";
      if (form == 4)
        return "α=W/(D+W)" + (valued ? "=" + v.w + "/(" + v.d + "+" + v.w + ")=" + Alpha(w / dw) : String()) + "@" +
               v.B("β=(D+h)/D =(" + v.d + "+h)/" + v.d) + "@";
      return String();
    }
    case 3: {
      const String f1 = "α=" + H + "/(" + H + "+W)";
      if (form == 1) return f1;
      if (form == 2) return widthGiven ? f1 + " =" + H + "/(" + H + "+" + v.w + ")" : f1;
      if (form == 3) return "α=D/(D+W)@" + v.B("β=(D+2h)/D") + "@";
      if (form == 4)
        return "α=D/(D+W)" + (valued ? " =" + v.d + "/(" + v.d + "+" + v.w + ")=" + Alpha(d / dw) : String()) + "@" +
               v.B("β=(D+2h)/D =(" + v.d + "+2h)/" + v.d) + "@";
      return String();
    }
    // One side counts as half the depth: with D = 1 and W = 0.5, (0.5+0.5)/1.5 = 0.667. The
    // divisor stays the full D+W, so this α is below 1.
    case 4: {
      const String f1 = "α=(" + H + "/2+W)/(" + H + "+W)";
      if (form == 1) return f1;
      if (form == 2) return widthGiven ? f1 + " =(" + H + "/2+" + v.w + ")/(" + H + "+" + v.w + ")" : f1;
      if (form == 3) return "α=(D/2+W)/(D+W)@" + v.B("β={D(D+2h)/2+W(D+h)}/{D(D/2+W)}") + "@";
      if (form == 4)
        return "α=(D/2+W)/(D+W)" +
               (valued ? " =(" + v.d + "/2+" + v.w + ")/(" + v.d + "+" + v.w + ")=" + Alpha((d / 2.0 + w) / dw) : String()) + "@" +
               v.B("β={D(D+2h)/2+W(D+h)}/{D(D/2+W)}",
                   "@  ={" + v.d + "×(" + v.d + "+2h)/2+" + v.w + "×(" + v.d + "+h)}@   /{" + v.d + "×(" + v.d + "/2+" + v.w + ")}") +
               "@";
      return String();
    }
    case 5: {
      const String f1 = "α=" + H + "/2/(" + H + "+W)";
      if (form == 1) return f1;
      if (form == 2) return widthGiven ? f1 + " =" + H + "/2/(" + H + "+" + v.w + ")" : f1;
      if (form == 3) return "α=D/2/(D+W)@" + v.B("β=(D+2h)/D") + "@";
      if (form == 4)
        return "α=D/2/(D+W)" + (valued ? " =" + v.d + "/2/(" + v.d + "+" + v.w + ")=" + Alpha(d / 2.0 / dw) : String()) + "@" +
               v.B("β=(D+2h)/D =(" + v.d + "+2h)/" + v.d) + "@";
      return String();
    }
    default: return String();
  }
}

// Has three face choices instead of the trench's five, sides and bottom, bottom, and sides, but
// the same meaning of the four forms and of positions 6 to 9.
String RectangularMasu(vb::Integer position, vb::Integer form, vb::Single d, vb::Single w, vb::Single l, const Values& v,
                       const vb::Integer* flags) {
  const std::vector<String> shortLines = {"側面･底面浸透の場合   α=1@", "底面浸透の場合        α=W×L/(H×W+H×L+W×L)@",
                                          "側面浸透の場合        α=H×(W+L)/(H×W+H×L+W×L)@"};
  const std::vector<String> longLines = {
      "側面･底面浸透の場合  @ α=1 @" + v.B("β={(D+2×h)(D×W+D×L)+(D+h)×W×L}/{D×(D×W+D×L+W×L)}") + "@",
      "底面浸透の場合       @ α=W×L/(D×W+D×L+W×L)@ " + v.B("β=(D+h)/D") + "@",
      "側面浸透の場合       @ α=D×(W+L)/(D×W+D×L+W×L)@ " + v.B("β=(D+2×h)/D") + "@"};
  if (position >= 6) return Lists(position, shortLines, longLines, flags);
  // The common divisor of both α values. With D = 1 and W = L = 0.5 it is 0.5+0.5+0.25 = 1.25, so
  // the bottom gets 0.25/1.25 = 0.200 and the sides 1×1/1.25 = 0.800, together 1.
  const double sum = static_cast<double>(d) * w + static_cast<double>(d) * l + static_cast<double>(w) * l;
  const bool planGiven = l + w > 0;
  // A zero plan (W = L = 0) has no α to compute: the formula goes without values.
  const bool valued = d + l + w > 0 && sum != 0;
  const String denominator = "/(" + v.d + "×" + v.w + "+" + v.d + "×" + v.l + "+" + v.w + "×" + v.l + ")";
  switch (position) {
    case 1:
      if (form == 1 || form == 2) return "α=1";
      if (form == 3) return "α=1@" + v.B("β={(D+2h)(DW+DL)+(D+h)WL}/{D(DW+DL+WL)}") + "@";
      if (form == 4)
        return "α=1@" +
               v.B("β={(D+2h)(DW+DL)+(D+h)WL}/{D(DW+DL+WL)}", "@  ={(" + v.d + "+2h)×(" + v.d + "×" + v.w + "+" + v.d + "×" + v.l +
                                                                   ")+(" + v.d + "+h)×" + v.w + "×" + v.l + "}@   /{" + v.d + "×(" +
                                                                   v.d + "×" + v.w + "+" + v.d + "×" + v.l + "+" + v.w + "×" + v.l + ")}") +
               "@";
      return String();
    case 2:
      if (form == 1) return "α=WL/(HW+HL+WL)";
      if (form == 2)
        return planGiven ? "α=WL/(HW+HL+WL)@  =" + v.w + "×" + v.l + "/(H×" + v.w + "+H×" + v.l + "+" + v.w + "×" + v.l + ")@"
                         : String("α=WL/(HW+HL+WL)");
      if (form == 3) return "α=WL/(DW+DL+WL)@" + v.B("β=(D+h)/D") + "@";
      // With values, the α part ends in @ and another @ follows, so β comes after a doubled mark.
      // PrintDelimitedTextLines counts the first such pair once when @ is its delimiter, which
      // keeps an empty line from appearing there.
      if (form == 4)
        return "α=WL/(DW+DL+WL)" +
               (valued ? "@  =" + v.w + "×" + v.l + denominator + "=" + Alpha(static_cast<double>(w) * l / sum) + "@" : String()) +
               "@" + v.B("β=(D+h)/D =(" + v.d + "+h)/" + v.d) + "@";
      return String();
    case 3:
      // The whole side formula writes H, as every letter formula of the masu does.
      if (form == 1) return "α=H(W+L)/(HW+HL+WL)";
      if (form == 2)
        return planGiven ? "α=H(W+L)/(HW+HL+WL)@  =H×(" + v.w + "+" + v.l + ")@   /(H×" + v.w + "+H×" + v.l + "+" + v.w + "×" + v.l + ")@"
                         : String("α=H(W+L)/(HW+HL+WL)");
      if (form == 3) return "α=D(W+L)/(DW+DL+WL)@" + v.B("β=(D+2h)/D") + "@";
      if (form == 4)
        return "α=D(W+L)/(DW+DL+WL)" +
               (valued ? "@  =" + v.d + "×(" + v.w + "+" + v.l + ")@   " + denominator + "=" +
                             Alpha((static_cast<double>(w) + l) * d / sum) + "@"
                       : String()) +
               "@" + v.B("β=(D+2h)/D =(" + v.d + "+2h)/" + v.d) + "@";
      return String();
    default: return String();
  }
}

// Square masu, cylindrical masu and large facility: β only. The pond: the bottom alone.
String BetaOnly(vb::Integer shape, vb::Integer position, vb::Integer form, const Values& v, const vb::Integer* flags) {
  std::vector<String> lines;
  String first, firstValues;
  if (shape == 8) {
    // The empty entries hold the places of the other two faces, so the bottom line still answers
    // to the second flag.
    lines = {"", "底面浸透の場合      " + v.B("β=(D+h)/D") + "@", ""};
  } else if (shape == 12) {
    lines = {"側面･底面浸透の場合@ " + v.B("β={(D+2×h)(D×W+D×L)+(D+h)×W×L}/{D×(D×W+D×L+W×L)}") + "@",
             "底面浸透の場合     @ " + v.B("β=(D+h)/D") + "@", "側面浸透の場合     @ " + v.B("β=(D+2×h)/D") + "@"};
    first = "β={(D+2h)(DW+DL)+(D+h)WL}/{D(DW+DL+WL)}";
    firstValues = "@  ={(" + v.d + "+2×h)×(" + v.d + "×" + v.w + "+" + v.d + "×" + v.l + ")@   +(" + v.d + "+h)×" + v.w + "×" +
                  v.l + "}@   /{" + v.d + "×(" + v.d + "×" + v.w + "+" + v.d + "×" + v.l + "+" + v.w + "×" + v.l + ")}";
  } else {
    // Only the letter changes between the shapes: the value put in for R comes from w as well.
    const String r = shape == 10 ? "R" : "W";
    lines = {"側面･底面浸透の場合 " + v.B("β={2×D×(D+2×h)+" + r + "×(D+h)}/{D×(2×D+" + r + ")}") + "@",
             "底面浸透の場合      " + v.B("β=(D+h)/D") + "@", "側面浸透の場合      " + v.B("β=(D+2×h)/D") + "@"};
    first = "β={2D(D+2h)+" + r + "(D+h)}/{D(2D+" + r + ")}";
    firstValues = "@  ={2×" + v.d + "×(" + v.d + "+2×h)+" + v.w + "×(" + v.d + "+h)}@" + vb::Space(shape == 10 ? 3 : 4) + "/{" +
                  v.d + "×(2×" + v.d + "+" + v.w + ")}";
  }
  // The lists ignore form and must be handled before the form check below, which would return an
  // empty text for other forms.
  if (position == 6) return List(lines, flags, false);
  if (position == 7) return List(lines, flags, true);
  if (form != 1 && form != 2) return String();
  if (shape == 8 && position != 2) return String();
  switch (position) {
    // The closing @ stands outside B, so form 2 without added pressure gives β=1 followed by a
    // line end, while form 1 gives β=1 alone.
    case 1: return form == 1 ? v.B(first) : v.B(first, firstValues) + "@";
    case 2: return v.B(form == 1 ? String("β=(D+h)/D") : "β=(D+h)/D=(" + v.d + "+h)/" + v.d);
    case 3: return v.B(form == 1 ? String("β=(D+2h)/D") : "β=(D+2h)/D=(" + v.d + "+2h)/" + v.d);
    default: return String();
  }
}

// Rounds to three decimals with halves going up. The extra 0.0001 catches halves that binary
// storage puts slightly low: 1234.49995 + 0.5001 still passes 1235, giving 1.235.
double Thousandth(double x) { return std::floor(x * 1000 + 0.5001) / 1000; }

}  // namespace

// Returns an empty text for a shape, position or form that has no formula, so callers can pass any
// combination and print only what comes back.
String BuildInfiltrationAlphaText(vb::Integer shape, vb::Integer position, vb::Integer form, vb::Single d, vb::Single w,
                                  vb::Single l, vb::Integer face1, vb::Integer face2, vb::Integer face3, vb::Integer face4,
                                  vb::Integer face5, vb::Integer plan, vb::Integer depthLetter, vb::Long pressure) {
  // 0 and 1 choose H and 2 chooses D; other values keep the letter of an earlier call, so one of
  // these three must have been passed before. This happens ahead of the position check, so a call
  // that returns an empty text still sets the letter.
  if (depthLetter == 0 || depthLetter == 1) DepthLetter = "H";
  if (depthLetter == 2) DepthLetter = "D";
  // The order must match the order of the lines in the lists: the first flag belongs to sides and
  // bottom, the second to the bottom, and so on.
  const vb::Integer flags[5] = {face1, face2, face3, face4, face5};
  const Values v{vb::Format(d, "#0.000"), vb::Format(w, "###0.000"), vb::Format(l, "###0.000"), pressure == 1};
  if (position < 1 || position > 9) return String();
  switch (shape) {
    case 5: return Trench(position, form, d, w, v, flags);
    case 11:
      // With a plan other than 1 the W and L formulas apply, and the one-side positions 4 and 5
      // have none. Plan 1 falls through to the β texts that use W alone.
      if (plan != 1) return position == 4 || position == 5 ? String() : RectangularMasu(position, form, d, w, l, v, flags);
      [[fallthrough]];
    case 8:
    case 10:
    case 12:
      // These shapes have a single list, so 8 and 9 are refused along with the one-side positions.
      if (position == 4 || position == 5 || position > 7) return String();
      return BetaOnly(shape, position, form, v, flags);
    default: return String();
  }
}

// This overload may shorten the caller's text, as the merged and cut version is written back. An
// empty text or delimiter prints nothing and returns line unchanged, and the empty delimiter must
// be stopped here because the search below would find it without advancing.
vb::Integer PrintDelimitedTextLines(String& text, const String& delimiter, vb::Single x, vb::Single top, vb::Integer line,
                                    vb::Single pitch, vb::Integer step, vb::Single size) {
  if (text.empty() || delimiter.empty()) return line;
  // Only the first pair is merged. A later pair yields an empty piece, which still uses up a line.
  const std::size_t pair = text.find(delimiter + delimiter);
  if (pair != String::npos) {
    // The first doubled delimiter counts once; at most 300 characters follow it.
    text = text.substr(0, pair) + vb::Left(text.substr(pair + delimiter.size()), 300);
  }
  std::vector<String> lines;
  std::size_t start = 0;
  // At most 20 pieces are cut. A delimiter at the end closes the last piece and adds no further
  // line: α=1@β=1@ split at @ gives two.
  for (int found = 0; found < 20; ++found) {
    const std::size_t end = text.find(delimiter, start);
    if (end == String::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + delimiter.size();
  }
  // Text after the last delimiter counts as a line too, provided the limit of 20 is not used up.
  if (lines.size() < 20 && start < text.size()) lines.push_back(vb::Left(text.substr(start), 200));
  for (const String& piece : lines) {
    line = static_cast<vb::Integer>(line + step);
    // The piece also goes into the shared PrintText, which holds the last piece afterwards.
    PrintText = piece;
    print::PrintRichTextAt(x, line * pitch + top, 0, PrintText, 0, size, 0);
  }
  return line;
}

// Works on a copy, so a constant or temporary text can be printed and the caller's text stays
// whole.
vb::Integer PrintDelimitedTextLines(const String& text, const String& delimiter, vb::Single x, vb::Single top,
                                    vb::Integer line, vb::Single pitch, vb::Integer step, vb::Single size) {
  String copy = text;
  return PrintDelimitedTextLines(copy, delimiter, x, top, line, pitch, step, size);
}

// p is the index among the printed outlets; the result is the 1-based index among the calculated
// ones for the current stage and column. If several match, the lowest index is returned.
vb::Integer FindMatchingCalcFacility(vb::Integer p) {
  const int s = CurrentStage, c = CurrentColumn;
  // Both sides are rounded first, so 1.2001 and 1.2004 count as equal, while values that round to
  // different thousandths do not.
  const auto same = [](double a, double b) { return Thousandth(a) == Thousandth(b); };
  for (int k = 1; k <= Get(PondOutletCount, s, c); ++k) {
    const vb::Integer type = Get(PondCalcOutletType, s, c, k, 1);
    // Only these outlet types can match; the others are passed over before any dimension is
    // compared.
    if (type != 5 && type != 9 && type != 10 && type != 11 && type != 12) continue;
    // The soil values too: two facilities of one size may infiltrate differently.
    if (same(Get(PondPrintOutletHeight, s, c, p, 1), Get(PondCalcOutletHeight, s, c, k, 1)) &&
        same(Get(PondPrintOutletWidth, s, c, p, 1), Get(PondCalcOutletWidth, s, c, k, 1)) &&
        same(Get(PondPrintOutletLength, s, c, p, 1), Get(PondCalcOutletLength, s, c, k, 1)) &&
        Get(PondPrintOutletType, s, c, p, 1) == type &&
        same(Get(PondPrintOutletC2, s, c, p, 1), Get(PondCalcOutletC2, s, c, k, 1)) &&
        same(Get(PondPrintOutletSlope, s, c, p, 1), Get(PondCalcOutletSlope, s, c, k, 1)) &&
        same(Get(PondPrintOutletGroundwaterCoef, s, c, p, 1), Get(PondCalcOutletGroundwaterCoef, s, c, k, 1)) &&
        same(Get(PondPrintOutletCloggingCoef, s, c, p, 1), Get(PondCalcOutletCloggingCoef, s, c, k, 1)))
      return static_cast<vb::Integer>(k);
  }
  // 0 means no match and must be checked before the result is used as an index, since the search
  // begins at 1.
  return 0;
}

}  // namespace reports
