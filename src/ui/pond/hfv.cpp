/*
 * Runs the input screen for a pond's table of water level against area or volume, for the stage
 * and column currently chosen. What is typed into grid fa goes into the entered table; engine
 * calls derive the working table from it, which fb shows when sediment is considered. Table hides
 * which of the two is meant, so display, read-back and checks share one code path. The values live
 * in model arrays outside the form and the engine works on the same arrays, so an edit is stored
 * before a check or a rebuild is called. Next lets the engine judge the whole input before another
 * screen opens.
 */
#include "ui/pond/hfv.h"

#include <algorithm>
#include <functional>
#include <string>

#include "platform/forms/common_icon.h"
#include "ui/common/screen_types.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "engine/lateral_channel_tables.h"
#include "engine/level_volume_input.h"
#include "engine/level_volume_table.h"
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
#include "platform/forms/label_metrics.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "print/forms/grid_cell_editor.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/pond/input_screen_parts.h"

namespace ui {

using namespace model;
using print::FormatNumberPadded;

namespace {

// Data rows run from 1 to kRows; row 0 of both grids is the heading.
constexpr Long kRows = engine::kLevelTableGridRows;
// The masks serve for showing a value and, in ReadBack, for telling whether a cell still shows its
// stored value, so a column must use the same mask in both places.
constexpr const char* kLevelMask = "###0.000";
constexpr const char* kAreaMask = "######0.000";
constexpr const char* kVolumeMask = "#########0.000";
const Long kCyan = vb::RGB(0, 255, 255);

// Stage and column are read at each call, so handlers built in the constructor follow whichever
// pond is current when they run.
long S() { return CurrentStage; }
long C() { return CurrentColumn; }
// 1 is level and area, 2 is level and volume, as the two option handlers store it.
Integer Method() { return PondHvInputMethod(S(), C()); }
bool ByArea() { return Method() == 1; }
// Method 1 gives 3 data columns (level, area, volume), method 2 gives 2 (level, volume).
Long DataCols() { return 4 - Method(); }
Double LowestSill() { return PondSillHeight(S(), C(), 1); }

// One of the two tables: the entered one (fa) or the working one (fb).
struct Table {
  // Selects the arrays behind the accessors. They return references, so assigning through a const
  // Table changes the model itself.
  bool working;
  Double& Level(Long r) const { return (working ? PondWorkLevel : PondHfvLevel)(S(), C(), r); }
  Double& Area(Long r) const { return (working ? PondWorkArea : PondHfvArea)(S(), C(), r); }
  Double& Volume(Long r) const { return (working ? PondWorkVolume : PondHfvVolume)(S(), C(), r); }
  Integer& Rows() const { return (working ? PondHfvRecalcRows : PondHfvInputRows)(S(), C()); }
  // The value that decides whether a row counts: the area under method 1, the volume under method
  // 2.
  Double Second(Long r) const { return ByArea() ? Area(r) : Volume(r); }
  // A row after the first is computed from the level, area and volume of the row above, so rows
  // have to be worked downwards from 1. A changed level or area makes the volumes below it stale
  // until they are computed again.
  void RowVolume(Long r) const {
    Volume(r) = r == 1 ? engine::LevelTableRowVolume(1, Level(1), Area(1), 0, 0, 0)
                       : engine::LevelTableRowVolume(r, Level(r), Area(r), Level(r - 1), Area(r - 1), Volume(r - 1));
  }
};

// Rows up to the last one with an area (by area) or volume above 0; the count stays without one.
void Recount(const Table& t) {
  // Searching from the bottom lets a gap stay inside the table: areas 10, 0, 20 give a count of 3,
  // where ReadBack, which stops at the first zero after row 1, gives 1.
  for (Long r = kRows; r >= 1; --r)
    if (t.Second(r) > 0) {
      t.Rows() = static_cast<Integer>(r);
      return;
    }
}

// Writes rows 1 to the table's count into the grid, the volumes of a level-and-area table
// computed again row by row.
void FillRows(vb::FlexGrid& g, const Table& t) {
  // The clamp keeps a count outside the grid from running past its rows. Rows after n are not
  // touched here; Hdisp blanks them itself.
  const Long n = std::clamp<Long>(t.Rows(), 0, kRows);
  for (Long r = 1; r <= n; ++r) {
    g.SetTextMatrix(r, 1, FormatNumberPadded(t.Level(r), kLevelMask));
    if (ByArea()) {
      g.SetTextMatrix(r, 2, FormatNumberPadded(t.Area(r), kAreaMask));
      // Filling also stores: the fresh volume replaces the one in the table before it is shown.
      t.RowVolume(r);
      g.SetTextMatrix(r, 3, FormatNumberPadded(t.Volume(r), kVolumeMask));
    } else {
      g.SetTextMatrix(r, 2, FormatNumberPadded(t.Volume(r), kVolumeMask));
    }
  }
}

// The last row the grid shows a level or a second value in, at least the table's count: the table
// read back from the grid ends at its first row without an area, and the rows below it stay shown.
Long LastShownRow(vb::FlexGrid& g, const Table& t) {
  // The search can stop at the count, since rows up to it belong to the table anyway. With a count
  // of 3 and a level still showing in row 5, the result is 5.
  for (Long r = kRows; r > t.Rows(); --r)
    if (!vb::Trim(g.TextMatrix(r, 1)).empty() || !vb::Trim(g.TextMatrix(r, 2)).empty()) return r;
  return t.Rows();
}

// An empty lateral pond stands at its first level, which the weir must not see above its crest.
vb::String AboveCrestRefusal(Double firstLevel) {
  // An empty string means no objection, which is how the entry rules of this screen report a good
  // value.
  if (!IsLateralPond(S(), C()) || !engine::PondStandsAboveCrest(firstLevel, PondSideWeirCrestHeight(S(), C())))
    return {};
  return engine::HfvAboveCrestMessage();
}

}  // namespace

// Lays out the controls once and hooks up the events. Texts and visibility that depend on the pond
// follow in Form_Load and the option handlers.
HfvForm::HfvForm() : vb::Form("hfv") {
  SetCaption("水位・水面積・容量の入力");
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(13260, 9300);

  PlaceScreenTitle(Label1, 240, 120, 4455);
  Label2.SetCaption("１．入力方法");
  Label2.Move(240, 720, 1500, 280);
  Frame1.SetBorderStyle(0);
  Frame1.Move(1800, 660, 4200, 360);
  Option1.SetCaption("水位と水面積");
  Option1.Move(0, 0, 1900, 330);
  Option2.SetCaption("水位と容量");
  Option2.Move(2000, 0, 1800, 330);
  Label3.SetCaption("２．堆砂量･溜池量の考慮によ　　る水位容量曲線の再計算");
  Label3.SetWordWrap(true);
  Label3.Move(240, 1080, 2640, 420);
  Frame2.SetBorderStyle(0);
  Frame2.Move(3000, 1100, 2400, 360);
  Option3.SetCaption("あり");
  Option3.Move(0, 0, 900, 330);
  Option4.SetCaption("なし");
  Option4.Move(1000, 0, 900, 330);
  Label6.SetCaption("３．容量計算は、");
  Label6.Move(240, 1620, 1700, 280);
  Frame3.SetBorderStyle(0);
  Frame3.Move(1980, 1560, 4100, 360);
  Option5.SetCaption("入力した水位で");
  Option5.Move(0, 0, 1950, 330);
  Option6.SetCaption("任意のピッチで");
  Option6.Move(2040, 0, 1950, 330);
  Label14.SetCaption("計算水位ピッチ(m)=");
  Label14.Move(1980, 1980, 2000, 280);
  Text8.Move(4020, 1940, 800, 330);
  Label7.Move(240, 2400, 4500, 280);
  Text5.Move(4800, 2360, 1000, 330);
  Label18.SetWordWrap(true);
  Label29.SetCaption("(水位≧0)");
  Label29.Move(4800, 3420, 1200, 280);
  fa.Move(240, 3720, 5800, 4200);

  Label19.SetCaption("　再計算結果");
  Label19.Move(6240, 420, 2000, 280);
  fb.Move(6240, 720, 5800, 3600);
  Label4.SetCaption("ｵﾘﾌｨｽに通じる    の内面積(m )=");
  Label4.Move(6240, 4560, 2760, 280);
  Label12.SetCaption("桝");
  // The label lies over the gap left in Label4's caption, so its background has to be transparent.
  Label12.SetBackStyle(0);
  Label12.Move(6240 + 1110, 4560, 240, 280);
  Label24.SetCaption(" 0:   無");
  Label24.Move(6240, 4920, 1300, 280);
  Label25.SetCaption("桝");
  Label25.SetBackStyle(0);
  Label25.Move(6240 + 240, 4920, 240, 280);
  Text2.Move(8100, 4880, 1200, 330);
  Label5.SetCaption("  堆砂量･溜池量(m )=");
  Label5.Move(6240, 5400, 1860, 280);
  Text3.Move(8100, 5360, 1320, 330);
  for (vb::Control* tip : std::initializer_list<vb::Control*>{&Text2, &Label24, &Label25})
    tip->SetToolTipText("オリフィスが堆砂面の上の場合は０を入力");
  Label17.SetCaption("堆砂量考慮の場合とは");
  Label17.Move(9480, 4500, 2600, 280);
  BuildDiagrams();

  Label20.Move(6240, 6060, 2000, 280);
  Label22.Move(8280, 6060, 1100, 280);
  Label22.SetAlignment(vb::vbRightJustify);
  Label21.Move(6240, 6360, 2000, 280);
  Label23.Move(8280, 6360, 1100, 280);
  Label23.SetAlignment(vb::vbRightJustify);

  Command3.SetCaption("計画堆砂量計算m3");
  Command3.SetToolTipText("堆砂量の必要量を計算します");
  Command3.Move(6240, 6780, 2100, 420);
  Label34.Move(8400, 6840, 1200, 280);
  Label34.SetAlignment(vb::vbRightJustify);
  Command5.SetCaption("概略容量m3");
  Command5.SetToolTipText("簡便法による概略貯留量を計算します");
  Command5.Move(6240, 7260, 2100, 420);
  Label15.Move(8400, 7320, 1200, 280);
  Label15.SetAlignment(vb::vbRightJustify);
  Command6.SetCaption("H-F-Vの自動作成");
  Command6.SetToolTipText("概略容量から水位-水面積-容量を作成します(円柱形の調節池と仮定)");
  Command6.Move(9720, 7260, 2000, 420);
  Label16.SetCaption("池底=河川敷高にしています。最初の水位を池底に修正のこと");
  Label16.SetForeColor(vb::RGB(255, 0, 0));
  Label16.Move(6240, 7800, 6600, 280);

  Command8.SetCaption("一行追加");
  Command8.Move(240, 8040, 1200, 400);
  Command9.SetCaption("一行削除");
  Command9.Move(1500, 8040, 1200, 400);
  Command10.SetCaption("数値消去");
  Command10.SetToolTipText("データをすべて０にします。誤って必要なデータを消さないように！");
  Command10.Move(2760, 8040, 1200, 400);
  PlaceNavigationButtons(Command1, Command4, Command2, Command20, Command21, {4200, 5700, 7200, 10140, 11640}, 8640);
  LoadGridEditMenu(mnuEdit, mniED, editMenuChoice_);

  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  Option3.Click = [this] { Option3_Click(); };
  Option4.Click = [this] { Option4_Click(); };
  // Mode 1 computes at the levels entered and has no use for a pitch, so the pitch field goes.
  Option5.Click = [this] {
    PondVolumePitchMode(S(), C()) = 1;
    Label14.SetVisible(false);
    Text8.SetVisible(false);
  };
  // The pitch belongs to the level-and-area method; its choice is hidden under the other one.
  Option6.Click = [this] {
    PondVolumePitchMode(S(), C()) = 2;
    Label14.SetVisible(ByArea());
    Text8.SetVisible(ByArea());
  };
  // The focus moves on MouseUp and not in Click, so an option set by SetValue or the keyboard
  // leaves the focus where it is.
  auto toTable = [this](Integer, Integer, Single, Single) {
    fa.SetRow(1);
    fa.SetCol(1);
    fa.SetFocus();
  };
  Option1.MouseUp = toTable;
  Option2.MouseUp = toTable;
  Option3.MouseUp = [this](Integer, Integer, Single, Single) { Text2.SetFocus(); };
  Option4.MouseUp = [this](Integer, Integer, Single, Single) {
    if (!ByArea())
      Text5.SetFocus();
    else if (PondVolumePitchMode(S(), C()) == 1)
      Option5.SetFocus();
    else
      Option6.SetFocus();
  };
  Option5.MouseUp = [this](Integer, Integer, Single, Single) { Text5.SetFocus(); };
  Option6.MouseUp = [this](Integer, Integer, Single, Single) { Text8.SetFocus(); };

  // Both grids: Enter goes from the level to the second column, then to the next row's level.
  for (bool working : {false, true}) {
    vb::FlexGrid& g = working ? fb : fa;
    print::GridCellEditing editing;
    // Passes on which grid was edited. StoreCell also deals with a refused entry, so nothing is
    // checked here.
    editing.committed = [this, working](Long row, Long col, bool) { return StoreCell(working, row, col); };
    // The volume beside an area is the table's own.
    editing.editable = [](Long, Long col) { return col <= 2; };
    // On the last row there is no next level to go to, and the cursor stays in column 2.
    editing.nextCell = [&g] {
      if (g.Col() == 1)
        g.SetCol(2);
      else if (g.Col() == 2 && g.Row() < kRows)
        g.Select(g.Row() + 1, 1);
    };
    // Each grid has its own editor box: Text4 for fb, and Text for fa, which is the box Next looks
    // at for an entry still open.
    print::WireGridCellEditor(g, working ? Text4 : Text, editing);
    g.MouseDown = [this, &g](Integer button, Integer, Single, Single) { MouseDownOn(g, button); };
  }
  // The handler in place after the wiring loop is kept and called from the new one, so these lines
  // must stay below the loop. CursorRow is then set before the cell editor opens.
  auto openOnKey = fa.KeyPress;
  fa.KeyPress = [this, openOnKey](Integer& key) {
    CursorRow = static_cast<Integer>(fa.Row());
    openOnKey(key);
  };
  fa.MouseUp = [this](Integer, Integer, Single, Single) {
    CursorRow = static_cast<Integer>(fa.Row());
    // A click takes the grid's texts into the table and fixes its row count again.
    ReadBack(false);
  };
  fb.MouseUp = [this](Integer, Integer, Single, Single) { ReadBack(true); };
  fa.LostFocus = [this] {
    // The working table depends on the entered one, so it is rebuilt when the focus leaves fa.
    // Without sediment fb is hidden and the step is skipped.
    if (PondSedimentVolumeConsidered(S(), C()) == 1) ComputeVolumes();
  };
  WireFields();

  Command21.Click = [this] { Next(); };
  Command20.Click = [this] { LeaveScreen(*this, GuidelineInfiltration == 1 ? "horyusisetu" : "horyusisetuSinto"); };
  WireStartFinishMenuButtons(*this, Command1, Command2, Command4);
  Command8.Click = [this] { InsertDelete(1, 0); };
  Command9.Click = [this] { InsertDelete(0, 1); };
  Command10.Click = [this] {
    for (Long r = 1; r <= kRows; ++r)
      for (Long col = 1; col <= DataCols(); ++col) fa.SetTextMatrix(r, col, "");
    // Every row, also those below a count the grid's read-back cut short.
    const Table t{false};
    for (Long r = 1; r <= kRows; ++r) t.Level(r) = t.Area(r) = t.Volume(r) = 0;
    fa.Select(1, 1);
  };
  Command6.Click = [this] { AutoCreate(); };
  Command6.MouseUp = [this](Integer, Integer, Single, Single) { Command21.SetFocus(); };
  Command5.Click = [this] {
    CalcGroupKind = 2;
    CalcGroupSubKind = 0;
    engine::StartHfvSimpleTrip();
    LeaveForTool(*this, 9, "FileDialog");
    // A screen of the trip closed by its close box ends the trip without the way back here: the
    // screen comes back all the same, with the volume computed or 未計算.
    if (LevelVolumeToolCall == 9) {
      ToolCallerCode = 9;
      ui::ShowScreen("hfv");
    }
  };
  Command3.Click = [this] { LeaveForTool(*this, 5, "Ptaisashurui"); };
}

// Three sections of the pond with its sediment: ordinary (Frame6), and beside the channel with the
// river level over the outlet (Frame5) or below it (Frame10).
void HfvForm::BuildDiagrams() {
  struct Caption {
    vb::ControlArray<vb::Label>* array;
    int index;
    const char* text;
    Single x, y, w;
  };
  struct Stroke {
    vb::ControlArray<vb::Line>* array;
    int index;
    Single x1, y1, x2, y2;
    Long color;
  };
  const Long black = vb::RGB(0, 0, 0), red = vb::RGB(255, 0, 0), blue = vb::RGB(0, 0, 255), brown = vb::RGB(160, 96, 0);
  // frame.Left() is passed back in, so the left edge must be set before build is called; the top
  // and the size are common to the three frames.
  auto build = [](vb::Frame& frame, std::initializer_list<Caption> captions, std::initializer_list<Stroke> strokes) {
    frame.Move(frame.Left(), 4800, 3000, 2700);
    for (const Caption& c : captions) {
      // The three diagrams share these control arrays, so an index may be used once across all of
      // them. Form_Load hides single parts by index, such as Line7[1] and Label8[2], and a
      // renumbering here has to be matched there.
      vb::Label& l = c.array->Load(c.index, frame);
      l.SetCaption(c.text);
      l.SetBackStyle(0);
      l.Move(c.x, c.y, c.w, 260);
      l.SetVisible(true);
    }
    for (const Stroke& s : strokes) {
      vb::Line& line = s.array->Load(s.index, frame);
      line.SetPoints(s.x1, s.y1, s.x2, s.y2);
      line.SetBorderColor(s.color);
      line.SetVisible(true);
    }
  };
  // Heights grow downwards: the water line at 900 lies above the sediment line at 1800, and the
  // floor is at 2400.
  Frame6.SetLeft(9960);
  build(Frame6,
        {{&Label8, 1, "桝", 2220, 1500, 300}, {&Label9, 2, "ｵﾘﾌｨｽ", 2160, 2040, 760},
         {&Label10, 1, "堆砂･溜池", 600, 1980, 1300}, {&Label10, 2, "湛水", 900, 1020, 700}},
        {{&Line8, 1, 180, 600, 180, 2400, black},   {&Line8, 2, 180, 2400, 2580, 2400, black},
         {&Line8, 3, 2160, 1400, 2160, 2400, black}, {&Line8, 4, 2580, 1400, 2580, 2400, black},
         {&Line8, 5, 180, 1800, 2160, 1800, brown},  {&Line8, 6, 180, 900, 2580, 900, blue},
         {&Line7, 3, 2580, 2280, 2940, 2280, red},   {&Line10, 2, 2940, 2280, 2940, 2640, blue}});
  Frame5.SetLeft(9480);
  build(Frame5,
        {{&Label10, 3, "河道", 120, 300, 600}, {&Label10, 4, "←", 300, 1320, 300},
         {&Label10, 5, "遊水池", 1500, 300, 900}, {&Label10, 6, "湛水", 1500, 1020, 700},
         {&Label10, 7, "堆砂･溜池", 1320, 1980, 1300}, {&Label8, 3, "桝", 840, 1500, 300},
         {&Label9, 1, "ｵﾘﾌｨｽ", 60, 2040, 760}},
        {{&Line8, 7, 60, 2400, 2940, 2400, black},   {&Line8, 8, 1200, 600, 1200, 2400, black},
         {&Line8, 9, 780, 1400, 780, 2400, black},   {&Line8, 10, 1200, 1800, 2940, 1800, brown},
         {&Line8, 11, 1200, 900, 2940, 900, blue},   {&Line7, 1, 420, 2280, 780, 2280, red},
         {&Line10, 1, 60, 1200, 780, 1200, blue}});
  // Takes the same place as Frame5, since Option3_Click shows one or the other. Here the river
  // line at 2200 lies below the outlet stroke at 1700; in Frame5 it is at 1200, above the stroke
  // at 2280.
  Frame10.SetLeft(9480);
  build(Frame10,
        {{&Label10, 8, "河道", 120, 300, 600}, {&Label10, 9, "←", 300, 2040, 300},
         {&Label10, 10, "遊水池", 1500, 300, 900}, {&Label10, 11, "湛水", 1500, 1020, 700},
         {&Label10, 12, "堆砂･溜池", 1320, 1980, 1300}, {&Label8, 2, "桝", 840, 1200, 300},
         {&Label9, 4, "ｵﾘﾌｨｽ", 60, 1080, 760}},
        {{&Line8, 12, 60, 2400, 2940, 2400, black},  {&Line8, 13, 1200, 600, 1200, 2400, black},
         {&Line8, 14, 780, 1100, 780, 1800, black},  {&Line8, 15, 1200, 1800, 2940, 1800, brown},
         {&Line8, 16, 1200, 900, 2940, 900, blue},   {&Line7, 2, 420, 1700, 780, 1700, red},
         {&Line10, 4, 60, 2200, 780, 2200, blue}});
}

bool HfvForm::Lateral() const { return engine::IsLateralPond(); }

// Shapes a grid for the current method, so PondHvInputMethod must be stored before the call.
// Column 2 changes its meaning with the method, and column 3 exists by area alone.
void HfvForm::LayOutGrid(vb::FlexGrid& g) {
  const bool byArea = ByArea();
  g.SetCols(byArea ? 4 : 3);
  g.SetRows(kRows + 1);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetWidth(byArea ? 5800 : 4100);
  g.SetColWidth(0, 500);
  // The number column of 500 and three columns of 1700 make 5600 within a width of 5800; with two
  // columns it is 3900 within 4100.
  for (Long col = 1; col < g.Cols(); ++col) g.SetColWidth(col, 1700);
  g.SetTextMatrix(0, 0, "番号");
  g.SetTextMatrix(0, 1, "    水位(m)");
  g.SetTextMatrix(0, 2, byArea ? "   水面積(㎡)" : "   容量(m3)");
  if (byArea) {
    g.SetTextMatrix(0, 3, "   容量(m3)");
    // The tint covers the volume column, which is computed from level and area and is closed to
    // typing.
    g.Cell(vb::flexcpBackColor, 0, 3, kRows, 3) = kCyan;
  }
  for (Long r = 1; r <= kRows; ++r) g.SetTextArray(print::GridCellIndex(g, r, 0), std::to_string(r));
}

void HfvForm::FillEnteredGrid() { FillRows(fa, Table{false}); }

void HfvForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  SetCaption(WindowCaption);
  editMenuChoice_ = 0;
  CursorRow = 0;
  const bool lateral = Lateral();
  const long s = S(), c = C();
  // A lateral pond without outlets has no orifice to draw or to compare with the river, so those
  // parts of both river diagrams and the river bed level are hidden further down.
  const bool noOutlets = lateral && PondHasOutlets(s, c) != 1;
  if (lateral) {
    Label1.SetCaption("遊水池の水位・水面積・容量の入力");
    Label1.SetWidth(5535);
  } else {
    Label1.SetCaption("水位・水面積・容量の入力");
    Label1.SetWidth(4455);
  }
  Command6.SetVisible(false);
  Text2.SetMaxLength(9);
  Text3.SetMaxLength(12);
  Text5.SetMaxLength(8);
  Text8.SetMaxLength(6);
  // The raised 2 is placed by the caption text before it, which is why that text is repeated here;
  // it must be changed together with Label4's caption.
  vb::PlaceRaised(Label45, "2", Label4, "ｵﾘﾌｨｽに通じる    の内面積(m");
  vb::PlaceRaised(Label46, "3", Label5, "  堆砂量･溜池量(m");
  Command20.SetCaption("前画面");
  Command21.SetVisible(true);
  Command1.SetVisible(true);
  Label19.SetVisible(false);
  Command2.SetVisible(false);
  if (lateral) {
    Label18.SetCaption("*同じ水位の入力可能 *湛水容量は自動計算");
    Label18.Move(240, 3120, 4440, 495);
    Label21.SetCaption("堰敷高(m)=");
    Label20.SetCaption("河床の敷高(m)=");
    Label29.SetVisible(true);
    if (noOutlets) {
      for (vb::Control* part : std::initializer_list<vb::Control*>{&Line7[1], &Line10[1], &Label9[1], &Line7[2],
                                                                    &Line10[4], &Label9[4], &Label8[2]})
        part->SetVisible(false);
    }
    Frame6.SetVisible(false);
  } else {
    Label18.SetCaption("*同じ水位の入力可能 *湛水容量は自動計算  *最後の水位は洪水吐     敷高以上の天端高");
    Label18.Move(240, 2760, 4440, 855);
    Label21.SetCaption("洪水吐（ＨＷＬ）(m)=");
    Label20.SetCaption("最下施設の敷高(m)=");
    Label29.SetVisible(false);
    Frame5.SetVisible(false);
    Frame10.SetVisible(false);
    Frame6.SetVisible(true);
  }
  Label34.SetVisible(false);
  Label15.SetVisible(false);
  Label16.SetVisible(false);
  // The two results have flags of their own, so one can be shown while the other stays hidden.
  const engine::HfvToolResult tool = engine::TakeOverHfvToolResult();
  if (tool.plannedShown) {
    Label34.SetCaption(FormatNumberPadded(tool.planned, "####,##0"));
    Label34.SetVisible(true);
  }
  if (tool.simpleShown) {
    Label15.SetCaption(FormatNumberPadded(LastSimpleVolume, "##,###,##0"));
    Label15.SetVisible(true);
    // The automatic table is made from the simple volume, so its button is offered once such a
    // volume is shown.
    Command6.SetVisible(true);
  } else if (tool.simpleMissing) {
    Label15.SetCaption("未計算");
    Label15.SetVisible(true);
  }
  // Has to run before the options, fields and grid below are filled, as they show whatever the
  // state holds by then.
  engine::ApplyHfvOpeningDefaults();
  if (lateral) {
    Label20.SetVisible(!noOutlets);
    Label22.SetVisible(!noOutlets);
    Label22.SetCaption(FormatNumberPadded(PondRiverBedLevel(s, c), kLevelMask));
    Label23.SetCaption(FormatNumberPadded(PondSideWeirCrestHeight(s, c), kLevelMask));
  } else {
    Label20.SetVisible(true);
    Label22.SetVisible(true);
    Label22.SetCaption(FormatNumberPadded(LowestSill(), kLevelMask));
    // Sill index 11 supplies the spillway level and index 1 the lowest outlet, matching the
    // captions set above.
    Label23.SetCaption(FormatNumberPadded(PondSillHeight(s, c, 11), kLevelMask));
  }
  (PondHvInputMethod(s, c) == 1 ? Option1 : Option2).SetValue(true);
  (PondSedimentVolumeConsidered(s, c) == 1 ? Option3 : Option4).SetValue(true);
  (PondVolumePitchMode(s, c) == 1 ? Option5 : Option6).SetValue(true);
  print::ShowFieldValue(Text2, PondMasuInnerArea(s, c), "####0.000");
  print::ShowFieldValue(Text3, PondSedimentVolume(s, c), "#######0.000");
  print::ShowFieldValue(Text5, PondBottomLevel(s, c), kLevelMask);
  print::ShowFieldValue(Text8, PondLevelPitch(s, c), "#0.000");
  fa.Clear();
  LayOutGrid(fa);
  for (Long r = 1; r <= kRows; ++r)
    for (Long col = 1; col <= DataCols(); ++col) fa.SetTextMatrix(r, col, "");
  Hdisp(1);
  fa.Select(1, 1);
  // The list below is the tab order, from 2 for fa to 18 for Command2. A control added in the
  // middle shifts those after it.
  Integer tab = 2;
  for (vb::Control* t : std::initializer_list<vb::Control*>{&fa, &Option3, &Option4, &Text2, &Text3, &fb, &Option5,
                                                             &Option6, &Text8, &Text5, &Option1, &Option2, &Command21,
                                                             &Command20, &Command4, &Command1, &Command2})
    t->SetTabIndex(tab++);
}

void HfvForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
}

void HfvForm::Form_Unload(Integer&) {
  // Left for a tool the results shown stay for the way back; left for any other screen they go.
  if (ToolCallerCode != 5 && ToolCallerCode != 9) engine::ForgetHfvToolResults();
}

// The method is stored first because LayOutGrid, FillRows and Recount read it through ByArea. The
// grid is shaped before it is filled, since filling by area writes column 3.
void HfvForm::Option1_Click() {
  const long s = S(), c = C();
  PondHvInputMethod(s, c) = 1;
  for (vb::Control* shown : std::initializer_list<vb::Control*>{&Label6, &Frame3, &Option5, &Option6})
    shown->SetVisible(true);
  const bool pitch = PondVolumePitchMode(s, c) == 2;
  Label14.SetVisible(pitch);
  Text8.SetVisible(pitch);
  LayOutGrid(fa);
  FillEnteredGrid();
  Label7.SetCaption("４．池が一般的に空の状態と思われる底の敷高(m)");
  if (PondSedimentVolumeConsidered(s, c) == 1) {
    LayOutGrid(fb);
    // Mode 2 counts the rows again, as a row now counts by its area where it counted by its volume
    // before.
    Hdisp2(2);
  }
}

// Volumes computed under the other method are still in the table, so they reappear here in column
// 2 instead of column 3. The pitch mode is hidden but not changed, and Option1_Click brings it
// back as it was.
void HfvForm::Option2_Click() {
  const long s = S(), c = C();
  PondHvInputMethod(s, c) = 2;
  for (vb::Control* hidden : std::initializer_list<vb::Control*>{&Label6, &Label14, &Frame3, &Option5, &Option6, &Text8})
    hidden->SetVisible(false);
  LayOutGrid(fa);
  FillEnteredGrid();
  Label7.SetCaption("３．池が一般的に空の状態と思われる底の敷高(m)");
  if (PondSedimentVolumeConsidered(s, c) == 1) {
    LayOutGrid(fb);
    Hdisp2(2);
  }
}

