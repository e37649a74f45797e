#include "print/page_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>

#include "platform/pagemodel/document_target.h"
#include "platform/runtime/vb.h"
#include "print/label_clearance.h"

namespace pagesweep {

using pagemodel::DrawOp;
using pagemodel::kMmPerPoint;

namespace {

constexpr double kLeastPt = 4.0;
constexpr double kShrinkLimit = 0.8;  // a fifth below the table's size
constexpr double kRowGap = 10.0;      // mm between two texts of one row
constexpr double kSlack = 0.05;       // mm: boxes that only touch do not overlap
constexpr double kBaseline = 0.2;     // mm: the feet of the texts of one row
constexpr std::size_t kCurveSegments = 8;

struct Item {
  const DrawOp* op;
  std::string text;  // trimmed
  labeltest::Box box;  // the inked part: blanks trimmed, the em's top and foot tenths left off
  bool upright = true;  // 0, 90, 180 or 270 degrees: the box is exact
  bool level = true;    // unrotated
  int raisedOn = -1;    // the line a raised index belongs to
};

bool IsBlank(std::string_view s, std::size_t i, std::size_t& len) {
  if (s[i] == ' ' || s[i] == '\r' || s[i] == '\n' || s[i] == '\t') return len = 1, true;
  if (s.substr(i, 3) == "\xE3\x80\x80") return len = 3, true;  // the full-width blank
  return false;
}

std::string_view Trimmed(std::string_view s, std::size_t& lead, std::size_t& trail) {
  std::size_t len = 0;
  lead = 0;
  while (lead < s.size() && IsBlank(s, lead, len)) lead += len;
  std::size_t end = s.size();
  while (end > lead) {
    if (end >= lead + 3 && s.substr(end - 3, 3) == "\xE3\x80\x80") end -= 3;
    else if (IsBlank(s, end - 1, len)) end -= 1;
    else break;
  }
  trail = s.size() - end;
  return s.substr(lead, end - lead);
}

std::optional<Item> MakeItem(const DrawOp& op) {
  if (op.points.empty()) return std::nullopt;
  std::size_t lead = 0, trail = 0;
  const std::string_view core = Trimmed(op.text, lead, trail);
  if (core.empty()) return std::nullopt;
  Item it;
  it.op = &op;
  it.text.assign(core);
  const double em = op.font.sizePt * kMmPerPoint;
  double left = 0, right = op.widthMm;
  if (op.text.find('\n') == std::string::npos) {
    // Monospaced report faces: a byte of the code page is half an em, so the blanks' share of
    // the width is their share of the bytes.
    const double all = static_cast<double>(vb::AnsiByteLength(op.text));
    if (all > 0) {
      left = op.widthMm * static_cast<double>(vb::AnsiByteLength(op.text.substr(0, lead))) / all;
      right = op.widthMm * (all - static_cast<double>(vb::AnsiByteLength(op.text.substr(op.text.size() - trail)))) / all;
    }
  }
  const double top = 0.1 * em, bottom = std::max(op.heightMm - 0.1 * em, top);
  const double a = op.angleTenths * std::acos(-1.0) / 1800.0;
  const double c = std::cos(a), s = std::sin(a);
  const double x = op.points.empty() ? 0 : op.points[0].x, y = op.points.empty() ? 0 : op.points[0].y;
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (double dx : {left, right})
    for (double dy : {top, bottom}) {
      const double px = x + dx * c + dy * s, py = y - dx * s + dy * c;
      x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
    }
  it.box = {it.text, x0, y0, x1, y1};
  const double turns = std::fmod(std::fabs(op.angleTenths), 900.0);
  it.upright = turns < 1e-6 || 900.0 - turns < 1e-6;
  it.level = std::fabs(op.angleTenths) < 1e-6;
  return it;
}

std::string Describe(const Item& it) {
  std::ostringstream out;
  out << "\"" << it.text << "\" " << it.op->font.sizePt << " pt at (" << it.box.left << "," << it.box.top << ")";
  return out.str();
}

// Raised indices: at about 2/3 of their line's size, starting inside its box, a quarter of their
// own height above it (the rich-text rule), drawn after it.
void MarkRaised(std::vector<Item>& items) {
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    Item& it = items[i];
    if (!it.level) continue;
    const double x = it.op->points[0].x, y = it.op->points[0].y;
    for (int k = i - 1; k >= 0 && k >= i - 64; --k) {
      const Item& base = items[k];
      if (!base.level || base.raisedOn >= 0) continue;
      const double ratio = it.op->font.sizePt / base.op->font.sizePt;
      const double bx = base.op->points[0].x, by = base.op->points[0].y;
      const double em = base.op->font.sizePt * kMmPerPoint;
      if (ratio > 0.6 && ratio < 0.72 && x >= bx - kSlack && x <= bx + base.op->widthMm + em &&
          std::fabs(y - (by - it.op->heightMm / 4)) < 0.3) {
        it.raisedOn = k;
        break;
      }
    }
  }
}

double Overlap1(double a0, double a1, double b0, double b1) { return std::min(a1, b1) - std::max(a0, b0); }

double Foot(const Item& i) { return i.op->points.front().y + i.op->heightMm; }

// The size most texts of the row carry, the text itself left out; 0 when it stands alone.
// `byFoot` holds the level texts ordered by their feet.
double RowSize(const std::vector<Item>& items, const std::vector<std::pair<double, int>>& byFoot, int at) {
  const Item& me = items[at];
  std::vector<const Item*> line;
  const double foot = Foot(me);
  const auto low = std::lower_bound(byFoot.begin(), byFoot.end(), std::make_pair(foot - kBaseline - 1e-9, -1));
  for (auto k = low; k != byFoot.end() && k->first <= foot + kBaseline; ++k) {
    const Item& o = items[k->second];
    if (std::fabs(Foot(o) - foot) <= kBaseline) line.push_back(&o);
  }
  std::sort(line.begin(), line.end(), [](const Item* a, const Item* b) { return a->box.left < b->box.left; });
  // The run of the line that holds the text: no gap wider than kRowGap.
  auto self = std::find(line.begin(), line.end(), &me);
  auto from = self, to = self + 1;
  while (from != line.begin() && (*from)->box.left - (*(from - 1))->box.right <= kRowGap) --from;
  double end = 0;
  for (auto p = from; p != to; ++p) end = std::max(end, (*p)->box.right);
  for (; to != line.end() && (*to)->box.left - end <= kRowGap; ++to) end = std::max(end, (*to)->box.right);
  std::vector<std::pair<double, int>> sizes;
  for (auto p = from; p != to; ++p) {
    if (*p == &me) continue;
    const double pt = std::round((*p)->op->font.sizePt * 100) / 100;
    auto hit = std::find_if(sizes.begin(), sizes.end(), [pt](const auto& e) { return e.first == pt; });
    if (hit == sizes.end()) sizes.push_back({pt, 1});
    else ++hit->second;
  }
  double best = 0;
  int count = 0;
  for (const auto& [pt, n] : sizes)
    if (n > count || (n == count && pt > best)) best = pt, count = n;
  return best;
}

bool IsFigure(const std::string& t) {
  static const std::regex figure("-?[0-9]+(\\.[0-9]+)?");
  return std::regex_match(t, figure);
}

// A short tick across an axis: a straight line of at most 3 mm, upright (for a horizontal axis)
// or level.
struct Tick {
  double x1, y1, x2, y2;
};
std::vector<Tick> Ticks(const pagemodel::Page& page, bool upright) {
  std::vector<Tick> ticks;
  for (const DrawOp& op : page.ops) {
    if (op.kind != pagemodel::OpKind::Line || op.points.size() != 2) continue;
    const auto &a = op.points[0], &b = op.points[1];
    const double dx = std::fabs(a.x - b.x), dy = std::fabs(a.y - b.y);
    if (std::hypot(dx, dy) > 3.0 || std::hypot(dx, dy) < 0.2) continue;
    if (upright ? dx < 1e-6 : dy < 1e-6) ticks.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
  }
  return ticks;
}

// The figure has a tick of its axis beside it: within its extent along the axis, a few
// millimetres off across it.
bool Ticked(const labeltest::Box& f, const std::vector<Tick>& ticks, bool across) {
  constexpr double kAlong = 1.5, kOff = 6.0;
  for (const Tick& t : ticks) {
    if (across) {
      const double gap = std::max(f.top - t.y2, t.y1 - f.bottom);
      if (t.x1 >= f.left - kAlong && t.x1 <= f.right + kAlong && gap <= kOff) return true;
    } else {
      const double gap = std::max(f.left - t.x2, t.x1 - f.right);
      if (t.y1 >= f.top - kAlong && t.y1 <= f.bottom + kAlong && gap <= kOff) return true;
    }
  }
  return false;
}

// The figures of an axis: three or more numbers of one size evenly spaced along one line, across
// (on one foot, from their left edges) or down (on one right edge, from their feet), each a tick
// of the axis beside it and their values a progression. A text that stands in their row, between
// them too, overprints them.
void SweepAxisFigures(const pagemodel::Page& page, const std::vector<Item>& items, int index, std::vector<Finding>& out) {
  std::vector<int> figures;
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (items[i].level && items[i].raisedOn < 0 && IsFigure(items[i].text)) figures.push_back(i);
  if (figures.size() < 3) return;
  const std::vector<Tick> uprightTicks = Ticks(page, true), levelTicks = Ticks(page, false);
  const auto size = [&](int i) { return std::round(items[i].op->font.sizePt * 100); };
  for (bool across : {true, false}) {
    // Figures on one line, in order along it.
    const auto line = [&](int i) { return across ? Foot(items[i]) : items[i].box.right; };
    const auto along = [&](int i) { return across ? items[i].box.left : Foot(items[i]); };
    std::vector<int> order = figures;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      if (size(a) != size(b)) return size(a) < size(b);
      if (std::fabs(line(a) - line(b)) > kBaseline) return line(a) < line(b);
      return along(a) < along(b);
    });
    std::size_t from = 0;
    while (from < order.size()) {
      std::size_t to = from + 1;
      while (to < order.size() && size(order[to]) == size(order[from]) &&
             std::fabs(line(order[to]) - line(order[from])) <= kBaseline)
        ++to;
      // Runs of even spacing within the line.
      for (std::size_t a = from; a + 2 < to;) {
        const double pitch = along(order[a + 1]) - along(order[a]);
        std::size_t b = a + 1;
        while (b + 1 < to && pitch > 1 && std::fabs(along(order[b + 1]) - along(order[b]) - pitch) < 0.05) ++b;
        bool axis = b - a >= 2;
        const double step = axis ? std::stod(items[order[a + 1]].text) - std::stod(items[order[a]].text) : 0;
        for (std::size_t k = a; axis && k <= b; ++k) {
          const double value = std::stod(items[order[k]].text), first = std::stod(items[order[a]].text);
          axis = step != 0 && std::fabs(value - first - step * static_cast<double>(k - a)) <= 1e-6 * std::max(1.0, std::fabs(value)) &&
                 Ticked(items[order[k]].box, across ? uprightTicks : levelTicks, across);
        }
        if (axis) {
          labeltest::Box band{"", 1e300, 1e300, -1e300, -1e300};
          for (std::size_t k = a; k <= b; ++k) {
            const labeltest::Box& f = items[order[k]].box;
            band.left = std::min(band.left, f.left), band.top = std::min(band.top, f.top);
            band.right = std::max(band.right, f.right), band.bottom = std::max(band.bottom, f.bottom);
          }
          const std::string name = "the axis figures " + items[order[a]].text + " to " + items[order[b]].text;
          for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const Item& it = items[i];
            if (!it.upright || it.raisedOn >= 0) continue;
            if (std::find(order.begin() + static_cast<long>(a), order.begin() + static_cast<long>(b) + 1, i) !=
                order.begin() + static_cast<long>(b) + 1)
              continue;
            if (Overlap1(it.box.top, it.box.bottom, band.top, band.bottom) <= kSlack) continue;
            if (Overlap1(it.box.left, it.box.right, band.left, band.right) <= kSlack) continue;
            out.push_back({Fault::Overlap, index, it.text, name, Describe(it) + " stands in the row of " + name});
          }
        }
        a = b;
      }
      from = to;
    }
  }
}

