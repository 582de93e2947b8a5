/*
 * Moves the server's sessions, accepted operation ids and revision between memory and a
 * per-package JSON file. Saving goes through `copierEtatWifi`, which clears the dirty flag and
 * numbers the copy under the lock; `ecrireCopieEtatWifi` then writes it outside the lock. Loading
 * parses the file and merges only fields of the right type. Sessions are filtered by the same rule
 * when saving and when loading.
 */
#include "lan/etat/fichier_etat_wifi.hpp"

#include "erreurs/journal_diagnostic.hpp"
#include "fichiers/dossiers_utilisateur.hpp"
#include "fichiers/nettoyer_nom.hpp"
#include "lan/etat/sessions.hpp"
#include "lan/outils/json_champs.hpp"
#include "lan/systeme/systeme.hpp"

namespace velmor::lan {

std::filesystem::path cheminEtatWifi(const EtatServeurWifi& etat) {
    return velmor::dossierDonneesLocales() / "VELMOR" / velmor::nettoyerNom(etat.identifiant_paquet, "com.velmor.app") /
           "wifi_state.json";
}

namespace {

// What loading keeps of a session: an object neither revoked nor past its 24 hours.
bool sessionAGarder(const Json& session, std::int64_t maintenant) {
    // The expiry must be present as a positive integer before `expirationMs` is consulted, so a
    // session without one is dropped.
    return session.is_object() && !estVrai(session, "revoquee") && entierPositifDe(session, "expire_le_ms") &&
           expirationMs(session) > maintenant;
}

}  // namespace

std::string contenuEtatWifi(const EtatServeurWifi& etat, std::int64_t maintenant) {
    Json sessions = Json::array();
    if (etat.sessions.is_array()) {
        for (const Json& session : etat.sessions) {
            if (sessionAGarder(session, maintenant)) sessions.push_back(session);
        }
    }
    return jsonCompact({
        {"sessions", sessions},
        {"applied_op_uuids", etat.applied_op_uuids.json()},
        {"revision", etat.revision},
    });
}

void fusionnerEtatWifi(EtatServeurWifi& etat, std::string_view texte, std::int64_t maintenant) {
    const auto lu = analyserJson(texte);
    // Unparseable text or a root that is not an object leaves the state untouched.
    if (!lu || !lu->is_object()) return;
    if (const Json* sessions = champ(*lu, "sessions"); sessions != nullptr && sessions->is_array()) {
        Json gardees = Json::array();
        for (const Json& session : *sessions) {
            if (sessionAGarder(session, maintenant)) gardees.push_back(session);
        }
        etat.sessions = std::move(gardees);
    }
    if (const Json* ids = champ(*lu, "applied_op_uuids"); ids != nullptr && ids->is_array()) {
        etat.applied_op_uuids.remplacer(*ids);
    }
    // The revision only moves up: a file behind memory leaves it as it is, and a value above
    // `kRevisionMaxLue` is ignored.
    if (const auto revision = entierPositifDe(*lu, "revision");
        revision && *revision > etat.revision && *revision <= kRevisionMaxLue) {
        etat.revision = *revision;
    }
}

void chargerEtatWifi(EtatServeurWifi& etat, std::int64_t maintenant) {
    if (const auto texte = systeme::lireFichier(cheminEtatWifi(etat))) fusionnerEtatWifi(etat, *texte, maintenant);
}

CopieEtatWifi copierEtatWifi(EtatServeurWifi& etat, std::int64_t maintenant) {
    etat.fichierEtatAEcrire = false;
    // The flag is cleared and the generation pre-incremented in one locked step, so each later
    // copy carries a higher number for `EcritureOrdonnee`.
    return {cheminEtatWifi(etat), contenuEtatWifi(etat, maintenant), ++etat.generationFichierEtat};
}

void ecrireCopieEtatWifi(const CopieEtatWifi& copie) {
    // Nobody is shown this failure: the server keeps working from memory, and the sessions simply will
    // not survive a restart. Whoever wonders why finds it on standard error.
    if (const auto erreur = systeme::ecrireFichierPrive(copie.chemin, copie.contenu)) {
        noterDiagnostic("fichier d'état", copie.chemin.string() + " : " + erreur.message());
    }
}

void enregistrerEtatWifi(EtatServeurWifi& etat, std::int64_t maintenant) {
    // Writes directly, without going through `EcritureOrdonnee`'s generation check.
    ecrireCopieEtatWifi(copierEtatWifi(etat, maintenant));
}

}  // namespace velmor::lan
