#include "ui/facilities/jido_disp.h"

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "ui/common/navigation_buttons.h"
#include "ui/common/screen_types.h"
#include "ui/facilities/autodesign_pictures.h"

namespace ui {

JidoDispForm::JidoDispForm() : vb::Form("JidoDisp") {
  SetCaption("設計ガイド(自動計算方法)");
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(13200, 9360);
  Frame1.SetCaption("自動計算の方法");
  Frame1.Move(240, 120, 6900, 1440);
  const char* steps[4] = {"１．｢池の選択データ入力｣をクリックして｢池の選択｣に変えます",
                          "２．複数の池がある場合は対象池を選択します(各池ごとに自動計算可)",
                          "３．自動計算メニュー(次の４パターン)から選択します",
                          "４．｢計算開始｣があるものは｢計算開始｣をクリックします"};
  for (int i = 0; i < 4; ++i) {
    vb::Label& l = Label1.Load(i + 1, Frame1);
    l.SetCaption(steps[i]);
    l.Move(120, 270 + 270 * static_cast<Single>(i), 6660, 255);
  }
  Frame2.SetCaption("注意点");
  Frame2.Move(7320, 120, 5640, 1440);
  const char* notes[3] = {"※１．複数の池で行う場合は上段の池から行うこと",
                          "※２．パターン2,3,4の中で続けて行うことも可能であるが、          その組み合わせによって結果が異なるので注意",
                          "※３．対象池の自動計算解除は｢なし(解除)｣、全池の解除          は｢全解除｣で行う"};
  const Single noteTops[3] = {270, 540, 960};
  for (int i = 0; i < 3; ++i) {
    vb::Label& l = Label2.Load(i + 1, Frame2);
    l.SetCaption(notes[i]);
    l.SetWordWrap(true);
    l.Move(120, noteTops[i], 5400, i == 0 ? 255 : 420);
  }
  struct Pattern {
    const char* target;
    const char* explanation;
    const char* setting;
    Single left, top, height;
  };
  const Pattern patterns[4] = {
      {"", "対象池の自動計算がない状態または計算後解除する場合", "", 240, 1680, 3120},
      {"対象池－矩形・円形　　　　　　オリフィス",
       "選択された池について、条件(許容放流量やHWL)を満足する最小最下段オリフィス断面形状を求めます",
       "｢設定｣でどの許容値を有効にするかが選択できます", 240, 4920, 4200},
      {"対象池－貯留施設の　　　　　　ある池",
       "選択された池について、仮定したH-F-V曲線を横に増減させて最小な池の大きさを求めます\r\nこの場合の許容値は、HWLかつ許容放流量です",
       "｢設定｣で元の池の容量の何倍(2～５倍)まで自動計算するかの選択できます通常は３倍となっていますが多くとれば時間がかかります",
       6720, 1680, 4800},
      {"対象池－矩形・円形　　　　　　オリフィス", "選択された池について、仮定した断面が適正かどうか検証します", "", 6720, 6600,
       2520},
  };
  Integer label = 0;
  for (int p = 0; p < 4; ++p) {
    const Pattern& pt = patterns[p];
    vb::Shape& frame = Shape1.Load(p + 1, *this);
    frame.Move(pt.left, pt.top, 6240, pt.height);
    frame.SetVisible(true);
    vb::Label& head = Label3.Load(++label, *this);
    head.SetCaption("パターン" + std::to_string(p + 1));
    head.SetFontBold(true);
    head.Move(pt.left + 120, pt.top + 90, 1200, 255);
    vb::PictureBox& menu = Picture1.Load(p + 1, *this);
    menu.Move(pt.left + 120, pt.top + 390, 2700, 2040);
    Single y = pt.top + 390;
    if (*pt.target) {
      vb::Label& t = Label3.Load(++label, *this);
      t.SetCaption(pt.target);
      t.SetWordWrap(true);
      t.Move(pt.left + 2940, y, 1800, 420);
      y += 480;
    }
    vb::Label& e = Label3.Load(++label, *this);
    e.SetCaption(pt.explanation);
    e.SetWordWrap(true);
    e.Move(pt.left + 2940, y, 3180, p == 2 ? 1260 : 840);
    if (*pt.setting) {
      vb::Label& s = Label3.Load(++label, *this);
      s.SetCaption("設定");
      s.SetFontBold(true);
      s.Move(pt.left + 120, pt.top + 2520, 600, 255);
      vb::PictureBox& box = Picture1.Load(p == 1 ? 5 : 6, *this);
      box.Move(pt.left + 120, pt.top + 2820, 2700, p == 1 ? 1260 : 1080);
      vb::Label& n = Label3.Load(++label, *this);
      n.SetCaption(pt.setting);
      n.SetWordWrap(true);
      n.Move(pt.left + 2940, pt.top + 2820, 3180, p == 1 ? 480 : 1080);
    }
  }
  PlaceCloseButton(*this, Command1, 11640, 8820);
}

void JidoDispForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  for (Integer k = 1; k <= 6; ++k) ShowAutoDesignPicture(Picture1[k], k);
}

void JidoDispForm::Form_Activate() { SetCaption("設計ガイド(自動計算方法)"); }

}  // namespace ui
