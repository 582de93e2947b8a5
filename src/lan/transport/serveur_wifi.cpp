/*
 * Starts the LAN server: loads saved state into the shared runtime, binds a port, and runs a
 * BoucleConnexions on a detached thread, answering with the server's state as compact JSON.
 * runtime.verrou guards etat, while verrouBoucle with boucleArretee guards boucleEnCours. A new
 * start therefore waits until a previous loop has released its listener, and attendreFinBoucle
 * waits for the same event.
 */
#include "lan/transport/serveur_wifi.hpp"

#include <mutex>
#include <system_error>
#include <thread>

#include "erreurs/description_erreur_systeme.hpp"
#include "erreurs/journal_diagnostic.hpp"
#include "lan/etat/fichier_etat_wifi.hpp"
#include "lan/etat/mutations_en_attente.hpp"
#include "lan/etat/releves_wifi.hpp"
#include "lan/etat/snapshot_wifi.hpp"
#include "lan/transport/adresse_lan.hpp"
#include "lan/transport/boucle_connexions.hpp"

namespace velmor::lan {

namespace {

// Reads etat under runtime.verrou.
std::string etatServeurTexte(RuntimeWifi& runtime) {
    std::lock_guard verrou(runtime.verrou);
    return jsonCompact(etatServeur(runtime.etat, runtime.actif.load(), maintenantMs()));
}

// Binds `p` … `p`+9 (the range stops at 65534), then a port chosen by the system.
std::optional<systeme::PriseEcoute> lierPort(int p, std::error_code& erreur) {
    // With ten ports tried, 8080 tries 8080 to 8089, and 65530 tries only 65530 to 65534.
    const int dernier = (p + kPortsEssayes > 65535) ? 65534 : p + kPortsEssayes - 1;
    for (int candidat = p; candidat <= dernier; ++candidat) {
        if (auto ecoute = systeme::PriseEcoute::ouvrir(static_cast<std::uint16_t>(candidat), erreur)) return ecoute;
    }
    // Port 0 lets the system pick a free port; erreur holds the failure of the last attempt when
    // this fails too.
    return systeme::PriseEcoute::ouvrir(0, erreur);
}

// The command's error: its fixed prefix and the French description of the system's error, whose own
// text goes to the diagnostic line.
ResultatCommande echecDemarrage(std::string_view prefixe, std::error_code erreur) {
    // The diagnostic line gets the system's message and its number, while the command's result
    // gets only the French description.
    noterDiagnostic("demarrer_serveur_wifi",
                    std::string(prefixe) + erreur.message() + " (" + std::to_string(erreur.value()) + ")");
    return ResultatCommande::echec(std::string(prefixe) + descriptionErreurSysteme(erreur));
}

}  // namespace

void attendreFinBoucle(RuntimeWifi& runtime) {
    std::unique_lock cycle(runtime.verrouBoucle);
    // Returns once the loop thread has cleared boucleEnCours under verrouBoucle.
    runtime.boucleArretee.wait(cycle, [&] { return !runtime.boucleEnCours; });
}

ResultatCommande demarrerServeurWifi(const RuntimeWifiPartage& runtime, const assets::TableAssets& table,
                                     std::int64_t port, const std::string& snapshotJson, ContexteApi api,
                                     const LimitesConnexions& limites) {
    {
        std::string ignoree;
        // A snapshot that does not parse is ignored, and its error text is discarded.
        auto snapshot = lireSnapshot(snapshotJson, ignoree);
        std::lock_guard verrou(runtime->verrou);
        if (snapshot) appliquerSnapshot(runtime->etat, std::move(*snapshot));
        // The saved state is loaded even when the server is already running, since this step comes
        // before that check.
        chargerEtatWifi(runtime->etat, api.horloge());
        chargerMutationsEnAttente(runtime->etat);
    }

    std::unique_lock cycle(runtime->verrouBoucle);
    // Already running: the current state is returned without a second bind. Holding verrouBoucle
    // here keeps two starts from running at once.
    if (runtime->actif.load()) return ResultatCommande::texte(etatServeurTexte(*runtime));
    // A stop a moment ago: let the previous loop close its listener first.
    runtime->boucleArretee.wait(cycle, [&] { return !runtime->boucleEnCours; });

    // Port 0 asks for kPortParDefaut. Each failure below returns before etat.ip and etat.port are
    // changed.
    if (port < 0 || port > 65535) return ResultatCommande::echec(std::string(kErreurOuverturePort) + "port invalide");
    std::error_code erreur;
    auto ecoute = lierPort(port == 0 ? kPortParDefaut : static_cast<int>(port), erreur);
    if (!ecoute) return echecDemarrage(kErreurOuverturePort, erreur);
    const auto portLie = ecoute->portLocal(erreur);
    if (!portLie) return echecDemarrage(kErreurAdresseLocale, erreur);
    if (!ecoute->rendreNonBloquante(erreur)) return echecDemarrage(kErreurConfigurationSocket, erreur);
    const std::string ip = trouverAdresseLan(systeme::adresseLocaleVers);
    {
        std::lock_guard verrou(runtime->verrou);
        runtime->etat.ip = ip;
        runtime->etat.port = *portLie;
    }

    auto contexte = std::make_shared<ContexteServeur>(runtime, table, std::move(api),
                                                      HotesAutorises(ip, hotesTestDepuisEnvironnement()), limites);
    try {
        auto boucle = std::make_unique<BoucleConnexions>(contexte, std::move(*ecoute));
        // Both flags are set while verrouBoucle is still held, before the thread exists; the
        // catches below clear them if starting fails.
        runtime->actif.store(true);
        runtime->boucleEnCours = true;
        std::thread([contexte, boucle = std::move(boucle)]() mutable {
            boucle->executer();
            boucle.reset();  // the listener and the connections are closed before a new start may bind
            RuntimeWifi& r = *contexte->runtime;
            {
                std::lock_guard fin(r.verrouBoucle);
                r.boucleEnCours = false;
            }
            // Notified after the lock is released; this wakes both a waiting start and
            // attendreFinBoucle.
            r.boucleArretee.notify_all();
        }).detach();
    } catch (const std::system_error& e) {
        // std::thread throws std::system_error when no thread can be started; other failures, such
        // as a failed allocation, reach the next catch.
        runtime->actif.store(false);
        runtime->boucleEnCours = false;
        return echecDemarrage(kErreurConfigurationSocket, e.code());
    } catch (...) {
        runtime->actif.store(false);
        runtime->boucleEnCours = false;
        return ResultatCommande::echec(std::string(kErreurConfigurationSocket) + "mémoire insuffisante");
    }
    cycle.unlock();
    // The state now carries the bound address and port.
    return ResultatCommande::texte(etatServeurTexte(*runtime));
}

}  // namespace velmor::lan
