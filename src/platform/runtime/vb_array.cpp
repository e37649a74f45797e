#include "platform/runtime/vb_array.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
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

}  // namespace vb
