/*
 * Holds the contents of a grid: cell texts in one row-major vector, settings per row and per
 * column in vectors of matching length, and cell formats in a sparse map whose key packs the row
 * into the upper 32 bits and the column into the lower. Setters check their arguments first and
 * raise before anything has changed, then store the value. Changes of size, of the fixed counts,
 * of widths or of heights end in TouchLayout(), while changes of text, format, alignment or
 * merging end in Touch(). Merged areas are not stored but worked out from the current texts and
 * merge flags whenever MergedRange is asked.
 */
#include "platform/grid/grid_cells.h"

#include <algorithm>

namespace vb {

// A test of characters, not a parse: after outer spaces are trimmed, at least one digit must be
// present and nothing outside digits, signs, separators and exponent letters. " -1,250.50 "
// passes, "12 34" fails on its inner space, and "-" fails for want of a digit.
bool IsNumberText(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const std::string_view t = text.substr(first, text.find_last_not_of(' ') - first + 1);
  return t.find_first_of("0123456789") != std::string_view::npos &&
         t.find_first_not_of("0123456789+-.,eEdD") == std::string_view::npos;
}

namespace {
const std::string kEmpty;

bool ValidAlignment(int a) { return a >= flexAlignLeftTop && a <= flexAlignGeneral; }
}  // namespace

// In the width, height and fixed alignment vectors -1 means "not set", and the getters put the
// fallback in its place when they read.
GridCells::GridCells() {
  text_.resize(static_cast<std::size_t>(rows_ * cols_));
  colWidth_.assign(static_cast<std::size_t>(cols_), -1);
  colAlign_.assign(static_cast<std::size_t>(cols_), flexAlignGeneral);
  fixedAlign_.assign(static_cast<std::size_t>(cols_), -1);
  comboList_.resize(static_cast<std::size_t>(cols_));
  mergeCol_.assign(static_cast<std::size_t>(cols_), 0);
  rowHeight_.assign(static_cast<std::size_t>(rows_), -1);
  mergeRow_.assign(static_cast<std::size_t>(rows_), 0);
}

void GridCells::SetRows(Long rows) {
  // The limit is tested by division so that rows * cols_ cannot overflow before it is checked; the
  // cols_ > 0 test also keeps the division away from zero.
  if (rows < 0 || (cols_ > 0 && rows > kMaxCells / cols_)) Raise(ErrIllegalCall, "Invalid Rows value");
  if (rows == rows_) return;
  // Rows lie one after another, so adding or cutting them at the end leaves the index of each
  // remaining cell as it was.
  text_.resize(static_cast<std::size_t>(rows * cols_));
  rowHeight_.resize(static_cast<std::size_t>(rows), -1);
  mergeRow_.resize(static_cast<std::size_t>(rows), 0);
  const bool shrink = rows < rows_;
  rows_ = rows;
  if (fixedRows_ > rows_) fixedRows_ = rows_;
  // Must follow the update of rows_, which DropFormatsOutside compares against. Formats left
  // behind would show up again if the grid grew back.
  if (shrink) DropFormatsOutside();
  TouchLayout();
}

void GridCells::SetCols(Long cols) {
  if (cols < 0 || (cols > 0 && rows_ > kMaxCells / cols)) Raise(ErrIllegalCall, "Invalid Cols value");
  if (cols == cols_) return;
  // A new column count changes the index of cells below the first row, so a plain resize would
  // scramble them: going from 3 to 5 columns, cell (1, 0) moves from index 3 to index 5.
  std::vector<std::string> moved(static_cast<std::size_t>(rows_ * cols));
  const Long keep = std::min(cols, cols_);
  for (Long r = 0; r < rows_; ++r)
    for (Long c = 0; c < keep; ++c)
      moved[static_cast<std::size_t>(r * cols + c)] = std::move(text_[static_cast<std::size_t>(r * cols_ + c)]);
  text_ = std::move(moved);
  const auto n = static_cast<std::size_t>(cols);
  colWidth_.resize(n, -1);
  colAlign_.resize(n, flexAlignGeneral);
  fixedAlign_.resize(n, -1);
  comboList_.resize(n);
  mergeCol_.resize(n, 0);
  const bool shrink = cols < cols_;
  cols_ = cols;
  if (fixedCols_ > cols_) fixedCols_ = cols_;
  if (shrink) DropFormatsOutside();
  TouchLayout();
}

void GridCells::SetFixedRows(Long n) {
  if (n < 0 || n > rows_) Raise(ErrIllegalCall, "Invalid FixedRows value");
  fixedRows_ = n;
  TouchLayout();
}

void GridCells::SetFixedCols(Long n) {
  if (n < 0 || n > cols_) Raise(ErrIllegalCall, "Invalid FixedCols value");
  fixedCols_ = n;
  TouchLayout();
}

void GridCells::InsertRow(Long index) {
  // An index equal to rows_ is allowed and appends. The fixed row count does not change, so a row
  // inserted at 0 above one heading row becomes the fixed row itself.
  if (index < 0 || index > rows_) Raise(ErrSubscript);
  if (cols_ > 0 && rows_ + 1 > kMaxCells / cols_) Raise(ErrIllegalCall, "Invalid Rows value");
  text_.insert(text_.begin() + static_cast<std::ptrdiff_t>(index * cols_), static_cast<std::size_t>(cols_), std::string());
  rowHeight_.insert(rowHeight_.begin() + index, -1);
  mergeRow_.insert(mergeRow_.begin() + index, 0);
  ++rows_;
  ShiftFormatRows(index, +1);
  TouchLayout();
}

void GridCells::RemoveRow(Long index) {
  if (index < 0 || index >= rows_) Raise(ErrSubscript);
  auto first = text_.begin() + static_cast<std::ptrdiff_t>(index * cols_);
  text_.erase(first, first + cols_);
  rowHeight_.erase(rowHeight_.begin() + index);
  mergeRow_.erase(mergeRow_.begin() + index);
  --rows_;
  if (fixedRows_ > rows_) fixedRows_ = rows_;
  ShiftFormatRows(index, -1);
  TouchLayout();
}

// Moves the formats along with their rows, +1 after an insertion and -1 after a removal. Inserting
// at 2 takes a format of row 2 to row 3; removing row 2 drops its formats and brings those of row
// 3 to row 2. A new map is built because the row is part of the key.
void GridCells::ShiftFormatRows(Long from, int delta) {
  if (formats_.empty()) return;
  std::unordered_map<std::uint64_t, CellFormat> moved;
  for (const auto& [key, f] : formats_) {
    Long r = static_cast<Long>(key >> 32);
    const Long c = static_cast<Long>(key & 0xffffffffu);
    // Without this skip, a format of the removed row would land on the row above it.
    if (delta < 0 && r == from) continue;
    if (r >= from) r += delta;
    moved.emplace(Key(r, c), f);
  }
  formats_ = std::move(moved);
}

void GridCells::CheckCell(Long r, Long c) const {
  if (!Valid(r, c)) Raise(ErrSubscript);
}

void GridCells::CheckRowIndex(Long r) const {
  if (r < 0 || r >= rows_) Raise(ErrSubscript);
}

void GridCells::CheckColIndex(Long c) const {
  if (c < 0 || c >= cols_) Raise(ErrSubscript);
}

// The reference points into the text storage, so a change of the row or column count can
// invalidate it.
const std::string& GridCells::Text(Long r, Long c) const {
  CheckCell(r, c);
  return text_[static_cast<std::size_t>(r * cols_ + c)];
}

void GridCells::SetText(Long r, Long c, std::string_view text) {
  CheckCell(r, c);
  auto& cell = text_[static_cast<std::size_t>(r * cols_ + c)];
  // Writing the text a cell already has signals no change.
  if (cell == text) return;
  cell.assign(text);
  Touch();
}

const std::string& GridCells::TextAt(Long index) const {
  if (index < 0 || index >= rows_ * cols_) Raise(ErrSubscript);
  return text_[static_cast<std::size_t>(index)];
}

void GridCells::SetTextAt(Long index, std::string_view text) {
  if (index < 0 || index >= rows_ * cols_) Raise(ErrSubscript);
  // With 5 columns, index 7 is row 1, column 2. The range check above also covers a grid without
  // columns, where no index passes and the division is never reached.
  SetText(index / cols_, index % cols_, text);
}

// Returns a default format for a cell that has none, and does not check the indexes.
CellFormat GridCells::Format(Long r, Long c) const {
  if (formats_.empty()) return {};
  auto it = formats_.find(Key(r, c));
  return it == formats_.end() ? CellFormat{} : it->second;
}

// Creates the entry when the cell has none, so use it for writing only; reading goes through
// Format(), which leaves the map alone.
CellFormat& GridCells::FormatRef(Long r, Long c) {
  CheckCell(r, c);
  Touch();
  return formats_[Key(r, c)];
}

void GridCells::SetBackColor(Long r, Long c, Long color) { FormatRef(r, c).backColor = color; }
void GridCells::SetForeColor(Long r, Long c, Long color) { FormatRef(r, c).foreColor = color; }
void GridCells::SetBold(Long r, Long c, int bold) { FormatRef(r, c).bold = static_cast<std::int8_t>(bold ? 1 : 0); }

void GridCells::SetAlignment(Long r, Long c, int alignment) {
  // Checked before FormatRef, so that a rejected value leaves no empty entry in the map.
  if (!ValidAlignment(alignment)) Raise(ErrIllegalCall, "Invalid alignment value");
  FormatRef(r, c).alignment = static_cast<std::int8_t>(alignment);
}

void GridCells::DropFormatsOutside() {
  for (auto it = formats_.begin(); it != formats_.end();) {
    const Long r = static_cast<Long>(it->first >> 32), c = static_cast<Long>(it->first & 0xffffffffu);
    if (r >= rows_ || c >= cols_) it = formats_.erase(it);
    else ++it;
  }
}

// Column widths, row heights, alignments, combo lists and merge flags stay, so the layout is not
// touched.
void GridCells::Clear() {
  for (auto& t : text_) t.clear();
  formats_.clear();
  Touch();
}

void GridCells::ClearFormats() {
  formats_.clear();
  Touch();
}

Long GridCells::ColWidth(Long c) const {
  CheckColIndex(c);
  const Long w = colWidth_[static_cast<std::size_t>(c)];
  // Only a negative value falls back to the default; 0 is kept as a real width of zero.
  return w < 0 ? kDefaultColWidth : w;
}

void GridCells::SetColWidth(Long c, Long twips) {
  // -1 is accepted as a width and returns the column to the default, whereas -1 as the column
  // index applies the width to all columns.
  if (twips < -1 || twips > 1'000'000) Raise(ErrIllegalCall, "Invalid column width");
  if (c == -1) {
    std::fill(colWidth_.begin(), colWidth_.end(), twips);
  } else {
    CheckColIndex(c);
    colWidth_[static_cast<std::size_t>(c)] = twips;
  }
  TouchLayout();
}

Long GridCells::RowHeight(Long r) const {
  CheckRowIndex(r);
  const Long h = rowHeight_[static_cast<std::size_t>(r)];
  // The default is looked up on each read, so SetDefaultRowHeight also changes existing rows that
  // have no height of their own.
  return h < 0 ? defaultRowHeight_ : h;
}

void GridCells::SetRowHeight(Long r, Long twips) {
  if (twips < -1 || twips > 1'000'000) Raise(ErrIllegalCall, "Invalid row height");
  if (r == -1) {
    std::fill(rowHeight_.begin(), rowHeight_.end(), twips);
  } else {
    CheckRowIndex(r);
    rowHeight_[static_cast<std::size_t>(r)] = twips;
  }
  TouchLayout();
}

void GridCells::SetDefaultRowHeight(Long twips) {
  // Unlike SetRowHeight this refuses -1, since this is the value that -1 falls back to.
  if (twips < 0 || twips > 1'000'000) Raise(ErrIllegalCall, "Invalid row height");
  defaultRowHeight_ = twips;
  TouchLayout();
}

int GridCells::ColAlignment(Long c) const {
  CheckColIndex(c);
  return colAlign_[static_cast<std::size_t>(c)];
}

void GridCells::SetColAlignment(Long c, int alignment) {
  if (!ValidAlignment(alignment)) Raise(ErrIllegalCall, "Invalid alignment value");
  if (c == -1) {
    std::fill(colAlign_.begin(), colAlign_.end(), alignment);
  } else {
    CheckColIndex(c);
    colAlign_[static_cast<std::size_t>(c)] = alignment;
  }
  Touch();
}

int GridCells::FixedAlignment(Long c) const {
  CheckColIndex(c);
  const int a = fixedAlign_[static_cast<std::size_t>(c)];
  // Until a fixed alignment is set, the heading follows the column's own alignment, later changes
  // of it included.
  return a < 0 ? colAlign_[static_cast<std::size_t>(c)] : a;
}

void GridCells::SetFixedAlignment(Long c, int alignment) {
  if (!ValidAlignment(alignment)) Raise(ErrIllegalCall, "Invalid alignment value");
  if (c == -1) {
    std::fill(fixedAlign_.begin(), fixedAlign_.end(), alignment);
  } else {
    CheckColIndex(c);
    fixedAlign_[static_cast<std::size_t>(c)] = alignment;
  }
  Touch();
}

const std::string& GridCells::ColComboList(Long c) const {
  CheckColIndex(c);
  return comboList_[static_cast<std::size_t>(c)];
}

void GridCells::SetColComboList(Long c, std::string_view list) {
  if (c == -1) {
    for (auto& l : comboList_) l.assign(list);
  } else {
    CheckColIndex(c);
    comboList_[static_cast<std::size_t>(c)].assign(list);
  }
}

// The cell's own format wins, then the fixed alignment in heading rows, then the column alignment.
// Cells in fixed columns below the headings count as ordinary ones here.
int GridCells::EffectiveAlignment(Long r, Long c) const {
  const CellFormat f = Format(r, c);
  if (f.alignment >= 0) return f.alignment;
  return r < fixedRows_ ? FixedAlignment(c) : colAlign_[static_cast<std::size_t>(c)];
}

void GridCells::SetMergeCells(int setting) {
  if (setting < flexMergeNever || setting > flexMergeFixedOnly) Raise(ErrIllegalCall, "Invalid MergeCells value");
  mergeCells_ = setting;
  Touch();
}

bool GridCells::MergeRow(Long r) const {
  CheckRowIndex(r);
  return mergeRow_[static_cast<std::size_t>(r)] != 0;
}

void GridCells::SetMergeRow(Long r, bool on) {
  if (r == -1) {
    std::fill(mergeRow_.begin(), mergeRow_.end(), on ? 1 : 0);
  } else {
    CheckRowIndex(r);
    mergeRow_[static_cast<std::size_t>(r)] = on ? 1 : 0;
  }
  Touch();
}

bool GridCells::MergeCol(Long c) const {
  CheckColIndex(c);
  return mergeCol_[static_cast<std::size_t>(c)] != 0;
}

void GridCells::SetMergeCol(Long c, bool on) {
  if (c == -1) {
    std::fill(mergeCol_.begin(), mergeCol_.end(), on ? 1 : 0);
  } else {
    CheckColIndex(c);
    mergeCol_[static_cast<std::size_t>(c)] = on ? 1 : 0;
  }
  Touch();
}

// Empty cells never merge, so blank neighbours stay separate. The indexes are not checked; callers
// pass cells inside the grid.
bool GridCells::Mergeable(Long r, Long c) const {
  if (mergeCells_ == flexMergeNever) return false;
  if (mergeCells_ == flexMergeFixedOnly && !IsFixed(r, c)) return false;
  return !text_[static_cast<std::size_t>(r * cols_ + c)].empty();
}

// Finds the columns around c that hold the same text in row r, or just c when the row's merge flag
// is off. With one fixed column and the texts A, A, A, B in a mergeable row, starting at column 2
// gives columns 1 to 2: column 0 is equal but lies on the fixed side.
void GridCells::HorizontalRun(Long r, Long c, Long& c1, Long& c2) const {
  c1 = c2 = c;
  if (!mergeRow_[static_cast<std::size_t>(r)] || !Mergeable(r, c)) return;
  const std::string& t = text_[static_cast<std::size_t>(r * cols_ + c)];
  // A run stays on one side of the fixed columns, and in the fixed-only mode within fixed cells.
  const Long lo = c < fixedCols_ ? 0 : fixedCols_;
  const Long hi = c < fixedCols_ ? fixedCols_ - 1 : cols_ - 1;
  while (c1 > lo && Mergeable(r, c1 - 1) && text_[static_cast<std::size_t>(r * cols_ + c1 - 1)] == t) --c1;
  while (c2 < hi && Mergeable(r, c2 + 1) && text_[static_cast<std::size_t>(r * cols_ + c2 + 1)] == t) ++c2;
}

// Widens the cell sideways first, then up and down, so the result is a full rectangle and each
// cell in it yields the same range. If rows 0 and 1 are both headings with "Total" in columns 2 to
// 3 and all their merge flags are on, any of the four cells gives rows 0 to 1, columns 2 to 3. An
// invalid cell comes back as its own range without an error.
CellRange GridCells::MergedRange(Long r, Long c) const {
  CellRange range{r, c, r, c};
  if (mergeCells_ == flexMergeNever || !Valid(r, c) || !Mergeable(r, c)) return range;
  Long c1 = c, c2 = c;
  HorizontalRun(r, c, c1, c2);
  range.col1 = c1;
  range.col2 = c2;
  // One column of the run without its merge flag stops growth over rows; the sideways merge is
  // still returned.
  for (Long k = c1; k <= c2; ++k)
    if (!mergeCol_[static_cast<std::size_t>(k)]) return range;
  const std::string& t = text_[static_cast<std::size_t>(r * cols_ + c)];
  // A neighbouring row joins when its run over these columns is the same run with the same text.
  auto sameRun = [&](Long rr) {
    if (!Mergeable(rr, c1) || text_[static_cast<std::size_t>(rr * cols_ + c1)] != t) return false;
    Long a = c1, b = c1;
    HorizontalRun(rr, c1, a, b);
    // Equal text is not enough: if the row below has "Total" in columns 2 to 4 against 2 to 3
    // here, joining them would cut through its wider run.
    return a == c1 && b == c2;
  };
  // Heading rows and body rows never join, even when their texts are equal.
  const Long lo = r < fixedRows_ ? 0 : fixedRows_;
  const Long hi = r < fixedRows_ ? fixedRows_ - 1 : rows_ - 1;
  while (range.row1 > lo && sameRun(range.row1 - 1)) --range.row1;
  while (range.row2 < hi && sameRun(range.row2 + 1)) ++range.row2;
  return range;
}

}  // namespace vb
