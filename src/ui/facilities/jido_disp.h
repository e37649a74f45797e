#pragma once
// Design guide of the automatic calculation: its steps, its notes and the four patterns of the
// automatic-calculation menu with pictures of the menu in each.
#include "platform/forms/vbforms.h"

namespace ui {

class JidoDispForm : public vb::Form {
 public:
  JidoDispForm();

  vb::Frame Frame1{*this, "Frame1"};
  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::Frame Frame2{*this, "Frame2"};
  vb::ControlArray<vb::Label> Label2{"Label2"};
  vb::ControlArray<vb::Shape> Shape1{"Shape1"};
  vb::ControlArray<vb::Label> Label3{"Label3"};
  vb::ControlArray<vb::PictureBox> Picture1{"Picture1"};  // 1-4 the menu, 5 the limits, 6 the multiple
  vb::CommandButton Command1{*this, "Command1"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};
inline vb::FormRef<JidoDispForm> JidoDisp;

}  // namespace ui
