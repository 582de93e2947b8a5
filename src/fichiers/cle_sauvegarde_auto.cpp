/*
 * Keeps the automatic backups' key as one file under the local data folder. Writing checks the
 * size, makes the folder private and replaces the file atomically. Reading answers nothing when
 * there is no file, and refuses a folder or an oversized file before reading any byte. Erasing
 * treats a missing file as done. Each failure of the system goes through echecSysteme with the
 * command's name.
 */
#include "fichiers/cle_sauvegarde_auto.hpp"

#include <fstream>
#include <iterator>

#include "fichiers/dossier_prive.hpp"
#include "fichiers/echec_systeme.hpp"
#include "fichiers/ecriture_atomique.hpp"
#include "fichiers/enregistrer_fichier_local.hpp"
#include "fichiers/sauvegardes_auto.hpp"

namespace velmor {

namespace fs = std::filesystem;

fs::path cheminCleSauvegardeAuto(const ServicesSysteme& systeme) {
    return systeme.dossierDonneesLocales() / kDossierParDefaut / "sauvegarde-auto.json";
}

ResultatCommande enregistrer_cle_sauvegarde_auto(const ServicesSysteme& systeme, const std::string& contenu) {
    constexpr std::string_view kCommande = "enregistrer_cle_sauvegarde_auto";
    // Checked before touching the disk, so a text that is too big creates neither the folder nor a
    // file.
    if (contenu.size() > kTailleMaxCleSauvegardeAuto) return ResultatCommande::echec(std::string(kErreurCleTropGrande));
    const fs::path chemin = cheminCleSauvegardeAuto(systeme);
    if (const auto erreur = creerDossierPrive(chemin.parent_path())) {
        return echecSysteme(kCommande, kErreurCreationDossier, chemin.parent_path(), erreur);
    }
    // Replaced whole: a key cut in half would make every later backup unreadable.
    if (const auto erreur = ecrireFichierAtomique(chemin, contenu, AccesFichier::Prive)) {
        return echecSysteme(kCommande, kErreurEcritureFichier, chemin, erreur);
    }
    return ResultatCommande::rien();
}

ResultatCommande lire_cle_sauvegarde_auto(const ServicesSysteme& systeme) {
    constexpr std::string_view kCommande = "lire_cle_sauvegarde_auto";
    const fs::path chemin = cheminCleSauvegardeAuto(systeme);
    std::error_code ec;
    const auto etat = fs::status(chemin, ec);
    // Both ways of saying "missing", an error of no such file or no error with type not_found,
    // mean no key was ever kept: nothing, not a failure.
    if (ec == std::errc::no_such_file_or_directory || (!ec && etat.type() == fs::file_type::not_found)) {
        return ResultatCommande::rien();
    }
    if (ec) return echecSysteme(kCommande, kErreurLectureFichier, chemin, ec);
    if (fs::is_directory(etat))
        return echecSysteme(kCommande, kErreurLectureFichier, chemin, make_error_code(std::errc::is_a_directory));
    const auto taille = fs::file_size(chemin, ec);
    if (ec) return echecSysteme(kCommande, kErreurLectureFichier, chemin, ec);
    // Checked before reading so that a huge file is never loaded into memory; the limit is the one
    // writing enforces.
    if (taille > kTailleMaxCleSauvegardeAuto) {
        return echecSysteme(kCommande, kErreurLectureFichier, chemin, make_error_code(std::errc::file_too_large));
    }
    std::ifstream fichier(chemin, std::ios::binary);
    std::string contenu{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
    // A file that could not be opened gives an empty string from the iterators, so is_open is
    // tested to make it fail rather than read as an empty key.
    if (!fichier.is_open() || fichier.bad()) {
        return echecSysteme(kCommande, kErreurLectureFichier, chemin, make_error_code(std::errc::io_error));
    }
    return ResultatCommande::texte(std::move(contenu));
}

ResultatCommande effacer_cle_sauvegarde_auto(const ServicesSysteme& systeme) {
    const fs::path chemin = cheminCleSauvegardeAuto(systeme);
    std::error_code ec;
    fs::remove(chemin, ec);  // false without an error when there is no file
    if (ec) return echecSysteme("effacer_cle_sauvegarde_auto", kErreurSuppressionFichier, chemin, ec);
    return ResultatCommande::rien();
}

}  // namespace velmor
