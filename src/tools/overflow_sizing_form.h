#pragma once
// The frame the spillway screen and the overflow weir screen share: the intensity formula and its
// three forms, the catchment, the structure, the crest frame with its diagram, the table and H-L
// figure of the sizing, the print panel and the leaving buttons. The twins differ in the overflow
// law, in the labels they fill and in the spillway's choice of a drainage tower.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/vbforms.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "print/forms/print_settings_panel.h"
#include "calc/spillway_sizing.h"
#include "tools/print_panel_form.h"

namespace tools {

class OverflowSizingForm : public PrintPanelForm {
 public:
  // The sizing with its displays; false when it stopped (its message shown).
  bool Hbakikeisan();
  // The diagram labels of the adopted row; nothing outside the table's rows.
  void Hhyoji();

  vb::Label Label3{*this, "Label3"};
  vb::ControlArray<vb::Label> Label2{"Label2"};
  // Intensity formula kind.
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option30{Frame1, "Option30"};
  vb::OptionButton Option31{Frame1, "Option31"};
  vb::OptionButton Option32{Frame1, "Option32"};
  vb::Label Label70{Frame1, "Label70"};
  vb::Label Label71{Frame1, "Label71"};
  vb::Label Label72{Frame1, "Label72"};
  // Catchment.
  vb::Label Label4{*this, "Label4"};
  vb::TextBox Text1{*this, "Text1"};
  vb::Label Label13{*this, "Label13"};
  vb::Label Label6{*this, "Label6"};
  vb::TextBox Text6{*this, "Text6"};
  vb::Label Label7{*this, "Label7"};
  vb::TextBox Text7{*this, "Text7"};
  vb::Label Label9{*this, "Label9"};
  // Design rainfall.
  vb::Frame Frame3{*this, "Frame3"};
  vb::Label Label14{Frame3, "Label14"};
  vb::TextBox Text15{Frame3, "Text15"};
  vb::Label Label15{Frame3, "Label15"};
  vb::TextBox Text16{Frame3, "Text16"};
  vb::Label Label16{Frame3, "Label16"};
  // Intensity formula row.
  vb::Label Label24{*this, "Label24"};
  vb::Label Label25{*this, "Label25"};
  vb::Line Line12{*this, "Line12"};
  vb::Label Label28{*this, "Label28"};
  vb::Label Label26{*this, "Label26"};
  vb::Label Label27{*this, "Label27"};
  vb::TextBox Text2{*this, "Text2"};
  vb::Line Line14{*this, "Line14"};
  vb::Label Label40{*this, "Label40"};
  vb::TextBox Text4{*this, "Text4"};
  vb::Line Line13{*this, "Line13"};
  vb::TextBox Text5{*this, "Text5"};
  vb::Label Label41{*this, "Label41"};
  vb::TextBox Text3{*this, "Text3"};
  vb::Label Label34{*this, "Label34"};
  // Structure.
  vb::Label Label17{*this, "Label17"};
  vb::TextBox Text8{*this, "Text8"};
  vb::Label Label18{*this, "Label18"};
  vb::Label Label19{*this, "Label19"};
  vb::TextBox Text9{*this, "Text9"};
  vb::Label Label29{*this, "Label29"};
  vb::Label Label30{*this, "Label30"};
  vb::TextBox Text19{*this, "Text19"};
  vb::Label Label31{*this, "Label31"};
  // Crest frame of the general spillway and the weir.
  vb::Frame Frame9{*this, "Frame9"};
  vb::Label Label32{Frame9, "Label32"};
  vb::TextBox Text10{Frame9, "Text10"};
  vb::Label Label33{Frame9, "Label33"};
  vb::TextBox Text11{Frame9, "Text11"};
  vb::Label Label35{Frame9, "Label35"};
  vb::Label Label36{Frame9, "Label36"};
  vb::Label Label10{Frame9, "Label10"};
  vb::Label Label37{Frame9, "Label37"};
  vb::Label Label8{Frame9, "Label8"};
  vb::Label Label38{Frame9, "Label38"};
  vb::Label Label12{Frame9, "Label12"};
  vb::Label Label39{Frame9, "Label39"};
  vb::Label Label11{Frame9, "Label11"};
  // Diagram of the adopted row.
  vb::Frame Frame8{*this, "Frame8"};
  vb::Label Label42{Frame8, "Label42"};
  vb::Label Label22{Frame8, "Label22"};
  vb::Label Label43{Frame8, "Label43"};
  vb::Label Label44{Frame8, "Label44"};
  vb::Label Label47{Frame8, "Label47"};
  vb::Label Label48{Frame8, "Label48"};
  vb::Label Label21{Frame8, "Label21"};
  vb::Label Label23{Frame8, "Label23"};
  vb::Label Label20{Frame8, "Label20"};
  vb::Line Line1{Frame8, "Line1"};
  vb::Line Line2{Frame8, "Line2"};
  vb::Line Line3{Frame8, "Line3"};
  vb::Line Line4{Frame8, "Line4"};
  // Results.
  vb::CommandButton Command1{*this, "Command1"};
  vb::CommandButton Command2{*this, "Command2"};
  vb::CommandButton Command3{*this, "Command3"};
  vb::FlexGrid fb{*this, "fb"};
  vb::PictureBox Picture3{*this, "Picture3"};
  vb::Label Label50{*this, "Label50"};
  vb::TextBox Text12{*this, "Text12"};
  vb::Label Label61{*this, "Label61"};
  vb::Label Label51{*this, "Label51"};
  // Print panel.
  vb::Label Label52{*this, "Label52"};
  vb::TextBox Text13{Frame15, "Text13"};
  vb::TextBox Text14{Frame14, "Text14"};
  PanelPlace panelPlace_{*this, Text13, Text14};
  vb::Frame& Frame4 = printFrame;
  vb::OptionButton& Option3 = printOn;
  vb::OptionButton& Option4 = printOff;
  vb::Frame& Frame5 = printerFrame;
  vb::Label& Label55 = pageNumbersLabel;
  vb::Frame& Frame6 = pageFrame;
  vb::Label& Label56 = paperLabel;
  vb::Frame& Frame11 = paperFrame;
  vb::OptionButton& Option9 = portrait;
  vb::OptionButton& Option10 = landscape;
  vb::OptionButton& Option11 = previewOn;
  vb::OptionButton& Option12 = previewOff;
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command21{*this, "Command21"};

