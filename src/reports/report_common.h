#pragma once
// Small helpers the result chapters share: guarded reads, the end of a page, the last printed case
// of a pond and the pond heading of a network.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

// Guarded read: a missing array or an index outside it reads as the type's zero.
template <typename T, int R, typename... I>
T Get(const vb::Array<T, R>& a, I... idx) {
  return a.Contains(idx...) ? a(idx...) : T{};
}

// A stored allowable discharge of 100 (or none above 0) means none was given.
bool NoAllowableDischarge(double q);
// Page number of the page in progress, then a new page.
void EndPage(print::ReportTarget& t);
// The last case the report walks for a pond: the adopted one alone, or every computed case.
int LastPrintedCase(int s, int c);
// True when `chapter` is the report's last: the last part of the last case of the printed pond.
bool EndsReport(int chapter);
// Ends the chapter's last page; the report's very last chapter only numbers it.
void EndChapter(print::ReportTarget& t, int chapter);
// "   2段目③(pond3.dat)": the pond's place in the network.
vb::String PondPlaceHeading(int s, int c);

// A line of a simple-method cover at x: 5 mm lines counted by PrintCurrentLine from PrintTopY + 20.
void PrintCoverLine(vb::Single x, const vb::String& text);
// The head of a simple-method cover from PrintLeftX + offset: the report's name (6 mm) at titleX,
// then at itemX the title (when there is one), the data file's name and "【プリントアウト内容】",
// two lines apart; PrintCurrentLine is left on the last.
void PrintSimpleCoverHead(vb::Single offset, vb::Single titleX, vb::Single itemX, bool portrait, const vb::String& fileName);

// The foot of a report cover: the office name centred on y (3.75 mm a character) and, when
// covers carry the date, today's short date 10 mm below it.
void PrintCoverFoot(const vb::String& office, vb::Single y);

// Ends the page of a graph: the report's last chapter only numbers it; a page shown alone
// (PrintPart singlePart) and the preview keep it open.
void EndGraphPage(print::ReportTarget& t, int chapter, int singlePart);

// The line that says the lateral pond (s, c) reached its top in its last run; empty where it did not.
vb::String StoodFullRemark(int s, int c);

// While alive, a caller that set no drawing target draws on the one it hands over.
class DrawTargetScope {
 public:
  explicit DrawTargetScope(print::ReportTarget& t);
  ~DrawTargetScope();
  DrawTargetScope(const DrawTargetScope&) = delete;
  DrawTargetScope& operator=(const DrawTargetScope&) = delete;

 private:
  bool set_;
};

}  // namespace reports
