/*
 * Wires a small menu window to the settings, mode and version dialogs, all opened modally. Loading
 * the window prepares the option settings the dialogs work on, activation refreshes the caption,
 * and unloading ends the program. The design mode is shared state: it picks both the caption and
 * which settings form a menu item opens.
 */
#include "app/modelmenu_standin.h"

#include "app/frm_version_info.h"
#include "app/sekkeishurui.h"
#include "app/startup.h"
#include "app/ta1ta2menu.h"
#include "app/common_icon.h"
#include "app/wendle_lib.h"
#include "app/z_kizyun.h"
#include "app/z_option.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "model/shell_state.h"

namespace app {

vb::String ModelmenuStandinCaption() {
  const vb::String mode = model::DesignMode == 1 ? "TARVO2 横越流式調節池の設計" : "TARVO1 雨水流出抑制施設の総合設計";
  // An empty AppTitle falls back to ＴＡＲＶＯ, so mode 1 then gives "ＴＡＲＶＯ  [TARVO2 横越流式調節池の設計]".
  return vb::String(model::AppTitle.empty() ? "ＴＡＲＶＯ" : model::AppTitle) + "  [" + mode + "]";
}

ModelmenuStandinForm::ModelmenuStandinForm() : vb::Form("Modelmenu") {
  SetClientSize(9000, 3000);
  Label1.Move(240, 240, 8520, 2400);
  Label1.SetWordWrap(true);
  Label1.SetFontSize(10);
  Label1.SetCaption(
      "（仮の主画面）\r\n主画面はまだありません。\r\n「計算」メニューから基本設定・特殊基準のデフォルト値設定・"
      "設計の種類選択・Tarvo1,Tarvo2の切り替えを開けます。\r\n「ファイル」→「終了」でプログラムを終わります。");
  mnuFileEnd.Click = [this] { Unload(); };
  // The mode is tested inside the handler, at each click, so a mode switched while the window is
  // open takes effect without rebinding the menu.
  mnuKeisanOP.Click = [] {
    if (model::DesignMode == 1)
      ZOptionT2->Show(vb::vbModal);
    else
      ZOption->Show(vb::vbModal);
  };
  mnuKeisanKI.Click = [] {
    if (model::DesignMode == 1)
      ZKizyunT2->Show(vb::vbModal);
    else
      ZKizyun->Show(vb::vbModal);
  };
  mnuKeisanTa1Ta2.Click = [] { Ta1Ta2Menu->Show(vb::vbModal); };
  mnuDesignType.Click = [this] { ShowDesignType(); };
  mnuHelpAbout.Click = [] { frmVersionInfo->Show(vb::vbModal); };
}

void ModelmenuStandinForm::Form_Load() {
  app::CenterForm(*this);
  SetCommonIcon(*this);
  model::OptionSetZero();
  model::OPTIONLOAD();
  model::OptionNewSet(0);
}

// Set on activation rather than on load, so the caption can follow a mode changed while the window
// stays loaded.
void ModelmenuStandinForm::Form_Activate() { SetCaption(ModelmenuStandinCaption()); }

// The menu's end item also arrives here through Unload. Cancel is left untouched, so this handler
// never refuses the close.
void ModelmenuStandinForm::Form_Unload(vb::Integer&) { EndProgram(); }

void ModelmenuStandinForm::ShowDesignType() {
  // One pond, the first cell, as the pond's start screen would hand it over.
  if (model::PondArraysDimensioned == 0) {
    // The counts describe one stage with one pond and are in place before the arrays are
    // dimensioned. Arrays that already exist skip this block and keep their shape.
    model::StageCount = 1;
    model::StagePondCount(1) = 1;
    model::MaxColumns = 1;
    model::DimensionPondArrays();
  }
  model::CurrentStage = 1;
  model::CurrentColumn = 1;
  // Only an empty title is filled in; one already entered is kept.
  if (model::InputTitle.empty()) model::InputTitle = "厳密解法データ入力";
  Sekkeishurui->Show(vb::vbModal);
}

}  // namespace app
