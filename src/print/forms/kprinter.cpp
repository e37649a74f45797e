/*
 * Lays out the print and preview window, fills in print settings that are still unset and draws
 * the chosen report on the window's print control. The constructor places the controls and wires
 * their handlers, Form_Load prepares settings and labels, and Form_Activate starts the first
 * build. Each build goes through Printerprint, which sets up device, page and line styles before
 * BuildReport picks the chapters to draw; a changed orientation, message option or graph limit
 * runs it again. Nearly all choices travel through shared model and print variables rather than
 * arguments, so the order in which they are set matters. The free functions at the top take their
 * controls or target as arguments and do not need this form.
 */
#include "print/forms/kprinter.h"

#include <algorithm>

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "engine/driver_state.h"
#include "engine/lateral_state.h"
#include "model/file_names.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "platform/pagemodel/page_document.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"
#include "print/forms/graph_scale_fields.h"
#include "print/graph_scales.h"
#include "print/print_primitives.h"
#include "print/report_dispatcher.h"

namespace print {

using namespace model;
using vb::Integer;
using vb::String;

namespace {

// Entry i belongs to PrintChapterFlags(i + 1), because the labels count from 0 and the flags from
// 1. The last entry stands for chapters 8 to 10 together, see Label3_Click. Form_Load replaces the
// text of entry 6 according to the kind of pond.
const char* const kChapterLabels[8] = {"表紙", "計算条件", "計算結果（ピーク値）", "雨量･降雨強度･流出量",
                                       "水位･放流量･貯留量", "洪水調節計算結果", "ｵﾘﾌｨｽごとの計算放流量",
                                       "結果曲線グラフ"};

bool IsLateralOverflowPond() {
  // The Contains test must come before the read below: stage or column may lie outside the array
  // when no pond is current.
  if (DesignMode != 1 || !PondDesignKind.Contains(CurrentStage, CurrentColumn)) return false;
  const Integer kind = PondDesignKind(CurrentStage, CurrentColumn);
  return kind == 11 || kind == 12;
}

// Reads a per-pond value of the current pond, or T{} when the array has no such element. Callers
// therefore see a pond out of range as 0: in BuildReport, for instance, a row count of 0 skips the
// level and volume graph.
template <typename T>
T CurrentPond(const vb::Array<T, 2>& a) {
  return a.Contains(CurrentStage, CurrentColumn) ? a(CurrentStage, CurrentColumn) : T{};
}

// Used by Form_Unload to decide whether the calculation group saved earlier has to be put back.
bool CalledFromInputScreenTool() {
  switch (ToolCallerCode) {
    case 3:
    case 4:
    case 5:
    case 7:
    case 61:
    case 62:
      return true;
    default:
      return false;
  }
}

}  // namespace

String ProposedPdfName(const String& dataFileName) {
  // Only the file name's own extension is replaced: a folder with a "." in its name stays whole.
  const auto slash = dataFileName.find_last_of("/\\:");
  // The colon counts as a separator too, so in "C:data" the name starts at 2. Without a separator
  // the whole string is the name.
  const auto nameStart = slash == String::npos ? 0 : slash + 1;
  const auto dot = dataFileName.rfind('.');
  // In "C:\a.b\data" the last dot is at 4 and the name starts at 7, so the dot belongs to the
  // folder and the result is "C:\a.b\data.pdf".
  if (dot == String::npos || dot < nameStart) return dataFileName + ".pdf";
  // The dot itself is kept: for "pond.dat" it is at 4, the first 5 characters "pond." stay and the
  // result is "pond.pdf".
  return dataFileName.substr(0, dot + 1) + "pdf";
}

void ApplyPageMargins(pagemodel::PrintTarget& target, vb::Single top, vb::Single bottom, vb::Single left,
                      vb::Single right) {
  // The shared variables and the target get the same four values, so code that reads the variables
  // agrees with the page set on the target.
  PrintMarginTop = top;
  PrintMarginBottom = bottom;
  PrintMarginLeft = left;
  PrintMarginRight = right;
  target.SetMarginTop(top);
  target.SetMarginBottom(bottom);
  target.SetMarginLeft(left);
  target.SetMarginRight(right);
  target.SetPageBorder(pagemodel::PageBorder::None);
}

String PageFooterText() {
  // All five settings must be 1. One different value, such as a start number of 3, gives an empty
  // footer.
  const bool defaults = PrintPageNumbers == 1 && PrintStartNumber == 1 && PrintFirstNumberedPage == 1 &&
                        PageNumberStyle == 1 && PageNumberPosition == 1;
  return defaults ? "||%d" : "";
}

bool ApplyPrintOrientation(pagemodel::PrintTarget& target, Integer orientation) {
  // Every value except 2 counts as portrait, including an unset 0.
  if (orientation != 2) {
    PrintOrientation = 1;
    target.SetOrientation(pagemodel::PageOrientation::Portrait);
    SetPrintPageFrame(1);
    return true;
  }
  PrintOrientation = 2;
  target.SetOrientation(pagemodel::PageOrientation::Landscape);
  // The setter reports nothing, so the orientation is read back to learn whether the device took
  // landscape.
  if (target.Orientation() == pagemodel::PageOrientation::Landscape) {
    SetPrintPageFrame(2);
    return true;
  }
  // After a refusal the shared orientation and page frame go back to portrait, so that page sizes
  // are not computed for a landscape page that does not exist.
  PrintOrientation = 1;
  SetPrintPageFrame(1);
  return false;
}

void PlacePaperChoice(vb::Frame& frame, vb::OptionButton& portrait, vb::OptionButton& landscape,
                      const PreviewPlace& framePlace, vb::Single portraitLeft, vb::Single landscapeLeft,
                      vb::Single optionTop, vb::Single optionWidth) {
  frame.SetCaption("Ａ４用紙");
  frame.SetToolTipText("Ａ４用紙に印刷する際の縦置、横置を選択");
  frame.Move(framePlace.left, framePlace.top, framePlace.width, framePlace.height);
  portrait.SetCaption("縦");
  portrait.SetToolTipText("Ａ４番用紙の縦置きに設定");
  portrait.Move(portraitLeft, optionTop, optionWidth, 255);
  landscape.SetCaption("横");
  landscape.SetToolTipText("Ａ４番用紙の横置きに設定");
  landscape.Move(landscapeLeft, optionTop, optionWidth, 255);
}

void PlacePreviewButtons(vb::CommandButton& pdf, vb::CommandButton& copyPage, vb::CommandButton& printPage,
                         vb::CommandButton& printAll, const char* pageCaption, const PreviewPlace (&places)[4]) {
  // A command button shows its background colour only in the graphical style, and Command1_Click
  // signals its state with that colour.
  pdf.SetStyle(vb::vbButtonGraphical);
  // The order here must match `places`: PDF, copy page, print page, print all.
  const struct {
    vb::CommandButton* button;
    const char* caption;
    const char* tip;
  } buttons[4] = {{&pdf, "PDF出力", "出力全体をPDFﾌｧｲﾙ(*.pdf)に変換して指定ﾃﾞﾚｸﾄﾘｰにﾌｧｲﾙ出力します"},
                  {&copyPage, "頁コピー", "表示されている画面の画面コピーを行います。他の画面への貼り付けが可能。"},
                  {&printPage, pageCaption, "表示されている頁のみの印刷を行います。"},
                  {&printAll, "全印刷", "全頁の印刷を行います。"}};
  for (int i = 0; i < 4; ++i) {
    buttons[i].button->SetCaption(buttons[i].caption);
    buttons[i].button->SetToolTipText(buttons[i].tip);
    buttons[i].button->Move(places[i].left, places[i].top, places[i].width, places[i].height);
  }
}

KPrinterForm::KPrinterForm() : vb::Form("KPrinter") {
  SetCaption("印刷プレビュー");
  SetClientSize(11000, 8000);
  Frame3.SetCaption("プレビュー");
  PlacePreviewButtons(Command1, CopyPage, PrintPage, Ok, "1頁印刷",
                      {{200, 600, 1650, 435}, {200, 1215, 800, 375}, {1050, 1215, 800, 375}, {200, 1665, 800, 435}});
  Cancel.SetCaption("中止");
  Cancel.SetToolTipText("プレビュー画面を閉じます");
  Cancel.Move(1050, 1665, 800, 435);

  Frame2.SetCaption("表示ページ");
  Frame2.Move(120, 2280, 2040, 2385);
  for (int i = 0; i < 8; ++i) {
    vb::Label& l = Label3.Load(i, Frame2);
    l.SetCaption(kChapterLabels[i]);
    l.SetToolTipText(kChapterLabels[i]);
    // Rows are 255 apart: the eighth label starts at 260 + 255 * 7 = 2045 and ends at 2285, inside
    // the frame height of 2385. A further chapter needs a higher frame, here and in Form_Activate.
    l.Move(100, 260 + 255 * i, 1880, 240);
  }
  Label3.Click = [this](Integer Index) { Label3_Click(Index); };

  PlacePaperChoice(Frame15, Option21, Option22, {480, 4680, 1300, 615}, 120, 700, 260, 520);
  Option21.Click = [this] { Option21_Click(); };
  Option22.Click = [this] { Option22_Click(); };
  // The rebuild hangs on MouseUp and not on Click, because Printerprint itself sets these options:
  // a Click raised by a value set in code applies the orientation but starts no second build.
  Option21.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Orientation_MouseUp(); };
  Option22.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Orientation_MouseUp(); };

  Frame6.SetCaption("射流ﾒｯｾｰｼﾞ");
  Frame6.SetToolTipText("無にすると、赤字のﾒｯｾｰｼﾞを削除して表示出力できます");
  Frame6.Move(360, 5400, 1380, 615);
  Option2.SetCaption("有");
  Option2.Move(100, 260, 560, 255);
  Option3.SetCaption("無");
  Option3.Move(700, 260, 560, 255);
  Option2.Click = [] { engine::PrintSupercriticalNotes = 1; };
  Option3.Click = [] { engine::PrintSupercriticalNotes = 2; };
  // As with the orientation, Click stores the choice and MouseUp rebuilds the document, since
  // Form_Load also sets these options from code.
  Option2.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Printerprint(); };
  Option3.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Printerprint(); };

  Frame7.SetCaption("ｸﾞﾗﾌ最大(最小)修正");
  Frame7.SetToolTipText("洪水調節グラフの雨量、水位、流量の最大値や継続時間の最大値等を設定します");
  Frame7.Move(120, 6120, 2040, 2175);
  // Label i, field i, caption i and tip i describe one row. Label3 is missing here because it is
  // the control array of the chapter index.
  vb::Label* labels[] = {&Label1, &Label2, &Label4, &Label5, &Label6};
  vb::TextBox* fields[] = {&Text1, &Text2, &Text3, &Text4, &Text5};
  const char* captions[] = {"横軸(hr)max", "雨量 max", "水位 max", "     min", "流量 max"};
  const char* tips[] = {"横軸の継続時間(時間)", "雨量(mm)の最大値", "水位(m)の最大値", "水位(m)の最小値",
                        "流量(m3/s)の最大値"};
  for (int i = 0; i < 5; ++i) {
    labels[i]->SetCaption(captions[i]);
    labels[i]->Move(80, 270 + 300 * i, 1020, 240);
    fields[i]->Move(1100, 240 + 300 * i, 680, 285);
    fields[i]->SetToolTipText(tips[i]);
  }
  Command2.SetCaption("再表示");
  Command2.SetToolTipText("指定した最大・最小値でｸﾞﾗﾌを再表示");
  Command2.Move(560, 1740, 1000, 345);
  Command2.Click = [this] { Redisplay(); };

  Frame1.SetCaption("調節結果印刷時間");
  Frame1.Move(120, 8400, 2040, 1395);
  Label9.SetCaption("計算");
  Label9.Move(80, 300, 420, 240);
  Label7.Move(520, 300, 800, 240);
  Label7.SetAlignment(vb::vbRightJustify);
  Label10.SetCaption("分");
  Label10.Move(1380, 300, 300, 240);
  Label11.SetCaption("指定");
  Label11.Move(80, 640, 420, 240);
  Text6.Move(520, 610, 800, 285);
  Label12.SetCaption("分");
  Label12.Move(1380, 640, 300, 240);
  Command3.SetCaption("再表示");
  Command3.SetToolTipText("指定した最大・最小値でｸﾞﾗﾌを再表示");
  Command3.Move(560, 960, 1000, 345);
  Command3.Click = [this] { Redisplay(); };

  // A starting place only; Form_Resize computes the position and size again from the window.
  Printer1.Move(2280, 240, 8500, 7000);
  Label35.SetVisible(false);

  Command1.Click = [this] { Command1_Click(); };
  CopyPage.Click = [this] { Printer1.Action(10); };
  PrintPage.Click = [this] { Printer1.Action(8); };
  Ok.Click = [this] { Ok_Click(); };
  Cancel.Click = [this] { Cancel_Click(); };
  WireGraphScaleFields(*this);
}

