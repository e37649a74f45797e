// Every text field and every editable grid cell of every screen, in three states of the data, is
// typed into as a user types: "abc", "1e30", a number one digit longer than the box, "-1" and "0",
// each ended by Enter and the field left. Each entry is either refused (a message, and the field
// shows the earlier value again, also when it takes the focus back) or taken without a word and
// shown as the number typed, whole. "abc", "1e30" and "-1" are refused except where kAllowed says
// the screen takes them, with its reason.
// Before them, a number field is given ordinary values near the one it shows, with one decimal more
// than it shows: one that is not half-way between two shown values and one that is. Each is taken
// without a word (on one side of the shown value at least, as the field's rule allows), shown
// rounded to the decimals shown (half away from zero from the decimal as typed, whatever the type
// the field holds), and stored as typed (as a Single or a Double keeps it; a whole number where the
// field shows no decimals). Focus then passes through the field without an edit (a box taken and
// left by Tab, and by Enter; a cell opened on its text and Enter): the stored value stays.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "model/data_file.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/project_state.h"
#include "model/tool_record_data.h"
#include "platform/dialogs/ui_service.h"
#include "platform/forms/screen_driver.h"
#include "platform/forms/vbforms.h"
#include "platform/grid/flex_grid.h"
#include "platform/runtime/format_watch.h"
#include "platform/runtime/vb.h"
#include "ui/common/show_screen.h"

namespace entry_sweep {

using apptest::AppTest;

// The probes, and what a screen may take of them where a Part allows it.
enum Probe { kLetters, kHuge, kLong, kNegative, kZero, kFiner, kHalfWay };
constexpr const char* kProbeNames[] = {"letters", "1e30", "long", "-1", "0", "a decimal more", "half-way"};

// A number with one decimal more than `shown` (the field's text), near it and inside a Single's
// seven digits: `units` of its last shown decimal away, on the side `up` or below. None when the
// field shows no plain number.
std::optional<std::string> Finer(const std::string& shown, double units, bool up) {
  if (shown.empty() || shown.find_first_not_of("0123456789+-.") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  double base = std::strtod(shown.c_str(), &end);
  if (end != shown.c_str() + shown.size()) return std::nullopt;
  const size_t point = shown.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1);
  if (decimals > 5) return std::nullopt;
  // A larger number has no room for a decimal more in seven digits: a smaller one of the same sign.
  const double top = std::pow(10.0, 6 - decimals);
  if (std::fabs(base) >= top) base = std::copysign(top / 10, base);
  const double x = base + (up ? units : -units) * std::pow(10.0, -decimals);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals + 1, x);
  return std::string(text);
}

// `typed` (a plain decimal with one decimal more than `decimals`) rounded half away from zero.
std::string RoundedHalfAway(const std::string& typed, int decimals) {
  const bool negative = !typed.empty() && typed[0] == '-';
  std::string digits;
  for (char ch : typed)
    if (ch >= '0' && ch <= '9') digits += ch;
  const bool up = digits.back() >= '5';
  digits.pop_back();
  for (size_t i = digits.size(); up && i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
      if (i == 0) digits.insert(0, "1");
      continue;
    }
    ++digits[i];
    break;
  }
  if (decimals > 0) digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
  return (negative ? "-" : "") + digits;
}
double PlainValue(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  return std::strtod(text.c_str(), nullptr);
}
// Whether one of the numbers formatted is the value typed, as a Single or a Double keeps it.
bool HoldsTyped(const std::vector<double>& formatted, double typed, int decimals) {
  for (double v : formatted)
    if (v == typed || v == static_cast<double>(static_cast<float>(typed)) || (decimals == 0 && v == std::nearbyint(typed)))
      return true;
  return false;
}
std::string Seen(const std::vector<double>& formatted) {
  std::string seen;
  for (double v : formatted) seen += (seen.empty() ? "" : ", ") + std::to_string(v);
  return seen.empty() ? "no number" : seen;
}

// Fields that take a probe the rule refuses elsewhere: the screen, the control ("Text3", "Text4(1)",
// "Text4(*)" for every box of the array, "fa:2" for column 2 of grid fa), the probes it takes and
// why. A field that takes letters is a text field: it shows what was typed.
struct Allowed {
  const char* screen;
  const char* control;
  std::vector<Probe> probes;
  const char* why;
  // The probes are taken as the field's rule makes them (shown so, not as typed), or refused
  // with the entry kept where a table's own rule tells what is wrong with the table.
  enum { AsTyped, AsRuled, EntryKept } kind = AsTyped;
};

