#include "tools/rrl_syusei.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/forms/common_icon.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/grid_clipboard_text.h"
#include "model/current_pond.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "print/forms/grid_cell_editor.h"
#include "print/forms/screen_diagrams.h"
#include "print/rrl_sq_curve.h"
#include "calc/rrl_storage.h"
#include "engine/outlet_facilities.h"
#include "engine/rrl_runoff.h"
#include "tools/formula_tool_screen.h"
#include "tools/simple_facility_grid.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/common/navigation_buttons.h"

namespace tools {

using namespace vb;
using model::FormatNumberPadded;
using namespace model::current_pond;
using print::RightAlignTextBox;
using calc::ApplyRrlS2RowCount;
using calc::ComputeRrlStorageTable;
using calc::DeriveRrlIsochroneBands;
using calc::RrlS2ValueMessage;
using calc::WithCrLfLineEnds;

namespace {

constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr Long kCyan = RGB(128, 255, 255);
constexpr const char* kFieldMask = "##0.000";
constexpr const char* kCellMask = "#####0.000";
constexpr const char* kTip = "Qは0～200までの値、入力数値間は、直線近似値とする";
constexpr Long kGridRows = 50;


Single& FieldValue(int field) {
  switch (field) {
    case 1: return model::PondRrlStorageK(S(), C());
    case 2: return model::PondRrlStorageN(S(), C());
    default: return model::PondRrlFullPipeStorage(S(), C());
  }
}

String FieldMessage(int field) {
  const Single v = FieldValue(field);
  switch (field) {
    case 1: return v > 0 ? "" : "S～Qカーブの定数Kは\r\n0より大きい数値を入力のこと";
    case 2: return v > 0 ? "" : "S～Qカーブの定数Nは\r\n0より大きい数値を入力のこと";
    default: return v >= 0 ? "" : "満管貯留高S1は\r\n0か､0より大きい数値を入力のこと";
  }
}

bool ConstantsComputable() {
  return model::PondRrlStorageK(S(), C()) > 0 && model::PondRrlStorageN(S(), C()) > 0 &&
         model::PondRrlFullPipeStorage(S(), C()) > 0;
}

long Count(double v) { return std::clamp<long>(std::lround(v), 0, kGridRows - 1); }

void SetUpGrid(FlexGrid& g, Long fixedCols, const char* h1, const char* h2, Long w1, Long w2) {
  g.SetCols(3);
  g.SetRows(kGridRows);
  g.SetFixedRows(1);
  g.SetFixedCols(fixedCols);
  g.SetFontName(kGothic);
  g.SetColWidth(0, 900);
  g.SetColWidth(1, w1);
  g.SetColWidth(2, w2);
  g.SetTextMatrix(0, 0, " Ｎｏ ");
  g.SetTextMatrix(0, 1, h1);
  g.SetTextMatrix(0, 2, h2);
  for (Long r = 1; r < kGridRows; ++r) {
    g.SetTextMatrix(r, 0, std::to_string(r));
    g.SetTextMatrix(r, 1, "");
    g.SetTextMatrix(r, 2, "");
  }
  g.SetColAlignment(1, 7);
  g.SetColAlignment(2, 7);
}

}  // namespace

RrlSyuseiForm::RrlSyuseiForm() : Form("RRLsyusei"),
      ui::FootButtonsWithEditMenu(static_cast<vb::Form&>(*this)) {
  SetUpSimpleScreen(*this, 12975, 9390, kGothic, 9.75f);

  Label1.Load(1, *this);
  ui::PlaceLabel(Label1[1], 480, 120, 6135, 375, "修正RRL法による流出ハイドロ計算条件");
  Label1[1].SetBackColor(RGB(128, 255, 128));
  Label1[1].SetFontSize(14);
  Label1[1].SetAlignment(vbCenter);

  Frame1.SetCaption("修正RRL法");
  Frame1.Move(1800, 1200, 4920, 6135);
  Frame3.SetCaption("S1(管内貯留高:mm)～Q(流出高:mm/hr)カーブの定数K,N");
  Frame3.Move(120, 240, 4695, 1335);
  Frame3.SetFontSize(8);
  for (int i : {0, 1, 2, 4, 5}) Label3.Load(i, Frame3);
  ui::PlaceLabel(Label3[0], 240, 360, 510, 255, "S1=K･Q");
  Label3[0].SetFontSize(8);
  ui::PlaceLabel(Label4, 750, 240, 195, 195, "N");
  Label4.SetFontSize(7);
  ui::PlaceLabel(Label3[1], 960, 360, 360, 255, "K=");
  ui::PlaceLabel(Label3[2], 2280, 360, 360, 255, "N=");
  ui::PlaceLabel(Label3[4], 960, 720, 1800, 255, "満管貯留高S1(mm)=");
  ui::PlaceLabel(Label3[5], 1680, 1000, 2280, 255, "S～QカーブのSの上限");
  Label3[5].SetFontSize(8);
  for (int i : {1, 2, 4}) Label3[i].SetBackColor(kCyan);
  Text1.Move(1320, 360, 870, 270);
  Text2.Move(2640, 360, 870, 270);
  Text3.Move(2760, 720, 870, 270);
  ui::PlaceLabel(Label2, 240, 1680, 4500, 255, "地表面貯留S2(mm)  任意の流出高Q(mm/hr)とS2を入力");
  Label2.SetToolTipText(kTip);
  Label2.SetFontSize(8);
  fa.Move(240, 1920, 4185, 1850);
  ui::PlaceLabel(Label9, 240, 3960, 4500, 255, "等到達時間帯面積の入力");
  Label9.SetToolTipText(kTip);
  fb.Move(240, 4200, 4385, 1850);
  for (TextBox* t : {&Text, &Text4}) {
    t->SetVisible(false);
    t->SetFontName(kGothic);
  }

  Frame2.SetCaption("");
  Frame2.Move(6720, 1200, 4455, 5415);
  Command7.SetCaption("グラフ表示");
  Command7.Move(480, 240, 1215, 615);
  const std::pair<Line*, Long> legend[] = {{&Line1, RGB(255, 0, 0)}, {&Line2, RGB(0, 0, 0)}, {&Line3, RGB(0, 255, 0)}};
  Single y = 360;
  for (auto [line, colour] : legend) {
    line->SetPoints(2160, y, 2760, y);
    line->SetBorderWidth(2);
    line->SetBorderColor(colour);
    y += 240;
  }
  ui::PlaceLabel(Label10, 2880, 240, 1500, 225, "S(S1+S2)～Q曲線");
  ui::PlaceLabel(Label11, 2880, 480, 1500, 225, "S1(K･Q^N)～Q");
  ui::PlaceLabel(Label12, 2880, 720, 1500, 225, "地表面貯留S2～Q");
  for (Label* l : {&Label10, &Label11, &Label12}) l->SetFontSize(8);
  Picture1.Move(360, 960, 3975, 3135);
  Picture1.SetBackColor(vbWindowBackground);
  Picture1.SetForeColor(vbWindowText);
  ui::PlaceLabel(Label6, 120, 1920, 240, 600, "貯留高");
  Label6.SetWordWrap(true);
  ui::PlaceLabel(Label7, 150, 2520, 200, 225, "S");
  ui::PlaceLabel(Label8, 30, 2760, 330, 400, "(mm)");
  Label8.SetWordWrap(true);
  ui::PlaceLabel(Label5, 1680, 4200, 1800, 225, "流出高Q(mm/hr)");
  for (Label* l : {&Label6, &Label7, &Label8, &Label5}) l->SetFontSize(8);

  ui::PlaceNavigationRow(Command1, Command4, Command20, Command21);
  ui::LoadGridEditMenu(mnuEdit, mniED, MenuChoice);

  WireField(Text1, 1);
  WireField(Text2, 2);
  WireField(Text3, 3);

  print::GridCellEditing sa;
  sa.committed = [this](Long row, Long col, bool) { return StoreS2Cell(row, col); };
  sa.nextCell = [this] {
    if (fa.Col() == 1) {
      fa.SetCol(2);
    } else {
      fa.Select(fa.Row() >= kGridRows - 1 ? 1 : fa.Row() + 1, 1);
    }
  };
  print::WireGridCellEditor(fa, Text, sa);
  print::GridCellEditing sb;
  sb.committed = [this](Long row, Long, bool) { return StoreBandCell(row); };
  sb.nextCell = [this] { fb.Select(fb.Row() >= kGridRows - 1 ? 1 : fb.Row() + 1, 2); };
  print::WireGridCellEditor(fb, Text4, sb);
  for (FlexGrid* g : {&fa, &fb})
    g->MouseDown = [this, g](Integer button, Integer, Single, Single) {
      if (button != vbRightButton) return;
      StoreOpenEdits();
      ui::RunGridClipboardMenu(
          *this, *g, MenuChoice,
          [this, g](Long c1, Long c2, Long r1, Long r2) { RRLsyuseiGridCutToClipboard(*g, c1, c2, r1, r2); },
          [this, g](Long c1, Long c2, Long r1, Long r2) { RRLsyuseiGridCopyToClipboard(*g, c1, c2, r1, r2); },
          [this, g](Long c1, Long r1) { RRLsyuseiGridPasteFromClipboard(*g, c1, r1); });
    };

  Command7.Click = [this] { ComputeAndDraw(); };
  Command21.Click = [this] { Command21_Click(); };
  Command20.Click = [this] { Command20_Click(); };
  Command1.Click = [this] { ui::LeaveScreen(*this, ui::StartScreenName()); };
  Command4.Click = [this] { ui::LeaveScreen(*this, ""); };
}

void RrlSyuseiForm::Form_Load() {
  using namespace model;
  const long s = S(), c = C();
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  SetCaption(WindowCaption);
  if (PondRrlStorageK(s, c) == 0) PondRrlStorageK(s, c) = 0.522f;
  if (PondRrlStorageN(s, c) == 0) PondRrlStorageN(s, c) = 0.7f;
  if (PondRrlFullPipeStorage(s, c) == 0) PondRrlFullPipeStorage(s, c) = 7;
  int field = 1;
  for (TextBox* t : {&Text1, &Text2, &Text3}) {
    t->SetMaxLength(8);
    print::ShowFieldValue(*t, FieldValue(field++), kFieldMask);
  }
  SetUpGrid(fa, 1, "流出高Q(mm/hr)", "地表面貯留S2(mm)", 1500, 1500);
  Dispfa();
  SetUpGrid(fb, 2, "等到達時間帯t(分)", "   流域面積(ha)", 1600, 1600);
  const String bands = DeriveRrlIsochroneBands();
  if (!bands.empty()) ui::RefuseInput(bands);
  const long count = Count(PondRrlIsochroneCount(s, c));
  for (long r = 1; r <= count; ++r) fb.SetTextMatrix(r, 1, FormatNumberPadded(PondRrlIsochroneTime(s, c, r), "#########0"));
  Dispfb();
  if (ConstantsComputable()) {
    RRLkeisan();
    SQcarv();
  }
  Text.SetText("");
  Text4.SetText("");
  fa.Select(1, 1);
  fb.Select(1, 2);
  SetTabOrder({&Text1, &Text2, &Text3, &fa, &fb, &Command7, &Command21, &Command20, &Command4, &Command1});
}

void RrlSyuseiForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
}

