#pragma once
// Working values of the rainfall screens that outlive one showing of a screen: the formula of the
// last confirmed pond, the state of a merge of two formulas and the registered-pattern names.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Formula 1 of the last pond whose rainfall conditions were confirmed: the default of an empty
// formula 1.
extern vb::Double RainCheckA, RainCheckB;
extern vb::Single RainCheckN, RainCheckM;
// 24-hour rainfall of formula 1 computed by the last confirmation.
extern vb::Double RainCheckR24;
// End of the formula's validity range in minutes: 1440 with the 24-hour range, else the duration.
extern vb::Integer RainDurationMinutes;
// The pond's rain duration when the duration field got the focus.
extern vb::Single RainDurationOnFocus;
// Which formula the coefficient fields edit: 1 or 2.
extern vb::Integer RainFormulaInputIndex;
// 1 from the start of a merge of two formulas until a formula button is used.
extern vb::Integer RainFormulasMerged;
// 1 while a merged formula is displayed for confirmation; the next "次画面" hands over.
extern vb::Integer MergeConfirmPending;
// Text after the value of b in the formula display: ")" for the bracket shapes.
extern vb::String RainFormulaBSuffix;
// 1 after the program refilled an input grid: its next focus hides the cell editor unread.
extern vb::Integer GridRefilled;

// Folders of the registered pattern areas (1 To 20): "Area-no" + the area number.
extern vb::Array<vb::String, 1> RainPatternAreaNames;
// Note of the pattern loaded last.
extern vb::String RainPatternPlace3;

}  // namespace model
