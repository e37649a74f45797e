#pragma once
// The print/preview control as a control on a form (the screens' Printer1, Printer2, ...): the
// PrintPreview widget hosted by the control base, so that it moves, shows and hides like the
// other controls. Reports draw on Target(); the members the screens use are forwarded.
#include "platform/forms/control.h"
#include "platform/printer/print_preview.h"

namespace vb {

class PrinterControl : public Control {
 public:
  PrinterControl(Container& container, const String& name);

  printer::PrintPreview& Preview() const { return *preview_; }
  pagemodel::PrintTarget& Target() const { return preview_->Target(); }
  const pagemodel::Document& Doc() const { return preview_->Doc(); }

  // Preview on: the document stays on the control. Off: EndDoc prints it straight away.
  void SetPreview(bool on) { preview_->SetPreview(on); }
  bool PreviewOn() const { return preview_->Preview(); }
  // 3 start, 6 end, 7 discard, 8 print the page shown, 10 copy it, 11 print every page.
  printer::OutputResult Action(Integer code) { return preview_->Action(code); }
  Integer PageCount() const { return static_cast<Integer>(preview_->PageCount()); }
  Integer PreviewPage() const { return static_cast<Integer>(preview_->PreviewPage()); }
  void SetPreviewPage(Integer page) { preview_->SetPreviewPage(page); }
  Integer Zoom() const { return static_cast<Integer>(preview_->Zoom()); }
  void SetZoom(Integer percent) { preview_->SetZoom(percent); }
  // 0 no navigation bar, 1-2 a bar, 3-4 a bar with a print button.
  void SetNavBar(Integer setting) { preview_->SetNavigationBar(setting); }
  // Setting the document file name saves the document there (false when it cannot be written).
  bool SetFileName(const String& path) { return preview_->SetFileName(path); }
  const String& FileName() const { return preview_->FileName(); }

 private:
  printer::PrintPreview* preview_;
};

}  // namespace vb