const std::vector<Allowed> kAllowed = {
    {"Kouujoken", "Text11", {kNegative}, "the constant b of an intensity formula takes any value"},
    {"KadoKouu", "Text11", {kNegative}, "the constant b of an intensity formula takes any value"},
    {"Ikyodo2", "Text3", {kNegative}, "the constant b of an intensity formula takes any value"},
    {"Ikyodo1input", "Text3", {kNegative}, "the constant b of an intensity formula takes any value"},
    {"Ikyodo1input", "Text7", {kNegative}, "the constant b of an intensity formula takes any value"},
    {"Tkadoya", "Text6", {kNegative}, "the constant b of an intensity formula takes any value"},
    {"Kouzibaki", "Text3", {kNegative}, "the constant b of an intensity formula takes any value"},
    {"Gkaninp", "Text5", {kNegative}, "the constant b of an intensity formula takes any value"},
    {"Gkaninp2", "Text5(*)", {kNegative}, "the constant b of an intensity formula takes any value"},
    {"Gkaninpoff", "Text5", {kNegative}, "the constant b of an intensity formula takes any value"},
    {"FutoryuKeisan", "fa:1", {kLetters, kHuge, kNegative}, "the section's name is a text"},
    {"FutoryuKeisan", "fa:3", {kNegative}, "the bed height is a level"},
    {"Ptaisakouku", "Text3(*)", {kLetters, kHuge, kNegative}, "the land-use names are texts"},
    {"Ptaisajokyo", "Text3(*)", {kLetters, kHuge, kNegative}, "the land-use names are texts"},
    {"Modelinput", "fa:2", {kLetters, kHuge, kNegative}, "the land-use names are texts"},
    {"ModelinputUsui", "fa:2", {kLetters, kHuge, kNegative}, "the land-use names are texts"},
    {"RRLryuiki", "fa:2", {kLetters, kHuge, kNegative}, "the land-use names are texts"},
    {"horyusisetu", "fa:2", {kLetters, kHuge, kNegative}, "the facility names are texts"},
    {"Gteigenryo", "fa:1", {kLetters, kHuge, kNegative}, "the facility names are texts"},
    {"Gteigenryos", "fa:1", {kLetters, kHuge, kNegative}, "the facility names are texts"},
    {"Gteigenryoff", "fa:2", {kLetters, kHuge, kNegative}, "the land-use names are texts"},
    {"horyusisetuSinto", "fa:2", {kLetters, kHuge, kNegative}, "the facility names are texts"},
    {"Modelinput", "fa:1", {kZero}, "an unset class is a direct-runoff row (2) by the class rule", Allowed::AsRuled},
    {"Gteigenryoff", "fa:1", {kZero}, "zone 0 is the direct-runoff zone (2) by the zone rule", Allowed::AsRuled},
    {"RRLryuiki", "fa:1", {kZero}, "an unset class is a direct-runoff block (2) by the class rule", Allowed::AsRuled},
    {"horyusisetu", "fa:1", {kNegative}, "a sill is a level"},
    {"horyusisetuSinto", "fa:1", {kNegative}, "a sill is a level"},
    {"Tarvo2Iryuryo", "Text1", {kLetters, kHuge, kNegative}, "the flood's name is a text"},
    {"HydoGamenInput", "Text1", {kLetters, kHuge, kNegative}, "the flood's name is a text"},
    {"ZInput", "Text4", {kLetters, kHuge, kNegative}, "the project's title is a text"},
    {"ZInput", "Text5", {kLetters, kHuge, kNegative}, "the office's name is a text"},
    {"FileDialog", "Text4", {kLetters, kHuge, kNegative}, "the project's title is a text"},
    {"FileDialog", "Text5", {kLetters, kHuge, kNegative}, "the office's name is a text"},
    {"Tarvo2Ikadojoken", "Text17", {kNegative}, "the river bed is a level"},
    {"Tarvo2Ikadojoken", "fa:1", {kLetters, kHuge, kNegative}, "the section's name is a text"},
    {"Tarvo2Ikadojoken", "fb:1", {kNegative}, "the start section's levels are levels"},
    {"ZprintOut", "Text3", {kNegative}, "the graphs' level limits are levels"},
    {"ZprintOut", "Text4", {kNegative}, "the graphs' level limits are levels"},
    {"hfv", "fa:1", {kNegative, kZero},
     "levels are levels; the table's own rule (the first level at the lowest sill, no falling level) is told "
     "and the entry kept",
     Allowed::EntryKept},
    {"EtsuryuZeki", "Text3", {kNegative}, "the constant b of an intensity formula takes any value"},
    {"Kouujoken", "Text10", {kNegative}, "a pond without a catchment area of its own may leave a, n, m as they are"},
    {"Kouujoken", "Text12", {kNegative}, "a pond without a catchment area of its own may leave a, n, m as they are"},
    {"Kouujoken", "Text13", {kNegative}, "a pond without a catchment area of its own may leave a, n, m as they are"},
    // kFiner: the rule takes no ordinary number near the one shown.
    {"Gkaninp", "Text10", {kFiner}, "Z is 2 or 1.25"},
    {"Gkaninpoff", "Text10", {kFiner}, "Z is 2 or 1.25"},
    {"Tarvo2Ikadojoken", "fb:2", {kFiner}, "the first flow of the start section is 0"},
    {"ZikeInKei", "Text1", {kFiner}, "the time is a multiple of the calculation's time step"},
    {"ksogofileout", "Text5", {kFiner}, "the time lies below the longer reference time, 0 in a fresh project"},
    {"ksogofileoutToshiGata", "Text5", {kFiner}, "the time lies below the longer reference time, 0 in a fresh project"},
    {"Oorfis", "Text2", {kFiner}, "HL lies below HHL, 0 in a fresh tool"},
    {"Kouujoken", "Text13", {kFiner}, "Enter in m moves on to the second formula, which the fields then show"},
    {"KadoKouu", "Text13", {kFiner}, "Enter in m moves on to the second formula, which the fields then show"},
};

