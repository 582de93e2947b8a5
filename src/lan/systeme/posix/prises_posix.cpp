/*
 * Wraps POSIX TCP sockets for the LAN server. `PriseEcoute` opens an IPv4 listener on all
 * interfaces, waits on it with `poll` and accepts connections in blocking or non-blocking mode.
 * `PriseConnexion` owns an accepted descriptor. Its blocking path waits with `poll`, bounded by
 * both `attenteMax` and an `Echeance`, while `lireDisponible` and `ecrireDisponible` serve the
 * event loop without waiting. Moves hand the descriptor over and leave -1 behind, and `fermer`
 * also resets it to -1, so no descriptor is closed twice. `limiteDescripteurs` and
 * `adresseLocaleVers` are stand-alone queries.
 */
#include "lan/systeme/prises.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>
#include <cerrno>
#include <system_error>

#include <algorithm>

namespace velmor::lan::systeme {

namespace {

std::error_code erreurSysteme() { return {errno, std::generic_category()}; }

// Milliseconds to wait: at most `attenteMax`, never past `echeance`, never negative.
int delaiPoll(std::chrono::milliseconds attenteMax, Echeance echeance) {
    // For example, with `attenteMax` at 5000 ms and 1200 ms left before the deadline, the result
    // is 1200. A deadline already past gives a negative rest, which the clamp turns into 0.
    const auto reste =
        std::chrono::duration_cast<std::chrono::milliseconds>(echeance - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::int64_t>(std::min(attenteMax, reste).count(), 0, attenteMax.count()));
}

// Waits for `evenement` on `fd`. True when it came before the time allowed ran out.
bool attendreEvenement(int fd, short evenement, std::chrono::milliseconds attenteMax, Echeance echeance) {
    pollfd p{fd, evenement, 0};
    for (;;) {
        const int delai = delaiPoll(attenteMax, echeance);
        // A zero delay means no time is left, so the wait is reported as failed instead of polling
        // with no wait at all.
        if (delai <= 0) return false;
        const int n = ::poll(&p, 1, delai);
        // `poll` also counts error and hang-up as events, so the caller's next `recv` or `send` is
        // what reports them.
        if (n > 0) return true;
        if (n == 0) return false;
        // After an interruption, the loop polls again with a delay recomputed from the deadline.
        if (errno != EINTR) return false;
    }
}

void fermer(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

PriseConnexion::PriseConnexion(PriseConnexion&& autre) noexcept
    : fd_(autre.fd_), adressePair_(std::move(autre.adressePair_)) {
    // The source keeps -1, so its destructor closes nothing.
    autre.fd_ = -1;
}
PriseConnexion& PriseConnexion::operator=(PriseConnexion&& autre) noexcept {
    if (this != &autre) {
        // The object's own descriptor is closed before it takes the other one. The self-check
        // keeps a self-move from closing the descriptor it would keep.
        fermer(fd_);
        fd_ = autre.fd_;
        adressePair_ = std::move(autre.adressePair_);
        autre.fd_ = -1;
    }
    return *this;
}
PriseConnexion::~PriseConnexion() { fermer(fd_); }

std::ptrdiff_t PriseConnexion::lire(char* tampon, std::size_t taille, std::chrono::milliseconds attenteMax,
                                    Echeance echeance) {
    // Returns -1 both on timeout and on error. A return of 0 from `recv` means the peer closed its
    // side.
    if (!attendreEvenement(fd_, POLLIN, attenteMax, echeance)) return -1;
    for (;;) {
        const ssize_t n = ::recv(fd_, tampon, taille, 0);
        if (n >= 0) return n;
        if (errno != EINTR) return -1;
    }
}

bool PriseConnexion::ecrire(std::initializer_list<std::string_view> morceaux, std::chrono::milliseconds attenteMax,
                            Echeance echeance) {
    // At most four non-empty pieces are accepted. A fifth makes the whole write fail before any
    // byte is sent.
    constexpr std::size_t kMorceauxMax = 4;
    iovec vecteurs[kMorceauxMax];
    int nombre = 0;
    for (const std::string_view m : morceaux) {
        if (m.empty()) continue;
        if (nombre == static_cast<int>(kMorceauxMax)) return false;
        vecteurs[nombre++] = {const_cast<char*>(m.data()), m.size()};
    }
    iovec* courant = vecteurs;
    while (nombre > 0) {
        msghdr message{};
        message.msg_iov = courant;
        message.msg_iovlen = static_cast<std::size_t>(nombre);
        // `MSG_NOSIGNAL` stops a closed peer from raising SIGPIPE. `MSG_DONTWAIT` turns a full
        // send buffer into EAGAIN, which is then waited out with `poll` under the same limits.
        const ssize_t n = ::sendmsg(fd_, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
            if (!attendreEvenement(fd_, POLLOUT, attenteMax, echeance)) return false;
            continue;
        }
        auto envoye = static_cast<std::size_t>(n);
        // Drops the pieces that were fully sent. For example, with pieces of 100 and 50 bytes and
        // n = 120, the first piece goes and the second moves forward by 20, leaving 30 bytes.
        while (nombre > 0 && envoye >= courant->iov_len) {
            envoye -= courant->iov_len;
            ++courant;
            --nombre;
        }
        if (nombre > 0) {
            // Moves the partly sent piece forward so the next `sendmsg` resumes where this one
            // stopped.
            courant->iov_base = static_cast<char*>(courant->iov_base) + envoye;
            courant->iov_len -= envoye;
        }
    }
    return true;
}

std::ptrdiff_t PriseConnexion::lireDisponible(char* tampon, std::size_t taille) {
    for (;;) {
        const ssize_t n = ::recv(fd_, tampon, taille, MSG_DONTWAIT);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        // Keeps "nothing yet" apart from a real error; a return of 0 means the peer closed.
        return (errno == EAGAIN || errno == EWOULDBLOCK) ? kRienPourLInstant : kErreurPrise;
    }
}

std::ptrdiff_t PriseConnexion::ecrireDisponible(std::span<const std::string_view> morceaux) {
    constexpr std::size_t kMorceauxMax = 4;
    iovec vecteurs[kMorceauxMax];
    std::size_t nombre = 0;
    for (const std::string_view m : morceaux) {
        if (m.empty()) continue;
        // Unlike `ecrire`, pieces beyond four are left for a later call. The return value is the
        // number of bytes sent, or 0 when the buffer is full, and the caller advances its own
        // pieces.
        if (nombre == kMorceauxMax) break;
        vecteurs[nombre++] = {const_cast<char*>(m.data()), m.size()};
    }
    if (nombre == 0) return 0;
    msghdr message{};
    message.msg_iov = vecteurs;
    message.msg_iovlen = nombre;
    for (;;) {
        const ssize_t n = ::sendmsg(fd_, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        return (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : kErreurPrise;
    }
}

void PriseConnexion::arreterEnvoi() {
    if (fd_ >= 0) ::shutdown(fd_, SHUT_WR);
}

// Shuts the write side so the peer sees the end of the response, then discards incoming data until
// the peer closes, an error occurs, 5 s pass without data or the deadline passes. Closing with
// unread data would reset the connection and could lose the response.
void PriseConnexion::fermerApresReponse(Echeance echeance) {
    if (fd_ < 0) return;
    ::shutdown(fd_, SHUT_WR);
    char poubelle[4096];
    while (attendreEvenement(fd_, POLLIN, std::chrono::milliseconds(5000), echeance)) {
        const ssize_t n = ::recv(fd_, poubelle, sizeof poubelle, 0);
        // Stops on 0, when the peer closed, and on any error other than an interruption.
        if (n <= 0 && !(n < 0 && errno == EINTR)) break;
    }
    fermer(fd_);
}

PriseEcoute::PriseEcoute(PriseEcoute&& autre) noexcept : fd_(autre.fd_) { autre.fd_ = -1; }
PriseEcoute& PriseEcoute::operator=(PriseEcoute&& autre) noexcept {
    if (this != &autre) {
        fermer(fd_);
        fd_ = autre.fd_;
        autre.fd_ = -1;
    }
    return *this;
}
PriseEcoute::~PriseEcoute() { fermer(fd_); }

// Binds on all IPv4 interfaces. With port 0 the system chooses the port, and `portLocal` reads it
// back.
std::optional<PriseEcoute> PriseEcoute::ouvrir(std::uint16_t port, std::error_code& erreur) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        erreur = erreurSysteme();
        return std::nullopt;
    }
    // Lets a restart take the same port again while closed connections of the previous run linger in
    // TIME_WAIT. On Linux this never lets two listeners share a port.
    const int oui = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_ANY);
    adresse.sin_port = htons(port);
    // A failed `bind` or `listen` sets `erreur` from errno before `close` can change it, then the
    // descriptor is closed.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        erreur = erreurSysteme();
        ::close(fd);
        return std::nullopt;
    }
    return PriseEcoute(fd);
}

std::optional<std::uint16_t> PriseEcoute::portLocal(std::error_code& erreur) const {
    sockaddr_in adresse{};
    socklen_t taille = sizeof adresse;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0) {
        erreur = erreurSysteme();
        return std::nullopt;
    }
    return ntohs(adresse.sin_port);
}

