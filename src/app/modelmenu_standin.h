#pragma once
// STAND-IN for the main window: the least of it that lets the start-up road run until the real
// main window lands. It loads the settings as the main window does, shows the mode in its
// caption, and reaches the settings screens, the design-type screen, the mode switch, the
// version box and the end of the program.
#include "platform/forms/vbforms.h"

namespace app {

class ModelmenuStandinForm : public vb::Form {
 public:
  ModelmenuStandinForm();

  vb::Menu mnuFile{*this, "mnuFile", "ファイル(&F)"};
  vb::Menu mnuFileEnd{mnuFile, "mnuFileEnd", "終了(&X)"};
  vb::Menu mnuKeisan{*this, "mnuKeisan", "計算(&C)"};
  vb::Menu mnuKeisanOP{mnuKeisan, "mnuKeisanOP", "基本設定(&R)"};
  vb::Menu mnuKeisanKIMenu{mnuKeisan, "mnuKeisanKIMenu", "基準等の設定(&K)"};
  vb::Menu mnuKeisanKI{mnuKeisanKIMenu, "mnuKeisanKI", "特殊基準のデフォルト値設定(&Z)"};
  vb::Menu mnuKeisanTa1Ta2{mnuKeisan, "mnuKeisanTa1Ta2", "Tarvo1,Tarvo2の切り替え"};
  vb::Menu mnuDesignType{mnuKeisan, "mnuDesignType", "設計の種類選択（仮）"};
  vb::Menu mnuHelp{*this, "mnuHelp", "ヘルプ(&H)"};
  vb::Menu mnuHelpAbout{mnuHelp, "mnuHelpAbout", "バージョン情報(&A)"};
  vb::Label Label1{*this, "Label1"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(vb::Integer& Cancel) override;

 private:
  void ShowDesignType();
};

inline vb::FormRef<ModelmenuStandinForm> Modelmenu;

// The caption of the stand-in by mode.
vb::String ModelmenuStandinCaption();

}  // namespace app
