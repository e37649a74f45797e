// Facility sheets not built yet: in their input-items form each draws only its title. Building a
// sheet deletes its entry here.
#include "reports/facility_input_sheets.h"

namespace reports {

namespace {

// Draws the title and fills in origin and character height for a sheet, or leaves all three
// untouched when the guard fails. With mode 1, x at 0 and a scale of 1.5, PrintInputItemsTitle
// sets x and y to 7.5 and height to 3.
void TitleOnly(vb::Integer mode, vb::Single scale, vb::Single& x, vb::Single& y, vb::Single& height,
               const char* title) {
  // x doubles as input and output: 0 asks for the input-items form, and the title call then
  // overwrites it with 5 x scale. A caller that passes the same variable again must set it back to
  // 0, or nothing is drawn.
  if (mode != 1 || x != 0) return;
  PrintInputItemsTitle(scale, x, y, height, title);
}

}  // namespace

void PrintInfiltrationPondSheet(print::ReportTarget&, vb::Integer& mode, vb::Single& scale, vb::Single& x,
                                vb::Single& y, vb::Single& height, vb::Integer&) {
  TitleOnly(mode, scale, x, y, height, "浸透池の入力項目(適用範囲：設計水頭≦2m)");
}
void PrintTrenchSheet(print::ReportTarget&, vb::Integer& mode, vb::Single& scale, vb::Single& x, vb::Single& y,
                      vb::Single& height, vb::Integer&, vb::Integer&) {
  TitleOnly(mode, scale, x, y, height, "浸透トレンチの入力項目(適用範囲：設計水頭≦2m)");
}
void PrintCylindricalMasuSheet(print::ReportTarget&, vb::Integer& mode, vb::Single& scale, vb::Single& x,
                               vb::Single& y, vb::Single& height, vb::Integer&, vb::Integer&) {
  TitleOnly(mode, scale, x, y, height, "浸透円筒ますの入力項目(適用範囲：設計水頭≦2m)");
}
void PrintRectangularMasuSheet(print::ReportTarget&, vb::Integer& mode, vb::Single& scale, vb::Single& x,
                               vb::Single& y, vb::Single& height, vb::Integer&, vb::Integer&) {
  TitleOnly(mode, scale, x, y, height, "浸透矩形ますの入力項目(適用範囲：設計水頭≦2m)");
}
void PrintLargeInfiltrationFacilitySheet(print::ReportTarget&, vb::Integer& mode, vb::Single& scale,
                                         vb::Single& x, vb::Single& y, vb::Single& height, vb::Integer&,
                                         vb::Integer&) {
  // The limit in this title is a design head of 5 m, where the other four titles here give 2 m.
  TitleOnly(mode, scale, x, y, height, "大型貯留浸透施設の入力項目(適用範囲：設計水頭≦5m)");
}

}  // namespace reports
