/*
 * Makes session tokens from 32 operating-system random bytes and fingerprints them with SHA-256
 * through OpenSSL's EVP digest. Both results are written as lower-case hexadecimal by the same
 * helper.
 */
#include "lan/etat/jetons.hpp"

#include <array>

#include <openssl/evp.h>

#include "lan/systeme/systeme.hpp"

namespace velmor::lan {

namespace {
std::string enHex(const unsigned char* octets, std::size_t taille) {
    static constexpr char kChiffres[] = "0123456789abcdef";
    std::string r;
    r.reserve(taille * 2);
    for (std::size_t i = 0; i < taille; ++i) {
        // The high nibble comes first, then the low one: byte 0xA7 becomes "a7", so the text is
        // twice the byte count.
        r += kChiffres[octets[i] >> 4];
        r += kChiffres[octets[i] & 0x0F];
    }
    return r;
}
}  // namespace

std::string nouveauJeton() {
    std::array<unsigned char, 32> octets{};
    systeme::octetsAleatoires(octets.data(), octets.size());
    return enHex(octets.data(), octets.size());
}

std::string empreinteJeton(std::string_view jeton) {
    // `EVP_MAX_MD_SIZE` leaves room for any digest. `taille` reports how many bytes SHA-256 filled
    // (32), hence 64 characters.
    std::array<unsigned char, EVP_MAX_MD_SIZE> resultat{};
    unsigned int taille = 0;
    if (EVP_Digest(jeton.data(), jeton.size(), resultat.data(), &taille, EVP_sha256(), nullptr) != 1) {
        // Never a usable value: an empty fingerprint matches no session.
        return std::string();
    }
    return enHex(resultat.data(), taille);
}

}  // namespace velmor::lan
