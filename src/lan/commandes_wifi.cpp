#include "lan/commandes_wifi.hpp"

#include <mutex>

#include <nlohmann/json.hpp>

namespace velmor::lan {

namespace {
const char* const kServeurAbsent = "Serveur Wi-Fi local indisponible dans cette version";

nlohmann::json etatServeur(RuntimeWifi& runtime) {
    const bool actif = runtime.actif.load();
    std::lock_guard verrou(runtime.verrou);
    const auto& e = runtime.etat;
    return {
        {"actif", actif},
        {"ip", e.ip},
        {"port", e.port},
        {"url_base", actif ? "http://" + e.ip + ":" + std::to_string(e.port) : std::string()},
        {"sessions", nlohmann::json::array()},
        {"revision", e.revision},
    };
}
}  // namespace

ResultatCommande demarrer_serveur_wifi(const RuntimeWifiPartage&, const assets::TableAssets&, std::int64_t,
                                       const std::string&) {
    return ResultatCommande::echec(kServeurAbsent);
}
ResultatCommande arreter_serveur_wifi(RuntimeWifi& runtime) {
    runtime.actif.store(false);
    return ResultatCommande::rien();
}
ResultatCommande etat_serveur_wifi(RuntimeWifi& runtime) { return ResultatCommande::texte(etatServeur(runtime).dump()); }
ResultatCommande maj_snapshot_wifi(RuntimeWifi&, const std::string&) { return ResultatCommande::echec(kServeurAbsent); }
ResultatCommande tirer_mutations_wifi(RuntimeWifi&) { return ResultatCommande::echec(kServeurAbsent); }
ResultatCommande revoquer_session_wifi(RuntimeWifi&, const std::string&) { return ResultatCommande::echec(kServeurAbsent); }

}  // namespace velmor::lan
