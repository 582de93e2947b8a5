// velmor-studio-cm: the desktop host. Creates the LAN server's shared state, builds the configuration on
// a dedicated 8 MiB-stack thread (a failure there is printed in French and ends the program with status
// 1), wires the command table to the window's bridge, and runs the window until it is closed.

#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "assets/table_assets.hpp"
#include "fichiers/dossiers_utilisateur.hpp"
#include "lan/runtime_wifi.hpp"
#include "main/configuration_application.hpp"
#include "main/etape_demarrage.hpp"
#include "main/passerelle_commandes.hpp"
#include "main/table_commandes.hpp"
#include "plateforme/fenetre.hpp"
#include "plateforme/ouverture.hpp"

int main(int argc, char** argv) {
    using namespace velmor;

    // Server stopped, revision 1; shared with the LAN threads for the whole run.
    auto runtime = std::make_shared<lan::RuntimeWifi>();

    std::optional<ConfigurationApplication> configuration;
    const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
    if (const auto echec = executerEtapeDemarrage(
            [&] { configuration = construireConfiguration(arguments, assets::tableApplication()); })) {
        std::fprintf(stderr, "%s\n", echec->c_str());
        return 1;
    }

    Contexte contexte{runtime, *configuration->assets,
                      ServicesSysteme{[] { return dossierDocuments(); }, [] { return dossierDonneesLocales(); },
                                      plateforme::ouvrirFichierParDefaut, plateforme::ouvrirAdresseParDefaut}};

    const auto erreur = plateforme::executerFenetre(*configuration, argc, argv, [&](std::string_view message) {
        return traiterMessagePasserelle(message, contexte);
    });
    if (erreur) {
        std::fprintf(stderr, "%s%s\n", std::string(kErreurDemarrage).c_str(), erreur->c_str());
        return 1;
    }
    return 0;
}
