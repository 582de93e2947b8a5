// velmor-lan-runner SNAPSHOT.json [PORT]
// Development tool for end-to-end tests and benchmarks: starts the LAN server exactly as the
// application's `demarrer_serveur_wifi` does (PORT 0 or absent means 47820), with the snapshot read
// from the file, prints `etatServeur` on one line once it listens, and serves until SIGINT or SIGTERM.
// The state file follows the same environment as the application (LOCALAPPDATA, ...), and so does the
// test-only VELMOR_HOTES_AUTORISES_TEST (host names answered besides the announced address and loopback,
// for scenarios that reach the server through a name mapped to 127.0.0.1).

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "assets/table_assets.hpp"
#include "definitions/definitions_partagees.hpp"
#include "erreurs/erreur_affichable.hpp"
#include "lan/commandes_wifi.hpp"
#include "lan/systeme/systeme.hpp"
#include "lan/transport/serveur_wifi.hpp"

namespace {

const velmor::assets::TableAssets& tableServie() {
#ifdef VELMOR_AVEC_TABLE_APPLICATION
    return velmor::assets::tableApplication();
#else
    static const velmor::assets::TableAssets vide{std::span<const velmor::assets::EntreeAsset>()};
    return vide;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "Usage : velmor-lan-runner SNAPSHOT.json [PORT]\n";
        return 2;
    }
    // The role rules come from the compiled-in definitions: a build whose definitions do not read says so
    // now rather than closing every change request without an answer.
    try {
        (void)velmor::definitions::definitionsPartagees();
    } catch (const velmor::ErreurAffichable& e) {
        std::cerr << "Erreur au démarrage du serveur : " << e.what() << "\n";
        return 1;
    }
    const auto snapshot = velmor::lan::systeme::lireFichier(argv[1]);
    if (!snapshot) {
        std::cerr << "Snapshot illisible : " << argv[1] << "\n";
        return 2;
    }
    long port = 0;
    if (argc == 3) {
        char* fin = nullptr;
        port = std::strtol(argv[2], &fin, 10);
        if (fin == argv[2] || *fin != '\0' || port < 0 || port > 65535) {
            std::cerr << "Port invalide : " << argv[2] << "\n";
            return 2;
        }
    }

    // The signals are taken by sigwait below rather than by a handler; every thread inherits the mask.
    sigset_t signaux;
    sigemptyset(&signaux);
    sigaddset(&signaux, SIGINT);
    sigaddset(&signaux, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signaux, nullptr);

    auto runtime = std::make_shared<velmor::lan::RuntimeWifi>();
    const auto resultat = velmor::lan::demarrer_serveur_wifi(runtime, tableServie(), port, *snapshot);
    if (!resultat.ok) {
        std::cerr << resultat.erreur << "\n";
        return 1;
    }
    std::cout << resultat.valeur.value_or("") << std::endl;

    int recu = 0;
    sigwait(&signaux, &recu);
    velmor::lan::arreter_serveur_wifi(*runtime);
    velmor::lan::attendreFinBoucle(*runtime);
    return 0;
}
