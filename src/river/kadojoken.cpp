/*
 * Runs the screen for the river conditions at a pond's discharge point, in which river levels are
 * left out, calculated from catchments and a channel section, or typed in per time step. The
 * constructor lays out the controls and wires the handlers; Form_Load then turns zero fields of
 * the stored pond data into defaults and selects the options. Those selections run the Click
 * handlers, which write the choice back to the pond arrays, show or hide frames and select further
 * options in turn. Next has the data tidied and checked, then decides which screen follows.
 */
#include "river/kadojoken.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/common_icon.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/file_names.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/river_level_file.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/grid_cell_editor.h"
#include "calc/river_conditions.h"
#include "river/kadojoken_parts.h"
#include "ui/pond/input_screen_parts.h"

namespace river {

using print::ShowFieldValue;
using calc::EnsureChannelPoints;
using calc::EnsureRiverLevelSteps;
using calc::PutConduitDefaults;
using calc::RecountRiverLevels;
using calc::RiverCheck;
using calc::RiverFocus;
using calc::RiverLevelSteps;
using calc::SectionSketch;
using calc::SketchSegment;
using calc::TidyAndCheckRiverConditions;
using calc::kChannelPoints;
using calc::kRiverCatchmentRows;

namespace {

// The widths and headings of the three columns, then the numbers of rows 1 to `last`.
void HeadAndNumber(vb::FlexGrid& g, const Long (&widths)[3], const char* const (&heads)[3], Long last) {
  // The caller must have set the grid's row and column counts already, since cells are written
  // straight away in columns 0 to 2 and down to row `last`.
  for (Long col = 0; col < 3; ++col) {
    g.SetColWidth(col, widths[col]);
    g.SetTextMatrix(0, col, heads[col]);
  }
  // Str puts a blank before a positive number, so Trim is needed to get "1" rather than " 1". With
  // `last` 0 the loop writes nothing.
  for (Long r = 1; r <= last; ++r) g.SetTextArray(print::GridCellIndex(g, r, 0), vb::Trim(vb::Str(vb::Long(r))));
}

}  // namespace

// Nothing here reads pond data: captions, positions and handlers do not depend on the pond shown.
// The handlers must be in place before Form_Load, because selecting an option there relies on
// them.
KadojokenForm::KadojokenForm() : vb::Form("kadojoken"),
      ui::FootButtonsWithEditMenu(static_cast<vb::Form&>(*this)) {
  LayOutWindow(*this, Label1, "放流地点河川条件の入力", 4200);

  Frame9.SetCaption("河川水位の影響を受ける調整池");
  Frame9.Move(240, 600, 6360, 1860);
  Label7.SetCaption("河川水位の影響考慮");
  Label7.Move(120, 340, 1900, 300);
  Frame2.Move(2040, 260, 1700, 400);
  Option3.SetCaption("有");
  Option3.Move(60, 60, 700, 300);
  Option4.SetCaption("無");
  Option4.Move(840, 60, 700, 300);
  Label10.SetCaption("河川水位");
  Label10.Move(120, 800, 1900, 300);
  Frame7.Move(2040, 720, 2100, 400);
  Option5.SetCaption("計算");
  Option5.Move(60, 60, 800, 300);
  Option6.SetCaption("手入力");
  Option6.Move(940, 60, 1050, 300);
  Label8.SetCaption("(調整池水位-河川水位)のヘッド差で放流");
  Label8.Move(120, 1320, 3900, 300);
  // The schematic: pond, orifice and river.
  Label9.SetCaption("調整池");
  Label9.Move(4300, 360, 700, 260);
  Label14.SetCaption("ｵﾘﾌｨｽ");
  Label14.Move(5000, 1020, 600, 260);
  Label16.SetCaption("河道");
  Label16.Move(5700, 360, 500, 260);
  Line1.SetPoints(4200, 700, 4200, 1500);
  Line2.SetPoints(4200, 1500, 5600, 1500);
  Line3.SetPoints(5600, 700, 5600, 1500);
  Line5.SetPoints(5600, 1500, 6200, 1500);

  Frame1.SetCaption("放流地点河川流域面積（ＣＡr）と加重平均流出係数（ｆr）");
  Frame1.Move(240, 2580, 6360, 5760);
  fa.Move(120, 300, 4560, 2900);
  // Text, Text18 and Text5 belong to the grids fa, fc and fb and start hidden, so that no empty
  // box lies over the cells.
  Text.SetVisible(false);
  Label5.SetCaption("加重平均");
  Label5.Move(120, 3300, 1000, 300);
  Label15.Load(0, Frame1);
  Label15[0].Move(1160, 3300, 1620, 300);
  Label17.Move(2820, 3300, 1520, 300);
  Label2.SetCaption("放流地点迄の洪水到達時間Tr=");
  Label2.Move(120, 3780, 2900, 300);
  Text3.Move(3060, 3740, 600, 330);
  Label13.SetCaption("(分)");
  Label13.Move(3700, 3780, 500, 300);
  Label6.Move(4240, 3780, 1900, 300);
  Label11.SetCaption("降雨強度式は池と");
  Label11.Move(120, 4300, 1800, 300);
  Frame10.Move(1940, 4220, 2200, 400);
  Option7.SetCaption("同じ");
  Option7.Move(60, 60, 900, 300);
  Option8.SetCaption("異なる");
  Option8.Move(1040, 60, 1050, 300);
  Command3.SetCaption("式入力");
  Command3.Move(4300, 4200, 1200, 420);

  Frame5.SetCaption("河道断面");
  Frame5.Move(6720, 600, 4455, 4575);
  Frame6.Move(120, 240, 4215, 520);
  Label4.SetCaption("河道断面");
  Label4.Move(60, 140, 900, 300);
  Option1.SetCaption("単断面");
  Option1.Move(980, 100, 1000, 300);
  Option2.SetCaption("複断面");
  Option2.Move(2000, 100, 1000, 300);
  Option9.SetCaption("座標入力");
  Option9.Move(3000, 100, 1180, 300);
  Frame4.SetCaption("河道断面");
  // Frame4, Frame3 and Frame11 share almost the same place inside Frame5, so just one may be
  // visible at a time. The Click handlers of Option1, Option2 and Option9 keep to this.
  Frame4.Move(360, 840, 3975, 3600);
  Frame3.SetCaption("河道断面");
  Frame3.Move(240, 840, 4095, 4560);
  Frame11.SetCaption("河道断面(座標入力)");
  Frame11.Move(120, 840, 4215, 5295);
  Picture1.Move(240, 240, 3975 - 240, 1455);
  // Frame12, with the point order, covers nearly the same area as Picture1, the drawn section.
  // Whoever shows one has to hide the other.
  Frame12.Move(240, 170, 3975 - 240, 1500);
  Label27.SetCaption("座標の順番");
  Label27.Move(60, 200, 1200, 260);
  Label28.SetCaption("1.左天端を始点にして　連続に左回り　　　2.Y座標はｵﾘﾌｨｽ等の敷   高に連動した河床高   や高さの座標を入力");
  Label28.SetWordWrap(true);
  Label28.SetFontSize(8);
  Label28.Move(1860, 200, 1800, 1240);
  Picture4.Move(60, 480, 1760, 960);
  fc.Move(120, 1760, 3980, 2260);
  Text18.SetVisible(false);
  const char* const pointButtons[3] = {"一行追加", "一行削除", "数値消去"};
  vb::CommandButton* pb[4] = {&Command11, &Command12, &Command13, &Command7};
  for (int i = 0; i < 3; ++i) {
    pb[i]->SetCaption(pointButtons[i]);
    pb[i]->Move(120 + 1000 * i, 4080, 960, 360);
  }
  Command7.SetCaption("表示");
  Command7.Move(3180, 4080, 920, 360);
  LayOutSectionFields();

  Frame8.SetCaption("池の計算時刻ごとの河川水位");
  // This frame spans 7200 to 11880 across and so overlaps Frame5, which spans 6720 to 11175.
  // Option5 and Option6 therefore show one and hide the other.
  Frame8.Move(7200, 600, 4680, 7740);
  fb.Move(120, 300, 3200, 6600);
  Text5.SetVisible(false);
  const char* const levelButtons[5] = {"一行追加", "一行削除", "数値消去", "ファイル入力", "出力"};
  vb::CommandButton* lb[5] = {&Command8, &Command9, &Command10, &Command5, &Command6};
  for (int i = 0; i < 5; ++i) {
    lb[i]->SetCaption(levelButtons[i]);
    // The two file buttons are set apart from the row buttons by an extra 300: the third button is
    // at 1300, the fourth at 300 + 1500 + 300 = 2100.
    lb[i]->Move(3400, 300 + 500 * i + (i >= 3 ? 300 : 0), 1180, 420);
  }
  Label12.Move(120, 7020, 4400, 300);
  Command8.SetToolTipText("カーソルのある行の上に１行挿入される");
  Command11.SetToolTipText("カーソルのある行の上に１行挿入される");
  Command9.SetToolTipText("カーソルのある行が削除される");
  Command12.SetToolTipText("カーソルのある行が削除される");
  Command10.SetToolTipText("データをすべて０にします。誤って必要なデータを消さないように！");
  Command13.SetToolTipText("データをすべて０にします。誤って必要なデータを消さないように！");
  Command5.SetToolTipText("\"河川水位\"，水位数，水位，水位，水位，，，，，の順のデータを読み込みます");
  Command6.SetToolTipText("デォルトの\"TarvoData\"内にデータを出力します");

  SetUpNavigation(*this, Command1, Command4, Command20, Command21);
  ui::LoadGridEditMenu(mnuEdit, mniED, menuChoice_);

  // The flag is set before Unload so that whatever runs during unloading can already read it: -1
  // on this way back, 0 when Next leaves forward.
  Command20.Click = [this] {
    LeavingByButton = -1;
    Unload();
    ui::ShowScreen("hfv");
  };
  Command21.Click = [this] { Next(); };
  Command3.Click = [] { ui::ShowScreen("KadoKouu"); };
  Command8.Click = [this] { InsertDelete(1, 0); };
  Command9.Click = [this] { InsertDelete(0, 1); };
  Command11.Click = [this] { InsertDelete2(1, 0); };
  Command12.Click = [this] { InsertDelete2(0, 1); };
  Command10.Click = [this] { ClearLevels(); };
  Command13.Click = [this] { ClearPoints(); };
  Command5.Click = [this] { ReadLevelFile(); };
  Command6.Click = [this] { WriteLevelFile(); };
  Command7.Click = [this] { ToggleSketch(); };
  WireOptions();
  WireFields();
  WireGrids();
}

void KadojokenForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  SetCaption(WindowCaption);
  // The step count stays 0 until "手入力" is selected and its handler works it out. Next hands it to
  // the check as it stands.
  riverLevelStepCount_ = 0;
  riverGridCursorRow_ = 0;
  sectionSketchState_ = 0;
  menuChoice_ = 0;
  const long s = S(), c = C();
  // Has to come before the channel arrays are indexed below. In the fields that follow, zero
  // counts as "not yet entered" and is replaced; a stored value is kept.
  EnsureChannelPoints();
  if (PondChannelSectionType(s, c, 1, 1) == 0) PondChannelSectionType(s, c, 1, 1) = 1;
  if (PondChannelRoughness(s, c, 1, 1) == 0) PondChannelRoughness(s, c, 1, 1) = 0.03f;
  if (PondRiverCatchmentCount(s, c) == 0) PondRiverCatchmentCount(s, c) = 1;
  if (PondRiverLevelEffect(s, c) == 0) PondRiverLevelEffect(s, c) = 2;
  if (PondRiverArrivalTime(s, c) == 0) PondRiverArrivalTime(s, c) = TimeStepMinutes;
  // All section frames start hidden; the option selected for the stored section type brings its
  // own frame back.
  Frame4.SetVisible(false);
  Frame3.SetVisible(false);
  Frame11.SetVisible(false);
  Picture1.SetVisible(false);
  // Eleven rows are the heading plus ten catchments, so kRiverCatchmentRows must not exceed 10 or
  // HeadAndNumber would write below the grid.
  fa.SetRows(11);
  fa.SetCols(3);
  fa.SetFixedRows(1);
  fa.SetFixedCols(1);
  HeadAndNumber(fa, {1000, 1650, 1550}, {" 流域Ｎｏ", "流域面積CAr(ha)", "  流出係数(fr) "}, kRiverCatchmentRows);
  // The clamp keeps a negative or oversized stored count from reading and writing past the
  // catchment rows.
  const long count = std::clamp<long>(PondRiverCatchmentCount(s, c), 0, kRiverCatchmentRows);
  for (long r = 1; r <= count; ++r) {
    fa.SetTextMatrix(r, 1, FormatNumberPadded(PondRiverCatchmentArea(s, c, r), kAreaMask));
    fa.SetTextMatrix(r, 2, FormatNumberPadded(PondRiverRunoffCoefficient(s, c, r), kAreaMask));
  }
  ShowTotals();
  ShowFieldValue(Text3, PondRiverArrivalTime(s, c), "##0");
  const vb::String tip = "計算時間ピッチ=" + FormatNumberPadded(TimeStepMinutes, "##0.0") + "(分)で割り切れる数値";
  Label2.SetToolTipText(tip);
  Text3.SetToolTipText(tip);
  Label6.SetCaption(vb::Format(TimeStepMinutes, "##0.0") + "の倍数");
  DrawFixedSketches();
  // Selecting the option runs its Click handler, which sets the visibility of the other frames
  // and, for "有", goes on to select the level source.
  if (PondRiverLevelEffect(s, c) == 1)
    Option3.SetValue(true);
  else
    Option4.SetValue(true);
  // Forces the pond's rainfall on the river and bars "異なる". It has to follow the selection above,
  // because the handlers of Option4 and Option6 reset the rainfall choice to 0, and precede the
  // test below, which reads it.
  if (MieRainPatternUse == 1) {
    PondRiverRainSameAsPond(s, c) = 1;
    Option7.SetValue(true);
    Option8.SetEnabled(false);
  } else {
    Option8.SetEnabled(true);
  }
  if (PondRiverRainSameAsPond(s, c) != 1)
    Option8.SetValue(true);
  else
    Option7.SetValue(true);
  Text.SetText("");
  fa.Select(1, 1);
  // The position in this list is the tab position, from 0 at the catchment grid. Compound, single
  // and point fields stand one after another; Tab passes over those in hidden frames. A new input
  // control needs a place here.
  vb::Control* order[] = {&fa,     &fb,     &Text3,  &Option3, &Option4, &Option5, &Option6, &Option7, &Option8,
                          &Option1, &Option2, &Option9, &fc,     &Text4,   &Text6,   &Text7,   &Text8,   &Text24,
                          &Text25, &Text9,  &Text10, &Text11, &Text12,  &Text13,  &Text14,  &Text1,   &Text2,
                          &Text17, &Text19, &Text20, &Text23, &Text21,  &Text22,  &Text15,  &Text16,  &Text33,
                          &Text34, &Command21, &Command20, &Command4, &Command1};
  Integer i = 0;
  for (vb::Control* ctl : order) ctl->SetTabIndex(i++);
}