// Makes `accept4` on this listener return EAGAIN instead of waiting, so the event loop never
// blocks on it.
bool PriseEcoute::rendreNonBloquante(std::error_code& erreur) {
    const int drapeaux = ::fcntl(fd_, F_GETFL, 0);
    if (drapeaux < 0 || ::fcntl(fd_, F_SETFL, drapeaux | O_NONBLOCK) != 0) {
        erreur = erreurSysteme();
        return false;
    }
    return true;
}

PriseEcoute::Attente PriseEcoute::attendre(std::chrono::milliseconds delai) const {
    pollfd p{fd_, POLLIN, 0};
    const int n = ::poll(&p, 1, static_cast<int>(delai.count()));
    if (n > 0) return Attente::Connexion;
    // An interrupted wait counts as nothing happening, so the caller simply waits again.
    if (n == 0 || errno == EINTR) return Attente::Rien;
    return Attente::Erreur;
}

// `erreur` is set only for failures of the listener itself. An empty result without `erreur` means
// no connection is ready right now.
std::optional<PriseConnexion> PriseEcoute::accepter(bool& erreur, bool nonBloquante) const {
    erreur = false;
    for (;;) {
        // A blocking socket's reads and writes wait with their own limits; the event loop takes its
        // sockets non-blocking and waits on all of them at once.
        sockaddr_in pair{};
        socklen_t taillePair = sizeof pair;
        const int fd = ::accept4(fd_, reinterpret_cast<sockaddr*>(&pair), &taillePair,
                                 SOCK_CLOEXEC | (nonBloquante ? SOCK_NONBLOCK : 0));
        if (fd >= 0) {
            const int oui = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &oui, sizeof oui);
            char texte[INET_ADDRSTRLEN] = {};
            const bool connue =
                pair.sin_family == AF_INET && ::inet_ntop(AF_INET, &pair.sin_addr, texte, sizeof texte) != nullptr;
            // The peer address text is empty when the peer is not IPv4 or the conversion failed.
            return PriseConnexion(fd, connue ? std::string(texte) : std::string());
        }
        if (errno == EINTR) continue;
        // A connection reset before it was taken is not a failure of the listener.
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ECONNABORTED) return std::nullopt;
        erreur = true;
        return std::nullopt;
    }
}

