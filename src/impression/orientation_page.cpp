/*
 * Decides a page's sheet direction by scanning the lower-cased HTML for each @page rule, taking
 * its body up to the first closing brace, and looking for "landscape" in that body's size
 * declaration.
 */
#include "impression/orientation_page.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace velmor::impression {

namespace {

std::string enMinuscules(std::string_view texte) {
    std::string resultat(texte);
    std::transform(resultat.begin(), resultat.end(), resultat.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return resultat;
}

// The value of the `size` declaration inside one rule body ("{...}" without its braces), or empty.
std::string_view valeurTaille(std::string_view corps) {
    std::size_t position = 0;
    while ((position = corps.find("size", position)) != std::string_view::npos) {
        // Requiring a name start skips properties ending in "size": in "font-size: 9pt; size: A4
        // landscape" the first match follows '-' and is passed over, and the second gives " A4
        // landscape".
        const bool debutDeNom = position == 0 || corps[position - 1] == '{' || corps[position - 1] == ';' ||
                                std::isspace(static_cast<unsigned char>(corps[position - 1]));
        std::size_t suite = position + 4;
        while (suite < corps.size() && std::isspace(static_cast<unsigned char>(corps[suite]))) ++suite;
        if (debutDeNom && suite < corps.size() && corps[suite] == ':') {
            const std::size_t fin = corps.find(';', suite);
            // Without a ';' the value runs to the end of the body.
            return corps.substr(suite + 1, fin == std::string_view::npos ? std::string_view::npos : fin - suite - 1);
        }
        position = suite;
    }
    return {};
}

}  // namespace

OrientationPage orientationDemandee(std::string_view html) {
    // Lowering the whole text first lets "@PAGE", "Size" and "Landscape" match in any case.
    const std::string texte = enMinuscules(html);
    const std::string_view vue(texte);
    std::size_t position = 0;
    while ((position = vue.find("@page", position)) != std::string_view::npos) {
        const std::size_t ouverture = vue.find('{', position);
        if (ouverture == std::string_view::npos) break;
        const std::size_t fermeture = vue.find('}', ouverture);
        const std::string_view corps = vue.substr(
            ouverture + 1, fermeture == std::string_view::npos ? std::string_view::npos : fermeture - ouverture - 1);
        if (valeurTaille(corps).find("landscape") != std::string_view::npos) return OrientationPage::paysage;
        // Searching on from the brace reaches the next @page rule, if any.
        position = ouverture;
    }
    return OrientationPage::portrait;
}

}  // namespace velmor::impression