void KadojokenForm::Form_Activate() {
  // The height is set on every activation, and centring comes after it because the position
  // depends on the height.
  SetHeight(9720);
  vb::CenterForm(*this);
}

void KadojokenForm::ShowTotals() {
  // Shows the stored results without computing them, so after a change to the catchments they must
  // be recalculated first, as Next does through its check.
  Label15[0].SetCaption(FormatNumberPadded(PondRiverTotalArea(S(), C()), kAreaMask));
  Label17.SetCaption(FormatNumberPadded(PondRiverMeanCoefficient(S(), C()), kAreaMask));
}

void KadojokenForm::LayOutSectionFields() {
  // Pairs a box with its caption so that one index places both. The order in the tables is the
  // order on the screen, not that of the box numbers.
  struct Row {
    vb::TextBox* box;
    const char* caption;
  };
  const Row single[8] = {{&Text17, "河床敷高(m)="}, {&Text19, "Ｂ（ｍ）="},    {&Text20, "ＨＬ（ｍ）="},
                         {&Text23, "ＨR（ｍ）="},   {&Text21, "ＤＬ="},        {&Text22, "ＤＲ="},
                         {&Text15, "河床勾配= 1/"}, {&Text16, "粗度係数= "}};
  for (int i = 0; i < 8; ++i) {
    // An element of a label array exists only once it is loaded, so Load must come before the
    // caption and position are set.
    Label21.Load(i, Frame4);
    Label21[i].SetCaption(single[i].caption);
    Label21[i].Move(120, 340 + 380 * i, 1400, 300);
    single[i].box->Move(1560, 300 + 380 * i, 860, 330);
  }
  Picture2.Move(2520, 300, 1360, 1400);
  const Row compound[14] = {{&Text4, "河床敷高(m)="}, {&Text6, "Ｂ（m）="},   {&Text7, "ＨＬ（m）="},
                            {&Text8, "ＨR（m）="},    {&Text24, "ＨUＬ（m）="}, {&Text25, "ＨUR（m）="},
                            {&Text9, "ＢＬ（m）="},   {&Text10, "ＢＲ（m）="}, {&Text11, "ＤＬ="},
                            {&Text12, "ＤＲ="},       {&Text13, "ＵＬ="},       {&Text14, "ＵＲ="},
                            {&Text1, "河床勾配= 1/"}, {&Text2, "粗度係数= "}};
  for (int i = 0; i < 14; ++i) {
    // Seven fields to a column: i = 9 gives column 1, row 2, with the label at (2140, 1100) and
    // the box at (3240, 1060).
    const int col = i / 7, row = i % 7;
    Label22.Load(i, Frame3);
    Label22[i].SetCaption(compound[i].caption);
    Label22[i].Move(100 + 2040 * col, 340 + 380 * row, 1160, 300);
    // The boxes step by 2000, not 2040 like the labels: the right-hand box ends at 3240 + 840 =
    // 4080, within the frame's 4095. A step of 2040 would end at 4120, beyond it.
    compound[i].box->Move(1240 + 2000 * col, 300 + 380 * row, 840, 330);
  }
  Picture3.Move(120, 3000, 3860, 1440);
  const Row points[2] = {{&Text33, "河床勾配= 1/"}, {&Text34, "粗度係数= "}};
  for (int i = 0; i < 2; ++i) {
    Label23.Load(i, Frame11);
    Label23[i].SetCaption(points[i].caption);
    Label23[i].Move(100 + 1950 * i, 4540, 1120, 300);
    points[i].box->Move(1230 + 1950 * i, 4500, 900, 330);
  }
}

