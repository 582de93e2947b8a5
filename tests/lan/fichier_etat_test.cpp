// The state file: what it holds, what loading keeps, and that bad files are ignored.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "aide/etat_test.hpp"
#include "aide/table_test.hpp"
#include "lan/etat/fichier_etat_wifi.hpp"
#include "lan/systeme/systeme.hpp"

namespace velmor::lan {
namespace {

using test::kT0;

// The file text must contain neither the session token string nor the PIN hash of the accounts,
// even though its sessions compare equal to the sessions in memory.
TEST(FichierEtat, ContenuSansCompteNiJeton) {
    EtatServeurWifi etat = test::etatAvecComptes();
    test::ouvrirSession(etat, "oscar", "jeton-secret-oscar");
    etat.applied_op_uuids.remplacer(Json::array({"o1", "o2"}));
    etat.revision = 12;
    const Json lu = Json::parse(contenuEtatWifi(etat, kT0));
    // Exactly three keys means that nothing else from the state, such as the accounts, is written.
    EXPECT_EQ(lu.size(), 3u);
    EXPECT_EQ(lu["sessions"], etat.sessions);
    EXPECT_EQ(lu["applied_op_uuids"], Json::array({"o1", "o2"}));
    EXPECT_EQ(lu["revision"], 12);
    const std::string texte = contenuEtatWifi(etat, kT0);
    EXPECT_EQ(texte.find("jeton-secret-oscar"), std::string::npos);
    EXPECT_EQ(texte.find(test::hash('p')), std::string::npos);
}

// A session opened 86,400,000 ms before kT0 is left out of the file. One opened a single
// millisecond later is kept, so reaching that age already counts as over.
TEST(FichierEtat, LeFichierNeGardeQueLesSessionsEncoreValables) {
    EtatServeurWifi etat = test::etatAvecComptes();
    test::ouvrirSession(etat, "oscar", "revoquee");
    test::ouvrirSession(etat, "gina", "finie", kT0 - 86'400'000);
    test::ouvrirSession(etat, "lucie", "valable", kT0 - 86'400'000 + 1);
    // The revocation is set after the session is opened; the file still drops that session.
    etat.sessions[0]["revoquee"] = true;
    const Json lu = Json::parse(contenuEtatWifi(etat, kT0));
    ASSERT_EQ(lu["sessions"].size(), 1u);
    EXPECT_EQ(lu["sessions"][0]["identifiant"], "lucie");
    EXPECT_EQ(etat.sessions.size(), 3u);  // memory keeps them, for the refusal each one explains
}

// Revisions up to 2^53 (9007199254740992) are accepted. Anything above that, including the uint64
// maximum, one past it, and 1e300, leaves the earlier 5 in place.
TEST(FichierEtat, RevisionLueBornee) {
    const struct {
        const char* texte;
        std::uint64_t attendue;
    } cas[] = {
        {R"({"revision":9007199254740992})", 9'007'199'254'740'992u},
        {R"({"revision":9007199254740993})", 5},
        {R"({"revision":18446744073709551615})", 5},
        {R"({"revision":18446744073709551616})", 5},
        {R"({"revision":1e300})", 5},
    };
    for (const auto& c : cas) {
        EtatServeurWifi etat;
        etat.revision = 5;
        fusionnerEtatWifi(etat, c.texte, kT0);
        EXPECT_EQ(etat.revision, c.attendue) << c.texte;
    }
}

TEST(FichierEtat, ChargementGardeCeQuiEstValide) {
    EtatServeurWifi etat;
    etat.revision = 5;
    etat.applied_op_uuids.remplacer(Json::array({"ancien"}));
    // Only "a" passes: its expiry of kT0+1 is after now, and an idle activity time does not remove
    // it. "b" (expiry equal to now), "c" (revoked), "d" (no expiry), "e" (negative expiry) and the
    // non-object entry are dropped. Of applied_op_uuids, only the strings are kept, in order.
    const Json fichier = {
        {"sessions", Json::array({
                         {{"token", "a"}, {"expire_le_ms", kT0 + 1}, {"derniere_activite_ms", 0}},  // idle: kept
                         {{"token", "b"}, {"expire_le_ms", kT0}},                                   // expired
                         {{"token", "c"}, {"expire_le_ms", kT0 + 1}, {"revoquee", true}},           // revoked
                         {{"token", "d"}},                                                          // no expiry
                         {{"token", "e"}, {"expire_le_ms", -1}},
                         "pas un objet",
                     })},
        {"applied_op_uuids", Json::array({"o1", 2, "o3", nullptr})},
        {"revision", 4},
    };
    fusionnerEtatWifi(etat, fichier.dump(), kT0);
    ASSERT_EQ(etat.sessions.size(), 1u);
    EXPECT_EQ(etat.sessions[0]["token"], "a");
    EXPECT_EQ(etat.applied_op_uuids.json(), Json::array({"o1", "o3"}));
    // A stored revision of 4, below the 5 in memory, is ignored.
    EXPECT_EQ(etat.revision, 5u);  // never goes down
    // A file that holds only a revision raises it to 40 and leaves the sessions as they were.
    fusionnerEtatWifi(etat, R"({"revision":40})", kT0);
    EXPECT_EQ(etat.revision, 40u);
    EXPECT_EQ(etat.sessions.size(), 1u);  // absent keys leave the state alone
}

TEST(FichierEtat, FichierInvalideIgnore) {
    EtatServeurWifi etat = test::etatAvecComptes();
    test::ouvrirSession(etat, "oscar", "j");
    const EtatServeurWifi avant = etat;
    // Each text is unreadable as a whole or gives a key the wrong type (object sessions, string
    // uuids, negative or quoted revision). The state must stay equal to the copy taken before.
    for (const char* texte : {"", "pas du json", "[1,2]", "{\"sessions\":{}}", "{\"applied_op_uuids\":\"x\"}",
                              "{\"revision\":-3}", "{\"revision\":\"99\"}", "{\"sessions\":[", "\xFF\xFE"}) {
        fusionnerEtatWifi(etat, texte, kT0);
        EXPECT_EQ(etat.sessions, avant.sessions) << texte;
        EXPECT_EQ(etat.applied_op_uuids.json(), avant.applied_op_uuids.json()) << texte;
        EXPECT_EQ(etat.revision, avant.revision) << texte;
    }
}

TEST(FichierEtat, EcritPuisRelitDansLeDossierDeDonneesLocales) {
    test::DossierLocalTemporaire dossier;
    EtatServeurWifi etat = test::etatAvecComptes();
    etat.identifiant_paquet = "com.velmor.studio_cm";
    test::ouvrirSession(etat, "oscar", "j", kT0);
    etat.revision = 7;
    // The state is saved under the package id, then checked: the file is 0600, its folder 0700,
    // and a fresh state that loads it at kT0+1 gets the same sessions and revision back.
    enregistrerEtatWifi(etat, kT0);
    const auto chemin = dossier.fichierEtat("com.velmor.studio_cm");
    EXPECT_EQ(cheminEtatWifi(etat), chemin);
    struct stat infos {};
    ASSERT_EQ(::stat(chemin.c_str(), &infos), 0);
    EXPECT_EQ(infos.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(chemin.parent_path().c_str(), &infos), 0);
    EXPECT_EQ(infos.st_mode & 0777, 0700u);

    EtatServeurWifi relu;
    relu.identifiant_paquet = "com.velmor.studio_cm";
    chargerEtatWifi(relu, kT0 + 1);
    EXPECT_EQ(relu.sessions, etat.sessions);
    EXPECT_EQ(relu.revision, 7u);
}

TEST(FichierEtat, IdentifiantDePaquetNettoye) {
    test::DossierLocalTemporaire dossier;
    EtatServeurWifi etat;
    // An id that carries path steps is not joined into the path; the default name com.velmor.app
    // is used instead.
    etat.identifiant_paquet = "../../hors";
    EXPECT_EQ(cheminEtatWifi(etat), dossier.fichierEtat("com.velmor.app"));
}

}  // namespace
}  // namespace velmor::lan
