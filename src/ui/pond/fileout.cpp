/*
 * Offers to save the entered data, then leads on to the calculation, back into the input or to the
 * menu. Form_Load adapts one layout to CalcGroupKind; Save finds a start name for the dialog and
 * calls the project writer or one of four small writers that share WriteOwnFile. fileSaved_ links
 * these steps: loading clears it, a successful write or the no-save button sets it, and Menu
 * refuses to leave without it. The buttons pass their intent to the next screen through globals
 * such as LeavingByButton and SkipResultPreview, set before that screen is shown.
 */
#include "ui/pond/fileout.h"
#include "platform/runtime/vb.h"

#include <cmath>
#include <initializer_list>

#include "platform/forms/common_icon.h"
#include "ui/common/screen_types.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "platform/runtime/paths.h"
#include "engine/driver_state.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/probability_rain_file.h"
#include "model/project_file.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/simple_sheet_values.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/pond/pond_file_dialog.h"

namespace ui {

using namespace model;

namespace {

constexpr const char* kHowToSave =
    "１．ファイル保存の必要性　　個々のデータを含めた全体データは１つのファイルとして　　メニュー画面の「ファイル－全データ名前を付けて保存」で登録出来ますが、個々池　　のデータは取り出せません。ケースが変わった場合等に個々池のデータを使用するた　　めに必ず登録します。各流域及び池の名前としても使用します。　　　　　　　　　２．ここで保存したﾌｧｲﾙ名の変更　　メニュー画面で、まず池を選択して「ファイル－個　　別データ名前を付けて保存」で可能です。";
constexpr const char* kRenamedFiles =
    "メニューに戻って、「全データ名前をつけて保存」か「全データ上書き保存」で全データを保存してください。保存しない場合、前のデータで計算したものが表示されています。新しく変更されたデータで計算した結果は、全データを保存した後表示されます。";

// The stored text breaks its lines by runs of ideographic blanks that the label's wrap was meant
// to push to the next line: two start an indented line, a longer run ends the paragraph.
vb::String BrokenAtIdeographicBlanks(const vb::String& text) {
  // The blank takes several bytes, so runs are measured in steps of its size: in UTF-8 it has 3
  // bytes, and 6 matching bytes are a run of 2.
  const vb::String blank = "　";
  vb::String out;
  size_t i = 0;
  while (i < text.size()) {
    // At the end of the text compare finds nothing left to match, so the run ends there without
    // reading past it.
    size_t run = 0;
    while (text.compare(i + run * blank.size(), blank.size(), blank) == 0) ++run;
    if (run == 0) {
      // Other characters pass through byte by byte, which keeps multi-byte ones intact.
      out += text[i++];
      continue;
    }
    // Only a run of exactly two keeps its blanks, as the indent after the break. Two blanks
    // between A and B give A, a line break, two blanks, B; four give A, a line break, B. A single
    // blank breaks the line too.
    out += run == 2 ? "\r\n" + blank + blank : vb::String("\r\n");
    i += run * blank.size();
  }
  return out;
}

bool IsSingleCalc(Integer group) { return group == 2 || group == 5 || group == 7 || group == 9; }

}  // namespace

// Adds the data version to a file name for display; version 0 counts as no version and gives the
// bare name.
vb::String SavedFileLabel(const vb::String& fileName, Single version, Integer designMode) {
  if (version == 0) return fileName;
  if (designMode == 1) {
    // Design mode 1 stores versions above 1.1 shifted by 1.5: 3.5 is shown as (Ver2), while 1.1
    // stays and rounds to (Ver1). The limit is the float 1.1f because a Single holding 1.1 is
    // slightly larger than the double 1.1 and would fail the test.
    const double v = version <= 1.1f ? version : static_cast<double>(version) - 1.5;
    return fileName + "(Ver" + std::to_string(static_cast<long>(std::nearbyint(v))) + ")";
  }
  return fileName + "(Ver" + engine::PlainNumber(version) + ")";
}

// Works out from the pond's settings which screen came before this one. The first match wins, so
// the order of the tests matters: a rain-only facility with InflowFormula 2 and waveform 5 returns
// to RRLsyusei, not jiseki. A change to the forward chain has to be repeated here.
vb::String PondChainPreviousScreen() {
  const long s = CurrentStage, c = CurrentColumn;
  const bool rainOnly = CurrentFacilityType == 1 || CurrentFacilityType == 5;
  if (PondDesignKind(s, c) == 13) return "Tarvo2Ikadojoken";
  if (rainOnly && InflowFormula == 2) return "RRLsyusei";
  if (rainOnly && PondRainWaveform(s, c) == 5) return "jiseki";
  if (rainOnly) return "Kouujoken";
  // A two-tank pond's chain ends at its level-area-volume table.
  if (PondTankKind(s, c) == 2) return "hfv";
  // Reached only by ponds that are neither rain-only nor two-tank. Within the river branch, the
  // outlet screen needs both the level effect and discharge formula 1; otherwise kadojoken is the
  // one before.
  if (RiverLevelConsidered == 1 && PondRiverLevelEffect(s, c) == 1 && RiverDischargeFormula == 1)
    return "Kadohoryusisetu";
  if (RiverLevelConsidered == 1) return "kadojoken";
  return "hfv";
}

// Gives the controls their common layout and wires the buttons. Form_Load then moves, hides or
// recaptions some of them for the current kind, so a position changed here may be overridden
// there.
FileoutForm::FileoutForm() : vb::Form("fileout") {
  SetBorderStyle(vb::vbFixedSingle);
  SetMaxButton(false);
  SetClientSize(13020, 9270);
  Label3.SetCaption("入力全データの保存");
  PlaceScreenTitle(Label3, 3840, 1320, 5055);
  Frame2.Move(3840, 2040, 5055, 1335);
  Label1.SetCaption("保存");
  Label1.Move(360, 480, 1080, 315);
  Label1.SetFontSize(12);
  Command6.SetCaption("ファイル保存");
  Command6.Move(1680, 360, 1455, 615);
  Command7.SetCaption("保存なし");
  Command7.Move(3360, 360, 1455, 615);
  Label4.SetCaption("既ファイル名");
  Label4.Move(1560, 3570, 1140, 255);
  Label5.Move(2760, 3570, 8895, 255);
  Frame3.Move(3120, 5040, 6855, 1095);
  Command5.SetCaption("洪水調節計算実行");
  Command5.Move(240, 300, 2100, 615);
  Command1.SetCaption("データの入力･変更");
  Command1.Move(2400, 300, 2100, 615);
  Command2.SetCaption("メインメニューへ");
  Command2.Move(4560, 300, 2100, 615);
  Frame4.SetCaption("ファイル保存の必要性と方法");
  Frame4.SetForeColor(vb::vbRed);
  Frame4.Move(2640, 6240, 7455, 2040);
  Label2.SetCaption(BrokenAtIdeographicBlanks(kHowToSave));
  Label2.SetWordWrap(true);
  Label2.Move(120, 270, 7215, 1710);
  Frame5.SetCaption("池が複数ある場合で個ファイルを変更してﾌｧｲﾙ名を変更した場合の処理");
  Frame5.SetForeColor(vb::vbRed);
  Frame5.Move(2640, 6360, 7455, 975);
  Label6.SetCaption(kRenamedFiles);
  Label6.SetWordWrap(true);
  Label6.Move(120, 270, 7215, 645);
  Command3.SetCaption("当初");
  Command3.Move(10080, 8520, 855, 615);
  Command20.SetCaption("前画面");
  Command20.Move(11040, 8520, 855, 615);
  Command21.Move(12000, 8520, 855, 615);

  Command6.MouseUp = [this](Integer, Integer, Single, Single) { Save(); };
  // Writes nothing; declining to save merely satisfies the check in Menu.
  Command7.MouseUp = [this](Integer, Integer, Single, Single) { fileSaved_ = true; };
  Command21.Click = [this] { Menu(); };
  Command20.Click = [this] { Previous(); };
  // For pond data the request is left in CalcGroupSubKind and no further screen is opened. The
  // single calculations go back to their start screen instead.
  Command5.Click = [this] {
    if (CalcGroupKind == 1) {
      CalcGroupSubKind = 1;
      Unload();
      return;
    }
    SkipResultPreview = 1;
    Unload();
    ui::ShowScreen("FileDialog");
  };
  Command1.Click = [this] {
    // With -1 FileDialog shows the current title again and does not start a new input over unsaved
    // pond data.
    LeavingByButton = -1;
    if (DesignMode == 1) SkipNextRefresh = 1;
    Unload();
    ui::ShowScreen("FileDialog");
  };
  Command2.Click = [this] {
    LeavingByButton = -1;
    // The single calculation's chain ends here, so the preview setting returns to 0.
    if (IsSingleCalc(CalcGroupKind)) SkipResultPreview = 0;
    Unload();
  };
  Command3.Click = [this] {
    LeavingByButton = -1;
    // Set without testing the kind, because Form_Load hides this button for pond data.
    SkipResultPreview = 1;
    Unload();
    ui::ShowScreen("FileDialog");
  };
}

void FileoutForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  Command21.SetCaption("ﾒﾆｭｰ");
  // Each showing asks anew; a save made during an earlier visit does not count.
  fileSaved_ = false;
  if (LevelVolumeToolCall == 9) Command21.SetVisible(false);
  Frame5.SetVisible(false);
  // Below the explanation of saving, which needs more lines here than the stored layout gave it.
  Frame5.Move(2640, 6360);
  switch (CalcGroupKind) {
    case 1:
      Label5.SetCaption(DataFileName);
      SetCaption(WindowCaption);
      Command5.SetCaption("洪水調節計算実行");
      if (CalcContext == 14) {
        // In this context saving is the only task: with the no-save button and the onward buttons
        // hidden, Menu opens only after a file was written.
        Command7.SetVisible(false);
        Command6.Move(2400, 360);
        Frame3.SetVisible(false);
        if (DesignMode == 1) {
          Frame4.SetVisible(false);
        } else {
          Frame4.SetVisible(true);
          Frame5.SetVisible(true);
        }
        // Takes the room freed by the hidden Frame3. From 4200 with a height of 2040 it ends at
        // 6240, just above Frame5 at 6360.
        Frame4.Move(2640, 4200);
      } else {
        Frame3.SetVisible(true);
        Frame4.SetVisible(false);
      }
      Command3.SetVisible(false);
      break;
    case 2:
      Frame4.SetVisible(false);
      Label5.SetCaption(SimpleFilePath);
      SetCaption(SimpleWindowCaption);
      if (LevelVolumeToolCall == 9) {
        // Called from the level-volume screen, the simple method hides the buttons that lead to
        // another calculation or the main menu.
        Frame3.SetVisible(false);
      } else {
        Command5.SetCaption("簡便法による計算");
        Command1.SetVisible(false);
      }
      break;
    case 5:
    case 7:
    case 9:
      Frame4.SetVisible(false);
      // Within these three cases, whatever is not 5 or 7 is 9, here and in the two choices below.
      Label5.SetCaption(CalcGroupKind == 5 ? SedimentFilePath : CalcGroupKind == 7 ? InfilFilePath : RainProbFilePath);
      SetCaption(CalcGroupKind == 5 ? SedimentWindowCaption : CalcGroupKind == 7 ? InfilWindowCaption : RainProbCaption);
      Command5.SetCaption(CalcGroupKind == 5   ? kSedimentCalcTitle
                          : CalcGroupKind == 7 ? kInfilCalcTitle
                                               : kRainProbCalcTitle);
      Command1.SetVisible(false);
      break;
    default: break;
  }
  Integer tab = 0;
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Command6, &Command7, &Command5, &Command1, &Command2,
                                                            &Command21, &Command20, &Command3})
    c->SetTabIndex(tab++);
}

