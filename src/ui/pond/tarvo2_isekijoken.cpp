/*
 * Runs the input screen for a side weir that spills from a channel into a pond, with entry fields
 * on the right and a sketch on the left. The constructor builds controls, drawing and handlers;
 * Form_Load must come after it, because it recaptions labels created there and fills in defaults
 * and stored values. Accepted entries go straight into the model tables at the current S() and
 * C(), and option clicks also store their choice and show or hide the fields that depend on it.
 * Next therefore tests the stored values, not the text in the boxes. For design kind 13 it also
 * wipes the pond's rainfall, inflow and level data before moving on.
 */
#include "ui/pond/tarvo2_isekijoken.h"

#include <functional>
#include <tuple>

#include "engine/lateral_channel_tables.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/catchment_table.h"
#include "model/current_pond.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "ui/common/navigation_buttons.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/pond/tarvo2_screen_parts.h"

namespace ui {

using namespace model;
using namespace model::current_pond;
using vb::Integer;
using vb::Single;

namespace {

const vb::Long kRed = vb::RGB(255, 0, 0);

// One field of the weir: the stored Single, its rule and where an accepted Enter goes.
struct WeirField {
  vb::TextBox* box;
  const char* mask;
  // A function rather than a stored reference, so S() and C() are evaluated at each use and the
  // field follows the current selection.
  Single& (*value)();
  bool positive;  // rule > 0, else >= 0
  const char* first;
  const char* second;
  bool enterBlank;  // the Enter message's second line ends in one blank
  // Evaluated only when the focus is to move, so the target can depend on an option chosen after
  // the wiring.
  std::function<vb::Control*()> next;
  bool Accepts(Single v) const { return positive ? v > 0 : v >= 0; }
};

// These accessors return references into the model tables: assigning to the result changes the
// stored value at once, with no separate save step.
Single& Froude() { return PondSideWeirFroude(S(), C()); }
Single& VelocityCoef() { return PondSideWeirVelocityCoef(S(), C()); }
Single& WeirWidth() { return PondSideWeirWidth(S(), C()); }
Single& SlopeInv() { return PondSideWeirSlopeInv(S(), C()); }
Single& Crest() { return PondSideWeirCrestHeight(S(), C()); }
Single& Levee() { return PondSideWeirLeveeLength(S(), C()); }
Single& M2() { return PondSideWeirSlopeM2(S(), C()); }
Single& N2() { return PondSideWeirSlopeN2(S(), C()); }
Single& M1() { return PondSideWeirSlopeM1(S(), C()); }
Single& N1() { return PondSideWeirSlopeN1(S(), C()); }

// An empty pond stands at the first level of its table: the crest may not lie below it.
vb::String CrestBelowPond(double crest) {
  // An empty result means the crest is accepted. With no level rows there is nothing to compare
  // against, and the row count is tested first so that level 1 is not read from an empty table.
  // The crest is narrowed to Single because that is the form in which it will be stored. Otherwise
  // the message quotes the pond's first level as the lowest value to enter.
  const long s = S(), c = C();
  if (PondHfvInputRows(s, c) < 1 || !engine::PondStandsAboveCrest(PondHfvLevel(s, c, 1), static_cast<Single>(crest)))
    return {};
  return vb::String("敷高は\r\n遊水池の最初の水位(") + vb::NumText(PondHfvLevel(s, c, 1)) + "m)以上の数値を入力のこと";
}

const char* const kPositiveInteger = "0より大きい整数値を入力のこと";
const char* const kPositiveNumber = "0より大きい数値を入力のこと";

}  // namespace

// Sets up only what does not depend on stored data, namely positions, captions and handlers.
// Stored values and captions that vary with the design kind are left to Form_Load.
Tarvo2IsekijokenForm::Tarvo2IsekijokenForm() : vb::Form("Tarvo2Isekijoken") {
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(15120, 9360);
  Label1.SetCaption("横越流堰条件の入力");
  Label1.SetFontSize(14);
  Label1.SetFontBold(true);
  Label1.Move(240, 120, 4800, 420);

  // Fields on the right half; the drawing takes the left half.
  const Single lx = 7560, fx = 12360, fw = 1200, h = 330;
  // Places a right-justified caption so that it ends 60 units before its box: the label is 12360 -
  // 7560 - 60 = 4740 wide and starts at lx. It is lowered by 30 to line up with the text inside
  // the box.
  auto field = [&](vb::Label& label, const char* caption, vb::TextBox& box, Single top) {
    label.SetCaption(caption);
    label.Move(lx, top + 30, fx - lx - 60, h);
    label.SetAlignment(vb::vbRightJustify);
    box.Move(fx, top, fw, h);
  };
  field(Label35, " フルード数Fr(一般に1.0)=", Text9, 720);
  field(Label50, " 流速水頭の補正係数(1.0､1.1)=", Text10, 1140);
  field(Label8, "堰幅L(m)=", Text1, 1560);
  Label10.SetCaption("堰縦断勾配1/is");
  Label10.Move(lx, 2040, 2160, h);
  Frame1.Move(lx + 2160, 1920, 2760, 480);
  Option1.SetCaption("河道縦断勾配");
  Option1.Move(60, 120, 1440, 300);
  Option2.SetCaption("独自勾配");
  Option2.Move(1560, 120, 1140, 300);
  Label43.SetCaption("is=");
  Label43.Move(lx + 2160, 2520, 480, h);
  Text4.Move(lx + 2640, 2490, fw, h);
  Label44.SetCaption("(is=0は勾配なし)");
  Label44.Move(lx + 3900, 2520, 2160, h);
  field(Label7, "堰敷高Hc(m)=", Text2, 2940);
  Label7.SetToolTipText("越流開始高さ(河床高・池底より高く設定のこと)");
  field(Label40, "堤頂長LL(m)=", Text3, 3360);
  Text3.SetToolTipText("計算には使用していません");

  Label45.SetCaption("堰の流量係数の選択");
  Label45.Move(lx, 3780, 2880, h);
  Frame2.Move(lx, 4560, 600, 1680);
  Option3.SetCaption("1");
  Option4.SetCaption("2");
  Option5.SetCaption("3");
  Option6.SetCaption("4");
  vb::OptionButton* options[4] = {&Option3, &Option4, &Option5, &Option6};
  // The options must stay level with the table rows they select. The frame top 4560 plus 60 gives
  // 4620 for the first, the same as the first row's top below, and both step by 390; change one
  // and the other has to follow.
  for (int i = 0; i < 4; ++i) options[i]->Move(60, 60 + 390 * i, 500, 300);
  // Header "Case" | m2/n2 | m1/n1 | boundary, then the rows of classes 1-4.
  const char* header[4] = {"Case", "下流面勾配m2/n2", "上流面勾配m1/n1", "越流状態の境界(h2/h1)"};
  // Five columns for four headings: the last two hold the two boundary values and share one
  // heading.
  const Single colLeft[5] = {lx, lx + 600, lx + 2160, lx + 3720, lx + 5520};
  const Single colWidth[5] = {600, 1560, 1560, 1800, 1560};
  ClassTable.Load(0, *this).SetCaption(header[0]);
  ClassTable[0].Move(colLeft[0], 4260, colWidth[0], h);
  ClassTable.Load(1, *this).SetCaption(header[1]);
  ClassTable[1].Move(colLeft[1], 4260, colWidth[1], h);
  ClassTable.Load(2, *this).SetCaption(header[2]);
  ClassTable[2].Move(colLeft[2], 4260, colWidth[2], h);
  // The boundary heading spans both boundary columns; under it each overflow class stands in its
  // range of h2/h1: complete before the first boundary, incomplete between them, submerged after.
  ClassTable.Load(3, *this).SetCaption(header[3]);
  ClassTable[3].Move(colLeft[3], 3960, colWidth[3] + colWidth[4], h);
  ClassTable[3].SetAlignment(vb::vbCenter);
  // The two boundaries are the centres of the last two columns, where the centred numbers stand.
  // They come to 11280 + 900 = 12180 and 13080 + 780 = 13860, so the three class words cover
  // 11280-12180, 12180-13860 and 13860-15000. The extra 360 in the last range gives its word room
  // past the table and still ends inside the client width of 15120.
  const Single first = colLeft[3] + colWidth[3] / 2, second = colLeft[4] + colWidth[4] / 2;
  const Single ranges[3][2] = {{colLeft[3], first}, {first, second}, {second, colLeft[4] + colWidth[4] + 360}};
  const char* classes[3] = {"完全", "不完全", "潜り"};
  for (int k = 0; k < 3; ++k) {
    // Indices 0-3 are the headings and 4-6 these words; the cells start at 10, so the groups
    // cannot collide.
    vb::Label& word = ClassTable.Load(4 + k, *this);
    word.SetCaption(classes[k]);
    word.Move(ranges[k][0], 4290, ranges[k][1] - ranges[k][0], h);
    word.SetAlignment(vb::vbCenter);
  }
  const char* rows[4][4] = {{"3/5以下", "0～3/4", "0.6", "0.7"},
                            {"1/1付近", "0～3/2", "0.45", "0.8"},
                            {"3/2付近", "0～3/1", "0.25", "0.8"},
                            {"長方形断面  h1/LL<1/2", "", "2/3", "2/3"}};
  for (int r = 0; r < 4; ++r) {
    const Single top = 4620 + 390 * r;
    for (int c = 0; c < 4; ++c) {
      if (r == 3 && c == 1) continue;  // the rectangular section spans both slope columns
      // The index encodes row and column: row 2, column 3 is 10 + 20 + 3 = 33. Index 41 is never
      // loaded because of the skipped cell, so code that walks this array must not assume
      // consecutive indices.
      vb::Label& cell = ClassTable.Load(10 + 10 * r + c, *this);
      cell.SetCaption(rows[r][c]);
      // The merged cell takes both slope columns, 1560 + 1560 = 3120. Other cells use c + 1
      // because column 0 belongs to the option buttons.
      const Single width = (r == 3 && c == 0) ? colWidth[1] + colWidth[2] : colWidth[c + 1];
      cell.Move(colLeft[c + 1], top, width, h);
      if (c >= 2) cell.SetAlignment(vb::vbCenter);
    }
  }

  // The slopes m/n of the trapezoidal weir's downstream and upstream faces.
  const std::tuple<vb::Label*, const char*, vb::TextBox*, vb::Label*, vb::TextBox*, Single> slopes[] = {
      {&Label46, "台形堰下流面勾配(m2/n2)", &Text5, &Label48, &Text6, 6300},
      {&Label47, "台形堰上流面勾配(m1/n1)", &Text7, &Label49, &Text8, 6720}};
  for (auto [caption, text, m, bar, n, top] : slopes) {
    caption->SetCaption(text);
    caption->Move(lx, top, 3360, h);
    m->Move(lx + 3480, top - 30, 840, h);
    bar->SetCaption("／");
    bar->Move(lx + 4380, top, 300, h);
    n->Move(lx + 4740, top - 30, 840, h);
  }

  PlaceFootRow(Command1, Command4, Command20, Command21, "前画面", "次画面", {7920, 8520, 1440, 480, 1680});

  BuildDrawing();
  WireFields();

  // Click stores the choice, while MouseUp only moves the focus. Keeping them apart lets a choice
  // made by keyboard leave the focus on the options, whereas a mouse click goes on to the next
  // field to fill in: the crest for the channel's slope, or the slope box for an own slope.
  Option1.Click = [this] { ChooseSlope(1); };
  Option2.Click = [this] { ChooseSlope(2); };
  Option1.MouseUp = [this](Integer, Integer, Single, Single) { Text2.SetFocus(); };
  Option2.MouseUp = [this](Integer, Integer, Single, Single) { Text4.SetFocus(); };
  for (Integer i = 0; i < 4; ++i) {
    // The loop index is zero-based but the stored choice runs from 1 to 4. Choices 1-3 lead on to
    // the face slopes; choice 4 has none, so the focus goes to the Next button.
    options[i]->Click = [this, i] { ChooseCoefficient(i + 1); };
    options[i]->MouseUp = [this, i](Integer, Integer, Single, Single) {
      if (i < 3)
        Text5.SetFocus();
      else
        Command21.SetFocus();
    };
  }

  Command21.Click = [this] { Next(); };
  Command20.Click = [this] {
    vb::String previous;  // none: the main window comes back
    // The way back has to match the way the user came. Kind 13 is tested first because Next resets
    // its inflow method to 0, which would match none of the later branches. Within method 1 the
    // inflow formula outranks the waveform: formula 2 gives RRLsyusei even when the waveform is 5,
    // and only with another formula does waveform 5 give jiseki and the rest Kouujoken.
    if (PondDesignKind(S(), C()) == 13)
      previous = "Sekkeishurui";
    else if (PondChannelInflowMethod(S(), C()) == 1 && InflowFormula == 2)
      previous = "RRLsyusei";
    else if (PondChannelInflowMethod(S(), C()) == 1)
      previous = PondRainWaveform(S(), C()) == 5 ? "jiseki" : "Kouujoken";
    else if (PondChannelInflowMethod(S(), C()) == 2 || PondChannelInflowMethod(S(), C()) == 3)
      previous = "Tarvo2Iryuryo";
    LeaveScreen(*this, previous);
  };
  Command1.Click = [this] { LeaveScreen(*this, StartScreenName()); };
  Command4.Click = [this] {
    // -1 is VB's True. It is set before Unload so that code running during the unload already
    // finds it.
    LeavingByButton = -1;
    Unload();
  };
}

// Texts and lines take running indices from n and m, so inserting one shifts the index of those
// after it. Circles get explicit indices: 0 and 1 for the weir ends in the longitudinal section, 2
// and 3 for those in the plan. Nothing here reads stored values, and the parts that vary with the
// design kind are changed later by Form_Load.
void Tarvo2IsekijokenForm::BuildDrawing() {
  int n = 0;
  auto text = [&](const char* caption, Single x, Single y, Single w, vb::Long color = vb::vbBlack) {
    vb::Label& l = Drawing.Load(n++, *this);
    l.SetCaption(caption);
    // Back style 0 is transparent, so a caption does not blot out the lines it overlaps.
    l.SetBackStyle(0);
    l.SetForeColor(color);
    l.Move(x, y, w, 270);
  };
  int m = 0;
  auto line = [&](Single x1, Single y1, Single x2, Single y2, vb::Long color = vb::vbBlack) {
    vb::Line& l = DrawingLine.Load(m++, *this);
    l.SetPoints(x1, y1, x2, y2);
    l.SetBorderColor(color);
  };
  auto circle = [&](int index, Single x, Single y) {
    vb::Shape& s = WeirEnd.Load(index, *this);
    s.SetShape(vb::vbShapeCircle);
    s.SetBorderColor(kRed);
    s.SetBorderWidth(2);
    // x and y are the centre; half the size of 180 is taken off because Move expects the top left
    // corner.
    s.Move(x - 90, y - 90, 180, 180);
  };
  const vb::Long blue = vb::RGB(0, 0, 255);
  // Longitudinal section: bed falling downstream, the weir crest above it.
  text("横越流堰縦断面図", 360, 660, 2400);
  // y grows downwards, so a line going from 1320 to 2160 falls to the right, in the direction of
  // flow.
  line(360, 1320, 7200, 2160);
  line(1440, 1020, 5280, 1500, blue);
  text("河床", 6120, 2220, 720);
  text("→→流れ", 480, 960, 1200, blue);
  text("越流堰(勾配1/is)", 2400, 960, 2040);
  circle(0, 1440, 1020);
  circle(1, 5280, 1500);

  // Plan: the channel between its banks, the weir on the pond's bank, the sections below.
  text("横越流堰平面図", 360, 2580, 2400);
  line(360, 2940, 7200, 2940);
  line(360, 3420, 7200, 3420);
  line(960, 3420, 5280, 3420, kRed);
  text("越流堰", 2640, 3060, 960, kRed);
  text("↓↓↓↓↓↓↓↓↓↓↓↓↓", 960, 3420, 4320, blue);
  text("遊水池", 2640, 3720, 960);
  circle(2, 960, 3420);
  circle(3, 5280, 3420);
  text("計算開始断面", 5820, 4080, 1320);
  const char* rowNames[4] = {"計算断面", "累加距離", "河床勾配", "粗度係数"};
  for (int r = 0; r < 4; ++r) text(rowNames[r], 360, 4560 + 330 * r, 960);
  // Label15: the upstream end (0-3) and three columns downstream of it (4-6, 7-9, 10-12, 13-15 by row).
  const char* captions[16] = {"Non", "Lrn", "irn", "Sn", "No1", "No2", "No3", "Lr1",
                              "Lr2", "Lr3", "ir1", "ir2", "ir3", "S1",  "S2",  "S3"};
  for (int i = 0; i < 16; ++i) {
    vb::Label& l = Label15.Load(i, *this);
    l.SetCaption(captions[i]);
    l.SetAlignment(vb::vbCenter);
    // The first four labels fill column 0 downwards; the other twelve run row by row. For i = 8,
    // row is 4 / 3 = 1 and col is 1 + 4 % 3 = 2, which puts Lr2 at x = 4320, y = 4890. Form_Load
    // relies on this numbering when it picks out the last column as 6, 9, 12 and 15.
    const int row = i < 4 ? i : (i - 4) / 3;
    const int col = i < 4 ? 0 : 1 + (i - 4) % 3;
    const Single x = col == 0 ? 1320 : 3360 + 960 * (col - 1);
    l.Move(x, 4560 + 330 * row, 600, 270);
  }
  // Only the place and font are fixed here; the note's wording depends on the design kind.
  Label20.Move(360, 5940, 7200, 540);
  Label20.SetWordWrap(true);
  Label20.SetFontSize(8);

  // Cross-section: river side, weir, pond side.
  text("横越流堰横断面図", 360, 6600, 2400);
  text("河川側", 600, 7080, 960);
  text("遊水池側", 5520, 7080, 1200);
  // Five joined segments form one outline: river bed, rising face, flat crest at 7560, falling
  // face and pond bottom. The blue water lines lie 240 above the crest on the river side and 240
  // below it on the pond side, so a change to the crest height has to move them too.
  line(600, 8280, 2760, 8280);
  line(2760, 8280, 3360, 7560);
  line(3360, 7560, 3960, 7560);
  line(3960, 7560, 4560, 8400);
  line(4560, 8400, 6960, 8400);
  line(600, 7320, 3360, 7320, blue);
  line(3960, 7800, 6960, 7800, blue);
  text("h1", 1560, 7560, 480);
  text("h2", 5640, 7920, 480);
  text("w", 3000, 7920, 360);
  text("LL(m)", 3300, 7260, 720);
  text("m1", 2520, 7680, 480);
  text("n1", 2880, 8040, 480);
  text("m2", 4320, 7680, 480);
  text("n2", 4080, 8100, 480);
  text("台形堰", 5640, 8520, 960);
}

// Turns each table row into a StoredEntryField, so a new field needs only a row here, plus a check
// in Next if it must be filled in before leaving. The order of rows does not set the Enter
// sequence; that is given by each row's last entry.
void Tarvo2IsekijokenForm::WireFields() {
  const WeirField fields[] = {
      {&Text9, "0.00", Froude, true, "フルード数は", kPositiveInteger, true, [this] { return &Text10; }},
      {&Text10, "0.00", VelocityCoef, true, "流速水頭の補正係数は", kPositiveInteger, true, [this] { return &Text1; }},
      {&Text1, "###0.000", WeirWidth, true, "堰幅Lは", kPositiveNumber, false,
       [this]() -> vb::Control* { return PondSideWeirSlopeChoice(S(), C()) == 2 ? &Option2 : &Option1; }},
      {&Text4, "#####0.0", SlopeInv, false, "勾配isは", "0､または､0より大きい数値を入力のこと", false,
       [this] { return &Text2; }},
      {&Text2, "##0.000", Crest, false, "敷高は", "0又は､0より大きい整数値を入力のこと", true,
       [this]() -> vb::Control* { return &CoefficientOption(); }},
      {&Text3, "###0.000", Levee, false, "堤頂長は", "0または､0より大きい数値を入力のこと", false,
       [this]() -> vb::Control* { return &CoefficientOption(); }},
      {&Text5, "####0", M2, false, "堰下流勾配m2は", kPositiveNumber, false, [this] { return &Text6; }},
      {&Text6, "####0", N2, false, "堰下流勾配n2は", kPositiveNumber, false, [this] { return &Text7; }},
      {&Text7, "####0", M1, false, "堰上流勾配m1は", kPositiveNumber, false, [this] { return &Text8; }},
      {&Text8, "####0", N1, false, "堰上流勾配n1は", kPositiveNumber, false, [this] { return &Command21; }},
  };
  for (const WeirField& w : fields) {
    // The mask's length caps the typing: "0.00" allows four characters and "###0.000" eight,
    // decimal point included.
    w.box->SetMaxLength(static_cast<Integer>(vb::Len(w.mask)));
    // The row is captured by copy because the fields array is local and gone by the time the
    // handlers run. The box pointers inside it stay valid, since they point at members of the
    // form.
    auto focusNext = [w] {
      if (vb::Control* next = w.next()) next->SetFocus();
    };
    // The entry field works in double but the store is Single, so the rule is applied after
    // narrowing. A tiny positive number that becomes 0 as a Single is thus refused where the rule
    // is > 0, instead of being stored as 0.
    StoredEntryField f{w.box, w.mask, [w] { return double(w.value()); },
                       [w](double v) { w.value() = static_cast<Single>(v); },
                       [w](double v) { return w.Accepts(static_cast<Single>(v)); }, w.first, w.second, focusNext};
    if (w.enterBlank) f.enterSecond = vb::String(w.second) + " ";
    // Only the crest has this further test against the pond's level. It must be set before the
    // field is wired below.
    if (w.box == &Text2) f.refusal = CrestBelowPond;
    WireStoredEntryField(f);
  }
}

// Anything other than 1-3 falls to the fourth option, so Enter from the crest always has a control
// to go to.
vb::OptionButton& Tarvo2IsekijokenForm::CoefficientOption() {
  switch (PondSideWeirCoefChoice(S(), C())) {
    case 1:
      return Option3;
    case 2:
      return Option4;
    case 3:
      return Option5;
    default:
      return Option6;
  }
}

// Stores the choice first, then shows the slope box only for choice 2. The box is refilled from
// the store when it appears, which discards leftover text that was never accepted. Choice 1 hides
// the box but keeps the stored slope, so it returns if the user switches back.
void Tarvo2IsekijokenForm::ChooseSlope(Integer choice) {
  PondSideWeirSlopeChoice(S(), C()) = choice;
  const bool own = choice == 2;
  Label43.SetVisible(own);
  Label44.SetVisible(own);
  Text4.SetVisible(own);
  if (own) print::ShowFieldValue(Text4, SlopeInv(), "#####0.0");
}

void Tarvo2IsekijokenForm::ChooseCoefficient(Integer choice) {
  PondSideWeirCoefChoice(S(), C()) = choice;
  // The levee length stays hidden whichever class is chosen.
  Label40.SetVisible(false);
  Text3.SetVisible(false);
  const bool trapezoid = choice != 4;
  // The casts give the list one element type; labels and text boxes have different pointer types,
  // from which the loop could not deduce a common one.
  for (vb::Control* c : {static_cast<vb::Control*>(&Label46), static_cast<vb::Control*>(&Label47),
                         static_cast<vb::Control*>(&Label48), static_cast<vb::Control*>(&Label49),
                         static_cast<vb::Control*>(&Text5), static_cast<vb::Control*>(&Text6),
                         static_cast<vb::Control*>(&Text7), static_cast<vb::Control*>(&Text8)})
    c->SetVisible(trapezoid);
  // The face slopes are hidden but not cleared for choice 4, so going back to 1-3 brings the
  // earlier values up again.
  if (!trapezoid) return;
  print::ShowFieldValue(Text5, M2(), "####0");
  print::ShowFieldValue(Text6, N2(), "####0");
  print::ShowFieldValue(Text7, M1(), "####0");
  print::ShowFieldValue(Text8, N1(), "####0");
}

void Tarvo2IsekijokenForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  SetCaption(WindowCaption);
  const long s = S(), c = C();
  // 0 marks a choice not made yet. These defaults must be set before the switch and the option
  // lookup below, or no slope option would be selected. Froude number and velocity coefficient get
  // 1.0 for the same reason, as Next refuses 0 for either.
  if (PondSideWeirSlopeChoice(s, c) == 0) PondSideWeirSlopeChoice(s, c) = 1;
  if (PondSideWeirCoefChoice(s, c) == 0) PondSideWeirCoefChoice(s, c) = 4;
  if (Froude() == 0) Froude() = 1.0F;
  if (VelocityCoef() == 0) VelocityCoef() = 1.0F;
  print::ShowFieldValue(Text9, Froude(), "0.00");
  print::ShowFieldValue(Text10, VelocityCoef(), "0.00");
  print::ShowFieldValue(Text1, WeirWidth(), "###0.000");
  switch (PondSideWeirSlopeChoice(s, c)) {
    case 1:
      Option1.SetValue(true);
      ChooseSlope(1);
      break;
    case 2:
      Option2.SetValue(true);
      ChooseSlope(2);
      break;
    default:
      break;
  }
  print::ShowFieldValue(Text2, Crest(), "##0.000");
  const Integer coef = PondSideWeirCoefChoice(s, c);
  // There is no direct ChooseCoefficient call here, unlike the slope above: the face slopes get
  // their values and visibility through the option's Click handler.
  if (coef >= 1 && coef <= 4) CoefficientOption().SetValue(true);

