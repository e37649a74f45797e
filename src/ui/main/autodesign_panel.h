#pragma once
// The automatic-design panel of the main window: the menu of the current pond (smallest lowest
// orifice, smallest pond, result of a given lowest orifice), its setting frames and entry fields,
// the run and the result frame. Its frames stand on the main window, among the window's own
// controls (one focus, one tab order); the window supplies what is its own through MainWindowHooks.
#include <array>
#include <functional>

#include "platform/forms/vbforms.h"
#include "platform/grid/flex_grid.h"
#include "platform/printer/printer_control.h"

namespace ui {

// What belongs to the main window: its drawing of result pages and graphs, its caption and page
// controls, and the controls the calculation command takes.
struct MainWindowHooks {
  std::function<void(vb::Integer mode)> printerprintm;  // 1 result page, 2 level-volume graph, 3 routing graph
  std::function<void()> resetPanelPreview;               // a fresh document on Printer3
  std::function<void()> tokushu;                          // window caption
  std::function<void()> refresh;
  std::function<void()> resultPageControls;  // Frame18/Frame1/Frame17/Ok of the result pages
  std::function<void()> focusEffectDiagramOption;
  std::function<void(bool)> setHydroCaseResetVisible;  // Command5
  std::function<void(vb::Single)> showTimeStep;        // Text2
  std::function<void(int)> setProgress;                // Progress1
  std::function<vb::Single()> previewBottom;           // Printer2.Top + Printer2.Height
};

class AutoDesignPanel {
  vb::Container& host_;  // first: the frames are made on it

 public:
  // The frames are made on the host: the main window, or a form of a test or of the guide's pictures.
  explicit AutoDesignPanel(vb::Container& host);
  AutoDesignPanel(const AutoDesignPanel&) = delete;
  AutoDesignPanel& operator=(const AutoDesignPanel&) = delete;

  MainWindowHooks hooks;

  // Frame2: the menu
  vb::Frame Frame2{host_, "Frame2"};
  vb::OptionButton Option2{Frame2, "Option2"};
  vb::OptionButton Option3{Frame2, "Option3"};
  vb::OptionButton Option4{Frame2, "Option4"};
  vb::OptionButton Option5{Frame2, "Option5"};
  vb::CommandButton Command2{Frame2, "Command2"};
  vb::CommandButton Command9{Frame2, "Command9"};
  vb::CommandButton Command11{Frame2, "Command11"};
  vb::CommandButton Command8{Frame2, "Command8"};
  vb::CommandButton Command4{Frame2, "Command4"};
  vb::CommandButton Command7{Frame2, "Command7"};
  // the orifice entry group
  vb::Label Label33{Frame2, "Label33"};
  vb::Label Label32{Frame2, "Label32"};
  vb::TextBox Text4{Frame2, "Text4"};
  vb::TextBox Text5{Frame2, "Text5"};
  vb::Label Label31{Frame2, "Label31"};
  vb::Label Label30{Frame2, "Label30"};
  vb::Label Label29{Frame2, "Label29"};
  vb::TextBox Text6{Frame2, "Text6"};
  vb::TextBox Text7{Frame2, "Text7"};
  vb::TextBox Text8{Frame2, "Text8"};
  vb::Shape Shape1{Frame2, "Shape1"};
  vb::Shape Shape3{Frame2, "Shape3"};
  vb::Line Line21{Frame2, "Line21"};
  // Frame3: the limits of the orifice search
  vb::Frame Frame3{host_, "Frame3"};
  vb::OptionButton Option6{Frame3, "Option6"};
  vb::OptionButton Option7{Frame3, "Option7"};
  vb::OptionButton Option8{Frame3, "Option8"};
  vb::CommandButton Command10{Frame3, "Command10"};
  // Frame4: the enlargement limit of the smallest pond
  vb::Frame Frame4{host_, "Frame4"};
  vb::Label Label54{Frame4, "Label54"};
  vb::ComboBox Combo3{Frame4, "Combo3"};
  vb::Label Label56{Frame4, "Label56"};
  vb::Label Label55{Frame4, "Label55"};
  vb::CommandButton Command12{Frame4, "Command12"};
  // Frame5: the results
  vb::Frame Frame5{host_, "Frame5"};
  vb::Label Label43{Frame5, "Label43"};
  vb::Label Label44{Frame5, "Label44"};
  vb::Label Label45{Frame5, "Label45"};
  vb::Label Label46{Frame5, "Label46"};
  vb::Label Label47{Frame5, "Label47"};
  vb::Label Label49{Frame5, "Label49"};
  vb::Label Label53{Frame5, "Label53"};
  vb::Label Label34{Frame5, "Label34"};
  vb::Label Label42{Frame5, "Label42"};
  vb::Label Label38{Frame5, "Label38"};
  vb::Label Label39{Frame5, "Label39"};
  vb::Label Label40{Frame5, "Label40"};
  vb::Label Label41{Frame5, "Label41"};
  vb::Label Label37{Frame5, "Label37"};
  vb::CommandButton Command3{Frame5, "Command3"};
  vb::FlexGrid fa{Frame5, "fa"};
  vb::FlexGrid fb{Frame5, "fb"};
  vb::PrinterControl Printer3{Frame5, "Printer3"};  // the panel's own preview of the pond's graphs

