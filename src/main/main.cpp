// velmor-studio-cm: the desktop host. Creates the LAN server's shared state, builds the configuration on
// a dedicated 8 MiB-stack thread, wires the command table to the window's bridge, and runs the window
// until it is closed.

#include <cstdio>
#include <memory>
#include <optional>
#include <span>

#include "assets/table_assets.hpp"
#include "fichiers/dossiers_utilisateur.hpp"
#include "lan/runtime_wifi.hpp"
#include "main/configuration_application.hpp"
#include "main/passerelle_commandes.hpp"
#include "main/pile_demarrage.hpp"
#include "main/table_commandes.hpp"
#include "plateforme/fenetre.hpp"
#include "plateforme/ouverture.hpp"

int main(int argc, char** argv) {
    using namespace velmor;

    // Server stopped, revision 1; shared with the LAN threads for the whole run.
    auto runtime = std::make_shared<lan::RuntimeWifi>();

    std::optional<ConfigurationApplication> configuration;
    const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
    if (!executerSurPileDediee(kTaillePileDemarrage, [&] {
            configuration = construireConfiguration(arguments, assets::tableApplication());
        })) {
        std::fprintf(stderr, "%s\n", kErreurPileDemarrage);
        return 1;
    }

    Contexte contexte{runtime, *configuration->assets,
                      ServicesSysteme{[] { return dossierDocuments(); }, plateforme::ouvrirFichierParDefaut,
                                      plateforme::ouvrirAdresseParDefaut}};

    const auto erreur = plateforme::executerFenetre(
        *configuration, argc, argv, [&](std::string_view message) { return traiterMessagePasserelle(message, contexte); });
    if (erreur) {
        std::fprintf(stderr, "Erreur au démarrage de l'application VELMOR : %s\n", erreur->c_str());
        return 1;
    }
    return 0;
}
