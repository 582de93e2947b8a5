#pragma once
// What the API handlers take from outside the state: the clock, the token source and the writing of
// the state file. Tests replace them to set the time and to count writes.

#include <cstdint>
#include <functional>
#include <string>

#include "lan/etat/fichier_etat_wifi.hpp"
#include "lan/etat/horloge.hpp"
#include "lan/etat/jetons.hpp"
#include "lan/etat_serveur_wifi.hpp"

namespace velmor::lan {

struct ContexteApi {
    std::function<std::int64_t()> horloge = maintenantMs;
    std::function<std::string()> genererJeton = nouveauJeton;
    std::function<void(const EtatServeurWifi&)> enregistrerEtat = enregistrerEtatWifi;
};

}  // namespace velmor::lan
