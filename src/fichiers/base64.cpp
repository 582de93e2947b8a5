/*
 * Decodes Base64 by shifting each character's six-bit value into an accumulator and taking out one
 * byte whenever eight or more bits are waiting; the two helpers give a character's value, or -1,
 * and tell white space apart.
 */
#include "fichiers/base64.hpp"

#include <cstdint>

namespace velmor {

namespace {

int valeurSextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool estBlanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

}  // namespace

std::variant<std::string, ErreurBase64> decoderBase64(std::string_view texte) {
    std::string octets;
    octets.reserve(texte.size() / 4 * 3 + 3);
    std::uint32_t accumulateur = 0;
    int bits = 0;
    for (char c : texte) {
        if (estBlanc(c)) continue;
        if (c == '=') break;
        const int v = valeurSextet(c);
        if (v < 0) return ErreurBase64{std::string(kErreurBase64)};
        accumulateur = (accumulateur << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // Worked example "TQ==": 'T' (19) leaves 6 bits, 'Q' (16) makes 12, so bits drops to 4
            // and (19<<6|16)>>4 = 77 ('M'); "=" then stops and the 4 spare bits are dropped. At
            // most 13 bits are ever live, so bits shifted out of the 32-bit accumulator are never
            // needed.
            octets.push_back(static_cast<char>((accumulateur >> bits) & 0xff));
        }
    }
    return octets;
}

}  // namespace velmor
