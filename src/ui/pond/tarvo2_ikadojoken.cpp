#include "ui/pond/tarvo2_ikadojoken.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "engine/channel_input_checks.h"
#include "model/lateral_overflow_block.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "platform/forms/label_metrics.h"
#include "print/forms/entry_field.h"
#include "print/forms/grid_cell_editor.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/pond/tarvo2_ikadojoken_parts.h"
#include "ui/pond/tarvo2_screen_parts.h"

namespace ui {

using namespace model;
using vb::Integer;
using vb::Long;
using vb::Single;

const char* const kLabel14Constant = " 計算開始断面No.1は､堰下流端(赤丸点)に固定，断面No.nは､堰上流端(青丸点)に固定";
const char* const kLabel14Tracing = " 計算開始断面No.1は､堰下流端(赤丸点)に固定、断面No.nは､堰上流端(青丸点)に固定";
const char* const kLabel14Irregular =
    " 計算開始断面No.1は､堰下流端(赤丸点)より下流点(赤丸点はダメ)、断面No.nは､堰上流端(青丸点)に固定";

Tarvo2IkadojokenForm::Tarvo2IkadojokenForm() : tools::SectionPanelForm("Tarvo2Ikadojoken"),
      ui::FootButtonsWithEditMenu(static_cast<vb::Form&>(*this)) {
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(12000, 9360);
  BuildLayout();
  BuildPlanSketches();
  BuildSectionFrames();
  LoadGridEditMenu(mnuEdit, mniED, EditMenuChoice);
  WireOptions();
  WireFields();
  WireSectionFields();
  WireGrids();

  Command21.Click = [this] { Next(); };
  Command20.Click = [this] { LeaveScreen(*this, "Tarvo2Isekijoken"); };
  Command1.Click = [this] { LeaveScreen(*this, StartScreenName()); };
  Command4.Click = [this] {
    LeavingByButton = -1;
    Unload();
  };

  Command3.Click = [this] {
    Frame5.SetVisible(true);
    if (CurrentSectionRow == 0) CurrentSectionRow = 1;
    Label34.SetCaption("No." + std::to_string(CurrentSectionRow));
    switch (SectionType(CurrentSectionRow)) {
      case 1: Option3.SetValue(true); FillSectionFrame(CurrentSectionRow); break;
      case 2: Option4.SetValue(true); FillSectionFrame(CurrentSectionRow); break;
      case 3: Option5.SetValue(true); FillSectionFrame(CurrentSectionRow); break;
      default: break;
    }
    if (fa.Visible()) {
      fa.SetCol(1);
      fa.SetFocus();
    }
  };
  Command2.Click = [this] {
    Frame5.SetVisible(false);
    if (ValidSection(CurrentSectionRow) && SectionType(CurrentSectionRow) == 3) {
      ClearSectionDimensions(CurrentSectionRow);
      Hdisp(0);
    }
    if (CurrentSectionRow < engine::ChannelSectionCount())
      fa.Select(CurrentSectionRow + 1, 1);
    else
      fa.Select(std::max<Integer>(CurrentSectionRow, 1), std::max<Integer>(CurrentSectionColumn, 1));
    fa.SetFocus();
  };
  Command7.Click = [this] {
    ShowingDrawing = !ShowingDrawing;
    const bool sketch = ShowingDrawing && ValidSection(CurrentSectionRow) && PointCount(CurrentSectionRow) > 2;
    if (!sketch) ShowingDrawing = false;
    ShowSectionSketch(sketch, Picture1, Frame12, Command7, [this] { DanmenK(); });
  };
  Command8.Click = [this] { InsertDelete(1, 0); };
  Command9.Click = [this] { InsertDelete(0, 1); };
  Command11.Click = [this] { InsertDelete3(1, 0); };
  Command12.Click = [this] { InsertDelete3(0, 1); };
  Command10.Click = [this] {
    for (long i = 1; i <= PondChannelSectionName.UBound(4); ++i) {
      PondChannelDistance(S(), C(), 1, i) = 0;
      PondChannelBedSlope(S(), C(), 1, i) = 0;
      PondChannelRoughness(S(), C(), 1, i) = 0;
      ClearSectionDimensions(i);
      if (i <= PondLateralPointCount.UBound(4)) {
        PondLateralPointCount(S(), C(), 1, i) = 0;
        for (long p = 1; p <= PondLateralPointX.UBound(5); ++p) PondLateralPointX(S(), C(), 1, i, p) = PondLateralPointY(S(), C(), 1, i, p) = 0;
      }
    }
    for (Long r = 1; r < fa.Rows(); ++r)
      for (Long col = 1; col <= 16; ++col) fa.SetTextMatrix(r, col, "");
    fa.Select(1, 1);
    fa.SetFocus();
  };
  Command13.Click = [this] {
    for (Long r = 1; r <= 50; ++r) fc.SetTextMatrix(r, 1, ""), fc.SetTextMatrix(r, 2, "");
    if (ValidSection(CurrentSectionRow) && CurrentSectionRow <= PondLateralPointX.UBound(4))
      for (long p = 1; p <= std::min<long>(50, PondLateralPointX.UBound(5)); ++p)
        PondLateralPointX(S(), C(), 1, CurrentSectionRow, p) = PondLateralPointY(S(), C(), 1, CurrentSectionRow, p) = 0;
    fc.Select(1, 1);
    fa.SetFocus();
  };
}

void Tarvo2IkadojokenForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  SetCaption(WindowCaption);
  CurrentSectionRow = CurrentSectionColumn = CurrentPointRow = EditMenuChoice = 0;
  ShowingDrawing = false;
  Command7.SetCaption("表示");
  Picture1.SetVisible(false);
  Frame12.SetVisible(true);
  Frame5.SetVisible(false);

