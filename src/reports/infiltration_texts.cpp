#include "reports/infiltration_texts.h"

#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/print_text.h"

namespace reports {

vb::Integer PrintDelimitedTextLines(const vb::String& text, const vb::String& delimiter, vb::Single x, vb::Single top,
                                    vb::Integer line, vb::Single pitch, vb::Integer step, vb::Single size) {
  if (text.empty() || delimiter.empty()) return line;
  std::size_t start = 0;
  for (int piece = 0; piece < 20; ++piece) {
    const std::size_t end = text.find(delimiter, start);
    line = static_cast<vb::Integer>(line + step);
    model::PrintText = text.substr(start, end == vb::String::npos ? vb::String::npos : end - start);
    print::PrintRichTextAt(x, top + line * pitch, 0, model::PrintText, 0, size, 0);
    if (end == vb::String::npos) break;
    start = end + delimiter.size();
  }
  return line;
}

}  // namespace reports
