#pragma once
// Starting the LAN server: binding the port, finding the address to announce and starting the loop that
// serves the connections (boucle_connexions.hpp).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "assets/table_assets.hpp"
#include "commun/resultat_commande.hpp"
#include "lan/api/contexte_api.hpp"
#include "lan/runtime_wifi.hpp"
#include "lan/systeme/prises.hpp"
#include "lan/transport/fichiers_servis.hpp"
#include "lan/transport/hotes_autorises.hpp"
#include "lan/transport/limites_connexions.hpp"
#include "lan/transport/requete_http.hpp"
#include "lan/transport/routage.hpp"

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
    ContexteServeur(RuntimeWifiPartage r, const assets::TableAssets& table, ContexteApi a, HotesAutorises h = {},
                    LimitesConnexions l = {})
        : runtime(std::move(r)), fichiers(table), api(std::move(a)), hotes(std::move(h)), limites(l) {}
    RuntimeWifiPartage runtime;
    FichiersServis fichiers;
    ContexteApi api;
    HotesAutorises hotes;
    LimitesConnexions limites;
};

// Merges the snapshot (when it is JSON) and the state file, then, unless the server already runs, binds
// 0.0.0.0 on `port` (47820 when 0) or one of the next nine, else a port chosen by the system, finds the
// LAN address and starts the loop that serves the connections. Requests are answered when their `Host`
// is the announced address, a loopback name or a name of kVariableHotesTest. Returns `etatServeur` as
// JSON text, or the French error text (one of the prefixes above and the French description of the
// system's error).
ResultatCommande demarrerServeurWifi(const RuntimeWifiPartage& runtime, const assets::TableAssets& table,
                                     std::int64_t port, const std::string& snapshotJson, ContexteApi api = {},
                                     const LimitesConnexions& limites = {});

// Waits until the accept loop of the last run has closed its listener (after `actif` went false).
void attendreFinBoucle(RuntimeWifi& runtime);

// The refusal a request gets from its header block alone: 403 when it names another host, 413 when it
// announces a body above its route's bound. Empty when it goes on.
std::optional<ReponseHttp> refusEnTete(const RequeteHttp& requete, Route route, const ContexteServeur& contexte);

// The answer to one request: OPTIONS, the API, the files, or 405.
ReponseHttp repondreRequete(const RequeteHttp& requete, ContexteServeur& contexte);

// One request's method and the answer it gets.
struct EchangeHttp {
    std::string methode;
    ReponseHttp reponse;
};

// Reads one request from `source` and builds its answer, as the connection loop does over a socket;
// empty when no answer is due. The body is read only when the host is accepted (else 403), the route uses
// it, its announced size is within the route's bound (else 413) and, for a change, the bearer token names
// a valid session (else 401). `adressePair` is the client's address, by
// which failed sign-ins and wrong invitation codes are counted.
std::optional<EchangeHttp> lireEtRepondre(SourceOctets& source, ContexteServeur& contexte,
                                          std::string_view adressePair = {});

}  // namespace velmor::lan
