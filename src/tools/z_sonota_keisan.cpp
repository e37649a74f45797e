/*
 * Runs the menu of the auxiliary calculations, with a preview of their results that can be saved
 * as PDF. A button records in shared state which calculation it starts and opens that screen. When
 * this form becomes active again, Form_Activate uses the recorded context to find the latest
 * result and redraws the preview, or empties it when the result is 0. Form_Load switches the
 * preview to the chosen printer and Form_Unload puts the former device back. The form's own
 * buttons leave through Close, which also resets the shared print state.
 */
#include "tools/z_sonota_keisan.h"

#include "platform/forms/common_icon.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "platform/forms/stock_pictures.h"
#include "platform/runtime/vb.h"
#include "calc/probability_rainfall.h"
#include "print/forms/kprinter.h"

namespace tools {

using namespace model;
using vb::Integer;
using vb::Single;
using vb::String;

// Set to 1 as soon as a calculation is opened. Close reads it: while it is still 0, nothing can
// have changed and the next refresh is skipped.
Integer ToolOpened = 0;

namespace {

struct CalcButton {
  vb::CommandButton* button;
  const char* caption;
  Single left, top, width, height;
  const char* tip;
};

}  // namespace

ZSonotaKeisanForm::ZSonotaKeisanForm() : vb::Form("ZSonotaKeisan") {
  SetCaption("その他計算");
  SetClientSize(12885, 9210);
  SetFontName("ＭＳ Ｐゴシック");
  SetFontSize(9.75f);
  // Both elements must exist before the table below takes their addresses.
  Command12.Load(0, *this);
  Command12.Load(1, *this);
  const CalcButton buttons[] = {
      {&Command8, "簡便法", 120, 120, 1335, 375,
       "簡便法による洪水調節計算を行います。大まかな池の容量等を確認するために利用します"},
      {&Command9, "洪水到達時間", 1440, 120, 1335, 375,
       "等流流速法、クラーベン、ルチハ、土研、角屋式による洪水到達時間を計算を行います。求めた値は、画面に表示されます"},
      {&Command10, "呑口断面", 2760, 120, 1335, 375,
       "放流施設の仮定断面を入力するために、断面の大きさの目安として求めます。求めた値は、画面に表示されます"},
      {&Command11, "堆砂量", 4080, 120, 1335, 375,
       "計画堆砂量を求めます｡この値は、水位・容量を入力するときに入力すると池底に堆砂量を自動設定します。求めた値は､画面に表示されます"},
      {&Command14, "洪水吐", 5400, 120, 850, 375, "洪水吐き及び非越流部天端高を求めます。求めた値は､画面に表示されます"},
      {&Command4, "越流堰", 6260, 120, 850, 375, "越流堰の適正な幅と水深を求めます。求めた値は､画面に表示されます"},
      {&Command16, "確率雨量･降雨強度式", 7125, 120, 2370, 375, "毎年最大水文資料を用いて降雨強度式を求めます。"},
      {&Command17, "不等流", 9480, 120, 1335, 375, "オリフィスから先の水路等の不等流計算"},
      {&Command3, "単位設計\r\n浸透量", 10800, 120, 975, 615,
       "｢雨水浸透施設技術指針(案)調査・計画編｣(社)雨水貯留浸透技術協会による単位設計浸透量の計算"},
      {&Command12[0], "２強度式の合成", 120, 720, 1995, 375,
       "２つの降雨強度式を合成したい場合に使用します。 最小二乗法による２つの降雨強度式の合成を行います。求めた値は、画面に表示されます"},
      {&Command12[1], "分･時間式変換", 2100, 720, 1995, 375,
       "分単位の降雨強度式と時間単位の降雨強度式の変換を行います。求めた値は、画面に表示されます"},
      {&Command13, "設計浸透量", 4095, 720, 1335, 375,
       "｢宅地開発に伴い設置される浸透施設等設置技術指針 ｣(日本宅地開発協会)による浸透型施設の設計浸透量を求めます。求めた値は､画面に表示されます"},
      {&Command2, "浸透施設\r\n規模決定\r\n(簡便法)", 10800, 720, 975, 615,
       "｢雨水浸透施設技術指針(案)調査・計画編｣(社)雨水貯留浸透技術協会による洪水追跡計算を行わないで浸透施設規模決定計算"},
  };
  // The two narrow buttons carry their captions on two lines.
  for (const CalcButton& b : buttons) {
    b.button->SetCaption(b.caption);
    b.button->Move(b.left, b.top, b.width, b.height);
    b.button->SetToolTipText(b.tip);
  }
  Command2.SetFontSize(8);  // three lines in the button's height
  Command21.SetCaption("OK");
  Command21.SetStyle(vb::vbButtonGraphical);
  Command21.SetPicture(vb::StockPicture(vb::StockImage::PointUp));
  Command21.Move(11880, 720, 855, 615);

  // The two-line formula fields and the orientation options are a little larger than the stored
  // layout: the display's fonts need one or two pixels more.
  struct Field {
    Single left, top, width, height;
    bool fixedPitch;
  };
  // Fields 0 to 3 stand under the first four buttons. Fields 7 to 9 are three lines at 480, 720
  // and 960 under the two narrow buttons, which together span nearly the same 1725. Those with
  // true get the fixed-pitch font.
  const Field fields[11] = {{120, 480, 1335, 255, false},  {1440, 480, 1335, 255, false}, {2760, 480, 1335, 255, false},
                            {4080, 480, 1335, 255, false}, {120, 1080, 1995, 365, true},  {2100, 1080, 1995, 365, true},
                            {4080, 1080, 1335, 255, false}, {5400, 480, 1725, 255, false}, {5400, 720, 1725, 255, false},
                            {5400, 960, 1725, 255, false}, {7095, 480, 2400, 255, true}};
  for (int i = 0; i <= 10; ++i) {
    vb::Label& l = Label11.Load(i, *this);
    l.Move(fields[i].left, fields[i].top, fields[i].width, fields[i].height);
    l.SetFontName(fields[i].fixedPitch ? "ＭＳ ゴシック" : "ＭＳ Ｐゴシック");
    l.SetFontSize(fields[i].fixedPitch ? 8.25f : 9.0f);
    l.SetCaption("");
  }
  Picture1.Move(7095, 720, 2400, 495);
  Picture1.SetFontName("ＭＳ ゴシック");
  Picture1.SetFontSize(9.75f);

  Frame3.SetCaption("プレビュー");
  Frame3.Move(120, 1440, 12615, 7695);
  print::PlacePaperChoice(Frame15, Option21, Option22, {480, 2640, 1095, 555}, 25, 580, 240, 510);
  print::PlacePreviewButtons(Command1, CopyPage, PrintPage, Ok, "頁印刷",
                             {{120, 600, 855, 495}, {120, 1320, 855, 465}, {960, 1320, 855, 465}, {120, 1800, 855, 465}});
  // Colour 11 is the resting state; Command1_Click changes it to 12 while the save dialog and the
  // output run.
  Command1.SetBackColor(vb::QBColor(11));
  Progress1.Move(120, 360, 1755, 135);
  Printer2.Move(2040, 120, 10485, 7485);
  Label35.Move(120, 7320, 615, 255);
  Label35.SetCaption("");

  // The first number is the context by which LatestResult finds the result, the second the group
  // by which Command1_Click finds the data file. A number changed here must be changed there too.
  // Only the two buttons of Command12 share a group, 6, and are told apart by the third number.
  Command8.Click = [this] { OpenCalculation(4, 2, 0, "FileDialog"); };
  Command9.Click = [this] { OpenCalculation(5, 3, 0, "Timeshurui"); };
  Command10.Click = [this] { OpenCalculation(6, 4, 0, "Oorfis"); };
  Command11.Click = [this] { OpenCalculation(7, 5, 0, "FileDialog"); };
  Command14.Click = [this] { OpenCalculation(10, 8, 0, "Kouzibaki"); };
  Command4.Click = [this] { OpenCalculation(18, 13, 0, "EtsuryuZeki"); };
  // Title, office and file path of an earlier run are emptied and the arrays dimensioned before
  // the screen opens, so the new run does not start with them.
  Command16.Click = [this] {
    RainProbTitle.clear();
    RainProbOfficeName.clear();
    RainProbFilePath.clear();
    DimensionProbabilityRainArrays(1);
    OpenCalculation(13, 9, 0, "FileDialog");
  };
  Command17.Click = [this] { OpenCalculation(15, 10, 0, "FutoryuKeisan"); };
  Command12.Click = [this](Integer index) {
    if (index == 0)
      OpenCalculation(81, 6, 1, "Ikyodo1");
    else
      OpenCalculation(82, 6, 2, "Ikyodo2");
  };
  Command13.Click = [this] { OpenCalculation(9, 7, 0, "FileDialog"); };
  // Neither infiltration calculation has an input screen: their buttons stay disabled.
  Command3.Click = [this] { OpenCalculation(17, 12, 0, "UnitDesignInfiltration"); };
  Command2.Click = [this] { OpenCalculation(16, 11, 0, "InfiltrationScaleNoRouting"); };
  for (vb::CommandButton* b : {&Command14, &Command4, &Command2, &Command3})
    b->MouseUp = [this](Integer, Integer, Single, Single) { Command21.SetFocus(); };

  Option21.Click = [this] { Option21_Click(); };
  Option22.Click = [this] { Option22_Click(); };
  Option21.MouseUp = [this](Integer, Integer, Single, Single) { Orientation_MouseUp(); };
  Option22.MouseUp = [this](Integer, Integer, Single, Single) { Orientation_MouseUp(); };
  Command1.Click = [this] { Command1_Click(); };
  CopyPage.Click = [this] { Printer2.Action(10); };
  PrintPage.Click = [this] { Printer2.Action(8); };
  Ok.Click = [this] { Ok_Click(); };
  Command21.Click = [this] { Command21_Click(); };
}

// Sets up the print state and leaves the preview empty. With CalcContext 0 the first Form_Activate
// finds no result and returns before it draws.
void ZSonotaKeisanForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  SetCaption("その他計算");
  SetWindowState(AnimWindowState);
  PrintStartNumber = 1;
  CalcContext = 0;
  SkipNextRefresh = 0;
  SkipResultPreview = 0;
  // The present device is saved before the next line replaces it; in the other order Form_Unload
  // would restore the wrong printer.
  PrintSavedDevice = Printer2.Target().Device();
  Printer2.Target().SetDevice(PrinterDevice);  // a printer that is not installed is ignored
  DeriveAreaFormat();
  // The screens behind these buttons are reached through their named entries.
  Command3.SetEnabled(false);
  Command2.SetEnabled(false);
  // Only the choice step runs here: no preview yet and no settings file written.
  if (PrintOrientation == 1)
    Option21.SetValue(true);
  else
    Option22.SetValue(true);
  Progress1.SetMin(0);
  Progress1.SetMax(100);
  Progress1.SetValue(0);
  ICALMM();
}

