/*
 * Checks the peak windows first, then the last step and the stride, guarding the modulo against
 * zero.
 */
#include "reports/peak_window.h"

namespace reports {

bool PeakWindowThinning(long j, std::initializer_list<long> peaks, long window, long stride, long last) {
  for (long p : peaks) {
    if (j >= p - window && j <= p + window) return true;
  }
  return j == last || (stride >= 1 && (j - 1) % stride == 0);
}

}  // namespace reports
