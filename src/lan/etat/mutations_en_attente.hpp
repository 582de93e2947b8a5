#pragma once
// The changes accepted from collaborators and not yet pulled by the owner's interface, kept on disk
// beside the state file. A change is written here before its 200 leaves, so a host that stops (quit,
// crash, power cut) before the pull finds it again at the next start instead of having answered 200 for
// a change it lost; its operation id stays "applied" only because the change is still here.
//
// The file is a journal: one compact JSON mutation record per line, each line appended (and forced to
// the disk) as its change is accepted, so accepting a change costs the same with 20,000 waiting as with
// none. It is rewritten whole only when the pull empties it, at a start, and after a failed append.

#include <filesystem>
#include <string>
#include <string_view>

#include "lan/etat_serveur_wifi.hpp"
#include "lan/outils/json_champs.hpp"

namespace velmor::lan {

// <local application data>/VELMOR/<identifiant_paquet cleaned>/wifi_mutations_en_attente.jsonl, beside
// the state file.
std::filesystem::path cheminMutationsEnAttente(const EtatServeurWifi& etat);

// One line of the file: the compact JSON of `mutation` and a line break.
std::string ligneMutation(const Json& mutation);

// The whole file for these mutation records, oldest first.
std::string contenuMutationsEnAttente(const Json& mutations);

// Replaces the file with `mutations` (the host's atomic write, private to the user). False on failure,
// which is noted on standard error.
bool enregistrerMutationsEnAttente(EtatServeurWifi& etat, const Json& mutations);

// Adds the line of one accepted change (`ligneMutation`) after those of `etat.mutations`, on the disk
// when it returns true. After a failed append the next call rewrites the whole file instead, so a torn
// line never stays before an accepted one.
bool ajouterMutationEnAttente(EtatServeurWifi& etat, const std::string& ligne);

// Takes the file's changes when none are pending in memory (a fresh start; within one run memory already
// holds what the file does): each complete line holding a mutation record with a text `op_uuid`, oldest
// first. Their operation ids count as applied again, they are replayed on the served tables and the
// revision grows by one. Lines that are not JSON, a last line without its line break (cut by a crash),
// and records without an `op_uuid` are ignored. True when changes were taken.
bool fusionnerMutationsEnAttente(EtatServeurWifi& etat, std::string_view texte);

// Loads the file when there is one (silently nothing otherwise), then rewrites it with what was kept.
void chargerMutationsEnAttente(EtatServeurWifi& etat);

// Counts `mutations` as the pending list: their ids, their bytes. Runs after `mutations` is replaced.
void recompterMutationsEnAttente(EtatServeurWifi& etat);

}  // namespace velmor::lan