// "Text3(*)" stands for every box of the array.
bool Names(const std::string& pattern, const std::string& control) {
  if (pattern.size() > 3 && pattern.compare(pattern.size() - 3, 3, "(*)") == 0)
    return control.compare(0, pattern.size() - 2, pattern, 0, pattern.size() - 2) == 0;
  return pattern == control;
}

const Allowed* Allowance(const std::string& screen, const std::string& control, Probe p) {
  for (const Allowed& a : kAllowed)
    if (screen == a.screen && Names(a.control, control))
      for (Probe q : a.probes)
        if (q == p) return &a;
  return nullptr;
}
bool IsAllowed(const std::string& screen, const std::string& control, Probe p) {
  return Allowance(screen, control, p) != nullptr;
}

std::string Trimmed(const vb::String& s) { return vb::Trim(s); }
// The same value shown: the same text, or the same number (an empty cell shows nothing for 0).
bool SameShown(const std::string& a, const std::string& b) {
  if (a == b) return true;
  auto number = [](const std::string& t) {
    return t.empty() || t.find_first_not_of("0123456789+-.,") == std::string::npos;
  };
  return number(a) && number(b) && vb::Val(a) == vb::Val(b);
}
std::string OneLine(std::string s) {
  for (char& ch : s)
    if (ch == '\r' || ch == '\n') ch = ' ';
  return s;
}

// Opens one screen by name in the state the test set, and probes it; screens it opens on the way
// are closed at once.
class Sweep {
 public:
  Sweep(vb::ScreenDriver& ui, std::string state) : ui_(ui), state_(std::move(state)) {}

  void Screen(const std::string& name) {
    screen_ = name;
    depth_ = 0;
    vb::UiService::Instance().SetFallbackModalScript([this](vb::Form& f) { Modal(f); });
    try {
      ui_.Run([&] { ui::ShowScreen(name); });
    } catch (const std::exception& e) {
      Fail(name, "", std::string("an error escaped: ") + e.what());
    }
    vb::UiService::Instance().SetFallbackModalScript(nullptr);
  }

  int entries = 0;
  // Values taken finer than their field shows, and the pass-through checks that reached them.
  int finerTaken = 0, passThroughs = 0;

 private:
  void Modal(vb::Form& f) {
    if (++depth_ == 1) ProbeForm(f);
    --depth_;
    if (f.Loaded()) f.Unload();
  }

