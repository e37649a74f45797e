#pragma once
// The row editing and clipboard of the simple method's facility grids: the cell editor, the
// cursor row, inserting and deleting a row, and cut, copy and paste of a block of cells as tab-
// and line-separated text. One machine serves every facility grid; a grid tells only its columns,
// its default-name prefix and how it counts its rows (FacilityGridKind).
#include <functional>
#include <vector>

#include "platform/forms/vbforms.h"
#include "platform/runtime/vb_array.h"
#include "ui/common/placed_controls.h"

namespace tools {

// One column of a facility grid (grid columns 1 on), bound to a row array of the shared table.
struct FacilityGridColumn {
  enum Kind { Name, Number, SingleNumber, Zone, Shown };
  Kind kind = Shown;
  vb::Array<vb::String, 1>* names = nullptr;    // Name
  vb::Array<vb::Double, 1>* numbers = nullptr;  // Number
  vb::Array<vb::Single, 1>* singles = nullptr;  // SingleNumber
  vb::Array<vb::Integer, 1>* zones = nullptr;   // Zone
  const char* mask = nullptr;                   // display mask of a number
  void (*stored)(long row) = nullptr;           // after a value is stored: the column's own rule
  bool (*blank)() = nullptr;                    // true: the cell shows nothing (a column not in use)
  bool (*fixed)() = nullptr;                    // true: the column's rule sets every row, nothing is typed
  bool coefficient = false;                     // a runoff coefficient: 0 to 1
};

struct FacilityGridKind {
  const char* namePrefix;                   // default name of a cut or empty name cell
  std::vector<FacilityGridColumn> columns;  // grid columns 1 to columns.size()
  long (*countRows)();                      // the rows in use by the grid's own rule
  // The column on which Enter goes on to the next row (none: the last input column).
  long (*wrapColumn)(long row) = nullptr;
  // The screen's own message for a value of row and column it refuses ("" taken): its word for a
  // negative area or amount rather than the entry rule's.
  vb::String (*valueRule)(long row, long col, vb::Double v) = nullptr;
};
const FacilityGridKind& StorageFacilityGrid();       // name, Si, Vci, Qcsi, rci (shown only)
const FacilityGridKind& InfiltrationFacilityGrid();  // name, Ai, fc, L
const FacilityGridKind& MixedAreaGrid();  // zone, land use, area, f, and Q and N of masu, trench, paving

class FacilityGrid {
 public:
  struct Hooks {
    std::function<void(vb::Single mode)> redisplay;  // 1 full (with totals), 2 values only
    std::function<void()> committed;                 // after a stored cell: recount and recompute
  };
  FacilityGrid(const FacilityGridKind& kind, vb::Form& form, vb::FlexGrid& grid, vb::TextBox& editor,
               vb::Menu& menu, vb::MenuArray& items);
  // Installs the editor, the cursor-row tracking and the right-button menu.
  void Wire(Hooks hooks);
  // "一行追加", "一行削除" and "数値消去".
  void WireRowButtons(vb::CommandButton& insert, vb::CommandButton& remove, vb::CommandButton& clear);
  // "前画面" (to `previous`), "当初" and "ﾒﾆｭｰ": the table stays in the shared variables, so an
  // entry still open goes with it.
  void WireBackButtons(vb::CommandButton& back, vb::CommandButton& start, vb::CommandButton& menu,
                       const char* previous);
  // On load: centred, the common icon, the popup menu hidden, the simple method's caption, no
  // "当初" and "ﾒﾆｭｰ" where the chain hides them, and the grid laid out.
  void LoadScreen(vb::CommandButton& start, vb::CommandButton& menu, const std::vector<vb::Long>& widths);
  // Then the cursor on the first name (and the row buttons' row with it) and the tab order.
  void PlaceCursorAndTabs(vb::CommandButton& next, vb::CommandButton& previous, vb::CommandButton& menu,
                          vb::CommandButton& start);
  // Layout of the grid on load: 20 rows, no fixed row, one fixed column of row numbers.
  void SetUp(const std::vector<vb::Long>& widths);
  void NumberRows();

