#include "model/number_format.h"

#include <string_view>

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

// plain: the value's default text form; formatted: the value under the mask's core.
template <typename Formatter>
vb::String Pad(const vb::String& plain, const vb::String& mask, Formatter format) {
  OuterBlanks lead, trail;
  const std::size_t first = SkipLeading(mask, lead);
  if (first == mask.size()) return plain;
  const std::size_t last = SkipTrailing(mask, first, trail);
  const std::string_view core = std::string_view(mask).substr(first, last - first);

  vb::String integerText = plain.substr(0, plain.find('.'));
  if (integerText.empty()) integerText = "0";
  const std::string_view integerMask = core.substr(0, core.find('.'));

  const vb::Long digits = vb::Len(integerText);
  // One separator per full group of three after the first (the sign counts as a character).
  const vb::Long separators = integerMask.find(',') != std::string_view::npos && digits > 0 ? (digits - 1) / 3 : 0;
  vb::Long pad = vb::Len(integerMask) - (digits + separators);
  if (pad < 0) pad = 0;

  vb::String out = vb::Space(lead.half);
  for (vb::Long i = 0; i < lead.full; ++i) out += kFullBlank;
  out += vb::Space(pad);
  out += format(core);
  out += vb::Space(trail.half);
  for (vb::Long i = 0; i < trail.full; ++i) out += kFullBlank;
  return out;
}

}  // namespace

vb::String FormatNumberPadded(vb::Double value, const vb::String& mask) {
  return Pad(vb::NumText(value), mask, [value](std::string_view core) { return vb::Format(value, core); });
}

vb::String FormatNumberPadded(vb::Single value, const vb::String& mask) {
  return Pad(vb::NumText(value), mask, [value](std::string_view core) { return vb::Format(value, core); });
}

vb::String FormatNumberPadded(const vb::String& value, const vb::String& mask) {
  return Pad(value, mask, [&value](std::string_view core) { return vb::Format(value, core); });
}

}  // namespace model
