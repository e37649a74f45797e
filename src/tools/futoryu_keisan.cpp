/*
 * Runs the input screen of a non-uniform flow calculation: conditions at the top, a table of river
 * sections, a panel for one section's dimensions, and the print settings. A number typed into a
 * box goes through EnterNumber, whose entry supplies a rule and a store step, into the shared
 * NonUniform variables and arrays. CurrentSection ties the table's row to the panel and is the
 * index at which the panel's boxes read and write. A changed value calls MarkStale, and
 * LeaveToMenu looks at resultCurrent_ to decide whether the profile must be computed again. The
 * constructor lays out and wires the controls; Form_Load then supplies defaults and shows the
 * values.
 */
#include "tools/futoryu_keisan.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/nonuniform_flow_file.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "calc/nonuniform_profile.h"
#include "ui/common/show_screen.h"
#include "ui/pond/input_screen_parts.h"

namespace tools {

using namespace engine;
using namespace model;
using print::RightAlignTextBox;
using vb::Control;
using vb::Integer;
using vb::Long;
using vb::Single;
using vb::String;
using calc::CheckNonUniformData;
using calc::CheckNonUniformStart;
using calc::FutoKeisan;
using calc::NonUniformStop;

namespace {

constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kPositive = "0より大きい数値を入力のこと";
constexpr const char* kCountItem = "河道断面数は";
constexpr const char* kCountRule = "2以上の数値を入力のこと";
constexpr const char* kDownstream = "下流端";
constexpr const char* kUpstream = "上流端";

// The count is held as a Single, like the other numbers of the reach, so it is turned into an
// index here before it is compared with section numbers.
long SectionCount() { return vb::array_detail::ToIndex(NonUniformSectionCount); }

void Place(vb::Label& l, Single left, Single top, Single width, const String& caption) {
  l.Move(left, top, width, 255);
  l.SetCaption(caption);
}

// A print choice: its caption on the left, its two options in a borderless frame beside it.
void PlaceChoiceRow(vb::Label& caption, const char* text, vb::Frame& frame, Single top, vb::OptionButton& first,
                    const char* firstText, vb::OptionButton& second, const char* secondText) {
  Place(caption, 240, top + 60, 1680, text);
  frame.SetBorderStyle(0);
  frame.Move(1920, top, 1900, 380);
  first.SetCaption(firstText);
  first.Move(60, 40, 800, 300);
  second.SetCaption(secondText);
  second.Move(960, 40, 800, 300);
}

}  // namespace

// ---- the section table's columns ----

struct TableColumn {
  Long width;
  const char* heading;
  const char* mask;
  VbArray<Single, 1>* values;  // nullptr: the name (1) or the discharge (5)
};

// The position in this array is the table's column number, so it must keep 17 entries in step with
// SetCols(17) and the loop to 16 in Form_Load. Columns 11 to 16, ＢＬ to HUR, are those that
// ColourHeadings highlights for the compound section only.
static const TableColumn kColumns[17] = {
    {475, " No", "", nullptr},
    {1415, "  断面名称", "", nullptr},
    {1300, "累加距離(m)", "###0.000", &NonUniformDistance},
    {1300, "河床高Hd(m)", "###0.000", &NonUniformBedHeight},
    {1100, "粗度係数S", "0.0000", &NonUniformRoughness},
    {1200, "流量(m3/s)", "###0.000", nullptr},
    {960, "  Ｂ(m)", "###0.000", &NonUniformWidthB},
    {860, "ＨＬ(m)", "#0.000", &NonUniformHeightHL},
    {860, "ＨＲ(m)", "#0.000", &NonUniformHeightHR},
    {760, " ＤＬ", "#0.000", &NonUniformSlopeDL},
    {760, " ＤＲ", "#0.000", &NonUniformSlopeDR},
    {860, "ＢＬ(m)", "##0.000", &NonUniformWidthBL},
    {860, "ＢＲ(m)", "##0.000", &NonUniformWidthBR},
    {760, " ＵＬ", "#0.000", &NonUniformSlopeUL},
    {760, " ＵＲ", "#0.000", &NonUniformSlopeUR},
    {860, " HUL(m)", "##0.000", &NonUniformTopHUL},
    {860, " HUR(m)", "##0.000", &NonUniformTopHUR},
};

// ---- per-section fields ----

enum class Rule { Always, NotNegative, Positive };

// One number box of the section panel: the array it edits, how its value is shown and limited, and
// where Enter goes next. The item opens the refusal message, so it is written with its particle,
// as in "距離は".
struct FutoryuKeisanForm::SectionField {
  vb::TextBox* box;
  VbArray<Single, 1>* values;
  const char* mask;
  Integer width;
  Rule rule;
  const char* item;
  Control* next;
  bool nextNeedsVisible;
};

FutoryuKeisanForm::FutoryuKeisanForm() : SectionPanelForm("FutoryuKeisan") {
  SetCaption("不等流計算");
  SetBorderStyle(vb::vbFixedSingle);
  SetMaxButton(false);
  SetClientSize(11280, 9240);
  SetFontName(kGothic);
  SetFontSize(9);
  LayOut();
  LayOutPanel();
  ui::LoadGridEditMenu(mnuEdit, mniED, MenuChoice);
  // The panel is attached before WireOptions runs, because WireOptions picks up the click handlers
  // that Option7 and Option8 have at that moment and wraps them. In the other order the wrapped
  // steps would be missing.
  panel_ = print::AttachPrintSettingsPanel(*this);
  WireConditionFields();
  WireSectionFields();
  WireOptions();
  WireTable();
  Command3.Click = [this] { OpenPanel(); };
  Command2.Click = [this] { ClosePanel(); };
  // One routine serves both row buttons, and the pair of flags selects the action: 1, 0 here for
  // inserting a row, 0, 1 below for removing one.
  Command8.Click = [this] {
    Integer insert = 1, remove = 0;
    InsertDelete(insert, remove);
  };
  Command9.Click = [this] {
    Integer insert = 0, remove = 1;
    InsertDelete(insert, remove);
  };
  Command5.Click = [this] { OpenFile(); };
  Command6.Click = [this] { SaveFile(); };
  Command10.Click = [this] { ClearValues(); };
  Command21.Click = [this] { Calculate(); };
  Command20.Click = [this] { LeaveToMenu(); };
}

void FutoryuKeisanForm::LayOut() {
  Frame7.SetCaption("計算条件");
  Frame7.Move(120, 60, 11040, 1140);
  Place(Label1, 120, 330, 1100, "河道断面数");
  Text1.Move(1200, 300, 600, 300);
  Frame15.SetCaption("河道断面");
  Frame15.Move(1920, 180, 2160, 480);
  Option3.SetCaption("単断面");
  Option3.Move(120, 200, 950, 240);
  Option4.SetCaption("複断面");
  Option4.Move(1100, 200, 950, 240);
  Place(Label3, 4200, 330, 2460, "射流判別フルード数Fr(1.0)");
  Text4.Move(6660, 300, 540, 300);
  Frame1.SetCaption("ﾌﾙｰﾄﾞ数計算時の水深");
  Frame1.Move(7320, 180, 3600, 480);
  Option1.SetCaption("水理水深(断面積/水面幅)");
  Option1.SetToolTipText("断面が一様な河川等に適用");
  Option1.Move(120, 200, 2520, 240);
  Option2.SetCaption("径深");
  Option2.SetToolTipText("断面が一様でない河川等に適用");
  Option2.Move(2700, 200, 800, 240);
  Place(Label4, 120, 780, 1980, "流速水頭の補正係数 ");
  Combo2.Move(2100, 740, 900, 300);
  Place(Label5, 3240, 780, 2200, " 計算開始水位(下流側)");
  Combo1.Move(5460, 740, 1260, 300);
  Text2.Move(6840, 740, 1020, 300);
  Place(Label2, 7920, 780, 420, "(m)");

  const std::pair<vb::CommandButton*, const char*> rowCommands[] = {
      {&Command3, "断面表示"}, {&Command8, "一行追加"}, {&Command9, "一行削除"}, {&Command10, "数値消去"}};
  // The step of 1200 leaves 60 between buttons 1140 wide. The four start at 120, 1320, 2520 and
  // 3720, so the last ends at 4860, short of Frame2 at 5040.
  Single left = 120;
  for (auto [b, caption] : rowCommands) {
    b->SetCaption(caption);
    b->Move(left, 1320, 1140, 420);
    left += 1200;
  }
  Command3.SetToolTipText("河川断面を表示");
  Command8.SetToolTipText("カーソルのある行の上に１行挿入される");
  Command9.SetToolTipText("カーソルのある行が削除される");
  Command10.SetToolTipText("データをすべて０にします。誤って必要なデータを消さないように！");
  Frame2.SetCaption("");
  Frame2.Move(5040, 1200, 6120, 600);
  Command5.SetCaption("ﾌｧｲﾙを開く");
  Command5.Move(2640, 180, 1620, 360);
  Command6.SetCaption("ファイル保存");
  Command6.Move(4380, 180, 1620, 360);

  fa.Move(120, 1860, 10815, 2700);
  fa.SetFontName(kGothic);
  Text.SetFontName(kGothic);
  Text.SetVisible(false);

  PlaceChoiceRow(Label6, "計算結果の印刷", Frame13, 4740, Option7, "有", Option8, "無");
  Frame10.SetCaption("ﾌﾟﾘﾝﾀｰ機種・文字フォント");
  Frame10.Move(240, 5220, 5700, 720);
  Combo3.Move(120, 300, 3300, 330);
  Combo4.Move(3540, 300, 2040, 330);
  PlaceChoiceRow(Label7, "ページ番号の印刷", Frame8, 6120, Option5, "有", Option6, "無");
  Frame6.SetCaption("開始番号");
  Frame6.SetToolTipText("ﾍﾟｰｼﾞの最初の数値");
  Frame6.Move(3900, 6060, 1000, 660);
  Text5.Move(120, 260, 760, 330);
  Frame14.SetCaption("開始ﾍﾟｰｼﾞ");
  Frame14.SetToolTipText("２ﾍﾟｰｼﾞ目から開始番号のﾍﾟｰｼﾞを振るには２を入力");
  Frame14.Move(5000, 6060, 1100, 660);
  Text3.Move(120, 260, 760, 330);
  PlaceChoiceRow(Label8, "Ａ４用紙の方向", Frame9, 7020, Option9, "縦", Option10, "横");
  Frame16.SetCaption("プレビュー");
  Frame16.SetToolTipText("印刷のすべてを画面で表示");
  Frame16.Move(3900, 6840, 1900, 660);
  Option11.SetCaption("有");
  Option11.Move(120, 280, 700, 300);
  Option12.SetCaption("無");
  Option12.Move(960, 280, 700, 300);

  Command21.SetStyle(vb::vbButtonGraphical);
  Command21.Move(8160, 8400, 1380, 660);
  Command20.SetCaption("ﾒﾆｭｰ");
  Command20.Move(9660, 8400, 1380, 660);
  Command1.SetCaption("当初");
  Command1.Move(6660, 8400, 1380, 660);
}

void FutoryuKeisanForm::LayOutPanel() {
  Frame5.SetCaption("河道断面");
  Frame5.Move(1320, 4680, 9240, 3600);
  Label34.Move(240, 300, 1200, 255);
  Command2.SetCaption("戻る");
  Command2.Move(7920, 180, 1080, 400);

  // Each set: name, distance, bed and roughness on the left, the dimensions on the right.
  struct Caption {
    const char* text;
    vb::TextBox* box;
    Single left, top, labelWidth;
  };
  // Loads one label per caption into the frame and puts the text box to its right, 60 beyond the
  // label's end. The counter runs on past the captions, so the flow arrow takes the next free
  // index: 9 in Frame4 and 15 in Frame3.
  auto build = [](vb::Frame& frame, vb::ControlArray<vb::Label>& labels, std::initializer_list<Caption> captions) {
    int i = 0;
    for (const Caption& c : captions) {
      vb::Label& l = labels.Load(i++, frame);
      Place(l, c.left, c.top + 30, c.labelWidth, c.text);
      l.SetAlignment(vb::vbRightJustify);
      c.box->Move(c.left + c.labelWidth + 60, c.top, 1080, 300);
    }
    vb::Label& arrow = labels.Load(i, frame);
    Place(arrow, 120, 2460, 1200, "↑流れ");
  };
  Frame4.SetCaption("河道断面");
  Frame4.Move(720, 600, 7800, 2880);
  build(Frame4, Label9,
        {{"断面名称", &Text26, 120, 300, 1100},      {"距離(m)", &Text27, 120, 700, 1100},
         {"河床高(m)", &Text15, 120, 1100, 1100},    {"粗度係数 S= ", &Text16, 120, 1500, 1100},
         {"Ｂ（ｍ）=", &Text19, 2700, 300, 1200},    {"ＨＬ（ｍ）=", &Text20, 2700, 700, 1200},
         {"ＨR（ｍ）=", &Text23, 2700, 1100, 1200},  {"ＤＬ=", &Text21, 5220, 300, 900},
         {"ＤＲ=", &Text22, 5220, 700, 900}});
  // The left edge repeats what build worked out, 120 + 1100 + 60 = 1280; only the width grows,
  // from 1080 to 1320, to give a name more room. A change of the caption's left or width has to be
  // carried over here.
  Text26.Move(1280, 300, 1320, 300);
  Frame3.SetCaption("河道断面");
  Frame3.Move(120, 600, 9000, 2880);
  build(Frame3, Label10,
        {{"断面名称", &Text30, 120, 300, 1100},     {"距離(m)", &Text31, 120, 700, 1100},
         {"河床高(m)", &Text28, 120, 1100, 1100},   {"粗度係数 S= ", &Text29, 120, 1500, 1100},
         {"Ｂ（m）=", &Text6, 2640, 300, 1140},     {"ＨＬ（m）=", &Text7, 2640, 700, 1140},
         {"ＨR（m）=", &Text8, 2640, 1100, 1140},   {"ＤＬ=", &Text11, 2640, 1500, 1140},
         {"ＤＲ=", &Text12, 2640, 1900, 1140},      {"ＢＬ（m）=", &Text9, 5040, 300, 1140},
         {"ＢＲ（m）=", &Text10, 5040, 700, 1140},  {"ＵＬ=", &Text13, 5040, 1100, 1140},
         {"ＵＲ=", &Text14, 5040, 1500, 1140},      {"ＨUＬ（m）=", &Text24, 5040, 1900, 1140},
         {"ＨUR（m）=", &Text25, 5040, 2300, 1140}});
  Text30.Move(1280, 300, 1260, 300);
  Frame5.SetVisible(false);
}

void FutoryuKeisanForm::FocusIfShown(Control& c) {
  // In VB, SetFocus on a control that cannot be seen is a runtime error. Handlers reach this while
  // the form is still loading or after a control was hidden, and then the focus simply stays where
  // it is.
  if (Visible() && c.Visible()) c.SetFocus();
}

// ---- loading ----

void FutoryuKeisanForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  Command1.SetVisible(false);
  Command21.SetCaption("ﾌﾟﾚﾋﾞｭｰ");
  SetCaption("不等流計算");
  resultCurrent_ = false;
  const long n = SectionCount();
  // The arrays get at least 50 elements, so a stored count of 0 or 10 still gives 50, and the
  // upper clamp keeps a large stored count within the section index. This comes before Hdisp and
  // the section fields, which need the arrays in place.
  DimensionNonUniformFlowSectionArrays(static_cast<Integer>(std::clamp<long>(n, 50, kNonUniformMaxSections)));
  Frame5.SetVisible(false);
  // The panel lies over the print settings, since both begin around 4700 from the top, so it is
  // brought to the front to cover them when it opens.
  Frame5.ZOrder(0);
  Text1.SetMaxLength(4);
  Text4.SetMaxLength(4);
  Text2.SetMaxLength(8);
  Text5.SetMaxLength(5);
  Text3.SetMaxLength(5);