  // A cell's text from its row array ("" for a column with no array).
  vb::String CellText(long row, long col) const;
  // Shows rows 1 to `rows` in the input columns.
  void ShowRows(long rows);
  // Blanks the grid rows from `rows` on (the table rows behind the last one in use).
  void BlankRowsFrom(long rows);
  // Whether a row holds any number or zone (names aside), and the last row that does (0: none).
  bool RowHolds(long row) const;
  long LastHeldRow() const;
  // Empties the table rows first..20 (names "", numbers 0).
  void ClearRows(long first);

  // "数値消去": empties the rows in use and the grid (its row numbers and colours stay) and
  // recomputes, so that no result of the old table is handed on.
  void ClearValues();
  // Before "次画面": stores an open edit, recounts and empties the rows behind the last one.
  void DropRowsBehind();
  // Commits an edit still open (a button pressed while typing); true when it stored.
  bool CommitOpenEdit();
  // Inserts an empty row at the cursor row or deletes that row; a 21st row is refused.
  void InsertDelete(vb::Integer insertFlag, vb::Integer deleteFlag);
  void Copy(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void Cut(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void Paste(vb::Long c1, vb::Long r1);

 private:
  // The entry rule of a cell of column col: "" when its text is taken, its number then in v. Names
  // take any text.
  vb::String CellRefusal(long row, long col, const vb::String& text, vb::Double& v) const;
  // Stores what the rule took: the text of a name (an empty one from the editor gets the default
  // name), the number v of any other column.
  void StoreTaken(long row, long col, const vb::String& text, vb::Double v, bool fromEditor);
  bool StoreCell(vb::Long gridRow, vb::Long col);
  void EnterMove();
  void ClearRow(long row);
  void MoveRow(long to, long from);

  const FacilityGridKind& kind_;
  vb::Form& form_;
  vb::FlexGrid& grid_;
  vb::TextBox& editor_;
  vb::Menu& menu_;
  vb::MenuArray& items_;
  Hooks hooks_;
  vb::Integer menuChoice_ = 0;
  std::vector<vb::Long> widths_;
};

// The controls every facility grid screen carries, declared once: the grid with its cell editor
// and right-button menu, the row buttons "一行追加", "一行削除" and "数値消去", and the foot row. The
// screen places the grid by a GridPlace and the buttons by a ButtonPlace among its own controls.
class FacilityGridControls : public ui::FootButtons {
 private:
  vb::Form& form_;

 public:
  explicit FacilityGridControls(vb::Form& form)
      : ui::FootButtons(form), form_(form), fa(form, "fa"), Text(form, "Text"), mnuEdit(form, "mnuEdit", "編集"),
        Command8(form, "Command8"), Command9(form, "Command9"), Command10(form, "Command10") {}

  vb::FlexGrid fa;
  vb::TextBox Text;
  vb::Menu mnuEdit;
  vb::MenuArray mniED{"mniED"};
  vb::CommandButton Command8;
  vb::CommandButton Command9;
  vb::CommandButton Command10;

 protected:
  struct GridPlace : ui::PlacedHere {
    explicit GridPlace(FacilityGridControls& c) : ui::PlacedHere(c.form_, {&c.fa, &c.Text}) {}
  };
  // The row buttons, then the foot row.
  struct ButtonPlace : ui::PlacedHere {
    explicit ButtonPlace(FacilityGridControls& c)
        : ui::PlacedHere(c.form_, {&c.Command8, &c.Command9, &c.Command10, &c.Command1, &c.Command4, &c.Command20,
                               &c.Command21}) {}
  };
};

// The window of a simple-method screen (fixed frame, its size in twips, the labels' font) and a
// label placed with its caption in that font. The RRL screens give their own font.
void SetUpSimpleScreen(vb::Form& form, vb::Single width, vb::Single height, const char* font = "ＭＳ Ｐゴシック",
                       vb::Single fontSize = 9);
void PlaceSimpleLabel(vb::Label& label, const char* caption, vb::Single left, vb::Single top, vb::Single width,
                      vb::Single height = 255);
// Screen parts the facility grid screens share: the row buttons left of the grid, the heading
// labels (bright green where the user fills in), the legend and the four navigation buttons.
void PlaceFacilityRowButtons(vb::CommandButton& insert, vb::CommandButton& remove, vb::CommandButton& clear,
                             vb::Single left, vb::Single top);
void PlaceGridHeading(vb::Label& label, const char* caption, vb::Single left, vb::Single top, vb::Single width,
                      vb::Single height, bool input);
void PlaceInputLegend(vb::Label& label, vb::Single left, vb::Single top);
// A label with its caption, 300 twips high, in the font it has.
void PlaceCaptionLabel(vb::Label& label, const char* caption, vb::Single left, vb::Single top, vb::Single width);
// Two options side by side in their frame, both at `top` inside it and `width` wide.
struct OptionPairPlaces {
  vb::Single firstLeft, secondLeft, top, width;
};
void PlaceOptionPair(vb::OptionButton& first, const char* firstCaption, vb::OptionButton& second,
                     const char* secondCaption, const OptionPairPlaces& at);
// The small exponent "n/m" over the blanks of the denominator "ti       + b": both see through.
void RaiseExponent(vb::Label& exponent, vb::Label& denominator);
// The denominator's caption and its exponent's by the intensity formula's standard: 1 "(ti + b)"
// with the exponent after the bracket, 2 "(√ti + b)", any other "ti       + b". For standard 2 a
// `rootExponentShift` above 0 puts the exponent that far right of the denominator's left (0: the
// caller places it).
void ShowIntensityDenominator(vb::Label& exponent, vb::Label& denominator, vb::Integer standard,
                              vb::Single rootExponentShift);
// The "tiの単位" frame at (left, top) with its "分" and "時間".
void PlaceTiUnitChoice(vb::Frame& frame, vb::OptionButton& minutes, vb::OptionButton& hours, vb::Single left,
                       vb::Single top);
// A column of a combined-facility table: its heading over the grid (bright green where the user
// fills it in) and its total under the grid, both as wide as the grid's column.
struct CombinedFacilityColumn {
  vb::Label* heading;
  const char* caption;
  bool input;
  vb::Label* total;
  const char* totalCaption;  // a total with a caption is centred, the others right-justified
};

// The head that the two combined-facility screens (storage and infiltration) open with: the
// title, the table's caption, the input colour's legend and the headings No, name, area and the
// facilities' two quantities. A screen takes it as its second base, after vb::Form, so that these
// labels come first in its creation order, as they do on the form.
class CombinedFacilityHead {
 public:
  explicit CombinedFacilityHead(vb::Form& form);

  vb::Label Label1;   // title
  vb::Label Label26;  // the table's caption
  vb::Label Label11;  // legend of the input colour
  vb::Label Label23, Label25, Label27, Label28, Label29;
  vb::Label Label6, Label7, Label8, Label9, Label31;  // the total row

 protected:
  // A member of the screen after its own controls above the table: the grid with its cell editor
  // (of FacilityGridControls), then the total row.
  struct TablePlace : ui::PlacedHere {
    template <class Screen>
    explicit TablePlace(Screen& f)
        : ui::PlacedHere(f, {&f.fa, &f.Text, &f.Label6, &f.Label7, &f.Label8, &f.Label9, &f.Label31}) {}
  };

  // The title, caption and legend, then the table column by column from the grid's left: the
  // headings, the grid (`gridWidth` with its scroll bar) with its hidden cell editor, the totals.
  void PlaceTable(const char* title, const char* caption, const std::vector<CombinedFacilityColumn>& columns,
                  const std::vector<vb::Long>& widths, vb::FlexGrid& grid, vb::TextBox& editor, vb::Single gridWidth);
};

// Started for a pond's level-volume table.
bool SimpleFromLevelTable();
// Started from the other-calculations menu or for a pond's level-volume table: no "当初", no "ﾒﾆｭｰ".
bool SimpleChainHidesStart();
// Leaves a simple-method screen by a button: SkipResultPreview under the other-calculations
// menu (when `skip`), LeavingByButton, the screen unloaded, then the named screen (none: back to
// where the chain started).
void LeaveSimpleScreen(vb::Form& screen, bool skip, vb::Integer leaving, const char* next);

// The kind-5 facility table's rows by the storage table's checks: the message of the first
// refused one, and true.
bool RefusedInfiltrationFacilityRows();

// Messages of the grids.
inline constexpr const char* kFacilityRowsFullMessage = "施設は20行までです\r\nこれ以上行を追加できません";
inline constexpr const char* kFacilityPasteTooLongMessage = "貼り付ける行が20行目を超えます\r\n貼り付けできません";

}  // namespace tools