  const long s = S(), c = C();
  for (vb::TextBox* b : {&Text1, &Text2, &Text3, &Text6, &Text7, &Text8, &Text9, &Text10, &Text17, &Text19, &Text20,
                         &Text23, &Text24, &Text25, &Text27, &Text31, &Text35, &Text36})
    b->SetMaxLength(8);
  for (vb::TextBox* b : {&Text11, &Text12, &Text13, &Text14, &Text21, &Text22}) b->SetMaxLength(7);
  for (vb::TextBox* b : {&Text15, &Text16, &Text28, &Text29, &Text32, &Text33}) b->SetMaxLength(6);
  Text5.SetMaxLength(4);

  PondChannelSetCount(s, c) = 1;
  PondSecondHqChoice(s, c) = 2;
  PondChannelSectionForm(s, c, 1) = 1;
  if (LateralPondSide == 0) LateralPondSide = 1;
  // An out-of-range count stored earlier is kept from the arrays and the grid.
  PondChannelSectionCount(s, c, 1) = static_cast<Single>(engine::ChannelSectionCount());

  PrepareSectionGrid(fa);
  PrepareStartGrid(fb);
  PreparePointGrid(fc);
  if (PondStartSectionRows(s, c, 1) == 0) PondStartSectionRows(s, c, 1) = 1;
  if (PondDesignKind(s, c) != 13 && PondAllowableDischarge(s, c) == 0) {
    const long last = std::clamp<long>(static_cast<long>(std::nearbyint(PondStartSectionRows(s, c, 1))), 1,
                                       PondStartSectionDischarge.UBound(4));
    PondAllowableDischarge(s, c) = static_cast<Single>(PondStartSectionDischarge(s, c, 1, last));
  }

  if (PondChannelSetOption(s, c, 1) == 0) PondChannelSetOption(s, c, 1) = 1;
  if (PondChannelSetOption(s, c, 1) == 1) {
    Option2.SetValue(false);
    Option1.SetValue(true);
    if (PondChannelDistancePitch(s, c) == 0) PondChannelDistancePitch(s, c) = 2;
    print::ShowFieldValue(Text1, PondChannelDistancePitch(s, c), "###0.000");
  } else {
    Option1.SetValue(false);
    Option2.SetValue(true);
  }
  Frame10.SetVisible(false);
  PondChannelInputMode(s, c, 1) = 1;
  Option8.SetValue(true);
  ColourHeadings(SectionType(1));
  fa.Select(1, 1);
  SetKeyPreview(true);
  Hdisp(1);

