// Merging the owner's snapshot, and the pull record.

#include <gtest/gtest.h>

#include "aide/etat_test.hpp"
#include "lan/etat/releves_wifi.hpp"
#include "lan/etat/snapshot_wifi.hpp"

namespace velmor::lan {
namespace {

using test::kT0;

// Builds a snapshot holding every key that appliquerSnapshot is tested on, each with the expected
// type. The accounts are copied from base, so applying this snapshot leaves them as they were.
Json snapshotComplet(const EtatServeurWifi& base) {
    return {
        {"app_nom", "VELMOR Studio CM Pro"},
        {"app_version", "1.0.1"},
        {"identifiant_paquet", "com.velmor.studio_cm"},
        {"structure", {{"nomOrganisme", "Agence"}}},
        {"comptes", base.comptes},
        {"invitations", Json::array({{{"code", "111111"}, {"statut", "active"}}})},
        {"tables",
         {{"contrats_social_media", Json::array({{{"id", "a"}, {"v", 1}}, {{"id", "b"}, {"v", 1}}})},
          {"caisse_studio_cm", Json::array()}}},
        {"tombstones", Json::array({{{"table", "caisse_studio_cm"}, {"id", "z"}}})},
    };
}

TEST(AppliquerSnapshot, PrendChaqueCleDuBonType) {
    EtatServeurWifi etat = test::etatAvecComptes();
    appliquerSnapshot(etat, snapshotComplet(etat));
    EXPECT_EQ(etat.app_nom, "VELMOR Studio CM Pro");
    EXPECT_EQ(etat.app_version, "1.0.1");
    EXPECT_EQ(etat.identifiant_paquet, "com.velmor.studio_cm");
    EXPECT_EQ(etat.structure["nomOrganisme"], "Agence");
    EXPECT_EQ(etat.invitations.size(), 1u);
    EXPECT_EQ(etat.tables["contrats_social_media"].size(), 2u);
    EXPECT_EQ(etat.tombstones.size(), 1u);
    // Each application adds one to the revision, which gives 2 here after the single call.
    EXPECT_EQ(etat.revision, 2u);

    // Keys of the wrong type change nothing, but the revision still moves.
    const Json faux = {{"app_nom", 3},           {"structure", "x"},        {"comptes", {{"a", 1}}},
                       {"invitations", nullptr}, {"tables", Json::array()}, {"tombstones", {{"a", 1}}}};
    // A full copy taken before the call, so each field can be compared afterwards.
    const EtatServeurWifi avant = etat;
    // Here comptes and tombstones are objects instead of arrays, tables is an array instead of an
    // object, invitations is null and structure is a string. Each key is therefore rejected on its
    // own.
    appliquerSnapshot(etat, faux);
    EXPECT_EQ(etat.app_nom, avant.app_nom);
    EXPECT_EQ(etat.structure, avant.structure);
    EXPECT_EQ(etat.comptes, avant.comptes);
    EXPECT_EQ(etat.invitations, avant.invitations);
    EXPECT_EQ(etat.tables, avant.tables);
    EXPECT_EQ(etat.tombstones, avant.tombstones);
    EXPECT_EQ(etat.revision, 3u);
    // Even a snapshot that is not an object at all raises the revision, from 3 to 4.
    appliquerSnapshot(etat, "pas un objet");
    EXPECT_EQ(etat.revision, 4u);
}

TEST(AppliquerSnapshot, CompteDesactiveRevoqueToutesSesSessions) {
    EtatServeurWifi etat = test::etatAvecComptes();
    test::ouvrirSession(etat, "oscar", "j1");
    test::ouvrirSession(etat, "oscar", "j2");
    test::ouvrirSession(etat, "gina", "j3");
    Json snapshot = snapshotComplet(etat);
    // Once oscar is deactivated in the snapshot, both of his sessions are revoked, while gina's
    // session, the third, stays valid.
    snapshot["comptes"][2]["actif"] = false;  // oscar
    appliquerSnapshot(etat, snapshot);
    EXPECT_EQ(etat.sessions[0]["revoquee"], true);
    EXPECT_EQ(etat.sessions[1]["revoquee"], true);
    EXPECT_EQ(etat.sessions[2]["revoquee"], false);

    // Removing gina's entry at index 1 revokes her session just as deactivation would. Oscar moves
    // to index 1 and is still inactive.
    snapshot["comptes"].erase(1);  // gina removed
    appliquerSnapshot(etat, snapshot);
    EXPECT_EQ(etat.sessions[2]["revoquee"], true);
}

TEST(AppliquerSnapshot, ComptesEtInvitationsChangesParLeServeurGardesJusquAuTirage) {
    EtatServeurWifi etat = test::etatAvecComptes();
    etat.comptes[2]["pin_hash_hex"] = test::hash('n');  // a first access replaced oscar's credentials
    // The flag marks the account list as changed on the server since the last pull. While it is
    // set, a snapshot does not replace that list.
    etat.comptes_modifies = true;
    etat.invitations = Json::array({{{"code", "111111"}, {"statut", "consommee"}}});
    etat.invitations_modifiees = true;

    Json ancien = snapshotComplet(test::etatAvecComptes());
    // An older snapshot, with the original credentials and an active invitation, is applied, yet
    // both server-side changes survive.
    appliquerSnapshot(etat, ancien);
    EXPECT_EQ(etat.comptes[2]["pin_hash_hex"], test::hash('n'));
    EXPECT_EQ(etat.invitations[0]["statut"], "consommee");

    // The pull returns the changed lists in comptes_maj and invitations_maj and clears both flags.
    const Json releve = tirerMutations(etat, kT0);
    EXPECT_EQ(releve["comptes_maj"][2]["pin_hash_hex"], test::hash('n'));
    EXPECT_EQ(releve["invitations_maj"][0]["statut"], "consommee");
    EXPECT_FALSE(etat.comptes_modifies);
    EXPECT_FALSE(etat.invitations_modifiees);

    appliquerSnapshot(etat, ancien);  // after the pull, the owner's lists win again
    // With the flags cleared, the snapshot's original hash, test::hash('p'), replaces the
    // server's.
    EXPECT_EQ(etat.comptes[2]["pin_hash_hex"], test::hash('p'));
    EXPECT_EQ(etat.invitations[0]["statut"], "active");
}

TEST(AppliquerSnapshot, RejoueLesChangementsPasEncoreTires) {
    EtatServeurWifi etat = test::etatAvecComptes();
    // Pending changes not yet pulled by the owner. The snapshot is applied first, then these are
    // replayed over it in order.
    etat.mutations = Json::array({
        {{"type", "upsert"}, {"table", "contrats_social_media"}, {"record", {{"id", "a"}, {"v", 2}}}},
        {{"type", "upsert"}, {"table", "campagnes_ads_cm"}, {"record", {{"id", "n"}, {"v", 1}}}},
        {{"type", "delete"}, {"table", "contrats_social_media"}, {"id", "b"}},
        {{"type", "upsert"}, {"table", ""}, {"record", {{"id", "x"}}}},
        {{"type", "upsert"}, {"table", "caisse_studio_cm"}, {"record", {{"id", "c"}}}},
    });
    Json snapshot = snapshotComplet(etat);
    // A table that is not a list cannot take a replayed record, so it keeps the snapshot's value
    // unchanged.
    snapshot["tables"]["caisse_studio_cm"] = "pas une liste";
    appliquerSnapshot(etat, snapshot);
    // Record a takes v 2 from the upsert and record b is removed by the delete, leaving one
    // record.
    EXPECT_EQ(etat.tables["contrats_social_media"], Json::array({{{"id", "a"}, {"v", 2}}}));
    // An upsert into a table absent from the snapshot creates that table.
    EXPECT_EQ(etat.tables["campagnes_ads_cm"], Json::array({{{"id", "n"}, {"v", 1}}}));
    EXPECT_EQ(etat.tables["caisse_studio_cm"], "pas une liste");
    // A change with an empty table name is dropped without creating a table.
    EXPECT_FALSE(etat.tables.contains(""));
    EXPECT_EQ(etat.mutations.size(), 5u);  // still waiting for the owner's pull
}

TEST(TirerMutations, VideLaFileEtRendLeReleve) {
    EtatServeurWifi etat = test::etatAvecComptes();
    test::ouvrirSession(etat, "oscar", "j1");
    etat.mutations = Json::array({{{"op_uuid", "o1"}}, {{"op_uuid", "o2"}}});
    etat.revision = 9;
    const Json releve = tirerMutations(etat, kT0);
    EXPECT_EQ(releve["mutations"], Json::array({{{"op_uuid", "o1"}}, {{"op_uuid", "o2"}}}));
    // With neither flag set, the account and invitation lists in the pull are null rather than
    // copies.
    EXPECT_TRUE(releve["comptes_maj"].is_null());
    EXPECT_TRUE(releve["invitations_maj"].is_null());
    // The pull also carries the open sessions, here oscar's one, and echoes the current revision.
    EXPECT_EQ(releve["sessions"].size(), 1u);
    EXPECT_EQ(releve["revision"], 9);
    EXPECT_TRUE(etat.mutations.empty());
    // A second pull right after the first finds an empty queue.
    EXPECT_TRUE(tirerMutations(etat, kT0)["mutations"].empty());
}

TEST(EtatServeur, AvantToutDemarrage) {
    // A default-constructed state is reported as stopped: loopback address, port 47820, revision
    // 1, empty lists and no base URL.
    const Json e = etatServeur(EtatServeurWifi{}, false, kT0);
    EXPECT_EQ(e, Json({{"actif", false},
                       {"ip", "127.0.0.1"},
                       {"port", 47820},
                       {"url_base", ""},
                       {"sessions", Json::array()},
                       {"revision", 1},
                       {"invitations_annulees_pour_essais", 0},
                       {"essais_retenus", Json::array()}}));
    EtatServeurWifi etat;
    etat.ip = "192.168.1.20";
    etat.port = 47821;
    // Once the server is running, the base URL is built from the state's address and port.
    EXPECT_EQ(etatServeur(etat, true, kT0)["url_base"], "http://192.168.1.20:47821");
}

}  // namespace
}  // namespace velmor::lan
