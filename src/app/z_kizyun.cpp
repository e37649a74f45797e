/*
 * Runs one form class for both design modes: the constructor sets the texts, picks a layout and
 * ties the options to global default settings, and loading then checks the options that match the
 * stored values. Checking an option runs its click, so the same handlers serve the user and the
 * loading. Outlet criterion, river level and discharge formula depend on one another, and the
 * handlers adjust the dependent settings and controls through the shared globals. OK has the
 * settings record written, clears the change flags and unloads the form.
 */
#include "app/z_kizyun.h"

#include <algorithm>
#include <vector>

#include "platform/forms/common_icon.h"
#include "ui/common/intensity_formula_marks.h"
#include "platform/forms/wendle_lib.h"
#include "app/option_choice.h"
#include "app/z_option.h"
#include "model/model_state.h"
#include "model/settings_record.h"

namespace app {

using namespace model;
using vb::Integer;
using vb::Single;

namespace {
constexpr vb::Long kLightYellow = 0xC0FFFF;
constexpr Single kLeft = 120;
// 120 + 11160 = 11280 leaves the same 120 twips at the right of the 11400 wide client area as
// kLeft leaves at the left.
constexpr Single kFullWidth = 11160;
}  // namespace

// The base class is built before tarvo2_ has a value, so the form name is chosen from the
// parameter. The layout code called from the body reads the member, which is set by then.
SpecialCriteriaForm::SpecialCriteriaForm(bool tarvo2) : vb::Form(tarvo2 ? "ZKizyunT2" : "ZKizyun"), tarvo2_(tarvo2) {
  SetBorderStyle(vb::vbFixedDialog);
  SetControlBox(false);
  Label4.SetCaption("特殊基準のデフォルト値設定");
  Label4.SetFontSize(14);
  Label4.SetFontBold(true);
  Label6.SetCaption("特殊基準の設定は各データ入力で行いますが、当初はこのデフォルト値が設定されます");
  Label6.SetForeColor(vb::vbBlue);
  Label6.SetWordWrap(true);
  Label21.SetCaption("一般基準");
  Label21.SetBackColor(vb::QBColor(10));
  Label21.SetAlignment(vb::vbCenter);
  for (vb::Label* l : {&Label28, &Label29, &Label30}) l->SetBackColor(kLightYellow);
  for (vb::Frame* f : {&Frame4, &Frame9, &Frame2, &Frame8, &Frame5, &Frame6, &Frame10, &Frame17, &Frame16})
    f->SetForeColor(vb::vbBlue);

  Option5.SetCaption("一般基準");
  Option4.SetCaption("静岡県富士市の指導(雨降後のｵﾘﾌｨｽ高変更)\r\n呑口形状に\"0\"を入力して雨降後ｵﾘﾌｨｽ高入力");
  Option4.SetToolTipText("オリフィスの諸元入力時に、呑口形状に\"0\"を入力すると雨降後のオリフィス高の入力が可");
  Option3.SetCaption("三重県の流量公式使用");
  Option3.SetToolTipText("オリフィスの諸元入力時に、Ｃ１の値を設定すること");
  Option15.SetCaption("一般合理式Q=1/360･f･I･A");
  Option15.SetToolTipText("Q=1/360･f･I･A");
  Option14.SetCaption(
      "三角形単位図法（札幌市土木部）\r\n"
      "Qo=0.8･f･A/(3.6･tc/60)･{ 洪水到達時間(10､20､30､40､50､60分から選択)ごとに変化}\r\n"
      "､ 実績降雨のみ対応");
  Option14.SetToolTipText("Qo=0.8･A/100/(3.6･T/60)･{(1-1/1.5)･Re(i-1)+Rei}");
  Option9.SetCaption(
      "修正RRL法\r\n(1)不浸透面積率の決定\r\n(2)下水道配管図による等到達時間域図、S～Qカーブの算出\r\n"
      "(3)降雨ハイエトグラフからハイドログラフの算出");
  Frame2.SetCaption("厳密解法－河川水位の影響の考慮(池水位と河川水位のヘッド差で放流)");
  Option1.SetCaption("考慮する");
  Option2.SetCaption("考慮しない");
  Frame1.SetCaption("");
  Label2.SetCaption("放流量計算式の選択");
  Option10.SetCaption("樋門公式(北海道開発局)");
  Option11.SetCaption("もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)");
  Option8.SetCaption("三重県の流量公式使用");
  Option8.SetToolTipText("オリフィスの諸元入力時に、Ｃ１の値を設定すること");
  Label3.SetCaption("円形オリフィスを使用する場合は[もぐりｵﾘﾌｨｽ公式]を除いて｢矩形断面に換算して計算｣でのみ可能です");
  Label3.SetWordWrap(true);
  Frame5.SetCaption("簡便法－特殊基準の選択");
  Option6.SetCaption("一般基準");
  Option7.SetCaption("静岡県土地利用事業の適正化に関する指導要綱");
  Frame6.SetCaption("厳密解法－ピークカット方式の選択");
  Option18.SetCaption("一般基準による");
  Option19.SetCaption("熊本県ピークカット方式による");
  Frame10.SetCaption("貯留量V(t)の計算方法");
  Option23.SetCaption("[{I(n)+I(n-1)}/2-{O(n)+O(n-1)}/2]･Δt");
  Option23.SetToolTipText("防災調節池基準の中央差分の式");
  Option24.SetCaption("[I(n)-O(n)]･Δt");
  Option24.SetToolTipText("熊本県方式");
  Frame17.SetCaption("厳密解法－円形オリフィス使用時の計算");
  Frame17.SetToolTipText("これはデフォルトですから条件入力の中で設定してください");
  Option31.SetCaption("矩形断面に換算して計算");
  Option32.SetCaption("円形断面で計算");
  Label7.SetCaption("(雨水浸透施設技術指針(案)を使用しない場合は矩形断面に換算して計算に固定)");
  Label7.SetWordWrap(true);
  Frame16.SetCaption("雨水浸透施設技術指針(案)-（社）雨水貯留浸透技術協会による浸透計算");
  Option30.SetCaption("使用する(推奨)");
  Option29.SetCaption("使用しない");
  Command21.SetCaption("OK");

  if (tarvo2)
    LayOutTarvo2();
  else
    LayOutTarvo1();

  // Options that stand for one value of one setting: each row gives the option, the setting and
  // the value. Options that also change other settings or show and hide groups have handlers of
  // their own below. The values must agree with the option lists given to CheckOptionOf in
  // Form_Load.
  BindOptionSettings({{Option13, DefaultIntensityStandard, 0},
                      {Option12, DefaultIntensityStandard, 1},
                      {Option20, DefaultIntensityStandard, 2},
                      {Option15, DefaultInflowFormula, 0},
                      {Option14, DefaultInflowFormula, 1},
                      {Option9, DefaultInflowFormula, 2},
                      {Option6, DefaultSimpleCriterion, 0},
                      {Option7, DefaultSimpleCriterion, 1},
                      {Option10, DefaultRiverDischargeFormula, 1},
                      {Option11, DefaultRiverDischargeFormula, 2},
                      {Option8, DefaultRiverDischargeFormula, 3},
                      {Option23, DefaultStorageMethod, 1},
                      {Option24, DefaultStorageMethod, 2},
                      {Option29, DefaultGuidelineInfiltration, 1},
                      {Option30, DefaultGuidelineInfiltration, 2},
                      {Option31, DefaultCircularOrifice, 1},
                      {Option32, DefaultCircularOrifice, 2}});
  // The arguments are the Fuji and the Mie setting; the general criterion clears both.
  Option5.Click = [this] { OutletCriterion(0, 0); };
  Option4.Click = [this] { OutletCriterion(1, 0); };
  Option3.Click = [this] { OutletCriterion(0, 1); };
  Option1.Click = [this] { RiverConsidered(); };
  Option2.Click = [this] { RiverNotConsidered(); };
  Option18.Click = [this] { GeneralPeakCut(); };
  Option19.Click = [this] { KumamotoPeakCut(); };
  // Hooked to the mouse release, so checking Option30 from Form_Load does not bring up the
  // message.
  Option30.MouseUp = [this](Integer, Integer, Single, Single) { Option30_MouseUp(); };
  Command21.Click = [this] { Command21_Click(); };
}

// The rows both layouts place alike: the heading, the outlet criteria's options and the inflow
// formulas.
void SpecialCriteriaForm::LayOutCommonRows() {
  Label4.Move(kLeft, 120, 4500, 420);
  Label6.Move(4740, 120, 6540, 420);
  Label21.Move(kLeft, 600, 1140, 780);
  // Three lines of 255 twips fill the height of Label21 beside them: 600 + 780 = 1380, and the
  // last line ends at 1125 + 255 = 1380.
  Label28.Move(1320, 600, 9960, 255);
  Label29.Move(1320, 862, 9960, 255);
  Label30.Move(1320, 1125, 9960, 255);
  Option5.Move(120, 270, 5300, 270);
  Option4.Move(120, 560, 5300, 480);
  Option3.Move(120, 1050, 5300, 270);
  Frame9.Move(kLeft, 2980, kFullWidth, 1140);
  Option15.Move(120, 240, 5000, 270);
  Option14.Move(120, 510, 10900, 600);
  Option9.Move(5400, 270, 5000, 270);
}

// The groups stack downwards with gaps of 100 or 120 twips, so a taller group means moving those
// below it and raising the client height. Some rows hold two groups: Frame4 ends at 120 + 5550 =
// 5670 and Frame5 starts at 5790.
void SpecialCriteriaForm::LayOutTarvo1() {
  SetClientSize(11400, 10680);
  LayOutCommonRows();
  Frame4.Move(kLeft, 1500, 5550, 1380);
  Frame5.Move(5790, 1500, 5490, 1380);
  Option6.Move(120, 360, 5200, 270);
  Option7.Move(120, 780, 5200, 270);

  Frame2.Move(kLeft, 4220, kFullWidth, 1560);
  Option1.Move(120, 360, 1500, 270);
  Option2.Move(120, 720, 1500, 270);
  Frame1.Move(1800, 180, 5400, 1050);
  Label2.Move(120, 90, 3000, 240);
  Option10.Move(120, 330, 5100, 240);
  Option11.Move(120, 570, 5100, 240);
  Option8.Move(120, 810, 5100, 240);
  Label3.Move(1800, 1260, 9240, 255);

  Frame8.SetCaption("厳密解法、簡便法、洪水吐及び非越流部天端高計算、洪水到達時間計算－降雨強度式の選択");
  Frame8.Move(kLeft, 5880, kFullWidth, 1380);
  Label5.SetCaption("注意　強度式の合成・変換は\r\n一般基準のみ");
  Label5.Move(120, 840, 4000, 480);
  Label5.SetForeColor(vb::vbRed);
  Label5.SetWordWrap(true);
  DrawFormulas(420);

  // Starts at the narrow width; GeneralPeakCut and KumamotoPeakCut set the width again whenever
  // they hide or show Frame10.
  Frame6.Move(kLeft, 7380, kPeakCutFrameNarrow, 1140);
  Option18.Move(120, 330, 2640, 270);
  Option19.Move(120, 690, 2640, 270);
  Frame10.Move(2880, 180, 6720, 870);
  Option23.Move(120, 270, 6400, 270);
  Option24.Move(120, 570, 6400, 270);

  Frame17.Move(kLeft, 8640, 4800, 1320);
  Option31.Move(120, 270, 4500, 270);
  Option32.Move(120, 540, 4500, 270);
  Label7.Move(120, 840, 4560, 420);
  Frame16.Move(5040, 8640, 6240, 1320);
  Option30.Move(120, 360, 3000, 270);
  Option29.Move(120, 720, 3000, 270);

  Command21.Move(9960, 10080, 1320, 495);
}

void SpecialCriteriaForm::LayOutTarvo2() {
  SetClientSize(11400, 6000);
  LayOutCommonRows();
  Frame4.SetCaption("放流施設に関する特殊基準の選択");
  Frame4.Move(kLeft, 1500, kFullWidth, 1380);
  Frame9.SetCaption("流入量計算式");
  Frame8.SetCaption("降雨強度式の選択");
  Frame8.Move(kLeft, 4220, kFullWidth, 1080);
  Label5.SetCaption("注意　強度式の合成・変換は一般基準のみ");
  Label5.Move(6600, 780, 4440, 255);
  Label5.SetForeColor(vb::vbRed);
  DrawFormulas(360);
  // Hiding a frame also hides the controls inside it, so the options of these groups get no
  // position in this layout. Frame1 and Frame10 disappear with the frames that hold them.
  for (vb::Frame* f : {&Frame2, &Frame5, &Frame6, &Frame17, &Frame16}) f->SetVisible(false);
  Command21.Move(9960, 5400, 1320, 495);
}

// The caller's top is the row inside Frame8 for the three options and for the formulas alike, so
// the two stay in line.
void SpecialCriteriaForm::DrawFormulas(Single top) {
  Option13.SetCaption(tarvo2_ ? "一般基準 I=" : "一般基準I=");
  Option12.SetCaption(tarvo2_ ? "長野県基準 I=" : "長野県基準I=");
  Option20.SetCaption(tarvo2_ ? "近畿地方整備局基準 I=" : "近畿地方整備局基準I=");
  Option13.Move(120, top, 1500, 270);
  Option12.Move(2880, top, 1680, 270);
  Option20.Move(5880, top, 2400, 270);
  // Each formula starts where its option ends: 120 + 1500 = 1620, 2880 + 1680 = 4560 and 5880 +
  // 2400 = 8280. Moving or widening an option needs the matching entry changed here.
  const Single xs[3] = {1620, 4560, 8280};
  ui::DrawIntensityFormulas(Frame8, FormulaText, FormulaLine, xs, top);
}

void SpecialCriteriaForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  SetCaption(" 特殊基準");
  Label28.SetCaption(" 防災調節池等技術基準(案)　(平成１９年９月)　（社）日本河川協会");
  Label29.SetCaption(" 雨水浸透施設技術指針[案]調査･計画編　(平成１８年９月)　（社）雨水貯留浸透技術協会");
  Label30.SetCaption(" 特定都市河川浸水被害対策法 （平成15年5月15日施行）");
  if (!tarvo2_) {
    Frame4.SetCaption("厳密解法－放流施設に関する特殊基準の選択");
    Frame8.SetCaption("厳密解法、簡便法、洪水吐及び非越流部天端高計算、洪水到達時間計算－降雨強度式の選択");
    Frame9.SetCaption("厳密解法－流入量計算式");
    Option11.SetToolTipText("｢流出抑制施設(雨水貯留池等)の設置基準｣：平成１５年４月１日改訂：札幌市建設局土木部河川課");
  }
  // Option9 is not offered in either mode, but it keeps its place in the inflow list below, where
  // the position gives the value 2.
  Option9.SetVisible(false);
  if (!tarvo2_) (DefaultSimpleCriterion != 0 ? Option7 : Option6).SetValue(true);
  // The two settings together name one criterion. The pair (1, 1) stands for none of them and
  // checks no option here.
  if (DefaultFujiOutletCriterion == 0 && DefaultMieFlowFormula == 0)
    Option5.SetValue(true);
  else if (DefaultFujiOutletCriterion == 1 && DefaultMieFlowFormula == 0)
    Option4.SetValue(true);
  else if (DefaultFujiOutletCriterion == 0 && DefaultMieFlowFormula == 1)
    Option3.SetValue(true);
  // The second argument is the value of the first option listed, so the settings 0, 1 and 2 belong
  // to Option13, Option12 and Option20.
  CheckOptionOf(DefaultIntensityStandard, 0, {&Option13, &Option12, &Option20});
  Option14.SetEnabled(true);
  CheckOptionOf(DefaultInflowFormula, 0, {&Option15, &Option14, &Option9});
  std::vector<vb::Control*> tabs;
  if (!tarvo2_) {
    // Each two-way default: an unset one takes its fallback, then the option of 1 or of the other is
    // checked (its click applies it).
    const struct {
      // A reference to the global, so a fallback assigned through the const loop variable below
      // still reaches the setting itself.
      Integer& setting;
      Integer fallback;
      vb::OptionButton& one;
      vb::OptionButton& other;
    } twoWay[] = {{DefaultRiverLevelConsidered, 1, Option1, Option2},
                  {DefaultPeakCutMethod, 2, Option19, Option18},
                  {DefaultGuidelineInfiltration, 2, Option29, Option30},
                  {DefaultCircularOrifice, 2, Option31, Option32}};
    for (const auto& d : twoWay) {
      // For example, a DefaultPeakCutMethod of 0 becomes 2; as that is not 1, Option18 is checked
      // and its click runs GeneralPeakCut.
      if (d.setting == 0) d.setting = d.fallback;
      (d.setting == 1 ? d.one : d.other).SetValue(true);
    }
    tabs = {&Option5,  &Option4,  &Option3,  &Option15, &Option14, &Option1,  &Option2,  &Option10,
            &Option11, &Option13, &Option12, &Option20, &Option6,  &Option7,  &Option18, &Option19,
            &Option29, &Option30, &Option31, &Option32, &Command21};
  } else {
    tabs = {&Option5, &Option4, &Option3, &Option15, &Option14, &Option13, &Option12, &Command21};
  }
  Integer tab = 0;
  // The listed controls take the numbers from 0 in the order of the list. The second loop numbers
  // the remaining ones behind them, so no two controls share a number.
  for (vb::Control* c : tabs) c->SetTabIndex(tab++);
  for (vb::Control* c : Controls())
    if (std::find(tabs.begin(), tabs.end(), c) == tabs.end()) c->SetTabIndex(tab++);
}

