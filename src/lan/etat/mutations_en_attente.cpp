/*
 * Keeps `etat.mutations` on disk as one compact JSON line per pending change, in a file beside the
 * state file. Accepted changes are appended line by line. `journalARecrire` marks that the file
 * may not match memory, and while it is set the next append rewrites the whole list plus the new
 * line. At start-up, `chargerMutationsEnAttente` parses the file through
 * `fusionnerMutationsEnAttente`, which replays the changes and recounts pending ids and bytes,
 * then rewrites the file from memory.
 */
#include "lan/etat/mutations_en_attente.hpp"

#include "erreurs/journal_diagnostic.hpp"
#include "lan/etat/fichier_etat_wifi.hpp"
#include "lan/etat/snapshot_wifi.hpp"
#include "lan/systeme/ajout_fichier.hpp"
#include "lan/systeme/systeme.hpp"

namespace velmor::lan {

std::filesystem::path cheminMutationsEnAttente(const EtatServeurWifi& etat) {
    // Only the file name differs from the state file's path.
    return cheminEtatWifi(etat).replace_filename("wifi_mutations_en_attente.jsonl");
}

std::string ligneMutation(const Json& mutation) { return jsonCompact(mutation) + "\n"; }

std::string contenuMutationsEnAttente(const Json& mutations) {
    std::string contenu;
    // A non-array gives empty content, so saving it writes an empty file.
    if (!mutations.is_array()) return contenu;
    for (const Json& mutation : mutations) contenu += ligneMutation(mutation);
    return contenu;
}

bool enregistrerMutationsEnAttente(EtatServeurWifi& etat, const Json& mutations) {
    const auto chemin = cheminMutationsEnAttente(etat);
    if (const auto erreur = systeme::ecrireFichierPrive(chemin, contenuMutationsEnAttente(mutations))) {
        noterDiagnostic("changements en attente", chemin.string() + " : " + erreur.message());
        // After a failed write the file's content is unknown, so the next append must rewrite it
        // whole.
        etat.journalARecrire = true;
        return false;
    }
    etat.journalARecrire = false;
    return true;
}

bool ajouterMutationEnAttente(EtatServeurWifi& etat, const std::string& ligne) {
    if (etat.journalARecrire) {
        const auto chemin = cheminMutationsEnAttente(etat);
        // The new line goes after the lines of `etat.mutations` as they stand at this call.
        if (const auto erreur =
                systeme::ecrireFichierPrive(chemin, contenuMutationsEnAttente(etat.mutations) + ligne)) {
            noterDiagnostic("changements en attente", chemin.string() + " : " + erreur.message());
            // The flag stays set, so the next call tries the full rewrite again.
            return false;
        }
        etat.journalARecrire = false;
        return true;
    }
    const auto chemin = cheminMutationsEnAttente(etat);
    if (const auto erreur = systeme::ajouterAuFichierPrive(chemin, ligne)) {
        noterDiagnostic("changements en attente", chemin.string() + " : " + erreur.message());
        // A failed append may have left a partial line. The flag makes the next call replace the
        // file instead of appending behind that line.
        etat.journalARecrire = true;
        return false;
    }
    return true;
}

void recompterMutationsEnAttente(EtatServeurWifi& etat) {
    etat.operationsEnAttente.clear();
    etat.octetsEnAttente = 0;
    if (!etat.mutations.is_array()) return;
    for (const Json& mutation : etat.mutations) {
        // Bytes are counted per compact line, line break included, which is what the file holds.
        etat.operationsEnAttente.insert(texteDe(mutation, "op_uuid"));
        etat.octetsEnAttente += ligneMutation(mutation).size();
    }
}

bool fusionnerMutationsEnAttente(EtatServeurWifi& etat, std::string_view texte) {
    // Pending changes already in memory win, and the file's content is ignored.
    if (etat.mutations.is_array() && !etat.mutations.empty()) return false;
    Json gardees = Json::array();
    // Only text ended by a line break is taken. With "A\nB", A is kept, and B (a line cut short)
    // is left in `texte` and dropped.
    for (std::size_t fin; (fin = texte.find('\n')) != std::string_view::npos; texte.remove_prefix(fin + 1)) {
        auto mutation = analyserJson(texte.substr(0, fin));
        if (!mutation || texteDe(*mutation, "op_uuid").empty()) continue;
        gardees.push_back(std::move(*mutation));
    }
    if (gardees.empty()) return false;
    // Ids are marked applied again before the replay onto the served tables.
    for (const Json& mutation : gardees) etat.applied_op_uuids.ajouter(texteDe(mutation, "op_uuid"));
    rejouerMutations(etat.tables, etat.indexFiches, gardees);
    etat.mutations = std::move(gardees);
    recompterMutationsEnAttente(etat);
    // Reloaded bytes also count as received. The revision grows by one, whatever the number of
    // changes taken.
    etat.octetsRecus += etat.octetsEnAttente;
    etat.revision += 1;
    return true;
}

void chargerMutationsEnAttente(EtatServeurWifi& etat) {
    const auto texte = systeme::lireFichier(cheminMutationsEnAttente(etat));
    if (!texte || texte->empty()) return;
    // The result is ignored: the file is rewritten from whatever memory holds, so a file of
    // unusable lines becomes empty.
    fusionnerMutationsEnAttente(etat, *texte);
    // Rewritten from memory: a line cut by a crash must not stay in front of the next append.
    enregistrerMutationsEnAttente(etat, etat.mutations);
}

}  // namespace velmor::lan
