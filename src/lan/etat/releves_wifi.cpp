#include "lan/etat/releves_wifi.hpp"

#include "lan/etat/sessions.hpp"

namespace velmor::lan {

Json etatServeur(const EtatServeurWifi& etat, bool actif, std::int64_t maintenant) {
    return {
        {"actif", actif},
        {"ip", etat.ip},
        {"port", etat.port},
        {"url_base", actif ? "http://" + etat.ip + ":" + std::to_string(etat.port) : std::string()},
        {"sessions", sessionsActives(etat, maintenant)},
        {"revision", etat.revision},
        {"invitations_annulees_pour_essais", etat.invitationsAnnuleesPourEssais},
    };
}

Json tirerMutations(EtatServeurWifi& etat, std::int64_t maintenant) {
    Json releve = {
        {"mutations", std::exchange(etat.mutations, Json::array())},
        {"comptes_maj", nullptr},
        {"invitations_maj", nullptr},
        {"sessions", sessionsActives(etat, maintenant)},
        {"revision", etat.revision},
    };
    // Pulled changes stay known as applied through `applied_op_uuids` only.
    etat.operationsEnAttente.clear();
    etat.octetsEnAttente = 0;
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
