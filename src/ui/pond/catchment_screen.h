#pragma once
// What the two catchment screens (plain and guideline infiltration) share: the peak-cut frame,
// the notes by inflow formula, the arrival time brought back by the arrival-time tool, the
// condition fields Qc, t, Δt and print pitch, and the buttons that leave the screen. Each screen
// has the controls named here; the differences come in as a CatchmentVariant.
#include <algorithm>
#include <cmath>
#include <functional>

#include "ui/common/show_screen.h"
#include "engine/catchment_checks.h"
#include "engine/facility_input_check.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/arrival_formula_state.h"
#include "model/tool_record_data.h"
#include "model/grid_clipboard_text.h"
#include "platform/dialogs/clipboard.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/vbforms.h"
#include "platform/forms/wendle_lib.h"
#include "platform/runtime/vb.h"
#include "calc/arrival_kadoya.h"
#include "calc/rrl_catchment.h"
#include "ui/common/navigation_buttons.h"
#include "ui/pond/catchment_controls.h"
#include "ui/pond/catchment_services.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "ui/pond/input_screen_parts.h"

namespace ui {

struct CatchmentVariant {
  bool guideline = false;
  // Grid row of catchment row 1, and the class and land-use columns the fields blank.
  vb::Long firstGridRow = 0;
  vb::Long classCol = 1, nameCol = 2;
  const char* arrivalNote = "";  // Label5
};

// The catchment row a row command acts on: the cursor's row (GridCurrentRow; 0, the grid not used
// yet, stands for row 1) whenever it is a row of the table, counted or not; 0 otherwise.
inline vb::Integer CatchmentCommandRow() {
  const vb::Integer k = model::GridCurrentRow == 0 ? vb::Integer{1} : model::GridCurrentRow;
  return k >= 1 && k <= model::kCatchmentRows ? k : vb::Integer{0};
}

// Why the totals leave out catchment row r of the plain screen although it has its area and runoff
// coefficient: it has no class, or a row above it is not complete. "" when the row is counted or
// holds no area and coefficient.
vb::String UncountedRowMessage(long r);

// Shows a refusal: beep and an OK box with the program's title.
void RefuseCatchmentEntry(const vb::String& message);
inline constexpr const char* kCatchmentClassMessage = calc::kRrlClassMessage;

// The step shown beside "現在の設定値".
vb::String StepText(vb::Single minutes);
// Leaving a catchment screen for another screen of the chain.
enum class CatchmentExit { Previous, Start, Menu, ArrivalTool, Next, Done };
// Everything after the screen was unloaded: the flags and the next screen.
void LeaveCatchmentScreen(CatchmentExit exit);

// The note on the Kumamoto peak-cut method.
void ShowPeakCutNote();

inline long CurrentPondStage() { return model::CurrentStage; }
inline long CurrentPondColumn() { return model::CurrentColumn; }

template <class F>
void LeaveCatchment(F& f, CatchmentExit exit) {
  f.Unload();
  LeaveCatchmentScreen(exit);
}

// The title band and, beside it, the note that the facilities here are those outside the pond.
template <class F>
void PlaceCatchmentTitle(F& f, vb::Single titleLeft, vb::Single titleWidth, vb::Single noteLeft, vb::Single noteTop,
                         vb::Single noteWidth, vb::Single noteHeight) {
  f.Label1.Load(1, f);
  PlaceLabel(f.Label1[1], titleLeft, 120, titleWidth, 375);
  f.Label1[1].SetBackColor(vb::RGB(128, 255, 128));
  f.Label1[1].SetFontName("ＭＳ 明朝");
  f.Label1[1].SetFontSize(15.75f);
  f.Label1[1].SetAlignment(vb::vbCenter);
  PlaceLabel(f.Label61, noteLeft, noteTop, noteWidth, noteHeight,
             "ここでの浸透施設とは調節池の外の流域内にある浸透施設です,池の中に設置する浸透施設はここでは入力しない");
  f.Label61.SetBackColor(vb::RGB(255, 192, 192));
  f.Label61.SetWordWrap(true);
}

// "次画面" once the rows are tidied: refused with the check's message, else on to the next screen.
template <class F>
void LeaveForNextUnlessRefused(F& f, const vb::String& message) {
  if (!message.empty()) {
    RefuseCatchmentEntry(message);
    return;
  }
  LeaveCatchment(f, CatchmentExit::Next);
}

// The class typed into a catchment row, into cls: a whole number that the pond's class rule makes
// a class of the table (calc::RrlTypedClass). Else the refusal.
inline vb::String CatchmentClassRefusal(const vb::String& text, vb::Integer& cls) {
  print::NumberRoom room;
  room.mask = "0";
  room.holds = print::NumberRoom::Holds::Integer;
  vb::Double v = 0;
  if (!print::NumberRefusal(text, room, v).empty()) return kCatchmentClassMessage;
  return calc::RrlTypedClass(v, cls);
}

// "数値消去" on the rows: class, land use, area and coefficient, then through `clearFacilities(row)`
// the facility values of the screen's layout, back to nothing.
template <class ClearFacilities>
void ClearCatchmentRows(ClearFacilities clearFacilities) {
  const long s = CurrentPondStage(), c = CurrentPondColumn();
  const long rows = std::min<long>(model::PondCatchmentRowCount(s, c), model::kCatchmentRows);
  for (long r = 1; r <= rows; ++r) {
    model::PondRowDivision(s, c, r) = 0;
    model::PondLandUseName(s, c, r).clear();
    model::PondRowArea(s, c, r) = 0;
    model::PondRowRunoffCoef(s, c, r) = 0;
    clearFacilities(r);
  }
}

// The peak-cut frame "この池は" with its two options and the note button.
template <class F>
void PlacePeakCutFrame(F& f, vb::Single left, vb::Single top) {
  f.Frame5.SetCaption("この池は");
  f.Frame5.Move(left, top, 6375, 525);
  f.Option8.SetCaption("一般基準による");
  f.Option8.Move(120, 210, 1800, 255);
  f.Option9.SetCaption("熊本県ピークカット方式による");
  f.Option9.Move(1980, 210, 3000, 255);
  f.Command6.SetCaption("注意");
  f.Command6.Move(5220, 150, 975, 315);
  f.Command6.SetStyle(1);
  f.Command6.SetBackColor(vb::RGB(255, 192, 192));
}

// The heading of a numbered item, on the screens' cyan.
void PlaceItemHeading(vb::Label& label, vb::Single left, vb::Single top, vb::Single width, const char* text);
// A step field of item 4: its caption, the box after it and "(分)－最小0.1分" after the box.
void PlaceStepField(vb::Label& caption, vb::Single captionWidth, const char* text, vb::TextBox& box,
                    vb::Label& unit, vb::Single left, vb::Single top, vb::Single boxTop);

// The frame that asks whether the time step changes.
template <class F>
void PlaceStepChangeFrame(F& f, vb::Single left, vb::Single top) {
  f.Frame2.Move(left, top, 1815, 400);
  f.Option3.SetCaption("あり");
  f.Option3.Move(120, 120, 720, 255);
  f.Option4.SetCaption("なし");
  f.Option4.Move(960, 120, 720, 255);
}

// Item 4's heading with the step-change frame beside it from frameLeft, and the current step
// "現在の設定値 … (分)" at (currentLeft, currentTop).
template <class F>
void PlaceStepItem(F& f, vb::Single left, vb::Single top, vb::Single frameLeft, vb::Single currentLeft,
                   vb::Single currentTop) {
  PlaceItemHeading(f.Label2[3], left, top, 3135, "４．計算時間ピッチ(Δt)の変更");
  PlaceStepChangeFrame(f, frameLeft, top - 120);
  PlaceLabel(f.Label39, currentLeft, currentTop, 1230, 255, "現在の設定値");
  PlaceLabel(f.Label50, currentLeft + 1230, currentTop, 520, 255);
  PlaceLabel(f.Label51, currentLeft + 1760, currentTop, 400, 255, "(分)");
}

// "完了", "当初", "ﾒﾆｭｰ", "前画面", "次画面" along the foot of the screen.
template <class F>
void PlaceCatchmentFootRow(F& f, vb::Single top, vb::Single height) {
  f.Command2.SetCaption("完了");
  f.Command2.Move(7920, top, 975, height);
  PlaceFootRow(f.Command1, f.Command4, f.Command20, f.Command21, "前画面", "次画面", {9120, top, 855, height, 960});
  // "当初" is as wide as "完了" beside it.
  f.Command1.Move(9000, top, 975, height);
  ShowHandArrows(f.Command20, f.Command21);
}

// Loading: what both screens set before their own data, down to the row the row commands act on.
template <class F>
void LoadCatchmentScreen(F& f) {
  vb::CenterForm(f);
  vb::SetCommonIcon(f);
  f.mnuEdit.SetVisible(false);
  f.Command2.SetVisible(false);
  f.Text2.SetMaxLength(8);
  f.Text3.SetMaxLength(3);
  f.Text4.SetMaxLength(5);
  f.Text5.SetMaxLength(5);
  f.SetCaption(model::WindowCaption);
  // The row commands act on a row of this grid only.
  model::GridCurrentRow = 0;
}

// The tab order: the grid, the condition fields, then the foot row from the right.
template <class F>
void SetCatchmentTabOrder(F& f) {
  vb::Control* order[] = {&f.fa,    &f.Text2,     &f.Option8,   &f.Option9,  &f.Text3,   &f.Option3,  &f.Option4,
                          &f.Text4, &f.Text5,     &f.Command21, &f.Command20, &f.Command4, &f.Command1, &f.Command2};
  for (vb::Integer i = 0; i < 14; ++i) order[i]->SetTabIndex(i);
}

template <class F>
void ActivateCatchmentScreen(F& f) {
  f.SetHeight(9720);
  vb::CenterForm(f);
}

// The clipboard commands on a block of the grid. `store(gridRow, col, text)` stores a cell without
// a word; `enterRow(gridRow)` prepares a pasted row; the rows are recounted afterwards.
template <class F>
void CopyCatchmentBlock(F& f, vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2) {
  CopyGridBlock(f.fa, c1, c2, r1, r2);
}

template <class F>
void RecountAfterBlockEdit(F& f) {
  vb::Single recount = 2;
  f.Mdisp(recount);
  model::AreaTotalsValid = 0;
}

template <class F, class Store>
void CutCatchmentBlock(F& f, vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2, Store store) {
  CopyCatchmentBlock(f, c1, c2, r1, r2);
  for (vb::Long r = r1; r <= r2; ++r)
    for (vb::Long col = c1; col <= c2; ++col) {
      f.fa.SetTextMatrix(r, col, "");
      store(r, col, vb::String());
    }
  RecountAfterBlockEdit(f);
}

// A paste into the rows: `refusal(row, col, text)` judges each field first ("" when its cell takes
// it); one refused field refuses the block whole, with its message.
template <class F, class EnterRow, class Store, class Refusal>
void PasteCatchmentBlock(F& f, vb::Long c1, vb::Long r1, vb::Long lastRow, EnterRow enterRow, Store store,
                         Refusal refusal) {
  const model::ClipboardBlock block = model::SplitClipboardBlock(vb::Clipboard.GetText());
  if (block.rows == 0) return;
  const vb::Long lastCol = f.fa.Cols() - 1;
  for (long i = 1; i <= block.rows && r1 + i - 1 <= lastRow; ++i)
    for (long j = 1; j <= block.cols && c1 + j - 1 <= lastCol; ++j)
      if (const vb::String said = refusal(r1 + i - 1, c1 + j - 1, block.Field(j, i)); !said.empty()) {
        RefuseCatchmentEntry(said);
        return;
      }
  for (long i = 1; i <= block.rows && r1 + i - 1 <= lastRow; ++i) {
    const vb::Long r = r1 + i - 1;
    enterRow(r);
    for (long j = 1; j <= block.cols && c1 + j - 1 <= lastCol; ++j) {
      const vb::Long col = c1 + j - 1;
      f.fa.SetTextMatrix(r, col, block.Field(j, i));
      store(r, col, block.Field(j, i));
    }
  }
  f.fa.Select(std::min<vb::Long>(r1 + block.rows - 1, lastRow), std::min<vb::Long>(c1 + block.cols - 1, lastCol));
  RecountAfterBlockEdit(f);
}

// The buttons and options both screens handle alike: row commands, the buttons that leave, the
// step-change and peak-cut options.
template <class F>
void WireCatchmentCommands(F& f) {
  f.Command8.Click = [&f] {
    vb::Integer ins = 1, del = 0;
    f.InsertDelete(ins, del);
  };
  f.Command9.Click = [&f] {
    vb::Integer ins = 0, del = 1;
    f.InsertDelete(ins, del);
  };
  auto leave = [&f](CatchmentExit exit) {
    return [&f, exit] { LeaveCatchment(f, exit); };
  };
  f.Command20.Click = leave(CatchmentExit::Previous);
  f.Command1.Click = leave(CatchmentExit::Start);
  f.Command4.Click = leave(CatchmentExit::Menu);
  f.Command3.Click = leave(CatchmentExit::ArrivalTool);
  f.Command2.Click = leave(CatchmentExit::Done);
  f.Option3.MouseUp = [&f](vb::Integer, vb::Integer, vb::Single, vb::Single) { f.Text4.SetFocus(); };
  f.Option4.MouseUp = [&f](vb::Integer, vb::Integer, vb::Single, vb::Single) { f.Command21.SetFocus(); };
  f.Option8.Click = [] { model::PondPeakCutMethod(CurrentPondStage(), CurrentPondColumn()) = 2; };
  f.Option9.Click = [&f] {
    model::PondPeakCutMethod(CurrentPondStage(), CurrentPondColumn()) = 1;
    if (f.Activated()) ShowPeakCutNote();
  };
  for (vb::OptionButton* o : {&f.Option8, &f.Option9})
    o->MouseUp = [&f](vb::Integer, vb::Integer, vb::Single, vb::Single) {
      if (f.Text3.Visible())
        f.Text3.SetFocus();
      else
        f.Command21.SetFocus();
    };
  f.Command6.Click = [] { ShowPeakCutNote(); };
}

// The right button over the grid: the edit menu, then the chosen command on the selection block.
template <class F, class Cut, class Copy, class Paste>
void RunCatchmentClipboardMenu(F& f, vb::Integer& choice, Cut cut, Copy copy, Paste paste) {
  RunGridClipboardMenu(f, f.fa, choice, cut, copy, paste);
}

// Loading: the peak-cut frame by PeakCutMethod.
template <class F>
void SetUpPeakCutFrame(F& f) {
  auto& method = model::PondPeakCutMethod(CurrentPondStage(), CurrentPondColumn());
  if (model::PeakCutMethod == 1) {
    f.Frame5.SetVisible(true);
    if (method != 1 && method != 2) method = 2;
    if (method == 1)
      f.Option9.SetValue(true);
    else
      f.Option8.SetValue(true);
  } else {
    f.Frame5.SetVisible(false);
    method = 2;
  }
}

// Loading: the notes beside the arrival time by the inflow formula and the pond's position.
template <class F>
void SetUpArrivalNotes(F& f) {
  const long s = CurrentPondStage(), c = CurrentPondColumn();
  const bool centre = model::PondPositionOfIndex(s, c) == 5 && s > 1;
  if (model::InflowFormula == 1 || model::InflowFormula == 2) {
    f.Label54.SetVisible(centre);
    f.Label55.SetVisible(true);
    f.Label55.SetCaption(model::InflowFormula == 1 ? "10分､20分､30分､40分､50分､60分のみ入力可"
                                                   : "等到達時間帯の最長時間(分)");
  } else if (model::InflowFormula == 0) {
    if (model::DesignMode == 1) f.Label55.SetCaption("流域面積計=0で河川の影響なしの場合は入力不要");
    const bool tarvo1 = model::DesignMode == 2;
    f.Label54.SetVisible(centre);
    f.Label55.SetVisible(centre && !tarvo1);
  }
}

// Loading: the arrival time brought back by the arrival-time tool (ToolCallerCode 3) into
// Label34(1), the pond's t and Δt; ToolCallerCode back to 0. Every screen that opens the tool takes
// its result here.
template <class F>
void TakeArrivalHandBack(F& f) {
  f.Label34[1].SetVisible(false);
  if (model::ToolCallerCode == 3) {
    // The tool's "nothing changed" is for a return to the main window; back in the pond's chain
    // the pond's data change, and the main window must compute it.
    model::SkipNextRefresh = 0;
    // The Kadoya tp is kept in the unit of the intensity formula's ti; the pond takes minutes.
    const vb::Single value = model::ArrivalMethod == 5 ? calc::KadoyaArrivalMinutes() : model::ArrivalTimeMinutes;
    if (value != 0) {
      f.Label34[1].SetVisible(true);
      f.Label34[1].SetCaption(FormatNumberPadded(value, "##0.0") + "(分)");
      auto& t = model::PondArrivalTime(CurrentPondStage(), CurrentPondColumn());
      if (t == 0) {
        t = static_cast<vb::Single>(vb::Int(value + 0.5));
        model::TimeStepMinutes = t;
      }
    }
  }
  model::ToolCallerCode = 0;
}

// Loading of the catchment screens: the tool's arrival time, then the print pitch.
template <class F>
void TakeArrivalToolResult(F& f) {
  TakeArrivalHandBack(f);
  if (model::PrintPitchMinutes == 0 || model::PrintPitchMinutes < model::TimeStepMinutes)
    model::PrintPitchMinutes = model::TimeStepMinutes;
}

// The full display of the condition fields (Mdisp with 1).
template <class F>
void ShowConditionFields(F& f, const CatchmentVariant& v) {
  auto& qc = model::PondAllowableDischarge(CurrentPondStage(), CurrentPondColumn());
  if (qc == 100) qc = 0;
  print::ShowFieldValue(f.Text2, qc, "##0.0000");
  print::ShowFieldValue(f.Text3, model::PondArrivalTime(CurrentPondStage(), CurrentPondColumn()), "##0");
  f.Label5.SetCaption(v.arrivalNote);
  f.Label50.SetCaption(StepText(model::TimeStepMinutes));
  if (f.Text4.Visible()) {
    f.Text4.SetText(StepText(model::TimeStepMinutes));
    RightAlignTextBox(f.Text4);
    f.Text5.SetText(StepText(model::PrintPitchMinutes));
    RightAlignTextBox(f.Text5);
  }
}

// The four handlers of the condition fields Text2 (Qc), Text3 (t), Text4 (Δt), Text5 (print pitch).
template <class F>
class CatchmentConditionFields {
 public:
  CatchmentConditionFields(F& f, CatchmentVariant v) : f_(f), v_(v) {}

