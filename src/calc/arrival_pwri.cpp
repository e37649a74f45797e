/*
 * A single closed formula gives the arrival time from the length and height difference, with a
 * separate check for the range of K.
 */
#include "calc/arrival_pwri.h"

#include <cmath>

#include "model/arrival_formula_state.h"
#include "model/project_state.h"
#include "model/tool_record_data.h"

namespace calc {

using namespace model;

bool Tdokenkeisan() {
  const vb::Double l = ArrivalPwriLength;
  const vb::Integer kind = ArrivalReachBasinKind(1);
  ArrivalTimeMinutes = 0;
  if (l <= 0) return false;
  const vb::Double s = ArrivalPwriHeightDiff / l;
  ArrivalPwriSlope = s;
  if (s <= 0 || (kind != 1 && kind != 2)) return false;
  const vb::Double k = l / std::sqrt(s);
  const vb::Double factor = kind == 1 ? 0.00167 : 0.00024;
  // The factor 60 turns hours into minutes: L 1000 and H 10 give S 0.01, K 10000 and about 63.2
  // minutes.
  ArrivalTimeMinutes = static_cast<vb::Single>(std::pow(k, 0.7) * factor * 60);
  ArrivalPwriK = k;
  LastArrivalTime = ArrivalTimeMinutes;
  return true;
}

bool PwriKInRange(vb::Double k) { return k > 4000 && static_cast<vb::Single>(k) < 400000.0f; }

}  // namespace calc