void KPrinterForm::Form_Load() {
  // 0 means the window is still in use. Ok, Cancel and the end of direct printing set -1, which
  // Form_QueryUnload and Form_Activate test.
  PrintAborted = 0;
  if (CalcGroupKind == 1 && CurrentStage == 0 && CurrentColumn == 0) return;
  Frame3.SetHeight(6495);
  SetHeight(7065);
  SetCaption(WindowCaption);
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  if (PrintGraphAxisSpecified == -1) CopyPrintContentGraphLimits();
  for (vb::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5}) t->SetMaxLength(6);
  Text6.SetMaxLength(7);

  if (CalcGroupKind == 1) {
    Frame7.SetVisible(true);
    Frame1.SetVisible(true);
    if (!IsLateralOverflowPond()) {
      // Without the message frame the two frames below move up by 720 to close the gap: 6120
      // becomes 5400 and 8400 becomes 7680.
      Frame6.SetVisible(false);
      Frame7.SetTop(5400);
      Frame1.SetTop(7680);
      Label3[6].SetCaption("ｵﾘﾌｨｽごとの計算放流量");
      Label3[6].SetToolTipText("ｵﾘﾌｨｽごとの計算放流量");
      // A pond without cases has nothing to show under labels 4 and 6. Label 5 stays enabled in
      // one situation: design kind 9 with GuidelineInfiltration 2.
      if (CurrentPond(PondCaseCount) == 0) {
        Label3[4].SetEnabled(false);
        Label3[6].SetEnabled(false);
        if (!(CurrentPond(PondDesignKind) == 9 && GuidelineInfiltration == 2)) Label3[5].SetEnabled(false);
      }
    } else {
      // Both conditions must hold: a count of exactly 100, or a Froude number of exactly 1, still
      // hides the message choice.
      if (engine::LateralMaxFroude > 1.0f && engine::LateralSupercriticalCount > 100) {
        Frame6.SetVisible(true);
        Frame7.SetTop(6120);
        Frame1.SetTop(8400);
        // 0 means not chosen yet and becomes 1, notes shown; an earlier choice of 2 is kept.
        if (engine::PrintSupercriticalNotes == 0) engine::PrintSupercriticalNotes = 1;
        if (engine::PrintSupercriticalNotes == 1)
          Option2.SetValue(true);
        else
          Option3.SetValue(true);
      } else {
        Frame6.SetVisible(false);
        Frame7.SetTop(5400);
        Frame1.SetTop(7680);
      }
      Label3[6].SetCaption("各河道断面水位");
      Label3[6].SetToolTipText("各河道断面水位");
      if (CurrentPond(PondChannelInflowMethod) != 1) Label3[3].SetEnabled(false);
      if (CurrentPond(PondHasOutlets) != 1) Label3[4].SetEnabled(false);
    }
    // Applies to both kinds of pond, after the rules above, and can only disable the label.
    if (StorageTableOption == 1) Label3[4].SetEnabled(false);
  } else {
    Frame1.SetVisible(false);
    Frame6.SetVisible(false);
    Frame7.SetVisible(false);
  }

  // Defaults for a printout started without the print content form. Here 0 means unset and is
  // replaced, while other values are mostly kept as choices made before.
  if (CalcGroupKind == 1 && PrintContentFormOpened == 0) {
    if (PrintRequested == 0) PrintRequested = 1;
    if (PrintHvTableWithGraph == 0) {
      PrintHvTableWithGraph = 1;
      // With 20 calculated rows the value stays 1, with 21 it becomes 2.
      if (CurrentStage > 0 && CurrentColumn > 0 && CurrentPond(PondHfvCalcRows) > 20) PrintHvTableWithGraph = 2;
    }
    bool any = false;
    for (int i = 1; i <= 10; ++i) any = any || PrintChapterFlags(i) == 1;
    // When no chapter is set to 1, all ten are switched on, even those set to 2. Otherwise the
    // next loop fills just the zeros: flags 1, 2, 0 become 1, 2, 1.
    if (PrintRequested == 1 && !any)
      for (int i = 1; i <= 10; ++i) PrintChapterFlags(i) = 1;
    for (int i = 1; i <= 10; ++i)
      if (PrintChapterFlags(i) == 0) PrintChapterFlags(i) = 1;
    // The pond defaults cover the last stage, within the ten stages and ten columns that the
    // selection table is read for below.
    const long last = StageBound();
    if (last >= 1 && last <= 10)
      for (int c = 1; c <= StagePondCount(last) && c <= 10; ++c)
        if (PrintPondSelected(last, c) == 0) PrintPondSelected(last, c) = 1;
    if (StageCount > 1) {
      bool selected = false;
      for (int s = 1; s <= 10; ++s)
        for (int c = 1; c <= 10; ++c) selected = selected || PrintPondSelected(s, c) == 1;
      PrintAnyPondSelected = selected ? 1 : 2;
    }
  }
  // The device must be read before the next line changes it, because Form_Unload gives this value
  // back to the target.
  PrintSavedDevice = Printer1.Target().Device();
  Printer1.Target().SetDevice(PrinterDevice);  // a printer that is not installed is ignored
  Progress1.SetMin(0);
  Progress1.SetMax(100);
  Progress1.SetValue(0);
}

