// The individual sheet of the infiltration-facility screen: the sketch of the selected type drawn
// on the sheet's print control, the type's panel and notes, and the panel's fields filled from the
// arrays.
#include <cmath>
#include <exception>

#include "engine/facility_grid.h"
#include "engine/outlet_facilities.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/screen_state.h"
#include "print/forms/entry_field.h"
#include "print/forms/kprinter.h"
#include "print/print_primitives.h"
#include "reports/facility_input_sheets.h"
#include "reports/facility_sheets.h"
#include "ui/common/screen_types.h"
#include "ui/facilities/facility_grid_procs.h"
#include "ui/facilities/horyusisetu_sinto.h"

namespace ui {

using namespace model;

namespace {

// The sheet's entry fields by their number (there is no Text6).
vb::TextBox* SheetText(HoryusisetuSintoForm& f, Integer n) {
  using F = HoryusisetuSintoForm;
  static vb::TextBox F::* const kTexts[] = {
      nullptr,   &F::Text1,  &F::Text2,  &F::Text3,  &F::Text4,  &F::Text5,  nullptr,    &F::Text7,  &F::Text8,
      &F::Text9,  &F::Text10, &F::Text11, &F::Text12, &F::Text13, &F::Text14, &F::Text15, &F::Text16, &F::Text17,
      &F::Text18, &F::Text19, &F::Text20, &F::Text21, &F::Text22, &F::Text23, &F::Text24, &F::Text25, &F::Text26,
      &F::Text27, &F::Text28, &F::Text29, &F::Text30, &F::Text31, &F::Text32, &F::Text33, &F::Text34, &F::Text35,
      &F::Text36, &F::Text37, &F::Text38, &F::Text39, &F::Text40, &F::Text41, &F::Text42, &F::Text43, &F::Text44,
      &F::Text45, &F::Text46, &F::Text47, &F::Text48, &F::Text49, &F::Text50, &F::Text51, &F::Text52, &F::Text53,
      &F::Text54, &F::Text55, &F::Text56, &F::Text57, &F::Text58, &F::Text59, &F::Text60, &F::Text61, &F::Text62,
      &F::Text63, &F::Text64, &F::Text65, &F::Text66, &F::Text67, &F::Text68, &F::Text69, &F::Text70, &F::Text71,
      &F::Text72, &F::Text73, &F::Text74, &F::Text75, &F::Text76, &F::Text77,
  };
  if (n < 1 || n >= static_cast<Integer>(std::size(kTexts)) || kTexts[n] == nullptr) return nullptr;
  return &(f.*kTexts[n]);
}

void ShowNumber(vb::TextBox& box, const vb::String& text) {
  box.SetAlignment(vb::vbRightJustify);
  box.SetText(text);
  print::RightAlignTextBox(box);
}

using SheetProc = void (*)(print::ReportTarget&, Integer&, Single&, Single&, Single&, Single&, Integer&);
using InfiltrationSheetProc = void (*)(print::ReportTarget&, Integer, Single, Single&, Single&, Single&, Integer,
                                       Integer);

// The sheet of each type position: the design report's below position 8, the infiltration
// reports' from it on (facility 0 and face kind 0: the blank form with its defaults).
constexpr SheetProc kSheets[8] = {
    reports::PrintTwoHeightOrificeSheet, reports::PrintRectangularOrificeSheet,   reports::PrintCircularOrificeSheet,
    reports::PrintPumpSheet,             reports::PrintPondBottomSheet,           reports::PrintRectangularWeirSheet,
    reports::PrintTrapezoidalWeirSheet,  reports::PrintConstantInfiltrationSheet,
};
void InfiltrationPondSheet(print::ReportTarget& t, Integer layout, Single k, Single& x, Single& y, Single& size,
                           Integer f, Integer) {
  reports::PrintInfiltrationPondSheet(t, layout, k, x, y, size, f);
}
constexpr InfiltrationSheetProc kInfiltrationSheets[5] = {
    InfiltrationPondSheet, reports::PrintTrenchSheet, reports::PrintCylindricalMasuSheet,
    reports::PrintRectangularMasuSheet, reports::PrintLargeInfiltrationFacilitySheet};

void DrawSheetAt(vb::PrinterControl& printer, Integer position, Single scale) {
  Single x = 0, y = 0, height = 0;
  if (position < 8) {
    Integer mode = 1, facility = 0;
    kSheets[position](printer.Target(), mode, scale, x, y, height, facility);
  } else {
    kInfiltrationSheets[position - 8](printer.Target(), 1, scale, x, y, height, 0, 0);
  }
}

// Whether anything drawn on the page in progress reaches past its edges: a text by the corners of
// its box, turned as it is printed.
bool RunsOffThePage(const pagemodel::Document& doc) {
  if (doc.Empty()) return false;
  const pagemodel::Page& page = doc.GetPage(doc.PageCount() - 1);
  const double w = page.setup.widthMm, h = page.setup.heightMm;
  auto outside = [w, h](double x, double y) { return x < 0 || y < 0 || x > w || y > h; };
  for (const pagemodel::DrawOp& op : page.ops) {
    for (const pagemodel::Point& p : op.points) {
      if (op.kind != pagemodel::OpKind::Text) {
        if (outside(p.x - op.radius, p.y - op.radius) || outside(p.x + op.radius, p.y + op.radius)) return true;
        continue;
      }
      const double a = op.angleTenths * std::acos(-1.0) / 1800.0, c = std::cos(a), s = std::sin(a);
      for (const double dx : {0.0, op.widthMm})
        for (const double dy : {0.0, op.heightMm})
          if (outside(p.x + dx * c + dy * s, p.y - dx * s + dy * c)) return true;
    }
  }
  return false;
}

// The page is A4: a form taller than that at the chosen magnification (the infiltration masus at
// three times) is drawn at the largest smaller one that it fits at, not past the page's foot.
void DrawSheet(vb::PrinterControl& printer, Integer position, Single scale) {
  for (Single k = scale;; k -= 1) {
    DrawSheetAt(printer, position, k);
    if (k <= 1 || !RunsOffThePage(printer.Doc())) return;
    printer.Action(7);
    printer.Action(3);
  }
}

// Panels, options and notes of the type at a position.
void ShowTypePanels(HoryusisetuSintoForm& f, Integer position) {
  f.TypeFrame(engine::kTypeListCodes[position])->SetVisible(true);
  f.Frame19.SetVisible(position >= 8);
  f.Frame20.SetVisible(position >= 8);
  if (position >= 9) {
    f.Frame21.SetVisible(true);
    f.Option6.SetEnabled(position == 9);
    f.Option7.SetEnabled(position == 9);
    f.Option3.SetEnabled(true);
    f.Option4.SetEnabled(true);
    f.Option5.SetEnabled(true);
  }
  if (position == 1) {
    f.Label61.SetCaption(MieFlowFormula == 1 ? "C1(C1=9又はC1=9.9)"
                                             : "オリフィスの流量係数(C1)                一般にC1=0.6");
    f.Frame1.SetVisible(MieFlowFormula == 1);
  } else if (position == 2) {
    if (CurrentCircularOrifice() == 1)
      f.Label64.SetCaption("堰の流量係数(C2) 　　　　　　              一般にC2=1.8");
    else if (CurrentCircularOrifice() == 2)
      f.Label64.SetCaption("微小ｵﾘﾌｨｽの流量係数(C2)                一般にC2=0.6");
  }
}

}  // namespace

void Hyoji1(HoryusisetuSintoForm& f) {
  const Integer s = CurrentStage, c = CurrentColumn, j = f.SelectedFacility, k = OutletScreenCase;
  if (j < 1 || j > engine::kSpillwaySlot || k < 1 || k > 5) return;
  const Integer type = PondOutletType(s, c, j, k);
  for (const engine::FacilitySheetField& field : engine::FacilitySheetFields(type)) {
    vb::TextBox* box = SheetText(f, field.text);
    if (box == nullptr) continue;
    if (field.q == engine::FacilityQuantity::Name)
      box->SetText(PondFacilityName(s, c, j, k));
    else
      ShowNumber(*box, engine::FacilityQuantityText(field.q, j, k, field.mask));
  }
  const Integer option = engine::RepairSheetInfiltrationValues(j, k);
  if (engine::FacilityTypeHasInfluence(type)) {
    print::ShowFieldValue(f.Text76, PondOutletGroundwaterCoef(s, c, j, k), "0.000");
    print::ShowFieldValue(f.Text77, PondOutletCloggingCoef(s, c, j, k), "0.000");
  }
  vb::OptionButton* const faces[5] = {&f.Option3, &f.Option4, &f.Option5, &f.Option6, &f.Option7};
  if (option >= 1 && option <= 5) faces[option - 1]->SetValue(true);
  f.Check1.SetValue(PondOutletExtraHead(s, c, j, k) == 1 ? vb::vbChecked : vb::vbUnchecked);
}

void Printerprint(HoryusisetuSintoForm& f) {
  vb::PrinterControl& printer = f.Printer1;
  pagemodel::PrintTarget& t = printer.Target();
  model::PrintTarget = &t;
  // Unset (0) is the preview, as the print panels take it; only 2 prints straight away.
  const bool preview = PrintPreview != 2;
  printer.SetPreview(preview);
  t.SetDevice(PrinterName);
  // Before the print settings are read there is no printer font: the control keeps its own.
  if (!PrinterFontName.empty()) t.SetFontName(PrinterFontName);
  t.SetPaperSize(9);
  t.SetDuplex(PrintDuplex >= 1 && PrintDuplex <= 3 ? PrintDuplex : 1);
  print::ApplyPageMargins(t, 35, 20, 25, 20);
  t.SetHeader("");
  if (!PrinterFontName.empty()) t.SetHeaderFontName(PrinterFontName);
  t.SetHeaderFontSize(print::MmToPrintFontSize(4.0F));
  t.SetMarginFooter(0);
  t.SetFooter(print::PageFooterText());
  printer.Action(3);
  PrintTopY = PrintMarginTop;
  PrintLeftX = PrintMarginLeft;
  PrintRightX = static_cast<Single>(t.PageWidthMm()) - PrintMarginRight;
  PrintBottomY = static_cast<Single>(t.PageHeightMm()) - PrintMarginBottom;

  vb::Screen.SetMousePointer(vb::vbHourglass);
  PrintPageCounter = static_cast<Single>(PrintStartNumber - 1);
  f.Label54.SetCaption("No" + std::to_string(f.SelectedGridRow));
  const auto position = static_cast<Integer>(f.SelectedSheetIndex);
  const bool listed = position >= 0 && position < engine::kFacilityTypeCount;
  if (listed) f.Combo2.SetText(f.TypeListNames[position]);
  DrawingOnPrinter = 1;
  PrintCurrentLine = 0;
  printer.SetZoom(150);
  for (Integer code = 0; code < engine::kFacilityTypeCount; ++code) f.TypeFrame(code)->SetVisible(false);
  f.Frame1.SetVisible(false);
  f.Frame21.SetVisible(false);
  // A failing sheet must not leave the hourglass or an open document behind.
  try {
    if (listed) {
      DrawSheet(printer, position, f.SheetPrintScale);
      ShowTypePanels(f, position);
    }
    Hyoji1(f);
  } catch (...) {
    DrawingOnPrinter = 0;
    vb::Screen.SetMousePointer(vb::vbDefault);
    printer.Action(6);
    throw;
  }
  DrawingOnPrinter = 0;
  vb::Screen.SetMousePointer(vb::vbDefault);
  printer.Action(6);
  if (preview) printer.SetFileName(DataFolder + "/SystemData/printdoc.$$$");
}

}  // namespace ui