  std::string Control(const vb::Control& c) const {
    return c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
  }
  void Fail(const std::string& control, const std::string& probe, const std::string& what) {
    ADD_FAILURE() << "SWEEP\t" << screen_ << "\t" << state_ << "\t" << control << "\t" << probe << "\t" << OneLine(what);
  }

  static bool Usable(const vb::Control& c) {
    return c.Parent().Loaded() && c.EffectivelyVisible() && c.EffectivelyEnabled();
  }
  size_t MessageCount() const { return ui_.Messages().size(); }
  std::string MessagesFrom(size_t from) const {
    std::string out;
    const auto m = ui_.Messages();
    for (size_t i = from; i < m.size(); ++i) out += (out.empty() ? "" : " | ") + m[i].text;
    return out;
  }

  // As many digits as the box shows, and one more.
  static std::string LongNumber(long shown) {
    std::string s;
    for (long i = 0; i <= shown; ++i) s += static_cast<char>('1' + i % 9);
    return s;
  }
  static long BoxRoom(const vb::TextBox& box) {
    if (box.MaxLength() > 0) return box.MaxLength();
    const QWidget* w = box.Widget();
    return w ? w->width() / std::max(1, QFontMetrics(w->font()).horizontalAdvance(QLatin1Char('0'))) : 15;
  }
  static std::string ProbeText(Probe p, long room) {
    switch (p) {
      case kLetters: return "abc";
      case kHuge: return "1e30";
      case kLong: return LongNumber(room);
      case kNegative: return "-1";
      default: return "0";
    }
  }

  void ProbeForm(vb::Form& f) {
    f_ = &f;
    std::vector<vb::TextBox*> boxes;
    std::vector<vb::FlexGrid*> grids;
    for (vb::Control* c : f.Controls()) {
      if (auto* b = dynamic_cast<vb::TextBox*>(c)) boxes.push_back(b);
      if (auto* g = dynamic_cast<vb::FlexGrid*>(c)) grids.push_back(g);
    }
    for (vb::TextBox* b : boxes) {
      for (Probe p : {kFiner, kLetters, kHuge, kLong, kNegative, kZero}) {
        if (!f.Loaded() || !Usable(*b) || b->Locked()) break;
        ProbeBox(*b, p);
      }
    }
    for (vb::FlexGrid* g : grids) {
      for (vb::Long col = g->FixedCols(); col < g->Cols(); ++col) {
        if (g->ColWidth(col) == 0 || g->Rows() <= g->FixedRows()) continue;
        // A drop-down list offers its choices: nothing is typed there.
        const std::string list = g->ColComboList(col);
        if (!list.empty() && list[0] != '|') continue;
        for (Probe p : {kFiner, kLetters, kHuge, kLong, kNegative, kZero}) {
          if (!f.Loaded() || !Usable(*g)) break;
          if (!ProbeCell(*g, g->FixedRows(), col, p)) break;
        }
      }
    }
  }

  // One entry as a user sees it, and the numbers the field or cell was shown from meanwhile
  // (taking the focus back for a box, Enter for a cell).
  struct Entry {
    bool judged = false;  // false: the field went away, or the cell opens no editor
    std::string earlier, typed, said, shown, again;
    bool refused = false, fits = true;
    std::vector<double> formatted;
  };

  // Numbers Format is given while `step` runs.
  std::vector<double> Watching(const std::function<void()>& step) {
    std::vector<double> seen;
    const std::function<void(vb::Double)> watch = [&seen](vb::Double v) { seen.push_back(v); };
    vb::WatchFormattedNumbers(&watch);
    step();
    vb::WatchFormattedNumbers(nullptr);
    return seen;
  }

