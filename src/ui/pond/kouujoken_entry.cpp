// The entry fields of the rainfall conditions screen and its next-screen button.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "ui/common/screen_types.h"
#include "ui/common/show_screen.h"
#include "engine/driver_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/rain_conditions.h"
#include "model/rain_screen_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "ui/pond/catchment_services.h"
#include "ui/pond/kouujoken.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/pond/rain_curve_names.h"
#include "print/forms/entry_number.h"
#include "print/forms/entry_field.h"

namespace ui {

using namespace model;

namespace {

// True when the selected pond has a catchment of its own. The rule for the coefficients further
// down drops its above-zero demand for a pond without one.
bool HasArea() { return PondCatchmentArea(CurrentStage, CurrentColumn) > 0; }

// A value shown as its own type shows it (a Single its seven digits).
template <class T>
void Put(vb::TextBox& box, T value, const vb::String& mask) {
  print::ShowFieldValue(box, value, mask);
}
void Put(vb::TextBox& box, double value, const print::NumberRoom& room) { print::ShowRoomValue(box, value, room); }
// The box shows `value` as its room does already: the program put it there, or a key typed what
// it shows. Its Change then stores nothing, so that a value typed with more decimals keeps them.
bool ShowsStored(const vb::TextBox& box, double value, const print::NumberRoom& room) {
  // A box the user has not edited counts as showing the stored value. Otherwise the texts are
  // compared, not the numbers: with 12.3456 stored and a three-decimal mask the box reads 12.346,
  // so a key that leaves 12.346 in it does not cut the stored value to 12.346.
  return !box.Edited() || vb::Trim(box.Text()) == vb::Trim(print::RoomNumberText(value, room));
}
// Accepts 1 to 24 hours, exactly 48, 72 to 96, and exactly 120. There are gaps between them: 24.5,
// 36 and 100 are refused, while 80.5 passes. An accepted duration above 24 is therefore at least
// 48.
bool DurationAccepted(double t) { return (t >= 1 && t <= 24) || t == 48 || (t >= 72 && t <= 96) || t == 120; }
// Clamps to the 16-bit range before the cast, since casting a double outside the range of Integer
// is undefined. With the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and
// 3.5 gives 4.
Integer RoundInteger(double v) {
  const double r = std::nearbyint(v);
  return static_cast<Integer>(std::max(-32768.0, std::min(32767.0, r)));
}

// One field: its room, the stored value, its rule for a value typed (the message, "" when
// accepted) and where Enter goes.
struct Field {
  vb::TextBox* box;
  print::NumberRoom room;
  std::function<double()> value;
  std::function<void(double)> store;
  std::function<vb::String(double)> rule;
  bool beep = true;
  bool checkOnLeave = true;  // false: leaving judges only a changed text
  // Evaluated when Enter is pressed, not at wiring, so the target follows the waveform, duration
  // and formula count of that moment. A null result leaves the focus where it is.
  std::function<vb::Control*()> next;
};

print::NumberRoom Room(const char* mask, print::NumberRoom::Holds holds = print::NumberRoom::Holds::Double) {
  print::NumberRoom r;
  r.mask = mask;
  r.holds = holds;
  return r;
}

}  // namespace

// Gives the entry fields their handlers. Fields with a plain rule go through `wire`; the duration,
// the junction and the four coefficients have handlers of their own because they change other
// fields or a working copy as well. In all of them GotFocus shows the stored value, Enter in
// KeyDown judges the text and moves on, and LostFocus shows what is stored. A stored change that
// differs from the old value calls WithdrawConfirmation.
void KouujokenForm::WireFields() {
  using Holds = print::NumberRoom::Holds;
  auto hide35 = [this] { Label35.SetVisible(false); };
  auto common = [this, hide35](vb::TextBox& box) {
    box.Click = hide35;
    // Enter is acted on in KeyDown; zeroing its character here keeps it from reaching the text box
    // as input.
    box.KeyPress = [](Integer& k) {
      if (k == 13) k = 0;
    };
  };
  // Stores and, when the pond's value changed, withdraws a merged formula shown for confirmation.
  auto storing = [this](std::function<double()> value, std::function<void(double)> store) {
    return [this, value, store](double v) {
      const double before = value();
      store(v);
      // Compares what was really stored, after any rounding or narrowing by `store`. A return
      // period of 10 given as 10.4 is stored as 10 again and leaves the confirmation standing.
      if (value() != before) WithdrawConfirmation();
    };
  };
  // A refusal shows the value the field had when it took the focus: the rainfall fields take what
  // is typed at once (Change), and that value goes back through the same way.
  auto wire = [common, hide35](Field f) {
    vb::TextBox& box = *f.box;
    common(box);
    // Shared by the focus, Enter and leave handlers, which each hold their own copy of the
    // closures; a plain captured double would give each handler a separate value. The first read
    // happens here, during wiring, so the record must already be readable.
    auto atFocus = std::make_shared<double>(f.value());
    auto textAtFocus = std::make_shared<vb::String>();
    print::NumberEntry e;
    e.room = f.room;
    e.stored = [atFocus] { return *atFocus; };
    // After a value is accepted it becomes the one to return to, so a refusal later in the same
    // visit restores the last accepted value and not the older one.
    e.store = [f, atFocus](double v) {
      f.store(v);
      *atFocus = f.value();
    };
    e.rule = f.rule;
    e.show = [room = f.room](vb::TextBox& b, double v) { Put(b, v, room); };
    e.beep = f.beep;
    box.GotFocus = [f, &box, atFocus, textAtFocus] {
      *atFocus = f.value();
      Put(box, f.value(), f.room);
      *textAtFocus = box.Text();
      SelectAllText(box);
    };
    box.KeyDown = [f, e, &box, hide35](Integer& key, Integer) {
      hide35();
      if (key != vb::vbKeyReturn) return;
      if (!print::EnterNumber(box, e)) return;
      box.SetAlignment(vb::vbRightJustify);
      key = 0;
      if (vb::Control* next = f.next()) next->SetFocus();
    };
    box.LostFocus = [f, e, &box, textAtFocus] {
      // With checkOnLeave false, passing through the field without altering its text never raises
      // a refusal. With it true, even an untouched value is judged on the way out.
      if (f.checkOnLeave || box.Text() != *textAtFocus) print::EnterNumber(box, e);
      // The text is rebuilt from the stored value in either case, so the box cannot keep something
      // that was not taken.
      Put(box, f.value(), f.room);
    };
  };

  // Return period.
  wire({&Text3, Room("##0", Holds::Integer), [this] { return double(rec_.ReturnPeriod()); },
        storing([this] { return double(rec_.ReturnPeriod()); },
                [this](double v) { rec_.ReturnPeriod() = RoundInteger(v); }),
        [](double v) { return v > 0 ? vb::String() : "確率年は､0より大きい整数値を入力のこと"; }, true, true,
        [this]() -> vb::Control* {
          // Waveform 4 is the one that uses the peak position, so Enter visits that field first;
          // the others go straight to the option for one or two formulas.
          if (rec_.Waveform() == 4) return &Text9;
          if (rec_.Count() == 1) return &Option8;
          return &Option9;
        }});
  // Peak position of the Ishiguro hyetograph.
  wire({&Text9, Room("0.000", Holds::Single), [this] { return double(rec_.Peak()); },
        storing([this] { return double(rec_.Peak()); },
                [this](double v) { rec_.Peak() = static_cast<Single>(v); }),
        [](double v) { return v >= 0 && v <= 1 ? vb::String() : "ピークの位置は､0から１までの数値を入力のこと"; },
        true, false, [this]() -> vb::Control* { return rec_.Unit() == 1 ? &Option12 : &Option13; }});
  // Wraps the handler that `wire` has just installed, so this must stay after that call. The range
  // is repaired before the inner handler runs, because that handler records and shows the value: a
  // stored 1.7 becomes 0.5 first, and 0.5 is also what a refusal restores.
  const auto ownGot9 = Text9.GotFocus;
  Text9.GotFocus = [this, ownGot9] {
    Single& ch = rec_.Peak();
    if (ch < 0 || ch > 1) ch = 0.5f;
    ownGot9();
  };
  // Long-duration probability rainfall.
  wire({&Text14, Room("##0.000"), [this] { return rec_.Rain48(); },
        storing([this] { return rec_.Rain48(); }, [this](double v) { rec_.Rain48() = v; }),
        [](double v) { return v > 0 ? vb::String() : "R48は､0より大きい数値を入力のこと"; }, true, true,
        [this]() -> vb::Control* { return Hours() >= 72 ? &Text15 : &Text3; }});
  wire({&Text15, Room("##0.000"), [this] { return rec_.Rain72(); },
        storing([this] { return rec_.Rain72(); }, [this](double v) { rec_.Rain72() = v; }),
        [this](double v) {
          // Judged against the stored 48-hour total, which follows the typing in its own box, so
          // the comparison uses the newest figure.
          return v > 0 && v >= rec_.Rain48() ? vb::String() : "７２時間雨量は\r\n４８時間雨量より大きい数値を入力のこと";
        },
        true, true, [this]() -> vb::Control* { return Hours() > 72 ? &Text17 : &Text3; }});
  wire({&Text17, Room("##0.000"), [this] { return rec_.RainLong(); },
        storing([this] { return rec_.RainLong(); }, [this](double v) { rec_.RainLong() = v; }),
        [this](double v) { return v > 0 && v >= rec_.Rain72() ? vb::String() : "72時間雨量より大きい数値を入力のこと"; },
        true, true, [this]() -> vb::Control* { return &Text3; }});
  for (vb::TextBox* box : {&Text14, &Text15}) {
    // The handler outlives the loop, so it captures a reference to the control itself and not the
    // loop's pointer.
    vb::TextBox& b = *box;
    b.Change = [this, &b] {
      double& stored = &b == &Text14 ? rec_.Rain48() : rec_.Rain72();
      if (ShowsStored(b, stored, Room("##0.000"))) return;
      // Stored on each edit without applying the rule, which waits for Enter or leaving. Typing
      // 120 passes through 1 and 12, and an emptied box gives 0.
      const double v = vb::Val(b.Text());
      if (v != stored) WithdrawConfirmation();
      stored = v;
    };
  }

  // Rain duration: Enter takes it as read, leaving in whole hours.
  auto duration = [this](bool whole) {
    print::NumberEntry e;
    e.room = Room("###0", Holds::Single);
    e.stored = [this] { return double(Hours()); };
    e.store = [this, whole](double v) {
      const Single before = Hours();
      Hours() = static_cast<Single>(whole ? std::floor(v + 0.5) : v);
      if (Hours() != before) WithdrawConfirmation();
    };
    e.rule = [whole](double v) {
      return DurationAccepted(whole ? std::floor(v + 0.5) : v) ? vb::String() : "降雨継続時間の範囲を確認のこと";
    };
    return e;
  };
  common(Text2);
  Text2.GotFocus = [this] {
    Put(Text2, Hours(), "###0");
    SelectAllText(Text2);
    ShowAll35();
    // Kept for the Enter handler, which needs to know whether the duration crossed from 24 hours
    // or less during this visit.
    RainDurationOnFocus = Hours();
    const Integer w = rec_.Waveform();
    if (w <= 3 || w == 12) {
      if (Hours() > 24) {
        SelectDurationChoice();
      } else {
        // Up to 24 hours there is nothing to choose between, so the choice is forced to 2 and its
        // options are hidden.
        rec_.Choice() = 2;
        Frame2.SetVisible(false);
        Option6.SetVisible(false);
        Option7.SetVisible(false);
      }
    } else if (w == 4 && DurationAccepted(Hours())) {
      // A refused duration gives no junction: its minutes may not even fit.
      Junction() = RoundInteger(Hours() * 60.0);
      Put(Text8, Junction(), "####0");
      // For waveform 4 the junction is derived from the duration, 24 hours giving 1440 minutes, so
      // the box is locked against typing.
      Text8.SetEnabled(false);
    }
    Kakurituuryo();
  };
  Text2.KeyDown = [this, hide35, duration](Integer& key, Integer) {
    hide35();
    if (key != vb::vbKeyReturn) return;
    if (!print::EnterNumber(Text2, duration(false))) return;
    Text2.SetAlignment(vb::vbRightJustify);
    key = 0;
    const Integer w = rec_.Waveform();
    Integer& choice = rec_.Choice();
    if (w <= 3 || w == 12) {
      if (Hours() > 24) {
        Frame2.SetVisible(true);
        Option6.SetVisible(true);
        Option7.SetVisible(true);
        // Choice 2 is preset when none was made, or when this visit lifted the duration from the
        // short range to 48 hours or more. Going from 24 to 72 sets 2; going from 48 to 72 keeps
        // an earlier 1.
        if (choice == 0 || (RainDurationOnFocus <= 24 && Hours() >= 48)) choice = 2;
        if (choice == 1) {
          Option6.SetValue(true);
        } else {
          Option7.SetValue(true);
        }
      } else {
        choice = 2;
        Frame2.SetVisible(false);
        Option6.SetVisible(false);
        Option7.SetVisible(false);
      }
    } else if (w == 4) {
      Junction() = RoundInteger(Hours() * 60.0);
      Put(Text8, Junction(), "####0");
      Text8.SetEnabled(false);
    }
    // Waveform 12 has the same options but is left out here: its Enter goes on to the return
    // period even with choice 1.
    if (w <= 3 && choice == 1) {
      Option6.SetFocus();
    } else {
      Text3.SetFocus();
    }
  };
  Text2.LostFocus = [this, duration] {
    const bool taken = print::EnterNumber(Text2, duration(true));
    Put(Text2, Hours(), "###0");
    // After a refusal the restored duration may itself be outside the accepted ranges, so both
    // conditions are needed before anything is derived from it.
    if (!taken || !DurationAccepted(Hours())) return;
    Kakurituuryo();
    // Leaving sets the junction to the full duration for every waveform, 48 hours giving 2880
    // minutes, so a shorter junction has to be entered after the duration.
    Junction() = RoundInteger(Hours() * 60.0);
    Put(Text8, Junction(), "####0");
  };

  // Junction R.
  common(Text8);
  // The junction can be typed only while the first of two formulas is being edited. In other
  // states the box merely displays a time, and neither Enter nor leaving stores it.
  auto junctionEdited = [this] {
    return rec_.Count() == 2 && RainFormulaInputIndex == 1;
  };
  Text8.GotFocus = [this, junctionEdited] {
    const Integer count = rec_.Count();
    if (junctionEdited()) {
      Put(Text8, Junction(), "####0");
    } else if (count == 1 || (count == 2 && RainFormulaInputIndex == 2) ||
               rec_.Choice() == 2) {
      Put(Text8, RainDurationMinutes, "####0");
    }
    junctionTextAtFocus_ = Text8.Text();
    SelectAllText(Text8);
    Label35.SetCaption("Ｒの値：２式の接合部の継続時間､9999は単純平均強度で計算");
    Label35.SetVisible(true);
  };
  auto junction = [this] {
    print::NumberEntry e;
    e.room = Room("####0", Holds::Integer);
    e.stored = [this] { return double(Junction()); };
    e.store = [this](double v) {
      const Integer before = Junction();
      Junction() = RoundInteger(v);
      if (Junction() != before) WithdrawConfirmation();
    };
    e.rule = [this](double v) {
      // 9999 is tested first because it would normally exceed the duration. With 1440 minutes,
      // 1439 passes and 1440 is refused, unless Merge is 1, which lifts the upper limit but still
      // requires a value above 0.
      if (v == 9999 || (v > 0 && (rec_.Merge() == 1 || v < RainDurationMinutes))) return vb::String();
      return "Rは､" + std::to_string(RainDurationMinutes) + "より小さな値を入力";
    };
    return e;
  };
  Text8.KeyDown = [this, hide35, junctionEdited, junction](Integer& key, Integer) {
    hide35();
    if (key != vb::vbKeyReturn) return;
    if (junctionEdited() && !print::EnterNumber(Text8, junction())) return;
    Text8.SetAlignment(vb::vbRightJustify);
    key = 0;
    Text10.SetFocus();
  };
  Text8.LostFocus = [this, junctionEdited, junction] {
    if (!junctionEdited()) return;
    // Only a changed text is judged, so visiting the field does not raise a refusal over a
    // junction that was already there.
    if (Text8.Text() != junctionTextAtFocus_) print::EnterNumber(Text8, junction());
    Put(Text8, Junction(), "####0");
  };

  // Coefficients a, b, n, m of the formula being edited.
  struct Coefficient {
    vb::TextBox* box;
    int which;  // 0 a, 1 b, 2 n, 3 m
  };
  const Coefficient coefficients[4] = {{&Text10, 0}, {&Text11, 1}, {&Text12, 2}, {&Text13, 3}};
  for (const Coefficient& k : coefficients) {
    vb::TextBox& box = *k.box;
    const int which = k.which;
    common(box);
    // A function and not a fixed string, so that the format of b is looked up each time it is
    // used.
    auto mask = [which] {
      return which == 0 ? vb::String("#####0.000") : which == 1 ? FormulaBFormat : vb::String("###0.000");
    };
    // The RainCur values are the working copy behind the four boxes and the formula display. The
    // pond's arrays are written from it separately, and not at all while a merged formula is being
    // shown.
    auto working = [which]() -> double {
      switch (which) {
        case 0: return RainCurA;
        case 1: return RainCurB;
        case 2: return RainCurN;
        default: return RainCurM;
      }
    };
    // n and m narrow to Single here. Callers therefore read `working()` back and pass that on, so
    // the box, the display and the pond's array hold the same number.
    auto setWorking = [which](double v) {
      switch (which) {
        case 0: RainCurA = v; break;
        case 1: RainCurB = v; break;
        case 2: RainCurN = static_cast<Single>(v); break;
        default: RainCurM = static_cast<Single>(v); break;
      }
    };
    // The pond's coefficient of the formula the fields edit (none for another index).
    auto pond = [this, which]() -> double* {
      const long s = CurrentStage, c = CurrentColumn;
      if (RainFormulaInputIndex != 1 && RainFormulaInputIndex != 2) return nullptr;
      const FormulaArrays& f = rec_.Formula(RainFormulaInputIndex);
      switch (which) {
        case 0: return &f.a(s, c);
        case 1: return &f.b(s, c);
        default: break;
      }
      return nullptr;
    };
    auto pondExponent = [this, which]() -> Single* {
      const long s = CurrentStage, c = CurrentColumn;
      if (RainFormulaInputIndex != 1 && RainFormulaInputIndex != 2) return nullptr;
      const FormulaArrays& f = rec_.Formula(RainFormulaInputIndex);
      if (which == 2) return &f.n(s, c);
      if (which == 3) return &f.m(s, c);
      return nullptr;
    };
    auto writePond = [this, pond, pondExponent](double v) {
      // Keeps the coefficients of a merged formula, while they are being put into the boxes, from
      // overwriting the formula they were computed from.
      if (showingMergedFormula_ != 0) return;
      if (double* p = pond()) {
        if (*p != v) WithdrawConfirmation();
        *p = v;
      } else if (Single* e = pondExponent()) {
        if (*e != static_cast<Single>(v)) WithdrawConfirmation();
        *e = static_cast<Single>(v);
      }
    };
    auto readPond = [pond, pondExponent]() -> std::optional<double> {
      if (double* p = pond()) return *p;
      if (Single* e = pondExponent()) return *e;
      return std::nullopt;
    };
    auto refresh = [this, which, mask](double v) {
      switch (which) {
        case 0: Label39.SetCaption(FormatNumberPadded(v, "#####0.000")); break;
        case 1:
          // The sign has its own label, so the number is shown without it: -1.5 appears as a minus
          // in Label30 and 1.5 in Label43.
          Label43.SetCaption(FormatNumberPadded(std::fabs(v), FormulaBFormat) + RainFormulaBSuffix);
          Label30.SetCaption(v > 0 ? "＋" : "－");
          break;
        case 2: Label40.SetCaption(FormulaNumber(v, "###0.000")); break;
        default: Label42.SetCaption(FormulaNumber(v, "###0.000")); break;
      }
      // The captions just changed may have a new width, so the parts of the formula are laid out
      // again.
      FlowFormulaNumbers();
    };
    // n and m are Singles.
    auto room = [which, mask] {
      print::NumberRoom r = Room("", which >= 2 ? Holds::Single : Holds::Double);
      r.mask = mask();
      return r;
    };
    // The value the field had on entering it: what a refusal brings back.
    auto entering = std::make_shared<double>(0);
    auto entry = [this, which, room, working, setWorking, writePond, refresh, entering] {
      print::NumberEntry e;
      e.room = room();
      // The working value cannot serve here, because Change has already replaced it with whatever
      // was typed.
      e.stored = [entering] { return *entering; };
      e.store = [setWorking, writePond, working, entering](double v) {
        setWorking(v);
        writePond(working());
        *entering = working();
      };
      // A pond without a catchment of its own may leave its formula empty; the river may not.
      e.rule = [this, which](double v) {
        static const char* const messages[] = {"aの値は､0より大きい数値を入力のこと", "",
                                               "nの値は､0より大きい数値を入力のこと", "mの値は､0より大きい数値を入力のこと"};
        return which == 1 || (!River() && !HasArea()) || v > 0 ? vb::String() : vb::String(messages[which]);
      };
      // Showing also writes back to the working copy and the pond. If a was 500 and 0 was typed,
      // both already hold 0 by the time the rule refuses it, and this puts 500 back in both.
      e.show = [setWorking, writePond, working, refresh, room](vb::TextBox& b, double v) {
        setWorking(v);
        writePond(working());
        Put(b, working(), room());
        refresh(working());
      };
      e.beep = which != 0;
      return e;
    };
    box.GotFocus = [this, &box, which, room, working, setWorking, readPond, refresh, entering] {
      if (which == 0) {
        if (RainFormulaInputIndex == 1 || RainFormulaInputIndex == 2) {
          Command18.SetBackColor(RainFormulaInputIndex == 1 ? vb::RGB(0, 255, 0) : BackColor());
          Command19.SetBackColor(RainFormulaInputIndex == 2 ? vb::RGB(0, 255, 0) : BackColor());
        }
      }
      // Entering a field reloads the working copy from the formula selected by
      // RainFormulaInputIndex, so the index must be right before the focus moves. With another
      // index there is nothing to read and the working value stays.
      if (showingMergedFormula_ == 0) {
        if (const auto v = readPond()) setWorking(*v);
      }
      *entering = working();
      Put(box, working(), room());
      refresh(working());
      SelectAllText(box);
    };
    box.Change = [&box, setWorking, working, refresh, writePond, room] {
      // Stops the handler for text the program itself put in, which would otherwise be parsed back
      // from its rounded form.
      if (ShowsStored(box, working(), room())) return;
      setWorking(vb::Val(box.Text()));
      refresh(working());
      writePond(working());
    };
    box.KeyDown = [this, &box, which, hide35, entry](Integer& key, Integer) {
      hide35();
      if (key != vb::vbKeyReturn) return;
      if (!print::EnterNumber(box, entry())) return;
      box.SetAlignment(vb::vbRightJustify);
      key = 0;
      if (which < 3) {
        (which == 0 ? Text11 : which == 1 ? Text12 : Text13).SetFocus();
        return;
      }
      // Enter on m ends a formula. After the first of two it selects the second and returns to a;
      // otherwise it goes to the next-screen button.
      if (rec_.Count() == 2 && showingMergedFormula_ == 0 &&
          RainFormulaInputIndex == 1) {
        Command19.SetValue(true);
        // Set before the focus moves, since the GotFocus of Text10 loads and highlights the
        // formula this index names.
        RainFormulaInputIndex = 2;
        Text10.SetFocus();
      } else {
        Command21.SetFocus();
      }
    };
    box.LostFocus = [this, &box, which, room, working, refresh, entry] {
      print::EnterNumber(box, entry());
      Put(box, working(), room());
      refresh(working());
      // While the field is edited `refresh` shows a in its padded form; on leaving it changes to
      // the plain form. It has to follow `refresh`, which would put the padded form back.
      if (which == 0) Label39.SetCaption(FormulaNumber(working(), "#####0.000"));
    };
  }
}

void KouujokenForm::ShowAll35() { Label35.SetVisible(false); }

// Runs the checks and acts on their outcome. A refusal keeps the screen open, a fresh merge shows
// the combined formula and waits for another confirmation, and the remaining outcomes close the
// screen and open the next one. The long-duration check box counts only for a pond.
void KouujokenForm::Confirm() {
  const RainConfirmation r = ConfirmRainfallConditions(!River() && Check1.Value() == 1, rec_);
  Label41.SetVisible(false);
  switch (r.outcome) {
    case ConfirmOutcome::CheckFailed:
    case ConfirmOutcome::MergeRefused: {
      RefuseInput(r.failure.message);
      vb::Control* focus = nullptr;
      switch (r.failure.focus) {
        case RainFocus::Duration: focus = &Text2; break;
        case RainFocus::Rain48h: focus = &Text14; break;
        case RainFocus::ReturnPeriod: focus = &Text3; break;
        case RainFocus::CoefficientA: focus = &Text10; break;
        case RainFocus::Junction: focus = &Text8; break;
        case RainFocus::None: break;
      }
      // A failure tied to no field gives only the message and leaves the focus alone.
      if (focus) focus->SetFocus();
      return;
    }
    case ConfirmOutcome::NegativeIntensity: {
      RefuseInput(NegativeIntensityMessage(rec_));
      Label48.SetVisible(true);
      Command6.SetVisible(true);
      fb.SetVisible(true);
      // The warning and its table lie over the duration rows: they come to the front.
      for (vb::Control* c : std::initializer_list<vb::Control*>{&Label48, &fb, &Command6}) c->ZOrder(0);
      // Row 0 is left untouched. Results beyond the grid's last row are dropped: a grid of 10 rows
      // shows the first 9.
      long row = 1;
      for (const IntensityTestRow& t : r.test.rows) {
        if (row >= fb.Rows()) break;
        fb.SetTextMatrix(row, 0, FormatNumberPadded(static_cast<double>(t.minutes), "##########0"));
        fb.SetTextMatrix(row, 1, FormatNumberPadded(t.intensity, "##########0.000"));
        ++row;
      }
      return;
    }
    case ConfirmOutcome::Bracket:
      RefuseInput(kBracketMessage);
      return;
    default: break;
  }
  // Reached only when nothing was refused, so warnings left by an earlier attempt are cleared
  // here.
  Label35.SetVisible(false);
  Label48.SetVisible(false);
  Command6.SetVisible(false);
  fb.SetVisible(false);
  if (r.outcome == ConfirmOutcome::AlreadyMerged) return;
  if (r.outcome == ConfirmOutcome::Merged) {
    const IntensityFormula merged = rec_.merged.Get();
    const double a = merged.a, b = merged.b, n = merged.n, m = merged.m;
    Label35.SetCaption("最小二乗法による合成降雨強度式の確認");
    Label35.SetVisible(true);
    Command18.SetVisible(false);
    Command19.SetVisible(false);
    Label37.SetVisible(true);
    Label36.SetCaption("0");
    Put(Text8, RainDurationMinutes, "####0");
    // Raised just around ShowCoefficients, so that `writePond` ignores the merged numbers; it must
    // drop to 0 again or later typing would never reach the pond.
    showingMergedFormula_ = 1;
    ShowCoefficients(a, b, n, m);
    showingMergedFormula_ = 0;
    ShowDisplay(a, b, n, m, true);
    Text8.SetEnabled(true);
    Label41.SetVisible(true);
    return;
  }
  // The form is closed before the next one opens. From here on only the local result is read, not
  // the form's controls.
  Unload();
  if (r.next != RainNextScreen::None) ui::ShowScreen(RainScreenName(r.next));
}

}  // namespace ui
