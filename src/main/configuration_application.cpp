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
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] != nullptr && std::string_view(arguments[i]) == "--automation") c.automation = true;
    }
    c.mesureDemarrage = env("VELMOR_MESURE_DEMARRAGE").value_or("") == "1";
    return c;
}

}  // namespace velmor
