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

namespace {

ReponseHttp repondreSousVerrou(EtatServeurWifi& etat, Route route, const RequeteHttp& requete, const Json& corps,
                               const ContexteApi& contexte, std::int64_t maintenant) {
    switch (route) {
        case Route::Info:
            return apiInfo(etat);
        case Route::Sel:
            return apiSel(etat, requete.parametres);
        case Route::Rejoindre:
            return apiRejoindre(etat, corps, maintenant, requete.adressePair);
        case Route::Connexion:
            return apiConnexion(etat, corps, contexte, maintenant, requete.adressePair);
        case Route::Snapshot:
            return apiSnapshot(etat, requete.jetonPorteur, requete.parametres, maintenant);
        case Route::Mutation:
            return apiMutation(etat, requete.jetonPorteur, corps, contexte, maintenant);
        case Route::Deconnexion:
            return apiDeconnexion(etat, requete.jetonPorteur);
        default:
            return reponseTexte(405, "text/plain", "Method Not Allowed");
    }
}

}  // namespace

ReponseHttp traiterApi(RuntimeWifi& runtime, Route route, const RequeteHttp& requete, const ContexteApi& contexte) {
    const Json corps = routeLitCorps(route) ? analyserCorps(requete.corps) : Json::object();

    std::optional<CopieEtatWifi> copie;
    ReponseHttp reponse;
    {
        std::lock_guard verrou(runtime.verrou);
        const std::int64_t maintenant = contexte.horloge();
        reponse = repondreSousVerrou(runtime.etat, route, requete, corps, contexte, maintenant);
        if (runtime.etat.fichierEtatAEcrire) copie = copierEtatWifi(runtime.etat, maintenant);
    }
    // Written before the answer leaves (a change's id is on disk when the browser hears of it), but
    // without the lock: the other requests go on meanwhile.
    if (copie) runtime.ecritureEtat.ecrire(copie->generation, [&] { contexte.enregistrerEtat(*copie); });
    return reponse;
}

}  // namespace velmor::lan
