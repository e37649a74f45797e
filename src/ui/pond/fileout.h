#pragma once
// The save screen "入力全データの保存" that ends every input chain with a data file of its own:
// the pond data (one pond's file) and the simple-method, sediment, design-infiltration and
// probability-rainfall files; then back to the menu, the start screen or the previous screen.
#include "platform/dialogs/common_dialog.h"
#include "platform/forms/vbforms.h"

namespace ui {

class FileoutForm : public vb::Form {
 public:
  FileoutForm();

  vb::Label Label3{*this, "Label3"};
  vb::Frame Frame2{*this, "Frame2"};
  vb::Label Label1{Frame2, "Label1"};
  vb::CommandButton Command6{Frame2, "Command6"};
  vb::CommandButton Command7{Frame2, "Command7"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label5{*this, "Label5"};
  vb::Frame Frame3{*this, "Frame3"};
  vb::CommandButton Command5{Frame3, "Command5"};
  vb::CommandButton Command1{Frame3, "Command1"};
  vb::CommandButton Command2{Frame3, "Command2"};
  vb::Frame Frame4{*this, "Frame4"};
  vb::Label Label2{Frame4, "Label2"};
  vb::Frame Frame5{*this, "Frame5"};
  vb::Label Label6{Frame5, "Label6"};
  vb::CommandButton Command3{*this, "Command3"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command21{*this, "Command21"};
  vb::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  // The writers of the single calculations: true when the file was written.
  bool KanbenWrite();
  bool TaisaWrite();
  bool SintoWrite();
  bool RitWrite();

  bool FileSaved() const { return fileSaved_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(vb::Integer& Cancel, vb::Integer UnloadMode) override;

 private:
  void Save();
  bool WriteOwnFile(vb::Integer group, vb::String& path, vb::String& folder, vb::String& name,
                    vb::String& caption, const char* title, const char* record);
  void Menu();
  void Previous();
  bool fileSaved_ = false;
};

inline vb::FormRef<FileoutForm> Fileout;

inline constexpr const char* kSaveFirstMessage = "ファイルの保存を行ってください";
inline constexpr const char* kCannotRegisterMessage = "ファイルの登録ができません";

// The file label of the main window after a one-pond data set was saved: the file name and its
// version, "(Ver6.02)" in mode TARVO1 and the rounded "(Ver5)" in mode TARVO2.
vb::String SavedFileLabel(const vb::String& fileName, vb::Single version, vb::Integer designMode);

// The screen before the save screen of a pond's input chain.
vb::String PondChainPreviousScreen();

}  // namespace ui
