#pragma once
// The inlet orifice section screen: HHL, HL, Qc, C1 and the shape of the opening, the required
// area and size, the record "Orifis.$dt" and the print of the result. Opened from the outlet
// facility screens (ToolCallerCode 4), to which it returns with the size, or from the menu of the
// single calculations (CalcContext 6).

#include "platform/forms/vbforms.h"
#include "print/forms/print_settings_panel.h"
#include "calc/inlet_orifice_section.h"
#include "tools/print_panel_form.h"

namespace tools {

class OorfisForm : public UsualNamesPrintPanelForm {
 public:
  OorfisForm();

  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::Label Label18{*this, "Label18"};
  vb::Label Label7{*this, "Label7"};
  vb::TextBox Text1{*this, "Text1"};
  vb::Label Label8{*this, "Label8"};
  vb::TextBox Text2{*this, "Text2"};
  vb::Label Label9{*this, "Label9"};
  vb::Label Label60{*this, "Label60"};
  vb::TextBox Text3{*this, "Text3"};
  vb::Label Label10{*this, "Label10"};
  vb::TextBox Text4{*this, "Text4"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::Label Label12{*this, "Label12"};
  vb::TextBox Text5{*this, "Text5"};
  vb::Label Label6{*this, "Label6"};
  vb::TextBox Text6{*this, "Text6"};
  vb::CommandButton Command2{*this, "Command2"};
  // The formula Ao = Qc / (C1·√(2·g·HO)) and its legend.
  vb::Label Label29{*this, "Label29"};
  vb::Label Label27{*this, "Label27"};
  vb::Label Label26{*this, "Label26"};
  vb::Label Label28{*this, "Label28"};
  vb::Line Line1{*this, "Line1"};
  vb::Line Line2{*this, "Line2"};
  vb::Line Line3{*this, "Line3"};
  vb::Line Line4{*this, "Line4"};
  vb::ControlArray<vb::Label> Label2{"Label2"};
  vb::Label Label56{*this, "Label56"};
  vb::Label Label57{*this, "Label57"};
  // The sketch of the pond, its levels and the inlet.
  vb::Line Line10{*this, "Line10"};
  vb::Line Line11{*this, "Line11"};
  vb::Line Line12{*this, "Line12"};
  vb::Line Line13{*this, "Line13"};
  vb::Line Line14{*this, "Line14"};
  vb::Line Line15{*this, "Line15"};
  vb::Line Line42{*this, "Line42"};
  vb::Shape Shape2{*this, "Shape2"};
  vb::Shape Shape3{*this, "Shape3"};
  vb::Label Label14{*this, "Label14"};
  vb::Label Label11{*this, "Label11"};
  vb::Label Label13{*this, "Label13"};
  vb::Label Label15{*this, "Label15"};
  vb::Label Label16{*this, "Label16"};
  vb::Label Label17{*this, "Label17"};
  // Results.
  vb::Label Label22{*this, "Label22"};
  vb::Label Label23{*this, "Label23"};
  vb::ControlArray<vb::Label> Label19{"Label19"};
  vb::Label Label5{*this, "Label5"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label3{*this, "Label3"};
  // Print panel.
  vb::ControlArray<vb::Label> Label21{"Label21"};
  vb::TextBox Text7{Frame15, "Text7"};
  vb::TextBox Text8{Frame14, "Text8"};
  PanelPlace panelPlace_{*this, Text7, Text8};
  vb::OptionButton& Option3 = printOn;
  vb::OptionButton& Option4 = printOff;
  vb::CommandButton Command21{*this, "Command21"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};

  // The calculation with its result labels and messages; true when it completed.
  bool Oorfiskeisan();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  struct Field;
  void WireField(const Field& f);
  void WireFields();
  void WireOptions();
  void Put(vb::TextBox& box, double value, const char* mask);
  void ShowShapeLayout();
  void LayOutButtons();
  bool FacilityMode() const;
  bool Printable() const;
  // A result still to compute is computed first; false when the calculation refused the inputs.
  bool ResultCurrent();
  void LeaveWithoutSaving();
  void SaveAndLeave();
  void ReturnToFacilityScreen();

  // Measures the label texts, so that each unit superscript stands over the gap its caption leaves.

  // The inputs with the results they gave, as loaded or as last computed without a refusal: an
  // exit after a refused calculation goes back to them, so that no refused input leaves the screen
  // and the screen never holds the user back.
  struct Accepted {
    vb::Integer shape = 0;
    vb::Double ratioHeight = 0, ratioWidth = 0, allowableQ = 0, c1 = 0, sill = 0, hwl = 0;
    vb::Double areaFirstUnrounded = 0, areaFirst = 0, heightFirst = 0, widthFirst = 0;
    vb::Double areaUnrounded = 0, area = 0, height = 0, width = 0;
    vb::Integer executed = 0;
  };
  void KeepAccepted();
  // After a refused calculation, the accepted inputs and results again; false when there was none.
  bool WithdrawRefused();

  print::PrintSettingsPanel panel_;
  calc::OrificeStop lastStop_ = calc::OrificeStop::None;
  Accepted accepted_;
};
inline vb::FormRef<OorfisForm> Oorfis;

}  // namespace tools
