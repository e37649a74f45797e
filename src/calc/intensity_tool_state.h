#pragma once
// The last results of the two intensity-formula tools, kept for their screens, their reports and
// the rainfall screen that takes a result over. A result stands for the current inputs only
// while they are the inputs it was computed from.
#include "platform/runtime/vb_types.h"
#include "calc/intensity_formula_tools.h"

namespace calc {

extern ConversionResult RainConvertResult;
extern ToolMergeResult RainMergeResult;
// The merge's unit of t before the last change of its unit option (1 minutes, 2 hours).
extern vb::Integer RainPreviousTimeUnit;

// The tools' inputs as the shared variables hold them now.
ConversionInput CurrentConversionInput();
ToolMergeInput CurrentMergeInput();
// A computed result of exactly the current inputs.
bool ConversionCurrent();
bool MergeCurrent();

// Unit words of the tools: "分　" or "時間" (t of the merge; source and target of the conversion)
// and the unit labels "　分単位" or "時間単位".
const char* MergeTimeUnitText();
const char* ConversionUnitText(bool source);
const char* ConversionUnitLabel(bool source);

}  // namespace calc
