#include <algorithm>
#include <limits>
#include <optional>
#include <variant>

#include "lan/api/api_wifi.hpp"
#include "lan/api/regles_roles.hpp"
#include "lan/etat/comptes_wifi.hpp"
#include "lan/etat/horloge.hpp"
#include "lan/etat/sessions.hpp"

namespace velmor::lan {

namespace {

// Operation ids remembered for idempotence after an accepted upsert.
constexpr std::size_t kOperationsRetenues = 1000;

void retirerTombstones(EtatServeurWifi& etat, std::string_view table, std::string_view id) {
    if (!etat.tombstones.is_array()) etat.tombstones = Json::array();
    Json gardes = Json::array();
    for (Json& t : etat.tombstones) {
        if (!(texteDe(t, "table") == table && texteDe(t, "id") == id)) gardes.push_back(std::move(t));
    }
    etat.tombstones = std::move(gardes);
}

bool operationDejaAppliquee(const EtatServeurWifi& etat, std::string_view opUuid) {
    return std::any_of(etat.applied_op_uuids.begin(), etat.applied_op_uuids.end(),
                       [&](const Json& id) { return id.is_string() && id.get_ref<const std::string&>() == opUuid; });
}

// Said when a change could not be written to disk: nothing of it was kept, and the browser's retry
// with the same operation id will be applied.
constexpr std::string_view kMessageNonEnregistre =
    "Modification non enregistrée : l'appareil maître n'a pas pu l'écrire sur son disque. Réessayez dans un "
    "instant.";

// Writes the pending changes with `mutation` added, before anything of it is kept in memory or answered:
// a change answered 200 must survive the host's stopping before the owner's interface pulls it.
bool consigner(const EtatServeurWifi& etat, const Json& mutation, const ContexteApi& contexte) {
    Json enAttente = etat.mutations.is_array() ? etat.mutations : Json::array();
    enAttente.push_back(mutation);
    return contexte.enregistrerMutations(etat, enAttente);
}

// Records an accepted change, already written by `consigner`: its id (an upsert also trims the list of ids
// to the most recent ones), its mutation record for the owner's next pull, a new revision and the state
// file.
void accepter(EtatServeurWifi& etat, const std::string& opUuid, Json mutation, bool limiterOperations,
              const ContexteApi& contexte, std::int64_t maintenant) {
    etat.applied_op_uuids.push_back(opUuid);
    if (limiterOperations && etat.applied_op_uuids.size() > kOperationsRetenues) {
        etat.applied_op_uuids.erase(etat.applied_op_uuids.begin(),
                                    etat.applied_op_uuids.end() - static_cast<std::ptrdiff_t>(kOperationsRetenues));
    }
    if (!etat.mutations.is_array()) etat.mutations = Json::array();
    etat.mutations.push_back(std::move(mutation));
    etat.revision += 1;
    contexte.enregistrerEtat(etat, maintenant);
}

ReponseHttp supprimer(EtatServeurWifi& etat, const Json& corps, const std::string& table, const std::string& opUuid,
                      const std::string& utilisateur, const ContexteApi& contexte, std::int64_t maintenant) {
    const std::string id = texteDe(corps, "id");
    if (id.empty()) return refusJson(400, "Identifiant à supprimer manquant.");
    Json mutation = {{"op_uuid", opUuid}, {"type", "delete"}, {"table", table}, {"id", id}, {"utilisateur", utilisateur}};
    if (!consigner(etat, mutation, contexte)) return refusJson(503, kMessageNonEnregistre);

    if (Json* liste = etat.tables.is_object() && etat.tables.contains(table) ? &etat.tables[table] : nullptr;
        liste != nullptr && liste->is_array()) {
        Json gardes = Json::array();
        for (Json& fiche : *liste) {
            if (texteDe(fiche, "id") != id) gardes.push_back(std::move(fiche));
        }
        *liste = std::move(gardes);
    }
    retirerTombstones(etat, table, id);
    etat.tombstones.push_back(
        {{"table", table}, {"id", id}, {"deleted_at", horodatageIso(maintenant)}, {"deleted_by", utilisateur}});
    accepter(etat, opUuid, std::move(mutation), /*limiterOperations=*/false, contexte, maintenant);
    return repondreJson(200, {{"ok", true}, {"revision", etat.revision}});
}

ReponseHttp enregistrer(EtatServeurWifi& etat, const Json& corps, const std::string& table, const std::string& opUuid,
                        const std::string& utilisateur, const ContexteApi& contexte, std::int64_t maintenant) {
    const Json* envoye = champ(corps, "record");
    if (envoye == nullptr || !envoye->is_object()) return refusJson(400, "Enregistrement manquant.");
    const std::string id = texteDe(*envoye, "id");
    if (id.empty()) return refusJson(400, "Identifiant d'enregistrement manquant.");

    // Looked up without changing the tables: nothing is kept before the change is on disk.
    const Json* liste = champ(etat.tables, table);
    if (liste != nullptr && !liste->is_array()) liste = nullptr;
    std::optional<std::size_t> existant;
    if (liste != nullptr) {
        for (std::size_t i = 0; i < liste->size(); ++i) {
            if (texteDe((*liste)[i], "id") == id) {
                existant = i;
                break;
            }
        }
    }

    const auto baseVersion = entierPositifDe(corps, "base_version");
    std::uint64_t version = 1;
    std::string creeLe = horodatageIso(maintenant);
    if (existant) {
        const Json& stocke = (*liste)[*existant];
        const std::uint64_t courante = entierPositifDe(stocke, "version_enregistrement").value_or(1);
        if (baseVersion && !estVrai(corps, "force") && *baseVersion < courante) {
            return repondreJson(409, {
                                         {"ok", false},
                                         {"conflit", true},
                                         {"erreur", "Conflit de version : cette fiche a été modifiée ailleurs."},
                                         {"current", stocke},
                                         {"revision", etat.revision},
                                     });
        }
        const std::uint64_t plusGrande = std::max(courante, baseVersion.value_or(0));
        version = plusGrande == std::numeric_limits<std::uint64_t>::max() ? plusGrande : plusGrande + 1;
        if (const Json* cree = champ(stocke, "cree_le"); cree != nullptr && cree->is_string()) {
            creeLe = cree->get<std::string>();
        }
    }

    Json fiche = *envoye;
    fiche["version_enregistrement"] = version;
    fiche["op_uuid"] = opUuid;
    fiche["cree_le"] = creeLe;
    fiche["modifie_le"] = horodatageIso(maintenant);
    fiche["est_formation"] = false;
    Json mutation = {
        {"op_uuid", opUuid}, {"type", "upsert"}, {"table", table}, {"record", fiche}, {"utilisateur", utilisateur}};
    if (!consigner(etat, mutation, contexte)) return refusJson(503, kMessageNonEnregistre);

    if (!etat.tables.is_object()) etat.tables = Json::object();
    Json& fiches = etat.tables[table];
    if (!fiches.is_array()) fiches = Json::array();
    if (existant)
        fiches[*existant] = fiche;
    else
        fiches.push_back(fiche);

    retirerTombstones(etat, table, id);
    accepter(etat, opUuid, std::move(mutation), /*limiterOperations=*/true, contexte, maintenant);
    return repondreJson(200, {{"ok", true}, {"record", std::move(fiche)}, {"revision", etat.revision}});
}

}  // namespace

ReponseHttp apiMutation(EtatServeurWifi& etat, std::string_view jeton, const Json& corps, const ContexteApi& contexte,
                        std::int64_t maintenant) {
    auto verification = verifierSession(etat, jeton, maintenant);
    if (const auto* refus = std::get_if<RefusSession>(&verification)) return refusJson(refus->statut, refus->message);
    const Json& compte = std::get<SessionVerifiee>(verification).compte;
    const std::string role = roleDuCompte(compte, "lecteur");
    const Json* identifiant = champ(compte, "identifiant");
    const std::string utilisateur =
        (identifiant != nullptr && identifiant->is_string()) ? identifiant->get<std::string>() : "collab";

    const std::string type = texteDe(corps, "type");
    if (!roleEcrit(role)) return refusJson(403, "Rôle Lecteur : accès strictement en lecture seule.");
    if (type == "delete" && !roleSupprime(role)) {
        return refusJson(403, "Rôle Opérateur : suppression réservée au Gestionnaire ou au Propriétaire.");
    }
    const std::string table = texteDe(corps, "table");
    const std::string opUuid = texteDe(corps, "op_uuid");
    if (table.empty() || opUuid.empty()) return refusJson(400, "Paramètres de mutation incomplets (table/op_uuid).");
    if (!estTableModule(table)) return refusJson(400, "Table inconnue : seules les fiches des modules sont partagées.");
    if (operationDejaAppliquee(etat, opUuid)) {
        return repondreJson(200, {{"ok", true}, {"idempotent", true}, {"revision", etat.revision}});
    }
    if (type == "delete") return supprimer(etat, corps, table, opUuid, utilisateur, contexte, maintenant);
    if (type == "upsert") return enregistrer(etat, corps, table, opUuid, utilisateur, contexte, maintenant);
    return refusJson(400, "Type de mutation inconnu.");
}

}  // namespace velmor::lan
