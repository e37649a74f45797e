#pragma once
// The storage–runoff conditions of a pond of the modified RRL method: the constants K and N of the
// pipe storage S1 = K·Q^N, the full-pipe storage S1max, the surface storage table (Q, S2) and the
// areas of the isochrone bands, with the S–Q curves of the computed table beside them.
#include "platform/forms/vbforms.h"
#include "ui/common/placed_controls.h"
#include "print/picture_ops.h"

namespace tools {

class RrlSyuseiForm : public vb::Form, public ui::FootButtonsWithEditMenu {
 public:
  RrlSyuseiForm();

  vb::ControlArray<vb::Label> Label1{"Label1"};
  // Inputs.
  vb::Frame Frame1{*this, "Frame1"};
  vb::Frame Frame3{Frame1, "Frame3"};
  vb::ControlArray<vb::Label> Label3{"Label3"};
  vb::Label Label4{Frame3, "Label4"};
  vb::TextBox Text1{Frame3, "Text1"};
  vb::TextBox Text2{Frame3, "Text2"};
  vb::TextBox Text3{Frame3, "Text3"};
  vb::Label Label2{Frame1, "Label2"};
  vb::FlexGrid fa{Frame1, "fa"};
  vb::Label Label9{Frame1, "Label9"};
  vb::FlexGrid fb{Frame1, "fb"};
  vb::TextBox Text{Frame1, "Text"};
  vb::TextBox Text4{Frame1, "Text4"};
  // The graph.
  vb::Frame Frame2{*this, "Frame2"};
  vb::CommandButton Command7{Frame2, "Command7"};
  vb::Line Line1{Frame2, "Line1"};
  vb::Line Line2{Frame2, "Line2"};
  vb::Line Line3{Frame2, "Line3"};
  vb::Label Label10{Frame2, "Label10"};
  vb::Label Label11{Frame2, "Label11"};
  vb::Label Label12{Frame2, "Label12"};
  vb::PictureBox Picture1{Frame2, "Picture1"};
  vb::Label Label6{Frame2, "Label6"};
  vb::Label Label7{Frame2, "Label7"};
  vb::Label Label8{Frame2, "Label8"};
  vb::Label Label5{Frame2, "Label5"};
  // Navigation.
  ui::PlacedHere footPlace_{*this, {&Command1, &Command4, &Command20, &Command21}};

  // Screen procedures.
  void RRLkeisan();
  void SQcarv();
  void Dispfa();
  void Dispfb();
  void RRLsyuseiGridCopyToClipboard(vb::FlexGrid& g, vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void RRLsyuseiGridCutToClipboard(vb::FlexGrid& g, vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
  void RRLsyuseiGridPasteFromClipboard(vb::FlexGrid& g, vb::Long c1, vb::Long r1);
  // The curves last drawn on the picture.
  const print::PictureOps& CurveOps() const { return curves_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void WireField(vb::TextBox& box, int field);
  void ComputeAndDraw();
  bool FieldRefused(int field, bool beep);
  bool StoreS2Cell(vb::Long row, vb::Long col);
  bool StoreBandCell(vb::Long row);
  // The entry rule of a cell of the S2 table (fa: Q and S2 of 0 or more) or the band areas (fb).
  vb::String CellRefusal(const vb::FlexGrid& g, vb::Long col, const vb::String& text, vb::Double& value) const;
  void StoreOpenEdits();
  void Command21_Click();
  void Command20_Click();

  vb::Integer MenuChoice = 0;
  print::PictureOps curves_;
};
inline vb::FormRef<RrlSyuseiForm> RRLsyusei;

}  // namespace tools
