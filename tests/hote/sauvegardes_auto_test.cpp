// The automatic backups' folder commands, called as the bridge calls them: only files named as automatic
// backups are written, listed or removed, in an absolute folder (or the default one), and a refusal
// leaves the disk as it was.

#include <algorithm>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "contexte_essai.hpp"
#include "dossier_temporaire.hpp"
#include "fichiers/nom_sauvegarde_auto.hpp"
#include "limite_taille_fichier.hpp"

namespace fs = std::filesystem;

namespace {

using nlohmann::json;
using velmor::executerCommande;

// Three names of the automatic-backup form; written out of order below, they come back listed in
// this order, so the listing is sorted by name.
constexpr const char* kNom1 = "VELMOR-auto-2026-03-01_09-15-00.json";
constexpr const char* kNom2 = "VELMOR-auto-2026-03-08_18-40-59.json";
constexpr const char* kNom3 = "VELMOR-auto-2026-03-09_07-00-01.json";

std::string lire(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> contenuDe(const fs::path& dossier) {
    std::vector<std::string> noms;
    // A folder that was never made lists as empty instead of letting the directory iterator throw.
    if (!fs::exists(dossier)) return noms;
    for (const auto& e : fs::recursive_directory_iterator(dossier))
        noms.push_back(fs::relative(e.path(), dossier).string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

class SauvegardesAuto : public ::testing::Test {
protected:
    velmor::essais::DossierTemporaire tmp;
    fs::path documents = tmp.chemin() / "Documents";
    // The context's Documents folder lies inside the temporary directory; the default backup
    // folder is derived from it.
    velmor::Contexte contexte =
        velmor::essais::contexteEssai(documents, std::make_shared<velmor::essais::Ouvertures>());

    velmor::ResultatCommande appeler(const char* commande, const json& args) {
        // Calls a command by name with a JSON argument object, the same entry the bridge uses.
        return executerCommande(commande, args, contexte);
    }
    // The default content is a short payload that decodes; a caller passes its own when the bytes
    // matter.
    velmor::ResultatCommande ecrire(const std::string& dossier, const std::string& nom, const char* b64 = "e30=") {
        return appeler("ecrire_sauvegarde_auto", {{"dossier", dossier}, {"nomFichier", nom}, {"contenuBase64", b64}});
    }
    std::vector<std::string> lister(const std::string& dossier) {
        const auto r = appeler("lister_sauvegardes_auto", {{"dossier", dossier}});
        EXPECT_TRUE(r.ok) << r.erreur;
        // On failure the EXPECT above reports the error and an empty list is returned, so the
        // calling assertion still runs; on success valeur is text holding a JSON array of names.
        return r.ok ? json::parse(*r.valeur).get<std::vector<std::string>>() : std::vector<std::string>{};
    }
};

TEST(NomSauvegardeAuto, SeulLeModeleExactEstAccepte) {
    // Only the fixed prefix, digit groups of exact length in the date and time layout with their
    // separators, and a lowercase .json ending pass: nothing before or after, no path part, no
    // embedded NUL, no non-ASCII digits, no empty name.
    const std::pair<std::string, bool> cas[] = {
        {"VELMOR-auto-2026-03-01_09-15-00.json", true},
        {"VELMOR-auto-0000-00-00_00-00-00.json", true},
        {"VELMOR-auto-2026-03-01_09-15-0.json", false},    // a digit short
        {"VELMOR-auto-2026-03-01_09-15-000.json", false},  // a digit too many
        {"VELMOR-auto-2026-03-01_09-15-0a.json", false},
        {"VELMOR-auto-2026-03-01 09-15-00.json", false},
        {"VELMOR-auto-2026-03-01_09:15:00.json", false},
        {"velmor-auto-2026-03-01_09-15-00.json", false},
        {"VELMOR-auto-2026-03-01_09-15-00.JSON", false},
        {"VELMOR-auto-2026-03-01_09-15-00.json.tmp", false},
        {"VELMOR-auto-2026-03-01_09-15-00.json ", false},
        {" VELMOR-auto-2026-03-01_09-15-00.json", false},
        {"VELMOR-2026-03-01_09-15-00.json", false},
        {"../VELMOR-auto-2026-03-01_09-15-00.json", false},
        {"x/VELMOR-auto-2026-03-01_09-15-00.json", false},
        {"VELMOR-auto-2026-03-01_09-15-00.json/..", false},
        {"VELMOR-auto-２０２６-03-01_09-15-00.json", false},  // full-width digits
        {std::string("VELMOR-auto-2026-03-01_09-15-00\0json", 36), false},
        {"", false},
    };
    for (const auto& [nom, attendu] : cas) EXPECT_EQ(velmor::estNomSauvegardeAuto(nom), attendu) << nom;
}

TEST_F(SauvegardesAuto, LesRefusNEcriventEtNeSuppriment) {
    const std::string dossier = (tmp.chemin() / "Sauvegardes").string();
    // One backup is written first so the final listing shows that no refused call removed or added
    // anything.
    ASSERT_TRUE(ecrire(dossier, kNom1).ok);
    // Folders must be absolute, so relative, dot and tilde forms fail, and so does an absolute
    // path with an embedded NUL; noms must be text holding a JSON array of strings, and a single
    // bad name refuses the whole deletion.
    const struct {
        const char* commande;
        json args;
        const char* erreur;
    } cas[] = {
        {"ecrire_sauvegarde_auto",
         {{"dossier", dossier}, {"nomFichier", "../VELMOR-auto-2026-03-01_09-15-00.json"}, {"contenuBase64", "e30="}},
         "Nom de fichier de sauvegarde invalide."},
        {"ecrire_sauvegarde_auto",
         {{"dossier", dossier}, {"nomFichier", "notes.txt"}, {"contenuBase64", "e30="}},
         "Nom de fichier de sauvegarde invalide."},
        {"ecrire_sauvegarde_auto",
         {{"dossier", "Sauvegardes"}, {"nomFichier", kNom2}, {"contenuBase64", "e30="}},
         "Dossier de sauvegarde invalide : un chemin absolu est attendu."},
        {"ecrire_sauvegarde_auto",
         {{"dossier", "./x"}, {"nomFichier", kNom2}, {"contenuBase64", "e30="}},
         "Dossier de sauvegarde invalide : un chemin absolu est attendu."},
        {"ecrire_sauvegarde_auto",
         {{"dossier", "~/Sauvegardes"}, {"nomFichier", kNom2}, {"contenuBase64", "e30="}},
         "Dossier de sauvegarde invalide : un chemin absolu est attendu."},
        {"ecrire_sauvegarde_auto",
         {{"dossier", dossier + std::string("\0/autre", 7)}, {"nomFichier", kNom2}, {"contenuBase64", "e30="}},
         "Dossier de sauvegarde invalide : un chemin absolu est attendu."},
        {"ecrire_sauvegarde_auto",
         {{"dossier", dossier}, {"nomFichier", kNom2}, {"contenuBase64", "e3*="}},
         "Caractère base64 invalide"},
        {"ecrire_sauvegarde_auto", {{"dossier", dossier}, {"nomFichier", kNom2}}, "Argument manquant : contenuBase64"},
        {"lister_sauvegardes_auto",
         {{"dossier", "relatif"}},
         "Dossier de sauvegarde invalide : un chemin absolu est attendu."},
        {"lister_sauvegardes_auto", json::object(), "Argument manquant : dossier"},
        // One bad name among good ones: nothing at all is removed.
        {"supprimer_sauvegardes_auto",
         {{"dossier", dossier}, {"noms", json::array({kNom1, "../../etc/passwd"}).dump()}},
         "Nom de fichier de sauvegarde invalide."},
        {"supprimer_sauvegardes_auto",
         {{"dossier", dossier}, {"noms", json::array({kNom1, "Sauvegardes"}).dump()}},
         "Nom de fichier de sauvegarde invalide."},
        {"supprimer_sauvegardes_auto",
         {{"dossier", dossier}, {"noms", json::array({kNom1, 3}).dump()}},
         "Liste de fichiers invalide : un tableau JSON de noms est attendu."},
        {"supprimer_sauvegardes_auto",
         {{"dossier", dossier}, {"noms", kNom1}},
         "Liste de fichiers invalide : un tableau JSON de noms est attendu."},
        {"supprimer_sauvegardes_auto",
         {{"dossier", dossier}, {"noms", json::array({kNom1})}},
         "Argument invalide : noms (texte attendu)"},
        {"supprimer_sauvegardes_auto",
         {{"dossier", "."}, {"noms", json::array({kNom1}).dump()}},
         "Dossier de sauvegarde invalide : un chemin absolu est attendu."},
    };
    for (const auto& c : cas) {
        // Each call must fail with its exact message; the dump in the trace shows which arguments
        // were sent.
        const auto r = appeler(c.commande, c.args);
        EXPECT_FALSE(r.ok) << c.commande << " " << c.args.dump();
        EXPECT_EQ(r.erreur, c.erreur) << c.commande << " " << c.args.dump();
    }
    // Only the backup written at the start remains, with no temporary file beside it.
    EXPECT_EQ(contenuDe(tmp.chemin()), (std::vector<std::string>{"Sauvegardes", std::string("Sauvegardes/") + kNom1}));
}

TEST_F(SauvegardesAuto, EcrireListerSupprimer) {
    // A folder that does not exist yet, two levels deep.
    const fs::path dossier = tmp.chemin() / "Cle USB" / "Sauvegardes VELMOR";
    // The CR and LF inside the base64 text are passed over: the file still gets the four expected
    // bytes.
    const auto r = ecrire(dossier.string(), kNom2, "AP8K\r\nDQ==");
    ASSERT_TRUE(r.ok) << r.erreur;
    // valeur is the full path of the file just written.
    EXPECT_EQ(*r.valeur, (dossier / kNom2).string());
    EXPECT_EQ(lire(dossier / kNom2), std::string("\x00\xff\x0a\x0d", 4));
    ASSERT_TRUE(ecrire(dossier.string(), kNom3).ok);
    ASSERT_TRUE(ecrire(dossier.string(), kNom1).ok);
    // The same name again replaces the file.
    ASSERT_TRUE(ecrire(dossier.string(), kNom1, "bm91dmVhdQ==").ok);
    // Reading back the shorter new content shows the replacement left nothing of the earlier data.
    EXPECT_EQ(lire(dossier / kNom1), "nouveau");

    // What the user keeps beside the backups is never listed: other names, folders, deeper files, links.
    std::ofstream(dossier / "notes.txt") << "à moi";
    // Each decoy breaks one listing rule: a name with a .tmp suffix, a directory bearing a backup
    // name, a backup name one level down, and a symbolic link bearing a backup name.
    std::ofstream(dossier / "VELMOR-auto-2026-03-02_10-00-00.json.tmp") << "x";
    fs::create_directories(dossier / "VELMOR-auto-2026-03-03_10-00-00.json");
    fs::create_directories(dossier / "ancien");
    std::ofstream(dossier / "ancien" / "VELMOR-auto-2025-01-01_00-00-00.json") << "{}";
    fs::create_symlink(dossier / "notes.txt", dossier / "VELMOR-auto-2026-03-04_10-00-00.json");
    // Only the three regular files written above are listed.
    EXPECT_EQ(lister(dossier.string()), (std::vector<std::string>{kNom1, kNom2, kNom3}));

    // A name already gone is not an error and does not count.
    const auto s = appeler("supprimer_sauvegardes_auto",
                           {{"dossier", dossier.string()},
                            {"noms", json::array({kNom1, "VELMOR-auto-2020-01-01_00-00-00.json", kNom2}).dump()}});
    ASSERT_TRUE(s.ok) << s.erreur;
    // valeur counts removed files as text: two of the three names existed, and the missing one
    // adds nothing.
    EXPECT_EQ(*s.valeur, "2");
    EXPECT_EQ(lister(dossier.string()), std::vector<std::string>{kNom3});
    EXPECT_TRUE(fs::exists(dossier / "notes.txt"));
    // Deletion touches only the named files in the folder itself, not the user's files or deeper
    // backups.
    EXPECT_TRUE(fs::exists(dossier / "ancien" / "VELMOR-auto-2025-01-01_00-00-00.json"));

    const auto vide = appeler("supprimer_sauvegardes_auto", {{"dossier", dossier.string()}, {"noms", "[]"}});
    ASSERT_TRUE(vide.ok) << vide.erreur;
    // An empty array is accepted and removes nothing.
    EXPECT_EQ(*vide.valeur, "0");
}

TEST_F(SauvegardesAuto, DossierParDefautAcoteDesDocuments) {
    // An empty dossier stands for this folder under Documents.
    const fs::path attendu = documents / "VELMOR Studio CM Pro" / "Sauvegardes";
    const auto d = appeler("dossier_sauvegardes_auto_defaut", json::object());
    ASSERT_TRUE(d.ok) << d.erreur;
    EXPECT_EQ(*d.valeur, attendu.string());
    // Asking for the default folder only computes its path.
    EXPECT_FALSE(fs::exists(attendu));  // asking does not create it
    // Listing the default folder before it exists gives an empty list, not an error.
    EXPECT_EQ(lister(""), std::vector<std::string>{});

    // Writing with an empty dossier creates the default folder on the way.
    const auto r = ecrire("", kNom1);
    ASSERT_TRUE(r.ok) << r.erreur;
    EXPECT_EQ(*r.valeur, (attendu / kNom1).string());
    EXPECT_EQ(lister(""), std::vector<std::string>{kNom1});
    // The same file is found through the explicit absolute path.
    EXPECT_EQ(lister(attendu.string()), std::vector<std::string>{kNom1});
}

TEST_F(SauvegardesAuto, EchecsDuSystemeEnFrancais) {
    // Root writes anywhere whatever the permissions: an unusable folder is one whose parent is a file.
    std::ofstream(tmp.chemin() / "fichier") << "pas un dossier";
    const fs::path sousFichier = tmp.chemin() / "fichier" / "Sauvegardes";
    const fs::path dossier = tmp.chemin() / "Sauvegardes";
    // A directory bearing kNom3's name makes writing that backup fail without removing the
    // directory.
    fs::create_directories(dossier / kNom3);  // a folder where the file should go

    const struct {
        const char* commande;
        json args;
        const char* erreur;
    } cas[] = {
        {"ecrire_sauvegarde_auto",
         {{"dossier", sousFichier.string()}, {"nomFichier", kNom1}, {"contenuBase64", "e30="}},
         "Création dossier impossible : un élément du chemin n'est pas un dossier"},
        {"ecrire_sauvegarde_auto",
         {{"dossier", (tmp.chemin() / "fichier").string()}, {"nomFichier", kNom1}, {"contenuBase64", "e30="}},
         "Création dossier impossible : un élément du chemin n'est pas un dossier"},
        {"ecrire_sauvegarde_auto",
         {{"dossier", dossier.string()}, {"nomFichier", kNom3}, {"contenuBase64", "e30="}},
         "Écriture fichier impossible : un dossier porte déjà ce nom"},
        {"lister_sauvegardes_auto",
         {{"dossier", sousFichier.string()}},
         "Lecture dossier impossible : un élément du chemin n'est pas un dossier"},
        {"lister_sauvegardes_auto",
         {{"dossier", (tmp.chemin() / "fichier").string()}},
         "Lecture dossier impossible : un élément du chemin n'est pas un dossier"},
    };
    // Each system failure comes back as a French message naming the step that failed, creation,
    // writing or reading.
    for (const auto& c : cas) {
        const auto r = appeler(c.commande, c.args);
        EXPECT_FALSE(r.ok) << c.commande << " " << c.args.dump();
        EXPECT_EQ(r.erreur, c.erreur) << c.commande << " " << c.args.dump();
    }
    // A folder that was never made is simply empty.
    EXPECT_EQ(lister((tmp.chemin() / "jamais cree").string()), std::vector<std::string>{});
    // The failures created nothing: only the setup's folder, its blocking directory and the file
    // remain.
    EXPECT_EQ(contenuDe(tmp.chemin()),
              (std::vector<std::string>{"Sauvegardes", std::string("Sauvegardes/") + kNom3, "fichier"}));
}

TEST_F(SauvegardesAuto, DisquePleinGardeLaSauvegardePrecedente) {
    const fs::path dossier = tmp.chemin() / "Sauvegardes";
    ASSERT_TRUE(ecrire(dossier.string(), kNom1, "YW5jaWVu").ok);  // "ancien"
    velmor::ResultatCommande r;
    {
        // For this scope only, writes past two bytes fail, so the longer new content breaks off
        // part way and the earlier backup must survive.
        velmor::essais::LimiteTailleFichier limite(2);
        r = ecrire(dossier.string(), kNom1, "bm91dmVhdSBjb250ZW51");  // "nouveau contenu"
    }
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.erreur, "Écriture fichier impossible : fichier trop volumineux");
    EXPECT_EQ(lire(dossier / kNom1), "ancien");
    EXPECT_EQ(lister(dossier.string()), std::vector<std::string>{kNom1});
    // contenuDe sees every entry, unlike lister, so it shows no temporary file was left beside the
    // backup.
    EXPECT_EQ(contenuDe(dossier), std::vector<std::string>{kNom1});
}

}  // namespace