// The fixed drawings of the single and compound sections and of the point order.
void KadojokenForm::DrawFixedSketches() {
  struct Sketch {
    vb::PictureBox* box;
    std::vector<std::array<double, 2>> points;
  };
  // Coordinates are twips with y growing downwards, so the larger y is the river bed: in the first
  // section the bank tops are at 200 and the bed at 1100.
  const Sketch sketches[3] = {
      {&Picture2, {{100, 200}, {400, 1100}, {950, 1100}, {1250, 200}}},
      {&Picture3, {{100, 100}, {500, 500}, {900, 500}, {1300, 1100}, {2000, 1100}, {2400, 500}, {2800, 500}, {3200, 100}}},
      {&Picture4, {{100, 100}, {300, 300}, {500, 300}, {700, 800}, {1000, 800}, {1200, 300}, {1400, 300}, {1600, 100}}},
  };
  for (const Sketch& k : sketches) {
    // With AutoRedraw on, the picture keeps the lines and repaints them itself. It must be on
    // before drawing, as this runs once while the form is loading.
    k.box->SetAutoRedraw(true);
    k.box->SetScaleMode(vb::vbTwips);
    k.box->Cls();
    // Starts at 1 because each line joins a point to the one before it: four points give three
    // lines, and the section stays open at the top.
    for (size_t i = 1; i < k.points.size(); ++i)
      k.box->Line(k.points[i - 1][0], k.points[i - 1][1], k.points[i][0], k.points[i][1], 0);
  }
}

