// The entry fields of the design infiltration volume screen.
#include <cmath>

#include "model/design_infiltration_state.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_number.h"
#include "calc/design_infiltration_volume.h"
#include "calc/field_infiltration_test.h"
#include "tools/ssintoryo.h"
#include "ui/pond/input_screen_parts.h"

namespace tools {

using namespace model;
using vb::Integer;
using calc::ClearCloggingInputs;
using calc::ComputeDesignInfiltrationQ;
using calc::FitsSingle;
using calc::Ssintoryokei2;
using calc::UpdateCylinderK1;
using calc::UpdateTrenchK1;
using calc::kInfilOverflowMessage;

namespace {

// Shared by the three size fields, trench width, diameter and λ; the stored Single can hold more
// decimals than the three shown.
constexpr const char* kLengthMask = "#####0.000";

// Leaves the target untouched when v does not fit. WireField's store callback drops the returned
// flag, so a failure here gives no message of its own.
bool StoreSingle(vb::Single& to, double v) {
  if (!FitsSingle(v)) return false;
  to = static_cast<vb::Single>(v);
  return true;
}
bool StoreDouble(vb::Double& to, double v) {
  if (!std::isfinite(v)) return false;
  to = v;
  return true;
}
// Integers hold -32768..32767 only; a value beyond is refused with the field's message.
bool StoreInteger(Integer& to, double v) {
  // In the default rounding mode ties go to the even number: 2.5 is stored as 2 and 3.5 as 4,
  // while 32767.5 becomes 32768 and is refused.
  const double r = std::nearbyint(v);
  // Written as a negated range so that NaN, for which both comparisons are false, is refused too.
  if (!(r >= -32768 && r <= 32767)) return false;
  to = static_cast<Integer>(r);
  return true;
}

// Captures the variable by reference and reads it at each call, so a handler sees the current
// model value; the variable must outlive the form's handlers.
template <class T>
std::function<double()> Get(T& v) {
  return [&v] { return static_cast<double>(v); };
}
using Holds = print::NumberRoom::Holds;
// The overload is picked by the variable's type, which keeps the setter and the Holds kind given
// to the entry rule in agreement.
SsintoryoForm::Store Set(vb::Single& v) {
  return {[&v](double x) { return StoreSingle(v, x); }, Holds::Single};
}
SsintoryoForm::Store Set(vb::Double& v) {
  return {[&v](double x) { return StoreDouble(v, x); }, Holds::Double};
}
SsintoryoForm::Store Set(Integer& v) {
  return {[&v](double x) { return StoreInteger(v, x); }, Holds::Integer};
}

}  // namespace

// Fills the common part only. The caller sets step, next, shapeSize and zeroAccepted before
// WireField, because the handlers there work on their own copy of the field.
SsintoryoForm::Field SsintoryoForm::MakeField(vb::TextBox* box, const char* mask, std::function<double()> value,
                                              Store store, const char* message, const char* leaveMessage, bool beep) {
  Field f;
  f.box = box;
  f.mask = mask;
  f.value = std::move(value);
  f.store = std::move(store.put);
  f.holds = store.holds;
  f.message = message;
  f.leaveMessage = leaveMessage;
  f.beep = beep;
  return f;
}

// Builds the handlers of one box from its Field. Enter and leaving go through the same entry rule;
// f.step and the move to f.next belong to Enter alone, so leaving by mouse stores the value
// without running the step.
void SsintoryoForm::WireField(Field f) {
  vb::TextBox& box = *f.box;
  // The typed K2 is "none" at 0: only a negative one is wrong.
  auto accepted = [f](double v) { return v > 0 || (f.zeroAccepted && v == 0); };
  print::NumberRoom room;
  room.mask = f.mask;
  room.holds = f.holds;
  // Built anew for each use because the flag picks the wording: Text9 refuses with "Ro＞0のこと" on
  // Enter and "RO＞0のこと" on leaving. Without a leaveMessage both cases use f.message.
  auto entry = [this, f, accepted, room](bool enter) {
    print::NumberEntry e;
    e.room = room;
    e.stored = f.value;
    e.store = [f](double v) { f.store(v); };
    e.rule = [f, accepted, enter](double v) {
      if (accepted(v)) return vb::String();
      return vb::String(!enter && f.leaveMessage ? f.leaveMessage : f.message);
    };
    e.show = [this, room](vb::TextBox& b, double v) { Put(b, v, room); };
    e.beep = f.beep;
    return e;
  };
  // The stored value is put back and fully selected, so the first key typed replaces it.
  box.GotFocus = [this, f, &box, room] {
    Put(box, f.value(), room);
    box.SetSelStart(0);
    box.SetSelLength(vb::Len(box.Text()));
  };
  box.KeyPress = [](Integer& k) {
    if (k == vb::vbKeyReturn) k = 0;
  };
  // A field left as the screen showed it keeps its stored value (its mask may have rounded it):
  // Enter judges that value, leaving says nothing of it.
  box.KeyDown = [this, f, &box, accepted, entry](Integer& key, Integer) {
    if (key != vb::vbKeyReturn) return;
    // Taken before EnterNumber, which may store a new value; afterwards the comparison would find
    // no change.
    const double before = f.value();
    const bool edited = Edited(box);
    // A refused text returns with the focus still here and neither the step nor CalcExecuted
    // touched.
    if (edited && !print::EnterNumber(box, entry(true))) return;
    if (!edited && !accepted(f.value())) {
      ui::RefuseInput(f.message, f.beep);
      return;
    }
    // On Enter an edit counts even if the number is the same: retyping 10 over 10 also resets the
    // flag. Leaving resets it only when the value differs.
    if (f.value() != before || edited) CalcExecuted = 0;
    // Enter passing a field unedited leaves its value as it is (SO's step cuts it to 3 decimals).
    if (f.step && edited) f.step();
    box.SetAlignment(vb::vbRightJustify);
    key = 0;
    // Asked for at this moment, after the step, so a target that depends on model state is the
    // current one.
    if (f.next)
      if (vb::Control* next = f.next()) next->SetFocus();
  };
  box.LostFocus = [this, f, &box, entry, room] {
    const double before = f.value();
    if (Edited(box)) {
      // A click on the other shape takes the size field away: its option is chosen, not lost to a
      // message; a text the field refuses goes with it.
      if (f.shapeSize && (ActiveControl() == &Option3 || ActiveControl() == &Option4)) {
        print::NumberEntry quiet = entry(false);
        vb::Double v = 0;
        // The text is parsed and judged without EnterNumber; an empty refusal means v holds an
        // accepted number, which is stored, and otherwise the earlier value stays.
        if (print::NumberRefusal(box.Text(), quiet.room, v, quiet.rule).empty()) f.store(v);
      } else {
        print::EnterNumber(box, entry(false));
      }
    }
    // Shows what is stored, so a refused text does not remain in the box.
    Put(box, f.value(), room);
    if (f.value() != before) CalcExecuted = 0;
  };
}

void SsintoryoForm::WireFields() {
  // The lambda refers to the control itself, not to a table entry, so it stays valid after the
  // local tables below are gone.
  auto to = [](vb::Control& c) { return [&c]() -> vb::Control* { return &c; }; };
  auto clogging = [this] { Ssintoryokei2(); };

  Field trench = MakeField(&Text17, kLengthMask, Get(InfilTrenchWidth), Set(InfilTrenchWidth), "ﾄﾚﾝﾁ幅L(cm)は\r\n０より大きいこと",
               "Lは､０より大きいこと", false);
  // K1 depends on the width just stored. ShowK1 runs after a failed update as well; its flag is
  // false for the trench and true for the cylinder fields.
  trench.step = [this] {
    if (!UpdateTrenchK1()) ui::RefuseInput(kInfilOverflowMessage, true);
    ShowK1(false);
  };
  trench.next = to(Text5);
  trench.shapeSize = true;
  WireField(trench);

  Field diameter = MakeField(&Text2, kLengthMask, Get(InfilCylinderDiameter), Set(InfilCylinderDiameter), "D＞0のこと");
  diameter.step = [this] {
    // With side infiltration 1, K1 waits for λ: Enter here leads to Text3, whose step updates it.
    // With 2 this step does so itself.
    if (InfilSideInfiltration != 2) return;
    if (!UpdateCylinderK1()) ui::RefuseInput(kInfilOverflowMessage, true);
    ShowK1(true);
  };
  diameter.next = [this]() -> vb::Control* { return InfilSideInfiltration == 1 ? &Text3 : &Text5; };
  diameter.shapeSize = true;
  WireField(diameter);

  Field lambda = MakeField(&Text3, kLengthMask, Get(InfilLateralFactor), Set(InfilLateralFactor), "λ＞0のこと");
  lambda.step = [this] {
    if (InfilSideInfiltration != 1) return;
    if (!UpdateCylinderK1()) ui::RefuseInput(kInfilOverflowMessage, true);
    ShowK1(true);
  };
  lambda.next = to(Text5);
  lambda.shapeSize = true;
  WireField(lambda);

  Field typedK2 = MakeField(&Text18, "0.00", Get(InfilK2Entered), Set(InfilK2Entered), "Ｋ2は､０より大きいこと");
  typedK2.zeroAccepted = true;
  // A positive K2 replaces the clogging calculation: its inputs are cleared first and InfilK2 set
  // last, so the typed value is what stays. At 0 the box is blanked and InfilK2 is left alone.
  typedK2.step = [this] {
    if (InfilK2Entered > 0) {
      ClearCloggingInputs();
      InfilK2 = InfilK2Entered;
      ShowTypedK2();
    } else {
      Text18.SetText("");
    }
  };
  typedK2.next = to(Text11);
  WireField(typedK2);

  Field so = MakeField(&Text5, "##0.000", Get(InfilSuspendedSolids), Set(InfilSuspendedSolids), "SO＞0のこと", nullptr, false);
  so.step = [this, clogging] {
    // Int cuts and does not round: 12.3456 becomes 12345 / 1000 = 12.345. The cut comes first so
    // that the clogging calculation works with the shortened value.
    InfilSuspendedSolids = static_cast<vb::Single>(vb::Int(double(InfilSuspendedSolids) * 1000) / 1000);
    clogging();
  };
  so.next = to(Text6);
  WireField(so);

  struct Clog {
    vb::TextBox* box;
    const char* mask;
    std::function<double()> value;
    Store store;
    const char* message;
    const char* leave;
    bool beep;
    vb::Control* next;
  };
  // Enter walks Text6 to Text10 and on to Text4, rerunning the clogging calculation after each
  // edited field. A null leave text means the same message as on Enter; next must not be null, as
  // the loop dereferences it.
  const Clog clogs[] = {
      {&Text6, "#######0", Get(InfilCatchmentArea), Set(InfilCatchmentArea), "A＞0のこと", nullptr, true, &Text7},
      {&Text7, "0.000", Get(InfilRunoffCoef), Set(InfilRunoffCoef), "f＞0のこと", nullptr, true, &Text8},
      {&Text8, "#######0", Get(InfilSeepageArea), Set(InfilSeepageArea), "施設の浸透面積L(㎡)＞0のこと", nullptr,
       false, &Text9},
      {&Text9, kAnnualRainfallMask, Get(InfilAnnualRainfall), Set(InfilAnnualRainfall), "Ro＞0のこと", "RO＞0のこと", true,
       &Text10},
      {&Text10, "##0", Get(InfilLifeYears), Set(InfilLifeYears), "T>0のこと", nullptr, true, &Text4},
  };
  for (const Clog& c : clogs) {
    Field f = MakeField(c.box, c.mask, c.value, c.store, c.message, c.leave, c.beep);
    f.step = clogging;
    f.next = to(*c.next);
    WireField(f);
  }

  Field y = MakeField(&Text4, "###0.00", Get(InfilTrenchWidthCm), Set(InfilTrenchWidthCm), "y＞0のこと");
  y.step = [this] {
    InfilK2 = InfilTrenchWidthCm;
    // The index is kept only while y still equals InfilCloggingX; a y that differs from it no
    // longer belongs to that index.
    if (InfilTrenchWidthCm != InfilCloggingX) InfilCloggingIndex = 0;
    Label49.SetCaption(FormatNumberPadded(InfilK2, "###0.00"));
  };
  y.next = to(Text11);
  WireField(y);

  struct Factor {
    vb::TextBox* box;
    vb::Single* value;
    const char* message;
    vb::Control* next;
  };
  // Both ways of giving K2, Text18 and Text4, lead to Text11, the head of this row, which ends at
  // Command2.
  const Factor factors[] = {{&Text11, &InfilK3, "Ｋ3＞0のこと", &Text12},
                            {&Text12, &InfilK4, "Ｋ4＞0のこと", &Text13},
                            {&Text13, &InfilK5, "Ｋ5＞0のこと", &Text14},
                            {&Text14, &InfilSafetyFactor, "α＞0のこと", &Text15},
                            {&Text15, &InfilDesignDepth, "HD＞0のこと", &Text16},
                            {&Text16, &InfilBottomArea, "AP＞0のこと", &Command2}};
  for (const Factor& c : factors) {
    Field f = MakeField(c.box, "##0.000", Get(*c.value), Set(*c.value), c.message);
    f.next = to(*c.next);
    // The area is the last input of the row, so its edit computes Q; the other factors have no
    // step. ShowQD follows even when the overflow message was given.
    if (c.box == &Text16) {
      f.step = [this] {
        if (!ComputeDesignInfiltrationQ()) ui::RefuseInput(kInfilOverflowMessage, true);
        ShowQD();
      };
    }
    WireField(f);
  }
}

}  // namespace tools
