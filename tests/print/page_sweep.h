#pragma once
// The page sweep: every text of every page the tests draw can be read. A text is a fault when its
// size is below 4 pt, when it is more than a fifth below the size of its table (the size most of
// the texts in its row carry: the texts on its line, each no further than kRowGap from the next),
// when its box overlaps another text's box, when a curve or a bar runs through its box (a long run
// of joined segments of one pen: a plotted series, a hyetograph's outline), or when it stands off
// the page. The raised part of a
// rich text (a 2/3-size index drawn into the blanks of its line) belongs to its line: it is judged
// by the 4 pt rule and against the other texts, not against its own line. kExceptions lists the
// pages that are so on purpose, each with its reason.
#include <string>
#include <string_view>
#include <vector>

#include "platform/pagemodel/page_document.h"

namespace pagesweep {

enum class Fault { Small, Shrunk, Overlap, OffPage, Crossed };
const char* FaultName(Fault fault);

struct Finding {
  Fault fault = Fault::Small;
  int page = 0;  // 0-based
  std::string text, other;  // the texts, blanks trimmed; `other` for an overlap
  std::string message;
};

// Every finding of the document, in page order.
std::vector<Finding> Sweep(const pagemodel::Document& doc);

// A finding made on purpose: the fault, the text (a regular expression the whole trimmed text
// matches), for an overlap the other text ("" any), and why.
struct Exception {
  Fault fault;
  const char* text;
  const char* other;
  const char* why;
};
extern const std::vector<Exception> kExceptions;
// The tests that draw texts for the primitives, not pages of a report ("Suite.Test" or "Suite.*").
struct Exempt {
  const char* test;
  const char* why;
};
extern const std::vector<Exempt> kExemptTests;

// The findings no exception covers.
std::vector<Finding> Unexcused(const pagemodel::Document& doc);

// Looks over every document a page-model target finishes, as a failure of the running test.
void WatchEveryDocument();

}  // namespace pagesweep