void KadojokenForm::WireOptions() {
  // Shows only the source choice itself; the frames for catchments, section or levels are left to
  // the handler of the source selected at the end. A source of 0 becomes 1, "計算".
  Option3.Click = [this] {
    const long s = S(), c = C();
    PondRiverLevelEffect(s, c) = 1;
    Label10.SetVisible(true);
    Frame7.SetVisible(true);
    if (PondRiverLevelSource(s, c) == 0) PondRiverLevelSource(s, c) = 1;
    if (PondRiverLevelSource(s, c) != 1)
      Option6.SetValue(true);
    else
      Option5.SetValue(true);
  };
  Option4.Click = [this] {
    const long s = S(), c = C();
    PondRiverLevelEffect(s, c) = 2;
    // Hides the frames of both sources, so it does not matter which one was in use.
    for (vb::Control* ctl : std::initializer_list<vb::Control*>{&Label10, &Frame7, &Frame1, &Frame5, &Frame8})
      ctl->SetVisible(false);
    PondRiverLevelSource(s, c) = 0;
    PondRiverRainSameAsPond(s, c) = 0;
    // "有" afterwards comes back with "計算": the source options start unselected again.
    Option5.SetValue(false);
    Option6.SetValue(false);
  };
  Option5.Click = [this] {
    const long s = S(), c = C();
    PondRiverLevelSource(s, c) = 1;
    Frame1.SetVisible(true);
    Frame5.SetVisible(true);
    Frame8.SetVisible(false);
    // A rainfall choice of 0, left by "無" or "手入力", becomes 1, the same as the pond. A stored 2
    // survives unless the Mie pattern is in use.
    if (MieRainPatternUse == 1 || PondRiverRainSameAsPond(s, c) == 0) PondRiverRainSameAsPond(s, c) = 1;
    // Both options are cleared first so that the selection below is a real change and runs its
    // handler, which sets the visibility of the formula button.
    Option7.SetValue(false);
    Option8.SetValue(false);
    if (PondRiverRainSameAsPond(s, c) != 1)
      Option8.SetValue(true);
    else
      Option7.SetValue(true);
    // The defaults of Form_Load are applied again here, since a section type of 0 would match no
    // case below and leave Frame5 without a section.
    if (PondChannelSectionType(s, c, 1, 1) == 0) PondChannelSectionType(s, c, 1, 1) = 1;
    if (PondChannelRoughness(s, c, 1, 1) == 0) PondChannelRoughness(s, c, 1, 1) = 0.03f;
    if (PondRiverCatchmentCount(s, c) == 0) PondRiverCatchmentCount(s, c) = 1;
    Option1.SetValue(false);
    Option2.SetValue(false);
    Option9.SetValue(false);
    switch (PondChannelSectionType(s, c, 1, 1)) {
      case 1: Option1.SetValue(true); break;
      case 2: Option2.SetValue(true); break;
      case 3: Option9.SetValue(true); break;
      default: break;
    }
  };
  Option6.Click = [this] {
    const long s = S(), c = C();
    PondRiverLevelSource(s, c) = 2;
    Frame1.SetVisible(false);
    Frame5.SetVisible(false);
    Frame8.SetVisible(true);
    // Without a positive time step the count keeps its former value, which avoids dividing the
    // duration by zero. The cap of 32767 is the largest value an Integer holds.
    if (TimeStepMinutes > 0)
      riverLevelStepCount_ = static_cast<Integer>(
          std::min<long>(RiverLevelSteps(PondRainDurationHours(s, c), CutOffMultiple, TimeStepMinutes), 32767));
    // Empty headings mean the grid has not been set up yet. On later selections it is left alone,
    // so the rows are not rebuilt.
    if (fb.TextMatrix(0, 0).empty() || fb.TextMatrix(0, 1).empty() || fb.TextMatrix(0, 2).empty()) {
      fb.SetCols(3);
      fb.SetRows(riverLevelStepCount_ + 1);
      fb.SetFixedRows(1);
      // With steps present, the number and time columns are both fixed, which leaves column 2, the
      // level, as the only one the cursor can enter.
      fb.SetFixedCols(riverLevelStepCount_ > 0 ? 2 : 1);
      HeadAndNumber(fb, {500, 900, 1300}, {"  No", "時刻(分)", "河川水位(m)"}, riverLevelStepCount_);
      // Row 1 stands for time 0: with a step of 10 minutes, row 4 shows (4 - 1) * 10 = 30.
      for (Long r = 1; r <= riverLevelStepCount_; ++r)
        fb.SetTextMatrix(r, 1, FormatNumberPadded((r - 1) * double(TimeStepMinutes), "  #,##0"));
    }
    // Comes before the levels are shown, because ShowTypedLevels goes no further than the size the
    // level array has at that moment.
    EnsureRiverLevelSteps(riverLevelStepCount_);
    ShowTypedLevels();
    // Typed levels use no river rainfall. Going back to "計算" then finds 0 and starts with the
    // pond's rainfall, even if "異なる" was selected before.
    PondRiverRainSameAsPond(s, c) = 0;
    Option7.SetValue(false);
    Option8.SetValue(false);
    if (PondRiverLevelCount(s, c) == 0) RecountRiverLevels(riverLevelStepCount_);
    // Row 0 means the cursor is still on the heading; a cursor already placed among the levels is
    // not moved.
    if (fb.Row() == 0 && riverLevelStepCount_ > 0) fb.Select(1, 2);
  };
  Option7.Click = [this] {
    PondRiverRainSameAsPond(S(), C()) = 1;
    Command3.SetVisible(false);
  };
  Option8.Click = [this] {
    PondRiverRainSameAsPond(S(), C()) = 2;
    Command3.SetVisible(true);
  };
  Option1.Click = [this] {
    PondChannelSectionType(S(), C(), 1, 1) = 1;
    Frame4.SetVisible(true);
    // The outer frame is resized to hold the inner one: Frame4 ends at 840 + 3600 = 4440, below
    // which 4575 leaves a small margin.
    Frame5.SetHeight(4575);
    Frame3.SetVisible(false);
    Frame11.SetVisible(false);
    ShowSingleSection();
  };
  Option2.Click = [this] {
    PondChannelSectionType(S(), C(), 1, 1) = 2;
    Frame4.SetVisible(false);
    Frame3.SetVisible(true);
    Frame5.SetHeight(5535);
    Frame11.SetVisible(false);
    ShowCompoundSection();
  };
  Option9.Click = [this] {
    const long s = S(), c = C();
    PondChannelSectionType(s, c, 1, 1) = 3;
    Frame4.SetVisible(false);
    Frame3.SetVisible(false);
    Frame11.SetVisible(true);
    // Frame11 reaches down to 840 + 5295 = 6135, so this section type needs the tallest outer
    // frame.
    Frame5.SetHeight(6255);
    fc.SetRows(kChannelPoints + 1);
    fc.SetCols(3);
    fc.SetFixedRows(1);
    fc.SetFixedCols(1);
    HeadAndNumber(fc, {900, 1200, 1200}, {" 座標No ", "   Ｘ座標 ", "   Ｙ座標 "}, kChannelPoints);
    EnsureChannelPoints();
    // The point count is rounded to a whole number and held within the grid. Rows beyond it are
    // not written.
    const long n = std::clamp<long>(std::lround(PondChannelPointCount(s, c, 1, 1)), 0, kChannelPoints);
    for (long r = 1; r <= n; ++r) {
      fc.SetTextMatrix(r, 1, FormatNumberPadded(PondChannelPointX(s, c, 1, 1, r), kPointMask));
      fc.SetTextMatrix(r, 2, FormatNumberPadded(PondChannelPointY(s, c, 1, 1, r), kPointMask));
    }
    Frame12.SetVisible(true);
    Picture1.SetVisible(false);
    ShowPointSection();
    if (fc.Row() == 0) fc.Select(1, 1);
  };
  // The returned handler keeps a reference to the control, so it may be used only with controls
  // that live as long as the form. Focus is moved on MouseUp rather than Click because Click also
  // runs when code selects an option, as during loading, when VB refuses SetFocus on a form not
  // yet shown.
  auto focusTo = [](vb::Control& ctl) {
    return [&ctl](Integer, Integer, Single, Single) { ctl.SetFocus(); };
  };
  Option3.MouseUp = [this](Integer, Integer, Single, Single) {
    (PondRiverLevelSource(S(), C()) == 1 ? Option5 : Option6).SetFocus();
  };
  Option4.MouseUp = focusTo(Command21);
  // Goes to the first catchment when the rainfall is the pond's own, otherwise to "異なる", from
  // where the formula button can be reached.
  Option5.MouseUp = [this](Integer, Integer, Single, Single) {
    if (PondRiverRainSameAsPond(S(), C()) == 1) {
      fa.Select(1, 1);
      fa.SetFocus();
    } else {
      Option8.SetFocus();
    }
  };
  Option6.MouseUp = [this](Integer, Integer, Single, Single) {
    // With no steps the grid has no level cell to select, so only the focus moves.
    if (riverLevelStepCount_ > 0) fb.Select(1, 2);
    fb.SetFocus();
  };
  Option7.MouseUp = [this](Integer, Integer, Single, Single) {
    Text.SetText("");
    fa.Select(1, 1);
    fa.SetFocus();
  };
  Option8.MouseUp = focusTo(Command3);
  Option1.MouseUp = focusTo(Text17);
  Option2.MouseUp = focusTo(Text4);
  Option9.MouseUp = [this](Integer, Integer, Single, Single) {
    Text18.SetText("");
    fc.Select(1, 1);
    fc.SetFocus();
  };
}

