#include "lan/api/api_wifi.hpp"
#include "lan/etat/comptes_wifi.hpp"
#include "lan/outils/texte.hpp"

namespace velmor::lan {

ReponseHttp apiRejoindre(EtatServeurWifi& etat, const Json& corps, std::int64_t maintenant) {
    const std::string code = rogner(texteDe(corps, "code"));
    Json* invitation = nullptr;
    for (Json& candidate : etat.invitations) {
        if (candidate.is_object() && texteDe(candidate, "code") == code) {
            invitation = &candidate;
            break;
        }
    }
    if (invitation == nullptr) return refusJson(404, "Code d'invitation introuvable sur l'appareil maître.");
    const std::string statut = texteDe(*invitation, "statut");
    if (statut == "consommee") return refusJson(400, "Cette invitation a déjà été utilisée.");
    if (statut == "annulee") return refusJson(400, "Cette invitation a été annulée.");
    const auto expire = entierPositifDe(*invitation, "expire_le_ms");
    if (expire && *expire != 0 && *expire < static_cast<std::uint64_t>(maintenant)) {
        (*invitation)["statut"] = "expiree";
        etat.invitations_modifiees = true;
        return refusJson(400, "Cette invitation de 15 minutes a expiré. Demandez-en une nouvelle au propriétaire.");
    }

    const std::string collaborateurId = texteDe(*invitation, "collaborateur_id");
    const std::string identifiantInvite = minuscules(texteDe(*invitation, "identifiant"));
    const Json* compte = nullptr;
    for (const Json& candidat : etat.comptes) {
        if (!candidat.is_object()) continue;
        if (texteDe(candidat, "id") == collaborateurId ||
            minuscules(texteDe(candidat, "identifiant")) == identifiantInvite) {
            compte = &candidat;
            break;
        }
    }
    if (compte == nullptr) return refusJson(404, "Compte collaborateur associé introuvable.");
    if (!compteActif(*compte)) return refusJson(403, "Ce compte collaborateur a été révoqué.");

    (*invitation)["statut"] = "reservee";
    etat.invitations_modifiees = true;
    return repondreJson(200, {
                                 {"ok", true},
                                 {"identifiant", texteDe(*compte, "identifiant")},
                                 {"nom_complet", texteDe(*compte, "nom_complet")},
                                 {"role", roleDuCompte(*compte, "operateur")},
                                 {"premier_acces", estVrai(*compte, "premier_acces")},
                                 {"a_mot_de_passe", aMotDePasse(*compte)},
                                 {"sel_hex", texteDe(*compte, "sel_hex")},
                             });
}

}  // namespace velmor::lan