  fa.Clear();
  fa.SetCols(17);
  fa.SetRows(10);
  fa.SetFixedRows(1);
  fa.SetFixedCols(1);
  for (Long c = 0; c <= 16; ++c) {
    fa.SetColWidth(c, kColumns[c].width);
    fa.SetTextMatrix(0, c, kColumns[c].heading);
  }
  for (Long r = 1; r < fa.Rows(); ++r) fa.SetTextMatrix(r, 0, std::to_string(r));

  // Zero counts as not yet set and receives a default; other stored values are kept, so the inputs
  // survive reopening the screen. The tolerance is the exception and is set to 0.001 each time.
  // These lines stand before Hdisp and ShowConditions, which work from the variables.
  if (NonUniformSectionCount == 0) NonUniformSectionCount = 2;
  if (NonUniformSectionShape == 0) NonUniformSectionShape = 1;
  if (NonUniformFroudeLimit == 0) NonUniformFroudeLimit = 1.0f;
  if (NonUniformDepthKind == 0) NonUniformDepthKind = 1;
  if (NonUniformVelocityHeadChoice == 0) NonUniformVelocityHeadChoice = 1;
  if (NonUniformStartKind == 0) NonUniformStartKind = 1;
  NonUniformTolerance = 0.001f;
  fa.Select(1, 1);
  Hdisp();
  // The stored choice is the list position plus one, so the order of the items is part of the
  // data. " 1.10" at index 1 is stored as 2, and "任意水深" at index 2 as kind 3, the one that opens
  // the start level field.
  Combo2.Clear();
  Combo2.AddItem(" 1.00");
  Combo2.AddItem(" 1.10");
  Combo1.Clear();
  for (const char* kind : {"常流水深", "限界水深", "任意水深"}) Combo1.AddItem(kind);
  // Needs both lists filled, because it reads the chosen item's text back from them.
  ShowConditions();
  if (PrintRequested == 0) PrintRequested = 1;
  (PrintRequested == 1 ? Option7 : Option8).SetValue(true);
  ApplyPrintChoice(PrintRequested == 1);
  print::LoadPrintSettingsPanel(panel_);
  Frame2.SetCaption("");
  const std::initializer_list<Control*> order = {
      &Text1,  &Option3, &Option4, &Text4,   &Option1, &Option2,  &Combo2,  &Combo1,  &Text2,   &fa,
      &Text26, &Text27,  &Text15,  &Text16,  &Text19,  &Text20,   &Text23,  &Text21,  &Text22,  &Text30,
      &Text31, &Text28,  &Text29,  &Text6,   &Text7,   &Text8,    &Text11,  &Text12,  &Text9,   &Text10,
      &Text13, &Text14,  &Text24,  &Text25,  &Option7, &Option8,  &Combo3,  &Combo4,  &Option5, &Option6,
      &Text5,  &Text3,   &Option9, &Option10, &Option11, &Option12, &Command21, &Command20, &Command1};
  Integer i = 0;
  // Numbers are given upward from 0 in list order, so each control settles behind those already
  // placed. Both dimension sets of the panel are in the list, directly after the table.
  for (Control* c : order) c->SetTabIndex(i++);
  fa.Select(1, 1);
  // Filling the fields can run their handlers, so the flag is cleared once more at the end. The
  // screen starts with no current result, whatever was computed before it opened.
  resultCurrent_ = false;
}

