/*
 * Shows which values a facility type asks for, as labels around a simple line sketch. The
 * constructor builds eight frames once from a table, all in the same place; each activation hides
 * them and shows the one Choose picks for the form's Tag. The caller has to set Tag before the
 * form becomes active, because Form_Activate reads it there. The pond kind and the Fuji criterion
 * are read at the same moment, so one Tag can give different panels for different ponds.
 */
#include "ui/facilities/horyusisetu_disp.h"

#include <array>
#include <string>
#include <vector>

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "engine/outlet_facilities.h"
#include "model/model_state.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "ui/common/navigation_buttons.h"
#include "ui/common/screen_types.h"

namespace ui {

namespace {

// Indexed by panel number, like Frame1 and the constructor's table; the three must keep one order.
const char* const kPanelCaptions[8] = {
    "０．雨降後のｵﾘﾌｨｽ高変更(富士市)", "１．矩形オリフィス",          "２．円形オリフィス",
    "３．浸透(一定量差引モデル)",       "４．ポンプ",                  "５．浸透トレンチ(貯留浸透モデル)",
    "６．穴無底(施設のない池底)",       "７．台形オリフィス(洪水吐のみ)",
};

struct Item {
  const char* caption;
  Single x, y, w;
};
struct Panel {
  const char* heading;
  std::vector<Item> items;
  // One segment each, as x1, y1, x2, y2 within the frame.
  std::vector<std::array<Single, 4>> lines;
};

}  // namespace

// Val reads the leading number of the tag, so a tag without one gives 0 and ends as panel -1.
HoryusisetuDispForm::Choice HoryusisetuDispForm::Choose(const vb::String& tag) {
  const int t = static_cast<int>(vb::Val(tag));
  Choice c;
  if (engine::IsLateralPond()) {
    // The lateral list is shorter and needs a map: position 2 gives panel 1, 3 gives 2, 4 gives 4
    // and 5 gives 6; the others have none.
    const int panels[9] = {-1, -1, 1, 2, 4, 6, -1, -1, -1};
    if (t >= 1 && t <= 8 && panels[t] >= 0) {
      c.panel = panels[t];
      c.caption = t == 4 ? "３．ポンプ" : kPanelCaptions[c.panel];
    }
    return c;
  }
  // Here position and panel differ by one, so tag 3 gives panel 2. Position 1 is refused while the
  // Fuji criterion is 0.
  if (t < 1 || t > 8 || (t == 1 && model::FujiOutletCriterion == 0)) return c;
  c.panel = t - 1;
  c.caption = kPanelCaptions[c.panel];
  return c;
}

HoryusisetuDispForm::HoryusisetuDispForm() : vb::Form("horyusisetuDisp") {
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(7440, 5520);
  const Panel panels[8] = {
      {"静岡県富士市指導による",
       {{"呑口形状に\"0\"を入力すると、雨降り後のオリフィス高さが入力できます", 240, 840, 5880}},
       {}},
      {"矩形オリフィスのときの入力項目",
       {{"放流口", 2400, 840, 900}, {"敷高(HL)", 480, 2640, 1200}, {"幅(BL)", 2400, 1500, 1200}, {"高さ(DL)", 3900, 2040, 1200},
        {"オリフィスの流量係数(C1)", 480, 3240, 3600}, {"堰の流量係数(C2)", 480, 3540, 3600}},
       {{2400, 1800, 3600, 1800}, {3600, 1800, 3600, 2460}, {3600, 2460, 2400, 2460}, {2400, 2460, 2400, 1800},
        {240, 2880, 6000, 2880}}},
      {"円形オリフィスのときの入力項目",
       {{"放流口", 1200, 840, 900}, {"敷高(HL)", 240, 2520, 1200}, {"径(直径)", 1200, 1440, 1200},
        {"オリフィスの流量係数(C1)", 240, 3120, 3600}, {"堰の流量係数(C2)", 240, 3420, 3600},
        {"計算は、円の中心と断面積を同じくした正方形断面に換算して行います", 240, 3840, 6600}, {"換算後", 4200, 840, 900},
        {"正方形", 4200, 1140, 900}, {"幅(BL)", 4200, 2520, 1000}, {"高さ(DL)", 5400, 1800, 1000}},
       {{4200, 1500, 5280, 1500}, {5280, 1500, 5280, 2460}, {5280, 2460, 4200, 2460}, {4200, 2460, 4200, 1500},
        {240, 2760, 3600, 2760}}},
      {"浸透施設(一定量差引ﾓﾃﾞﾙ)のときの入力項目",
       {{"敷高", 480, 3000, 900}, {"浸透量：Qo(m3/s)", 2400, 1200, 2400}, {"直線の傾き：a", 2400, 1560, 2400},
        {"水位Hの範囲の上限値：Wm", 2400, 1920, 3600}},
       {{240, 2880, 6000, 2880}, {1200, 2880, 1200, 1080}}},
      {"ポンプのときの入力項目",
       {{"敷高", 480, 1800, 900}, {"停止敷高", 480, 2640, 1200}, {"仕事量：Qo(m3/s)", 2400, 1200, 2400},
        {"ポンプはその敷高から作動開始し、停止敷高で停止する", 240, 3600, 6600}},
       {{1560, 1920, 4800, 1920}, {1560, 2760, 4800, 2760}}},
      {"浸透トレンチ(貯留浸透ﾓﾃﾞﾙ)施設のときの入力項目",
       {{"敷高", 240, 1080, 900}, {"下幅", 1800, 2760, 900}, {"高さ", 3120, 1800, 900}, {"全長L(m)", 4200, 1080, 1500},
        {"空隙率(小数)", 4200, 1380, 1500}, {"浸透量：Qo(m3/s/m)", 240, 3240, 3000}, {"直線の傾き：a", 240, 3540, 3000},
        {"QC = Qo･L + a･H", 240, 3840, 3000}},
       {{1200, 1320, 3000, 1320}, {1440, 1320, 1440, 2640}, {1440, 2640, 2880, 2640}, {2880, 2640, 2880, 1320}}},
      {"穴無底(施設のない池底)のときの入力項目",
       {{"ため池", 2400, 1080, 1200}, {"池底の敷高(HL)", 240, 2520, 2000},
        {"放流施設がなく、堀り込んだ池底を作る場合(ため池を兼用する場合等)に、最下段に使用し、池底の敷高設定", 240, 3240,
         6600}},
       {{600, 1440, 1200, 2400}, {1200, 2400, 4800, 2400}, {4800, 2400, 5400, 1440}}},
      {"台形オリフィス(洪水吐のみ)断面のときの入力項目",
       {{"洪水吐", 2640, 840, 1200}, {"敷高(HL)", 240, 2760, 1200}, {"下幅(BL)", 2640, 2760, 1200}, {"高さ(DL)", 5040, 1920, 1200},
        {"法勾配(1:m2)", 4560, 1320, 1800}, {"流量係数(堰C2=0.6～0.66)", 240, 3360, 3600}, {"水面幅(BH)", 2640, 1200, 1500}},
       {{1560, 1560, 2400, 2640}, {2400, 2640, 3840, 2640}, {3840, 2640, 4680, 1560}, {1560, 1560, 4680, 1560}}},
  };
  // The indices run on across the panels, since each control array spans all frames. Panel 0 takes
  // labels 1 and 2, so the heading of panel 1 is label 3.
  Integer label = 0, line = 0;
  for (int k = 0; k < 8; ++k) {
    vb::Frame& f = Frame1.Load(k, *this);
    f.SetCaption("入力の説明");
    f.Move(600, 480, 6600, 4320);
    vb::Label& h = Label1.Load(++label, f);
    h.SetCaption(panels[k].heading);
    h.SetFontBold(true);
    h.Move(240, 360, 6120, 255);
    for (const Item& it : panels[k].items) {
      vb::Label& l = Label1.Load(++label, f);
      l.SetCaption(it.caption);
      l.SetWordWrap(true);
      l.SetBackStyle(0);
      // Texts 5000 or wider are long explanations and get room for two lines: 5880 gives height
      // 480, 3600 gives 255.
      l.Move(it.x, it.y, it.w, it.w >= 5000 ? 480 : 255);
    }
    for (const auto& p : panels[k].lines) {
      vb::Line& ln = Line1.Load(++line, f);
      ln.SetPoints(p[0], p[1], p[2], p[3]);
      ln.SetVisible(true);
    }
  }
  PlaceCloseButton(*this, Command1, 5880, 4920);
}

void HoryusisetuDispForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  for (int k = 0; k < 8; ++k) Frame1[k].Move(600, 480);
}

void HoryusisetuDispForm::Form_Activate() {
  // The frames overlap, so the one of the previous Tag must go first. Without a panel the form
  // stays empty and keeps its former caption.
  for (int k = 0; k < 8; ++k) Frame1[k].SetVisible(false);
  const Choice c = Choose(Tag());
  if (c.panel < 0) return;
  Frame1[c.panel].SetVisible(true);
  SetCaption(c.caption);
}

}  // namespace ui
