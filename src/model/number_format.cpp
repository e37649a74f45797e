#include "model/number_format.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/runtime/kept_plans.h"
#include "platform/runtime/vb.h"

namespace model {

namespace {

constexpr std::string_view kFullBlank = "\u3000";

// Counts the blanks at one end of the mask and returns the byte offset where they stop.
struct OuterBlanks {
  vb::Long half = 0, full = 0;
};

std::size_t SkipLeading(std::string_view s, OuterBlanks& b) {
  std::size_t i = 0;
  for (;;) {
    if (i < s.size() && s[i] == ' ') {
      ++b.half;
      ++i;
    } else if (s.substr(i, kFullBlank.size()) == kFullBlank) {
      ++b.full;
      i += kFullBlank.size();
    } else {
      return i;
    }
  }
}

std::size_t SkipTrailing(std::string_view s, std::size_t begin, OuterBlanks& b) {
  std::size_t end = s.size();
  for (;;) {
    if (end > begin && s[end - 1] == ' ') {
      ++b.half;
      --end;
    } else if (end >= begin + kFullBlank.size() && s.substr(end - kFullBlank.size(), kFullBlank.size()) == kFullBlank) {
      ++b.full;
      end -= kFullBlank.size();
    } else {
      return end;
    }
  }
}

// The mask taken apart once: its outer blanks, its core and the width of its integer part.
struct PadPlan {
  vb::String mask;
  bool blank = false;  // empty or all blanks
  OuterBlanks lead, trail;
  vb::String core;
  vb::Long integerWidth = 0;
  bool separators = false;
};

PadPlan MakePadPlan(std::string_view mask) {
  PadPlan p;
  p.mask = mask;
  const std::size_t first = SkipLeading(mask, p.lead);
  if (first == mask.size()) {
    p.blank = true;
    return p;
  }
  const std::size_t last = SkipTrailing(mask, first, p.trail);
  p.core = mask.substr(first, last - first);
  const std::string_view integerMask = std::string_view(p.core).substr(0, p.core.find('.'));
  p.integerWidth = vb::Len(integerMask);
  p.separators = integerMask.find(',') != std::string_view::npos;
  return p;
}

// digits: the characters of the value's default text form before its point; formatted: the
// value under the mask's core.
template <typename Formatter>
vb::String Pad(const PadPlan& p, vb::Long digits, Formatter format) {
  // One separator per full group of three after the first (the sign counts as a character).
  const vb::Long separators = p.separators && digits > 0 ? (digits - 1) / 3 : 0;
  const vb::Long pad = std::max<vb::Long>(p.integerWidth - (digits + separators), 0);

  vb::String formatted = format(std::string_view(p.core));
  if (pad == 0 && p.lead.half + p.lead.full + p.trail.half + p.trail.full == 0) return formatted;
  vb::String out;
  out.reserve(static_cast<std::size_t>(p.lead.half + pad + p.trail.half) +
              kFullBlank.size() * static_cast<std::size_t>(p.lead.full + p.trail.full) + formatted.size());
  out.append(static_cast<std::size_t>(p.lead.half), ' ');
  for (vb::Long i = 0; i < p.lead.full; ++i) out += kFullBlank;
  out.append(static_cast<std::size_t>(pad), ' ');
  out += formatted;
  out.append(static_cast<std::size_t>(p.trail.half), ' ');
  for (vb::Long i = 0; i < p.trail.full; ++i) out += kFullBlank;
  return out;
}

template <typename Number>
vb::String PadNumber(Number value, const vb::String& mask) {
  const PadPlan& p = vb::KeptPlan<PadPlan>(mask, MakePadPlan);
  if (p.blank) return vb::NumText(value);
  return Pad(p, vb::NumTextIntegerWidth(value), [value](std::string_view core) { return vb::Format(value, core); });
}

}  // namespace

vb::String FormatNumberPadded(vb::Double value, const vb::String& mask) { return PadNumber(value, mask); }

vb::String FormatNumberPadded(vb::Single value, const vb::String& mask) { return PadNumber(value, mask); }

vb::String FormatNumberPadded(const vb::String& value, const vb::String& mask) {
  const PadPlan& p = vb::KeptPlan<PadPlan>(mask, MakePadPlan);
  if (p.blank) return value;
  std::string_view integerText = std::string_view(value).substr(0, value.find('.'));
  if (integerText.empty()) integerText = "0";
  return Pad(p, vb::Len(integerText), [&value](std::string_view core) { return vb::Format(value, core); });
}

}  // namespace model
