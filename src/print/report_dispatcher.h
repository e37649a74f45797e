#pragma once
// The whole report of the active calculation group, chapter by chapter, on one target. For the
// comprehensive design it walks the pond network in print order, loads each printed pond's
// results and applies the chapter and case selection of the print contents.
#include <functional>
#include <string_view>

#include "print/report_chapters.h"

namespace print {

// Bar value 0-100 during a design report.
using ReportProgress = std::function<void(vb::Integer)>;

// Prints the report of CalcGroupKind on the target. prepareOnly 1 (design report only) prepares
// the printed ponds' results and graph variant and prints nothing.
void PrintSelectedCalculationReport(ReportTarget& target, ReportCaption& caption, vb::Integer prepareOnly,
                                    const ReportProgress& progress = {});

// In place of the results of a pond whose calculation was refused or stopped
// (CalcResultsWithdrawn): the pond's file name and 未計算 on the current page.
void PrintResultsWithdrawnPage(ReportTarget& target);

// Told the name of every chapter procedure just before the dispatcher calls it (for tests and
// diagnostics); unset, nothing is told.
extern std::function<void(std::string_view)> ReportChapterObserver;

// The page-table rows of the common rule: the lines of a page (96 or 62 for the probability
// rainfall report).
vb::Integer CommonPageTableRows(vb::Integer calcGroupKind);

// The printed end step of a case of the current pond (the design report's time span).
vb::Long CasePrintEndStep(vb::Integer caseNo);

}  // namespace print