void KadojokenForm::Next() {
  // The check also tidies the stored data, so the totals are shown again straight after it, even
  // when the input is then refused.
  const RiverCheck check = TidyAndCheckRiverConditions(riverLevelStepCount_);
  ShowTotals();
  if (check.message) {
    ui::RefuseInput(check.message);
    // Focus is given only to a visible control, since SetFocus on a hidden one is an error in VB.
    // The form stays open for correction.
    if (check.focus == RiverFocus::CatchmentGrid) {
      fa.Select(1, 1);
      if (fa.Visible()) fa.SetFocus();
    } else if (check.focus == RiverFocus::ArrivalTime && Text3.Visible()) {
      Text3.SetFocus();
    }
    return;
  }
  LeavingByButton = 0;
  Unload();
  // Only context 14 leads on to another screen; in any other the form just closes.
  if (CalcContext != 14) return;
  // The facility screen follows only when the river level counts and discharge formula 1 is
  // selected. On the other path that screen is passed over, so the conduit defaults are put in
  // before fileout opens.
  if (PondRiverLevelEffect(S(), C()) == 1 && RiverDischargeFormula == 1) {
    ui::ShowScreen("Kadohoryusisetu");
    return;
  }
  PutConduitDefaults();
  ui::ShowScreen("fileout");
}

