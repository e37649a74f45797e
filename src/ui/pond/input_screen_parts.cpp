/*
 * Lays out, wires and leaves the pond's input screens through free functions that keep no state of
 * their own. The number checks describe the room a value must fit and leave the judging to the
 * print module, adding a cell's own rule where there is one. The leaving functions set the
 * navigation flags in the model, unload the screen and then show the next one. The outlet helpers
 * work on the pond at the current stage and column, so both must be set before a call.
 */
#include "ui/pond/input_screen_parts.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/facility_input_check.h"
#include "ui/common/show_screen.h"
#include "engine/outlet_facilities.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"

namespace ui {

// The places in `left` follow the order of the button parameters: left[0] belongs to start,
// left[3] to previous. Each button is 1440 wide, so neighbours need places at least that far
// apart.
void PlaceNavigationButtons(vb::CommandButton& start, vb::CommandButton& menu, vb::CommandButton& done,
                            vb::CommandButton& previous, vb::CommandButton& next, const vb::Single (&left)[5],
                            vb::Single top) {
  start.SetCaption("当初");
  menu.SetCaption("ﾒﾆｭｰ");
  done.SetCaption("完了");
  previous.SetCaption("前画面");
  next.SetCaption("次画面");
  vb::CommandButton* buttons[5] = {&start, &menu, &done, &previous, &next};
  for (int i = 0; i < 5; ++i) buttons[i]->Move(left[i], top, 1440, 480);
}

void CaptionFlowFileInput(vb::CommandButton& button) {
  button.SetCaption("ファイル入力");
  button.SetToolTipText(
      "流入データは、ＴＡＲＶＯ１ｗｉｎのハイドロファイルデータ（＊．ｈｄｇ）または、流量データ（＊．aｍｅ）を読み込みます。");
}

void PlaceScreenTitle(vb::Label& title, vb::Single left, vb::Single top, vb::Single width) {
  title.SetFontSize(14);
  title.SetFontBold(true);
  title.Move(left, top, width, 420);
}

void PlaceLabel(vb::Label& label, vb::Single left, vb::Single top, vb::Single width, vb::Single height,
                const vb::String& caption) {
  label.Move(left, top, width, height);
  label.SetCaption(caption);
  label.SetFontName(model::kGothicFont);
}

// The click handler carries out no edit; it only leaves the index in `choice` for the screen to
// read. It holds a reference, so `choice` has to live as long as the menu items.
void LoadGridEditMenu(vb::Menu& menu, vb::MenuArray& items, vb::Integer& choice) {
  items.Load(1, menu, "切り取り(&T)");
  items.Load(2, menu, "コピー(&C)");
  items.Load(3, menu, "貼り付け(&P)");
  items.Click = [&choice](vb::Integer index) { choice = index >= 1 && index <= 3 ? index : 0; };
}

void ShowSectionSketch(bool on, vb::PictureBox& sketch, vb::Frame& table, vb::CommandButton& toggle,
                       const std::function<void()>& draw) {
  if (on) {
    // Cleared before `draw` runs, so that lines of an earlier sketch do not stay under the new
    // one.
    sketch.Cls();
    sketch.SetVisible(true);
    table.SetVisible(false);
    draw();
    toggle.SetCaption("当初");
  } else {
    sketch.SetVisible(false);
    table.SetVisible(true);
    toggle.SetCaption("表示");
  }
}

void RefuseInput(const vb::String& message, bool beep) {
  if (beep) vb::Beep();
  vb::MsgBox(message);
}

bool TakeGridCellNumber(const vb::String& text, const vb::String& mask, vb::Double& value, bool negativeAllowed,
                        print::NumberRoom::Holds holds, const std::function<vb::String(vb::Double)>& rule) {
  print::NumberRoom room;
  room.mask = mask;
  room.holds = holds;
  room.negative = negativeAllowed;
  return print::TakeNumber(text, room, value, rule);
}

vb::String CatchmentNumberRefusal(const vb::String& text, const vb::String& mask, bool coefficient,
                                  print::NumberRoom::Holds holds, vb::Double& v) {
  print::NumberRoom room;
  room.mask = mask;
  room.holds = holds;
  room.negative = false;
  if (coefficient) room.quantity = "流出係数は";
  // The rule answers with a message, or with an empty text for a value it accepts: a coefficient
  // of 1 passes and 1.2 is refused, while other columns are bound by the room alone.
  return print::NumberRefusal(text, room, v, [coefficient](vb::Double x) {
    return coefficient && x > 1 ? vb::String("流出係数は\r\n0～1の数値を入力のこと") : vb::String();
  });
}

vb::String HydrographFlowRefusal(const vb::String& text, const vb::String& mask, vb::Long step, vb::Double& flow) {
  print::NumberRoom room;
  room.mask = mask;
  room.negative = false;
  return print::NumberRefusal(text, room, flow, [step](vb::Double v) {
    return step == 1 && v != 0 ? vb::String("継続時間0分の流量は0を入力のこと") : vb::String();
  });
}

void SelectAllText(vb::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(vb::Len(box.Text()));
}

void PlaceSectionLabels(vb::Label* const (&labels)[5], vb::Single left, vb::Single top) {
  const char* digits[5] = {"１", "２", "３", "４", "５"};
  for (int k = 0; k < 5; ++k) {
    vb::Label& l = *labels[k];
    l.SetCaption(digits[k]);
    l.SetAlignment(vb::vbCenter);
    l.SetBorderStyle(1);
    l.SetBackColor(vb::RGB(255, 255, 255));
    // Each label starts 360 after the one before and is 300 wide, which leaves a gap of 60; the
    // fifth starts at left + 1440.
    l.Move(left + 360 * static_cast<vb::Single>(k), top, 300, 330);
  }
}

void ShowSectionLabels(vb::Label* const (&labels)[5], vb::Integer count, bool lateral) {
  // All are hidden first, so that going from four sections to two takes labels 3 and 4 away.
  for (vb::Label* l : labels) l->SetVisible(false);
  if (!lateral)
    for (vb::Integer k = 0; k < count && k < 5; ++k) labels[k]->SetVisible(true);
}

void SwallowEnter(vb::Integer& keyAscii) {
  if (keyAscii == 13) keyAscii = 0;
}

// Two handlers share the work: KeyDown moves the focus, KeyPress drops the character of the same
// key stroke. `next` is held by reference and must outlive the handlers of `box`.
void EnterMovesFocus(vb::Control& box, vb::Control& next) {
  box.KeyDown = [&next](vb::Integer& key, vb::Integer) {
    if (key != vb::vbKeyReturn) return;
    key = 0;
    next.SetFocus();
  };
  box.KeyPress = SwallowEnter;
}

namespace {

void Leave(vb::Form& screen, vb::Integer leaving, const vb::String& next) {
  // The flags are set before Unload, so that whatever runs on the unload already finds them.
  model::LeavingByButton = leaving;
  if (model::DesignMode == 1) model::SkipNextRefresh = 1;
  screen.Unload();
  if (!next.empty()) ui::ShowScreen(next);
}

}  // namespace

void LeaveScreen(vb::Form& screen, const vb::String& next) { Leave(screen, -1, next); }

void LeaveForward(vb::Form& screen, const vb::String& next) { Leave(screen, 0, next); }

void LeaveForTool(vb::Form& screen, vb::Integer caller, const vb::String& tool) {
  model::ToolCallerCode = caller;
  if (model::DesignMode == 1) model::SkipNextRefresh = 1;
  screen.Unload();
  ui::ShowScreen(tool);
}

vb::String OutletPreviousScreenName() {
  // The first match wins: a lateral-overflow pond returns to its own conditions whatever its
  // formula or waveform.
  if (engine::IsLateralPond()) return "Tarvo2Ikadojoken";
  if (model::InflowFormula == 2) return "RRLsyusei";
  return model::PondRainWaveform(model::CurrentStage, model::CurrentColumn) == 5 ? "jiseki" : "Kouujoken";
}

vb::String StartScreenName() { return model::DesignMode != 1 && model::CalcContext == 14 ? "ZInput" : "FileDialog"; }

void LoadOutletCounts(bool lateral, vb::OptionButton& with, vb::OptionButton& without) {
  const long s = model::CurrentStage, c = model::CurrentColumn;
  if (lateral) {
    // 0 becomes 2 in the model itself, so exactly one of the two options is chosen below.
    if (model::PondHasOutlets(s, c) == 0) model::PondHasOutlets(s, c) = 2;
    if (model::PondHasOutlets(s, c) == 1)
      with.SetValue(true);
    else
      without.SetValue(true);
  }
  if (model::PondOutletCount(s, c) == 0) model::PondOutletCount(s, c) = 1;
  if (model::PondCaseCount(s, c) == 0) model::PondCaseCount(s, c) = 1;
}

void DefaultSpillwaySizes(vb::Integer cases) {
  const long s = model::CurrentStage, c = model::CurrentColumn;
  for (vb::Integer k = 1; k <= cases; ++k) {
    // References into the pond arrays, so the defaults are stored and not just shown. Width and
    // height are filled separately: a width of 3 with no height becomes 3 by 9.9.
    vb::Single& width = model::PondOutletWidth(s, c, engine::kSpillwaySlot, k);
    vb::Single& height = model::PondOutletHeight(s, c, engine::kSpillwaySlot, k);
    if (width == 0) width = 10.0F;
    if (height == 0) height = 9.9F;
  }
}

void LoadCaseCountList(vb::ComboBox& list) {
  const long s = model::CurrentStage, c = model::CurrentColumn;
  list.Clear();
  for (vb::Integer k = 1; k <= 5; ++k) list.AddItem(print::FormatNumberPadded(k, "#0"));
  list.SetText(print::FormatNumberPadded(model::PondCaseCount(s, c), "#0"));
  // The list index counts from 0, so a count of 3 selects index 2. The clamp keeps the index
  // within the five entries.
  list.SetListIndex(std::clamp<vb::Integer>(model::PondCaseCount(s, c), 1, 5) - 1);
}

void FocusAfterFacilityCount(const std::function<void()>& toFirstCell, vb::FlexGrid& grid, vb::ComboBox& cases,
                             vb::CommandButton& next) {
  if (model::PondHasOutlets(model::CurrentStage, model::CurrentColumn) == 1) {
    // The cell is set even when the grid is hidden; the visibility tests only decide which control
    // can take the focus.
    toFirstCell();
    if (grid.Visible())
      grid.SetFocus();
    else
      next.SetFocus();
  } else if (cases.Visible()) {
    cases.SetFocus();
  } else {
    next.SetFocus();
  }
}

void WireStartFinishMenuButtons(vb::Form& form, vb::CommandButton& start, vb::CommandButton& done,
                                vb::CommandButton& menu) {
  // The start screen's name is worked out at the click, so it follows the mode and context of that
  // moment, not those at wiring.
  start.Click = [&form] { LeaveScreen(form, StartScreenName()); };
  done.Click = [&form] {
    model::LeavingByButton = 0;
    form.Unload();
  };
  menu.Click = [&form] {
    model::LeavingByButton = -1;
    form.Unload();
  };
}

}  // namespace ui
