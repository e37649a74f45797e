#pragma once
// Pieces of the result-table chapters: the facility line and the blocks of a long table.
#include <functional>

#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

// The outlet's piece of the facility line ("(1)ﾛ0.300*0.200  "); types 7, 8 and others give none.
vb::String FacilityPiece(int s, int c, int i, int k);
// The spillway's piece; only types 1, 2, 7 and 8 give one.
vb::String SpillwayPiece(int s, int c, int i, int k);
// "  放流施設" and the pieces of every facility, wrapped at the line's width.
void PrintFacilityLine(int s, int c, int k);
// The eleven-character level mask with as many decimals as the level format.
vb::String LevelMaskOf(const vb::String& levelFormat);

// Blocks of a table of heading rows and data rows, side by side (gap mm between them, the first
// indent mm from the left edge) and page by page.
class TimeSeriesBlocks {
 public:
  // headerRows heading rows from row 1, upperRows spanned rows above them (0 or 1).
  void Start(vb::Single firstLine, vb::Single gap, vb::Single indent, int headerRows = 2, int upperRows = 0);
  // The data row to fill next, counted from 1.
  int NextRow() { return ++rows_; }
  // The block has as many rows as its page allows.
  bool Full() const;
  void Flush(print::ReportTarget& t, bool last, const std::function<void()>& headings);

 private:
  vb::Single line_ = 0, gap_ = 10, indent_ = 4;
  int headerRows_ = 2, upperRows_ = 0, counter_ = 0, across_ = 1, rows_ = 0;
};

}  // namespace reports