void HfvForm::Option3_Click() {
  const long s = S(), c = C();
  PondSedimentVolumeConsidered(s, c) = 1;
  for (vb::Control* shown : std::initializer_list<vb::Control*>{&Label4, &Label45, &Label5, &Label46, &Label12, &Text2,
                                                                 &Label24, &Label25, &Text3, &Label17, &Label19, &fb})
    shown->SetVisible(true);
  if (Lateral()) {
    // A setting of 1 selects the section with the river level over the outlet, other values the
    // one with the river below it.
    const bool river = PondDischargeToChannel(s, c) == 1;
    Frame5.SetVisible(river);
    Frame10.SetVisible(!river);
    Frame6.SetVisible(false);
  } else {
    Frame6.SetVisible(true);
    Frame5.SetVisible(false);
  }
  // fb needs its columns before ComputeVolumes fills it, because the method may have changed while
  // fb was hidden.
  LayOutGrid(fb);
  ComputeVolumes();
}

void HfvForm::Option4_Click() {
  const long s = S(), c = C();
  PondSedimentVolumeConsidered(s, c) = 2;
  // Choosing なし does more than hide the fields: both values are set to 0 in the state, and the
  // earlier numbers are not kept for a later あり.
  PondSedimentVolume(s, c) = 0;
  PondMasuInnerArea(s, c) = 0;
  for (vb::Control* hidden : std::initializer_list<vb::Control*>{&Label4, &Label45, &Label5, &Label46, &Label12,
                                                                  &Text2, &Label24, &Label25, &Text3, &Label17,
                                                                  &Label19, &fb, &Frame5, &Frame6, &Frame10})
    hidden->SetVisible(false);
}

