#pragma once
// Opening one lateral-overflow input screen by itself: the screens it leads to open their
// stand-ins, which name the screen and close; the screen is left by "ﾒﾆｭｰ" when the script keeps it.
#include <functional>
#include <string>

#include "app/next_screen_standin.h"
#include "platform/forms/screen_driver.h"

namespace apptest {

template <class F>
std::string OpenLateralScreen(vb::ScreenDriver& ui, vb::FormRef<F>& screen, const std::function<void(F&)>& script) {
  app::NextScreenName.clear();
  for (const char* name : {"Tarvo2Iryuryo", "Tarvo2Isekijoken", "Tarvo2Ikadojoken", "Kouujoken", "jiseki", "Sekkeishurui",
                           "Modelinput", "ModelinputUsui", "horyusisetu", "horyusisetuSinto", "fileout", "FileDialog",
                           "ZInput"})
    app::StandinScreens().insert(name);
  ui.OnModal<app::NextScreenStandinForm>([&](app::NextScreenStandinForm& s) { ui.Click(s.Command1); });
  ui.ShowModal<F>(screen, [&](F& f) {
    script(f);
    if (f.Loaded()) ui.Click(f.Command4);
  });
  return app::NextScreenName;
}

}  // namespace apptest
