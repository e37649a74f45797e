/*
 * Lays out and runs the screen on which the outlet facilities of the current stage and column are
 * entered, one grid row for each facility slot and one trial section (case) at a time. The pond
 * arrays hold the values and the grid is a view of them: Hyoji copies a case from the arrays into
 * the cells, while typed or pasted text must pass CellRefusal before the engine stores it.
 * OutletScreenCase says which case the grid shows, so it has to be set before Hyoji is called. The
 * constructor places the controls and wires their handlers; Form_Load then adapts the layout to
 * the kind of pond, fills in defaults and makes the first display. Next opens the following screen
 * once the engine's check has passed.
 */
#include "ui/pond/horyusisetu.h"

#include <algorithm>
#include <string>

#include "platform/forms/common_icon.h"
#include "ui/common/grid_row_buttons.h"
#include "ui/common/screen_types.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "engine/outlet_facilities.h"
#include "model/grid_clipboard_text.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "print/forms/grid_cell_editor.h"
#include "ui/facilities/horyusisetu_disp.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/pond/input_screen_parts.h"

namespace ui {

using namespace model;
using print::FormatNumberPadded;

namespace {

// One row more than the ten facilities allowed, because Hyoji fills rows 0 up to and including the
// count: a count of 10 uses rows 0 to 10.
constexpr Integer kGridRows = 11;
constexpr Integer kGridCols = 10;
// The widths add up to 9220, which fits the grid's 9300. The headings above the grid are placed
// from the same numbers through ColumnLeft, so a change here moves both together.
constexpr Long kColWidth[kGridCols] = {465, 945, 2145, 400, 775, 960, 1050, 820, 820, 840};
// One mask serves both for showing a value and for judging what is typed into its column. Columns
// 0 and 2 have none: they hold the row number and the free-text name.
constexpr const char* kColMask[kGridCols] = {"", "###0.000", "", "0", "#0.000", "###0.000", "#0.000000",
                                             "#0.000", "###0.0", "#0.000"};
constexpr Single kGridLeft = 1200, kGridTop = 4440;
const Long kGreen = vb::RGB(0, 255, 0);
const Long kWhite = vb::RGB(255, 255, 255);

// S and C read the shared selection afresh at each call, so handlers wired once in the constructor
// still act on the pond that is current when they run.
long S() { return CurrentStage; }
long C() { return CurrentColumn; }

// Facilities in use, bounded to the ten slots a refused count may pass.
Integer FacilityRows() { return std::clamp<Integer>(PondOutletCount(S(), C()), 0, engine::kOutletFacilityLimit); }
// Held to 0-5 because the result bounds loops over the five entries of caseLabels_. Zero is a
// normal value: Option2_Click stores it when the pond has no outlets.
Integer CaseCount() { return std::clamp<Integer>(PondCaseCount(S(), C()), 0, 5); }

// Adds the widths of the columns before col to the grid's left edge: column 3 starts at 1200 + 465
// + 945 + 2145 = 4755. Passing 10 gives the right edge of the last column, 10420, which the long
// captions use for their width.
Single ColumnLeft(int col) {
  Single x = kGridLeft;
  for (int i = 0; i < col; ++i) x += static_cast<Single>(kColWidth[i]);
  return x;
}

// The text of a cell from the data: slot j, case k.
vb::String CellText(Integer j, Integer k, int col) {
  // The indices are one-based in both j and k, and the arrays are read directly, so the caller
  // must pass a slot and a case that exist. A column outside 1-9 gives an empty text.
  const long s = S(), c = C();
  switch (col) {
    case 1: return FormatNumberPadded(PondSillHeight(s, c, j), kColMask[1]);
    case 2: return PondFacilityName(s, c, j, k);
    case 3: return FormatNumberPadded(PondOutletType(s, c, j, k), kColMask[3]);
    case 4: return FormatNumberPadded(PondOutletWidth(s, c, j, k), kColMask[4]);
    case 5: return FormatNumberPadded(PondOutletHeight(s, c, j, k), kColMask[5]);
    case 6: return FormatNumberPadded(PondFacilityCoef(s, c, j, k), kColMask[6]);
    case 7: return FormatNumberPadded(PondOutletC2(s, c, j, k), kColMask[7]);
    case 8: return FormatNumberPadded(PondOutletLength(s, c, j, k), kColMask[8]);
    case 9: return FormatNumberPadded(PondOutletSlope(s, c, j, k), kColMask[9]);
    default: return {};
  }
}

// An empty name of a later case takes the name of the same slot in the case before.
void InheritName(Integer j, Integer k) {
  // This is a reference, so the inherited name is written into the pond arrays and not just shown.
  // It looks back one case only: if case 2 is empty too, case 3 stays empty. Case 1 has nothing
  // before it and is left alone.
  vb::String& name = PondFacilityName(S(), C(), j, k);
  if (name.empty() && k >= 2) name = PondFacilityName(S(), C(), j, k - 1);
}

// Drops the findings of an earlier input check. Hyoji calls this on every redraw, so old error
// marks do not outlive a change of the case or of the table.
void ClearCheckMarks() {
  for (long k = 1; k <= 5; ++k) CaseIncompleteList(k) = "";
  OutletCheckSummary = "";
  OutletSillOrderError = OutletShapeError = OutletWidthError = OutletHeightError = 0;
  OutletCoefError = OutletC2Error = OutletLengthError = OutletSlopeError = 0;
}

}  // namespace

// Sets what is the same for both kinds of pond and wires the handlers; anything that depends on
// the pond's data waits for Form_Load. The positions given here are those of the ordinary pond,
// and Form_Load moves some of them for the lateral one.
HoryusisetuForm::HoryusisetuForm() : vb::Form("horyusisetu"), ui::FootButtonsWithEditMenu(static_cast<vb::Form&>(*this)) {
  SetCaption("放流施設諸元の入力");
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(13140, 9300);
  // The array maps case n to element n - 1. It must be filled before PlaceSectionLabels and the
  // click wiring below, which go through it.
  caseLabels_[0] = &Label7;
  caseLabels_[1] = &Label8;
  caseLabels_[2] = &Label9;
  caseLabels_[3] = &Label10;
  caseLabels_[4] = &Label11;

  Label1.SetCaption("放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力");
  Label1.SetBackColor(vb::RGB(128, 255, 128));
  PlaceScreenTitle(Label1, 240, 240, 6600);
  Label2.Move(1080, 1560, 3300, 300);
  Text3.Move(4440, 1520, 600, 330);
  Label3.SetCaption("２．放流施設断面仮定数(1～5)");
  Label3.Move(1080, 1920, 3300, 300);
  Combo1.Move(4440, 1880, 800, 330);
  Label4.SetCaption("３．放流計算ピッチ");
  Label4.Move(1080, 2280, 2000, 300);
  Label5.SetCaption("池の規模大(ｵﾌｻｲﾄ貯留､池１万m3以上) = 0.1");
  Label5.Move(1320, 2580, 4400, 300);
  Label6.SetCaption("池の規模小(ｵﾝｻｲﾄ貯留､池１万m3以下) = 0.01");
  Label6.Move(1320, 2880, 4400, 300);
  Text5.Move(4440, 2240, 800, 330);
  Text4.Move(5300, 1880, 500, 330);
  Label35.SetCaption("放流施設");
  Label35.SetToolTipText("放流地点は堰下流端");
  Label35.Move(720, 1200, 840, 300);
  Frame2.Move(1560, 1080, 2400, 480);
  Frame2.SetBorderStyle(0);
  Option1.SetCaption("あり");
  Option1.Move(60, 60, 900, 330);
  Option2.SetCaption("なし");
  Option2.Move(1080, 60, 900, 330);

  Frame8.Move(9480, 840, 3360, 2415);
  Label57.SetCaption("河川水位の影響考慮");
  Label57.Move(120, 240, 2200, 300);
  Frame7.Move(240, 480, 2400, 360);
  Frame7.SetBorderStyle(0);
  Option7.SetCaption("有");
  Option7.Move(60, 0, 800, 330);
  Option8.SetCaption("無");
  Option8.Move(1000, 0, 800, 330);
  // The second argument is the first index in the shared control arrays. A sketch takes six labels
  // and five lines, so the first uses labels 1-6 and the second starts clear of it at 7.
  BuildSketch(Frame4, 1, true);
  BuildSketch(Frame9, 7, false);

  List1.Move(6000, 840, 3300, 2000);
  List1.SetToolTipText("番号のある所をクリックすると、施設や入力項目の詳細が確認できます");

  Frame1.SetCaption("三重県技術基準(放流口が圧力水状態時の流量公式)対応");
  Frame1.Move(5160, 7680, 5240, 940);
  Label49.SetCaption("圧力水状態時");
  Label49.Move(120, 240, 1300, 240);
  Label46.SetCaption(" C1=9.0：｢hi/aによりC1が変化｣");
  Label46.Move(1440, 240, 3700, 240);
  Label48.SetCaption(" C1=9.9：｢C1=0.85固定｣");
  Label48.Move(1440, 460, 3700, 240);
  Label50.SetCaption("開水路状態時    C1=0.6固定");
  Label50.Move(120, 680, 4000, 240);
  Frame18.SetCaption("円形オリフィス使用時の計算");
  Frame18.Move(10620, 6120, 2400, 720);
  Label54.SetCaption("矩形断面に換算して計算");
  Label54.Move(120, 320, 2200, 300);

  // Case labels over the name column; the chosen one is green.
  Label12.SetCaption("仮定断面");
  Label12.SetBackColor(vb::RGB(255, 255, 192));
  Label12.SetAlignment(vb::vbCenter);
  Label12.Move(kGridLeft, 3360, 1100, 280);
  PlaceSectionLabels(caseLabels_, kGridLeft + 1200, 3330);
  // n is captured by value, so each label keeps its own case number after the loop has ended.
  for (Integer n = 1; n <= 5; ++n) caseLabels_[n - 1]->Click = [this, n] { ChooseCase(n); };
  Label43.SetBackColor(kGreen);
  Label43.SetBorderStyle(1);
  Label43.Move(6000, 2940, 360, 240);
  Label44.SetCaption("部分を必入力");
  Label44.Move(6420, 2940, 1500, 260);
  Label26.SetCaption(
      "仮定断面　施設（１．矩形　２．円形　３．浸透(-定量差引ﾓﾃﾞﾙ)　      ４．ﾎﾞﾝﾌﾟ　5．浸透ﾄﾚﾝﾁ(貯留浸透ﾓﾃﾞﾙ)　６．穴無底 ７．台形）");
  Label26.SetWordWrap(true);
  Label26.Move(ColumnLeft(3), 3300, ColumnLeft(10) - ColumnLeft(3), 800);
  Label53.SetCaption("仮定断面　施設（１．矩形　２．円形　４．ﾎﾞﾝﾌﾟ　６．穴無底）");
  Label53.SetWordWrap(true);
  Label53.Move(ColumnLeft(3), 3540, ColumnLeft(10) - ColumnLeft(3), 560);
  Label47.SetCaption("※形状5(浸透ﾄﾚﾝﾁ)の場合は、敷高以下に条件の大きさのﾄﾚﾝﾁを自動的にセットします。");
  Label47.Move(kGridLeft, 7380, 9200, 260);

  // Headings of columns 0-2 (three lines), then the line of columns 3-9.
  struct Heading {
    // The flag green marks a heading that depends on the facility's shape. Several headings share
    // one column and lie on top of each other there, so just one per column should be visible at a
    // time.
    vb::Label* label;
    int col;
    const char* caption;
    bool green;
  };
  const Heading headings[] = {
      {&Label27, 3, " 形", true},       {&Label28, 4, "幅・径", false},   {&Label29, 5, "高さ", false},
      {&Label30, 6, "C1･Qo", false},    {&Label31, 7, "C2･a", false},     {&Label32, 8, "全長Lm", false},
      {&Label33, 9, "空隙率", false},   {&Label13, 4, "幅", true},        {&Label14, 4, "径", true},
      {&Label38, 4, "幅(内)", true},    {&Label19, 5, "高さ", true},      {&Label22, 5, "Wm", true},
      {&Label45, 5, "停止敷高", true},  {&Label39, 5, "高(内)", true},    {&Label15, 6, "C1", true},
      {&Label16, 6, "Qo", true},        {&Label40, 6, "C1", true},        {&Label17, 7, "C2", true},
      {&Label18, 7, "a", true},         {&Label41, 7, "C2", true},        {&Label20, 8, "全長Lm", true},
      {&Label21, 9, " 空隙率 ", true},  {&Label42, 9, "高(後)", true},    {&Label51, 9, "法勾配", false},
      {&Label52, 9, "m2", true},
  };
  for (const Heading& h : headings) {
    h.label->SetCaption(h.caption);
    h.label->SetAlignment(vb::vbCenter);
    h.label->SetBorderStyle(1);
    if (h.green) h.label->SetBackColor(kGreen);
    h.label->Move(ColumnLeft(h.col), 4110, static_cast<Single>(kColWidth[h.col]), 330);
    // The screen starts with the general white headings; green ones stay hidden until
    // ShowShapeHeadings picks them. Column 3 is the exception, since its single heading holds for
    // every shape.
    h.label->SetVisible(h.col == 3 || !h.green);
  }
  // This heading is not green, so the loop above has just shown it on top of Label33, which sits
  // in the same column 9.
  Label51.SetVisible(false);
  Label23.SetCaption("         No");
  Label23.SetWordWrap(true);
  Label23.SetBorderStyle(1);
  Label23.Move(ColumnLeft(0), 3720, static_cast<Single>(kColWidth[0]), 720);
  Label24.SetCaption("敷高(m)　ﾎﾟﾝﾌﾟGO　同敷高可");
  Label24.SetWordWrap(true);
  Label24.SetBorderStyle(1);
  Label24.SetBackColor(kGreen);
  Label24.Move(ColumnLeft(1), 3720, static_cast<Single>(kColWidth[1]), 720);
  Label25.SetCaption("　　 　　　　　　　　　　　　　　　　放流施設　　　　 　　(最下段から入力)");
  Label25.SetWordWrap(true);
  Label25.SetBorderStyle(1);
  Label25.Move(ColumnLeft(2), 3720, static_cast<Single>(kColWidth[2]), 720);

  fa.Move(kGridLeft, kGridTop, 9300, 2900);  // all eleven rows and ten columns without scrolling
  Text.SetVisible(false);
  Text1.SetVisible(false);
  Text2.SetVisible(false);

  Command3.SetCaption("呑口断面概略計算");
  Command3.Move(kGridLeft, 7680, 2200, 420);
  Label34.Move(3480, 7740, 1500, 300);
  Label36.Move(3480, 8010, 1500, 300);
  Command5.SetCaption("浸透量計算 (m3/s)");
  Command5.Move(kGridLeft, 8160, 2200, 420);
  Label37.Move(3480, 8220, 1500, 300);
  CaptionRowCommands(Command8, Command9, Command10);
  Command8.Move(10620, kGridTop, 1400, 420);
  Command9.Move(10620, kGridTop + 480, 1400, 420);
  Command10.Move(10620, kGridTop + 960, 1400, 420);

  PlaceNavigationButtons(Command1, Command4, Command2, Command20, Command21, {240, 1740, 3240, 9900, 11400}, 8640);
  LoadGridEditMenu(mnuEdit, mniED, editMenuChoice_);

  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  // The answer is stored as 1 for yes and 2 for no, and it also selects the sketch: Frame4 has the
  // channel water above the outlet, Frame9 below it. Zero means not yet answered; see
  // Option1_Click.
  Option7.Click = [this] {
    PondDischargeToChannel(S(), C()) = 1;
    Frame4.SetVisible(true);
    Frame9.SetVisible(false);
  };
  Option8.Click = [this] {
    PondDischargeToChannel(S(), C()) = 2;
    Frame4.SetVisible(false);
    Frame9.SetVisible(true);
  };
  Option1.MouseUp = [this](Integer, Integer, Single, Single) { Text3.SetFocus(); };
  for (vb::OptionButton* o : {&Option2, &Option7, &Option8})
    o->MouseUp = [this](Integer, Integer, Single, Single) { Command21.SetFocus(); };
  List1.Click = [this] {
    const Integer p = List1.ListIndex();
    // The bounds follow the order in which Form_Load fills the list. Position 0 is the heading,
    // and position 1 is blank unless an ordinary pond has FujiOutletCriterion set. The shapes then
    // run from 2 to 5 for the lateral pond and from 2 to 8 otherwise.
    const Integer first = Lateral() || FujiOutletCriterion == 0 ? 2 : 1;
    const Integer last = Lateral() ? 5 : 8;
    if (p < first || p > last) return;
    // The tag is the position in the list, not the shape number printed in the item. Position 4,
    // for example, is the pump in the lateral list but infiltration in the ordinary one.
    HelpTag = std::to_string(p);
    // The help window picks its panel from its Tag at every activation.
    if (HoryusisetuDisp.Loaded() && HoryusisetuDisp->Visible()) HoryusisetuDisp->SetVisible(false);
    HoryusisetuDisp->SetTag(HelpTag);
    ui::ShowScreen("horyusisetuDisp");
  };
  Combo1.Click = [this] {
    // The list index starts at 0 and the count at 1. The screen goes back to case 1 because the
    // case shown before may lie beyond the new count.
    PondCaseCount(S(), C()) = static_cast<Integer>(Combo1.ListIndex() + 1);
    OutletScreenCase = 1;
    // Hyoji only turns the labels of the other cases white, so the label of the chosen case has to
    // be made green separately.
    Label7.SetBackColor(kGreen);
    Hyoji(1);
    ShowSectionLabels(caseLabels_, CaseCount(), Lateral());
  };
  EnterMovesFocus(Combo1, fa);
  WireCountField();

  print::GridCellEditing editing;
  editing.committed = [this](Long row, Long col, bool leavingCell) { return Commit(row, col, leavingCell); };
  // Enter moves along the row, then to the next row's sill; not past the row above the last.
  editing.nextCell = [this] {
    // Enter in column 9 of row 8 moves to column 1 of row 9; in column 9 of row 9 the cursor stays
    // where it is.
    if (fa.Col() < 9) {
      fa.SetCol(fa.Col() + 1);
    } else if (fa.Row() <= 8) {
      fa.SetRow(fa.Row() + 1);
      fa.SetCol(1);
    }
  };
  editing.defaultWhenEmpty = [](Long, Long col) { return col == 2; };  // the name of the case before
  print::WireGridCellEditor(fa, Text, editing);
  auto setCursorRow = [this] {
    const Integer r = static_cast<Integer>(fa.Row());
    // Turns the zero-based grid row into a one-based number while it is within the count. With a
    // count of 3, row 0 gives 1 and row 2 gives 3; row 3, just past the last facility, also gives
    // 3.
    GridCurrentRow = r + 1 <= PondOutletCount(S(), C()) ? r + 1 : r;
  };
  // Keeps the handler that WireGridCellEditor has installed, so this must come after that call.
  // The wrapper below records the cursor row first and then lets the editor open; replacing the
  // handler outright would stop typing from opening a cell.
  auto openOnKey = fa.KeyPress;
  fa.KeyPress = [setCursorRow, openOnKey](Integer& key) {
    setCursorRow();
    openOnKey(key);
  };
  fa.MouseUp = [setCursorRow](Integer, Integer, Single, Single) { setCursorRow(); };
  fa.MouseDown = [this](Integer button, Integer, Single, Single) { fa_MouseDown(button); };

  Command21.Click = [this] { Next(); };
  Command20.Click = [this] { LeaveScreen(*this, OutletPreviousScreenName()); };
  WireStartFinishMenuButtons(*this, Command1, Command2, Command4);
  Command3.Click = [this] {
    // The tool's defaults are filled before the screen is left. The codes 4 and 7 given to
    // LeaveForTool are the ones Form_Load looks for in ToolCallerCode to show the matching result.
    engine::FillInletToolDefaults();
    LeaveForTool(*this, 4, "Oorfis");
  };
  Command5.Click = [this] { LeaveForTool(*this, 7, "Ssintoshurui"); };
  Command8.Click = [this] { InsertDelete(1, 0); };
  Command9.Click = [this] { InsertDelete(0, 1); };
  Command10.Click = [this] {
    engine::ClearOutletFacilities();
    for (Long r = 0; r < kGridRows; ++r)
      for (Long col = 0; col < kGridCols; ++col) fa.SetTextMatrix(r, col, "");
    // The clearing loop has also wiped column 0, so the row numbers are written again.
    for (Long r = 0; r < kGridRows; ++r) fa.SetTextArray(print::GridCellIndex(fa, r, 0), std::to_string(r + 1));
    fa.SetRow(0);
    fa.SetCol(1);
    fa.SetFocus();
  };
}

// A sketch of the channel beside the weir and the pond draining through its orifice; with the
// river level the channel's water stands over the outlet.
void HoryusisetuForm::BuildSketch(vb::Frame& frame, int first, bool riverLevel) {
  frame.Move(120, 840, 3120, 1500);
  const struct {
    const char* caption;
    Single x, y, w;
  } labels[6] = {{"河道", 120, 120, 500}, {"←", 300, 1140, 300},  {"堰", 880, 120, 300},
                 {"遊水池", 1800, 120, 800}, {"湛水", 1800, 600, 600}, {"ｵﾘﾌｨｽ", 420, 780, 660}};
  for (int i = 0; i < 6; ++i) {
    vb::Label& l = Label58.Load(first + i, frame);
    l.SetCaption(labels[i].caption);
    l.SetBackStyle(0);
    l.Move(labels[i].x, labels[i].y, labels[i].w, 260);
  }
  // Vertical positions grow downward. The orifice line lies at 1080, so channel water at 900
  // stands above it and at 1260 below it.
  const struct {
    Single x1, y1, x2, y2;
    Long color;
  } lines[5] = {
      {60, 1380, 3060, 1380, vb::RGB(0, 0, 0)},            // ground
      {1080, 420, 1080, 1380, vb::RGB(0, 0, 0)},           // weir and pond wall
      {1080, 560, 3060, 560, vb::RGB(0, 0, 255)},          // pond water
      {420, 1080, 1080, 1080, vb::RGB(255, 0, 0)},         // orifice into the channel
      {60, riverLevel ? 900.0F : 1260.0F, 1080, riverLevel ? 900.0F : 1260.0F, vb::RGB(0, 0, 255)},  // channel water
  };
  for (int i = 0; i < 5; ++i) {
    vb::Line& line = Line1.Load(first + i, frame);
    line.SetPoints(lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2);
    line.SetBorderColor(lines[i].color);
    line.SetVisible(true);
  }
}

bool HoryusisetuForm::Lateral() const { return engine::IsLateralPond(); }

// Rebuilds the screen from the stored data. The order matters: counts and default values are
// settled first, then OutletScreenCase is set to 1, and only then does Hyoji copy the case into
// the grid.
void HoryusisetuForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  SetCaption(WindowCaption);
  Text1.SetVisible(false);
  Text2.SetVisible(false);
  Text3.SetMaxLength(2);
  Text5.SetMaxLength(6);
  Frame8.SetHeight(2415);
  CircularOrifice = 1;
  editMenuChoice_ = 0;
  const bool lateral = Lateral();
  const long s = S(), c = C();
  // The list must start empty, because the click handler of List1 identifies an item by its
  // position.
  List1.Clear();
  if (lateral) {
    Frame4.SetTop(840);
    Frame9.SetTop(840);
    Frame8.Move(9480, 840);
    // The lateral pond has a single section, so the case selector is hidden and the facility count
    // takes the place it had. The freed line above holds the yes/no question on whether there are
    // outlets.
    Label2.SetCaption("放流施設数(1～10､含同敷高施設)");
    Label2.Move(1080, 1920);
    Text3.Move(4440, 1880);
    Label3.SetVisible(false);
    Combo1.SetVisible(false);
    Label12.SetVisible(false);
    Label35.SetVisible(true);
    Frame2.SetVisible(true);
    Label35.Move(720, 1200);
    Frame2.Move(1560, 1080);
    Label26.SetVisible(false);
    Label53.SetVisible(true);
    Command5.SetVisible(false);
    Label37.SetVisible(false);
    Label47.SetVisible(false);
    for (const char* item : {"施設の詳細説明(クリック)", "", "１．矩形オリフィス", "２．円形オリフィス", "４．ポンプ",
                             "６．穴無底(施設のない池底)"})
      List1.AddItem(item);
  } else {
    Frame8.SetVisible(false);
    Label2.SetCaption("１．放流施設数(1～10､含同敷高施設)");
    Label2.Move(1080, 1560);
    Text3.Move(4440, 1520);
    Label3.SetVisible(true);
    Combo1.SetVisible(true);
    Label3.Move(1080, 1920);
    Combo1.Move(4440, 1880);
    Label35.SetVisible(false);
    Frame2.SetVisible(false);
    // The yes/no question is not put for an ordinary pond, so its answer is kept at 0 instead of 1
    // or 2.
    PondHasOutlets(s, c) = 0;
    Label26.SetVisible(true);
    Label53.SetVisible(false);
    List1.AddItem("施設の詳細説明(クリック)");
    // A blank item is added when the criterion is off, so that the shapes start at position 2
    // either way.
    List1.AddItem(FujiOutletCriterion != 0 ? "０．雨降後のｵﾘﾌｨｽ高変更(富士市)" : "");
    for (const char* item : {"１．矩形オリフィス", "２．円形オリフィス", "３．浸透(一定量差引モデル)", "４．ポンプ",
                             "５．浸透トレンチ(貯留浸透モデル)", "６．穴無底(施設のない池底)", "７．台形オリフィス(洪水吐のみ)"})
      List1.AddItem(item);
  }
  Command20.SetCaption("前画面");
  Command21.SetVisible(true);
  Command1.SetVisible(true);
  Command2.SetVisible(false);
  Frame1.SetVisible(MieFlowFormula == 1);
  for (vb::Control* hidden : std::initializer_list<vb::Control*>{&Label4, &Label5, &Label6, &Text5, &Text4})
    hidden->SetVisible(false);