void HfvForm::ShowBottomLevel() { print::ShowFieldValue(Text5, PondBottomLevel(S(), C()), kLevelMask); }

// The working table rebuilt under the sediment volume, shown in fb and the bottom-level field.
void HfvForm::ComputeVolumes() {
  // NotRun leaves the display as it stands, and TooManyRows adds a message but does not redraw
  // either. NoBracket is no reason to stop: the result is shown just as after Rebuilt.
  switch (engine::ComputeHfvVolumes()) {
    case engine::HfvRecalcResult::NotRun: return;
    case engine::HfvRecalcResult::TooManyRows: RefuseInput(engine::kRebuildRowsMessage); return;
    case engine::HfvRecalcResult::NoBracket:
    case engine::HfvRecalcResult::Rebuilt: break;
  }
  ShowBottomLevel();
  FillRows(fb, Table{true});
  fb.Select(1, 1);
}

// Mode 2 counts the rows again first, for a cut or paste that changed cells without ReadBack;
// another mode keeps the stored count. Rows below the count are blanked in the grid, while their
// values in the table are not touched.
void HfvForm::Hdisp(Single mode) {
  const Table t{false};
  if (mode == 2) Recount(t);
  FillRows(fa, t);
  for (Long r = std::max<Long>(t.Rows(), 0) + 1; r <= kRows; ++r)
    for (Long col = 1; col <= DataCols(); ++col) fa.SetTextMatrix(r, col, "");
}