void KPrinterForm::Form_Activate() {
  // Maximises at the first activation, so a size the user chose later survives a return to the
  // window. Form_Unload resets the mark for the next opening.
  if (firstActivation_ == 0) {
    firstActivation_ = -1;
    SetWindowState(vb::vbMaximized);
  }
  SplitPathIntoFolderAndName(DataFileName);
  SetCaption("【データファイル名】" + PathTail);
  Label35.SetVisible(false);
  // The buttons are locked while the document is built and released after Printerprint, so no
  // click can reach a half-built preview.
  if (PrintPreview == 1) Frame3.SetEnabled(false);
  Command1.SetBackColor(vb::QBColor(11));
  if (CalcGroupKind == 1) {
    Frame2.SetVisible(true);
    Frame2.SetHeight(2385);
    for (int i = 0; i < 8; ++i) {
      Label3[i].SetVisible(true);
      // Black marks a chapter that is printed, grey one that is left out; Label3_Click ignores the
      // grey ones.
      Label3[i].SetForeColor(vb::QBColor(PrintChapterFlags(i + 1) == 1 ? 0 : 8));
    }
  } else {
    Frame2.SetVisible(false);
  }
  if (PrintOrientation == 1)
    Option21.SetValue(true);
  else
    Option22.SetValue(true);
  if (CalcGroupKind == 1) {
    // Limits proposed from a run that was withdrawn since are proposed again; typed ones stay.
    const bool keep = GraphMaxHours != 0 && GraphMaxRainfall != 0 && GraphMaxLevel != 0 && StageBound() == 1 &&
                      StagePondCount(1) == 1 && (CalcResultsWithdrawn != 1 || GraphUseGivenScale == 1);
    // One zero among hours, rainfall and level is enough to propose again, for instance 24 hours
    // with rainfall 0. So is more than one stage or pond, since stored limits are kept for a
    // single pond only.
    if (!keep) Syokichi();
    ShowGraphScales(*this);
  }
  Refresh();
  // The preview is built at each activation; direct printing is built while PrintAborted is 0, and
  // the -1 set below prevents a second printout.
  if (PrintPreview == 1 || PrintAborted == 0) Printerprint();
  if (CalcGroupKind == 1) ShowPrintTime(*this);
  if (PrintPreview == 1) {
    Frame3.SetEnabled(true);
  } else {
    PrintAborted = -1;
    Unload();
    PrintRequest = 0;
    return;
  }
  // A request to print at once is cleared before Ok_Click runs, so that another activation does
  // not print again.
  if (PrintRequest == 1) {
    PrintRequest = 0;
    Ok_Click();
    return;
  }
  PrintRequest = 0;
}

