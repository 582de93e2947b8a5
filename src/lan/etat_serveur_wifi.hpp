#pragma once
// Shared state of the LAN server: what the owner published, the collaborators' sessions and the
// changes waiting for the owner's interface. Lives for the whole run, behind RuntimeWifi's lock.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "lan/etat/essais_echoues.hpp"
#include "lan/etat/index_fiches.hpp"
#include "lan/etat/index_tombstones.hpp"
#include "lan/etat/operations_appliquees.hpp"

namespace velmor::lan {

struct EtatServeurWifi {
    // Identity given by the last published snapshot; `identifiant_paquet` also names the state file's
    // folder.
    std::string app_nom = "VELMOR";
    std::string app_version = "1.2.0";
    std::string identifiant_paquet = "com.velmor.app";
    // The organisation profile as published.
    nlohmann::json structure = nlohmann::json::object();
    // Account records as published (hashes included), possibly changed by a first access.
    nlohmann::json comptes = nlohmann::json::array();
    // Invitations as published, possibly with statuses changed by joins and sign-ins.
    nlohmann::json invitations = nlohmann::json::array();
    // Deletion records as published, plus those of collaborators' deletions.
    nlohmann::json tombstones = nlohmann::json::array();
    // Every session issued and not yet dropped (session objects; `token` is the token's fingerprint).
    nlohmann::json sessions = nlohmann::json::array();
    // Accepted changes not yet pulled by the owner's interface, oldest first.
    nlohmann::json mutations = nlohmann::json::array();
    // Operation ids of accepted changes, oldest first (at most 1000 after each accepted upsert).
    OperationsAppliquees applied_op_uuids;
    // Module table name -> list of records, with collaborators' changes applied.
    nlohmann::json tables = nlohmann::json::object();

    // Where each record of `tables` and each pair of `tombstones` sits, so that a change costs the same
    // whatever the size of the tables (kept in step by every change, forgotten when a snapshot replaces
    // them).
    IndexFiches indexFiches;
    IndexTombstones indexTombstones;
    // Operation ids of `mutations`: a change still waiting for the pull stays known as applied even once
    // the list of ids above has been cut to its most recent entries.
    std::unordered_set<std::string> operationsEnAttente;
    // Bytes (as stored in the pending changes' file) of `mutations`, and of the changes collaborators
    // made to the shared data since the owner last published them (pending ones included). Bounded, so
    // that a collaborator cannot fill the memory between two publications.
    std::size_t octetsEnAttente = 0;
    std::size_t octetsRecus = 0;
    // The last append to the pending changes' file failed: the next one rewrites the whole file.
    bool journalARecrire = false;

    // A handler changed what the state file holds; the file is written once the lock is released, from a
    // copy numbered by `generationFichierEtat` so that an older copy never replaces a newer one.
    bool fichierEtatAEcrire = false;
    std::uint64_t generationFichierEtat = 0;
    // Address and port announced by the last start.
    std::string ip = "127.0.0.1";
    int port = 47820;
    // Grows at every merged snapshot and every accepted change; never goes down.
    std::uint64_t revision = 1;
    // Random, drawn by the first snapshot answer of this state's life. With `revision` it labels the shared
    // data a collaborator holds: a revision read back from the state file after a restart may come again
    // with other data, the label then differs all the same.
    std::string instanceDonnees;
    // The server changed `comptes` / `invitations` since the last pull: snapshots leave them alone.
    bool comptes_modifies = false;
    bool invitations_modifiees = false;

    // Failed sign-ins by account id and by client address, and wrong invitation codes by client address.
    // Kept in memory only: a restart of the program is no faster than the waits themselves.
    EssaisEchoues connexionsParCompte;
    EssaisEchoues connexionsParAdresse;
    EssaisEchoues codesParAdresse;
    // Wrong invitation codes received while each live invitation (by its code) was live; at
    // kCodesFauxMaxParInvitation the invitation is cancelled.
    std::map<std::string, int> codesFauxPendantInvitation;
    // Invitations cancelled that way since the start of the program, shown on the owner's team screen.
    std::uint64_t invitationsAnnuleesPourEssais = 0;

    // `structure`, `tables` and `tombstones` as JSON text for the snapshot answers, built once per
    // revision: every change to them (a merged snapshot, an accepted change) raises the revision.
    std::shared_ptr<const std::string> donneesPartageesJson;
    std::uint64_t revisionDonneesPartagees = 0;
};

}  // namespace velmor::lan
