#include "platform/printer/qt_font_metrics.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/runtime/vb_types.h"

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

struct FontEntry {
  QFont font;
  std::unique_ptr<QFontMetricsF> metrics;
  // Advances at the reference size by text: report tables measure the same cells over and over.
  std::unordered_map<std::string, double> advances;
};

using FontKey = std::tuple<std::string, bool, bool, bool>;

FontEntry& Entry(const pagemodel::FontSpec& fontSpec) {
  static std::map<FontKey, FontEntry> cache;
  FontKey key{fontSpec.name, fontSpec.bold, fontSpec.italic, fontSpec.underline};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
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
  const QString got = QFontInfo(e.font).family();
  if (got.compare(QString::fromStdString(map.family), Qt::CaseInsensitive) != 0) {
    qWarning("font %s is not installed: \"%s\" prints in %s", map.family.c_str(), fontSpec.name.c_str(),
             got.toUtf8().constData());
  }
  return cache.emplace(key, std::move(e)).first->second;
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
  auto it = e.advances.find(std::string(line));
  if (it == e.advances.end()) {
    if (e.advances.size() > 200000) e.advances.clear();
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    it = e.advances.emplace(std::string(line), e.metrics->horizontalAdvance(text)).first;
  }
  return it->second * MmPerReferencePixel(font);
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