void KPrinterForm::Printerprint() {
  pagemodel::PrintTarget& t = Printer1.Target();
  // BuildReport calls some chapter functions without a target argument, so the shared pointer is
  // set before anything is drawn.
  PrintTarget = &t;
  Printer1.SetPreview(PrintPreview == 1);
  t.SetDevice(PrinterName);
  t.SetFontName(PrinterFontName);
  t.SetPaperSize(pagemodel::kPaperA4);
  // Values outside 1 to 3, such as an unset 0, fall back to 1.
  t.SetDuplex(PrintDuplex >= 1 && PrintDuplex <= 3 ? PrintDuplex : 1);
  if (PrintOrientation == 1)
    Option21.SetValue(true);
  else
    Option22.SetValue(true);
  ApplyPrintOrientation(t, PrintOrientation);
  // Device, paper, duplex, orientation and margins are all set before Action(3); the drawing
  // follows it and ends before Action(6).
  ApplyPageMargins(t, 25, 20, 25, 20);
  Printer1.Action(3);
  PrintTopY = 25;
  t.SetHeader("");
  PrintLeftX = 25;
  // The page size is read after the orientation was applied, so width and height are already
  // exchanged for landscape. On A4 portrait the right edge is 210 - 20 = 190 and the bottom 297 -
  // 20 = 277. The 20 and 25 repeat the margins given above and must change with them.
  PrintRightX = static_cast<vb::Single>(t.PageWidthMm() - 20);
  PrintBottomY = static_cast<vb::Single>(t.PageHeightMm() - 20);
  t.SetHeaderFontName(PrinterFontName);
  t.SetHeaderFontSize(MmToPrintFontSize(4.0f));
  t.SetMarginFooter(0);
  t.SetFooter(PageFooterText());
  Progress1.SetMin(0);
  Progress1.SetMax(100);
  Progress1.SetValue(0);
  vb::Screen.SetMousePointer(vb::vbHourglass);
  // The counter starts one below the number of the first page: a start number of 5 gives 4.
  PrintPageCounter = static_cast<vb::Single>(PrintStartNumber - 1);
  // The settings reach the file at every build; a refused write does not stop the printout.
  WritePrintSettingsFile();
  DrawingOnPrinter = 1;
  // The line styles must be chosen before BuildReport draws. Group 9 has a colour setting of its
  // own, the other groups share PrintInColor.
  if (CalcGroupKind == 9) {
    if (RainProbGraphColour == 1)
      model::SetProbabilityChartColourStyles();
    else
      model::SetProbabilityChartMonochromeStyles();
  } else if (PrintInColor == 1) {
    SetColourLineStyles();
  } else {
    SetMonochromeLineStyles();
  }
  // BuildReport treats 5 like 0, the whole report. The value stays until Ok or Cancel sets
  // PrintPart back to 0, so a rebuild repeats the same choice.
  if (PrintWholeReportForced == 1) PrintPart = 5;
  PrintCurrentLine = 0;
  BuildReport();
  DrawingOnPrinter = 0;
  vb::Screen.SetMousePointer(vb::vbDefault);
  Printer1.Action(6);
  if (PrintPreview == 1) Printer1.SetFileName(vb::SystemPath(DataFolder, "\\SystemData\\printdoc.$$$"));
  Progress1.SetValue(0);
}

