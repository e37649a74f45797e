#pragma once
// The print/preview control: reports draw on Target() in millimetres; after EndDoc the widget
// shows the document page by page at a zoom, prints all pages or the page shown, copies the page
// shown to the clipboard, saves the document as PDF and keeps it in its document file.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "platform/pagemodel/document_target.h"
#include "platform/printer/document_output.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace printer {

class PageView;

// The recorder behind the control: measures with the real fonts and accepts only installed
// printers as its device ("" selects the default printer).
class ControlTarget final : public pagemodel::DocumentTarget {
 public:
  ControlTarget();
  bool SetDevice(const std::string& name) override;
};

class PrintPreview : public QWidget {
  Q_OBJECT

 public:
  enum class ZoomMode { Percent, FitWidth, FitPage };

  explicit PrintPreview(QWidget* parent = nullptr);
  ~PrintPreview() override;

  pagemodel::PrintTarget& Target();
  pagemodel::DocumentTarget& DocTarget();
  const pagemodel::Document& Doc() const;
  int PageCount() const;

  // Preview true: the document stays on screen. False: EndDoc prints it straight away.
  void SetPreview(bool on) { preview_ = on; }
  bool Preview() const { return preview_; }

  // Page shown, 1-based (0 while the document is empty); a page out of range shows the nearest.
  int PreviewPage() const { return page_; }
  void SetPreviewPage(int page);
  // Zoom in per cent (10-1000, clamped); fit-to-width and fit-to-page follow the widget's size.
  void SetZoom(int percent);
  int Zoom() const { return zoom_; }
  void SetZoomMode(ZoomMode mode);
  ZoomMode GetZoomMode() const { return zoomMode_; }
  void SetNavigationBarVisible(bool visible);
  // The control's navigation-bar setting: 0 none, 1-2 a bar, 3-4 a bar with a print button.
  void SetNavigationBar(int setting);

  // The control's Action codes: 3 start, 6 end, 7 discard, 8 print the page shown, 10 copy the
  // page shown, 11 print all pages. Another code raises ErrIllegalCall.
  OutputResult Action(int code);
  OutputResult PrintAll();
  OutputResult PrintShownPage();
  OutputResult CopyShownPage();
  OutputResult SaveAsPdf(const std::string& path);
  // The control's document file: setting a name saves the document there; a failure returns
  // false with LastMessage() (the document on screen is not affected).
  bool SetFileName(const std::string& path);
  const std::string& FileName() const { return fileName_; }
  bool LoadDocumentFile(const std::string& path);

  // Failures of printing and saving are passed here; unset, they go to a message box (MsgBox).
  std::function<void(const std::string&)> messageHandler;
  const std::string& LastMessage() const { return lastMessage_; }

 signals:
  void pageChanged(int page);
  void documentChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DocumentChanged();
  void Refresh();
  double PxPerMm() const;
  int FitZoom() const;
  OutputResult Report(OutputResult result);
  PrintJob Job() const;

  ControlTarget target_;
  bool preview_ = true;
  int page_ = 0;
  int zoom_ = 100;
  ZoomMode zoomMode_ = ZoomMode::Percent;
  std::string fileName_;
  std::string lastMessage_;
  QWidget* bar_ = nullptr;
  QToolButton* first_ = nullptr;
  QToolButton* prev_ = nullptr;
  QToolButton* next_ = nullptr;
  QToolButton* last_ = nullptr;
  QSpinBox* pageBox_ = nullptr;
  QLabel* countLabel_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
  QToolButton* print_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  PageView* view_ = nullptr;
  bool updating_ = false;
};

}  // namespace printer
