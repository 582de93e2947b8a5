#include "lan/commandes_wifi.hpp"

#include <mutex>

#include "lan/etat/fichier_etat_wifi.hpp"
#include "lan/etat/horloge.hpp"
#include "lan/etat/jetons.hpp"
#include "lan/etat/mutations_en_attente.hpp"
#include "lan/etat/releves_wifi.hpp"
#include "lan/etat/sessions.hpp"
#include "lan/etat/snapshot_wifi.hpp"
#include "lan/transport/serveur_wifi.hpp"

namespace velmor::lan {

ResultatCommande demarrer_serveur_wifi(const RuntimeWifiPartage& runtime, const assets::TableAssets& assets,
                                       std::int64_t port, const std::string& snapshotJson) {
    return demarrerServeurWifi(runtime, assets, port, snapshotJson);
}

ResultatCommande arreter_serveur_wifi(RuntimeWifi& runtime) {
    // The accept loop sees the flag within one turn and closes the listener; the state stays as it is.
    runtime.actif.store(false);
    return ResultatCommande::rien();
}

ResultatCommande etat_serveur_wifi(RuntimeWifi& runtime) {
    std::lock_guard verrou(runtime.verrou);
    return ResultatCommande::texte(jsonCompact(etatServeur(runtime.etat, runtime.actif.load(), maintenantMs())));
}

ResultatCommande maj_snapshot_wifi(RuntimeWifi& runtime, const std::string& snapshotJson) {
    std::string erreur;
    auto snapshot = lireSnapshot(snapshotJson, erreur);
    if (!snapshot) return ResultatCommande::echec("Snapshot JSON invalide : " + erreur);
    std::lock_guard verrou(runtime.verrou);
    appliquerSnapshot(runtime.etat, std::move(*snapshot));
    return ResultatCommande::texte(jsonCompact({{"ok", true}, {"revision", runtime.etat.revision}}));
}

ResultatCommande tirer_mutations_wifi(RuntimeWifi& runtime) {
    std::lock_guard verrou(runtime.verrou);
    const bool enAttente = runtime.etat.mutations.is_array() && !runtime.etat.mutations.empty();
    const Json releve = tirerMutations(runtime.etat, maintenantMs());
    // Pulled changes leave the file too, or a restart would hand them over a second time. A failed write
    // is only noted: the next accepted change rewrites the file from memory anyway.
    if (enAttente) enregistrerMutationsEnAttente(runtime.etat, Json::array());
    return ResultatCommande::texte(jsonCompact(releve));
}

ResultatCommande revoquer_session_wifi(RuntimeWifi& runtime, const std::string& token) {
    // Nothing to write when nothing was revoked.
    if (token.empty()) return ResultatCommande::rien();
    CopieEtatWifi copie;
    {
        std::lock_guard verrou(runtime.verrou);
        // The owner's screen names a session by the `token` it received, which is the token's
        // fingerprint; the token itself is accepted as well.
        const bool parEmpreinte = revoquerSessionsParEmpreinte(runtime.etat, token);
        const bool parJeton = revoquerSessionsParEmpreinte(runtime.etat, empreinteJeton(token));
        if (!parEmpreinte && !parJeton) return ResultatCommande::rien();
        copie = copierEtatWifi(runtime.etat, maintenantMs());
    }
    runtime.ecritureEtat.ecrire(copie.generation, [&] { ecrireCopieEtatWifi(copie); });
    return ResultatCommande::rien();
}

}  // namespace velmor::lan
