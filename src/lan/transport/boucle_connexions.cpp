#include "lan/transport/boucle_connexions.hpp"

#include <array>
#include <cerrno>
#include <exception>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "erreurs/journal_diagnostic.hpp"
#include "lan/api/api_wifi.hpp"
#include "lan/systeme/scrutateur.hpp"
#include "lan/transport/file_travaux.hpp"
#include "lan/transport/limites_corps.hpp"
#include "lan/transport/registre_connexions.hpp"
#include "lan/transport/routage.hpp"
#include "lan/transport/serveur_wifi.hpp"

namespace velmor::lan {

namespace {

using std::chrono::milliseconds;
using Horloge = std::chrono::steady_clock;
using Instant = Horloge::time_point;
using systeme::Scrutateur;

// The loop looks at the stop flag at least this often.
constexpr milliseconds kAttenteTour{30};
// Deadlines are checked at most this often: they are seconds long, a few milliseconds late is nothing.
constexpr milliseconds kIntervalleEcheances{50};
// Pause of the listener after a failure to accept (for instance no descriptor left), so the loop does
// not spin on a connection it cannot take.
constexpr milliseconds kPauseApresErreur{60};
// Connections taken per turn, so that reading and writing the others is never starved.
constexpr int kAcceptationsParTour = 64;
constexpr std::size_t kEvenementsParTour = 256;
constexpr std::uint64_t kCleEcoute = 1;

enum class Phase {
    EnTete,     // reading the header block
    Corps,      // reading the body of an API request
    Travail,    // an API handler is at work on it: nothing to read or write
    Ecriture,   // sending the answer
    Fermeture,  // answer sent: waiting for the peer to close, dropping what it still sends
};

struct Connexion {
    explicit Connexion(systeme::PriseConnexion p, Instant maintenant)
        : prise(std::move(p)), debutPhase(maintenant), activite(maintenant) {}
    systeme::PriseConnexion prise;
    Phase phase = Phase::EnTete;
    Instant debutPhase;
    Instant activite;
    std::string tampon;  // the header block as it arrives
    std::optional<RequeteHttp> requete;
    Route route = Route::Fichier;
    std::size_t octetsReserves = 0;
    bool rompue = false;  // the peer went away while a handler was at work
    std::string enTete;
    ReponseHttp reponse;
    bool avecCorps = true;
    std::size_t envoyes = 0;
};

// What a handler thread hands back to the loop.
struct ResultatTravail {
    enum class Suite { Repondre, LireCorps, Fermer };
    std::uint64_t id;
    Suite suite;
    ReponseHttp reponse;
};

}  // namespace

class Boucle {
public:
    Boucle(std::shared_ptr<ContexteServeur> contexte, systeme::PriseEcoute ecoute,
           std::unique_ptr<Scrutateur> scrutateur)
        : contexte_(std::move(contexte)),
          limites_(contexte_->limites),
          ecoute_(std::move(ecoute)),
          scrutateur_(std::move(scrutateur)),
          registre_(connexionsMaxEffectives(limites_, systeme::limiteDescripteurs()), limites_.connexionsParAdresse),
          budget_(limites_.octetsCorpsMax),
          travaux_(std::make_unique<FileTravaux>(limites_.filsApi)) {
        if (!scrutateur_->surveiller(ecoute_.descripteur(), kCleEcoute, Scrutateur::Lecture)) {
            throw std::system_error(errno, std::generic_category(), "epoll");
        }
    }

    ~Boucle() {
        // The handler threads point into the connections: they end first.
        travaux_.reset();
        for (auto& [id, c] : connexions_) scrutateur_->oublier(c->prise.descripteur());
    }

