#pragma once
// The version box: the design mode in use and the program's version.
#include "platform/forms/vbforms.h"

namespace app {

class FrmVersionInfoForm : public vb::Form {
 public:
  FrmVersionInfoForm();

  vb::PictureBox Image1{*this, "Image1"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label1{*this, "Label1"};
  vb::Line Line1{*this, "Line1"};
  vb::Line Line2{*this, "Line2"};
  vb::CommandButton Command1{*this, "Command1"};

 protected:
  void Form_Load() override;
};

inline vb::FormRef<FrmVersionInfoForm> frmVersionInfo;

// The mode line of the box.
vb::String VersionBoxModeLine();

}  // namespace app