  void Wire() {
    Field(f_.Text2, "##0.0000", true);
    Field(f_.Text3, "##0", true);
    Field(f_.Text4, "##0.0", true);
    Field(f_.Text5, "##0.0", false);
  }

 private:
  static vb::Single& Stored(vb::TextBox& box, F& f) {
    const long s = CurrentPondStage(), c = CurrentPondColumn();
    if (&box == &f.Text2) return model::PondAllowableDischarge(s, c);
    if (&box == &f.Text3) return model::PondArrivalTime(s, c);
    if (&box == &f.Text4) return model::TimeStepMinutes;
    return model::PrintPitchMinutes;
  }

  void Field(vb::TextBox& box, const char* mask, bool blanksUnusedRows) {
    box.GotFocus = [this, &box, mask, blanksUnusedRows] {
      if (blanksUnusedRows) BlankUnusedRows();
      print::ShowFieldValue(box, Stored(box, f_), mask);
      box.SetSelStart(0);
      box.SetSelLength(vb::Len(box.Text()));
    };
    box.KeyDown = [this, &box, mask](vb::Integer& keyCode, vb::Integer) {
      if (keyCode != vb::vbKeyReturn) return;
      if (!Take(box, mask, true)) return;
      Taken(box, true, keyCode);
    };
    box.KeyPress = [](vb::Integer& keyAscii) {
      if (keyAscii == 13) keyAscii = 0;
    };
    box.LostFocus = [this, &box, mask] {
      const bool taken = Take(box, mask, false);
      print::ShowFieldValue(box, Stored(box, f_), mask);
      if (!taken) return;
      vb::Integer none = 0;
      Taken(box, false, none);
    };
  }