  // The result of the tool this screen opened, shown once.
  Label34.SetVisible(false);
  Label36.SetVisible(false);
  Label37.SetVisible(false);
  if (ToolCallerCode == 4) {
    Label34.SetVisible(true);
    // Shape 1 is reported with two measures, height and width. Any other shape is reported by one
    // diameter, taken from OrificeHeight, and the second label stays hidden.
    if (OrificeShape == 1) {
      Label34.SetCaption(FormatNumberPadded(OrificeHeight, "#0.000") + "縦");
      Label36.SetCaption(FormatNumberPadded(OrificeWidth, "#0.000") + "横");
      Label36.SetVisible(true);
    } else {
      Label34.SetCaption(FormatNumberPadded(OrificeHeight, "##0.000") + "φ");
    }
  } else if (ToolCallerCode == 7) {
    Label37.SetCaption(FormatNumberPadded(InfilDesignQ, "###0.000"));
    Label37.SetVisible(true);
  }
  // The code is used up here; left standing, it would bring the tool's result back at the next
  // load.
  ToolCallerCode = 0;

  ClearCheckMarks();
  for (vb::Label* l : caseLabels_) l->SetVisible(false);
  fa.Clear();
  fa.SetCols(kGridCols);
  fa.SetRows(kGridRows);
  // There is no heading row in the grid: row 0 already holds a facility, and the headings are
  // separate labels above. Column 0 is fixed, which is what keeps the row numbers out of the
  // clipboard commands.
  fa.SetFixedRows(0);
  fa.SetFixedCols(1);
  for (int col = 0; col < kGridCols; ++col) fa.SetColWidth(col, kColWidth[col]);
  for (Long r = fa.FixedRows(); r <= fa.Rows() - 1; ++r)
    fa.SetTextArray(print::GridCellIndex(fa, r, 0), std::to_string(r + 1));