// The shared values are set before ShowScreen, so they already hold when the new screen starts and
// when this form is activated again.
void ZSonotaKeisanForm::OpenCalculation(Integer context, Integer kind, Integer subKind, const String& screen) {
  CalcContext = context;
  CalcGroupKind = kind;
  CalcGroupSubKind = subKind;
  ToolOpened = 1;
  ui::ShowScreen(screen);
}

namespace {

// The latest result of the calculation of a context; false for the contexts that have none.
bool LatestResult(Integer context, double& value) {
  // A value of 0 means that the calculation gave no result. The return value tells this apart from
  // a context that keeps no single figure, such as 15, which Form_Activate must not take for a
  // refused run.
  switch (context) {
    case 4: value = LastSimpleVolume; return true;
    case 5: value = LastArrivalTime; return true;
    case 6: value = OrificeHeight; return true;
    case 7: value = LastSedimentVolume; return true;
    case 9: value = InfilDesignQ; return true;
    // Both calculations keep their result in the same variables. With LastSpillwayUnfit 1 the
    // value is 1 even if the length is 0, so Form_Activate goes on to draw the preview.
    case 10:
    case 18:
      // a calculation that found no width is a result too: the menu says so
      value = LastSpillwayUnfit == 1 ? 1 : LastSpillwayLength;
      return true;
    // the formula adopted from data edited since (a new input, a refused run) is none
    case 13: value = calc::RainProbAdoptionStale ? 0 : RainProbSelA; return true;
    case 81: value = RainCombinedA; return true;
    case 82: value = RainToolConvA; return true;
    default: return false;
  }
}

}  // namespace

