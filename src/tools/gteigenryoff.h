#pragma once
// Condition 1 of the simple method's storage combined with infiltration (calculation type 3):
// up to 20 sub-areas with their zone, land use, area, runoff coefficient and infiltration
// facilities, totalled per zone after every change of the table, with the formula of Fc. Off
// site on to condition 2, on site to the main simple-method screen.
#include "platform/forms/vbforms.h"
#include "tools/simple_facility_grid.h"
#include "ui/common/catchment_total_rows.h"

namespace tools {

class GteigenryoffForm : public vb::Form, public ui::CatchmentTotalRows, public FacilityGridControls {
 public:
  GteigenryoffForm();

  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::Label Label36{*this, "Label36"};
  vb::Label Label12{*this, "Label12"};
  vb::Label Label15{*this, "Label15"};
  vb::Label Label34{*this, "Label34"};
  // Headings over the grid's columns.
  vb::Label Label23{*this, "Label23"};
  vb::Label Label13{*this, "Label13"};
  vb::Label Label25{*this, "Label25"};
  vb::Label Label27{*this, "Label27"};
  vb::Label Label28{*this, "Label28"};
  vb::Label Label16{*this, "Label16"};
  vb::Label Label17{*this, "Label17"};
  vb::Label Label18{*this, "Label18"};
  vb::Label Label14{*this, "Label14"};
  vb::Label Label29{*this, "Label29"};
  vb::Label Label30{*this, "Label30"};
  vb::Label Label19{*this, "Label19"};
  vb::Label Label20{*this, "Label20"};
  vb::Label Label24{*this, "Label24"};
  vb::Label Label22{*this, "Label22"};
  vb::Label Label45{*this, "Label45"};
  vb::Label Label46{*this, "Label46"};
  vb::Label Label47{*this, "Label47"};
  GridPlace gridPlace_{*this};
  // The two total rows (index 0 zone 1, 1 zone 2) of CatchmentTotalRows, and their Label33.
  vb::ControlArray<vb::Label> Label33{"Label33"};
  vb::Label Label50{*this, "Label50"};
  vb::Frame Frame8{*this, "Frame8"};
  vb::ControlArray<vb::OptionButton> Option11{"Option11"};
  vb::Frame Frame1{*this, "Frame1"};
  vb::Label Label4{Frame1, "Label4"};
  vb::Label Label5{Frame1, "Label5"};
  vb::Label Label3{Frame1, "Label3"};
  vb::Label Label2{Frame1, "Label2"};
  vb::Label Label37{Frame1, "Label37"};
  vb::Shape Shape2{Frame1, "Shape2"};
  // The sketch's lines: those of both variants, of the off-site one and of the on-site one.
  vb::ControlArray<vb::Line> SketchLines{"SketchLines"};
  vb::ControlArray<vb::Line> OffSiteLines{"OffSiteLines"};
  vb::ControlArray<vb::Line> OnSiteLines{"OnSiteLines"};
  ButtonPlace buttonPlace_{*this};

  // The zone totals of the table, shown in the total rows.
  void teikeisan();
  // Fills the grid from the table; 1 also computes the totals and blanks the rows behind.
  void Gdisp2(vb::Single mode);
  void InsertDelete(vb::Integer insertFlag, vb::Integer deleteFlag) { grid_.InsertDelete(insertFlag, deleteFlag); }
  FacilityGrid& Grid() { return grid_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOut();
  void ColourFacilityHeadings(bool input);
  void Committed();
  void Next();
  // Off site, Fc = Q/(10·f·A) with f1 = 0 has no value: refused with its message.
  bool RefusedFcFormula();

  bool fcUndefined_ = false;  // the last totals found no Fc for the chosen formula
  FacilityGrid grid_{MixedAreaGrid(), *this, fa, Text, mnuEdit, mniED};
};
inline vb::FormRef<GteigenryoffForm> Gteigenryoff;

}  // namespace tools
