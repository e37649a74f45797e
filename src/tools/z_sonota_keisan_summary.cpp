// The summary of the latest single-calculation results with their hand-over to the current pond,
// and the preview of the report of the calculation last run.
#include <algorithm>
#include <cmath>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/printer/document_output.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"
#include "print/forms/formula_drawings.h"
#include "print/forms/kprinter.h"
#include "print/print_primitives.h"
#include "print/report_dispatcher.h"
#include "calc/probability_rainfall.h"
#include "tools/z_sonota_keisan.h"

namespace tools {

using namespace model;
using vb::Integer;
using vb::Single;
using vb::String;

namespace {

bool PondChosen() {
  return CurrentStage > 0 && CurrentColumn > 0 && PondArrivalTime.Contains(CurrentStage, CurrentColumn);
}

// The pond's intensity formula 1 takes a merged or converted formula while it has none; the
// exponent text "n/m" splits into n and m, a single number (the exponent 1 is "1.0") gives n/1.
void HandOverFormula(double a, double b, const String& exponent) {
  if (!PondChosen()) return;
  const int s = CurrentStage, c = CurrentColumn;
  if (PondFormula1A(s, c) != 0 || PondFormula1B(s, c) != 0 || PondExponentN1(s, c) != 0 || PondExponentM1(s, c) != 0)
    return;
  PondFormula1A(s, c) = a;
  PondFormula1B(s, c) = b;
  const auto slash = exponent.find('/');
  if (slash == String::npos) {
    PondExponentN1(s, c) = static_cast<Single>(vb::Val(exponent));
    PondExponentM1(s, c) = 1;
  } else {
    PondExponentN1(s, c) = static_cast<Single>(vb::Val(exponent.substr(0, slash)));
    PondExponentM1(s, c) = static_cast<Single>(vb::Val(exponent.substr(slash + 1)));
  }
}

String FormulaText(double a, double b, const String& exponent) {
  return "a=" + vb::Format(a, "#####0.000") + "､" + "b=" + vb::Format(b, FormulaBFormat) + "\r\n" + "､" +
         "n/m=" + exponent;
}

bool ProbabilityArraysReleased() { return !RainProbSortedRainfall.Contains(kRainProbDurations, kRainProbYears); }

}  // namespace

void ZSonotaKeisanForm::ICALMM() {
  const bool pond = PondChosen();
  const int s = CurrentStage, c = CurrentColumn;
  // A result of 0 is none (not computed, or refused): its row shows nothing.
  Label11[0].SetCaption(LastSimpleVolume != 0 ? FormatNumberPadded(LastSimpleVolume, "##,###,##0") + " m3" : String());

  const bool arrival = ArrivalMethod == 5 ? ArrivalKadoyaRound != 0 : ArrivalTimeMinutes != 0;
  if (arrival && pond && PondArrivalTime(s, c) == 0)
    PondArrivalTime(s, c) = static_cast<Single>(std::floor(double(LastArrivalTime) + 0.5));
  Label11[1].SetCaption(LastArrivalTime != 0 ? vb::Format(LastArrivalTime, "##0.0") + " (分)" : String());

  LastInletShape = OrificeShape;
  Label11[2].SetCaption("");
  if (OrificeHeight != 0) {
    if (OrificeShape == 1)
      Label11[2].SetCaption("縦" + vb::Format(OrificeHeight, "#0.00") + "･横" + vb::Format(OrificeWidth, "#0.00"));
    else
      Label11[2].SetCaption("φ" + vb::Format(OrificeHeight, "##0.000"));
  }

  // The design year of the work-zone method comes from a file: only an element of the array counts.
  bool sediment = false;
  if (SedimentCalcType == 1) {
    const Integer n = SedimentDesignYears;
    sediment = n != 0 && SedimentCumVolume.Contains(n) && SedimentCumVolume(n) != 0;
  } else {
    sediment = SedimentPlannedVolume.Contains(1) && SedimentPlannedVolume(1) != 0;
  }
  if (sediment && pond && PondSedimentVolume(s, c) == 0) PondSedimentVolume(s, c) = LastSedimentVolume;
  Label11[3].SetCaption(LastSedimentVolume != 0 ? FormatNumberPadded(LastSedimentVolume, "####,##0") : String());

  Label11[4].SetCaption("");
  Label11[5].SetCaption("");
  if (!RainCombinedExponentText.empty() && RainCombinedA != 0) {
    Label11[4].SetCaption(FormulaText(RainCombinedA, RainCombinedB, RainCombinedExponentText));
    HandOverFormula(RainCombinedA, RainCombinedB, RainCombinedExponentText);
  }
  if (!RainConvertedExponentText.empty() && RainToolConvA != 0) {
    Label11[5].SetCaption(FormulaText(RainToolConvA, RainToolConvB, RainConvertedExponentText));
    HandOverFormula(RainToolConvA, RainToolConvB, RainConvertedExponentText);
  }

  Label11[6].SetCaption(InfilDesignQ != 0 ? vb::Format(InfilDesignQ, "###0.000") : String());

  LastSpillwayAdoptedNo = SpillwayAdoptedNo;
  if (LastSpillwayLength > 0) {
    Label11[7].SetCaption("L=" + vb::Format(LastSpillwayLength, "##0.0") + "m");
    Label11[8].SetCaption("H=" + vb::Format(LastSpillwayHead, "#0.00") + "m");
    Label11[9].SetCaption("S=" + vb::Format(LastSpillwayMargin, "#0.00") + "m");
  } else if (LastSpillwayUnfit == 1) {
    // as the spillway screen says: no width passes the flood
    Label11[7].SetCaption("L=なし");
    Label11[8].SetCaption("");
    Label11[9].SetCaption("");
  } else {
    for (int i = 7; i <= 9; ++i) Label11[i].SetCaption("");
  }

  Label11[10].SetCaption("");
  if (RainProbSelA != 0 && !calc::RainProbAdoptionStale) {
    // The Singles as the results screen and the report print them: a Single's own text has seven
    // digits, a=13069.780 for 13069.779.
    const String a = "a=" + vb::Format(static_cast<vb::Double>(RainProbSelA), "#####0.000");
    const String b = ",b=" + vb::Format(static_cast<vb::Double>(RainProbSelB), FormulaBFormat);
    switch (RainProbFormulaKind) {
      case 1: Label11[10].SetCaption(a + b + ",n=" + RainProbSelExponent); break;
      case 3: Label11[10].SetCaption(a + ",n=" + RainProbSelExponent); break;
      case 2:
      case 4: Label11[10].SetCaption(a + b); break;
      default: break;
    }
    RainProbDrawReturnPeriod = RainProbSelReturnPeriod;
    RainProbDrawA = RainProbSelA;
    RainProbDrawB = RainProbSelB;
    RainProbDrawExponent = RainProbSelExponent;
    FormulaAnchorX = 300;
    FormulaAnchorY = 80;
    Picture1.Cls();
    print::DrawRainFormulaNumeric(Picture1, RainProbFormulaKind);
  } else {
    Picture1.Cls();
  }
}

void ZSonotaKeisanForm::Printerprintm() {
  // The probability arrays are released once their preview is built: a rebuild (a change of
  // orientation) has nothing to draw and keeps the document built from the data.
  if (CalcGroupKind == 9 && ProbabilityArraysReleased() && Printer2.PageCount() > 0) return;
  vb::Screen.SetMousePointer(vb::vbHourglass);
  pagemodel::PrintTarget& t = Printer2.Target();
  PrintSavedDevice = t.Device();
  t.SetDevice(PrinterDevice);  // a printer that is not installed is ignored
  model::PrintTarget = &t;
  Printer2.SetPreview(true);
  t.SetDevice(!PrinterName.empty() ? PrinterName : printer::DefaultPrinterName());
  t.SetFontName(PrinterFontName);
  t.SetPaperSize(pagemodel::kPaperA4);
  t.SetDuplex(PrintDuplex >= 1 && PrintDuplex <= 3 ? PrintDuplex : 1);
  t.SetOrientation(PrintOrientation == 1 ? pagemodel::PageOrientation::Portrait
                                         : pagemodel::PageOrientation::Landscape);
  print::ApplyPageMargins(t, 35, 20, 25, 20);
  Printer2.Action(3);
  PrintTopY = PrintMarginTop;
  t.SetHeader("");
  PrintLeftX = PrintMarginLeft;
  PrintRightX = static_cast<Single>(t.PageWidthMm() - PrintMarginRight);
  PrintBottomY = static_cast<Single>(t.PageHeightMm() - PrintMarginBottom);
  t.SetHeaderFontName(PrinterFontName);
  t.SetHeaderFontSize(print::MmToPrintFontSize(4.0f));
  t.SetMarginFooter(0);
  t.SetFooter(print::PageFooterText());
  DrawingOnPrinter = 1;
  PrintCurrentLine = 0;
  print::SetColourLineStyles();
  if (PrintStartNumber == 0) PrintStartNumber = 1;
  if (PrintFirstNumberedPage == 0) PrintFirstNumberedPage = 1;
  PrintPageCounter = static_cast<Single>(PrintStartNumber - 1);
  Progress1.SetMin(0);
  Progress1.SetMax(100);
  auto progress = [this](Integer v) { Progress1.SetValue(static_cast<Single>(std::clamp<Integer>(v, 0, 100))); };
  print::PrintSelectedCalculationReport(t, caption35_, 0, progress);
  DrawingOnPrinter = 0;
  Printer2.Action(6);
  Ok.SetVisible(Printer2.PageCount() != 1);
  Printer2.SetFileName(vb::SystemPath(DataFolder, "\\SystemData\\printdoc.$$$"));
  vb::Screen.SetMousePointer(vb::vbDefault);
  Progress1.SetValue(0);
}

}  // namespace tools