// The curves and bars of a page: runs of kCurveSegments or more segments of one pen, each drawn
// from where the last ended (a polyline's points are one run), as the graphs plot a series or
// outline a hyetograph. Frames, axes, ticks and grids are drawn line by line, and the few joined
// strokes of a symbol, a radical or a sketch's outline are not curves of a graph.
struct Run {
  std::vector<labeltest::Segment> segments;
  labeltest::Box bounds{"", 1e300, 1e300, -1e300, -1e300};
};
std::vector<Run> Runs(const pagemodel::Page& page) {
  std::vector<Run> runs;
  Run run;
  const DrawOp* pen = nullptr;
  pagemodel::Point end;
  const auto flush = [&] {
    if (run.segments.size() >= kCurveSegments) runs.push_back(std::move(run));
    run = Run{};
    pen = nullptr;
  };
  const auto add = [&](const pagemodel::Point& a, const pagemodel::Point& b) {
    run.segments.push_back({a.x, a.y, b.x, b.y});
    run.bounds.left = std::min({run.bounds.left, a.x, b.x}), run.bounds.right = std::max({run.bounds.right, a.x, b.x});
    run.bounds.top = std::min({run.bounds.top, a.y, b.y}), run.bounds.bottom = std::max({run.bounds.bottom, a.y, b.y});
  };
  for (const DrawOp& op : page.ops) {
    if (op.decoration || op.pen.style == pagemodel::PenStyle::Null) continue;
    if (op.kind == pagemodel::OpKind::Polyline) {
      flush();
      for (std::size_t k = 1; k < op.points.size(); ++k) add(op.points[k - 1], op.points[k]);
      flush();
      continue;
    }
    if (op.kind != pagemodel::OpKind::Line || op.points.size() != 2) continue;
    const auto &a = op.points[0], &b = op.points[1];
    if (std::hypot(a.x - b.x, a.y - b.y) < 1e-6) continue;
    const bool joined = pen && pen->pen == op.pen && std::hypot(a.x - end.x, a.y - end.y) < 1e-3;
    if (!joined) flush();
    add(a, b);
    pen = &op;
    end = b;
  }
  flush();
  return runs;
}