  // The verdict on an ordinary number: taken without a word, shown rounded, stored as typed.
  void JudgeOrdinary(const std::string& control, Probe p, const Entry& e) {
    const std::string probe = kProbeNames[p];
    const size_t point = e.earlier.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(e.earlier.size() - point - 1);
    const double typed = std::strtod(e.typed.c_str(), nullptr);
    const double unit = std::pow(10.0, -decimals);
    const size_t shownPoint = e.again.find('.');
    const int shownDecimals = shownPoint == std::string::npos ? 0 : static_cast<int>(e.again.size() - shownPoint - 1);
    if (e.shown != e.again) Fail(control, probe, "shown \"" + e.shown + "\" on leaving, \"" + e.again + "\" on focus");
    if (shownDecimals != decimals || std::fabs(vb::Val(e.again) - typed) > unit * (0.5 + 1e-9))
      Fail(control, probe, "typed \"" + e.typed + "\", shown \"" + e.again + "\", not rounded to " +
                               std::to_string(decimals) + " decimals");
    // A whole-number field stores the number rounded by its own rule (an Integer halves to even).
    else if (decimals > 0 && PlainValue(e.again) != PlainValue(RoundedHalfAway(e.typed, decimals)))
      Fail(control, probe, "typed \"" + e.typed + "\", shown \"" + e.again + "\", not \"" +
                               RoundedHalfAway(e.typed, decimals) + "\" (half away from zero)");
    if (!HoldsTyped(e.formatted, typed, decimals))
      Fail(control, probe, "typed \"" + e.typed + "\", shown from " + Seen(e.formatted));
  }

  // Ordinary numbers near the shown one (above it, else below it where the rule refuses that):
  // refused on both sides is a fault, unless the rule refuses the shown number too (the state left
  // it outside the rule) or kAllowed says the rule takes no number near it. A box too short for a
  // decimal more is not asked.
  void ProbeOrdinary(const std::string& control, const std::string& shown,
                     const std::function<Entry(const std::string&)>& type,
                     const std::function<void(const Entry&)>& passThrough = {}) {
    if (IsAllowed(screen_, control, kLetters) || Allowance(screen_, control, kZero) ||
        IsAllowed(screen_, control, kFiner))
      return;
    for (Probe p : {kFiner, kHalfWay}) {
      std::string refusals;
      for (bool up : {true, false}) {
        const std::optional<std::string> text = Finer(shown, p == kFiner ? 0.7 : 0.5, up);
        if (!text) return;
        const Entry e = type(*text);
        if (!e.judged || e.typed != *text) return;
        if (!e.refused) {
          JudgeOrdinary(control, p, e);
          if (p == kHalfWay && passThrough && f_ && f_->Loaded()) {
            ++finerTaken;
            passThrough(e);
          }
          refusals.clear();
          break;
        }
        refusals += (refusals.empty() ? "" : "; ") + e.typed + ": " + e.said;
      }
      if (refusals.empty()) continue;
      const Entry e = type(shown);
      if (e.judged && !e.refused)
        Fail(control, kProbeNames[p], "an ordinary number refused (" + refusals + ") where \"" + shown + "\" is taken");
      return;
    }
  }

  // The verdict on one entry, told as a user sees it.
  void Judge(const std::string& control, Probe p, const std::string& typed, const std::string& earlier,
             bool refused, const std::string& said, const std::string& shown, const std::string& again, bool fits) {
    const std::string probe = kProbeNames[p];
    const Allowed* allowed = Allowance(screen_, control, p);
    if (refused && allowed && allowed->kind == Allowed::EntryKept) return;
    if (refused) {
      if (!SameShown(shown, earlier) || !SameShown(again, earlier))
        Fail(control, probe, "refused (" + said + ") but then shows \"" + shown + "\" and \"" + again +
                                 "\", not the earlier \"" + earlier + "\"");
      return;
    }
    const bool text = IsAllowed(screen_, control, kLetters);
    // A long number the box cut as it was typed is what the box shows: judged as typed.
    if (!IsAllowed(screen_, control, p) && p != kZero && p != kLong) {
      Fail(control, probe, "taken without a word as \"" + again + "\"");
      return;
    }
    if (shown != again) Fail(control, probe, "shown \"" + shown + "\" on leaving, \"" + again + "\" on focus");
    const bool ruled = allowed && allowed->kind == Allowed::AsRuled;
    if (!ruled && (text ? again != typed : vb::Val(again) != vb::Val(typed)))
      Fail(control, probe, "typed \"" + typed + "\", shown \"" + again + "\"");
    if (!fits && !text) Fail(control, probe, "\"" + again + "\" is wider than its box");
  }

