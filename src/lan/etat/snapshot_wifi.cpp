/*
 * Parses a snapshot published by the owner and merges it into the shared server state.
 * `lireSnapshot` turns the text into JSON, or into a French message when the text is not valid
 * JSON, and logs only the parse error's code and byte offset. `appliquerSnapshot` then moves each
 * expected key into `EtatServeurWifi`. It keeps accounts and invitations the server changed,
 * revokes sessions that no longer have an active account, and replays the pending mutations onto
 * the new tables before they replace the old ones. `appliquerMutation` and `rejouerMutations`
 * route upserts and deletes through `IndexFiches`, so the index stays in step with the lists.
 */
#include "lan/etat/snapshot_wifi.hpp"

#include "erreurs/description_erreur_json.hpp"
#include "erreurs/journal_diagnostic.hpp"
#include "lan/etat/comptes_wifi.hpp"

namespace velmor::lan {

namespace {

// Mutable counterpart of `champ`, so `appliquerSnapshot` can move a field out of the snapshot it
// owns instead of copying it. It is only called after the snapshot was checked to be an object.
Json* champModifiable(Json& objet, const char* cle) {
    const auto it = objet.find(cle);
    return it == objet.end() ? nullptr : &*it;
}

// Visits every session and looks for an account that is an object, carries the same `id` text and
// passes `compteActif`. The cost is sessions × accounts.
void revoquerSessionsSansCompteActif(EtatServeurWifi& etat) {
    for (Json& session : etat.sessions) {
        if (!session.is_object()) continue;
        const std::string compteId = texteDe(session, "compte_id");
        bool compteActifTrouve = false;
        for (const Json& compte : etat.comptes) {
            if (compte.is_object() && texteDe(compte, "id") == compteId && compteActif(compte)) {
                compteActifTrouve = true;
                break;
            }
        }
        // The flag is only ever set here, never cleared, so a revoked session stays revoked even
        // if its account becomes active again later.
        if (!compteActifTrouve) session["revoquee"] = true;
    }
}

}  // namespace

std::optional<Json> lireSnapshot(std::string_view texte, std::string& erreur) {
    try {
        return Json::parse(texte);
    } catch (const Json::parse_error& e) {
        // The reader's own message ("[json.exception.parse_error.101] ...") is English and names its
        // internals: the owner reads where the text went wrong, in French. It also quotes the bytes last
        // read, which may be part of an account's hash: the diagnostic keeps only its code and place.
        noterDiagnostic("snapshot",
                        "JSON refusé, erreur " + std::to_string(e.id) + " à l'octet " + std::to_string(e.byte));
        // The message is built from the full text and the failing byte offset, and it goes back to
        // the caller through `erreur`.
        erreur = descriptionErreurJson(texte, e.byte);
        return std::nullopt;
    }
}

void appliquerMutation(Json& tables, IndexFiches& index, const Json& mutation) {
    if (!tables.is_object()) return;
    const std::string table = texteDe(mutation, "table");
    if (table.empty()) return;
    // `operator[]` inserts a null value for an unknown table name, which the next line turns into
    // an empty list.
    Json& liste = tables[table];
    if (liste.is_null()) liste = Json::array();
    // A table that exists but holds something other than a list, such as an object or a number, is
    // left untouched, and the mutation is dropped.
    if (!liste.is_array()) return;
    const std::string type = texteDe(mutation, "type");
    if (type == "upsert") {
        // An upsert with no `record` field changes nothing.
        if (const Json* enregistrement = champ(mutation, "record"); enregistrement != nullptr) {
            index.placer(table, liste, *enregistrement);
        }
    } else if (type == "delete") {
        // A delete without an `id` text passes an empty id to `retirer`.
        index.retirer(table, liste, texteDe(mutation, "id"));
    }
}

void rejouerMutations(Json& tables, IndexFiches& index, const Json& mutations) {
    if (!mutations.is_array()) return;
    for (const Json& mutation : mutations) appliquerMutation(tables, index, mutation);
}

void appliquerSnapshot(EtatServeurWifi& etat, Json snapshot) {
    if (snapshot.is_object()) {
        // Each pair links a snapshot key to the string field it fills; a missing or non-text value
        // keeps the previous identity.
        for (auto [cle, champ] : {std::pair{"app_nom", &etat.app_nom}, std::pair{"app_version", &etat.app_version},
                                  std::pair{"identifiant_paquet", &etat.identifiant_paquet}}) {
            if (Json* v = champModifiable(snapshot, cle); v != nullptr && v->is_string())
                *champ = v->get<std::string>();
        }
        if (Json* v = champModifiable(snapshot, "structure"); v != nullptr && v->is_object()) {
            etat.structure = std::move(*v);
        }
        // While the server holds unpulled account changes, the published list is ignored, so those
        // changes are not overwritten.
        if (Json* v = champModifiable(snapshot, "comptes"); v != nullptr && v->is_array() && !etat.comptes_modifies) {
            etat.comptes = std::move(*v);
            revoquerSessionsSansCompteActif(etat);
        }
        if (Json* v = champModifiable(snapshot, "invitations");
            v != nullptr && v->is_array() && !etat.invitations_modifiees) {
            etat.invitations = std::move(*v);
        }
        if (Json* v = champModifiable(snapshot, "tables"); v != nullptr && v->is_object()) {
            // The index described the old tables. It is cleared before the replay so that `placer`
            // and `retirer` only ever see positions in the new lists.
            etat.indexFiches.oublier();
            rejouerMutations(*v, etat.indexFiches, etat.mutations);
            // The move happens after the replay because the replay edits the snapshot's tables in
            // place.
            etat.tables = std::move(*v);
            // The owner's data now hold what collaborators sent before, except the changes still pending.
            etat.octetsRecus = etat.octetsEnAttente;
        }
        if (Json* v = champModifiable(snapshot, "tombstones"); v != nullptr && v->is_array()) {
            etat.tombstones = std::move(*v);
            // The tombstone index pointed into the replaced list, so it is cleared as well.
            etat.indexTombstones.oublier();
        }
    }
    // The revision rises even when the snapshot is not an object or no key was taken. Snapshot
    // answers cached by revision are therefore rebuilt either way.
    etat.revision += 1;
}

}  // namespace velmor::lan
