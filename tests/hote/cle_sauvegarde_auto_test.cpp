// The automatic backups' key file: the current user's alone from the first byte (0600 in a 0700 folder,
// whatever the umask), replaced whole, absent reads as null through the bridge.

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "contexte_essai.hpp"
#include "dossier_temporaire.hpp"
#include "main/passerelle_commandes.hpp"

namespace fs = std::filesystem;

namespace {

using nlohmann::json;

// Masking with 07777 keeps only the permission bits, so the result compares directly with 0600 or
// 0700. If stat fails, the failure is reported and the zero-initialised struct yields 0.
unsigned modeDe(const fs::path& p) {
    struct stat infos {};
    EXPECT_EQ(::stat(p.c_str(), &infos), 0) << p;
    return infos.st_mode & 07777;
}

// Sets the process umask for one scope and restores the previous mask on destruction, so each loop
// pass runs under its own mask without affecting later tests.
class UmaskTemporaire {
public:
    explicit UmaskTemporaire(mode_t masque) : avant_(::umask(masque)) {}
    ~UmaskTemporaire() { ::umask(avant_); }

private:
    mode_t avant_;
};

// Members are initialised in declaration order, so tmp must come before the paths built from its
// folder. The key is expected at share/VELMOR/sauvegarde-auto.json.
class CleSauvegardeAuto : public ::testing::Test {
protected:
    velmor::essais::DossierTemporaire tmp;
    fs::path donnees = tmp.chemin() / "share";
    fs::path cle = donnees / "VELMOR" / "sauvegarde-auto.json";
    velmor::Contexte contexte = velmor::essais::contexteEssai(tmp.chemin() / "Documents",
                                                              std::make_shared<velmor::essais::Ouvertures>(), donnees);

    // The reply as the page receives it.
    json appeler(const char* commande, const json& args = json::object()) {
        // Sends the same {commande, args} text the page sends and parses the reply text back, so
        // the test checks the exact JSON the page receives.
        return json::parse(
            velmor::traiterMessagePasserelle(json{{"commande", commande}, {"args", args}}.dump(), contexte));
    }
};

TEST_F(CleSauvegardeAuto, PriveeDesLaCreationEtApresRemplacementQuelQueSoitLUmask) {
    // Under umask 0277, a plain creation would give 0400 for the file and 0500 for the folder.
    // Getting 0600 and 0700 under every mask shows the modes are set explicitly.
    for (const mode_t masque : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
        // The data folder is removed first so that each pass creates it again under its own mask.
        fs::remove_all(donnees);
        UmaskTemporaire umask(masque);
        const std::string premiere = R"({"cle":"AAEC","sel":"c2Vs","iterations":600000,"dossier":""})";
        EXPECT_EQ(appeler("enregistrer_cle_sauvegarde_auto", {{"contenu", premiere}}),
                  (json{{"ok", true}, {"valeur", nullptr}}));
        EXPECT_EQ(modeDe(cle.parent_path()), 0700u) << "umask " << masque;
        EXPECT_EQ(modeDe(cle), 0600u) << "umask " << masque;
        EXPECT_EQ(appeler("lire_cle_sauvegarde_auto"), (json{{"ok", true}, {"valeur", premiere}}));

        const std::string seconde = R"({"cle":"AwQF","sel":"bm91dmVhdQ==","iterations":600000,"dossier":"/media/usb"})";
        EXPECT_EQ(appeler("enregistrer_cle_sauvegarde_auto", {{"contenu", seconde}})["ok"], true);
        EXPECT_EQ(modeDe(cle), 0600u) << "umask " << masque;
        EXPECT_EQ(appeler("lire_cle_sauvegarde_auto"), (json{{"ok", true}, {"valeur", seconde}}));
        // Nothing else is left in the folder (no temporary file).
        EXPECT_EQ(std::distance(fs::directory_iterator(cle.parent_path()), fs::directory_iterator()), 1);
    }
}

// A key left at mode 0777 must come out 0600 after a write, so a replacement does not keep the old
// file's mode.
TEST_F(CleSauvegardeAuto, UneCleLisibleParTousEstRemplaceeParUneClePrivee) {
    fs::create_directories(cle.parent_path());
    std::ofstream(cle) << "ancienne";
    fs::permissions(cle, fs::perms::all);
    EXPECT_EQ(appeler("enregistrer_cle_sauvegarde_auto", {{"contenu", "{}"}})["ok"], true);
    EXPECT_EQ(modeDe(cle), 0600u);
}

TEST_F(CleSauvegardeAuto, AbsenteEffaceeOuImpossibleAEcrire) {
    const json rien{{"ok", true}, {"valeur", nullptr}};
    EXPECT_EQ(appeler("lire_cle_sauvegarde_auto"), rien);
    EXPECT_EQ(appeler("effacer_cle_sauvegarde_auto"), rien);  // nothing to remove is fine
    // Reading and erasing an absent key must not create the data folder as a side effect.
    EXPECT_FALSE(fs::exists(donnees));

    ASSERT_EQ(appeler("enregistrer_cle_sauvegarde_auto", {{"contenu", "{}"}}), rien);
    EXPECT_EQ(appeler("effacer_cle_sauvegarde_auto"), rien);
    EXPECT_FALSE(fs::exists(cle));
    EXPECT_EQ(appeler("lire_cle_sauvegarde_auto"), rien);

    // 64 * 1024 + 1 is 65537 bytes, one over the limit. The refused write, like the one without
    // contenu, leaves no file behind.
    EXPECT_EQ(appeler("enregistrer_cle_sauvegarde_auto", {{"contenu", std::string(64 * 1024 + 1, 'x')}}),
              (json{{"ok", false}, {"erreur", "Clé de sauvegarde trop volumineuse."}}));
    EXPECT_EQ(appeler("enregistrer_cle_sauvegarde_auto"),
              (json{{"ok", false}, {"erreur", "Argument manquant : contenu"}}));
    EXPECT_FALSE(fs::exists(cle));

    // The local data folder's parent is a file (root ignores permissions, so this stands for a folder the
    // user cannot write to).
    fs::remove_all(donnees);
    // With a file standing where the data folder should be, both writing and reading fail with
    // ENOTDIR's wording after each action's own prefix.
    std::ofstream(donnees) << "pas un dossier";
    EXPECT_EQ(
        appeler("enregistrer_cle_sauvegarde_auto", {{"contenu", "{}"}}),
        (json{{"ok", false}, {"erreur", "Création dossier impossible : un élément du chemin n'est pas un dossier"}}));
    EXPECT_EQ(
        appeler("lire_cle_sauvegarde_auto"),
        (json{{"ok", false}, {"erreur", "Lecture fichier impossible : un élément du chemin n'est pas un dossier"}}));
}

}  // namespace
