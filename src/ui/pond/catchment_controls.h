#pragma once
// Controls the catchment screens declare once and each places among its own, in its own order.
#include "platform/forms/vbforms.h"
#include "ui/common/placed_controls.h"

namespace ui {

// The controls both catchment screens carry, declared once: the foot buttons and the grid's menu,
// and the allowable discharge Qc with the peak-cut frame, which a screen places by a PeakCutPlace
// among its own controls.
class CatchmentScreenControls : public FootButtonsWithEditMenu {
 private:
  vb::Form& form_;

 public:
  explicit CatchmentScreenControls(vb::Form& form)
      : FootButtonsWithEditMenu(form), form_(form), Text2(form, "Text2"), Label4(form, "Label4"),
        Label60(form, "Label60"), Frame5(form, "Frame5"), Option8(Frame5, "Option8"), Option9(Frame5, "Option9"),
        Command6(Frame5, "Command6") {}

  vb::TextBox Text2;
  vb::Label Label4;
  vb::Label Label60;
  vb::Frame Frame5;
  vb::OptionButton Option8;
  vb::OptionButton Option9;
  vb::CommandButton Command6;

 protected:
  struct PeakCutPlace : PlacedHere {
    explicit PeakCutPlace(CatchmentScreenControls& c)
        : PlacedHere(c.form_, {&c.Text2, &c.Label4, &c.Label60, &c.Frame5, &c.Option8, &c.Option9, &c.Command6}) {}
  };
};

// The flood arrival time t, the time step Δt and the print pitch, which a screen places by an
// ArrivalStepPlace among its own controls.
class ArrivalStepControls {
 private:
  vb::Form& form_;

 public:
  explicit ArrivalStepControls(vb::Form& form)
      : form_(form), Text3(form, "Text3"), Label3(form, "Label3"), Label55(form, "Label55"), Label5(form, "Label5"),
        Frame2(form, "Frame2"), Option3(Frame2, "Option3"), Option4(Frame2, "Option4"), Label39(form, "Label39"),
        Label50(form, "Label50"), Label51(form, "Label51"), Label52(form, "Label52"), Text4(form, "Text4") {}

  vb::TextBox Text3;
  vb::Label Label3;
  vb::Label Label55;
  vb::Label Label5;
  vb::Frame Frame2;
  vb::OptionButton Option3;
  vb::OptionButton Option4;
  vb::Label Label39;
  vb::Label Label50;
  vb::Label Label51;
  vb::Label Label52;
  vb::TextBox Text4;

 protected:
  struct ArrivalStepPlace : PlacedHere {
    explicit ArrivalStepPlace(ArrivalStepControls& c)
        : PlacedHere(c.form_, {&c.Text3, &c.Label3, &c.Label55, &c.Label5, &c.Frame2, &c.Option3, &c.Option4,
                               &c.Label39, &c.Label50, &c.Label51, &c.Label52, &c.Text4}) {}
  };
};

}  // namespace ui
