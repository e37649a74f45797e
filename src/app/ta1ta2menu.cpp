/*
 * Lets the user choose between the two design modes and keeps the choice in a small data file, so
 * that the next start can mark it again. Loading the form reads the file into the shared
 * DesignMode and colours the matching button; a click stores the new mode, writes the file and
 * goes on to the main menu. Reading and writing use the same data slot, so each must release it
 * before returning.
 */
#include "app/ta1ta2menu.h"

#include "ui/main/modelmenu.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/data_file.h"
#include "model/model_state.h"
#include "model/pond_grid.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"

namespace app {

vb::String DesignModeFilePath() { return vb::SystemPath(model::DataFolder, "\\SystemData\\Yokokeisan.$dt"); }

// A missing file or one that cannot be opened leaves DesignMode untouched, while an empty file or
// an out-of-range number sets it to 0, which Form_Load then turns into 2.
void ReadDesignModeFile() {
  const vb::String path = DesignModeFilePath();
  if (!vb::FileExists(path)) return;
  try {
    model::OpenDataFile(model::kDataSlot, path, model::DataFileMode::Input);
  } catch (const vb::RuntimeError&) {
    return;  // unreadable: the menu marks the mode in memory
  }
  vb::Integer mode = 0;
  try {
    if (!model::AtEndOfData(model::kDataSlot)) model::ReadDataField(model::kDataSlot, mode);
  } catch (const vb::RuntimeError&) {
    mode = 0;  // a number out of range counts as none
  }
  // Reached after a failed read too, so the slot is free for the next user.
  model::AbandonDataFile(model::kDataSlot);
  model::DesignMode = mode;
}

void WriteDesignModeFile() {
  model::OpenDataFile(model::kDataSlot, DesignModeFilePath(), model::DataFileMode::Output);
  try {
    model::WriteDataLine(model::kDataSlot, {model::DesignMode});
    model::CloseDataFile(model::kDataSlot);
  } catch (...) {
    // Frees the slot before the error goes on to Choose, which reports it.
    model::AbandonDataFile(model::kDataSlot);
    throw;
  }
}

Ta1Ta2MenuForm::Ta1Ta2MenuForm() : vb::Form("Ta1Ta2Menu") {
  SetBorderStyle(vb::vbFixedSingle);
  SetMaxButton(false);
  SetClientSize(7935, kFormHeight - 450);
  for (vb::CommandButton* b : {&Command1, &Command2}) {
    b->SetFontName("ＭＳ ゴシック");
    b->SetFontSize(12);
  }
  Command1.SetCaption("TARVO1(雨水流出抑制施設の総合設計)");
  Command1.SetToolTipText("Tarvo1の計算が行えます");
  Command1.Move(360, 3360, 7215, 735);
  Command1.SetTabIndex(0);
  Command2.SetCaption("TARVO2(横越流式調節池の設計)　　　");
  Command2.SetToolTipText("Tarvo2の計算が行えます");
  Command2.Move(360, 4440, 7215, 735);
  Command2.SetTabIndex(1);
  // The mark moves as the mouse goes down, before Click stores anything.
  Command1.MouseDown = [this](vb::Integer, vb::Integer, vb::Single, vb::Single) { Mark(Command1, Command2); };
  Command2.MouseDown = [this](vb::Integer, vb::Integer, vb::Single, vb::Single) { Mark(Command2, Command1); };
  Command1.Click = [this] { Choose(2); };
  Command2.Click = [this] { Choose(1); };
}

void Ta1Ta2MenuForm::Mark(vb::CommandButton& marked, vb::CommandButton& other) {
  marked.SetBackColor(kModeMarkColor);
  other.SetBackColor(BackColor());
}

void Ta1Ta2MenuForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  SetCaption("設計メニューの選択");
  ReadDesignModeFile();
  if (model::DesignMode == 0) model::DesignMode = 2;
  // Any value other than 1 marks the first button.
  if (model::DesignMode == 1)
    Mark(Command2, Command1);
  else
    Mark(Command1, Command2);
}

void Ta1Ta2MenuForm::Form_Activate() {
  SetHeight(kFormHeight);
  vb::CenterForm(*this);
}

// The mode is set in memory before the write because WriteDesignModeFile takes it from there. A
// failed write is reported but does not stop the menu from opening.
void Ta1Ta2MenuForm::Choose(vb::Integer mode) {
  model::DesignMode = mode;
  try {
    WriteDesignModeFile();
  } catch (const vb::RuntimeError& e) {
    // The mode holds for this run; the next start marks the mode stored before.
    vb::Ebel();
    vb::MsgBox("'" + DesignModeFilePath() + "'\r\nファイルの登録ができません\r\n" + e.what(), vb::vbOKOnly);
  }
  Unload();
  ui::Modelmenu->Show();
}

}  // namespace app
