// Part 7 of the probability-rainfall report: for each selected return period, the constants and
// the deviation of every fitted intensity formula, the adopted one, and the intensities of the
// probability rainfall beside those the formulas give.
#include <algorithm>
#include <cmath>

#include "model/number_format.h"
#include "model/print_option_state.h"
#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/design_sheets.h"
#include "reports/probability_rain_report.h"
#include "reports/report_common.h"
#include "calc/probability_rainfall.h"

namespace print {

using namespace model;
using model::FormatNumberPadded;
using reports::Get;
using vb::String;

namespace {

using Fit = calc::ProbRainResult::Fit;

// Prints, for each selected return period, the fitted constants, the adopted formula with its
// numbers, and a table setting the rainfall intensities beside those the formulas give. The
// figures come from the last computation, so that computation must have run first; nothing is
// calculated here beyond layout. A Run object carries the choices made once at the start (text
// size, line pitch, slots, candidates) and the page state that changes on the way. Placement
// depends on drawing order: the edges and bottom the last drawn table leaves in shared print state
// decide where the next table or text goes.
const calc::ProbRainResult& Result() { return calc::RainProbLastResult; }

// Text for a cell outside the table's bounds is dropped silently, so callers need no column or row
// checks of their own.
void Cell(int row, int col, const String& text) {
  if (PrintTableCells.Contains(row, col)) PrintTableCells(row, col) = text;
}

// The indices count from 1. Outside the stored range the result is an empty fit held in a static,
// so the returned reference stays valid after the call.
const Fit& FitOf(int slot, int period, int candidate) {
  static const Fit none;
  const auto& r = Result();
  if (slot < 1 || slot > calc::kRainProbMaxSlots || period < 1 || period > calc::kRainProbPeriods) return none;
  const auto& fits = r.fits[static_cast<size_t>(slot - 1)][static_cast<size_t>(period - 1)];
  return candidate >= 1 && candidate <= static_cast<int>(fits.size()) ? fits[static_cast<size_t>(candidate - 1)] : none;
}

// The exponent is kept by slot and period, apart from the fits; it fills the n column for formula
// kind 3 and is handed on when the adopted formula is drawn.
String ExponentByPeriod(int slot, int period) {
  if (slot < 1 || slot > calc::kRainProbMaxSlots || period < 1 || period > calc::kRainProbPeriods) return {};
  return Result().exponentByPeriod[static_cast<size_t>(slot - 1)][static_cast<size_t>(period - 1)];
}

// Slot and duration are checked and give 0 outside the data, but the period is not: it must
// already lie in 1 to kRainProbPeriods, as the caller's loop ensures.
float Intensity(int slot, int d, int period) {
  if (slot < 1 || slot > calc::kRainProbMaxSlots) return 0;
  const auto& rows = Result().intensity[static_cast<size_t>(slot - 1)];
  if (d < 1 || d > static_cast<int>(rows.size())) return 0;
  return rows[static_cast<size_t>(d - 1)][static_cast<size_t>(period - 1)];
}

// An unknown slot, period or candidate passes through the empty fit, and a duration the fit has no
// value for gives 0.
double Fitted(int slot, int period, int d, int candidate) {
  const Fit& f = FitOf(slot, period, candidate);
  return d >= 1 && d <= static_cast<int>(f.fitted.size()) ? f.fitted[static_cast<size_t>(d - 1)] : 0.0;
}

// Exponent texts depend on the candidate number alone, so the n column reads the same for every
// slot and period.
String Exponent(int candidate) {
  const auto& texts = Result().exponentTexts;
  return candidate >= 1 && candidate <= static_cast<int>(texts.size()) ? texts[static_cast<size_t>(candidate - 1)]
                                                                         : String();
}

// Prints the formula with letters for its constants, after the period's heading. A kind outside 1
// to 4 prints nothing.
void Symbolic(ReportTarget& t, vb::Single x, vb::Single y) {
  switch (RainProbFormulaKind) {
    case 1: PrintKimijimaFormulaSymbolic(t, x, y); break;
    case 2: PrintIshiguroFormulaSymbolic(t, x, y); break;
    case 3: PrintShermanFormulaSymbolic(t, x, y); break;
    case 4: PrintTalbotFormulaSymbolic(t, x, y); break;
    default: break;
  }
}

// The call passes only a position, so the constants travel through RainProbDrawA, RainProbDrawB
// and RainProbDrawExponent, which the caller sets just before.
void Numeric(ReportTarget& t, vb::Single x, vb::Single y) {
  switch (RainProbFormulaKind) {
    case 1: PrintKimijimaFormulaNumeric(t, x, y); break;
    case 2: PrintIshiguroFormulaNumeric(t, x, y); break;
    case 3: PrintShermanFormulaNumeric(t, x, y); break;
    case 4: PrintTalbotFormulaNumeric(t, x, y); break;
    default: break;
  }
}

// The state of one run of the part.
struct Run {
  ReportTarget& t;
  bool all = false, kimijima = false, portrait = true;
  int n = 0, candidates = 1, slots = 1;
  // Text height and line pitch in mm, and the shift to the right of a period printed in the second
  // landscape column.
  vb::Single h = 4, p = 5, offset = 0;
  // Left edge of the last constants table, under which the adopted formula is printed.
  vb::Single lastX = 35;
  // True while something has been printed since the last page end; the end of the part uses it to
  // decide whether a page still needs its number.
  bool pageOpen = true;

