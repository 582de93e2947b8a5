#include "erreurs/description_erreur_json.hpp"

namespace velmor {

std::string descriptionErreurJson(std::string_view texte, std::size_t octet) {
    if (texte.find_first_not_of(" \t\r\n") == std::string_view::npos) return "texte vide";
    // The reader counts the end of the text as one byte past its last one.
    if (octet > texte.size()) return "texte JSON incomplet (fin inattendue)";
    return "texte JSON mal formé à l'octet " + std::to_string(octet);
}

}  // namespace velmor
