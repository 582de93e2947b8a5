// The command table as the bridge calls it: arguments are checked before a command runs.

#include "main/table_commandes.hpp"

#include "main/arguments_commande.hpp"

#include <gtest/gtest.h>

#include "contexte_essai.hpp"
#include "dossier_temporaire.hpp"

namespace {

using nlohmann::json;
using velmor::executerCommande;

class TableCommandes : public ::testing::Test {
protected:
    velmor::essais::DossierTemporaire tmp;
    std::shared_ptr<velmor::essais::Ouvertures> ouvertures = std::make_shared<velmor::essais::Ouvertures>();
    velmor::Contexte contexte = velmor::essais::contexteEssai(tmp.chemin() / "Documents", ouvertures);
};

TEST_F(TableCommandes, LesCommandesSontEnregistrees) {
    const std::vector<std::string_view> attendu = {
        "enregistrer_fichier_local",       "ouvrir_url_externe",       "demarrer_serveur_wifi",
        "arreter_serveur_wifi",            "etat_serveur_wifi",        "maj_snapshot_wifi",
        "tirer_mutations_wifi",            "revoquer_session_wifi",    "dossier_sauvegardes_auto_defaut",
        "ecrire_sauvegarde_auto",          "lister_sauvegardes_auto",  "supprimer_sauvegardes_auto",
        "enregistrer_cle_sauvegarde_auto", "lire_cle_sauvegarde_auto", "effacer_cle_sauvegarde_auto"};
    EXPECT_EQ(velmor::nomsCommandes(), attendu);
}

TEST_F(TableCommandes, EtatInitialDuServeur) {
    const auto r = executerCommande("etat_serveur_wifi", json::object(), contexte);
    ASSERT_TRUE(r.ok) << r.erreur;
    EXPECT_EQ(json::parse(*r.valeur), json::parse(R"({"actif":false,"ip":"127.0.0.1","port":47820,"url_base":"",
                                                     "sessions":[],"revision":1,
                                                     "invitations_annulees_pour_essais":0,"essais_retenus":[]})"));
}

TEST_F(TableCommandes, ArgumentManquantOuMalTypeEchoueSansExecuter) {
    const struct {
        const char* commande;
        const char* args;
        const char* erreur;
    } cas[] = {
        {"revoquer_session_wifi", "{}", "Argument manquant : token"},
        {"revoquer_session_wifi", R"({"token": 12})", "Argument invalide : token (texte attendu)"},
        {"demarrer_serveur_wifi", R"({"snapshotJson": "{}"})", "Argument manquant : port"},
        {"demarrer_serveur_wifi", R"({"port": "47820", "snapshotJson": "{}"})",
         "Argument invalide : port (entier de 0 à 65535 attendu)"},
        {"demarrer_serveur_wifi", R"({"port": 65536, "snapshotJson": "{}"})",
         "Argument invalide : port (entier de 0 à 65535 attendu)"},
        {"demarrer_serveur_wifi", R"({"port": -1, "snapshotJson": "{}"})",
         "Argument invalide : port (entier de 0 à 65535 attendu)"},
        {"demarrer_serveur_wifi", R"({"port": 47820.5, "snapshotJson": "{}"})",
         "Argument invalide : port (entier de 0 à 65535 attendu)"},
        {"demarrer_serveur_wifi", R"({"port": 47820, "snapshotJson": {}})",
         "Argument invalide : snapshotJson (texte attendu)"},
        {"maj_snapshot_wifi", "{}", "Argument manquant : snapshotJson"},
        {"ouvrir_url_externe", R"({"url": null})", "Argument invalide : url (texte attendu)"},
        {"enregistrer_fichier_local", R"({"dossierApp": "D", "nomFichier": "f.pdf", "contenuBase64": "QQ=="})",
         "Argument manquant : ouvrirApres"},
        {"enregistrer_fichier_local",
         R"({"dossierApp": "D", "nomFichier": "f.pdf", "contenuBase64": "QQ==", "ouvrirApres": "true"})",
         "Argument invalide : ouvrirApres (booléen attendu)"},
        {"etat_serveur_wifi", "[]", "Arguments invalides : un objet JSON est attendu"},
        {"inconnue", "{}", "Commande inconnue : inconnue"},
    };
    for (const auto& c : cas) {
        const auto r = executerCommande(c.commande, json::parse(c.args), contexte);
        EXPECT_FALSE(r.ok) << c.commande << " " << c.args;
        EXPECT_EQ(r.erreur, c.erreur) << c.commande << " " << c.args;
    }
    // None of them ran: no file, no folder, nothing opened, LAN state untouched.
    EXPECT_FALSE(std::filesystem::exists(tmp.chemin() / "Documents"));
    EXPECT_TRUE(ouvertures->demandes.empty());
    EXPECT_EQ(contexte.runtime->etat.revision, 1u);
    EXPECT_FALSE(contexte.runtime->actif.load());
}

TEST_F(TableCommandes, ArgumentsBienFormesAtteignentLaCommande) {
    const auto r = executerCommande(
        "enregistrer_fichier_local",
        json::parse(R"({"dossierApp": "D", "nomFichier": "f.txt", "contenuBase64": "QQ==", "ouvrirApres": false,
                        "enTrop": 1})"),
        contexte);
    ASSERT_TRUE(r.ok) << r.erreur;
    EXPECT_EQ(*r.valeur, (tmp.chemin() / "Documents" / "D" / "f.txt").string());

    EXPECT_TRUE(executerCommande("arreter_serveur_wifi", json::object(), contexte).ok);
}

TEST(ArgumentsCommande, BornesDuPort) {
    // Checked on the parameters alone: starting a real server has no place in this test.
    constexpr velmor::Parametre port[] = {{"port", velmor::TypeArgument::port}};
    for (const char* bon : {R"({"port":0})", R"({"port":65535})", R"({"port":47820})"}) {
        EXPECT_EQ(velmor::verifierArguments(port, json::parse(bon)), std::nullopt) << bon;
    }
    for (const char* mauvais : {R"({"port":-1})", R"({"port":65536})", R"({"port":1e3})", R"({"port":true})"}) {
        EXPECT_NE(velmor::verifierArguments(port, json::parse(mauvais)), std::nullopt) << mauvais;
    }
}

}  // namespace
