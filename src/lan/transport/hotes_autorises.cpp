/*
 * Keeps the accepted host names and compares a request's Host value against them after the same
 * treatment: trimmed, port dropped, lower-cased. The list is built by the constructor and only
 * read afterwards.
 */
#include "lan/transport/hotes_autorises.hpp"

#include <algorithm>
#include <cstdlib>

#include "lan/outils/texte.hpp"

namespace velmor::lan {

std::string hoteSansPort(std::string_view valeur) {
    valeur = rognerAscii(valeur);
    if (valeur.starts_with('[')) {
        // A bracketed IPv6 literal keeps its brackets and loses only what follows "]"; without a
        // "]" the whole trimmed value is kept.
        const std::size_t fin = valeur.find(']');
        return minusculesAscii(fin == std::string_view::npos ? valeur : valeur.substr(0, fin + 1));
    }
    return minusculesAscii(valeur.substr(0, valeur.find(':')));
}

HotesAutorises::HotesAutorises(std::string_view ip, const std::vector<std::string>& autres)
    : noms_{"127.0.0.1", "localhost", "[::1]"} {
    if (!ip.empty()) noms_.push_back(minusculesAscii(ip));
    for (const std::string& nom : autres) {
        if (!nom.empty()) noms_.push_back(hoteSansPort(nom));
    }
}

bool HotesAutorises::accepte(const std::optional<std::string>& hote) const {
    if (!hote) return true;
    const std::string nom = hoteSansPort(*hote);
    // An empty name, as ":80" gives, is refused outright, since an extra name such as ":80" would
    // itself have put an empty entry in noms_.
    return !nom.empty() && std::find(noms_.begin(), noms_.end(), nom) != noms_.end();
}

std::vector<std::string> hotesTestDepuisEnvironnement() {
    std::vector<std::string> noms;
    const char* valeur = std::getenv(kVariableHotesTest);
    for (std::string_view reste = valeur ? valeur : ""; !reste.empty();) {
        const std::size_t virgule = reste.find(',');
        const std::string_view nom = rognerAscii(reste.substr(0, virgule));
        if (!nom.empty()) noms.emplace_back(nom);
        reste.remove_prefix(virgule == std::string_view::npos ? reste.size() : virgule + 1);
    }
    return noms;
}

}  // namespace velmor::lan
