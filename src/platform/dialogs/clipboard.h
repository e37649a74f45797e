#pragma once
// The clipboard: plain text (rows of tab-separated cells ending in CR LF) and pictures. GetText gives
// line ends as CR LF whatever the other program put there (LF alone is accepted), and "" when the
// clipboard holds no text.
#include "platform/forms/picture.h"
#include "platform/runtime/vb_types.h"

namespace vb {

enum : Integer { vbCFText = 1, vbCFBitmap = 2, vbCFDIB = 8 };

struct ClipboardObject {
  void Clear();
  void SetText(const String& text, Integer format = vbCFText);
  String GetText(Integer format = vbCFText) const;
  bool GetFormat(Integer format) const;
  void SetData(const Picture& picture, Integer format = vbCFBitmap);
  Picture GetData(Integer format = vbCFBitmap) const;
};
inline ClipboardObject Clipboard;

}  // namespace vb
