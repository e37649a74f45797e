#pragma once
// The flow-system diagram with the results of the simple method with mixed areas, redrawn from
// the shared results on every activation. Back to condition 2, on to the print options.
#include "tools/chain_screen_form.h"

namespace tools {

class GkanoffgraphForm : public ChainScreenForm {
 public:
  GkanoffgraphForm();

  vb::Shape Shape1{*this, "Shape1"};  // a frame drawn round the diagram
  vb::PictureBox Picture3{*this, "Picture3"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command21{*this, "Command21"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};
inline vb::FormRef<GkanoffgraphForm> Gkanoffgraph;

}  // namespace tools
