#pragma once
// A user of the screen benchmarks: a home folder of their own with its data folder, and the
// settings as a first start leaves them.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/startup.h"
#include "model/model_state.h"
#include "model/pond_grid.h"
#include "model/settings_record.h"

namespace benchapp {

// A new home folder under /tmp named after the benchmark, with its data and install folders.
inline std::string MakeHome(const std::string& name) {
  std::string pattern = "/tmp/" + name + "_XXXXXX";
  const std::string dir = ::mkdtemp(pattern.data());
  std::filesystem::create_directories(dir + "/Documents/Norvan/TARVO-2/SystemData");
  std::filesystem::create_directories(dir + "/install");
  return dir;
}

// The user of that home in the design mode (1 lateral overflow, 2 the others).
inline void FreshUser(const std::string& home, int designMode) {
  model::DataFolder = home + "/Documents/Norvan/TARVO-2";
  ::setenv("TARVO_INSTALL_DIR", (home + "/install").c_str(), 1);
  ::setenv("TARVO_DOCUMENTS_DIR", (home + "/Documents").c_str(), 1);
  for (vb::Integer* f : model::SettingsFields()) *f = 0;
  model::OptionNewSet(0);
  model::DeriveDischargeFormat();
  model::DesignMode = designMode;
  app::InstallModelServices();
}

}  // namespace benchapp