void KPrinterForm::BuildReport() {
  pagemodel::PrintTarget& t = Printer1.Target();
  // The report's progress is held within the range of the bar: 130 shows as 100 and -5 as 0.
  auto progress = [this](Integer v) { Progress1.SetValue(static_cast<vb::Single>(std::clamp<Integer>(v, 0, 100))); };
  if (CalcGroupKind != 1) {
    PrintSelectedCalculationReport(t, caption35, 0, progress);
    return;
  }
  // Only group 1 can print a single part. The parts describe the current pond, while 0 and 5 leave
  // the choice of chapters to the dispatcher.
  switch (PrintPart) {
    case 0:
    case 5:
      PrintSelectedCalculationReport(t, caption35, 0, progress);
      break;
    case 1:
      PrintRunoffControlEvaluationDiagram(t);
      PrintDesignWarningList();
      break;
    case 2:
      // A pond without rows draws nothing and leaves the document empty.
      if (CurrentPond(PondHqvRowCount) != 0) PrintLevelVolumeGraph(t, 0, 0);
      break;
    case 3: {
      const Integer mix = CurrentPond(PondOutletMix);
      // Picks the graph layout that PrintRainLevelFlowGraph draws: 7 or 6 for a lateral overflow
      // pond with or without outlets. For other ponds it is 5 when the outlet mix is 1, 2 or 5 or
      // there is a treated area, otherwise 4. A mix of 3 without treated area gives 4.
      if (IsLateralOverflowPond())
        ReportGraphKind = CurrentPond(PondHasOutlets) == 1 ? 7 : 6;
      else
        ReportGraphKind = (mix == 1 || mix == 2 || mix == 5 || CurrentPond(PondHasTreatedArea) == 1) ? 5 : 4;
      PrintRainLevelFlowGraph(t, 0);
      break;
    }
    case 4:
      PrintInflowOutflowGraph(t);
      break;
    case 6:
      if (IsLateralOverflowPond()) {
        DimensionPageTable(15);
        PrintLateralOverflowResults(t);
      } else {
        DimensionPageTable(5);
        // Case 1 is marked as selected before the report runs, so there is at least one case to
        // print. The Contains test covers a pond without a place in the case table.
        if (PondCaseSelected.Contains(CurrentStage, CurrentColumn, 1)) PondCaseSelected(CurrentStage, CurrentColumn, 1) = 1;
        PrintRoutingPeakResultsReport(t);
      }
      break;
    default:
      break;  // nothing to draw: an empty document
  }
}

