/*
 * Turns a window request into an answer: the host must be the interface's, the path is
 * percent-decoded and looked up through TableAssets::servir with its fallbacks, and only an answer
 * whose type begins with text/html gains the content security policy.
 */
#include "assets/requete_schema.hpp"

namespace velmor::assets {

namespace {

int valeurHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%20" becomes " "; a "%" not followed by two hexadecimal digits stays as it is.
std::string decoderPourcent(std::string_view s) {
    std::string sortie;
    sortie.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Both digits must lie inside the text: at "ab%4" the test fails at the "%" and it is
        // copied as is.
        if (s[i] == '%' && i + 2 < s.size()) {
            const int h = valeurHex(s[i + 1]);
            const int l = valeurHex(s[i + 2]);
            if (h >= 0 && l >= 0) {
                sortie.push_back(static_cast<char>(h * 16 + l));
                i += 2;
                continue;
            }
        }
        sortie.push_back(s[i]);
    }
    return sortie;
}

}  // namespace

std::optional<ReponseSchema> repondreSchema(const TableAssets& table, std::string_view hote, std::string_view chemin) {
    if (hote != kHoteInterface) return std::nullopt;
    // Decoding comes before the look-up, so "/mes%20notes" is searched as "/mes notes".
    auto asset = table.servir(decoderPourcent(chemin));
    if (!asset) return std::nullopt;
    ReponseSchema reponse{std::move(asset->contenu), std::move(asset->typeContenu), std::nullopt};
    if (reponse.typeContenu.starts_with("text/html"))
        reponse.politiqueSecurite = std::string(kPolitiqueSecuriteContenu);
    return reponse;
}

}  // namespace velmor::assets
