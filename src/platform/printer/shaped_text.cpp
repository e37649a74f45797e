#include "platform/printer/shaped_text.h"

#include <hb.h>

#include <QGlyphRun>
#include <QString>
#include <algorithm>
#include <unordered_map>

#include "platform/printer/font_face.h"
#include "platform/printer/qt_font_metrics.h"

namespace printer {

bool DefaultIgnorable(char32_t c) {
  // As HarfBuzz hides them (the Hangul fillers and the shorthand format controls are drawn).
  return c == 0xad || c == 0x34f || c == 0x61c || (c >= 0x17b4 && c <= 0x17b5) || (c >= 0x180b && c <= 0x180f) ||
         (c >= 0x200b && c <= 0x200f) || (c >= 0x202a && c <= 0x202e) || (c >= 0x2060 && c <= 0x206f) ||
         (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff || (c >= 0xfff0 && c <= 0xfff8) ||
         (c >= 0x1d173 && c <= 0x1d17a) || (c >= 0xe0000 && c <= 0xe0fff);
}

namespace {

// Characters Qt gives no glyph at all: a tab, form feed and carriage return, the paragraph and
// line separators (Qt ends the line at the latter) and the object replacement character.
bool NoGlyph(char32_t c) {
  return c == U'\t' || c == 0x0c || c == U'\r' || c == 0x2028 || c == 0x2029 || c == 0xfffc;
}

bool Drawable(const FontFace& f) { return f.GlyphCount() > 0 && (f.HasTrueTypeOutlines() || f.HasCffOutlines()); }

// The characters of each glyph as HarfBuzz shapes the line, queued by face and glyph in order.
class ClusterTexts {
 public:
  ClusterTexts(const std::u32string& chars, const std::vector<const FontFace*>& faces) : chars_(chars) {
    constexpr int kNone = -3, kJoin = -2, kMissing = -1;
    const std::size_t n = chars.size();
    std::vector<int> owner(n, kNone);
    for (std::size_t i = 0; i < n; ++i) {
      const char32_t c = chars[i];
      if (NoGlyph(c)) continue;
      if (DefaultIgnorable(c)) {
        owner[i] = kJoin;
        continue;
      }
      owner[i] = kMissing;
      for (std::size_t k = 0; k < faces.size(); ++k) {
        if (faces[k]->Glyph(c) != 0) {
          owner[i] = static_cast<int>(k);
          break;
        }
      }
    }
    // An ignorable character goes with its neighbour: the one before, else the one after.
    for (std::size_t i = 1; i < n; ++i) {
      if (owner[i] == kJoin && owner[i - 1] != kNone) owner[i] = owner[i - 1];
    }
    for (std::size_t i = n; i-- > 1;) {
      if (owner[i - 1] == kJoin && owner[i] >= kMissing) owner[i - 1] = owner[i];
    }
    hb_buffer_t* buffer = hb_buffer_create();
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    for (std::size_t from = 0; from < n;) {
      const int who = owner[from];
      if (who < kMissing) {
        ++from;
        continue;
      }
      // A face's run also ends where a script starts that is not the run's: HarfBuzz shapes one
      // script at a time, as Qt does.
      hb_script_t script = HB_SCRIPT_COMMON;
      std::size_t to = from;
      for (; to < n && owner[to] == who; ++to) {
        const hb_script_t s = hb_unicode_script(unicode, chars[to]);
        if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN) continue;
        if (script == HB_SCRIPT_COMMON) {
          script = s;
        } else if (s != script && who != kMissing) {
          break;
        }
      }
      if (who == kMissing) {
        AddMissing(from, to);
      } else {
        Shape(buffer, *faces[static_cast<std::size_t>(who)], static_cast<std::uint32_t>(who), from, to, script);
      }
      from = to;
    }
    hb_buffer_destroy(buffer);
  }

  // The characters of the next glyph `glyph` of face `k` drew; a glyph HarfBuzz did not give
  // stands for its character in the face's map.
  std::u32string Next(const FontFace& face, std::uint32_t k, std::uint32_t glyph) {
    auto it = queues_.find(Key(k, glyph));
    if (it != queues_.end() && it->second.next < it->second.entries.size()) return Text(it->second.entries[it->second.next++]);
    const char32_t c = face.PrimaryChar(glyph);
    return c == 0 ? std::u32string() : std::u32string(1, c);
  }
  std::u32string NextMissing() {
    return missingNext_ < missing_.size() ? Text(missing_[missingNext_++]) : std::u32string();
  }

 private:
  struct Entry {
    std::size_t from = 0, length = 0;
  };
  struct Queue {
    std::vector<Entry> entries;
    std::size_t next = 0;
  };
  static std::uint64_t Key(std::uint32_t face, std::uint32_t glyph) { return (std::uint64_t{face} << 32) | glyph; }
  std::u32string Text(Entry e) const { return chars_.substr(e.from, e.length); }

  // One entry for each character no face has (Qt draws one box or missing glyph for each); an
  // ignorable character joins the one before it.
  void AddMissing(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      if (DefaultIgnorable(chars_[i]) && !missing_.empty() && missing_.back().from + missing_.back().length == i) {
        ++missing_.back().length;
      } else if (!DefaultIgnorable(chars_[i])) {
        missing_.push_back(Entry{i, 1});
      }
    }
  }

  void Shape(hb_buffer_t* buffer, const FontFace& face, std::uint32_t k, std::size_t from, std::size_t to,
             hb_script_t script) {
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(chars_.data()), static_cast<int>(chars_.size()),
                        static_cast<unsigned>(from), static_cast<int>(to - from));
    if (script != HB_SCRIPT_COMMON) hb_buffer_set_script(buffer, script);
    hb_buffer_guess_segment_properties(buffer);
    // As Qt shapes: no kerning.
    const hb_feature_t noKerning{HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(face.HbFont(), buffer, &noKerning, 1);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    // A glyph stands for the characters from its cluster to the next; the first glyph of a
    // cluster takes them, the others none. The first cluster takes what the shaping removed
    // before it.
    starts_.clear();
    for (unsigned i = 0; i < count; ++i) starts_.push_back(info[i].cluster);
    std::sort(starts_.begin(), starts_.end());
    starts_.erase(std::unique(starts_.begin(), starts_.end()), starts_.end());
    taken_.assign(starts_.size(), false);
    for (unsigned i = 0; i < count; ++i) {
      const std::size_t at = static_cast<std::size_t>(
          std::lower_bound(starts_.begin(), starts_.end(), info[i].cluster) - starts_.begin());
      Entry e{info[i].cluster, 0};
      if (!taken_[at]) {
        taken_[at] = true;
        if (at == 0) e.from = from;
        e.length = (at + 1 < starts_.size() ? starts_[at + 1] : to) - e.from;
      }
      queues_[Key(k, info[i].codepoint)].entries.push_back(e);
    }
  }

  const std::u32string& chars_;
  std::unordered_map<std::uint64_t, Queue> queues_;
  std::vector<Entry> missing_;
  std::size_t missingNext_ = 0;
  std::vector<std::size_t> starts_;
  std::vector<bool> taken_;
};

}  // namespace

