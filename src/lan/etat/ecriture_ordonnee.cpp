#include "lan/etat/ecriture_ordonnee.hpp"

namespace velmor::lan {

bool EcritureOrdonnee::ecrire(std::uint64_t generation, const std::function<void()>& ecrire) {
    std::lock_guard verrou(verrou_);
    // Equal or older generations are skipped; `derniere_` advances only after the write, under the
    // lock.
    if (generation <= derniere_) return false;
    ecrire();
    derniere_ = generation;
    return true;
}

}  // namespace velmor::lan
