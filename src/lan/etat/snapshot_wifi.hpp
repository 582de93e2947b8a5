#pragma once
// Merging a snapshot published by the owner's interface into the server state.

#include "lan/etat_serveur_wifi.hpp"
#include "lan/outils/json_champs.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace velmor::lan {

// The snapshot text parsed; empty when it is not JSON, with `erreur` saying why in French (the reader's
// own message goes to the diagnostic line).
std::optional<Json> lireSnapshot(std::string_view texte, std::string& erreur);

// Takes each key of `snapshot` present with the expected type. Accounts and invitations changed by the
// server and not yet pulled are kept; sessions of accounts no longer active are revoked; the changes
// still waiting to be pulled are replayed on the new tables so that none is lost. Adds 1 to the revision.
// Runs with the state lock held.
void appliquerSnapshot(EtatServeurWifi& etat, Json snapshot);

// Applies one mutation record to `tables`: an upsert replaces the first record with its `id` or is
// appended, a delete removes every record with its `id`. Skipped when its table is empty or not a list;
// an absent table is created.
void appliquerMutation(Json& tables, IndexFiches& index, const Json& mutation);

// Applies the pending `mutations` to `tables`, in order.
void rejouerMutations(Json& tables, IndexFiches& index, const Json& mutations);

}  // namespace velmor::lan
