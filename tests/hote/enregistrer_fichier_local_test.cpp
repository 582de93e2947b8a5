/*
 * Drives the local-save command through a test context whose Documents folder lies inside a
 * temporary directory and whose opener only records requests in the shared Ouvertures object. Each
 * test calls enregistrer, which forwards folder, name, base64 data and open flag to
 * enregistrer_fichier_local, then checks the returned path or French error message and, through
 * contenuDe, the exact tree left on disk. Failures are provoked by a file or folder placed in the
 * way, removed write permission, or a LimiteTailleFichier scope, and each must leave no partial or
 * temporary file behind.
 */
#include "fichiers/enregistrer_fichier_local.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include <gtest/gtest.h>

#include "contexte_essai.hpp"
#include "dossier_temporaire.hpp"
#include "limite_taille_fichier.hpp"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes, so a leading NUL or a CR byte comes back as it was written.
std::string lire(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Lists every entry at any depth, relative to the folder and sorted, so a single equality checks
// the whole tree, leftover temporary files included.
std::vector<std::string> contenuDe(const fs::path& dossier) {
    std::vector<std::string> noms;
    for (const auto& e : fs::recursive_directory_iterator(dossier))
        noms.push_back(fs::relative(e.path(), dossier).string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

class EnregistrerFichierLocal : public ::testing::Test {
protected:
    velmor::essais::DossierTemporaire tmp;
    // Shared with the context, so a test can set the error the opener returns and read the
    // requests it recorded.
    std::shared_ptr<velmor::essais::Ouvertures> ouvertures = std::make_shared<velmor::essais::Ouvertures>();
    fs::path documents = tmp.chemin() / "Documents";
    // Members initialize in declaration order, so documents already holds its path when the
    // context is built from it.
    velmor::Contexte contexte = velmor::essais::contexteEssai(documents, ouvertures);

    velmor::ResultatCommande enregistrer(const std::string& dossier, const std::string& nom, const std::string& b64,
                                         bool ouvrir = false) {
        return velmor::enregistrer_fichier_local(contexte.systeme, dossier, nom, b64, ouvrir);
    }
};

TEST_F(EnregistrerFichierLocal, EcritLesOctetsEtRemplaceLAncienFichier) {
    // The first call creates the application folder and the file; the second, with other data,
    // must replace the file, not append to it.
    auto r = enregistrer("VELMOR Studio CM Pro", "rapport.csv", "YW5jaWVu");  // "ancien"
    ASSERT_TRUE(r.ok) << r.erreur;
    // The CR and LF inside the base64 text do not stop decoding: the file still holds the four
    // expected bytes.
    r = enregistrer("VELMOR Studio CM Pro", "rapport.csv", "AP8K\r\nDQ==");
    ASSERT_TRUE(r.ok) << r.erreur;
    const fs::path attendu = documents / "VELMOR Studio CM Pro" / "rapport.csv";
    EXPECT_EQ(r.valeur, attendu.string());
    // Built with an explicit length of 4 so the leading NUL byte is counted.
    EXPECT_EQ(lire(attendu), std::string("\x00\xff\x0a\x0d", 4));
    EXPECT_EQ(contenuDe(documents),
              (std::vector<std::string>{"VELMOR Studio CM Pro", "VELMOR Studio CM Pro/rapport.csv"}));
    // ouvrir defaults to false, so no open request may be recorded.
    EXPECT_TRUE(ouvertures->demandes.empty());
}

TEST_F(EnregistrerFichierLocal, LesNomsNeSortentJamaisDuDossierDeLApplication) {
    // Each case gives a folder and a file name and the path, relative to Documents, where the file
    // must land once both are cleaned.
    const struct {
        const char* dossier;
        const char* nom;
        const char* chemin;
    } cas[] = {
        {"../..", "../../evade.txt", "_/document-velmor.pdf"},
        {"..", "..\\..\\x.pdf", "VELMOR/document-velmor.pdf"},
        {"/etc", "/passwd", "_etc/_passwd"},
        {"Éditions/2026", ".rapport.csv.", "_ditions_2026/rapport.csv"},
    };
    for (const auto& c : cas) {
        const auto r = enregistrer(c.dossier, c.nom, "QQ==");
        ASSERT_TRUE(r.ok) << r.erreur;
        EXPECT_EQ(r.valeur, (documents / c.chemin).string());
    }
    // Nothing was written beside Documents.
    EXPECT_EQ(contenuDe(tmp.chemin()).front(), "Documents");
    // rfind from position 0 is a prefix test: every entry at any depth must lie under Documents.
    for (const auto& nom : contenuDe(tmp.chemin())) EXPECT_EQ(nom.rfind("Documents", 0), 0u) << nom;
}

TEST_F(EnregistrerFichierLocal, Base64InvalideNEcritRien) {
    // The '*' is outside the base64 alphabet; the refusal comes before any folder is made, so
    // Documents itself must not exist.
    const auto r = enregistrer("VELMOR", "x.pdf", "QUJD*REVG");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.erreur, "Caractère base64 invalide");
    EXPECT_FALSE(fs::exists(documents));
}

TEST_F(EnregistrerFichierLocal, DossierImpossibleACreer) {
    std::ofstream(tmp.chemin() / "fichier") << "pas un dossier";
    // A regular file stands where a folder of the Documents path is needed, so creating the
    // folders must fail; ouvrir is true to show a failed save requests no opening.
    auto ailleurs = velmor::essais::contexteEssai(tmp.chemin() / "fichier" / "Documents", ouvertures);
    const auto r = velmor::enregistrer_fichier_local(ailleurs.systeme, "VELMOR", "x.pdf", "QQ==", true);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.erreur, "Création dossier impossible : un élément du chemin n'est pas un dossier");
    EXPECT_EQ(contenuDe(tmp.chemin()), (std::vector<std::string>{"fichier"}));
    EXPECT_TRUE(ouvertures->demandes.empty());
}

TEST_F(EnregistrerFichierLocal, EcritureImpossibleNeLaissePasDeFichierPartiel) {
    // A folder in the way of the file: the write fails, the folder stays, nothing else is left.
    fs::create_directories(documents / "VELMOR" / "x.pdf");
    // The folder holds the target name itself, so the write cannot replace it; the listing shows
    // no temporary file left in VELMOR.
    const auto r = enregistrer("VELMOR", "x.pdf", "QQ==");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.erreur, "Écriture fichier impossible : un dossier porte déjà ce nom");
    EXPECT_EQ(contenuDe(documents), (std::vector<std::string>{"VELMOR", "VELMOR/x.pdf"}));
}