void HfvForm::Hdisp2(Single mode) {
  const Table t{true};
  if (mode == 2) Recount(t);
  FillRows(fb, t);
}

// The callers set one of the two flags to 1. With a count of 3 and texts shown down to row 5, a
// cursor in row 4 first raises the count to 5 and the change goes ahead; a cursor in row 7 changes
// nothing and the focus just returns to fa.
void HfvForm::InsertDelete(Integer insert, Integer remove) {
  const Table t{false};
  // The rows shown below the count are rows of the table for the buttons too: one of them may be
  // under the cursor, and they move with a row added or deleted above them.
  if (const Long shown = LastShownRow(fa, t); CursorRow <= shown) t.Rows() = static_cast<Integer>(shown);
  if (CursorRow <= t.Rows()) {
    // Form_Load sets the cursor row to 0, so a button pressed before a cell was touched works on
    // row 1.
    if (CursorRow == 0) CursorRow = 1;
    const bool changed =
        insert == 1 ? engine::InsertEnteredTableRow(CursorRow) : remove == 1 && engine::DeleteEnteredTableRow(CursorRow);
    // Mode 1 shows the count as the engine call left it, without counting again by value.
    if (changed) Hdisp(1);
  }
  fa.SetFocus();
}

// The commit of a grid cell: the value into its table, the table read back from the grid, then
// the level checks and, for the entered table, the copy into the working table.
bool HfvForm::StoreCell(bool working, Long row, Long col) {
  vb::FlexGrid& g = working ? fb : fa;
  const Table t{working};
  if (!working) CursorRow = static_cast<Integer>(row);
  // Must agree with the mask FillRows uses for the same column, as ReadBack compares texts made
  // with it.
  const vb::String mask = col == 1 ? kLevelMask : ByArea() ? kAreaMask : kVolumeMask;
  Double v = 0;
  if (col == 1 || col == 2) {
    // A refused entry shows the value the row had; levels may lie below the datum, the first
    // level not above a lateral pond's weir crest.
    const auto rule = [row, col](Double x) { return row == 1 && col == 1 ? AboveCrestRefusal(x) : vb::String(); };
    if (!TakeGridCellNumber(g.TextMatrix(row, col), mask, v, col == 1, print::NumberRoom::Holds::Double, rule)) {
      v = col == 1 ? t.Level(row) : ByArea() ? t.Area(row) : t.Volume(row);
      g.SetTextMatrix(row, col, FormatNumberPadded(v, mask));
      // A refusal is settled here by putting the row's value back, so the editor gets true on this
      // path as on the others.
      return true;
    }
  }
  if (col == 1) {
    t.Level(row) = v;
    g.SetTextMatrix(row, col, FormatNumberPadded(v, kLevelMask));
  } else if (col == 2 && ByArea()) {
    t.Area(row) = v;
    g.SetTextMatrix(row, col, FormatNumberPadded(v, kAreaMask));
    t.RowVolume(row);
  } else if (col == 2) {
    t.Volume(row) = v;
    g.SetTextMatrix(row, col, FormatNumberPadded(v, kVolumeMask));
  }
  // One edit can reach beyond its row: the read-back computes the volumes below again and may move
  // the end of the table. An area of 0 typed into row 3 of 5 leaves a count of 2.
  if (col == 1 || col == 2) ReadBack(working);
  if (t.Rows() == 0) {
    if (working) Text2.SetFocus();
    return true;
  }
  // Rows cut off the working table lose their values. Those of the entered table stay, because fa
  // goes on showing them and InsertDelete can take them in again.
  if (working)
    for (Long r = t.Rows() + 1; r <= kRows; ++r) t.Level(r) = t.Area(r) = t.Volume(r) = 0;
  // The copy waits for the checks, so levels that were just refused do not reach the working table
  // from here.
  if (LevelChecks(working, row) && !working) engine::CopyEnteredToWorkingTable(false);
  return true;
}

