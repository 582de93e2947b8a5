#pragma once
// Writing a file from copies taken under the state lock, once the lock is released: copies are numbered
// in the order they were taken, writers go one at a time, and a copy older than one already written is
// dropped, so the file never goes back to an earlier state.

#include <cstdint>
#include <functional>
#include <mutex>

namespace velmor::lan {

class EcritureOrdonnee {
public:
    // Runs `ecrire` for the copy numbered `generation` unless a copy with a higher number has already been
    // written. True when it ran.
    bool ecrire(std::uint64_t generation, const std::function<void()>& ecrire);

private:
    std::mutex verrou_;
    std::uint64_t derniere_ = 0;
};

}  // namespace velmor::lan
