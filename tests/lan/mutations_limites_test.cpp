// Changes against a full server: records found by id among tens of thousands, bounded queue, record
// size, deletion records and identifiers, with every change already accepted kept.

#include "aide/api_test.hpp"
#include "lan/api/limites_mutation.hpp"
#include "lan/etat/mutations_en_attente.hpp"
#include "lan/etat/releves_wifi.hpp"
#include "lan/etat/snapshot_wifi.hpp"

namespace velmor::lan {
namespace {

using test::attendreRefus;
using test::kT0;

constexpr const char* kTable = "contrats_social_media";

class MutationsLimites : public test::ApiTest {
protected:
    void SetUp() override { test::ouvrirSession(etat(), "gina", "j-gina"); }

    test::Reponse upsert(const std::string& op, const Json& fiche, std::optional<int> base = std::nullopt) {
        Json corps = {{"op_uuid", op}, {"type", "upsert"}, {"table", kTable}, {"record", fiche}};
        if (base) corps["base_version"] = *base;
        return poster("/api/wifi/mutate", corps, "j-gina");
    }
    test::Reponse supprimer(const std::string& op, const std::string& id) {
        return poster("/api/wifi/mutate", {{"op_uuid", op}, {"type", "delete"}, {"table", kTable}, {"id", id}},
                      "j-gina");
    }
    // Fills the queue as accepted changes would, without going through the API.
    void remplirFile(std::size_t nombre) {
        for (std::size_t i = 0; i < nombre; ++i) {
            etat().mutations.push_back(
                {{"op_uuid", "plein-" + std::to_string(i)}, {"type", "delete"}, {"table", kTable}, {"id", "x"}});
        }
        recompterMutationsEnAttente(etat());
    }
    std::size_t nombreAvecId(const std::string& id) {
        std::size_t n = 0;
        for (const Json& f : etat().tables[kTable]) n += f["id"] == id ? 1 : 0;
        return n;
    }
};

TEST_F(MutationsLimites, VingtMilleChangementsEnAttenteLaBonneFicheEstRemplacee) {
    for (int i = 0; i < 20'000; ++i) {
        ASSERT_EQ(upsert("op-" + std::to_string(i), {{"id", "f" + std::to_string(i)}, {"n", i}}).code, 200);
    }
    ASSERT_EQ(etat().mutations.size(), 20'000u);
    // A deletion in the middle shifts every later record: they are still found where they now are.
    ASSERT_EQ(supprimer("suppr", "f7000").code, 200);
    const auto r = upsert("op-maj", {{"id", "f12345"}, {"n", "modifiée"}}, 1);
    ASSERT_EQ(r.code, 200) << r.texte;
    EXPECT_EQ(r.corps["record"]["version_enregistrement"], 2);
    EXPECT_EQ(etat().tables[kTable].size(), 19'999u);
    EXPECT_EQ(nombreAvecId("f12345"), 1u);
    EXPECT_EQ(nombreAvecId("f7000"), 0u);
    EXPECT_EQ(etat().tables[kTable][12'344]["n"], "modifiée");
    EXPECT_EQ(upsert("op-conflit", {{"id", "f19999"}}, 0).code, 409);  // the stored version is seen
    // The first change's id was cut from the list of the 1000 most recent, but it is still waiting for the
    // pull: its repeat is not applied twice.
    EXPECT_EQ(upsert("op-0", {{"id", "f0"}, {"n", "repris"}}).corps["idempotent"], true);
    EXPECT_EQ(etat().tables[kTable][0]["n"], 0);
}

TEST_F(MutationsLimites, FilePleine503EtRienDePerdu) {
    ASSERT_EQ(upsert("accepte", {{"id", "a"}}).code, 200);
    remplirFile(kMutationsEnAttenteMax - 1);
    const Json tables = etat().tables;
    const std::uint64_t revision = etat().revision;
    attendreRefus(upsert("refuse", {{"id", "b"}}), 503, std::string(kMessageTropEnAttente));
    attendreRefus(supprimer("refuse-2", "a"), 503, std::string(kMessageTropEnAttente));
    EXPECT_EQ(etat().mutations.size(), kMutationsEnAttenteMax);
    EXPECT_EQ(etat().mutations[0]["op_uuid"], "accepte");
    EXPECT_EQ(etat().tables, tables);
    EXPECT_EQ(etat().revision, revision);
    EXPECT_EQ(mutationsSurDisque_.size(), 1u);
    // The repeat of an accepted change is still answered as such.
    EXPECT_EQ(upsert("accepte", {{"id", "a"}}).corps["idempotent"], true);

    // Once the owner's interface has pulled, the browser's retry goes through.
    EXPECT_EQ(tirerMutations(etat(), kT0)["mutations"].size(), kMutationsEnAttenteMax);
    EXPECT_EQ(upsert("refuse", {{"id", "b"}}).code, 200);
}

TEST_F(MutationsLimites, DonneesRecuesBorneesJusquALaPublicationSuivante) {
    ASSERT_EQ(upsert("o1", {{"id", "a"}}).code, 200);
    etat().octetsRecus = kOctetsRecusMax - 10;
    attendreRefus(upsert("o2", {{"id", "b"}}), 503, std::string(kMessageTropEnAttente));
    // The pull alone does not make room: the owner's data do not hold the changes until it publishes.
    tirerMutations(etat(), kT0);
    EXPECT_EQ(upsert("o2", {{"id", "b"}}).code, 503);
    appliquerSnapshot(etat(), {{"tables", {{kTable, Json::array({{{"id", "a"}}})}}}});
    EXPECT_EQ(upsert("o2", {{"id", "b"}}).code, 200);
}

TEST_F(MutationsLimites, TailleDUneFiche) {
    // The stored change carries its envelope: a note a little under the bound passes, one at it does not.
    const struct {
        std::size_t note;
        int code;
    } cas[] = {{kTailleMaxChangement - 1024, 200}, {kTailleMaxChangement, 413}, {kTailleMaxChangement * 3, 413}};
    int n = 0;
    for (const auto& c : cas) {
        const auto r = upsert("op-" + std::to_string(++n), {{"id", "grande"}, {"note", std::string(c.note, 'x')}});
        EXPECT_EQ(r.code, c.code) << c.note;
        if (c.code == 413) {
            attendreRefus(r, 413, std::string(kMessageFicheTropGrosse));
        }
    }
    EXPECT_EQ(etat().mutations.size(), 1u);
}

TEST_F(MutationsLimites, SuppressionsBornees) {
    for (std::size_t i = 0; i < kTombstonesMax; ++i) {
        etat().tombstones.push_back({{"table", kTable}, {"id", "t" + std::to_string(i)}});
    }
    attendreRefus(supprimer("s1", "x"), 503, std::string(kMessageTropEnAttente));
    // Saving a record is not a deletion, and it cancels one.
    EXPECT_EQ(upsert("u1", {{"id", "t5"}}).code, 200);
    EXPECT_EQ(etat().tombstones.size(), kTombstonesMax - 1);
    EXPECT_EQ(supprimer("s1", "x").code, 200);
    EXPECT_EQ(etat().tombstones.size(), kTombstonesMax);
}

TEST_F(MutationsLimites, IdentifiantsTropLongs) {
    const std::string long_(kLongueurMaxIdentifiant + 1, 'a');
    const std::string message(kMessageIdentifiantTropLong);
    attendreRefus(upsert(long_, {{"id", "a"}}), 400, message);
    attendreRefus(upsert("o1", {{"id", long_}}), 400, message);
    attendreRefus(supprimer("o2", long_), 400, message);
    EXPECT_EQ(
        upsert(std::string(kLongueurMaxIdentifiant, 'o'), {{"id", std::string(kLongueurMaxIdentifiant, 'i')}}).code,
        200);
    EXPECT_EQ(etat().mutations.size(), 1u);
}

TEST_F(MutationsLimites, SuppressionsSeulesNeFontPasGrandirLesIdentifiantsSansFin) {
    for (int i = 0; i < 6000; ++i) ASSERT_EQ(supprimer("s" + std::to_string(i), "x").code, 200);
    EXPECT_EQ(etat().applied_op_uuids.taille(), 5000u);
    // All 6000 are pending: each repeat is still recognised.
    EXPECT_EQ(supprimer("s0", "x").corps["idempotent"], true);
}

}  // namespace
}  // namespace velmor::lan