void FileoutForm::Form_Activate() { vb::CenterForm(*this); }

// Blocks only closing through the window's own control menu or close box; the Unload calls of the
// buttons still pass.
void FileoutForm::Form_QueryUnload(Integer& Cancel, Integer UnloadMode) {
  // The simple method of the level-volume screen goes back there through "当初" with its volume.
  if (UnloadMode == vb::vbFormControlMenu && CalcGroupKind == 2 && LevelVolumeToolCall == 9) Cancel = 1;
}

// Chooses a start name, asks for the target and writes the current kind's file. A cancelled dialog
// changes neither the stored names nor fileSaved_.
void FileoutForm::Save() {
  const Integer group = CalcGroupKind;
  vb::String folder, name, ext = "dat";
  const char* record = kLastFolderPond;
  switch (group) {
    case 1: folder = LastFolder; name = LastFileName; break;
    case 2: folder = SimpleFileFolder; name = SimpleFileName; record = kLastFolderSimple; break;
    case 5: folder = SedimentFileFolder; name = SedimentFileName; record = kLastFolderSediment; break;
    case 7: folder = InfilFileFolder; name = InfilFileName; record = kLastFolderInfiltration; break;
    case 9:
      folder = RainProbFileFolder;
      name = RainProbFileName;
      record = kLastFolderRainProb;
      ext = "rid";
      break;
    default: return;
  }
  // The last-folder record is skipped only for a pond below stage 10 that already has a file name.
  // Contains comes before the lookup, so an absent cell is never read. If the record cannot be
  // read, the folder and name chosen above stay.
  const bool useRecord =
      group != 1 || !PondFileNames.Contains(CurrentStage, CurrentColumn) ||
      PondFileNames(CurrentStage, CurrentColumn).empty() || CurrentStage >= 10;
  if (useRecord) {
    vb::String f, n;
    if (ReadLastFolderRecord(record, f, n)) {
      folder = f;
      name = n;
    }
  }
  // InStr counts from 1: in POND.DAT the dot is at 5, and Left keeps 4 characters. Without a dot
  // it gives 0 and the name stays whole.
  const long dot = vb::InStr(name, ".");
  if (dot > 0) name = vb::Left(name, dot - 1);
  // The dialog shows the name without its ending, which the dialog puts back; the file of that name
  // with the ending in other letters' case (POND.DAT) is shown as it is on disk, so that the name
  // shown writes that file and none beside it.
  vb::String start = folder + name;
  if (const vb::String stored = vb::FindStoredFile(start + "." + ext); stored != start + "." + ext) start = stored;
  const vb::String chosen = RunDataFileDialog(CommonDialog1, start, ext, true);
  if (chosen.empty()) return;
  SetCaption(chosen);
  vb::String path = vb::Trim(chosen);
  // Comes before any name is stored, so the globals and the written file agree on the ending.
  ForceFileExtension(path, ext);
  bool written = false;
  if (group == 1) {
    const vb::String previous = DataFileName;
    // Needed besides DataFileName because the writer may already have changed the pond's name when
    // it fails.
    const vb::String previousPondFile = PondFileNames(CurrentStage, CurrentColumn);
    DataFileName = path;
    written = SaveProjectFile(DataFileName, [this](const vb::String& caption) { SetCaption(caption); });
    // Only a written file becomes the pond's file (the writer names it before it writes).
    if (written) {
      PondFileNames(CurrentStage, CurrentColumn) = DataFileName;
    } else {
      DataFileName = previous;
      PondFileNames(CurrentStage, CurrentColumn) = previousPondFile;
    }
  } else {
    switch (group) {
      // The path is stored before the call because each writer takes it from its global, not from
      // an argument.
      case 2: SimpleFilePath = path; written = KanbenWrite(); break;
      case 5: SedimentFilePath = path; written = TaisaWrite(); break;
      case 7: InfilFilePath = path; written = SintoWrite(); break;
      default: RainProbFilePath = path; written = RitWrite(); break;
    }
  }
  // A failed write does not clear the flag, so an earlier save or a refusal to save still counts.
  if (written) fileSaved_ = true;
}

