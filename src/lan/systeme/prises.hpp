#pragma once
// Thin seam over the operating system's sockets: everything the LAN server needs from TCP and UDP,
// and nothing else. The POSIX implementation lives in posix/; a Windows port replaces that folder.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace velmor::lan::systeme {

using Echeance = std::chrono::steady_clock::time_point;

// One accepted TCP connection, in blocking mode. Closed when destroyed.
class PriseConnexion {
public:
    explicit PriseConnexion(int descripteur, std::string adressePair = {})
        : fd_(descripteur), adressePair_(std::move(adressePair)) {}
    PriseConnexion(PriseConnexion&& autre) noexcept;
    PriseConnexion& operator=(PriseConnexion&& autre) noexcept;
    PriseConnexion(const PriseConnexion&) = delete;
    PriseConnexion& operator=(const PriseConnexion&) = delete;
    ~PriseConnexion();

    // Waits at most `attenteMax` (and never past `echeance`) for bytes, then reads up to `taille`.
    // > 0: bytes read; 0: the peer closed; < 0: error or time-out.
    std::ptrdiff_t lire(char* tampon, std::size_t taille, std::chrono::milliseconds attenteMax, Echeance echeance);

    // Writes the pieces entirely, in order; each wait for room lasts at most `attenteMax`, and the whole
    // write stops at `echeance`. False when the peer went away or was too slow.
    bool ecrire(std::initializer_list<std::string_view> morceaux, std::chrono::milliseconds attenteMax,
                Echeance echeance);

    // Ends the connection without discarding the answer already sent: stops sending, then reads and
    // drops what the peer still sends (up to `echeance`) before closing, so the peer's system does not
    // reset the connection over unread bytes.
    void fermerApresReponse(Echeance echeance);

    // The peer's IPv4 address as dotted text ("192.168.1.20"); empty when unknown.
    const std::string& adressePair() const { return adressePair_; }

    // For the event loop, on a connection accepted in non-blocking mode.
    int descripteur() const { return fd_; }
    // Reads what has arrived, without waiting: > 0 bytes read, 0 the peer closed, kRienPourLInstant when
    // nothing is there yet, kErreurPrise on a failure.
    static constexpr std::ptrdiff_t kRienPourLInstant = -1;
    static constexpr std::ptrdiff_t kErreurPrise = -2;
    std::ptrdiff_t lireDisponible(char* tampon, std::size_t taille);
    // Sends what the system takes now of the pieces, in order, without waiting: the number of bytes taken
    // (0 when there is no room yet), or kErreurPrise when the peer went away.
    std::ptrdiff_t ecrireDisponible(std::span<const std::string_view> morceaux);
    // Stops sending (the peer reads the end of the answer), without closing.
    void arreterEnvoi();

private:
    int fd_ = -1;
    std::string adressePair_;
};

// A TCP listener on every IPv4 interface.
class PriseEcoute {
public:
    PriseEcoute() = default;
    PriseEcoute(PriseEcoute&& autre) noexcept;
    PriseEcoute& operator=(PriseEcoute&& autre) noexcept;
    PriseEcoute(const PriseEcoute&) = delete;
    PriseEcoute& operator=(const PriseEcoute&) = delete;
    ~PriseEcoute();

    // Binds 0.0.0.0:`port` (0: a free port chosen by the system) and listens. On failure the system's
    // error is put in `erreur` (the caller words it for the user).
    static std::optional<PriseEcoute> ouvrir(std::uint16_t port, std::error_code& erreur);

    std::optional<std::uint16_t> portLocal(std::error_code& erreur) const;
    bool rendreNonBloquante(std::error_code& erreur);

    enum class Attente { Connexion, Rien, Erreur };
    // Waits up to `delai` for a connection to accept (returns at once when one is waiting).
    Attente attendre(std::chrono::milliseconds delai) const;
    // Takes one waiting connection, in blocking mode unless `nonBloquante`. Empty when none is waiting
    // (`erreur` false) or on a failure (`erreur` true).
    std::optional<PriseConnexion> accepter(bool& erreur, bool nonBloquante = false) const;
    // For the event loop.
    int descripteur() const { return fd_; }

private:
    explicit PriseEcoute(int descripteur) : fd_(descripteur) {}
    int fd_ = -1;
};

// How many descriptors this process may have open (the soft limit); a large number when unknown.
std::size_t limiteDescripteurs();

// The local IPv4 address a UDP socket gets when "connected" to `ip`:`port` (no packet is sent), as
// the number (a << 24) | (b << 16) | (c << 8) | d for a.b.c.d; empty when binding, connecting or reading the
// address fails.
std::optional<std::uint32_t> adresseLocaleVers(const char* ip, std::uint16_t port);

}  // namespace velmor::lan::systeme
