#pragma once
// A realistic pond for the review pages: a 60 x 40 m basin with 1:2 side slopes, one orifice and
// a spillway, ready for the model calculation.
#include "model/pond_arrays.h"
#include "engine/one_pond_setup.h"
#include "model/pond_grid.h"

namespace reporttest {

inline void SetUpRoutedPond(int s, int c) {
  using namespace model;
  PondFileNames(s, c) = "p11.dat";
  enginetest::RationalCatchment(s, c, 10, 1, 1, 12);
  PondHasOutlets(s, c) = 1;
  PondOutletCount(s, c) = 1;
  PondCaseCount(s, c) = 1;
  PondAllowableDischarge(s, c) = 0.8f;
  PondPeakCutMethod(s, c) = 2;
  PondDataVersion(s, c) = 6.02f;
  PondHvInputMethod(s, c) = 1;
  PondVolumePitchMode(s, c) = 1;
  PondBottomLevel(s, c) = 12.35;
  PondRiverLevelEffect(s, c) = 2;
  const double levels[] = {12.35, 13.0, 14.0, 15.0, 15.2};
  for (int r = 1; r <= 5; ++r) {
    const double d = levels[r - 1] - 12.35;
    PondWorkLevel(s, c, r) = levels[r - 1];
    PondWorkArea(s, c, r) = (60 + 4 * d) * (40 + 4 * d);
  }
  PondHfvRecalcRows(s, c) = 5;
  PondHfvCalcRows(s, c) = 5;
  enginetest::SetPondOutlet(s, c, 1, 1, 12.35, 0.4f, 0.4f, 0.6, 1.6f);
  enginetest::SetPondOutlet(s, c, 11, 8, 14.6, 5.0f, 1.0f, 0.6, 1.8f);
}

}  // namespace reporttest