  const bool tracing = PondDesignKind(s, c) == 13;
  const char* last[4] = {"No3", "Lr3", "ir3", "S3"};
  const char* lastTracing[4] = {"No1", "Lr1", "ir1", "S1"};
  // Kind 13 has a single downstream section, so the last column is renumbered from 3 to 1 and the
  // two columns before it are hidden. 6 + 3 * i gives labels 6, 9, 12 and 15, one for each row;
  // the list in the next loop is the remaining labels from 4 on.
  for (int i = 0; i < 4; ++i) Label15[6 + 3 * i].SetCaption(tracing ? lastTracing[i] : last[i]);
  for (int i : {4, 5, 7, 8, 10, 11, 13, 14}) Label15[i].SetVisible(!tracing);
  if (tracing) {
    Label20.SetCaption(
        "※(注意)計算断面位置の選択　　No1=越流堰下流端(赤丸)　        Non=越流堰上流端(赤丸)に固定");
    // Both lines end at (5760, 4200), just left of the caption for the starting section. Only
    // their other ends move with the design kind, so that common point must be changed in both
    // branches together.
    Line38.SetPoints(4320, 3480, 5760, 4200);
    Line39.SetPoints(4320, 4800, 5760, 4200);
  } else {
    Label20.SetCaption(
        "※(注意)計算断面位置の選択　　No1=越流堰下流端(赤丸)かその下流点Non=越流堰上流端(赤丸)に固定");
    Line38.SetPoints(5280, 3480, 5760, 4200);
    Line39.SetPoints(5280, 4800, 5760, 4200);
  }
  // Tab order follows the screen from top to bottom. Hidden boxes keep their place in it, so the
  // order need not be rebuilt when an option shows them again.
  vb::Control* order[] = {&Text9,   &Text10,  &Text1,   &Option1, &Option2, &Text4, &Text2, &Text3,
                          &Option3, &Option4, &Option5, &Option6, &Text5,   &Text6, &Text7, &Text8};
  Integer index = 0;
  for (vb::Control* control : order) control->SetTabIndex(index++);
}

