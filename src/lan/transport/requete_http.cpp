#include "lan/transport/requete_http.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "lan/outils/texte.hpp"

namespace velmor::lan {

namespace {

constexpr std::string_view kFinEnTete = "\r\n\r\n";

bool estBlanc(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The first two white-space separated tokens of `ligne`.
bool deuxPremiersMots(std::string_view ligne, std::string_view& premier, std::string_view& second) {
    std::string_view mots[2];
    std::size_t trouves = 0;
    std::size_t i = 0;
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
        if (valeur.size() > 6 && (valeur.starts_with("Bearer ") || valeur.starts_with("bearer "))) {
            requete.jetonPorteur = std::string(rognerAscii(valeur.substr(7)));
        }
    } else if (nom == "content-length") {
        requete.longueurContenu = lireLongueurContenu(valeur);
    }
}

}  // namespace

std::size_t lireLongueurContenu(std::string_view valeur) {
    if (!valeur.empty() && valeur.front() == '+') valeur.remove_prefix(1);
    if (valeur.empty()) return 0;
    std::uint64_t n = 0;
    for (const char c : valeur) {
        if (c < '0' || c > '9') return 0;
        const auto chiffre = static_cast<std::uint64_t>(c - '0');
        if (n > (std::numeric_limits<std::uint64_t>::max() - chiffre) / 10) return 0;
        n = n * 10 + chiffre;
    }
    return static_cast<std::size_t>(std::min<std::uint64_t>(n, kTailleMaxCorps));
}

std::optional<RequeteHttp> analyserEnTete(std::string_view bloc) {
    RequeteHttp requete;
    bool premiereLigne = true;
    while (!bloc.empty()) {
        const std::size_t fin = bloc.find('\n');
        std::string_view ligne = bloc.substr(0, fin);
        bloc.remove_prefix(fin == std::string_view::npos ? bloc.size() : fin + 1);
        if (fin != std::string_view::npos && !ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        if (premiereLigne) {
            premiereLigne = false;
            std::string_view methode, cible;
            if (!deuxPremiersMots(ligne, methode, cible)) return std::nullopt;
            requete.methode = std::string(methode);
            const std::size_t question = cible.find('?');
            requete.chemin = std::string(cible.substr(0, question));
            if (question != std::string_view::npos) requete.parametres = std::string(cible.substr(question + 1));
            continue;
        }
        const std::size_t deuxPoints = ligne.find(':');
        if (deuxPoints == std::string_view::npos) continue;
        lireEnTete(minusculesAscii(rognerAscii(ligne.substr(0, deuxPoints))), rognerAscii(ligne.substr(deuxPoints + 1)),
                   requete);
    }
    if (premiereLigne) return std::nullopt;
    return requete;
}

std::optional<RequeteHttp> lireEnTeteRequete(SourceOctets& source) {
    std::string tampon;
    std::size_t finEnTete = std::string::npos;
    char morceau[kTailleMorceau];
    while (finEnTete == std::string::npos) {
        const std::ptrdiff_t n = source.lire(morceau, sizeof morceau);
        if (n <= 0) return std::nullopt;
        const std::size_t dejaVus = tampon.size();
        tampon.append(morceau, static_cast<std::size_t>(n));
        // The blank line may straddle two reads: look again at the last three bytes already seen.
        const std::size_t position = tampon.find(kFinEnTete, dejaVus < 3 ? 0 : dejaVus - 3);
        if (position != std::string::npos) {
            finEnTete = position + kFinEnTete.size();
            if (finEnTete > kTailleMaxEnTete) return std::nullopt;
        } else if (tampon.size() >= kTailleMaxEnTete) {
            return std::nullopt;
        }
    }
    auto requete = analyserEnTete(std::string_view(tampon).substr(0, finEnTete));
    if (!requete) return std::nullopt;
    requete->corps.assign(tampon, finEnTete, requete->longueurContenu);
    return requete;
}

void lireSuiteCorps(SourceOctets& source, RequeteHttp& requete) {
    std::string& corps = requete.corps;
    const std::size_t attendu = requete.longueurContenu;
    if (corps.size() < attendu) corps.reserve(attendu);
    char morceau[kTailleMorceau];
    while (corps.size() < attendu) {
        const std::ptrdiff_t n = source.lire(morceau, std::min(sizeof morceau, attendu - corps.size()));
        if (n <= 0) break;
        corps.append(morceau, static_cast<std::size_t>(n));
    }
}

std::optional<RequeteHttp> lireRequete(SourceOctets& source) {
    auto requete = lireEnTeteRequete(source);
    if (requete) lireSuiteCorps(source, *requete);
    return requete;
}

}  // namespace velmor::lan
