#pragma once
// Combined infiltration facilities of the simple method (calculation type 5): up to 20
// facilities with their catchment area Ai, unit design infiltration fc and installed quantity L;
// the row intensities and the totals that the main simple-method screen turns into its
// infiltration intensity follow every change of the table. On to the main screen.
#include "platform/forms/vbforms.h"
#include "tools/simple_facility_grid.h"

namespace tools {

class GteigenryosForm : public vb::Form, public CombinedFacilityHead, public FacilityGridControls {
 public:
  GteigenryosForm();

  TablePlace tablePlace_{*this};
  ButtonPlace buttonPlace_{*this};

  // Fills the grid from the table; 1 also computes the totals and blanks the rows behind.
  void Gdisp3(vb::Single mode);
  void InsertDelete(vb::Integer insertFlag, vb::Integer deleteFlag) { grid_.InsertDelete(insertFlag, deleteFlag); }
  void CutInfiltrationReductionGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2) { grid_.Cut(c1, c2, r1, r2); }
  void CopyInfiltrationReductionGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2) { grid_.Copy(c1, c2, r1, r2); }
  void PasteInfiltrationReductionGridCells(vb::Long c1, vb::Long r1) { grid_.Paste(c1, r1); }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOut();
  void ShowTotals();
  void Command21_Click();

  FacilityGrid grid_{InfiltrationFacilityGrid(), *this, fa, Text, mnuEdit, mniED};
};
inline vb::FormRef<GteigenryosForm> Gteigenryos;

}  // namespace tools