  Entry TypeIntoBox(vb::TextBox& b, const std::string& text) {
    ++entries;
    Entry e;
    if (!ui_.Focus(b)) return e;
    e.earlier = Trimmed(b.Text());
    ui_.Retype(b, text);
    e.typed = Trimmed(b.Text());
    const size_t before = MessageCount();
    ui_.Press(b, vb::vbKeyReturn);
    if (Usable(b) && b.HasFocus()) ui_.Press(vb::vbKeyTab);
    if (!Usable(b)) return e;
    e.refused = MessageCount() > before;
    e.said = MessagesFrom(before);
    e.shown = Trimmed(b.Text());
    e.formatted = Watching([&] { ui_.Focus(b); });
    e.again = Trimmed(b.Text());
    ui_.Press(vb::vbKeyTab);
    e.fits = b.MaxLength() <= 0 || vb::Len(e.again) <= b.MaxLength();
    e.judged = true;
    return e;
  }

  static int Decimals(const std::string& shown) {
    const size_t point = shown.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1);
  }

  // Focus passing through a box that holds a value finer than it shows: taken and left by Tab, then
  // by Enter; each time the box takes the focus back it shows the value typed, still stored.
  void PassThroughBox(vb::TextBox& b, const std::string& control, const Entry& typed) {
    const double value = std::strtod(typed.typed.c_str(), nullptr);
    const int decimals = Decimals(typed.earlier);
    for (const char* how : {"Tab", "Enter"}) {
      if (!Usable(b) || !ui_.Focus(b)) return;
      if (std::string(how) == "Enter") ui_.Press(b, vb::vbKeyReturn);
      if (Usable(b) && b.HasFocus()) ui_.Press(vb::vbKeyTab);
      if (!f_->Loaded() || !Usable(b)) return;
      ++passThroughs;
      const std::vector<double> seen = Watching([&] { ui_.Focus(b); });
      ui_.Press(vb::vbKeyTab);
      if (!HoldsTyped(seen, value, decimals))
        Fail(control, "passed through",
             "typed \"" + typed.typed + "\", then taken and left by " + how + " without an edit: shown from " + Seen(seen));
    }
  }

  void ProbeBox(vb::TextBox& b, Probe p) {
    const std::string control = Control(b);
    try {
      if (p == kFiner) {
        ProbeOrdinary(
            control, Trimmed(b.Text()), [&](const std::string& text) { return TypeIntoBox(b, text); },
            [&](const Entry& e) { PassThroughBox(b, control, e); });
        return;
      }
      const Entry e = TypeIntoBox(b, ProbeText(p, BoxRoom(b)));
      if (e.judged) Judge(control, p, e.typed, e.earlier, e.refused, e.said, e.shown, e.again, e.fits);
    } catch (const std::exception& e) {
      Fail(control, kProbeNames[p], std::string("an error escaped: ") + e.what());
    }
  }

  // Not judged when the cell opens no editor (a key on it that says something is a fault).
  Entry TypeIntoCell(vb::FlexGrid& g, vb::Long row, vb::Long col, const std::string& text, const std::string& control,
                     Probe p) {
    ++entries;
    Entry e;
    vb::Form& f = g.Parent();
    ui_.Focus(g);
    ui_.Run([&] {
      g.SetRow(row);
      g.SetCol(col);
    });
    e.earlier = Trimmed(g.TextMatrix(row, col));
    const size_t before = MessageCount();
    ui_.Type(text.substr(0, 1));
    // The screen's floating editor, or the grid's own.
    auto* editor = f.Loaded() ? dynamic_cast<vb::TextBox*>(f.ActiveControl()) : nullptr;
    const bool own = !editor && g.Editing();
    if (!editor && !own) {
      if (MessageCount() > before) Fail(control, kProbeNames[p], "a key on the cell says " + MessagesFrom(before));
      return e;
    }
    ui_.Type(text.substr(1));
    e.typed = Trimmed(editor ? editor->Text() : g.EditText());
    e.formatted = Watching([&] { ui_.Press(vb::vbKeyReturn); });
    if (!f.Loaded()) return e;
    if (editor && Usable(*editor) && editor->HasFocus()) ui_.Press(vb::vbKeyEscape);
    if (own && g.Editing()) ui_.Run([&] { g.FinishEditing(false); });
    e.refused = MessageCount() > before;
    e.said = MessagesFrom(before);
    e.shown = e.again = Trimmed(g.TextMatrix(row, col));
    const QWidget* w = g.Widget();
    e.fits = !w || QFontMetrics(w->font()).horizontalAdvance(QString::fromStdString(e.shown)) <=
                       static_cast<int>(g.ColWidth(col) / 15) - 2;
    e.judged = true;
    return e;
  }

  // A cell that holds a value finer than it shows, opened on its text (a double click on it) and
  // closed by Enter without an edit: the rounded value it shows is not stored (a store shows what it
  // stored).
  void PassThroughCell(vb::FlexGrid& g, vb::Long row, vb::Long col, const std::string& control, const Entry& typed) {
    const std::string shown = Trimmed(g.TextMatrix(row, col));
    const double rounded = PlainValue(shown);
    // A whole number is too common among the figures a store recomputes (counts, totals) to tell.
    if (rounded == std::strtod(typed.typed.c_str(), nullptr) || Decimals(shown) == 0) return;
    vb::Form& f = g.Parent();
    ui_.Focus(g);
    ui_.Run([&] {
      g.SetRow(row);
      g.SetCol(col);
    });
    // The middle of the grid may be another cell.
    vb::Single x = 0, y = 0;
    ui_.Run([&] { g.CellMiddle(row, col, x, y); });
    ui_.DblClick(g, x, y);
    auto* editor = f.Loaded() ? dynamic_cast<vb::TextBox*>(f.ActiveControl()) : nullptr;
    const bool own = !editor && g.Editing();
    if (!editor && !own) return;
    ++passThroughs;
    const std::vector<double> seen = Watching([&] { ui_.Press(vb::vbKeyReturn); });
    if (!f.Loaded()) return;
    if (editor && Usable(*editor) && editor->HasFocus()) ui_.Press(vb::vbKeyEscape);
    if (own && g.Editing()) ui_.Run([&] { g.FinishEditing(false); });
    for (double v : seen)
      if (v == rounded || v == static_cast<double>(static_cast<float>(rounded))) {
        Fail(control, "passed through",
             "typed \"" + typed.typed + "\", then opened and closed by Enter without an edit: stored \"" + shown + "\"");
        return;
      }
  }

  // False when the cell opens no editor.
  bool ProbeCell(vb::FlexGrid& g, vb::Long row, vb::Long col, Probe p) {
    const std::string control = g.Name() + ":" + std::to_string(col);
    try {
      if (p == kFiner) {
        bool opened = true;
        ProbeOrdinary(
            control, Trimmed(g.TextMatrix(row, col)),
            [&](const std::string& text) {
              Entry e = TypeIntoCell(g, row, col, text, control, p);
              opened = opened && e.judged;
              return e;
            },
            [&](const Entry& e) { PassThroughCell(g, row, col, control, e); });
        return opened;
      }
      const Entry e = TypeIntoCell(g, row, col, ProbeText(p, 15), control, p);
      if (!e.judged) return false;
      Judge(control, p, e.typed, e.earlier, e.refused, e.said, e.shown, e.again, e.fits);
    } catch (const std::exception& e) {
      Fail(control, kProbeNames[p], std::string("an error escaped: ") + e.what());
    }
    return true;
  }

  vb::ScreenDriver& ui_;
  std::string state_;
  std::string screen_;
  int depth_ = 0;
  vb::Form* f_ = nullptr;
};

