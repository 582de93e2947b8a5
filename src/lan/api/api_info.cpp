#include "lan/api/api_wifi.hpp"
#include "lan/etat/comptes_wifi.hpp"
#include "lan/outils/texte.hpp"

namespace velmor::lan {

namespace {

// The value of the first query part named exactly `nom` (split at "&", then at the first "="), not yet
// decoded; empty when there is none.
std::string_view valeurParametre(std::string_view parametres, std::string_view nom) {
    while (true) {
        const std::size_t et = parametres.find('&');
        const std::string_view partie = parametres.substr(0, et);
        const std::size_t egal = partie.find('=');
        if (partie.substr(0, egal) == nom)
            return egal == std::string_view::npos ? std::string_view() : partie.substr(egal + 1);
        if (et == std::string_view::npos) return {};
        parametres.remove_prefix(et + 1);
    }
}

}  // namespace

ReponseHttp apiInfo(const EtatServeurWifi& etat) {
    const Json* nom = champ(etat.structure, "nomOrganisme");
    return repondreJson(200,
                        {
                            {"mode_principal", true},
                            {"app_nom", etat.app_nom},
                            {"app_version", etat.app_version},
                            {"structure_nom", (nom != nullptr && nom->is_string()) ? *nom : Json("Mon Entreprise")},
                            {"revision", etat.revision},
                        });
}

ReponseHttp apiSel(const EtatServeurWifi& etat, std::string_view parametres) {
    const std::string identifiant = minuscules(rogner(decoderPourcent(valeurParametre(parametres, "identifiant"))));
    const auto index = indexCompteParIdentifiant(etat.comptes, identifiant);
    if (!index) return refusJson(404, "Identifiant collaborateur introuvable sur l'appareil maître.");
    const Json& compte = etat.comptes[*index];
    if (!compteActif(compte)) return refusJson(403, "Ce compte a été révoqué par le Propriétaire.");
    return repondreJson(200, {
                                 {"ok", true},
                                 {"sel_hex", texteDe(compte, "sel_hex")},
                                 {"a_mot_de_passe", aMotDePasse(compte)},
                                 {"premier_acces", estVrai(compte, "premier_acces")},
                             });
}

}  // namespace velmor::lan
