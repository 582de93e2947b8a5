/*
 * Keeps the connection table and the per-address counts in step, and picks which waiting
 * connection gives way when a new one meets a cap. admettre asks tailleAdresse and aCeder, then
 * calls retirer on the chosen connection before inserting, so the evicted entry is never counted
 * next to the new one. retirer is the one place that lowers a count and erases it at zero.
 * BudgetOctets separately caps the bytes reserved across all connections.
 */
#include "lan/transport/registre_connexions.hpp"

#include <algorithm>

#include "lan/transport/limites_connexions.hpp"

namespace velmor::lan {

// The configured cap, limited by the descriptors left after kDescripteursReserves, never below 16.
// With a reserve R and a descriptor limit above R+16, place is the limit minus R; at or below
// that, place is 16, so the result is 16.
std::size_t connexionsMaxEffectives(const LimitesConnexions& limites, std::size_t limiteDescripteurs) {
    constexpr std::size_t kMinimum = 16;
    const std::size_t place =
        limiteDescripteurs > kDescripteursReserves + kMinimum ? limiteDescripteurs - kDescripteursReserves : kMinimum;
    return std::max(kMinimum, std::min(limites.connexionsMax, place));
}

// Skips connections being answered and, when an address is given, those of other addresses. A Fin
// entry beats a Requete entry; between entries of the same kind, the earlier debut wins, and an
// equal debut goes to the smaller id, so the choice does not depend on the map's order.
std::optional<std::uint64_t> RegistreConnexions::aCeder(const std::string* adresse) const {
    std::optional<std::uint64_t> choisie;
    const Entree* meilleure = nullptr;
    for (const auto& [id, entree] : connexions_) {
        if (entree.attente == Attente::Reponse || (adresse && entree.adresse != *adresse)) continue;
        bool avant = true;
        // choisie is set whenever meilleure is, so the dereference of choisie below is valid.
        if (meilleure && (entree.attente == Attente::Fin) != (meilleure->attente == Attente::Fin)) {
            avant = entree.attente == Attente::Fin;
        } else if (meilleure) {
            avant = entree.debut < meilleure->debut || (entree.debut == meilleure->debut && id < *choisie);
        }
        if (avant) {
            choisie = id;
            meilleure = &entree;
        }
    }
    return choisie;
}

RegistreConnexions::Admission RegistreConnexions::admettre(std::uint64_t id, const std::string& adresse,
                                                           Instant debut) {
    Admission admission;
    // The per-address cap is checked first; evicting one of the same address leaves the overall
    // size unchanged, so the overall cap need not be checked as well.
    if (tailleAdresse(adresse) >= parAdresse_) {
        admission.evincee = aCeder(&adresse);
        if (!admission.evincee) return admission;
    } else if (connexions_.size() >= maximum_) {
        admission.evincee = aCeder(nullptr);
        if (!admission.evincee) return admission;
    }
    if (admission.evincee) retirer(*admission.evincee);
    connexions_.emplace(id, Entree{adresse, debut, Attente::Requete});
    ++parAdresseCompte_[adresse];
    admission.admise = true;
    return admission;
}

void RegistreConnexions::marquer(std::uint64_t id, Attente attente) {
    if (const auto it = connexions_.find(id); it != connexions_.end()) it->second.attente = attente;
}

void RegistreConnexions::retirer(std::uint64_t id) {
    const auto it = connexions_.find(id);
    if (it == connexions_.end()) return;
    const auto compte = parAdresseCompte_.find(it->second.adresse);
    // Erasing a count at zero keeps the map from growing with addresses that have left, and
    // tailleAdresse then reports 0 for them.
    if (compte != parAdresseCompte_.end() && --compte->second == 0) parAdresseCompte_.erase(compte);
    connexions_.erase(it);
}

std::size_t RegistreConnexions::tailleAdresse(const std::string& adresse) const {
    const auto it = parAdresseCompte_.find(adresse);
    return it == parAdresseCompte_.end() ? 0 : it->second;
}

bool BudgetOctets::reserver(std::size_t n) {
    // Comparing against the room left, not n + utilises_, cannot overflow; utilises_ never exceeds
    // maximum_, so the subtraction cannot wrap.
    if (n > maximum_ - utilises_) return false;
    utilises_ += n;
    return true;
}

// Clamped so that releasing more than is held leaves 0 instead of wrapping.
void BudgetOctets::liberer(std::size_t n) { utilises_ -= std::min(n, utilises_); }

}  // namespace velmor::lan