void Tarvo2IsekijokenForm::Form_Activate() {
  // The height is set before centring, because the centre position depends on it.
  SetHeight(9720);
  vb::CenterForm(*this);
}

// Repeats the entry rules on the stored values, which catches fields the user never visited: a
// weir width still at 0 stops here. Checks run in screen order and only the first failure is
// reported. Values that the current choices hide are skipped, so an own slope counts only with
// slope choice 2 and the face slopes only with classes 1-3.
void Tarvo2IsekijokenForm::Next() {
  struct Check {
    bool ok;
    const char* first;
    const char* second;
  };
  const bool ownSlope = PondSideWeirSlopeChoice(S(), C()) == 2;
  const bool trapezoid = PondSideWeirCoefChoice(S(), C()) != 4;
  const Check checks[] = {
      {Froude() > 0, "フルード数は", kPositiveInteger},
      {VelocityCoef() > 0, "流速水頭の補正係数は", kPositiveInteger},
      {WeirWidth() > 0, "堰幅Lは", kPositiveNumber},
      {Crest() >= 0, "敷高は", "0又は､0より大きい整数値を入力のこと"},
      {!ownSlope || SlopeInv() >= 0, "勾配isは0", "または､0より大きい数値を入力のこと"},
      {!trapezoid || M2() >= 0, "堰下流勾配m2は", kPositiveNumber},
      {!trapezoid || N2() >= 0, "堰下流勾配n2は", kPositiveNumber},
      {!trapezoid || M1() >= 0, "堰上流勾配m1は", kPositiveNumber},
      {!trapezoid || N1() >= 0, "堰上流勾配n1は", kPositiveNumber},
  };
  for (const Check& check : checks)
    if (!check.ok) {
      RefuseStoredEntry(check.first, check.second);
      return;
    }
  // Comes after the checks, so a refused Next leaves the pond's data untouched.
  if (PondDesignKind(S(), C()) == 13) ClearWeirTracingPondData();
  LeaveToNextScreen(*this, "Tarvo2Ikadojoken");
}

