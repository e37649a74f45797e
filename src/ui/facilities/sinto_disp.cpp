#include "ui/facilities/sinto_disp.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "ui/common/navigation_buttons.h"
#include "ui/common/screen_types.h"

namespace ui {

namespace {

// Steps of a procedure: the lines of each step, a blank line between two steps.
vb::String ProcedureText(std::initializer_list<std::initializer_list<const char*>> steps) {
  vb::String text;
  for (const auto& step : steps) {
    if (!text.empty()) text += "\r\n\r\n";
    bool first = true;
    for (const char* line : step) {
      if (!first) text += "\r\n";
      text += line;
      first = false;
    }
  }
  return text;
}

struct Box {
  const char* caption;
  Single x, y, w, h;
  bool framed;
};
struct Arrow {
  Single x1, y1, x2, y2;
};

// A network diagram on a panel: boxes as labels, flows as lines with a small head.
class Diagram {
 public:
  Diagram(vb::ControlArray<vb::Label>& labels, vb::ControlArray<vb::Line>& lines) : labels_(labels), lines_(lines) {}
  void Add(vb::PictureBox& panel, const std::vector<Box>& boxes, const std::vector<Arrow>& arrows) {
    for (const Box& b : boxes) {
      vb::Label& l = labels_.Load(++labelIndex_, panel);
      l.SetCaption(b.caption);
      l.SetWordWrap(true);
      l.SetAlignment(vb::vbCenter);
      if (b.framed) {
        l.SetBorderStyle(1);
        l.SetBackColor(vb::RGB(255, 255, 224));
      } else {
        l.SetBackStyle(0);
      }
      l.Move(b.x, b.y, b.w, b.h);
      l.SetVisible(true);
    }
    for (const Arrow& a : arrows) {
      Line(panel, a.x1, a.y1, a.x2, a.y2);
      // The head points down or right, the way every flow of the guides runs.
      if (a.x1 == a.x2) {
        Line(panel, a.x2 - 60, a.y2 - 90, a.x2, a.y2);
        Line(panel, a.x2 + 60, a.y2 - 90, a.x2, a.y2);
      } else {
        Line(panel, a.x2 - 90, a.y2 - 60, a.x2, a.y2);
        Line(panel, a.x2 - 90, a.y2 + 60, a.x2, a.y2);
      }
    }
  }