void FutoryuKeisanForm::Form_Activate() {
  // The height is set first, since the centred position depends on it.
  SetHeight(9720);
  vb::CenterForm(*this);
}

// The condition fields and options from the variables: at loading and after opening a file.
void FutoryuKeisanForm::ShowConditions() {
  print::ShowFieldValue(Text1, NonUniformSectionCount, "###0");
  (NonUniformSectionShape == 1 ? Option3 : Option4).SetValue(true);
  print::ShowFieldValue(Text4, NonUniformFroudeLimit, "0.00");
  (NonUniformDepthKind == 1 ? Option1 : Option2).SetValue(true);
  // The clamp keeps the list index valid for whatever value is stored: 1 gives index 0, 2 gives
  // index 1, and a stored 5 is shown as 2. The start kind below is treated in the same way with
  // its three items.
  const Integer velocity = static_cast<Integer>(std::clamp<Single>(NonUniformVelocityHeadChoice, 1, 2));
  Combo2.SetText(Combo2.List(velocity - 1));
  Combo2.SetListIndex(velocity - 1);
  const Integer kind = std::clamp<Integer>(NonUniformStartKind, 1, 3);
  Combo1.SetText(Combo1.List(kind - 1));
  Combo1.SetListIndex(kind - 1);
  ShowStartLevelField();
}