std::size_t limiteDescripteurs() {
    rlimit limite{};
    // Falls back to 1 << 20 (1048576) when the limit cannot be read or is unlimited.
    if (::getrlimit(RLIMIT_NOFILE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY) return 1u << 20;
    return static_cast<std::size_t>(limite.rlim_cur);
}

// Returns the local IPv4 address that routes to `ip:port`. It is empty when `ip` is not dotted
// IPv4 text or no route exists.
std::optional<std::uint32_t> adresseLocaleVers(const char* ip, std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    std::optional<std::uint32_t> resultat;
    sockaddr_in locale{};
    locale.sin_family = AF_INET;
    locale.sin_addr.s_addr = htonl(INADDR_ANY);
    sockaddr_in cible{};
    cible.sin_family = AF_INET;
    cible.sin_port = htons(port);
    // "Connecting" a UDP socket only chooses the route and the local address: no packet leaves.
    if (::inet_pton(AF_INET, ip, &cible.sin_addr) == 1 &&
        ::bind(fd, reinterpret_cast<sockaddr*>(&locale), sizeof locale) == 0 &&
        ::connect(fd, reinterpret_cast<sockaddr*>(&cible), sizeof cible) == 0) {
        sockaddr_in lue{};
        socklen_t taille = sizeof lue;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&lue), &taille) == 0 && lue.sin_family == AF_INET) {
            resultat = ntohl(lue.sin_addr.s_addr);
        }
    }
    ::close(fd);
    return resultat;
}

}  // namespace velmor::lan::systeme
