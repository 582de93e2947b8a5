#include "lan/api/api_wifi.hpp"
#include "lan/transport/limites_corps.hpp"
#include "lan/transport/routage.hpp"
#include "lan/transport/serveur_wifi.hpp"

namespace velmor::lan {

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Each wait for bytes from the peer, or for room to send them, lasts at most this long.
constexpr milliseconds kAttenteMax{5000};
// A whole request must arrive within this time, so a peer that trickles bytes cannot hold a thread
// forever; 4 MiB over a weak Wi-Fi link fits in it.
constexpr milliseconds kDureeMaxLecture{60'000};
// Same bound for sending one answer (the interface's largest file to a slow phone fits in it).
constexpr milliseconds kDureeMaxEcriture{120'000};
// After the answer, how long the peer may keep sending before the connection is closed anyway.
constexpr milliseconds kDureeMaxFermeture{2000};

class SourcePrise final : public SourceOctets {
public:
    SourcePrise(systeme::PriseConnexion& prise, systeme::Echeance echeance) : prise_(prise), echeance_(echeance) {}
    std::ptrdiff_t lire(char* tampon, std::size_t taille) override {
        return prise_.lire(tampon, taille, kAttenteMax, echeance_);
    }

private:
    systeme::PriseConnexion& prise_;
    systeme::Echeance echeance_;
};

}  // namespace

ReponseHttp repondreRequete(const RequeteHttp& requete, ContexteServeur& contexte) {
    const Route route = router(requete.methode, requete.chemin);
    switch (route) {
        case Route::Options:
            return reponseTexte(204, "text/plain", "");
        case Route::Fichier:
            return contexte.fichiers.repondre(requete.chemin);
        case Route::MethodeNonAutorisee:
            return reponseTexte(405, "text/plain", "Method Not Allowed");
        default:
            return traiterApi(*contexte.runtime, route, requete, contexte.api);
    }
}

std::optional<EchangeHttp> lireEtRepondre(SourceOctets& source, ContexteServeur& contexte,
                                          std::string_view adressePair) {
    auto requete = lireEnTeteRequete(source);
    if (!requete) return std::nullopt;  // malformed, oversized or incomplete: no answer is due
    requete->adressePair = adressePair;
    const Route route = router(requete->methode, requete->chemin);
    // Everything about the body is decided from the header block first: its announced size, and for a
    // change the session, so that a peer without one never has its body read or parsed.
    if (estRouteApi(route) && requete->longueurContenu > corpsMaxAccepte(route)) {
        return EchangeHttp{std::move(requete->methode), refusJson(413, kMessageCorpsTropGros)};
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

void traiterConnexion(systeme::PriseConnexion& prise, ContexteServeur& contexte) {
    SourcePrise source(prise, steady_clock::now() + kDureeMaxLecture);
    const auto echange = lireEtRepondre(source, contexte, prise.adressePair());
    if (!echange) return;  // the connection just closes
    const ReponseHttp& reponse = echange->reponse;
    const std::string enTete = enTeteReponse(reponse.code, reponse.typeContenu, reponse.longueur());
    const bool avecCorps = echange->methode != "HEAD";
    // A failed write is ignored: the peer went away. Whatever body was left unread is drained by the
    // closing, so the peer reads the answer instead of a reset.
    prise.ecrire({enTete, avecCorps ? reponse.texte() : std::string_view(),
                  avecCorps ? reponse.texteSuite() : std::string_view()},
                 kAttenteMax, steady_clock::now() + kDureeMaxEcriture);
    prise.fermerApresReponse(steady_clock::now() + kDureeMaxFermeture);
}

}  // namespace velmor::lan
