#pragma once
// The six LAN commands of the command table. Each ends with a value or an error text.

#include <cstdint>
#include <string>

#include "assets/table_assets.hpp"
#include "commun/resultat_commande.hpp"
#include "lan/runtime_wifi.hpp"

namespace velmor::lan {

ResultatCommande demarrer_serveur_wifi(const RuntimeWifiPartage& runtime, const assets::TableAssets& assets,
                                       std::int64_t port, const std::string& snapshotJson);
ResultatCommande arreter_serveur_wifi(RuntimeWifi& runtime);
ResultatCommande etat_serveur_wifi(RuntimeWifi& runtime);
ResultatCommande maj_snapshot_wifi(RuntimeWifi& runtime, const std::string& snapshotJson);
ResultatCommande tirer_mutations_wifi(RuntimeWifi& runtime);
ResultatCommande revoquer_session_wifi(RuntimeWifi& runtime, const std::string& token);

}  // namespace velmor::lan