// Shared by the four single calculations. NameSingleCalcFile works on the caller's globals by
// reference and runs before the write. The result tells Save whether to set fileSaved_; the
// failure message is already shown here.
bool FileoutForm::WriteOwnFile(Integer group, vb::String& path, vb::String& folder, vb::String& name,
                               vb::String& caption, const char* title, const char* record) {
  NameSingleCalcFile(*this, path, folder, name, caption, title, record);
  if (WriteSingleCalcFile(group, path)) return true;
  vb::Ebel();
  vb::MsgBox(kCannotRegisterMessage);
  if (group != 9) Command6.SetFocus();
  return false;
}

bool FileoutForm::KanbenWrite() {
  const bool written = WriteOwnFile(2, SimpleFilePath, SimpleFileFolder, SimpleFileName, SimpleWindowCaption,
                                    kSimpleCalcTitle, kLastFolderSimple);
  // The file keeps exchanging with the other program: it has no field for the paving.
  const vb::String paving = SimplePavingRowsNotKept();
  if (written && !paving.empty())
    vb::MsgBox(paving + "の透水性舗装(Q､面積)はこのファイルに保存されません｡\r\n"
               "このファイルを開いたときは透水性舗装なしで計算されます｡");
  return written;
}

bool FileoutForm::TaisaWrite() {
  return WriteOwnFile(5, SedimentFilePath, SedimentFileFolder, SedimentFileName, SedimentWindowCaption,
                      kSedimentCalcTitle, kLastFolderSediment);
}

