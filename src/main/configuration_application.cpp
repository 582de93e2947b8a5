#include "main/configuration_application.hpp"

#include <string_view>

#include "assets/requete_schema.hpp"
#include "main/parametres_construction.hpp"

namespace velmor {

ConfigurationApplication construireConfiguration(std::span<char* const> arguments, const assets::TableAssets& table,
                                                 const LecteurEnvironnement& env) {
    ConfigurationApplication c;
    c.nomProduit = parametres::kNomProduit;
    c.version = parametres::kVersion;
    c.identifiant = parametres::kIdentifiant;
    c.editeur = parametres::kEditeur;
    c.description = parametres::kDescription;
    c.nomExecutable = parametres::kNomExecutable;
    c.fenetre.titre = parametres::kNomProduit;
    c.fenetre.adresse = assets::kAdresseInterface;
    c.assets = &table;
    c.politiqueSecurite = assets::kPolitiqueSecuriteContenu;
    const auto base = dossierDonneesLocales(env) / parametres::kNomExecutable;
    c.dossierDonneesWeb = base / "webview";
    c.dossierCacheWeb = base / "webview-cache";
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] != nullptr && std::string_view(arguments[i]) == "--automation") c.automation = true;
    }
    c.mesureDemarrage = env("VELMOR_MESURE_DEMARRAGE").value_or("") == "1";
    return c;
}

}  // namespace velmor
