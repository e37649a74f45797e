#pragma once
// Texts of the report pages, placed by a reference point (mm), an alignment code and a character
// height (mm), shrunk in 0.1 mm steps (down to 0.5 mm) when a positive width limit is exceeded.
// Alignment code = 3 * vertical + horizontal: vertical 0 bottom at y, 1 middle, 2 top; horizontal
// 0 left at x, 1 centred, 2 right; 9 centres in the box x .. x + maxWidth (rich text only; the
// plain text and codes outside 0-9 place the top-left corner at the point, like 6).
#include <string_view>

#include "model/print_state.h"
#include "platform/runtime/vb_types.h"

namespace print {

// Prints with the raised parts written inline: "cm2", "m2", "cm3", "m3" raise their digit;
// "**4", "**2", "**1.5", "**0.5", "**0.6", "**0.7", "**0.22", "**-3", "**-4", "**n/m" raise the
// exponent (other "**" texts print unchanged); "^^" raises what follows it up to the next blank.
// Raised parts print at 2/3 of the size; the control keeps that size afterwards. Underlines the
// text when PrintUnderlineNext is 1 and clears it.
void PrintRichTextAt(vb::Single x, vb::Single y, vb::Integer maxWidth, const vb::String& text, vb::Single alignment,
                     vb::Single size, vb::Long colour);
// The same placement without markup; under a width limit the size used goes to PrintFittedTextSize.
// A size of 0 or less keeps the control's font size.
void PrintTextAt(vb::Single x, vb::Single y, vb::Integer maxWidth, const vb::String& text, vb::Single alignment,
                 vb::Single size, vb::Long colour);

// The y of the current line of the line model: 5 mm a line below PrintTopY.
inline vb::Single LineY() { return model::PrintTopY + 5 * model::PrintCurrentLine; }
// Prints `text` at the left margin on the current line, as PrintText (which keeps it).
void PrintLeftLine(const vb::String& text);

// What PrintMarkupText draws on: a picture box or a print target.
class MarkupSurface {
 public:
  virtual ~MarkupSurface() = default;
  virtual vb::Single FontSize() const = 0;
  virtual void SetFontSize(vb::Single points) = 0;
  virtual void SetFontUnderline(bool on) = 0;
  virtual void SetFontBold(bool on) = 0;
  virtual void SetFontItalic(bool on) = 0;
  // Prints at the current position; endLine ends the line as a Print without ";" does.
  virtual void Print(std::string_view text, bool endLine) = 0;
};

// Prints at the current position with percent codes: %U underline, %L size x 1.5, %S size / 2,
// %M size x 2/3, %B bold, %I italic, %N the base size, %% one "%"; each code first puts the size
// back to the base and underline off (bold and italic stay on). The line ends after a text that
// used a size code unless it ends with ";", which is removed from the caller's text.
void PrintMarkupText(MarkupSurface& target, vb::String& text);
void PrintMarkupText(pagemodel::PrintTarget& target, vb::String& text);

}  // namespace print
