#pragma once
// The content of a grid: cell texts, per-cell formats, row and column settings and the merging of
// equal adjacent cells. No widget here; the grid control draws and edits through it.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/vb_types.h"

namespace vb {

// MergeCells settings (the flat grid knows 0-4, the richer one adds fixed-only).
enum MergeSetting : int {
  flexMergeNever = 0,
  flexMergeFree = 1,
  flexMergeRestrictRows = 2,
  flexMergeRestrictColumns = 3,
  flexMergeRestrictAll = 4,
  flexMergeFixedOnly = 5,
};

// ColAlignment, FixedAlignment and CellAlignment values.
enum GridAlignment : int {
  flexAlignLeftTop = 0,
  flexAlignLeftCenter = 1,
  flexAlignLeftBottom = 2,
  flexAlignCenterTop = 3,
  flexAlignCenterCenter = 4,
  flexAlignCenterBottom = 5,
  flexAlignRightTop = 6,
  flexAlignRightCenter = 7,
  flexAlignRightBottom = 8,
  flexAlignGeneral = 9,  // text left, numbers right, both centred vertically
};

// A rectangle of cells, corners included.
struct CellRange {
  Long row1 = 0, col1 = 0, row2 = 0, col2 = 0;
  bool Single() const { return row1 == row2 && col1 == col2; }
  bool Contains(Long r, Long c) const { return r >= row1 && r <= row2 && c >= col1 && c <= col2; }
  bool operator==(const CellRange&) const = default;
};

// A format value of -1 means "the grid's own setting".
struct CellFormat {
  Long backColor = -1;
  Long foreColor = -1;
  std::int8_t bold = -1;
  std::int8_t alignment = -1;
  bool Empty() const { return backColor == -1 && foreColor == -1 && bold == -1 && alignment == -1; }
};

// Whether a cell's text is a number, which its mask may have rounded: an editor opened on such a
// text and left as it was stores nothing. A name or an empty cell holds no more than it shows.
bool IsNumberText(std::string_view text);

class GridCells {
 public:
  // Far above any table of the system; keeps a runaway count from exhausting memory.
  static constexpr Long kMaxCells = 4'000'000;
  static constexpr Long kDefaultColWidth = 960;  // twips
  static constexpr Long kDefaultRowHeight = 240;

  GridCells();

  Long Rows() const { return rows_; }
  Long Cols() const { return cols_; }
  // Resizing keeps the cells that still fit; fixed counts shrink with the grid.
  void SetRows(Long rows);
  void SetCols(Long cols);
  Long FixedRows() const { return fixedRows_; }
  Long FixedCols() const { return fixedCols_; }
  void SetFixedRows(Long n);  // 0..Rows, else ErrIllegalCall
  void SetFixedCols(Long n);
  // A new empty row before `index` (index = Rows appends); removing drops the row and its formats.
  void InsertRow(Long index);
  void RemoveRow(Long index);
  bool IsFixed(Long r, Long c) const { return r < fixedRows_ || c < fixedCols_; }

  bool Valid(Long r, Long c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }
  // Checked access: ErrSubscript outside the grid.
  const std::string& Text(Long r, Long c) const;
  void SetText(Long r, Long c, std::string_view text);
  // The flat text array: index = row * Cols + col.
  const std::string& TextAt(Long index) const;
  void SetTextAt(Long index, std::string_view text);

  CellFormat Format(Long r, Long c) const;  // unchecked callers must pass valid cells
  void SetBackColor(Long r, Long c, Long color);
  void SetForeColor(Long r, Long c, Long color);
  void SetBold(Long r, Long c, int bold);
  void SetAlignment(Long r, Long c, int alignment);
  // Text, formats: everything but the row and column settings.
  void Clear();
  void ClearFormats();

  // Column and row settings in twips; index -1 sets every column or row.
  Long ColWidth(Long c) const;
  void SetColWidth(Long c, Long twips);
  Long RowHeight(Long r) const;
  void SetRowHeight(Long r, Long twips);
  Long DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(Long twips);
  int ColAlignment(Long c) const;
  void SetColAlignment(Long c, int alignment);
  int FixedAlignment(Long c) const;
  void SetFixedAlignment(Long c, int alignment);
  const std::string& ColComboList(Long c) const;
  void SetColComboList(Long c, std::string_view list);
  // The alignment a cell is drawn with (its own, else the fixed or column one).
  int EffectiveAlignment(Long r, Long c) const;

  // Merging of equal adjacent cells.
  int MergeCells() const { return mergeCells_; }
  void SetMergeCells(int setting);
  bool MergeRow(Long r) const;
  void SetMergeRow(Long r, bool on);
  bool MergeCol(Long c) const;
  void SetMergeCol(Long c, bool on);
  // The merged block a cell belongs to (the cell alone when it is not merged). Every cell of a
  // block gives the same block; a block never crosses the border of the fixed area.
  CellRange MergedRange(Long r, Long c) const;

  // Raises ErrSubscript unless the cell lies inside the grid.
  void CheckCell(Long r, Long c) const;
  // Raised by every change, so that views know when to repaint and re-layout.
  std::uint64_t Generation() const { return generation_; }
  std::uint64_t LayoutGeneration() const { return layoutGeneration_; }

 private:
  static std::uint64_t Key(Long r, Long c) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(r)) << 32) | static_cast<std::uint32_t>(c);
  }
  void CheckRowIndex(Long r) const;
  void CheckColIndex(Long c) const;
  CellFormat& FormatRef(Long r, Long c);
  void DropFormatsOutside();
  void ShiftFormatRows(Long from, int delta);
  bool Mergeable(Long r, Long c) const;
  // Horizontal run of equal text around (r, c), within the same fixed side.
  void HorizontalRun(Long r, Long c, Long& c1, Long& c2) const;
  void Touch() { ++generation_; }
  void TouchLayout() { ++generation_; ++layoutGeneration_; }

  Long rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1;
  Long defaultRowHeight_ = kDefaultRowHeight;
  std::vector<std::string> text_;
  std::unordered_map<std::uint64_t, CellFormat> formats_;
  std::vector<Long> colWidth_, rowHeight_;  // -1: default
  std::vector<int> colAlign_, fixedAlign_;
  std::vector<std::string> comboList_;
  std::vector<char> mergeRow_, mergeCol_;
  int mergeCells_ = flexMergeNever;
  std::uint64_t generation_ = 0, layoutGeneration_ = 0;
};

}  // namespace vb
