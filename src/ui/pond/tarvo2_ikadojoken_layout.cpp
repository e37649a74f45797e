// The controls of the river channel screen, its sketches, and the section values behind its grids.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "engine/channel_input_checks.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "platform/forms/label_metrics.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_number.h"
#include "print/forms/grid_cell_editor.h"
#include "ui/common/grid_row_buttons.h"
#include "ui/common/navigation_buttons.h"
#include "ui/pond/tarvo2_ikadojoken.h"
#include "ui/pond/tarvo2_ikadojoken_parts.h"

namespace ui {

using namespace model;
using vb::Integer;
using vb::Long;
using vb::Single;

namespace kadojoken {

namespace {

// Section numbers run from 1, and the name array's bound stands for the per-section arrays that
// GrowSectionArrays sizes together with it. A grid row with no section behind it fails here, so
// the accessors below can answer 0 or an empty text instead of indexing past the end.
bool InArrays(long i) { return i >= 1 && i <= PondChannelSectionName.UBound(4); }

// Single arrays behind columns 3, 4 and 6-16 of the section table.
vb::Array<Single, 4>* SingleColumn(vb::Long j) {
  // Columns 1, 2 and 5 (name, distance, shape) have no entry because their arrays are not Single.
  // Callers either test for nullptr or loop over columns that have a case here.
  switch (j) {
    case 3: return &PondChannelBedSlope;
    case 4: return &PondChannelRoughness;
    case 6: return &PondChannelBedWidth;
    case 7: return &PondChannelLeftHeight;
    case 8: return &PondChannelRightHeight;
    case 9: return &PondChannelLeftSlope;
    case 10: return &PondChannelRightSlope;
    case 11: return &PondChannelLeftBermWidth;
    case 12: return &PondChannelRightBermWidth;
    case 13: return &PondChannelUpperLeftSlope;
    case 14: return &PondChannelUpperRightSlope;
    case 15: return &PondChannelUpperLeftHeight;
    case 16: return &PondChannelUpperRightHeight;
    default: return nullptr;
  }
}

// The same mask formats a cell and limits what may be typed into it, so a number that was taken
// can also be shown. The index is the grid column; a column outside 0 to 16 gets an empty mask.
const char* ColumnMask(vb::Long j) {
  static const char* const masks[17] = {"",       "",        "###0.000", "####0.0", "0.0000",  "######0",
                                        "###0.000", "#0.000", "#0.000",  "#0.000",  "#0.000",  "##0.000",
                                        "##0.000", "#0.000",  "#0.000",  "##0.000", "##0.000"};
  return j >= 0 && j <= 16 ? masks[j] : "";
}

}  // namespace

Integer SectionType(long i) { return InArrays(i) ? PondChannelSectionType(S(), C(), 1, i) : 0; }

long PointCount(long i) {
  // The count array is checked against its own bound, not with InArrays, because GrowSectionArrays
  // does not resize it. A section added past that bound has 0 points.
  if (i < 1 || i > PondLateralPointCount.UBound(4)) return 0;
  // The stored count is rounded, halves going to the even number by default, and then held between
  // 0 and the smaller of the engine's limit and the point array's last index. A loop from 1 to the
  // result therefore stays inside PondLateralPointX; a stored -3 gives 0.
  return std::clamp<long>(static_cast<long>(std::nearbyint(PondLateralPointCount(S(), C(), 1, i))), 0,
                          std::min<long>(engine::kMaxChannelPoints, PondLateralPointX.UBound(5)));
}

void ClearSectionDimensions(long i) {
  if (!InArrays(i)) return;
  // Columns 6 to 16 each have a case in SingleColumn, so the pointer needs no test here. Slope and
  // roughness (3 and 4) lie outside the loop and keep their values.
  for (vb::Long j = 6; j <= 16; ++j) (*SingleColumn(j))(S(), C(), 1, i) = 0;
}

// The arrays are resized in their last dimension, the section, with the values of existing
// sections kept. The name array's bound decides whether there is work to do, so the arrays listed
// here must stay the same length; a new per-section array belongs in this list too.
void GrowSectionArrays(long k) {
  if (k <= PondChannelSectionName.UBound(4)) return;
  PondChannelSectionName.ReDimPreserve(k);
  PondChannelDistance.ReDimPreserve(k);
  PondChannelSectionType.ReDimPreserve(k);
  for (vb::Long j : {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) SingleColumn(j)->ReDimPreserve(k);
  // This array has its own test because it may already be longer than the others, and a resize to
  // k would then cut it.
  if (PondChannelSectionExtra.UBound(4) < k) PondChannelSectionExtra.ReDimPreserve(k);
}

void KeepEndNames(long n) {
  // With one section the same row would be both ends and would need both names, so nothing is done
  // below two.
  if (n < 2 || !InArrays(n)) return;
  for (long i = 1; i <= n; ++i) {
    vb::String& name = model::PondChannelSectionName(S(), C(), 1, i);
    // Clearing comes before filling, so that a name that moved with its row is gone before the
    // ends are looked at. If a row is inserted above section 1, the downstream name sits on
    // section 2, is cleared there, and the empty section 1 receives it below. If the order is
    // reversed, both ends hold the wrong default, are cleared and get the right one.
    if ((i != 1 && name == kDownstreamEndName) || (i != n && name == kUpstreamEndName)) name.clear();
  }
  vb::String &first = model::PondChannelSectionName(S(), C(), 1, 1), &last = model::PondChannelSectionName(S(), C(), 1, n);
  // Just an empty end is filled; a name the user typed for an end section stays.
  if (first.empty()) first = kDownstreamEndName;
  if (last.empty()) last = kUpstreamEndName;
}

// A row without a section gives an empty text, which leaves unused grid rows blank instead of
// showing zeros.
vb::String SectionCellText(long i, vb::Long j) {
  if (!InArrays(i)) return {};
  if (j == 1) return PondChannelSectionName(S(), C(), 1, i);
  if (j == 2) return FormatNumberPadded(PondChannelDistance(S(), C(), 1, i), ColumnMask(j));
  if (j == 5) return FormatNumberPadded(PondChannelSectionType(S(), C(), 1, i), ColumnMask(j));
  if (auto* a = SingleColumn(j)) return FormatNumberPadded((*a)(S(), C(), 1, i), ColumnMask(j));
  return {};
}

// The shape in column 5 is not served here and gives 0, the same answer as a missing section;
// SectionType reads it.
double SectionValue(long i, vb::Long j) {
  if (!InArrays(i)) return 0;
  if (j == 2) return PondChannelDistance(S(), C(), 1, i);
  if (auto* a = SingleColumn(j)) return (*a)(S(), C(), 1, i);
  return 0;
}

// Columns 1 and 5 fall through without storing anything, so callers must write the name and the
// shape themselves. Distance keeps double precision, while the other columns are narrowed to
// Single.
void StoreSectionValue(long i, vb::Long j, double value) {
  if (!InArrays(i)) return;
  if (j == 2)
    PondChannelDistance(S(), C(), 1, i) = value;
  else if (auto* a = SingleColumn(j))
    (*a)(S(), C(), 1, i) = static_cast<Single>(value);
}

vb::String SectionCellRefusal(vb::Long j, const vb::String& text, double& value) {
  struct Rule {
    const char* quantity;
    bool zero;  // 0 is taken
    const char* rule;
  };
  const char* const positive = "0より大きい数値を入力のこと";
  const char* const zeroOrMore = "0または0より大きい数値を入力のこと";
  // Indexed by grid column, in step with ColumnMask and SingleColumn. Entries 0, 1 and 5 are
  // empty: the first two are turned away below and the shape has its own rule.
  static const Rule rules[17] = {
      {}, {}, {"距離は", true, positive}, {"河床勾配の分母は", true, positive}, {"粗度係数は", true, positive}, {},
      {"Ｂは", false, positive}, {"ＨＬは", false, positive}, {"ＨＲは", false, positive}, {"ＤＬは", true, zeroOrMore},
      {"ＤＲは", true, zeroOrMore}, {"ＢＬは", false, positive}, {"ＢＲは", false, positive},
      {"ＵＬは", true, zeroOrMore}, {"ＵＲは", true, zeroOrMore}, {"ＨULは", false, positive},
      {"ＨURは", false, positive}};
  if (j < 2 || j > 16) return {};
  print::NumberRoom room;
  room.mask = ColumnMask(j);
  // The codes allowed for the shape depend on the pond's input mode, which is read at each call.
  // Entering 2 is taken in dimension mode and refused in coordinate mode, where 3 is the one code
  // accepted.
  if (j == 5) {
    // Sections by dimensions are single (1) or compound (2); by coordinates every one is 3.
    const bool coordinates = PondChannelInputMode(S(), C(), 1) == 2;
    room.holds = print::NumberRoom::Holds::Integer;
    return print::NumberRefusal(text, room, value, [coordinates](vb::Double k) {
      if (coordinates) return k == 3 ? vb::String() : vb::String("形：断面形状(3=座標)は\r\n３を入力のこと");
      return k == 1 || k == 2 ? vb::String() : vb::String("形：断面形状(1=単断面 2=複断面)は\r\n１または２を入力のこと");
    });
  }
  const Rule& r = rules[j];
  room.holds = j == 2 ? print::NumberRoom::Holds::Double : print::NumberRoom::Holds::Single;
  // A level bed is entered as a large r of 1/r: its wide column shows six digits before the point.
  if (j == 3) room.width = 8;
  // The range rule is handed over as a function that returns an empty text for an accepted value.
  // For 0 in column 6 it returns the quantity and the rule on two lines; for 0 in column 9 it
  // returns nothing, as that entry takes zero.
  return print::NumberRefusal(text, room, value, [r](vb::Double v) {
    return (r.zero ? v >= 0 : v > 0) ? vb::String() : vb::String(r.quantity) + "\r\n" + r.rule;
  });
}

// Column 1 is judged as a level held in a Single; a different column number is judged as a
// discharge held in a Double.
vb::String StartCellRefusal(vb::Long j, const vb::String& text, double& value) {
  print::NumberRoom room;
  room.mask = j == 1 ? "##0.000" : "###0.000";
  room.holds = j == 1 ? print::NumberRoom::Holds::Single : print::NumberRoom::Holds::Double;
  room.negative = j == 1;  // a level
  return print::NumberRefusal(text, room, value);
}

vb::String PointCellRefusal(const vb::String& text, double& value) {
  print::NumberRoom room;
  room.mask = "#####0.000";
  room.holds = print::NumberRoom::Holds::Single;
  return print::NumberRefusal(text, room, value);
}

void ClearSectionValue(long i, vb::Long j) {
  if (!InArrays(i)) return;
  // The name and the shape are reset here because StoreSectionValue ignores columns 1 and 5.
  if (j == 1)
    PondChannelSectionName(S(), C(), 1, i) = "";
  else if (j == 5)
    PondChannelSectionType(S(), C(), 1, i) = 0;
  else
    StoreSectionValue(i, j, 0);
}

void NumberRows(vb::FlexGrid& g) {
  // The number written is the row index itself, which suits a grid with one heading row: its first
  // data row is row 1. Writing by cell index leaves the grid's cursor where it was.
  for (vb::Long r = g.FixedRows(); r < g.Rows(); ++r) g.SetTextArray(print::GridCellIndex(g, r, 0), std::to_string(r));
}

void PaintHeadings(vb::FlexGrid& fa, vb::Long first, vb::Long last, vb::Long color) {
  for (vb::Long j = first; j <= last; ++j) {
    // The back colour applies to the current cell, so the cursor has to be moved to the heading
    // before the colour is set.
    fa.SetRow(0);
    fa.SetCol(j);
    fa.SetCellBackColor(color);
  }
}

// Lays out one heading row and nine section rows. The column order here is the one SingleColumn,
// ColumnMask and the entry rules are indexed by, so moving or adding a column means changing all
// of them together.
void PrepareSectionGrid(vb::FlexGrid& fa) {
  fa.Clear();
  fa.SetRows(10);
  fa.SetCols(17);
  fa.SetFixedRows(1);
  fa.SetFixedCols(1);
  const vb::Long widths[17] = {475, 1315, 960, 1550, 1100, 2400, 960, 860, 860, 760, 760, 860, 860, 760, 760, 860, 860};
  const char* const headings[17] = {" No",     "  断面名称", " 距離(m)", "河床勾配1/rのr", "粗度係数s", "断面形(1:単 2:複)",
                                    "  Ｂ(m)", "ＨＬ(m)",    "ＨＲ(m)",  " ＤＬ",           " ＤＲ",     "ＢＬ(m)",
                                    "ＢＲ(m)", " ＵＬ",      " ＵＲ",    "HUL(m)",         "HUR(m)"};
  for (vb::Long j = 0; j < 17; ++j) {
    fa.SetColWidth(j, widths[j]);
    fa.SetTextMatrix(0, j, headings[j]);
  }
  for (vb::Long r = 1; r < fa.Rows(); ++r) fa.SetTextMatrix(r, 0, std::to_string(r));
}

// There is no heading row in this grid, so row 0 is already NoD 1 and the 101 rows are numbered 1
// to 101. Code that turns a row into a point number has to add 1 here, unlike in the other two
// grids.
void PrepareStartGrid(vb::FlexGrid& fb) {
  fb.Clear();
  fb.SetRows(101);
  fb.SetCols(3);
  fb.SetFixedRows(0);
  fb.SetFixedCols(1);
  // These widths line up with the heading labels placed by BuildLayout: starting at 120, the
  // second column begins at 120 + 815 = 935 and the third at 935 + 935 = 1870.
  const vb::Long widths[3] = {815, 935, 1055};
  for (vb::Long j = 0; j < 3; ++j) fb.SetColWidth(j, widths[j]);
  for (vb::Long r = 0; r < fb.Rows(); ++r) fb.SetTextMatrix(r, 0, std::to_string(r + 1));
}

// Fifty-one rows give one heading and fifty points, and the row index equals the point number.
void PreparePointGrid(vb::FlexGrid& fc) {
  fc.Clear();
  fc.SetCols(3);
  fc.SetRows(51);
  fc.SetFixedRows(1);
  fc.SetFixedCols(1);
  const vb::Long widths[3] = {1000, 1300, 1300};
  const char* const headings[3] = {" 座標No ", "   Ｘ座標 ", "   Ｙ座標 "};
  for (vb::Long j = 0; j < 3; ++j) {
    fc.SetColWidth(j, widths[j]);
    fc.SetTextMatrix(0, j, headings[j]);
  }
  for (vb::Long r = 1; r < fc.Rows(); ++r) fc.SetTextMatrix(r, 0, std::to_string(r));
}

}  // namespace kadojoken

namespace {

// The default height of 270 fits a single line; captions that wrap are placed by hand with a
// greater height.
void Put(vb::Label& l, const char* text, Single x, Single y, Single w, Single h = 270) {
  l.SetCaption(text);
  l.Move(x, y, w, h);
}

}  // namespace

// Gives the fixed controls of the screen their captions and places, and loads the labels and lines
// of the start section. Several frames share a place and rely on being shown one at a time, so
// moving one usually means moving its partner.
void Tarvo2IkadojokenForm::BuildLayout() {
  Label1.SetCaption("河道条件等の入力");
  Label1.SetFontSize(14);
  Label1.SetFontBold(true);
  Label1.Move(240, 60, 3600, 420);
  Put(Label11, "河道断面ごとの条件入力", 240, 600, 3000);
  Label35.SetCaption(
      "※河道断面図と行ごとの表入力　  　　　表の固定行でマウス左ダブルクリック　か河道断面表示クリック");
  Label35.SetWordWrap(true);
  Label35.SetForeColor(vb::RGB(0, 0, 255));
  Label35.Move(3360, 540, 4800, 540);

  Frame1.SetCaption("計算区間での河道幅の変化");
  Frame1.Move(3960, 60, 3480, 480);
  Option1.SetCaption("一定率");
  Option1.SetToolTipText("断面形状は上下流端とも単断面か複断面のどちらかに統一すること");
  Option1.Move(240, 180, 1200, 270);
  Option2.SetCaption("不規則");
  Option2.Move(1800, 180, 1200, 270);

  Frame2.SetBorderStyle(0);
  Frame2.Move(8640, 480, 3120, 420);
  Put(Label2, "計算距離ピッチ(m)=", 0, 60, 2040);
  Label2.SetToolTipText("No1(堰下流端断面 )とNo.n(堰上流端断面 )の２断面条件とその間の計算距離ﾋﾟｯﾁ");
  Text1.Move(2040, 30, 1020, 330);
  // Frame8 takes exactly the rectangle of Frame2, so the distance pitch and the section count
  // appear in the same spot.
  Frame8.SetBorderStyle(0);
  Frame8.Move(8640, 480, 3120, 420);
  Put(Label6, "河道断面数=", 0, 60, 2040);
  Text5.SetToolTipText("2以上の数値");
  Text5.Move(2040, 30, 1020, 330);

  fa.Move(240, 1140, 11460, 2700);
  ui::PlaceGridRowButtons(Command8, Command9, Command10, {240, 3900, 1200, 375, 1260});
  Command3.SetCaption("河道断面表示");
  // Continues the line of row buttons: same top and height, starting at 240 + 3 x 1260 = 4020.
  Command3.Move(4020, 3900, 1500, 375);
  Label14.SetWordWrap(true);
  Label14.Move(240, 4380, 5400, 540);
  Label21.Move(240, 4980, 3600, 270);

  Frame10.SetCaption("河道断面の入力方法");
  Frame10.Move(240, 5280, 4200, 480);
  Option8.SetCaption("寸法入力(単･複断面)");
  Option8.Move(120, 180, 2280, 270);
  Option9.SetCaption("座標");
  Option9.Move(2520, 180, 1200, 270);

  // The start section.
  Frame7.Move(5760, 4320, 6000, 4080);
  Put(Label17, "河床敷高(m)=", 120, 360, 1560);
  Label17.SetToolTipText("堰敷高より低く設定のこと");
  Text17.Move(1680, 330, 1020, 330);
  Put(Label18, " HWL敷高(m)=", 120, 780, 1560);
  Label18.SetToolTipText(
      "HWLは、河床敷高(NoD1)と天端敷高(NoDn)の間。放流施設がある場合はそのHWLと合わせること");
  Text2.Move(1680, 750, 1020, 330);
  Frame9.Move(120, 1140, 2640, 480);
  Option6.SetCaption("計算");
  Option6.Move(120, 180, 1080, 270);
  Option7.SetCaption("手入力");
  Option7.Move(1320, 180, 1200, 270);
  const char* heads[3] = {"NoD", "水位(m)", "流量(m /s)"};
  const Single headLeft[3] = {120, 935, 1870};
  // Loads headings 0 to 2 as members of a control array inside Frame7. The blank in the discharge
  // heading leaves room for the small raised 3 added below.
  for (int i = 0; i < 3; ++i) {
    vb::Label& l = Label20.Load(i, Frame7);
    Put(l, heads[i], headLeft[i], 1980, i == 0 ? 815 : 1055);
    l.SetAlignment(vb::vbCenter);
  }
  for (int i : {4, 7}) {
    vb::Label& e = Label20.Load(i, Frame7);
    e.SetCaption("3");
    e.SetFontSize(6);
    // A transparent background keeps the exponent's box from covering the heading text around it.
    e.SetBackStyle(0);
  }
  // Label20(4) is the exponent of the table's heading and Label20(7) that of the allowable discharge
  // below it: the start-section options show and hide them with what they belong to.
  vb::PlaceRaised(Label20[4], Label20[2], "流量(m");
  Label20[7].SetVisible(false);
  vb::Label& rule = Label15.Load(15, Frame7);
  // A label 15 high and filled black serves as the line under the headings. It starts at 1980 +
  // 270 = 2250, where the headings end, and its width is the sum of the columns: 815 + 935 + 1055
  // = 2805.
  rule.Move(120, 2250, 2805, 15);
  rule.SetBackColor(vb::vbBlack);
  rule.SetBackStyle(1);
  fb.Move(120, 2280, 3100, 1700);
  Label43.Move(120, 1680, 5760, 270);
  Frame6.SetCaption("計算開始河道断面");
  Frame6.Move(3360, 1980, 2520, 2000);
  {
    // SectionLabel and SectionLine are also filled by BuildSectionFrames, which counts up from 0
    // and uses 46 labels and 10 lines. Starting at 900 here keeps the two ranges of indices apart.
    int n = 0, m = 0;
    auto text = [&](const char* t, Single x, Single y, Single w) {
      vb::Label& l = SectionLabel.Load(900 + n++, Frame6);
      Put(l, t, x, y, w);
      l.SetBackStyle(0);
    };
    auto line = [&](Single x1, Single y1, Single x2, Single y2) {
      SectionLine.Load(900 + m++, Frame6).SetPoints(x1, y1, x2, y2);
    };
    // The three strokes join end to end and form the open channel: left bank, bed from 480 to
    // 1560, right bank. The level names stand at 1920, right of the bank's top.
    line(120, 300, 480, 1080);
    line(480, 1080, 1560, 1080);
    line(1560, 1080, 1920, 300);
    text("NoDn", 1920, 240, 600);
    text("HWL", 1920, 480, 540);
    text("NoD2", 1920, 720, 600);
    text("NoD1", 780, 1110, 600);
    // Loaded without the helper above because it wraps over several lines and needs more than the
    // helper's height.
    vb::Label& note = SectionLabel.Load(900 + n++, Frame6);
    note.SetCaption("NoD1は､河床敷高(標高)･流量=0 NoDnは､天端敷高(標高)");
    note.SetWordWrap(true);
    note.Move(120, 1320, 2280, 640);
  }

  Frame13.SetCaption("遊水池の位置(上流から見て)");
  Frame13.Move(240, 8400, 3600, 480);
  Option10.SetCaption("河川の右側");
  Option10.Move(120, 180, 1560, 270);
  Option11.SetCaption("河川の左側");
  Option11.Move(1800, 180, 1560, 270);

  Frame14.SetCaption("河道に流入する流量と越流量");
  // Shares its corner with Frame10, the choice of input method, so the two cannot be seen in full
  // together.
  Frame14.Move(240, 5280, 5400, 960);
  Put(Label36, "河道に流入する流量Q1(m /s)=", 120, 270, 3600);
  Put(Label37, "越流量(調整池流入量)Q(m /s)=", 120, 630, 3600);
  Text3.SetToolTipText("Qc≧0");
  Text36.SetToolTipText("Qc≧0");
  Text3.Move(3840, 240, 1020, 330);
  Text36.Move(3840, 600, 1020, 330);
  // The exponents of the units "(m /s)" of the inflow frame.
  vb::Label* units[2] = {&Label36, &Label37};
  // Each text must match the start of its label's caption up to the blank before "/s", or the
  // raised 3 lands in the wrong place. The exponent is loaded into the label's own container so
  // that both use the same origin.
  const char* befores[2] = {"河道に流入する流量Q1(m", "越流量(調整池流入量)Q(m"};
  for (int i = 0; i < 2; ++i) vb::PlaceRaised(Exponent.Load(i, units[i]->ContainerOf()), "3", *units[i], befores[i]);

  PlaceFootRow(Command1, Command4, Command20, Command21, "前画面", "次画面", {4080, 8460, 1440, 480, 1560});
}

// Draws the plan twice in the same place, Frame16 for the constant width and Frame17 for the
// irregular one. The two differ just in where the calculated stretch begins.
void Tarvo2IkadojokenForm::BuildPlanSketches() {
  // The counters run on through both passes, because the two frames draw on the same control
  // arrays and an index can be loaded once.
  int n = 0, m = 0;
  for (vb::Frame* f : {&Frame16, &Frame17}) {
    f->SetCaption("河道・遊水池平面");
    f->Move(1560, 5520, 4080, 2760);
    const bool irregular = f == &Frame17;
    auto text = [&](const char* t, Single x, Single y, Single w, vb::Long color = vb::vbBlack) {
      vb::Label& l = PlanLabel.Load(n++, *f);
      Put(l, t, x, y, w);
      l.SetBackStyle(0);
      l.SetForeColor(color);
    };
    auto line = [&](Single x1, Single y1, Single x2, Single y2, vb::Long color = vb::vbBlack) {
      vb::Line& l = PlanLine.Load(m++, *f);
      l.SetPoints(x1, y1, x2, y2);
      l.SetBorderColor(color);
    };
    const vb::Long red = vb::RGB(255, 0, 0), blue = vb::RGB(0, 0, 255);
    line(120, 600, 3960, 600);
    line(120, 1320, 3960, 1320);
    // Lies on the bank line at height 1320 and marks the part from 1080 to 3000 as the overflow
    // weir.
    line(1080, 1320, 3000, 1320, red);
    text("→→流れ", 3000, 300, 1020, blue);
    text("越流堰", 1680, 1020, 960, red);
    text("遊水池", 1680, 1680, 960);
    line(1080, 1320, 1080, 2160);
    line(3000, 1320, 3000, 2160);
    line(1080, 2160, 3000, 2160);
    // In the first sketch No1 stands at 1080, where the weir begins; in the irregular one it moves
    // out to 480, so the stretch reaches beyond the weir. The captions follow with fixed offsets:
    // No1 is written at 900 or at 300.
    const Single first = irregular ? 480 : 1080;
    text("No1", first - 180, 1020, 480);
    text("Non", 2820, 1020, 480);
    line(first, 480, first, 1440, red);
    line(3000, 480, 3000, 1440, blue);
    text("断面計算区間", 1440, 360, 1500);
    text("計算開始断面", first - 240, 2280, 1500);
  }
}

// Builds the detail view of one section. Frame4 holds the single shape, Frame3 the compound one
// and Frame11 the coordinates; they overlap inside Frame5 and end at the same right edge, 6600.
void Tarvo2IkadojokenForm::BuildSectionFrames() {
  Frame5.SetCaption("河道断面");
  Frame5.Move(5040, 4200, 6720, 4140);
  Frame5.SetBackColor(vb::RGB(255, 255, 224));
  Label34.Move(120, 270, 960, 300);
  Label34.SetFontBold(true);
  Command2.SetCaption("戻る");
  Command2.Move(5640, 210, 960, 375);
  Frame15.SetBorderStyle(0);
  Frame15.Move(1200, 210, 4200, 360);
  Option3.SetCaption("単断面");
  Option3.Move(0, 30, 1200, 270);
  Option4.SetCaption("複断面");
  Option4.Move(1320, 30, 1200, 270);
  Option5.SetCaption("座標入力");
  Option5.Move(2640, 30, 1320, 270);

  int n = 0, m = 0;
  auto text = [&](vb::Frame& f, const char* t, Single x, Single y, Single w) {
    vb::Label& l = SectionLabel.Load(n++, f);
    Put(l, t, x, y, w);
    l.SetBackStyle(0);
  };
  auto line = [&](vb::Frame& f, Single x1, Single y1, Single x2, Single y2) {
    SectionLine.Load(m++, f).SetPoints(x1, y1, x2, y2);
  };
  // Name, distance, slope and roughness: the same four rows in each frame.
  auto common = [&](vb::Frame& f, vb::TextBox& name, vb::TextBox& dist, vb::TextBox& slope, vb::TextBox& rough,
                    Single top) {
    // Rows follow at steps of 380, and a caption sits 30 below the top of its field to line up
    // with the text in it. From a top of 1800 the fields start at 1800, 2180, 2560 and 2940, and
    // the last ends at 3270, inside the frame's 3420.
    text(f, "断面名称", 120, top + 30, 1260);
    name.Move(1380, top, 1680, 330);
    text(f, "距離(m)", 120, top + 410, 1260);
    dist.Move(1380, top + 380, 1020, 330);
    text(f, "河床勾配= 1/", 120, top + 790, 1260);
    slope.Move(1380, top + 760, 840, 330);
    text(f, "粗度係数 S= ", 120, top + 1170, 1260);
    rough.Move(1380, top + 1140, 840, 330);
  };
  for (vb::Frame* f : {&Frame4, &Frame3, &Frame11}) f->SetCaption(f == &Frame11 ? "河道断面(座標入力)" : "河道断面");
  Frame4.Move(720, 600, 5880, 3420);
  Frame3.Move(120, 600, 6480, 3420);
  Frame11.Move(120, 600, 6480, 3420);
  common(Frame4, Text26, Text27, Text15, Text16, 270);
  common(Frame3, Text30, Text31, Text28, Text29, 270);
  // Below the order sketch, which takes the top of the coordinate frame.
  common(Frame11, Text34, Text35, Text32, Text33, 1800);

  struct Dim {
    vb::Frame* frame;
    vb::TextBox* box;
    const char* caption;
    Single x, y;
  };
  // The rows start at 1880, below the common fields, which end at 270 + 1140 + 330 = 1740. A
  // caption and its box take 1080 + 900 = 1980, so columns at 120, 2160 and 4200 do not touch.
  const Dim dims[] = {
      {&Frame4, &Text19, "Ｂ（ｍ）=", 120, 1880},   {&Frame4, &Text20, "ＨＬ（ｍ）=", 120, 2240},
      {&Frame4, &Text23, "ＨR（ｍ）=", 120, 2600},  {&Frame4, &Text21, "ＤＬ=", 2280, 1880},
      {&Frame4, &Text22, "ＤＲ=", 2280, 2240},      {&Frame3, &Text6, "Ｂ（m）=", 120, 1880},
      {&Frame3, &Text7, "ＨＬ（m）=", 120, 2240},   {&Frame3, &Text8, "ＨR（m）=", 120, 2600},
      {&Frame3, &Text11, "ＤＬ=", 120, 2960},       {&Frame3, &Text12, "ＤＲ=", 2160, 1880},
      {&Frame3, &Text9, "ＢＬ（m）=", 2160, 2240},  {&Frame3, &Text10, "ＢＲ（m）=", 2160, 2600},
      {&Frame3, &Text13, "ＵＬ=", 2160, 2960},      {&Frame3, &Text14, "ＵＲ=", 4200, 1880},
      {&Frame3, &Text24, "ＨUＬ（m）=", 4200, 2240}, {&Frame3, &Text25, "ＨUR（m）=", 4200, 2600},
  };
  for (const Dim& d : dims) {
    text(*d.frame, d.caption, d.x, d.y + 30, 1080);
    d.box->Move(d.x + 1080, d.y, 900, 330);
  }
  Text19.SetToolTipText("河床幅");
  // Sketches of the single and compound shapes.
  line(Frame4, 3480, 300, 3840, 1200);
  line(Frame4, 3840, 1200, 4920, 1200);
  line(Frame4, 4920, 1200, 5280, 300);
  // The first entry spells out the tuple type and the others are converted to it, so an entry put
  // in front must carry the type.
  for (auto [t, x, y] : {std::tuple{"B", 4320, 1260}, {"HL", 3360, 720}, {"HR", 5160, 720}, {"1:DL", 3000, 360},
                         {"1:DR", 5040, 1380}, {"↑流れ", 4140, 600}})
    text(Frame4, t, x, y, 600);
  // Seven strokes from left to right: upper left slope, left berm, lower left slope, bed, lower
  // right slope, right berm and upper right slope. Each begins where the one before it ended.
  line(Frame3, 3360, 240, 3600, 720);
  line(Frame3, 3600, 720, 4200, 720);
  line(Frame3, 4200, 720, 4440, 1440);
  line(Frame3, 4440, 1440, 5160, 1440);
  line(Frame3, 5160, 1440, 5400, 720);
  line(Frame3, 5400, 720, 6000, 720);
  line(Frame3, 6000, 720, 6240, 240);
  for (auto [t, x, y] : {std::tuple{"B", 4740, 1500}, {"HL", 4080, 1080}, {"HR", 5400, 1080}, {"1:DL", 3720, 1380},
                         {"1:DR", 5520, 1380}, {"BL", 3780, 480}, {"BR", 5580, 480}, {"1:UL", 3000, 480},
                         {"1:UR", 6000, 900}, {"HUL", 3000, 180}, {"HUR", 5880, 180}, {"↑流れ", 4560, 840}})
    text(Frame3, t, x, y, 600);

  // Coordinates: the point table, its buttons and the order sketch or the drawing in one place.
  fc.Move(3120, 240, 3240, 2280);
  Command11.SetCaption("行追加");
  Command11.SetToolTipText("カーソルのある行の上に１行挿入される");
  Command12.SetCaption("行削除");
  Command12.SetToolTipText("カーソルのある行が削除される");
  Command13.SetCaption("全消去");
  Command13.SetToolTipText("データをすべて０にします。誤って必要なデータを消さないように！");
  Command11.Move(3120, 2580, 960, 375);
  Command12.Move(4140, 2580, 960, 375);
  Command13.Move(5160, 2580, 960, 375);
  Command7.SetCaption("表示");
  Command7.Move(2160, 3000, 840, 330);
  // Ends at 170 + 1560 = 1730, just above the common fields that start at 1800. Picture1 covers
  // nearly the same area and ends at 1740.
  Frame12.Move(120, 170, 2880, 1560);
  Frame12.SetCaption("座標の順番");
  // The runs of blanks push the text onto new lines at this label's width, so a change of width or
  // font moves the breaks.
  Label33.SetCaption(
      "1.左天端を始点にして　　連続に左回り　　　2.Y座標はｵﾘﾌｨｽ等の敷   高に連動した河床高　   や高さの座標を入力");
  Label33.SetWordWrap(true);
  Label33.Move(120, 240, 2640, 1200);
  Picture1.Move(120, 240, 2880, 1500);
  Picture1.SetBackColor(vb::vbWhite);
}

}  // namespace ui
