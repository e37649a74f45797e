#include "app/screen_table.h"

#include <string_view>
#include <utility>

#include "animation/animation.h"
#include "app/frm_version_info.h"
#include "app/sekkeishurui.h"
#include "app/ta1ta2menu.h"
#include "app/tarvo_gamen.h"
#include "app/z_kizyun.h"
#include "app/z_option.h"
#include "river/kadojiseki.h"
#include "river/kadokouu.h"
#include "ui/pond/file_dialog.h"
#include "ui/pond/fileout.h"
#include "ui/facilities/horyusisetu_disp.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/facilities/jido_disp.h"
#include "ui/facilities/sinto_disp.h"
#include "ui/pond/hfv.h"
#include "ui/pond/hydo_gamen_input.h"
#include "ui/pond/modelinput.h"
#include "ui/pond/modelinput_usui.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/jiseki.h"
#include "ui/pond/kouujoken.h"
#include "ui/main/modelmenu.h"
#include "print/forms/kprinter.h"
#include "river/kadohoryusisetu.h"
#include "river/kadojoken.h"
#include "tools/ikyodo1.h"
#include "tools/ikyodo1input.h"
#include "tools/ikyodo2.h"
#include "tools/ghaisui.h"
#include "tools/gkaninp2.h"
#include "tools/gkaninpoff.h"
#include "tools/gkanoffgraph.h"
#include "tools/gteigenryoff.h"
#include "tools/gteigenryo.h"
#include "tools/gteigenryos.h"
#include "tools/gkaninp.h"
#include "tools/gkanshurui.h"
#include "tools/ssintokeisu.h"
#include "tools/ssintoryo.h"
#include "tools/ssintoshurui.h"
#include "ui/pond/tarvo2_ikadojoken.h"
#include "ui/pond/tarvo2_iryuryo.h"
#include "ui/pond/tarvo2_isekijoken.h"
#include "ui/options/gatomenu.h"
#include "ui/options/ritprint.h"
#include "ui/options/zprigraph.h"
#include "ui/options/zpriset.h"
#include "ui/options/zprintout.h"
#include "ui/pond/ksogofileout.h"
#include "ui/pond/z_input.h"
#include "ui/pond/zike_in_kei.h"
#include "tools/oorfis.h"
#include "tools/z_sonota_keisan.h"
#include "tools/timeshurui.h"
#include "tools/truciha.h"
#include "tools/ttokraben.h"
#include "tools/ptaisajokyo.h"
#include "tools/ptaisakouku.h"
#include "tools/ptaisashurui.h"
#include "tools/kouzibaki.h"
#include "tools/etsuryu_zeki.h"
#include "tools/futoryu_keisan.h"
#include "tools/tdoken.h"
#include "tools/tkadoya.h"
#include "tools/ritinput.h"
#include "tools/ritkotae.h"
#include "tools/rrl_ryuiki.h"
#include "tools/rrl_syusei.h"

