#pragma once
// The derivations of a recorded sheet multiply out: every "factors = result" on its pages, the
// factors as printed, gives the printed result. A result continued on the next text ("= 15.000")
// is read with the factors before it, and so are the factors after a fraction or root as drawn
// ("×2 = 0.71"). A raised power leaves a blank in the line's text: such lines are not read.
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

// A number at s[i] ("2,005.606"); its decimals.
inline bool Number(const std::string& s, size_t& i, double& v, int& decimals) {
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
  i = j;
  return true;
}

// A recursive reading of + - * / ^ and brackets; false for anything else.
struct Reader {
  const std::string& s;
  size_t i = 0;
  bool ok = true;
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
    int decimals = 0;
    if (!Number(s, i, v, decimals)) ok = false;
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
      Reader r{e};
      const double computed = r.Sum();
      r.Blanks();
      if (!r.ok || r.i != e.size()) continue;
      out.push_back({t, computed, negative ? -printed : printed, std::pow(10.0, -decimals)});
    }
  }
  return out;
}

// The texts of the pages in their order. A fraction as drawn (its bar, the denominator under it,
// then the numerator over it, both within the bar) reads "(numerator)/(denominator)" after the
// text before it, so that its result on the text after it is read with it; a root as drawn reads
// "(radicand)^0.5" the same way.
inline std::vector<std::string> PageTexts(const pagemodel::RecordingTarget& target) {
  using pagemodel::DrawOp;
  using pagemodel::OpKind;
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
    auto fraction = [&](size_t j, std::string& text) -> size_t {
      if (!horizontal(j) || j + 2 >= ops.size() || !isText(ops[j + 1]) || !isText(ops[j + 2])) return 0;
      const DrawOp &bar = ops[j], &den = ops[j + 1], &num = ops[j + 2];
      if (!(num.points[0].y < bar.points[0].y && den.points[0].y > num.points[0].y && within(bar, den) &&
            within(bar, num)))
        return 0;
      text = "(" + num.text + ")/(" + den.text + ")";
      return 3;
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
    bool afterDrawn = false;
    for (size_t k = 0; k < ops.size(); ++k) {
      const DrawOp& op = ops[k];
      std::string drawn;
      size_t taken = root(k, drawn);
      if (taken == 0) taken = fraction(k, drawn);
      if (taken > 0) {
        if (texts.empty()) texts.push_back(drawn);
        else texts.back() += drawn;
        k += taken - 1;
        afterDrawn = true;
        continue;
      }
      // The factors that go on after a part drawn.
      if (afterDrawn && isText(op) && op.text.rfind("×", 0) == 0) {
        texts.back() += op.text;
        afterDrawn = false;
        continue;
      }
      if (op.kind == OpKind::Text) afterDrawn = false;
      if (op.kind != OpKind::Text) continue;
      // A raised part (a power) is drawn apart: it leaves a blank in the text before it.
      const DrawOp* before = nullptr;
      for (size_t j = k; j-- > 0;)
        if (isText(ops[j])) {
          before = &ops[j];
          break;
        }
      if (before && !texts.empty() && !op.points.empty() && op.font.sizePt < before->font.sizePt &&
          op.points[0].y < before->points[0].y + before->heightMm / 2) {
        texts.back() += " ";
        continue;
      }
      texts.push_back(op.text);
    }
  }
  return texts;
}

// Each derivation gives its printed result to its last digit: within one unit of it, and 2e-4 of
// it for the rounding of the computed figures among the factors (5 significant digits and more).
inline void ExpectDerivationsMultiplyOut(const std::vector<std::string>& texts, size_t least) {
  const std::vector<Derivation> found = Derivations(texts);
  EXPECT_GE(found.size(), least) << "derivations read";
  for (const Derivation& d : found)
    EXPECT_NEAR(d.computed, d.printed, d.unit + 2e-4 * std::fabs(d.printed)) << d.text;
}
inline void ExpectDerivationsMultiplyOut(const pagemodel::RecordingTarget& target, size_t least) {
  ExpectDerivationsMultiplyOut(PageTexts(target), least);
}

}  // namespace reporttest