  LoadOutletCounts(lateral, Option1, Option2);
  for (Integer j = 1; j <= 11; ++j)
    for (Integer k = 1; k <= 5; ++k) {
      // A reference, so the default type is stored and decides the test that follows. An all-zero
      // slot becomes type 1 with the default C1 and a C2 of 1.8. With FujiOutletCriterion at 1 a
      // type of 0 is kept, yet it still gets both coefficients, being below 3.
      Integer& type = PondOutletType(s, c, j, k);
      if (type == 0 && FujiOutletCriterion != 1) type = 1;
      if (type < 3) {
        if (PondFacilityCoef(s, c, j, k) == 0) PondFacilityCoef(s, c, j, k) = engine::kDefaultC1;
        if (PondOutletC2(s, c, j, k) == 0) PondOutletC2(s, c, j, k) = 1.8F;
      }
    }
  DefaultSpillwaySizes(CaseCount());
  print::ShowFieldValue(Text3, PondOutletCount(s, c), "#0");
  if (!lateral) {
    LoadCaseCountList(Combo1);
    for (Integer k = 0; k < CaseCount(); ++k) caseLabels_[k]->SetVisible(true);
  }
  SetKeyPreview(true);
  engine::SetDefaultFacilityNames(1);
  OutletScreenCase = 1;
  ClearCheckMarks();
  Label7.SetBackColor(kGreen);
  Hyoji(1);
  for (vb::Label* l : {&Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19, &Label20, &Label21, &Label22})
    l->SetVisible(false);
  fa.SetRow(0);
  fa.SetCol(1);
  // One running counter leaves no gaps when controls are skipped: the grid gets index 3 for the
  // lateral pond (two options and the count before it) and 2 for the ordinary one (count and case
  // list).
  Integer tab = 0;
  if (lateral)
    for (vb::Control* t : std::initializer_list<vb::Control*>{&Option1, &Option2}) t->SetTabIndex(tab++);
  Text3.SetTabIndex(tab++);
  if (!lateral) Combo1.SetTabIndex(tab++);
  for (vb::Control* t : std::initializer_list<vb::Control*>{&fa, &Option7, &Option8, &Command21, &Command20, &Command4,
                                                             &Command1, &Command2})
    t->SetTabIndex(tab++);
}

