/*
 * Implements one text box on top of two Qt editors, a QLineEdit and a QPlainTextEdit, of which
 * multiLine_ selects the one in use. Edits by the user arrive through the textChanged handlers,
 * while texts set by the program go through PutText or SetSelText. settingText_ is raised around
 * writes by the program so that the handlers stay silent and the setter itself decides whether
 * Change runs. showsStored_ records whether the text still stands for a stored value, and an edit
 * clears it.
 */
#include "platform/forms/textbox.h"

#include <algorithm>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/forms/control_bridge.h"
#include "platform/forms/qt_support.h"

namespace vb {

namespace {
// One widget for both kinds of box, so that MultiLine can be set after the control exists.
class TextBoxWidget : public QWidget {
 public:
  TextBoxWidget() {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    line = new QLineEdit(this);
    multi = new QPlainTextEdit(this);
    multi->hide();
    lay->addWidget(line);
    lay->addWidget(multi);
    // Focus given to the outer widget goes to the editor in use; SetMultiLine must redirect this
    // when it swaps them.
    setFocusProxy(line);
    setFocusPolicy(Qt::StrongFocus);
  }
  QLineEdit* line;
  QPlainTextEdit* multi;
};
}  // namespace

TextBox::TextBox(Container& container, const String& name) : Control(container, new TextBoxWidget, name) {
  auto* w = static_cast<TextBoxWidget*>(Widget());
  line_ = w->line;
  multi_ = w->multi;
  Watch(line_);
  Watch(multi_);
  // Mouse events of a QPlainTextEdit arrive at its viewport, a separate widget, so that is watched
  // too.
  Watch(multi_->viewport());
  SetForeColor(vbWindowText);
  SetBackColor(vbWindowBackground);
  Move(0, 0, 1215, 300);
  Connect();
}

void TextBox::Connect() {
  // Edits by the user; a text set by the program fires Change from SetText itself.
  QObject::connect(line_, &QLineEdit::textChanged, line_, [this](const QString&) {
    if (settingText_ || multiLine_) return;
    showsStored_ = false;
    detail::GuardFromEventLoop([&] { Fire(Change); });
  });
  QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] {
    if (settingText_ || !multiLine_) return;
    // QPlainTextEdit has no length limit of its own, so the excess is cut after the edit. With a
    // limit of 5 and 8 characters, the selection runs from 8 back to 5 and the last 3 go, even if
    // the new text was inserted earlier. The flag keeps the removal from entering this handler
    // again.
    if (maxLength_ > 0 && multi_->toPlainText().size() > maxLength_) {
      settingText_ = true;
      QTextCursor c = multi_->textCursor();
      c.movePosition(QTextCursor::End);
      c.setPosition(maxLength_, QTextCursor::KeepAnchor);
      c.removeSelectedText();
      settingText_ = false;
    }
    showsStored_ = false;
    detail::GuardFromEventLoop([&] { Fire(Change); });
  });
}

QWidget* TextBox::InputWidget() const {
  return multiLine_ ? static_cast<QWidget*>(multi_) : static_cast<QWidget*>(line_);
}

String TextBox::Text() const {
  if (multiLine_) {
    // Lines end in CR LF, as the screens expect of a multi-line box.
    QString t = multi_->toPlainText();
    t.replace('\n', QStringLiteral("\r\n"));
    return S(t);
  }
  return S(line_->text());
}

void TextBox::SetText(const String& text) { PutText(text, false); }

void TextBox::SetShownText(const String& text) { PutText(text, true); }

// Compares the text as read back, not the argument: with a limit of 3 and "abc" shown, setting
// "abcdef" is cut to "abc" and runs no Change.
void TextBox::PutText(const String& text, bool storedValue) {
  const String before = Text();
  settingText_ = true;
  if (multiLine_) {
    QString t = QLines(text);
    if (maxLength_ > 0) t = t.left(maxLength_);
    multi_->setPlainText(t);
  } else {
    // A single-line box shows line breaks as nothing, as the Windows box does not break lines.
    line_->setText(Q(text));
  }
  settingText_ = false;
  // Set before Change runs, so that a handler asking Edited() gets the state of the new text.
  showsStored_ = storedValue;
  if (Text() != before) Fire(Change);
}

void TextBox::SetMaxLength(Integer length) {
  if (length < 0) Raise(380, "Invalid property value");
  maxLength_ = length;
  settingText_ = true;
  // 0 means no limit set by the program; the line edit then gets 32767. A shorter limit may cut
  // the text at once, and the flag keeps that from running Change.
  line_->setMaxLength(length == 0 ? 32767 : length);
  settingText_ = false;
}

