// The host commands on the shared runtime, without starting the server.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <filesystem>

#include <gtest/gtest.h>

#include "aide/etat_test.hpp"
#include "aide/table_test.hpp"
#include "lan/commandes_wifi.hpp"
#include "lan/etat/horloge.hpp"
#include "lan/etat/jetons.hpp"
#include "lan/systeme/systeme.hpp"
#include "lan/transport/serveur_wifi.hpp"

namespace velmor::lan {
namespace {

// Fails the test if the command was refused, then parses its text value, with a missing value read
// as JSON null.
Json valeur(const ResultatCommande& r) {
    EXPECT_TRUE(r.ok) << r.erreur;
    return Json::parse(r.valeur.value_or("null"));
}

TEST(Commandes, EtatAvantToutDemarrage) {
    RuntimeWifi runtime;
    EXPECT_EQ(valeur(etat_serveur_wifi(runtime)), Json({{"actif", false},
                                                        {"ip", "127.0.0.1"},
                                                        {"port", 47820},
                                                        {"url_base", ""},
                                                        {"sessions", Json::array()},
                                                        {"revision", 1},
                                                        {"invitations_annulees_pour_essais", 0},
                                                        {"essais_retenus", Json::array()}}));
}

TEST(Commandes, PublierUnSnapshot) {
    RuntimeWifi runtime;
    const struct {
        std::string texte;
        const char* erreur;
    } refus[] = {
        {"", "Snapshot JSON invalide : texte vide"},
        {"{\"comptes\": [", "Snapshot JSON invalide : texte JSON incomplet (fin inattendue)"},
        {"{\"comptes\": [{\"pin_hash_hex\": pppp}]}", "Snapshot JSON invalide : texte JSON mal formé à l'octet 31"},
    };
    for (const auto& r : refus) {
        ::testing::internal::CaptureStderr();
        const auto resultat = maj_snapshot_wifi(runtime, r.texte);
        const std::string diagnostic = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(resultat.ok);
        EXPECT_EQ(resultat.erreur, r.erreur);
        // The reader's own message quotes what it read last, here part of a hash: not even the
        // diagnostic line repeats it.
        EXPECT_EQ(diagnostic.find("pppp"), std::string::npos) << diagnostic;
    }
    // No refused text raised the revision.
    EXPECT_EQ(runtime.etat.revision, 1u);

    // A valid snapshot raises the revision to 2 and takes app_nom.
    EXPECT_EQ(valeur(maj_snapshot_wifi(runtime, R"({"app_nom":"VELMOR Studio CM Pro"})")),
              Json({{"ok", true}, {"revision", 2}}));
    EXPECT_EQ(runtime.etat.app_nom, "VELMOR Studio CM Pro");
}

TEST(Commandes, TirerLesMutations) {
    test::DossierLocalTemporaire dossier;  // the pull empties the pending changes' file
    RuntimeWifi runtime;
    runtime.etat.mutations = Json::array({{{"op_uuid", "o1"}}});
    runtime.etat.comptes_modifies = true;
    // The pending mutation comes back; comptes_modifies gives an array of accounts, and unchanged
    // invitations give null.
    const Json releve = valeur(tirer_mutations_wifi(runtime));
    EXPECT_EQ(releve["mutations"].size(), 1u);
    EXPECT_TRUE(releve["comptes_maj"].is_array());
    EXPECT_TRUE(releve["invitations_maj"].is_null());
    // The pull emptied the pending list, so a second pull returns none.
    EXPECT_TRUE(valeur(tirer_mutations_wifi(runtime))["mutations"].empty());
}

TEST(Commandes, RevoquerUnAppareilParSonIdentifiantDeSession) {
    test::DossierLocalTemporaire dossier;
    RuntimeWifi runtime;
    runtime.etat = test::etatAvecComptes();
    test::ouvrirSession(runtime.etat, "oscar", "jeton-oscar", maintenantMs());
    test::ouvrirSession(runtime.etat, "gina", "jeton-gina", maintenantMs());
    test::ouvrirSession(runtime.etat, "lucie", "jeton-lucie", maintenantMs());

    // The owner's screen revokes with the `token` it was shown.
    const Json sessions = valeur(etat_serveur_wifi(runtime))["sessions"];
    ASSERT_EQ(sessions.size(), 3u);
    // Since only lucie remains afterwards, the first token listed is oscar's.
    EXPECT_TRUE(revoquer_session_wifi(runtime, sessions[0]["token"].get<std::string>()).ok);
    EXPECT_TRUE(revoquer_session_wifi(runtime, "jeton-gina").ok);
    // An empty or unknown token still reports success.
    EXPECT_TRUE(revoquer_session_wifi(runtime, "").ok);
    EXPECT_TRUE(revoquer_session_wifi(runtime, "inconnu").ok);
    const Json restantes = valeur(etat_serveur_wifi(runtime))["sessions"];
    ASSERT_EQ(restantes.size(), 1u);
    EXPECT_EQ(restantes[0]["identifiant"], "lucie");

    // Written to the state file at once, which keeps only the session still valid.
    const auto fichier = systeme::lireFichier(dossier.fichierEtat());
    ASSERT_TRUE(fichier);
    const Json lu = Json::parse(*fichier);
    ASSERT_EQ(lu["sessions"].size(), 1u);
    EXPECT_EQ(lu["sessions"][0]["identifiant"], "lucie");
    EXPECT_EQ(lu["sessions"][0]["revoquee"], false);

    // Revoking what matches no session leaves the file as it is.
    std::filesystem::remove(dossier.fichierEtat());
    EXPECT_TRUE(revoquer_session_wifi(runtime, "inconnu").ok);
    EXPECT_TRUE(revoquer_session_wifi(runtime, "").ok);
    EXPECT_FALSE(std::filesystem::exists(dossier.fichierEtat()));
}

TEST(Commandes, DemarrerSansDescripteurLibreDitPourquoiEnFrancais) {
    test::DossierLocalTemporaire dossier;
    test::TableTest table({});
    const auto runtime = std::make_shared<RuntimeWifi>();
    ::testing::internal::CaptureStderr();  // holds descriptors of its own: taken before counting
    // Every descriptor below the lowest free one is in use: with the limit there, no socket can open.
    const int libre = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(libre, 0);
    ::close(libre);
    rlimit avant{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &avant), 0);
    rlimit basse = avant;
    basse.rlim_cur = static_cast<rlim_t>(libre);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &basse), 0);
    // Port 0 is passed; the failure comes from the descriptor limit, not from the port.
    const auto r = demarrer_serveur_wifi(runtime, table.table(), 0, "{}");
    const std::string diagnostic = ::testing::internal::GetCapturedStderr();
    ::setrlimit(RLIMIT_NOFILE, &avant);

    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.erreur, "Impossible d'ouvrir le port Wi-Fi local : trop de fichiers ouverts");
    EXPECT_FALSE(runtime->actif.load());
    EXPECT_TRUE(diagnostic.starts_with("velmor: demarrer_serveur_wifi: ")) << diagnostic;
    // If the start succeeded anyway, stopping it and waiting for its loop keeps the server from
    // outliving the test.
    if (r.ok) {
        arreter_serveur_wifi(*runtime);
        attendreFinBoucle(*runtime);
    }
}

TEST(Commandes, ArreterSansServeurNeChangeRien) {
    RuntimeWifi runtime;
    // Stopping a runtime that never started reports success and leaves it inactive.
    EXPECT_TRUE(arreter_serveur_wifi(runtime).ok);
    EXPECT_FALSE(runtime.actif.load());
}

}  // namespace
}  // namespace velmor::lan
