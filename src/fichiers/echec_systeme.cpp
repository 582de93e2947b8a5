/*
 * Reports one failure of the system in two ways: the full path, the system's message and its
 * numeric code go to the diagnostic line, while the user gets only the prefix and the French
 * description.
 */
#include "fichiers/echec_systeme.hpp"

#include <string>

#include "erreurs/description_erreur_systeme.hpp"
#include "erreurs/journal_diagnostic.hpp"

namespace velmor {

ResultatCommande echecSysteme(std::string_view commande, std::string_view prefixe, const std::filesystem::path& chemin,
                              std::error_code erreur) {
    noterDiagnostic(commande, std::string(prefixe) + chemin.string() + " : " + erreur.message() + " (" +
                                  std::to_string(erreur.value()) + ")");
    return ResultatCommande::echec(std::string(prefixe) + descriptionErreurSysteme(erreur));
}

}  // namespace velmor
