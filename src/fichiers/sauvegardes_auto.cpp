#include "fichiers/sauvegardes_auto.hpp"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "definitions/definitions_partagees.hpp"
#include "fichiers/base64.hpp"
#include "fichiers/echec_systeme.hpp"
#include "fichiers/ecriture_atomique.hpp"
#include "fichiers/enregistrer_fichier_local.hpp"
#include "fichiers/nettoyer_nom.hpp"
#include "fichiers/nom_sauvegarde_auto.hpp"
#include "fichiers/texte_affichable.hpp"

namespace velmor {

namespace fs = std::filesystem;

namespace {

// Inside the folder where the exported documents go: the interface names that folder after the product
// ("VELMOR Studio CM Pro"), which the host reads from the same definitions.
constexpr std::string_view kSousDossierSauvegardes = "Sauvegardes";

// The folder a command works in, or nothing when `dossier` is neither "" nor an absolute path. A NUL
// byte would cut the path short on its way to the system: refused too.
std::optional<fs::path> dossierDeTravail(const ServicesSysteme& systeme, const std::string& dossier) {
    if (dossier.empty()) return dossierSauvegardesAutoParDefaut(systeme);
    if (dossier.find('\0') != std::string::npos) return std::nullopt;
    fs::path chemin(dossier);
    if (!chemin.is_absolute()) return std::nullopt;
    return chemin;
}

}  // namespace

fs::path dossierSauvegardesAutoParDefaut(const ServicesSysteme& systeme) {
    const std::string dossierApp = nettoyerNom(definitions::definitionsPartagees().produit.nom, kDossierParDefaut);
    return systeme.dossierDocuments() / dossierApp / kSousDossierSauvegardes;
}

ResultatCommande dossier_sauvegardes_auto_defaut(const ServicesSysteme& systeme) {
    return ResultatCommande::texte(texteAffichable(dossierSauvegardesAutoParDefaut(systeme).string()));
}

ResultatCommande ecrire_sauvegarde_auto(const ServicesSysteme& systeme, const std::string& dossier,
                                        const std::string& nomFichier, const std::string& contenuBase64) {
    constexpr std::string_view kCommande = "ecrire_sauvegarde_auto";
    if (!estNomSauvegardeAuto(nomFichier)) return ResultatCommande::echec(std::string(kErreurNomSauvegardeAuto));
    const auto repertoire = dossierDeTravail(systeme, dossier);
    if (!repertoire) return ResultatCommande::echec(std::string(kErreurDossierSauvegardeAuto));

    auto decode = decoderBase64(contenuBase64);
    if (auto* e = std::get_if<ErreurBase64>(&decode)) return ResultatCommande::echec(e->message);

    std::error_code ec;
    fs::create_directories(*repertoire, ec);
    if (ec) return echecSysteme(kCommande, kErreurCreationDossier, *repertoire, ec);
    // A backup cut short by a full disk or a closing window must not replace a whole one of the same name.
    const fs::path chemin = *repertoire / nomFichier;
    if (const auto erreur = ecrireFichierAtomique(chemin, std::get<std::string>(decode))) {
        return echecSysteme(kCommande, kErreurEcritureFichier, chemin, erreur);
    }
    return ResultatCommande::texte(texteAffichable(chemin.string()));
}

ResultatCommande lister_sauvegardes_auto(const ServicesSysteme& systeme, const std::string& dossier) {
    const auto repertoire = dossierDeTravail(systeme, dossier);
    if (!repertoire) return ResultatCommande::echec(std::string(kErreurDossierSauvegardeAuto));

    std::vector<std::string> noms;
    std::error_code ec;
    fs::directory_iterator it(*repertoire, ec);
    // No backup was ever written there (or the folder was removed): nothing to list, not a failure.
    if (ec == std::errc::no_such_file_or_directory) return ResultatCommande::texte("[]");
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string nom = it->path().filename().string();
        std::error_code ecType;
        // Only plain files: a folder or a link that happens to carry such a name is none of ours.
        if (estNomSauvegardeAuto(nom) && it->symlink_status(ecType).type() == fs::file_type::regular) {
            noms.push_back(nom);
        }
    }
    if (ec) return echecSysteme("lister_sauvegardes_auto", kErreurLectureDossier, *repertoire, ec);
    std::sort(noms.begin(), noms.end());
    return ResultatCommande::texte(nlohmann::json(noms).dump());
}

ResultatCommande supprimer_sauvegardes_auto(const ServicesSysteme& systeme, const std::string& dossier,
                                            const std::string& nomsJson) {
    const auto repertoire = dossierDeTravail(systeme, dossier);
    if (!repertoire) return ResultatCommande::echec(std::string(kErreurDossierSauvegardeAuto));

    const auto liste = nlohmann::json::parse(nomsJson, nullptr, false);
    if (liste.is_discarded() || !liste.is_array())
        return ResultatCommande::echec(std::string(kErreurListeNomsSauvegardes));
    // Every name is checked before the first removal: a bad list removes nothing.
    std::vector<std::string> noms;
    for (const auto& nom : liste) {
        if (!nom.is_string()) return ResultatCommande::echec(std::string(kErreurListeNomsSauvegardes));
        if (!estNomSauvegardeAuto(nom.get<std::string>())) {
            return ResultatCommande::echec(std::string(kErreurNomSauvegardeAuto));
        }
        noms.push_back(nom.get<std::string>());
    }

    int supprimes = 0;
    for (const auto& nom : noms) {
        const fs::path chemin = *repertoire / nom;
        std::error_code ec;
        // remove() answers false without an error for a file already gone.
        if (fs::remove(chemin, ec)) ++supprimes;
        if (ec) return echecSysteme("supprimer_sauvegardes_auto", kErreurSuppressionFichier, chemin, ec);
    }
    return ResultatCommande::texte(std::to_string(supprimes));
}

}  // namespace velmor
