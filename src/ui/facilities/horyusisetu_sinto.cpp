/*
 * Builds the facility entry screen and fills it for the pond at CurrentStage and CurrentColumn.
 * The constructor places and wires the controls once; each load then rearranges them for one of
 * two layouts, lateral or full, and writes lists, grid and sheet from the shared model state. The
 * order within a load matters: counts and type names come first, then the grid is cleared and set
 * up, and only then are rows drawn and one selected. Default names and the cleared outlet flag go
 * straight into the model, so opening the screen can change pond data.
 */
#include "ui/facilities/horyusisetu_sinto.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/forms/common_icon.h"
#include "ui/common/grid_row_buttons.h"
#include "ui/common/screen_types.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "platform/forms/label_metrics.h"
#include "engine/facility_grid.h"
#include "engine/facility_grid_columns.h"
#include "engine/outlet_facilities.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "print/forms/entry_field.h"
#include "print/forms/grid_cell_editor.h"
#include "ui/facilities/facility_grid_procs.h"
#include "ui/pond/input_screen_parts.h"

namespace ui {

using namespace model;
using print::FormatNumberPadded;

namespace {

// Marks what is to be filled in, as the legend at Label43 and Label44 says, and at load the label
// of section 1.
const Long kGreen = vb::RGB(0, 255, 0);
const Long kSelectedRow = vb::RGB(215, 241, 176);

// Placement of the sheet frames' rows: label on the left, field on the right.
constexpr Single kFrameWidth = 3480;
// Number and name fields both end at 3360 (2400 + 960 and 1440 + 1920), 120 short of the frame
// width.
constexpr Single kFieldLeft = 2400, kNumberWidth = 960;
constexpr Single kNameLeft = 1440, kNameWidth = 1920;
constexpr Single kRowPitch = 270, kLinePitch = 180;  // the sheets use 8-point text

}  // namespace

// The layout steps use the positions of the full layout; Form_Load corrects them for lateral
// ponds.
HoryusisetuSintoForm::HoryusisetuSintoForm() : vb::Form("horyusisetuSinto"), ui::FootButtonsWithEditMenu(static_cast<vb::Form&>(*this)) {
  SetCaption("放流施設諸元の入力");
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(13200, 9300);
  LayOutHead();
  LayOutSheet();
  LayOutTypeFrames();
  LoadGridEditMenu(mnuEdit, mniED, EditMenuChoice);
  WireGrid();
  WireNavigation();
  WireTools();
  WireFields();
}

// Takes the section number counted from 1. Values outside 1 to 5 are clamped, so 0 gives the first
// label and 9 the fifth.
vb::Label* HoryusisetuSintoForm::CaseLabel(Integer k) { return sectionLabels_[std::clamp<Integer>(k, 1, 5) - 1]; }

// The array is ordered by type code, not by frame number: code 3 is Frame13 and code 8 is Frame15.
// A code outside 0 to 12 is clamped to the nearer end, so the caller still gets a frame.
vb::Frame* HoryusisetuSintoForm::TypeFrame(Integer code) {
  vb::Frame* frames[13] = {&Frame14, &Frame4,  &Frame5,  &Frame13, &Frame6,  &Frame10, &Frame7,
                           &Frame8,  &Frame15, &Frame9,  &Frame11, &Frame12, &Frame16};
  return frames[std::clamp<Integer>(code, 0, 12)];
}

bool HoryusisetuSintoForm::LateralLayout() const { return engine::IsLateralPond(); }

void HoryusisetuSintoForm::LayOutHead() {
  Label1.SetCaption("放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力");
  Label1.SetBackColor(vb::RGB(128, 255, 128));
  PlaceScreenTitle(Label1, 600, 120, 6600);
  Label2.SetCaption("放流施設数(1～10､含同敷高施設)");
  Label2.Move(600, 720, 2820, 255);
  // Style 2 is VB's drop-down list: the user can pick an entry but not type one.
  Combo3.SetStyle(2);
  Combo3.Move(3480, 700, 660, 300);
  Label3.SetCaption("放流施設断面仮定数(1～5)");
  Label3.Move(4200, 720, 2460, 255);
  Combo1.SetStyle(2);
  Combo1.Move(6720, 700, 660, 300);
  Label12.SetCaption("仮定断面");
  Label12.Move(600, 1080, 900, 240);
  PlaceSectionLabels(sectionLabels_, 1560, 1050);
  // Label35 and Frame2 overlap Label2 at these positions, as they belong to different layouts;
  // ArrangeByLayout moves and hides them so that they do not collide.
  Label35.SetCaption("放流施設");
  Label35.Move(480, 720, 840, 255);
  Frame2.SetBorderStyle(0);
  Frame2.Move(1320, 600, 1860, 420);
  Option1.SetCaption("あり");
  Option1.Move(60, 90, 780, 300);
  Option2.SetCaption("なし");
  Option2.Move(960, 90, 780, 300);
  Label43.SetBackColor(kGreen);
  Label43.SetBorderStyle(1);
  Label43.Move(3840, 1080, 120, 240);
  Label44.SetCaption("部分を入力のこと");
  Label44.Move(3960, 1080, 1680, 240);
  Label18.SetCaption("施設の種類･呑口形状を選択したら別セルをクリック");
  Label18.SetToolTipText("下の個別シートが更新されます");
  Label18.SetForeColor(vb::RGB(0, 0, 255));
  Label18.Move(5760, 1080, 4320, 240);
  CaptionRowCommands(Command8, Command9, Command10);
  Command8.Move(10200, 840, 700, 420);
  Command9.Move(10920, 840, 700, 420);
  Command10.Move(11760, 720, 1020, 540);
  fa.Move(600, 1320, 12180, 2400);
  // The load's list selections redraw the grid before it is set up: it starts at its full size.
  fa.SetCols(engine::kFacilityGridCols);
  fa.SetRows(engine::kFacilityGridRows);
  // Rows 0 to 2 hold the headings, so a grid row is the facility's position plus 2.
  fa.SetFixedRows(3);
  fa.SetFixedCols(1);
  Command7.SetCaption("個別入力   シート表示");
  Command7.Move(11160, 4200, 1980, 480);

  Frame1.SetCaption("三重県技術基準対応");
  Frame1.Move(10680, 5040, 2400, 2280);
  Label45.SetCaption("(放流口が圧力水状態  時流量公式)");
  Label45.SetWordWrap(true);
  Label45.Move(120, 270, 2160, 420);
  Label49.SetCaption(
      "圧力水状態時                  Ｃ１=９．０                         ｢hi/aによりC1が変化｣   Ｃ１=９．９                "
      "         ｢C1=0.85固定｣");
  Label49.SetWordWrap(true);
  Label49.Move(120, 720, 2160, 1020);
  Label50.SetCaption("開水路状態時    C1=0.6固定");
  Label50.Move(120, 1860, 2160, 240);

  Command3.SetCaption("呑口断面概略計算");
  Command3.Move(3480, 8580, 1800, 480);
  // Label34, Label36 and Label37 have no caption until ShowToolResult writes one.
  Label34.Move(5340, 8580, 1080, 240);
  Label36.Move(5340, 8820, 1080, 240);
  Command5.SetCaption("浸透量計算 (m3/s)");
  Command5.Move(6480, 8580, 1800, 480);
  Label37.Move(8340, 8700, 1080, 240);
  PlaceNavigationButtons(Command1, Command4, Command2, Command20, Command21, {480, 1980, 3480, 10200, 11700}, 8580);
}

// Positions are relative to Frame3, which is 10080 wide. The columns fit closely: a type frame
// runs from 5400 to 8880 and the frame of infiltrating faces from 8890 to 10075, so neither can be
// widened without moving the other.
void HoryusisetuSintoForm::LayOutSheet() {
  Frame3.SetCaption("");
  Frame3.Move(600, 3840, 10080, 4605);
  Label5.SetCaption("個別入力シート");
  Label5.SetFontBold(true);
  Label5.Move(120, 150, 1500, 240);
  Label54.SetCaption("No1");
  Label54.SetBorderStyle(1);
  Label54.SetAlignment(vb::vbCenter);
  Label54.Move(1680, 90, 600, 330);
  Combo4.SetStyle(2);
  Combo4.SetToolTipText("プリントアウトが小さすぎる場合は２倍･３倍にして出力");
  Combo4.Move(2400, 100, 780, 300);
  CopyPage.SetCaption("頁コピー");
  CopyPage.SetToolTipText("表示されている画面の画面コピーを行います。他の画面への貼り付けが可能。");
  CopyPage.Move(3300, 80, 1020, 330);
  Command6.SetCaption("閉じる");
  Command6.Move(8880, 80, 1020, 330);
  Combo2.SetStyle(2);
  Combo2.Move(5400, 460, 4500, 300);
  VScroll1.Move(120, 480, 255, 3960);
  Printer1.Move(420, 480, 4860, 3960);
  Printer1.SetNavBar(0);
  Frame19.SetCaption("影響係数");
  Frame19.Move(5280, 3900, 3600, 645);
  Label53.SetCaption("地下水位");
  Label53.Move(120, 300, 840, 240);
  Text76.Move(960, 260, 720, 285);
  Label52.SetCaption("目づまり");
  Label52.Move(1860, 300, 840, 240);
  Text77.Move(2700, 260, 720, 285);
  Frame20.SetCaption("付加水圧");
  Frame20.SetToolTipText(
      "水位が施設の上端を超えた場合の浸透量の処理で、考慮するにチェックがあるときは付加水圧を加算しますが、チェックがないときは施設の上端の浸透量に固定されます");
  Frame20.Move(8950, 3600, 1125, 900);
  Check1.SetCaption("考慮する");
  // Copies the tip from the frame, so the frame's own tip has to be set first.
  Check1.SetToolTipText(Frame20.ToolTipText());
  Check1.Move(30, 300, 1080, 300);
  Frame21.SetCaption("浸透部分");
  Frame21.Move(8890, 840, 1185, 2700);
  // Captions and buttons are paired by index, Option3 with the first and Option7 with the fifth.
  const char* faces[5] = {"全側面底面", "底面", "全側面", "片側面底面", "片側面"};
  vb::OptionButton* options[5] = {&Option3, &Option4, &Option5, &Option6, &Option7};
  for (int i = 0; i < 5; ++i) {
    options[i]->SetCaption(faces[i]);
    options[i]->SetFontSize(8);
    options[i]->Move(15, 300 + 420 * static_cast<Single>(i), 1165, 300);
  }
}

// Builds the thirteen type frames from one table: a running y places label, field and note of each
// row and then fixes the frame's height. The steps after the loop use captions and positions it
// has set, so they cannot go before it.
void HoryusisetuSintoForm::LayOutTypeFrames() {
  struct Row {
    vb::Label* label;
    const char* caption;
    vb::TextBox* box;
    int lines;  // lines of the caption
    // Rows with a note have lines set to 2, because the note takes the second line under the
    // label.
    vb::Label* note = nullptr;
    const char* noteCaption = "";
  };
  struct Sheet {
    vb::Frame* frame;
    const char* caption;
    std::initializer_list<Row> rows;
  };
  const char* sillNote = "(敷高注意-堀込)";
  const Sheet sheets[] = {
      {&Frame15,
       "矩形堰(洪水吐)",
       {{&Label16, "敷高HL(m)    (同敷高可)", &Text1, 1},
        {&Label14, "放流施設名", &Text2, 1},
        {&Label13, "堰断面幅BL(m)", &Text3, 1},
        {&Label6, "堰断面高さDL(m)", &Text4, 1},
        {&Label4, "堰の流量係数(C2)                      一般にC2=1.8", &Text5, 2}}},
      {&Frame4,
       "矩形オリフィス",
       {{&Label56, "敷高HL(m)　(同敷高可)", &Text7, 1},
        {&Label58, "放流施設名", &Text8, 1},
        {&Label59, "呑口断面幅BL(m)", &Text9, 1},
        {&Label60, "呑口断面高さDL(m)", &Text10, 1},
        {&Label61, "オリフィスの流量係数(C1)                一般にC1=0.6", &Text11, 2},
        {&Label62, "堰の流量係数(C2)                       一般にC2=1.8", &Text12, 2}}},
      {&Frame5,
       "円形オリフィス",
       {{&Label70, "敷高HL(m)　(同敷高可)", &Text13, 1},
        {&Label68, "放流施設名", &Text14, 1},
        {&Label67, "呑口断面径(直径)R(m)", &Text15, 1},
        {&Label65, "オリフィスの流量係数(C1)　　　　        一般にC1=0.6", &Text16, 2},
        {&Label64, "堰の流量係数(C2) 　　　　　　　　        一般にC2=0.6", &Text17, 2}}},
      {&Frame6,
       "ポンプ",
       {{&Label76, "ポンプ開始敷高HL(m)", &Text18, 1},
        {&Label74, "放流施設名", &Text19, 1},
        {&Label73, "ポンプ停止敷高Hu(m)", &Text20, 1},
        {&Label72, "ポンプ仕事量Qo(m /s)", &Text21, 1}}},
      {&Frame7, "穴無底(施設のない池底)", {{&Label81, "敷高HL(m)　(同敷高可)", &Text22, 1}, {&Label79, "放流施設名", &Text23, 1}}},
      {&Frame8,
       "台形堰(洪水吐のみ)",
       {{&Label84, "敷高HL(m)　(同敷高可)", &Text24, 1},
        {&Label82, "放流施設名", &Text25, 1},
        {&Label78, "下幅BL(m)", &Text26, 1},
        {&Label77, "高さDL(m)", &Text27, 1},
        {&Label71, "堰の流量係数(C2=0.6～0.66)", &Text28, 2},
        {&Label75, "法勾配(1:m2)    １：", &Text29, 1}}},
      {&Frame9,
       "浸透池(水頭により浸透量が変化)",
       {{&Label91, "敷高HL(m)", &Text30, 2, &Label90, sillNote},
        {&Label89, "放流施設名", &Text31, 1},
        {&Label87, "浸透池高さD(m)　D≦2", &Text32, 1},
        {&Label17, "池底面積S1(㎡)                     S≧400", &Text67, 2},
        {&Label47, "池上面水面積S2(㎡)               S2≧S1", &Text75, 2},
        {&Label86, "土壌飽和透水係数(m/hr)", &Text33, 1},
        {&Label85, "空隙率(%)", &Text34, 2, &Label92, "(砕石がなく水のみの場合は100)"}}},
      {&Frame10,
       "中小型浸透トレンチ",
       {{&Label97, "敷高HL(m)", &Text35, 2, &Label98, sillNote},
        {&Label99, "放流施設名", &Text36, 1},
        {&Label100, "幅W(m)    W=1.5程度", &Text37, 1},
        {&Label101, "高さD(m)  D≦2", &Text38, 1},
        {&Label88, "延長L(m)", &Text39, 1},
        {&Label102, "土壌飽和透水係数(m/hr)", &Text40, 1},
        {&Label96, "空隙率(%)", &Text41, 2, &Label95, "(送水管も含めた平均空隙率)"}}},
      {&Frame11,
       "中小型浸透円筒ます",
       {{&Label108, "敷高HL(m)", &Text42, 2, &Label107, sillNote},
        {&Label106, "放流施設名", &Text43, 1},
        {&Label105, "直径R(m) 0.2≦R＜10", &Text44, 1},
        {&Label104, "高さD(m)      D≦2", &Text45, 1},
        {&Label94, "ますの個数N", &Text46, 1},
        {&Label103, "土壌飽和透水係数(m/hr)", &Text47, 1},
        {&Label109, "空隙率(%) (送水管も含めた                 平均空隙率)", &Text48, 2}}},
      {&Frame12,
       "中小型浸透矩形ます",
       {{&Label113, "敷高HL(m)", &Text49, 2, &Label114, sillNote},
        {&Label115, "放流施設名", &Text50, 1},
        {&Label116, "幅W(m) 正方形ます W<80　             W<LではW=4程度", &Text51, 2},
        {&Label117, "高さD(m)   D≦2", &Text52, 1},
        {&Label120, "長さL(m) 正方形ますL<80　              W<LではL≦200", &Text53, 2},
        {&Label119, "ますの個数N", &Text54, 1},
        {&Label118, "土壌飽和透水係数(m/hr)", &Text55, 1},
        {&Label112, "空隙率(%)", &Text56, 2, &Label111, "(送水管も含めた平均空隙率)"}}},
      {&Frame13,
       "浸透施設 浸透-一定量差引モデル",
       {{&Label55, "敷高HL(m)", &Text57, 2, &Label121, "(同敷高可)"},
        {&Label122, "放流施設名", &Text58, 1},
        {&Label123, "浸透量Qo(m /s)", &Text59, 1}}},
      {&Frame14,
       "静岡県富士市指導によるオリフィス",
       {{&Label131, "敷高HL(m)   (同敷高可)", &Text60, 1},
        {&Label129, "放流施設名", &Text61, 1},
        {&Label128, "呑口幅BL(m)", &Text62, 1},
        {&Label127, "雨降中の呑口高さDL(m)", &Text63, 1},
        {&Label132, "雨降後の呑口高さDL2(m)", &Text64, 1},
        {&Label126, "オリフィスの流量係数(C1)", &Text65, 1},
        {&Label125, "堰の流量係数(C2)", &Text66, 1}}},
      {&Frame16,
       "大型貯留浸透施設",
       {{&Label32, "敷高HL(m)", &Text68, 2, &Label33, sillNote},
        {&Label38, "放流施設名", &Text69, 1},
        {&Label39, "短辺幅W(m)  5≦W≦50", &Text70, 1},
        {&Label40, "高さD(m)       D≦5", &Text71, 1},
        {&Label29, "長辺長L(m) L≦250,L/W≦5", &Text72, 1},
        {&Label41, "土壌飽和透水係数(m/hr)", &Text73, 1},
        {&Label31, "空隙率(%)", &Text74, 2, &Label30, "(送水管も含めた平均空隙率)"}}},
  };
  for (const Sheet& sheet : sheets) {
    sheet.frame->SetCaption(sheet.caption);
    Single y = 270;
    for (const Row& row : sheet.rows) {
      // Name rows are recognised by this exact caption and get the wide field; a changed caption
      // in the table would give a narrow number field instead. The std::string makes this a
      // comparison of text and not of pointers.
      const bool name = row.caption == std::string("放流施設名");
      // A long note takes a line of its own under the field.
      const bool wideNote = row.note != nullptr && std::string(row.noteCaption).size() > 40;
      const Single height = wideNote ? 2 * kRowPitch : row.lines == 2 ? kLinePitch * 2 + 15 : 210;
      row.label->SetCaption(row.caption);
      row.label->SetFontSize(8);
      row.box->SetFontSize(8);
      // Wraps only where the caption itself needs two lines; with a note below, the label must
      // stay on one line or it would run into the note.
      row.label->SetWordWrap(row.lines == 2 && row.note == nullptr);
      const Single labelWidth = (name ? kNameLeft : kFieldLeft) - 150;
      if (row.note != nullptr) {
        row.label->Move(90, y, labelWidth, 210);
        row.note->SetCaption(row.noteCaption);
        row.note->SetFontSize(8);
        row.note->SetForeColor(vb::RGB(255, 0, 0));
        if (wideNote)
          row.note->Move(90, y + kRowPitch, kFrameWidth - 180, 210);
        else
          row.note->Move(90, y + kLinePitch, labelWidth, 210);
      } else {
        row.label->Move(90, y, labelWidth, height);
      }
      row.box->Move(name ? kNameLeft : kFieldLeft, y, name ? kNameWidth : kNumberWidth, 255);
      y += std::max<Single>(kRowPitch, height + 15);
    }
    // The floor of 900 matters for short sheets: the two rows of the pond bottom end at y = 810,
    // which with 60 makes only 870.
    sheet.frame->Move(5400, 840, kFrameWidth, std::max<Single>(y + 60, 900));
  }
  // The small raised "3" of m3/s.
  vb::PlaceRaised(Label66, "3", Label72, "ポンプ仕事量Qo(m");
  // The caption leaves a blank after the m for the raised digit, and the text passed is the
  // caption up to that blank. If the caption changes, this text has to change with it.
  vb::PlaceRaised(Label124, "3", Label123, "浸透量Qo(m");

  Frame17.SetCaption("円形オリフィス使用時の計算");
  // Text17 lies at y = 1470 after the loop, so this frame starts at 1890 and Frame5 grows to 2890.
  // The loop had given Frame5 a height of 1920, enough for its rows alone.
  Frame17.Move(90, Text17.Top() + 420, kFrameWidth - 180, 900);
  Option31.SetCaption("矩形断面に換算して計算");
  Option31.Move(90, 270, kFrameWidth - 360, 270);
  Option32.SetCaption("円形断面で計算");
  Option32.Move(90, 570, kFrameWidth - 360, 270);
  Frame5.SetHeight(Frame17.Top() + 1000);

  // Goes on the sill field and the red note of the five types whose sheet warns about digging in.
  const char* sillTip = "敷高の下に高さ分を掘込みます(水位･水面積･容量の敷高と合わせて下さい)";
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Label98, &Label107, &Label114, &Text35, &Text42, &Text49,
                                                             &Text30, &Label90, &Text68, &Label33})
    c->SetToolTipText(sillTip);
  Text37.SetToolTipText("幅Wは1.5m程度となります(雨水貯留浸透技術協会)");
  for (vb::TextBox* t : {&Text38, &Text45, &Text52, &Text32}) t->SetToolTipText("高さDは2m程度までとなります(雨水貯留浸透技術協会)");
  Text44.SetToolTipText("直径Rは10mまでとなります(雨水貯留浸透技術協会)");
  Text51.SetToolTipText("幅Wは、W=Lの正方形ますでは80mまで、W<Lの矩形ますでは4m程度までとなります(雨水貯留浸透技術協会)");
  Text53.SetToolTipText("長さLは、W=Lの正方形ますでは80mまで、W<Lの矩形ますでは200mまでとなります(雨水貯留浸透技術協会)");
  Text67.SetToolTipText("S2は0.04ha以上となります(雨水貯留浸透技術協会)");
  Text70.SetToolTipText("幅Wは50mまでとなります(雨水貯留浸透技術協会)");
  Text71.SetToolTipText("高さDは5mまでとなります(雨水貯留浸透技術協会)");
  Text72.SetToolTipText("長さLは250mまでとなります(雨水貯留浸透技術協会)");
}

