#pragma once
// The derivations of a recorded sheet multiply out: every "factors = result" on its pages, the
// factors as printed, gives the printed result. A result continued on the next text ("= 15.000")
// is read with the factors before it, and so are the factors after a fraction, a root or a
// fraction over a root as drawn ("×2 = 0.71"), factors continued on the next text ("×1.000×2.000")
// and a raised power, drawn apart over the blank it leaves ("1.2345^(0.5)").
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "platform/pagemodel/document_target.h"

namespace reporttest {

struct Derivation {
  std::string text;  // as printed
  double computed = 0, printed = 0, unit = 0;
  // How far the computed result may move with the factors of five significant digits and more,
  // each by half its last digit: those may be computed figures, rounded where they are printed.
  double rounding = 0;
};

namespace derivation_detail {

// The factors' signs as the evaluator reads them.
inline std::string Plain(std::string s) {
  const std::pair<const char*, const char*> kSigns[] = {{"×", "*"}, {"･", "*"}, {"÷", "/"}, {"{", "("},
                                                       {"}", ")"}, {"**", "^"}, {"－", "-"}};
  for (const auto& [from, to] : kSigns)
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) s.replace(at, std::string(from).size(), to);
  return s;
}

inline bool ExpressionChar(char c) { return std::isdigit(static_cast<unsigned char>(c)) || std::string(".,+-*/()^ ").find(c) != std::string::npos; }

// The significant digits of a number's text ("0.0505" 3, "1,367" 4).
inline int Significant(const std::string& digits) {
  int n = 0;
  bool leading = true;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) continue;
    if (leading && c == '0') continue;
    leading = false;
    ++n;
  }
  return n;
}

// A number at s[i] ("2,005.606"); its decimals and significant digits.
inline bool Number(const std::string& s, size_t& i, double& v, int& decimals, int* significant = nullptr) {
  std::string digits;
  size_t j = i;
  decimals = 0;
  bool point = false;
  while (j < s.size()) {
    const char c = s[j];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
      if (point) ++decimals;
    } else if (c == ',' && !point && !digits.empty() && j + 3 < s.size() &&
               std::isdigit(static_cast<unsigned char>(s[j + 1])) && std::isdigit(static_cast<unsigned char>(s[j + 2])) &&
               std::isdigit(static_cast<unsigned char>(s[j + 3]))) {
      // a thousands separator: three digits follow
    } else if (c == '.' && !point) {
      point = true;
      digits += c;
    } else {
      break;
    }
    ++j;
  }
  if (digits.empty() || digits == ".") return false;
  v = std::stod(digits);
  if (significant) *significant = Significant(digits);
  i = j;
  return true;
}

// A recursive reading of + - * / ^ and brackets; false for anything else. The factors read are
// counted; the one numbered `moved` is read `by` larger.
struct Reader {
  explicit Reader(const std::string& text) : s(text) {}
  const std::string& s;
  size_t i = 0;
  bool ok = true;
  int moved = -1;
  double by = 0;
  int count = 0;
  std::vector<double> halfUnits;  // of each factor of five significant digits and more, else 0
  void Blanks() {
    while (i < s.size() && s[i] == ' ') ++i;
  }
  double Primary() {
    Blanks();
    if (i < s.size() && s[i] == '(') {
      ++i;
      const double v = Sum();
      Blanks();
      if (i >= s.size() || s[i] != ')') ok = false;
      ++i;
      return v;
    }
    if (i < s.size() && s[i] == '-') {
      ++i;
      return -Primary();
    }
    double v = 0;
    int decimals = 0, significant = 0;
    if (!Number(s, i, v, decimals, &significant)) {
      ok = false;
      return v;
    }
    halfUnits.push_back(significant >= 5 ? 0.5 * std::pow(10.0, -decimals) : 0);
    if (count++ == moved) v += by;
    return v;
  }
  double Power() {
    const double base = Primary();
    Blanks();
    if (i < s.size() && s[i] == '^') {
      ++i;
      return std::pow(base, Power());
    }
    return base;
  }
  double Product() {
    double v = Power();
    for (;;) {
      Blanks();
      if (i < s.size() && (s[i] == '*' || s[i] == '/')) {
        const char op = s[i++];
        const double r = Power();
        v = op == '*' ? v * r : v / r;
      } else {
        return v;
      }
    }
  }
  double Sum() {
    double v = Product();
    for (;;) {
      Blanks();
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        const char op = s[i++];
        const double r = Product();
        v = op == '+' ? v + r : v - r;
      } else {
        return v;
      }
    }
  }
};

