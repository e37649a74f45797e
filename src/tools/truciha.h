#pragma once
// The Rziha formula (ArrivalMethod 3): t1, and per reach its horizontal length, its elevation
// difference and its basin condition (1 natural, 2 urbanised).
#include "tools/arrival_reach_screen.h"

namespace tools {

class TrucihaForm : public ArrivalReachScreen {
 public:
  TrucihaForm();

  vb::Label& Label4 = Hint;
  vb::Label& Label30 = Orientation;

  void Timedisp1(vb::Single mode) { Display(mode); }
  bool Trucihakeisan() { return Calculate(false); }

 protected:
  void ShowMethodTexts() override;
  const char* NoReachMessage() const override;
};
inline vb::FormRef<TrucihaForm> Truciha;

}  // namespace tools