 private:
  void Line(vb::PictureBox& panel, Single x1, Single y1, Single x2, Single y2) {
    vb::Line& line = lines_.Load(++lineIndex_, panel);
    line.SetPoints(x1, y1, x2, y2);
    line.SetBorderColor(vb::RGB(0, 0, 255));
    line.SetVisible(true);
  }
  vb::ControlArray<vb::Label>& labels_;
  vb::ControlArray<vb::Line>& lines_;
  Integer labelIndex_ = 0, lineIndex_ = 0;
};

constexpr Single kPanelW = 11400, kPanelH = 5520;
constexpr Single kTextLeft = 6000, kTextW = 5250;

// The title, the "入力手順" heading and the procedure box of a panel.
void PanelFrame(vb::PictureBox& panel, vb::ControlArray<vb::Label>& labels, Integer titleIndex, const char* title,
                vb::ControlArray<vb::TextBox>& texts, Integer k) {
  vb::Label& t = labels.Load(titleIndex, panel);
  t.SetCaption(title);
  t.SetWordWrap(true);
  t.SetFontBold(true);
  t.Move(120, 90, kPanelW - 240, 420);
  t.SetVisible(true);
  vb::Label& h = labels.Load(titleIndex + 1, panel);
  h.SetCaption("入力手順");
  h.SetFontBold(true);
  h.Move(kTextLeft, 600, 1200, 240);
  h.SetVisible(true);
  vb::TextBox& box = texts.Load(k, panel);
  box.SetMultiLine(true);
  box.SetLocked(true);
  box.Move(kTextLeft, 870, kTextW, kPanelH - 990);
  box.SetVisible(true);
}

const char* const kCaseTexts[5] = {
    "浸透施設があり、それらの浸透施設からの放流量と直接流域(無処理区域)からの流量を受ける調節(整)池がある場合",
    "浸透施設があり、それらの浸透施設からのみの放流量を受ける調節(整)池がある場合",
    "浸透施設からの流量を次の浸透施設で受け、その流量と直接流域(無処理区域)からの流量を受ける調節(整)池がある場合",
    "浸透池や採石空隙貯留浸透施設からの流量を受けその流量と直接流域(無処理区域)からの流量を受ける調節(整)池がある場合",
    "調節(整)池の中に浸透トレンチ､浸透ます､浸透池等のある場合",
};

vb::String CaseProcedure(Integer k) {
  switch (k) {
    case 1:
      return ProcedureText({{"１．無処理区域と浸透処理区域に分ける(MとS)"},
                            {"２．さらに浸透処理区域を洪水処理特性の類似した", "　　処理区域に分ける(A,B,C)"},
                            {"３．池の設定を行う", "　　１段目に浸透処理施設(A,B,C)、２段目に浸透施",
                             "　　設及び無処理区域(M)からの流量を受ける調節池が", "　　必要であるため、新規作成で、池段数２、１段目",
                             "　　に３池、２段目に１池を設定する"},
                            {"４．設定した各池に１つづつデータを入力する", "　　浸透施設の入力における｢設計の種類選択｣では、",
                             "　　｢浸透型施設の設計｣を選択する"},
                            {"５．３と４は逆でもよい。１つ１つの池のデータを入力し、", "　　池の設定後、各池に既作成の池ファイルデータを",
                             "　　読み込んでも同じです"},
                            {"６．最後に全体データをファイル保存する"}});
    case 2:
      return ProcedureText({{"１．浸透処理区域を洪水処理特性の類似した処理区域", "　　に分ける(A,B,C)"},
                            {"２．池の設定を行う", "　　１段目に浸透処理施設(A,B,C)、２段目に", "　　浸透施設からの放流量を受ける調節池が必要で",
                             "　　あるから、新規作成で、池段数２、１段目に３池、", "　　２段目に１池を設定する"},
                            {"３．設定した各池に１つづつデータを入力する", "　　浸透施設の入力における｢設計の種類選択｣では、",
                             "　　｢浸透型施設の設計｣を選択する", "　　特に２段目の池単独では、流域を持たないので、",
                             "　　流域面積を０とする"},
                            {"４．２と３は逆でもよい。１つ１つの池のデータを入力し、", "　　池の設定後、各池に既作成の池ファイルデータを",
                             "　　読み込んでも同じです"},
                            {"５．最後に全体データをファイル保存する"}});
    case 3:
      return ProcedureText({{"１．浸透処理区域を洪水処理特性の類似した", "　　処理区域に分ける(A,B)"},
                            {"２．池の設定を行う", "　　１段目に浸透処理施設(A,B)、２段目に浸透施",
                             "　　設(C)、３段目に浸透施設(C)及び無処理区域(M)", "　　からの流量を受ける調節池が必要であるため、",
                             "　　新規作成で、池段数３、１段目に２池、２段目に", "　　１池、３段目に１池を設定する"},
                            {"３．設定した各池に１つづつデータを入力する", "　　浸透施設の入力における｢設計の種類選択｣では、",
                             "　　｢浸透型施設の設計｣を選択する"},
                            {"４．２と３は逆でもよい。１つ１つの池のデータを入力し、", "　　池の設定後、各池に既作成の池ファイルデータを",
                             "　　読み込んでも同じです"},
                            {"５．最後に全体データをファイル保存する"}});
    case 4:
      return ProcedureText({{"１．池の設定を行う", "　　１段目に浸透処理施設(A,B)、２段目に", "　　浸透施設(A,B)及び無処理区域(M)",
                             "　　からの流量を受ける調節池が必要であるため、", "　　新規作成で、池段数２、１段目に２池、２段目に",
                             "　　１池を設定する"},
                            {"２．設定した各池に１つづつデータを入力する", "　　浸透池及び砕石空隙貯留浸透施設の入力における",
                             "　　｢設計の種類選択｣では、｢貯留施設の設計｣を選択", "　　し、｢放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力｣",
                             "　　においてその諸元を入力する"},
                            {"３．１と２は逆でもよい。１つ１つの池のデータを入力し、", "　　池の設定後、各池に既作成の池ファイルデータを",
                             "　　読み込んでも同じです"},
                            {"４．最後に全体データをファイル保存する"}});
    default:
      return ProcedureText({{"１．池の設定を行う", "　　新規作成で、池段数１に１池を設定する"},
                            {"２．設定した池にデータを入力する", "　　｢設計の種類選択｣では、｢貯留施設の設計｣を選択",
                             "　　し、｢放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力｣", "　　においてオリフィスや浸透トレンチ･浸透ます等を",
                             "　　敷高に設定する"},
                            {"３．最後に全体データをファイル保存する"}});
  }
}

// The areas A, B, C draining through infiltration facilities into the pond, with or without the
// untreated area M, as the first three cases draw them.
void AreasIntoPond(Diagram& d, vb::PictureBox& p, const char* areaCaption, bool untreated, bool chained) {
  std::vector<Box> boxes = {{areaCaption, 180, 600, 3600, 240, false},
                            {"A\r\n一般住宅", 180, 900, 1080, 540, true},
                            {"B\r\n駐車場", 1440, 900, 1080, 540, true},
                            {"C\r\n集合住宅･幼稚園･小学校･行政施設･公園", 2700, 900, 1560, 1080, true},
                            {" 浸透施設", 180, 2040, 1080, 330, true},
                            {" 浸透施設", 1440, 2040, 1080, 330, true},
                            {" 浸透施設", 2700, chained ? 2760.0F : 2040.0F, 1560, 330, true},
                            {"調節(整)池", 1440, 3900, 2160, 540, true}};
  std::vector<Arrow> arrows = {{720, 1440, 720, 2040}, {1980, 1440, 1980, 2040}, {3480, 1980, 3480, chained ? 2760.0F : 2040.0F},
                               {720, 2340, 1800, 3900}, {1980, 2340, 2280, 3900}, {3480, chained ? 3060.0F : 2340.0F, 3000, 3900}};
  if (chained) arrows.push_back({1980, 2340, 3000, 2760});
  if (untreated) {
    boxes.push_back({"M\r\n無処理区域\r\n一般住宅･道路･緑地･その他", 4440, 900, 1380, 1080, true});
    arrows.push_back({5100, 1980, 3600, 4080});
  }
  d.Add(p, boxes, arrows);
}

}  // namespace

SintoDispForm::SintoDispForm() : vb::Form("SintoDisp") {
  SetCaption("設計ガイド(浸透施設と調節池の複合施設)");
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(12360, 8760);
  Frame1.SetCaption("ケース");
  Frame1.Move(480, 120, 11400, 2280);
  Label1.SetCaption("貯留浸透モデルは水収支バランス法");
  Label1.SetFontBold(true);
  Label1.Move(120, 240, 5400, 240);
  Label2.SetCaption("浸透池や砕石空隙貯留浸透施設を単一施設として扱う方法");
  Label2.SetFontBold(true);
  Label2.Move(120, 1440, 6000, 240);
  Label3.SetCaption("調節(整)池の中に浸透施設がある場合");
  Label3.SetFontBold(true);
  Label3.Move(120, 1920 - 60, 5400, 240);
  const Single tops[5] = {480, 780, 1080, 1680, 2100};
  for (Integer k = 1; k <= 5; ++k) {
    vb::OptionButton& o = Option1.Load(k, Frame1);
    o.SetCaption(kCaseTexts[k - 1]);
    o.Move(k == 5 ? 5400 : 240, k == 5 ? 1860 : tops[k - 1], k == 5 ? 5880 : 11040, 270);
  }
  Option1.Click = [this](Integer k) {
    SelectedGuideCase = k;
    for (Integer i = 1; i <= 5; ++i) Panel(i).SetVisible(i == k);
  };
  Diagram d(Label4, Line1);
  Integer title = 100;
  for (Integer k = 1; k <= 5; ++k) {
    vb::PictureBox& p = Panel(k);
    p.Move(480, 2520, kPanelW, kPanelH);
    p.SetBackColor(vb::RGB(255, 255, 255));
    const char* titleText =
        k == 4 ? "浸透池や採石空隙貯留浸透施設からの流量を受け、その流量と直接流域(無処理区域)からの流量を受ける調節(整)池がある場合"
               : kCaseTexts[k - 1];
    PanelFrame(p, Label4, title, titleText, Text1, k);
    title += 2;
  }
  AreasIntoPond(d, Picture1, "浸透処理区域 S", true, false);
  AreasIntoPond(d, Picture2, "浸透処理区域", false, false);
  AreasIntoPond(d, Picture3, "浸透処理区域 S1                浸透処理区域 S2", true, true);
  d.Add(Picture4,
        {{"浸透池の区域 S", 180, 600, 2400, 240, false},
         {"A\r\n一般住宅", 180, 900, 1200, 540, true},
         {"B\r\n駐車場\r\n貯留処理区域", 1560, 900, 1200, 780, true},
         {" 浸透池", 180, 2040, 1200, 330, true},
         {"空隙貯留施設", 1560, 2040, 1200, 330, true},
         {"M\r\n無処理区域\r\n一般住宅･道路･緑地･その他", 3240, 900, 1800, 1080, true},
         {"調節(整)池", 1200, 3900, 2400, 540, true},
         {"例：２池", 180, 3300, 1200, 240, false}},
        {{780, 1440, 780, 2040}, {2160, 1680, 2160, 2040}, {780, 2340, 1800, 3900}, {2160, 2340, 2400, 3900},
         {4140, 1980, 3600, 4080}});
  d.Add(Picture5,
        {{"M\r\n無処理区域", 180, 900, 1560, 540, true},
         {"貯留処理区域", 2160, 900, 1560, 540, true},
         {"調節(整)池", 600, 2400, 4200, 1920, true},
         {"浸透トレンチ", 900, 3600, 1440, 330, true},
         {"浸透ます", 2700, 3600, 1200, 330, true}},
        {{960, 1440, 1500, 2400}, {2940, 1440, 3000, 2400}});
  d.Add(Picture1, {{"例：３施設", 180, 3300, 1200, 240, false}}, {});
  d.Add(Picture2, {{"例：３施設", 180, 3300, 1200, 240, false}}, {});
  d.Add(Picture3, {{"例：２施設", 180, 3300, 1200, 240, false}, {"例：１施設", 2700, 3300, 1200, 240, false}}, {});
  PlaceCloseButton(*this, Command1, 10560, 8160);
}

vb::PictureBox& SintoDispForm::Panel(Integer k) {
  vb::PictureBox* panels[5] = {&Picture1, &Picture2, &Picture3, &Picture4, &Picture5};
  return *panels[std::max<Integer>(1, std::min<Integer>(k, 5)) - 1];
}

void SintoDispForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  for (Integer k = 1; k <= 5; ++k) {
    Panel(k).Move(480, 2520);
    Text1[k].SetText(CaseProcedure(k));
  }
  if (SelectedGuideCase == 0) SelectedGuideCase = 1;
  Option1[SelectedGuideCase].SetValue(true);
  Option1.Click(SelectedGuideCase);  // already set from the last opening: show its panel anyway
}