// ---- the table and the curves ----

void RrlSyuseiForm::RRLkeisan() {
  const String refused = ComputeRrlStorageTable();
  if (!refused.empty()) ui::RefuseInput(refused);
}

void RrlSyuseiForm::SQcarv() {
  curves_ = {};
  Picture1.SetScaleMode(1);
  print::RrlSqCurves(curves_, Picture1.ScaleWidth(), Picture1.ScaleHeight());
  print::DrawPictureOps(Picture1, curves_);
}

void RrlSyuseiForm::ComputeAndDraw() {
  if (!ConstantsComputable()) return;
  RRLkeisan();
  SQcarv();
}

void RrlSyuseiForm::Dispfa() {
  const long rows = Count(model::PondRrlS2RowCount(S(), C()));
  for (long r = 1; r <= rows; ++r) {
    fa.SetTextMatrix(r, 1, FormatNumberPadded(model::PondRrlS2TableQ(S(), C(), r), kCellMask));
    fa.SetTextMatrix(r, 2, FormatNumberPadded(model::PondRrlS2TableS2(S(), C(), r), kCellMask));
  }
}

void RrlSyuseiForm::Dispfb() {
  const long rows = Count(model::PondRrlIsochroneCount(S(), C()));
  for (long r = 1; r <= rows; ++r)
    fb.SetTextMatrix(r, 2, FormatNumberPadded(model::PondRrlIsochroneArea(S(), C(), r), kCellMask));
}

