// Changes accepted from collaborators reach the disk before their answer, and come back at the next start
// until the owner's interface has pulled them.

#include <fstream>

#include "aide/api_test.hpp"
#include "aide/table_test.hpp"
#include "lan/etat/mutations_en_attente.hpp"
#include "lan/etat/releves_wifi.hpp"

namespace velmor::lan {
namespace {

using test::kT0;

// Before each test, a session for gina is opened with token "j-gina". The tests compare
// mutationsSurDisque_, taken from the base fixture, with the state's in-memory queue.
class MutationsEnAttente : public test::ApiTest {
protected:
    void SetUp() override { test::ouvrirSession(etat(), "gina", "j-gina"); }

    // An upsert carries a record built from id; a delete carries only id. Both target the same
    // table and use gina's token.
    test::Reponse changer(const std::string& opUuid, const std::string& type, const std::string& id) {
        Json corps = {{"op_uuid", opUuid}, {"type", type}, {"table", "contrats_social_media"}};
        if (type == "upsert")
            corps["record"] = {{"id", id}, {"client", "Client " + id}};
        else
            corps["id"] = id;
        return poster("/api/wifi/mutate", corps, "j-gina");
    }
};

// The written list must match the in-memory queue entry for entry and in order, including each
// op_uuid and record.
TEST_F(MutationsEnAttente, ChaqueChangementAccepteEstSurLeDisqueAvecSonIdentifiant) {
    ASSERT_EQ(changer("o1", "upsert", "f1").code, 200);
    ASSERT_EQ(changer("o2", "delete", "f0").code, 200);
    EXPECT_EQ(mutationsSurDisque_, etat().mutations);
    ASSERT_EQ(mutationsSurDisque_.size(), 2u);
    EXPECT_EQ(mutationsSurDisque_[0]["op_uuid"], "o1");
    EXPECT_EQ(mutationsSurDisque_[0]["record"]["client"], "Client f1");
    EXPECT_EQ(mutationsSurDisque_[1]["op_uuid"], "o2");
}

// While disquePlein_ is set, both kinds of change get a 503. Tables, tombstones, revision, queue
// and applied ids are left exactly as after o1.
TEST_F(MutationsEnAttente, EcritureImpossibleRienGardeEtLaRepriseEstAppliquee) {
    ASSERT_EQ(changer("o1", "upsert", "f1").code, 200);
    const Json tables = etat().tables;
    const Json tombstones = etat().tombstones;
    const std::uint64_t revision = etat().revision;
    disquePlein_ = true;
    for (const char* type : {"upsert", "delete"}) {
        test::attendreRefus(changer("o2", type, "f1"), 503,
                            "Modification non enregistrée : l'appareil maître n'a pas pu l'écrire sur son disque. "
                            "Réessayez dans un instant.");
    }
    EXPECT_EQ(etat().tables, tables);
    EXPECT_EQ(etat().tombstones, tombstones);
    EXPECT_EQ(etat().revision, revision);
    EXPECT_EQ(etat().mutations.size(), 1u);
    // Because o2 was never marked as applied, its later retry is treated as new rather than as a
    // repeat.
    EXPECT_EQ(etat().applied_op_uuids.json(), Json::array({"o1"}));

    disquePlein_ = false;
    const auto reprise = changer("o2", "upsert", "f1");
    EXPECT_EQ(reprise.code, 200);
    EXPECT_FALSE(reprise.corps.contains("idempotent"));
    // f1 was stored at version 1 by o1, so applying the retry raises it to 2.
    EXPECT_EQ(reprise.corps["record"]["version_enregistrement"], 2);
}

TEST_F(MutationsEnAttente, RelusAuDemarrageSuivantPuisTires) {
    ASSERT_EQ(changer("o1", "upsert", "f1").code, 200);
    ASSERT_EQ(changer("o2", "upsert", "f2").code, 200);
    const std::string fichier = contenuMutationsEnAttente(mutationsSurDisque_);

    // The next run: the published tables do not know the changes yet, the state file missed the last id.
    EtatServeurWifi relu = test::etatAvecComptes();
    // Only o1 is marked as applied, as if the state file had been saved before o2.
    relu.applied_op_uuids.remplacer(Json::array({"o1"}));
    const std::uint64_t revision = relu.revision;
    // Merging restores both queued changes, adds the missing o2 to the applied ids, and applies
    // both records to the table, since the tables lack them. It also raises the revision.
    fusionnerMutationsEnAttente(relu, fichier);
    EXPECT_EQ(relu.mutations, mutationsSurDisque_);
    EXPECT_EQ(relu.applied_op_uuids.json(), Json::array({"o1", "o2"}));
    EXPECT_EQ(relu.tables["contrats_social_media"].size(), 2u);
    EXPECT_GT(relu.revision, revision);

    const Json releve = tirerMutations(relu, kT0);
    EXPECT_EQ(releve["mutations"], mutationsSurDisque_);
}

// When the state already holds pending changes in memory, the file's content is ignored and the
// memory queue is kept.
TEST_F(MutationsEnAttente, FichierIgnoreQuandInvalideOuQuandLaMemoireEnAUne) {
    const Json enMemoire = Json::array({{{"op_uuid", "memoire"}, {"type", "delete"}, {"table", "t"}, {"id", "x"}}});
    EtatServeurWifi avecEnAttente;
    avecEnAttente.mutations = enMemoire;
    fusionnerMutationsEnAttente(avecEnAttente, contenuMutationsEnAttente(Json::array({{{"op_uuid", "fichier"}}})));
    EXPECT_EQ(avecEnAttente.mutations, enMemoire);

    // None of these texts yields a change: empty, non-JSON, non-object lines, a line without
    // op_uuid, and a line lacking its final line break. Each leaves the state at revision 1 with
    // nothing applied.
    for (const char* texte : {"", "pas du json", "[]", "{}\n",
                              R"({"type":"upsert","table":"t"})"
                              "\n",
                              R"({"op_uuid":"sans fin de ligne","type":"delete","table":"t","id":"x"})"}) {
        EtatServeurWifi vide;
        fusionnerMutationsEnAttente(vide, texte);
        EXPECT_TRUE(vide.mutations.empty()) << texte;
        EXPECT_TRUE(vide.applied_op_uuids.vide()) << texte;
        EXPECT_EQ(vide.revision, 1u) << texte;
    }
}

TEST(JournalMutations, LigneCoupeeParUnArretIgnoreeEtRetireeAuDemarrage) {
    // The temporary folder gives the pending-changes file a place to live for this test only.
    test::DossierLocalTemporaire dossier;
    EtatServeurWifi etat;
    const Json m1 = {{"op_uuid", "o1"}, {"type", "upsert"}, {"table", "t"}, {"record", {{"id", "a"}}}};
    const Json m2 = {{"op_uuid", "o2"}, {"type", "delete"}, {"table", "t"}, {"id", "a"}};
    ASSERT_TRUE(ajouterMutationEnAttente(etat, ligneMutation(m1)));
    ASSERT_TRUE(ajouterMutationEnAttente(etat, ligneMutation(m2)));
    // A crash in the middle of the next append leaves the start of a line without its line break.
    std::ofstream(cheminMutationsEnAttente(etat), std::ios::app) << ligneMutation(m1).substr(0, 20);

    EtatServeurWifi relu;
    chargerMutationsEnAttente(relu);
    EXPECT_EQ(relu.mutations, Json::array({m1, m2}));
    // The file was rewritten without the cut line, so the next change is read back after a restart too.
    const Json m3 = {{"op_uuid", "o3"}, {"type", "delete"}, {"table", "t"}, {"id", "b"}};
    // Had the fragment stayed in the file, m3's line would be appended right after it and joined
    // to it on the same line.
    ASSERT_TRUE(ajouterMutationEnAttente(relu, ligneMutation(m3)));
    EtatServeurWifi encore;
    chargerMutationsEnAttente(encore);
    EXPECT_EQ(encore.mutations, Json::array({m1, m2, m3}));
}

}  // namespace
}  // namespace velmor::lan
