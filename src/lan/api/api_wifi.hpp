#pragma once
// The JSON API offered to collaborators' browsers under /api/wifi/. Each handler below runs with the
// state lock held and returns the answer, which is written to the socket after the lock is released.

#include <cstdint>
#include <optional>
#include <string_view>

#include "lan/api/contexte_api.hpp"
#include "lan/etat_serveur_wifi.hpp"
#include "lan/outils/json_champs.hpp"
#include "lan/runtime_wifi.hpp"
#include "lan/transport/reponse_http.hpp"
#include "lan/transport/requete_http.hpp"
#include "lan/transport/routage.hpp"

namespace velmor::lan {

// GET /api/wifi/info: identity of the owner's device.
ReponseHttp apiInfo(const EtatServeurWifi& etat);

// GET /api/wifi/salt?identifiant=...: the account's salt and what its sign-in will ask.
ReponseHttp apiSel(const EtatServeurWifi& etat, std::string_view parametres);

// POST /api/wifi/rejoindre: checks an invitation code and reserves it. Wrong codes are counted by client
// address (`adresse`) and against every live invitation.
ReponseHttp apiRejoindre(EtatServeurWifi& etat, const Json& corps, std::int64_t maintenant, std::string_view adresse);

// POST /api/wifi/login: checks identifier, PIN and password hashes, takes new credentials on a first
// access, and opens a session. Failures are counted by account and by client address (`adresse`).
ReponseHttp apiConnexion(EtatServeurWifi& etat, const Json& corps, const ContexteApi& contexte, std::int64_t maintenant,
                         std::string_view adresse);

// GET /api/wifi/snapshot: the shared data, for a valid session, labelled `etiquette_donnees`. When the
// query's `connues` names the label of the data as they stand, the answer leaves out `structure`, `tables`
// and `tombstones`: the browser keeps what it holds (it reads the data again every few seconds, and they
// can weigh megabytes).
ReponseHttp apiSnapshot(EtatServeurWifi& etat, std::string_view jeton, std::string_view parametres,
                        std::int64_t maintenant);

// POST /api/wifi/mutate: one change to a record, under the role rules and version checks.
ReponseHttp apiMutation(EtatServeurWifi& etat, std::string_view jeton, const Json& corps, const ContexteApi& contexte,
                        std::int64_t maintenant);

// POST /api/wifi/logout: revokes the session of the bearer token, if any.
ReponseHttp apiDeconnexion(EtatServeurWifi& etat, std::string_view jeton);

// The refusal a request gets whatever its body holds, decided before the body is read: a change without
// a valid session (the session's own 401). Empty when the body is worth reading.
std::optional<ReponseHttp> refusAvantCorps(RuntimeWifi& runtime, Route route, const RequeteHttp& requete,
                                           const ContexteApi& contexte);

// Runs the handler of an API route: the body is parsed before the lock is taken; the answer is built
// under the lock and returned once it is released.
ReponseHttp traiterApi(RuntimeWifi& runtime, Route route, const RequeteHttp& requete, const ContexteApi& contexte);

}  // namespace velmor::lan
