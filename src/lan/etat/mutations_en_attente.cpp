#include "lan/etat/mutations_en_attente.hpp"

#include <algorithm>

#include "erreurs/journal_diagnostic.hpp"
#include "lan/etat/fichier_etat_wifi.hpp"
#include "lan/etat/snapshot_wifi.hpp"
#include "lan/systeme/systeme.hpp"

namespace velmor::lan {

namespace {

bool operationConnue(const Json& ids, const std::string& opUuid) {
    return std::any_of(ids.begin(), ids.end(),
                       [&](const Json& id) { return id.is_string() && id.get_ref<const std::string&>() == opUuid; });
}

}  // namespace

std::filesystem::path cheminMutationsEnAttente(const EtatServeurWifi& etat) {
    return cheminEtatWifi(etat).replace_filename("wifi_mutations_en_attente.json");
}

std::string contenuMutationsEnAttente(const Json& mutations) {
    return jsonCompact({{"mutations", mutations}});
}

bool enregistrerMutationsEnAttente(const EtatServeurWifi& etat, const Json& mutations) {
    const auto chemin = cheminMutationsEnAttente(etat);
    if (const auto erreur = systeme::ecrireFichierPrive(chemin, contenuMutationsEnAttente(mutations))) {
        noterDiagnostic("changements en attente", chemin.string() + " : " + erreur.message());
        return false;
    }
    return true;
}

void fusionnerMutationsEnAttente(EtatServeurWifi& etat, std::string_view texte) {
    if (etat.mutations.is_array() && !etat.mutations.empty()) return;
    const auto lu = analyserJson(texte);
    if (!lu) return;
    const Json* liste = champ(*lu, "mutations");
    if (liste == nullptr || !liste->is_array() || liste->empty()) return;
    Json gardees = Json::array();
    for (const Json& mutation : *liste) {
        if (texteDe(mutation, "op_uuid").empty()) continue;
        gardees.push_back(mutation);
    }
    if (gardees.empty()) return;
    if (!etat.applied_op_uuids.is_array()) etat.applied_op_uuids = Json::array();
    for (const Json& mutation : gardees) {
        std::string opUuid = texteDe(mutation, "op_uuid");
        if (!operationConnue(etat.applied_op_uuids, opUuid)) etat.applied_op_uuids.push_back(std::move(opUuid));
    }
    rejouerMutations(etat.tables, gardees);
    etat.mutations = std::move(gardees);
    etat.revision += 1;
}

void chargerMutationsEnAttente(EtatServeurWifi& etat) {
    if (const auto texte = systeme::lireFichier(cheminMutationsEnAttente(etat))) fusionnerMutationsEnAttente(etat, *texte);
}

}  // namespace velmor::lan
