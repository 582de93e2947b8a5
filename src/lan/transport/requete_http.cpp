/*
 * Reads one request from a SourceOctets in two stages. lireEnTeteRequete reads chunks until
 * chercherFinEnTete finds the blank line, then analyserEnTete parses the request line and the few
 * headers kept. Bytes that came after the blank line in the same reads become the start of the
 * body. lireSuiteCorps reads the rest only when called. Header names are trimmed and lower-cased
 * before matching, and values are trimmed.
 */
#include "lan/transport/requete_http.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "lan/outils/texte.hpp"

namespace velmor::lan {

namespace {

constexpr std::string_view kFinEnTete = "\r\n\r\n";

// Space, and tab through carriage return (tab, LF, VT, FF, CR).
bool estBlanc(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The first two white-space separated tokens of `ligne`.
bool deuxPremiersMots(std::string_view ligne, std::string_view& premier, std::string_view& second) {
    std::string_view mots[2];
    std::size_t trouves = 0;
    std::size_t i = 0;
    // Each pass skips blanks and then takes one token; the loop stops after two tokens or at the
    // end. "GET  /a HTTP/1.1" gives "GET" and "/a", and the third token is ignored.
    while (trouves < 2 && i < ligne.size()) {
        while (i < ligne.size() && estBlanc(ligne[i])) ++i;
        const std::size_t debut = i;
        while (i < ligne.size() && !estBlanc(ligne[i])) ++i;
        if (i > debut) mots[trouves++] = ligne.substr(debut, i - debut);
    }
    if (trouves < 2) return false;
    premier = mots[0];
    second = mots[1];
    return true;
}

void lireEnTete(std::string_view nom, std::string_view valeur, RequeteHttp& requete) {
    if (nom == "authorization") {
        // The value is already trimmed, so "Bearer" alone fails the prefix test. Only these two
        // spellings match; "BEARER x" leaves the token empty. A repeated header overwrites the
        // earlier one here and in the branches below.
        if (valeur.size() > 6 && (valeur.starts_with("Bearer ") || valeur.starts_with("bearer "))) {
            requete.jetonPorteur = std::string(rognerAscii(valeur.substr(7)));
        }
    } else if (nom == "content-length") {
        requete.longueurContenu = lireLongueurContenu(valeur);
    } else if (nom == "host") {
        requete.hote = std::string(valeur);
    } else if (nom == "accept-encoding") {
        requete.accepteGzip = accepteGzip(valeur);
    }
}

// "q=0", "q=0.0", "q=0.000": a weight of zero refuses the coding.
bool poidsNul(std::string_view parametre) {
    parametre = rognerAscii(parametre);
    // Needs "q=" and at least one more character. "q=0" and "Q=0.00" are zero; "q=0.5" fails at
    // '5', and "q=1" fails at once.
    if (parametre.size() < 3 || (parametre[0] != 'q' && parametre[0] != 'Q') || parametre[1] != '=') return false;
    const std::string_view poids = parametre.substr(2);
    if (poids.front() != '0') return false;
    for (const char c : poids.substr(1)) {
        if (c != '.' && c != '0') return false;
    }
    return true;
}

}  // namespace

bool accepteGzip(std::string_view valeur) {
    // Only the first element naming gzip decides: "br, gzip;q=0" gives false, "gzip;q=1" gives
    // true. A wildcard "*" is not taken as gzip.
    while (!valeur.empty()) {
        const std::size_t virgule = valeur.find(',');
        std::string_view element = valeur.substr(0, virgule);
        valeur.remove_prefix(virgule == std::string_view::npos ? valeur.size() : virgule + 1);
        const std::size_t pointVirgule = element.find(';');
        if (minusculesAscii(rognerAscii(element.substr(0, pointVirgule))) != "gzip") continue;
        bool refuse = false;
        for (std::string_view reste = pointVirgule == std::string_view::npos ? std::string_view()
                                                                             : element.substr(pointVirgule + 1);
             !reste.empty();) {
            const std::size_t suivant = reste.find(';');
            // Any zero weight among the parameters refuses the coding, whatever else follows.
            refuse = refuse || poidsNul(reste.substr(0, suivant));
            reste.remove_prefix(suivant == std::string_view::npos ? reste.size() : suivant + 1);
        }
        return !refuse;
    }
    return false;
}

FinEnTete chercherFinEnTete(std::string_view tampon, std::size_t dejaVus) {
    // The blank line may straddle two reads: look again at the last three bytes already seen.
    const std::size_t position = tampon.find(kFinEnTete, dejaVus < 3 ? 0 : dejaVus - 3);
    if (position != std::string_view::npos) {
        const std::size_t fin = position + kFinEnTete.size();
        // fin counts the four bytes of the blank line, so a block of exactly kTailleMaxEnTete
        // bytes is accepted.
        if (fin > kTailleMaxEnTete) return {std::nullopt, true};
        return {fin, false};
    }
    // With no end in a buffer of kTailleMaxEnTete bytes, the earliest possible end already lies
    // past the limit.
    return {std::nullopt, tampon.size() >= kTailleMaxEnTete};
}

std::size_t lireLongueurContenu(std::string_view valeur) {
    if (!valeur.empty() && valeur.front() == '+') valeur.remove_prefix(1);
    if (valeur.empty()) return 0;
    std::uint64_t n = 0;
    for (const char c : valeur) {
        if (c < '0' || c > '9') return 0;
        const auto chiffre = static_cast<std::uint64_t>(c - '0');
        // n*10 + chiffre fits exactly when n <= (max - chiffre) / 10, so this is checked before
        // multiplying; an overflow gives 0.
        if (n > (std::numeric_limits<std::uint64_t>::max() - chiffre) / 10) return 0;
        n = n * 10 + chiffre;
    }
    // For example, "5000000" gives 4194304.
    return static_cast<std::size_t>(std::min<std::uint64_t>(n, kTailleMaxCorps));
}

std::optional<RequeteHttp> analyserEnTete(std::string_view bloc) {
    RequeteHttp requete;
    bool premiereLigne = true;
    while (!bloc.empty()) {
        const std::size_t fin = bloc.find('\n');
        std::string_view ligne = bloc.substr(0, fin);
        bloc.remove_prefix(fin == std::string_view::npos ? bloc.size() : fin + 1);
        // Lines split on LF, and one trailing CR is dropped, so bare LF line ends are read as
        // well.
        if (fin != std::string_view::npos && !ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        if (premiereLigne) {
            premiereLigne = false;
            std::string_view methode, cible;
            // A request line with fewer than two tokens yields no request at all.
            if (!deuxPremiersMots(ligne, methode, cible)) return std::nullopt;
            requete.methode = std::string(methode);
            const std::size_t question = cible.find('?');
            requete.chemin = std::string(cible.substr(0, question));
            // The path is kept up to the first '?', with its percent escapes untouched.
            if (question != std::string_view::npos) requete.parametres = std::string(cible.substr(question + 1));
            continue;
        }
        const std::size_t deuxPoints = ligne.find(':');
        // Lines without a colon, such as the empty line ending the block, are skipped.
        if (deuxPoints == std::string_view::npos) continue;
        lireEnTete(minusculesAscii(rognerAscii(ligne.substr(0, deuxPoints))), rognerAscii(ligne.substr(deuxPoints + 1)),
                   requete);
    }
    // Still set only when the block was empty, which gives no request.
    if (premiereLigne) return std::nullopt;
    return requete;
}

std::optional<RequeteHttp> lireEnTeteRequete(SourceOctets& source) {
    std::string tampon;
    std::size_t finEnTete = std::string::npos;
    char morceau[kTailleMorceau];
    while (finEnTete == std::string::npos) {
        const std::ptrdiff_t n = source.lire(morceau, sizeof morceau);
        // An end or an error before the blank line drops everything buffered.
        if (n <= 0) return std::nullopt;
        const std::size_t dejaVus = tampon.size();
        tampon.append(morceau, static_cast<std::size_t>(n));
        const FinEnTete trouvee = chercherFinEnTete(tampon, dejaVus);
        if (trouvee.tropLong) return std::nullopt;
        if (trouvee.fin) finEnTete = *trouvee.fin;
    }
    auto requete = analyserEnTete(std::string_view(tampon).substr(0, finEnTete));
    if (!requete) return std::nullopt;
    // assign keeps at most longueurContenu bytes and only what is present, so extra bytes after
    // the body are dropped, and a zero length leaves the body empty.
    requete->corps.assign(tampon, finEnTete, requete->longueurContenu);
    return requete;
}

void lireSuiteCorps(SourceOctets& source, RequeteHttp& requete) {
    std::string& corps = requete.corps;
    const std::size_t attendu = requete.longueurContenu;
    // When the length came from the header, lireLongueurContenu has already cut it to
    // kTailleMaxCorps, which bounds this reservation.
    if (corps.size() < attendu) corps.reserve(attendu);
    char morceau[kTailleMorceau];
    while (corps.size() < attendu) {
        // Never asks beyond the announced length, so bytes after the body stay in the source.
        const std::ptrdiff_t n = source.lire(morceau, std::min(sizeof morceau, attendu - corps.size()));
        if (n <= 0) break;
        corps.append(morceau, static_cast<std::size_t>(n));
    }
}

std::optional<RequeteHttp> lireRequete(SourceOctets& source) {
    auto requete = lireEnTeteRequete(source);
    // The body is read only when the header block parsed.
    if (requete) lireSuiteCorps(source, *requete);
    return requete;
}

}  // namespace velmor::lan