// ---- loading ----

void HoryusisetuSintoForm::SetFieldWidths() {
  // Limits the characters per entry box: 8 for sill levels, 20 for names and 5 to 11 for the other
  // figures. A box added to the screen needs a row here, or this method sets no limit for it.
  const struct {
    vb::TextBox* box;
    Integer width;
  } widths[] = {
      {&Text1, 8},  {&Text2, 20},  {&Text3, 6},   {&Text4, 6},   {&Text5, 6},   {&Text7, 8},   {&Text8, 20},
      {&Text9, 6},  {&Text10, 6},  {&Text11, 6},  {&Text12, 6},  {&Text13, 8},  {&Text14, 20}, {&Text15, 6},
      {&Text16, 6}, {&Text17, 6},  {&Text18, 8},  {&Text19, 20}, {&Text20, 8},  {&Text21, 9},  {&Text22, 8},
      {&Text23, 20}, {&Text24, 8}, {&Text25, 20}, {&Text26, 6},  {&Text27, 6},  {&Text28, 6},  {&Text29, 6},
      {&Text30, 8}, {&Text31, 20}, {&Text32, 8},  {&Text33, 7},  {&Text34, 5},  {&Text67, 11}, {&Text75, 11},
      {&Text35, 8}, {&Text36, 20}, {&Text37, 8},  {&Text38, 8},  {&Text39, 9},  {&Text40, 7},  {&Text41, 5},
      {&Text42, 8}, {&Text43, 20}, {&Text44, 8},  {&Text45, 6},  {&Text46, 6},  {&Text47, 7},  {&Text48, 5},
      {&Text49, 8}, {&Text50, 20}, {&Text51, 8},  {&Text52, 8},  {&Text53, 8},  {&Text54, 6},  {&Text55, 7},
      {&Text56, 5}, {&Text57, 8},  {&Text58, 20}, {&Text59, 9},  {&Text60, 8},  {&Text61, 20}, {&Text62, 6},
      {&Text63, 6}, {&Text64, 6},  {&Text65, 6},  {&Text66, 6},  {&Text68, 8},  {&Text69, 20}, {&Text70, 8},
      {&Text71, 8}, {&Text72, 8},  {&Text73, 7},  {&Text74, 5},  {&Text76, 6},  {&Text77, 6},
  };
  for (const auto& w : widths) w.box->SetMaxLength(w.width);
}