    void executer() {
        std::vector<Scrutateur::Evenement> evenements;
        Instant derniereVerification = Horloge::now();
        while (contexte_->runtime->actif.load()) {
            scrutateur_->attendre(evenements, kEvenementsParTour, kAttenteTour);
            // New connections last: the requests already arriving on held ones are read first, so that a
            // burst of new connections never makes one that is being served give way.
            bool nouvelles = false;
            for (const auto& e : evenements) {
                if (e.cle == Scrutateur::kCleReveil) {
                    recevoirResultats();
                } else if (e.cle == kCleEcoute) {
                    nouvelles = true;
                } else {
                    surEvenement(e);
                }
            }
            if (nouvelles) accepter();
            const Instant maintenant = Horloge::now();
            if (maintenant - derniereVerification >= kIntervalleEcheances) {
                derniereVerification = maintenant;
                verifierEcheances(maintenant);
            }
        }
    }

private:
    // ------------------------------------------------------------------ accepting
    void accepter() {
        const Instant maintenant = Horloge::now();
        if (ecoutePausee_) return;
        for (int i = 0; i < kAcceptationsParTour; ++i) {
            bool erreur = false;
            auto prise = ecoute_.accepter(erreur, true);
            if (!prise) {
                if (erreur) {
                    scrutateur_->changer(ecoute_.descripteur(), kCleEcoute, Scrutateur::Aucun);
                    ecoutePausee_ = maintenant + kPauseApresErreur;
                }
                return;
            }
            const std::uint64_t id = prochainId_++;
            const auto admission = registre_.admettre(id, prise->adressePair(), maintenant);
            if (admission.evincee) fermer(*admission.evincee);
            // Refused: closed here, at once, rather than left in the system's backlog.
            if (!admission.admise) continue;
            if (!scrutateur_->surveiller(prise->descripteur(), id, Scrutateur::Lecture)) {
                registre_.retirer(id);
                continue;
            }
            Connexion& c =
                *connexions_.emplace(id, std::make_unique<Connexion>(std::move(*prise), maintenant)).first->second;
            // A browser's request is usually there already: read at once, it is past the point of giving
            // way before the next connection is taken.
            lire(id, c);
        }
    }

    // ------------------------------------------------------------------ events
    void surEvenement(const Scrutateur::Evenement& e) {
        const auto it = connexions_.find(e.cle);
        if (it == connexions_.end()) return;
        Connexion& c = *it->second;
        if (c.phase == Phase::Travail) {
            // Nothing to do for it until the handler is done; a broken peer is noted and no longer watched.
            if (e.rompu || e.lisible) {
                c.rompue = c.rompue || e.rompu;
                scrutateur_->changer(c.prise.descripteur(), e.cle, Scrutateur::Aucun);
            }
            return;
        }
        if (c.phase == Phase::Ecriture) {
            if (e.inscriptible || e.rompu) ecrire(e.cle, c);
            return;
        }
        if (e.lisible || e.rompu) lire(e.cle, c);
    }

    void lire(std::uint64_t id, Connexion& c) {
        std::array<char, 16 * 1024> morceau;
        for (int i = 0; i < 4; ++i) {
            std::size_t place = morceau.size();
            if (c.phase == Phase::EnTete) place = std::min(place, kTailleMaxEnTete + kTailleMorceau - c.tampon.size());
            if (c.phase == Phase::Corps) place = std::min(place, c.requete->longueurContenu - c.requete->corps.size());
            const std::ptrdiff_t n = c.prise.lireDisponible(morceau.data(), place);
            if (n == systeme::PriseConnexion::kRienPourLInstant) return;
            if (n == 0 || n == systeme::PriseConnexion::kErreurPrise) {
                // A body cut short is handled as it arrived; anything else ends without an answer.
                if (n == 0 && c.phase == Phase::Corps) return confierApi(id, c);
                return fermer(id);
            }
            c.activite = Horloge::now();
            const auto lus = static_cast<std::size_t>(n);
            if (c.phase == Phase::Fermeture) continue;
            if (c.phase == Phase::Corps) {
                c.requete->corps.append(morceau.data(), lus);
                if (c.requete->corps.size() >= c.requete->longueurContenu) return confierApi(id, c);
                continue;
            }
            const std::size_t dejaVus = c.tampon.size();
            c.tampon.append(morceau.data(), lus);
            const FinEnTete fin = chercherFinEnTete(c.tampon, dejaVus);
            if (fin.tropLong) return fermer(id);
            if (fin.fin) return apresEnTete(id, c, *fin.fin);
        }
    }

    void apresEnTete(std::uint64_t id, Connexion& c, std::size_t fin) {
        auto requete = analyserEnTete(std::string_view(c.tampon).substr(0, fin));
        if (!requete) return fermer(id);  // malformed: no answer is due
        requete->adressePair = c.prise.adressePair();
        requete->corps.assign(c.tampon, fin, requete->longueurContenu);
        std::string().swap(c.tampon);
        c.route = router(requete->methode, requete->chemin);
        c.requete = std::move(requete);
        if (auto refus = refusEnTete(*c.requete, c.route, *contexte_)) return repondre(id, c, std::move(*refus));
        // Files, OPTIONS and 405 are answered here: they take no lock and the files are kept in memory.
        if (!estRouteApi(c.route)) return repondre(id, c, repondreRequete(*c.requete, *contexte_));
        if (!routeLitCorps(c.route)) c.requete->corps.clear();
        confierApi(id, c);
    }