struct Group {
  const char* name;
  std::vector<const char*> screens;
};

const Group kGroups[] = {
    {"PondInput", {"Kouujoken", "jiseki", "horyusisetu", "hfv", "Modelinput", "ModelinputUsui", "KadoKouu",
                   "Kadojiseki", "kadojoken", "Kadohoryusisetu"}},
    {"PondOthers", {"horyusisetuSinto", "horyusisetuDisp", "SintoDisp", "SintoDisp2", "JidoDisp", "HydoGamenInput",
                    "ZikeInKei", "ZInput", "FileDialog", "fileout", "ksogofileout", "ksogofileoutToshiGata"}},
    {"Lateral", {"Tarvo2Ikadojoken", "Tarvo2Iryuryo", "Tarvo2Isekijoken", "RRLryuiki", "RRLsyusei"}},
    {"Simple", {"Gkanshurui", "Gkaninp", "Gkaninp2", "Gkaninpoff", "Gkanoffgraph", "Gteigenryoff", "Gteigenryo",
                "Gteigenryos", "Ghaisui"}},
    {"Infiltration", {"Ssintoshurui", "Ssintokeisu", "Ssintoryo", "Ptaisashurui", "Ptaisakouku", "Ptaisajokyo"}},
    {"Tools", {"Ikyodo1", "Ikyodo1input", "Ikyodo2", "ZSonotaKeisan", "Timeshurui", "Ttokraben", "Truciha", "Tdoken",
               "Tkadoya", "Oorfis", "Kouzibaki", "EtsuryuZeki", "FutoryuKeisan", "RitInput", "Ritkotae"}},
    {"Shell", {"KPrinter", "ZPriSet", "ZPriGraph", "ZprintOut", "Gatomenu", "Ritprint", "Sekkeishurui", "Ta1Ta2Menu",
               "ZKizyun", "ZKizyunT2", "ZOption", "ZOptionT2", "frmVersionInfo", "Animation"}},
};

