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
  // The text of a stored value the box shows (rounded by its mask): it stands for that value
  // until the user or the program changes it.
  void SetShownText(const String& text);
  // False while the box holds such a text: a number field stores only an edited text, so focus
  // passing through a box keeps the value behind its rounded text.
  bool Edited() const { return !showsStored_; }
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
  void PutText(const String& text, bool storedValue);
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
  Integer maxLength_ = 0;
  Integer alignment_ = vbLeftJustify;
  bool locked_ = false;
  bool multiLine_ = false;
  bool settingText_ = false;
  bool showsStored_ = false;
  String passwordChar_;
  String lastText_;
};

}  // namespace vb
