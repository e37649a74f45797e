#pragma once
// The print and preview window: builds the report of the active calculation group on its print
// control, shows it page by page with a chapter index, and prints all pages, the page shown,
// copies it or saves the document as PDF. With direct printing the build goes to the printer and
// the window closes itself.
#include "platform/forms/vbforms.h"
#include "platform/printer/printer_control.h"
#include "print/report_chapters.h"

namespace print {

class KPrinterForm : public vb::Form {
 public:
  KPrinterForm();

  vb::Frame Frame3{*this, "Frame3"};
  vb::CommandButton Command1{Frame3, "Command1"};
  vb::CommandButton CopyPage{Frame3, "CopyPage"};
  vb::CommandButton PrintPage{Frame3, "PrintPage"};
  vb::CommandButton Ok{Frame3, "Ok"};
  vb::CommandButton Cancel{Frame3, "Cancel"};
  vb::Frame Frame2{Frame3, "Frame2"};
  vb::ControlArray<vb::Label> Label3{"Label3"};
  vb::Frame Frame15{Frame3, "Frame15"};
  vb::OptionButton Option21{Frame15, "Option21"};
  vb::OptionButton Option22{Frame15, "Option22"};
  vb::Frame Frame6{Frame3, "Frame6"};
  vb::OptionButton Option2{Frame6, "Option2"};
  vb::OptionButton Option3{Frame6, "Option3"};
  vb::Frame Frame7{Frame3, "Frame7"};
  vb::Label Label1{Frame7, "Label1"};
  vb::Label Label2{Frame7, "Label2"};
  vb::Label Label4{Frame7, "Label4"};
  vb::Label Label5{Frame7, "Label5"};
  vb::Label Label6{Frame7, "Label6"};
  vb::TextBox Text1{Frame7, "Text1"};
  vb::TextBox Text2{Frame7, "Text2"};
  vb::TextBox Text3{Frame7, "Text3"};
  vb::TextBox Text4{Frame7, "Text4"};
  vb::TextBox Text5{Frame7, "Text5"};
  vb::CommandButton Command2{Frame7, "Command2"};
  vb::Frame Frame1{Frame3, "Frame1"};
  vb::Label Label9{Frame1, "Label9"};
  vb::Label Label7{Frame1, "Label7"};
  vb::Label Label10{Frame1, "Label10"};
  vb::Label Label11{Frame1, "Label11"};
  vb::TextBox Text6{Frame1, "Text6"};
  vb::Label Label12{Frame1, "Label12"};
  vb::CommandButton Command3{Frame1, "Command3"};
  vb::PrinterControl Printer1{Frame3, "Printer1"};
  vb::ProgressBar Progress1{*this, "Progress1"};
  vb::CommonDialog CommonDialog1{*this, "CommonDialog1"};
  vb::Label Label35{*this, "Label35"};

  // Builds the whole document on Printer1.
  void Printerprint();
  // The caption object handed to the report dispatcher.
  ReportCaption caption35;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(vb::Integer& Cancel, vb::Integer UnloadMode) override;
  void Form_Unload(vb::Integer& Cancel) override;

 private:
  void Command1_Click();
  void Ok_Click();
  void Cancel_Click();
  void Label3_Click(vb::Integer Index);
  void Option21_Click();
  void Option22_Click();
  void Orientation_MouseUp();
  void Redisplay();
  void BuildReport();

  int firstActivation_ = 0;
};

inline vb::FormRef<KPrinterForm> KPrinter;

// The proposed PDF file of a data file: its name with the extension "pdf" in its folder.
vb::String ProposedPdfName(const vb::String& dataFileName);

// The footer text of the print control: "||%d" when the control numbers the pages itself.
vb::String PageFooterText();

// The shared page margins (mm) set and given to a target, without a page border.
void ApplyPageMargins(pagemodel::PrintTarget& target, vb::Single top, vb::Single bottom, vb::Single left,
                      vb::Single right);

// Applies the paper orientation (1 portrait, 2 landscape) to a target and the page counts;
// false when the device refused landscape (the orientation is then portrait).
bool ApplyPrintOrientation(pagemodel::PrintTarget& target, vb::Integer orientation);

// Where a preview's controls stand: left, top, width and height.
struct PreviewPlace {
  vb::Single left, top, width, height;
};
// The "Ａ４用紙" frame and in it "縦" and "横", each with its tool tip; the options are 255 high.
void PlacePaperChoice(vb::Frame& frame, vb::OptionButton& portrait, vb::OptionButton& landscape,
                      const PreviewPlace& framePlace, vb::Single portraitLeft, vb::Single landscapeLeft,
                      vb::Single optionTop, vb::Single optionWidth);
// The print buttons of a preview with their captions and tool tips: "PDF出力" (graphical), "頁コピー",
// the one-page print (captioned `pageCaption`) and "全印刷".
void PlacePreviewButtons(vb::CommandButton& pdf, vb::CommandButton& copyPage, vb::CommandButton& printPage,
                         vb::CommandButton& printAll, const char* pageCaption, const PreviewPlace (&places)[4]);

}  // namespace print