// A text whose inked part a curve or a bar of the page runs through: the run crosses the box
// kSlack inside its edges, so that a curve that only passes along a text's edge does not count.
void SweepCurves(const pagemodel::Page& page, const std::vector<Item>& items, int index, std::vector<Finding>& out) {
  const std::vector<Run> runs = Runs(page);
  if (runs.empty()) return;
  for (const Item& it : items) {
    if (!it.upright) continue;
    const labeltest::Box inner{it.text, it.box.left + kSlack, it.box.top + kSlack, it.box.right - kSlack, it.box.bottom - kSlack};
    if (inner.left >= inner.right || inner.top >= inner.bottom) continue;
    for (const Run& r : runs) {
      const labeltest::Box& b = r.bounds;
      if (b.right < inner.left || b.left > inner.right || b.bottom < inner.top || b.top > inner.bottom) continue;
      const auto hit = std::find_if(r.segments.begin(), r.segments.end(),
                                    [&](const labeltest::Segment& g) { return labeltest::Crosses(g, inner); });
      if (hit == r.segments.end()) continue;
      std::ostringstream m;
      m << Describe(it) << " is crossed by a curve or bar at (" << hit->x1 << "," << hit->y1 << ")-(" << hit->x2 << ","
        << hit->y2 << ")";
      out.push_back({Fault::Crossed, index, it.text, "a curve", m.str()});
      break;
    }
  }
}

