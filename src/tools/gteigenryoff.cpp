/*
 * Edits the table of sub-areas, each infiltration-treated (zone 1) or direct-runoff (zone 2), and
 * totals area, runoff coefficient and facility infiltration per zone. One form serves both site
 * choices; Form_Load switches captions, colours, total rows and sketch according to SimpleOnSite.
 * Grid edits land in shared rows, and teikeisan copies those into a calculation, writes the
 * infiltrations back, publishes the totals and refreshes the total labels. It also records whether
 * Fc was undefined, which RefusedFcFormula reads afterwards. Next validates, clears incomplete
 * rows and calculates again before it leaves.
 */
#include "tools/gteigenryoff.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/print_option_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/simple_combo_results.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/simple_sheet_values.h"
#include "model/tool_record_data.h"
#include "platform/forms/wendle_lib.h"
#include "platform/runtime/vb.h"
#include "platform/forms/label_metrics.h"
#include "tools/core/simple_mixed_areas.h"
#include "tools/core/simple_mixed_publish.h"
#include "ui/common/navigation_buttons.h"

namespace tools {

using namespace vb;
using namespace model;

namespace {

constexpr long kRows = kSimpleRows;
const std::vector<Long> kWidths = {455, 575, 1435, 965, 665, 940, 660, 940, 660, 940, 660};
constexpr Single kGridLeft = 1560, kHeadTop = 1800, kLine = 330, kGridTop = kHeadTop + 3 * kLine;
constexpr Single kGridHeight = 3300;
const Long kInput = RGB(0, 255, 0);

// Only 1 counts as on-site; an unset 0 is treated as off-site, like 2.
bool OnSite() { return SimpleOnSite == 1; }

// Left edge of a column, found by adding the widths before it: column 2 starts at 1560 + 455 + 575
// = 2590. With 11 widths, 11 is the highest argument allowed and gives the grid's right edge,
// 10455.
Single ColumnLeft(int col) {
  Single left = kGridLeft;
  for (int c = 0; c < col; ++c) left += static_cast<Single>(kWidths[c]);
  return left;
}
// Both ends are included, so columns 5 to 6 give 940 + 660 = 1600. Headings and total cells take
// their size from here and stay aligned when a width in kWidths changes.
Single ColumnsWidth(int first, int last) { return ColumnLeft(last + 1) - ColumnLeft(first); }

}  // namespace

GteigenryoffForm::GteigenryoffForm() : Form("Gteigenryoff"), FacilityGridControls(static_cast<Form&>(*this)) {
  SetUpSimpleScreen(*this, 12975, 9390);
  LayOut();
  grid_.WireRowButtons(Command8, Command9, Command10);
  Command21.Click = [this] { Next(); };
  grid_.WireBackButtons(Command20, Command1, Command4, "Gkanshurui");
  for (int i = 0; i < 2; ++i)
    Option11[i].Click = [this, i] {
      SimpleFcFormula = static_cast<Integer>(i);
      // The undefined flag comes from the latest calculation, so the recalculation has to run
      // before the message is decided. The formula is kept even when it is refused; Next checks
      // again.
      teikeisan();
      RefusedFcFormula();
    };
  FacilityGrid::Hooks hooks;
  hooks.redisplay = [this](Single mode) { Gdisp2(mode); };
  hooks.committed = [this] { Committed(); };
  grid_.Wire(hooks);
}

void GteigenryoffForm::LayOut() {
  Label1.Load(1, *this);
  PlaceSimpleLabel(Label1[1], "貯留施設と浸透施設の併用計算(ｵﾌｻｲﾄ)", 240, 120, 6000, 375);
  Label1[1].SetBackColor(RGB(128, 255, 128));
  Label1[1].SetAlignment(vbCenter);
  PlaceSimpleLabel(Label36, "１．浸透処理区域と直接流出域が混在する場合の条件１", 240, 600, 6000, 300);
  Label36.SetBackColor(RGB(128, 255, 255));
  PlaceSimpleLabel(Label12, "流域区分　1-浸透処理区域　　　　　2-直接流出域", kGridLeft, 1080, 5400);
  PlaceInputLegend(Label15, 7400, 1080);
  Label15.SetCaption("この色部分を入力");
  PlaceSimpleLabel(Label34, "流域削除は､面積または流出係数を０に", 7400, 1440, 3200);
  Label34.SetBackColor(RGB(255, 255, 128));
  const Single full = 3 * kLine;
  // Broken where a word ends, not where the column happens to end.
  const std::tuple<Label*, const char*, int> whole[] = {{&Label23, "No", 0},
                                                        {&Label13, "流域\r\n区分", 1},
                                                        {&Label25, "土地利用", 2},
                                                        {&Label27, "面積\r\n(㎡)", 3},
                                                        {&Label28, "流出\r\n係数", 4}};
  for (auto [l, caption, col] : whole) PlaceGridHeading(*l, caption, ColumnLeft(col), kHeadTop, ColumnsWidth(col, col), full, false);
  PlaceGridHeading(Label16, "浸透施設(単位設計浸透量(Q)及び設置数量(N))", ColumnLeft(5), kHeadTop, ColumnsWidth(5, 10),
                   kLine, false);
  const std::tuple<Label*, Label*, Label*, int> units[] = {
      {&Label17, &Label29, &Label30, 5}, {&Label18, &Label19, &Label20, 7}, {&Label14, &Label24, &Label22, 9}};
  // Each facility type spans two columns: its unit caption fills the second heading line across
  // both, and Q and N share the third line below it. The unit captions stay empty here, as
  // Form_Load fills them in.
  for (auto [unit, q, n, col] : units) {
    PlaceGridHeading(*unit, "", ColumnLeft(col), kHeadTop + kLine, ColumnsWidth(col, col + 1), kLine, false);
    PlaceGridHeading(*q, "Q", ColumnLeft(col), kHeadTop + 2 * kLine, ColumnsWidth(col, col), kLine, false);
    PlaceGridHeading(*n, "N ", ColumnLeft(col + 1), kHeadTop + 2 * kLine, ColumnsWidth(col + 1, col + 1), kLine, false);
  }
  fa.Move(kGridLeft, kGridTop, ColumnsWidth(0, 10) + 300, kGridHeight);  // the columns and the scroll bar
  fa.SetFontName("ＭＳ ゴシック");
  fa.SetFontSize(9);
  Text.SetVisible(false);
  // The total rows under the grid's columns.
  const Single totalTop = kGridTop + kGridHeight + 60;
  for (int i = 0; i < 2; ++i) {
    const Single top = totalTop + i * kLine;
    Label21.Load(i, *this);
    PlaceSimpleLabel(Label21[i], i == 0 ? "1.浸透流出域計" : "2.直接流出域計", ColumnLeft(0), top, ColumnsWidth(0, 2), kLine);
    Label21[i].SetBorderStyle(1);
    const std::pair<ControlArray<Label>*, int> cells[] = {{&Label6, 3}, {&Label7, 4},  {&Label8, 5},  {&Label9, 6},
                                                          {&Label10, 7}, {&Label11, 8}, {&Label26, 9}, {&Label31, 10}};
    for (auto [cell, col] : cells) {
      cell->Load(i, *this);
      PlaceSimpleLabel((*cell)[i], "", ColumnLeft(col), top, ColumnsWidth(col, col), kLine);
      (*cell)[i].SetBorderStyle(1);
      (*cell)[i].SetAlignment(vbRightJustify);
    }
    Label33.Load(i, *this);
    // Column 11 does not exist; its left edge is the end of the last column, so this cell sits
    // below the 300 kept for the scroll bar.
    PlaceSimpleLabel(Label33[i], "", ColumnLeft(11), top, 300, kLine);
    Label33[i].SetBorderStyle(1);
  }
  PlaceSimpleLabel(Label50, "２．Ｆcの計算式", 240, 7260, 3000);
  Label50.SetBackColor(RGB(128, 255, 255));
  Frame8.Move(240, 7620, 5200, 900);
  const char* formulas[2] = {"Fc=Q/(10・A)　　雨水浸透施設技術指針", "Fc=Q/(10・f・A)  防災調節池等技術基準"};
  for (int i = 0; i < 2; ++i) {
    Option11.Load(i, Frame8);
    Option11[i].SetCaption(formulas[i]);
    Option11[i].Move(160, 120 + 360 * i, 4900, 300);
  }
  // The sketch of the runoff system: each area (an inverted triangle) drains down, the treated one
  // through the facility, into the pond (a trapezoid); off site the direct-runoff area joins the
  // flow on a horizontal line.
  Frame1.Move(5700, 7160, 3300, 1600);
  auto label = [](Label& l, const char* caption, Single left, Single top, Single width) {
    PlaceSimpleLabel(l, caption, left, top, width, 250);
    l.SetAlignment(vbCenter);
    l.SetBackStyle(0);
  };
  label(Label4, "浸透処理区域", 120, 20, 1380);
  label(Label3, "直接流出域", 1800, 20, 1380);
  label(Label5, "浸透施設", 360, 770, 900);
  label(Label2, "調整池", 1250, 1250, 800);
  label(Label37, "調整池", 410, 1180, 800);
  Shape2.Move(310, 720, 1000, 300);
  using Segment = std::array<Single, 4>;
  // Draws segments given as x1, y1, x2, y2 inside Frame1, loading a line only where its index is
  // not there yet. Each array holds one part of the sketch, so that Form_Load can show or hide a
  // part as a whole.
  auto draw = [this](ControlArray<vb::Line>& lines, std::initializer_list<Segment> segments) {
    int i = 0;
    for (const Segment& p : segments) {
      if (!lines.Exists(i)) lines.Load(i, Frame1);
      lines[i].SetPoints(p[0], p[1], p[2], p[3]);
      ++i;
    }
  };
  // Arrow heads point down at (x, y).
  draw(SketchLines, {{120, 250, 1500, 250}, {120, 250, 810, 620}, {1500, 250, 810, 620},  // treated area
                     {810, 620, 810, 720}, {750, 660, 810, 720}, {870, 660, 810, 720},   // into the facility
                     {810, 1020, 810, 1090}});
  // The two flows come down at x = 810 and x = 2490 and join at y = 1090; the pond's arrow leaves
  // from the middle, (810 + 2490) / 2 = 1650. Moving one area means moving this point and the pond
  // as well.
  draw(OffSiteLines, {{1800, 250, 3180, 250}, {1800, 250, 2490, 620}, {3180, 250, 2490, 620},  // direct area
                      {2490, 620, 2490, 1090}, {810, 1090, 2490, 1090},                       // joined flow
                      {1650, 1090, 1650, 1200}, {1590, 1140, 1650, 1200}, {1710, 1140, 1650, 1200},
                      {1100, 1200, 2200, 1200}, {1100, 1200, 1250, 1520}, {2200, 1200, 2050, 1520},
                      {1250, 1520, 2050, 1520}});                                             // pond
  // Without a direct area the pond sits straight below the facility, centred on x = 810: (260 +
  // 1360) / 2.
  draw(OnSiteLines, {{750, 1030, 810, 1090}, {870, 1030, 810, 1090},                         // into the pond
                     {260, 1090, 1360, 1090}, {260, 1090, 410, 1480}, {1360, 1090, 1210, 1480},
                     {410, 1480, 1210, 1480}});
  PlaceFacilityRowButtons(Command8, Command9, Command10, 240, kGridTop);
  ui::PlaceNavigationRow(Command1, Command4, Command20, Command21);
}

// Marks the facility headings as input or not. The raised 3s are labels of their own and must
// change colour together with the captions they lie on.
void GteigenryoffForm::ColourFacilityHeadings(bool input) {
  for (Label* l : {&Label16, &Label17, &Label18, &Label14, &Label29, &Label30, &Label19, &Label20, &Label24, &Label22,
                   &Label45, &Label46, &Label47})
    l->SetBackColor(input ? kInput : BackColor());
}

void GteigenryoffForm::Form_Load() {
  grid_.LoadScreen(Command1, Command4, kWidths);
  // The unit captions with the raised 3 in the blank after their m.
  const std::tuple<Label*, Label*, const char*, const char*> units[] = {
      {&Label17, &Label45, "ますQ(m  /hr･個)", "ますQ(m"},
      {&Label18, &Label46, "ﾄﾚﾝﾁQ(m  /hr･m)", "ﾄﾚﾝﾁQ(m"},
      {&Label14, &Label47, "舗装Q(m  /hr･㎡)", "舗装Q(m"}};
  for (auto [unit, three, caption, before] : units) {
    unit->SetCaption(caption);
    vb::PlaceRaised(*three, "3", *unit, before);
  }
  AreaTotalsDone = 0;
  if (SimpleCombinedRows == 0) SimpleCombinedRows = 1;
  Label23.SetBackColor(BackColor());
  // The constructor laid out the off-site form, so everything that depends on the site is set
  // again here, in both directions. On site the zone and runoff coefficient are not marked as
  // input, while the facility columns are; off site it is the reverse until a zone is entered.
  const bool on = OnSite();
  Label1[1].SetCaption(on ? "貯留施設と浸透施設の併用計算(ｵﾝｻｲﾄ)" : "貯留施設と浸透施設の併用計算(ｵﾌｻｲﾄ)");
  Label36.SetCaption(on ? "浸透施設の条件" : "１．浸透処理区域と直接流出域が混在する場合の条件１");
  for (Label* l : {&Label13, &Label28}) l->SetBackColor(on ? BackColor() : kInput);
  for (Label* l : {&Label25, &Label27}) l->SetBackColor(kInput);
  ColourFacilityHeadings(on);
  Label12.SetCaption(on ? "流域区分 1-浸透処理区域" : "流域区分　1-浸透処理区域　　　　　2-直接流出域");
  Label25.SetCaption(on ? "施設名" : "土地利用");
  Label3.SetVisible(!on);
  Label2.SetVisible(!on);
  Label37.SetVisible(on);
  for (long i = 0; i < OffSiteLines.Count(); ++i) OffSiteLines[i].SetVisible(!on);
  for (long i = 0; i < OnSiteLines.Count(); ++i) OnSiteLines[i].SetVisible(on);
  // Index 1 is the direct-runoff total row, which has no meaning on site.
  for (ControlArray<Label>* cells : {&Label6, &Label7, &Label8, &Label9, &Label10, &Label11, &Label21, &Label26, &Label31,
                                     &Label33})
    (*cells)[1].SetVisible(!on);
  const long rows = std::clamp<long>(SimpleCombinedRows, 0, kRows);
  // Rows in use without a zone get the default, 1 on site and 2 off site. This has to precede
  // Gdisp2, which displays the rows and calculates from their zones.
  for (long n = 1; n <= rows; ++n)
    if (SimpleRowZone(n) == 0) SimpleRowZone(n) = on ? 1 : 2;
  Gdisp2(1);
  // Selecting the option runs its click, which stores the formula and recalculates. Any stored
  // value other than 1 is thereby turned into 0.
  Option11[SimpleFcFormula == 1 ? 1 : 0].SetValue(true);
  grid_.PlaceCursorAndTabs(Command21, Command20, Command4, Command1);
}

void GteigenryoffForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
}

