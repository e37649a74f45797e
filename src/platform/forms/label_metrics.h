#pragma once
// What a label's text measures in its own font, for screens that lay small labels out one after
// another (a formula drawn from pieces) or raise a part of a caption (the 3 of m3, the 3 of 10³).
#include "platform/forms/label.h"

namespace vb {

// Width of text on one line in label's font, in its container's scale.
Single LabelTextWidth(const Label& label, const String& text);

// Where a label shows its one-line caption, in its container's scale: the left of its first
// character (after the label's border and alignment) and its baseline.
struct LabelLinePlace {
  Single left;
  Single baseline;
};
LabelLinePlace LabelLine(const Label& label);

// Sets `raised` (a small label of the same container, caption and font already set) as the raised
// part of `base`'s one-line caption in the blanks after the text `before` with which that caption
// begins: in their middle as base's own font and alignment set them, the tops of its digits level
// with those of base's (so the smaller text ends above base's baseline), as large as its text,
// transparent and in front. Designed offsets suit one font's widths only; this follows the
// display's. A blank narrower than the raised part (a proportional face's) is shown wider as far as
// the line allows; the caption itself stays as it is.
void PlaceRaised(Label& raised, Label& base, const String& before);
// Breaks the label's caption into lines the way the original platform's labels wrap: at blanks
// only (a word wider than the label by characters), the blanks of a break dropped, leading blanks
// of a paragraph that leave no room for its first word a line of their own. Captions laid out by
// their runs of blanks (a vertical caption by a grid) read as designed. The caption stays as it is;
// call it once the caption, font and width are set.
void WrapAtBlanks(Label& label);

// The same for a raised unit's digit (the 3 of m3, the 2 of s2) in the 6-point font units raise.
void PlaceRaised(Label& raised, const String& digit, Label& base, const String& before);

}  // namespace vb
