#pragma once
// Command `enregistrer_fichier_local`: writes a file the interface made (PDF, CSV, backup, package) under
// the user's Documents folder, in a folder named after the product.

#include <string>

#include "commun/resultat_commande.hpp"
#include "fichiers/services_systeme.hpp"

namespace velmor {

inline constexpr std::string_view kDossierParDefaut = "VELMOR";
inline constexpr std::string_view kFichierParDefaut = "document-velmor.pdf";
inline constexpr std::string_view kErreurCreationDossier = "Création dossier impossible : ";
inline constexpr std::string_view kErreurEcritureFichier = "Écriture fichier impossible : ";

// Result: the full path of the written file. Bad Base64 writes nothing; a failed write leaves at most the
// folder behind, and an existing file of that name is replaced whole or not at all. A failure of the
// system reads as one of the prefixes above followed by its French description (for instance
// "Écriture fichier impossible : espace disque insuffisant").
ResultatCommande enregistrer_fichier_local(const ServicesSysteme& systeme, const std::string& dossierApp,
                                           const std::string& nomFichier, const std::string& contenuBase64,
                                           bool ouvrirApres);

}  // namespace velmor
