#include "fichiers/ouvrir_url_externe.hpp"

#include <algorithm>

#include "definitions/definitions_partagees.hpp"

namespace velmor {

bool estLienWhatsApp(std::string_view url) {
    const std::string prefixe = "https://" + definitions::definitionsPartagees().hoteWhatsApp + "/";
    if (!url.starts_with(prefixe)) return false;
    // A real link percent-encodes its message; raw spaces or control characters are not part of one and
    // could make the default handler read the text as something else.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

ResultatCommande ouvrir_url_externe(const ServicesSysteme& systeme, const std::string& url) {
    if (!estLienWhatsApp(url)) return ResultatCommande::echec(std::string(kRefusAdresse));
    if (auto erreur = systeme.ouvrirAdresse(url))
        return ResultatCommande::echec(std::string(kErreurOuverture) + *erreur);
    return ResultatCommande::rien();
}

}  // namespace velmor
