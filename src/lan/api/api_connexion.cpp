#include "lan/api/api_wifi.hpp"
#include "lan/etat/comptes_wifi.hpp"
#include "lan/etat/essais_echoues.hpp"
#include "lan/etat/jetons.hpp"
#include "lan/etat/sessions.hpp"
#include "lan/outils/texte.hpp"

namespace velmor::lan {

namespace {

constexpr std::string_view kTropDEchecs = "Trop de tentatives de connexion échouées.";
// A new salt is 16 bytes and a hash 32 bytes, both written as lower-case hexadecimal.
constexpr std::size_t kLongueurSelHex = 32;
constexpr std::size_t kLongueurHashHex = 64;

// A given hash matches a stored one only when both are non-empty, of the same length and equal.
bool hashConcorde(std::string_view donne, std::string_view stocke) {
    return !donne.empty() && egalTempsConstant(donne, stocke);
}

bool hexadecimalMinuscule(std::string_view texte, std::size_t longueur) {
    if (texte.size() != longueur) return false;
    for (const char c : texte) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// The wait still due by this address or this account (the longer one); 0 when the attempt may be checked.
std::int64_t attenteConnexion(const EtatServeurWifi& etat, std::string_view adresse, std::string_view compteId,
                              std::int64_t maintenant) {
    const std::int64_t parAdresse = etat.connexionsParAdresse.attenteRestante(adresse, maintenant);
    const std::int64_t parCompte = etat.connexionsParCompte.attenteRestante(compteId, maintenant);
    return parAdresse > parCompte ? parAdresse : parCompte;
}

}  // namespace

ReponseHttp apiConnexion(EtatServeurWifi& etat, const Json& corps, const ContexteApi& contexte, std::int64_t maintenant,
                         std::string_view adresse) {
    // A guesser is stopped before anything is looked at, so a refused attempt tells nothing, even with
    // the right secret.
    if (const auto attente = attenteConnexion(etat, adresse, {}, maintenant); attente > 0) {
        return refusJson(429, messageAttente(kTropDEchecs, attente));
    }
    const auto index = indexCompteParIdentifiant(etat.comptes, minuscules(rogner(texteDe(corps, "identifiant"))));
    if (!index) {
        etat.connexionsParAdresse.noterEchec(adresse, maintenant);
        return refusJson(401, "Identifiant introuvable sur l'appareil maître.");
    }
    Json& compte = etat.comptes[*index];
    const std::string compteId = texteDe(compte, "id");
    if (const auto attente = attenteConnexion(etat, adresse, compteId, maintenant); attente > 0) {
        return refusJson(429, messageAttente(kTropDEchecs, attente));
    }
    if (!compteActif(compte)) return refusJson(403, "Ce compte collaborateur a été révoqué par le Propriétaire.");
    const auto echec = [&](std::string_view message) {
        etat.connexionsParAdresse.noterEchec(adresse, maintenant);
        etat.connexionsParCompte.noterEchec(compteId, maintenant);
        return refusJson(401, message);
    };
    if (!hashConcorde(texteDe(corps, "pin_hash_hex"), texteDe(compte, "pin_hash_hex"))) {
        return echec("Code PIN incorrect.");
    }
    if (aMotDePasse(compte) &&
        !hashConcorde(texteDe(corps, "mot_de_passe_hash_hex"), texteDe(compte, "mot_de_passe_hash_hex"))) {
        return echec("Mot de passe incorrect.");
    }
    etat.connexionsParAdresse.oublier(adresse);
    etat.connexionsParCompte.oublier(compteId);

    if (estVrai(compte, "premier_acces")) {
        const std::string sel = texteDe(corps, "nouveau_sel_hex");
        const std::string pin = texteDe(corps, "nouveau_pin_hash_hex");
        const std::string motDePasse = texteDe(corps, "nouveau_mdp_hash_hex");
        if (sel.empty() || pin.empty() || motDePasse.empty()) {
            return refusJson(400,
                             "Premier accès : vous devez définir votre nouveau mot de passe personnel (6+ caractères) "
                             "et votre nouveau PIN à 6 chiffres.");
        }
        // Stored as given, these become the account's credentials: anything but a real salt and real
        // hashes would leave an account that signs in with whatever was sent.
        if (!hexadecimalMinuscule(sel, kLongueurSelHex) || !hexadecimalMinuscule(pin, kLongueurHashHex) ||
            !hexadecimalMinuscule(motDePasse, kLongueurHashHex)) {
            return refusJson(400,
                             "Premier accès : les nouveaux identifiants reçus ne sont pas au format attendu. "
                             "Rechargez la page et recommencez.");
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
    ajouterSession(etat,
                   nouvelleSession(compte, jeton,
                                   (appareil != nullptr && appareil->is_string()) ? appareil->get<std::string>()
                                                                                  : "Appareil collaborateur",
                                   maintenant),
                   maintenant);
    etat.fichierEtatAEcrire = true;
    return repondreJson(200, {
                                 {"ok", true},
                                 {"token", jeton},
                                 {"compte", comptePublic(compte)},
                                 {"structure", etat.structure},
                                 {"revision", etat.revision},
                             });
}

ReponseHttp apiDeconnexion(EtatServeurWifi& etat, std::string_view jeton) {
    // Only a logout that ended a session changes the file: anyone may send this request, as often as
    // they like.
    if (!jeton.empty() && revoquerSessionsParEmpreinte(etat, empreinteJeton(jeton))) etat.fichierEtatAEcrire = true;
    return repondreJson(200, {{"ok", true}});
}

}  // namespace velmor::lan
