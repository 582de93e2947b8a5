#pragma once
// Waiting on many connections from one thread: the LAN server's event loop asks which sockets can be read
// or written, and other threads wake it when they have an answer ready. Implemented in posix/ (epoll and
// an eventfd on Linux); a Windows port replaces that file.

#include <chrono>
#include <cstdint>
#include <memory>
#include <system_error>
#include <vector>

namespace velmor::lan::systeme {

class Scrutateur {
public:
    // What a socket is watched for. `Aucun` keeps it registered (a broken connection is still reported).
    enum Interet : unsigned { Aucun = 0, Lecture = 1, Ecriture = 2 };

    struct Evenement {
        std::uint64_t cle;
        bool lisible;
        bool inscriptible;
        bool rompu;  // error or hang-up reported by the system
    };

    // Empty, with the system's error in `erreur`, when the system refuses the resources.
    static std::unique_ptr<Scrutateur> creer(std::error_code& erreur);
    virtual ~Scrutateur() = default;

    virtual bool surveiller(int descripteur, std::uint64_t cle, unsigned interet) = 0;
    virtual bool changer(int descripteur, std::uint64_t cle, unsigned interet) = 0;
    // To call before the descriptor is closed.
    virtual void oublier(int descripteur) = 0;

    // Waits up to `delai` for events (fewer than `maximum`); returns at once when some are pending.
    // A wake from `reveiller` comes as an event whose key is `kCleReveil`.
    virtual void attendre(std::vector<Evenement>& evenements, std::size_t maximum, std::chrono::milliseconds delai) = 0;

    // Wakes `attendre` from another thread; safe to call from any thread at any time.
    virtual void reveiller() = 0;

    static constexpr std::uint64_t kCleReveil = 0;
};

}  // namespace velmor::lan::systeme
