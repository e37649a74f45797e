#pragma once
// The spillway and non-overflow crest height screen: the spillway Q = C·L·H^1.5 sized for the
// design flood, as a general spillway or as a drainage tower whose overflow width is four times
// its side.
#include "tools/overflow_sizing_form.h"

namespace tools {

class KouzibakiForm : public OverflowSizingForm {
 public:
  KouzibakiForm();

  // Spillway shape.
  vb::Frame Frame2{*this, "Frame2"};
  vb::OptionButton Option1{Frame2, "Option1"};
  vb::OptionButton Option2{Frame2, "Option2"};
  // Crest frame of the drainage tower.
  vb::Frame Frame7{*this, "Frame7"};
  vb::Label Label62{Frame7, "Label62"};
  vb::TextBox Text17{Frame7, "Text17"};
  vb::Label Label63{Frame7, "Label63"};
  vb::TextBox Text18{Frame7, "Text18"};
  vb::Label Label57{Frame7, "Label57"};
  vb::Label Label45{Frame7, "Label45"};
  vb::Label Label58{Frame7, "Label58"};
  vb::Label Label59{Frame7, "Label59"};
  // Diagram of the drainage tower.
  vb::Frame Frame10{*this, "Frame10"};
  vb::Label Label64{Frame10, "Label64"};
  vb::Label Label5{Frame10, "Label5"};
  vb::Label Label65{Frame10, "Label65"};
  vb::Label Label46{Frame10, "Label46"};
  vb::Label Label66{Frame10, "Label66"};
  vb::Label Label54{Frame10, "Label54"};
  vb::Label Label67{Frame10, "Label67"};
  vb::Label Label53{Frame10, "Label53"};
  vb::Label Label68{Frame10, "Label68"};
  vb::Line Line5{Frame10, "Line5"};
  vb::Line Line6{Frame10, "Line6"};
  vb::Line Line7{Frame10, "Line7"};

 protected:
  void ShowSizingLabels(vb::Single length, vb::Single level, vb::Single head, vb::Single margin) override;
  void ShowDiagramLabels(const calc::AdoptedSection& a) override;
  vb::Control& AfterFlowMultiplier() override;
  vb::Control& AfterIntensityKind() override;
  bool TowerShown() const override;
  void LoadTwin() override;
  std::vector<vb::Control*> TabAfterKinds() override { return {&Option1, &Option2}; }
  std::vector<vb::Control*> TabAfterCrest() override { return {&Text17, &Text18}; }
  std::vector<vb::Label*> TwinResultLabels() override { return {&Label45, &Label59, &Label5, &Label54, &Label46, &Label53}; }

 private:
  void ShowType(vb::Integer type);
};
inline vb::FormRef<KouzibakiForm> Kouzibaki;

}  // namespace tools