// The expression that ends `lhs`: the longest tail of expression characters, when it starts with a
// number or a bracket and holds an operator; "" otherwise.
inline std::string TailExpression(const std::string& lhs) {
  size_t b = lhs.size();
  while (b > 0 && ExpressionChar(lhs[b - 1])) --b;
  if (b > 0 && (std::isalpha(static_cast<unsigned char>(lhs[b - 1])) || lhs[b - 1] == '_')) return "";
  std::string e = lhs.substr(b);
  while (!e.empty() && e[0] == ' ') e.erase(0, 1);
  while (!e.empty() && e.back() == ' ') e.pop_back();
  // a tail that starts with an operator continues factors drawn before it (a fraction's)
  if (e.empty() || !(std::isdigit(static_cast<unsigned char>(e[0])) || e[0] == '(' || e[0] == '-')) return "";
  if (e.find_first_of("*/+^") == std::string::npos && e.find('-', 1) == std::string::npos) return "";
  // Blanks after an operator, or on both sides of one, are the line's spacing ("10.0 + 25.0",
  // "0.131× 0.131"); any other blank is the place a part drawn apart left ("(0.300/2) ×1.0" where
  // the square stands).
  const std::string ops = "+-*/^";
  auto isOp = [&](char c) { return ops.find(c) != std::string::npos; };
  std::string tight;
  for (size_t k = 0; k < e.size(); ++k) {
    if (e[k] != ' ') {
      tight += e[k];
      continue;
    }
    size_t after = k;
    while (after < e.size() && e[after] == ' ') ++after;
    const bool afterOperator = !tight.empty() && isOp(tight.back());
    const bool spacedOperator = after + 1 < e.size() && isOp(e[after]) && e[after + 1] == ' ';
    if (!afterOperator && !spacedOperator) return "";
    k = after - 1;
  }
  return tight;
}

}  // namespace derivation_detail

// Every derivation of the texts: "a×b =c" and each step of "Q = k×Q = k×x = y".
inline std::vector<Derivation> Derivations(const std::vector<std::string>& printed) {
  using namespace derivation_detail;
  std::vector<std::string> texts;
  for (const std::string& text : printed) {
    const std::string t = Plain(text);
    const size_t first = t.find_first_not_of(' ');
    const bool continued = first != std::string::npos && t[first] == '=';
    if (continued && !texts.empty()) texts.back() += t;
    else texts.push_back(t);
  }
  std::vector<Derivation> out;
  for (const std::string& t : texts) {
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
      const size_t eq = t.find('=', from);
      parts.push_back(t.substr(from, eq == std::string::npos ? std::string::npos : eq - from));
      if (eq == std::string::npos) break;
      from = eq + 1;
    }
    for (size_t k = 0; k + 1 < parts.size(); ++k) {
      const std::string e = TailExpression(parts[k]);
      if (e.empty()) continue;
      const std::string& rhs = parts[k + 1];
      size_t i = rhs.find_first_not_of(' ');
      if (i == std::string::npos) continue;
      double printed = 0;
      int decimals = 0;
      const bool negative = rhs[i] == '-';
      if (negative) ++i;
      if (!Number(rhs, i, printed, decimals)) continue;
      Reader r(e);
      const double computed = r.Sum();
      r.Blanks();
      if (!r.ok || r.i != e.size()) continue;
      double rounding = 0;
      for (size_t f = 0; f < r.halfUnits.size(); ++f) {
        if (r.halfUnits[f] == 0) continue;
        Reader moved(e);
        moved.moved = static_cast<int>(f);
        moved.by = r.halfUnits[f];
        rounding += std::fabs(moved.Sum() - computed);
      }
      out.push_back({t, computed, negative ? -printed : printed, std::pow(10.0, -decimals), rounding});
    }
  }
  return out;
}

