#pragma once
// Collaborators' sessions: creation, checking with the idle and lifetime limits, revocation.
// Every function here runs with the state lock held by its caller.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "lan/etat_serveur_wifi.hpp"
#include "lan/outils/json_champs.hpp"

namespace velmor::lan {

inline constexpr std::int64_t kInactiviteMaxMs = 300'000;    // 5 minutes without a successful check
inline constexpr std::int64_t kDureeSessionMs = 86'400'000;  // 24 hours after sign-in
inline constexpr std::size_t kLongueurMaxAppareil = 80;      // characters of `device_label`
// Sessions kept per account: a phone, a tablet, a computer or two. A sixth sign-in ends the oldest one,
// so signing in again and again cannot fill the memory or the state file.
inline constexpr std::size_t kSessionsMaxParCompte = 5;

struct SessionVerifiee {
    std::size_t index;
    Json compte;  // a copy of the session's account, as published (hashes included: never send it as is)
};

struct RefusSession {
    int statut;
    std::string message;
};

// The session object for a successful sign-in. `token` holds the fingerprint of `jeton`.
Json nouvelleSession(const Json& compte, std::string_view jeton, std::string_view appareil, std::int64_t maintenant);

// Adds a new session, first dropping the account's oldest sessions beyond kSessionsMaxParCompte - 1
// (those no longer valid at `maintenant` before valid ones): a dropped token then gets "Session inconnue
// ou expirée.".
void ajouterSession(EtatServeurWifi& etat, Json session, std::int64_t maintenant);

// Checks the bearer token: the session must exist, be neither revoked, expired nor idle, and its account
// must still be active. A success records the activity; expiry, idleness and a revoked account mark
// the session revoked.
std::variant<SessionVerifiee, RefusSession> verifierSession(EtatServeurWifi& etat, std::string_view jetonPorteur,
                                                            std::int64_t maintenant);

// The sessions still valid at `maintenant`, in order, as full objects.
Json sessionsActives(const EtatServeurWifi& etat, std::int64_t maintenant);

// Marks revoked every session whose `token` equals `empreinte`. True when one matched.
bool revoquerSessionsParEmpreinte(EtatServeurWifi& etat, std::string_view empreinte);

// Milliseconds since the session's last activity as the limits count them: 0 if negative, `maintenant`
// itself when `derniere_activite_ms` is not a non-negative integer.
std::int64_t inactiviteMs(const Json& session, std::int64_t maintenant);

// `expire_le_ms` when it is a non-negative integer, else 0.
std::int64_t expirationMs(const Json& session);

}  // namespace velmor::lan
