#include "app/screen_table.h"

#include <string_view>
#include <utility>

#include "animation/animation.h"
#include "app/frm_version_info.h"
#include "app/sekkeishurui.h"
#include "app/ta1ta2menu.h"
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

void InstallScreenTable() {
  static const std::pair<std::string_view, void (*)()> screens[] = {
      {"Kouujoken", [] { ui::Kouujoken->Show(vb::vbModal); }},
      {"jiseki", [] { ui::Jiseki->Show(vb::vbModal); }},
      {"horyusisetu", [] { ui::Horyusisetu->Show(vb::vbModal); }},
      {"hfv", [] { ui::Hfv->Show(vb::vbModal); }},
      {"KPrinter", [] { print::KPrinter->Show(vb::vbModal); }},
      {"kadojoken", [] { river::Kadojoken->Show(vb::vbModal); }},
      {"Kadohoryusisetu", [] { river::Kadohoryusisetu->Show(vb::vbModal); }},
      {"Ssintoshurui", [] { tools::Ssintoshurui->Show(vb::vbModal); }},
      {"Ssintokeisu", [] { tools::Ssintokeisu->Show(vb::vbModal); }},
      {"Ssintoryo", [] { tools::Ssintoryo->Show(vb::vbModal); }},
      {"Ikyodo1", [] { tools::Ikyodo1->Show(vb::vbModal); }},
      {"Ikyodo1input", [] { tools::Ikyodo1input->Show(vb::vbModal); }},
      {"Ikyodo2", [] { tools::Ikyodo2->Show(vb::vbModal); }},
      {"Gkaninp2", [] { tools::Gkaninp2->Show(vb::vbModal); }},
      {"Gkaninpoff", [] { tools::Gkaninpoff->Show(vb::vbModal); }},
      {"Gkanoffgraph", [] { tools::Gkanoffgraph->Show(vb::vbModal); }},
      {"Gteigenryoff", [] { tools::Gteigenryoff->Show(vb::vbModal); }},
      {"Gteigenryo", [] { tools::Gteigenryo->Show(vb::vbModal); }},
      {"Gteigenryos", [] { tools::Gteigenryos->Show(vb::vbModal); }},
      {"Ghaisui", [] { tools::Ghaisui->Show(vb::vbModal); }},
      {"Gkanshurui", [] { tools::Gkanshurui->Show(vb::vbModal); }},
      {"Gkaninp", [] { tools::Gkaninp->Show(vb::vbModal); }},
      {"Tarvo2Ikadojoken", [] { ui::Tarvo2Ikadojoken->Show(vb::vbModal); }},
      {"Tarvo2Iryuryo", [] { ui::Tarvo2Iryuryo->Show(vb::vbModal); }},
      {"Tarvo2Isekijoken", [] { ui::Tarvo2Isekijoken->Show(vb::vbModal); }},
      {"horyusisetuSinto", [] { ui::HoryusisetuSinto->Show(vb::vbModal); }},
      {"horyusisetuDisp", [] { ui::HoryusisetuDisp->Show(vb::vbModal); }},
      {"SintoDisp", [] { ui::SintoDisp->Show(vb::vbModal); }},
      {"SintoDisp2", [] { ui::SintoDisp2->Show(vb::vbModal); }},
      {"JidoDisp", [] { ui::JidoDisp->Show(vb::vbModal); }},
      {"ZPriSet", [] { ui::ZPriSet->Show(vb::vbModal); }},
      {"ZPriGraph", [] { ui::ZPriGraph->Show(vb::vbModal); }},
      {"ZprintOut", [] { ui::ZprintOut->Show(vb::vbModal); }},
      {"Gatomenu", [] { ui::Gatomenu->Show(vb::vbModal); }},
      {"Ritprint", [] { ui::Ritprint->Show(vb::vbModal); }},
      {"RitInput", [] { tools::RitInput->Show(vb::vbModal); }},
      {"Ritkotae", [] { tools::Ritkotae->Show(vb::vbModal); }},
      {"ZikeInKei", [] { ui::ZikeInKei->Show(vb::vbModal); }},
      {"ZInput", [] { ui::ZInput->Show(vb::vbModal); }},
      {"Sekkeishurui", [] { Sekkeishurui->Show(vb::vbModal); }},
      {"fileout", [] { ui::Fileout->Show(vb::vbModal); }},
      {"FileDialog", [] { ui::FileDialog->Show(vb::vbModal); }},
      {"HydoGamenInput", [] { ui::HydoGamenInput->Show(vb::vbModal); }},
      {"ksogofileout", [] { ui::Ksogofileout->Show(vb::vbModal); }},
      {"ksogofileoutToshiGata", [] { ui::KsogofileoutToshiGata->Show(vb::vbModal); }},
      {"KadoKouu", [] { river::KadoKouu->Show(vb::vbModal); }},
      {"Kadojiseki", [] { river::Kadojiseki->Show(vb::vbModal); }},
      {"Modelinput", [] { ui::Modelinput->Show(vb::vbModal); }},
      {"ModelinputUsui", [] { ui::ModelinputUsui->Show(vb::vbModal); }},
      {"Ta1Ta2Menu", [] { Ta1Ta2Menu->Show(vb::vbModal); }},
      {"ZKizyun", [] { ZKizyun->Show(vb::vbModal); }},
      {"ZKizyunT2", [] { ZKizyunT2->Show(vb::vbModal); }},
      {"ZOption", [] { ZOption->Show(vb::vbModal); }},
      {"ZOptionT2", [] { ZOptionT2->Show(vb::vbModal); }},
      {"frmVersionInfo", [] { frmVersionInfo->Show(vb::vbModal); }},
      {"Oorfis", [] { tools::Oorfis->Show(vb::vbModal); }},
      {"FutoryuKeisan", [] { tools::FutoryuKeisan->Show(vb::vbModal); }},
      {"ZSonotaKeisan", [] { tools::ZSonotaKeisan->Show(vb::vbModal); }},
      {"Timeshurui", [] { tools::Timeshurui->Show(vb::vbModal); }},
      {"Ttokraben", [] { tools::Ttokraben->Show(vb::vbModal); }},
      {"Truciha", [] { tools::Truciha->Show(vb::vbModal); }},
      {"Ptaisashurui", [] { tools::Ptaisashurui->Show(vb::vbModal); }},
      {"Ptaisakouku", [] { tools::Ptaisakouku->Show(vb::vbModal); }},
      {"Ptaisajokyo", [] { tools::Ptaisajokyo->Show(vb::vbModal); }},
      {"Kouzibaki", [] { tools::Kouzibaki->Show(vb::vbModal); }},
      {"EtsuryuZeki", [] { tools::EtsuryuZeki->Show(vb::vbModal); }},
      {"Tdoken", [] { tools::Tdoken->Show(vb::vbModal); }},
      {"Tkadoya", [] { tools::Tkadoya->Show(vb::vbModal); }},
      {"RRLryuiki", [] { tools::RRLryuiki->Show(vb::vbModal); }},
      {"RRLsyusei", [] { tools::RRLsyusei->Show(vb::vbModal); }},
      {"Animation", [] { animation::ShowAnimation(); }},
  };
  for (const auto& [name, show] : screens) ui::RegisterScreen(name, show);
}

}  // namespace app
