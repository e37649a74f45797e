#include "platform/runtime/vb_array.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vb {

void ClearUncached(double* p, std::size_t n) {
#if defined(__SSE2__)
  for (; n > 0 && (reinterpret_cast<std::uintptr_t>(p) & 15) != 0; --n) *p++ = 0;
  const __m128d zero = _mm_setzero_pd();
  std::size_t i = 0;
  for (; i + 2 <= n; i += 2) _mm_stream_pd(p + i, zero);
  for (; i < n; ++i) p[i] = 0;
  _mm_sfence();  // the streamed zeros are seen before any later store or load of the array
#else
  std::fill(p, p + n, 0.0);
#endif
}

void ClearReleased(double* p, std::size_t n) {
#if defined(__linux__)
  // Private anonymous memory, as the C library's allocations are, reads as zero once given back.
  static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(p) + page - 1) / page * page;
  const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(p + n) / page * page;
  if (to > from && madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0) {
    double* const first = reinterpret_cast<double*>(from);
    double* const last = reinterpret_cast<double*>(to);
    ClearUncached(p, static_cast<std::size_t>(first - p));
    ClearUncached(last, static_cast<std::size_t>(p + n - last));
    return;
  }
#endif
  ClearUncached(p, n);
}

}  // namespace vb
