#pragma once
// The menu of the single calculations: one button per calculation, the summary of their latest
// results, and the preview of the report of the calculation last run with its print, page copy,
// PDF and paper-orientation buttons.
#include "platform/forms/vbforms.h"
#include "platform/printer/printer_control.h"
#include "print/report_chapters.h"

namespace tools {

class ZSonotaKeisanForm : public vb::Form {
 public:
  ZSonotaKeisanForm();

  // First row of calculation buttons.
  vb::CommandButton Command8{*this, "Command8"};
  vb::CommandButton Command9{*this, "Command9"};
  vb::CommandButton Command10{*this, "Command10"};
  vb::CommandButton Command11{*this, "Command11"};
  vb::CommandButton Command14{*this, "Command14"};
  vb::CommandButton Command4{*this, "Command4"};
  vb::CommandButton Command16{*this, "Command16"};
  vb::CommandButton Command17{*this, "Command17"};
  vb::CommandButton Command3{*this, "Command3"};
  // Second row.
  vb::ControlArray<vb::CommandButton> Command12{"Command12"};
  vb::CommandButton Command13{*this, "Command13"};
  vb::CommandButton Command2{*this, "Command2"};
  vb::CommandButton Command21{*this, "Command21"};
  // Summary of the latest results.
  vb::ControlArray<vb::Label> Label11{"Label11"};
  vb::PictureBox Picture1{*this, "Picture1"};
  // Preview area.
  vb::Frame Frame3{*this, "Frame3"};
  vb::Frame Frame15{Frame3, "Frame15"};
  vb::OptionButton Option21{Frame15, "Option21"};
  vb::OptionButton Option22{Frame15, "Option22"};
  vb::CommandButton Command1{Frame3, "Command1"};
  vb::CommandButton CopyPage{Frame3, "CopyPage"};
  vb::CommandButton PrintPage{Frame3, "PrintPage"};
  vb::CommandButton Ok{Frame3, "Ok"};
  vb::ProgressBar Progress1{Frame3, "Progress1"};
  vb::PrinterControl Printer2{Frame3, "Printer2"};
  vb::Label Label35{Frame3, "Label35"};
  vb::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  // Fills the summary and hands results over to the current pond.
  void ICALMM();
  // Builds the preview of the report of CalcGroupKind on Printer2.
  void Printerprintm();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(vb::Integer& Cancel, vb::Integer UnloadMode) override;
  void Form_Unload(vb::Integer& Cancel) override;

 private:
  void OpenCalculation(vb::Integer context, vb::Integer kind, vb::Integer subKind, const vb::String& screen);
  void Option21_Click();
  void Option22_Click();
  void Orientation_MouseUp();
  void Command1_Click();
  void Ok_Click();
  void Command21_Click();
  void Close();

  print::ReportCaption caption35_;
};
inline vb::FormRef<ZSonotaKeisanForm> ZSonotaKeisan;

// 1 once any calculation button of the menu was used in this run.
extern vb::Integer ToolOpened;

// The PDF file proposed for a data file: the path with the name's extension replaced by "pdf";
// "pdf" alone without a path or without a "." in the name.
vb::String ProposedSummaryPdfName(const vb::String& dataFilePath);

}  // namespace tools