// Stores the criterion and then applies what follows from it: which river discharge formulas are
// enabled, whether the current one may stay, and which inflow formula is used.
void SpecialCriteriaForm::OutletCriterion(Integer fuji, Integer mie) {
  DefaultFujiOutletCriterion = fuji;
  DefaultMieFlowFormula = mie;
  const bool isMie = mie == 1;
  // In TARVO2 a criterion other than Mie leaves the inflow formula alone and just makes Option14
  // available again after Mie had disabled it.
  if (tarvo2_ && !isMie) {
    Option14.SetEnabled(true);
    return;
  }
  if (!tarvo2_) {
    // Mie's own river discharge formula, or the two others.
    Option10.SetEnabled(!isMie);
    Option11.SetEnabled(!isMie);
    Option8.SetEnabled(isMie);
    const Integer formula = DefaultRiverDischargeFormula;
    // While the river level is considered, the formula has to be one of the enabled ones. Changing
    // to Mie turns 0, 1 or 2 into 3; changing away from it turns 3 or 0 into 2, while 1 and 2 stay
    // as chosen.
    if (DefaultRiverLevelConsidered == 1 && (isMie ? formula <= 2 : (formula == 0 || formula == 3))) {
      DefaultRiverDischargeFormula = isMie ? 3 : 2;
      (isMie ? Option8 : Option11).SetValue(true);
    }
  }
  // Reached for Mie in both modes and for the other criteria in TARVO1: the inflow formula goes
  // back to the general one, and Mie also locks Option14.
  DefaultInflowFormula = 0;
  Option15.SetValue(true);
  Option14.SetEnabled(!isMie);
}