std::vector<TextGlyph> ShapeWithText(const pagemodel::FontSpec& font, const FontFace& lineFace, std::string_view line) {
  const std::vector<QGlyphRun> runs = QtShapedLine(font, line);
  const std::u32string chars = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).toStdU32String();
  // The line's face first, then the others in the order Qt uses them.
  std::vector<const FontFace*> faces{&lineFace};
  std::vector<const FontFace*> runFaces;
  for (const QGlyphRun& r : runs) {
    const FontFace* f = &FaceOf(r.rawFont());
    if (!Drawable(*f)) f = nullptr;
    runFaces.push_back(f);
    if (f != nullptr && std::find(faces.begin(), faces.end(), f) == faces.end()) faces.push_back(f);
  }
  ClusterTexts texts(chars, faces);
  std::vector<TextGlyph> out;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const FontFace* f = runFaces[r];
    const std::uint32_t k = static_cast<std::uint32_t>(std::find(faces.begin(), faces.end(), f) - faces.begin());
    const QList<quint32> glyphs = runs[r].glyphIndexes();
    const QList<QPointF> positions = runs[r].positions();
    for (qsizetype i = 0; i < std::min(glyphs.size(), positions.size()); ++i) {
      TextGlyph g;
      g.x = positions[i].x();
      g.y = positions[i].y();
      if (f == nullptr || glyphs[i] == 0) {
        g.face = &lineFace;
        g.text = texts.NextMissing();
      } else {
        g.face = f;
        g.glyph = glyphs[i];
        g.text = texts.Next(*f, k, glyphs[i]);
      }
      out.push_back(std::move(g));
    }
  }
  return out;
}

}  // namespace printer