// ---- entry fields ----

bool RrlSyuseiForm::FieldRefused(int field, bool) {
  const String m = FieldMessage(field);
  if (m.empty()) return false;
  ui::RefuseInput(m);
  return true;
}

void RrlSyuseiForm::WireField(TextBox& box, int field) {
  print::StoredFirstField f;
  f.mask = kFieldMask;
  f.value = [field]() -> Single& { return FieldValue(field); };
  f.refusal = [field] { return FieldMessage(field); };
  f.entered = [this, &box, field](Integer& keyCode) {
    box.SetAlignment(vbRightJustify);
    keyCode = 0;
    if (field == 1) {
      if (Text2.Visible()) Text2.SetFocus();
    } else if (field == 2) {
      if (Text3.Visible()) Text3.SetFocus();
    } else {
      ComputeAndDraw();
      Text.SetText("");
      fa.Select(1, 1);
      if (fa.Visible()) fa.SetFocus();
    }
  };
  print::WireStoredFirstField(box, std::move(f));
}

// ---- grid cells ----

String RrlSyuseiForm::CellRefusal(const FlexGrid& g, Long col, const String& text, Double& value) const {
  print::NumberRoom room;
  room.mask = kCellMask;
  room.holds = print::NumberRoom::Holds::Single;
  if (&g == &fb) {
    room.negative = false;  // an area
    return print::NumberRefusal(text, room, value);
  }
  return print::NumberRefusal(text, room, value, [col](Double v) { return RrlS2ValueMessage(col, v); });
}

