// The command table as the bridge calls it: arguments are checked before a command runs.

#include "main/table_commandes.hpp"

#include "definitions/definitions_partagees.hpp"
#include "main/arguments_commande.hpp"
#include "main/contrat_commandes.hpp"

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "contexte_essai.hpp"
#include "dossier_temporaire.hpp"

namespace {

using nlohmann::json;
using velmor::executerCommande;

// Each test gets a fresh temporary folder, a shared recorder of open requests and a context whose
// documents folder lies inside the temporary one. That folder does not exist yet, so its absence
// later proves that no command wrote anything.
class TableCommandes : public ::testing::Test {
protected:
    velmor::essais::DossierTemporaire tmp;
    std::shared_ptr<velmor::essais::Ouvertures> ouvertures = std::make_shared<velmor::essais::Ouvertures>();
    // Declared after tmp and ouvertures because members are initialised in declaration order and
    // this one uses both.
    velmor::Contexte contexte = velmor::essais::contexteEssai(tmp.chemin() / "Documents", ouvertures);
};

TEST_F(TableCommandes, LesCommandesSontEnregistrees) {
    // This is a vector comparison, so the same commands registered in another order also fail.
    const std::vector<std::string_view> attendu = {"enregistrer_fichier_local",
                                                   "ouvrir_url_externe",
                                                   "demarrer_serveur_wifi",
                                                   "arreter_serveur_wifi",
                                                   "etat_serveur_wifi",
                                                   "maj_snapshot_wifi",
                                                   "tirer_mutations_wifi",
                                                   "revoquer_session_wifi",
                                                   "dossier_sauvegardes_auto_defaut",
                                                   "ecrire_sauvegarde_auto",
                                                   "lister_sauvegardes_auto",
                                                   "supprimer_sauvegardes_auto",
                                                   "enregistrer_cle_sauvegarde_auto",
                                                   "lire_cle_sauvegarde_auto",
                                                   "effacer_cle_sauvegarde_auto"};
    EXPECT_EQ(velmor::nomsCommandes(), attendu);
}

TEST_F(TableCommandes, EtatInitialDuServeur) {
    const auto r = executerCommande("etat_serveur_wifi", json::object(), contexte);
    ASSERT_TRUE(r.ok) << r.erreur;
    // Compared as parsed JSON so key order and spacing in the output don't matter. Revision 1 and
    // an inactive server are the starting values that the failing-arguments test checks again
    // afterwards.
    EXPECT_EQ(json::parse(*r.valeur), json::parse(R"({"actif":false,"ip":"127.0.0.1","port":47820,"url_base":"",
                                                     "sessions":[],"revision":1,
                                                     "invitations_annulees_pour_essais":0,"essais_retenus":[]})"));
}

TEST_F(TableCommandes, ArgumentManquantOuMalTypeEchoueSansExecuter) {
    // Each case holds the command, its raw JSON arguments and the exact error text. The port cases
    // cover a string, values just outside 0 to 65535 at both ends and a non-integer number.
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
    // Every case must be refused with its own message. The checks after the loop then show that a
    // refused call left everything as it was.
    for (const auto& c : cas) {
        const auto r = executerCommande(c.commande, json::parse(c.args), contexte);
        EXPECT_FALSE(r.ok) << c.commande << " " << c.args;
        EXPECT_EQ(r.erreur, c.erreur) << c.commande << " " << c.args;
    }
    // None of them ran: no file, no folder, nothing opened, LAN state untouched.
    EXPECT_FALSE(std::filesystem::exists(tmp.chemin() / "Documents"));
    EXPECT_TRUE(ouvertures->demandes.empty());
    // Same revision and inactive flag as in the initial-state test: no refused call reached the
    // LAN state.
    EXPECT_EQ(contexte.runtime->etat.revision, 1u);
    EXPECT_FALSE(contexte.runtime->actif.load());
}

TEST_F(TableCommandes, ArgumentsBienFormesAtteignentLaCommande) {
    // The extra key "enTrop" is accepted: only declared parameters are checked, and unknown ones
    // don't cause a refusal.
    const auto r = executerCommande(
        "enregistrer_fichier_local",
        json::parse(R"({"dossierApp": "D", "nomFichier": "f.txt", "contenuBase64": "QQ==", "ouvrirApres": false,
                        "enTrop": 1})"),
        contexte);
    ASSERT_TRUE(r.ok) << r.erreur;
    // The result is the full path of the written file: documents folder, then dossierApp, then
    // nomFichier. Its parent folders did not exist before this call.
    EXPECT_EQ(*r.valeur, (tmp.chemin() / "Documents" / "D" / "f.txt").string());

    // Stopping a server that was never started still succeeds.
    EXPECT_TRUE(executerCommande("arreter_serveur_wifi", json::object(), contexte).ok);
}

// The table and the interface follow the same written contract: definitions/partagees.json, as compiled in.
TEST(ContratCommandes, LaTableSuitLesCommandesDesDefinitionsPartagees) {
    // ecartsContrat gives one message per mismatch, so an empty list means the compiled table and
    // the shared definitions agree command for command.
    EXPECT_EQ(
        velmor::ecartsContrat(velmor::signaturesCommandes(), velmor::definitions::definitionsPartagees().commandesHote),
        std::vector<std::string>{});
}

