// Changes sent by collaborators: role rules, idempotence, version conflicts, tombstones and the
// operation ids kept.

#include "aide/api_test.hpp"
#include "lan/etat/snapshot_wifi.hpp"

namespace velmor::lan {
namespace {

using test::attendreRefus;
using test::kT0;

// Name of the one module table seeded in SetUp; most tests write to it, and a tombstone for its
// record r5 sits beside one for another table so that tombstone removal can be told apart per
// table.
constexpr const char* kTable = "contrats_social_media";

class Mutation : public test::ApiTest {
protected:
    // Opens a session with token "j-" plus the name for each of the six users, then seeds record
    // r5 at stored version 5 and two tombstones for r5. The tests below show lucie, ursule and sam
    // as readers, oscar as someone who may upsert but not delete, and gina and Proprietaire as
    // able to write. The revision starts at 1.
    void SetUp() override {
        for (const char* qui : {"gina", "oscar", "lucie", "ursule", "sam", "Proprietaire"}) {
            test::ouvrirSession(etat(), qui, std::string("j-") + qui);
        }
        etat().tables[kTable] = Json::array({
            {{"id", "r5"},
             {"nom_client", "Ancien"},
             {"version_enregistrement", 5},
             {"cree_le", "2026-01-02T03:04:05.006Z"},
             {"est_formation", false}},
        });
        etat().tombstones =
            Json::array({{{"table", kTable}, {"id", "r5"}}, {{"table", "caisse_studio_cm"}, {"id", "r5"}}});
    }

    // Posts the body with the token "j-" plus the name, so a name without a session in SetUp, such
    // as "inconnu", sends a token the server does not know.
    test::Reponse muter(const std::string& qui, const Json& corps) {
        return poster("/api/wifi/mutate", corps, "j-" + qui);
    }

    // Builds a complete upsert body; the top-level cree_le is only filler, since the stored
    // creation time is set by the server.
    Json upsert(const std::string& op, const Json& fiche) {
        return {{"op_uuid", op}, {"type", "upsert"}, {"table", kTable}, {"record", fiche}, {"cree_le", "x"}};
    }