// Starts at facility 1, section 1 and print scale 1, whatever was shown before, and rebuilds every
// list from the current pond.
void HoryusisetuSintoForm::Form_Load() {
  const long s = CurrentStage, c = CurrentColumn;
  const bool lateral = LateralLayout();
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  SetCaption(WindowCaption);
  SetFieldWidths();
  SheetPrintScale = 1;
  Label54.SetBackColor(kSelectedRow);
  EditMenuChoice = 0;

  // 0 stands for no choice made yet; the default is written back to the model and holds from then
  // on.
  if (CircularOrifice == 0) CircularOrifice = DefaultCircularOrifice;
  // A river formula without a circular case makes this pond convert its circles; the data's
  // choice, which every other pond follows, stays as the user left it.
  if (PondRiverConvertsCircles(s, c)) {
    Option31.SetValue(true);
    Option31.SetEnabled(false);
    Option32.SetEnabled(false);
  } else {
    Option31.SetEnabled(true);
    Option32.SetEnabled(true);
    // 1 converts the circle to a rectangular section; any other value calculates with the circle
    // itself.
    if (CircularOrifice == 1)
      Option31.SetValue(true);
    else
      Option32.SetValue(true);
  }
  Frame1.SetVisible(false);
  Frame3.SetVisible(false);
  // Comes before LoadOutletCounts because it clears the outlet flag in the full layout, and before
  // ShowToolResult because that has the last word on whether Label37 is visible.
  ArrangeByLayout(lateral);
  Command20.SetCaption("前画面");
  Command21.SetVisible(true);
  Command1.SetVisible(true);
  Command2.SetVisible(false);
  ShowToolResult();

  IncompleteCaseText.clear();
  for (Integer k = 1; k <= 5; ++k) CaseLabel(k)->SetVisible(false);
  LoadOutletCounts(lateral, Option1, Option2);
  // The clamp keeps a stored 0 usable: it counts as 1, so the list index is 0 and the scroll range
  // still covers one facility and the spillway.
  const Integer count = std::clamp<Integer>(PondOutletCount(s, c), 1, engine::kOutletFacilityLimit);
  const Integer cases = std::clamp<Integer>(PondCaseCount(s, c), 1, 5);
  DefaultSpillwaySizes(cases);
  Combo3.Clear();
  for (Integer n = 1; n <= 10; ++n) Combo3.AddItem(FormatNumberPadded(n, "#0"));
  Combo3.SetText(FormatNumberPadded(PondOutletCount(s, c), "#0"));
  Combo3.SetListIndex(count - 1);
  OutletScreenCase = 1;
  SetUpTypeList(lateral);

  NOSEIRIMOTO(*this);
  SelectedGridRow = 1;
  SelectedFacility = 1;
  // Leaves the type position of facility 1 in SelectedSheetIndex, from which the lines below work
  // out the entry to select in Combo2.
  NOSEIRI(*this, SelectedFacility, OutletScreenCase);
  // The full list begins with type 0 when the Fuji criterion is 1, and with type 1 otherwise, as
  // the lateral list does. Type position 4 is therefore index 4 with the criterion and index 3
  // without it.
  const Integer first = !lateral && FujiOutletCriterion == 1 ? 0 : 1;
  const Integer index = static_cast<Integer>(SelectedSheetIndex) - first;
  // A stored type the short list of the lateral layout does not hold selects nothing.
  Combo2.SetListIndex(index >= 0 && index < Combo2.ListCount() ? index : -1);

  SheetScaleNames = {engine::kSheetScaleNames[0], engine::kSheetScaleNames[1], engine::kSheetScaleNames[2]};
  Combo4.Clear();
  for (const vb::String& name : SheetScaleNames) Combo4.AddItem(name);
  // The scale counts from 1 and the names from 0, so scale 1 picks the first name.
  Combo4.SetText(SheetScaleNames[static_cast<int>(SheetPrintScale) - 1]);
  Combo4.SetListIndex(static_cast<int>(SheetPrintScale) - 1);

  // All type frames lie on one spot. Only the place is given here, so the heights worked out at
  // construction stay.
  for (Integer t = 0; t <= 12; ++t) TypeFrame(t)->Move(5400, 840);
  Frame19.Move(5280, 3900);
  Frame20.Move(8950, 3600);
  VScroll1.SetMin(1);
  // The spillway follows the last facility, so 3 facilities give positions 1 to 4.
  VScroll1.SetMax(count + 1);
  VScroll1.SetValue(SelectedGridRow);
  if (!lateral)
    for (Integer k = 1; k <= cases; ++k) CaseLabel(k)->SetVisible(true);
  // Clears the grid, so the calls that write into it have to come after this one.
  SetUpGrid(lateral);
  Midashi(*this);
  for (Integer p = 1; p <= count + 1; ++p) {
    // The name is taken by reference, so an empty one is filled in the model itself. With 3
    // unnamed facilities this writes 施設-1 to 施設-3, and 洪水吐 at position 4. Names are stored by slot
    // and not by grid position, hence the conversion.
    vb::String& name = PondFacilityName(s, c, engine::FacilitySlotOfPosition(p), 1);
    if (name.empty()) name = p > count ? "洪水吐" : "施設-" + std::to_string(p);
  }
  IncompleteCaseText.clear();
  Label7.SetBackColor(kGreen);
  Hyoji(*this, 1);
  // Drawing every row leaves the spillway's type position: the sheet's is facility 1's.
  NOSEIRI(*this, SelectedFacility, OutletScreenCase);
  SetTabOrder(lateral);
  fa.Select(engine::kFacilityFirstRow, 1);
  GridCurrentRow = 1;  // not the row another grid screen left behind
  facolor(*this);
}