TEST(ContratCommandes, UnChangementDUnSeulCoteEstUnEcart) {
    using Table = std::vector<velmor::SignatureCommande>;
    using Definitions = std::vector<velmor::definitions::CommandeHote>;
    // Applies one change to a fresh copy of each side, then lists the mismatches. The side left
    // alone is given the no-op rien.
    const auto ecarts = [](const std::function<void(Table&)>& changerTable,
                           const std::function<void(Definitions&)>& changerDefinitions) {
        Table table = velmor::signaturesCommandes();
        Definitions definitions = velmor::definitions::definitionsPartagees().commandesHote;
        changerTable(table);
        changerDefinitions(definitions);
        return velmor::ecartsContrat(table, definitions);
    };
    // Finds a command by name in either list and returns it by reference so the change edits it in
    // place. An absent name throws, so a case naming a command that no longer exists fails loudly
    // instead of changing nothing.
    const auto commande = [](auto& liste, std::string_view nom) -> auto& {
        for (auto& c : liste) {
            if (c.nom == nom) return c;
        }
        throw std::logic_error("commande absente de l'essai");
    };
    const auto rien = [](auto&) {};
    constexpr velmor::Parametre kAdresse[] = {{"adresse", velmor::TypeArgument::texte}};
    // Only port's kind differs from the real list, so the single reported difference is the kind.
    // kOrdreInverse holds the same two parameters swapped, to show that order counts.
    constexpr velmor::Parametre kPortEnTexte[] = {{"port", velmor::TypeArgument::texte},
                                                  {"snapshotJson", velmor::TypeArgument::texte}};
    constexpr velmor::Parametre kOrdreInverse[] = {{"noms", velmor::TypeArgument::texte},
                                                   {"dossier", velmor::TypeArgument::texte}};

    // Each case pairs a label with the messages obtained and the messages expected. A mismatch
    // shows each side's arguments as name-kind pairs, and a command present on one side only gives
    // a one-sided message.
    const struct {
        const char* cas;
        std::vector<std::string> obtenus;
        std::vector<std::string> attendus;
    } cas[] = {
        {"argument renommé dans la table",
         ecarts([&](Table& t) { commande(t, "ouvrir_url_externe").parametres = kAdresse; }, rien),
         {"« ouvrir_url_externe » : arguments (adresse texte) dans la table, (url texte) dans les définitions"}},
        {"argument renommé dans les définitions",
         ecarts(rien, [&](Definitions& d) { commande(d, "ouvrir_url_externe").arguments[0].nom = "adresse"; }),
         {"« ouvrir_url_externe » : arguments (url texte) dans la table, (adresse texte) dans les définitions"}},
        {"genre changé dans la table",
         ecarts([&](Table& t) { commande(t, "demarrer_serveur_wifi").parametres = kPortEnTexte; }, rien),
         {"« demarrer_serveur_wifi » : arguments (port texte, snapshotJson texte) dans la table, "
          "(port port, snapshotJson texte) dans les définitions"}},
        {"genre changé dans les définitions",
         ecarts(rien, [&](Definitions& d) { commande(d, "demarrer_serveur_wifi").arguments[0].genre = "texte"; }),
         {"« demarrer_serveur_wifi » : arguments (port port, snapshotJson texte) dans la table, "
          "(port texte, snapshotJson texte) dans les définitions"}},
        {"arguments dans un autre ordre",
         ecarts([&](Table& t) { commande(t, "supprimer_sauvegardes_auto").parametres = kOrdreInverse; }, rien),
         {"« supprimer_sauvegardes_auto » : arguments (noms texte, dossier texte) dans la table, "
          "(dossier texte, noms texte) dans les définitions"}},
        {"argument ajouté dans les définitions",
         ecarts(rien,
                [&](Definitions& d) {
                    // etat_serveur_wifi takes no arguments in the table, so that side shows the
                    // empty list "()".
                    commande(d, "etat_serveur_wifi").arguments.push_back({"detail", "booleen"});
                }),
         {"« etat_serveur_wifi » : arguments () dans la table, (detail booleen) dans les définitions"}},
        {"résultat changé dans la table",
         ecarts([&](Table& t) { commande(t, "lire_cle_sauvegarde_auto").resultat = velmor::TypeResultat::texte; },
                rien),
         {"« lire_cle_sauvegarde_auto » : résultat texte dans la table, texte_ou_rien dans les définitions"}},
        {"résultat d'un genre inconnu dans les définitions",
         ecarts(rien, [&](Definitions& d) { commande(d, "tirer_mutations_wifi").resultat = "objet"; }),
         {"« tirer_mutations_wifi » : résultat json dans la table, objet dans les définitions"}},
        {"commande renommée dans la table",
         ecarts([&](Table& t) { commande(t, "revoquer_session_wifi").nom = "revoquer_appareil_wifi"; }, rien),
         {"« revoquer_appareil_wifi » est dans la table, pas dans les définitions",
          "« revoquer_session_wifi » est dans les définitions, pas dans la table"}},
        {"commande ôtée des définitions",
         ecarts(
             rien,
             [&](Definitions& d) { std::erase_if(d, [](const auto& c) { return c.nom == "arreter_serveur_wifi"; }); }),
         {"« arreter_serveur_wifi » est dans la table, pas dans les définitions"}},
    };
    // The label is printed on failure, since the obtained messages were all computed while the
    // array was built.
    for (const auto& c : cas) EXPECT_EQ(c.obtenus, c.attendus) << c.cas;
}

