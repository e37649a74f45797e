#include "platform/runtime/vector_state.h"

namespace vb {

void ClearUpperVectorHalves() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  static const bool avx = __builtin_cpu_supports("avx");
  // The lower halves stay: the clobbers only tell a compiler that keeps whole AVX registers live
  // (a build for AVX) not to keep them across this.
  if (avx)
    __asm__ volatile("vzeroupper" ::: "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9",
                     "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15", "memory");
#endif
}

}  // namespace vb