  Label21.SetCaption("計算区間距離=" + vb::Format(PondSideWeirWidth(s, c), "###0.00") + "m");
  print::ShowFieldValue(Text17, PondRiverBedLevel(s, c), "###0.000");
  print::ShowFieldValue(Text2, PondChannelHwl(s, c), "###0.000");
  if (PondStartSectionHqMode(s, c) != 1 && PondStartSectionHqMode(s, c) != 2) PondStartSectionHqMode(s, c) = 1;
  if (PondStartSectionHqMode(s, c) == 1)
    Option6.SetValue(true);
  else
    Option7.SetValue(true);
  if (LateralPondSide == 1)
    Option10.SetValue(true);
  else
    Option11.SetValue(true);
  if (PondDesignKind(s, c) == 13) {
    Frame14.SetVisible(true);
    Frame7.SetCaption("計算開始断面の水位・流量・ＨＷＬ");
    Text3.SetText(FormatNumberPadded(PondAllowableDischarge(s, c), "##0.0000"));
    Text36.SetText(FormatNumberPadded(PondCatchmentArea(s, c), "##0.0000"));
  } else {
    Frame14.SetVisible(false);
    Frame7.SetCaption("計算開始断面の水位・流量・ＨＷＬ及び下流河川の許容放流量  ");
  }
  vb::Control* order[] = {&Text1,  &Text5,  &Option1, &Option2, &fa,     &Option6, &Option7, &Text17, &Text2,
                          &fb,     &Text26, &Text27,  &Text15,  &Text16, &Text19,  &Text20,  &Text23, &Text21,
                          &Text22, &Text30, &Text31,  &Text28,  &Text29, &Text6,   &Text7,   &Text8,  &Text11,
                          &Text12, &Text9,  &Text10,  &Text13,  &Text14, &Text24,  &Text25,  &Text34, &Text35,
                          &Text32, &Text33, &fc,      &Option10, &Option11};
  Integer index = 0;
  for (vb::Control* control : order) control->SetTabIndex(index++);
  index = 42;
  for (vb::Control* control : {static_cast<vb::Control*>(&Text3), static_cast<vb::Control*>(&Text36),
                               static_cast<vb::Control*>(&Command21), static_cast<vb::Control*>(&Command20),
                               static_cast<vb::Control*>(&Command4), static_cast<vb::Control*>(&Command1)})
    control->SetTabIndex(index++);
}

void Tarvo2IkadojokenForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
}

bool Tarvo2IkadojokenForm::ValidSection(long row) const { return row >= 1 && row <= engine::ChannelSectionCount(); }

void Tarvo2IkadojokenForm::ColourHeadings(Integer shape) {
  const Long row = fa.Row(), col = fa.Col();
  const vb::Long green = vb::QBColor(10), back = BackColor();
  switch (shape) {
    case 0:
    case 1: PaintHeadings(fa, 1, 10, green); PaintHeadings(fa, 11, 16, back); break;
    case 2: PaintHeadings(fa, 1, 16, green); break;
    case 3: PaintHeadings(fa, 1, 5, green); PaintHeadings(fa, 6, 16, back); break;
    default: return;
  }
  fa.SetCol(col);
  fa.SetRow(row);
}

void Tarvo2IkadojokenForm::FillSectionFrame(Integer section) {
  if (!ValidSection(section)) return;
  switch (SectionType(section)) {
    case 0:
    case 1: Tanfuku1(section); break;
    case 2: Tanfuku2(section); break;
    case 3: Tanfuku3(section); break;
    default: break;
  }
}

