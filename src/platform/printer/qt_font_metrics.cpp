#include "platform/printer/qt_font_metrics.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/printer/font_face.h"
#include "platform/runtime/vb_types.h"

using namespace Qt::StringLiterals;

namespace printer {

void EnsureGuiApplication() {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    if (!qobject_cast<QGuiApplication*>(app)) {
      vb::Raise(vb::ErrIllegalCall, "printing needs a GUI application, not a console one");
    }
    return;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tarvo";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

namespace {

// Looked up by string_view, so a lookup copies no text.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class T>
using ByText = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

struct FontEntry {
  QFont font;
  QRawFont raw;
  const FontFace* face = nullptr;
  std::unique_ptr<QFontMetricsF> metrics;
  // Advances at the reference size of the texts Qt shapes, by text: tables repeat their cells.
  ByText<double> advances;
  ByText<std::vector<QGlyphRun>> runs;
  ByText<std::vector<QGlyphRun>> shaped;
};

// Face names are kept once for the run: the name's address stands for it.
using FontKey = std::tuple<const std::string*, bool, bool, bool>;

FontEntry& Entry(const pagemodel::FontSpec& fontSpec) {
  static std::map<FontKey, FontEntry> cache;
  // Texts come in long runs of one face.
  static FontEntry* last = nullptr;
  static FontKey lastKey;
  const FontKey key{&fontSpec.name.str(), fontSpec.bold, fontSpec.italic, fontSpec.underline};
  if (last != nullptr && key == lastKey) return *last;
  auto it = cache.find(key);
  if (it != cache.end()) {
    last = &it->second;
    lastKey = key;
    return it->second;
  }
  EnsureGuiApplication();
  const pagemodel::FaceMapping map = pagemodel::MapFaceName(fontSpec.name);
  FontEntry e;
  e.font = QFont(QString::fromStdString(map.family));
  e.font.setPixelSize(kReferencePixelSize);
  e.font.setHintingPreference(QFont::PreferNoHinting);
  e.font.setKerning(false);
  // The IPA fonts have no bold face; the painter thickens bold text itself (Qt's synthetic bold
  // is lost when glyphs are drawn scaled) and widths stay those of the regular face.
  e.font.setBold(false);
  e.font.setItalic(fontSpec.italic);
  e.font.setUnderline(fontSpec.underline);
  e.font.setStyleStrategy(QFont::PreferOutline);
  e.metrics = std::make_unique<QFontMetricsF>(e.font);
  e.raw = QRawFont::fromFont(e.font);
  e.face = &FaceOf(e.raw);
  const QString got = QFontInfo(e.font).family();
  if (got.compare(QString::fromStdString(map.family), Qt::CaseInsensitive) != 0) {
    qWarning("font %s is not installed: \"%s\" prints in %s", map.family.c_str(), fontSpec.name.c_str(),
             got.toUtf8().constData());
  }
  last = &cache.emplace(key, std::move(e)).first->second;
  lastKey = key;
  return *last;
}

double MmPerReferencePixel(const pagemodel::FontSpec& fontSpec) {
  return fontSpec.sizePt * pagemodel::kMmPerPoint / kReferencePixelSize;
}

}  // namespace

const QFont& ReferenceFont(const pagemodel::FontSpec& fontSpec) { return Entry(fontSpec).font; }

std::vector<std::string> MissingFontFamilies() {
  EnsureGuiApplication();
  const QStringList families = QFontDatabase::families();
  std::vector<std::string> missing;
  for (const char* f : {"IPAGothic", "IPAMincho", "IPAPGothic", "IPAPMincho"}) {
    if (!families.contains(QString::fromLatin1(f), Qt::CaseInsensitive)) missing.emplace_back(f);
  }
  return missing;
}

double QtFontMetrics::TextWidthMm(const pagemodel::FontSpec& font, std::string_view line) const {
  if (line.empty()) return 0;
  FontEntry& e = Entry(font);
  // A line the face places itself ends where Qt's shaping ends it; placing it costs less than
  // looking it up would.
  static thread_local std::vector<PlacedGlyph> placed;
  if (PlaceLine(*e.face, kReferencePixelSize, line, placed)) {
    const PlacedGlyph& end = placed.back();
    return (end.x64 + e.face->Advance64(end.glyph, kReferencePixelSize)) / 64.0 * MmPerReferencePixel(font);
  }
  auto it = e.advances.find(line);
  if (it == e.advances.end()) {
    if (e.advances.size() > 200000) e.advances.clear();
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    it = e.advances.emplace(std::string(line), e.metrics->horizontalAdvance(text)).first;
  }
  return it->second * MmPerReferencePixel(font);
}

const FontFace& ReferenceFace(const pagemodel::FontSpec& fontSpec) { return *Entry(fontSpec).face; }

const std::vector<QGlyphRun>& QtShapedLine(const pagemodel::FontSpec& fontSpec, std::string_view line) {
  FontEntry& e = Entry(fontSpec);
  auto cached = e.shaped.find(line);
  if (cached != e.shaped.end()) return cached->second;
  if (e.shaped.size() > 50000) e.shaped.clear();
  const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  QTextLayout layout(text, e.font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine textLine = layout.createLine();
  if (textLine.isValid()) textLine.setNumColumns(static_cast<int>(text.size()));
  layout.endLayout();
  std::vector<QGlyphRun>& runs = e.shaped[std::string(line)];
  if (!textLine.isValid()) return runs;
  const double baseline = textLine.ascent();
  // The line's runs (one per item and font) joined by font in order of first use, as
  // QTextLayout::glyphRuns joins them, but without copying the joined lists for every run it
  // adds (a line of tabs has a run for every character).
  struct Joined {
    QRawFont font;
    QGlyphRun::GlyphRunFlags flags;
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  std::vector<Joined> joined;
  for (const QGlyphRun& run : textLine.glyphRuns()) {
    auto it = std::find_if(joined.begin(), joined.end(),
                           [&](const Joined& j) { return j.flags == run.flags() && j.font == run.rawFont(); });
    if (it == joined.end()) it = joined.insert(joined.end(), Joined{run.rawFont(), run.flags(), {}, {}});
    it->glyphs.append(run.glyphIndexes());
    for (QPointF p : run.positions()) it->positions.append(QPointF(p.x(), p.y() - baseline));
  }
  for (Joined& j : joined) {
    QGlyphRun run;
    run.setRawFont(j.font);
    run.setFlags(j.flags);
    run.setGlyphIndexes(j.glyphs);
    run.setPositions(j.positions);
    runs.push_back(std::move(run));
  }
  return runs;
}

const std::vector<QGlyphRun>& ReferenceGlyphRuns(const pagemodel::FontSpec& fontSpec, std::string_view line) {
  FontEntry& e = Entry(fontSpec);
  auto it = e.runs.find(line);
  if (it != e.runs.end()) return it->second;
  if (e.runs.size() > 50000) e.runs.clear();
  std::vector<QGlyphRun> runs;
  // Spaces draw nothing, and tables pad their cells with them.
  static thread_local std::vector<PlacedGlyph> placed;
  if (PlaceLine(*e.face, kReferencePixelSize, line, placed)) {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (const PlacedGlyph& g : placed) {
      if (g.ch == U' ') continue;
      glyphs.append(g.glyph);
      positions.append(QPointF(g.x64 / 64.0, 0));
    }
    if (!glyphs.isEmpty()) {
      QGlyphRun run;
      run.setRawFont(e.raw);
      run.setGlyphIndexes(glyphs);
      run.setPositions(positions);
      runs.push_back(std::move(run));
    }
  } else {
    for (QGlyphRun run : QtShapedLine(fontSpec, line)) {
      // Qt's boxes for a script no face has come without a font to draw with: they print as the
      // face's missing glyph, as in the PDF.
      if (run.rawFont().fontTable("head").isEmpty()) {
        run.setRawFont(e.raw);
        run.setGlyphIndexes(QList<quint32>(run.glyphIndexes().size(), 0));
      }
      const QList<quint32> space = run.rawFont().glyphIndexesForString(u" "_s);
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      QList<quint32> keptGlyphs;
      QList<QPointF> keptPositions;
      for (qsizetype i = 0; i < std::min(glyphs.size(), positions.size()); ++i) {
        if (space.size() == 1 && glyphs[i] == space[0]) continue;
        keptGlyphs.append(glyphs[i]);
        keptPositions.append(positions[i]);
      }
      if (keptGlyphs.isEmpty()) continue;
      run.setGlyphIndexes(keptGlyphs);
      run.setPositions(keptPositions);
      runs.push_back(std::move(run));
    }
  }
  return e.runs.emplace(std::string(line), std::move(runs)).first->second;
}

// A line is one em high, as the Windows faces the names stand for measure it (their ascent and
// descent add up to the em); the IPA fonts would give 1.08 em and move every aligned text.
double QtFontMetrics::LineHeightMm(const pagemodel::FontSpec& font) const {
  return font.sizePt * pagemodel::kMmPerPoint;
}

double QtFontMetrics::AscentMm(const pagemodel::FontSpec& font) const {
  return Entry(font).metrics->ascent() * MmPerReferencePixel(font);
}

const QtFontMetrics& QtFontMetrics::Instance() {
  static const QtFontMetrics instance;
  return instance;
}

}  // namespace printer