void FutoryuKeisanForm::ShowStartLevelField() {
  // Only kind 3 starts from a level the user types, so the box and its unit are hidden for the
  // other two. The stored level is kept meanwhile and shown again when kind 3 is chosen.
  const bool given = NonUniformStartKind == 3;
  Text2.SetVisible(given);
  Label2.SetVisible(given);
  if (given) print::ShowFieldValue(Text2, NonUniformStartLevel, "###0.000");
}

// ---- the condition fields ----

void FutoryuKeisanForm::WireConditionFields() {
  // Enter is acted on in KeyDown; the character that follows in KeyPress is dropped, since VB
  // would otherwise beep at a Return in a single-line box.
  for (vb::TextBox* box : {&Text1, &Text4, &Text2}) {
    box->KeyPress = [](Integer& k) {
      if (k == vb::vbKeyReturn) k = 0;
    };
  }
  // A field of a Single of the reach: what it takes is stored (a change marks the result stale),
  // what it refuses leaves the earlier value.
  auto field = [this](Single& value, const char* mask, std::function<String(double)> rule) {
    print::NumberEntry e;
    e.room.mask = mask;
    e.room.holds = print::NumberRoom::Holds::Single;
    // The value is captured by reference, so whatever is passed to field must outlive the
    // handlers. The three callers pass model variables; a local variable would leave the handlers
    // with a dangling reference.
    e.stored = [&value] { return double(value); };
    e.store = [this, &value](double v) {
      // The comparison is made in Single, the type that is stored. A typed 0.1 differs as a double
      // from the stored 0.1f, and without the cast entering the same number again would mark the
      // result stale.
      if (static_cast<Single>(v) != value) MarkStale();
      value = static_cast<Single>(v);
    };
    e.rule = std::move(rule);
    return e;
  };

  // Enter takes 2 to 200 sections, leaving any count from 2 that the section index reaches.
  auto count = [field](bool enter) {
    return field(NonUniformSectionCount, "###0", [enter](double v) -> String {
      const long most = enter ? 200 : kNonUniformMaxSections;
      // The half allows for a fraction that still rounds down to the limit: with a limit of 200
      // this rule passes 200.4 and refuses 200.5. The lower end has no such margin, so 1.9 is
      // refused.
      if (v >= most + 0.5) return String(kCountItem) + "\r\n" + std::to_string(most) + "以下の数値を入力のこと";
      return v < 2 ? String(kCountItem) + "\r\n" + kCountRule : String();
    });
  };
  Text1.GotFocus = [this] {
    print::ShowFieldValue(Text1, NonUniformSectionCount, "###0");
    ui::SelectAllText(Text1);
  };
  Text1.KeyDown = [this, count](Integer& key, Integer) {
    // A refused number returns before the focus moves, so the cursor stays in the box for
    // correction.
    if (key != vb::vbKeyReturn || !print::EnterNumber(Text1, count(true))) return;
    key = 0;
    (NonUniformSectionShape == 1 ? Option3 : Option4).SetFocus();
  };
  Text1.LostFocus = [this, count] {
    // Leaving the box is where the count takes effect. Enter gets here as well, since moving the
    // focus on causes this event, and the entry is then taken a second time under the wider limit
    // before the arrays, names and table follow.
    const bool taken = print::EnterNumber(Text1, count(false));
    // Shown again from the variable whether or not the entry was taken, so a refused text gives
    // way to the value still in force.
    print::ShowFieldValue(Text1, NonUniformSectionCount, "###0");
    if (!taken) return;
    const long n = vb::CInt(NonUniformSectionCount);
    // Up to 50 sections fit already, as Form_Load never dimensions fewer. Beyond that the arrays
    // have to grow before the name of section n is touched just below, or the index would lie
    // outside them.
    if (n > 50) ResizeNonUniformFlowSectionArrays(static_cast<Integer>(n));
    // Section 1 is the downstream end and section n the upstream end. Only empty names are filled,
    // so a name the user gave is kept.
    if (NonUniformSectionName(1).empty()) NonUniformSectionName(1) = kDownstream;
    if (NonUniformSectionName(n).empty()) NonUniformSectionName(n) = kUpstream;
    Hdisp();
  };

  const print::NumberEntry froude = field(NonUniformFroudeLimit, "0.00", [](double v) {
    return v > 0 ? String() : String("フルード数は\r\n0より大きい整数値を入力のこと");
  });
  Text4.GotFocus = [this] {
    print::ShowFieldValue(Text4, NonUniformFroudeLimit, "0.00");
    ui::SelectAllText(Text4);
  };
  Text4.KeyDown = [this, froude](Integer& key, Integer) {
    if (key != vb::vbKeyReturn || !print::EnterNumber(Text4, froude)) return;
    key = 0;
    FocusIfShown(NonUniformDepthKind == 1 ? Option1 : Option2);
  };
  Text4.LostFocus = [this, froude] {
    print::EnterNumber(Text4, froude);
    print::ShowFieldValue(Text4, NonUniformFroudeLimit, "0.00");
  };

  // The start level is a level: negative numbers are levels too. It stands above the downstream
  // bed, as the calculation starts from it.
  const print::NumberEntry start = field(NonUniformStartLevel, "###0.000", [](double v) {
    // The bed is read when the rule runs, so a later change of section 1 counts at the next entry.
    // The level must be strictly higher: over a bed of 12.5, 12.500 is refused and 12.501 taken,
    // while a bed of -3 allows -2.5.
    return static_cast<Single>(v) > NonUniformBedHeight(1)
               ? String()
               : String(calc::NonUniformStopMessage(calc::NonUniformStop::StartAtBed));
  });
  Text2.GotFocus = [this] {
    print::ShowFieldValue(Text2, NonUniformStartLevel, "###0.000");
    ui::SelectAllText(Text2);
  };
  Text2.KeyDown = [this, start](Integer& key, Integer) {
    if (key != vb::vbKeyReturn || !print::EnterNumber(Text2, start)) return;
    key = 0;
    fa.Select(1, 1);
    FocusIfShown(fa);
  };
  Text2.LostFocus = [this, start] {
    print::EnterNumber(Text2, start);
    print::ShowFieldValue(Text2, NonUniformStartLevel, "###0.000");
  };
}

