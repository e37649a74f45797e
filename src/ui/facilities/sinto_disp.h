#pragma once
// Design guides of pond networks: infiltration facilities combined with a regulating pond (five
// cases) and regulating ponds in series (one case), each a diagram and the input procedure.
#include "platform/forms/vbforms.h"

namespace ui {

class SintoDispForm : public vb::Form {
 public:
  SintoDispForm();

  vb::Frame Frame1{*this, "Frame1"};
  vb::Label Label1{Frame1, "Label1"};
  vb::Label Label2{Frame1, "Label2"};
  vb::Label Label3{Frame1, "Label3"};
  vb::ControlArray<vb::OptionButton> Option1{"Option1"};
  vb::PictureBox Picture1{*this, "Picture1"};
  vb::PictureBox Picture2{*this, "Picture2"};
  vb::PictureBox Picture3{*this, "Picture3"};
  vb::PictureBox Picture4{*this, "Picture4"};
  vb::PictureBox Picture5{*this, "Picture5"};
  vb::ControlArray<vb::TextBox> Text1{"Text1"};
  vb::ControlArray<vb::Label> Label4{"Label4"};  // the diagrams' labels
  vb::ControlArray<vb::Line> Line1{"Line1"};
  vb::CommandButton Command1{*this, "Command1"};

  vb::PictureBox& Panel(vb::Integer k);
  // The case last shown; it outlives the window (0 before the first opening).
  static inline vb::Integer SelectedGuideCase = 0;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};
inline vb::FormRef<SintoDispForm> SintoDisp;

class SintoDisp2Form : public vb::Form {
 public:
  SintoDisp2Form();

  vb::Frame Frame1{*this, "Frame1"};
  vb::ControlArray<vb::OptionButton> Option1{"Option1"};
  vb::PictureBox Picture1{*this, "Picture1"};
  vb::ControlArray<vb::TextBox> Text1{"Text1"};
  vb::ControlArray<vb::Label> Label4{"Label4"};
  vb::ControlArray<vb::Line> Line1{"Line1"};
  vb::CommandButton Command1{*this, "Command1"};

  static inline vb::Integer SelectedGuideCase = 0;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};
inline vb::FormRef<SintoDisp2Form> SintoDisp2;

}  // namespace ui
