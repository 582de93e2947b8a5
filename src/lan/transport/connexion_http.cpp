#include "lan/api/api_wifi.hpp"
#include "lan/transport/limites_corps.hpp"
#include "lan/transport/routage.hpp"
#include "lan/transport/serveur_wifi.hpp"

namespace velmor::lan {

ReponseHttp repondreRequete(const RequeteHttp& requete, ContexteServeur& contexte) {
    const Route route = router(requete.methode, requete.chemin);
    switch (route) {
        case Route::Options:
            return reponseTexte(204, "text/plain", "");
        case Route::Fichier:
            return contexte.fichiers.repondre(requete.chemin, requete.accepteGzip);
        case Route::MethodeNonAutorisee:
            return reponseTexte(405, "text/plain", "Method Not Allowed");
        default:
            return traiterApi(*contexte.runtime, route, requete, contexte.api);
    }
}

std::optional<ReponseHttp> refusEnTete(const RequeteHttp& requete, Route route, const ContexteServeur& contexte) {
    if (!contexte.hotes.accepte(requete.hote)) {
        return estRouteApi(route) ? refusJson(403, kMessageHoteRefuse)
                                  : reponseTexte(403, "text/plain; charset=utf-8", std::string(kMessageHoteRefuse));
    }
    if (estRouteApi(route) && requete.longueurContenu > corpsMaxAccepte(route)) {
        return refusJson(413, kMessageCorpsTropGros);
    }
    return std::nullopt;
}

std::optional<EchangeHttp> lireEtRepondre(SourceOctets& source, ContexteServeur& contexte,
                                          std::string_view adressePair) {
    auto requete = lireEnTeteRequete(source);
    if (!requete) return std::nullopt;  // malformed, oversized or incomplete: no answer is due
    requete->adressePair = adressePair;
    const Route route = router(requete->methode, requete->chemin);
    // Everything about the body is decided from the header block first: the host it names, its announced
    // size, and for a change the session, so that a peer without one never has its body read or parsed.
    if (auto refus = refusEnTete(*requete, route, contexte)) {
        return EchangeHttp{std::move(requete->methode), std::move(*refus)};
    }
    if (!routeLitCorps(route)) {
        requete->corps.clear();
    } else {
        if (auto refus = refusAvantCorps(*contexte.runtime, route, *requete, contexte.api)) {
            return EchangeHttp{std::move(requete->methode), std::move(*refus)};
        }
        lireSuiteCorps(source, *requete);
    }
    ReponseHttp reponse = repondreRequete(*requete, contexte);
    return EchangeHttp{std::move(requete->methode), std::move(reponse)};
}

}  // namespace velmor::lan
