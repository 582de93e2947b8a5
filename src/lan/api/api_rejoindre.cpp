/*
 * Lets a browser holding an invitation code learn which collaborator account it opens, while
 * slowing code guessing. apiRejoindre first checks the per-address wait, then looks the code up;
 * an unknown code counts as a failure for the address and, through compterCodeFaux, against every
 * live invitation, which is cancelled once it reaches the shared limit. A found, live invitation
 * is marked "reservee" and the account's name, role and salt are returned; apiConnexion marks it
 * "consommee" when a sign-in carries its code.
 */
#include <map>
#include <string>

#include "lan/api/api_wifi.hpp"
#include "lan/etat/comptes_wifi.hpp"
#include "lan/outils/texte.hpp"

namespace velmor::lan {

namespace {

// Wrong codes the server takes, from all addresses together, while an invitation is live, before that
// invitation is cancelled: a six-digit code then has about one chance in 50,000 of being found, while
// a collaborator who mistypes it a few times is not affected.
constexpr int kCodesFauxMaxParInvitation = 20;

// Consumed, cancelled and expired statuses end an invitation; otherwise an expiry of 0 or none
// means no limit, and with an expiry of 1000 ms it is still live at 1000 and ended at 1001.
bool invitationVivante(const Json& invitation, std::int64_t maintenant) {
    const std::string statut = texteDe(invitation, "statut");
    if (statut == "consommee" || statut == "annulee" || statut == "expiree") return false;
    const auto expire = entierPositifDe(invitation, "expire_le_ms");
    return !(expire && *expire != 0 && *expire < static_cast<std::uint64_t>(maintenant));
}

// Counts a wrong code against every live invitation and cancels those that reach the limit. Counts of
// invitations no longer live are forgotten.
void compterCodeFaux(EtatServeurWifi& etat, std::int64_t maintenant) {
    // Keyed by code and rebuilt at each call: invitations sharing a code advance one count
    // together, and codes of invitations no longer live drop out.
    std::map<std::string, int> comptes;
    for (Json& invitation : etat.invitations) {
        if (!invitation.is_object() || !invitationVivante(invitation, maintenant)) continue;
        const std::string code = texteDe(invitation, "code");
        const auto precedent = etat.codesFauxPendantInvitation.find(code);
        int& faux = comptes[code];
        // Example: a code with 19 earlier wrong guesses reaches 20 here and its invitation is
        // cancelled.
        if (faux == 0) faux = (precedent == etat.codesFauxPendantInvitation.end() ? 0 : precedent->second) + 1;
        if (faux >= kCodesFauxMaxParInvitation) {
            invitation["statut"] = "annulee";
            etat.invitations_modifiees = true;
            etat.invitationsAnnuleesPourEssais += 1;
        }
    }
    etat.codesFauxPendantInvitation = std::move(comptes);
}

}  // namespace

ReponseHttp apiRejoindre(EtatServeurWifi& etat, const Json& corps, std::int64_t maintenant, std::string_view adresse) {
    // A guesser is stopped before the code is looked at.
    if (const auto attente = etat.codesParAdresse.attenteRestante(adresse, maintenant); attente > 0) {
        return refusJson(429, messageAttente("Trop de codes d'invitation erronés.", attente));
    }
    const std::string code = rogner(texteDe(corps, "code"));
    Json* invitation = nullptr;
    // The first invitation with that code is taken, whatever its status.
    for (Json& candidate : etat.invitations) {
        if (candidate.is_object() && texteDe(candidate, "code") == code) {
            invitation = &candidate;
            break;
        }
    }
    if (invitation == nullptr) {
        etat.codesParAdresse.noterEchec(adresse, maintenant);
        compterCodeFaux(etat, maintenant);
        return refusJson(404, "Code d'invitation introuvable sur l'appareil maître.");
    }
    const std::string statut = texteDe(*invitation, "statut");
    if (statut == "consommee") return refusJson(400, "Cette invitation a déjà été utilisée.");
    if (statut == "annulee") return refusJson(400, "Cette invitation a été annulée.");
    const auto expire = entierPositifDe(*invitation, "expire_le_ms");
    // Expiry is checked here by time and written back, so the stored status catches up.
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
        // The first account matching either the collaborator id or the lower-cased identifier is
        // taken.
        if (texteDe(candidat, "id") == collaborateurId ||
            minuscules(texteDe(candidat, "identifiant")) == identifiantInvite) {
            compte = &candidat;
            break;
        }
    }
    if (compte == nullptr) return refusJson(404, "Compte collaborateur associé introuvable.");
    if (!compteActif(*compte)) return refusJson(403, "Ce compte collaborateur a été révoqué.");

    // A good code clears the address's earlier failures; "reservee" still counts as live for
    // compterCodeFaux.
    etat.codesParAdresse.oublier(adresse);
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
