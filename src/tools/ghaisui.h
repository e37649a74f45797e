#pragma once
// Drainage time of a storage area through an orifice (湛水時間): how long water stands on a
// surface that is also used for storage. Opened from the main simple-method screen and back to it;
// for a pond's level-volume table, A, a and H1 come from the current pond.
#include "platform/forms/vbforms.h"

namespace tools {

class GhaisuiForm : public vb::Form {
 public:
  GhaisuiForm();

  vb::Label Label1{*this, "Label1"};
  // Sketch of the levels.
  vb::Frame Frame3{*this, "Frame3"};
  vb::ControlArray<vb::Line> Line1{"Line1"};
  vb::ControlArray<vb::Label> Label30{"Label30"};
  // Inputs.
  vb::Frame Frame1{*this, "Frame1"};
  vb::ControlArray<vb::Label> Label2{"Label2"};  // field captions
  vb::ControlArray<vb::Label> Label3{"Label3"};  // units
  vb::TextBox Text1{Frame1, "Text1"};
  vb::TextBox Text2{Frame1, "Text2"};
  vb::TextBox Text3{Frame1, "Text3"};
  vb::TextBox Text4{Frame1, "Text4"};
  vb::TextBox Text5{Frame1, "Text5"};
  // Result.
  vb::Frame Frame2{*this, "Frame2"};
  vb::CommandButton Command2{Frame2, "Command2"};
  vb::Label Label45{Frame2, "Label45"};
  vb::Label Label47{Frame2, "Label47"};
  vb::Label Label46{Frame2, "Label46"};
  vb::CommandButton Command1{*this, "Command1"};
  vb::CommandButton Command4{*this, "Command4"};
  vb::CommandButton Command20{*this, "Command20"};

  // The calculation; false when the inputs were refused (with a message).
  bool HAISUIKEISAN();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOut();
  void DrawSketch();
  void WireField(vb::TextBox& box, int field);
  void TakePondLevels();
  void Command20_Click();
  void Command4_Click();

  vb::TextBox* boxes_[5] = {&Text1, &Text2, &Text3, &Text4, &Text5};
};
inline vb::FormRef<GhaisuiForm> Ghaisui;

}  // namespace tools