void SweepPage(const pagemodel::Page& page, int index, std::vector<Finding>& out) {
  std::vector<Item> items;
  for (const DrawOp& op : page.ops)
    if (op.kind == pagemodel::OpKind::Text)
      if (auto it = MakeItem(op)) items.push_back(std::move(*it));
  MarkRaised(items);
  auto add = [&](Fault f, const Item& it, const Item* other, const std::string& why) {
    out.push_back({f, index, it.text, other ? other->text : std::string(), why});
  };
  std::vector<int> level;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const Item& it = items[i];
    if (it.raisedOn < 0 && it.op->font.sizePt < kLeastPt - 1e-6) add(Fault::Small, it, nullptr, Describe(it) + ": below 4 pt");
    const labeltest::Box& b = it.box;
    if (b.left < -kSlack || b.top < -kSlack || b.right > page.setup.widthMm + kSlack || b.bottom > page.setup.heightMm + kSlack) {
      std::ostringstream m;
      m << Describe(it) << ": reaches (" << b.right << "," << b.bottom << ") off the page of " << page.setup.widthMm << " x "
        << page.setup.heightMm << " mm";
      add(Fault::OffPage, it, nullptr, m.str());
    }
    if (it.level && it.raisedOn < 0) level.push_back(i);
  }
  std::vector<std::pair<double, int>> byFoot;
  for (int k : level) byFoot.push_back({Foot(items[k]), k});
  std::sort(byFoot.begin(), byFoot.end());
  for (std::size_t k = 0; k < level.size(); ++k) {
    const Item& it = items[level[k]];
    const double table = RowSize(items, byFoot, level[k]);
    // The row's size is told to a hundredth of a point: a text at four fifths of it is not shrunk more.
    if (table > 0 && it.op->font.sizePt < kShrinkLimit * (table - 0.005)) {
      std::ostringstream m;
      m << Describe(it) << ": more than a fifth below its row's " << table << " pt";
      add(Fault::Shrunk, it, nullptr, m.str());
    }
  }
  // Overlaps, by a sweep along x.
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (items[i].upright) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return items[a].box.left < items[b].box.left; });
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Item& a = items[order[i]];
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      const Item& b = items[order[j]];
      if (b.box.left >= a.box.right - kSlack) break;
      if (Overlap1(a.box.top, a.box.bottom, b.box.top, b.box.bottom) <= kSlack) continue;
      if (Overlap1(a.box.left, a.box.right, b.box.left, b.box.right) <= kSlack) continue;
      // An index and its own line; a text printed twice on itself.
      if (a.raisedOn == order[j] || b.raisedOn == order[i] || (a.raisedOn >= 0 && a.raisedOn == b.raisedOn)) continue;
      if (a.op->text == b.op->text && a.op->points == b.op->points && a.op->font == b.op->font) continue;
      add(Fault::Overlap, a, &b, Describe(a) + " overlaps " + Describe(b));
    }
  }
  SweepAxisFigures(page, items, index, out);
  SweepCurves(page, items, index, out);
}