// ---- the section panel's fields ----

void FutoryuKeisanForm::WireSectionField(const SectionField& f) {
  vb::TextBox& box = *f.box;
  box.SetMaxLength(f.width);
  // The target is looked up at each use, because CurrentSection changes and the arrays can be
  // resized after wiring; a pointer kept from here could go stale. It is null when no valid
  // section is current, and callers test for that. The field description is captured by copy,
  // since it comes from an array local to WireSectionFields.
  auto value = [this, f]() -> Single* {
    if (CurrentSection < 1 || CurrentSection > f.values->UBound(1)) return nullptr;
    return &(*f.values)(CurrentSection);
  };
  print::NumberEntry entry;
  entry.room.mask = f.mask;
  entry.room.holds = print::NumberRoom::Holds::Single;
  entry.room.quantity = f.item;
  entry.stored = [value] {
    const Single* v = value();
    return v ? double(*v) : 0.0;
  };
  entry.store = [this, value](double v) {
    Single* target = value();
    if (!target) return;
    if (static_cast<Single>(v) != *target) MarkStale();
    *target = static_cast<Single>(v);
  };
  entry.rule = [this, f](double v) {
    bool ok = f.rule == Rule::NotNegative ? v >= 0 : f.rule == Rule::Positive ? v > 0 : true;
    // For the roughness this replaces the result of the table's rule instead of adding to it,
    // because what is valid there also depends on the section.
    if (f.values == &NonUniformRoughness) ok = calc::NonUniformRoughnessValid(CurrentSection, v);
    if (!ok) return String(f.item) + "\r\n" + kPositive;
    // The distance has a second check that takes the section number along with the value. It is
    // reached only when the sign was acceptable, and an empty string means the number is taken.
    return f.values == &NonUniformDistance ? calc::NonUniformDistanceRefusal(CurrentSection, v) : String();
  };
  box.GotFocus = [&box, f, value] {
    if (Single* v = value()) print::ShowFieldValue(box, *v, f.mask);
    ui::SelectAllText(box);
  };
  box.KeyPress = [](Integer& k) {
    if (k == vb::vbKeyReturn) k = 0;
  };
  box.KeyDown = [this, &box, f, entry](Integer& key, Integer) {
    if (key != vb::vbKeyReturn || !print::EnterNumber(box, entry)) return;
    box.SetAlignment(vb::vbRightJustify);
    key = 0;
    if (!f.nextNeedsVisible || f.next->Visible()) {
      // The table is the end of both chains and is entered through FocusIfShown; the boxes before
      // it take the focus directly once the visibility test above has let them through.
      if (f.next == &fa) {
        FocusIfShown(fa);
      } else {
        f.next->SetFocus();
      }
    }
  };
  box.LostFocus = [this, &box, f, value, entry] {
    const bool taken = print::EnterNumber(box, entry);
    // The stored value replaces the typed text in either case, which also brings it into the mask.
    // The table is brought up to date only after an entry that was taken.
    if (Single* stored = value()) print::ShowFieldValue(box, *stored, f.mask);
    if (taken) Hdisp();
  };
}