    // Returns the first record with this id from the shared table; a missing id throws logic_error
    // carrying the id, which fails the calling test.
    const Json& fiche(const std::string& id) {
        for (const Json& f : etat().tables[kTable]) {
            if (f["id"] == id) return f;
        }
        throw std::logic_error(id);
    }
};

TEST_F(Mutation, RolesVerifiesAvantLeCorps) {
    // A reader is refused before any look at the body: even an empty one.
    for (const char* lecteur : {"lucie", "ursule", "sam"}) {
        // A raw empty body with a reader's token still gets 403, not 400, so the role is checked
        // before any parsing.
        attendreRefus(appeler("POST", "/api/wifi/mutate", "", std::string("j-") + lecteur), 403,
                      "Rôle Lecteur : accès strictement en lecture seule.");
        attendreRefus(muter(lecteur, upsert("o1", {{"id", "n"}})), 403,
                      "Rôle Lecteur : accès strictement en lecture seule.");
    }
    // This delete has no op_uuid or table, yet the operator gets 403 rather than 400: for
    // deletions the role check comes before the completeness checks.
    attendreRefus(muter("oscar", {{"type", "delete"}}), 403,
                  "Rôle Opérateur : suppression réservée au Gestionnaire ou au Propriétaire.");
    EXPECT_EQ(muter("oscar", upsert("o1", {{"id", "n"}})).code, 200);
    EXPECT_EQ(muter("gina", {{"op_uuid", "o2"}, {"type", "delete"}, {"table", kTable}, {"id", "n"}}).code, 200);
    EXPECT_EQ(muter("Proprietaire", upsert("o3", {{"id", "n"}})).code, 200);
    // No session was opened for "inconnu", so its token is unknown and the answer is 401.
    attendreRefus(muter("inconnu", upsert("o4", {{"id", "n"}})), 401, "Session inconnue ou expirée.");
}

TEST_F(Mutation, CorpsIncomplets) {
    const std::string incomplet = "Paramètres de mutation incomplets (table/op_uuid).";
    // Text that is not JSON gets the same message as a body missing op_uuid or table.
    attendreRefus(appeler("POST", "/api/wifi/mutate", "pas du json", "j-oscar"), 400, incomplet);
    attendreRefus(muter("oscar", {{"type", "upsert"}, {"table", kTable}}), 400, incomplet);
    // A table given as a number counts as missing.
    attendreRefus(muter("oscar", {{"type", "upsert"}, {"op_uuid", "o"}, {"table", 3}}), 400, incomplet);
    attendreRefus(muter("oscar", {{"op_uuid", "o"}, {"table", kTable}, {"type", "remplacer"}}), 400,
                  "Type de mutation inconnu.");
    attendreRefus(muter("oscar", {{"op_uuid", "o"}, {"table", kTable}, {"type", "upsert"}}), 400,
                  "Enregistrement manquant.");
    // A record that is a string rather than an object counts as missing.
    attendreRefus(muter("oscar", {{"op_uuid", "o"}, {"table", kTable}, {"type", "upsert"}, {"record", "r"}}), 400,
                  "Enregistrement manquant.");
    // An empty id and no id at all are refused alike.
    attendreRefus(muter("oscar", upsert("o", {{"id", ""}})), 400, "Identifiant d'enregistrement manquant.");
    attendreRefus(muter("oscar", upsert("o", {{"nom", "x"}})), 400, "Identifiant d'enregistrement manquant.");
    attendreRefus(muter("gina", {{"op_uuid", "o"}, {"table", kTable}, {"type", "delete"}}), 400,
                  "Identifiant à supprimer manquant.");
    // None of the refused bodies raises the revision from 1, logs a mutation or writes the state
    // out.
    EXPECT_EQ(etat().revision, 1u);
    EXPECT_TRUE(etat().mutations.empty());
    EXPECT_EQ(ecritures_, 0);
}

TEST_F(Mutation, SeulesLesTablesDesModules) {
    for (const char* table : {"comptes", "parametres", "journal", "meta", "formation", "autre"}) {
        // The record tries to set an owner role; the refusal depends only on the table name, for
        // both an upsert and a delete.
        Json d = upsert("o-" + std::string(table), {{"id", "id-prop"}, {"role", "proprietaire"}});
        d["table"] = table;
        attendreRefus(muter("gina", d), 400, "Table inconnue : seules les fiches des modules sont partagées.");
        d["type"] = "delete";
        d["id"] = "id-prop";
        attendreRefus(muter("gina", d), 400, "Table inconnue : seules les fiches des modules sont partagées.");
    }
    EXPECT_TRUE(etat().mutations.empty());
}

TEST_F(Mutation, NouvelleFiche) {
    // The 42 ms offset from kT0 shows up as .042Z in both timestamps expected below.
    maintenant_ = kT0 + 42;
    const auto r = muter("oscar", upsert("op-1", {{"id", "n1"},
                                                  {"nom_client", "Neuf"},
                                                  {"est_formation", true},
                                                  {"version_enregistrement", 99},
                                                  {"cree_le", "hier"}}));
    ASSERT_EQ(r.code, 200) << r.texte;
    // The server overrides what the client sent: est_formation becomes false, version 99 becomes
    // 1, creation time "hier" becomes the server time, and op_uuid and modifie_le are added.
    const Json attendu = {{"id", "n1"},
                          {"nom_client", "Neuf"},
                          {"est_formation", false},
                          {"version_enregistrement", 1},
                          {"op_uuid", "op-1"},
                          {"cree_le", "2026-09-21T14:13:20.042Z"},
                          {"modifie_le", "2026-09-21T14:13:20.042Z"}};
    // The revision goes from 1 to 2 and is returned with the stored record.
    EXPECT_EQ(r.corps, Json({{"ok", true}, {"record", attendu}, {"revision", 2}}));
    EXPECT_EQ(fiche("n1"), attendu);
    // The log entry keeps the stored record, not the one sent, and adds the author's identifiant.
    EXPECT_EQ(etat().mutations, Json::array({{{"op_uuid", "op-1"},
                                              {"type", "upsert"},
                                              {"table", kTable},
                                              {"record", attendu},
                                              {"utilisateur", "oscar"}}}));
    EXPECT_EQ(etat().applied_op_uuids.json(), Json::array({"op-1"}));
    // ecritures_ counts writes of the state: one per applied mutation.
    EXPECT_EQ(ecritures_, 1);
    // A table the snapshot did not have is created; a base version does not matter for a new record.
    Json d = upsert("op-2", {{"id", "c1"}});
    d["table"] = "caisse_studio_cm";
    d["base_version"] = 7;
    EXPECT_EQ(muter("oscar", d).corps["record"]["version_enregistrement"], 1);
}

TEST_F(Mutation, RepetitionIdempotente) {
    ASSERT_EQ(muter("oscar", upsert("op-1", {{"id", "n1"}})).code, 200);
    // Same op_uuid from another user: answered as idempotent without applying, so the revision
    // stays 2, nom_client is never stored and nothing more is written.
    const auto r = muter("gina", upsert("op-1", {{"id", "n1"}, {"nom_client", "autre"}}));
    EXPECT_EQ(r.corps, Json({{"ok", true}, {"idempotent", true}, {"revision", 2}}));
    EXPECT_EQ(etat().mutations.size(), 1u);
    EXPECT_EQ(etat().revision, 2u);
    EXPECT_FALSE(fiche("n1").contains("nom_client"));
    EXPECT_EQ(ecritures_, 1);
}

TEST_F(Mutation, VersionsEtConflit) {
    Json d = upsert("op-1", {{"id", "r5"}, {"nom_client", "Collab"}});
    d["base_version"] = 3;
    // Stored version 5 is above base 3, so 409 comes back with the current record and unchanged
    // revision 1.
    const auto conflit = muter("oscar", d);
    EXPECT_EQ(conflit.code, 409);
    EXPECT_EQ(conflit.corps, Json({{"ok", false},
                                   {"conflit", true},
                                   {"erreur", "Conflit de version : cette fiche a été modifiée ailleurs."},
                                   {"current", fiche("r5")},
                                   {"revision", 1}}));
    EXPECT_EQ(fiche("r5")["nom_client"], "Ancien");
    // A refused operation's id is not kept, so the same op-1 can be sent again with force.
    EXPECT_TRUE(etat().applied_op_uuids.vide());

    d["force"] = true;
    // force skips the version check: 5 + 1 gives 6, while the first creation time stays.
    const auto force = muter("oscar", d);
    ASSERT_EQ(force.code, 200);
    EXPECT_EQ(fiche("r5")["version_enregistrement"], 6);
    EXPECT_EQ(fiche("r5")["cree_le"], "2026-01-02T03:04:05.006Z");  // creation time kept
    EXPECT_EQ(fiche("r5")["nom_client"], "Collab");

    // The expected numbers fit a new version of max(stored, base) + 1: no base gives 6 + 1 = 7,
    // base 9 against 7 gives 10, base 10 equal to 10 gives 11, and the string "3" is ignored,
    // giving 12.
    EXPECT_EQ(muter("oscar", upsert("op-2", {{"id", "r5"}})).corps["record"]["version_enregistrement"], 7);
    d = upsert("op-3", {{"id", "r5"}});
    d["base_version"] = 9;  // ahead of the server
    EXPECT_EQ(muter("oscar", d).corps["record"]["version_enregistrement"], 10);
    d = upsert("op-4", {{"id", "r5"}});
    d["base_version"] = 10;  // equal: no conflict
    EXPECT_EQ(muter("oscar", d).corps["record"]["version_enregistrement"], 11);
    d = upsert("op-5", {{"id", "r5"}});
    d["base_version"] = "3";  // not an integer: as if absent
    EXPECT_EQ(muter("oscar", d).corps["record"]["version_enregistrement"], 12);
}

TEST_F(Mutation, VersionStockeeIllisibleCompteUn) {
    // The unreadable stored version is taken as 1: base 0 is below it and conflicts, while base 1
    // is equal and yields 1 + 1 = 2.
    etat().tables[kTable][0]["version_enregistrement"] = "cinq";
    Json d = upsert("op-1", {{"id", "r5"}});
    d["base_version"] = 0;
    EXPECT_EQ(muter("oscar", d).code, 409);
    d["base_version"] = 1;
    EXPECT_EQ(muter("oscar", d).corps["record"]["version_enregistrement"], 2);
}

TEST_F(Mutation, EnregistrerAnnuleLaSuppression) {
    // Saving r5 again removes only its tombstone for this table; the one for caisse_studio_cm
    // stays.
    ASSERT_EQ(muter("oscar", upsert("op-1", {{"id", "r5"}})).code, 200);
    EXPECT_EQ(etat().tombstones, Json::array({{{"table", "caisse_studio_cm"}, {"id", "r5"}}}));
}

TEST_F(Mutation, Suppression) {
    // A second record with id r5; the delete below leaves the table empty, so every record with
    // the id goes.
    etat().tables[kTable].push_back({{"id", "r5"}, {"doublon", true}});
    maintenant_ = kT0 + 7;
    const auto r = muter("gina", {{"op_uuid", "op-d"}, {"type", "delete"}, {"table", kTable}, {"id", "r5"}});
    EXPECT_EQ(r.corps, Json({{"ok", true}, {"revision", 2}}));
    EXPECT_TRUE(etat().tables[kTable].empty());
    // The new tombstone is appended after the existing one, stamped with the server time (7 ms
    // past kT0) and the deleting user.
    EXPECT_EQ(
        etat().tombstones,
        Json::array(
            {{{"table", "caisse_studio_cm"}, {"id", "r5"}},
             {{"table", kTable}, {"id", "r5"}, {"deleted_at", "2026-09-21T14:13:20.007Z"}, {"deleted_by", "gina"}}}));
    EXPECT_EQ(
        etat().mutations,
        Json::array(
            {{{"op_uuid", "op-d"}, {"type", "delete"}, {"table", kTable}, {"id", "r5"}, {"utilisateur", "gina"}}}));
    EXPECT_EQ(ecritures_, 1);
    // Deleting what the server does not have is still recorded for the owner.
    EXPECT_EQ(muter("gina", {{"op_uuid", "op-e"}, {"type", "delete"}, {"table", "campagnes_ads_cm"}, {"id", "x"}}).code,
              200);
    EXPECT_EQ(etat().mutations.size(), 2u);
}

TEST_F(Mutation, UtilisateurCollabSansIdentifiant) {
    // Once the account has no identifiant field, the log entry names the author "collab".
    compteDe("gina").erase("identifiant");
    muter("gina", upsert("op-1", {{"id", "n"}}));
    EXPECT_EQ(etat().mutations[0]["utilisateur"], "collab");
}

TEST_F(Mutation, MilleIdentifiantsDOperationRetenus) {
    // Starts the list full at 1000 ids, ancien-0 to ancien-999.
    for (int i = 0; i < 1000; ++i) etat().applied_op_uuids.ajouter("ancien-" + std::to_string(i));
    muter("gina", {{"op_uuid", "suppr"}, {"type", "delete"}, {"table", kTable}, {"id", "r5"}});
    EXPECT_EQ(etat().applied_op_uuids.taille(), 1001u);  // a deletion does not trim
    // The upsert brings the list to 1002 and the trim keeps the newest 1000, dropping ancien-0 and
    // ancien-1, so ancien-2 comes first.
    muter("gina", upsert("dernier", {{"id", "n"}}));
    const Json ids = etat().applied_op_uuids.json();
    ASSERT_EQ(ids.size(), 1000u);
    EXPECT_EQ(ids.front(), "ancien-2");
    EXPECT_EQ(ids.back(), "dernier");
    // The oldest ids are forgotten: a repeat of one of them is applied again.
    EXPECT_EQ(muter("gina", upsert("ancien-0", {{"id", "n"}})).corps.contains("idempotent"), false);
}

TEST_F(Mutation, ChangementVisibleDesAutresCollaborateursAvantLeTirage) {
    EXPECT_EQ(appeler("GET", "/api/wifi/snapshot", "", "j-gina").corps["tables"][kTable].size(), 1u);
    muter("oscar", upsert("op-1", {{"id", "n1"}, {"nom_client", "Vu par Gina"}}));
    auto r = appeler("GET", "/api/wifi/snapshot", "", "j-gina");
    // Oscar's new record follows r5 at index 1, and the revision read by gina is already 2.
    EXPECT_EQ(r.corps["tables"][kTable][1]["nom_client"], "Vu par Gina");
    EXPECT_EQ(r.corps["revision"], 2);
    // A snapshot published by the owner is served at once too, with the pending change replayed on it.
    appliquerSnapshot(etat(),
                      {{"tables", {{kTable, Json::array({{{"id", "r9"}}})}}}, {"structure", {{"nomOrganisme", "B"}}}});
    r = appeler("GET", "/api/wifi/snapshot", "", "j-gina");
    EXPECT_EQ(r.corps["tables"][kTable].size(), 2u);
    EXPECT_EQ(r.corps["structure"]["nomOrganisme"], "B");
    EXPECT_EQ(r.corps["revision"], 3);
}

}  // namespace
}  // namespace velmor::lan