void KadojokenForm::ToggleSketch() {
  // The state runs 0, 1, 2, 1, 2 and so on, with 1 asking for the drawn section. Drawing also
  // needs at least three points, since two make only a single line.
  sectionSketchState_ = sectionSketchState_ == 1 ? 2 : 1;
  ui::ShowSectionSketch(PondChannelPointCount(S(), C(), 1, 1) > 2 && sectionSketchState_ == 1, Picture1, Frame12,
                        Command7, [this] { DanmenK(); });
}

void KadojokenForm::DanmenK() {
  // The scale mode is set first because the width and height passed to SectionSketch must be in
  // the same unit as the lines drawn from its result.
  Picture1.SetScaleMode(vb::vbTwips);
  Picture1.SetDrawWidth(2);
  for (const SketchSegment& l : SectionSketch(Picture1.ScaleWidth(), Picture1.ScaleHeight()))
    Picture1.Line(l.x1, l.y1, l.x2, l.y2, 0);
}

bool KadojokenForm::PrepareLevelDialog() {
  CommonDialog1.FileName = DataFolder + "/TarvoData/河川水位ﾃﾞｰﾀ.dat";
  // Makes Cancel raise a runtime error, which both callers catch and take as "do nothing".
  CommonDialog1.CancelError = true;
  // One set of flags serves both dialogs: the file must exist when opening, and overwriting is
  // confirmed when saving. The current directory is left unchanged.
  CommonDialog1.Flags = vb::cdlOFNLongNames | vb::cdlOFNFileMustExist | vb::cdlOFNPathMustExist |
                        vb::cdlOFNNoChangeDir | vb::cdlOFNOverwritePrompt;
  CommonDialog1.DefaultExt = ".dat";
  CommonDialog1.Filter = "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*";
  return true;
}