  // The box's number by the entry rule and by the field's rule, which judges the stored values:
  // the number is put in for it and taken out again. A refused number leaves the earlier value.
  bool Take(vb::TextBox& box, const char* mask, bool enter) {
    print::NumberEntry e;
    e.room.mask = mask;
    e.room.holds = print::NumberRoom::Holds::Single;
    e.room.negative = false;  // a discharge and times
    e.stored = [this, &box] { return vb::Double{Stored(box, f_)}; };
    e.store = [this, &box](vb::Double v) { Stored(box, f_) = static_cast<vb::Single>(v); };
    e.rule = [this, &box, enter](vb::Double v) {
      vb::Single& slot = Stored(box, f_);
      const vb::Single earlier = slot;
      slot = static_cast<vb::Single>(v);
      vb::String said = Message(box, enter);
      slot = earlier;
      return said;
    };
    e.show = [mask](vb::TextBox& b, vb::Double v) {
      print::ShowFieldValue(b, static_cast<vb::Single>(v), mask);
    };
    if (print::EnterNumber(box, e)) return true;
    // A pond with a two-tank facility computes at 0.1 minutes whatever was there.
    if (&box == &f_.Text4 && TwoTank()) {
      model::TimeStepMinutes = 0.1f;
      f_.Text4.SetText(StepText(model::TimeStepMinutes));
      RightAlignTextBox(f_.Text4);
      f_.Text4.SetSelStart(0);
      f_.Text4.SetSelLength(vb::Len(f_.Text4.Text()));
    }
    return false;
  }

