#pragma once
// What the overflow-weir and channel chapters of a lateral-overflow pond share with the weir's
// formula sheet: the overflow formulas, the trapezoidal-weir coefficient table and the flow of a
// page table's blocks side by side across the page and down the pages.
#include <functional>

#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

// Labels of the three overflow formulas and the legend beside them.
struct OverflowFormulaStyle {
  vb::String complete;    // left of "q =μ･h1"
  vb::String incomplete;  // left of the three-bar fraction
  vb::String submerged;   // left of "q =μ'･h2"
  vb::Single submergedSize;
  vb::Single legendSize;
  bool reverseFlowLine;   // the legend's last line on levels that swap in a reverse flow
};
// The complete, incomplete and submerged overflow formulas from two lines below the current one,
// with their legend to the right; the current line ends on the submerged formula.
void PrintOverflowFormulas(const OverflowFormulaStyle& style);
// The fixed coefficient table of the trapezoidal weir in the page table, the chosen case underlined.
void FillWeirCoefficientTable(vb::Integer choice);
// "m2/n2=003/005  上流面勾配 m1/n1=...": the face slopes of the weir, at least three digits each.
vb::String WeirFaceSlopeText(int s, int c);

// Blocks of one page table printed side by side from the line the table starts on, then on new
// pages. Rows are as high as the characters; the room test is the chapter's.
class WeirTableFlow {
 public:
  WeirTableFlow(print::ReportTarget& t, vb::Single size, vb::Single baseX, std::function<void()> headings);
  // Opens the next body row and returns its page-table row.
  int NextRow();
  int Rows() const;
  // Standard room for `more` further rows on the page (the block's foot stays on the page too).
  bool Room(int more = 0) const;
  // Whether a block whose rows reach `rows` past the current line still lies above the foot.
  bool FitsOnPage(int rows) const;
  void Flush(bool last);
  // Moves the current line below the table, rows counted `nominal` mm high.
  void Finish(vb::Single nominal);

 private:
  print::ReportTarget& t_;
  vb::Single size_, baseX_;
  std::function<void()> headings_;
  int block_ = 0;
  int across_ = 1;
  int band_ = 0;
  int row_ = 0;
};

// "(4)": the number of the weir chapter (offset 0) or of the channel chapter (offset 1).
vb::String LateralConditionsNumber(int s, int c, int offset);
// "河道の条件": the channel sections, their drawings, the start section and the allowable discharge.
void PrintChannelConditions(print::ReportTarget& t);

}  // namespace reports
