#pragma once
// Which steps of a long time series the result tables print: every step near a peak, every
// stride-th step and the last one.
#include <initializer_list>

#include "platform/runtime/vb_types.h"

namespace reports {

// Step j of 1..last is printed when it lies within `window` steps of one of the peaks (0: no
// peak, so steps 1..window are kept), when (j - 1) is a multiple of the stride, or when it is
// the last step. A stride below 1 keeps only the peak windows and the last step.
bool PeakWindowThinning(long j, std::initializer_list<long> peaks, long window, long stride, long last);

}  // namespace reports
