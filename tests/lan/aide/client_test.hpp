#pragma once
// A bare HTTP client on 127.0.0.1 for the socket tests: whole exchanges, or a connection kept open to
// send its bytes at the test's pace.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace velmor::lan::test {

// A connected socket (blocking, with a 10-second bound on each receive and send: a bound for a broken
// test, never reached by a passing one), or -1.
inline int connecter(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(static_cast<std::uint16_t>(port));
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
        ::close(fd);
        return -1;
    }
    const timeval delai{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
    return fd;
}

inline void envoyer(int fd, const std::string& octets) {
    for (std::size_t envoye = 0; envoye < octets.size();) {
        const ssize_t n = ::send(fd, octets.data() + envoye, octets.size() - envoye, MSG_NOSIGNAL);
        if (n <= 0) return;
        envoye += static_cast<std::size_t>(n);
    }
}

// Everything the server sends until it closes (or the bound above runs out).
inline std::string toutRecevoir(int fd) {
    std::string recu;
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::recv(fd, tampon, sizeof tampon, 0);
        if (n <= 0) break;
        recu.append(tampon, static_cast<std::size_t>(n));
    }
    return recu;
}

// Sends `requete`, then reads the whole answer.
inline std::string echanger(int port, const std::string& requete) {
    const int fd = connecter(port);
    if (fd < 0) return "<connexion refusée>";
    envoyer(fd, requete);
    ::shutdown(fd, SHUT_WR);
    std::string recu = toutRecevoir(fd);
    ::close(fd);
    return recu;
}

inline std::string enTetesDe(const std::string& reponse) {
    const auto fin = reponse.find("\r\n\r\n");
    return fin == std::string::npos ? reponse : reponse.substr(0, fin + 4);
}

inline std::string corpsDe(const std::string& reponse) {
    const auto fin = reponse.find("\r\n\r\n");
    return fin == std::string::npos ? "" : reponse.substr(fin + 4);
}

}  // namespace velmor::lan::test
