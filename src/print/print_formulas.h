#pragma once
// Two-dimensional formulas of the calculation reports: fractions with centred numerators and
// denominators, square roots, and a compound layout with a root, a small fraction inside it and a
// second fraction under the main bar. Pieces carry the rich-text markers of PrintRichTextAt. Each
// layout measures its pieces on target (the control model::PrintTarget refers to), prints on
// model::PrintTarget and leaves in PrintGraphWidth the x where the formula ends plus 1 mm.
#include "model/print_state.h"
#include "platform/runtime/vb_types.h"

namespace print {

// lhs = numerator / denominator. A size of 0 or less keeps the target's font size.
void PrintFractionFormula(pagemodel::PrintTarget& target, vb::Single x, vb::Single y, const vb::String& lhs,
                          const vb::String& numerator, const vb::String& denominator, vb::Single size);

// lhs = [before1 · N1/D1 · after1] / [before2 · N2/D2 · after2]; an empty denominator prints its
// numerator alone on its line. Leaves in PrintGraphHeight the y on which the line goes on.
void PrintTwoFractionFormula(pagemodel::PrintTarget& target, vb::Single x, vb::Single y, const vb::String& lhs,
                             const vb::String& upperNumerator, const vb::String& upperDenominator,
                             const vb::String& upperBefore, const vb::String& upperAfter,
                             const vb::String& lowerNumerator, const vb::String& lowerDenominator,
                             const vb::String& lowerBefore, const vb::String& lowerAfter, vb::Single size);

// mode 1: lhs = √radicand; mode 2: lhs = √(radicand / denominator). Other modes draw mode 1.
void PrintRootFormula(pagemodel::PrintTarget& target, vb::Single x, vb::Single y, const vb::String& lhs,
                      const vb::String& radicand, const vb::String& denominator, vb::Single size, vb::Integer mode);

// lhs = factor · √(radicand · smallNumerator/smallDenominator · middle) · tail over a lower text
// or fraction. An empty factor becomes one blank (also in the caller's variable). layoutFlag 1
// puts the root line half a line up and the lower block a line down; rootHeightFlag 1 a low root
// sign when there is no tail. Leaves in PrintGraphHeight the y on which the line goes on.
void PrintThreeBarFormula(pagemodel::PrintTarget& target, vb::Single x, vb::Single y, const vb::String& lhs,
                          vb::String& factor, const vb::String& radicand, const vb::String& smallDenominator,
                          const vb::String& smallNumerator, const vb::String& middle, const vb::String& tail,
                          const vb::String& lowerNumerator, const vb::String& lowerDenominator, vb::Single size,
                          vb::Integer rootHeightFlag, vb::Integer layoutFlag);

// The width of a piece less an allowance for its raised parts, in mm on target.
vb::Single ReducedTextWidth(pagemodel::PrintTarget& target, const vb::String& text);

}  // namespace print
