#pragma once
// `runtime`: created once at start-up and shared (by reference counting) between the command table
// and the LAN server threads.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "lan/etat/ecriture_ordonnee.hpp"
#include "lan/etat_serveur_wifi.hpp"

namespace velmor::lan {

struct RuntimeWifi {
    // True while the accept loop runs; stopping only stores false here.
    std::atomic<bool> actif{false};
    // Guards `etat`.
    std::mutex verrou;
    EtatServeurWifi etat;
    // The state file is written from a copy taken under `verrou`, after `verrou` is released, so no
    // request waits for the disk; this keeps the copies in order.
    EcritureOrdonnee ecritureEtat;

    // Start/stop bookkeeping of the accept loop, apart from `verrou` so that no request waits on it.
    // A start waits until the loop of the previous run has closed its listener, so a quick stop and
    // start binds the same port again instead of the next one.
    std::mutex verrouBoucle;
    std::condition_variable boucleArretee;
    bool boucleEnCours = false;
};

using RuntimeWifiPartage = std::shared_ptr<RuntimeWifi>;

}  // namespace velmor::lan
