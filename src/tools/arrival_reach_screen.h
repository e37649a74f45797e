#pragma once
// The screen shared by the reach-based arrival-time methods (uniform velocity and Kraven on
// Ttokraben, Rziha on Truciha): t1, the reach grid, the results t1, t2, t and the total length,
// the print panel and the navigation of the frame.
#include "platform/forms/vbforms.h"
#include "tools/arrival_frame.h"
#include "tools/arrival_reach_grid.h"
#include "calc/arrival_reach_methods.h"
#include "tools/print_panel_form.h"

namespace tools {

class ArrivalReachScreen : public ArrivalScreenForm {
 public:
  // hintName, orientationName: the names of the t1 hint and the paper orientation label.
  ArrivalReachScreen(const char* formName, const char* hintName, const char* orientationName, bool rziha);

  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::Label Label2{*this, "Label2"};
  vb::TextBox Text1{*this, "Text1"};
  vb::Label Hint;
  vb::Label Label3{*this, "Label3"};
  vb::Label Label27{*this, "Label27"};
  vb::Label Label28{*this, "Label28"};
  vb::Label Label29{*this, "Label29"};
  vb::Label Label6{*this, "Label6"};  // the basin kind column (Rziha)
  vb::FlexGrid fa{*this, "fa"};
  vb::TextBox Text{*this, "Text"};
  vb::CommandButton Command8{*this, "Command8"};
  vb::CommandButton Command9{*this, "Command9"};
  vb::CommandButton Command10{*this, "Command10"};
  vb::Label Label5{*this, "Label5"};
  vb::Label Label10{*this, "Label10"};
  vb::Label Label12{*this, "Label12"};
  vb::Label Label13{*this, "Label13"};
  vb::Label Label14{*this, "Label14"};
  vb::Label Label17{*this, "Label17"};
  vb::Label Label15{*this, "Label15"};
  vb::Label Label18{*this, "Label18"};
  vb::Label Label16{*this, "Label16"};
  vb::Label Label19{*this, "Label19"};
  vb::CommandButton Command2{*this, "Command2"};
  // Print panel, then the foot row.
  vb::TextBox Text4{Frame14, "Text4"};
  TailPlace tailPlace_{*this, Text4};
  vb::Label& Orientation = paperLabel;
  vb::MenuArray mniED{"mniED"};

  // The display routine: mode 1 fills the grid, calculates and blanks the rows after the count;
  // another mode recounts and fills.
  void Display(vb::Single mode);
  // The method's calculation with its result display; tellEmpty: a reach left empty before the
  // count is told too. True when it completed.
  bool Calculate(bool tellEmpty);
  // "計算実行".
  void CalculateButton();
  void InsertDelete(vb::Integer insert, vb::Integer remove) { grid_.InsertDelete(insert, remove); }
  ArrivalReachGrid& Grid() { return grid_; }

 protected:
  void Form_Load() override;
  vb::Integer Method() const;
  // Titles and headings of the method.
  virtual void ShowMethodTexts() = 0;
  // The message when no reach is complete.
  virtual const char* NoReachMessage() const = 0;

 private:
  // The checks of t1 and of the count, then the calculation; tellEmpty as in Calculate.
  bool CalculateChecked(bool tellEmpty);
  void ShowNoResult();
  void TellStop(const calc::ReachRun& run);

  bool rziha_;
  bool loading_ = false;
  ArrivalReachGrid grid_;
};

}  // namespace tools
