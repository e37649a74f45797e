// The input sheets of every facility of the current pond after its facility table, two or three
// abreast, breaking pages between rows; a two-tank pond shows each tank under its name.
#include <algorithm>
#include <vector>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/print_text.h"
#include "reports/design_sheets.h"
#include "reports/outlet_facility_list.h"
#include "reports/facility_input_sheets.h"
#include "reports/facility_sheets.h"
#include "reports/report_common.h"

namespace reports {

namespace {

using namespace model;

// Height of a sheet in print lines of 5 mm, indexed by facility type: type 11 takes 17 lines, 85
// mm. A type outside 0 to 13 counts as 0 and reserves no room, so a new type in DrawSheet needs an
// entry and a wider bound here too.
int SheetLines(int type) {
  static const int kLines[] = {8, 8, 10, 8, 7, 12, 6, 8, 8, 9, 13, 17, 14, 6};
  return type >= 0 && type <= 13 ? kLines[type] : 0;
}

// Both the measuring pass and the drawing pass ask this function, which keeps the reserved height
// in step with the sheet that is drawn. Types are read from case 1.
int SheetType(int s, int c, int tank, int n, int count) {
  if (tank == 2) return Get(PondCalcTwoTankFacilityKind, s, c, n, 1);
  // The spillway is facility count + 1. With 3 outlets, a type 1 at facility 4 is drawn as the
  // rectangular weir, type 8, unless the infiltration guideline is in use.
  const int type = Get(PondPrintOutletType, s, c, n, 1);
  // The older facility screen stored a rectangular spillway as code 1.
  if (GuidelineInfiltration != 2 && n == count + 1 && type == 1) return 8;
  return type;
}

// Gives 2 for a circle that is not converted to a rectangle and 1 for anything else, a converted
// circle included.
int CircleShape(int type) { return type == 2 && CurrentCircularOrifice() == 2 ? 2 : 1; }

void DrawSheet(print::ReportTarget& t, int s, int c, int tank, int n, int type, int k, vb::Single x, vb::Single y) {
  // The sheet functions take their arguments by reference, so constants need variables here. draw
  // has to be 1, or the sheets that check it draw nothing.
  vb::Integer draw = 1, facility = static_cast<vb::Integer>(n);
  // height is the text height, taken from PrintTableFontSize; the caller sets that before the
  // first sheet.
  vb::Single scale = 1, height = PrintTableFontSize;
  const bool twoTank = Get(PondTankKind, s, c) == 2;
  auto twoTankSheet = [&](vb::Integer kind, vb::Integer inner, vb::Integer outer) {
    PrintTwoTankPondDrawing(t, 2, kind, inner, outer, 1, x, y, height, facility, 1);
  };
  switch (type) {
    case 0: PrintTwoHeightOrificeSheet(t, draw, scale, x, y, height, facility); break;
    case 1:
    case 2:
      if (twoTank) {
        // 3 - tank swaps the numbers: the pond (1) passes 2 and the inflow tank (2) passes 1. Both
        // tanks' shapes at position n are passed, whichever tank is being listed.
        twoTankSheet(static_cast<vb::Integer>(3 - tank), static_cast<vb::Integer>(CircleShape(Get(PondCalcTwoTankFacilityKind, s, c, n, 1))),
                     static_cast<vb::Integer>(CircleShape(Get(PondPrintOutletType, s, c, n, 1))));
      } else if (type == 1) {
        PrintRectangularOrificeSheet(t, draw, scale, x, y, height, facility);
      } else {
        PrintCircularOrificeSheet(t, draw, scale, x, y, height, facility);
      }
      break;
    case 3: PrintConstantInfiltrationSheet(t, draw, scale, x, y, height, facility); break;
    case 4:
      if (twoTank) {
        // The kind of the tank's first facility travels in the place of the draw flag.
        // PrintTwoTankPumpSheet reads it as the shape of the opening: 2 draws a circle, other
        // values a box.
        vb::Integer firstKind = Get(PondCalcTwoTankFacilityKind, s, c, 1, 1);
        PrintTwoTankPumpSheet(t, firstKind, scale, x, y, height, facility);
      } else {
        PrintPumpSheet(t, draw, scale, x, y, height, facility);
      }
      break;
    case 5:
      // A trench sheet is wider: the second of a portrait row moves left.
      if (PrintOrientation == 1 && k == 2) x -= 8;
      PrintTrenchSheet(t, 1, scale, x, y, height, facility, 0);
      break;
    case 6: PrintPondBottomSheet(t, draw, scale, x, y, height, facility); break;
    case 7: PrintTrapezoidalWeirSheet(t, draw, scale, x, y, height, facility); break;
    case 8: PrintRectangularWeirSheet(t, draw, scale, x, y, height, facility); break;
    case 9: PrintInfiltrationPondSheet(t, 1, scale, x, y, height, facility); break;
    case 10: PrintCylindricalMasuSheet(t, 1, scale, x, y, height, facility, 0); break;
    case 11: PrintRectangularMasuSheet(t, 1, scale, x, y, height, facility, 0); break;
    case 12: PrintLargeInfiltrationFacilitySheet(t, 1, scale, x, y, height, facility, 0); break;
    case 13:
      twoTankSheet(3, static_cast<vb::Integer>(Get(PondCalcTwoTankFacilityKind, s, c, n, 1)),
                   static_cast<vb::Integer>(Get(PondPrintOutletType, s, c, n, 1)));
      break;
    default: break;
  }
}

}  // namespace

// Runs in two passes, since a row's height is that of its tallest sheet and must be known before
// its first sheet is placed. The first pass collects the heights, the second breaks pages and
// draws.
void PrintOutletFacilitySheets(print::ReportTarget& t, vb::Integer tank) {
  const int s = CurrentStage, c = CurrentColumn;
  const int count = tank == 2 ? Get(PondTwoTankFacilityCount, s, c, 1) : Get(PondOutletCount, s, c);
  const int across = PrintOrientation == 1 ? 2 : 3;
  const bool twoTank = Get(PondTankKind, s, c) == 2;

  std::vector<int> rowHeights;
  int tallest = 0;
  for (int n = 1; n <= count + 1; ++n) {
    tallest = std::max(tallest, SheetLines(SheetType(s, c, tank, n, count)));
    // Closes a row when it is full or the facilities end. With 3 across and 4 outlets, facilities
    // 1 to 3 form one row and 4 and 5 the next.
    if ((n - 1) % across == across - 1 || n == count + 1) {
      rowHeights.push_back(tallest);
      tallest = 0;
    }
  }

  // DrawSheet copies this as its text height. It is not restored, so it is still 2 after the
  // sheets.
  PrintTableFontSize = 2.0f;
  size_t row = 0;
  for (int n = 1; n <= count + 1; ++n) {
    const int k = (n - 1) % across + 1;
    const int height = row < rowHeights.size() ? rowHeights[row] : 0;
    // Breaks are decided at the first sheet of a row, so a row is never split over two pages.
    if (k == 1) {
      const int need = height + (twoTank && n == 1 ? 1 : 0);
      // Reaching the page's line count already breaks. With 50 lines and 40 used, a row of 10 goes
      // to a new page and a row of 9 stays.
      if (PrintCurrentLine + need >= PrintLinesPerPage) {
        EndPage(t);
        PrintCurrentLine = 0;
      }
      if (twoTank && n == 1) {
        // The tank's name takes the line above its sheets: beside their 2 mm captions it would run
        // into the first one.
        print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, vb::Space(3) + (tank == 1 ? "(調節池)" : "(流入槽)"), 0, 4.0f, 0);
        PrintCurrentLine += 1;
      }
    }
    // Sheets stand 75 mm apart. y is read after the page break and the tank's name line, both of
    // which change PrintCurrentLine.
    const vb::Single x = PrintLeftX + 20 + 75 * (k - 1), y = PrintTopY + 5 * PrintCurrentLine;
    DrawSheet(t, s, c, tank, n, SheetType(s, c, tank, n, count), k, x, y);
    // The line counter moves once per row, after its last sheet, so that sheets side by side share
    // the same y.
    if (k == across || n == count + 1) {
      PrintCurrentLine += static_cast<vb::Single>(height);
      ++row;
    }
  }
}

}  // namespace reports
