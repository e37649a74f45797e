/*
 * Records drawing as pages of operations in a Document. Starting a document empties the record and
 * adds the first page, later pages are appended, and each emitted operation goes to the last page,
 * so a start must come before it. The test variant logs every such step before passing it on, and
 * searches the recorded result.
 */
#include "platform/pagemodel/document_target.h"

#include "platform/runtime/vb_types.h"

namespace pagemodel {

DocumentTarget::DocumentTarget(const FontMetrics& metrics) : PrintTarget(metrics) {}


void DocumentTarget::SetDocument(Document doc) {
  if (InDocument()) vb::Raise(vb::ErrIllegalCall, "a document is being drawn on the print target");
  doc_ = std::move(doc);
  if (onDocumentChanged) onDocumentChanged();
}

void DocumentTarget::OnStartDoc(const PageSetup& first) {
  doc_.Clear();
  doc_.AddPage(first);
}

void DocumentTarget::OnNewPage(const PageSetup& next) {
  // Report pages come in runs of one layout: room for as many operations as the page before.
  const std::size_t before = doc_.GetPage(doc_.PageCount() - 1).ops.size();
  // Only capacity is set aside: after a page of 300 operations, reserve makes room for 300 but
  // adds none.
  doc_.AddPage(next).ops.reserve(before);
}

void DocumentTarget::OnEndDoc() {
  // The observer is static, so one setting serves every target; a killed document never reaches
  // it.
  if (finishedObserver_) finishedObserver_(doc_);
  if (onDocumentChanged) onDocumentChanged();
}

void DocumentTarget::OnKillDoc() {
  doc_.Clear();
  if (onDocumentChanged) onDocumentChanged();
}

void DocumentTarget::Emit(DrawOp&& op) { doc_.GetPage(doc_.PageCount() - 1).ops.push_back(std::move(op)); }

bool DocumentTarget::CurrentPageEmpty() const {
  // Empty is tested first because without pages the index would be -1.
  return doc_.Empty() || doc_.GetPage(doc_.PageCount() - 1).ops.empty();
}

void DocumentTarget::OnCurrentPageSetup(const PageSetup& setup) {
  if (!doc_.Empty()) doc_.GetPage(doc_.PageCount() - 1).setup = setup;
}

bool DocumentTarget::AcceptOrientation(PageOrientation o) const {
  return o == PageOrientation::Portrait || landscapeSupported_;
}

void RecordingTarget::OnStartDoc(const PageSetup& first) {
  events_.push_back("StartDoc");
  DocumentTarget::OnStartDoc(first);
}

void RecordingTarget::OnNewPage(const PageSetup& next) {
  events_.push_back("NewPage");
  DocumentTarget::OnNewPage(next);
}

void RecordingTarget::OnEndDoc() {
  events_.push_back("EndDoc");
  DocumentTarget::OnEndDoc();
}

void RecordingTarget::OnKillDoc() {
  events_.push_back("KillDoc");
  DocumentTarget::OnKillDoc();
}

TextHit RecordingTarget::OnlyText(std::string_view text, int page) const {
  const std::vector<TextHit> hits = FindText(text, page);
  if (hits.size() != 1) {
    std::string where;
    // Pages count from 0 but are reported from 1: a hit on page 0 reads "page 1".
    for (const TextHit& h : hits) where += " page " + std::to_string(h.page + 1) + " (" + std::to_string(h.x) + "," + std::to_string(h.y) + ")";
    vb::Raise(vb::ErrIllegalCall, "text \"" + std::string(text) + "\" found " + std::to_string(hits.size()) +
                                      " times" + where);
  }
  return hits.front();
}

std::vector<const DrawOp*> RecordingTarget::OpsOfKind(int page, OpKind kind) const {
  std::vector<const DrawOp*> out;
  for (const DrawOp& op : Ops(page)) {
    // The pointers refer into the page's own vector, so they hold only until that page records
    // more or the document is replaced.
    if (op.kind == kind) out.push_back(&op);
  }
  return out;
}

}  // namespace pagemodel
