/*
 * Shows the results of a probability-rainfall run as two tables, with a graph in their place on
 * request. Activating the form runs the calculation again if the shared result is stale, then
 * builds the grids and fills them from that result and from the fitted formula arrays in the
 * model. The graph buttons swap the tables for one picture box, and the arrows step the duration
 * or period that is drawn. A grid must be built before it is filled, because building clears it
 * and sets its size.
 */
#include "tools/ritkotae.h"

#include <algorithm>
#include <cmath>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/print_option_state.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "print/forms/formula_drawings.h"
#include "print/forms/probability_chart_drawings.h"
#include "platform/runtime/vb.h"
#include "print/forms/grid_cell_editor.h"
#include "print/report_chapters.h"
#include "calc/probability_rainfall.h"
#include "ui/common/show_screen.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/common/navigation_buttons.h"

namespace tools {

using namespace vb;
using model::FormatNumberPadded;
using calc::PeriodRows;
using calc::ProbRainCheck;
using calc::ProbRainCheckMessage;
using calc::ProbRainResult;
using calc::RainProbLastResult;
using calc::RainProbMethodUnfit;
using calc::RainProbResultCurrent;
using calc::RainProbUnfitDurations;
using calc::RunProbabilityRainfall;

namespace {

constexpr const char* kGothic = "ＭＳ ゴシック";
const char* const kRowNames[5] = {"", "ガンベル", "対数正規", "岩井法片", "岩井法両"};

// Slots run from 1 to 5. Slot 1 is named after the plotting formula in use; the others take the
// entry one below, so slot 2 gives kRowNames[1] and slot 5 gives kRowNames[4].
String RowName(int slot) {
  if (slot == 1) return model::RainProbPlotting == 1 ? "トーマス" : "ヘイズン";
  return kRowNames[slot - 1];
}

// The duration count held within the array's bounds: loops up to D() cannot index past
// kRainProbDurations, and a negative count gives no rows.
long D() { return std::clamp<long>(model::RainProbDurationCount, 0, model::kRainProbDurations); }

// A whole-number index held in a Single, or 0 when it is none.
long Index(Single v) { return v == std::floor(v) && v >= 1 ? static_cast<long>(v) : 0; }

}  // namespace

RitkotaeForm::RitkotaeForm() : Form("Ritkotae") {
  LayOut();
  Command2.Click = [this] { ToggleGraph(1); };
  Command3.Click = [this] { ToggleGraph(2); };
  Command5.Click = [this] { Step(-1); };
  Command6.Click = [this] { Step(1); };
  Command20.Click = [this] { Leave(-1, "RitInput"); };
  Command21.Click = [this] { Leave(0, "Ritprint"); };
  Command1.Click = [this] { Leave(-1, "FileDialog"); };
}

void RitkotaeForm::LayOut() {
  SetBorderStyle(vbFixedSingle);
  SetMaxButton(false);
  SetClientSize(12975, 9300);
  SetFontName(kGothic);
  SetFontSize(9);
  // An element of a control array exists only after Load, so loading comes before its caption,
  // font and position.
  Label1.Load(1, *this);
  Label1[1].SetCaption("計算結果");
  Label1[1].SetFontSize(14);
  Label1[1].SetFontBold(true);
  Label1[1].Move(480, 120, 1695, 375);
  Label1.Load(0, *this);
  Label1[0].Move(2160, 120, 6375, 375);
  Label1[0].SetFontSize(11);
  Label2.SetCaption("確率雨量R(mm)");
  Label2.Move(840, 720, 1695, 375);
  fb.Move(840, 1080, 6600, 6540);
  fb.SetFontName(kGothic);
  Picture1.Move(7560, 720, 4575, 615);
  Picture1.SetBackColor(vbWindowBackground);
  fc.Move(7560, 1320, 4605, 6265);
  fc.SetFontName(kGothic);
  Picture3.Move(1440, 8400, 8145, 5505);
  Picture3.SetBackColor(vbWindowBackground);
  // The graphs place their numbers by half-width columns, which only a fixed-pitch face keeps.
  Picture3.SetFontName(kGothic);
  Frame3.SetCaption("");
  Frame3.Move(1200, 7725, 3975, 585);
  Command5.SetCaption("◀");
  Command5.Move(120, 120, 735, 375);
  Label7.SetCaption("継続時間");
  Label7.SetToolTipText("左右の矢印を押すと継続時間とグラフを前後に変化させることができる。");
  // Narrower than the design's labels, which ran over the arrows and each other.
  Label7.Move(915, 150, 1005, 375);
  Label8.Move(1980, 150, 1080, 375);
  Command6.SetCaption("▶");
  Command6.Move(3120, 120, 735, 375);
  Command2.SetCaption("確率雨量のグラフ");
  // Wider than the design's 975 twips: the captions are set in one line here.
  Command2.Move(5280, 7800, 1620, 495);
  Command3.SetCaption("降雨強度式グラフ");
  Command3.Move(7020, 7800, 1620, 495);
  Command1.SetCaption("当初");
  Command1.Move(10080, 8520, 855, 615);
  Command1.SetBackColor(RGB(192, 192, 192));
  Command20.SetCaption("前画面");
  Command20.Move(11040, 8520, 855, 615);
  Command21.SetCaption("次画面");
  Command21.Move(12000, 8520, 855, 615);
  ui::ShowHandArrows(Command20, Command21);
}

void RitkotaeForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  SetCaption(model::RainProbCaption);
  // Replaces the position given in LayOut; width and height are not passed and stay at 8145 by
  // 5505.
  Picture3.Move(2340, 1200);
  Command21.SetTabIndex(0);
  Command20.SetTabIndex(1);
  Command1.SetTabIndex(2);
}

