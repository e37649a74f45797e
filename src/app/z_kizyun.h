/*
 * Declares one form class that serves both design modes through a flag given at construction, two
 * thin classes that differ in that flag, and a global reference for each of them. The controls are
 * public members, each built with the form or frame that contains it. The private handlers are
 * tied to these controls in the constructor and write to global settings, so the class itself
 * keeps no copy of the choices.
 */
#pragma once
// The default special criteria screen " 特殊基準": the defaults from which new data take their
// regional or special standards (ZKizyun: eight groups for TARVO1; ZKizyunT2: three for TARVO2).
// Every choice changes its default at once; OK writes the settings record and closes.
#include "platform/forms/vbforms.h"

namespace app {

class SpecialCriteriaForm : public vb::Form {
 public:
  vb::Label Label4{*this, "Label4"};
  vb::Label Label6{*this, "Label6"};
  vb::Label Label21{*this, "Label21"};
  vb::Label Label28{*this, "Label28"};
  vb::Label Label29{*this, "Label29"};
  vb::Label Label30{*this, "Label30"};

  // A frame is declared ahead of its controls, because members are built in declaration order and
  // each control takes a reference to its container.
  vb::Frame Frame4{*this, "Frame4"};
  vb::OptionButton Option5{Frame4, "Option5"};
  vb::OptionButton Option4{Frame4, "Option4"};
  vb::OptionButton Option3{Frame4, "Option3"};

  vb::Frame Frame9{*this, "Frame9"};
  vb::OptionButton Option15{Frame9, "Option15"};
  vb::OptionButton Option14{Frame9, "Option14"};
  vb::OptionButton Option9{Frame9, "Option9"};

  vb::Frame Frame2{*this, "Frame2"};
  vb::OptionButton Option1{Frame2, "Option1"};
  vb::OptionButton Option2{Frame2, "Option2"};
  vb::Frame Frame1{Frame2, "Frame1"};
  vb::Label Label2{Frame1, "Label2"};
  vb::OptionButton Option10{Frame1, "Option10"};
  vb::OptionButton Option11{Frame1, "Option11"};
  vb::OptionButton Option8{Frame1, "Option8"};
  // Sits in Frame2 beside Frame1, not inside it, so the river handlers show and hide it
  // separately.
  vb::Label Label3{Frame2, "Label3"};

  vb::Frame Frame8{*this, "Frame8"};
  vb::OptionButton Option13{Frame8, "Option13"};
  vb::OptionButton Option12{Frame8, "Option12"};
  vb::OptionButton Option20{Frame8, "Option20"};
  vb::Label Label5{Frame8, "Label5"};
  // DrawFormulas hands both arrays to ui::DrawIntensityFormulas, which uses them for the formulas
  // beside the three intensity options.
  vb::ControlArray<vb::Label> FormulaText{"FormulaText"};
  vb::ControlArray<vb::Line> FormulaLine{"FormulaLine"};

  vb::Frame Frame5{*this, "Frame5"};
  vb::OptionButton Option6{Frame5, "Option6"};
  vb::OptionButton Option7{Frame5, "Option7"};

  vb::Frame Frame6{*this, "Frame6"};
  vb::OptionButton Option18{Frame6, "Option18"};
  vb::OptionButton Option19{Frame6, "Option19"};
  vb::Frame Frame10{Frame6, "Frame10"};
  vb::OptionButton Option23{Frame10, "Option23"};
  vb::OptionButton Option24{Frame10, "Option24"};

  vb::Frame Frame17{*this, "Frame17"};
  vb::OptionButton Option31{Frame17, "Option31"};
  vb::OptionButton Option32{Frame17, "Option32"};
  vb::Label Label7{Frame17, "Label7"};

  vb::Frame Frame16{*this, "Frame16"};
  vb::OptionButton Option30{Frame16, "Option30"};
  vb::OptionButton Option29{Frame16, "Option29"};

  vb::CommandButton Command21{*this, "Command21"};

  bool IsTarvo2() const { return tarvo2_; }

 protected:
  // Protected, so a form is made through one of the derived classes, which supply the mode.
  explicit SpecialCriteriaForm(bool tarvo2);
  void Form_Load() override;

 private:
  void LayOutCommonRows();
  void LayOutTarvo1();
  void LayOutTarvo2();
  void DrawFormulas(vb::Single top);
  // The outlet criterion: general (0, 0), Fuji (1, 0) or Mie (0, 1).
  void OutletCriterion(vb::Integer fuji, vb::Integer mie);
  void RiverConsidered();
  void RiverNotConsidered();
  void GeneralPeakCut();
  void KumamotoPeakCut();
  void Option30_MouseUp();
  void Command21_Click();

  bool tarvo2_;
};

class ZKizyunForm : public SpecialCriteriaForm {
 public:
  ZKizyunForm() : SpecialCriteriaForm(false) {}
};
class ZKizyunT2Form : public SpecialCriteriaForm {
 public:
  ZKizyunT2Form() : SpecialCriteriaForm(true) {}
};

inline vb::FormRef<ZKizyunForm> ZKizyun;
inline vb::FormRef<ZKizyunT2Form> ZKizyunT2;

inline constexpr const char* kGuidelineNeedsExactMessage =
    "[水位-放流量-貯留量テーブルの作成有無]が\r\n[しない]のときのみに設定可能です";
// Inside Frame6, Frame10 ends at 2880 + 6720 = 9600. The wide frame holds that; the narrow one is
// for the time Frame10 is hidden.
inline constexpr vb::Single kPeakCutFrameNarrow = 5775;
inline constexpr vb::Single kPeakCutFrameWide = 9735;

}  // namespace app