void HoryusisetuForm::Form_Activate() {
  // The height is set before centring, since the centred position depends on it.
  SetHeight(9720);
  vb::CenterForm(*this);
}

// Brings back what Option2_Click hides and gives the pond exactly one case, whatever count was
// stored before.
void HoryusisetuForm::Option1_Click() {
  const long s = S(), c = C();
  PondHasOutlets(s, c) = 1;
  for (vb::Control* shown : std::initializer_list<vb::Control*>{&List1, &Label2, &Text3, &fa, &Command3, &Command8,
                                                                 &Command9, &Command10, &Frame8})
    shown->SetVisible(true);
  PondCaseCount(s, c) = 1;
  Command5.SetVisible(false);
  // Only an unanswered river question gets the default of 1; a stored 2 is kept. Choosing no
  // outlets resets it to 0, so switching to none and back always returns to 1.
  if (PondDischargeToChannel(s, c) == 0) PondDischargeToChannel(s, c) = 1;
  if (PondDischargeToChannel(s, c) == 1)
    Option7.SetValue(true);
  else
    Option8.SetValue(true);
  Label47.SetVisible(false);
  // The general headings; each commit shows the headings of its shape.
  for (vb::Label* l : {&Label23, &Label24, &Label25, &Label27, &Label28, &Label29, &Label30, &Label31, &Label32, &Label33})
    l->SetVisible(true);
  Label53.SetVisible(true);
  Label26.SetVisible(false);
}

