#include "ui/pond/pond_criteria_options.h"

#include "ui/common/intensity_formula_marks.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/project_state.h"
#include "model/pond_body_state.h"
#include "model/settings_record.h"

namespace ui {

using namespace model;

void WireIntensityOptions(vb::Integer& standard, vb::OptionButton& general, vb::OptionButton& nagano,
                          vb::OptionButton& kinki) {
  general.Click = [&standard] { standard = 0; };
  nagano.Click = [&standard] { standard = 1; };
  kinki.Click = [&standard] { standard = 2; };
}

void WirePondCriteriaValues(const PondCriteriaOptions& o) {
  WireIntensityOptions(IntensityStandard, o.generalIntensity, o.naganoIntensity, o.kinkiIntensity);
  o.mieRainUse.Click = [] { MieRainPatternUse = 1; };
  o.mieRainNoUse.Click = [] { MieRainPatternUse = 2; };
  o.rational.Click = [] { InflowFormula = 0; };
  o.triangular.Click = [] { InflowFormula = 1; };
  o.rrl.Click = [] { InflowFormula = 2; };
}

void SelectIntensityOptions(vb::Integer& standard, vb::OptionButton& general, vb::OptionButton& nagano,
                            vb::OptionButton& kinki) {
  for (vb::OptionButton* b : {&general, &nagano, &kinki}) b->SetEnabled(true);
  if (standard == -1 || standard > 2) standard = DefaultIntensityStandard;
  switch (standard) {
    case 0: general.SetValue(true); break;
    case 1: nagano.SetValue(true); break;
    case 2: kinki.SetValue(true); break;
    default: break;
  }
}

void SelectPondCriteriaOptions(const PondCriteriaOptions& o) {
  // A 0 is the data's own choice once the criteria are set; only unset criteria take defaults.
  const bool unset = SpecialCriteriaSet != 1;
  if (unset && FujiOutletCriterion == 0) FujiOutletCriterion = DefaultFujiOutletCriterion;
  if (unset && MieFlowFormula == 0) MieFlowFormula = DefaultMieFlowFormula;
  if (MieRainPatternUse == 0) MieRainPatternUse = MieFlowFormula == 1 ? 1 : 2;
  const vb::Integer inflow = InflowFormula;
  if (FujiOutletCriterion == 0 && MieFlowFormula == 0)
    o.general.SetValue(true);
  else if (FujiOutletCriterion == 1 && MieFlowFormula == 0)
    o.fuji.SetValue(true);
  else if (FujiOutletCriterion == 0 && MieFlowFormula == 1)
    o.mie.SetValue(true);
  else
    for (vb::OptionButton* b : {&o.general, &o.fuji, &o.mie}) b->SetValue(false);
  if (MieRainPatternUse == 1)
    o.mieRainUse.SetValue(true);
  else if (MieRainPatternUse == 2)
    o.mieRainNoUse.SetValue(true);

  SelectIntensityOptions(IntensityStandard, o.generalIntensity, o.naganoIntensity, o.kinkiIntensity);

  for (vb::OptionButton* b : {&o.rational, &o.triangular, &o.rrl}) b->SetEnabled(true);
  if (unset) {
    if (InflowFormula == 0) InflowFormula = DefaultInflowFormula;
  } else {
    InflowFormula = MieFlowFormula == 1 && inflow == 1 ? 0 : inflow;
  }
  switch (InflowFormula) {
    case 0: o.rational.SetValue(true); break;
    case 1: o.triangular.SetValue(true); break;
    case 2: o.rrl.SetValue(true); break;
    default: break;
  }
}

void LayOutIntensityOptions(vb::OptionButton& general, vb::OptionButton& nagano, vb::OptionButton& kinki,
                            vb::Frame& frame, vb::ControlArray<vb::Label>& texts, vb::ControlArray<vb::Line>& lines,
                            vb::Single top) {
  general.SetCaption("一般基準 I=");
  general.Move(120, top, 1500, 270);
  nagano.SetCaption("長野県基準 I=");
  nagano.Move(2880, top, 1680, 270);
  kinki.SetCaption("近畿地方整備局基準 I=");
  kinki.Move(5880, top, 2400, 270);
  const vb::Single xs[3] = {1620, 4560, 8280};
  ui::DrawIntensityFormulas(frame, texts, lines, xs, top);
}

void CaptionPondCriteriaOptions(const PondCriteriaOptions& o, vb::Single facilityWidth, vb::Frame& intensityFrame,
                                vb::ControlArray<vb::Label>& texts, vb::ControlArray<vb::Line>& lines,
                                vb::Single top) {
  o.general.SetCaption("一般基準");
  // The blanks of the stored captions only made the option's word wrap break the line.
  o.fuji.SetCaption("静岡県富士市の指導(雨降後のｵﾘﾌｨｽ高変更)\r\n呑口形状に\"0\"を入力して雨降後ｵﾘﾌｨｽ高入力");
  o.fuji.SetToolTipText("オリフィスの諸元入力時に、呑口形状に\"0\"を入力すると雨降後のオリフィス高の入力が可");
  o.mie.SetCaption("三重県の流量公式使用");
  o.mie.SetToolTipText("オリフィスの諸元入力時に、Ｃ１の値を設定すること");
  o.general.Move(120, 270, facilityWidth, 270);
  o.fuji.Move(120, 555, facilityWidth, 480);
  o.mie.Move(120, 1050, facilityWidth, 270);
  o.mieRainUse.SetCaption("使用する");
  o.mieRainUse.Move(240, 240, 1500, 270);
  o.mieRainNoUse.SetCaption("使用しない");
  o.mieRainNoUse.Move(1920, 240, 1500, 270);
  LayOutIntensityOptions(o.generalIntensity, o.naganoIntensity, o.kinkiIntensity, intensityFrame, texts, lines, top);
  o.rational.SetCaption("一般合理式Q=1/360･f･I･A");
  o.rational.SetToolTipText("Q=1/360･f･I･A");
  o.triangular.SetCaption(
      "三角形単位図法（札幌市土木部）\r\n"
      "Qo=0.8･f･A/(3.6･tc)･{Ri+R(i-1)/3}(洪水到達時間10分の場合)､20分､30分､40分､50分､60分では式が異なる ､ 実績降雨のみ対応");
  o.triangular.SetToolTipText("Qo=0.8･A/100/(3.6･T/60)･{(1-1/1.5)･Re(i-1)+Rei}");
  o.rrl.SetCaption(
      "修正RRL法\r\n(1)不浸透面積率の決定  (2)下水道配管図による等到達時間域図、S～Qカーブの算出\r\n"
      "(3)降雨ハイエトグラフからハイドログラフの算出");
}

}  // namespace ui
