/*
 * Proposes a file name, asks for the file and has the current pond's graph data written to it as
 * CSV. Both save buttons run through Export, which differs by kind and by the path variable it is
 * given. That variable belongs to the model, so it outlives the screen and seeds the next
 * proposal. The path has to be stored in it before the writer is called, because the writer
 * receives only the kind.
 */
#include "ui/options/zprigraph.h"

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/file_names.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "platform/runtime/vb.h"
#include "print/graph_export.h"

namespace ui {

using namespace model;
using vb::Integer;
using vb::String;

// With the ending "_hfvgraph.csv", "pond.v2.dat" is cut at its first dot and becomes
// "pond_hfvgraph.csv". Passing that result in again finds the ending at position 4 and gives the
// same name, so endings do not pile up. No separator is added, so PathHead has to end with its
// own.
String ProposedGraphCsvPath(const String& basePath, const String& ending) {
  SplitPathIntoFolderAndName(basePath);
  String folder = PathHead;
  String name = PathTail;
  if (folder.empty() && name.empty()) name = basePath;
  const auto proposed = vb::LCase(name).find(vb::LCase(ending));
  if (proposed != String::npos) name = name.substr(0, proposed) + ".";
  const auto dot = name.find('.');
  return folder + (dot == String::npos ? name : name.substr(0, dot)) + ending;
}

String RoutingGraphCsvEnding() {
  // Contains comes first so that a pond outside the grid is not indexed; it gets the
  // "_kozuigraph.csv" ending.
  const bool lateral = DesignMode == 1 && PondDesignKind.Contains(CurrentStage, CurrentColumn) &&
                       (PondDesignKind(CurrentStage, CurrentColumn) == 11 || PondDesignKind(CurrentStage, CurrentColumn) == 12);
  return lateral ? "_yokograph.csv" : "_kozuigraph.csv";
}

ZPriGraphForm::ZPriGraphForm() : vb::Form("ZPriGraph") {
  SetBorderStyle(vb::vbFixedDialog);
  SetClientSize(8400, 3300);
  Label22.SetCaption("グラフデータのファイル出力");
  Label22.SetFontSize(12);
  Label22.SetFontBold(true);
  Label22.Move(240, 180, 7920, 360);
  Label2.SetCaption("水位－容量グラフ及び洪水調節計算結果(雨量・水位・流量)グラフのデータをファイルに出力します。\r\n"
                    "Excel等で読み込んでグラフ化できます。");
  Label2.SetWordWrap(true);
  Label2.Move(240, 660, 7920, 600);
  Label3.SetCaption("○水位－容量グラフデータ出力(CSV形式)");
  Label3.Move(480, 1500, 5400, 300);
  Command1.SetCaption("保存");
  Command1.SetStyle(1);
  Command1.Move(6240, 1425, 1320, 435);
  Label4.SetCaption("○洪水調節計算結果グラフデータ出力(CSV形式)");
  Label4.Move(480, 2100, 5400, 300);
  Command2.SetCaption("保存");
  Command2.SetStyle(1);
  Command2.Move(6240, 2025, 1320, 435);
  Command21.SetCaption("戻る");
  Command21.Move(6240, 2700, 1320, 435);
  Command21.SetTabIndex(0);
  Command1.SetTabIndex(1);
  Command2.SetTabIndex(2);

  auto released = [this](Integer, Integer, vb::Single, vb::Single) { released_ = true; };
  Command1.MouseUp = released;
  Command2.MouseUp = released;
  Command1.Click = [this] { Export(Command1, LevelVolumeCsvFileName, "_hfvgraph.csv", 1); };
  // No fixed ending is passed, since it depends on which pond is current at the moment of the
  // click.
  Command2.Click = [this] { Export(Command2, RoutingGraphCsvFileName, nullptr, 2); };
  Command21.Click = [this] {
    GraphExportActive = 0;
    Unload();
  };
}

void ZPriGraphForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  SetCaption("グラフデータ出力");
  if (GraphExportActive == 0) GraphExportActive = 1;
}

void ZPriGraphForm::Export(vb::CommandButton& button, String& lastPath, const char* ending, Integer kind) {
  // Read and cleared at once, so that a later keyboard click does not inherit the mouse flag.
  const bool fromMouse = released_;
  released_ = false;
  // Kind 1 needs no routing result; kind 2 counts as calculated only with a nonzero maximum
  // inflow.
  const bool calculated = kind == 1 || (PondMaxInflow.Contains(CurrentStage, CurrentColumn) &&
                                        PondMaxInflow(CurrentStage, CurrentColumn) != 0);
  if (CurrentStage == 0 || !calculated) {
    vb::MsgBox("グラフデータがありません");
  } else {
    const String end = ending ? String(ending) : RoutingGraphCsvEnding();
    if (lastPath.empty()) lastPath = DataFileName;
    CommonDialog1.FileName = ProposedGraphCsvPath(lastPath, end);
    // Cancelling must raise an error: FileName already holds the proposal, so a cancelled dialog
    // would otherwise look like an accepted one.
    CommonDialog1.CancelError = true;
    CommonDialog1.Flags = vb::cdlOFNOverwritePrompt | vb::cdlOFNPathMustExist | vb::cdlOFNNoChangeDir;
    CommonDialog1.DefaultExt = "csv";
    CommonDialog1.Filter = String("ﾃﾞｰﾀﾌｧｲﾙ(*.") + "csv" + ")|*." + "csv" + "|全てのﾌｧｲﾙ(*.*)|*.*";
    bool chosen = true;
    try {
      CommonDialog1.ShowSave();
    } catch (const vb::RuntimeError&) {
      chosen = false;
    }
    if (chosen && !vb::Trim(CommonDialog1.FileName).empty()) {
      String path = vb::Trim(CommonDialog1.FileName);
      SetCaption(path);
      ForceFileExtension(path, "csv");
      lastPath = path;
      GraphExportActive = 1;
      // A file that could not be written has been reported; the button stays as it was.
      if (print::WritePondGraphCsvFiles(kind)) {
        button.SetBackColor(vb::QBColor(10));
        button.SetCaption("済み");
      }
    }
  }
  if (fromMouse) Command21.SetFocus();
}

}  // namespace ui
