/*
 * Takes five numbers, A, C, a, H1 and H2, and has RunDrainageTime turn them into a drainage time
 * in minutes. The numbers live in shared model state, not in the form, and one index ties together
 * a box, its texts and its variable. A stored edit raises SimpleDrainStale, and on loading a time
 * is shown only while that flag is 0. The calculation runs from its button, on leaving the last
 * field with a taken value, and again before the return to the main screen, so that screen gets a
 * time that fits these inputs.
 */
#include "tools/ghaisui.h"

#include <tuple>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/simple_combo_results.h"
#include "model/tool_record_data.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "calc/drainage_time.h"
#include "tools/formula_tool_screen.h"
#include "tools/simple_facility_grid.h"
#include "ui/common/show_screen.h"
#include "ui/pond/input_screen_parts.h"

namespace tools {

using namespace vb;
using model::FormatNumberPadded;
using print::RightAlignTextBox;
using calc::DrainStop;
using calc::DrainStopMessage;
using calc::DrainageOfPond;
using calc::PondDrainage;
using calc::RunDrainageTime;

namespace {


struct Field {
  const char* caption;
  const char* unit;
  const char* mask;
  const char* message;
};
// A, C, a, H1, H2: the mask's width is the field's length, so C takes one decimal.
constexpr Field kFields[5] = {
    {"貯留面積 A=", "(㎡)", "###0.000", "A＞0の数値を入力のこと"},
    {"放流孔(オリフィス)の流量係数 C=", "(0.6～0.8)", "0.0", "C＞0の数値を入力のこと"},
    {"放流孔の断面積 a=", "(㎡)", "#0.000", "a＞0の数値を入力のこと"},
    {"放流孔中心と貯留水位間の水深 H1=", "(m)", "##0.000", "H1＞0の数値を入力のこと"},
    {"放流孔中心と利用面間の水深   H2=", "(m)", "##0.000", "H2＞0の数値を入力のこと"},
};

// The order must match kFields and boxes_: entry code writes through the returned reference, so a
// wrong case would put one field's number into another's variable. Index 4, and also an index out
// of range, lands on H2.
Single& Value(int field) {
  using namespace model;
  switch (field) {
    case 0: return SimpleDrainArea;
    case 1: return SimpleDrainCoef;
    case 2: return SimpleDrainOrificeArea;
    case 3: return SimpleDrainHeadH1;
    default: return SimpleDrainHeadH2;
  }
}

}  // namespace

GhaisuiForm::GhaisuiForm() : Form("Ghaisui") {
  SetUpSimpleScreen(*this, 10800, 9390);
  LayOut();
  for (int i = 0; i < 5; ++i) WireField(*boxes_[i], i);
  Command2.Click = [this] { HAISUIKEISAN(); };
  Command20.Click = [this] { Command20_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command1.Click = [this] { LeaveSimpleScreen(*this, false, -1, "FileDialog"); };
}

void GhaisuiForm::LayOut() {
  PlaceSimpleLabel(Label1, "湛水時間の計算", 480, 120, 4000, 375);
  Label1.SetFontName("ＭＳ 明朝");
  Label1.SetFontSize(14);
  Frame3.SetCaption("貯留部とオリフィスの高さ関係");
  Frame3.Move(480, 600, 9840, 3600);
  DrawSketch();

  Frame1.SetCaption("入力");
  Frame1.Move(480, 4320, 6360, 2880);
  for (int i = 0; i < 5; ++i) {
    // Rows are 480 apart: field 0 sits at 360 and field 4 at 2280, where its box of height 300
    // ends at 2580, still inside the frame's 2880.
    const Single top = 360 + 480.0f * i;
    Label2.Load(i, Frame1);
    PlaceSimpleLabel(Label2[i], kFields[i].caption, 120, top + 30, 3600);
    Label2[i].SetAlignment(vbRightJustify);
    boxes_[i]->Move(3780, top, 1200, 300);
    boxes_[i]->SetMaxLength(static_cast<Integer>(std::string(kFields[i].mask).size()));
    Label3.Load(i, Frame1);
    PlaceSimpleLabel(Label3[i], kFields[i].unit, 5040, top + 30, 1200);
  }
  Frame2.SetCaption("計算結果");
  Frame2.Move(7080, 4320, 3240, 2880);
  Command2.SetCaption("計算実行");
  Command2.Move(840, 480, 1560, 495);
  PlaceSimpleLabel(Label45, "排水時間 Ｔ=", 120, 1440, 1200);
  PlaceSimpleLabel(Label47, "", 1320, 1400, 1080, 330);
  Label47.SetAlignment(vbRightJustify);
  Label47.SetBorderStyle(1);
  PlaceSimpleLabel(Label46, "(分)", 2460, 1440, 600);

  const std::tuple<CommandButton*, const char*, Single> nav[] = {
      {&Command1, "当初", 7440}, {&Command4, "ﾒﾆｭｰ", 8520}, {&Command20, "戻る", 9600}};
  for (auto [b, caption, left] : nav) {
    b->SetCaption(caption);
    b->Move(left, 8520, 855, 615);
  }
  Command20.SetStyle(1);
  Command20.SetPicture(StockPicture(StockImage::HandLeft));
}

void GhaisuiForm::DrawSketch() {
  // Lines in the frame's twips: the ditch on the left, the use surface to its right, the stored
  // water above both and the orifice centre line with the two depths.
  const Single lines[][4] = {
      {1200, 1200, 1200, 3000}, {1200, 3000, 2400, 3000}, {2400, 3000, 2400, 1800},  // ditch
      {2400, 1800, 7200, 1800},                                                         // use surface
      {1440, 2640, 1740, 2640}, {1740, 2640, 1740, 2940}, {1740, 2940, 1440, 2940}, {1440, 2940, 1440, 2640},  // orifice
      {600, 900, 8400, 900},                                                            // water surface
      {1590, 2790, 8400, 2790},                                                         // orifice centre
      {7800, 900, 7800, 2790}, {8400, 1800, 8400, 2790},                                // H1, H2
      {840, 1200, 840, 3000},                                                           // ditch depth
      {1440, 3120, 1740, 3120}, {1860, 2640, 1860, 2940},                               // B, D
  };
  // The index runs on through both loops so that no Line1 element is loaded twice: the table takes
  // 0 to 14 and the hatching 15 to 18.
  int i = 0;
  for (const auto& l : lines) {
    Line& line = Line1.Load(i++, Frame3);
    line.SetPoints(l[0], l[1], l[2], l[3]);
  }
  for (int k = 0; k < 4; ++k) {  // hatching under the use surface
    Line& h = Line1.Load(i++, Frame3);
    const Single x = 3000 + 900.0f * k;
    h.SetPoints(x, 1800, x + 240, 2040);
  }
  const std::tuple<const char*, Single, Single, Single> labels[] = {
      {"側　溝", 300, 2000, 500},     {"放流孔", 1980, 3060, 700}, {"Ｂ", 1500, 3180, 240},
      {"Ｄ", 1920, 2700, 240},        {"利用面", 4200, 1560, 800}, {"貯留水位", 4200, 660, 1000},
      {"放流孔中心", 8460, 2670, 1200}, {"Ｈ１", 7500, 1700, 300},   {"Ｈ２", 8460, 2160, 300}};
  int j = 0;
  for (auto [caption, left, top, width] : labels) {
    Label& l = Label30.Load(j++, Frame3);
    PlaceSimpleLabel(l, caption, left, top, width, 225);
    l.SetFontSize(8);
    l.SetBackStyle(0);
  }
}

void GhaisuiForm::Form_Load() {
  using namespace model;
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  SetCaption(SimpleWindowCaption);
  // Command4_Click makes the same test to choose where it goes, so the two must change together or
  // the caption would no longer fit the action.
  const bool cancel = CalcContext == 4 || SimpleFromLevelTable();
  Command1.SetVisible(!cancel);
  Command4.SetCaption(cancel ? "Cancel" : "ﾒﾆｭｰ");
  // This has to come before the boxes are filled and the result is shown: it replaces A, a and H1
  // and marks the time stale, which leaves Label47 blank until T is computed for the pond.
  if (SimpleFromLevelTable()) TakePondLevels();
  CalcExecuted = 0;
  // A missing area stays 0, so that the calculation asks for it.
  if (SimpleDrainCoef == 0) SimpleDrainCoef = 0.6f;
  for (int i = 0; i < 5; ++i) {
    print::ShowFieldValue(*boxes_[i], Value(i), kFields[i].mask);
  }
  Label47.SetCaption(SimpleDrainStale == 0 && SimpleDrainTimeMinutes > 0 ? FormatNumberPadded(SimpleDrainTimeMinutes, "###0.00") : "");
  SetTabOrder({&Text1, &Text2, &Text3, &Text4, &Text5, &Command20, &Command4, &Command1});
}

void GhaisuiForm::Form_Activate() {
  // The height changes after Form_Load has centred the form, so it is centred again.
  SetHeight(9720);
  vb::CenterForm(*this);
}

void GhaisuiForm::TakePondLevels() {
  using namespace model;
  const long s = CurrentStage, c = CurrentColumn;
  double lower = PondSillHeight(s, c, 1), upper = PondSillHeight(s, c, kFacilitySlots);
  // For this kind of outlet the river bed and side weir levels replace the two sill heights, but
  // only if a bed level is stored; otherwise the sill heights stand.
  if (PondHasOutlets(s, c) == 2 && DesignMode == 1 && PondRiverBedLevel.Contains(s, c)) {
    lower = PondRiverBedLevel(s, c);
    upper = PondSideWeirCrestHeight(s, c);
  }
  const bool circular = PondCalcOutletType(s, c, 1, 1) == 2 && PondCircularOrifice(s, c) == 2;
  const PondDrainage p = DrainageOfPond(lower, upper, circular, PondOutletWidth(s, c, 1, 1),
                                        PondOutletHeight(s, c, 1, 1), LastSimpleVolume, SimpleDrainArea);
  // C and H2 are not derived from the pond and keep the values the state holds.
  SimpleDrainArea = p.area;
  SimpleDrainOrificeArea = p.orificeArea;
  SimpleDrainHeadH1 = p.h1;
  SimpleDrainStale = 1;
}

void GhaisuiForm::WireField(TextBox& box, int field) {
  print::StoredFirstField f;
  f.mask = kFields[field].mask;
  // The handlers run long after this method returns, so they hold the index by value and look the
  // variable up at each call.
  f.value = [field]() -> Single& { return Value(field); };
  f.refusal = [field] { return Value(field) > 0 ? String() : String(kFields[field].message); };
  f.stored = [] { model::SimpleDrainStale = 1; };
  f.entered = [this, &box, field](Integer& keyCode) {
    box.SetAlignment(vbRightJustify);
    keyCode = 0;
    if (field < 4)
      boxes_[field + 1]->SetFocus();
    else
      Command20.SetFocus();
  };
  f.left = [this, field](bool taken) {
    // Return in the last field moves the focus to Command20, and leaving the box that way triggers
    // the calculation. A refused entry does not.
    if (taken && field == 4) HAISUIKEISAN();
  };
  print::WireStoredFirstField(box, std::move(f));
}

// On a refusal the caption of Label47 and CalcExecuted stay as they were; the caller has to look
// at the result before it moves on.
bool GhaisuiForm::HAISUIKEISAN() {
  const DrainStop stop = RunDrainageTime();
  if (stop != DrainStop::None) {
    ui::RefuseInput(DrainStopMessage(stop));
    return false;
  }
  model::CalcExecuted = 1;
  Label47.SetCaption(FormatNumberPadded(model::SimpleDrainTimeMinutes, "###0.00"));
  return true;
}

void GhaisuiForm::Command20_Click() {
  // The first field that is not above 0, in the order A, C, a, H1, H2, is reported and the form
  // stays open.
  for (int i = 0; i < 5; ++i)
    if (!(Value(i) > 0)) {
      ui::RefuseInput(kFields[i].message);
      return;
    }
  // The main screen shows T: it is the T of the values on this screen.
  if (!HAISUIKEISAN()) return;
  LeaveSimpleScreen(*this, true, -1, "Gkaninp");
}

void GhaisuiForm::Command4_Click() {
  const bool cancel = model::CalcContext == 4 || SimpleFromLevelTable();
  LeaveSimpleScreen(*this, true, -1, cancel ? "Gkaninp" : nullptr);
}

}  // namespace tools
