// The entry fields of the river conditions screen: the arrival time Tr and the section fields of
// the single, compound and coordinate frames.
#include <cmath>
#include <functional>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "river/core/river_conditions.h"
#include "river/kadojoken.h"

namespace river {

using namespace model;
using vb::Integer;
using vb::Single;

namespace {

long S() { return CurrentStage; }
long C() { return CurrentColumn; }

enum class Rule { Any, Positive };

struct Field {
  vb::TextBox* box;
  const char* mask;
  Integer maxLength;
  std::function<Single&()> value;
  Rule rule;
  const char* message;
  std::function<vb::Control*()> next;
};

template <class A>
std::function<Single&()> Section(A& a) {
  return [&a]() -> Single& { return a(S(), C(), 1, 1); };
}

void Show(vb::TextBox& box, double v, const char* mask) {
  box.SetText(FormatNumberPadded(v, mask));
  print::RightAlignTextBox(box);
}

// The text as a number for a Single; false when it does not fit one.
bool Read(const vb::TextBox& box, Single& to) {
  const double v = vb::Val(box.Text());
  if (!(std::isfinite(v) && std::fabs(v) <= 3.4e38)) return false;
  to = static_cast<Single>(v);
  return true;
}

void Wire(const Field& f) {
  vb::TextBox& box = *f.box;
  box.SetMaxLength(f.maxLength);
  auto failed = [f](bool fits) {
    if (f.rule == Rule::Any) return false;
    return !fits || !(f.value() > 0);
  };
  box.GotFocus = [f, &box] {
    Show(box, f.value(), f.mask);
    box.SetSelStart(0);
    box.SetSelLength(vb::Len(box.Text()));
  };
  box.KeyPress = [](Integer& k) {
    if (k == vb::vbKeyReturn) k = 0;
  };
  box.KeyDown = [f, &box, failed](Integer& key, Integer) {
    if (key != vb::vbKeyReturn) return;
    const bool fits = Read(box, f.value());
    if (failed(fits)) {
      vb::Beep();
      vb::MsgBox(f.message);
      return;
    }
    box.SetAlignment(vb::vbRightJustify);
    key = 0;
    if (vb::Control* next = f.next ? f.next() : nullptr)
      if (next->EffectivelyVisible()) next->SetFocus();
  };
  box.LostFocus = [f, &box, failed] {
    const bool fits = Read(box, f.value());
    Show(box, f.value(), f.mask);
    if (failed(fits)) {
      vb::Beep();
      vb::MsgBox(f.message);
    }
  };
}

}  // namespace

void KadojokenForm::WireFields() {
  auto to = [](vb::Control& c) { return [&c]() -> vb::Control* { return &c; }; };
  auto level = []() -> Single& { return PondRiverBedLevel(S(), C()); };
  const char* slope = "河床勾配の分母は\r\n0より大きい数値を入力のこと";
  // A roughness of 0 would leave the river without its Manning flow: refused like the others.
  const char* roughness2 = "粗度係数は\r\n0より大きい数値を入力のこと";
  const Field fields[] = {
      {&Text3, "##0", 3, [] () -> Single& { return PondRiverArrivalTime(S(), C()); }, Rule::Positive,
       "Trは、０より大きい整数値を入力のこと",
       [this]() -> vb::Control* { return PondChannelSectionType(S(), C(), 1, 1) == 1 ? &Text17 : &Text4; }},
      {&Text17, "###0.000", 8, level, Rule::Any, "", to(Text19)},
      {&Text19, "###0.000", 8, Section(PondChannelBedWidth), Rule::Positive, "Ｂは､0より大きい数値を入力のこと", to(Text20)},
      {&Text20, "###0.000", 8, Section(PondChannelLeftHeight), Rule::Positive, "ＨＬは､0より大きい数値を入力のこと", to(Text23)},
      {&Text23, "###0.000", 8, Section(PondChannelRightHeight), Rule::Positive, "ＨＲは､0より大きい数値を入力のこと", to(Text21)},
      {&Text21, "##0.000", 7, Section(PondChannelLeftSlope), Rule::Positive, "ＤＬは､0より大きい数値を入力のこと", to(Text22)},
      {&Text22, "##0.000", 7, Section(PondChannelRightSlope), Rule::Positive, "ＤＲは､0より大きい数値を入力のこと", to(Text15)},
      {&Text15, "###0.0", 6, Section(PondChannelBedSlope), Rule::Positive, slope, to(Text16)},
      {&Text16, "0.0000", 6, Section(PondChannelRoughness), Rule::Positive, "粗度係数は､0より大きい数値を入力のこと",
       to(Command21)},
      {&Text4, "###0.000", 8, level, Rule::Any, "", to(Text6)},
      {&Text6, "###0.000", 8, Section(PondChannelBedWidth), Rule::Positive, "Ｂは､0より大きい数値を入力のこと", to(Text7)},
      {&Text7, "###0.000", 8, Section(PondChannelLeftHeight), Rule::Positive, "ＨＬは､0より大きい数値を入力のこと", to(Text8)},
      {&Text8, "###0.000", 8, Section(PondChannelRightHeight), Rule::Positive, "ＨRは､0より大きい数値を入力のこと", to(Text24)},
      {&Text24, "###0.000", 8, Section(PondChannelUpperLeftHeight), Rule::Positive, "ＨULは､0より大きい数値を入力のこと",
       to(Text25)},
      {&Text25, "###0.000", 8, Section(PondChannelUpperRightHeight), Rule::Positive, "ＨURは､0より大きい数値を入力のこと",
       to(Text9)},
      {&Text9, "###0.000", 8, Section(PondChannelLeftBermWidth), Rule::Positive, "ＢＬは､0より大きい数値を入力のこと", to(Text10)},
      {&Text10, "###0.000", 8, Section(PondChannelRightBermWidth), Rule::Positive, "ＢＲは､0より大きい数値を入力のこと", to(Text11)},
      {&Text11, "##0.000", 7, Section(PondChannelLeftSlope), Rule::Positive, "ＤＬは､0より大きい数値を入力のこと", to(Text12)},
      {&Text12, "##0.000", 7, Section(PondChannelRightSlope), Rule::Positive, "ＤＲは､0より大きい数値を入力のこと", to(Text13)},
      {&Text13, "##0.000", 7, Section(PondChannelUpperLeftSlope), Rule::Positive, "ＵＬは､0より大きい数値を入力のこと", to(Text14)},
      {&Text14, "##0.000", 7, Section(PondChannelUpperRightSlope), Rule::Positive, "ＵＲは､0より大きい数値を入力のこと", to(Text1)},
      {&Text1, "###0.0", 6, Section(PondChannelBedSlope), Rule::Positive, slope, to(Text2)},
      {&Text2, "0.0000", 6, Section(PondChannelRoughness), Rule::Positive, roughness2, to(Command21)},
      {&Text33, "###0.0", 6, Section(PondChannelBedSlope), Rule::Positive, slope, to(Text34)},
      {&Text34, "0.0000", 6, Section(PondChannelRoughness), Rule::Positive, roughness2, to(Command21)},
  };
  for (const Field& f : fields) Wire(f);
  // Before Tr is shown the grid loses the rows past the counted catchments.
  auto trFocus = Text3.GotFocus;
  Text3.GotFocus = [this, trFocus] {
    for (vb::Long r = PondRiverCatchmentCount(S(), C()) + 1; r <= kRiverCatchmentRows; ++r) {
      if (r < 1) continue;
      fa.SetTextMatrix(r, 1, "");
      fa.SetTextMatrix(r, 2, "");
    }
    trFocus();
  };
}

}  // namespace river