bool Matches(const char* pattern, const std::string& text) {
  if (!pattern || !*pattern) return true;
  return std::regex_match(text, std::regex(pattern));
}

bool Covers(const Exception& e, const Finding& f) {
  if (e.fault != f.fault) return false;
  if (f.fault != Fault::Overlap) return Matches(e.text, f.text);
  return (Matches(e.text, f.text) && Matches(e.other, f.other)) || (Matches(e.text, f.other) && Matches(e.other, f.text));
}

bool Excused(const Finding& f) {
  for (const Exception& e : kExceptions) {
    if (Covers(e, f)) return true;
  }
  return false;
}


bool TestExempt() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  if (!info) return false;
  const std::string suite = info->test_suite_name(), name = suite + "." + info->name();
  for (const Exempt& e : kExemptTests) {
    const std::string t = e.test;
    if (t == name || (t.ends_with(".*") && t.substr(0, t.size() - 2) == suite)) return true;
  }
  return false;
}

void Observe(const pagemodel::Document& doc) {
  if (TestExempt()) return;
  const std::vector<Finding> found = Unexcused(doc);
  std::string all;
  for (std::size_t i = 0; i < found.size() && i < 20; ++i)
    all += "\n  page " + std::to_string(found[i].page + 1) + ": " + found[i].message;
  if (found.size() > 20) all += "\n  ... " + std::to_string(found.size() - 20) + " more";
  if (!found.empty()) ADD_FAILURE() << "page sweep: " << found.size() << " texts cannot be read" << all;
}

}  // namespace

