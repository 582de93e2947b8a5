#pragma once
// The operating system's errors in the product's words. Command errors end with one of these after
// their fixed prefix ("Écriture fichier impossible : espace disque insuffisant"): the user reads French,
// and the system's own text (English, or in whatever language the machine runs) goes to the
// diagnostic line on standard error instead.

#include <string>
#include <system_error>

namespace velmor {

// A short French description, in lower case so that it reads on after a prefix. Errors of another kind
// than the system's, and system errors not named here, read "erreur système inattendue (code N)".
std::string descriptionErreurSysteme(std::error_code erreur);

// Same, for an errno value.
std::string descriptionErreurSysteme(int numeroErreur);

}  // namespace velmor
