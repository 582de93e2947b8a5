/*
 * Builds the JSON records read by the owner's interface from `EtatServeurWifi`: a status record
 * and a pull record. Both reuse the list of held-back attempts and the list of valid sessions.
 * Only `tirerMutations` changes state. It moves the pending changes out and zeroes the pending
 * counters. It includes accounts and invitations only when their change flags are set, and clears
 * those flags as it reads them.
 */
#include "lan/etat/releves_wifi.hpp"

#include "lan/etat/comptes_wifi.hpp"
#include "lan/etat/sessions.hpp"

namespace velmor::lan {

namespace {

// Without a reason, the entry has no `motif` key at all, as for accounts.
Json entreeRetenue(const EssaiRetenu& essai, const char* genre, const std::string& cle, const char* motif) {
    Json entree = {{"genre", genre},
                   {"cle", cle},
                   {"echecs", essai.echecs},
                   {"depuis_ms", essai.depuis},
                   {"attente_jusqu_a_ms", essai.jusqua}};
    if (motif) entree["motif"] = motif;
    return entree;
}

}  // namespace

Json essaisRetenus(const EtatServeurWifi& etat, std::int64_t maintenant) {
    Json liste = Json::array();
    // Accounts are counted by id; the owner's screen names them by identifier (the id when the account
    // is no longer published).
    for (const EssaiRetenu& essai : etat.connexionsParCompte.retenus(maintenant)) {
        const auto index = indexCompteParId(etat.comptes, essai.cle);
        // An account not found, or one without an identifier, falls back to its id through the
        // empty check below.
        const std::string identifiant = index ? texteDe(etat.comptes[*index], "identifiant") : std::string();
        liste.push_back(entreeRetenue(essai, "compte", identifiant.empty() ? essai.cle : identifiant, nullptr));
    }
    for (const EssaiRetenu& essai : etat.connexionsParAdresse.retenus(maintenant)) {
        liste.push_back(entreeRetenue(essai, "adresse", essai.cle, "connexion"));
    }
    for (const EssaiRetenu& essai : etat.codesParAdresse.retenus(maintenant)) {
        liste.push_back(entreeRetenue(essai, "adresse", essai.cle, "code"));
    }
    return liste;
}

Json etatServeur(const EtatServeurWifi& etat, bool actif, std::int64_t maintenant) {
    return {
        {"actif", actif},
        {"ip", etat.ip},
        {"port", etat.port},
        {"url_base", actif ? "http://" + etat.ip + ":" + std::to_string(etat.port) : std::string()},
        {"sessions", sessionsActives(etat, maintenant)},
        {"revision", etat.revision},
        {"invitations_annulees_pour_essais", etat.invitationsAnnuleesPourEssais},
        {"essais_retenus", essaisRetenus(etat, maintenant)},
    };
}

Json tirerMutations(EtatServeurWifi& etat, std::int64_t maintenant) {
    // `std::exchange` moves the list out and leaves an empty array, so two pulls in a row never
    // return the same change twice.
    Json releve = {
        {"mutations", std::exchange(etat.mutations, Json::array())},
        {"comptes_maj", nullptr},
        {"invitations_maj", nullptr},
        {"sessions", sessionsActives(etat, maintenant)},
        {"revision", etat.revision},
        {"essais_retenus", essaisRetenus(etat, maintenant)},
    };
    // Pulled changes stay known as applied through `applied_op_uuids` only.
    etat.operationsEnAttente.clear();
    etat.octetsEnAttente = 0;
    // Each flag is read and cleared in the same call, so a change is reported by one pull only;
    // otherwise the field stays null.
    if (etat.comptes_modifies) {
        etat.comptes_modifies = false;
        releve["comptes_maj"] = etat.comptes;
    }
    if (etat.invitations_modifiees) {
        etat.invitations_modifiees = false;
        releve["invitations_maj"] = etat.invitations;
    }
    return releve;
}

}  // namespace velmor::lan
