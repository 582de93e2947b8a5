/*
 * Provides UTF-8 aware text helpers for trimming, lower-casing, percent-decoding and comparison.
 * `utf8Repare` is the gate: `rogner`, `minuscules` and `decoderPourcent` pass their bytes through
 * it, so `decoder` only sees well-formed sequences and can take the length from the lead byte.
 * `encoder` writes code points back, and `minuscule` maps the Latin capitals. `rognerAscii`,
 * `minusculesAscii`, `premiersCaracteres`, `valeurParametre` and `egalTempsConstant` work on the
 * bytes directly, without repairing them.
 */
#include "lan/outils/texte.hpp"

#include <cstdint>

namespace velmor::lan {

namespace {

// The range '\t'..'\r' (0x09 to 0x0D) covers tab, LF, VT, FF and CR.
bool estBlancAscii(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Covers the Unicode spaces outside ASCII: next line, no-break space, ogham space, en quad through
// hair space, line and paragraph separators, narrow no-break space, medium mathematical space and
// ideographic space.
bool estBlancUnicode(char32_t c) {
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// Returns -1 for a byte that is not a hexadecimal digit, so `decoderPourcent` can test both digits
// with `>= 0`.
int valeurHex(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes one UTF-8 character of valid text at `i`; returns its length.
std::size_t decoder(std::string_view s, std::size_t i, char32_t& c) {
    // Reads the k-th byte of the character as unsigned, so the comparisons with 0x80, 0xE0 and
    // 0xF0 apply to high bytes.
    const auto o = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    if (o(0) < 0x80) {
        c = o(0);
        return 1;
    }
    // After the ASCII case, a lead byte below 0xE0 starts a two-byte form. For example, "é" is C3
    // A9, which gives (0x03 << 6) | 0x29 = 0xE9.
    if (o(0) < 0xE0 && i + 1 < s.size()) {
        c = ((o(0) & 0x1F) << 6) | (o(1) & 0x3F);
        return 2;
    }
    if (o(0) < 0xF0 && i + 2 < s.size()) {
        c = ((o(0) & 0x0F) << 12) | ((o(1) & 0x3F) << 6) | (o(2) & 0x3F);
        return 3;
    }
    if (i + 3 < s.size()) {
        c = ((o(0) & 0x07) << 18) | ((o(1) & 0x3F) << 12) | ((o(2) & 0x3F) << 6) | (o(3) & 0x3F);
        return 4;
    }
    // When too few bytes remain, the rest of the string counts as one U+FFFD, so the caller's loop
    // ends.
    c = 0xFFFD;
    return s.size() - i;
}

// Does the reverse of `decoder`; for example, 0xE9 is below 0x800, so it gives C3 A9.
void encoder(char32_t c, std::string& sortie) {
    if (c < 0x80) {
        sortie += static_cast<char>(c);
    } else if (c < 0x800) {
        sortie += static_cast<char>(0xC0 | (c >> 6));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        sortie += static_cast<char>(0xE0 | (c >> 12));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (c >> 18));
        sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t minuscule(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0xC0) return c;
    // U+00C0..U+00DE move up by 32, so É (0xC9) becomes é (0xE9). The multiplication sign 0xD7 has
    // no lower case and is kept.
    if (c <= 0xDE) return c == 0xD7 ? c : c + 32;  // À..Þ, without ×
    if (c == 0x130) return 'i';                    // İ
    // The lower case of Ÿ is 0xFF, in Latin-1, far from its capital.
    if (c == 0x178) return 0xFF;                   // Ÿ
    // In these ranges the capitals are even and the small letters odd: Ā (0x100) becomes 0x101,
    // and an odd value is returned unchanged.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 0) ? c + 1 : c;
    // Here the capitals are odd: Ĺ (0x139) becomes 0x13A, and Ź (0x179) becomes 0x17A.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
    return c;
}

}  // namespace

// The result is a view into `s`, so the caller must keep the underlying storage alive.
std::string_view rognerAscii(std::string_view s) {
    while (!s.empty() && estBlancAscii(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && estBlancAscii(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The text is repaired first because `decoder` assumes valid UTF-8. The result is a new string,
// since the repair may change bytes.
std::string rogner(std::string_view brut) {
    const std::string s = utf8Repare(brut);
    std::size_t debut = 0;
    std::size_t fin = s.size();
    // Leading characters.
    while (debut < fin) {
        char32_t c;
        const std::size_t n = decoder(s, debut, c);
        if (!(c < 0x80 ? estBlancAscii(static_cast<unsigned char>(c)) : estBlancUnicode(c))) break;
        debut += n;
    }
    // Trailing characters: step back to the start of the last character each time.
    while (fin > debut) {
        // Steps back over continuation bytes (10xxxxxx) to the lead byte of the last character,
        // without going below `debut`.
        std::size_t i = fin - 1;
        while (i > debut && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
        char32_t c;
        decoder(s, i, c);
        if (!(c < 0x80 ? estBlancAscii(static_cast<unsigned char>(c)) : estBlancUnicode(c))) break;
        fin = i;
    }
    return s.substr(debut, fin - debut);
}

// Works byte by byte. Bytes of multibyte UTF-8 characters are all 0x80 or above, so they pass
// through unchanged.
std::string minusculesAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return r;
}

std::string minuscules(std::string_view brut) {
    const std::string s = utf8Repare(brut);
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t c;
        i += decoder(s, i, c);
        encoder(minuscule(c), r);
    }
    return r;
}

std::string decoderPourcent(std::string_view s) {
    std::string octets;
    octets.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // Following form encoding, '+' stands for a space; a literal plus arrives as "%2B".
        if (c == '+') {
            octets += ' ';
        } else if (c == '%' && i + 2 < s.size() && valeurHex(static_cast<unsigned char>(s[i + 1])) >= 0 &&
                   valeurHex(static_cast<unsigned char>(s[i + 2])) >= 0) {
            // For example, "%C3%A9" gives the bytes C3 A9, which read as "é". The check `i + 2 <
            // s.size()` ensures both digits exist.
            octets += static_cast<char>(valeurHex(static_cast<unsigned char>(s[i + 1])) * 16 +
                                        valeurHex(static_cast<unsigned char>(s[i + 2])));
            i += 2;
        } else {
            octets += c;
        }
    }
    // Decoded bytes may be invalid UTF-8, such as "%FF"; they come out as U+FFFD.
    return utf8Repare(octets);
}

std::string utf8Repare(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const auto suite = [&](std::size_t k) { return k < s.size() && (octet(k) & 0xC0) == 0x80; };
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = octet(i);
        if (c < 0x80) {
            r += static_cast<char>(c);
            ++i;
            continue;
        }
        // Expected length and the allowed range of the second byte (no overlong forms, no surrogates,
        // nothing above U+10FFFF).
        std::size_t longueur = 0;
        // Narrows the allowed second byte. After E0 it must be at least A0, which excludes
        // overlong forms. After ED it must be at most 9F, which excludes surrogates. After F0 it
        // must be at least 90, which excludes overlong forms. After F4 it must be at most 8F,
        // which excludes anything above U+10FFFF.
        unsigned char min2 = 0x80, max2 = 0xBF;
        // C0, C1, F5..FF and stray continuation bytes leave `longueur` at 0. Each becomes one
        // U+FFFD and uses up one byte.
        if (c >= 0xC2 && c <= 0xDF)
            longueur = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            longueur = 3;
            if (c == 0xE0) min2 = 0xA0;
            if (c == 0xED) max2 = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            longueur = 4;
            if (c == 0xF0) min2 = 0x90;
            if (c == 0xF4) max2 = 0x8F;
        }
        // Each maximal invalid part becomes one U+FFFD.
        std::size_t valides = 1;
        // For example, with E2 82 41: E2 expects 3 bytes, 82 is in range, and 41 is not a
        // continuation byte. So `valides` is 2, E2 82 becomes one U+FFFD, and 41 is read next as
        // ASCII.
        if (longueur > 0 && i + 1 < s.size() && octet(i + 1) >= min2 && octet(i + 1) <= max2) {
            valides = 2;
            while (valides < longueur && suite(i + valides)) ++valides;
        }
        if (longueur > 0 && valides == longueur) {
            r.append(s.substr(i, longueur));
        } else {
            r += "\xEF\xBF\xBD";
        }
        // On failure, the index advances only past the valid prefix, so the byte that broke the
        // sequence is read again as a new start.
        i += (longueur > 0 && valides == longueur) ? longueur : valides;
    }
    return r;
}

// Counts characters by stepping over continuation bytes after each lead byte. For example, "été"
// with `nombre` 2 keeps C3 A9 74, which is "ét". The input is not repaired.
std::string premiersCaracteres(std::string_view s, std::size_t nombre) {
    std::size_t i = 0;
    for (std::size_t vus = 0; i < s.size() && vus < nombre; ++vus) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return std::string(s.substr(0, i));
}

bool egalTempsConstant(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Accumulating with OR records any differing bit without branching on the data.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    // Keeps the compiler from turning the loop into an early exit.
    volatile unsigned char resultat = difference;
    return resultat == 0;
}

// For example, in "a=1&b&c=3", asking for "b" gives an empty view, because that part has no '=',
// and asking for "c" gives "3". An empty value and an absent name look the same to the caller.
std::string_view valeurParametre(std::string_view parametres, std::string_view nom) {
    while (true) {
        const std::size_t et = parametres.find('&');
        const std::string_view partie = parametres.substr(0, et);
        const std::size_t egal = partie.find('=');
        if (partie.substr(0, egal) == nom)
            return egal == std::string_view::npos ? std::string_view() : partie.substr(egal + 1);
        // Once the last part has failed to match, an empty view is returned.
        if (et == std::string_view::npos) return {};
        parametres.remove_prefix(et + 1);
    }
}

}  // namespace velmor::lan
