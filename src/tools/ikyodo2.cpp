/*
 * Drives the screen that converts a rainfall intensity formula between minutes and hours. The
 * entry fields and the two direction options write into shared model values; Ikyodo2keisan builds
 * its input from that state and puts the result into other shared values, the result labels and
 * the grid fb. The constructor places and wires the controls, while Form_Load fills in the values
 * and runs a first, quiet calculation. The screen is left through Leave, which checks the inputs
 * and hands on a writer for them, or through Back, which does neither.
 */
#include "tools/ikyodo2.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/common_icon.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"
#include "platform/runtime/vb.h"
#include "calc/intensity_tool_state.h"
#include "tools/formula_tool_fields.h"
#include "tools/formula_tool_messages.h"
#include "tools/formula_tool_screen.h"

namespace tools {

using namespace model;
using vb::Integer;
using vb::Single;
using calc::ConversionCurrent;
using calc::ConversionResult;
using calc::ConversionUnitLabel;
using calc::ConvertFormulaUnits;
using calc::CurrentConversionInput;
using calc::RainConvertResult;
using calc::kToolGridRows;

namespace {

constexpr const char* kTitle = "分単位の降雨強度式と時間単位の降雨強度式の相互変換";

// The formula to convert, about its fraction line.
constexpr FormulaEntryLayout kEntryLayout{{480, 20, 700, 300},   {1500, -380, 1200, 330}, {1260, 120, 360, 300},
                                          {1620, 20, 900, 300},  {2540, 20, 150, 300},    {2700, 20, 900, 300},
                                          {3640, 120, 400, 300}, {4060, 100, 1060, 330},  1260, 4800, " ti", "+ b"};

// Ties each coefficient box to its model value for both WireFields and Form_Load, so wiring and
// display use the same pairs. The order is a, b, n, m: Text3 holds b although it stands last in
// the formula's layout. b has no refusal message.
FormulaCoefficients Coefficients(Ikyodo2Form& f) {
  return {f.Text2, f.Text3, f.Text4, f.Text5, RainToolA, RainToolB, RainToolN, RainToolM,
          "a1＞0のこと", "n＞0のこと", "m＞0のこと"};
}

}  // namespace

Ikyodo2Form::Ikyodo2Form()
    : FormulaToolForm("Ikyodo2", "Label25", "Label26") {
  SetCaption(kTitle);
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(12000, 9300);
  Label1.SetCaption(kTitle);
  PlaceTitleBar(Label1, 6600);

  Label2.SetCaption("１．降雨強度式の変換");
  Label2.Move(240, 600, 2400, 300);
  Frame1.Move(480, 900, 3600, 700);
  Option1.SetCaption("分単位の式→時間単位の式");
  Option1.Move(120, 60, 3300, 300);
  Option2.SetCaption("時間単位の式→分単位の式");
  Option2.Move(120, 360, 3300, 300);
  Label6.SetCaption("２．降雨継続時間");
  Label6.Move(240, 1760, 1900, 300);
  Text1.Move(2160, 1720, 1300, 330);
  Label11.SetCaption("（分）");
  Label11.Move(3540, 1760, 700, 300);
  Label12.SetCaption("３．変換する降雨強度式");
  Label12.Move(240, 2200, 2600, 300);
  Label5.Move(480, 2500, 5000, 300);
  Label4.Move(480, 2800, 4000, 300);
  PlaceFormulaEntry({Label13, Text2, Line1, Label15, Text4, Label19, Text5, Label21, Text3}, kEntryLayout, "変換元", 3440);
  Label10.SetCaption("４．降雨継続時間ﾋﾟｯﾁ Ｔ=");
  Label10.Move(240, 4180, 2600, 300);
  Text14.Move(2880, 4140, 1300, 330);
  Label22.SetCaption("（分）");
  Label22.Move(4260, 4180, 700, 300);
  Label3.SetCaption("（参考）Ｔは､小さくすればするほど正確な強         度式が得られる。最小は１分程度に");
  Label3.SetWordWrap(true);
  Label3.Move(480, 4560, 5400, 520);
  Command3.SetCaption("計算実行");
  Command3.Move(4440, 5160, 1400, 480);

  Label23.SetCaption("計算結果");
  Label23.Move(240, 5760, 1200, 300);
  Label7.Move(480, 6060, 4000, 300);
  Label20.SetCaption("変換後 ");
  Label20.Move(480, 6660, 800, 300);
  PlaceFormulaToolResult(*this, 6620);

  fb.Move(6240, 600, 5265, 4560);
  Label8.Move(11540, 600, 300, 300);

  PlaceFormulaToolPanelAndFoot(*this, Label24);

  // The panel is attached before WirePrintPanel, which copies the Click handlers of Option3 and
  // Option4 as they stand at that moment and wraps them. A handler assigned later would replace
  // the wrapper.
  panel_ = print::AttachPrintSettingsPanel(*this);
  WirePrintPanel();
  WireFields();
  Option1.Click = [this] {
    RainConversionDirection = 1;
    ShowUnitTexts();
  };
  Option2.Click = [this] {
    RainConversionDirection = 2;
    ShowUnitTexts();
  };
  auto calculate = [this] {
    if (CheckInputs(true)) Ikyodo2keisan(false);
  };
  WireFormulaToolButtons(*this, calculate, [this] { Leave(); });
  Command20.Click = [this] { Back(); };
}

// Caller code 62 decides the 戻る captions, the window caption, and whether Back opens "Kouujoken"
// after unloading.
bool Ikyodo2Form::FromRainfall() const { return ToolCallerCode == 62; }

void Ikyodo2Form::WireFields() {
  WireToolField({&Text1, FixedMask(kToolDurationMask), &RainToolDuration, IsPositive,
                 "降雨継続時間は\r\n０より大きいこと", {}, FocusTo(Text2)});
  WireFormulaCoefficients(Coefficients(*this), Text14);
  // An accepted pitch runs the calculation at once with its messages on; the duration above has no
  // such action and only hands on the focus.
  WireToolField({&Text14, FixedMask(kToolDurationMask), &RainToolPitch, IsPositive, "T＞0のこと",
                 [this] { Ikyodo2keisan(false); }, FocusTo(Command3)});
}

void Ikyodo2Form::WirePrintPanel() {
  auto printOn = Option3.Click;
  Option3.Click = [this, printOn] {
    printOn();
    SetFormulaToolIcon(Command21, "NOTE14.ICO");
    if (PrintPreviewMaximized == 1) {
      Command20.SetVisible(true);
      Command21.SetVisible(true);
      Command21.SetCaption("印刷");
    } else {
      Command21.SetCaption(FromRainfall() ? "戻る" : "ﾒﾆｭｰ");
    }
  };
  auto printOff = Option4.Click;
  Option4.Click = [this, printOff] {
    printOff();
    Command20.SetVisible(true);
    Command20.SetCaption(FromRainfall() ? "戻る" : "ﾒﾆｭｰ");
    Command21.SetVisible(false);
    SetFormulaToolIcon(Command21, "POINT04.ICO");
  };
  // The focus moves on mouse release, not in Click, so selecting the option from Form_Load leaves
  // the focus alone.
  Option3.MouseUp = [this](Integer, Integer, Single, Single) { Combo1.SetFocus(); };
}

void Ikyodo2Form::ShowUnitTexts() {
  const vb::String source = ConversionUnitLabel(true), target = ConversionUnitLabel(false);
  Label5.SetCaption("(" + source + "の降雨強度式の定数を入力)");
  Label4.SetCaption("変換元の式(" + source + ")");
  Label7.SetCaption("変換後の式(" + target + ")");
  // Selecting a direction in Form_Load can bring control here before the grid has its four
  // columns. The headings are then skipped, and Form_Load calls this method again once the grid is
  // set up.
  if (fb.Rows() > 0 && fb.Cols() >= 4) {
    fb.SetTextMatrix(0, 0, source);
    fb.SetTextMatrix(0, 2, target);
  }
}

// With full false, the duration and pitch rows pass whatever their values; a, n and m must be
// positive either way. b has no row, so zero or a negative b gets through here.
bool Ikyodo2Form::CheckInputs(bool full) {
  return PassFormulaToolChecks({{!full || RainToolDuration > 0, "降雨継続時間は\r\n０より大きいこと"},
                                {RainToolA > 0, "a1＞0のこと"},
                                {RainToolN > 0, "n＞0のこと"},
                                {RainToolM > 0, "m＞0のこと"},
                                {!full || RainToolPitch > 0, "T＞0のこと"}});
}

bool Ikyodo2Form::Ikyodo2keisan(bool quiet) {
  const ConversionResult r = ConvertFormulaUnits(CurrentConversionInput());
  // A refused calculation leaves no earlier result, on the screen or for the menu.
  if (!FormulaToolDone(r.outcome, quiet)) {
    RainConvertResult = {};
    RainToolConvA = RainToolConvB = 0;
    RainConvertedExponentText.clear();
    ClearFormulaToolResult(*this);
    return false;
  }
  RainConvertResult = r;
  RainToolConvA = r.a;
  RainToolConvB = r.b;
  RainConvertedExponentText = r.adoptedText;
  const long rows = r.tableRows;
  fb.SetRows(rows);
  // tableRows counts the heading, so rows - 1 is the number of data rows. Eleven of them keep the
  // width at 5050 with Label8 hidden; a twelfth widens the grid to 5265 and shows Label8.
  fb.SetWidth(rows - 1 > 11 ? 5265 : 5050);
  Label8.SetVisible(rows - 1 > 11);
  ShowFormulaToolResult(*this, r.a, r.b, r.adoptedText);
  fb.SetRedraw(false);
  for (long i = 1; i < rows; ++i) {
    // Grid row 0 is the heading, so row i shows point i - 1: row 1 reads index 0 of the four
    // result series.
    if (i <= r.Count()) {
      const size_t k = static_cast<size_t>(i - 1);
      fb.SetTextMatrix(i, 0, FormatNumberPadded(r.sourceT[k], kToolDurationMask));
      fb.SetTextMatrix(i, 1, FormatNumberPadded(r.entered[k], kToolAMask));
      fb.SetTextMatrix(i, 2, FormatNumberPadded(r.targetT[k], kToolDurationMask));
      fb.SetTextMatrix(i, 3, FormatNumberPadded(r.converted[k], kToolAMask));
    } else {
      // The row beyond the last point shows nothing of an earlier run.
      for (long c = 0; c < 4; ++c) fb.SetTextMatrix(i, c, "");
    }
  }
  fb.SetRedraw(true);
  CalcExecuted = 1;
  SkipNextRefresh = 1;
  return true;
}

void Ikyodo2Form::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  const std::pair<vb::TextBox*, Integer> widths[] = {{&Text1, 11}, {&Text2, 10}, {&Text4, 8},  {&Text5, 8},
                                                     {&Text10, 5}, {&Text11, 5}, {&Text14, 11}};
  for (const auto& [box, n] : widths) box->SetMaxLength(n);
  FitFormulaB(Text3);
  Command21.SetCaption("戻る");
  Command1.SetVisible(false);
  Command4.SetVisible(false);
  SetCaption(FromRainfall() ? WindowCaption : vb::String(kTitle));
  Frame13.SetVisible(false);
  HideFormulaToolResult(*this);
  // The stored record is read only when one of these five values is not positive, so a complete
  // set from an earlier visit is kept. b is left out of the test because zero is a valid b.
  if (!(RainToolPitch > 0 && RainToolDuration > 0 && RainToolA > 0 && RainToolN > 0 && RainToolM > 0)) {
    Single flag = 0;
    try {
      ReadFormulaUnitConversionInputs(flag);
    } catch (const vb::RuntimeError&) {
      // An unreadable file leaves the inputs as they were.
    }
  }
  // The defaults replace exact zeros only; a negative value stays and is refused by the checks.
  if (RainToolDuration == 0) RainToolDuration = 1440;
  if (RainToolPitch == 0) RainToolPitch = 5;
  if (RainConversionDirection != 2) RainConversionDirection = 1;
  CalcExecuted = 0;
  (RainConversionDirection == 1 ? Option1 : Option2).SetValue(true);
  ShowToolField(Text1, RainToolDuration, kToolDurationMask);
  ShowFormulaCoefficients(Coefficients(*this));
  ShowToolField(Text14, RainToolPitch, kToolDurationMask);
  // One row for the heading and one beyond the whole pitches: 1440 / 5 gives 288, so 290 rows.
  // Clamping is done on the double, before the cast, because a tiny pitch could give a quotient
  // too large for long. The minimum of two keeps a data row below the fixed heading.
  const double rows = RainToolPitch > 0 ? std::floor(RainToolDuration / RainToolPitch) + 2 : 2;
  fb.SetCols(4);
  fb.SetRows(static_cast<long>(std::clamp(rows, 2.0, static_cast<double>(kToolGridRows))));
  fb.SetFixedRows(1);
  fb.SetFixedCols(0);
  fb.SetColWidth(-1, 1260);
  fb.SetTextMatrix(0, 1, "強度(mm/hr)");
  fb.SetTextMatrix(0, 3, "強度(mm/hr)");
  ShowUnitTexts();
  // Quiet, so stored inputs that cannot be converted bring up no message while the screen opens.
  Ikyodo2keisan(true);
  if (PrintRequested == 0) PrintRequested = 1;
  (PrintRequested == 1 ? Option3 : Option4).SetValue(true);
  print::LoadPrintSettingsPanel(panel_);
  SetTabOrder({&Option1, &Option2, &Text1,  &Text2,   &Text3,    &Text4,    &Text5,    &Text14,
               &Command3, &Option3, &Option4, &Combo1, &Combo2,  &Option5,  &Option6,  &Text10,
               &Text11,  &Option9, &Option10, &Option11, &Option12, &Command21, &Command20, &Command4,
               &Command1});
}

void Ikyodo2Form::Leave() {
  // A failed check keeps the screen open. The recalculation handed over below runs with messages
  // on, so a refusal during leaving is explained to the user.
  if (!CheckInputs(true)) return;
  LeaveFormulaTool(*this, {FromRainfall(), 2, 82, true, ConversionCurrent, [this] { return Ikyodo2keisan(false); },
                           WriteFormulaUnitConversionInputs});
}

// Leaves without checking or writing the inputs. With caller code 62 this form is unloaded first
// and then the calling screen is opened; otherwise unloading is enough.
void Ikyodo2Form::Back() {
  if (FromRainfall()) {
    if (DesignMode == 1) SkipNextRefresh = 1;
    Unload();
    ui::ShowScreen("Kouujoken");
    return;
  }
  SkipResultPreview = 0;
  Unload();
}

}  // namespace tools