    // ------------------------------------------------------------------ API handlers
    void confierApi(std::uint64_t id, Connexion& c) {
        c.phase = Phase::Travail;
        registre_.marquer(id, RegistreConnexions::Attente::Reponse);
        scrutateur_->changer(c.prise.descripteur(), id, Scrutateur::Aucun);
        const RequeteHttp* requete = &*c.requete;
        const Route route = c.route;
        // The body is complete when the route does not read one, when all of it is there, or when the
        // peer stopped sending (the JSON parsing decides).
        const bool corpsComplet =
            c.octetsReserves > 0 || !routeLitCorps(route) || requete->corps.size() >= requete->longueurContenu;
        travaux_->confier([this, id, requete, route, corpsComplet] {
            ResultatTravail resultat{id, ResultatTravail::Suite::Fermer, {}};
            try {
                // Decided from the header block before any of the body is waited for: a change without a
                // valid session never has its body read.
                if (auto refus = refusAvantCorps(*contexte_->runtime, route, *requete, contexte_->api)) {
                    resultat = {id, ResultatTravail::Suite::Repondre, std::move(*refus)};
                } else if (!corpsComplet) {
                    resultat.suite = ResultatTravail::Suite::LireCorps;
                } else {
                    resultat = {id, ResultatTravail::Suite::Repondre, repondreRequete(*requete, *contexte_)};
                }
            } catch (const std::exception& e) {
                // Whatever went wrong stays within this connection, which closes without an answer; the
                // peer never sees the exception's text.
                noterDiagnostic("connexion LAN", e.what());
            } catch (...) {
                noterDiagnostic("connexion LAN", "exception sans message");
            }
            {
                std::lock_guard garde(verrouResultats_);
                resultats_.push_back(std::move(resultat));
            }
            scrutateur_->reveiller();
        });
    }

    void recevoirResultats() {
        std::vector<ResultatTravail> recus;
        {
            std::lock_guard garde(verrouResultats_);
            recus.swap(resultats_);
        }
        for (auto& r : recus) {
            const auto it = connexions_.find(r.id);
            if (it == connexions_.end()) continue;
            Connexion& c = *it->second;
            if (c.rompue || r.suite == ResultatTravail::Suite::Fermer) {
                fermer(r.id);
            } else if (r.suite == ResultatTravail::Suite::Repondre) {
                repondre(r.id, c, std::move(r.reponse));
            } else {
                lireCorps(r.id, c);
            }
        }
    }

    void lireCorps(std::uint64_t id, Connexion& c) {
        // The whole announced body is counted from now on, whatever has arrived yet.
        if (!budget_.reserver(c.requete->longueurContenu)) {
            return repondre(id, c, refusJson(503, kMessageServeurSature));
        }
        c.octetsReserves = c.requete->longueurContenu;
        c.requete->corps.reserve(c.requete->longueurContenu);
        entrerPhase(id, c, Phase::Corps, Scrutateur::Lecture);
    }

    // ------------------------------------------------------------------ answering
    void repondre(std::uint64_t id, Connexion& c, ReponseHttp reponse) {
        c.avecCorps = !c.requete || c.requete->methode != "HEAD";
        c.enTete = enTeteReponse(reponse.code, reponse.typeContenu, reponse.longueur(), reponse.options);
        c.reponse = std::move(reponse);
        // The request is no longer needed: its body leaves the budget now.
        c.requete.reset();
        libererBudget(c);
        c.envoyes = 0;
        entrerPhase(id, c, Phase::Ecriture, Scrutateur::Ecriture);
        ecrire(id, c);
    }

    void ecrire(std::uint64_t id, Connexion& c) {
        for (;;) {
            std::array<std::string_view, 3> morceaux{c.enTete, c.avecCorps ? c.reponse.texte() : std::string_view(),
                                                     c.avecCorps ? c.reponse.texteSuite() : std::string_view()};
            const std::size_t total = morceaux[0].size() + morceaux[1].size() + morceaux[2].size();
            std::size_t saut = c.envoyes;
            for (auto& m : morceaux) {
                const std::size_t pris = std::min(saut, m.size());
                m.remove_prefix(pris);
                saut -= pris;
            }
            if (c.envoyes >= total) break;
            const std::ptrdiff_t n = c.prise.ecrireDisponible(morceaux);
            if (n == systeme::PriseConnexion::kErreurPrise) return fermer(id);  // the peer went away
            if (n == 0) return;  // no room: wait for the socket to become writable
            c.envoyes += static_cast<std::size_t>(n);
            c.activite = Horloge::now();
        }
        // All sent. Whatever the peer still sends is drained before closing, so it reads the answer
        // instead of a reset.
        c.reponse = {};
        std::string().swap(c.enTete);
        c.prise.arreterEnvoi();
        entrerPhase(id, c, Phase::Fermeture, Scrutateur::Lecture);
    }