bool RrlSyuseiForm::StoreS2Cell(Long row, Long col) {
  using namespace model;
  if (row < 1 || col < 1) return true;
  auto& target = col == 1 ? PondRrlS2TableQ : PondRrlS2TableS2;
  Double value = target(S(), C(), row);
  const String refused = CellRefusal(fa, col, fa.TextMatrix(row, col), value);
  // The cell shows what is kept.
  if (refused.empty()) target(S(), C(), row) = static_cast<Single>(value);
  fa.SetTextMatrix(row, col, FormatNumberPadded(target(S(), C(), row), kCellMask));
  if (!refused.empty()) {
    fa.SetTag("");
    ui::RefuseInput(refused);
    return false;
  }
  ApplyRrlS2RowCount();
  return true;
}

bool RrlSyuseiForm::StoreBandCell(Long row) {
  if (fb.Col() < 2) fb.SetCol(2);
  if (fb.Row() < 1) fb.SetRow(1);
  row = std::max<Long>(row, 1);
  Single& area = model::PondRrlIsochroneArea(S(), C(), row);
  Double value = area;
  const String refused = CellRefusal(fb, 2, fb.TextMatrix(row, 2), value);
  if (refused.empty()) area = static_cast<Single>(value);
  fb.SetTextMatrix(row, 2, FormatNumberPadded(area, kCellMask));
  if (refused.empty()) return true;
  fb.SetTag("");
  ui::RefuseInput(refused);
  return false;
}

void RrlSyuseiForm::StoreOpenEdits() {
  const Long ra = fa.Row(), ca = fa.Col();
  if (print::StoreGridCellEditor(fa, Text)) StoreS2Cell(ra, ca);
  const Long rb = fb.Row();
  if (print::StoreGridCellEditor(fb, Text4)) StoreBandCell(rb);
}

// ---- clipboard ----

void RrlSyuseiForm::RRLsyuseiGridCopyToClipboard(FlexGrid& g, Long c1, Long c2, Long r1, Long r2) {
  if (c1 < g.FixedCols() || r1 < g.FixedRows()) return;
  Clipboard.Clear();
  Clipboard.SetText(ui::GridBlockText(g, c1, c2, r1, r2));
}

