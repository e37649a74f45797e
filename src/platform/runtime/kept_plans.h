#pragma once
// The plans made from the masks (or texts) used last: a mask taken apart once instead of on every
// call, per thread. Report tables format and measure column after column with the same few.
#include <cstddef>
#include <string_view>
#include <vector>

namespace vb {

// Plan has a `mask` member holding the text it was made from; make(mask) makes one. The reference
// stays valid until the next call on the same thread.
template <class Plan, class Make>
const Plan& KeptPlan(std::string_view mask, Make make) {
  constexpr std::size_t kKept = 16;
  thread_local std::vector<Plan> kept;
  thread_local std::size_t last = 0, next = 0;
  if (last < kept.size() && kept[last].mask == mask) return kept[last];
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i].mask == mask) return kept[last = i];
  }
  if (kept.size() < kKept) {
    kept.push_back(make(mask));
    return kept[last = kept.size() - 1];
  }
  last = next;
  next = (next + 1) % kKept;
  kept[last] = make(mask);
  return kept[last];
}

}  // namespace vb
