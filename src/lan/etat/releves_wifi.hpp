#pragma once
// The two records the owner's interface reads from the server: the status record `etatServeur` and
// the pull record of `tirer_mutations_wifi`. Both run with the state lock held.

#include <cstdint>

#include "lan/etat_serveur_wifi.hpp"
#include "lan/outils/json_champs.hpp"

namespace velmor::lan {

// `actif`, `ip`, `port`, `url_base` ("http://ip:port" while running, else empty), `sessions` (those
// still valid), `revision`, `invitations_annulees_pour_essais` (live invitations cancelled since the
// start because too many wrong codes were tried while they were live) and `essais_retenus`.
Json etatServeur(const EtatServeurWifi& etat, bool actif, std::int64_t maintenant);

// The accounts and addresses held back at `maintenant` after failed attempts, for the owner's screen:
// {genre "compte" | "adresse", cle (account identifier or address), echecs, depuis_ms (first failure of
// the row), attente_jusqu_a_ms, and for an address motif "connexion" | "code"}; accounts first, then
// addresses for sign-ins, then addresses for invitation codes.
Json essaisRetenus(const EtatServeurWifi& etat, std::int64_t maintenant);

// Takes the pending changes out, with the accounts and invitations the server changed since the last
// pull (null when unchanged), the valid sessions, the revision and the held-back list. Clears the two
// change flags.
Json tirerMutations(EtatServeurWifi& etat, std::int64_t maintenant);

}  // namespace velmor::lan
