#include "model/factor_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/number_format.h"
#include "platform/runtime/vb.h"

namespace model {

namespace {

// The decimals of the value written with `significant` digits, its trailing zeros dropped.
int DecimalsHeld(double value, int significant) {
  if (!(std::fabs(value) > 0) || !std::isfinite(value)) return 0;
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", significant - 1, value);
  const std::string_view t(text);
  const std::size_t e = t.find('e');
  if (e == std::string_view::npos) return 0;
  std::string digits;
  for (char ch : t.substr(0, e))
    if (ch >= '0' && ch <= '9') digits += ch;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(text + e + 1);
  return std::max(0, static_cast<int>(digits.size()) - 1 - exponent);
}

// The decimals of a typed figure, which a column prints in full: a Single's seven digits, or a
// number of at most seven significant digits; -1 for a computed value of more (2.5/3).
int FigureDecimals(double value) {
  if (!(std::fabs(value) > 0) || !std::isfinite(value)) return 0;
  if (static_cast<double>(static_cast<float>(value)) == value) return DecimalsHeld(value, 7);
  const int decimals = DecimalsHeld(value, 15);
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  return decimals + exponent + 1 <= 7 ? decimals : -1;
}

}  // namespace

vb::String MaskWithDecimals(const vb::String& mask, int decimals) {
  auto place = [](char ch) { return ch == '0' || ch == '#'; };
  const std::size_t last = mask.find_last_of("0#");
  if (last == vb::String::npos) return mask;
  std::size_t first = last;
  while (first > 0 && (place(mask[first - 1]) || mask[first - 1] == '.' || mask[first - 1] == ',')) --first;
  const std::size_t point = mask.find('.', first);
  const bool hasPoint = point != vb::String::npos && point < last;
  int has = 0;
  if (hasPoint)
    for (std::size_t i = point + 1; i <= last; ++i) has += place(mask[i]) ? 1 : 0;
  if (decimals <= has) return mask;
  const vb::String added = vb::String(hasPoint ? "" : ".") + vb::String(static_cast<std::size_t>(decimals - has), '0');
  return mask.substr(0, last + 1) + added + mask.substr(last + 1);
}

vb::Double FactorValue(vb::Single value) { return std::isfinite(value) ? vb::Val(vb::NumText(value)) : value; }

int FactorDecimals(vb::Single value) { return DecimalsHeld(value, 7); }
int FactorDecimals(vb::Double value) { return DecimalsHeld(value, 15); }

vb::String FactorText(vb::Single value, const vb::String& mask) {
  return vb::Format(value, MaskWithDecimals(mask, FactorDecimals(value)));
}

vb::String FactorText(vb::Double value, const vb::String& mask) {
  return vb::Format(value, MaskWithDecimals(mask, FactorDecimals(value)));
}

vb::String FactorColumnMask(const vb::String& mask, const std::vector<vb::Double>& values) {
  const std::size_t first = mask.find_first_of("0#"), last = mask.find_last_of("0#");
  if (first == vb::String::npos) return mask;
  const std::size_t point = mask.find('.', first);
  const bool hasPoint = point != vb::String::npos && point < last;
  int has = 0, zeros = 0;
  for (std::size_t i = first; i <= last; ++i) {
    if (hasPoint && i > point) has += mask[i] == '0' || mask[i] == '#';
    else zeros += mask[i] == '0';
  }
  int finest = 0, figure = 0, integer = std::max(zeros, 1);
  for (const vb::Double v : values) {
    finest = std::max(finest, FactorDecimals(v));
    figure = std::max(figure, FigureDecimals(v));
    const double whole = std::floor(std::fabs(v));
    const int digits = whole >= 1 && std::isfinite(whole) ? static_cast<int>(std::floor(std::log10(whole))) + 1 : 1;
    integer = std::max(integer, digits + (v < 0 ? 1 : 0));
  }
  // The decimals the column's width holds beside its widest whole part and the point: a computed
  // value with more (2.5/3) is rounded there rather than widening every cell of the column; a typed
  // figure keeps all its digits (a trench of 1234.5 m beside its 617.250 = 0.500 × 1234.5), the
  // column widened for them.
  const int room = static_cast<int>(last - first + 1) - integer - 1;
  const int decimals = std::max({has, figure, std::min(finest, room)});
  vb::String wider = MaskWithDecimals(mask, decimals);
  // Else the column keeps its width: the decimals take the places of leading optional digits,
  // which a padded text fills with blanks, so that its cells print at the table's size, as far as
  // the widest whole part leaves them.
  const int places = static_cast<int>(wider.find_last_of("0#") - first + 1);
  const int need = integer + (decimals > 0 ? decimals + 1 : 0);
  std::size_t added = wider.size() - mask.size(), lead = 0;
  while (added > 0 && places - static_cast<int>(lead) > need && first + lead + 1 < wider.size() &&
         wider[first + lead] == '#' && (wider[first + lead + 1] == '#' || wider[first + lead + 1] == '0'))
    ++lead, --added;
  return wider.erase(first, lead);
}

vb::String FactorTextPadded(vb::Single value, const vb::String& mask) {
  return FormatNumberPadded(value, MaskWithDecimals(mask, FactorDecimals(value)));
}

vb::String FactorTextPadded(vb::Double value, const vb::String& mask) {
  return FormatNumberPadded(value, MaskWithDecimals(mask, FactorDecimals(value)));
}

}  // namespace model
