/*
 * Cleans a name by turning each character into itself or one "_", then trimming spaces and dots,
 * and falling back to the default when nothing usable is left.
 */
#include "fichiers/nettoyer_nom.hpp"

#include <cstddef>

namespace velmor {

namespace {

bool estPermis(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
           c == '-' || c == '.';
}

// Length of the UTF-8 sequence that starts with `c`; a stray continuation or invalid byte counts alone.
std::size_t longueurSequence(unsigned char c) {
    // 0xf5–0xff count as one byte, 0xe0–0xef as three, 0xc2–0xdf as two, and 0x80–0xc1
    // (continuations and overlong leads) as one.
    if (c >= 0xf0 && c <= 0xf4) return 4;
    if (c >= 0xe0) return c <= 0xef ? 3 : 1;
    if (c >= 0xc2) return 2;
    return 1;
}

}  // namespace

std::string nettoyerNom(std::string_view nom, std::string_view defaut) {
    std::string propre;
    propre.reserve(nom.size());
    for (std::size_t i = 0; i < nom.size();) {
        const auto c = static_cast<unsigned char>(nom[i]);
        if (c < 0x80) {
            propre.push_back(estPermis(c) ? static_cast<char>(c) : '_');
            ++i;
            continue;
        }
        std::size_t n = longueurSequence(c);
        std::size_t lus = 1;
        while (lus < n && i + lus < nom.size() && (static_cast<unsigned char>(nom[i + lus]) & 0xc0) == 0x80) ++lus;
        propre.push_back('_');
        i += lus;
    }
    std::string_view v = propre;
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    while (!v.empty() && v.front() == '.') v.remove_prefix(1);
    while (!v.empty() && v.back() == '.') v.remove_suffix(1);
    // Example: "a..b" keeps its inner dots and gives defaut, and "..." trims to empty and also
    // gives defaut.
    if (v.empty() || v.find("..") != std::string_view::npos) return std::string(defaut);
    return std::string(v);
}

}  // namespace velmor