TEST_F(EnregistrerFichierLocal, DisqueQuiRefuseLaSuiteGardeLaVersionPrecedente) {
    ASSERT_TRUE(enregistrer("VELMOR", "releve.csv", "YW5jaWVu").ok);  // "ancien"
    velmor::ResultatCommande r;
    {
        // For this scope only, writes past two bytes fail, so the new content breaks off part way
        // and the earlier file must survive whole.
        velmor::essais::LimiteTailleFichier limite(2);
        r = enregistrer("VELMOR", "releve.csv", "bm91dmVhdSBjb250ZW51");  // "nouveau contenu"
    }
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.erreur, "Écriture fichier impossible : fichier trop volumineux");
    EXPECT_EQ(lire(documents / "VELMOR" / "releve.csv"), "ancien");
    EXPECT_EQ(contenuDe(documents), (std::vector<std::string>{"VELMOR", "VELMOR/releve.csv"}));
}

// A folder the user may not write to. Root writes anywhere, so when the tests run as root the save runs
// in a child process that first becomes the unprivileged user "nobody".
TEST_F(EnregistrerFichierLocal, DossierEnLectureSeule) {
    constexpr unsigned kPersonne = 65534;
    const fs::perms lectureSeule = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    // The temporary folder keeps write permission for its owner only, so a child running as
    // another user cannot write in it.
    fs::permissions(tmp.chemin(), lectureSeule | fs::perms::owner_write);
    // Made before permissions are removed, so the second case has an existing folder to write
    // into.
    fs::create_directories(documents / "Existant");
    const struct {
        const char* dossier;
        fs::path enLectureSeule;
        const char* erreur;
    } cas[] = {
        {"Nouveau", documents, "Création dossier impossible : accès refusé"},
        {"Existant", documents / "Existant", "Écriture fichier impossible : accès refusé"},
    };
    for (const auto& c : cas) {
        // Each case removes write permission from one folder: Documents, where a new folder must
        // be made, or Existant, where the file must be written.
        fs::permissions(c.enLectureSeule, lectureSeule);
        // The child prints the error it got and exits 0 only on the expected refusal; dropping
        // privileges there leaves the test process unchanged.
        EXPECT_EXIT(
            {
                if (::geteuid() == 0 && (::setgid(kPersonne) != 0 || ::setuid(kPersonne) != 0)) std::_Exit(2);
                const auto r = enregistrer(c.dossier, "x.pdf", "QQ==");
                std::fprintf(stderr, "%s", r.erreur.c_str());
                std::_Exit(!r.ok && r.erreur == c.erreur ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << c.erreur;
        // Gives the owner back full rights before the next case.
        fs::permissions(c.enLectureSeule, fs::perms::owner_all, fs::perm_options::add);
    }
    // Only the folder made in setup remains: neither refusal left a folder or file.
    EXPECT_EQ(contenuDe(documents), std::vector<std::string>{"Existant"});
}

TEST_F(EnregistrerFichierLocal, OuvrirApresDemandeLOuvertureSansEnDependre) {
    ouvertures->erreur = "aucun programme";
    // The opener is set to fail, yet the save must succeed and the request be recorded once, with
    // the saved path.
    const auto r = enregistrer("VELMOR", "x.pdf", "QQ==", true);
    ASSERT_TRUE(r.ok) << r.erreur;  // the file is saved whatever the opener says
    EXPECT_EQ(ouvertures->demandes, (std::vector<std::string>{(documents / "VELMOR" / "x.pdf").string()}));
}

}  // namespace