// The height is set again on each activation, and centring has to follow it because it depends on
// the size.
void HoryusisetuSintoForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
}

// Both branches place Label2 and Combo3, so a lateral load does not leave them shifted for a later
// load in the full layout.
void HoryusisetuSintoForm::ArrangeByLayout(bool lateral) {
  const long s = CurrentStage, c = CurrentColumn;
  Label2.SetCaption("放流施設数(1～10､含同敷高施設)");
  if (lateral) {
    // Shifted right to clear the yes/no frame, which ends at 3180 (1320 + 1860).
    Label2.Move(3240, 720);
    Combo3.Move(6120, 705);
  } else {
    Label2.Move(600, 720);
    Combo3.Move(3480, 700);
    Label3.Move(4200, 720);
    Combo1.Move(6720, 700);
    Label12.Move(600, 1080);
    // Puts the five labels 360 apart, from 1560 to 3000.
    for (Integer k = 1; k <= 5; ++k) CaseLabel(k)->Move(1560 + 360 * static_cast<Single>(k - 1), 1080);
    // The flag belongs to the yes/no choice, which only the lateral layout shows; here it goes
    // back to 0 for this pond at every load.
    PondHasOutlets(s, c) = 0;
  }
  Label3.SetVisible(!lateral);
  Combo1.SetVisible(!lateral);
  Label12.SetVisible(!lateral);
  Label35.SetVisible(lateral);
  Frame2.SetVisible(lateral);
  if (lateral) {
    Label35.Move(480, 720);
    Frame2.Move(1320, 600);
    Command5.SetVisible(false);
    Label37.SetVisible(false);
  }
  Label43.Move(3840, 1080);
  Label44.Move(3960, 1080);
  Frame1.Move(10680, 5040);
  Command8.Move(10200, 840);
  Command9.Move(10920, 840);
  Command10.Move(11760, 720);
  Command7.Move(11160, 4200);
  fa.Move(600, 1320);
  Frame3.Move(600, 3840);
  // The moves above give only a position, so the height needs a call of its own.
  Frame3.SetHeight(4605);
}

