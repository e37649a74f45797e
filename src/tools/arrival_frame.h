#pragma once
// What every flood arrival time screen shares: the caller mode (a pond's catchment screen, the
// single-calculations menu, or neither), the road back, the print option and its panel, the
// activation that recalculates, the leaving forward with its print request, the hand-over of t
// and the record "Time.$dt". A method screen owns one ArrivalScreenFrame and calls its steps.
#include <functional>
#include <initializer_list>

#include "platform/forms/vbforms.h"
#include "print/forms/print_settings_panel.h"
#include "tools/print_panel_form.h"
#include "tools/print_panel_layout.h"
#include "ui/common/navigation_buttons.h"

namespace tools {

enum class ArrivalCaller { Catchment, Menu, Plain };
// ToolCallerCode 3 first, then CalcContext 5.
ArrivalCaller ArrivalCallerMode();
// The catchment screen the tool returns to: RRLryuiki, Modelinput or ModelinputUsui.
const char* ArrivalCatchmentScreen();
// The screen of a method (1-5); "" for none.
const char* ArrivalMethodScreen(vb::Integer method);
// Opens a screen of the tool's road by name (modal).
void ShowArrivalScreen(const vb::String& name);
// The preview "KPrinter" of print group `kind` (sub-kind 0), the caller's group given back however
// it closed; chain: a pond's chain, whose group waits in SavedCalcGroupKind/SubKind meanwhile.
void ShowPreviewInGroup(vb::Integer kind, bool chain);

// An accepted input change: the result in memory no longer belongs to the inputs.
void MarkArrivalResultStale();
// Stores an input or a choice; a value other than the one before marks the result stale.
template <class T>
void StoreArrivalInput(T& slot, T value) {
  if (slot != value) MarkArrivalResultStale();
  slot = value;
}
// A calculation that did not complete: no t is left to hand over, summarise or print.
void DropArrivalResult();
// A completed calculation with t (minutes): LastArrivalTime, the record "Time.$dt" (a failed
// write is told, the result stays), SkipNextRefresh and the result current.
void CompleteArrivalCalculation(vb::Single minutes);

// The inflow time field t1 of the reach screens: mask "##0", 0 ≦ t1 < 100, stored only when it
// is taken; Enter with an accepted value moves to `next`. `changed` runs after every store.
void WireInflowMinutesField(vb::TextBox& box, vb::Control& next, std::function<void()> changed);
// The refusal of t1.
void RefuseInflowMinutes();
inline constexpr const char* kInflowMinutesMessage = "流入時間は\r\n正の整数で100より小さい数値を入力のこと";

class ArrivalScreenFrame {
 public:
  struct Controls {
    vb::Form* form = nullptr;
    vb::CommandButton* next = nullptr;      // Command21
    vb::CommandButton* previous = nullptr;  // Command20 "前画面"
    vb::CommandButton* menu = nullptr;      // Command4 "ﾒﾆｭｰ"
    vb::CommandButton* start = nullptr;     // Command1 "当初", never shown
    vb::CommandButton* calculate = nullptr; // Command2 "計算実行"
    vb::OptionButton* printOn = nullptr;    // Option1 "有"
    vb::OptionButton* printOff = nullptr;   // Option2 "無"
    vb::Control* previewGroup = nullptr;    // Frame13
    vb::Menu* editMenu = nullptr;
  };
  struct Hooks {
    // The screen's "計算実行" exactly as a click (checks and messages included).
    std::function<void()> calculateButton;
    // Before leaving forward with no current result: the checked calculation, a refusal told;
    // true when a current result stands.
    std::function<bool()> calculateForLeave;
    // An edit still open in a grid goes into its cell before any button acts.
    std::function<void()> commitEdit;
    bool calculateOnActivate = true;
  };

  // In the screen's constructor, after its controls exist: the print panel and the navigation.
  void Attach(const Controls& controls, Hooks hooks);
  // Opening, first steps: centre, icon, hidden edit menu and preview group, caption and buttons.
  void LoadFrame();
  // Opening, last steps: the print option (applied as a click) and the print-settings panel.
  void LoadPrintPanel();
  // Each activation: height, centre and, unless the screen says otherwise, "計算実行".
  void Activate();

  void Next();
  void Previous();
  void Menu();

 private:
  void ShowPrintCaptions(bool printing);
  Controls c_;
  Hooks hooks_;
  print::PrintSettingsPanel panel_;
};

// The controls the frame works on, by the names every method screen gives them.
template <class F>
ArrivalScreenFrame::Controls ArrivalFrameControls(F& f) {
  ArrivalScreenFrame::Controls c;
  c.form = &f;
  c.next = &f.Command21;
  c.previous = &f.Command20;
  c.menu = &f.Command4;
  c.start = &f.Command1;
  c.calculate = &f.Command2;
  c.printOn = &f.Option1;
  c.printOff = &f.Option2;
  c.previewGroup = &f.Frame13;
  c.editMenu = &f.mnuEdit;
  return c;
}

// One choice of a row: its caption, and its left and width in the row's frame.
struct ArrivalChoice {
  vb::OptionButton& option;
  const char* caption;
  vb::Single left, width;
};
// A row of choices in a frame without border, the frame at left and top with the given width.
void PlaceArrivalChoices(vb::Frame& frame, vb::Single left, vb::Single top, vb::Single width,
                         std::initializer_list<ArrivalChoice> choices);


// A method screen: the caption, the fixed border and the client area of every method screen, the
// frame, which each activation calls, and the print panel and foot row that the screen places by
// a TailPlace.
class ArrivalScreenForm : public UsualNamesPrintPanelForm, public ui::FootButtons {
 public:
  vb::Label Label21{*this, "Label21"};  // "計算結果の印刷"
  vb::TextBox Text3{Frame15, "Text3"};
  vb::OptionButton& Option1 = printOn;
  vb::OptionButton& Option2 = printOff;
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};

 protected:
  ArrivalScreenForm(const char* name, vb::Single clientWidth, const PrintPanelNames& names);
  void Form_Activate() override;

  // A member of the screen after its own controls: Label21, the print panel with Text3 and the
  // screen's box in Frame14, then the foot row from "次画面" to "当初".
  struct TailPlace : PanelPlace {
    TailPlace(ArrivalScreenForm& f, vb::TextBox& startPage)
        : PanelPlace(f, f.Text3, startPage, {&f.Label21}, {&f.Command21, &f.Command20, &f.Command4, &f.Command1}) {}
  };

  ArrivalScreenFrame frame_;
};

// The print panel of the formula screens (PWRI, Kadoya) with its print option row at `top`, and
// their foot row from `navLeft`.
template <class F>
void LayOutFormulaPrintPanel(F& f, vb::Single top, vb::Single navLeft) {
  PlacePrintPanel(f, f.Label21,
                  {{240, top + 60}, {1920, top}, {240, top + 480}, {240, top + 1440}, {1920, top + 1380},
                   {3960, top + 1260}, {5040, top + 1260}, {240, top + 2220}, {1920, top + 2160}, {3960, top + 2040}});
  // "戻る" stands leftmost, "当初" rightmost.
  ui::PlaceFootRow(f.Command1, f.Command4, f.Command20, f.Command21, "前画面", "戻る",
                   {navLeft + 3 * 1620, 8520, 1500, 480, -1620});
  f.Command21.SetStyle(vb::vbButtonGraphical);
}

}  // namespace tools
