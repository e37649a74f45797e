#pragma once
// The input items of one facility type with a sketch, opened from the outlet screen's list; its
// Tag is the list position chosen there.
#include "platform/forms/vbforms.h"

namespace ui {

class HoryusisetuDispForm : public vb::Form {
 public:
  HoryusisetuDispForm();

  vb::ControlArray<vb::Frame> Frame1{"Frame1"};
  vb::ControlArray<vb::Label> Label1{"Label1"};
  vb::ControlArray<vb::Line> Line1{"Line1"};
  vb::CommandButton Command1{*this, "Command1"};

  // The panel and caption of a Tag in the current pond's column of the table; panel -1 for none.
  struct Choice {
    vb::Integer panel = -1;
    vb::String caption;
  };
  static Choice Choose(const vb::String& tag);

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};
inline vb::FormRef<HoryusisetuDispForm> HoryusisetuDisp;

}  // namespace ui
