// The entry fields of the individual sheet. A value is taken only by the entry rule and the
// field's check; a refused one leaves the earlier value. Leaving a taken value refreshes the
// facility's grid row; guideline notices ask on leaving but change nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/facility_grid_columns.h"
#include "engine/facility_input_check.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "ui/common/screen_types.h"
#include "ui/facilities/facility_grid_procs.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/pond/input_screen_parts.h"

namespace ui {

using namespace model;
using engine::FacilityQuantity;

namespace {

using Q = FacilityQuantity;
using Check = std::function<bool(Double)>;
using Message = std::function<std::string(bool onEnter, Double value)>;
using Notices = std::function<std::vector<std::string>(Double)>;

// One row of the table in WireFields. Rows fill the members by position, so a member added or
// moved here shifts the meaning of the values in each row. An empty {} leaves a function unset,
// and the wiring tests valid, message, notices and leaveValid before calling them. next is called
// without a test, so a row has to give one.
struct Field {
  vb::TextBox* box;
  Q quantity;  // Sill and Name have their own behaviour
  const char* mask = "";
  Check valid;         // absent: every value passes
  Message message;     // absent: a value above 0 is asked for
  Notices notices;     // asked on leaving a valid value
  Check leaveValid;    // a further check, its message the same on Enter and on leaving
  const char* leaveMessage = "";
  // A function rather than a fixed control, because the target can depend on stored data at the
  // moment of Enter, as with the faces of the large facility.
  std::function<vb::Control*()> next;
};

// Zero is refused as well as negatives: 0 fails and 0.001 passes.
Check Positive() {
  return [](Double v) { return v > 0; };
}
// Only the pointer is kept, so the text must outlive the handlers; string literals and the
// constants below do.
Message Says(const char* text) {
  return [text](bool, Double) { return std::string(text); };
}
// For fields whose wording differs by occasion: the first text is said when Enter is refused, the
// second when leaving is refused.
Message Says(const char* onEnter, const char* onLeaving) {
  return [onEnter, onLeaving](bool enter, Double) { return std::string(enter ? onEnter : onLeaving); };
}
// Turns one condition into a list of no or one notice. The list form lets a field such as Text72
// ask more than one question about the same value.
Notices AskWhen(std::function<bool(Double)> applies, const char* text) {
  return [applies, text](Double v) { return applies(v) ? std::vector<std::string>{text} : std::vector<std::string>{}; };
}

constexpr const char* kSoil = "土壌の飽和透水係数(m/hr)＞0の範囲の数値を入力のこと";
constexpr const char* kPorosity = "空隙率(%)＞0の範囲の数値を入力のこと";
constexpr const char* kWeirC2 = "堰の流量係数(C2)＞0の範囲の数値を入力のこと";
constexpr const char* kInletWidth = "呑口幅BL(m)＞0の範囲の数値を入力のこと";
constexpr const char* kC1 = "オリフィスの流量係数(C1)＞0の範囲の数値を入力のこと";
constexpr const char* kMasuCount = "ますの個数N＞0の範囲の数値を入力のこと";
// Shared by the height fields of both masu types, Text45 and Text52. Both ask above 2, so a height
// of 2 raises no question and 2.1 does.
constexpr const char* kMasuHeightNotice = "ます高さD(m)≦2の範囲とされていますが\r\nよろしいですか";

}  // namespace

// Builds the table of fields, then gives each box its handlers. The table is gone when this
// returns, so handlers copy their row and keep references only to the form and its controls, which
// must live as long as the handlers do.
void HoryusisetuSintoForm::WireFields() {
  // Reads the selected facility and case at each call, not at wiring, so one set of handlers
  // serves whichever facility is on the sheet. Checks that depend on another field use it too:
  // with S1 stored as 400, Text75 refuses an S2 of 399 and takes 400.
  auto stored = [this](Q q) { return engine::FacilityValue(q, SelectedFacility, OutletScreenCase); };
  // The inner reference binds to the control itself, not to the parameter, so it stays valid after
  // this helper returns.
  auto to = [](vb::Control& c) { return [&c]() { return &c; }; };
  // The rectangular masu is square while its length, as a Single, equals its width.
  auto square = [this](Double length) {
    // The narrowing matters for lengths such as 3.3, whose Double differs from the nearest Single:
    // compared unrounded with a width held as a Single, equal sides would count as a rectangle.
    return static_cast<vb::Single>(length) == PondOutletWidth(CurrentStage, CurrentColumn, SelectedFacility,
                                                              OutletScreenCase);
  };
  // Enter in the large facility's length goes into the faces, to the option of the stored faces.
  auto facesOption = [this]() -> vb::Control* {
    // Faces 2 and 3 have their own options; any other stored number, 0 for a facility without a
    // choice included, goes to Option3, so Enter always has a target.
    switch (PondOutletInfilFaces(CurrentStage, CurrentColumn, SelectedFacility, OutletScreenCase)) {
      case 2: return &Option4;
      case 3: return &Option5;
      default: return &Option3;
    }
  };
  // A quantity is a storage place whose meaning changes with the facility type: Slope holds the
  // second inlet height of the Fuji-city orifice but the porosity of a trench, and Length holds a
  // trench's length but the number of masu. Check the type's group before reusing a check or
  // message from another row.
  const std::vector<Field> fields = {
      // Rectangular weir.
      {&Text1, Q::Sill, "###0.000", {}, {}, {}, {}, "", to(Text2)},
      {&Text2, Q::Name, "", {}, {}, {}, {}, "", to(Text3)},
      {&Text3, Q::Width, "#0.000", Positive(), Says("堰断面幅BL(m)＞0の範囲の数値を入力のこと"), {}, {}, "", to(Text4)},
      {&Text4, Q::Height, "#0.000", Positive(), Says("堰断面高さDL(m)＞0の範囲の数値を入力のこと"), {}, {}, "", to(Text5)},
      {&Text5, Q::C2, "#0.000", Positive(), Says(kWeirC2), {}, {}, "", to(Command21)},
      // Pump.
      {&Text18, Q::Sill, "###0.000", {}, {}, {}, {}, "", to(Text19)},
      {&Text19, Q::Name, "", {}, {}, {}, {}, "", to(Text20)},
      {&Text20, Q::Height, "###0.000", {}, {}, {}, {}, "", to(Text21)},
      {&Text21, Q::Coef, "#0.000000", Positive(), Says("ポンプ仕事量Qo＞0の範囲の数値を入力のこと"), {}, {}, "", to(Command21)},
      // Pond bottom.
      {&Text22, Q::Sill, "###0.000", {}, {}, {}, {}, "", to(Text23)},
      {&Text23, Q::Name, "", {}, {}, {}, {}, "", to(Command21)},
      // Trapezoidal weir.
      {&Text24, Q::Sill, "###0.000", {}, {}, {}, {}, "", to(Text25)},
      {&Text25, Q::Name, "", {}, {}, {}, {}, "", to(Text26)},
      {&Text26, Q::Width, "#0.000", Positive(), Says("下幅BL(m)＞0の範囲の数値を入力のこと"), {}, {}, "", to(Text27)},
      {&Text27, Q::Height, "#0.000", Positive(), Says("高さDL(m)＞0の範囲の数値を入力のこと"), {}, {}, "", to(Text28)},
      {&Text28, Q::C2, "#0.000", Positive(), Says(kWeirC2), {}, {}, "", to(Text29)},
      {&Text29, Q::Slope, "#0.000", {}, {}, {}, {}, "", to(Command21)},
      // Rectangular orifice.
      {&Text7, Q::Sill, "###0.000", {}, {}, {}, {}, "", to(Text8)},
      {&Text8, Q::Name, "", {}, {}, {}, {}, "", to(Text9)},
      {&Text9, Q::Width, "#0.000", Positive(), Says(kInletWidth), {}, {}, "", to(Text10)},
      {&Text10, Q::Height, "#0.000", Positive(), Says("呑口断面高さDL(m)＞0の範囲の数値を入力のこと"), {}, {}, "", to(Text11)},
      {&Text11, Q::Coef, "#0.000", Positive(), Says(kC1), {}, {}, "", to(Text12)},
      {&Text12, Q::C2, "#0.000", Positive(), Says(kWeirC2), {}, {}, "", to(Command21)},
      // Circular orifice: no Mie-prefecture codes; the C2 message follows the treatment of circles.
      {&Text13, Q::Sill, "###0.000", {}, {}, {}, {}, "", to(Text14)},
      {&Text14, Q::Name, "", {}, {}, {}, {}, "", to(Text15)},
      {&Text15, Q::Width, "#0.000", Positive(), Says(kInletWidth), {}, {}, "", to(Text16)},
      {&Text16, Q::Coef, "#0.000", Positive(), Says(kC1), {}, [](Double v) { return v < 9; },
       "三重県基準は円形オリフィスには対応していません", to(Text17)},
      {&Text17, Q::C2, "#0.000", Positive(),
       [](bool, Double) -> std::string {
         // The treatment of circles is read when the message is needed, so a change of that
         // setting takes effect without wiring again. A setting other than 1 or 2 yields an empty
         // text, which the wiring replaces with its general message.
         if (CurrentCircularOrifice() == 1) return kWeirC2;
         if (CurrentCircularOrifice() == 2) return "微小オリフィスの流量係数(C2)＞0の範囲の数値を入力のこと";
         return "";
       },
       {}, {}, "", to(Command21)},
      // Fuji-city orifice.
      {&Text60, Q::Sill, "###0.000", {}, {}, {}, {}, "", to(Text61)},
      {&Text61, Q::Name, "", {}, {}, {}, {}, "", to(Text62)},
      {&Text62, Q::Width, "#0.000", Positive(), Says(kInletWidth), {}, {}, "", to(Text63)},
      {&Text63, Q::Height, "#0.000", Positive(), Says("雨降中の呑口高さDL(m)＞0の範囲の数値を入力のこと"), {}, {}, "", to(Text64)},
      {&Text64, Q::Slope, "#0.000", Positive(), Says("雨降後の呑口高さDL2(m)＞0の範囲の数値を入力のこと"), {}, {}, "", to(Text65)},
      {&Text65, Q::Coef, "#0.000", Positive(), Says(kC1), {}, {}, "", to(Text66)},
      {&Text66, Q::C2, "#0.000", Positive(), Says(kWeirC2), {}, {}, "", to(Command21)},
      // Infiltration trench.
      {&Text35, Q::Sill, "###0.000", {}, {}, {}, {}, "", to(Text36)},
      {&Text36, Q::Name, "", {}, {}, {}, {}, "", to(Text37)},
      {&Text37, Q::Width, "###0.000", Positive(), Says("トレンチ幅W(m)=1.5程度の数値を入力のこと"),
       AskWhen([](Double w) { return w < 0.5 || w > 2; }, "トレンチ幅W(m)=1.5程度と規定されていますが\r\nよろしいですか"), {},
       "", to(Text38)},
      {&Text38, Q::Height, "#0.000", Positive(),
       Says("トレンチ高さD(m)≦2の範囲の数値を入力のこと", "トレンチ高さD(m)の範囲の数値を入力のこと"),
       AskWhen([](Double d) { return d > 2; }, "トレンチ高さD(m)≦2の範囲とされていますが\r\nよろしいですか"), {}, "",
       to(Text39)},
      {&Text39, Q::Length, "####0.000", Positive(), Says("延長L(m)＞0の範囲の数値を入力のこと"), {}, {}, "", to(Text40)},
      {&Text40, Q::C2, "#0.0000", Positive(), Says(kSoil), {}, {}, "", to(Text41)},
      {&Text41, Q::Slope, "##0.0", Positive(), Says(kPorosity), {}, {}, "", to(Text76)},
      // Cylindrical masu.
      {&Text42, Q::Sill, "###0.000", {}, {}, {}, {}, "", to(Text43)},
      {&Text43, Q::Name, "", {}, {}, {}, {}, "", to(Text44)},
      {&Text44, Q::Width, "#0.000", Positive(), Says("0.2≦直径R(m)＜10の範囲の数値を入力のこと"),
       AskWhen([](Double r) { return r < 0.2F || r > 10; }, "0.2≦直径R(m)＜10と規定されていますが\r\nよろしいですか"), {}, "",
       to(Text45)},
      {&Text45, Q::Height, "#0.000", Positive(), Says("ます高さD(m)の範囲の数値を入力のこと", "ます高さD(m)≦2の範囲の数値を入力のこと"),
       AskWhen([](Double d) { return d > 2; }, kMasuHeightNotice), {}, "", to(Text46)},
      {&Text46, Q::Length, "#####0", Positive(), Says(kMasuCount), {}, {}, "", to(Text47)},
      {&Text47, Q::C2, "#0.0000", Positive(), Says(kSoil), {}, {}, "", to(Text48)},
      {&Text48, Q::Slope, "##0.0", Positive(), Says(kPorosity), {}, {}, "", to(Text76)},
      // Rectangular or square masu.
      {&Text49, Q::Sill, "###0.000", {}, {}, {}, {}, "", to(Text50)},
      {&Text50, Q::Name, "", {}, {}, {}, {}, "", to(Text51)},
      {&Text51, Q::Width, "###0.000", Positive(),
       Says("正方形ます(W=L)の場合は､0＜ます幅W＜80、\r\n矩形ます(W<L)の場合は､幅W=4程度です"),
       AskWhen([](Double w) { return w > 80; },
               "正方形ます(W=L)の場合は､ます幅W＜80、\r\n矩形ます(W<L)の場合は､幅W=4程度\r\nと規定されていますがよろしいですか"),
       {}, "", to(Text52)},
      {&Text52, Q::Height, "#0.000", Positive(), Says("ます高さD(m)≦2の範囲の数値を入力のこと"),
       AskWhen([](Double d) { return d > 2; }, kMasuHeightNotice), {}, "", to(Text53)},
      {&Text53, Q::Coef, "###0.000", Positive(),
       [square](bool, Double l) -> std::string {
         return square(l) ? "正方形ます(W=L)の場合は､ます長さL(m)＜80\r\nの範囲の値を入力"
                                        : "矩形ます(W<L)の場合は､ます長さL(m)≦200\r\nの範囲の値を入力";
       },
       [square](Double l) -> std::vector<std::string> {
         // The two limits exclude each other, so at most one question is asked. With W=90 and L=90
         // the square limit of 80 applies; with W=4 and L=90 nothing is asked; with W=4 and L=201
         // the rectangular limit of 200 applies.
         if (square(l) && l > 80) return {"正方形ます(W=L)の場合は､ます長さL(m)＜80\r\nと規定されていますがよろしいですか"};
         if (!square(l) && l > 200) return {"矩形ます(W<L)の場合は､ます長さL(m)≦200\r\nと規定されていますがよろしいですか"};
         return {};
       },
       {}, "", to(Text54)},
      {&Text54, Q::Length, "#####0", Positive(), Says(kMasuCount), {}, {}, "", to(Text55)},
      {&Text55, Q::C2, "#0.0000", Positive(), Says(kSoil), {}, {}, "", to(Text56)},
      {&Text56, Q::Slope, "##0.0", Positive(), Says(kPorosity), {}, {}, "", to(Text76)},
      // Infiltration pond.
      {&Text30, Q::Sill, "###0.000", {}, {}, {}, {}, "", to(Text31)},
      {&Text31, Q::Name, "", {}, {}, {}, {}, "", to(Text32)},
      {&Text32, Q::Height, "###0.000", {}, {}, {}, {}, "", to(Text67)},
      {&Text67, Q::Coef, "######0.000", Positive(),
       Says("浸透池底面積S1(㎡)≧400の数値を入力のこと", "浸透池底面積S1(㎡)≧400の範囲の数値を入力のこと"),
       AskWhen([](Double s1) { return s1 < 400; }, "浸透池底面積S1(㎡)≧400と規定されていますが\r\nよろしいですか"), {}, "",
       to(Text75)},
      {&Text75, Q::Length, "######0.000",
       [stored](Double s2) { return !(static_cast<vb::Single>(stored(Q::Coef)) > s2); },
       Says("砕石天端水面積S2(㎡)≧S1の数値を入力のこと", "砕石天端水面積S2(㎡)≧S1の範囲の数値を入力のこと"), {}, {}, "",
       to(Text33)},
      {&Text33, Q::C2, "#0.0000", Positive(), Says(kSoil), {}, {}, "", to(Text34)},
      {&Text34, Q::Slope, "##0.0", Positive(), Says(kPorosity), {}, {}, "", to(Text76)},
      // Constant-rate infiltration.
      {&Text57, Q::Sill, "###0.000", {}, {}, {}, {}, "", to(Text58)},
      {&Text58, Q::Name, "", {}, {}, {}, {}, "", to(Text59)},
      {&Text59, Q::Coef, "#0.000000", Positive(), Says("浸透量Qo＞0の範囲の数値を入力のこと"), {}, {}, "", to(Command21)},
      // Large storage-infiltration facility.
      {&Text68, Q::Sill, "###0.000", {}, {}, {}, {}, "", to(Text69)},
      {&Text69, Q::Name, "", {}, {}, {}, {}, "", to(Text70)},
      {&Text70, Q::Width, "###0.000", [](Double w) { return w >= 5 && w <= 50; }, Says("5≦幅W≦50の値を入力のこと"), {}, {},
       "", to(Text71)},
      {&Text71, Q::Height, "#0.000", Positive(), Says("高さD(m)≦5の範囲の数値を入力のこと"),
       AskWhen([](Double d) { return d > 5; }, "高さD(m)≦5の範囲とされていますが\r\nよろしいですか"), {}, "", to(Text72)},
      {&Text72, Q::Coef, "###0.000", Positive(), Says("5≦長さL(m)≦250\r\nの範囲の値を入力"),
       [this, stored](Double l) {
         // Both questions can apply to one length: L=300 with W=50 is above 250 and gives a ratio
         // of 6, so two notices follow each other.
         std::vector<std::string> asked;
         if (l > 250) asked.push_back("5≦長さL(m)≦250の範囲\r\nとされていますがよろしいですか");
         // Without a width there is no ratio to ask about.
         const Double w = stored(Q::Width);
         // The zero test stands first so that the division is never reached without a width. A
         // ratio of exactly 5, such as L=50 with W=10, is not asked about; L=60 gives 6 and is.
         if (w != 0 && l / w > 5)
           asked.push_back("仮定断面" + std::to_string(OutletScreenCase) + "･No" + std::to_string(SelectedFacility) +
                           " 1≦L/W≦5の範囲とされていますが\r\nよろしいですか");
         return asked;
       },
       {}, "", facesOption},
      {&Text73, Q::C2, "#0.0000", Positive(), Says(kSoil), {}, {}, "", to(Text74)},
      {&Text74, Q::Slope, "##0.0", Positive(), Says(kPorosity), {}, {}, "", to(Text76)},
      // Influence coefficients.
      {&Text76, Q::Groundwater, "0.000", Positive(), Says("影響係数(地下水位)は\r\n0より大きい数値を入力のこと"), {}, {}, "",
       to(Text77)},
      {&Text77, Q::Clogging, "0.000", Positive(), Says("影響係数(目づまり)は\r\n0より大きい数値を入力のこと"), {}, {}, "",
       to(Command21)},
  };

  // Shared by the name and number fields for Enter. A target that is not on view is replaced by
  // Command21, so the focus never goes to a hidden box; for example, Text41 leads to Text76 only
  // while that coefficient can be seen.
  auto moveOn = [this](const Field& f) {
    vb::Control* next = f.next();
    // The large facility's length goes into the options whether they show or not.
    if (f.box != &Text72 && !next->EffectivelyVisible()) next = &Command21;
    // Enter does not refresh the grid itself; that is left to the steps run when the box loses the
    // focus.
    next->SetFocus();
  };

  for (const Field& f : fields) {
    vb::TextBox& box = *f.box;
    // Names are free text and bypass the number entry altogether: these four handlers are all they
    // get, and the loop goes on to the next row.
    if (f.quantity == Q::Name) {
      box.KeyPress = SwallowEnter;
      // Refills the box from the model, so it shows the name of the facility selected now, and
      // selects it whole so that typing replaces it.
      box.GotFocus = [this, &box] {
        box.SetAlignment(vb::vbLeftJustify);
        box.SetText(PondFacilityName(CurrentStage, CurrentColumn, SelectedFacility, OutletScreenCase));
        SelectAllText(box);
      };
      // Enter only moves on; the name is stored when the box loses the focus, so leaving by mouse
      // or Tab stores it just the same.
      box.KeyDown = [&box, f, moveOn](Integer& key, Integer) {
        if (key != vb::vbKeyReturn) return;
        box.SetAlignment(vb::vbLeftJustify);
        key = 0;
        moveOn(f);
      };
      box.LostFocus = [this, &box] {
        // A reference into the model, so the assignment below is the store. The facility is looked
        // up at this moment: the selection must still be the one whose name was edited, or the
        // text lands on another facility. An empty text is stored as it is.
        vb::String& name = PondFacilityName(CurrentStage, CurrentColumn, SelectedFacility, OutletScreenCase);
        name = box.Text();
        box.SetText(name);
        Hyoji(*this, 2);
      };
      continue;
    }
    // A value is taken by the entry rule and the field's rule (a refused one leaves the earlier
    // value); leaving a taken value asks the guideline notices, which change nothing.
    const auto said = [f](bool onEnter, Double v) {
      const std::string m = f.message ? f.message(onEnter, v) : "";
      return m.empty() ? vb::String("0より大きい数値を入力のこと") : vb::String(m);
    };
    print::NumberEntry e;
    e.room.mask = f.mask;
    // The sill is held as a Double whatever the engine says of it; for the other quantities the
    // engine decides, so that the entry is judged in the precision it is stored in.
    e.room.holds = f.quantity == Q::Sill || !engine::FacilityQuantityIsSingle(f.quantity) ? print::NumberRoom::Holds::Double
                                                                                            : print::NumberRoom::Holds::Single;
    e.stored = [stored, f] { return stored(f.quantity); };
    // The notices ask about a value entered since the field took the focus, not one left as shown.
    const auto typedIn = std::make_shared<bool>(false);
    e.store = [this, f, typedIn](vb::Double v) {
      engine::StoreFacilityValue(f.quantity, SelectedFacility, OutletScreenCase, v);
      *typedIn = true;
    };
    // The field's check says its message for Enter or for leaving; the further check refuses alike
    // on both, so that no value leaving would refuse is stored by Enter.
    auto rule = [f, said](bool onEnter) {
      return [f, said, onEnter](vb::Double v) {
        // The field's own check goes first, so its message wins. For Text16, -1 gets the message
        // asking for a value above 0, 9 passes here and is refused by the further check, and 0.6
        // passes both.
        if (f.valid && !f.valid(v)) return said(onEnter, v);
        if (f.leaveValid && !f.leaveValid(v)) return vb::String(f.leaveMessage);
        return vb::String();
      };
    };
    e.rule = rule(true);
    print::NumberFieldSteps steps;
    steps.leavingRule = rule(false);
    steps.entered = [&box, f, moveOn](Integer& key) {
      box.SetAlignment(vb::vbRightJustify);
      key = 0;
      moveOn(f);
    };
    // Each visit starts anew: coming back to a field already asked about and leaving it untouched
    // does not ask again.
    steps.focused = [typedIn] { *typedIn = false; };
    // A refused value returns at once, with no notice and no refresh, since the model still holds
    // the earlier value the grid shows.
    steps.left = [this, f, stored, typedIn](bool taken) {
      if (!taken) return;
      // The notices judge the value read back from the model, not the text, so they see it as
      // held: a diameter of 0.2 held as a Single equals the 0.2F bound of Text44 and raises no
      // question.
      if (f.notices && *typedIn)
        for (const std::string& notice : f.notices(stored(f.quantity))) RefuseInput(notice, false);
      // Runs for an unchanged value too, and after the notices, since these do not alter what the
      // row shows.
      Hyoji(*this, 2);
    };
    print::WireNumberField(box, e, steps);
  }
}

}  // namespace ui
