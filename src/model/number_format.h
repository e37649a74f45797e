#pragma once
// The display form of every number on screens and reports: the number under its mask, padded to
// the mask's width with the digits right-aligned in the mask's integer part. Kept in the core so
// that the calculation procedures format their messages and fields the same way.
#include <concepts>

#include "platform/runtime/vb_types.h"

namespace model {

// value formatted with the mask's core (the mask without its outer blanks); the mask's leading
// and trailing half- and full-width blanks are put back around it, and blanks are added in front
// until the integer part is as wide as the mask's (thousands separators counted). A value too wide
// for the mask comes back unpadded. An empty or all-blank mask gives the value's plain text.
// A Single keeps its own text form (7 significant digits), as the field it came from shows it.
vb::String FormatNumberPadded(vb::Double value, const vb::String& mask);
vb::String FormatNumberPadded(vb::Single value, const vb::String& mask);
// A text holding a number is formatted as that number; any other text comes back as it is.
vb::String FormatNumberPadded(const vb::String& value, const vb::String& mask);
inline vb::String FormatNumberPadded(const char* value, const vb::String& mask) {
  return FormatNumberPadded(vb::String(value), mask);
}
template <std::integral T>
vb::String FormatNumberPadded(T value, const vb::String& mask) {
  return FormatNumberPadded(static_cast<vb::Double>(value), mask);
}

}  // namespace model