// Records that there are no outlets and hides the input. The facility values and their count are
// not touched here; only the case count and the river answer go to 0.
void HoryusisetuForm::Option2_Click() {
  const long s = S(), c = C();
  PondHasOutlets(s, c) = 2;
  PondCaseCount(s, c) = 0;
  PondDischargeToChannel(s, c) = 0;
  for (vb::Control* hidden : std::initializer_list<vb::Control*>{
           &List1, &Label2, &Text3, &fa, &Command3, &Command5, &Command8, &Command9, &Command10, &Frame8, &Label47,
           &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19, &Label20, &Label21, &Label22,
           &Label23, &Label24, &Label25, &Label26, &Label27, &Label28, &Label29, &Label30, &Label31, &Label32,
           &Label33, &Label34, &Label36, &Label37, &Label38, &Label39, &Label40, &Label41, &Label42, &Label43,
           &Label44, &Label45, &Label51, &Label52, &Label53})
    hidden->SetVisible(false);
}

// n is 1 to 5. The case is stored before Hyoji runs, which reads it to fill the grid and to turn
// the other labels white.
void HoryusisetuForm::ChooseCase(Integer n) {
  OutletScreenCase = n;
  caseLabels_[n - 1]->SetBackColor(kGreen);
  Hyoji(1);
  fa.SetFocus();
}

