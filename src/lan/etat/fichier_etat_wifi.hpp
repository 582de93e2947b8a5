#pragma once
// The state file `wifi_state.json`: the sessions, the accepted operation ids and the revision survive
// a restart of the program through it. It never holds an account, a record, an invitation or a token
// (sessions carry their token's fingerprint only).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "lan/etat_serveur_wifi.hpp"

namespace velmor::lan {

// <local application data>/VELMOR/<identifiant_paquet cleaned>/wifi_state.json.
std::filesystem::path cheminEtatWifi(const EtatServeurWifi& etat);

// A stored revision above this is refused: the interface reads revisions as JavaScript numbers, exact
// only up to 2^53.
inline constexpr std::uint64_t kRevisionMaxLue = 9'007'199'254'740'992;

// The file's content for this state at `maintenant`: one compact JSON object with `sessions` (those
// neither revoked nor past their 24 hours: a restart would drop the others anyway), `applied_op_uuids`
// and `revision`.
std::string contenuEtatWifi(const EtatServeurWifi& etat, std::int64_t maintenant);

// Takes from a file's text what it validly holds: sessions neither revoked nor past their 24 hours,
// the text operation ids, a higher revision up to kRevisionMaxLue. Text that is not JSON, and keys of the wrong type,
// are ignored.
void fusionnerEtatWifi(EtatServeurWifi& etat, std::string_view texte, std::int64_t maintenant);

// Loads the state file when there is one (silently nothing otherwise).
void chargerEtatWifi(EtatServeurWifi& etat, std::int64_t maintenant);

// What to write to the state file, taken under the state lock and written once it is released.
// `generation` orders the copies (see EcritureOrdonnee).
struct CopieEtatWifi {
    std::filesystem::path chemin;
    std::string contenu;
    std::uint64_t generation = 0;
};

// The copy of the state file for this state at `maintenant`, numbered after every copy taken before;
// clears `fichierEtatAEcrire`. Runs with the state lock held.
CopieEtatWifi copierEtatWifi(EtatServeurWifi& etat, std::int64_t maintenant);

// Writes the copy (the host's atomic write, private to the user); a failure is only noted on standard
// error (the server keeps working from memory).
void ecrireCopieEtatWifi(const CopieEtatWifi& copie);

// Writes the state file at once: `copierEtatWifi` then `ecrireCopieEtatWifi`, for a caller that holds
// the state alone (a test, a start).
void enregistrerEtatWifi(EtatServeurWifi& etat, std::int64_t maintenant);

}  // namespace velmor::lan
