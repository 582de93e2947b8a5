#pragma once
// Counting failed attempts (sign-ins, invitation codes) by key: an account or a client address. After
// kEchecsAvantAttente failures in a row the key must wait before its next attempt, and each further
// failure doubles the wait up to kAttenteMaxMs; a success forgets the key. Runs with the state lock held.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::lan {

// Five mistakes cover a mistyped PIN or two; a guesser then gets one try per wait.
inline constexpr int kEchecsAvantAttente = 5;
inline constexpr std::int64_t kAttenteInitialeMs = 30'000;  // after the fifth failure in a row
inline constexpr std::int64_t kAttenteMaxMs = 900'000;      // 15 minutes, reached after ten failures in a row
// Keys remembered at most; when full, those no longer waiting and not yet at the threshold are forgotten
// first, so a flood of new addresses cannot fill the memory.
inline constexpr std::size_t kClesMaxEssais = 4096;

// A key whose next attempt must wait: failures in a row, time of the first of them, end of the wait (ms).
struct EssaiRetenu {
    std::string cle;
    int echecs = 0;
    std::int64_t depuis = 0;
    std::int64_t jusqua = 0;
};

class EssaisEchoues {
public:
    // Milliseconds `cle` must still wait before its next attempt is examined; 0 when it may try now.
    std::int64_t attenteRestante(std::string_view cle, std::int64_t maintenant) const;
    // One more failure in a row for `cle`.
    void noterEchec(std::string_view cle, std::int64_t maintenant);
    // A success: `cle` starts again from nothing.
    void oublier(std::string_view cle);
    // The keys at or past the threshold whose wait is not over at `maintenant`, in key order.
    std::vector<EssaiRetenu> retenus(std::int64_t maintenant) const;

private:
    struct Suivi {
        int echecs = 0;
        std::int64_t premierEchec = 0;
        std::int64_t attendreJusqua = 0;
    };
    void faireDeLaPlace(std::int64_t maintenant);
    std::map<std::string, Suivi, std::less<>> suivis_;
};

// The refusal text for a wait of `attenteMs`: "… Réessayez dans 30 secondes." (minutes from 2 minutes on,
// both rounded up).
std::string messageAttente(std::string_view debut, std::int64_t attenteMs);

}  // namespace velmor::lan