void Tarvo2IkadojokenForm::WireOptions() {
  Option1.Click = [this] {
    const long s = S(), c = C();
    fa.SetRows(3);
    fa.SetHeight(4 * fa.RowHeight(0) + 50);
    fa.SetScrollBars(1);
    fa.SetWidth(11460);
    NumberRows(fa);
    Command8.SetEnabled(false);
    Command9.SetEnabled(false);
    PondChannelSetOption(s, c, 1) = 1;
    PondChannelSectionForm(s, c, 1) = 1;
    PondChannelSectionCount(s, c, 1) = 2;
    if (PondChannelSectionName(s, c, 1, 1).empty()) PondChannelSectionName(s, c, 1, 1) = kDownstreamEndName;
    if (PondChannelSectionName(s, c, 1, 2).empty()) PondChannelSectionName(s, c, 1, 2) = kUpstreamEndName;
    Hdisp(0);
    if (PondChannelDistancePitch(s, c) == 0) PondChannelDistancePitch(s, c) = 2;
    Frame16.SetVisible(true);
    Frame2.SetVisible(true);
    Frame17.SetVisible(false);
    Frame8.SetVisible(false);
    Label14.SetCaption(kLabel14Constant);
    print::ShowFieldValue(Text1, PondChannelDistancePitch(s, c), "###0.000");
  };
  Option2.Click = [this] {
    const long s = S(), c = C();
    if (PondChannelSectionCount(s, c, 1) == 0) PondChannelSectionCount(s, c, 1) = 2;
    ResizeSectionGrid(engine::ChannelSectionCount());
    Command8.SetEnabled(true);
    Command9.SetEnabled(true);
    PondChannelSetOption(s, c, 1) = 2;
    PondChannelSectionForm(s, c, 1) = 1;
    PondChannelDistancePitch(s, c) = 0;
    Frame16.SetVisible(false);
    Frame2.SetVisible(false);
    Frame17.SetVisible(true);
    Frame8.SetVisible(true);
    Label14.SetCaption(PondDesignKind(s, c) == 13 ? kLabel14Tracing : kLabel14Irregular);
    print::ShowFieldValue(Text5, PondChannelSectionCount(s, c, 1), "###0");
    Hdisp(0);
  };
  for (Integer shape = 1; shape <= 3; ++shape) {
    vb::OptionButton& o = shape == 1 ? Option3 : shape == 2 ? Option4 : Option5;
    o.Click = [this, shape] {
      if (!ValidSection(CurrentSectionRow)) return;
      PondChannelSectionType(S(), C(), 1, CurrentSectionRow) = shape;
      FillSectionFrame(CurrentSectionRow);
      Hdisp(0);
    };
  }
  Option6.Click = [this] {
    PondStartSectionHqMode(S(), C()) = 1;
    for (int i : {0, 1, 2, 4, 7}) Label20[i].SetVisible(false);
    Label15[15].SetVisible(false);
    fb.SetVisible(false);
    Label43.SetVisible(false);
  };
  Option7.Click = [this] {
    PondStartSectionHqMode(S(), C()) = 2;
    for (int i : {0, 1, 2}) Label20[i].SetVisible(true);
    Label15[15].SetVisible(true);
    fb.SetVisible(true);
    Hdisp2(1);
    if (PondDesignKind(S(), C()) == 13) {
      Label43.SetVisible(false);
      Label20[7].SetVisible(false);
    } else {
      Label43.SetVisible(true);
      Label20[7].SetVisible(true);
      Label43.SetCaption("下流河川の許容放流量 Qc(m /s)=" + FormatNumberPadded(PondAllowableDischarge(S(), C()), "##0.0000"));
      vb::PlaceRaised(Label20[7], Label43, "下流河川の許容放流量 Qc(m");
    }
    Label20[4].SetVisible(true);
  };
  Option8.Click = [this] {
    const long s = S(), c = C();
    PondChannelInputMode(s, c, 1) = 1;
    Option3.SetEnabled(true);
    Option4.SetEnabled(true);
    Option5.SetEnabled(false);
    for (long i = 1; i <= PondChannelSectionType.UBound(4); ++i)
      if (PondChannelSectionType(s, c, 1, i) < 1 || PondChannelSectionType(s, c, 1, i) > 2)
        PondChannelSectionType(s, c, 1, i) = 1;
    if (CurrentSectionRow == 0) CurrentSectionRow = 1;
    if (Frame5.Visible()) {
      if (SectionType(CurrentSectionRow) == 1) {
        Option3.SetValue(true);
        ColourHeadings(1);
      } else {
        Option4.SetValue(true);
        ColourHeadings(2);
      }
    } else {
      Hdisp(0);
    }
  };
  Option9.Click = [this] {
    const long s = S(), c = C();
    PondChannelInputMode(s, c, 1) = 2;
    Option3.SetEnabled(false);
    Option4.SetEnabled(false);
    Option5.SetEnabled(true);
    for (long i = 1; i <= PondChannelSectionType.UBound(4); ++i) PondChannelSectionType(s, c, 1, i) = 3;
    ColourHeadings(3);
    if (Frame5.Visible())
      Option5.SetValue(true);
    else
      Hdisp(0);
  };
  Option10.Click = [] { LateralPondSide = 1; };
  Option11.Click = [] { LateralPondSide = 2; };

  auto focusTo = [](vb::Control& target) {
    return [&target](Integer, Integer, Single, Single) {
      if (target.Visible()) target.SetFocus();
    };
  };
  Option1.MouseUp = focusTo(Text1);
  Option2.MouseUp = focusTo(Text5);
  Option3.MouseUp = focusTo(Text19);
  Option4.MouseUp = focusTo(Text6);
  Option5.MouseUp = [this](Integer, Integer, Single, Single) {
    Text18.SetText("");
    fc.Select(1, 1);
    if (fc.Visible()) fc.SetFocus();
  };
  Option6.MouseUp = focusTo(Text17);
  Option7.MouseUp = focusTo(Text17);
  auto toSections = [this](Integer, Integer, Single, Single) {
    fa.Select(1, 1);
    fa.SetFocus();
  };
  Option8.MouseUp = toSections;
  Option9.MouseUp = toSections;
  Option10.MouseUp = focusTo(Command21);
  Option11.MouseUp = focusTo(Command21);
}

void Tarvo2IkadojokenForm::ResizeSectionGrid(long count) {
  if (count >= 10) {
    fa.SetRows(count + 1);
    fa.SetScrollBars(3);
  } else {
    fa.SetRows(10);
    fa.SetScrollBars(1);
  }
  fa.SetHeight(2700);
  fa.SetWidth(11460);
  NumberRows(fa);
}