// Shows the result brought back from a calculation tool. ToolCallerCode tells which one: 4 for the
// orifice section, 7 for the infiltration rate. Any other value leaves all three result labels
// hidden.
void HoryusisetuSintoForm::ShowToolResult() {
  Label34.SetVisible(false);
  Label36.SetVisible(false);
  if (ToolCallerCode != 7 || LateralLayout()) Label37.SetVisible(false);
  if (ToolCallerCode == 4 && OrificeShape == 1) {
    Label34.SetCaption("縦" + FormatNumberPadded(OrificeHeight, "#0.000"));
    Label36.SetCaption("横" + FormatNumberPadded(OrificeWidth, "#0.000"));
    Label34.SetVisible(true);
    Label36.SetVisible(true);
  } else if (ToolCallerCode == 4) {
    // For a circle OrificeHeight holds the diameter, so one label is enough.
    Label34.SetCaption("φ" + FormatNumberPadded(OrificeHeight, "##0.000"));
    Label34.SetVisible(true);
  } else if (ToolCallerCode == 7) {
    Label37.SetCaption(FormatNumberPadded(InfilDesignQ, "###0.000"));
    Label37.SetVisible(!LateralLayout());
  }
  // Clearing the code makes this a one-time display: a later load that does not follow a tool
  // hides the result again.
  ToolCallerCode = 0;
}