Long TextBox::SelStart() const {
  if (multiLine_) {
    const QTextCursor c = multi_->textCursor();
    return static_cast<Long>(c.selectionStart());
  }
  // Without a selection QLineEdit reports -1 as its start, so the caret position is used instead.
  return static_cast<Long>(line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition());
}

void TextBox::SetSelStart(Long start) {
  if (start < 0) Raise(380, "Invalid property value");
  if (multiLine_) {
    QTextCursor c = multi_->textCursor();
    // QTextCursor ignores a position beyond the end, so the value is limited to the text length
    // first.
    c.setPosition(std::min<int>(start, static_cast<int>(multi_->toPlainText().size())));
    multi_->setTextCursor(c);
    return;
  }
  line_->deselect();
  line_->setCursorPosition(std::min<int>(start, static_cast<int>(line_->text().size())));
}

Long TextBox::SelLength() const {
  if (multiLine_) {
    const QTextCursor c = multi_->textCursor();
    return static_cast<Long>(c.selectionEnd() - c.selectionStart());
  }
  return static_cast<Long>(line_->selectedText().size());
}

void TextBox::SetSelLength(Long length) {
  if (length < 0) Raise(380, "Invalid property value");
  const int start = static_cast<int>(SelStart());
  if (multiLine_) {
    const int n = static_cast<int>(multi_->toPlainText().size());
    QTextCursor c = multi_->textCursor();
    c.setPosition(start);
    // The length is limited to n before the addition, so a huge value cannot overflow. With n =
    // 10, start = 7 and length = 50000, 7 + 10 is cut to 10 and 3 characters are selected.
    c.setPosition(std::min(n, start + static_cast<int>(std::min<Long>(length, n))), QTextCursor::KeepAnchor);
    multi_->setTextCursor(c);
    return;
  }
  const int n = static_cast<int>(line_->text().size());
  line_->setSelection(start, std::min(n - start, static_cast<int>(std::min<Long>(length, n))));
}

String TextBox::SelText() const {
  if (multiLine_) return S(multi_->textCursor().selectedText());
  return S(line_->selectedText());
}

// Replaces the selection, or inserts at the caret when there is none. Putting in the same text
// leaves both Change and the stored-value mark alone.
void TextBox::SetSelText(const String& text) {
  const String before = Text();
  settingText_ = true;
  if (multiLine_)
    multi_->textCursor().insertText(Q(text));
  else
    line_->insert(Q(text));
  settingText_ = false;
  if (Text() != before) showsStored_ = false;
  if (Text() != before) Fire(Change);
}

void TextBox::SetAlignment(Integer alignment) {
  if (alignment < vbLeftJustify || alignment > vbCenter) Raise(380, "Invalid property value");
  alignment_ = alignment;
  const Qt::Alignment h =
      alignment == vbRightJustify ? Qt::AlignRight : (alignment == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft);
  line_->setAlignment(h | Qt::AlignVCenter);
  for (QTextBlock b = multi_->document()->begin(); b.isValid(); b = b.next()) {
    QTextCursor c(b);
    QTextBlockFormat f = b.blockFormat();
    f.setAlignment(h);
    c.setBlockFormat(f);
  }
}

// Both editors get the setting, so it survives a later switch by SetMultiLine.
void TextBox::SetLocked(bool locked) {
  locked_ = locked;
  line_->setReadOnly(locked);
  multi_->setReadOnly(locked);
}

void TextBox::SetMultiLine(bool on) {
  if (on == multiLine_) return;
  // Must be read before multiLine_ changes, since Text() reads the editor that the flag selects.
  // The text is then carried over without running Change.
  const String text = Text();
  multiLine_ = on;
  auto* w = static_cast<TextBoxWidget*>(Widget());
  line_->setVisible(!on);
  multi_->setVisible(on);
  w->setFocusProxy(on ? static_cast<QWidget*>(multi_) : static_cast<QWidget*>(line_));
  settingText_ = true;
  if (on) {
    QString t = Q(text);
    multi_->setPlainText(t);
  } else {
    line_->setText(Q(text));
  }
  settingText_ = false;
}

void TextBox::SetPasswordChar(const String& ch) {
  passwordChar_ = ch;
  // Only whether the string is empty matters here; Qt chooses the masking character it draws.
  line_->setEchoMode(ch.empty() ? QLineEdit::Normal : QLineEdit::Password);
}

bool TextBox::WantsKey(Integer keyCode, Integer) const {
  return multiLine_ && keyCode == vbKeyReturn;
}

}  // namespace vb