void SpecialCriteriaForm::RiverConsidered() {
  DefaultRiverLevelConsidered = 1;
  Frame1.SetVisible(true);
  Label3.SetVisible(true);
  // A formula must be settled before one is checked: Mie forces 3, otherwise an unset 0 becomes 2
  // and an earlier 1 or 2 is kept.
  if (DefaultMieFlowFormula == 1)
    DefaultRiverDischargeFormula = 3;
  else if (DefaultRiverDischargeFormula == 0)
    DefaultRiverDischargeFormula = 2;
  CheckOptionOf(DefaultRiverDischargeFormula, 1, {&Option10, &Option11, &Option8});
}

void SpecialCriteriaForm::RiverNotConsidered() {
  DefaultRiverLevelConsidered = 2;
  Frame1.SetVisible(false);
  Label3.SetVisible(false);
  // 0 means no formula. Turning the river level on again therefore starts from 2, or from 3 under
  // Mie, and not from the earlier choice.
  DefaultRiverDischargeFormula = 0;
}

void SpecialCriteriaForm::GeneralPeakCut() {
  DefaultPeakCutMethod = 2;
  // 0 means no storage method, so an earlier choice in Frame10 is forgotten and KumamotoPeakCut
  // starts again from 1.
  DefaultStorageMethod = 0;
  Frame10.SetVisible(false);
  Frame6.SetWidth(kPeakCutFrameNarrow);
}