  vb::Single Y() const { return PrintTopY + PrintCurrentLine * p; }
  // RainProbMethod is 1 for all methods and 2 to 6 for a single one, so a single method's name
  // index is one less: 3 gives 2. With a single method the slot is 1 and says nothing about which
  // method it is.
  String ShortName(int slot) const {
    return Get(RainProbMethodShortNames, all ? slot : std::max<int>(RainProbMethod - 1, 1));
  }
  bool Adopted(int slot, int period, int candidate) const {
    return Result().chosenMethod[static_cast<size_t>(period - 1)] == slot &&
           Result().chosenExponent[static_cast<size_t>(period - 1)] == candidate;
  }
  // A method not applicable at one of the durations has no formula through them.
  bool Unfit(int slot) const {
    // The slot is turned into the method number 1 to 5 that RainProbMethodUnfit takes.
    const int method = all ? slot : RainProbMethod - 1;
    // One unfit duration is enough to rule out the whole formula.
    for (int d = 1; d <= n; ++d)
      if (calc::RainProbMethodUnfit(Result(), method, d)) return true;
    return false;
  }
  // One method with a type other than Kimijima marks its adopted row without underlining it.
  bool Underlines() const { return all || kimijima; }
  void NewPage() {
    reports::EndPage(t);
    pageOpen = false;
  }
  // Distance between neighbouring tables: the width of the last one drawn plus 10 mm. It has
  // meaning only once a table has been drawn.
  vb::Single BlockStep() const { return PrintTableRight - PrintTableLeft + 10; }
  // Rescales a page count made for 4 mm text to the current size: 50 lines become floor(200 / 2.7)
  // = 74 at 2.7 mm.
  int LinesOnPage() const { return static_cast<int>(std::floor(4 * PrintLinesPerPage / h)); }
};

// Fills the title row and the column heads. The columns must keep the order of the cells in
// ConstantsRow: six for Kimijima, otherwise four, where kind 3 shows n in place of b.
void ConstantsHeadings(const Run& run, int slot) {
  Cell(0, 1, "確率雨量公式 " + run.ShortName(slot));
  PrintTableHeadSpans(0, 1) = static_cast<vb::Single>(run.kimijima ? 6 : 4);
  if (run.kimijima) {
    const char* const heads[] = {" 式番号 ", "   aの値   ", "   bの値   ", "   nの値   ", " 標準偏差(σ) ", " 採用 "};
    for (int c = 0; c < 6; ++c) Cell(1, c + 1, heads[c]);
  } else if (RainProbFormulaKind == 3) {
    const char* const heads[] = {"   aの値   ", "   nの値   ", " 標準偏差(σ) ", " 採用 "};
    for (int c = 0; c < 4; ++c) Cell(1, c + 1, heads[c]);
  } else {
    const char* const heads[] = {"   aの値   ", "   bの値   ", " 標準偏差(σ) ", " 採用 "};
    for (int c = 0; c < 4; ++c) Cell(1, c + 1, heads[c]);
  }
}

void ConstantsRow(const Run& run, int row, int slot, int period, int j) {
  const Fit& f = FitOf(slot, period, j);
  const bool adopted = run.Adopted(slot, period, j);
  // The underline mark is put before the text of each cell in the row, so the whole adopted row is
  // underlined.
  const String u = adopted && run.Underlines() ? "%U" : "";
  const String mark = adopted ? "◎" : "　";
  std::vector<String> cells;
  if (run.kimijima) {
    cells = {FormatNumberPadded(static_cast<vb::Double>(j), "#0"), FormatNumberPadded(f.a, "#####0.000"),
             FormatNumberPadded(f.b, FormulaBFormat), Exponent(j), FormatNumberPadded(f.deviation, "###0.000000"), mark};
  } else if (RainProbFormulaKind == 3) {
    cells = {FormatNumberPadded(f.a, "#####0.000"), FormatNumberPadded(ExponentByPeriod(slot, period), "0.00"),
             FormatNumberPadded(f.deviation, "###0.000000"), mark};
  } else {
    cells = {FormatNumberPadded(f.a, "#####0.000"), FormatNumberPadded(f.b, FormulaBFormat),
             FormatNumberPadded(f.deviation, "###0.000000"), mark};
  }
  // Figures of a method without a formula are blanked, and the first candidate's row alone says
  // so, which keeps a ten-row Kimijima table from repeating the words ten times.
  if (run.Unfit(slot)) {
    for (String& c : cells) c.clear();
    if (j == 1) cells[0] = " 適用外 ";
  }
  for (size_t c = 0; c < cells.size(); ++c) Cell(row, static_cast<int>(c) + 1, u + cells[c]);
}

// Callers read the table's edges and bottom from the shared print state after this call to place
// whatever follows.
void DrawTable(vb::Single x, vb::Single h, int rows) {
  print::SetPageTableRows(1, rows);
  vb::Single left = x, size = h, rule = 0;
  vb::Integer pitch = 1;
  PrintPageTable(left, size, rule, pitch);
}

// Rows are gathered in the cell buffer and drawn when the candidates end or the page is full, so
// one slot can be split over several blocks.
void ConstantsTables(Run& run, int period, vb::Single periodStart) {
  for (int s = 1; s <= run.slots; ++s) {
    // In landscape, slots 1 to 3 stand below one another on the left; slot 4 goes back to the
    // period's first line and opens the right column with slot 5 beneath it.
    if (!run.portrait && s == 4) PrintCurrentLine = periodStart;
    ClearPageTable();
    int pos = 0, rows = 0;
    reports::PrintTableBlocksAcross = 1;
    ConstantsHeadings(run, s);
    for (int j = 1; j <= run.candidates; ++j) {
      ++rows;
      ConstantsRow(run, rows + 1, s, period, j);
      // With 50 lines on the page and the counter at 40, rows are collected while 50 > 42 + rows,
      // so the block is drawn at its eighth row.
      if (j != run.candidates && run.LinesOnPage() > PrintCurrentLine + rows + 2) continue;
      ++pos;
      // The number of blocks across can be measured only now, from the width of the first block
      // already drawn.
      if (pos == 2) reports::PrintTableBlocksAcross = reports::ProbabilityRainBlocksAcross();
      if (pos > reports::PrintTableBlocksAcross) {
        pos = 1;
        run.NewPage();
      }
      // Portrait leaves out the offset, which is nonzero only for the second landscape column.
      const vb::Single x = run.portrait ? 35 + static_cast<vb::Single>(pos - 1) * run.BlockStep()
                                        : run.offset + 35 + static_cast<vb::Single>(s >= 4 ? 1 : pos - 1) * run.BlockStep();
      DrawTable(x, run.h, rows);
      run.pageOpen = true;
      run.lastX = x;
      // Drawing used up the buffered rows, so the next block starts from row 1 with its headings
      // filled in again.
      rows = 0;
      ClearPageTable();
      ConstantsHeadings(run, s);
    }
    PrintCurrentLine = std::nearbyint((PrintTableBottom - PrintTopY) / run.p);
  }
}

// This table has one heading row more than the constants table, numbered -1, whose title spans the
// two leading columns and the candidates: 12 columns for Kimijima, otherwise 3.
void IntensityHeadings(const Run& run, int slot) {
  Cell(-1, 1, "確率雨量公式 " + run.ShortName(slot));
  PrintTableHeadSpans(-1, 1) = static_cast<vb::Single>(run.candidates + 2);
  Cell(0, 1, "継続時間");
  Cell(0, 2, "降雨強度");
  PrintTableHeadSpans(0, 1) = 1;
  PrintTableHeadSpans(0, 2) = 1;
  if (run.kimijima) {
    Cell(0, 3, "各降雨強度式による降雨強度r(mm/hr)（I(mm/hr):確率雨量から計算した時間雨量､番号は式番号､ｱﾝﾀﾞｰﾗｲﾝは採用式による値");
    PrintTableHeadSpans(0, 3) = 10;
  } else {
    Cell(0, 3, "降雨強度式による降雨強度");
    PrintTableHeadSpans(0, 3) = 1;
  }
  const String unit = "t:(" + Result().durationUnit + ")";
  // Centres the unit in a field of 8 bytes: a text of 6 bytes gets (8 - 6) / 2 = 1 blank on each
  // side.
  const String blanks = vb::Space(static_cast<long>(std::nearbyint((8 - vb::AnsiByteLength(unit)) / 2.0)));
  Cell(1, 1, blanks + unit + blanks);
  if (run.kimijima) {
    Cell(1, 2, "    I    ");
    // One blank less on the left of r10 keeps its heading as wide as r1 to r9, nine characters.
    for (int j = 1; j <= 10; ++j) Cell(1, 2 + j, j < 10 ? "    r" + std::to_string(j) + "   " : "   r10   ");
  } else {
    Cell(1, 2, " I(mm/hr) ");
    Cell(1, 3, "        r(mm/hr)        ");
  }
}

// Draws one table per slot with a row for each duration. It relies on the line counter standing at
// comparisonStart on entry, since later columns return to that line.
void IntensityTables(Run& run, int period, vb::Single comparisonStart, int lastSelected) {
  for (int s = 1; s <= run.slots; ++s) {
    ClearPageTable();
    // These tables are not split, so the page is changed beforehand if the rows and 5 further
    // lines no longer fit: with 74 lines, the counter at 60 and 10 durations, 14 < 15 starts a new
    // page.
    if (run.kimijima && (run.all || RainProbMethod == 5) && run.LinesOnPage() - PrintCurrentLine < run.n + 5) {
      run.NewPage();
      PrintCurrentLine = 0;
    }
    IntensityHeadings(run, s);
    const bool unfit = run.Unfit(s);
    const int method = run.all ? s : RainProbMethod - 1;
    for (int d = 1; d <= run.n; ++d) {
      Cell(d + 1, 1, FormatNumberPadded(static_cast<vb::Double>(Get(RainProbDurations, d)), "###0"));
      // A method without rainfall at a duration, or without a formula, has no figures to compare.
      Cell(d + 1, 2, calc::RainProbMethodUnfit(Result(), method, d) ? String(" 適用外 ")
                                                                    : FormatNumberPadded(Intensity(s, d, period), "###0.00"));
      for (int j = 1; j <= run.candidates; ++j) {
        const String u = run.Adopted(s, period, j) && run.Underlines() ? "%U" : "";
        Cell(d + 1, 2 + j, unfit ? String(j == 1 ? " 適用外 " : "")
                                 : u + FormatNumberPadded(Fitted(s, period, d, j), "###0.00"));
      }
    }
    // Portrait puts slots 1 to 3 on the left and 4 and 5 on the right; landscape uses three
    // columns, 1 and 2, 3 and 4, then 5. The first slot of a new column goes back to
    // comparisonStart.
    int pos = 1;
    if (!run.kimijima) {
      if (run.portrait) {
        if (s == 4) PrintCurrentLine = comparisonStart;
        if (s >= 4) pos = 2;
      } else {
        if (s == 3 || s == 5) PrintCurrentLine = comparisonStart;
        if (s == 3 || s == 4) pos = 2;
        if (s == 5) pos = 3;
      }
    }
    // The step uses the width of the table drawn before this one. In the first column it is
    // multiplied by 0, so the different width of a constants table does no harm there.
    const vb::Single x = run.offset + 35 + static_cast<vb::Single>(pos - 1) * run.BlockStep();
    DrawTable(x, run.h, run.n);
    run.pageOpen = true;
    const vb::Single below = (PrintTableBottom - PrintTopY) / run.p;
    // Kimijima tables leave a gap below: an end at 20.3 lines gives floor(21.2) + 1 = 22, while
    // the others round to 20.
    PrintCurrentLine = run.kimijima ? std::floor(below + 0.9f) + 1 : std::nearbyint(below);
    // Ten durations or more fill a page; the last period's page is closed by the end of the part.
    if (!run.all && run.n >= 10 && period != lastSelected) {
      run.NewPage();
      PrintCurrentLine = 0;
    }
  }
}

}  // namespace

// Sets the layout from the method, formula kind and orientation, then takes the selected periods
// in order: heading, constants, adopted formula, intensities, page end. The steps cannot be
// reordered, because each starts from the line counter the one before it left.
void PrintIntensityFormulaComparison(ReportTarget& t) {
  Run run{t};
  run.all = RainProbMethod == 1;
  run.kimijima = RainProbFormulaKind == 1;
  run.portrait = PrintOrientation == 1;
  run.n = std::clamp<int>(RainProbDurationCount, 0, static_cast<int>(kRainProbDurations));
  run.candidates = run.kimijima ? 10 : 1;
  // With a single method its results are in slot 1, whichever method it is.
  run.slots = run.all ? 5 : 1;
  // Ten formula columns need smaller text than one, and the size also fixes how many lines a page
  // holds.
  if (run.kimijima)
    run.h = run.all || run.portrait ? 2.7f : 3.5f;
  else
    run.h = run.all ? 3.0f : 4.0f;
  // A quarter of the text height is added as spacing: 4 mm text gives a pitch of 5 mm, 2.7 mm text
  // gives 3.375 mm.
  run.p = run.h + run.h / 4;
  PrintTableFontSize = run.h;

  PrintCurrentLine = 0;
  PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0,
              FormatNumberPadded(static_cast<vb::Double>(PrintSectionNumber), "0") + "." +
                  "降雨強度式の定数等及び確率雨量から計算した時間雨量と式による降雨強度の比較",
              0, 4, 0);
  // Found in advance so that the page change after the last selected period can be left out.
  int lastSelected = 0;
  for (int k = 1; k <= calc::kRainProbPeriods; ++k)
    if (Get(RainProbPeriodSelected, k) > 0) lastSelected = k;