void KadojokenForm::ReadLevelFile() {
  PrepareLevelDialog();
  try {
    CommonDialog1.ShowOpen();
  } catch (const vb::RuntimeError&) {
    return;
  }
  if (CommonDialog1.FileName.empty()) return;
  const long s = S(), c = C();
  // A file that cannot be read leaves the levels as they were.
  const vb::Array<vb::Double, 3> levels = PondRiverLevel;
  // The count is saved along with the array, as the two belong together: a failed read may have
  // altered either, so both are put back.
  const Single count = PondRiverLevelCount(s, c);
  try {
    ReadRiverWaterLevelFile(CommonDialog1.FileName);
  } catch (const vb::RuntimeError&) {
    PondRiverLevel = levels;
    PondRiverLevelCount(s, c) = count;
    ui::RefuseInput("河川水位ファイルを読み込めません\r\n" + CommonDialog1.FileName);
    return;
  }
  // The split leaves the bare file name in PathTail, which the next line shows, so the two lines
  // must stay together.
  SplitPathIntoFolderAndName(CommonDialog1.FileName);
  Label12.SetCaption(PathTail);
  ShowLevels();
}

void KadojokenForm::ShowLevels() {
  const long s = S(), c = C();
  const long n = std::lround(PondRiverLevelCount(s, c));
  // The bound is asked for only if the array has been dimensioned; otherwise 0 places make every
  // row blank.
  const long places = PondRiverLevel.IsDimensioned() ? PondRiverLevel.UBound(3) : 0;
  // Rows past the count are blanked, so a shorter file leaves no old figures behind: with 5 steps
  // and 3 levels, rows 4 and 5 become empty. Levels beyond the last step are not shown.
  for (Long r = 1; r <= riverLevelStepCount_; ++r)
    fb.SetTextMatrix(r, 2, r <= n && r <= places ? FormatNumberPadded(PondRiverLevel(s, c, r), kLevelMask) : vb::String());
}

void KadojokenForm::ShowTypedLevels() {
  const long places = PondRiverLevel.IsDimensioned() ? PondRiverLevel.UBound(3) : 0;
  // Unlike ShowLevels, this ignores the level count and shows each stored place, zeros included;
  // rows beyond the array keep their text.
  for (Long r = 1; r <= std::min<long>(riverLevelStepCount_, places); ++r)
    fb.SetTextMatrix(r, 2, FormatNumberPadded(PondRiverLevel(S(), C(), r), kLevelMask));
}

void KadojokenForm::WriteLevelFile() {
  PrepareLevelDialog();
  try {
    CommonDialog1.ShowSave();
  } catch (const vb::RuntimeError&) {
    return;
  }
  // A name of blanks alone counts as no name, and nothing is written.
  vb::String name = vb::Trim(CommonDialog1.FileName);
  if (name.empty()) return;
  ForceFileExtension(name, "dat");
  try {
    WriteRiverWaterLevelFile(name);
  } catch (const vb::RuntimeError&) {
    ui::RefuseInput("河川水位ファイルを出力できません\r\n" + name);
  }
}

}  // namespace river
