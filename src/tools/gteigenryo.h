#pragma once
// Combined storage facilities of the simple method (calculation type 4): up to 20 facilities with
// their catchment area, storable volume and infiltration; after every change of the table the
// reduction of the pond's volume V' is computed and shown. On to the print options.
#include "platform/forms/vbforms.h"
#include "tools/simple_facility_grid.h"

namespace tools {

class GteigenryoForm : public vb::Form, public CombinedFacilityHead, public FacilityGridControls {
 public:
  GteigenryoForm();

  // The head's last heading (the intensity) and the raised "3" of two.
  vb::Label Label30{*this, "Label30"};
  vb::Label Label49{*this, "Label49"};
  vb::Label Label50{*this, "Label50"};
  // The grid and its total row.
  TablePlace tablePlace_{*this};
  vb::Label Label10{*this, "Label10"};
  // Result panel.
  vb::Label Label5{*this, "Label5"};
  vb::Label Label12{*this, "Label12"};
  vb::Label Label14{*this, "Label14"};
  vb::Label Label15{*this, "Label15"};
  vb::Label Label18{*this, "Label18"};
  vb::Label Label16{*this, "Label16"};
  vb::Label Label19{*this, "Label19"};
  vb::Label Label17{*this, "Label17"};
  vb::Label Label20{*this, "Label20"};
  // Required volume.
  vb::Label Label2{*this, "Label2"};
  vb::Label Label3{*this, "Label3"};
  vb::Label Label21{*this, "Label21"};
  vb::Label Label34{*this, "Label34"};
  vb::Label Label46{*this, "Label46"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label22{*this, "Label22"};
  vb::Label Label36{*this, "Label36"};
  vb::Label Label47{*this, "Label47"};
  vb::Label Label13{*this, "Label13"};
  vb::Label Label24{*this, "Label24"};
  vb::Label Label37{*this, "Label37"};
  vb::Label Label48{*this, "Label48"};
  ButtonPlace buttonPlace_{*this};

  // Fills the grid from the table; 1 also recomputes and blanks the rows behind the last one.
  void Gdisp1(vb::Single dispn);
  // The reduction of the table as it stands, shown; false when a row was refused.
  bool teikeisan();
  void InsertDelete(vb::Integer insertFlag, vb::Integer deleteFlag) { grid_.InsertDelete(insertFlag, deleteFlag); }
  void CutStorageReductionGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2) { grid_.Cut(c1, c2, r1, r2); }
  void CopyStorageReductionGridCells(vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2) { grid_.Copy(c1, c2, r1, r2); }
  void PasteStorageReductionGridCells(vb::Long c1, vb::Long r1) { grid_.Paste(c1, r1); }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOut();
  void ShowIntensities();
  void Command21_Click();
  void Leave(vb::Integer leaving, const char* next);

  FacilityGrid grid_{StorageFacilityGrid(), *this, fa, Text, mnuEdit, mniED};
};
inline vb::FormRef<GteigenryoForm> Gteigenryo;

}  // namespace tools