// Takes the grid's texts as the source and ends the table before the first row, from row 2 on,
// whose second value is 0. Row 1 may hold 0 without ending it, so the count is at least 1
// afterwards.
void HfvForm::ReadBack(bool working) {
  vb::FlexGrid& g = working ? fb : fa;
  const Table t{working};
  // The count starts at the full grid and is cut when an empty row turns up; a table filled to the
  // end keeps kRows.
  t.Rows() = static_cast<Integer>(kRows);
  // A cell showing its stored value keeps it: the mask shows it rounded.
  for (Long r = 1; r <= kRows; ++r) t.Level(r) = print::CellTextValue(g.TextMatrix(r, 1), t.Level(r), kLevelMask);
  // A pass of its own after the levels: it returns at the first empty row, while the levels below
  // that row are still wanted, and RowVolume needs the levels of this row and the one above in
  // place.
  for (Long r = 1; r <= kRows; ++r) {
    // For example, a stored 1.23456 shows as 1.235, and as long as that text is unchanged the
    // 1.23456 is kept.
    const Double v = ByArea() ? print::CellTextValue(g.TextMatrix(r, 2), t.Area(r), kAreaMask)
                              : print::CellTextValue(g.TextMatrix(r, 2), t.Volume(r), kVolumeMask);
    if (v == 0 && r >= 2) {
      t.Rows() = static_cast<Integer>(r - 1);
      return;
    }
    if (ByArea()) {
      t.Area(r) = v;
      t.RowVolume(r);
      g.SetTextMatrix(r, 3, FormatNumberPadded(t.Volume(r), kVolumeMask));
    } else {
      t.Volume(r) = v;
    }
  }
}

