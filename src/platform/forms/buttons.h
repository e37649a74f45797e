#pragma once
// Buttons.
//  CommandButton: Click from the mouse, Space, Enter while it has the focus, or as the form's default
//    (Enter) or cancel (Esc) button; SetValue(true) clicks it from code. The graphical style shows
//    its picture above the caption on its BackColor. A press and release on the button clicks it
//    (MouseDown, MouseUp, Click) even when MouseUp moves the focus away.
//  OptionButton: one of a group - the option buttons with the same container. Selecting one in code
//    (SetValue(true)) deselects the others and runs its Click once; selecting the one already selected
//    runs nothing. Clearing (SetValue(false)) runs nothing.
//  CheckBox: Value 0 unchecked, 1 checked, 2 grayed; a change in code or by the user runs Click.
// MouseDown and MouseUp come from the mouse only.
#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace vb {

enum : Integer { vbButtonStandard = 0, vbButtonGraphical = 1 };
enum : Integer { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CommandButton : public Control, public Captioned {
 public:
  explicit CommandButton(Container& container, const String& name = {});
  ~CommandButton() override;

  Integer Style() const { return style_; }
  void SetStyle(Integer style);
  const Picture& GetPicture() const { return picture_; }
  void SetPicture(const Picture& picture);
  // Enter anywhere on the form clicks the default button, Esc the cancel button.
  bool Default() const { return default_; }
  void SetDefault(bool on);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool on);
  // Setting Value to true clicks the button.
  bool Value() const { return false; }
  void SetValue(bool on);

 protected:
  void PressFromKeyboard() override;
  bool OnKeyEvent(QEvent* event) override;
  bool OnMouseEvent(QEvent* event) override;
  bool WantsKey(Integer keyCode, Integer shift) const override { (void)shift; return keyCode == vbKeyReturn; }
  void ApplyColors() override;

 private:
  // Makes the button the form's default (enter) or cancel button, or no longer; the one that was
  // it is no longer.
  void SetKeyRole(bool on, bool enter);
  void ShowCaption() override;
  Integer style_ = vbButtonStandard;
  Picture picture_;
  bool default_ = false;
  bool cancel_ = false;
};

class OptionButton : public Control, public Captioned {
 public:
  explicit OptionButton(Container& container, const String& name = {});

  bool Value() const { return value_; }
  void SetValue(bool on);
  Integer Alignment() const { return alignment_; }
  void SetAlignment(Integer alignment);
  Integer Style() const { return style_; }
  void SetStyle(Integer style);

 protected:
  bool OnKeyEvent(QEvent* event) override;
  bool MouseUpAfterClick() const override;

 private:
  friend class OptionAccess;
  void Select(bool fromUser);
  void Sync();
  void ShowCaption() override;
  bool value_ = false;
  Integer alignment_ = vbLeftJustify;
  Integer style_ = vbButtonStandard;
};

class CheckBox : public Control, public Captioned {
 public:
  explicit CheckBox(Container& container, const String& name = {});

  Integer Value() const { return value_; }
  void SetValue(Integer value);
  Integer Alignment() const { return alignment_; }
  void SetAlignment(Integer alignment);

 protected:
  bool MouseUpAfterClick() const override;

 private:
  void Sync();
  void ShowCaption() override;
  Integer value_ = vbUnchecked;
  Integer alignment_ = vbLeftJustify;
};

}  // namespace vb
