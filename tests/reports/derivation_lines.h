#pragma once
// The derivations of a recorded sheet multiply out: every "factors = result" on its pages, the
// factors as printed, gives the printed result. A result continued on the next text ("= 15.000")
// is read with the factors before it. A factor drawn apart (a fraction's terms, a raised power,
// which leaves a blank in the line's text) is not in the text: such lines are not read.
#include <gtest/gtest.h>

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
  if (e.find(' ') != std::string::npos) return "";  // a part drawn apart left its place blank
  return e;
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

// The texts of the pages in their order.
inline std::vector<std::string> PageTexts(const pagemodel::RecordingTarget& target) {
  std::vector<std::string> texts;
  for (int p = 0; p < target.PageCount(); ++p)
    for (const pagemodel::DrawOp* op : target.OpsOfKind(p, pagemodel::OpKind::Text)) texts.push_back(op->text);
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
