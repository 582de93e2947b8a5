// The state file is written outside the state lock: concurrent changes all reach the disk, and an older
// copy of the state never replaces a newer one.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "aide/etat_test.hpp"
#include "aide/table_test.hpp"
#include "lan/api/api_wifi.hpp"
#include "lan/etat/fichier_etat_wifi.hpp"
#include "lan/etat/mutations_en_attente.hpp"
#include "lan/systeme/systeme.hpp"

namespace velmor::lan {
namespace {

using test::kT0;

// Reads the state file in the temporary folder and returns its "revision" field; an unreadable
// file or an absent field both give 0.
std::uint64_t revisionSurDisque(const test::DossierLocalTemporaire& dossier) {
    const auto texte = systeme::lireFichier(dossier.fichierEtat());
    return texte ? Json::parse(*texte).value("revision", 0u) : 0u;
}

// Two copies of one runtime state, taken at revision 10 and then 11. The newer copy is written
// first. ecrire then refuses the older copy's generation and returns false, so the file keeps
// revision 11.
TEST(EcritureConcurrente, UneCopiePlusAncienneNeRemplaceJamaisUnePlusRecente) {
    test::DossierLocalTemporaire dossier;
    RuntimeWifi runtime;
    runtime.etat.revision = 10;
    // Taken before the revision is raised to 11, so this copy stands for the older state.
    const CopieEtatWifi ancienne = copierEtatWifi(runtime.etat, kT0);
    runtime.etat.revision = 11;
    const CopieEtatWifi recente = copierEtatWifi(runtime.etat, kT0);

    // The thread holding the older copy reaches the disk last.
    EXPECT_TRUE(runtime.ecritureEtat.ecrire(recente.generation, [&] { ecrireCopieEtatWifi(recente); }));
    // False here means the older generation was turned away. The check on the next line shows that
    // its writer did not replace the file.
    EXPECT_FALSE(runtime.ecritureEtat.ecrire(ancienne.generation, [&] { ecrireCopieEtatWifi(ancienne); }));
    EXPECT_EQ(revisionSurDisque(dossier), 11u);
}

// Eight threads send 50 mutations each through traiterApi, on one shared runtime and with the real
// ContexteApi, so their writes to disk race one another.
TEST(EcritureConcurrente, HuitCollaborateursEnMemeTempsToutEstGardeSurLeDisque) {
    test::DossierLocalTemporaire dossier;
    RuntimeWifi runtime;
    runtime.etat = test::etatAvecComptes();
    // The session is opened at the real current time, so the real clock in the context accepts it
    // for the whole run.
    test::ouvrirSession(runtime.etat, "gina", "j-gina", maintenantMs());
    const ContexteApi contexte;  // the real clock, journal and state file

    constexpr int kFils = 8;
    constexpr int kChangements = 50;
    std::vector<std::thread> fils;
    // Each thread only increments its own slot of refus, so the counts need no lock.
    std::vector<int> refus(kFils, 0);
    for (int f = 0; f < kFils; ++f) {
        fils.emplace_back([&, f] {
            for (int i = 0; i < kChangements; ++i) {
                // Names such as "3-17" make every op_uuid and record id distinct across the 400
                // changes, so no change is taken as a repeat of another.
                const std::string n = std::to_string(f) + "-" + std::to_string(i);
                RequeteHttp requete;
                requete.methode = "POST";
                requete.chemin = "/api/wifi/mutate";
                requete.jetonPorteur = "j-gina";
                requete.corps = Json({{"op_uuid", "op-" + n},
                                      {"type", "upsert"},
                                      {"table", "contrats_social_media"},
                                      {"record", {{"id", "fiche-" + n}}}})
                                    .dump();
                if (traiterApi(runtime, Route::Mutation, requete, contexte).code != 200) ++refus[f];
            }
        });
    }
    for (auto& t : fils) t.join();
    EXPECT_EQ(refus, std::vector<int>(kFils, 0));
    EXPECT_EQ(runtime.etat.mutations.size(), static_cast<std::size_t>(kFils * kChangements));
    // With 8 × 50 = 400 accepted changes, the expected revision is 401: one step per change above
    // 1.
    EXPECT_EQ(runtime.etat.revision, 1u + kFils * kChangements);

    // On disk: the last state, and every change in the order it was accepted.
    EXPECT_EQ(revisionSurDisque(dossier), runtime.etat.revision);
    // The state is rebuilt from disk into a fresh state, from both the state file and the pending
    // mutations. It must match memory in content and in order.
    EtatServeurWifi relu = test::etatAvecComptes();
    chargerEtatWifi(relu, maintenantMs());
    chargerMutationsEnAttente(relu);
    EXPECT_EQ(relu.mutations, runtime.etat.mutations);
    EXPECT_EQ(relu.applied_op_uuids.taille(), static_cast<std::size_t>(kFils * kChangements));
    EXPECT_EQ(relu.tables["contrats_social_media"].size(), static_cast<std::size_t>(kFils * kChangements));
}

}  // namespace
}  // namespace velmor::lan