void SpecialCriteriaForm::KumamotoPeakCut() {
  DefaultPeakCutMethod = 1;
  Frame10.SetVisible(true);
  // Needed before the next check, where whatever is not 1 selects Option24: an unset 0 has to
  // become 1 to select Option23.
  if (DefaultStorageMethod == 0) DefaultStorageMethod = 1;
  (DefaultStorageMethod == 1 ? Option23 : Option24).SetValue(true);
  Frame6.SetWidth(kPeakCutFrameWide);
}

void SpecialCriteriaForm::Option30_MouseUp() {
  // 2 is the table choice of the basic settings screen (TableChoice in z_option.cpp). With it the
  // guideline calculation is refused: after the message the setting becomes 1 and Option29 is
  // checked.
  if (StorageTableOption != 2) return;
  vb::MsgBox(kGuidelineNeedsExactMessage, vb::vbOKOnly);
  DefaultGuidelineInfiltration = 1;
  Option29.SetValue(true);
}

void SpecialCriteriaForm::Command21_Click() {
  // The result is not examined: the screen also closes when the user gives up the retries, and the
  // choices then remain in memory.
  WriteSettingsRecordWithRetry();
  OptionsChanged = 0;
  OptionsChangedSinceSave = OptionsChanged;
  Unload();
}

}  // namespace app
