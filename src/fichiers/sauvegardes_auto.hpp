#pragma once
// Commands of the automatic backups' folder: the interface makes each encrypted backup and chooses which
// old ones to drop; the host writes, lists and removes files in the folder the owner chose, and only files
// named as automatic backups (see nom_sauvegarde_auto.hpp), so that no call can touch anything else there.
//
// `dossier` is an absolute path, or "" for the default folder. A relative path is refused: it would
// depend on the folder the program was started from.

#include <filesystem>
#include <string>
#include <string_view>

#include "commun/resultat_commande.hpp"
#include "fichiers/services_systeme.hpp"

namespace velmor {

inline constexpr std::string_view kErreurNomSauvegardeAuto = "Nom de fichier de sauvegarde invalide.";
inline constexpr std::string_view kErreurDossierSauvegardeAuto =
    "Dossier de sauvegarde invalide : un chemin absolu est attendu.";
inline constexpr std::string_view kErreurListeNomsSauvegardes =
    "Liste de fichiers invalide : un tableau JSON de noms est attendu.";
inline constexpr std::string_view kErreurLectureDossier = "Lecture dossier impossible : ";
inline constexpr std::string_view kErreurSuppressionFichier = "Suppression fichier impossible : ";

// The default folder: "Sauvegardes" in the product's folder under the user's Documents.
std::filesystem::path dossierSauvegardesAutoParDefaut(const ServicesSysteme& systeme);

// `dossier_sauvegardes_auto_defaut`: the default folder's absolute path, as text. Creates nothing.
ResultatCommande dossier_sauvegardes_auto_defaut(const ServicesSysteme& systeme);

// `ecrire_sauvegarde_auto`: writes the decoded bytes to `dossier`/`nomFichier` (folder and parents created,
// atomic replace) and returns the full path. A bad name, folder or Base64 writes nothing; system failures
// read "Création dossier impossible : …" or "Écriture fichier impossible : …".
ResultatCommande ecrire_sauvegarde_auto(const ServicesSysteme& systeme, const std::string& dossier,
                                        const std::string& nomFichier, const std::string& contenuBase64);

// `lister_sauvegardes_auto`: a JSON array text of the names of automatic backups found directly in the
// folder, in ascending order (oldest first, since the names start with the instant). A missing folder
// gives "[]".
ResultatCommande lister_sauvegardes_auto(const ServicesSysteme& systeme, const std::string& dossier);

// `supprimer_sauvegardes_auto`: `nomsJson` is a JSON array text of file names. If one of them is not an
// automatic backup's name, nothing is removed. A name already gone is not an error. Returns the number of
// files removed, as text.
ResultatCommande supprimer_sauvegardes_auto(const ServicesSysteme& systeme, const std::string& dossier,
                                            const std::string& nomsJson);

}  // namespace velmor