void HoryusisetuSintoForm::SetUpTypeList(bool lateral) {
  Combo2.Clear();
  // Emptied first, so that a lateral load does not keep the names of positions 7 to 12 from an
  // earlier full one.
  TypeListNames = {};
  if (lateral) {
    for (int p = 1; p <= 6; ++p) TypeListNames[p] = engine::kTypeListNames[p];
    TypeListLast = 6;
    for (int p = 1; p <= 6; ++p) Combo2.AddItem(TypeListNames[p]);
    return;
  }
  LoadCaseCountList(Combo1);
  for (int p = 0; p <= 12; ++p) TypeListNames[p] = engine::kTypeListNames[p];
  TypeListLast = 12;
  // The clamp makes the start either 0 or 1: criterion 0 lists 12 types from position 1, criterion
  // 1 lists 13 from position 0. Name 0 is stored in both cases, even when it is not offered.
  for (int p = 1 - std::clamp<Integer>(FujiOutletCriterion, 0, 1); p <= 12; ++p) Combo2.AddItem(TypeListNames[p]);
}

void HoryusisetuSintoForm::SetUpGrid(bool lateral) {
  fa.Clear();
  fa.SetEditable(vb::flexEDKbdMouse);
  fa.SetCols(engine::kFacilityGridCols);
  fa.SetRows(engine::kFacilityGridRows);
  for (int col = 0; col < engine::kFacilityGridCols; ++col) fa.SetColWidth(col, engine::FacilityGridColWidth(col));
  // Numbers the fixed column by position, so grid row 3 reads 1.
  for (Long r = engine::kFacilityFirstRow; r < engine::kFacilityGridRows; ++r)
    fa.SetTextArray(print::GridCellIndex(fa, r, 0), std::to_string(r - 2));
  // Starts where Combo2 starts, so that the grid and the sheet offer the same types in the same
  // order. The names come from SetUpTypeList, which must have run before.
  const int first = lateral ? 1 : FujiOutletCriterion == 1 ? 0 : 1;
  const int last = lateral ? 6 : 12;
  vb::String types;
  // The bar goes in front of each name, so the finished list begins with one too.
  for (int p = first; p <= last; ++p) types += "|" + TypeListNames[p];
  fa.SetColComboList(engine::kFacilityTypeCol, types);
  vb::String faces;
  for (int i = 0; i < 5; ++i) {
    InfilFaceNames[i] = engine::kInfilFaceNames[i];
    faces += "|" + InfilFaceNames[i];
  }
  fa.SetColComboList(engine::kFacilityFacesCol, faces);
  // Ten rows as tall as row 0 plus 80, in place of the fixed height from the layout; further rows
  // are reached by scrolling.
  fa.SetHeight(static_cast<Single>(10 * fa.RowHeight(0) + 80));
}