// Redraws the whole grid for the case in OutletScreenCase. With cursorFlag 1 the cursor goes to
// the first sill cell; with any other value it stays where it is and the grid takes the focus, as
// after an insertion or a paste.
void HoryusisetuForm::Hyoji(Integer cursorFlag) {
  engine::SetDefaultFacilityNames(1);
  for (Integer k = 1; k <= CaseCount(); ++k)
    if (k != OutletScreenCase) caseLabels_[k - 1]->SetBackColor(kWhite);
  const Integer n = FacilityRows(), k = OutletScreenCase;
  // The end is inclusive, so one row beyond the last facility is filled too. With 3 facilities
  // rows 0 to 3 show data and rows 4 to 10 are blanked; with 10 there is nothing left to blank.
  for (Integer r = 0; r <= n; ++r) {
    const Integer j = engine::OutletSlotOfRow(r);
    // Must come before the cells are written, because CellText reads the name that this may just
    // have filled in.
    InheritName(j, k);
    for (int col = 1; col <= 9; ++col) fa.SetTextMatrix(r, col, CellText(j, k, col));
  }
  for (Integer r = n + 1; r < kGridRows; ++r)
    for (int col = 1; col <= 9; ++col) fa.SetTextMatrix(r, col, "");
  ClearCheckMarks();
  if (cursorFlag == 1) {
    fa.SetRow(0);
    fa.SetCol(1);
  } else {
    fa.SetFocus();
  }
}