void KPrinterForm::Command1_Click() {
  Command1.SetBackColor(vb::QBColor(12));
  CommonDialog1.FileName = ProposedPdfName(DataFileName);
  // Turns a cancelled dialog into a runtime error. Without it a cancel could not be told from a
  // save, because FileName already holds the proposed name.
  CommonDialog1.CancelError = true;
  CommonDialog1.Flags = vb::cdlOFNOverwritePrompt | vb::cdlOFNNoChangeDir | vb::cdlOFNPathMustExist |
                        vb::cdlOFNFileMustExist | vb::cdlOFNLongNames;
  CommonDialog1.DefaultExt = ".pdf";
  CommonDialog1.Filter = "ﾃﾞｰﾀﾌｧｲﾙ(*.pdf)|*.pdf|全てのﾌｧｲﾙ(*.*)|*.*";
  int error = 0;
  try {
    CommonDialog1.ShowSave();
  } catch (const vb::RuntimeError& e) {
    error = e.Number();
  }
  if (error == 0 && !vb::Trim(CommonDialog1.FileName).empty()) {
    String name = vb::Trim(CommonDialog1.FileName);
    ForceFileExtension(name, "pdf");
    Printer1.Preview().SaveAsPdf(name);
  }
  // The button is red while the dialog and the saving run and returns to its normal light cyan
  // here, after a cancel as well.
  Command1.SetBackColor(vb::QBColor(11));
  Cancel.SetFocus();
}

