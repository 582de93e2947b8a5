#include "lan/api/api_wifi.hpp"
#include "lan/etat/comptes_wifi.hpp"
#include "lan/etat/jetons.hpp"
#include "lan/etat/sessions.hpp"
#include "lan/outils/texte.hpp"

namespace velmor::lan {

namespace {

// A given hash matches a stored one only when both are non-empty, of the same length and equal.
bool hashConcorde(std::string_view donne, std::string_view stocke) {
    return !donne.empty() && egalTempsConstant(donne, stocke);
}

}  // namespace

ReponseHttp apiConnexion(EtatServeurWifi& etat, const Json& corps, const ContexteApi& contexte,
                         std::int64_t maintenant) {
    const auto index = indexCompteParIdentifiant(etat.comptes, minuscules(rogner(texteDe(corps, "identifiant"))));
    if (!index) return refusJson(401, "Identifiant introuvable sur l'appareil maître.");
    Json& compte = etat.comptes[*index];
    if (!compteActif(compte)) return refusJson(403, "Ce compte collaborateur a été révoqué par le Propriétaire.");
    if (!hashConcorde(texteDe(corps, "pin_hash_hex"), texteDe(compte, "pin_hash_hex"))) {
        return refusJson(401, "Code PIN incorrect.");
    }
    if (aMotDePasse(compte) &&
        !hashConcorde(texteDe(corps, "mot_de_passe_hash_hex"), texteDe(compte, "mot_de_passe_hash_hex"))) {
        return refusJson(401, "Mot de passe incorrect.");
    }

    if (estVrai(compte, "premier_acces")) {
        const std::string sel = texteDe(corps, "nouveau_sel_hex");
        const std::string pin = texteDe(corps, "nouveau_pin_hash_hex");
        const std::string motDePasse = texteDe(corps, "nouveau_mdp_hash_hex");
        if (sel.empty() || pin.empty() || motDePasse.empty()) {
            return refusJson(400,
                             "Premier accès : vous devez définir votre nouveau mot de passe personnel (6+ caractères) "
                             "et votre nouveau PIN à 6 chiffres.");
        }
        compte["sel_hex"] = sel;
        compte["pin_hash_hex"] = pin;
        compte["mot_de_passe_hash_hex"] = motDePasse;
        compte["premier_acces"] = false;
        etat.comptes_modifies = true;
    }

    if (const std::string code = rogner(texteDe(corps, "code_invite")); !code.empty()) {
        for (Json& invitation : etat.invitations) {
            if (invitation.is_object() && texteDe(invitation, "code") == code) {
                invitation["statut"] = "consommee";
                etat.invitations_modifiees = true;
            }
        }
    }

    const Json* appareil = champ(corps, "device_label");
    const std::string jeton = contexte.genererJeton();
    etat.sessions.push_back(nouvelleSession(
        compte, jeton,
        (appareil != nullptr && appareil->is_string()) ? appareil->get<std::string>() : "Appareil collaborateur",
        maintenant));
    contexte.enregistrerEtat(etat);
    return repondreJson(200, {
                                 {"ok", true},
                                 {"token", jeton},
                                 {"compte", comptePublic(compte)},
                                 {"structure", etat.structure},
                                 {"revision", etat.revision},
                             });
}

ReponseHttp apiDeconnexion(EtatServeurWifi& etat, std::string_view jeton, const ContexteApi& contexte) {
    if (!jeton.empty()) revoquerSessionsParEmpreinte(etat, empreinteJeton(jeton));
    contexte.enregistrerEtat(etat);
    return repondreJson(200, {{"ok", true}});
}

}  // namespace velmor::lan
