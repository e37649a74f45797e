#pragma once
// The base of the screens that edit channel sections in a pop-up panel (the non-uniform flow
// calculation and the lateral-overflow pond's channel): the panel, its close button and the
// fields of the single and compound shapes both screens have, declared once. Each screen places
// them among its own controls, which fixes the creation order (tab order and z-order).
#include <vector>

#include "platform/forms/vbforms.h"
#include "ui/common/placed_controls.h"

namespace tools {

class SectionPanelForm : public vb::Form {
 public:
  vb::Frame Frame5{*this, "Frame5"};
  vb::Label Label34{Frame5, "Label34"};
  vb::CommandButton Command2{Frame5, "Command2"};
  // The single shape.
  vb::Frame Frame4{Frame5, "Frame4"};
  vb::TextBox Text26{Frame4, "Text26"};
  vb::TextBox Text27{Frame4, "Text27"};
  vb::TextBox Text15{Frame4, "Text15"};
  vb::TextBox Text16{Frame4, "Text16"};
  vb::TextBox Text19{Frame4, "Text19"};
  vb::TextBox Text20{Frame4, "Text20"};
  vb::TextBox Text23{Frame4, "Text23"};
  vb::TextBox Text21{Frame4, "Text21"};
  vb::TextBox Text22{Frame4, "Text22"};
  // The compound shape: the fields both screens put first; each adds the rest after them.
  vb::Frame Frame3{Frame5, "Frame3"};
  vb::TextBox Text30{Frame3, "Text30"};
  vb::TextBox Text31{Frame3, "Text31"};
  vb::TextBox Text28{Frame3, "Text28"};
  vb::TextBox Text29{Frame3, "Text29"};
  vb::TextBox Text6{Frame3, "Text6"};
  vb::TextBox Text7{Frame3, "Text7"};
  vb::TextBox Text8{Frame3, "Text8"};

 protected:
  explicit SectionPanelForm(const vb::String& formName)
      : vb::Form(formName), fields_(Controls()) {
    head_.assign(fields_.begin(), fields_.begin() + 3);
    fields_.erase(fields_.begin(), fields_.begin() + 3);
  }

  // Members of the screen where the panel's parts stand among its controls: the panel with its
  // label and button, then (after what the screen puts between) the shapes' frames and fields.
  struct PanelHeadPlace : ui::PlacedHere {
    explicit PanelHeadPlace(SectionPanelForm& form) : ui::PlacedHere(form, form.head_) {}
  };
  struct PanelFieldsPlace : ui::PlacedHere {
    explicit PanelFieldsPlace(SectionPanelForm& form) : ui::PlacedHere(form, form.fields_) {}
  };

 private:
  std::vector<vb::Control*> head_, fields_;
};

}  // namespace tools
