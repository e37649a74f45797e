#pragma once
// The design infiltration volume screen: the shape conversion factor K1 of the test facility,
// the clogging factor K2 and the factors K3-K5, α, HD and AP, QD in litres per hour and m³/s, and
// the print panel of the single calculations.
#include <functional>
#include <map>

#include "platform/forms/vbforms.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "print/forms/print_settings_panel.h"
#include "tools/print_panel_form.h"

namespace tools {

// The annual rainfall Ro (m/year) as its field and the report show it.
inline constexpr const char* kAnnualRainfallMask = "####0.000";

class SsintoryoForm : public PrintPanelForm {
 public:
  SsintoryoForm();

  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::Label Label2{*this, "Label2"};
  // K1.
  vb::Label Label4{*this, "Label4"};
  vb::Label Label51{*this, "Label51"};
  vb::Label Label40{*this, "Label40"};
  vb::Label Label3{*this, "Label3"};
  vb::Frame Frame2{*this, "Frame2"};
  vb::OptionButton Option3{Frame2, "Option3"};
  vb::OptionButton Option4{Frame2, "Option4"};
  vb::Label Label5{*this, "Label5"};
  vb::Frame Frame5{*this, "Frame5"};
  vb::OptionButton Option7{Frame5, "Option7"};
  vb::OptionButton Option8{Frame5, "Option8"};
  vb::Label Label6{*this, "Label6"};
  vb::Frame Frame6{*this, "Frame6"};
  vb::OptionButton Option9{Frame6, "Option9"};
  vb::OptionButton Option10{Frame6, "Option10"};
  vb::Frame Frame8{*this, "Frame8"};
  vb::Label Label18{Frame8, "Label18"};
  vb::Label Label42{Frame8, "Label42"};
  vb::Line Line4{Frame8, "Line4"};
  vb::Label Label41{Frame8, "Label41"};
  vb::Label Label43{Frame8, "Label43"};
  vb::Label Label44{Frame8, "Label44"};
  vb::Label Label45{*this, "Label45"};
  vb::TextBox Text17{*this, "Text17"};
  vb::Label Label7{*this, "Label7"};
  vb::Label Label46{*this, "Label46"};
  vb::Label Label8{*this, "Label8"};
  vb::TextBox Text2{*this, "Text2"};
  vb::Label Label9{*this, "Label9"};
  vb::TextBox Text3{*this, "Text3"};
  // K2.
  vb::Label Label11{*this, "Label11"};
  vb::Label Label49{*this, "Label49"};
  vb::Label Label14{*this, "Label14"};
  vb::Label Label48{*this, "Label48"};
  vb::Label Label15{*this, "Label15"};
  vb::Label Label60{*this, "Label60"};
  vb::TextBox Text5{*this, "Text5"};
  vb::Label Label16{*this, "Label16"};
  vb::TextBox Text6{*this, "Text6"};
  vb::Label Label17{*this, "Label17"};
  vb::TextBox Text7{*this, "Text7"};
  vb::Label Label19{*this, "Label19"};
  vb::TextBox Text8{*this, "Text8"};
  vb::Label Label20{*this, "Label20"};
  vb::TextBox Text9{*this, "Text9"};
  vb::Label Label24{*this, "Label24"};
  vb::TextBox Text10{*this, "Text10"};
  vb::Label Label12{*this, "Label12"};
  vb::Label Label13{*this, "Label13"};
  vb::Label Label47{*this, "Label47"};
  vb::Label Label50{*this, "Label50"};
  vb::TextBox Text4{*this, "Text4"};
  vb::Label Label35{*this, "Label35"};
  vb::TextBox Text18{*this, "Text18"};
  // K3-K5, α, a15, HD, AP.
  vb::Label Label25{*this, "Label25"};
  vb::TextBox Text11{*this, "Text11"};
  vb::Label Label26{*this, "Label26"};
  vb::TextBox Text12{*this, "Text12"};
  vb::Label Label27{*this, "Label27"};
  vb::TextBox Text13{*this, "Text13"};
  vb::Label Label28{*this, "Label28"};
  vb::TextBox Text14{*this, "Text14"};
  vb::Label Label23{*this, "Label23"};
  vb::Label Label29{*this, "Label29"};
  vb::Label Label30{*this, "Label30"};
  vb::TextBox Text15{*this, "Text15"};
  vb::Label Label31{*this, "Label31"};
  vb::TextBox Text16{*this, "Text16"};
  // Result.
  vb::Label Label39{*this, "Label39"};
  vb::Label Label22{*this, "Label22"};
  vb::Label Label22Exponent{*this, "Label22Exponent"};  // the 3 of 10³
  vb::Label Label32{*this, "Label32"};
  vb::Label Label33{*this, "Label33"};
  vb::Label Label37{*this, "Label37"};
  vb::Label Label34{*this, "Label34"};
  vb::Label Label38{*this, "Label38"};
  vb::Label Label56{*this, "Label56"};
  // Print panel.
  vb::ControlArray<vb::Label> Label21{"Label21"};
  vb::TextBox Text1{Frame15, "Text1"};
  vb::TextBox Text19{Frame14, "Text19"};
  PanelPlace panelPlace_{*this, Text1, Text19};
  vb::OptionButton& Option1 = printOn;
  vb::OptionButton& Option2 = printOff;
  vb::OptionButton& Option11 = portrait;
  vb::OptionButton& Option12 = landscape;
  vb::OptionButton& Option13 = previewOn;
  vb::OptionButton& Option14 = previewOff;
  // Buttons.
  vb::CommandButton Command2{*this, "Command2"};
  vb::CommandButton Command1{*this, "Command1"};
  vb::CommandButton Command4{*this, "Command4"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command21{*this, "Command21"};
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};