// Hands out the indices in ascending order without gaps. In VB, setting one TabIndex shifts the
// others, so numbers given out of order would not hold. The grid gets 0, and Text60 gets 4 in the
// lateral layout and 3 in the full one.
void HoryusisetuSintoForm::SetTabOrder(bool lateral) {
  Integer tab = 0;
  fa.SetTabIndex(tab++);
  if (lateral) {
    for (vb::Control* t : std::initializer_list<vb::Control*>{&Option1, &Option2, &Combo3}) t->SetTabIndex(tab++);
  } else {
    Combo3.SetTabIndex(tab++);
    Combo1.SetTabIndex(tab++);
  }
  // The fields of a type frame follow the rows on the sheet and not the numbers in their names, as
  // in Text32, Text67, Text75, Text33. A row moved in the sheet table has to be moved here as
  // well.
  std::initializer_list<vb::Control*> order = {
      &Text60, &Text61, &Text62, &Text63, &Text64, &Text65, &Text66, &Text7,  &Text8,  &Text9,    &Text10,
      &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text57, &Text58, &Text59,   &Text18,
      &Text19, &Text20, &Text21, &Text35, &Text36, &Text37, &Text38, &Text39, &Text40, &Text41,   &Text22,
      &Text23, &Text24, &Text25, &Text26, &Text27, &Text28, &Text29, &Text30, &Text31, &Text32,   &Text67,
      &Text75, &Text33, &Text34, &Text42, &Text43, &Text44, &Text45, &Text46, &Text47, &Text48,   &Text49,
      &Text50, &Text51, &Text52, &Text53, &Text54, &Text55, &Text56, &Text1,  &Text2,  &Text3,    &Text4,
      &Text5,  &Text68, &Text69, &Text70, &Text71, &Text72, &Option3, &Option4, &Option5, &Option6, &Option7,
      &Text73, &Text74, &Option31, &Option32, &Text76, &Text77, &Command21, &Command20, &Command4, &Command1,
      &Command2};
  for (vb::Control* t : order) t->SetTabIndex(tab++);
}

}  // namespace ui