void KPrinterForm::Ok_Click() {
  // Also reached from Form_Activate for a print request, so it must not rely on a click having
  // happened.
  Printer1.Action(11);
  Printer1.Action(7);
  PrintAborted = -1;
  // The next opening then starts with the whole report again and not with the part shown last.
  PrintPart = 0;
  Unload();
}

void KPrinterForm::Cancel_Click() {
  vb::Screen.SetMousePointer(vb::vbHourglass);
  PrintPart = 0;
  SkipNextRefresh = 1;
  Printer1.Action(7);
  PrintAborted = -1;
  Unload();
  vb::Screen.SetMousePointer(vb::vbDefault);
}

void KPrinterForm::Label3_Click(Integer Index) {
  // Chapters that are not printed have no page to go to, so their labels do not react.
  if (Index < 0 || Index > 7 || PrintChapterFlags(Index + 1) != 1) return;
  Label3[Index].SetForeColor(vb::QBColor(10));
  // The chapter chosen before turns from green back to black, unless it is the same one or is no
  // longer printed.
  const Integer before = PrintPreviewChapter;
  if (before != Index && before >= 0 && before <= 7 && PrintChapterFlags(before + 1) == 1)
    Label3[before].SetForeColor(vb::QBColor(0));
  Integer start = 0;
  if (Index <= 6) {
    start = PrintChapterStartPages(Index + 1);
  } else {
    // The last label covers chapters 8 to 10 and goes to the first of them that has a page: start
    // pages 0, 14 and 17 give 14.
    for (int i = 8; i <= 10 && start == 0; ++i)
      if (PrintChapterStartPages(i) > 0) start = PrintChapterStartPages(i);
  }
  // Start pages are stored as printed page numbers, while the preview counts from 1. With
  // numbering from 3, a chapter on page 7 is preview page 7 - 3 + 1 = 5.
  const Integer page = static_cast<Integer>(start - PrintStartNumber + 1);
  // A chapter without a start page can give a negative number, for instance 0 - 3 + 1 = -2; the
  // preview then stays where it is.
  if (page >= 0) Printer1.SetPreviewPage(page);
  PrintPreviewChapter = Index;
}

