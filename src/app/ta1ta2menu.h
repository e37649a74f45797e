#pragma once
// The design-mode menu: TARVO1 (comprehensive design) or TARVO2 (lateral-overflow ponds). It
// marks the mode chosen last, stores the choice and opens the main window.
#include "platform/forms/vbforms.h"

namespace app {

class Ta1Ta2MenuForm : public vb::Form {
 public:
  Ta1Ta2MenuForm();

  vb::CommandButton Command1{*this, "Command1"};
  vb::CommandButton Command2{*this, "Command2"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void Mark(vb::CommandButton& marked, vb::CommandButton& other);
  void Choose(vb::Integer mode);
};

inline vb::FormRef<Ta1Ta2MenuForm> Ta1Ta2Menu;

// DataFolder + "/SystemData/Yokokeisan.$dt".
vb::String DesignModeFilePath();
// Reads the stored mode into DesignMode when the file exists; a file without a number reads 0.
void ReadDesignModeFile();
// Writes DesignMode; raises vb::RuntimeError when the file cannot be written.
void WriteDesignModeFile();

// The menu's mark: light green.
inline constexpr vb::Long kModeMarkColor = 0x00FF00;
inline constexpr vb::Single kFormHeight = 9720;

}  // namespace app
