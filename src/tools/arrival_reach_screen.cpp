/*
 * Runs a reach-based arrival-time screen on the model's shared arrival variables: the calculation
 * reads them, and the result labels show what it leaves there. The button and the leave hook both
 * go through CalculateChecked, which recounts the reaches and tests t1 and the count before
 * Calculate runs. Opening takes another path, Display(1), which goes straight to Calculate with
 * the count as it stands. Grid editing belongs to grid_ and navigation to frame_; both work on
 * this screen's controls through the pointers and callbacks set in the constructor.
 */
#include "tools/arrival_reach_screen.h"

#include <string>

#include "model/arrival_results.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/screen_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "tools/formula_tool_screen.h"
#include "ui/common/grid_row_buttons.h"
#include "ui/common/navigation_buttons.h"

namespace tools {

using namespace model;
using vb::Integer;
using vb::Single;
using calc::ComputeReachArrival;
using calc::CountArrivalReaches;
using calc::InflowMinutesAccepted;
using calc::ReachRun;
using calc::ReachStop;

// Places and wires the controls only. The method's headings wait for Form_Load, because
// ShowMethodTexts is pure virtual and the derived screen does not exist yet while this runs.
ArrivalReachScreen::ArrivalReachScreen(const char* formName, const char* hintName, const char* orientationName,
                                       bool rziha)
    : ArrivalScreenForm(formName, 12000, {.pageNumbers = "Label23", .paper = orientationName}),
      Hint(*this, hintName),
      rziha_(rziha) {
  LayOutToolTitle(Label1.Load(1, *this), 6000, 360);
  Label2.Move(240, 660, 1800, 300);
  Text1.Move(2100, 620, 600, 330);
  Hint.SetCaption(" (0≦t1≦30)");
  Hint.Move(2760, 660, 1300, 300);
  // The Rziha heading is long: two lines within the grid's width.
  Label3.SetWordWrap(true);
  Label3.Move(240, 1080, 5300, 540);
  // Headings over the grid columns.
  const Single top = 1620, gridLeft = 240;
  Label27.SetCaption("河道区間(Ｎｏ)");
  Label28.SetWordWrap(true);
  Label29.SetWordWrap(true);
  Label6.SetWordWrap(true);
  Label27.SetWordWrap(true);
  // Narrow enough that the headings break at their blanks, into two lines.
  Label27.Move(gridLeft + 60, top, 800, 480);
  Label28.Move(gridLeft + 970 + 200, top, 1200, 480);
  Label29.Move(gridLeft + 970 + 1520 + 200, top, 1200, 480);
  Label6.SetCaption(" 1.自然 2.都市");
  // The headings start 1520 apart to follow the columns: 1410, 2930, and here 4310. This one ends
  // at 5010, inside the right edge of the wider Rziha grid at 240 + 5080 = 5320.
  Label6.Move(gridLeft + 970 + 1520 + 1520 + 60, top, 700, 480);
  Label6.SetVisible(rziha);
  fa.Move(gridLeft, top + 540, rziha ? 5080 : 4400, 5880);
  Text.SetVisible(false);
  ui::PlaceGridRowButtons(Command8, Command9, Command10, {gridLeft, 8160, 1200, 420, 1300});

  // Results.
  const Single rx = 5700;
  Label5.SetCaption("計算結果");
  Label5.Move(rx, 660, 1400, 300);
  Label10.SetCaption("水路延長  Ｌ(m)=");
  Label10.Move(rx + 240, 1020, 1900, 300);
  Label12.Move(rx + 2200, 1020, 1300, 300);
  Label13.SetCaption("洪水到達時間 ｔ(分)");
  Label13.Move(rx + 240, 1440, 2400, 300);
  vb::Label* names[3] = {&Label14, &Label15, &Label16};
  vb::Label* values[3] = {&Label17, &Label18, &Label19};
  const char* captions[3] = {"流入時間 t1=", "流下時間 t2=", "t1+t2="};
  // Lines stand 360 apart, at 1800, 2160 and 2520. The right-aligned names end at rx + 2180, so
  // their equals signs line up just before the values at rx + 2200.
  for (int i = 0; i < 3; ++i) {
    names[i]->SetCaption(captions[i]);
    names[i]->SetAlignment(vb::vbRightJustify);
    names[i]->Move(rx + 480, 1800 + 360 * i, 1700, 300);
    values[i]->Move(rx + 2200, 1800 + 360 * i, 1000, 300);
  }
  Command2.SetCaption("計算実行");
  Command2.Move(rx + 3900, 1740, 1300, 600);

  // Print panel.
  const Single px = 5700;
  PlacePrintPanel(*this, Label21,
                  {.printing = {px, 3240}, .printFrame = {px + 1800, 3180}, .printer = {px, 3660},
                   .pageNumbers = {px, 4560}, .pageFrame = {px + 1800, 4500}, .startNumber = {px + 240, 4980},
                   .startPage = {px + 1700, 4980}, .paper = {px, 5880}, .paperFrame = {px + 1800, 5820},
                   .preview = {px, 6300},
                   .printerWidth = 5900, .boxWidth = 1000, .startPageWidth = 1300, .paperWidth = 1700,
                   .printingWidth = 1700, .printersWidth = 3500, .fontsLeft = 3720, .startNumberWidth = 1300,
                   .boxTop = 270, .boxHeight = 300, .previewHeight = 600, .previewOptionLeft = 60,
                   .previewOptionTop = 240, .previewOptionWidth = 800});

  // Navigation.
  ui::PlaceFootRow(Command1, Command4, Command20, Command21, "前画面", "戻る", {5700, 8400, 1440, 600, 1560});

  Command8.Click = [this] { grid_.InsertDelete(1, 0); };
  Command9.Click = [this] { grid_.InsertDelete(0, 1); };
  Command10.Click = [this] { grid_.ClearValues(); };
  // The callback blanks the labels but does not touch ArrivalResultCurrent; the flag must already
  // have left 1 when it is called, or the old figures stay on show.
  WireInflowMinutesField(Text1, fa, [this] {
    if (ArrivalResultCurrent != 1) ShowNoResult();
  });
  ArrivalReachGrid::Parts parts;
  // The grid works on these controls by pointer and the callbacks hold this, so the screen object
  // must stay where it was built.
  parts.form = this;
  parts.grid = &fa;
  parts.editor = &Text;
  parts.editMenu = &mnuEdit;
  parts.editItems = &mniED;
  parts.basinKinds = rziha;
  parts.display = [this](Single mode) { Display(mode); };
  parts.changed = [this] {
    if (ArrivalResultCurrent != 1) ShowNoResult();
  };
  grid_.Attach(parts);
  ArrivalScreenFrame::Hooks hooks;
  hooks.calculateButton = [this] { CalculateButton(); };
  // Leaving tells a reach left empty before the count too.
  hooks.calculateForLeave = [this] { return CalculateChecked(true); };
  hooks.commitEdit = [this] { grid_.CommitOpenEdit(); };
  frame_.Attach(ArrivalFrameControls(*this), hooks);
}

// On the Rziha screen ArrivalMethod is ignored and the method is 3; otherwise it is read afresh at
// each call, so a change of it takes effect at the next count or calculation.
Integer ArrivalReachScreen::Method() const { return rziha_ ? Integer{3} : ArrivalMethod; }

void ArrivalReachScreen::Form_Load() {
  // Must span Display(1) below, whose calculation would otherwise open its message box during the
  // load. Cleared as the last step, since Calculate tells no stop while it is true.
  loading_ = true;
  frame_.LoadFrame();
  Text1.SetMaxLength(3);
  Text3.SetMaxLength(5);
  Text4.SetMaxLength(5);
  ShowMethodTexts();
  // Display(1) does not recount, and Fill goes only as far as the count, so a zero has to be
  // replaced before it. 50 matches the rows Layout makes.
  if (ArrivalReachCount == 0) ArrivalReachCount = 50;
  CalcExecuted = 0;
  print::ShowFieldValue(Text1, ArrivalInflowMinutes, "##0");
  ShowNoResult();
  // Layout clears the grid, so it has to come before Display fills it.
  grid_.Layout();
  Display(1);
  frame_.LoadPrintPanel();
  // Row 0 is reach 1 and column 1 its length: the first cell that takes a value.
  fa.SetRow(0);
  fa.SetCol(1);
  SetTabOrder({&Text1,    &fa,      &Command2, &Option1,  &Option2,  &Combo1,   &Combo2,
                &Option5,  &Option6, &Text3,    &Text4,    &Option9,  &Option10, &Option11,
                &Option12, &Command21, &Command20, &Command4, &Command1});
  loading_ = false;
}

void ArrivalReachScreen::Display(Single mode) {
  if (mode != 1) CountArrivalReaches(Method());
  grid_.Fill();
  if (mode != 1) return;
  Calculate(false);
  // Calculate blanks these rows itself only when it completes; this call covers a run that
  // stopped.
  grid_.BlankAfterCount();
}

void ArrivalReachScreen::ShowNoResult() {
  for (vb::Label* l : {&Label12, &Label17, &Label18, &Label19}) l->SetCaption("");
}

// The number is printed as run.reach gives it, so a stop at 3 opens with 区間No.3の. An empty reach
// is told by the value the method needs: the velocity for method 1, the distance for the others.
// None returns before the beep.
void ArrivalReachScreen::TellStop(const ReachRun& run) {
  const std::string reach = "区間No." + std::to_string(run.reach) + "の";
  std::string message;
  switch (run.stop) {
    case ReachStop::EmptyReach:
      message = Method() == 1 ? reach + "平均流速は\r\n0より大きい数値を入力のこと"
                              : reach + "区間距離は\r\n0でない数値を入力のこと";
      break;
    case ReachStop::NegativeVelocity: message = reach + "平均流速は\r\n0より大きい数値を入力のこと"; break;
    case ReachStop::NoSlope: message = reach + "標高差は\r\n勾配H/Lが0より大きくなるよう入力のこと"; break;
    case ReachStop::BadKind: message = reach + "流域条件は\r\n1(自然流域)か2(都市化流域)を入力のこと"; break;
    case ReachStop::None: return;
  }
  vb::Beep();
  vb::MsgBox(message);
}

// A stopped run drops the result and blanks the labels whether or not it is told. With tellEmpty
// false an empty reach returns false silently, while a negative velocity, a missing slope or a bad
// kind is still told.
bool ArrivalReachScreen::Calculate(bool tellEmpty) {
  const ReachRun run = ComputeReachArrival(Method());
  if (!run.Completed()) {
    DropArrivalResult();
    ShowNoResult();
    // The load's calculation keeps quiet: the activation that follows tells it over the screen.
    if (!loading_ && (tellEmpty || run.stop != ReachStop::EmptyReach)) TellStop(run);
    return false;
  }
  Label12.SetCaption(FormatNumberPadded(ArrivalTotalLength, "####0.00"));
  Label17.SetCaption(FormatNumberPadded(ArrivalInflowMinutes, "##0.0"));
  Label18.SetCaption(FormatNumberPadded(ArrivalFlowMinutes, "##0.0"));
  Label19.SetCaption(FormatNumberPadded(ArrivalTimeMinutes, "##0.0"));
  // The grid shows the reaches computed as an opening does, whatever the count was before.
  grid_.BlankAfterCount();
  CompleteArrivalCalculation(ArrivalTimeMinutes);
  return true;
}

void ArrivalReachScreen::CalculateButton() {
  // Must come first: the count and the calculation work from stored values, so a text still in the
  // editor would be left out.
  grid_.CommitOpenEdit();
  CalculateChecked(false);
}

// The recount comes first because the count test and the calculation depend on it. A refused t1 is
// told before a missing reach, and either refusal returns with CalcExecuted unchanged. Past both
// tests CalcExecuted is 1 even if the run then stops at a reach.
bool ArrivalReachScreen::CalculateChecked(bool tellEmpty) {
  CountArrivalReaches(Method());
  if (!InflowMinutesAccepted(ArrivalInflowMinutes)) {
    RefuseInflowMinutes();
    return false;
  }
  if (ArrivalReachCount <= 0) {
    vb::Beep();
    vb::MsgBox(NoReachMessage());
    return false;
  }
  CalcExecuted = 1;
  return Calculate(tellEmpty);
}

}  // namespace tools
