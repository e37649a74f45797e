#pragma once
// The headless test driver of the screens. It switches the UI service to scripted mode, acts as the
// user does (click, type key by key, press keys, pick list items, choose menu entries, close windows)
// through the same events a person would cause, answers message boxes, questions, file dialogs and
// popup menus from a queue, runs a script for each modal screen, and keeps the record of every box
// shown. After each action it lets pending events run and rethrows, as a vb::RuntimeError, an error
// that escaped a handler.
//
//   vb::ScreenDriver ui;
//   ui.OnModal<ZOptionForm>([&](ZOptionForm& f) {
//     ui.Click(f.Option2);
//     ui.Type(f.Text1, "12.5");
//     ui.Press(vbKeyReturn);
//     ui.AnswerYes();
//     ui.Click(f.Command21);      // OK unloads it
//   });
//   ui.Show(Modelmenu);           // modeless main window
//   ui.ChooseMenu(Modelmenu->mnuOption);
//   EXPECT_EQ(ui.MessageTexts(), (std::vector<std::string>{"..."}));
//
// SaveScreenshot writes a PNG of a form into $TARVO_SCREENSHOT_DIR when that variable is set.
#include <functional>
#include <typeindex>
#include <vector>

#include "platform/dialogs/msgbox.h"
#include "platform/dialogs/ui_service.h"
#include "platform/forms/form.h"
#include "platform/forms/picture.h"

namespace vb {

class Control;
class ComboBox;
class ListBox;
class ScrollBar;
class Timer;
class Menu;
class Toolbar;

class ScreenDriver {
 public:
  ScreenDriver();
  // Unloads every form still loaded (without asking), lets the deletions run and resets the service.
  ~ScreenDriver();
  ScreenDriver(const ScreenDriver&) = delete;
  ScreenDriver& operator=(const ScreenDriver&) = delete;

  // Shows a screen modeless (the main window) and returns it.
  template <class F>
  F& Show(FormRef<F>& screen) {
    F& f = screen.Get();
    Run([&] { f.Show(); });
    return f;
  }
  // The script that runs when a screen of class F is shown modally; it must close the screen.
  template <class F>
  void OnModal(std::function<void(F&)> script) {
    UiService::Instance().SetModalScript(std::type_index(typeid(F)),
                                         [script](Form& f) { script(static_cast<F&>(f)); });
  }
  template <class F>
  void ShowModal(FormRef<F>& screen, std::function<void(F&)> script) {
    OnModal<F>(std::move(script));
    Run([&] { screen->Show(vbModal); });
  }

  // Mouse: left click (MouseDown, MouseUp, Click), double click, right click (MouseDown and MouseUp
  // with the right button, where screens open their popup menus). False when the control is hidden
  // or disabled, as a person could not click it then. Positions are in the container's scale; the
  // default is the middle of the control.
  bool Click(Control& c);
  bool DblClick(Control& c);
  bool DblClick(Control& c, Single x, Single y);
  bool RightClick(Control& c);
  bool RightClick(Control& c, Single x, Single y);
  bool MouseDown(Control& c, Integer button, Integer shift, Single x, Single y);
  bool MouseUp(Control& c, Integer button, Integer shift, Single x, Single y);
  bool MouseMove(Control& c, Integer button, Integer shift, Single x, Single y);

  // Keyboard. Focus moves the focus as Tab or a click would (LostFocus, GotFocus). Type gives each
  // character as KeyDown, KeyPress, Change, KeyUp. Press gives one key (vbKeyReturn, vbKeyTab, ...).
  bool Focus(Control& c);
  bool Type(Control& c, const String& text);
  bool Type(const String& text);
  bool Press(Control& c, Integer keyCode, Integer shift = 0);
  bool Press(Integer keyCode, Integer shift = 0);
  // Selects the whole text of the focused box and types over it.
  bool Retype(Control& c, const String& text);

  // Lists, scroll bars, timers, menus, the toolbar and the window's close box.
  bool Choose(ComboBox& c, int index);
  bool Choose(ComboBox& c, const String& item);
  bool Choose(ListBox& c, int index);
  bool Scroll(ScrollBar& c, Integer value, bool drag = false);
  void Tick(Timer& t);
  bool ChooseMenu(Menu& m);
  bool PressShortcut(Form& f, const String& keys);
  bool PressToolbar(Toolbar& t, const String& key);
  void CloseWindow(Form& f);

  // Answers, used in order as boxes and dialogs appear.
  void Answer(Integer button) { UiService::Instance().QueueAnswer(button); }
  void AnswerOK() { Answer(vbOK); }
  void AnswerCancel() { Answer(vbCancel); }
  void AnswerYes() { Answer(vbYes); }
  void AnswerNo() { Answer(vbNo); }
  void AnswerFile(const String& path) { UiService::Instance().QueueFile(path); }
  void CancelFile() { UiService::Instance().QueueFile({}); }
  // The next file dialog is answered with the name it shows, as a user who only presses Enter.
  void AcceptShownFile() { UiService::Instance().QueueFile(UiService::kShownFileName); }
  void ChoosePopup(const String& item) { UiService::Instance().QueuePopupChoice(item); }
  void DismissPopup() { UiService::Instance().QueuePopupChoice({}); }

  // Runs at each wait of a screen (SleepMs), for example to look at the display meanwhile.
  void OnSleep(std::function<void(Long)> fn) { UiService::Instance().SetSleepHook(std::move(fn)); }

  // The record: boxes only (MsgBox, Question, Error), their texts, and everything (beeps, dialogs,
  // popups, waits included).
  std::vector<ShownMessage> Messages() const;
  std::vector<String> MessageTexts() const;
  const std::vector<ShownMessage>& Shown() const { return UiService::Instance().Shown(); }
  int BeepCount() const;
  void ClearRecord() { UiService::Instance().ClearShown(); }

  // Runs pending events and rethrows an error that escaped a handler.
  void Settle();
  // Runs fn as an action of the test: errors of handlers come back as exceptions.
  void Run(const std::function<void()>& fn);

  // A picture of the whole window, and its PNG in $TARVO_SCREENSHOT_DIR/<name>.png when set
  // (returns whether it was written). On a real display the PNG is what the display shows, title bar
  // and frame included. GrabScreen: the window's pixels on the display as they stand, without
  // waiting or painting first (the window's own rendering offscreen).
  static Picture Grab(Form& f);
  static Picture GrabScreen(Form& f);
  static bool SaveScreenshot(Form& f, const String& name);
  static bool SavePng(Form& f, const String& path);

 private:
  bool CanUse(const Control& c) const;
  bool SendKey(Control& c, Integer keyCode, Integer shift, const String& text);
  bool TypeInto(Form* form, const String& text);
  bool wasScripted_;
};

}  // namespace vb
