#pragma once
// The print settings of a run in which the menu of the single calculations is opened: portrait,
// page numbers from 1, the Gothic printer font, no printer chosen.
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "tools/z_sonota_keisan.h"

namespace singlemenutest {

inline void MenuOpenedFresh() {
  using namespace model;
  tools::ToolOpened = 0;
  CalcGroupKind = 1;
  CalcGroupSubKind = 1;
  PrintOrientation = 1;
  PrintPageNumbers = 1;
  PrintStartNumber = PrintFirstNumberedPage = 1;
  PageNumberStyle = PageNumberPosition = 1;
  PrinterName.clear();
  PrinterFontName = kGothicFont;
  PrintFontScale = kDefaultFontScale;
  AreaAccuracy = 2;
  FormulaBFormat = "####0.000";
}

}  // namespace singlemenutest
