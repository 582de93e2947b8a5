#pragma once
// What the API handlers take from outside the state: the clock, the token source, the writing of the
// state file and of the changes waiting for the pull. Tests replace them to set the time, to count writes
// and to make a write fail.

#include <cstdint>
#include <functional>
#include <string>

#include "lan/etat/fichier_etat_wifi.hpp"
#include "lan/etat/horloge.hpp"
#include "lan/etat/jetons.hpp"
#include "lan/etat/mutations_en_attente.hpp"
#include "lan/etat_serveur_wifi.hpp"

namespace velmor::lan {

struct ContexteApi {
    std::function<std::int64_t()> horloge = maintenantMs;
    std::function<std::string()> genererJeton = nouveauJeton;
    // Writes a copy of the state file, once the state lock is released.
    std::function<void(const CopieEtatWifi&)> enregistrerEtat = ecrireCopieEtatWifi;
    // Adds the line of one accepted change to the pending changes' file, with the state lock held; false
    // when it did not reach the disk.
    std::function<bool(EtatServeurWifi&, const std::string&)> consignerMutation = ajouterMutationEnAttente;
};

}  // namespace velmor::lan
