#pragma once
// The two records the owner's interface reads from the server: the status record `etatServeur` and
// the pull record of `tirer_mutations_wifi`. Both run with the state lock held.

#include <cstdint>

#include "lan/etat_serveur_wifi.hpp"
#include "lan/outils/json_champs.hpp"

namespace velmor::lan {

// `actif`, `ip`, `port`, `url_base` ("http://ip:port" while running, else empty), `sessions` (those
// still valid), `revision` and `invitations_annulees_pour_essais` (live invitations cancelled since the
// start because too many wrong codes were tried while they were live).
Json etatServeur(const EtatServeurWifi& etat, bool actif, std::int64_t maintenant);

// Takes the pending changes out, with the accounts and invitations the server changed since the last
// pull (null when unchanged), the valid sessions and the revision. Clears the two change flags.
Json tirerMutations(EtatServeurWifi& etat, std::int64_t maintenant);

}  // namespace velmor::lan
