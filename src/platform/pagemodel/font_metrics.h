#pragma once
// Text measurement behind an interface: the Qt side measures with the real fonts, the recording
// target uses a deterministic metric so that report tests do not depend on installed fonts.
#include <string>
#include <string_view>

#include "platform/pagemodel/draw_op.h"

namespace pagemodel {

// The Windows face names the system stores map to the IPA fonts.
struct FaceMapping {
  std::string family;      // "IPAGothic", "IPAMincho", "IPAPGothic", "IPAPMincho"
  bool fixedPitch = true;  // half-width 0.5 em, full-width 1 em
  bool known = true;       // false: an unknown name, mapped to the default face
};
// "ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝", their ASCII spellings ("MS Gothic",
// "MS PMincho", ...) and the IPA names themselves. Anything else maps to IPAGothic with known = false.
FaceMapping MapFaceName(std::string_view faceName);

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Width of one line of text in mm.
  virtual double TextWidthMm(const FontSpec& font, std::string_view line) const = 0;
  // Height of one text line in mm.
  virtual double LineHeightMm(const FontSpec& font) const = 0;
  // Distance from the top of a line to its baseline, in mm.
  virtual double AscentMm(const FontSpec& font) const = 0;
};

// Every face: a character of b code-page bytes is b / 2 em wide; a line is 1 em high with the
// baseline at 0.88 em (the IPA fonts' own proportions).
class DeterministicFontMetrics final : public FontMetrics {
 public:
  double TextWidthMm(const FontSpec& font, std::string_view line) const override;
  double LineHeightMm(const FontSpec& font) const override;
  double AscentMm(const FontSpec& font) const override;
  static const DeterministicFontMetrics& Instance();
};

}  // namespace pagemodel
