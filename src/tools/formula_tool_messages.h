#pragma once
// The refusals the two intensity-formula tool screens share.
#include "tools/core/intensity_formula_tools.h"

namespace tools {

// The message of a calculation that was refused past its guard; nullptr for Done and Guard.
const char* FormulaToolRefusal(FormulaToolOutcome outcome);
// True for a calculation done; a refused one says why (unless quiet) and changes nothing.
bool FormulaToolDone(FormulaToolOutcome outcome, bool quiet);
inline constexpr const char* kToolFileWriteFailed = "ファイルの登録ができません";

}  // namespace tools