void FutoryuKeisanForm::WireNameField(vb::TextBox& name, vb::TextBox& distance) {
  name.Change = [this, &name] {
    // A name is stored at every change, not on leaving the box as the numbers are. Text set from
    // code can arrive here too, so the index is tested first: CurrentSection is 0 until a section
    // has been chosen.
    if (CurrentSection >= 1 && CurrentSection <= NonUniformSectionName.UBound(1))
      NonUniformSectionName(CurrentSection) = name.Text();
  };
  name.GotFocus = [this, &name] {
    if (CurrentSection >= 1 && CurrentSection <= NonUniformSectionName.UBound(1) &&
        NonUniformSectionName(CurrentSection).empty()) {
      if (CurrentSection == 1) NonUniformSectionName(1) = kDownstream;
      if (CurrentSection == SectionCount()) NonUniformSectionName(CurrentSection) = kUpstream;
    }
    ui::SelectAllText(name);
  };
  name.KeyPress = [](Integer& k) {
    if (k == vb::vbKeyReturn) k = 0;
  };
  name.KeyDown = [&distance](Integer& key, Integer) {
    if (key != vb::vbKeyReturn) return;
    key = 0;
    distance.SetFocus();
  };
  name.LostFocus = [this, &distance] {
    Hdisp();
    // Leads on to the distance only while the panel is open, as a box inside a hidden frame cannot
    // take the focus.
    if (Frame5.Visible()) distance.SetFocus();
  };
}

void FutoryuKeisanForm::WireSectionFields() {
  constexpr const char* kLength = "###0.000";
  constexpr const char* kRough = "0.0000";
  constexpr const char* kSlope = "##0.000";
  // Two chains for Enter, both ending at the table: eight boxes for the simple section from Text27
  // to Text22, then fourteen for the compound one from Text31 to Text25. Dimensions common to both
  // write to the same arrays, so changing the shape keeps them. The names are strings and are
  // wired separately below.
  const SectionField fields[] = {
      {&Text27, &NonUniformDistance, kLength, 8, Rule::NotNegative, "距離は", &Text15, true},
      {&Text15, &NonUniformBedHeight, kLength, 8, Rule::Always, "", &Text16, true},
      {&Text16, &NonUniformRoughness, kRough, 6, Rule::NotNegative, "粗度係数は", &Text19, true},
      {&Text19, &NonUniformWidthB, kLength, 8, Rule::Positive, "Ｂは", &Text20, true},
      {&Text20, &NonUniformHeightHL, kLength, 8, Rule::Positive, "ＨＬは", &Text23, true},
      {&Text23, &NonUniformHeightHR, kLength, 8, Rule::Positive, "ＨＲは", &Text21, true},
      {&Text21, &NonUniformSlopeDL, kSlope, 7, Rule::Positive, "ＤＬは", &Text22, true},
      {&Text22, &NonUniformSlopeDR, kSlope, 7, Rule::Positive, "ＤＲは", &fa, false},
      {&Text31, &NonUniformDistance, kLength, 8, Rule::NotNegative, "距離は", &Text28, true},
      {&Text28, &NonUniformBedHeight, kLength, 8, Rule::Always, "", &Text29, true},
      {&Text29, &NonUniformRoughness, kRough, 6, Rule::NotNegative, "粗度係数は", &Text6, true},
      {&Text6, &NonUniformWidthB, kLength, 8, Rule::Positive, "Ｂは", &Text7, true},
      {&Text7, &NonUniformHeightHL, kLength, 8, Rule::Positive, "ＨＬは", &Text8, true},
      {&Text8, &NonUniformHeightHR, kLength, 8, Rule::Positive, "ＨRは", &Text11, true},
      {&Text11, &NonUniformSlopeDL, kSlope, 7, Rule::Positive, "ＤＬは", &Text12, true},
      {&Text12, &NonUniformSlopeDR, kSlope, 7, Rule::Positive, "ＤＲは", &Text9, true},
      {&Text9, &NonUniformWidthBL, kLength, 8, Rule::NotNegative, "ＢＬは", &Text10, true},
      {&Text10, &NonUniformWidthBR, kLength, 8, Rule::NotNegative, "ＢＲは", &Text13, true},
      {&Text13, &NonUniformSlopeUL, kSlope, 7, Rule::Positive, "ＵＬは", &Text14, true},
      {&Text14, &NonUniformSlopeUR, kSlope, 7, Rule::Positive, "ＵＲは", &Text24, true},
      {&Text24, &NonUniformTopHUL, kLength, 8, Rule::Positive, "ＨULは", &Text25, true},
      {&Text25, &NonUniformTopHUR, kLength, 8, Rule::Positive, "ＨURは", &fa, true},
  };
  for (const SectionField& f : fields) WireSectionField(f);
  WireNameField(Text26, Text27);
  WireNameField(Text30, Text31);
}

