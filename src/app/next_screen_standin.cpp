/*
 * Opens a screen from its name: a lookup table maps names to functions that show forms modally,
 * and a placeholder dialog answers for the rest. Callers go through ShowNextScreenStandin, which
 * consults the table and then a set of names forced to the placeholder. EnableTowards uses the
 * same table beforehand to grey out controls that lead to no built screen, unless a shared flag
 * makes placeholders reachable.
 */
#include "app/next_screen_standin.h"

#include "app/common_icon.h"
#include "app/sekkeishurui.h"
#include "app/wendle_lib.h"

#include <map>
#include <string_view>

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
#include "tools/ssintokeisu.h"
#include "tools/ssintoryo.h"
#include "tools/ssintoshurui.h"
#include "tools/rrl_ryuiki.h"
#include "tools/rrl_syusei.h"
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

namespace app {

// Carries the requested name to the placeholder form; it must be set before Show, because
// Form_Load builds the label from it.
vb::String NextScreenName;

NextScreenStandinForm::NextScreenStandinForm() : vb::Form("NextScreenStandin") {
  SetCaption("次の画面（仮）");
  SetBorderStyle(vb::vbFixedDialog);
  SetClientSize(6000, 1800);
  Label1.Move(240, 240, 5520, 720);
  Label1.SetWordWrap(true);
  Command1.SetCaption("戻る");
  Command1.Move(4440, 1140, 1320, 435);
  Command1.SetDefault(true);
  Command1.Click = [this] { Unload(); };
}

void NextScreenStandinForm::Form_Load() {
  SetCommonIcon(*this);
  // For a NextScreenName of "abc" the first line reads "次の画面は abc です。".
  Label1.SetCaption("次の画面は " + NextScreenName + " です。\r\nこの画面はまだありません（仮の画面）。");
  app::CenterForm(*this);
}

namespace {

// The named screens that exist: they open in place of the stand-in.
const std::map<std::string_view, void (*)()>& BuiltScreens() {
  // Built once, on the first call. The string_view keys are valid for the whole run because they
  // point at literals. The lambdas capture nothing, so they convert to plain function pointers,
  // and a form is touched only when its entry is called. Lookup is exact, including case: "hfv"
  // matches, "Hfv" does not.
  static const std::map<std::string_view, void (*)()> screens = {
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
      {"RRLryuiki", [] { tools::RRLryuiki->Show(vb::vbModal); }},
      {"RRLsyusei", [] { tools::RRLsyusei->Show(vb::vbModal); }},
  };
  return screens;
}

}  // namespace

std::set<std::string>& StandinScreens() {
  // A local static is constructed on first use, so callers can add names without depending on the
  // initialization order of other files. Being a set, it ignores a name added twice.
  static std::set<std::string> names;
  return names;
}

// Looks at the table alone: a built screen listed in StandinScreens still counts as built here,
// though opening it shows the placeholder.
bool ScreenBuilt(const vb::String& screenName) { return BuiltScreens().contains(screenName); }

// Returns a reference, so callers change the flag by assigning to the result. It starts false,
// which leaves controls towards unbuilt screens disabled.
bool& StandinsReachable() {
  static bool reachable = false;
  return reachable;
}

void EnableTowards(vb::Control& control, const vb::String& screenName) {
  // This only ever disables. With the flag false, "hfv" leaves the control as it was, while a name
  // outside the table greys it out. The flag is read at the time of the call, so setting it later
  // does not bring back a control already disabled.
  if (!StandinsReachable() && !ScreenBuilt(screenName)) control.SetEnabled(false);
}

// Same rule for menu items, which are passed as vb::Menu and not as vb::Control.
void EnableTowards(vb::Menu& menu, const vb::String& screenName) {
  if (!StandinsReachable() && !ScreenBuilt(screenName)) menu.SetEnabled(false);
}

void ShowNextScreenStandin(const vb::String& screenName) {
  // Stored on every call, even when a built screen opens and the placeholder never reads it.
  NextScreenName = screenName;
  const auto built = BuiltScreens().find(screenName);
  // A built screen opens only if its name is not in StandinScreens; listing a name there forces
  // the placeholder. The set holds std::string keys, hence the explicit conversion.
  if (built != BuiltScreens().end() && !StandinScreens().contains(std::string(screenName))) {
    built->second();
    // Without this return the placeholder would open as well, once the modal screen had closed.
    return;
  }
  NextScreenStandin->Show(vb::vbModal);
}

}  // namespace app
