#include <mutex>
#include <variant>

#include "lan/api/api_wifi.hpp"
#include "lan/etat/sessions.hpp"
#include "lan/transport/limites_corps.hpp"

namespace velmor::lan {

std::optional<ReponseHttp> refusAvantCorps(RuntimeWifi& runtime, Route route, const RequeteHttp& requete,
                                           const ContexteApi& contexte) {
    if (route != Route::Mutation) return std::nullopt;
    std::lock_guard verrou(runtime.verrou);
    // The change's handler checks the session again once the body is read: it may have been revoked in
    // between.
    auto verification = verifierSession(runtime.etat, requete.jetonPorteur, contexte.horloge());
    if (const auto* refus = std::get_if<RefusSession>(&verification)) return refusJson(refus->statut, refus->message);
    return std::nullopt;
}

ReponseHttp traiterApi(RuntimeWifi& runtime, Route route, const RequeteHttp& requete, const ContexteApi& contexte) {
    const Json corps = routeLitCorps(route) ? analyserCorps(requete.corps) : Json::object();

    std::lock_guard verrou(runtime.verrou);
    EtatServeurWifi& etat = runtime.etat;
    switch (route) {
        case Route::Info:
            return apiInfo(etat);
        case Route::Sel:
            return apiSel(etat, requete.parametres);
        case Route::Rejoindre:
            return apiRejoindre(etat, corps, contexte.horloge(), requete.adressePair);
        case Route::Connexion:
            return apiConnexion(etat, corps, contexte, contexte.horloge(), requete.adressePair);
        case Route::Snapshot:
            return apiSnapshot(etat, requete.jetonPorteur, contexte.horloge());
        case Route::Mutation:
            return apiMutation(etat, requete.jetonPorteur, corps, contexte, contexte.horloge());
        case Route::Deconnexion:
            return apiDeconnexion(etat, requete.jetonPorteur, contexte, contexte.horloge());
        default:
            return reponseTexte(405, "text/plain", "Method Not Allowed");
    }
}

}  // namespace velmor::lan
