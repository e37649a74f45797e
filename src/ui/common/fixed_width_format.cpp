/*
 * Formats the absolute value, puts the sign back, then cuts or pads the text to the mask's length.
 */
#include "ui/common/fixed_width_format.h"

#include <cmath>

#include "platform/forms/wendle_lib.h"
#include "platform/runtime/vb.h"

namespace ui {

vb::String FormatNumberFixedWidth(vb::Double value, const vb::String& mask) {
  vb::String sign = value < 0 ? "-" : "";
  const vb::String text = vb::Trim(vb::Format(std::fabs(value), mask));
  // Tested on the rounded text, not the value: -0.001 under "0.00" gives "0.00" without a sign.
  if (vb::Val(text) == 0) sign.clear();
  const vb::Long width = vb::Len(mask);
  vb::String result = sign + text;
  const vb::Long at = vb::InStr(result, "- ");
  if (at > 0) result = vb::Left(result, at - 1) + " -" + vb::Mid(result, at + 2);
  result = vb::NoSpc(result);
  const vb::Long length = vb::Len(result);
  if (length > width) {
    const vb::Long dot = vb::InStr(result, ".");
    if (dot == 0) return result;
    const vb::String integerPart = vb::Left(result, dot - 1);
    const vb::String decimals = vb::Mid(result, dot + 1);
    const vb::Long excess = length - width;
    if (vb::Len(decimals) < excess) return integerPart;
    // Digits are cut, not rounded again: 123.456 under "#0.00" is "123.46", one too long, and
    // becomes "123.4".
    const vb::String kept = vb::Left(decimals, vb::Len(decimals) - excess);
    result = kept.empty() ? integerPart : integerPart + "." + kept;
  }
  return vb::Right(vb::Space(width) + result, width);
}

}  // namespace ui