namespace {

// Fills the third dimension for one s and c. The bounds come from the array itself, so tables of
// different lengths or lower bounds can share it.
template <class A, class V>
void ClearRows(A& array, long s, long c, V value) {
  for (long r = array.LBound(3); r <= array.UBound(3); ++r) array(s, c, r) = value;
}

}  // namespace

// Resets the inflow, facility, level table and rainfall entries of the current pond, and nothing
// here keeps a copy. The weir's own values and the design kind are left alone, so the screen can
// be reopened with them intact.
void ClearWeirTracingPondData() {
  const long s = S(), c = C();
  PondChannelInflowMethod(s, c) = 0;
  PondChannelInflowPitch(s, c) = 0;
  PondChannelInflowCount(s, c) = 0;
  // The name is indexed by c alone, unlike its neighbours, so it is shared by all s with that c.
  LateralFloodName(c) = vb::Str(0);
  ClearRows(PondEnteredInflowSeries, s, c, 0.0);

  ClearPondFacilities(s, c, {.sillHeights = true, .infiltrationCoefs = false});

  ClearLevelTableSettings(s, c);
  // Whole tables, not only their first rows: rows left behind would come back with the next entry.
  for (auto* table : {&PondHfvLevel, &PondHfvArea, &PondHfvVolume, &PondWorkLevel, &PondWorkArea, &PondWorkVolume,
                      &PondRouteLevel, &PondRouteArea, &PondRouteVolume})
    ClearRows(*table, s, c, 0.0);

  PondArrivalTime(s, c) = 0;
  // The time step is not indexed by pond. It is only given 10 when unset, so a step already chosen
  // survives the clearing.
  if (TimeStepMinutes == 0) TimeStepMinutes = 10;
  PondRainWaveform(s, c) = 0;
  PondRainDurationHours(s, c) = 0;
  PondRain48h(s, c) = 0;
  PondRain72h(s, c) = 0;
  PondRainLong(s, c) = 0;
  PondReturnPeriod(s, c) = 0;
  PondIntensityFormulaCount(s, c) = 0;
  PondMergeTwoFormulas(s, c) = 0;
  PondFormulaJunctionMinutes(s, c) = 0;
  PondFormula1A(s, c) = 0;
  PondFormula2A(s, c) = 0;
  PondFormula1B(s, c) = 0;
  PondFormula2B(s, c) = 0;
  PondExponentN1(s, c) = 0;
  PondExponentN2(s, c) = 0;
  PondExponentM1(s, c) = 0;
  PondExponentM2(s, c) = 0;
}

}  // namespace ui