void PrintTo(const Group& g, std::ostream* os) { *os << g.name; }

class EntrySweep : public AppTest, public ::testing::WithParamInterface<Group> {
 protected:
  void ReadPond(const char* file, bool header) {
    const std::string path = std::string(TARVO_TEST_DATA) + "/model/" + file;
    model::OpenDataFile(model::kDataSlot, path, model::DataFileMode::Input);
    if (header) {
      model::ReadDataField<vb::Integer>(model::kDataSlot);
      model::ReadDataField<vb::String>(model::kDataSlot);
      model::ReadDataField<vb::Single>(model::kDataSlot);
    }
    const model::PondBodyReadResult r = model::ReadPondBody(model::PondBodyReadFrame{path, "個データ", false});
    model::AbandonDataFile(model::kDataSlot);
    ASSERT_EQ(r, model::PondBodyReadResult::Read) << file;
  }
};

TEST_P(EntrySweep, EveryEntryIsRefusedOrShownAsStored) {
  UseRealScreens();
  struct State {
    const char* name;
    vb::Integer mode;  // 2 TARVO1, 1 TARVO2
    const char* pond;  // the pond read into (1, 1), with the pond file's header line or without
    bool header;
    vb::Integer pageNumbers;  // 1: the print panels show their page-number fields
    vb::Integer onSite;       // the simple method's facility: 1 on site, 2 off site
    vb::Integer a15Mode;      // the design infiltration's a15: 1 computed, 2 typed
  };
  const State states[] = {
      {"fresh", 2, nullptr, false, 2, 1, 1},
      {"TARVO1 pond", 2, "pond_602.dat", true, 1, 2, 2},
      {"TARVO2 lateral pond", 1, "lateral_602.dat", false, 1, 1, 2},
  };
  int entries = 0;
  struct Reach {
    int entries = 0, finerTaken = 0, passThroughs = 0;
  };
  std::map<std::string, Reach> reach;
  for (const State& s : states) {
    for (const char* name : GetParam().screens) {
      // The lateral-overflow screens are reached in TARVO2 only: its pond dimensions their arrays.
      if (std::string(name).rfind("Tarvo2", 0) == 0 && s.mode != 1) continue;
      apptest::LoadDefaultSettings();
      model::DesignMode = s.mode;
      apptest::OnePond();
      model::TimeStepMinutes = 10;
      model::SettlePrinterFont();
      model::PrintRequested = 1;
      model::PrintPageNumbers = s.pageNumbers;
      model::SimpleOnSite = s.onSite;
      model::InfilA15Mode = s.a15Mode;
      // The print-content screen shows its graph limits when they are given.
      model::GraphUseGivenScale = 1;
      if (s.pond) ReadPond(s.pond, s.header);
      vb::ScreenDriver ui;
      Sweep sweep(ui, s.name);
      sweep.Screen(name);
      entries += sweep.entries;
      Reach& r = reach[name];
      r.entries += sweep.entries;
      r.finerTaken += sweep.finerTaken;
      r.passThroughs += sweep.passThroughs;
    }
  }
  EXPECT_GT(entries, 0);
  // Focus passing through is proven only where its checks reach the fields.
  for (const auto& [screen, r] : reach) {
    std::cout << "SWEEP-REACH\t" << screen << "\t" << r.entries << " entries\t" << r.finerTaken
              << " values finer than shown\t" << r.passThroughs << " pass-through checks\n";
    if (r.finerTaken > 0 && r.passThroughs == 0)
      ADD_FAILURE() << "SWEEP\t" << screen << "\t\t\tpassed through\t" << r.finerTaken
                    << " values taken finer than shown, no pass-through check reached them";
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, EntrySweep, ::testing::ValuesIn(kGroups),
                         [](const ::testing::TestParamInfo<Group>& p) { return std::string(p.param.name); });

}  // namespace entry_sweep