// Runs whenever the form becomes active, so also on return from a calculation. For context 5 a
// LastArrivalTime of 0 empties the preview and ends here; 45 goes on to the drawing.
void ZSonotaKeisanForm::Form_Activate() {
  double result = 0;
  if (LatestResult(CalcContext, result) && result == 0) {
    SkipResultPreview = 1;
    // A tool that refused its inputs leaves none of its earlier figures in the preview or the summary.
    Printer2.Action(7);
    ICALMM();
  }
  if (SkipResultPreview != 0 || CalcContext < 1) return;
  // The preview is emptied first, so that the pages of the calculation before do not stay under
  // the new ones.
  Printer2.Action(7);
  Printerprintm();
  if (CalcGroupKind == 9) DimensionProbabilityRainArrays(2);
  ICALMM();
}

void ZSonotaKeisanForm::Option21_Click() { print::ApplyPrintOrientation(Printer2.Target(), 1); }

// Applies the orientation without drawing or saving, because Form_Load also sets the option;
// Orientation_MouseUp does both after a real mouse choice.
void ZSonotaKeisanForm::Option22_Click() {
  if (!print::ApplyPrintOrientation(Printer2.Target(), 2)) {
    vb::MsgBox("用紙の位置を横方向に\r\n変更することができませんでした", vb::vbOKOnly);
  }
}

