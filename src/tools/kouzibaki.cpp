/*
 * Adds the choice between a general spillway and a drainage tower to the shared overflow sizing
 * screen. SpillwayType holds the choice, with 1 for the general form, and the overrides read it to
 * tell the base form which boxes, focus targets and labels apply. ShowType is the one place here
 * that switches the frames, called by the option buttons and by LoadTwin. The tower's two
 * elevations are written to shared model values, and entering the second one starts Hbakikeisan.
 */
#include "tools/kouzibaki.h"

#include "model/number_format.h"
#include "model/spillway_table.h"
#include "model/tool_record_data.h"
#include "tools/simple_facility_grid.h"

namespace tools {

using namespace model;
using vb::Integer;
using vb::Single;
using calc::AdoptedSection;
using calc::OverflowLaw;

KouzibakiForm::KouzibakiForm()
    : OverflowSizingForm({"Kouzibaki", "洪水吐及び非越流部天端高の計算", "洪水吐きおよび非越流部天端高の設計", 10,
                          OverflowLaw::Spillway, 1.8f}) {
  Frame2.SetCaption("洪水吐き形状");
  Frame2.Move(4200, 1560, 3900, 700);
  Option1.SetCaption("一般的洪水吐き");
  Option1.Move(120, 280, 1700, 330);
  Option2.SetCaption("排水塔形式");
  Option2.Move(1980, 280, 1600, 330);
  Label17.SetCaption("基本余裕高   =");
  Label19.SetCaption("流量係数（Ｃ） =");
  Label29.SetCaption("(C≧1.8)");
  Label30.SetCaption("設計洪水流量×");
  Frame9.SetCaption("一般的洪水吐き");
  Label33.SetCaption("越流頂標高(m)");
  Label37.SetCaption("HHWL=");
  Frame8.SetCaption("一般的洪水吐き");
  Label44.SetCaption("HWL");

  Frame7.SetCaption("排水塔形式");
  Frame7.Move(660, 6540, 7500, 2520);
  PlaceCaptionLabel(Label62, "天端標高(m)", 120, 300, 1400);
  Text17.Move(1560, 260, 1000, 330);
  PlaceCaptionLabel(Label63, "越流頂標高(m)", 2760, 300, 1500);
  Text18.Move(4320, 260, 1000, 330);
  PlaceCaptionLabel(Label57, "L(越流幅)=一辺長×4=", 240, 900, 2400);
  Label45.Move(2700, 900, 1000, 300);
  PlaceCaptionLabel(Label58, "HHWL=", 240, 1320, 800);
  Label59.Move(1080, 1320, 1000, 300);

  Frame10.SetCaption("排水塔形式");
  Frame10.Move(8520, 4020, 4200, 2160);
  Label64.SetCaption("L(越流幅)=一辺長×4=");
  Label64.Move(120, 240, 2300, 260);
  Label5.Move(2460, 240, 800, 260);
  Label65.SetCaption("HHWL");
  Label65.Move(120, 1020, 700, 260);
  Label46.Move(840, 1020, 900, 260);
  Label66.SetCaption("HHWL～天端");
  Label66.Move(2100, 660, 1200, 260);
  Label54.Move(3300, 660, 800, 260);
  Label67.SetCaption("HWL～HHWL");
  Label67.Move(2100, 1380, 1200, 260);
  Label53.Move(3300, 1380, 800, 260);
  Label68.SetCaption("HWL");
  Label68.Move(120, 1500, 700, 260);
  Line5.SetPoints(120, 600, 2000, 600);
  Line6.SetPoints(120, 1000, 2000, 1000);
  Line7.SetPoints(120, 1760, 2000, 1760);

  Attach();
  Field el;
  el.box = &Text17;
  el.mask = "##0.000";
  el.value = [] { return static_cast<double>(SpillwayCrestElevation); };
  el.store = [](double v) { SpillwayCrestElevation = static_cast<Single>(v); };
  el.accepted = [](double v) { return v > 0; };
  el.message = "EL＞0のこと";
  el.next = [this] { return &Text18; };
  WireField(el);
  // The copy keeps the mask and the greater-than-zero rule of the crest field. Only this second
  // elevation has an entered action, so the calculation waits until the pair has been gone
  // through.
  Field hwl = el;
  hwl.box = &Text18;
  hwl.value = [] { return static_cast<double>(SpillwayOverflowElevation); };
  hwl.store = [](double v) { SpillwayOverflowElevation = static_cast<Single>(v); };
  hwl.message = "HWL＞0のこと";
  hwl.entered = [this] { Hbakikeisan(); };
  hwl.next = [this] { return &Command1; };
  WireField(hwl);

  Option1.Click = [this] { ShowType(1); };
  Option2.Click = [this] { ShowType(2); };
  // Calculation and focus change hang on the mouse release because LoadTwin also selects an option
  // in code; doing this in Click could start them during loading.
  auto release = [this](Integer, Integer, Single, Single) {
    Hbakikeisan();
    Text1.SetFocus();
  };
  Option1.MouseUp = release;
  Option2.MouseUp = release;
}

// The type is stored first, so that code asking TowerShown during the switch gets the new answer.
// ShowCrest then receives the two boxes of the frames just made visible.
void KouzibakiForm::ShowType(Integer type) {
  SpillwayType = type;
  const bool general = type == 1;
  Frame9.SetVisible(general);
  Frame8.SetVisible(general);
  Frame7.SetVisible(!general);
  Frame10.SetVisible(!general);
  if (general)
    ShowCrest(Text10, Text11);
  else
    ShowCrest(Text17, Text18);
}

void KouzibakiForm::LoadTwin() {
  // The tower frames leave their constructor positions here: Frame7 takes the corner of Frame9,
  // and Frame10 goes 2580 below the top of Picture3, each keeping its own size. Frame7 and Frame9
  // can share a place because ShowType shows one of them at a time.
  Frame7.Move(Frame9.Left(), Frame9.Top(), Frame7.Width(), Frame7.Height());
  Frame10.Move(Picture3.Left(), Picture3.Top() + 2580, Frame10.Width(), Frame10.Height());
  if (SpillwayType == 0) SpillwayType = 1;
  // A stored type other than 1 shows, and becomes, the drainage tower.
  ShowType(SpillwayType == 1 ? 1 : 2);
  (SpillwayType == 1 ? Option1 : Option2).SetValue(true);
}

// Tests for "not 1" rather than 2, matching the split in ShowType.
bool KouzibakiForm::TowerShown() const { return SpillwayType != 1; }

vb::Control& KouzibakiForm::AfterFlowMultiplier() { return SpillwayType == 1 ? static_cast<vb::Control&>(Text10) : Text17; }

vb::Control& KouzibakiForm::AfterIntensityKind() { return SpillwayType == 1 ? Option1 : Option2; }

// The tower's frame has labels for length and level only; its head and margin appear in the
// diagram through ShowDiagramLabels.
void KouzibakiForm::ShowSizingLabels(Single length, Single level, Single head, Single margin) {
  if (SpillwayType == 1) {
    Label10.SetCaption(FormatNumberPadded(length, "##0.000"));
    Label8.SetCaption(FormatNumberPadded(level, "##0.000"));
    Label12.SetCaption(FormatNumberPadded(head, "##0.000"));
    Label11.SetCaption(FormatNumberPadded(margin, "##0.000"));
  } else {
    Label45.SetCaption(FormatNumberPadded(length, "##0.000"));
    Label59.SetCaption(FormatNumberPadded(level, "##0.000"));
  }
}

// The diagram is rounded more coarsely than the sizing labels: a width of 12.34 reads 12.3 here,
// while margin, level and head keep two decimals.
void KouzibakiForm::ShowDiagramLabels(const AdoptedSection& a) {
  const bool general = SpillwayType == 1;
  (general ? Label22 : Label5).SetCaption(FormatNumberPadded(a.width, "##0.0"));
  (general ? Label21 : Label54).SetCaption(FormatNumberPadded(a.margin, "##0.00"));
  (general ? Label23 : Label46).SetCaption(FormatNumberPadded(a.level, "##0.00"));
  (general ? Label20 : Label53).SetCaption(FormatNumberPadded(a.head, "##0.00"));
}

}  // namespace tools
