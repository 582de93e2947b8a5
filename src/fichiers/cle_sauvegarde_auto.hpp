#pragma once
// The automatic backups' key file: a small JSON text the interface makes (the key derived from the backup
// passphrase, its salt and iterations, the chosen folder), kept so that backups run without typing. It
// lives in the local application data folder, readable and writable by the current user only (0600, in
// a folder made 0700). The passphrase itself is never given to the host. The content is never logged.

#include <filesystem>
#include <string>
#include <string_view>

#include "commun/resultat_commande.hpp"
#include "fichiers/services_systeme.hpp"

namespace velmor {

// Far above what the interface writes (a few hundred bytes); a bigger text is a fault, not a key.
inline constexpr std::size_t kTailleMaxCleSauvegardeAuto = 64 * 1024;
inline constexpr std::string_view kErreurCleTropGrande = "Clé de sauvegarde trop volumineuse.";
inline constexpr std::string_view kErreurLectureFichier = "Lecture fichier impossible : ";

// <local application data>/VELMOR/sauvegarde-auto.json
std::filesystem::path cheminCleSauvegardeAuto(const ServicesSysteme& systeme);

// `enregistrer_cle_sauvegarde_auto`: writes `contenu` (atomic replace, mode 0600 from creation). Nothing.
ResultatCommande enregistrer_cle_sauvegarde_auto(const ServicesSysteme& systeme, const std::string& contenu);

// `lire_cle_sauvegarde_auto`: the text kept, or nothing when there is none.
ResultatCommande lire_cle_sauvegarde_auto(const ServicesSysteme& systeme);

// `effacer_cle_sauvegarde_auto`: removes the file; no file is not an error. Nothing.
ResultatCommande effacer_cle_sauvegarde_auto(const ServicesSysteme& systeme);

}  // namespace velmor