  bool TwoTank() const {
    return v_.guideline && model::PondTankKind(CurrentPondStage(), CurrentPondColumn()) == 2;
  }

  // The field's message for the values as they stand stored, "" when they are taken.
  vb::String Message(vb::TextBox& box, bool enter) const {
    const vb::Single dt = model::TimeStepMinutes, t = Arrival();
    if (&box == &f_.Text2) return engine::AllowableDischargeMessage(Stored(f_.Text2, f_));
    if (&box == &f_.Text3) return engine::ArrivalTimeMessage(t, dt, model::InflowFormula, Area(), v_.guideline);
    if (&box == &f_.Text4) {
      if (TwoTank())
        return dt == 0.1f ? vb::String() : "２槽式洪水調節池を含む場合は" + FormatNumberPadded(0.1, "##0.0") + "分固定です";
      if (vb::String m = engine::TimeStepMessage(dt); !m.empty()) return m;
      return engine::ArrivalRulesApply(Area(), t, dt) ? engine::ArrivalAgainstStepMessage(t, dt) : vb::String();
    }
    if (vb::String m = engine::PrintPitchMessage(model::PrintPitchMinutes); !m.empty()) return m;
    return PitchRulesApply(enter) ? engine::PitchAgainstArrivalMessage(t, dt, model::PrintPitchMinutes) : vb::String();
  }

