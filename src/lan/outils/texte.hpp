#pragma once
// Text rules shared by the transport and the API: trimming, lower-casing, percent-decoding, query
// parts, cutting to a number of characters, constant-time comparison.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmor::lan {

// Without ASCII white space (space, tab, CR, LF, VT, FF) at either end.
std::string_view rognerAscii(std::string_view s);

// Without white space at either end, Unicode spaces of UTF-8 text included (no-break space, ...).
std::string rogner(std::string_view s);

// ASCII letters lower-cased; other bytes unchanged.
std::string minusculesAscii(std::string_view s);

// Lower case of UTF-8 text for the Latin letters (ASCII, Latin-1, Latin Extended-A): enough for the
// identifiers typed on a French keyboard; other characters are kept as they are.
std::string minuscules(std::string_view s);

// "%" and two hexadecimal digits give that byte; "+" gives a space; a "%" not followed by two
// hexadecimal digits stays as it is. The bytes are then read as UTF-8, invalid sequences replaced.
std::string decoderPourcent(std::string_view s);

// The bytes read as UTF-8, each invalid sequence replaced by U+FFFD.
std::string utf8Repare(std::string_view octets);

// The first `nombre` characters (code points) of UTF-8 text.
std::string premiersCaracteres(std::string_view s, std::size_t nombre);

// The value of the first query part named exactly `nom` (split at "&", then at the first "="), not yet
// decoded; empty when there is none.
std::string_view valeurParametre(std::string_view parametres, std::string_view nom);

// Equality that takes the same time whatever the position of the first difference (the length is not
// a secret and may end the comparison early).
bool egalTempsConstant(std::string_view a, std::string_view b);

}  // namespace velmor::lan
