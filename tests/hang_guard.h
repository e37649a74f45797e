#pragma once
// A test that waits for something outside it (a process, a file, a printer) waits on that state;
// the bound on the polls only ends a wait that would hang, and leaves a machine many times slower
// than a quiet one all the room it needs.
#include <chrono>
#include <thread>

namespace hang_guard {

// Polls `ready` until it holds, at most ten minutes' worth of steps; returns its last answer.
template <class Ready>
bool WaitUntil(Ready ready, std::chrono::milliseconds step = std::chrono::milliseconds(10)) {
  const long polls = std::chrono::milliseconds(std::chrono::minutes(10)) / step;
  for (long i = 0; i < polls; ++i) {
    if (ready()) return true;
    std::this_thread::sleep_for(step);
  }
  return ready();
}

}  // namespace hang_guard