void SintoDispForm::Form_Activate() { SetCaption("設計ガイド(浸透施設と調節池の複合施設)"); }

SintoDisp2Form::SintoDisp2Form() : vb::Form("SintoDisp2") {
  SetCaption("設計ガイド(調節池の複合施設)");
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(12360, 7560);
  Frame1.SetCaption("ケース");
  Frame1.Move(480, 120, 11400, 1080);
  vb::OptionButton& o = Option1.Load(1, Frame1);
  o.SetCaption("複数の調節池がある場合(例：３段池)");
  o.Move(240, 420, 6000, 270);
  Option1.Click = [this](Integer) {
    SelectedGuideCase = 1;
    Picture1.SetVisible(true);
  };
  Picture1.Move(480, 1440, kPanelW, kPanelH);
  Picture1.SetBackColor(vb::RGB(255, 255, 255));
  PanelFrame(Picture1, Label4, 100, "複数の調節池がある場合(例：３段池)", Text1, 1);
  Diagram d(Label4, Line1);
  d.Add(Picture1,
        {{"A\r\n貯留処理区域 S1", 180, 700, 1680, 540, true},
         {"調節池", 180, 1560, 1680, 330, true},
         {"B\r\n貯留処理区域 S2", 2040, 1860, 1680, 540, true},
         {"調節池", 2040, 2720, 1680, 330, true},
         {"C\r\n貯留処理区域 S3", 3900, 3020, 1680, 540, true},
         {"調節池", 3900, 3880, 1680, 330, true}},
        {{1020, 1240, 1020, 1560}, {1860, 1710, 2880, 2720}, {2880, 2340, 2880, 2720}, {3720, 2870, 4740, 3880},
         {4740, 3500, 4740, 3880}});
  PlaceCloseButton(*this, Command1, 10560, 7020);
}

void SintoDisp2Form::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  Picture1.Move(480, 1440);
  Text1[1].SetText(ProcedureText({{"１．池の設定を行う", "　　１段目に貯留処理施設(A)、２段目に貯留処理施設",
                                   "　　(B)、３段目に貯留処理施設(C)を設定する"},
                                  {"２．設定した各池に１つづつデータを入力する", "　　貯留施設の入力における｢設計の種類選択｣では、",
                                   "　　｢貯留施設｣内から選択する"},
                                  {"２．１と２は逆でもよい。１つ１つの池のデータを入力し、",
                                   "　　池の設定後、各池に既作成の池ファイルデータを", "　　読み込んでも同じです"},
                                  {"３．最後に全体データをファイル保存する"}}));
  if (SelectedGuideCase == 0) SelectedGuideCase = 1;
  Option1[SelectedGuideCase].SetValue(true);
  Option1.Click(SelectedGuideCase);
}

void SintoDisp2Form::Form_Activate() { SetCaption("設計ガイド(調節池の複合施設)"); }

}  // namespace ui