bool FileoutForm::SintoWrite() {
  return WriteOwnFile(7, InfilFilePath, InfilFileFolder, InfilFileName, InfilWindowCaption, kInfilCalcTitle,
                      kLastFolderInfiltration);
}

bool FileoutForm::RitWrite() {
  LastFolder.clear();
  // Save has already forced this ending; repeating it covers a direct call of this method.
  ForceFileExtension(RainProbFilePath, "rid");
  vb::String caption;
  // The title is passed as a pointer into InputTitle, so that string must not change until the
  // call returns.
  const bool written = WriteOwnFile(9, RainProbFilePath, RainProbFileFolder, RainProbFileName, caption,
                                    InputTitle.c_str(), kLastFolderRainProb);
  WindowCaption = caption;
  return written;
}

// Returns to the menu once the data are saved or saving was declined, after refreshing the label
// of a one-pond network.
void FileoutForm::Menu() {
  if (!fileSaved_) {
    vb::Ebel();
    vb::MsgBox(kSaveFirstMessage);
    return;
  }
  if (StageCount == 1 && StagePondCount(1) == 1) {
    // Cells outside the version grid count as version 0, which yields a label without a version.
    const Single first = PondDataVersion.Contains(1, 1) ? PondDataVersion(1, 1) : 0;
    const Single current =
        PondDataVersion.Contains(CurrentStage, CurrentColumn) ? PondDataVersion(CurrentStage, CurrentColumn) : 0;
    // The first pond's version decides whether a version is shown at all; design mode 1 then
    // prints the current pond's version, the other modes the first pond's.
    NetworkFileLabel =
        first == 0 ? LastFileName : SavedFileLabel(LastFileName, DesignMode == 1 ? current : first, DesignMode);
  }
  if (CalcGroupKind == 1)
    CalcGroupSubKind = 1;
  else if (IsSingleCalc(CalcGroupKind))
    SkipResultPreview = 0;
  Unload();
}

// Steps back to the last screen of the kind's chain. The target is chosen after Unload, from
// globals alone, so nothing of the closed form is needed.
void FileoutForm::Previous() {
  LeavingByButton = -1;
  if (DesignMode == 1) SkipNextRefresh = 1;
  if (IsSingleCalc(CalcGroupKind)) SkipResultPreview = 1;
  Unload();
  switch (CalcGroupKind) {
    case 1: ui::ShowScreen(PondChainPreviousScreen()); break;
    case 2: ui::ShowScreen("Gatomenu"); break;
    // The sediment chain has two possible last screens, and the calculation type tells which one
    // was used.
    case 5: ui::ShowScreen(SedimentCalcType == 1 ? "Ptaisakouku" : "Ptaisajokyo"); break;
    case 7: ui::ShowScreen("Ssintoryo"); break;
    case 9: ui::ShowScreen("Ritprint"); break;
    default: break;
  }
}

}  // namespace ui