void RitkotaeForm::Form_Activate() {
  using namespace model;
  SetHeight(9720);
  vb::CenterForm(*this);
  // Only results of the data shown are displayed: stale ones are computed again first.
  if (!RainProbResultCurrent) {
    const ProbRainCheck check = RunProbabilityRainfall();
    if (!check.ok) {
      // A refused run is told and the method goes on. The fillers test RainProbResultCurrent
      // themselves, so without a current result the grids keep just their headings and row labels.
      ui::RefuseInput(ProbRainCheckMessage(check), check.beep);
    }
  }
  FillRainProbReturnPeriodsAscending();
  FillRainProbMethodNames();
  // For both flags 1 means that the numbers are shown and 2 the graph; they are set to agree with
  // ShowTables below.
  RainProbExceedanceShown = 1;
  RainProbCurvesShown = 1;
  ShowTables();
  BuildRainfallTable();
  Uryohyoji();
  TellUnfitMethod();
  DrawFormulaHeading();
  BuildFormulaTable();
}

// ---- the tables ----

void RitkotaeForm::BuildRainfallTable() {
  using namespace model;
  const long d = D();
  const bool all = RainProbMethod == 1;
  // Method 1 lists all five slots under each duration, any other method one row. Slot s of
  // duration g stands in row 5 * (g - 1) + s, so the third slot of the second duration is row 8.
  const long rows = all ? 5 * d : d;
  fb.Clear();
  fb.Move(840, fb.Top(), all ? 6600 : 6300, fb.Height());
  fb.SetCols(28);
  fb.SetRows(rows + 1);
  fb.SetFixedRows(1);
  fb.SetFixedCols(3);
  fb.SetColWidth(0, 500);
  fb.SetColWidth(1, 1350);
  fb.SetColWidth(2, 1000);
  for (long c = 3; c <= 27; ++c) fb.SetColWidth(c, 860);
  fb.SetTextMatrix(0, 0, " No");
  fb.SetTextMatrix(0, 1, "継続時間(" + RainProbDurationUnit + ")");
  fb.SetTextMatrix(0, 2, "　解 法");
  // Columns 0 to 2 are the fixed labels, so period k stands in column k + 2, from 3 to 27.
  for (long k = 1; k <= 25; ++k) fb.SetTextMatrix(0, k + 2, Format(RainProbReturnPeriods(k), "0") + "年");
  for (long r = 1; r <= rows; ++r) fb.SetTextArray(print::GridCellIndex(fb, r, 0), std::to_string(r));
  for (long g = 1; g <= d; ++g) {
    const String duration = FormatNumberPadded(std::to_string(RainProbDurations(g)), "   ###,##0");
    if (all) {
      for (int s = 1; s <= 5; ++s) fb.SetTextMatrix(5 * (g - 1) + s, 2, RowName(s));
      fb.SetTextMatrix(5 * (g - 1) + 1, 1, duration);
    } else {
      fb.SetTextMatrix(g, 1, duration);
      // Single methods are numbered one above their slot: method 2 is slot 1 and method 6 is slot
      // 5.
      fb.SetTextMatrix(g, 2, RowName(RainProbMethod - 1));
    }
  }
  // Up to 24 rows the grid shrinks to its content: the heading, the rows and one more row's
  // height, which leaves room for the horizontal bar. Four durations with all methods make 20 rows
  // and fit; five make 25 and scroll both ways.
  if (rows >= 1 && rows <= 24) {
    fb.SetHeight(fb.RowHeight(0) * (rows + 2) + 50);
    fb.SetScrollBars(flexScrollBarHorizontal);
  } else {
    fb.SetHeight(6540);
    fb.SetScrollBars(flexScrollBarBoth);
  }
}

