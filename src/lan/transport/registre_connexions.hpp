#pragma once
// Which connections the server holds, and which one gives way when a new one arrives at a cap. The rule
// (a pure bookkeeping, tested without sockets):
// - an address at its own cap gives way first: one of its connections that wait for the peer is closed to
//   make room: one whose answer is already sent if any (nothing is lost), else the oldest one whose
//   request is not complete;
// - at the overall cap, such a connection of any address gives way, chosen the same way;
// - when none waits for its peer (all are being answered), the new connection is closed at once.
// A peer that holds its slots by trickling bytes thus loses its oldest ones, while a client that sends its
// request at once (any browser) is answered before its slot is ever the oldest: a normal client is served
// even from the address of a hostile one, and nothing stays in the system's backlog.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace velmor::lan {

class RegistreConnexions {
public:
    using Instant = std::chrono::steady_clock::time_point;

    RegistreConnexions(std::size_t maximum, std::size_t parAdresse) : maximum_(maximum), parAdresse_(parAdresse) {}

    struct Admission {
        bool admise = false;
        std::optional<std::uint64_t> evincee;  // the connection to close to make room (already removed)
    };
    // Records connection `id` from `adresse`, opened at `debut`, waiting for its peer, when the rule
    // above lets it in.
    Admission admettre(std::uint64_t id, const std::string& adresse, Instant debut);

    // What the connection waits for, which decides whether it may give way.
    enum class Attente {
        Requete,  // the peer's request: it may give way
        Reponse,  // its answer being computed or sent: it may not
        Fin,      // the peer's closing after the answer: it gives way first
    };
    void marquer(std::uint64_t id, Attente attente);

    void retirer(std::uint64_t id);

    std::size_t taille() const { return connexions_.size(); }
    std::size_t tailleAdresse(const std::string& adresse) const;

private:
    struct Entree {
        std::string adresse;
        Instant debut;
        Attente attente = Attente::Requete;
    };
    // The connection that gives way among those of `adresse` (all when null), if any may.
    std::optional<std::uint64_t> aCeder(const std::string* adresse) const;

    std::size_t maximum_;
    std::size_t parAdresse_;
    std::unordered_map<std::uint64_t, Entree> connexions_;
    std::unordered_map<std::string, std::size_t> parAdresseCompte_;
};

// Bytes of request bodies held at once, all connections together.
class BudgetOctets {
public:
    explicit BudgetOctets(std::size_t maximum) : maximum_(maximum) {}
    // False (nothing reserved) when `n` more would exceed the maximum.
    bool reserver(std::size_t n);
    void liberer(std::size_t n);
    std::size_t utilises() const { return utilises_; }

private:
    std::size_t maximum_;
    std::size_t utilises_ = 0;
};

}  // namespace velmor::lan
