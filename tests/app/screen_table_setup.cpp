// The program enters its built screens at start-up; the screen tests start from the same table.
#include "app/screen_table.h"

namespace {

const bool kScreenTableInstalled = (app::InstallScreenTable(), true);

}  // namespace