void RitkotaeForm::Uryohyoji() {
  using namespace model;
  if (!RainProbResultCurrent) return;
  const ProbRainResult& res = RainProbLastResult;
  // Gives the text of one slot, duration and period, all counted from 1 while the result's rows
  // count from 0. A duration missing from the result gives a blank. An unfit method gives its note
  // in the first period and blanks after it, so that no figure appears.
  auto value = [&res](int slot, long g, long k) -> String {
    const PeriodRows& rows = res.rainfall[static_cast<size_t>(slot - 1)];
    if (static_cast<size_t>(g) > rows.size()) return "";
    if (RainProbMethodUnfit(res, slot, static_cast<int>(g))) return k == 1 ? "適用外" : "";
    return FormatNumberPadded(rows[static_cast<size_t>(g - 1)][static_cast<size_t>(k - 1)], "##0.000");
  };
  // The result may hold fewer durations than the model counts; the rows beyond it stay blank.
  const long d = std::min<long>(D(), static_cast<long>(res.sortedRainfall.size()));
  for (long g = 1; g <= d; ++g)
    for (long k = 1; k <= 25; ++k) {
      if (RainProbMethod == 1)
        for (int s = 1; s <= 5; ++s) fb.SetTextMatrix(5 * (g - 1) + s, k + 2, value(s, g, k));
      else
        fb.SetTextMatrix(g, k + 2, value(RainProbMethod - 1, g, k));
    }
}

void RitkotaeForm::TellUnfitMethod() {
  using namespace model;
  ProbRainResult& res = RainProbLastResult;
  // The told flag is kept in the result itself, so coming back to the screen with the same result
  // does not repeat the message. It stays unset when there is no duration to name.
  if (!RainProbResultCurrent || res.unfitTold) return;
  std::vector<int> durations;
  for (long g = 1; g <= D(); ++g) durations.push_back(RainProbDurations(g));
  const std::string where = RainProbUnfitDurations(res, durations, RainProbDurationUnit);
  if (where.empty()) return;
  res.unfitTold = true;
  vb::MsgBox("岩井法(両側)は､" + where + "では上限値が年最大値を下回るため適用できません｡\r\n"
             "その確率雨量は求めず､降雨強度式にも採用しません｡");
}

void RitkotaeForm::DrawFormulaHeading() {
  using namespace model;
  Picture1.Cls();
  Picture1.SetFontSize(9);
  Picture1.SetCurrentX(50);
  Picture1.SetCurrentY(160);
  Picture1.Print("降雨強度結果(T:" + RainProbDurationUnit + ")");
  Picture1.SetFontSize(11);
  // The anchor for the symbolic formula is set before the drawing call, on the line of the heading
  // just printed and to its right.
  FormulaAnchorX = 2000;
  FormulaAnchorY = 160;
  print::DrawRainFormulaSymbolic(Picture1, RainProbFormulaKind);
}

