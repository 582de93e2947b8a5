#pragma once
// The one way a file command reports a failure of the system: the user reads the command's fixed prefix
// and a French description ("Écriture fichier impossible : espace disque insuffisant"); the path and the
// system's own text go to the diagnostic line on standard error. Never the file's content.

#include <filesystem>
#include <string_view>
#include <system_error>

#include "commun/resultat_commande.hpp"

namespace velmor {

ResultatCommande echecSysteme(std::string_view commande, std::string_view prefixe, const std::filesystem::path& chemin,
                              std::error_code erreur);

}  // namespace velmor