  // The guideline screen checks the pitch on Enter without asking for a catchment area.
  bool PitchRulesApply(bool enter) const {
    const vb::Single dt = model::TimeStepMinutes, t = Arrival();
    return (enter && v_.guideline) ? (t > 0 && dt > 0) : engine::ArrivalRulesApply(Area(), t, dt);
  }

  // A taken value: Enter moves on, leaving the step field follows it with the pitch.
  void Taken(vb::TextBox& box, bool enter, vb::Integer& keyCode) {
    if (&box == &f_.Text2) {
      if (enter) Accept(f_.Text2, keyCode, f_.Text3.Visible() ? &f_.Text3 : nullptr);
    } else if (&box == &f_.Text3) {
      const vb::Integer formula = model::InflowFormula;
      if (enter && formula >= 0 && formula <= 2)
        Accept(f_.Text3, keyCode, f_.StepChoice() == 1 ? static_cast<vb::Control*>(&f_.Option3) : &f_.Option4);
    } else if (&box == &f_.Text4) {
      const vb::Single dt = model::TimeStepMinutes;
      if (enter) {
        Accept(f_.Text4, keyCode, f_.Text5.Visible() ? static_cast<vb::Control*>(&f_.Text5) : &f_.Command21);
      } else {
        if (model::PrintPitchMinutes == 0 || model::PrintPitchMinutes < dt) model::PrintPitchMinutes = dt;
        f_.Label50.SetCaption(StepText(dt));
      }
    } else if (PitchRulesApply(enter)) {
      Accept(f_.Text5, keyCode, &f_.Command21);
    }
  }

  // Class and land-use cells of the grid rows after the last catchment row.
  void BlankUnusedRows() {
    const long rows = model::PondCatchmentRowCount(CurrentPondStage(), CurrentPondColumn());
    for (long r = v_.firstGridRow + rows; r < f_.fa.Rows(); ++r) {
      if (r < v_.firstGridRow) continue;
      f_.fa.SetTextMatrix(r, v_.classCol, "");
      f_.fa.SetTextMatrix(r, v_.nameCol, "");
    }
  }

  void Accept(vb::TextBox& box, vb::Integer& keyCode, vb::Control* next) {
    box.SetAlignment(vb::vbRightJustify);
    keyCode = 0;
    if (next) next->SetFocus();
  }

  vb::Double Area() const { return model::PondCatchmentArea(CurrentPondStage(), CurrentPondColumn()); }
  vb::Single Arrival() const { return model::PondArrivalTime(CurrentPondStage(), CurrentPondColumn()); }

  F& f_;
  CatchmentVariant v_;
};

}  // namespace ui
