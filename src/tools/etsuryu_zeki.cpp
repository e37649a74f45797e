/*
 * Supplies the weir's captions, formula texts and result labels to the shared overflow sizing
 * screen, choosing the weir law through the base constructor.
 */
#include "tools/etsuryu_zeki.h"

#include "model/number_format.h"

namespace tools {

using vb::Single;
using calc::AdoptedSection;
using calc::OverflowLaw;

// The 0.35 passed to the base also stands as fixed text in Label29, so the two must be changed
// together.
EtsuryuZekiForm::EtsuryuZekiForm()
    : OverflowSizingForm({"EtsuryuZeki", "越流堰の幅と水深の設計", "越流堰の幅と水深計算", 18, OverflowLaw::Weir, 0.35f}) {
  Label17.SetCaption("       基本余裕高   =");
  Label19.SetCaption("完全越流係数（μ） =");
  Label29.SetCaption("(C=0.35)");
  Label30.SetCaption("      設計洪水流量×");
  Frame9.SetCaption("越流堰");
  Label33.SetCaption("越流頂天端(m)");
  Label37.SetCaption("HWL=");
  Frame8.SetCaption("越流堰");
  Label44.SetCaption("越流頂天端");
  Label47.SetCaption("HWL");
  Label80.SetCaption("本間公式(完全越流時)");
  Label80.Move(4200, 1500, 2400, 300);
  // This is Q = μ·L·H·√(2gH) squared and solved for H. With Q = 10, μ = 0.35, L = 5 and g = 9.8,
  // Q/μL is 5.714, A is 1.666 and H about 1.185.
  Label81.SetCaption("H = {(1/2g)･(Q/μL)²}^(1/3)");
  Label81.Move(4440, 1800, 3600, 300);
  Label82.SetCaption("基本公式");
  Label82.Move(4200, 2100, 2400, 300);
  Label83.SetCaption("H = {A}^(1/3)");
  Label83.Move(4440, 2400, 1300, 300);
  Label84.SetCaption("A = (1/2g)･(Q/μL)²");
  Label84.Move(5800, 2400, 2300, 300);
  Attach();
}

// All four arguments are Singles, so a swapped pair would compile unnoticed.
void EtsuryuZekiForm::ShowSizingLabels(Single length, Single level, Single head, Single margin) {
  Label10.SetCaption(model::FormatNumberPadded(length, "##0.000"));
  Label8.SetCaption(model::FormatNumberPadded(level, "##0.000"));
  Label12.SetCaption(model::FormatNumberPadded(head, "##0.000"));
  Label11.SetCaption(model::FormatNumberPadded(margin, "##0.000"));
}

// The diagram rounds more than the sizing labels: a head of 1.234 reads 1.234 there and 1.23 here.
void EtsuryuZekiForm::ShowDiagramLabels(const AdoptedSection& a) {
  Label22.SetCaption(model::FormatNumberPadded(a.width, "##0.0"));
  Label21.SetCaption(model::FormatNumberPadded(a.margin, "##0.00"));
  Label23.SetCaption(model::FormatNumberPadded(a.level, "##0.00"));
  Label20.SetCaption(model::FormatNumberPadded(a.head, "##0.00"));
}

}  // namespace tools
