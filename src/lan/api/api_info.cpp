/*
 * Answers two requests that need no session: a public summary of the server, and, for one
 * collaborator identifier, the salt and flags a browser needs before it can send hashes to sign
 * in.
 */
#include "lan/api/api_wifi.hpp"
#include "lan/etat/comptes_wifi.hpp"
#include "lan/outils/texte.hpp"

namespace velmor::lan {

ReponseHttp apiInfo(const EtatServeurWifi& etat) {
    // A missing or non-text "nomOrganisme" gives the default name "Mon Entreprise".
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
    // Percent-decoded, trimmed and lower-cased like the identifier apiConnexion reads, so both
    // requests find the same account.
    const std::string identifiant = minuscules(rogner(decoderPourcent(valeurParametre(parametres, "identifiant"))));
    const auto index = indexCompteParIdentifiant(etat.comptes, identifiant);
    if (!index) return refusJson(404, "Identifiant collaborateur introuvable sur l'appareil maître.");
    const Json& compte = etat.comptes[*index];
    // Only an active account reveals its salt; a revoked one is refused with 403.
    if (!compteActif(compte)) return refusJson(403, "Ce compte a été révoqué par le Propriétaire.");
    return repondreJson(200, {
                                 {"ok", true},
                                 {"sel_hex", texteDe(compte, "sel_hex")},
                                 {"a_mot_de_passe", aMotDePasse(compte)},
                                 {"premier_acces", estVrai(compte, "premier_acces")},
                             });
}

}  // namespace velmor::lan