void HoryusisetuForm::InsertDelete(Integer insert, Integer remove) {
  // With insert at 1 the second argument is not looked at. A false result from the engine means
  // nothing was changed, so the grid is not redrawn and only gets the focus back.
  const bool changed = insert == 1 ? engine::InsertOutletSlot() : remove == 1 && engine::DeleteOutletSlot();
  if (!changed) {
    fa.SetFocus();
    return;
  }
  // The engine has changed the number of facilities, so the count field is refreshed along with
  // the grid.
  print::ShowFieldValue(Text3, PondOutletCount(S(), C()), "#0");
  Hyoji(0);
}

// Shows one heading for each of columns 4-9 to suit the shape. A shape outside 0-7 would index
// past the table, so it leaves the headings as they are.
void HoryusisetuForm::ShowShapeHeadings(Integer shape) {
  if (shape < 0 || shape > 7) return;
  vb::Label* const all[24] = {&Label28, &Label29, &Label30, &Label31, &Label32, &Label33, &Label13, &Label14,
                              &Label38, &Label19, &Label22, &Label45, &Label39, &Label15, &Label16, &Label40,
                              &Label17, &Label18, &Label41, &Label20, &Label21, &Label42, &Label51, &Label52};
  // Row index is the shape number, and the six entries stand for columns 4 to 9 in order. A label
  // used here must also be in the list above, or it would never be switched on or off.
  vb::Label* const byShape[8][6] = {
      {&Label38, &Label39, &Label40, &Label41, &Label32, &Label42}, {&Label13, &Label19, &Label15, &Label17, &Label32, &Label33},
      {&Label14, &Label29, &Label15, &Label17, &Label32, &Label33}, {&Label28, &Label22, &Label16, &Label18, &Label32, &Label33},
      {&Label28, &Label45, &Label16, &Label31, &Label32, &Label33}, {&Label13, &Label19, &Label16, &Label18, &Label20, &Label21},
      {&Label28, &Label29, &Label30, &Label31, &Label32, &Label33}, {&Label13, &Label19, &Label30, &Label17, &Label32, &Label52},
  };
  // std::find returns the end of the row when the label is not in it, and such a label is hidden.
  // For shape 5 the six labels from Label13 to Label21 in its row are shown and the other 18
  // hidden.
  for (vb::Label* l : all) l->SetVisible(std::find(byShape[shape], byShape[shape] + 6, l) != byShape[shape] + 6);
}

vb::String HoryusisetuForm::CellRefusal(Long col, const vb::String& text, bool leavingCell) const {
  // An empty result means the text is accepted. Names are free text, and the row number column is
  // passed as well since it has no rule.
  if (col < 1 || col > 9 || col == 2) return {};
  vb::Double v = 0;
  if (col == 3) {
    print::NumberRoom room;
    room.mask = kColMask[3];
    room.holds = print::NumberRoom::Holds::Integer;
    // Not a whole number is no shape either: the shape's message says which are.
    return engine::EnterOutletShape(print::NumberRefusal(text, room, v).empty() ? v : 1e9, leavingCell).refusal;
  }
  // A sill may lie below the datum.
  print::NumberRoom room;
  room.mask = kColMask[col];
  room.negative = col == 1;
  vb::String refusal = print::NumberRefusal(text, room, v);
  // The C1 rule is asked only when the text has already been read as a number that fits the mask;
  // otherwise v would not hold the entry.
  if (refusal.empty() && col == 6) refusal = engine::OutletC1Refusal(v);
  return refusal;
}

// Takes over a cell the editor has finished with; the text is read back from the grid. False tells
// the editor that the entry was refused, and in that case the pond arrays keep their old value.
bool HoryusisetuForm::Commit(Long row, Long col, bool leavingCell) {
  const Integer slot = engine::OutletSlotOfRow(static_cast<Integer>(row));
  const Integer k = OutletScreenCase;
  GridCurrentRow = slot;
  if (col < 1 || col > 9) return true;
  const vb::String text = fa.TextMatrix(row, col);
  const Integer r = static_cast<Integer>(row), cc = static_cast<Integer>(col);
  // A refused entry shows the value the cell had, which stays.
  if (const vb::String refusal = CellRefusal(col, text, leavingCell); !refusal.empty()) {
    fa.SetTextMatrix(row, col, CellText(slot, k, cc));
    RefuseInput(refusal);
    return false;
  }
  engine::ApplyOutletCommitDefaults();
  engine::StoreOutletGridText(r, cc, text);
  // Runs after the store, so a name that was just emptied in a later case is replaced by the one
  // from the case before.
  if (col == 2) InheritName(slot, k);
  // The cell is rewritten from the stored value, which gives it the column's format: 1.5 typed as
  // a width appears with three decimals.
  fa.SetTextMatrix(row, col, CellText(slot, k, cc));
  ShowShapeHeadings(PondOutletType(S(), C(), slot, k));
  return true;
}

