// Two small pieces of the conditions chapter: the inflow formula of the triangular unit
// hydrograph for arrival times of 10 to 60 minutes, and the schematic of channel, weir, basin
// and outlet of a lateral-overflow pond.
#include <cmath>
#include <vector>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "print/dimension_marks.h"
#include "print/print_formulas.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/design_sheets.h"
#include "reports/report_common.h"

namespace {

using namespace model;

// A piece is a text followed by a fraction, so a formula line is drawn by going through its pieces
// from left to right. The last piece has no fraction and closes the line.
struct Piece {
  const char* text;
  const char* numerator;  // nullptr: the plain text that ends the line
  const char* denominator;
};
using PieceLine = std::vector<Piece>;

// The weighted rainfall terms by arrival time: the fraction behind a text weighs the next term.
const std::vector<PieceLine>* FormulaRows(int minutes) {
  static const std::vector<PieceLine> k10 = {{{"{Ri+", "1", "3"}, {"R(i-1)}", nullptr, nullptr}}};
  // Read with the shift in mind, this is 1/2 Ri + R(i-1) + 2/3 R(i-2) + 1/3 R(i-3): the weights
  // climb to one and then fall off more slowly.
  static const std::vector<PieceLine> k20 = {
      {{"{", "1", "2"}, {"Ri+ R(i-1)+", "2", "3"}, {"R(i-2)+", "1", "3"}, {"R(i-3)}", nullptr, nullptr}}};
  // In a text with two terms the second has weight one, as no fraction stands before it. Here that
  // is R(i-2), the third term for 30 minutes; for 60 minutes it is the sixth, R(i-5).
  static const std::vector<PieceLine> k30 = {{{"{", "1", "3"},
                                              {"Ri+", "2", "3"},
                                              {"R(i-1)+ R(i-2)+", "7", "9"},
                                              {"R(i-3)+", "5", "9"},
                                              {"R(i-4)+", "3", "9"},
                                              {"R(i-5)+", "1", "9"},
                                              {"R(i-6)}", nullptr, nullptr}}};
  static const std::vector<PieceLine> k40 = {{{"{", "1", "4"},
                                              {"Ri+", "2", "4"},
                                              {"R(i-1)+", "3", "4"},
                                              {"R(i-2)+ R(i-3)+", "5", "6"},
                                              {"R(i-4)+", "4", "6"},
                                              {"R(i-5)+", "3", "6"},
                                              {"R(i-6)+", "2", "6"},
                                              {"R(i-7)+", "1", "6"},
                                              {"R(i-8)}", nullptr, nullptr}}};
  // Too long for a single line, so it is split. The first line ends without a plus sign or brace,
  // and the second opens with the plus sign, whose fraction 5/15 weighs R(i-9).
  static const std::vector<PieceLine> k50 = {{{"{", "1", "5"},
                                              {"Ri+", "2", "5"},
                                              {"R(i-1)+", "3", "5"},
                                              {"R(i-2)+", "4", "5"},
                                              {"R(i-3)+ R(i-4)+", "13", "15"},
                                              {"R(i-5)+", "11", "15"},
                                              {"R(i-6)+", "9", "15"},
                                              {"R(i-7)+", "7", "15"},
                                              {"R(i-8)", nullptr, nullptr}},
                                             {{"     +", "5", "15"},
                                              {"R(i-9)+", "3", "15"},
                                              {"R(i-10)+", "1", "15"},
                                              {"R(i-11)}", nullptr, nullptr}}};
  static const std::vector<PieceLine> k60 = {{{"{", "1", "6"},
                                              {"Ri+", "2", "6"},
                                              {"R(i-1)+", "3", "6"},
                                              {"R(i-2)+", "4", "6"},
                                              {"R(i-3)+", "5", "6"},
                                              {"R(i-4)+ R(i-5)+", "8", "9"},
                                              {"R(i-6)+", "7", "9"},
                                              {"R(i-7)+", "6", "9"},
                                              {"R(i-8)", nullptr, nullptr}},
                                             {{"     +", "5", "9"},
                                              {"R(i-9)+", "4", "9"},
                                              {"R(i-10)+", "3", "9"},
                                              {"R(i-11)+", "2", "9"},
                                              {"R(i-12)+", "1", "9"},
                                              {"R(i-13)}", nullptr, nullptr}}};
  // Matches the six exact values; 35 gives a null pointer, which the caller must test. The tables
  // are static, so the pointers returned stay valid.
  switch (minutes) {
    case 10: return &k10;
    case 20: return &k20;
    case 30: return &k30;
    case 40: return &k40;
    case 50: return &k50;
    case 60: return &k60;
    default: return nullptr;
  }
}

}  // namespace