// ---- options ----

void FutoryuKeisanForm::WireOptions() {
  auto release = [this](Control& target) {
    // Builds a handler that passes the focus on after a mouse click. Because it hangs on MouseUp,
    // choosing an option with the arrow keys leaves the focus in the group. The target is held by
    // reference, so it has to be a control of the form.
    return [this, &target](Integer, Integer, Single, Single) { FocusIfShown(target); };
  };
  Combo1.Click = [this] {
    const Integer kind = static_cast<Integer>(Combo1.ListIndex() + 1);
    // Compared before the new kind is stored, so choosing the same item again leaves the result
    // current. Kind 3 then leads to the level box, which the line before has just made visible;
    // the other kinds go straight to the table.
    if (kind != NonUniformStartKind) MarkStale();
    NonUniformStartKind = kind;
    ShowStartLevelField();
    if (kind == 3) {
      FocusIfShown(Text2);
    } else {
      fa.Select(1, 1);
      FocusIfShown(fa);
    }
  };
  Combo2.Click = [this] {
    const Single choice = static_cast<Single>(Combo2.ListIndex() + 1);
    if (choice != NonUniformVelocityHeadChoice) MarkStale();
    NonUniformVelocityHeadChoice = choice;
  };
  // Enter is consumed by the lists and moves on.
  for (vb::ComboBox* list : {&Combo1, &Combo2}) {
    list->KeyPress = [](Integer& k) {
      if (k == vb::vbKeyReturn) k = 0;
    };
  }
  Combo1.KeyDown = [this](Integer& key, Integer) {
    if (key != vb::vbKeyReturn) return;
    key = 0;
    if (NonUniformStartKind == 3) {
      FocusIfShown(Text2);
    } else {
      fa.Select(1, 1);
      FocusIfShown(fa);
    }
  };
  Combo2.KeyDown = [this](Integer& key, Integer) {
    if (key != vb::vbKeyReturn) return;
    key = 0;
    FocusIfShown(Combo1);
  };
  Option1.Click = [this] {
    if (NonUniformDepthKind != 1) MarkStale();
    NonUniformDepthKind = 1;
  };
  Option2.Click = [this] {
    if (NonUniformDepthKind != 2) MarkStale();
    NonUniformDepthKind = 2;
  };
  Option1.MouseUp = release(Combo2);
  Option2.MouseUp = release(Combo2);
  Option3.Click = [this] { ApplyShape(1); };
  Option4.Click = [this] { ApplyShape(2); };
  Option3.MouseUp = release(Text4);
  Option4.MouseUp = release(Text4);

  // The print pair: the panel's own steps, then the calculation button's picture and the exits.
  auto printOn = Option7.Click;
  // The earlier handler was copied out first and is called through that copy; calling
  // Option7.Click from inside its own replacement would never end.
  Option7.Click = [this, printOn] {
    printOn();
    ApplyPrintChoice(true);
  };
  auto printOff = Option8.Click;
  Option8.Click = [this, printOff] {
    ApplyPrintChoice(false);
    printOff();
  };
  Option7.MouseUp = release(Combo3);
}

void FutoryuKeisanForm::SetCalcPicture(const char* file) {
  try {
    Command21.SetPicture(vb::LoadPicture(DataFolder + "/TarvoPicture/" + file));
  } catch (const vb::RuntimeError&) {
    // A missing icon file only costs the picture.
    Command21.SetPicture(vb::Picture());
  }
}

// Keeps a way out visible in each case. Without printing Command21 disappears and Command20 is the
// exit. With printing and PrintPreviewMaximized at 1 both are shown, Command21 as "印刷". With
// printing otherwise Command21 stands alone, and its caption names the destination, "戻る" for a
// ToolCallerCode of 4 and "ﾒﾆｭｰ" for the rest.
void FutoryuKeisanForm::ApplyPrintChoice(bool printing) {
  if (!printing) {
    SetCalcPicture("POINT04.ICO");
    Command20.SetVisible(true);
    Command20.SetCaption("ﾒﾆｭｰ");
    Command21.SetVisible(false);
    return;
  }
  SetCalcPicture("NOTE14.ICO");
  Command21.SetVisible(true);
  if (PrintPreviewMaximized == 1) {
    Command20.SetVisible(true);
    Command21.SetCaption("印刷");
  } else {
    Command20.SetVisible(false);
    Command21.SetCaption(ToolCallerCode == 4 ? "戻る" : "ﾒﾆｭｰ");
  }
}

void FutoryuKeisanForm::ApplyShape(Integer shape) {
  // The old shape is compared before it is overwritten, and the new one is stored before
  // ColourHeadings, which reads it. With the panel closed the Tanfuku calls return at once and
  // only the table changes.
  if (shape != NonUniformSectionShape) MarkStale();
  NonUniformSectionShape = shape;
  Integer section = CurrentSection;
  if (shape == 1)
    Tanfuku1(section);
  else
    Tanfuku2(section);
  Hdisp();
  ColourHeadings();
  fa.Select(1, 1);
}

void FutoryuKeisanForm::ColourHeadings() {
  fa.Cell(vb::flexcpBackColor, 0, 1, 0, 10) = vb::QBColor(10);
  // The columns used by the compound section alone fall back to the form's background for a simple
  // one, which shows that they do not apply.
  fa.Cell(vb::flexcpBackColor, 0, 11, 0, 16) = NonUniformSectionShape == 2 ? vb::QBColor(10) : BackColor();
}

