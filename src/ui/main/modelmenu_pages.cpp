// The result pages on the main window's preview: the drawing procedure, the page and
// orientation choices, and the page print and copy buttons.
#include <cmath>

#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"
#include "print/forms/kprinter.h"
#include "print/report_chapters.h"
#include "print/report_dispatcher.h"
#include "ui/main/modelmenu.h"
#include "ui/main/modelmenu_internal.h"
#include "model/print_state.h"
#include "model/print_settings.h"
#include "model/report_state.h"
#include "ui/main/print_services.h"

namespace ui {

using namespace vb;
using namespace model;

// Draws the chosen result page into a preview and holds the handlers that choose it. An option's
// Click checks the choice with PageAllowed and stores it in PrintPart; its MouseUp then calls
// Printerprintm, which sets up printer, margins and page edges, opens the document, draws by
// PrintPart and closes it. ITMD 2 and 3 draw a graph on the automatic-design panel's preview
// instead, whatever PrintPart says. The print settings, the drawing target and the current pond
// are shared state, so the order of setting, drawing and restoring matters.
void ModelmenuForm::Printerprintm(Integer ITMD) {
  if (!(PrintPart <= 1 || PondIsCurrent())) return;
  PointerAll(vbHourglass);
  // the pond's small graphs go to the automatic-design panel's own preview
  const bool panel = ITMD == 2 || ITMD == 3;
  vb::PrinterControl& control = panel ? AutoPanel.Printer3 : Printer2;
  // the reports' target stays the main preview's
  pagemodel::PrintTarget* const before = model::PrintTarget;
  pagemodel::PrintTarget& t = control.Target();
  if (ITMD == 1 && PrintPart == 5) {
    PrintSavedDevice = t.Device();
    t.SetDevice(PrinterDevice);
  }
  control.SetPreview(true);
  const String system = DefaultPrinterName();
  t.SetDevice(!PrinterName.empty() ? PrinterName : system);
  // Read back from the target, so an empty name is replaced by the system's default printer for
  // later runs too.
  PrinterName = t.Device();
  t.SetFontName(PrinterFontName);
  t.SetPaperSize(9);
  t.SetDuplex(PrintDuplex == 2 ? 2 : 1);
  if (ITMD == 1) {
    if (PrintOrientation == 1)
      Option21.SetValue(true);
    else
      Option22.SetValue(true);
  } else {
    t.SetOrientation(pagemodel::PageOrientation::Landscape);
  }
  print::ApplyPageMargins(t, 35, 20, 25, 20);
  t.SetHeaderFontName(PrinterFontName);
  // The header is 4 mm high, converted to points at 0.35278 mm each and then scaled: 4 / 0.35278 *
  // 0.926 is about 10.5 points. A scale of 0 or less falls back to 0.926.
  t.SetHeaderFontSize(4.0 / 0.35278 * (PrintFontScale > 0 ? PrintFontScale : 0.926));
  t.SetMarginFooter(0);
  // The footer carries the page number only when all these settings are 1; any other combination
  // leaves it empty.
  const bool numbered = PrintPageNumbers == 1 && PrintStartNumber == 1 && PrintFirstNumberedPage == 1 &&
                        PageNumberStyle == 1 && PageNumberPosition == 1;
  t.SetFooter(numbered ? "||%d" : "");
  t.StartDoc();
  PrintTopY = 35;
  PrintLeftX = 25;
  // The right and bottom edges come from the page size, which depends on the orientation, so they
  // are computed after it is set. A page 297 mm wide gives a right edge of 277.
  PrintRightX = static_cast<Single>(t.PageWidthMm() - 20);
  PrintBottomY = static_cast<Single>(t.PageHeightMm() - 20);
  Progress1.SetMin(0);
  Progress1.SetMax(100);
  Progress1.SetValue(0);
  DrawingOnPrinter = 1;
  PrintCurrentLine = 0;
  model::PrintTarget = &t;
  const auto progress = [this](Integer v) { Progress1.SetValue(static_cast<Single>(v)); };
  const Integer cs = CurrentStage, cc = CurrentColumn;
  const bool pond = CurrentPondInArrays();
  // The test of pond comes first because the design kind is read from per-pond arrays that must
  // not be indexed without a valid current pond.
  const bool lateral = pond && DesignMode == 1 && (PondDesignKind(cs, cc) == 11 || PondDesignKind(cs, cc) == 12);
  // Stands first in the chain, so that withdrawn results also block the panel's graphs and the
  // evaluation diagram while a pond is current.
  if (pond && CalcResultsWithdrawn == 1) {
    // the calculation of these inputs was refused: no page shows the figures of earlier ones
    print::PrintResultsWithdrawnPage(t);
  } else if (ITMD == 2) {
    print::PrintLevelVolumeGraph(t, 1, 0);
  } else if (ITMD == 3) {
    print::PrintRainLevelFlowGraph(t, 1);
  } else if (PrintPart == 1) {
    print::PrintRunoffControlEvaluationDiagram(t);
    print::PrintDesignWarningList();
  } else if (pond && PrintPart == 2) {
    // More than five rows need a larger page table: 8 rows ask for 9.
    if (PondHfvCalcRows(cs, cc) > 5) DimensionPageTable(PondHfvCalcRows(cs, cc) + 1);
    PrintSelectedCalculationReportFromMenu(t, 1, progress);
    if (PondHqvRowCount(cs, cc) != 0) print::PrintLevelVolumeGraph(t, 0, 0);
  } else if (pond && PrintPart == 3) {
    PrintSelectedCalculationReportFromMenu(t, 1, progress);
    // The graph kind must be set before the graph is drawn. Lateral designs use 7 with outlets and
    // 6 without; the others use 5 for outlet mixes 1, 2 and 5 or a treated area, and 4 otherwise.
    if (lateral)
      model::ReportGraphKind = PondHasOutlets(cs, cc) == 1 ? 7 : 6;
    else
      model::ReportGraphKind =
          (PondOutletMix(cs, cc) == 1 || PondOutletMix(cs, cc) == 2 || PondOutletMix(cs, cc) == 5 ||
           PondHasTreatedArea(cs, cc) == 1)
              ? 5
              : 4;
    print::PrintRainLevelFlowGraph(t, 0);
  } else if (pond && PrintPart == 4) {
    PrintSelectedCalculationReportFromMenu(t, 1, progress);
    print::PrintInflowOutflowGraph(t);
  } else if (pond && PrintPart == 5) {
    // Starts one below the first page number: with numbering from 1 the counter begins at 0.
    PrintPageCounter = static_cast<Single>(PrintStartNumber - 1);
    PrintSelectedCalculationReportFromMenu(t, 0, progress);
  } else if (pond && PrintPart == 6) {
    if (lateral) {
      DimensionPageTable(15);
      print::PrintLateralOverflowResults(t);
    } else {
      // Allows three rows for each stage, pond and case plus ten spare: 2 stages, 3 ponds and 2
      // cases give 2 * 3 * 2 * 3 + 10 = 46.
      const Double rows = StageCount * StagePondCount(cs) * PondCaseCount(cs, cc) * 3.0 + 10;
      DimensionPageTable(static_cast<Integer>(vb::CLng(rows)));
      // Cases still at 0 are set to 1, up to the fifth, and other values stay. With no cases at
      // all, the first is set nonetheless, so the report has one to work with.
      for (long k = 1; k <= PondCaseCount(cs, cc) && k <= 5; ++k)
        if (PondCaseSelected(cs, cc, k) == 0) PondCaseSelected(cs, cc, k) = 1;
      if (PondCaseCount(cs, cc) == 0) PondCaseSelected(cs, cc, 1) = 1;
      DerivePondFileTitles();
      PrintPageCounter = static_cast<Single>(PrintStartNumber - 1);
      print::PrintRoutingPeakResultsReport(t);
    }
  }
  DrawingOnPrinter = 0;
  t.EndDoc();
  // The main preview stays the reports' target after its own drawing; after a panel graph the
  // earlier target is put back, so later reports do not land in the panel.
  if (panel) model::PrintTarget = before;
  if (ITMD == 1) {
    Ok.SetVisible(Printer2.PageCount() != 1);
    if (PrintPart >= 5 || PrintPreview == 1) Printer2.SetFileName(SystemPath(DataFolder, "\\SystemData\\printdoc.$$$"));
  }
  Progress1.SetValue(0);
  PointerAll(vbDefault);
}

// The checks of the pages that need a pond with data (2-4 and 6); the whole report has its own.
bool ModelmenuForm::PageAllowed(Integer part, bool withMessages) {
  // Every refusal goes through here. With messages it also moves the selection back to Option23,
  // the one page that needs no pond; without them it just answers false.
  auto refuse = [&](const char* text) {
    if (withMessages) {
      MsgBox(text);
      Option23.SetValue(true);
    }
    return false;
  };
  const bool hasFile = CurrentPondInArrays() && !PondFileNames(CurrentStage, CurrentColumn).empty();
  if (part == 5) {
    if (!PondIsCurrent()) return refuse("データが入力されていません");
    if (StageBound() == 2 && AutoHydroOption == 2 && CurrentStage == 1)
      return refuse("１段目は、流出量だけのデータで表示できません");
    // A missing file name is accepted unless the hydro option is 2 and the pond is in the last
    // stage of a network of one or two stages. With option 1 the report is therefore allowed
    // without one.
    if (hasFile || AutoHydroOption != 2 || (StageBound() != 1 && !(StageBound() == 2 && CurrentStage == 2)))
      return true;
    return refuse("データが入力されていません");
  }
  if (!PondIsCurrent()) return refuse("データが入力されていません");
  if (AutoHydroOption == 2 && CurrentStage == 1) return refuse("１段目は\r\n流出量だけのデータで表示できません");
  if (!hasFile && AutoHydroOption == 2 && CurrentStage == 2) return refuse("データが入力されていません");
  return true;
}

void ModelmenuForm::ChoosePage(Integer part) {
  if (part == 1) {
    if (Frame18.Visible()) Frame1.SetVisible(true);
    Frame17.SetVisible(false);
    Ok.SetVisible(false);
    PrintPart = 1;
    return;
  }
  // A refused choice returns before anything changes, so PrintPart still names the page chosen
  // before.
  if (!PageAllowed(part, true)) return;
  Frame1.SetVisible(false);
  Frame17.SetVisible(false);
  Ok.SetVisible(part == 6);
  PrintPart = part;
  if (part == 6) {
    if (CurrentStage < StageBound()) {
      Printer2.SetZoom(100);
    } else {
      long ponds = 0;
      for (long s = 1; s <= StageBound(); ++s) ponds += StagePondCount(s);
      // Three ponds in all reduce the zoom to 70; with four or more the zoom is left as it was.
      if (ponds <= 2) Printer2.SetZoom(100);
      else if (ponds == 3) Printer2.SetZoom(70);
    }
  }
}

void ModelmenuForm::Option27_Click() {
  PointerAll(vbHourglass);
  if (PageAllowed(5, true)) {
    // The earlier page is remembered before PrintPart is overwritten, and only when the report is
    // allowed. The pointer is reset on both paths.
    PreviousPrintPart = PrintPart;
    PrintPart = 5;
    PrintRequested = 1;
  }
  PointerAll(vbDefault);
}

void ModelmenuForm::Option21_Click() {
  PrintOrientation = 1;
  Printer2.Target().SetOrientation(pagemodel::PageOrientation::Portrait);
  PrintLinesPerPage = 48;
  PrintCharsPerLine = 37;
  PrintTableAreaWidth = 160;
}

void ModelmenuForm::Option22_Click() {
  PrintOrientation = 2;
  pagemodel::PrintTarget& t = Printer2.Target();
  t.SetOrientation(pagemodel::PageOrientation::Landscape);
  // The orientation is read back because a printer may not accept it. The line, character and
  // width limits change only on success; otherwise the choice returns to 1 and the limits stay as
  // they were.
  if (t.Orientation() == pagemodel::PageOrientation::Landscape) {
    PrintLinesPerPage = 31;
    PrintCharsPerLine = 61;
    PrintTableAreaWidth = 245;
  } else {
    MsgBox("用紙の位置を横方向に変更することができませんでした");
    PrintOrientation = 1;
  }
}

void ModelmenuForm::OrientationReleased() {
  // Re-indexing also updates the pond counts, which the page drawn next uses. The settings file is
  // written last, after the drawing has settled the printer name.
  IKEKAKUTEI();
  Printerprintm(1);
  WritePrintSettingsFile();
}

void ModelmenuForm::PrintPage_Click() {
  PointerAll(vbHourglass);
  Printer2.Action(8);
  PointerAll(vbDefault);
}

void ModelmenuForm::CopyPage_Click() {
  PointerAll(vbHourglass);
  Printer2.Action(10);
  PointerAll(vbDefault);
}

void WirePageChoices(ModelmenuForm& f) {
  // The handlers keep a plain pointer to the form. They are stored in the form's own controls, so
  // the form must stay at the same address while those can fire.
  ModelmenuForm* self = &f;
  f.Option23.Click = [self] { self->ChoosePage(1); };
  f.Option24.Click = [self] { self->ChoosePage(2); };
  f.Option25.Click = [self] { self->ChoosePage(3); };
  f.Option26.Click = [self] { self->ChoosePage(4); };
  f.Option28.Click = [self] { self->ChoosePage(6); };
  f.Option27.Click = [self] { self->Option27_Click(); };
  // A click on the option already selected runs no Click; where the window chose another page
  // itself meanwhile, the release chooses the clicked page first, so that it is the one drawn.
  f.Option23.MouseUp = [self](Integer, Integer, Single, Single) {
    if (PrintPart != 1) self->ChoosePage(1);
    self->Printerprintm(1);
  };
  for (auto [option, part] : {std::pair{&f.Option24, 2}, std::pair{&f.Option25, 3}, std::pair{&f.Option26, 4},
                              std::pair{&f.Option28, 6}}) {
    // Each handler needs its own copy of the page number, since it runs long after the loop has
    // ended.
    const Integer p = part;
    option->MouseUp = [self, p](Integer, Integer, Single, Single) {
      // Checks without messages, because the Click has already reported a refusal; the user is not
      // told twice.
      if (!self->PageAllowed(p, false)) return;
      if (PrintPart != p) self->ChoosePage(p);
      self->Printerprintm(1);
    };
  }
  f.Option27.MouseUp = [self](Integer, Integer, Single, Single) {
    if (!self->PageAllowed(5, false)) return;
    if (PrintPart != 5) self->Option27_Click();
    if (PrintPreviewMaximized == 1) {
      // The maximized preview has its own window, so the frames here stay as they are and
      // PrintRequest is not reset on this path.
      ShowKPrinter();
      return;
    }
    self->Frame1.SetVisible(false);
    self->Frame17.SetVisible(true);
    self->Ok.SetVisible(true);
    self->Printerprintm(1);
    // The report has to be drawn before Ok_Click acts on it. The request is then cleared, so that
    // it works once and not at the next release.
    if (PrintRequest == 1) self->Ok_Click();
    PrintRequest = 0;
  };
  f.Option21.Click = [self] { self->Option21_Click(); };
  f.Option22.Click = [self] { self->Option22_Click(); };
  f.Option21.MouseUp = [self](Integer, Integer, Single, Single) { self->OrientationReleased(); };
  f.Option22.MouseUp = [self](Integer, Integer, Single, Single) { self->OrientationReleased(); };
  f.PrintPage.Click = [self] { self->PrintPage_Click(); };
  f.CopyPage.Click = [self] { self->CopyPage_Click(); };
}

}  // namespace ui
