#pragma once
// The one service every message box, question, file dialog, popup menu and modal screen goes through.
// Interactively it shows the real thing. Scripted (tests), nothing waits for a person: boxes take the
// queued answers (or their default button), file dialogs the queued paths (or cancel), popup menus the
// queued choice (or dismissal), and a modal screen runs the script registered for its class. Every box
// shown is recorded with its title, text and buttons.
#include <deque>
#include <functional>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/runtime/vb_types.h"

namespace vb {

class Form;

// One box or dialog as it was shown.
struct ShownMessage {
  String kind;     // "MsgBox", "Question", "Error", "OpenFile", "SaveFile", "Popup"
  String title;
  String text;     // the prompt; for file dialogs the filter; for popups the menu's caption
  Integer buttons = 0;  // the MsgBox style (buttons + icon + default button)
  Integer answer = 0;   // the button chosen (vbYes, vbOK, ...), 1 for a chosen file or menu item
  String choice;        // the file chosen or the menu item chosen ("" = cancelled / dismissed)
  Long number = 0;      // the error number of an "Error" box
  String owner;         // boxes: the name of the form they stand over ("" none)
};

class UiService {
 public:
  static UiService& Instance();

  bool Scripted() const { return scripted_; }
  void SetScripted(bool on) { scripted_ = on; }
  // Forgets queued answers, scripts and the record (not the mode).
  void Reset();

  // Answers for boxes, in order. A scripted box with none left takes its default button.
  void QueueAnswer(Integer answer) { answers_.push_back(answer); }
  // Paths for file dialogs, in order; "" cancels. A scripted dialog with none left is cancelled.
  void QueueFile(const String& path) { files_.push_back(path); }
  // Stands in the queue for the name the dialog shows when it opens, taken as it is.
  static inline const String kShownFileName{"\x01(the name shown)"};
  // Popup menu choices: an item's caption without "&" or its name; "" dismisses.
  void QueuePopupChoice(const String& item) { popups_.push_back(item); }

  using ModalScript = std::function<void(Form&)>;
  void SetModalScript(std::type_index screen, ModalScript script) { scripts_[screen] = std::move(script); }
  void ClearModalScript(std::type_index screen) { scripts_.erase(screen); }
  // The script of every modal screen without one of its own (none: such a screen is an error).
  void SetFallbackModalScript(ModalScript script) { fallback_ = std::move(script); }
  const ModalScript* FindModalScript(const Form& form) const;

  // Runs at each scripted wait (SleepMs), with the window as it stands then.
  void SetSleepHook(std::function<void(Long)> hook) { sleepHook_ = std::move(hook); }
  const std::function<void(Long)>& SleepHook() const { return sleepHook_; }

  const std::vector<ShownMessage>& Shown() const { return shown_; }
  void ClearShown() { shown_.clear(); }

  // An error that escaped a handler called from the event loop: shown (and recorded) like the
  // system's run-time error box; tests take it back to fail loudly.
  void ReportUnhandledError(int number, const String& description);
  std::optional<ShownMessage> TakeUnhandledError();

  // Used by the dialogs.
  void Record(ShownMessage m) { shown_.push_back(std::move(m)); }
  std::optional<Integer> NextAnswer();
  std::optional<String> NextFile();
  std::optional<String> NextPopupChoice();

 private:
  bool scripted_ = false;
  std::deque<Integer> answers_;
  std::deque<String> files_;
  std::deque<String> popups_;
  std::unordered_map<std::type_index, ModalScript> scripts_;
  ModalScript fallback_;
  std::vector<ShownMessage> shown_;
  std::optional<ShownMessage> unhandled_;
  std::function<void(Long)> sleepHook_;
};

}  // namespace vb
