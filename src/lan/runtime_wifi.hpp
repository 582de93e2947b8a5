#pragma once
// `runtime`: created once at start-up and shared (by reference counting) between the command table
// and the LAN server threads.

#include <atomic>
#include <memory>
#include <mutex>

#include "lan/etat_serveur_wifi.hpp"

namespace velmor::lan {

struct RuntimeWifi {
    // True while the accept loop runs; stopping only stores false here.
    std::atomic<bool> actif{false};
    // Guards `etat`.
    std::mutex verrou;
    EtatServeurWifi etat;
};

using RuntimeWifiPartage = std::shared_ptr<RuntimeWifi>;

}  // namespace velmor::lan
