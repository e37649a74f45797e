#pragma once
// Text measurement with the real (IPA) fonts, and the fonts the painter draws with. Every text
// is laid out at one reference pixel size and scaled, so widths and glyph positions are the same
// at every zoom and on every device.
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pagemodel/font_metrics.h"

namespace printer {

inline constexpr int kReferencePixelSize = 200;

// Fonts need a GUI application; a program without one (a benchmark, a plain test) gets an
// offscreen one on first use.
void EnsureGuiApplication();

// The Qt font of a face at the reference pixel size (unhinted, so advances are the design ones).
const QFont& ReferenceFont(const pagemodel::FontSpec& fontSpec);

// One line of text in the face at the reference size, shaped as QPainter::drawText shapes it;
// glyph positions are relative to the start of the baseline; spaces are left out (they draw
// nothing, and an underline is not drawn from these). Tables repeat the same cells, so the
// shaping is kept.
// Lines whose every character the face has are placed from its character map and advances
// (PlaceLine), the rest shaped by Qt; both give the same glyphs and positions.
const std::vector<QGlyphRun>& ReferenceGlyphRuns(const pagemodel::FontSpec& fontSpec, std::string_view line);
// The line as Qt shapes it at the reference size, spaces kept; positions relative to the start of
// the baseline. Qt's choice of a fallback face for a character the face lacks can depend on the
// faces it has loaded before, so a line keeps the shaping it was first given: the preview, the
// printer and every PDF of the run draw it alike.
const std::vector<QGlyphRun>& QtShapedLine(const pagemodel::FontSpec& fontSpec, std::string_view line);

class FontFace;
// The face a font prints in (its own font file, before any fallback).
const FontFace& ReferenceFace(const pagemodel::FontSpec& fontSpec);

// The IPA families the face names map to that the font database does not have (empty when all
// four are installed). Texts in a missing family print in Qt's substitute font.
std::vector<std::string> MissingFontFamilies();

class QtFontMetrics final : public pagemodel::FontMetrics {
 public:
  double TextWidthMm(const pagemodel::FontSpec& font, std::string_view line) const override;
  double LineHeightMm(const pagemodel::FontSpec& font) const override;
  double AscentMm(const pagemodel::FontSpec& font) const override;
  static const QtFontMetrics& Instance();
};

}  // namespace printer
