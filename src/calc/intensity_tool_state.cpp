#include "calc/intensity_tool_state.h"

#include "model/settings_record.h"
#include "model/tool_record_data.h"

namespace calc {

using namespace model;

ConversionResult RainConvertResult;
ToolMergeResult RainMergeResult;
vb::Integer RainPreviousTimeUnit = 0;

ConversionInput CurrentConversionInput() {
  ConversionInput in;
  in.direction = RainConversionDirection;
  in.duration = RainToolDuration;
  in.pitch = RainToolPitch;
  in.a = RainToolA;
  in.b = RainToolB;
  in.n = RainToolN;
  in.m = RainToolM;
  in.bRoundScale = FormulaBRoundScale;
  return in;
}

ToolMergeInput CurrentMergeInput() {
  ToolMergeInput in;
  in.method = RainMergeMethod;
  in.timeUnit = RainMergeTimeUnit;
  in.duration = RainMergeDuration;
  in.junction = RainToolJunction;
  in.pitch = RainMergePitch;
  in.a1 = RainToolA1, in.b1 = RainToolB1, in.n1 = RainToolN1, in.m1 = RainToolM1;
  in.a2 = RainToolA2, in.b2 = RainToolB2, in.n2 = RainToolN2, in.m2 = RainToolM2;
  in.bRoundScale = FormulaBRoundScale;
  return in;
}

bool ConversionCurrent() {
  return RainConvertResult.outcome == FormulaToolOutcome::Done && RainConvertResult.input == CurrentConversionInput();
}

bool MergeCurrent() {
  return RainMergeResult.outcome == FormulaToolOutcome::Done && RainMergeResult.input == CurrentMergeInput();
}

const char* MergeTimeUnitText() { return RainMergeTimeUnit == 2 ? "時間" : "分　"; }

const char* ConversionUnitText(bool source) {
  const bool minutes = (RainConversionDirection == 2) != source;
  return minutes ? "分　" : "時間";
}

const char* ConversionUnitLabel(bool source) {
  const bool minutes = (RainConversionDirection == 2) != source;
  return minutes ? "　分単位" : "時間単位";
}

}  // namespace calc