namespace derivation_detail {

// The half-width places of a text's characters: one for ASCII and half-width katakana, two for
// any other character.
inline std::vector<size_t> CharStarts(const std::string& s, std::vector<int>& places) {
  std::vector<size_t> starts;
  for (size_t b = 0; b < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[b]);
    const size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    const bool halfKana = n == 3 && c == 0xEF && b + 1 < s.size() &&
                          (static_cast<unsigned char>(s[b + 1]) == 0xBD || static_cast<unsigned char>(s[b + 1]) == 0xBE);
    starts.push_back(b);
    places.push_back(n == 1 || halfKana ? 1 : 2);
    b += n;
  }
  return starts;
}

// The text with the power raised at x (mm) written over the blanks it stands on: "H1    - H2"
// with "0.5" over the first blanks reads "H1^(0.5)- H2". The text unchanged where no blank is.
inline std::string WithPower(const std::string& base, double baseX, double widthMm, double x, const std::string& power) {
  std::vector<int> places;
  const std::vector<size_t> starts = CharStarts(base, places);
  int total = 0;
  for (int w : places) total += w;
  if (total == 0 || widthMm <= 0) return base;
  const double place = (x - baseX) / (widthMm / total);
  int at = 0;
  size_t k = 0;
  while (k < starts.size() && at + places[k] <= place + 0.5) at += places[k++];
  if (k >= starts.size() || base[starts[k]] != ' ') return base;
  size_t from = starts[k], to = from;
  while (from > 0 && base[from - 1] == ' ') --from;
  while (to < base.size() && base[to] == ' ') ++to;
  return base.substr(0, from) + "^(" + power + ")" + base.substr(to);
}

inline std::string WithoutBlanks(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

}  // namespace derivation_detail

