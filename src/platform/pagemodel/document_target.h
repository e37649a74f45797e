#pragma once
// Print targets that record into a page-model Document: DocumentTarget (the print control's own
// recorder, with whatever font metrics the caller supplies) and RecordingTarget (for tests:
// deterministic metrics, an event log and text queries).
#include <functional>
#include <string>
#include <vector>

#include "platform/pagemodel/page_document.h"
#include "platform/pagemodel/print_target.h"

namespace pagemodel {

class DocumentTarget : public PrintTarget {
 public:
  explicit DocumentTarget(const FontMetrics& metrics = DeterministicFontMetrics::Instance());

  const Document& Doc() const { return doc_; }
  // Replaces the recorded document (a document file read back, for instance); not while a
  // document is being drawn.
  void SetDocument(Document doc);
  int PageCount() const override { return doc_.PageCount(); }

  // A device that cannot print landscape: SetOrientation(Landscape) then leaves Portrait.
  void SetLandscapeSupported(bool supported) { landscapeSupported_ = supported; }
  // Called after EndDoc and after KillDoc (the preview redraws).
  std::function<void()> onDocumentChanged;
  // Called with every document any target of this kind finishes (EndDoc), before
  // onDocumentChanged: the tests look over every page of every report drawn here.
  using FinishedObserver = void (*)(const Document&);
  static void SetFinishedObserver(FinishedObserver observer) { finishedObserver_ = observer; }

 protected:
  void OnStartDoc(const PageSetup& first) override;
  void OnNewPage(const PageSetup& next) override;
  void OnEndDoc() override;
  void OnKillDoc() override;
  void Emit(DrawOp&& op) override;
  bool CurrentPageEmpty() const override;
  void OnCurrentPageSetup(const PageSetup& setup) override;
  bool AcceptOrientation(PageOrientation o) const override;

 private:
  Document doc_;
  bool landscapeSupported_ = true;
  static inline FinishedObserver finishedObserver_ = nullptr;
};

class RecordingTarget : public DocumentTarget {
 public:
  RecordingTarget() : DocumentTarget(DeterministicFontMetrics::Instance()) {}

  // "StartDoc", "NewPage", "EndDoc", "KillDoc" in the order they happened.
  const std::vector<std::string>& Events() const { return events_; }
  // Every operation, one line each (Document::Log).
  std::string Log() const { return Doc().Log(); }
  // Operations of one page (0-based; out of range raises ErrSubscript).
  const std::vector<DrawOp>& Ops(int page) const { return Doc().GetPage(page).ops; }
  std::vector<TextHit> FindText(std::string_view text, int page = -1) const { return Doc().FindText(text, page); }
  std::vector<TextHit> FindTextContaining(std::string_view part, int page = -1) const {
    return Doc().FindTextContaining(part, page);
  }
  // The only text equal to `text` (on `page`, or anywhere); raises ErrIllegalCall when there is
  // none or more than one, naming what was found.
  TextHit OnlyText(std::string_view text, int page = -1) const;
  // Operations of one kind on a page.
  std::vector<const DrawOp*> OpsOfKind(int page, OpKind kind) const;

 protected:
  void OnStartDoc(const PageSetup& first) override;
  void OnNewPage(const PageSetup& next) override;
  void OnEndDoc() override;
  void OnKillDoc() override;

 private:
  std::vector<std::string> events_;
};

}  // namespace pagemodel