  // The main window's load: the panel's program-wide values, its list and options; every frame
  // hidden until the window shows the menu.
  void Load();

  // Public methods of the main window.
  void Jmenuno();
  void Frame2Set();
  void DISP3();
  void DISP4();
  void DISP5();
  void JidoLabelTF(const vb::String& flag);
  void JidoSet();
  void Icommand6OK(vb::Long& result);
  void Jidokeisan(vb::Integer unused);
  void Hdisp();
  void Hdisp2();
  void Command5_Click();  // the main window's hydrograph-case reset button

  vb::Integer SelectedAutoMenu = 0;
  // The twelve captions of the last run, per pond cell (stage, column 1 to 10).
  std::array<std::array<std::array<vb::String, 12>, 11>, 11> SavedResultCaptions{};

 private:
  void Option2_Click();
  void Option2_MouseUp();
  void CancelPondAutoResult();  // the pond back to its entered data, recomputed
  void Option3_Click();
  void Option4_Click();
  void Option5_Click();
  void Command2_Click();
  void Command3_Click();
  void Command7_Click();
  void Command8_Click();
  void Command4_Click();
  void Combo3_Click();
  // The lowest orifice of the pond as the frame names it: the entered one, or the working one the
  // searches route with.
  vb::String LowestOrificeText(vb::Integer s, vb::Integer c, bool working);
  void ShowPondSearchOrifice();
  void PrepareGrid(vb::FlexGrid& grid, vb::Long rows);
  void InstallCalcControls();
  std::array<vb::Label*, 12> ResultLabels();

  // The entry fields' convention.
  struct Field {
    vb::TextBox* box;
    const char* format;
    const char* message;
    vb::Control* next;
    std::function<vb::Single()> get;
    std::function<void(vb::Single)> set;
  };
  std::array<Field, 5> fields_;
  void WireField(Field& f);
  void FieldEnter(Field& f, vb::Integer& KeyCode);
  void FieldLostFocus(Field& f);
};

// The panel of the main window: the host attaches its panel and detaches it before it goes.
class AutoDesignRef {
 public:
  AutoDesignPanel& Get() const;  // error 91 without a panel
  AutoDesignPanel* operator->() const { return &Get(); }
  bool Loaded() const { return panel_ != nullptr; }
  void Attach(AutoDesignPanel& panel) { panel_ = &panel; }
  void Detach(const AutoDesignPanel& panel) {
    if (panel_ == &panel) panel_ = nullptr;
  }

 private:
  AutoDesignPanel* panel_ = nullptr;
};
inline AutoDesignRef AutoDesign;

// Results of the panel's run that were not saved yet (asked about before data are given up).
bool AutoDesignResultUnsaved();
void SetAutoDesignResultUnsaved(bool unsaved);

}  // namespace ui