  // The whole calculation with its displays and messages; true when it completed.
  bool Ssintoryokeisan();
  // X, y and K2 again after a clogging input.
  void Ssintoryokei2();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 public:
  // How a field's variable takes a value (false: it does not fit), and what it holds.
  struct Store {
    std::function<bool(double)> put;
    print::NumberRoom::Holds holds;
  };

 private:
  struct Field {
    vb::TextBox* box = nullptr;
    const char* mask = "";
    std::function<double()> value;
    std::function<bool(double)> store;  // false: the value does not fit the variable
    print::NumberRoom::Holds holds = print::NumberRoom::Holds::Double;
    const char* message = "";
    const char* leaveMessage = nullptr;  // nullptr: the Enter message
    bool beep = true;
    bool zeroAccepted = false;           // Enter accepts 0 (the typed K2)
    bool shapeSize = false;              // a size of one facility shape only
    std::function<void()> step;
    std::function<vb::Control*()> next;
  };
  static Field MakeField(vb::TextBox* box, const char* mask, std::function<double()> value, Store store,
                         const char* message, const char* leaveMessage = nullptr, bool beep = true);
  void WireField(Field f);
  void WireFields();
  void WireOptions();
  // A value shown as its own type shows it (a Single its seven digits).
  template <class T>
  void Put(vb::TextBox& box, T value, const char* mask) {
    print::ShowFieldValue(box, value, mask);
    shown_[&box] = box.Text();
  }
  // A field's value as its room shows it.
  void Put(vb::TextBox& box, double value, const print::NumberRoom& room);
  bool Edited(const vb::TextBox& box) const;
  void ShowK1Controls();
  void CylinderK1Steps(bool compute);
  void ShowTrenchWidth();
  void ShowCylinderChoices(bool compute);
  void ShowK1(bool cylinder);
  void ShowCloggingFields();
  void ShowTypedK2();
  void ShowComputedY();
  void ShowQD();
  void PrintCaptions();
  void Next();
  void Previous();
  void Menu();

  print::PrintSettingsPanel panel_;
  std::map<const vb::TextBox*, vb::String> shown_;
  // The calculation of the load keeps its message until the screen is shown, so that the message
  // stands over this screen and not over the one below.
  bool loadingCalc_ = false;
  const char* loadMessage_ = nullptr;
  bool loadBeep_ = false;
};
inline vb::FormRef<SsintoryoForm> Ssintoryo;

}  // namespace tools
