#pragma once
// A print document: pages of recorded operations in millimetres, independent of any device.
// It is rendered at any zoom (screen, paper, PDF, PNG) and kept in the control's own document
// file ("printdoc.$$$"), a versioned binary form checked on reading.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pagemodel/draw_op.h"

namespace pagemodel {

enum class PageOrientation : int { Portrait = 0, Landscape = 1 };

// Paper codes of the control.
inline constexpr int kPaperLetter = 1;
inline constexpr int kPaperLegal = 5;
inline constexpr int kPaperA3 = 8;
inline constexpr int kPaperA4 = 9;
inline constexpr int kPaperA5 = 11;
inline constexpr int kPaperB4 = 12;
inline constexpr int kPaperB5 = 13;
inline constexpr int kPaperCustom = 256;
// Portrait width and height of a paper code; false for a code not listed above.
bool PaperSizeMm(int paperCode, double& widthMm, double& heightMm);

struct PageSetup {
  int paperCode = kPaperA4;
  PageOrientation orientation = PageOrientation::Portrait;
  double widthMm = 210;  // as the page lies (landscape: the long side)
  double heightMm = 297;
  bool operator==(const PageSetup&) const = default;
};

struct Page {
  PageSetup setup;
  std::vector<DrawOp> ops;
};

// Where a text was found: page index (0-based), its top-left corner and the operation itself.
struct TextHit {
  int page = 0;
  double x = 0, y = 0;
  const DrawOp* op = nullptr;
};

class Document {
 public:
  int PageCount() const { return static_cast<int>(pages_.size()); }
  bool Empty() const { return pages_.empty(); }
  // 0-based; an index out of range raises ErrSubscript.
  const Page& GetPage(int index) const;
  Page& GetPage(int index);
  const std::vector<Page>& Pages() const { return pages_; }
  Page& AddPage(const PageSetup& setup);
  void Clear() { pages_.clear(); }
  std::size_t OpCount() const;

  // Texts equal to / containing the given text, in page order; page < 0 searches every page.
  std::vector<TextHit> FindText(std::string_view text, int page = -1) const;
  std::vector<TextHit> FindTextContaining(std::string_view part, int page = -1) const;
  // Every text of a page in drawing order.
  std::vector<std::string> TextsOnPage(int page) const;
  // One line per operation: "page 2: text (25.00,30.00) "X" font=... colour=#000000".
  std::string Log() const;

  // The document file. Save writes a temporary file beside the target and renames it over the
  // target only when everything was written. Load leaves this document unchanged on failure.
  // Both return false with a message in *error on failure.
  bool SaveToFile(const std::string& path, std::string* error = nullptr) const;
  bool LoadFromFile(const std::string& path, std::string* error = nullptr);
  std::string Serialize() const;
  bool Deserialize(std::string_view bytes, std::string* error = nullptr);

  bool operator==(const Document&) const;

 private:
  std::vector<Page> pages_;
};

}  // namespace pagemodel
