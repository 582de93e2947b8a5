#include <variant>

#include "lan/api/api_wifi.hpp"
#include "lan/etat/comptes_wifi.hpp"
#include "lan/etat/jetons.hpp"
#include "lan/etat/sessions.hpp"
#include "lan/outils/texte.hpp"

namespace velmor::lan {

ReponseHttp apiSnapshot(EtatServeurWifi& etat, std::string_view jeton, std::string_view parametres,
                        std::int64_t maintenant) {
    auto verification = verifierSession(etat, jeton, maintenant);
    if (const auto* refus = std::get_if<RefusSession>(&verification)) return refusJson(refus->statut, refus->message);
    const auto& session = std::get<SessionVerifiee>(verification);
    if (etat.instanceDonnees.empty()) etat.instanceDonnees = nouveauJeton().substr(0, 16);
    const std::string etiquette = etat.instanceDonnees + "." + std::to_string(etat.revision);
    std::string corps;
    corps.append(R"({"ok":true,"revision":)").append(std::to_string(etat.revision));
    corps.append(R"(,"etiquette_donnees":)").append(jsonCompact(Json(etiquette)));
    corps.append(R"(,"compte":)").append(jsonCompact(comptePublic(session.compte)));
    if (valeurParametre(parametres, "connues") == etiquette) {
        corps.append("}");
        return reponseTexte(200, "application/json; charset=utf-8", std::move(corps));
    }
    corps.append(",");
    // The shared data are written to text once per revision and sent as is to every collaborator: the
    // tables can hold tens of thousands of records, and writing them again for each request would keep
    // the others waiting for the lock.
    if (!etat.donneesPartageesJson || etat.revisionDonneesPartagees != etat.revision) {
        std::string donnees;
        donnees.append(R"("structure":)").append(jsonCompact(etat.structure));
        donnees.append(R"(,"tables":)").append(jsonCompact(etat.tables));
        donnees.append(R"(,"tombstones":)").append(jsonCompact(etat.tombstones));
        donnees.append("}");
        etat.donneesPartageesJson = std::make_shared<const std::string>(std::move(donnees));
        etat.revisionDonneesPartagees = etat.revision;
    }
    ReponseHttp reponse = reponseTexte(200, "application/json; charset=utf-8", std::move(corps));
    reponse.suite = etat.donneesPartageesJson;
    return reponse;
}

}  // namespace velmor::lan
