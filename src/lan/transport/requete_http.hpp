#pragma once
// Reading one HTTP/1.1 request from a stream of bytes. The reader knows nothing of sockets: it takes
// its bytes from a SourceOctets, so it is tested as a table of raw requests and fuzzed without a network.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmor::lan {

// A header block (request line, headers and the blank line) longer than this gets no answer.
inline constexpr std::size_t kTailleMaxEnTete = 65'535;
// Announced bodies are cut to this many bytes.
inline constexpr std::size_t kTailleMaxCorps = 4'194'304;
// Bytes asked of the source at each read.
inline constexpr std::size_t kTailleMorceau = 4'096;

struct RequeteHttp {
    std::string methode;       // first token of the request line, as sent
    std::string chemin;        // second token up to its first "?", never percent-decoded
    std::string parametres;    // what follows that "?", else empty
    std::string jetonPorteur;  // from `authorization: Bearer ...`, else empty
    std::size_t longueurContenu = 0;
    std::string corps;                // at most `longueurContenu` bytes
    std::string adressePair;          // the client's IPv4 address, set by the connection (empty in a raw read)
    std::optional<std::string> hote;  // the `host` header as sent (port included), absent when not sent
    bool accepteGzip = false;         // `accept-encoding` names gzip without refusing it (q=0)
};

// Where the reader takes its bytes. `lire` returns the number of bytes read (> 0), 0 at the end of the
// stream, < 0 on an error or a time-out.
class SourceOctets {
public:
    virtual ~SourceOctets() = default;
    virtual std::ptrdiff_t lire(char* tampon, std::size_t taille) = 0;
};

// The request line and headers of a complete header block (ending with CR LF CR LF). Empty when the
// request line has fewer than two tokens.
std::optional<RequeteHttp> analyserEnTete(std::string_view bloc);

// Where the header block ends in `tampon` (just after its CR LF CR LF), knowing that the first `dejaVus`
// bytes were already searched: `fin` set when it is complete, `tropLong` when it cannot fit in
// kTailleMaxEnTete; neither while more bytes are needed.
struct FinEnTete {
    std::optional<std::size_t> fin;
    bool tropLong = false;
};
FinEnTete chercherFinEnTete(std::string_view tampon, std::size_t dejaVus);

// `accept-encoding` value: true when one of its comma-separated codings is "gzip" (any letter case) and
// its weight, if given, is not zero.
bool accepteGzip(std::string_view valeur);

// `content-length` value: an unsigned decimal number with an optional leading "+", cut to
// kTailleMaxCorps; anything else (a sign alone, a non-digit, an overflow) gives 0.
std::size_t lireLongueurContenu(std::string_view valeur);

// Reads the header block and keeps, as the start of the body, what arrived after it (cut to the content
// length). Empty (no answer is due) when the stream fails or ends before the blank line, when the header
// block exceeds kTailleMaxEnTete, or when the request line is malformed. The rest of the body is left in
// the source, so the caller can decide from the route and the headers whether it is worth reading.
std::optional<RequeteHttp> lireEnTeteRequete(SourceOctets& source);

// Reads the rest of the body, up to the content length; stops early on an error or the end of the stream.
void lireSuiteCorps(SourceOctets& source, RequeteHttp& requete);

// Reads the header block, then the body. Empty (no answer is due) when the stream fails or ends before
// the blank line, when the header block exceeds kTailleMaxEnTete, or when the request line is malformed.
// A body shorter than announced is kept as it arrived.
std::optional<RequeteHttp> lireRequete(SourceOctets& source);

}  // namespace velmor::lan