void ZSonotaKeisanForm::Orientation_MouseUp() {
  Printerprintm();
  WritePrintSettingsFile();
}

// Proposes a PDF name from the data file if its name has an extension. In "C:\v1.2\plan" the last
// dot is at 5, before the name's start at 8, so it belongs to the folder and plain "pdf" is
// returned, as for an empty path.
String ProposedSummaryPdfName(const String& dataFilePath) {
  const auto slash = dataFilePath.find_last_of("/\\:");
  const auto nameStart = slash == String::npos ? 0 : slash + 1;
  const auto dot = dataFilePath.rfind('.');
  if (dataFilePath.empty() || dot == String::npos || dot < nameStart) return "pdf";
  return print::ProposedPdfName(dataFilePath);
}

void ZSonotaKeisanForm::Command1_Click() {
  Command1.SetBackColor(vb::QBColor(12));
  String path;
  // Groups without a data file of their own leave the path empty, and the proposal is then just
  // "pdf".
  switch (CalcGroupKind) {
    case 1: path = DataFileName; break;
    case 2: path = SimpleFilePath; break;
    case 5: path = SedimentFilePath; break;
    case 7: path = InfilFilePath; break;
    case 9: path = RainProbFilePath; break;
    default: break;
  }
  CommonDialog1.FileName = ProposedSummaryPdfName(path);
  // Makes the dialog throw when it is cancelled; the catch below depends on this to tell a
  // cancelled dialog from a chosen name.
  CommonDialog1.CancelError = true;
  CommonDialog1.Flags = vb::cdlOFNOverwritePrompt | vb::cdlOFNNoChangeDir | vb::cdlOFNPathMustExist |
                        vb::cdlOFNFileMustExist | vb::cdlOFNLongNames;
  CommonDialog1.DefaultExt = ".pdf";
  CommonDialog1.Filter = String("ﾃﾞｰﾀﾌｧｲﾙ(*.") + "pdf" + ")|*." + "pdf" + "|全てのﾌｧｲﾙ(*.*)|*.*";
  bool chosen = true;
  try {
    CommonDialog1.ShowSave();
  } catch (const vb::RuntimeError&) {
    chosen = false;  // cancelled: no output
  }
  if (chosen && !vb::Trim(CommonDialog1.FileName).empty()) {
    String name = vb::Trim(CommonDialog1.FileName);
    // DefaultExt helps only where no extension was typed, so the name is put right once more
    // before writing.
    ForceFileExtension(name, "pdf");
    // A file that cannot be written gives the output's own message; nothing else changes.
    Printer2.Preview().SaveAsPdf(name);
  }
  Command1.SetBackColor(vb::QBColor(11));
  Command21.SetFocus();
}