const char* FaultName(Fault fault) {
  switch (fault) {
    case Fault::Small: return "small";
    case Fault::Shrunk: return "shrunk";
    case Fault::Overlap: return "overlap";
    case Fault::OffPage: return "off page";
    case Fault::Crossed: return "crossed";
  }
  return "?";
}

std::vector<Finding> Sweep(const pagemodel::Document& doc) {
  std::vector<Finding> out;
  for (int p = 0; p < doc.PageCount(); ++p) SweepPage(doc.GetPage(p), p, out);
  return out;
}

std::vector<Finding> Unexcused(const pagemodel::Document& doc) {
  std::vector<Finding> out;
  for (Finding& f : Sweep(doc))
    if (!Excused(f)) out.push_back(std::move(f));
  return out;
}

void WatchEveryDocument() { pagemodel::DocumentTarget::SetFinishedObserver(&Observe); }

// Pages that are so on purpose.
const std::vector<Exception> kExceptions = {
    {Fault::Shrunk, "\\(数値:流量\\(m /s\\)､\\(数値\\):各池最大の放流量(､\\{数値\\}:施設無流量)?", "",
     "the legend line of the evaluation diagram stands on the foot of its 18 pt title: a line of its own size"},
    {Fault::Shrunk, "i=[01]", "",
     "the lower limit of a sum (i=0, i=1) stands under its Σ at half the formula's size, as its upper limit does above it"},
    {Fault::Shrunk, "(Case\\([0-9]+\\))?\\([0-9]+段\\).*|Qo(max|sin)(\\([0-9]+\\))?=[0-9.]+\\(m /s\\)", "",
     "the routing graphs' outlet legend, Qomax and infiltration (Qosin) lines are 3 mm high and the judgement after "
     "them ((OK), (NO), Over) 4 mm, to stand out"},
    {Fault::Shrunk, "[0-9]+\\.[0-9]{1,3}", "",
     "the routing graphs' axis figures are small beside the frame: one may share its foot with a label inside the frame"},
    {Fault::Crossed, "\\( *[0-9]+\\)|t +[-+]?[0-9.]+|[0-9]+/[0-9]+|-?[0-9]+\\.[0-9]{3}", "",
     "the probability rainfall's formula table has the fixed places of its eight rows a column over the intensity "
     "curves, as the result screen shows it: the curves of the highest intensities run under its lowest rows"},
};

const std::vector<Exempt> kExemptTests = {
    {"KPrinterTest.ChapterIndexJumpsToTheChaptersPage", "prints its own page marker over the report's first line"},
    {"KPrinterTest.GraphScaleFieldsAndTheirRefusals", "prints its own page marker over the report's first line"},
    {"KPrinterTest.ProbabilityRainfallBuildSetsTheChartStyles", "prints its own page marker over the report's first line"},
    {"SamplePage.EveryPrimitiveAndTextFormOnOnePage", "shows every primitive and text form side by side, not a report"},
    {"OrificeSectionReportTest.LandscapeListsOnLineThirteenForBothShapes",
     "measures the lines of a landscape chapter drawn on the fixture's portrait page"},
};

namespace {
// Every test program that links the sweep watches every document it draws.
const bool kWatching = (WatchEveryDocument(), true);
}  // namespace

}  // namespace pagesweep
