#pragma once
// What the print-option screens of the simple method and of the probability rainfall share with
// their tools: the hand-over flags of the single calculations, the window captions, and the fits
// and print choices of the probability report.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Single calculations.
extern vb::Integer SkipResultPreview;   // 1 the other-calculations window keeps its result preview
extern vb::String SimpleWindowCaption;  // caption of the simple-method screens

// Probability rainfall.
extern vb::String RainProbCaption;  // caption of the tool's screens
// The 25 return periods 500 … 1 years (1 To 25).
extern const vb::Array<vb::Single, 1> RainProbReturnPeriods;
// Method (1-5) and exponent candidate of the fit chosen for each return period (1 To 25).
extern vb::Array<vb::Single, 1> RainProbChosenMethod;
extern vb::Array<vb::Single, 1> RainProbChosenExponent;
// Coefficient a and constant b of each fit (method, return period, exponent candidate), and the
// exponent text of each chosen fit (method, return period); the tool dimensions them.
extern vb::Array<vb::Double, 3> RainProbFitA;
extern vb::Array<vb::Double, 3> RainProbFitB;
extern vb::Array<vb::String, 2> RainProbExponentByPeriod;
// Print choices of the report: the periods of the formula parts (1 To 25: 1 included), their
// count, printing on or off (1 / 2) and the least-deviation formula above the intensity formula.
extern vb::Array<vb::Single, 1> RainProbPeriodSelected;
extern vb::Integer RainProbSelectedPeriodCount;
extern vb::Integer RainProbPrintResults;
extern vb::Integer RainProbShowFormula;

}  // namespace model