  int c = 0;
  vb::Single remembered = 0;
  for (int period = 1; period <= calc::kRainProbPeriods; ++period) {
    if (!(Get(RainProbPeriodSelected, period) > 0)) continue;
    // Counts selected periods only; it numbers the headings and decides, by odd or even, how
    // periods share a page.
    ++c;
    vb::Single factor = 0;
    if (run.all) {
      if (c == 1)
        PrintCurrentLine += 2;
      else
        PrintCurrentLine = 0;
    } else if (run.kimijima) {
      const int e = c == 1 ? 2 : 0;
      const vb::Single needed = std::nearbyint(e + 2 + (10 + 2 + 3 + run.n) * run.p / 5);
      if (PrintLinesPerPage * 5 / run.p < PrintCurrentLine + needed) {
        run.NewPage();
        // The step of 2 below brings the counter to 0, the top of the new page.
        PrintCurrentLine = -2;
      }
      PrintCurrentLine += 2;
    } else if (run.portrait) {
      // With up to nine durations two periods share a portrait page, so the third, fifth and so on
      // start a new one. With more, IntensityTables has already ended the page.
      if (run.n <= 9 && c % 2 == 1 && c >= 3) {
        run.NewPage();
        PrintCurrentLine = -2;
      }
      PrintCurrentLine += 2;
    } else {
      if (c == 1) {
        PrintCurrentLine += 2;
        // The first landscape period starts below the section heading; the second, printed to its
        // right, must start on the same line.
        remembered = PrintCurrentLine;
      } else if (c == 2) {
        PrintCurrentLine = remembered;
      } else {
        PrintCurrentLine = 0;
      }
      // Even periods go to the right half: 22 lines at a pitch of 5 mm is 110 mm.
      factor = c % 2 == 0 ? 22.0f : 0.0f;
    }
    run.offset = factor * run.p;

    const String heading = "  (" + vb::Format(static_cast<vb::Double>(c), "0") + ")降雨強度式(" + Result().formulaName +
                           " 1/" + vb::Format(Get(RainProbReturnPeriods, period), "0") + ")";
    PrintTextAt(PrintLeftX + run.offset, run.Y(), 0, heading, 0, 4, 0);
    // Text advances 2 mm per byte at this size, so a heading of 30 bytes puts the formula 65 mm to
    // the right of its start.
    Symbolic(t, PrintLeftX + 2 * static_cast<vb::Single>(vb::AnsiByteLength(heading)) + 5 + run.offset, run.Y());
    run.pageOpen = true;
    if (c == 1)
      PrintCurrentLine += run.kimijima ? (run.all ? 3 : 2) : 1;
    else
      PrintCurrentLine += run.kimijima ? 2 : (run.all ? 2 : 1);
    const vb::Single periodStart = PrintCurrentLine;

    ConstantsTables(run, period, periodStart);

    PrintCurrentLine += 2;
    const String label = run.kimijima || run.all ? "偏差が最小の降雨強度式" : "採用降雨強度式";
    PrintTextAt(run.lastX, run.Y(), 0, label, 0, 4, 0);
    const int chosenSlot = Result().chosenMethod[static_cast<size_t>(period - 1)];
    const vb::Single formulaX = run.lastX + 2 * static_cast<vb::Single>(vb::AnsiByteLength(label)) + 5;
    if (chosenSlot < 1) {
      // No method of the period has a formula: none is shown as adopted.
      PrintTextAt(formulaX, run.Y(), 0, "適用外", 0, 4, 0);
    } else {
      const Fit& chosen = FitOf(chosenSlot, period, Result().chosenExponent[static_cast<size_t>(period - 1)]);
      RainProbDrawA = chosen.a;
      RainProbDrawB = chosen.b;
      RainProbDrawExponent = ExponentByPeriod(chosenSlot, period);
      Numeric(t, formulaX, run.Y());
    }

    // With all methods and Kimijima, constants and intensities stand on separate pages.
    if (run.all && run.kimijima) {
      run.NewPage();
      PrintCurrentLine = 0;
    } else {
      PrintCurrentLine += run.kimijima ? 2 : 1;
    }
    const vb::Single comparisonStart = PrintCurrentLine;
    IntensityTables(run, period, comparisonStart, lastSelected);

    // An odd period of a single method leaves the right half free, so in landscape the page stays
    // open for the next one.
    const bool oddRight = c % 2 == 1 && !run.all && !run.kimijima;
    if ((run.all || !run.portrait) && !oddRight) {
      vb::Integer mode = 1;
      PrintPageNumber(mode);
      if (!(period == lastSelected && PrintLastPartNo == 7)) {
        t.NewPage();
        PrintCurrentLine = 0;
        run.pageOpen = false;
      }
    }
  }
  // With all methods each period has ended its page inside the loop; a single method can still
  // have an open page here, for instance after an odd last period in landscape.
  if (!run.all && run.pageOpen) {
    vb::Integer mode = 1;
    PrintPageNumber(mode);
    if (PrintLastPartNo != 7) {
      t.NewPage();
      PrintCurrentLine = 0;
    }
  }
}

}  // namespace print
