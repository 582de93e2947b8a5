#include <algorithm>
#include <limits>
#include <optional>
#include <variant>

#include "lan/api/api_wifi.hpp"
#include "lan/api/limites_mutation.hpp"
#include "lan/api/regles_roles.hpp"
#include "lan/etat/comptes_wifi.hpp"
#include "lan/etat/horloge.hpp"
#include "lan/etat/sessions.hpp"
#include "lan/etat/snapshot_wifi.hpp"

namespace velmor::lan {

namespace {

// Operation ids remembered for idempotence after an accepted upsert.
constexpr std::size_t kOperationsRetenues = 1000;
// A deletion does not cut the list to kOperationsRetenues (the next upsert does), but past this it cuts
// it too: deletions alone must not make the list, and the state file written at each change, grow
// without end. The ids of changes still waiting for the pull stay known whatever is cut.
constexpr std::size_t kOperationsRetenuesSansEnregistrement = 5000;

bool operationDejaAppliquee(const EtatServeurWifi& etat, const std::string& opUuid) {
    return etat.applied_op_uuids.contient(opUuid) || etat.operationsEnAttente.count(opUuid) != 0;
}

// Said when a change could not be written to disk: nothing of it was kept, and the browser's retry
// with the same operation id will be applied.
constexpr std::string_view kMessageNonEnregistre =
    "Modification non enregistrée : l'appareil maître n'a pas pu l'écrire sur son disque. Réessayez dans un "
    "instant.";

// The refusal of a change of `octets` bytes when the server already holds as much as it takes from
// collaborators until the owner's interface pulls and publishes; empty when there is room.
std::optional<ReponseHttp> refusPlein(const EtatServeurWifi& etat, std::size_t octets, bool suppression) {
    const bool plein = etat.mutations.size() >= kMutationsEnAttenteMax || etat.octetsRecus + octets > kOctetsRecusMax ||
                       (suppression && etat.tombstones.size() >= kTombstonesMax);
    if (plein) return refusJson(503, kMessageTropEnAttente);
    return std::nullopt;
}

// Records an accepted change, already written by the journal: its id (then the list of ids cut to its
// `garder` most recent), its mutation record for the owner's next pull, its bytes, a new revision and the
// state file to write.
void accepter(EtatServeurWifi& etat, const std::string& opUuid, Json mutation, std::size_t octets, std::size_t garder) {
    etat.applied_op_uuids.ajouter(opUuid);
    etat.applied_op_uuids.garderLesDernieres(garder);
    etat.operationsEnAttente.insert(opUuid);
    if (!etat.mutations.is_array()) etat.mutations = Json::array();
    etat.mutations.push_back(std::move(mutation));
    etat.octetsEnAttente += octets;
    etat.octetsRecus += octets;
    etat.revision += 1;
    etat.fichierEtatAEcrire = true;
}

ReponseHttp supprimer(EtatServeurWifi& etat, const Json& corps, const std::string& table, const std::string& opUuid,
                      const std::string& utilisateur, const ContexteApi& contexte, std::int64_t maintenant) {
    const std::string id = texteDe(corps, "id");
    if (id.empty()) return refusJson(400, "Identifiant à supprimer manquant.");
    if (id.size() > kLongueurMaxIdentifiant) return refusJson(400, kMessageIdentifiantTropLong);
    Json mutation = {
        {"op_uuid", opUuid}, {"type", "delete"}, {"table", table}, {"id", id}, {"utilisateur", utilisateur}};
    const std::string ligne = ligneMutation(mutation);
    if (auto refus = refusPlein(etat, ligne.size(), /*suppression=*/true)) return std::move(*refus);
    // On disk before anything of it is kept in memory or answered.
    if (!contexte.consignerMutation(etat, ligne)) return refusJson(503, kMessageNonEnregistre);

    if (etat.tables.is_object()) {
        if (const auto it = etat.tables.find(table); it != etat.tables.end() && it->is_array()) {
            etat.indexFiches.retirer(table, *it, id);
        }
    }
    etat.indexTombstones.retirer(etat.tombstones, table, id);
    etat.indexTombstones.ajouter(
        etat.tombstones,
        {{"table", table}, {"id", id}, {"deleted_at", horodatageIso(maintenant)}, {"deleted_by", utilisateur}});
    accepter(etat, opUuid, std::move(mutation), ligne.size(), kOperationsRetenuesSansEnregistrement);
    return repondreJson(200, {{"ok", true}, {"revision", etat.revision}});
}

ReponseHttp enregistrer(EtatServeurWifi& etat, const Json& corps, const std::string& table, const std::string& opUuid,
                        const std::string& utilisateur, const ContexteApi& contexte, std::int64_t maintenant) {
    const Json* envoye = champ(corps, "record");
    if (envoye == nullptr || !envoye->is_object()) return refusJson(400, "Enregistrement manquant.");
    const std::string id = texteDe(*envoye, "id");
    if (id.empty()) return refusJson(400, "Identifiant d'enregistrement manquant.");
    if (id.size() > kLongueurMaxIdentifiant) return refusJson(400, kMessageIdentifiantTropLong);

    // Looked up without changing the tables: nothing is kept before the change is on disk.
    const Json* liste = champ(etat.tables, table);
    if (liste != nullptr && !liste->is_array()) liste = nullptr;
    const std::optional<std::size_t> existant =
        liste != nullptr ? etat.indexFiches.chercher(table, *liste, id) : std::nullopt;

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
    const std::string ligne = ligneMutation(mutation);
    if (ligne.size() > kTailleMaxChangement) return refusJson(413, kMessageFicheTropGrosse);
    if (auto refus = refusPlein(etat, ligne.size(), /*suppression=*/false)) return std::move(*refus);
    // On disk before anything of it is kept in memory or answered.
    if (!contexte.consignerMutation(etat, ligne)) return refusJson(503, kMessageNonEnregistre);

    if (!etat.tables.is_object()) etat.tables = Json::object();
    Json& fiches = etat.tables[table];
    if (!fiches.is_array()) fiches = Json::array();
    etat.indexFiches.placer(table, fiches, fiche);

    etat.indexTombstones.retirer(etat.tombstones, table, id);
    accepter(etat, opUuid, std::move(mutation), ligne.size(), kOperationsRetenues);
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
    if (opUuid.size() > kLongueurMaxIdentifiant) return refusJson(400, kMessageIdentifiantTropLong);
    if (operationDejaAppliquee(etat, opUuid)) {
        return repondreJson(200, {{"ok", true}, {"idempotent", true}, {"revision", etat.revision}});
    }
    if (type == "delete") return supprimer(etat, corps, table, opUuid, utilisateur, contexte, maintenant);
    if (type == "upsert") return enregistrer(etat, corps, table, opUuid, utilisateur, contexte, maintenant);
    return refusJson(400, "Type de mutation inconnu.");
}

}  // namespace velmor::lan