// Reports the first objection and stops, so one edit brings up at most one message. The order is
// falling levels, negative rows, the weir crest and then the lowest sill.
bool HfvForm::LevelChecks(bool working, Long editedRow) {
  const Table t{working};
  const Long n = std::min<Long>(t.Rows(), kRows);
  for (Long i = 2; i <= n; ++i) {
    // Equal neighbours pass, as the screen's note promises: 1.0, 1.0, 2.0 is accepted, while 1.0,
    // 0.9 is refused.
    if (t.Level(i - 1) > t.Level(i)) {
      RefuseInput(engine::kFallingLevelMessage, working || editedRow != n);
      return false;
    }
  }
  if (const std::string negative = engine::HfvNegativeRowMessage(working, static_cast<Integer>(n)); !negative.empty()) {
    RefuseInput(negative);
    return false;
  }
  // A first level that came otherwise than typed into its cell (a row deleted, a paste).
  if (const vb::String above = n >= 1 ? AboveCrestRefusal(t.Level(1)) : vb::String(); !above.empty()) {
    RefuseInput(above);
    return false;
  }
  // With a lateral reference the first level is not tied to the lowest sill, so the last check is
  // left out.
  if (engine::HfvLateralReference()) return true;
  // The comparison is exact: with a sill at 2.5 a first level of 2.501 is refused.
  if (t.Level(1) != LowestSill()) {
    RefuseInput("最初の水位は\r\n下段オリフィスの敷高(" + vb::NumText(LowestSill()) + "m)と\r\n同じ値を入力のこと");
    return false;
  }
  return true;
}

void HfvForm::AutoCreate() {
  const long s = S(), c = C();
  const engine::HfvAutoBounds bounds = engine::HfvAutoTableBounds();
  // Equal bounds are refused too, since they leave no height for a table: 5.0 over 5.0 fails, 5.1
  // over 5.0 passes.
  if (!(bounds.top > bounds.bottom)) {
    RefuseInput(bounds.riverBed ? "H-F-Vの自動作成には\r\n堰敷高を河床の敷高より高くすること"
                           : "H-F-Vの自動作成には\r\n洪水吐の敷高を最下施設の敷高より高くすること");
    return;
  }
  // Asks before replacing a table of two rows or more, with No as the default button. A lone first
  // row is replaced without a question.
  if (PondHfvInputRows(s, c) >= 2 || PondHfvVolume(s, c, 2) > 0) {
    const Integer answer = vb::MsgBox("入力されているデータがあります\r\n自動作成を行いますか",
                                      vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2, "ﾒｯｾｰｼﾞ");
    if (answer != vb::vbYes) return;
  }
  // Results other than Created end here with the grid as it was.
  if (engine::CreateHfvTableFromSimpleVolume() != engine::HfvAutoResult::Created) return;
  // The red note goes with a table that starts from the river bed; a later run on another basis
  // hides it again.
  Label16.SetVisible(bounds.riverBed);
  Hdisp(1);
}

// Binds four number fields to the state: three through the table of fields, and the pitch
// separately because it is stored as a Single.
void HfvForm::WireFields() {
  // Decides whether leaving a field rebuilds the working table: the masu area does when valid, the
  // sediment volume also while field checks are suppressed, and the bottom level does not.
  enum class OnLeave { ComputeIfValid, ComputeIfValidOrSilenced, Check };
  struct Field {
    vb::TextBox* box;
    const char* mask;
    // A function and not a pointer, so the value of the pond current at the time of the event is
    // reached, not that of the pond at construction.
    std::function<Double&()> value;
    std::function<bool(Double)> valid;
    const char* message;
    bool beep;
    std::function<vb::Control*()> next;
    OnLeave leave;
    bool single;
  };
  const Field fields[] = {
      {&Text2, "####0.000", [] () -> Double& { return PondMasuInnerArea(S(), C()); }, engine::HfvMasuAreaValid,
       engine::kMasuAreaMessage, false, [this] { return static_cast<vb::Control*>(&Text3); }, OnLeave::ComputeIfValid,
       false},
      {&Text3, "#######0.000", [] () -> Double& { return PondSedimentVolume(S(), C()); }, engine::HfvSedimentValid,
       engine::kSedimentMessage, true, [this] { return static_cast<vb::Control*>(&fb); },
       OnLeave::ComputeIfValidOrSilenced, false},
      {&Text5, kLevelMask, [] () -> Double& { return PondBottomLevel(S(), C()); }, engine::HfvBottomLevelValid,
       engine::kBottomLevelMessage, true,
       [this] { return Command21.Visible() ? static_cast<vb::Control*>(&Command21) : &Command4; }, OnLeave::Check,
       false},
  };
  // A field takes what the entry rule and its own rule take; leaving a field as it was shown
  // enters nothing and says nothing.
  auto wire = [](vb::TextBox& box, print::NumberEntry entry, std::function<bool(Double)> valid,
                 std::function<vb::Control*()> next, std::function<void(bool valid)> left) {
    print::NumberFieldSteps steps;
    steps.entered = [&box, next](Integer& key) {
      box.SetAlignment(vb::vbRightJustify);
      // Clearing the key ends its handling here, so it has no further effect in the box.
      key = 0;
      // The next control is looked up at the key press, because Command21 may be hidden and
      // Command4 then takes the focus.
      if (vb::Control* n = next()) n->SetFocus();
    };
    steps.left = [entry, valid, left](bool) {
      // The stored value is judged and not the text, so after a refused entry the value still in
      // place decides. The pitch passes no function, and calling an empty std::function would
      // throw.
      if (left) left(valid(entry.stored()));
    };
    print::WireNumberField(box, entry, steps);
  };
  for (const Field& f : fields) {
    print::NumberEntry e;
    e.room.mask = f.mask;
    // f is captured by value because the fields array ends with this method while the handlers
    // live on.
    e.stored = [f] { return f.value(); };
    e.store = [f](Double v) { f.value() = v; };
    e.rule = [f](Double v) { return f.valid(v) ? vb::String() : vb::String(f.message); };
    e.beep = f.beep;
    const OnLeave leave = f.leave;
    wire(*f.box, e, f.valid, f.next, [this, leave](bool ok) {
      if (leave == OnLeave::Check) return;
      if (ok || (leave == OnLeave::ComputeIfValidOrSilenced && SuppressFieldChecks != 0)) ComputeVolumes();
    });
  }
  // The pitch is a Single.
  print::NumberEntry pitch;
  pitch.room.mask = "#0.000";
  pitch.room.holds = print::NumberRoom::Holds::Single;
  pitch.stored = [] { return Double{PondLevelPitch(S(), C())}; };
  pitch.store = [](Double v) { PondLevelPitch(S(), C()) = static_cast<Single>(v); };
  // The rule narrows to Single just as the store does, so the number checked is the number kept.
  pitch.rule = [](Double v) {
    return engine::HfvLevelPitchValid(static_cast<Single>(v)) ? vb::String() : vb::String(engine::kLevelPitchMessage);
  };
  pitch.beep = false;
  // Leaving the pitch starts no rebuild of its own; a new pitch counts from the next rebuild on.
  wire(Text8, pitch, [](Double v) { return engine::HfvLevelPitchValid(static_cast<Single>(v)); },
       [this] { return static_cast<vb::Control*>(&Text5); }, {});
}

