/*
 * Fills a ConfigurationApplication from three sources in turn. The product identity comes from the
 * shared definitions, the window and asset values are fixed, and the web view folders sit under
 * the local data folder. It then scans the command line for the automation and PDF-printing
 * options and reads the start-up measurement switch from the environment.
 */
#include "main/configuration_application.hpp"

#include <string_view>

#include "assets/requete_schema.hpp"
#include "definitions/definitions_partagees.hpp"
#include "main/identite_executable.hpp"

namespace velmor {

ConfigurationApplication construireConfiguration(std::span<char* const> arguments, const assets::TableAssets& table,
                                                 const LecteurEnvironnement& env) {
    const auto& produit = definitions::definitionsPartagees().produit;
    ConfigurationApplication c;
    c.nomProduit = produit.nom;
    c.version = produit.version;
    c.identifiant = produit.identifiant;
    c.editeur = produit.editeur;
    c.description = produit.nom + std::string(kDebutDescription) + std::string(kNomPlateforme);
    c.nomExecutable = kNomExecutable;
    c.fenetre.titre = produit.nom;
    c.fenetre.adresse = assets::kAdresseInterface;
    c.assets = &table;
    c.politiqueSecurite = assets::kPolitiqueSecuriteContenu;
    const auto base = dossierDonneesLocales(env) / kNomExecutable;
    c.dossierDonneesWeb = base / "webview";
    c.dossierCacheWeb = base / "webview-cache";
    // Index 0 is the program's own name and is skipped; null entries are passed over instead of
    // being read.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == nullptr) continue;
        const std::string_view argument(arguments[i]);
        if (argument == "--automation") c.automation = true;
        // Both forms the window system's option parser accepts: "--option=valeur" and "--option valeur".
        if (argument.starts_with(kOptionImpressionVersPdf) && argument.size() > kOptionImpressionVersPdf.size() &&
            argument[kOptionImpressionVersPdf.size()] == '=') {
            c.impressionVersPdf = std::string(argument.substr(kOptionImpressionVersPdf.size() + 1));
        } else if (argument == kOptionImpressionVersPdf && i + 1 < arguments.size() && arguments[i + 1] != nullptr) {
            // The value is the next argument, and `++i` keeps it from being read as an option
            // itself. When the option comes last, nothing is set, and a later occurrence replaces
            // an earlier one.
            c.impressionVersPdf = arguments[++i];
        }
    }
    // Only the exact text "1" turns measuring on; an unset variable counts as empty.
    c.mesureDemarrage = env("VELMOR_MESURE_DEMARRAGE").value_or("") == "1";
    return c;
}

}  // namespace velmor