// The texts of the pages in their order. A fraction as drawn (its bar, the denominator under it,
// then the numerator over it, both within the bar) reads "(numerator)/(denominator)" after the
// text before it, so that its result on the text after it is read with it; a root as drawn reads
// "(radicand)^0.5" the same way, and a fraction over a root (the denominator's factor and the
// root under the bar drawn first, then the left-hand side, the bar and the numerator)
// "(numerator)/(factor*(radicand)^0.5)" after its left-hand side.
inline std::vector<std::string> PageTexts(const pagemodel::RecordingTarget& target) {
  using pagemodel::DrawOp;
  using pagemodel::OpKind;
  using namespace derivation_detail;
  std::vector<std::string> texts;
  auto isText = [](const DrawOp& op) { return op.kind == OpKind::Text && !op.points.empty(); };
  for (int p = 0; p < target.PageCount(); ++p) {
    const std::vector<DrawOp>& ops = target.Ops(p);
    auto horizontal = [&](size_t j) {
      return j < ops.size() && ops[j].kind == OpKind::Line && ops[j].points.size() == 2 &&
             ops[j].points[0].y == ops[j].points[1].y;
    };
    auto within = [&](const DrawOp& line, const DrawOp& t) {
      return t.points[0].x >= std::min(line.points[0].x, line.points[1].x) - 0.5 &&
             t.points[0].x <= std::max(line.points[0].x, line.points[1].x) + 0.5;
    };
    // The fraction whose bar is ops[j]: its text and the ops it takes, 0 when none stands there.
    // A power raised over the denominator stands between it and the numerator.
    auto fraction = [&](size_t j, std::string& text) -> size_t {
      if (!horizontal(j) || j + 2 >= ops.size() || !isText(ops[j + 1])) return 0;
      const DrawOp &bar = ops[j], &den = ops[j + 1];
      std::string denominator = den.text;
      size_t n = j + 2;
      while (n < ops.size() && isText(ops[n]) && ops[n].font.sizePt < den.font.sizePt &&
             ops[n].points[0].y < den.points[0].y + den.heightMm / 2 && ops[n].points[0].y > bar.points[0].y - 1) {
        denominator = WithPower(denominator, den.points[0].x, den.widthMm, ops[n].points[0].x, ops[n].text);
        ++n;
      }
      if (n >= ops.size() || !isText(ops[n])) return 0;
      const DrawOp& num = ops[n];
      if (!(num.points[0].y < bar.points[0].y && den.points[0].y > num.points[0].y && within(bar, den) &&
            within(bar, num)))
        return 0;
      text = "(" + num.text + ")/(" + denominator + ")";
      return n - j + 1;
    };
    // The root whose overline is ops[j] (after the sign's last stroke), over a text or a fraction.
    auto root = [&](size_t j, std::string& text) -> size_t {
      if (!horizontal(j) || j == 0 || j + 1 >= ops.size()) return 0;
      const DrawOp &stroke = ops[j - 1], &overline = ops[j];
      if (stroke.kind != OpKind::Line || stroke.points.size() != 2 || stroke.points[0].y == stroke.points[1].y ||
          !(stroke.points[1] == overline.points[0]))
        return 0;
      std::string radicand;
      size_t taken = fraction(j + 1, radicand);
      if (taken == 0 && isText(ops[j + 1]) && within(overline, ops[j + 1]) &&
          ops[j + 1].points[0].y >= overline.points[0].y) {
        radicand = ops[j + 1].text;
        taken = 1;
      }
      if (taken == 0) return 0;
      text = "(" + radicand + ")^0.5";
      return 1 + taken;
    };
    // The fraction over a root from ops[j]: the factor, the radicand, the sign's strokes and its
    // overline, the left-hand side, the bar and the numerator.
    auto overRoot = [&](size_t j, std::string& text) -> size_t {
      if (j + 8 >= ops.size() || !isText(ops[j]) || !isText(ops[j + 1]) || !isText(ops[j + 6]) || !isText(ops[j + 8]))
        return 0;
      for (size_t l = j + 2; l <= j + 5; ++l)
        if (ops[l].kind != OpKind::Line || ops[l].points.size() != 2) return 0;
      const DrawOp &factor = ops[j], &radicand = ops[j + 1], &overline = ops[j + 5], &bar = ops[j + 7], &num = ops[j + 8];
      if (!horizontal(j + 5) || !horizontal(j + 7) || !(ops[j + 4].points[1] == overline.points[0])) return 0;
      const double y = bar.points[0].y;
      if (!(within(overline, radicand) && within(bar, factor) && within(bar, radicand) && within(bar, num) &&
            factor.points[0].y > y && radicand.points[0].y > y && num.points[0].y < y))
        return 0;
      const bool times = !factor.text.empty() && std::string("0123456789.)").find(factor.text.back()) != std::string::npos;
      text = ops[j + 6].text + "(" + num.text + ")/(" + factor.text + (times ? "*(" : "(") + WithoutBlanks(radicand.text) +
             ")^0.5)";
      return 9;
    };
    // The text each text op stands as in `texts`, as powers raised over it changed it.
    std::vector<std::string> shown(ops.size());
    bool afterDrawn = false;
    for (size_t k = 0; k < ops.size(); ++k) {
      const DrawOp& op = ops[k];
      std::string drawn;
      if (const size_t whole = overRoot(k, drawn); whole > 0) {
        texts.push_back(drawn);
        k += whole - 1;
        afterDrawn = true;
        continue;
      }
      size_t taken = root(k, drawn);
      if (taken == 0) taken = fraction(k, drawn);
      if (taken > 0) {
        if (texts.empty()) texts.push_back(drawn);
        else texts.back() += drawn;
        k += taken - 1;
        afterDrawn = true;
        continue;
      }
      // A raised part (a power) is drawn apart over the blank it leaves in the text before it.
      size_t before = ops.size();
      for (size_t j = k; j-- > 0;)
        if (isText(ops[j])) {
          before = j;
          break;
        }
      if (before < ops.size() && isText(op) && !texts.empty() && op.font.sizePt < ops[before].font.sizePt &&
          op.points[0].y < ops[before].points[0].y + ops[before].heightMm / 2) {
        const DrawOp& base = ops[before];
        const std::string& was = shown[before].empty() ? base.text : shown[before];
        const std::string now = WithPower(was, base.points[0].x, base.widthMm, op.points[0].x, op.text);
        const size_t at = texts.back().rfind(was);
        if (now != was && at != std::string::npos) {
          texts.back().replace(at, was.size(), now);
          shown[before] = now;
        } else {
          texts.back() += " ";
        }
        continue;
      }
      // The factors that go on after a part drawn, or on the next line after the last factor.
      const bool factorsEnd = before < ops.size() && isText(op) && !texts.empty() && !texts.back().empty() &&
                              std::isdigit(static_cast<unsigned char>(texts.back().back())) &&
                              op.points[0].y > ops[before].points[0].y + ops[before].heightMm;
      if ((afterDrawn || factorsEnd) && isText(op) && op.text.rfind("×", 0) == 0) {
        texts.back() += op.text;
        afterDrawn = false;
        continue;
      }
      if (op.kind == OpKind::Text) afterDrawn = false;
      if (op.kind != OpKind::Text) continue;
      texts.push_back(op.text);
    }
  }
  return texts;
}

