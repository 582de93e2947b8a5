/*
 * Turns arbitrary bytes into valid UTF-8 by copying each well-formed sequence as it stands and
 * putting U+FFFD in place of each byte that starts no such sequence.
 */
#include "fichiers/texte_affichable.hpp"

#include <cstdint>

namespace velmor {

namespace {

// Length of the valid UTF-8 sequence at `s[i]`, or 0 (overlong forms, surrogates and values above
// U+10FFFF are invalid).
std::size_t sequenceValide(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    std::size_t n;
    std::uint32_t min;
    std::uint32_t v;
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2, min = 0x80, v = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3, min = 0x800, v = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4, min = 0x10000, v = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the input is invalid, so a trailing lone E2 byte becomes
    // U+FFFD.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xc0) != 0x80) return 0;
        v = (v << 6) | (d & 0x3f);
    }
    // Example: E0 80 80 decodes to 0, below 0x800, so it is refused as overlong.
    if (v < min || v > 0x10ffff || (v >= 0xd800 && v <= 0xdfff)) return 0;
    return n;
}

}  // namespace

std::string texteAffichable(std::string_view octets) {
    std::string sortie;
    sortie.reserve(octets.size());
    for (std::size_t i = 0; i < octets.size();) {
        const std::size_t n = sequenceValide(octets, i);
        // Only the lead byte is replaced and scanning resumes at the next one, so in E9 74 the 74
        // still comes out as 't'.
        if (n == 0) {
            sortie += "\xEF\xBF\xBD";
            ++i;
        } else {
            sortie.append(octets.substr(i, n));
            i += n;
        }
    }
    return sortie;
}

}  // namespace velmor