  // The adopted head, margin and water level of the diagram, to 0.01.
  vb::Single H2 = 0, S2 = 0, W2 = 0;

 protected:
  struct Twin {
    const char* name;
    const char* caption;
    const char* title;
    vb::Integer context;  // CalcContext of the menu's button
    calc::OverflowLaw law;
    vb::Single coefficientDefault;
  };
  explicit OverflowSizingForm(const Twin& twin);
  // The controls of the twin are in place: the shared handlers and the print panel.
  void Attach();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(vb::Integer& Cancel) override;

  // What the twins do differently.
  virtual void ShowSizingLabels(vb::Single length, vb::Single level, vb::Single head, vb::Single margin) = 0;
  virtual void ShowDiagramLabels(const calc::AdoptedSection& a) = 0;
  virtual vb::Control& AfterFlowMultiplier() = 0;
  virtual vb::Control& AfterIntensityKind() = 0;
  virtual bool TowerShown() const { return false; }
  // The twin's controls in the tab order: after the formula kinds, and after the crest fields.
  virtual std::vector<vb::Control*> TabAfterKinds() { return {}; }
  virtual std::vector<vb::Control*> TabAfterCrest() { return {}; }
  // The twin's own steps of the load (spillway type) and its own fields.
  virtual void LoadTwin() {}
  // The twin's own result labels beyond those of the shared frame.
  virtual std::vector<vb::Label*> TwinResultLabels() { return {}; }

  // A numeric field: shown under its mask, read by its leading number, stored before it is tested.
  struct Field {
    vb::TextBox* box = nullptr;
    std::string mask;                     // empty: the b mask of the settings
    std::function<double()> value;
    std::function<void(double)> store;
    print::NumberRoom::Holds holds = print::NumberRoom::Holds::Double;  // an Integer rounds halves to even
    bool negative = true;                 // false: a negative number is refused as such
    std::function<bool(double)> accepted; // absent: every value passes
    const char* message = "";
    bool beep = true;
    bool marksStale = true;               // the value enters the sizing
    std::function<void()> entered;        // after an accepted Enter, before the focus moves
    std::function<vb::Control*()> next;
  };
  void WireField(Field f);
  // A value shown as its own type shows it (a Single its seven digits); "" is the mask of b.
  template <class T>
  void ShowValue(vb::TextBox& box, T value, const std::string& mask) {
    print::ShowFieldValue(box, value, ValueMask(mask));
  }
  static vb::String ValueMask(const std::string& mask);
  void ShowCrest(vb::TextBox& el, vb::TextBox& hwl);
  void MarkStale() { stale_ = true; }

  const Twin twin_;

 private:
  void WireFields();
  void ApplyIntensityLayout(int kind);
  void ShowTableView();
  void ShowFigureView();
  void Menu();
  void PrintButton();
  bool Recompute(bool evenWithMissingInput, calc::SpillwayStop& stop);
  // A stopped sizing shows no figure of an earlier case.
  void ClearResults();

  print::PrintSettingsPanel panel_;
  // An input changed since the last completed sizing: the results on the screen are not those of
  // the inputs shown.
  bool stale_ = false;
  calc::SpillwayStop lastStop_ = calc::SpillwayStop::None;
};

}  // namespace tools
