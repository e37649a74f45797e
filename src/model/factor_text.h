#pragma once
// The factors of a printed derivation ("113.797×1.15 =130.867"): each shows the digits it holds, so
// that every line multiplies out to its printed result with the digits on the page.
#include <vector>

#include "platform/runtime/vb_types.h"

namespace model {

// The value through the mask, with the decimals the mask is short of the value's own at its type's
// precision (7 significant digits for a Single, 15 for a Double): 1.15 under "0.0" prints 1.15,
// 40 under "##0.000" 40.000. Not padded, as vb::Format.
vb::String FactorText(vb::Single value, const vb::String& mask);
vb::String FactorText(vb::Double value, const vb::String& mask);
// The same, padded to the widened mask as FormatNumberPadded pads, for a column or a list.
vb::String FactorTextPadded(vb::Single value, const vb::String& mask);
vb::String FactorTextPadded(vb::Double value, const vb::String& mask);

// The mask of a column whose rows add up to its total: the decimals of its finest value, so that
// each row and the total show the digits they hold, aligned, in the column's width; at most the
// decimals that width holds beside the widest whole part (a third of 2.5 prints 0.8333333 under
// "####0.000", never fewer decimals than the mask's own). A typed figure's digits (a Single's, or
// at most seven significant ones) are never dropped: the column is widened for them.
vb::String FactorColumnMask(const vb::String& mask, const std::vector<vb::Double>& values);

// The mask with at least `decimals` decimal places, those it lacks added as "0" after its last
// digit place.
vb::String MaskWithDecimals(const vb::String& mask, int decimals);
// The number a Single's seven digits give (0.62, not 0.620000004768): the value as it was typed
// and as FactorText prints it, for a result computed from typed factors.
vb::Double FactorValue(vb::Single value);
inline vb::Double FactorValue(vb::Double value) { return value; }

// The decimals a value holds at its type's precision, its trailing zeros dropped (1.15 → 2).
int FactorDecimals(vb::Single value);
int FactorDecimals(vb::Double value);

}  // namespace model
