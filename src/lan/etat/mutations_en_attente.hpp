#pragma once
// The changes accepted from collaborators and not yet pulled by the owner's interface, kept on disk
// beside the state file. A change is written here before its 200 leaves, so a host that stops (quit,
// crash, power cut) before the pull finds it again at the next start instead of having answered 200 for
// a change it lost; its operation id stays "applied" only because the change is still here.

#include <filesystem>
#include <string>
#include <string_view>

#include "lan/etat_serveur_wifi.hpp"
#include "lan/outils/json_champs.hpp"

namespace velmor::lan {

// <local application data>/VELMOR/<identifiant_paquet cleaned>/wifi_mutations_en_attente.json, beside
// the state file.
std::filesystem::path cheminMutationsEnAttente(const EtatServeurWifi& etat);

// The file's content: one compact JSON object whose `mutations` is the list of mutation records.
std::string contenuMutationsEnAttente(const Json& mutations);

// Replaces the file with `mutations` (the host's atomic write, private to the user). False on failure,
// which is noted on standard error.
bool enregistrerMutationsEnAttente(const EtatServeurWifi& etat, const Json& mutations);

// Takes the file's changes when none are pending in memory (a fresh start; within one run memory already
// holds what the file does): each mutation record with a text `op_uuid`, oldest first. Their operation
// ids count as applied again, they are replayed on the served tables and the revision grows by one.
// Text that is not JSON, and records without an `op_uuid`, are ignored.
void fusionnerMutationsEnAttente(EtatServeurWifi& etat, std::string_view texte);

// Loads the file when there is one (silently nothing otherwise).
void chargerMutationsEnAttente(EtatServeurWifi& etat);

}  // namespace velmor::lan