void Tarvo2IkadojokenForm::RedimD() {
  const long k = engine::ChannelSectionCount();
  ResizeSectionGrid(k);
  // The section arrays are shared by every pond: they only ever grow, so no other pond's
  // sections are cut off.
  GrowSectionArrays(k);
}

void Tarvo2IkadojokenForm::RedimD2() {
  if (PondLateralPointX.UBound(5) < engine::kMaxChannelPoints) {
    PondLateralPointX.ReDimPreserve(engine::kMaxChannelPoints);
    PondLateralPointY.ReDimPreserve(engine::kMaxChannelPoints);
  }
}

void Tarvo2IkadojokenForm::Hdisp(Single) {
  RedimD();
  RedimD2();
  const long n = engine::ChannelSectionCount();
  const long s = S(), c = C();
  for (long i = 1; i <= n && i < fa.Rows(); ++i) {
    Integer& type = PondChannelSectionType(s, c, 1, i);
    if (PondChannelInputMode(s, c, 1) == 1 && type == 0) type = 1;
    if (PondChannelInputMode(s, c, 1) == 2) type = 3;
    for (Long j = 1; j <= 16; ++j) fa.SetTextMatrix(i, j, SectionCellText(i, j));
  }
  for (Long r = n + 1; r < fa.Rows(); ++r)
    for (Long j = 1; j <= 16; ++j) fa.SetTextMatrix(r, j, "");
}

void Tarvo2IkadojokenForm::Hdisp2(Single mode) {
  const long s = S(), c = C();
  const long rows = std::min<long>(engine::kStartSectionRows, PondStartSectionLevel.UBound(4));
  if (mode == 2) {
    for (long n = rows; n >= 1; --n)
      if (PondStartSectionLevel(s, c, 1, n) > 0 && PondStartSectionDischarge(s, c, 1, n) > 0) {
        PondStartSectionRows(s, c, 1) = static_cast<Single>(n);
        break;
      }
    for (long n = static_cast<long>(std::nearbyint(PondStartSectionRows(s, c, 1))) + 1; n <= rows; ++n)
      PondStartSectionLevel(s, c, 1, n) = 0, PondStartSectionDischarge(s, c, 1, n) = 0;
  }
  const long count = std::min<long>(static_cast<long>(std::nearbyint(PondStartSectionRows(s, c, 1))), rows);
  for (long n = 1; n <= count; ++n) {
    fb.SetTextMatrix(n - 1, 1, FormatNumberPadded(PondStartSectionLevel(s, c, 1, n), "##0.000"));
    fb.SetTextMatrix(n - 1, 2, FormatNumberPadded(PondStartSectionDischarge(s, c, 1, n), "###0.000"));
  }
}

void Tarvo2IkadojokenForm::Hdisp3(Single mode) {
  const long sec = CurrentSectionRow;
  if (!ValidSection(sec) || sec > PondLateralPointCount.UBound(4)) return;
  if (mode == 2) {
    const long m = engine::CountChannelPoints(sec);
    if (m > 0) PondLateralPointCount(S(), C(), 1, sec) = static_cast<Single>(m);
  }
  const long count = std::min<long>(PointCount(sec), 50);
  for (long m = 1; m <= count; ++m) {
    fc.SetTextMatrix(m, 1, FormatNumberPadded(PondLateralPointX(S(), C(), 1, sec, m), "#####0.000"));
    fc.SetTextMatrix(m, 2, FormatNumberPadded(PondLateralPointY(S(), C(), 1, sec, m), "#####0.000"));
  }
}

void Tarvo2IkadojokenForm::Next() {
  const engine::ChannelCheckResult r = engine::CheckChannelInput();
  if (!r.pass) {
    if (r.beep) vb::Beep();
    vb::MsgBox(r.message);
    if (r.focus == engine::ChannelFocus::SectionTable) {
      // the count beside the rows, an inserted section among them
      print::ShowFieldValue(Text5, PondChannelSectionCount(S(), C(), 1), "###0");
      Hdisp(0);
      fa.SetFocus();
    } else if (r.focus == engine::ChannelFocus::StartTable && fb.Visible()) {
      fb.SetFocus();
    }
    return;
  }
  const char* next =
      PondDesignKind(S(), C()) == 13 ? "fileout" : GuidelineInfiltration == 1 ? "horyusisetu" : "horyusisetuSinto";
  LeaveToNextScreen(*this, next);
}

}  // namespace ui
