#pragma once
// The reach grid of the reach-based arrival-time screens: reach r + 1 on grid row r, its number in
// the fixed column 0, the length in column 1, the second value (the velocity for the uniform
// velocity method, else the elevation difference) in column 2 and, on the Rziha screen, the
// basin kind in column 3. In-place editing, row insertion and deletion, clearing, and cut, copy
// and paste as tab- and line-separated text.
#include <functional>

#include "platform/forms/vbforms.h"
#include "print/forms/entry_number.h"

namespace tools {

class ArrivalReachGrid {
 public:
  struct Parts {
    vb::Form* form = nullptr;
    vb::FlexGrid* grid = nullptr;
    vb::TextBox* editor = nullptr;
    vb::Menu* editMenu = nullptr;
    vb::MenuArray* editItems = nullptr;
    bool basinKinds = false;                   // the Rziha screen's third column
    std::function<void(vb::Single)> display;   // the screen's display routine (mode 1 or 2)
    std::function<void()> changed;             // after a value of a reach changed
  };
  // In the screen's constructor: the editor, the mouse and key handlers and the edit menu.
  void Attach(const Parts& parts);
  // When the screen opens: cleared, 50 rows, the columns and the reach numbers.
  void Layout();
  // Reaches 1 to the count into their rows.
  void Fill();
  // The rows of the empty reaches after the count blank.
  void BlankAfterCount();
  // An edit still open goes into its cell.
  void CommitOpenEdit();

  void InsertDelete(vb::Integer insert, vb::Integer remove);
  void ClearValues();
  void CutToClipboard(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void CopyToClipboard(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void PasteFromClipboard(vb::Long c, vb::Long r);

 private:
  vb::Long LastCol() const { return p_.basinKinds ? 3 : 2; }
  vb::Integer Method() const;
  double Value(long reach, vb::Long col) const;
  // The last reach that holds any value (0 when none does).
  long LastHeldReach() const;
  void SetValue(long reach, vb::Long col, double v);
  vb::String Shown(long reach, vb::Long col) const;
  // What a cell of the column takes, and the refusal of a text in it ("" when taken, into v).
  print::NumberRoom Room(vb::Long col) const;
  vb::String Refusal(const vb::String& text, vb::Long col, double& v) const;
  bool StoreCell(vb::Long row, vb::Long col, bool leavingCell);
  void MoveRow(long to, long from);
  void ClearReach(long reach);

  Parts p_;
  vb::Integer menuChoice_ = 0;
};

}  // namespace tools