// What the interface types each result as is what the command gives back: every command but the server's
// start (which opens a real listener, left to the LAN tests) runs here with good arguments.
TEST_F(TableCommandes, ChaqueCommandeRendLeGenreDeResultatEcrit) {
    // A file name shaped like an automatic backup, written, listed and deleted in that order by
    // the calls below.
    const std::string nom = "VELMOR-auto-2026-03-01_09-15-00.json";
    const struct {
        const char* commande;
        json args;
    } appels[] = {
        {"enregistrer_fichier_local",
         {{"dossierApp", "D"}, {"nomFichier", "f.txt"}, {"contenuBase64", "QQ=="}, {"ouvrirApres", false}}},
        {"ouvrir_url_externe", {{"url", "https://wa.me/?text=Bonjour"}}},
        {"etat_serveur_wifi", json::object()},
        {"maj_snapshot_wifi", {{"snapshotJson", R"({"app_nom":"VELMOR Studio CM Pro"})"}}},
        {"tirer_mutations_wifi", json::object()},
        {"revoquer_session_wifi", {{"token", "inconnu"}}},
        {"arreter_serveur_wifi", json::object()},
        {"dossier_sauvegardes_auto_defaut", json::object()},
        {"ecrire_sauvegarde_auto", {{"dossier", ""}, {"nomFichier", nom}, {"contenuBase64", "e30="}}},
        {"lister_sauvegardes_auto", {{"dossier", ""}}},
        {"supprimer_sauvegardes_auto", {{"dossier", ""}, {"noms", json::array({nom}).dump()}}},
        {"lire_cle_sauvegarde_auto", json::object()},
        {"enregistrer_cle_sauvegarde_auto", {{"contenu", "{}"}}},
        {"lire_cle_sauvegarde_auto", json::object()},
        {"effacer_cle_sauvegarde_auto", json::object()},
    };
    // Seeded with the server start, which is not called here, so the final comparison still covers
    // the whole registered list.
    std::set<std::string> essayees = {"demarrer_serveur_wifi"};
    for (const auto& appel : appels) {
        // The expected kind comes from the shared definitions, not from the table, so the
        // command's real output is checked against the written contract.
        const auto& commandes = velmor::definitions::definitionsPartagees().commandesHote;
        const auto ecrite =
            std::find_if(commandes.begin(), commandes.end(), [&](const auto& c) { return c.nom == appel.commande; });
        ASSERT_NE(ecrite, commandes.end()) << appel.commande;
        const auto r = executerCommande(appel.commande, appel.args, contexte);
        ASSERT_TRUE(r.ok) << appel.commande << " : " << r.erreur;
        const std::string& genre = ecrite->resultat;
        // "rien" must give no value, "texte" some value and "json" a value that parses. Any other
        // kind must be "texte_ou_rien", which accepts both, which is why the key is read once
        // before it is saved and once after.
        if (genre == "rien") {
            EXPECT_FALSE(r.valeur) << appel.commande;
        } else if (genre == "texte") {
            EXPECT_TRUE(r.valeur) << appel.commande;
        } else if (genre == "json") {
            ASSERT_TRUE(r.valeur) << appel.commande;
            EXPECT_TRUE(json::accept(*r.valeur)) << appel.commande << " : " << *r.valeur;
        } else {
            EXPECT_EQ(genre, "texte_ou_rien") << appel.commande;
        }
        essayees.insert(appel.commande);
    }
    const auto noms = velmor::nomsCommandes();
    // Every registered command was called at least once, or is the excluded start, so a new
    // command with no call here makes this fail.
    EXPECT_EQ(essayees, std::set<std::string>(noms.begin(), noms.end()));
}

TEST(ArgumentsCommande, BornesDuPort) {
    // Checked on the parameters alone: starting a real server has no place in this test.
    constexpr velmor::Parametre port[] = {{"port", velmor::TypeArgument::port}};
    // Both ends of the range, 0 and 65535, are accepted.
    for (const char* bon : {R"({"port":0})", R"({"port":65535})", R"({"port":47820})"}) {
        EXPECT_EQ(velmor::verifierArguments(port, json::parse(bon)), std::nullopt) << bon;
    }
    // nlohmann parses 1e3 as a floating-point number, so it is refused like 47820.5 even though
    // its value is a whole 1000. true is refused because it is not a number at all.
    for (const char* mauvais : {R"({"port":-1})", R"({"port":65536})", R"({"port":1e3})", R"({"port":true})"}) {
        EXPECT_NE(velmor::verifierArguments(port, json::parse(mauvais)), std::nullopt) << mauvais;
    }
}

}  // namespace