// Mode 1 shows the held number of rows and blanks the grid behind them; other modes count the
// table first. On site the cells of a zone 2 row are emptied in the grid only, from column 1 on,
// so its number and its shared data remain.
void GteigenryoffForm::Gdisp2(Single mode) {
  if (mode != 1) SimpleCombinedRows = static_cast<Integer>(MixedAreaGrid().countRows());
  const long rows = std::clamp<long>(SimpleCombinedRows, 0, kRows);
  grid_.ShowRows(rows);
  // On site a direct-runoff row is not part of the table.
  if (OnSite())
    for (long n = 1; n <= rows; ++n)
      if (SimpleRowZone(n) == 2)
        for (Long col = 1; col <= 10; ++col) fa.SetTextMatrix(n - 1, col, "");
  if (mode == 1) {
    teikeisan();
    grid_.BlankRowsFrom(rows);
  } else {
    teikeisan();  // a cut or a paste changes the table as much as a typed cell
  }
}

void GteigenryoffForm::Committed() {
  // The clamp keeps the row index within 1 to kRows even if no current row has been set.
  const long row = std::clamp<long>(GridCurrentRow, 1, kRows);
  // On site every row filled is infiltration-treated from the start, so that it counts at once.
  if (OnSite() && SimpleRowZone(row) == 0) {
    SimpleRowZone(row) = 1;
    // The row has just received its zone, so the count is taken again before the calculation.
    SimpleCombinedRows = static_cast<Integer>(MixedAreaGrid().countRows());
  }
  // Column 1 holds the zone. Entering 1 marks the facility columns as input and 2 removes the
  // mark; any other value leaves the colours as they were.
  if (fa.Col() == 1) {
    if (SimpleRowZone(row) == 1) ColourFacilityHeadings(true);
    if (SimpleRowZone(row) == 2) ColourFacilityHeadings(false);
  }
  teikeisan();
}