// The engine decides on pass, message, focus and next screen, and this method carries that out.
// Without a pass the screen stays open.
void HfvForm::Next() {
  // A cell still being typed into is part of the table the check judges.
  if (Text.Visible()) {
    const Long row = fa.Row(), col = fa.Col();
    // The open entry goes through StoreCell, so it meets the same rules as one committed in the
    // grid.
    if (print::StoreGridCellEditor(fa, Text)) StoreCell(false, row, col);
  }
  const engine::HfvCheckResult r = engine::CheckHfvInput();
  if (!r.pass) {
    if (!r.message.empty()) RefuseInput(r.message);
    // On a refusal the bottom level and fb are drawn again, so that what is shown agrees with the
    // state as the check left it.
    if (PondSedimentVolumeConsidered(S(), C()) == 1) {
      ShowBottomLevel();
      FillRows(fb, Table{true});
    }
    switch (r.focus) {
      case engine::HfvFocus::FirstVolumeCell:
        fa.Select(1, 2);
        fa.SetFocus();
        break;
      case engine::HfvFocus::FirstLevelCell:
        fa.Select(1, 1);
        fa.SetFocus();
        break;
      case engine::HfvFocus::MasuArea: Text2.SetFocus(); break;
      case engine::HfvFocus::SedimentVolume: Text3.SetFocus(); break;
      case engine::HfvFocus::BottomLevel: Text5.SetFocus(); break;
      case engine::HfvFocus::LevelPitch: Text8.SetFocus(); break;
      case engine::HfvFocus::None: break;
    }
    return;
  }
  const char* next = "";
  switch (r.next) {
    case engine::HfvNextScreen::RiverConditions: next = "kadojoken"; break;
    case engine::HfvNextScreen::Save: next = "fileout"; break;
    case engine::HfvNextScreen::LateralOutletSummary: next = "Kadohoryusisetu"; break;
    case engine::HfvNextScreen::None: break;
  }
  LeaveForward(*this, next);
}

// ---- clipboard ----

void HfvForm::MouseDownOn(vb::FlexGrid& g, Integer button) {
  if (button != vb::vbRightButton) return;
  // Which grid was clicked tells which of the two tables the changed texts belong to.
  const bool working = &g == &fb;
  auto copy = [&g](Long c1, Long c2, Long r1, Long r2) {
    if (c1 < g.FixedCols() || r1 < g.FixedRows()) return;
    CopyGridBlock(g, c1, c2, r1, r2);
  };
  // Cut and paste bypass StoreCell and ReadBack, hence mode 2 with its new count. By area the
  // redraw also computes the volumes of the counted rows again, so a number pasted there into
  // column 3 gives way to the computed one.
  auto redisplay = [this, working] {
    if (working)
      Hdisp2(2);
    else
      Hdisp(2);
  };
  auto cut = [&g, copy, working, redisplay](Long c1, Long c2, Long r1, Long r2) {
    // The test is repeated although copy has it: without it, a block reaching into the headings
    // would be erased with no copy made.
    if (c1 < g.FixedCols() || r1 < g.FixedRows()) return;
    // Copying comes before the emptying; the other way round the clipboard would receive blanks.
    copy(c1, c2, r1, r2);
    for (Long r = r1; r <= r2; ++r)
      for (Long col = c1; col <= c2; ++col) {
        g.SetTextMatrix(r, col, "");
        // Grid and table are emptied together, because the redraw writes the table's values back
        // into the grid.
        engine::StoreLevelTableGridText(working, r, static_cast<Integer>(col), "");
      }
    redisplay();
  };
  auto paste = [&g, working, redisplay](Long c1, Long r1) {
    if (c1 < g.FixedCols() || r1 < g.FixedRows()) return;
    const model::ClipboardBlock block = model::SplitClipboardBlock(vb::Clipboard.GetText());
    if (block.rows == 0) return;
    // A block larger than the room left is clipped: 3 rows pasted on the last row keep their
    // first, and 2 columns pasted at column 2 under method 2 keep theirs.
    const Long r2 = std::min<Long>(r1 + block.rows - 1, g.Rows() - 1);
    const Long c2 = std::min<Long>(c1 + block.cols - 1, g.Cols() - 1);
    // The block's fields are numbered from 1, hence the + 1 on both offsets.
    for (Long r = r1; r <= r2; ++r)
      for (Long col = c1; col <= c2; ++col) g.SetTextMatrix(r, col, block.Field(col - c1 + 1, r - r1 + 1));
    for (Long r = r1; r <= r2; ++r)
      for (Long col = c1; col <= c2; ++col)
        engine::StoreLevelTableGridText(working, r, static_cast<Integer>(col), g.TextMatrix(r, col));
    g.Select(r2, c2);
    redisplay();
  };
  // Cut and copy work on the whole selection, paste on its upper left cell alone, the block's own
  // size deciding how far it reaches.
  RunGridClipboardMenu(*this, g, editMenuChoice_, cut, copy, paste);
}

}  // namespace ui