void ZSonotaKeisanForm::Ok_Click() {
  Printer2.Action(11);
  Close();
}

void ZSonotaKeisanForm::Command21_Click() { Close(); }

// SkipNextRefresh is worked out before the form goes. The page numbers and the group come after
// Unload, so that they are put back once Form_Unload is through with the preview.
void ZSonotaKeisanForm::Close() {
  PrintAborted = -1;
  SkipNextRefresh = ToolOpened == 0 ? 1 : 0;
  Unload();
  PrintPart = 0;
  CalcGroupKind = 1;
  CalcGroupSubKind = 1;
  PrintStartNumber = PrintStartNumberBackup;
  PrintFirstNumberedPage = PrintFirstNumberedPageBackup;
  PrintPageCounter = PrintSavedPageCounter;
}

// Refuses only the close command of the window itself; the Unload call in Close arrives with
// another mode and passes.
void ZSonotaKeisanForm::Form_QueryUnload(Integer& Cancel, Integer UnloadMode) {
  // Only the screen's own buttons close it.
  if (UnloadMode == vb::vbFormControlMenu) Cancel = 1;
}

// Counterpart of Form_Load: the device saved there goes back to the target, so the choice made for
// this screen ends with it.
void ZSonotaKeisanForm::Form_Unload(Integer&) {
  Printer2.Action(7);
  Printer2.Target().SetDevice(PrintSavedDevice);
}

void ZSonotaKeisanForm::Form_Resize() {
  // Each step on its own: a window too small for one leaves that control as it was.
  auto attempt = [](auto&& step) {
    try {
      step();
    } catch (const vb::RuntimeError&) {
    }
  };
  const Single w = ScaleWidth(), h = ScaleHeight();
  // The frame comes first because the preview takes its size from it. At a scale of 12885 by 9210
  // the frame becomes 12690 by 7455.
  attempt([&] {
    if (w - 195 > 0 && h - 1755 > 0) Frame3.Move(120, 1440, w - 195, h - 1755);
  });
  attempt([&] {
    // The preview starts 50 right of the progress bar, at 120 + 1755 + 50 = 1925. In a frame 12690
    // wide that leaves 12690 - 1925 - 120 = 10645.
    const Single top = Progress1.Top(), left = Progress1.Left() + Progress1.Width() + 50;
    const Single height = Frame3.Height() - top - 120, width = Frame3.Width() - left - 120;
    if (height > 0 && width > 0) Printer2.Move(left, top, width, height);
  });
  attempt([&] {
    if (w - 950 > 0) Command21.SetLeft(w - 950);
  });
}

}  // namespace tools
