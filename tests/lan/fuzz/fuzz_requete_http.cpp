// libFuzzer target: any byte sequence through the request reader, split into reads of varying sizes.
// The reader must never crash, never read past what it was given, and keep its limits.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lan/transport/requete_http.hpp"

namespace {

class SourceFuzz final : public velmor::lan::SourceOctets {
public:
    SourceFuzz(const std::uint8_t* donnees, std::size_t taille) : donnees_(donnees), taille_(taille) {}
    std::ptrdiff_t lire(char* tampon, std::size_t demande) override {
        if (position_ >= taille_) return 0;
        // The first byte chooses how the "network" splits the rest.
        const std::size_t morceau = 1 + (taille_ > 0 ? donnees_[0] % 64 : 0) * 67;
        const std::size_t n = std::min({demande, morceau, taille_ - position_});
        std::copy(donnees_ + position_, donnees_ + position_ + n, tampon);
        position_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }

private:
    const std::uint8_t* donnees_;
    std::size_t taille_;
    std::size_t position_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    SourceFuzz source(donnees, taille);
    const auto requete = velmor::lan::lireRequete(source);
    if (!requete) return 0;
    // A request comes only from a header block within the cap, and its body is exactly the bytes that
    // followed it, up to the announced length.
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    const std::size_t fin = octets.find("\r\n\r\n");
    if (fin == std::string_view::npos || fin + 4 > velmor::lan::kTailleMaxEnTete) std::abort();
    if (requete->longueurContenu > velmor::lan::kTailleMaxCorps) std::abort();
    if (requete->corps != octets.substr(fin + 4, requete->longueurContenu)) std::abort();
    if (requete->methode.empty() || requete->chemin.find('?') != std::string::npos) std::abort();
    return 0;
}
