#pragma once
// A test that waits for something outside it (a process, a file, a printer) waits on that state;
// the limit only ends a wait that would hang, and leaves a machine many times slower than a quiet
// one all the room it needs.
#include <chrono>
#include <thread>

namespace hang_guard {

inline constexpr std::chrono::seconds kLimit{600};

// Polls `ready` until it holds or the limit passes; returns its last answer.
template <class Ready>
bool WaitUntil(Ready ready, std::chrono::milliseconds step = std::chrono::milliseconds(10)) {
  const auto end = std::chrono::steady_clock::now() + kLimit;
  while (!ready()) {
    if (std::chrono::steady_clock::now() > end) return ready();
    std::this_thread::sleep_for(step);
  }
  return true;
}

}  // namespace hang_guard