void RrlSyuseiForm::RRLsyuseiGridCutToClipboard(FlexGrid& g, Long c1, Long c2, Long r1, Long r2) {
  if (c1 < g.FixedCols() || r1 < g.FixedRows()) return;
  RRLsyuseiGridCopyToClipboard(g, c1, c2, r1, r2);
  for (Long r = r1; r <= r2; ++r) {
    for (Long col = c1; col <= c2; ++col) g.SetTextMatrix(r, col, "");
    if (&g == &fa) {
      model::PondRrlS2TableQ(S(), C(), r) = 0;
      model::PondRrlS2TableS2(S(), C(), r) = 0;
    } else {
      model::PondRrlIsochroneArea(S(), C(), r) = 0;
    }
  }
  if (&g == &fa)
    Dispfa();
  else
    Dispfb();
}

void RrlSyuseiForm::RRLsyuseiGridPasteFromClipboard(FlexGrid& g, Long c1, Long r1) {
  if (c1 < g.FixedCols() || r1 < g.FixedRows()) return;
  const model::ClipboardBlock block = model::SplitClipboardBlock(WithCrLfLineEnds(Clipboard.GetText()));
  if (block.rows == 0) return;
  const Long lastRow = g.Rows() - 1, lastCol = g.Cols() - 1;
  // Lines past the table's last row would be lost: the paste is refused whole.
  if (r1 + block.rows - 1 > lastRow) {
    ui::RefuseInput("貼り付ける行は" + std::to_string(lastRow - g.FixedRows() + 1) + "行までです\r\n貼り付けできません");
    return;
  }
  const Long rows = block.rows, cols = std::min<Long>(block.cols, lastCol - c1 + 1);
  // A number a cell refuses refuses the whole paste.
  std::vector<Double> values;
  for (Long i = 1; i <= rows; ++i)
    for (Long j = 1; j <= cols; ++j) {
      Double v = 0;
      const String refused = CellRefusal(g, c1 + j - 1, block.Field(j, i), v);
      if (!refused.empty()) {
        ui::RefuseInput(refused);
        return;
      }
      values.push_back(v);
    }
  for (Long i = 1; i <= rows; ++i) {
    const Long r = r1 + i - 1;
    for (Long j = 1; j <= cols; ++j) {
      g.SetTextMatrix(r, c1 + j - 1, block.Field(j, i));
      const auto v = static_cast<Single>(values[static_cast<size_t>((i - 1) * cols + j - 1)]);
      const Long col = c1 + j - 1;
      if (&g == &fa && col == 1) model::PondRrlS2TableQ(S(), C(), r) = v;
      if (&g == &fa && col == 2) model::PondRrlS2TableS2(S(), C(), r) = v;
      if (&g == &fb && col == 2) model::PondRrlIsochroneArea(S(), C(), r) = v;
    }
  }
  g.Select(r1 + rows - 1, c1 + cols - 1);
  if (&g == &fa)
    Dispfa();
  else
    Dispfb();
}

// ---- navigation ----

void RrlSyuseiForm::Command21_Click() {
  using namespace model;
  StoreOpenEdits();
  for (int field : {1, 2, 3})
    if (FieldRefused(field, true)) return;
  ApplyRrlS2RowCount();
  // Bands that do not cover the blocks or a table that does not rise give no runoff: the
  // calculation would refuse them too.
  engine::RrlCatchment inputs;
  const String refused = engine::ReadRrlCatchment(S(), C(), inputs);
  if (!refused.empty()) {
    ui::RefuseInput(refused);
    return;
  }
  const Integer type = CurrentFacilityType;
  if (engine::IsLateralPond())
    ui::LeaveForward(*this, "Tarvo2Isekijoken");
  else if (type != 1 && type != 5)
    ui::LeaveForward(*this, GuidelineInfiltration == 1 ? "horyusisetu" : "horyusisetuSinto");
  else
    ui::LeaveForward(*this, CalcContext == 14 ? "fileout" : "");
}

void RrlSyuseiForm::Command20_Click() {
  ui::LeaveScreen(*this, model::PondRainWaveform(S(), C()) == 5 ? "jiseki" : "Kouujoken");
}

}  // namespace tools