// Calculates the totals from the shared rows. All kRows rows are passed, whatever the current row
// count, so data left in a row behind the last one would take part as well; that is why Next
// clears such rows and calls this again.
void GteigenryoffForm::teikeisan() {
  std::vector<MixedAreaRow> rows(kRows);
  for (long n = 1; n <= kRows; ++n) {
    MixedAreaRow& r = rows[n - 1];
    r.area = SimpleComboArea(n);
    r.runoffCoef = SimpleRowRunoffCoef(n);
    r.zone = SimpleRowZone(n);
    r.masuQ = SimpleRowMasuQ(n);
    r.masuCount = SimpleRowMasuCount(n);
    r.trenchQ = SimpleRowTrenchQ(n);
    r.trenchLength = SimpleRowTrenchLength(n);
    r.pavingQ = SimpleRowPavingQ(n);
    r.pavingArea = SimpleRowPavingArea(n);
  }
  MixedAreaTotals t;
  // The totals start from the values held now, so whichever of these three the calculation leaves
  // untouched is published unchanged instead of as a default.
  t.coef = SimpleMixedRunoffCoef;
  t.fc = SimpleFc;
  t.rcc = SimpleRcc;
  ComputeMixedAreaTotals(rows, SimpleFcFormula, t);
  fcUndefined_ = t.fcUndefined;
  for (long n = 1; n <= kRows; ++n) {
    // Table row n is element n - 1. The area is written back along with the infiltrations, so an
    // adjustment made to it during the calculation reaches the shared row too.
    const MixedAreaRow& r = rows[n - 1];
    SimpleComboArea(n) = r.area;
    SimpleRowMasuInfil(n) = r.masuInfil;
    SimpleRowTrenchInfil(n) = r.trenchInfil;
    SimpleRowPavingInfil(n) = r.pavingInfil;
    SimpleRowInfilTotal(n) = r.infilTotal;
  }
  PublishMixedTotals(t);
  const bool off = !OnSite();
  Label6[0].SetCaption(FormatNumberPadded(SimpleInfilArea, "#######0"));
  Label6[1].SetCaption(FormatNumberPadded(SimpleDirectArea, "#######0"));
  // The coefficient cells are blank on site, where no runoff coefficient is asked for.
  Label7[0].SetCaption(off ? FormatNumberPadded(SimpleInfilAreaRunoffCoef, "#0.000") : String());
  Label7[1].SetCaption(off ? FormatNumberPadded(SimpleDirectAreaRunoffCoef, "#0.000") : String());
  Label9[0].SetCaption(FormatNumberPadded(SimpleMasuCountTotal, "####0"));
  Label11[0].SetCaption(FormatNumberPadded(SimpleTrenchLengthTotal, "####0"));
  Label31[0].SetCaption(FormatNumberPadded(SimplePavingAreaTotal, "####0"));
}