// The handlers capture the entry description by copy, because the local one is gone when this
// method returns.
void HoryusisetuForm::WireCountField() {
  print::NumberEntry count;
  count.room.mask = "#0";
  count.room.holds = print::NumberRoom::Holds::Integer;
  count.room.quantity = "放流施設数は";
  count.stored = [this] { return static_cast<vb::Double>(PondOutletCount(S(), C())); };
  count.store = [](vb::Double v) { engine::SetOutletCount(static_cast<Integer>(v)); };
  // The mask alone would let 0 and 11 to 99 through; this rule narrows the count to 1 up to the
  // facility limit.
  count.rule = [](vb::Double v) {
    return v >= 1 && v <= engine::kOutletFacilityLimit ? vb::String() : vb::String(engine::kOutletCountMessage);
  };
  Text3.GotFocus = [this] {
    print::ShowFieldValue(Text3, PondOutletCount(S(), C()), "#0");
    SelectAllText(Text3);
  };
  Text3.KeyPress = SwallowEnter;
  Text3.KeyDown = [this, count](Integer& key, Integer) {
    // A refused count ends here, with grid and case unchanged. An accepted one has already been
    // stored by EnterNumber, so Hyoji below draws the new number of rows, starting from case 1.
    if (key != vb::vbKeyReturn || !print::EnterNumber(Text3, count)) return;
    Text3.SetAlignment(vb::vbRightJustify);
    key = 0;
    OutletScreenCase = 1;
    Label7.SetBackColor(kGreen);
    Hyoji(1);
    FocusAfterFacilityCount(
        [this] {
          fa.SetRow(0);
          fa.SetCol(1);
        },
        fa, Combo1, Command21);
  };
  Text3.LostFocus = [this, count] {
    // The result is not tested: the next line fills the field from the stored count either way, so
    // a refused entry does not remain on show.
    print::EnterNumber(Text3, count);
    print::ShowFieldValue(Text3, PondOutletCount(S(), C()), "#0");
  };
}

// The one way forward from this screen. A failed check keeps the user here even when it brings no
// message, and puts the focus on the count field.
void HoryusisetuForm::Next() {
  const engine::OutletCheckResult r = engine::CheckOutletInput();
  if (r.kind != engine::OutletCheckResult::Kind::Pass) {
    if (!r.message.empty()) RefuseInput(r.message);
    Text3.SetFocus();
    return;
  }
  SuppressFieldChecks = 0;
  LeaveForward(*this, "hfv");
}

// ---- clipboard ----

void HoryusisetuForm::fa_MouseDown(Integer button) {
  if (button != vb::vbRightButton) return;
  // The menu is handed three callbacks, and they take the column bounds before the row bounds.
  RunGridClipboardMenu(
      *this, fa, editMenuChoice_, [this](Long c1, Long c2, Long r1, Long r2) { CutOutletGridCells(c1, c2, r1, r2); },
      [this](Long c1, Long c2, Long r1, Long r2) { CopyOutletGridCells(c1, c2, r1, r2); },
      [this](Long c1, Long r1) { PasteOutletGridCells(c1, r1); });
}

void HoryusisetuForm::CopyOutletGridCells(Long c1, Long c2, Long r1, Long r2) {
  // A block that starts in the row number column is ignored as a whole, not trimmed.
  if (c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  CopyGridBlock(fa, c1, c2, r1, r2);
}

void HoryusisetuForm::CutOutletGridCells(Long c1, Long c2, Long r1, Long r2) {
  // The same test as in the copy method is needed here too: that one would merely return, and the
  // loop below would still clear cells that had never been copied.
  if (c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  // Copying comes first, since the loop then empties both the cells and the stored values behind
  // them.
  CopyOutletGridCells(c1, c2, r1, r2);
  for (Long r = r1; r <= r2; ++r)
    for (Long col = c1; col <= c2; ++col) {
      fa.SetTextMatrix(r, col, "");
      if (col >= 1 && col <= 9) engine::ClearOutletGridValue(static_cast<Integer>(r), static_cast<Integer>(col));
    }
  Hyoji(0);
}

void HoryusisetuForm::PasteOutletGridCells(Long c1, Long r1) {
  if (c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  const model::ClipboardBlock block = model::SplitClipboardBlock(vb::Clipboard.GetText());
  if (block.rows == 0) return;
  const Long lastRow = fa.Rows() - 1, lastCol = fa.Cols() - 1;
  // The block is cut off at the grid's edge. Five columns pasted at column 7 would reach 11, so c2
  // becomes 9 and only the first three fields of each line are used.
  const Long r2 = std::min<Long>(r1 + block.rows - 1, lastRow), c2 = std::min<Long>(c1 + block.cols - 1, lastCol);
  // Every field must be one its cell takes; else nothing of the block is.
  for (Long r = r1; r <= r2; ++r)
    for (Long col = c1; col <= c2; ++col)
      if (const vb::String refusal = CellRefusal(col, block.Field(col - c1 + 1, r - r1 + 1), true); !refusal.empty()) {
        RefuseInput(refusal);
        return;
      }
  // A second pass, entered only when the first found no refusal, so a bad field in the last line
  // cannot leave half a block stored. Field counts from 1 and takes the column first, hence the +
  // 1 on both offsets.
  for (Long r = r1; r <= r2; ++r)
    for (Long col = c1; col <= c2; ++col)
      engine::StoreOutletGridText(static_cast<Integer>(r), static_cast<Integer>(col), block.Field(col - c1 + 1, r - r1 + 1));
  fa.SetRow(r2);
  fa.SetCol(c2);
  // The pasted text went to the engine and not into the cells, so this redraw is what makes it
  // visible, in each column's format.
  Hyoji(0);
}

}  // namespace ui
