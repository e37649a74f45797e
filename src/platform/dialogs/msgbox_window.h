#pragma once
// Internal to the platform layer: the window of a message box as the user sees it, in the Japanese
// Windows form: "はい(Y)" / "いいえ(N)" / "OK" / "キャンセル" with their access keys, the text left
// aligned, our own title bar (a close box only where Esc answers the box).
#include <memory>

#include <QMessageBox>

#include "platform/runtime/vb_types.h"

namespace vb::detail {

std::unique_ptr<QMessageBox> MakeMessageBox(const String& prompt, Integer style, const String& title,
                                            QWidget* owner);
// The button of the box that answers `answer` (vbYes, vbOK, ...), or null.
QAbstractButton* MessageBoxButton(QMessageBox& box, Integer answer);

}  // namespace vb::detail
