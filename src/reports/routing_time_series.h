#pragma once
// Pieces of the result-table chapters: the facility line and the blocks of a long table.
#include <functional>
#include <vector>

#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

// A facility's piece of a facility line ("(1)ﾛ0.300*0.200  "); kinds 7, 8 and others give none.
vb::String FacilityPieceOf(int kind, int i, double bl, double dl, double dl2, double d);
// A spillway's or crest's piece ("  (HW)ﾛ  6.000*0.800"); only kinds 1, 2, 7 and 8 give one.
vb::String CrestPieceOf(int kind, double bl, double dl, double d, double m, const vb::String& label);
// "  name" and the pieces beside it, wrapped at the line's width; the line stays on the last one.
void PrintFacilityPieces(const vb::String& name, const std::vector<vb::String>& pieces);
// The outlet's piece of the facility line ("(1)ﾛ0.300*0.200  "); types 7, 8 and others give none.
vb::String FacilityPiece(int s, int c, int i, int k);
// The spillway's piece; only types 1, 2, 7 and 8 give one.
vb::String SpillwayPiece(int s, int c, int i, int k);
// "  放流施設" and the pieces of every facility, wrapped at the line's width.
void PrintFacilityLine(int s, int c, int k);
// The level mask of the time tables: `width` characters with the decimals chosen for printing
// (PrintLevelDecimals, 2-6; any other value gives 3).
vb::String PrintedLevelMask(int width);
// The mask of a single printed level (a peak, a graph's Hmax): the level format's width with the
// decimals chosen for printing, so the figure reads alike on every page.
vb::String PrintedLevelFormat();

// Row-0 name of a facility column: the user's name or the kind's default, centred in ten bytes
// behind the file-output mark.
vb::String OutflowFacilityName(const vb::String& mark, const vb::String& userName, int kind, int i);
// Row-3 section of a facility (crest false) or of a spillway or tank crest.
vb::String OutflowSectionText(int kind, vb::Single bl, vb::Single dl, vb::Single d, vb::Single m, bool crest);
// The pond hands its outflow total to the hydrograph file (not the middle pond of a later stage in
// combined use with file output off).
bool HasFileTotalColumn(int s, int c);
// Last printed step of a two-tank chapter: one step past the printed span, at most the end step.
long TwoTankLastStep();
// Last step at which tank 1 or 2 stands at both its largest storage and its highest level; 0: none.
long TwoTankPeakStep(int s, int c, int tank, long last);
// A number mask as wide as the integer part of the largest value, with the given decimal part.
vb::String MagnitudeMask(double largest, const vb::String& decimals);
// The decimal part of a format (from its point, at most length characters); empty without one.
vb::String DecimalsOf(const vb::String& format, long length);

// Section number and title of a routing chapter, the pond's place and the recorded rain period;
// the line advances past them.
void PrintRoutingHeading(int s, int c, bool recorded);
// "Case No.1 / Case No.3(出力打切継続時刻…分／池空迄…分)" on the current line.
void PrintCaseCutOffLine(int s, int c, int k);
// The note of the print pitch on the next line when the table is thinned, indented by blanks.
void PrintPitchNote(int indent = 2);

// Blocks of a table of heading rows and data rows, side by side (gap mm between them, the first
// indent mm from the left edge) and page by page.
class TimeSeriesBlocks {
 public:
  // headerRows heading rows from row 1, upperRows spanned rows above them (0 or 1).
  void Start(vb::Single firstLine, vb::Single gap, vb::Single indent, int headerRows = 2, int upperRows = 0);
  // A block ends when its rows and the page's line reach the page less these lines (by default
  // the heading rows, the upper rows and two).
  void SetReserve(int lines) { reserve_ = lines; }
  // How far a fraction of a block still counts as fitting across (0.1 unless set).
  void SetAcrossFraction(vb::Single f) { fraction_ = f; }
  // The page table's column rule for every block (0 unless set).
  void SetColumnRule(vb::Single rule) { columnRule_ = rule; }
  // Data rows of the block flushed last.
  int LastRows() const { return lastRows_; }
  // The data row to fill next, counted from 1.
  int NextRow() { return ++rows_; }
  // The block has as many rows as its page allows.
  bool Full() const;
  void Flush(print::ReportTarget& t, bool last, const std::function<void()>& headings);

 private:
  vb::Single line_ = 0, gap_ = 10, indent_ = 4, fraction_ = 0.1f, columnRule_ = 0;
  int headerRows_ = 2, upperRows_ = 0, reserve_ = 4, counter_ = 0, across_ = 1, rows_ = 0, lastRows_ = 0;
};

}  // namespace reports
