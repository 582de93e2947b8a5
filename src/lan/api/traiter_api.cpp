#include <mutex>

#include "lan/api/api_wifi.hpp"

namespace velmor::lan {

ReponseHttp traiterApi(RuntimeWifi& runtime, Route route, const RequeteHttp& requete, const ContexteApi& contexte) {
    const bool avecCorps = route == Route::Connexion || route == Route::Mutation || route == Route::Rejoindre;
    const Json corps = avecCorps ? analyserCorps(requete.corps) : Json::object();

    std::lock_guard verrou(runtime.verrou);
    EtatServeurWifi& etat = runtime.etat;
    switch (route) {
        case Route::Info:
            return apiInfo(etat);
        case Route::Sel:
            return apiSel(etat, requete.parametres);
        case Route::Rejoindre:
            return apiRejoindre(etat, corps, contexte.horloge());
        case Route::Connexion:
            return apiConnexion(etat, corps, contexte, contexte.horloge());
        case Route::Snapshot:
            return apiSnapshot(etat, requete.jetonPorteur, contexte.horloge());
        case Route::Mutation:
            return apiMutation(etat, requete.jetonPorteur, corps, contexte, contexte.horloge());
        case Route::Deconnexion:
            return apiDeconnexion(etat, requete.jetonPorteur, contexte);
        default:
            return reponseTexte(405, "text/plain", "Method Not Allowed");
    }
}

}  // namespace velmor::lan