namespace app {

namespace {

template <auto& screen>
vb::Form& FormOf() {
  return screen.Get();
}

template <auto& screen>
void ShowModal() {
  screen->Show(vb::vbModal);
}

// A screen that opens by name, shown modally.
template <auto& screen>
constexpr ProgramScreen Named(std::string_view name, std::string_view title) {
  return {name, title, &FormOf<screen>, &ShowModal<screen>};
}

// A screen the start-up opens.
template <auto& screen>
constexpr ProgramScreen AtStart(std::string_view name, std::string_view title) {
  return {name, title, &FormOf<screen>, nullptr};
}

}  // namespace

std::span<const ProgramScreen> ProgramScreens() {
  static constexpr ProgramScreen screens[] = {
      // The start screen and the main window, which the start-up opens.
      AtStart<TarvoGamen>("TarvoGamen", "ＴＡＲＶＯ-１ For Windows"),  // start: the version, then the mode menu
      AtStart<ui::Modelmenu>("Modelmenu", "雨水流出抑制計算及び総合評価メニュー"),  // main window: network, results

      // The mode menu and what the main window's menus open beside the chains.
      Named<Ta1Ta2Menu>("Ta1Ta2Menu", "設計メニューの選択"),  // the design mode: TARVO1 or TARVO2
      Named<ZOption>("ZOption", "基本設定"),  // the calculation settings of TARVO1
      Named<ZOptionT2>("ZOptionT2", "基本設定"),  // the calculation settings of TARVO2
      Named<ZKizyun>("ZKizyun", "特殊基準"),  // the default special criteria of TARVO1
      Named<ZKizyunT2>("ZKizyunT2", "特殊基準"),  // the default special criteria of TARVO2
      Named<frmVersionInfo>("frmVersionInfo", "バージョン情報"),  // the version box of the help menu
      {"Animation", "シミュレーション", &FormOf<animation::Animation>, &animation::ShowAnimation},  // replay of a run, AVI

      // TARVO1: a pond's chain, from the pond clicked on the network.
      Named<ui::ZikeInKei>("ZikeInKei", "各池のﾃﾞｰﾀ入力・計算"),  // the pond's menu: input, file, hydrographs
      Named<ui::ZInput>("ZInput", "厳密解法データ入力"),  // open or start the pond's data; title, criteria
      Named<Sekkeishurui>("Sekkeishurui", "設計の種類選択"),  // the pond's design kind (both modes)
      Named<ui::Modelinput>("Modelinput", "貯留処理区域の面積･流出係数"),  // the catchment (both modes)
      Named<ui::ModelinputUsui>("ModelinputUsui", "貯留処理区域の面積･流出係数"),  // the same, infiltration guideline
      Named<tools::RRLryuiki>("RRLryuiki", "修正ＲＲＬにおける流域の面積･損失量等の入力"),  // the RRL catchment
      Named<tools::RRLsyusei>("RRLsyusei", "修正RRL法による流出ハイドロ計算条件"),  // RRL storage and isochrones
      Named<ui::Kouujoken>("Kouujoken", "降雨条件の入力"),  // the design storm (both modes)
      Named<ui::Jiseki>("jiseki", "実績降雨の入力"),  // recorded rainfall instead
      Named<ui::Horyusisetu>("horyusisetu", "放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力"),  // the outlets (both modes)
      Named<ui::Hfv>("hfv", "水位・水面積・容量の入力"),  // the level-area-volume table (both modes)
      Named<river::Kadojoken>("kadojoken", "放流地点河川条件の入力"),  // the river at the discharge point
      Named<river::Kadohoryusisetu>("Kadohoryusisetu", "河川水位の影響を受ける放流施設"),  // outlets under it
      Named<river::KadoKouu>("KadoKouu", "河川水位計算用降雨条件の入力"),  // the river level's design storm
      Named<river::Kadojiseki>("Kadojiseki", "実績降雨の入力"),  // the river level's recorded rainfall
      Named<ui::Fileout>("fileout", "入力全データの保存"),  // save, then the flood routing (every chain)
      Named<ui::HydoGamenInput>("HydoGamenInput", "ハイドロデータ入力"),  // a pond given by its hydrograph
      Named<ui::Ksogofileout>("ksogofileout", "ハイドロファイル出力"),  // a pond's outflow hydrograph file
      Named<ui::KsogofileoutToshiGata>("ksogofileoutToshiGata", "ハイドロファイル出力"),  // of a two-tank pond

      // TARVO2: the lateral-overflow pond's chain, from its start screen; the design kind, catchment,
      // storm, outlets, table and save are the screens above.
      Named<ui::FileDialog>("FileDialog", "計算に使用する条件データの入力"),  // open or start (single calcs too)
      Named<ui::Tarvo2Iryuryo>("Tarvo2Iryuryo", "河道に流入する流量データの入力方法"),  // the flood in the channel
      Named<ui::Tarvo2Isekijoken>("Tarvo2Isekijoken", "横越流堰条件の入力"),  // the side weir
      Named<ui::Tarvo2Ikadojoken>("Tarvo2Ikadojoken", "河道条件等の入力"),  // the channel's sections and flows

      // Facilities: the sheets of outlets and infiltration facilities, and the design guides.
      Named<ui::HoryusisetuSinto>("horyusisetuSinto", "放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力"),  // on sheets
      Named<ui::HoryusisetuDisp>("horyusisetuDisp", "入力の説明"),  // the inputs of one outlet shape
      Named<ui::SintoDisp>("SintoDisp", "設計ガイド(浸透施設と調節池の複合施設)"),  // infiltration with a pond
      Named<ui::SintoDisp2>("SintoDisp2", "設計ガイド(調節池の複合施設)"),  // ponds in series
      Named<ui::JidoDisp>("JidoDisp", "設計ガイド(自動計算方法)"),  // the automatic design

      // Print options and the preview.
      Named<print::KPrinter>("KPrinter", "プレビュー"),  // the preview of a report: print, PDF, page copy
      Named<ui::ZPriSet>("ZPriSet", "プリンターの設定"),  // printer, font and page numbers
      Named<ui::ZprintOut>("ZprintOut", "結果のプリントアウトの内容指定"),  // the chapters of the design report
      Named<ui::ZPriGraph>("ZPriGraph", "グラフデータ出力"),  // the graphs' data as CSV
      Named<ui::Gatomenu>("Gatomenu", "プリントアウトの内容指定"),  // the simple method's print options
      Named<ui::Ritprint>("Ritprint", "１．確率雨量・降雨強度式計算結果の印刷"),  // the probability rainfall's

      // The single calculations: their menu, then each calculation's chain.
      Named<tools::ZSonotaKeisan>("ZSonotaKeisan", "その他計算"),  // the menu, with the summary print
      Named<tools::Gkanshurui>("Gkanshurui", "計算の種類"),  // simple method: the kind of calculation
      Named<tools::Gkaninp>("Gkaninp", "貯留施設の単独計算"),  // simple method: the required volume
      Named<tools::Gteigenryo>("Gteigenryo", "併用施設による容量計算(貯留施設を併用)"),  // combined storage
      Named<tools::Gteigenryos>("Gteigenryos", "併用施設による容量計算(浸透施設を併用)"),  // with infiltration
      Named<tools::Gteigenryoff>("Gteigenryoff", "貯留施設と浸透施設の併用計算"),  // mixed areas: the areas
      Named<tools::Gkaninpoff>("Gkaninpoff", "貯留施設と浸透施設の併用計算(ｵﾌｻｲﾄ)"),  // mixed areas: volumes
      Named<tools::Gkanoffgraph>("Gkanoffgraph", "流出系統図と計算結果"),  // mixed areas: flow diagram
      Named<tools::Gkaninp2>("Gkaninp2", "静岡県土地利用事業の適正化に関する指導要綱による解法"),  // regional
      Named<tools::Ghaisui>("Ghaisui", "湛水時間の計算"),  // simple method: the drainage time
      Named<tools::Timeshurui>("Timeshurui", "洪水到達時間の計算"),  // arrival time: the method
      Named<tools::Ttokraben>("Ttokraben", "等流流速法による洪水到達時間の計算"),  // uniform velocity, Kraven
      Named<tools::Truciha>("Truciha", "ルチハ公式による洪水到達時間の計算"),  // Rziha
      Named<tools::Tdoken>("Tdoken", "土研式による洪水到達時間の計算"),  // PWRI
      Named<tools::Tkadoya>("Tkadoya", "角屋式による洪水到達時間の計算"),  // Kadoya
      Named<tools::Oorfis>("Oorfis", "呑口（オリフィス）断面計算"),  // the inlet orifice section
      Named<tools::Ptaisashurui>("Ptaisashurui", "計画堆砂量の計算"),  // sediment: the method
      Named<tools::Ptaisakouku>("Ptaisakouku", "工事工区面積により計算する場合"),  // sediment by work areas
      Named<tools::Ptaisajokyo>("Ptaisajokyo", "毎年堆積土砂を除去する場合"),  // sediment removed every year
      Named<tools::Kouzibaki>("Kouzibaki", "洪水吐及び非越流部天端高の計算"),  // spillway and crest heights
      Named<tools::EtsuryuZeki>("EtsuryuZeki", "越流堰の幅と水深の設計"),  // overflow weir width and depth
      Named<tools::RitInput>("RitInput", "年最大時間降雨データの入力"),  // probability rainfall: the annual maxima
      Named<tools::Ritkotae>("Ritkotae", "計算結果"),  // probability rainfall: results and the formula
      Named<tools::FutoryuKeisan>("FutoryuKeisan", "不等流計算"),  // the non-uniform flow profile
      Named<tools::Ikyodo1>("Ikyodo1", "最小二乗法による２つの降雨強度式の合成"),  // formula merge: the way
      Named<tools::Ikyodo1input>("Ikyodo1input", "条件データ入力"),  // formula merge: the two formulas
      Named<tools::Ikyodo2>("Ikyodo2", "分単位の降雨強度式と時間単位の降雨強度式の相互変換"),  // minute-hour
      Named<tools::Ssintoshurui>("Ssintoshurui", "設計浸透量"),  // design infiltration: the kind
      Named<tools::Ssintokeisu>("Ssintokeisu", "設計浸透量の計算"),  // design infiltration: field tests, a15
      Named<tools::Ssintoryo>("Ssintoryo", "設計浸透量の計算"),  // design infiltration: the facility's volume
  };
  return screens;
}

void InstallScreenTable() {
  for (const ProgramScreen& s : ProgramScreens())
    if (s.show) ui::RegisterScreen(s.name, s.show);
}

}  // namespace app
