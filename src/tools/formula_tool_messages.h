#pragma once
// The refusals the two intensity-formula tool screens share.
#include "calc/intensity_formula_tools.h"

namespace tools {

// The message of a calculation that was refused past its guard; nullptr for Done and Guard.
const char* FormulaToolRefusal(calc::FormulaToolOutcome outcome);
// True for a calculation done; a refused one says why (unless quiet) and changes nothing.
bool FormulaToolDone(calc::FormulaToolOutcome outcome, bool quiet);
inline constexpr const char* kToolFileWriteFailed = "ファイルの登録ができません";

}  // namespace tools
