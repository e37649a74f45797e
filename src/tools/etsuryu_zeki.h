#pragma once
// The overflow weir width and depth screen: the rectangular weir of a two-tank pond sized for the
// design flood by the complete overflow of the trapezoidal-weir formula, Q = μ·L·H·√(2gH).
#include "tools/overflow_sizing_form.h"

namespace tools {

class EtsuryuZekiForm : public OverflowSizingForm {
 public:
  EtsuryuZekiForm();

  // The formula: H = {(1/2g)·(Q/μL)²}^(1/3), and H = {A}^(1/3) with A = (1/2g)·(Q/μL)².
  vb::Label Label80{*this, "Label80"};
  vb::Label Label81{*this, "Label81"};
  vb::Label Label82{*this, "Label82"};
  vb::Label Label83{*this, "Label83"};
  vb::Label Label84{*this, "Label84"};

 protected:
  void ShowSizingLabels(vb::Single length, vb::Single level, vb::Single head, vb::Single margin) override;
  void ShowDiagramLabels(const calc::AdoptedSection& a) override;
  vb::Control& AfterFlowMultiplier() override { return Text10; }
  vb::Control& AfterIntensityKind() override { return Text1; }
};
inline vb::FormRef<EtsuryuZekiForm> EtsuryuZeki;

}  // namespace tools
