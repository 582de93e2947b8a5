// The host's one atomic write: the target is replaced whole, a failure leaves it as it was and leaves
// no temporary file, and private files are the user's alone.

#include "fichiers/ecriture_atomique.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "dossier_temporaire.hpp"
#include "limite_taille_fichier.hpp"

namespace fs = std::filesystem;

namespace {

using velmor::AccesFichier;
using velmor::ecrireFichierAtomique;

std::string lire(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> nomsDans(const fs::path& dossier) {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

unsigned modeDe(const fs::path& p) {
    struct stat infos {};
    EXPECT_EQ(::stat(p.c_str(), &infos), 0) << p;
    return infos.st_mode & 0777;
}

class EcritureAtomique : public ::testing::Test {
protected:
    velmor::essais::DossierTemporaire tmp;
    fs::path cible = tmp.chemin() / "etat.json";
};

TEST_F(EcritureAtomique, RemplaceLeFichierEntierEtNeLaisseRienACote) {
    ASSERT_FALSE(ecrireFichierAtomique(cible, std::string(100'000, 'a')));
    ASSERT_FALSE(ecrireFichierAtomique(cible, "court"));
    EXPECT_EQ(lire(cible), "court");  // nothing of the longer old content remains
    ASSERT_FALSE(ecrireFichierAtomique(cible, ""));
    EXPECT_TRUE(fs::exists(cible));
    EXPECT_EQ(fs::file_size(cible), 0u);
    EXPECT_EQ(nomsDans(tmp.chemin()), std::vector<std::string>{"etat.json"});
}

TEST_F(EcritureAtomique, DesEcrituresSimultaneesNeSeMelangentPas) {
    // Each writer needs a temporary name of its own: with a shared one, a writer would rename the other's
    // half-written file over the target, or find its own gone.
    constexpr int kEcrivains = 4;
    constexpr int kEcrituresParEcrivain = 25;
    std::vector<std::string> contenus;
    for (int e = 0; e < kEcrivains; ++e) contenus.push_back(std::string(64 * 1024, static_cast<char>('A' + e)));
    std::vector<int> echecs(kEcrivains, 0);
    std::vector<std::thread> fils;
    for (int e = 0; e < kEcrivains; ++e) {
        fils.emplace_back([&, e] {
            for (int i = 0; i < kEcrituresParEcrivain; ++i) {
                if (ecrireFichierAtomique(cible, contenus[e])) ++echecs[e];
            }
        });
    }
    for (auto& f : fils) f.join();
    EXPECT_EQ(echecs, std::vector<int>(kEcrivains, 0));
    EXPECT_NE(std::find(contenus.begin(), contenus.end(), lire(cible)), contenus.end());
    EXPECT_EQ(nomsDans(tmp.chemin()), std::vector<std::string>{"etat.json"});
}

TEST_F(EcritureAtomique, UnEchecEnCoursDEcritureGardeLAncienContenu) {
    ASSERT_FALSE(ecrireFichierAtomique(cible, "ancien"));
    std::error_code erreur;
    {
        velmor::essais::LimiteTailleFichier limite(1000);
        erreur = ecrireFichierAtomique(cible, std::string(5000, 'n'));
    }
    EXPECT_EQ(erreur, std::errc::file_too_large);
    EXPECT_EQ(lire(cible), "ancien");
    EXPECT_EQ(nomsDans(tmp.chemin()), std::vector<std::string>{"etat.json"});
}

TEST_F(EcritureAtomique, UnEchecAuRemplacementGardeLaCibleEtRetireLeProvisoire) {
    // A folder (not empty) where the file should go: the rename fails after the data was written.
    fs::create_directories(cible / "dedans");
    EXPECT_EQ(ecrireFichierAtomique(cible, "nouveau"), std::errc::is_a_directory);
    EXPECT_TRUE(fs::is_directory(cible / "dedans"));
    EXPECT_EQ(nomsDans(tmp.chemin()), std::vector<std::string>{"etat.json"});

    // A folder that does not exist: nothing is created.
    EXPECT_EQ(ecrireFichierAtomique(tmp.chemin() / "absent" / "x.json", "x"), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(fs::exists(tmp.chemin() / "absent"));
}

TEST_F(EcritureAtomique, UnFichierPriveNEstLisibleQueParSonProprietaire) {
    // Even when it replaces a file anyone could read.
    std::ofstream(cible) << "lisible par tous";
    fs::permissions(cible,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    ASSERT_FALSE(ecrireFichierAtomique(cible, "sessions", AccesFichier::Prive));
    EXPECT_EQ(modeDe(cible), 0600u);
    EXPECT_EQ(lire(cible), "sessions");

    // An ordinary file gets what the user's session gives new files.
    const mode_t masque = ::umask(022);
    ::umask(masque);
    const fs::path document = tmp.chemin() / "document.pdf";
    ASSERT_FALSE(ecrireFichierAtomique(document, "%PDF"));
    EXPECT_EQ(modeDe(document), 0666u & ~masque);
}

}  // namespace
