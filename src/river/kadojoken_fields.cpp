// The entry fields of the river conditions screen: the arrival time Tr and the section fields of
// the single, compound and coordinate frames.
#include <cmath>
#include <functional>
#include <vector>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "river/core/river_conditions.h"
#include "river/kadojoken.h"
#include "river/kadojoken_parts.h"
#include "ui/pond/input_screen_parts.h"

namespace river {

namespace {

// Any skips only the test against 0; the mask and number range still apply to such a field.
enum class Rule { Any, Positive };

// One row of the field tables. It is copied into the handlers, so they do not depend on the table
// that produced it.
struct Field {
  vb::TextBox* box;
  const char* mask;
  Integer maxLength;
  // A function rather than a reference, because the pond selected by S() and C() can change while
  // the handlers stay wired. Each call looks up the element again.
  std::function<Single&()> value;
  Rule rule;
  const char* message;
  // Evaluated when the entry is finished, so the target can depend on the data at that moment.
  // Empty or null leaves the focus where it is.
  std::function<vb::Control*()> next;
};

// Turns a pond array into an accessor for the current pond's element, with the last two indexes
// fixed at 1. The array is captured by reference and must outlive the returned function.
template <class A>
std::function<Single&()> Section(A& a) {
  return [&a]() -> Single& { return a(S(), C(), 1, 1); };
}

void Show(const Field& f) { print::ShowFieldValue(*f.box, f.value(), f.mask); }

// A field takes its number by the entry rule and, where it must be, above 0; a refused one leaves
// the earlier value.
void Wire(const Field& f) {
  vb::TextBox& box = *f.box;
  box.SetMaxLength(f.maxLength);
  print::NumberEntry e;
  // The mask that limits the entry is the one Show uses for display, so an accepted number fits
  // the format it is shown in.
  e.room.mask = f.mask;
  e.room.holds = print::NumberRoom::Holds::Single;
  e.stored = [f] { return vb::Double{f.value()}; };
  e.store = [f](vb::Double v) { f.value() = static_cast<Single>(v); };
  // An empty string means taken. With Positive, 0 and negative numbers return the field's message;
  // with Any, e.rule stays unset.
  if (f.rule == Rule::Positive) e.rule = [f](vb::Double v) { return v > 0 ? vb::String() : vb::String(f.message); };
  print::NumberFieldSteps steps;
  steps.entered = [f, &box](Integer& key) {
    box.SetAlignment(vb::vbRightJustify);
    // In VB a key code set to 0 is swallowed, so the finishing key has no further effect in the
    // box.
    key = 0;
    // The test on f.next comes first because calling an empty std::function throws. A target that
    // is hidden, for instance in a frame not shown, is not given the focus.
    if (vb::Control* next = f.next ? f.next() : nullptr)
      if (next->EffectivelyVisible()) next->SetFocus();
  };
  print::WireNumberField(box, e, steps);
}

// The fields of the screen: Tr, then those of the single, compound and coordinate frames.
struct Fields {
  std::vector<Field> arrival, single, compound, points;
};

// Both the wiring and the Show methods take their fields from here, so box, mask and storage
// cannot drift apart. The functions refer to the form's controls and must not outlive the form.
Fields FieldsOf(KadojokenForm& f) {
  // Capturing the parameter by reference is sound: it refers to the control itself, which lives on
  // after this call returns.
  auto to = [](vb::Control& c) { return [&c]() -> vb::Control* { return &c; }; };
  // The bed level belongs to the pond and not to a section type, so Text17 and Text4 edit the same
  // value.
  auto level = []() -> Single& { return PondRiverBedLevel(S(), C()); };
  const char* slope = "河床勾配の分母は\r\n0より大きい数値を入力のこと";
  // A roughness of 0 would leave the river without its Manning flow: refused like the others.
  const char* roughness2 = "粗度係数は\r\n0より大きい数値を入力のこと";
  Fields fields;
  // Where the focus goes after Tr is decided at that moment: section type 1 leads to Text17, any
  // other type to Text4, and only if that box is visible.
  fields.arrival = {
      {&f.Text3, "##0", 3, [] () -> Single& { return PondRiverArrivalTime(S(), C()); }, Rule::Positive,
       "Trは、０より大きい整数値を入力のこと",
       [&f]() -> vb::Control* { return PondChannelSectionType(S(), C(), 1, 1) == 1 ? &f.Text17 : &f.Text4; }},
  };
  // The order of the rows is the order of the Enter key: each names the next box, and the last
  // leads to Command21. A row added in between needs both neighbours' links adjusted.
  fields.single = {
      {&f.Text17, "###0.000", 8, level, Rule::Any, "", to(f.Text19)},
      {&f.Text19, "###0.000", 8, Section(PondChannelBedWidth), Rule::Positive, "Ｂは､0より大きい数値を入力のこと", to(f.Text20)},
      {&f.Text20, "###0.000", 8, Section(PondChannelLeftHeight), Rule::Positive, "ＨＬは､0より大きい数値を入力のこと", to(f.Text23)},
      {&f.Text23, "###0.000", 8, Section(PondChannelRightHeight), Rule::Positive, "ＨＲは､0より大きい数値を入力のこと", to(f.Text21)},
      {&f.Text21, "##0.000", 7, Section(PondChannelLeftSlope), Rule::Positive, "ＤＬは､0より大きい数値を入力のこと", to(f.Text22)},
      {&f.Text22, "##0.000", 7, Section(PondChannelRightSlope), Rule::Positive, "ＤＲは､0より大きい数値を入力のこと", to(f.Text15)},
      {&f.Text15, "###0.0", 6, Section(PondChannelBedSlope), Rule::Positive, slope, to(f.Text16)},
      {&f.Text16, "0.0000", 6, Section(PondChannelRoughness), Rule::Positive, "粗度係数は､0より大きい数値を入力のこと",
       to(f.Command21)},
  };
  // Width, lower heights, lower slopes, bed slope and roughness use the same storage as the single
  // section. A width of 5 typed there appears here too once this group is shown.
  fields.compound = {
      {&f.Text4, "###0.000", 8, level, Rule::Any, "", to(f.Text6)},
      {&f.Text6, "###0.000", 8, Section(PondChannelBedWidth), Rule::Positive, "Ｂは､0より大きい数値を入力のこと", to(f.Text7)},
      {&f.Text7, "###0.000", 8, Section(PondChannelLeftHeight), Rule::Positive, "ＨＬは､0より大きい数値を入力のこと", to(f.Text8)},
      {&f.Text8, "###0.000", 8, Section(PondChannelRightHeight), Rule::Positive, "ＨRは､0より大きい数値を入力のこと", to(f.Text24)},
      {&f.Text24, "###0.000", 8, Section(PondChannelUpperLeftHeight), Rule::Positive, "ＨULは､0より大きい数値を入力のこと",
       to(f.Text25)},
      {&f.Text25, "###0.000", 8, Section(PondChannelUpperRightHeight), Rule::Positive, "ＨURは､0より大きい数値を入力のこと",
       to(f.Text9)},
      {&f.Text9, "###0.000", 8, Section(PondChannelLeftBermWidth), Rule::Positive, "ＢＬは､0より大きい数値を入力のこと", to(f.Text10)},
      {&f.Text10, "###0.000", 8, Section(PondChannelRightBermWidth), Rule::Positive, "ＢＲは､0より大きい数値を入力のこと", to(f.Text11)},
      {&f.Text11, "##0.000", 7, Section(PondChannelLeftSlope), Rule::Positive, "ＤＬは､0より大きい数値を入力のこと", to(f.Text12)},
      {&f.Text12, "##0.000", 7, Section(PondChannelRightSlope), Rule::Positive, "ＤＲは､0より大きい数値を入力のこと", to(f.Text13)},
      {&f.Text13, "##0.000", 7, Section(PondChannelUpperLeftSlope), Rule::Positive, "ＵＬは､0より大きい数値を入力のこと", to(f.Text14)},
      {&f.Text14, "##0.000", 7, Section(PondChannelUpperRightSlope), Rule::Positive, "ＵＲは､0より大きい数値を入力のこと", to(f.Text1)},
      {&f.Text1, "###0.0", 6, Section(PondChannelBedSlope), Rule::Positive, slope, to(f.Text2)},
      {&f.Text2, "0.0000", 6, Section(PondChannelRoughness), Rule::Positive, roughness2, to(f.Command21)},
  };
  // Only bed slope and roughness are boxes here, again in the shared storage; the shape itself
  // comes from the point grid.
  fields.points = {
      {&f.Text33, "###0.0", 6, Section(PondChannelBedSlope), Rule::Positive, slope, to(f.Text34)},
      {&f.Text34, "0.0000", 6, Section(PondChannelRoughness), Rule::Positive, roughness2, to(f.Command21)},
  };
  return fields;
}

void ShowAll(const std::vector<Field>& fields) {
  for (const Field& f : fields) Show(f);
}

}  // namespace

void KadojokenForm::WireFields() {
  const Fields fields = FieldsOf(*this);
  // This loop has to run before the Text3 handler below is wrapped, since the wrapper keeps a copy
  // of whatever handler is in place at that time.
  for (const std::vector<Field>* group : {&fields.arrival, &fields.single, &fields.compound, &fields.points})
    for (const Field& f : *group) Wire(f);
  // Before Tr is shown the grid loses the rows past the counted catchments.
  auto trFocus = Text3.GotFocus;
  Text3.GotFocus = [this, trFocus] {
    // With 3 counted catchments, rows 4 to kRiverCatchmentRows are blanked. Only the grid text
    // goes; the stored areas and coefficients are not touched.
    for (vb::Long r = PondRiverCatchmentCount(S(), C()) + 1; r <= kRiverCatchmentRows; ++r) {
      // A negative count would start the loop at row 0 or below, outside the data rows.
      if (r < 1) continue;
      fa.SetTextMatrix(r, 1, "");
      fa.SetTextMatrix(r, 2, "");
    }
    trFocus();
  };
}

// The table is rebuilt on each call and the values are read through it, so the boxes show the pond
// current at that time.
void KadojokenForm::ShowSingleSection() { ShowAll(FieldsOf(*this).single); }
void KadojokenForm::ShowCompoundSection() { ShowAll(FieldsOf(*this).compound); }
void KadojokenForm::ShowPointSection() { ShowAll(FieldsOf(*this).points); }

}  // namespace river