// Reports an undefined Fc off site and returns true when it did; on site it never refuses. The
// second formula divides by f: with Q = 50, A = 2 and f = 0.5 it gives 5 where the first gives
// 2.5, and with f = 0 it has no value.
bool GteigenryoffForm::RefusedFcFormula() {
  if (OnSite() || !fcUndefined_) return false;
  Beep();
  MsgBox("浸透処理区域の流出係数f1＞0の数値を入力のこと");
  return true;
}

// The order matters: take over the open edit, calculate, refuse missing data or an undefined Fc
// while the table is still complete, and only then clear rows. A refusal therefore leaves the
// user's entries in place.
void GteigenryoffForm::Next() {
  grid_.CommitOpenEdit();
  // The totals always follow the table as it now stands.
  teikeisan();
  // An area is required in both cases, a mixed runoff coefficient only off site.
  if (SimpleComboAreaTotal == 0 || (!OnSite() && SimpleMixedRunoffCoef == 0)) {
    Beep();
    MsgBox(MixedAreaMissingDataMessage());
    return;
  }
  // Before the rows without a coefficient are dropped, so that nothing entered is lost.
  if (RefusedFcFormula()) return;
  SimpleCombinedRows = static_cast<Integer>(MixedAreaGrid().countRows());
  for (long n = 1; n <= kRows; ++n) {
    // On site a row needs an area and at least one unit infiltration Q; the quantity N is not
    // tested, so a row with Q set and N at 0 stays. Off site it needs an area, a coefficient, zone
    // 1 or 2 and a place within the counted rows. An off-site row with area 500 and coefficient 0
    // is cleared, which is how the on-screen hint about deleting an area takes effect.
    const bool kept = OnSite() ? SimpleComboArea(n) > 0 && (SimpleRowMasuQ(n) != 0 || SimpleRowTrenchQ(n) != 0 ||
                                                            SimpleRowPavingQ(n) != 0)
                               : SimpleComboArea(n) > 0 && SimpleRowRunoffCoef(n) > 0 &&
                                     (SimpleRowZone(n) == 1 || SimpleRowZone(n) == 2) && n <= SimpleCombinedRows;
    if (kept) continue;
    SimpleRowZone(n) = 0;
    SimpleFacilityNames(n) = "";
    SimpleComboArea(n) = 0;
    SimpleRowRunoffCoef(n) = 0;
    SimpleRowMasuQ(n) = SimpleRowMasuCount(n) = SimpleRowMasuInfil(n) = 0;
    SimpleRowTrenchQ(n) = SimpleRowTrenchLength(n) = SimpleRowTrenchInfil(n) = 0;
    SimpleRowPavingQ(n) = SimpleRowPavingArea(n) = SimpleRowPavingInfil(n) = 0;
    SimpleRowInfilTotal(n) = 0;
  }
  teikeisan();  // what was cleared no longer counts
  // Without a treated area there is no infiltration and no Fc. Fc needs the explicit reset because
  // teikeisan starts from the held value, and the totals must be 0 before the zone's Q is copied
  // from them.
  if (SimpleInfilArea == 0) {
    SimpleInfilTotal = SimpleMasuInfilTotal = SimpleTrenchInfilTotal = SimplePavingInfilTotal = 0;
    SimpleFc = 0;
  }
  // The input screen's on-site storage takes the zone's infiltration from here.
  SimpleInfilZoneQ = SimpleInfilTotal;
  // On site the condition 2 screen is passed over and the general input screen follows directly.
  LeaveSimpleScreen(*this, true, 0, OnSite() ? "Gkaninp" : "Gkaninpoff");
}

}  // namespace tools