// ---- the section panel ----

void FutoryuKeisanForm::Tanfuku1(Integer& section) {
  if (!Frame5.Visible()) return;
  // The frames are switched before filling, because FillPanel decides from Frame4's visibility
  // which set of boxes to write.
  Frame4.SetVisible(true);
  Frame3.SetVisible(false);
  FillPanel(section);
}

void FutoryuKeisanForm::Tanfuku2(Integer& section) {
  if (!Frame5.Visible()) return;
  Frame3.SetVisible(true);
  // Hiding Frame4 is more than appearance: were it still visible, FillPanel would fill the simple
  // set behind this one.
  Frame4.SetVisible(false);
  FillPanel(section);
}

void FutoryuKeisanForm::FillPanel(Integer section) {
  // Covers a current section of 0 and one beyond the arrays; the boxes then keep what they show.
  if (section < 1 || section > NonUniformSectionName.UBound(1)) return;
  const long i = section;
  const bool single = Frame4.Visible();
  // Filling a set must not write back through the name field's change handler into another section.
  const Integer shown = CurrentSection;
  CurrentSection = section;
  (single ? Text26 : Text30).SetText(NonUniformSectionName(i));
  CurrentSection = shown;
  struct Shown {
    vb::TextBox* single;
    vb::TextBox* compound;
    Single value;
    const char* mask;
  };
  // Each row pairs the boxes of the two sets that show one value. The six rows with nullptr are
  // dimensions a simple section does not have and are skipped for it. These boxes store only on
  // Enter or on losing the focus, so filling them needs no switch of CurrentSection as the name
  // does.
  const Shown values[] = {
      {&Text27, &Text31, NonUniformDistance(i), "###0.000"},  {&Text15, &Text28, NonUniformBedHeight(i), "###0.000"},
      {&Text16, &Text29, NonUniformRoughness(i), "0.0000"},   {&Text19, &Text6, NonUniformWidthB(i), "###0.000"},
      {&Text20, &Text7, NonUniformHeightHL(i), "###0.000"},   {&Text23, &Text8, NonUniformHeightHR(i), "###0.000"},
      {&Text21, &Text11, NonUniformSlopeDL(i), "##0.000"},    {&Text22, &Text12, NonUniformSlopeDR(i), "##0.000"},
      {nullptr, &Text24, NonUniformTopHUL(i), "###0.000"},    {nullptr, &Text25, NonUniformTopHUR(i), "###0.000"},
      {nullptr, &Text9, NonUniformWidthBL(i), "###0.000"},    {nullptr, &Text10, NonUniformWidthBR(i), "###0.000"},
      {nullptr, &Text13, NonUniformSlopeUL(i), "##0.000"},    {nullptr, &Text14, NonUniformSlopeUR(i), "##0.000"},
  };
  for (const Shown& s : values) {
    vb::TextBox* box = single ? s.single : s.compound;
    if (box) print::ShowFieldValue(*box, s.value, s.mask);
  }
}

void FutoryuKeisanForm::OpenPanel() {
  StoreOpenEdit();
  // Must precede the Tanfuku calls, which do nothing while Frame5 is hidden.
  Frame5.SetVisible(true);
  if (CurrentSection == 0) CurrentSection = 1;
  Label34.SetCaption("No." + std::to_string(CurrentSection));
  if (NonUniformSectionShape == 1) Option3.SetValue(true);
  if (NonUniformSectionShape == 2) Option4.SetValue(true);
  Integer section = CurrentSection;
  // The panel is filled here explicitly, as setting an option that is already set need not run its
  // click handler. A shape of 0, not yet chosen, is treated as the simple section.
  if (NonUniformSectionShape == 0 || NonUniformSectionShape == 1)
    Tanfuku1(section);
  else if (NonUniformSectionShape == 2)
    Tanfuku2(section);
  fa.SetCol(1);
  FocusIfShown(fa);
}

void FutoryuKeisanForm::ClosePanel() {
  Frame5.SetVisible(false);
  if (CurrentSection < SectionCount()) {
    // Closing moves on to the next section, so opening the panel again continues along the river:
    // from section 3 of 10 it goes to row 4. Row and section numbers agree because row 0 holds the
    // headings. The limit keeps the row inside the table, and CurrentSection is read back from the
    // row reached.
    fa.Select(std::min<Long>(CurrentSection + 1, fa.Rows() - 1), 1);
    CurrentSection = static_cast<Integer>(fa.Row());
  } else {
    // At the last section there is nothing to move on to, so the selection stays there. The clamps
    // keep it off the heading row and the number column; a stored column of 0 becomes 1.
    fa.Select(std::clamp<Long>(CurrentSection, 1, fa.Rows() - 1), std::clamp<Long>(CurrentSectionColumn, 1, 16));
  }
  FocusIfShown(fa);
}

// ---- leaving ----

void FutoryuKeisanForm::LeaveToMenu() {
  StoreOpenEdit();
  if (CalcContext == 15) {
    SkipResultPreview = 0;
    // The menu's preview prints the profile: one that no longer follows the inputs is computed
    // again, or not shown at all when the inputs do not allow it.
    if (!resultCurrent_) {
      // Both checks run before the calculation, and the condition below stops at the first
      // obstacle, so FutoKeisan is called only with inputs that passed. A failed check and a
      // calculation that stops partway end alike, with the preview skipped.
      const bool computable = CheckNonUniformData().message.empty() && CheckNonUniformStart() == NonUniformStop::None;
      if (!computable || FutoKeisan() != NonUniformStop::None) SkipResultPreview = 1;
    }
  }
  // Set before Unload, so that whatever runs during the unload already finds it.
  LeavingByButton = -1;
  Unload();
}

}  // namespace tools