void KPrinterForm::Option21_Click() { ApplyPrintOrientation(Printer1.Target(), 1); }

void KPrinterForm::Option22_Click() {
  if (!ApplyPrintOrientation(Printer1.Target(), 2)) {
    vb::MsgBox("用紙の位置を横方向に\r\n変更することができませんでした", vb::vbOKOnly);
    // ApplyPrintOrientation has already put the shared state back to portrait; this brings the
    // option button in line with it.
    Option21.SetValue(true);
  }
}

void KPrinterForm::Orientation_MouseUp() {
  Printerprint();
  WritePrintSettingsFile();
}

void KPrinterForm::Redisplay() {
  // The page shown is read before the rebuild replaces the document and set again afterwards, so
  // the user stays on the graph being adjusted.
  const Integer page = Printer1.PreviewPage();
  Refresh();
  if (PrintPreview == 1 || PrintAborted == 0) Printerprint();
  if (CalcGroupKind == 1) ShowPrintTime(*this);
  Printer1.SetPreviewPage(page);
  Cancel.SetFocus();
}

void KPrinterForm::Form_Resize() {
  try {
    const vb::Single clientH = ScaleHeight(), clientW = ScaleWidth();
    const vb::Single needH = Ok.Top() + Ok.Height() + Progress1.Height() + 120;
    // The window grows by exactly the missing client height, which leaves title bar and borders
    // out of the sum: 2520 needed and 2400 present adds 120.
    if (needH > clientH) SetHeight(Height() + needH - clientH);
    const vb::Single needW = Frame2.Left() + Frame2.Width() + 1024;
    if (needW > clientW) SetWidth(Width() + needW - clientW);
    // Read again, because the two corrections above may have changed the client area.
    const vb::Single w = ScaleWidth(), h = ScaleHeight();
    // The lower limit of 0 keeps a very small window from producing a negative width or height,
    // here and for the controls below.
    Frame3.Move(120, 120, std::max<vb::Single>(w - 240, 0), std::max<vb::Single>(h - Progress1.Height() - 240, 0));
    Progress1.Move(120, h - Progress1.Height() - 60, std::max<vb::Single>(w - 240, 0), Progress1.Height());
    // With the frame at 120 and 2040 wide this gives 2280, the same left edge as in the
    // constructor.
    const vb::Single left = Frame2.Left() + Frame2.Width() + 120;
    Printer1.Move(left, 240, std::max<vb::Single>(Frame3.Width() - left - 120, 0),
                  std::max<vb::Single>(Frame3.Height() - 240 - 120, 0));
  } catch (const vb::RuntimeError&) {
    // The layout is only a convenience.
  }
}

void KPrinterForm::Form_QueryUnload(Integer& Cancel_, Integer UnloadMode) {
  // Refuses the window's own close box until Ok, Cancel or direct printing has set -1; closing by
  // code passes a different mode and is let through.
  if (UnloadMode == vb::vbFormControlMenu && PrintAborted != -1) Cancel_ = 1;
}

void KPrinterForm::Form_Unload(Integer&) {
  // However the window closes, the tool that opened it from an input screen gets its group back.
  if (CalcGroupKind != 1 && CalledFromInputScreenTool()) {
    CalcGroupKind = SavedCalcGroupKind;
    CalcGroupSubKind = SavedCalcGroupSubKind;
  }
  // Undoes the device change made in Form_Load and Printerprint, so the printer chosen for this
  // printout does not stay on the target.
  Printer1.Target().SetDevice(PrintSavedDevice);
  firstActivation_ = 0;
}

}  // namespace print
