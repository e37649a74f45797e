#pragma once
// The runtime error number a call raises, 0 when it raises none.
#include <functional>

#include "platform/runtime/vb_types.h"

inline int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::RuntimeError& e) {
    return e.Number();
  }
  return 0;
}
