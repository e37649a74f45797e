/*
 * Turns clipboard text into a rectangular block of cells and rows of cells back into text, both
 * directions using tabs and CR LF.
 */
#include "model/grid_clipboard_text.h"

#include "platform/runtime/vb.h"

namespace model {

using vb::String;

namespace {

std::vector<String> SplitAt(const String& text, const String& separator) {
  std::vector<String> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == String::npos) break;
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  // The rest after the last separator is added even when empty, so the result has at least one
  // part and lines.back() is valid for an empty text.
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

ClipboardBlock SplitClipboardBlock(const String& text) {
  std::vector<String> lines = SplitAt(text, "\r\n");
  for (String& line : lines) line = vb::Trim(line);
  // Only one blank end is taken off: "a", CR LF, CR LF gives two rows, the second empty.
  if (lines.back().empty()) lines.pop_back();
  ClipboardBlock block;
  if (lines.empty()) return block;
  block.rows = static_cast<long>(lines.size());
  block.cols = static_cast<long>(SplitAt(lines.front(), "\t").size());
  for (const String& line : lines) {
    std::vector<String> fields = SplitAt(line, "\t");
    // The first line sets the width; this keeps each row at block.cols cells, as Field relies on.
    fields.resize(static_cast<size_t>(block.cols));
    for (String& f : fields) f = vb::Trim(f);
    block.cells.push_back(std::move(fields));
  }
  return block;
}

String JoinClipboardBlock(const std::vector<std::vector<String>>& rows) {
  String text;
  for (const auto& row : rows) {
    for (size_t j = 0; j < row.size(); ++j) text += row[j] + (j + 1 < row.size() ? "\t" : "\r\n");
  }
  return text;
}

}  // namespace model