void RitkotaeForm::BuildFormulaTable() {
  using namespace model;
  const Integer kind = RainProbFormulaKind;
  fc.Clear();
  fc.SetCols(kind == 1 ? 5 : 4);
  fc.SetRows(26);
  fc.SetFixedRows(1);
  fc.SetFixedCols(1);
  const Long widths[5] = {700, 900, 1200, 900, 900};
  for (long c = 0; c < fc.Cols(); ++c) fc.SetColWidth(c, widths[c]);
  fc.SetTextMatrix(0, 0, " 確率");
  fc.SetTextMatrix(0, 1, "雨量公式");
  fc.SetTextMatrix(0, 2, "     a");
  fc.SetTextMatrix(0, 3, kind == 3 ? "   n" : "   b");
  if (kind == 1) fc.SetTextMatrix(0, 4, "   n");
  // The columns in use add up to 4600 twips for kind 1 and to 3700 for the others; 40 more keep
  // the last one whole.
  const Single width = kind == 1 ? 4640 : 3740;
  fc.SetWidth(width);
  // All 25 periods above the graph buttons: a scroll bar would hide the last rows and cut the
  // last column.
  fc.SetRowHeight(-1, 240);
  // 26 rows of 240 plus 90 make 6330. From the grid's top at 1320 that ends at 7650, above the
  // buttons at 7800.
  fc.SetHeight(fc.RowHeight(0) * fc.Rows() + 90);
  Picture1.SetWidth(width);
  // The index 26 - r turns the ascending list round: row 1 takes entry 25 and row 25 takes entry
  // 1.
  for (long r = 1; r <= 25; ++r) fc.SetTextMatrix(r, 0, "1/" + std::to_string(RainProbReturnPeriodsAscending(26 - r)));
  // A formula over the duration needs at least two durations; ShowTables hides this grid under the
  // same condition.
  if (D() > 1) Kyodosikihyoji();
}

void RitkotaeForm::Kyodosikihyoji() {
  using namespace model;
  if (!RainProbResultCurrent) return;
  const Integer kind = RainProbFormulaKind;
  for (long r = 1; r <= 25; ++r) {
    // Both indexes are held as Single. Index turns a fraction or anything below 1 into 0, so 2.5
    // gives 0 and is not cut down to 2.
    const long m = Index(RainProbChosenMethod(r)), e = Index(RainProbChosenExponent(r));
    // With all methods shown, the name is that of the method chosen for the period; otherwise it
    // is the one selected method. The fitted values are read under m in both cases.
    const long named = RainProbMethod == 1 ? m : RainProbMethod - 1;
    // A period without a valid fit shows its return period only.
    if (m < 1 || !RainProbFitA.Contains(m, r, e)) continue;
    if (named >= 1 && named <= 5) fc.SetTextMatrix(r, 1, RainProbMethodShortNames(named));
    fc.SetTextMatrix(r, 2, FormatNumberPadded(RainProbFitA(m, r, e), "#####0.000"));
    if (kind == 1 || kind == 2 || kind == 4) fc.SetTextMatrix(r, 3, FormatNumberPadded(RainProbFitB(m, r, e), FormulaBFormat));
    if (kind == 1) fc.SetTextMatrix(r, 4, RainProbExponentByPeriod(m, r));
    // Kind 3 has no b, so its exponent takes column 3; kind 1 has both and puts the exponent in
    // column 4.
    if (kind == 3) fc.SetTextMatrix(r, 3, RainProbExponentByPeriod(m, r));
  }
}

// ---- the graphs ----

void RitkotaeForm::ShowTables() {
  const bool formulas = D() >= 2;
  for (Control* c : std::initializer_list<Control*>{&Frame3, &Label1[0], &Picture3}) c->SetVisible(false);
  Label2.SetVisible(true);
  fb.SetVisible(true);
  fc.SetVisible(formulas);
  Picture1.SetVisible(formulas);
  Command3.SetVisible(formulas);
}

