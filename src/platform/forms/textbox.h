#pragma once
// A text box. SetText runs Change when the text differs; typing gives KeyDown, KeyPress, then Change
// (and KeyUp). MaxLength limits typing and cuts a longer text set by the program to its leftmost
// characters (counted in characters). SelStart beyond the end puts the caret at the end.
// Multi-line boxes (SetMultiLine before the form is shown) keep Enter for a new line.
#include "platform/forms/control.h"

class QLineEdit;
class QPlainTextEdit;

namespace vb {

class TextBox : public Control {
 public:
  explicit TextBox(Container& container, const String& name = {});

  String Text() const;
  void SetText(const String& text);
  Integer MaxLength() const { return maxLength_; }
  void SetMaxLength(Integer length);
  // Caret and selection, in characters.
  Long SelStart() const;
  void SetSelStart(Long start);
  Long SelLength() const;
  void SetSelLength(Long length);
  String SelText() const;
  void SetSelText(const String& text);
  Integer Alignment() const { return alignment_; }
  void SetAlignment(Integer alignment);
  bool Locked() const { return locked_; }
  void SetLocked(bool locked);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool on);
  String PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(const String& ch);

  std::function<void()> Change;

  QWidget* InputWidget() const override;

 protected:
  bool WantsKey(Integer keyCode, Integer shift) const override;
  bool ClicksOnRelease() const override { return true; }
  bool FiltersInputMethod() const override { return true; }

 private:
  void Connect();
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
  Integer maxLength_ = 0;
  Integer alignment_ = vbLeftJustify;
  bool locked_ = false;
  bool multiLine_ = false;
  bool settingText_ = false;
  String passwordChar_;
  String lastText_;
};

}  // namespace vb