    // ------------------------------------------------------------------ bookkeeping
    void entrerPhase(std::uint64_t id, Connexion& c, Phase phase, unsigned interet) {
        c.phase = phase;
        c.debutPhase = c.activite = Horloge::now();
        registre_.marquer(id, phase == Phase::Corps       ? RegistreConnexions::Attente::Requete
                              : phase == Phase::Fermeture ? RegistreConnexions::Attente::Fin
                                                          : RegistreConnexions::Attente::Reponse);
        scrutateur_->changer(c.prise.descripteur(), id, interet);
    }

    void libererBudget(Connexion& c) {
        budget_.liberer(c.octetsReserves);
        c.octetsReserves = 0;
    }

    void fermer(std::uint64_t id) {
        const auto it = connexions_.find(id);
        if (it == connexions_.end()) return;
        Connexion& c = *it->second;
        if (c.phase == Phase::Travail) {
            // A handler still reads its request: closed when it hands back its result.
            c.rompue = true;
            return;
        }
        libererBudget(c);
        scrutateur_->oublier(c.prise.descripteur());
        registre_.retirer(id);
        connexions_.erase(it);
    }

    // When the connection's present wait ends.
    std::optional<Instant> echeance(const Connexion& c) const {
        const Instant inactif = c.activite + limites_.attenteMax;
        switch (c.phase) {
            case Phase::EnTete:
                return std::min(inactif, c.debutPhase + limites_.delaiEnTete);
            case Phase::Corps:
                return std::min(inactif, c.debutPhase + limites_.dureeMaxLecture);
            case Phase::Ecriture:
                return std::min(inactif, c.debutPhase + limites_.dureeMaxEcriture);
            case Phase::Fermeture:
                return c.debutPhase + limites_.dureeMaxFermeture;
            case Phase::Travail:
                return std::nullopt;
        }
        return std::nullopt;
    }

    void verifierEcheances(Instant maintenant) {
        if (ecoutePausee_ && maintenant >= *ecoutePausee_) {
            ecoutePausee_.reset();
            scrutateur_->changer(ecoute_.descripteur(), kCleEcoute, Scrutateur::Lecture);
        }
        std::vector<std::uint64_t> echues;
        for (const auto& [id, c] : connexions_) {
            const auto fin = echeance(*c);
            if (fin && maintenant >= *fin) echues.push_back(id);
        }
        for (const std::uint64_t id : echues) {
            Connexion& c = *connexions_.at(id);
            // A body that stopped coming is handled as it arrived; every other wait ends the connection.
            if (c.phase == Phase::Corps) {
                confierApi(id, c);
            } else {
                fermer(id);
            }
        }
    }

    std::shared_ptr<ContexteServeur> contexte_;
    const LimitesConnexions& limites_;
    systeme::PriseEcoute ecoute_;
    std::unique_ptr<Scrutateur> scrutateur_;
    std::optional<Instant> ecoutePausee_;
    RegistreConnexions registre_;
    BudgetOctets budget_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Connexion>> connexions_;
    std::uint64_t prochainId_ = kCleEcoute + 1;
    std::mutex verrouResultats_;
    std::vector<ResultatTravail> resultats_;
    // Last: its threads are stopped before anything they use goes away.
    std::unique_ptr<FileTravaux> travaux_;
};

namespace {

std::unique_ptr<Scrutateur> creerScrutateur() {
    std::error_code erreur;
    auto scrutateur = Scrutateur::creer(erreur);
    if (!scrutateur) throw std::system_error(erreur);
    return scrutateur;
}

}  // namespace

BoucleConnexions::BoucleConnexions(std::shared_ptr<ContexteServeur> contexte, systeme::PriseEcoute ecoute)
    : boucle_(std::make_unique<Boucle>(std::move(contexte), std::move(ecoute), creerScrutateur())) {}

BoucleConnexions::~BoucleConnexions() = default;

void BoucleConnexions::executer() { boucle_->executer(); }

}  // namespace velmor::lan
