#pragma once
// The start-up work runs on a thread of its own with a generous stack, whatever the main thread's stack
// limit is on the machine, and the caller waits for it.

#include <cstddef>
#include <functional>

namespace velmor {

inline constexpr std::size_t kTaillePileDemarrage = 8 * 1024 * 1024;
inline constexpr const char* kErreurPileDemarrage = "unable to create thread with 8MiB stack";

// Runs `travail` on a new thread whose stack holds `taillePile` bytes and waits for it to end. False when
// the thread could not be created (nothing ran then). An exception of `travail` is passed on to the caller.
bool executerSurPileDediee(std::size_t taillePile, const std::function<void()>& travail);

}  // namespace velmor
