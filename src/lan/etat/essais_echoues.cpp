/*
 * Keeps one `Suivi` per key in an ordered map. `noterEchec` raises the failure count and, from the
 * threshold on, sets a doubling wait. `attenteRestante` reads that wait, `retenus` lists the keys
 * still waiting, and `oublier` drops a key. When the map is full, `faireDeLaPlace` evicts keys
 * before a new one is added.
 */
#include "lan/etat/essais_echoues.hpp"

namespace velmor::lan {

std::int64_t EssaisEchoues::attenteRestante(std::string_view cle, std::int64_t maintenant) const {
    const auto it = suivis_.find(cle);
    if (it == suivis_.end() || it->second.attendreJusqua <= maintenant) return 0;
    return it->second.attendreJusqua - maintenant;
}

void EssaisEchoues::noterEchec(std::string_view cle, std::int64_t maintenant) {
    auto it = suivis_.find(cle);
    if (it == suivis_.end()) {
        if (suivis_.size() >= kClesMaxEssais) faireDeLaPlace(maintenant);
        it = suivis_.emplace(std::string(cle), Suivi{.premierEchec = maintenant}).first;
    }
    Suivi& suivi = it->second;
    if (suivi.echecs < kEchecsAvantAttente + 30) ++suivi.echecs;  // enough to reach the ceiling, no overflow
    if (suivi.echecs < kEchecsAvantAttente) return;
    std::int64_t attente = kAttenteInitialeMs;
    // Worked numbers: the 5th failure waits 30 s, the 6th 60 s and the 9th 480 s; the 10th doubles
    // to 960 s, which the next line caps to 900 s.
    for (int i = kEchecsAvantAttente; i < suivi.echecs && attente < kAttenteMaxMs; ++i) attente *= 2;
    suivi.attendreJusqua = maintenant + (attente < kAttenteMaxMs ? attente : kAttenteMaxMs);
}

void EssaisEchoues::oublier(std::string_view cle) {
    if (const auto it = suivis_.find(cle); it != suivis_.end()) suivis_.erase(it);
}

std::vector<EssaiRetenu> EssaisEchoues::retenus(std::int64_t maintenant) const {
    std::vector<EssaiRetenu> liste;
    for (const auto& [cle, suivi] : suivis_) {
        if (suivi.echecs >= kEchecsAvantAttente && suivi.attendreJusqua > maintenant) {
            liste.push_back({cle, suivi.echecs, suivi.premierEchec, suivi.attendreJusqua});
        }
    }
    return liste;
}

void EssaisEchoues::faireDeLaPlace(std::int64_t maintenant) {
    for (auto it = suivis_.begin(); it != suivis_.end();) {
        // Only keys below the threshold whose wait is over may be evicted, so no key that is being
        // held back loses its wait here.
        const bool oubliable = it->second.attendreJusqua <= maintenant && it->second.echecs < kEchecsAvantAttente;
        it = oubliable ? suivis_.erase(it) : std::next(it);
    }
    // Every key is at the threshold: keys go in name order, which only shortens some waits.
    while (suivis_.size() >= kClesMaxEssais) suivis_.erase(suivis_.begin());
}

std::string messageAttente(std::string_view debut, std::int64_t attenteMs) {
    // Rounded up to whole seconds: 1 ms gives 1 second, while 119,500 ms gives 120 s, which is
    // shown as 2 minutes.
    const std::int64_t secondes = (attenteMs + 999) / 1000;
    std::string texte(debut);
    if (secondes < 120) {
        texte += " Réessayez dans " + std::to_string(secondes) + (secondes > 1 ? " secondes." : " seconde.");
    } else {
        texte += " Réessayez dans " + std::to_string((secondes + 59) / 60) + " minutes.";
    }
    return texte;
}

}  // namespace velmor::lan
