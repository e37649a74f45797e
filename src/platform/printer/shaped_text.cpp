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

// Whether `c` decomposes into characters the face has.
bool Decomposes(const FontFace& face, char32_t c, int depth) {
  hb_codepoint_t a = 0, b = 0;
  if (depth > 4 || !hb_unicode_decompose(hb_unicode_funcs_get_default(), c, &a, &b)) return false;
  const auto has = [&](hb_codepoint_t x) { return face.Glyph(x) != 0 || Decomposes(face, x, depth + 1); };
  return has(a) && (b == 0 || has(b));
}

bool Drawable(const FontFace& f) { return f.GlyphCount() > 0 && (f.HasTrueTypeOutlines() || f.HasCffOutlines()); }

// The characters of each glyph as HarfBuzz shapes the line, queued by face and glyph in order.
class ClusterTexts {
 public:
  static constexpr std::uint32_t kMissingFace = 0xffffffff;

  ClusterTexts(const std::u32string& chars, const std::vector<const FontFace*>& faces)
      : chars_(chars), faces_(faces) {
    constexpr int kNone = -3, kJoin = -2, kMissing = -1;
    // Qt ends the line at a line separator.
    const std::size_t n = std::min(chars.size(), chars.find(char32_t{0x2028}));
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
      // A character no face has stays with the line's face, whose shaping draws what it
      // decomposes to (a compatibility ideograph as its unified one, a letter with an accent as
      // the two) when the face has that.
      if (owner[i] == kMissing && Decomposes(*faces[0], c, 0)) owner[i] = 0;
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

  // Gives each glyph the characters of the next glyph of its face and id in HarfBuzz's shaping
  // (face kMissingFace: Qt's boxes and missing glyphs, one for each character no face has). Where
  // Qt chose another face or glyph than the shaping here, a glyph takes characters the shaping
  // left over: first ones its face maps to it, then the earliest; what is still left goes with
  // the line's last glyph, so that every character drawn is extracted once.
  void Assign(std::vector<TextGlyph>& glyphs, const std::vector<std::uint32_t>& faceOf) {
    std::vector<std::size_t> waiting;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      auto it = queues_.find(Key(faceOf[i], glyphs[i].glyph));
      if (it == queues_.end() || it->second.next == it->second.entries.size()) {
        waiting.push_back(i);
      } else {
        Take(it->second.entries[it->second.next++], glyphs[i]);
      }
    }
    if (waiting.empty()) return;
    std::vector<std::size_t> left;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
      if (!entries_[e].used && entries_[e].length > 0) left.push_back(e);
    }
    std::sort(left.begin(), left.end(), [&](std::size_t a, std::size_t b) { return entries_[a].from < entries_[b].from; });
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> byGlyph;
    for (std::size_t k = 0; k < faces_.size(); ++k) {
      for (auto e = left.rbegin(); e != left.rend(); ++e) {
        const std::uint32_t g = faces_[k]->Glyph(chars_[entries_[*e].from]);
        if (g != 0) byGlyph[Key(static_cast<std::uint32_t>(k), g)].push_back(*e);
      }
    }
    std::vector<std::size_t> still;
    for (std::size_t i : waiting) {
      auto it = byGlyph.find(Key(faceOf[i], glyphs[i].glyph));
      if (it != byGlyph.end()) {
        while (!it->second.empty() && entries_[it->second.back()].used) it->second.pop_back();
      }
      if (it != byGlyph.end() && !it->second.empty()) {
        Take(it->second.back(), glyphs[i]);
      } else {
        still.push_back(i);
      }
    }
    std::size_t earliest = 0;
    for (std::size_t i : still) {
      while (earliest < left.size() && entries_[left[earliest]].used) ++earliest;
      if (earliest == left.size()) break;
      Take(left[earliest], glyphs[i]);
    }
    auto last = std::find_if(glyphs.rbegin(), glyphs.rend(), [](const TextGlyph& g) { return !g.text.empty(); });
    if (last == glyphs.rend()) return;
    for (std::size_t e : left) {
      if (!entries_[e].used) last->text += Text(entries_[e]);
    }
  }

 private:
  struct Entry {
    std::size_t from = 0, length = 0;
    bool used = false;
  };
  struct Queue {
    std::vector<std::size_t> entries;
    std::size_t next = 0;
  };
  static std::uint64_t Key(std::uint32_t face, std::uint32_t glyph) { return (std::uint64_t{face} << 32) | glyph; }
  std::u32string Text(const Entry& e) const { return chars_.substr(e.from, e.length); }
  void Take(std::size_t entry, TextGlyph& glyph) {
    entries_[entry].used = true;
    glyph.text = Text(entries_[entry]);
  }
  void Add(std::uint32_t face, std::uint32_t glyph, Entry e) {
    queues_[Key(face, glyph)].entries.push_back(entries_.size());
    entries_.push_back(e);
  }

  // One entry for each character no face has (Qt draws one box or missing glyph for each); an
  // ignorable character joins the one before it.
  void AddMissing(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      if (!DefaultIgnorable(chars_[i])) {
        Add(kMissingFace, 0, Entry{i, 1});
      } else if (!entries_.empty() && entries_.back().from + entries_.back().length == i) {
        ++entries_.back().length;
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
      Add(k, info[i].codepoint, e);
    }
  }

  const std::u32string& chars_;
  const std::vector<const FontFace*>& faces_;
  std::vector<Entry> entries_;
  std::unordered_map<std::uint64_t, Queue> queues_;
  std::vector<std::size_t> starts_;
  std::vector<bool> taken_;
};

}  // namespace

std::vector<TextGlyph> ShapeWithText(const pagemodel::FontSpec& font, const FontFace& lineFace, std::string_view line) {
  const std::vector<QGlyphRun>& runs = QtShapedLine(font, line);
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
  std::vector<std::uint32_t> faceOf;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const FontFace* f = runFaces[r];
    const QList<quint32> glyphs = runs[r].glyphIndexes();
    const QList<QPointF> positions = runs[r].positions();
    for (qsizetype i = 0; i < std::min(glyphs.size(), positions.size()); ++i) {
      TextGlyph g;
      g.x = positions[i].x();
      g.y = positions[i].y();
      if (f == nullptr || glyphs[i] == 0) {
        g.face = &lineFace;
        faceOf.push_back(ClusterTexts::kMissingFace);
      } else {
        g.face = f;
        g.glyph = glyphs[i];
        faceOf.push_back(static_cast<std::uint32_t>(std::find(faces.begin(), faces.end(), f) - faces.begin()));
      }
      out.push_back(std::move(g));
    }
  }
  texts.Assign(out, faceOf);
  return out;
}

}  // namespace printer