// Each derivation gives its printed result to its last digit: rounded (within half a unit, the
// regional intensities' rounding from .49 up included) or cut to its whole part (a volume's
// Int), with the rounding of the computed figures among the factors and a millionth for a result
// computed in single precision.
inline bool GivesItsResult(const Derivation& d) {
  const double slack = d.rounding + 1e-6 * std::fabs(d.printed);
  const bool rounded = std::fabs(d.computed - d.printed) <= 0.51 * d.unit + slack;
  const bool cut = d.computed >= d.printed - slack && d.computed < d.printed + d.unit + slack;
  return rounded || cut;
}
inline void ExpectDerivationsMultiplyOut(const std::vector<std::string>& texts, size_t least) {
  const std::vector<Derivation> found = Derivations(texts);
  EXPECT_GE(found.size(), least) << "derivations read";
  for (const Derivation& d : found)
    EXPECT_TRUE(GivesItsResult(d)) << d.text << "\n  gives " << d.computed << " for the printed " << d.printed;
}
inline void ExpectDerivationsMultiplyOut(const pagemodel::RecordingTarget& target, size_t least) {
  ExpectDerivationsMultiplyOut(PageTexts(target), least);
}

// The numbers of a text left to right, each with its decimals ("  0.6665   145" gives 0.6665
// with 4 and 145 with 0).
inline std::vector<std::pair<double, int>> NumbersOf(const std::string& text) {
  std::vector<std::pair<double, int>> out;
  for (size_t i = 0; i < text.size();) {
    double v = 0;
    int decimals = 0;
    if (std::isdigit(static_cast<unsigned char>(text[i])) && derivation_detail::Number(text, i, v, decimals))
      out.push_back({v, decimals});
    else
      ++i;
  }
  return out;
}

// A table row of factors in pairs ("Q N Q N ...") beside the row of their products: each product
// printed is its pair's printed factors multiplied out, to its last digit.
inline void ExpectPairProductsMultiplyOut(const std::string& pairs, const std::string& products) {
  const auto f = NumbersOf(pairs), p = NumbersOf(products);
  ASSERT_GE(p.size() * 2, f.size()) << pairs << " | " << products;
  for (size_t k = 0; k + 1 < f.size(); k += 2) {
    Derivation d{pairs, f[k].first * f[k + 1].first, p[k / 2].first, std::pow(10.0, -p[k / 2].second), 0};
    EXPECT_TRUE(GivesItsResult(d)) << pairs << " | " << products << "\n  pair " << k / 2 << " gives " << d.computed;
  }
}

}  // namespace reporttest