namespace print {

// Draws the formula for the current pond, so CurrentStage and CurrentColumn must be set first. The
// arrival time is cut to whole minutes: 30.9 uses the table for 30. A time without a table returns
// before the line or the font size is touched.
void PrintInflowFormula(ReportTarget&, vb::Single xOffset) {
  const double arrival = reports::Get(PondArrivalTime, CurrentStage, CurrentColumn);
  const auto* rows = FormulaRows(static_cast<int>(std::floor(arrival)));
  if (rows == nullptr) return;
  // Orientation 1 gets smaller text and, further down, a closer second line. The size is stored in
  // the shared table font size and stays there after the call.
  PrintTableFontSize = PrintOrientation == 1 ? 3.0f : 4.0f;
  const vb::Single h = PrintTableFontSize;
  auto& control = *PrintTarget;
  // This first fraction starts the line at the margin; the pieces after it are placed at
  // PrintGraphWidth, which follows the end of what was drawn.
  PrintFractionFormula(control, PrintLeftX + xOffset, PrintTopY + 5 * PrintCurrentLine, "Qo=", "0.8･f･A", "3.6･tc", h);
  for (size_t line = 0; line < rows->size(); ++line) {
    // The second line, present for 50 and 60 minutes, moves the current line down and goes back to
    // the left edge. The move is kept, so the caller finds the current line on the last line of
    // the formula and need not know how many there were.
    if (line > 0) {
      PrintCurrentLine += PrintOrientation == 1 ? 1 : 2;
      PrintGraphWidth = PrintLeftX + xOffset;
    }
    const vb::Single y = PrintTopY + 5 * PrintCurrentLine;
    for (const Piece& p : (*rows)[line]) {
      if (p.numerator == nullptr) {
        PrintTextAt(PrintGraphWidth, y, 0, p.text, 0, h, 0);
      } else {
        PrintFractionFormula(control, PrintGraphWidth, y, p.text, p.numerator, p.denominator, h);
      }
    }
  }
}

}  // namespace print

namespace reports {

// Draws the schematic from fixed coordinates relative to the current line, with y growing
// downwards. PrintCurrentLine is read but not moved, so the caller has to make room for the
// drawing itself.
void PrintFacilitySystemDiagram(print::ReportTarget& t) {
  const vb::Single x0 = PrintLeftX + 10, y0 = PrintTopY + 5 * PrintCurrentLine;
  auto line = [&](double x1, double y1, double x2, double y2, vb::Single pen, vb::Long colour) {
    print::PrintLine(static_cast<vb::Single>(x0 + x1), static_cast<vb::Single>(y0 + y1), static_cast<vb::Single>(x0 + x2),
                     static_cast<vb::Single>(y0 + y2), pen, 0, colour);
  };
  auto label = [&](double x, double y, const char* text) {
    print::PrintTextAt(static_cast<vb::Single>(x0 + x), static_cast<vb::Single>(y0 + y), 0, text, 0, 3.0f, 0);
  };
  // The ground line from left to right: the left bank, the basin floor at depth 17, the weir crest
  // at depth 5, the channel bed at depth 20 and the right bank. Ten points give nine strokes.
  static const double kOutline[][2] = {{0, 0}, {5, 0}, {10, 17}, {25, 17}, {30, 5}, {40, 5}, {45, 20}, {55, 20}, {65, 0}, {70, 0}};
  for (size_t i = 1; i < std::size(kOutline); ++i) {
    line(kOutline[i - 1][0], kOutline[i - 1][1], kOutline[i][0], kOutline[i][1], PrintPenWidth, 0);
  }
  // The basin's water stands at depth 5, level with the crest, and the channel's at depth 4, one
  // unit higher.
  line(7, 5, 30, 5, PrintPenWidth, 0);
  print::PrintWaterLevelMark(&t, x0 + 16, y0 + 5, "HWL");
  line(40, 4, 63, 4, PrintPenWidth, 0);
  print::PrintWaterLevelMark(&t, x0 + 49, y0 + 4, " ");
  // An arrow over the weir with its head at the left end, pointing from the channel into the
  // basin.
  line(32, 2, 38, 2, ThickPenWidth, 0);
  line(32, 2, 33, 1, ThickPenWidth, 0);
  line(32, 2, 33, 3, ThickPenWidth, 0);
  label(47, 14, "河道");
  label(34, 8, "堰");
  label(13, 12, "遊水池");
  // A value of 1 takes the outlet from the basin floor under the weir to the channel bed.
  // Otherwise it leaves on the far side, from (10,17) down to the left, and its label moves there
  // too.
  if (Get(PondDischargeToChannel, CurrentStage, CurrentColumn) == 1) {
    line(25, 16.5, 45, 19.5, ScreenLineWidth, 1);
    label(28, 22, "放流施設");
  } else {
    line(10, 17, 0, 19.5, ScreenLineWidth, 1);
    label(-2.5, 17, "放流施設");
  }
}

}  // namespace reports