void RitkotaeForm::ShowGraph() {
  for (Control* c : std::initializer_list<Control*>{&Label2, &fb, &fc, &Picture1}) c->SetVisible(false);
  for (Control* c : std::initializer_list<Control*>{&Frame3, &Label1[0], &Picture3}) c->SetVisible(true);
  model::SetProbabilityChartColourStyles();
}

void RitkotaeForm::DrawGraph() {
  using namespace model;
  Refresh();
  // The captions are handed to the drawing in holders and written back to the labels afterwards,
  // so that the title and the shown duration or period follow what was drawn.
  print::ReportCaption title{Label1[0].Caption()}, shown{Label8.Caption()}, heading{Label7.Caption()};
  if (RainProbGraphKind == 1) {
    Screen.SetMousePointer(vbHourglass);
    print::DrawExceedanceProbabilityChart(Picture3, title, shown, heading);
    Screen.SetMousePointer(vbDefault);
  } else if (RainProbGraphKind == 2) {
    print::DrawIntensityDurationCurves(Picture3, title, shown, heading);
  }
  Label1[0].SetCaption(title.caption);
  Label8.SetCaption(shown.caption);
  Label7.SetCaption(heading.caption);
}

// The two graph buttons toggle between the numbers and their graph; pressing one while the other
// graph is shown replaces that graph at once.
void RitkotaeForm::ToggleGraph(Integer kind) {
  using namespace model;
  // References to the model's flags let one body serve both buttons. If the exceedance graph is up
  // and the curves button is pressed, the exceedance flag goes back to 1 with its caption, and the
  // curves flag then goes from 1 to 2.
  Integer& shown = kind == 1 ? RainProbExceedanceShown : RainProbCurvesShown;
  Integer& other = kind == 1 ? RainProbCurvesShown : RainProbExceedanceShown;
  CommandButton& button = kind == 1 ? Command2 : Command3;
  CommandButton& otherButton = kind == 1 ? Command3 : Command2;
  const char* caption = kind == 1 ? "確率雨量のグラフ" : "降雨強度式グラフ";
  other = 1;
  otherButton.SetCaption(kind == 1 ? "降雨強度式グラフ" : "確率雨量のグラフ");
  if (shown == 1) {
    shown = 2;
    button.SetCaption("数値表示");
    RainProbGraphKind = kind;
    ShowGraph();
    // An index out of range, as when the number of durations has dropped since, starts again at 1
    // before anything is drawn.
    if (kind == 1 && (RainProbCurrentDuration < 1 || RainProbCurrentDuration > D())) RainProbCurrentDuration = 1;
    if (kind == 2 && (RainProbGraphPeriod < 1 || RainProbGraphPeriod > 26)) RainProbGraphPeriod = 1;
    DrawGraph();
  } else {
    shown = 1;
    button.SetCaption(caption);
    ShowTables();
    Refresh();
  }
}

void RitkotaeForm::Step(int step) {
  using namespace model;
  Integer* value = nullptr;
  Integer last = 0;
  if (RainProbGraphKind == 1) {
    value = &RainProbCurrentDuration;
    last = static_cast<Integer>(D());
  } else if (RainProbGraphKind == 2) {
    value = &RainProbGraphPeriod;
    // One position more than the 25 return periods, the same limit as in ToggleGraph.
    last = 26;
  }
  if (value == nullptr || last < 1) return;
  // Both directions wrap round: with four durations, forward from 4 gives 1 and back from 1 gives
  // 4. A value outside the range lands on an end as well.
  if (step > 0)
    *value = *value >= last || *value < 1 ? 1 : *value + 1;
  else
    *value = *value <= 1 || *value > last ? last : *value - 1;
  DrawGraph();
}

void RitkotaeForm::Leave(Integer leaving, const char* next) {
  using namespace model;
  if (CalcContext == 13) SkipResultPreview = 1;
  // Set before Unload, so that the value is in place while the form closes: -1 comes from the back
  // and start buttons, 0 from the next button. The screen name is a string literal and outlives
  // the form.
  LeavingByButton = leaving;
  Unload();
  ui::ShowScreen(next);
}

}  // namespace tools
