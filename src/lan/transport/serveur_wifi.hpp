#pragma once
// Starting the LAN server: binding the port, finding the address to announce, the accept loop and one
// thread per connection.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "assets/table_assets.hpp"
#include "lan/api/contexte_api.hpp"
#include "lan/runtime_wifi.hpp"
#include "lan/systeme/prises.hpp"
#include "lan/transport/fichiers_servis.hpp"
#include "lan/transport/requete_http.hpp"
#include "main/resultat_commande.hpp"

namespace velmor::lan {

// Ports tried from the requested one before letting the system choose.
inline constexpr int kPortParDefaut = 47820;
inline constexpr int kPortsEssayes = 10;

// Errors of the start, each followed by the French description of the system's error.
inline constexpr std::string_view kErreurOuverturePort = "Impossible d'ouvrir le port Wi-Fi local : ";
inline constexpr std::string_view kErreurAdresseLocale = "Adresse locale indisponible : ";
inline constexpr std::string_view kErreurConfigurationSocket = "Configuration socket impossible : ";

// What every connection of one running server shares.
struct ContexteServeur {
    ContexteServeur(RuntimeWifiPartage r, const assets::TableAssets& table, ContexteApi a)
        : runtime(std::move(r)), fichiers(table), api(std::move(a)) {}
    RuntimeWifiPartage runtime;
    FichiersServis fichiers;
    ContexteApi api;
};

// Merges the snapshot (when it is JSON) and the state file, then, unless the server already runs, binds
// 0.0.0.0 on `port` (47820 when 0) or one of the next nine, else a port chosen by the system, finds the
// LAN address and starts the accept loop. Returns `etatServeur` as JSON text, or the French error text
// (one of the prefixes above and the French description of the system's error).
ResultatCommande demarrerServeurWifi(const RuntimeWifiPartage& runtime, const assets::TableAssets& table,
                                     std::int64_t port, const std::string& snapshotJson, ContexteApi api = {});

// Waits until the accept loop of the last run has closed its listener (after `actif` went false).
void attendreFinBoucle(RuntimeWifi& runtime);

// The answer to one request: OPTIONS, the API, the files, or 405.
ReponseHttp repondreRequete(const RequeteHttp& requete, ContexteServeur& contexte);

// One request's method and the answer it gets.
struct EchangeHttp {
    std::string methode;
    ReponseHttp reponse;
};

// Reads one request from `source` and builds its answer; empty when no answer is due. The body is read
// only when the route uses it, its announced size is within the route's bound (else 413) and, for a
// change, the bearer token names a valid session (else 401). `adressePair` is the client's address, by
// which failed sign-ins and wrong invitation codes are counted.
std::optional<EchangeHttp> lireEtRepondre(SourceOctets& source, ContexteServeur& contexte,
                                          std::string_view adressePair = {});

// Reads one request from the connection, answers it and closes the connection.
void traiterConnexion(systeme::PriseConnexion& prise, ContexteServeur& contexte);

}  // namespace velmor::lan
