#pragma once
// The refusals the two intensity-formula tool screens share.
#include "tools/core/intensity_formula_tools.h"

namespace tools {

// The message of a calculation that was refused past its guard; nullptr for Done and Guard.
const char* FormulaToolRefusal(FormulaToolOutcome outcome);
inline constexpr const char* kToolFileWriteFailed = "ファイルの登録ができません";

}  // namespace tools
