/*
 * Shows message boxes, or answers them from a script, and records each one with the UI service.
 * MsgBox and Question both end in ShowBox, which takes the scripted answer or runs a box built by
 * MakeMessageBox. The style number packs three choices, each read with its own mask: button set
 * (7), icon (0x70) and default button (0x300). ButtonsOf is the one source for the buttons shown,
 * the default and the answers a script may give.
 */
#include "platform/dialogs/msgbox.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include "platform/dialogs/msgbox_window.h"
#include "platform/dialogs/ui_service.h"
#include "platform/forms/caption_bar.h"
#include "platform/forms/layer_style.h"
#include "platform/forms/form.h"
#include "platform/forms/qt_support.h"

namespace vb {

namespace {

// The order matters: DefaultOf uses a button's position in this list as its number. Unlisted
// values of the low three bits give a lone OK.
std::vector<Integer> ButtonsOf(Integer style) {
  switch (style & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

// With vbYesNo and vbDefaultButton2 the index is 1, so No is the default. An index past the last
// button, such as vbDefaultButton3 on a Yes/No box, falls back to the first.
Integer DefaultOf(Integer style) {
  const auto b = ButtonsOf(style);
  const size_t i = (style & 0x300) == vbDefaultButton3 ? 2 : ((style & 0x300) == vbDefaultButton2 ? 1 : 0);
  return b[i < b.size() ? i : 0];
}

QMessageBox::StandardButton QtButton(Integer b) {
  switch (b) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    default: return QMessageBox::No;
  }
}

Integer ShowBox(const char* kind, const String& prompt, Integer style, const String& title) {
  UiService& ui = UiService::Instance();
  ShownMessage m;
  m.kind = kind;
  m.title = title.empty() ? App.Title : title;
  m.text = prompt;
  m.buttons = style;
  Form* owner = Form::ActiveForm();
  if (owner) m.owner = owner->Name();
  const auto buttons = ButtonsOf(style);
  if (ui.Scripted()) {
    const auto queued = ui.NextAnswer();
    // An empty queue answers with the default button, so a script need only queue the answers that
    // differ.
    m.answer = queued.value_or(DefaultOf(style));
    // An answer the box has no button for stops the script here; the box is recorded first so that
    // the log shows it.
    if (std::find(buttons.begin(), buttons.end(), m.answer) == buttons.end()) {
      ui.Record(m);
      Raise(ErrIllegalCall, "The scripted answer " + std::to_string(m.answer) + " is not a button of the box \"" +
                                prompt + "\"");
    }
    ui.Record(m);
    return m.answer;
  }
  auto shown = detail::MakeMessageBox(prompt, style, m.title, owner ? owner->Window() : nullptr);
  QMessageBox& box = *shown;
  box.exec();
  // Starts from the default, which stands when the clicked button matches none of the box's own.
  Integer answer = DefaultOf(style);
  for (Integer b : buttons)
    if (box.clickedButton() == detail::MessageBoxButton(box, b)) answer = b;
  m.answer = answer;
  ui.Record(m);
  return answer;
}

}  // namespace

namespace detail {

std::unique_ptr<QMessageBox> MakeMessageBox(const String& prompt, Integer style, const String& title,
                                            QWidget* owner) {
  InstallLayerStyle();
  QString text = Q(prompt);
  // Prompts may carry CR LF line ends; Qt's labels break lines on LF alone.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  auto box = std::make_unique<QMessageBox>(owner);
  box->setWindowTitle(Q(title));
  box->setText(text);
  // Without this Qt would guess the format, and a prompt that looks like markup would be rendered
  // instead of shown literally.
  box->setTextFormat(Qt::PlainText);
  switch (style & 0x70) {
    case vbCritical: box->setIcon(QMessageBox::Critical); break;
    case vbQuestion: box->setIcon(QMessageBox::Question); break;
    case vbExclamation: box->setIcon(QMessageBox::Warning); break;
    case vbInformation: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
  }
  const auto buttons = ButtonsOf(style);
  for (Integer b : buttons) {
    // Standard buttons are used for their roles and for lookup by MessageBoxButton; only their
    // labels are replaced below.
    QPushButton* button = box->addButton(QtButton(b));
    switch (b) {
      case vbOK: button->setText(QStringLiteral("OK")); break;
      case vbCancel: button->setText(QStringLiteral("キャンセル")); break;
      case vbYes: button->setText(QStringLiteral("はい(&Y)")); break;
      case vbNo: button->setText(QStringLiteral("いいえ(&N)")); break;
      case vbAbort: button->setText(QStringLiteral("中止(&A)")); break;
      case vbRetry: button->setText(QStringLiteral("再試行(&R)")); break;
      case vbIgnore: button->setText(QStringLiteral("無視(&I)")); break;
      default: break;
    }
  }
  box->setDefaultButton(QtButton(DefaultOf(style)));
  // Esc answers Cancel where there is one, OK on a box with only OK; Yes/No boxes must be answered.
  const bool escapes = std::find(buttons.begin(), buttons.end(), vbCancel) != buttons.end() || buttons.size() == 1;
  if (std::find(buttons.begin(), buttons.end(), vbCancel) != buttons.end())
    box->setEscapeButton(QMessageBox::Cancel);
  else if (buttons.size() == 1)
    box->setEscapeButton(QMessageBox::Ok);
  // The label is found by Qt's internal object name, so its absence is tolerated and merely leaves
  // the alignment as it was.
  if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  if (auto* row = box->findChild<QDialogButtonBox*>()) row->setCenterButtons(true);
  // No minimise or maximise; a close box only where Esc answers the box.
  CaptionButtons caption;
  caption.close = escapes;
  box->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  AttachCaptionBar(box.get(), caption);
  const QMargins m = OwnFrameMargins();
  box->setContentsMargins(m);
  return box;
}

// Uses the same mapping as the building of the box, so an answer finds the button made for it; a
// button the box lacks gives null.
QAbstractButton* MessageBoxButton(QMessageBox& box, Integer answer) { return box.button(QtButton(answer)); }

}  // namespace detail

Integer MsgBox(const String& prompt, Integer buttons, const String& title) {
  return ShowBox("MsgBox", prompt, buttons, title);
}

Integer Question(const String& title, const String& text, Integer buttons) {
  // Forces the Yes/No set whatever was passed, keeping the icon and default bits. The question
  // icon is added only if no icon was chosen: style 0 becomes vbYesNo plus vbQuestion, 4 + 32 =
  // 36.
  if ((buttons & 7) != vbYesNo) buttons = (buttons & ~7) | vbYesNo;
  return ShowBox("Question", text, buttons | ((buttons & 0x70) ? 0 : vbQuestion), title);
}

void Beep() {
  UiService& ui = UiService::Instance();
  ShownMessage m;
  m.kind = "Beep";
  // Recorded in both modes, so a script can check for the beep although no sound is made.
  ui.Record(m);
  if (!ui.Scripted()) QApplication::beep();
}

}  // namespace vb
