#pragma once
// The uniform flow velocity method (ArrivalMethod 1) and the Kraven formula (2) on one screen:
// t1, and per reach its length with its mean velocity or its elevation difference.
#include "tools/arrival_reach_screen.h"

namespace tools {

class TtokrabenForm : public ArrivalReachScreen {
 public:
  TtokrabenForm();

  vb::Label& Label24 = Hint;
  vb::Label& Label4 = Orientation;

  void Timedisp2(vb::Single mode) { Display(mode); }
  bool Ttoryukeisan() { return Calculate(false); }
  bool Tkrabenkeisan() { return Calculate(false); }

 protected:
  void ShowMethodTexts() override;
  const char* NoReachMessage() const override;
};
inline vb::FormRef<TtokrabenForm> Ttokraben;

}  // namespace tools
