// The definitions the interface imports, as the host reads them: the same file, read the same way, and
// what the LAN server decides from them. The command table's agreement with them is table_commandes_test's.

#include "definitions/definitions_partagees.hpp"

#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "lan/api/regles_roles.hpp"

namespace {

using velmor::definitions::DefinitionsPartagees;
using velmor::definitions::definitionsPartagees;
using velmor::definitions::DroitsRole;
using Json = nlohmann::ordered_json;

// Reads the file at the path held in the VELMOR_DEFINITIONS_PARTAGEES macro as raw bytes. A
// missing file gives an empty string, which the first test rejects.
std::string fichierSource() {
    std::ifstream f(VELMOR_DEFINITIONS_PARTAGEES, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Three checks in order: the file is there, the embedded copy equals it byte for byte, and both
// the parser and the shared accessor accept it.
TEST(DefinitionsPartagees, LeTexteIncorporeEstLeFichierDesSourcesEtSeLit) {
    const std::string source = fichierSource();
    ASSERT_FALSE(source.empty()) << VELMOR_DEFINITIONS_PARTAGEES;
    // The build embedded the file as it stands: no stale copy of it.
    EXPECT_EQ(velmor::definitions::texteDefinitionsIncorpore(), source);
    std::string erreur;
    EXPECT_TRUE(velmor::definitions::lireDefinitions(source, erreur)) << erreur;
    EXPECT_NO_THROW(definitionsPartagees());
}

TEST(DefinitionsPartagees, LeHoteLitCeQueLeFichierDit) {
    // ordered_json keeps keys in file order. That lets each host vector be compared index by index
    // with items() in the same order.
    const Json fichier = Json::parse(fichierSource());
    const DefinitionsPartagees& d = definitionsPartagees();

    const Json& produit = fichier["produit"];
    EXPECT_EQ(d.produit.nom, produit["nom"]);
    EXPECT_EQ(d.produit.version, produit["version"]);
    EXPECT_EQ(d.produit.identifiant, produit["identifiant"]);
    EXPECT_EQ(d.produit.editeur, produit["editeur"]);

    // Each size is asserted before its loop so that the index i never runs past the host's vector.
    ASSERT_EQ(d.tablesModules.size(), fichier["tables_modules"].size());
    std::size_t i = 0;
    for (const auto& [idModule, table] : fichier["tables_modules"].items()) {
        EXPECT_EQ(d.tablesModules[i].idModule, idModule);
        EXPECT_EQ(d.tablesModules[i].table, table);
        ++i;
    }

    ASSERT_EQ(d.roles.size(), fichier["roles"].size());
    i = 0;
    for (const auto& [role, droits] : fichier["roles"].items()) {
        EXPECT_EQ(d.roles[i].nom, role);
        // The five rights are given in the struct's field order: write, delete, manage team,
        // manage settings, see audit.
        EXPECT_EQ(d.roles[i].droits,
                  (DroitsRole{droits["peutEcrire"], droits["peutSupprimer"], droits["peutGererEquipe"],
                              droits["peutGererParametres"], droits["peutVoirAudit"]}))
            << role;
        ++i;
    }

    EXPECT_EQ(d.hoteWhatsApp, fichier["whatsapp"]["hote"]);
    EXPECT_EQ(d.numeroSupport, fichier["whatsapp"]["numero_support"]);

    ASSERT_EQ(d.commandesHote.size(), fichier["commandes_hote"].size());
    i = 0;
    for (const auto& [nom, commande] : fichier["commandes_hote"].items()) {
        EXPECT_EQ(d.commandesHote[i].nom, nom);
        EXPECT_EQ(d.commandesHote[i].resultat, commande["resultat"]) << nom;
        std::vector<velmor::definitions::ArgumentCommande> arguments;
        // The arguments are rebuilt as name/kind pairs in file order. The vectors are compared
        // whole, so order counts too.
        for (const auto& [argument, genre] : commande["arguments"].items()) arguments.push_back({argument, genre});
        EXPECT_EQ(d.commandesHote[i].arguments, arguments) << nom;
        ++i;
    }
}

// Pins the values themselves, so an edit to the file shows up here even though host and file would
// still agree.
TEST(DefinitionsPartagees, ValeursAttenduesDuProduit) {
    const DefinitionsPartagees& d = definitionsPartagees();
    EXPECT_EQ(d.produit.nom, "VELMOR Studio CM Pro");
    EXPECT_EQ(d.produit.version, "1.0.1");
    EXPECT_EQ(d.produit.identifiant, "com.velmor.studio_cm");
    EXPECT_EQ(d.produit.editeur, "VELMOR");
    std::vector<std::string> tables;
    for (const auto& t : d.tablesModules) tables.push_back(t.idModule + "=" + t.table);
    // Each module id maps to exactly one table, module1 through module5 in that order.
    EXPECT_EQ(tables, (std::vector<std::string>{"module1=contrats_social_media", "module2=calendrier_editorial_cm",
                                                "module3=campagnes_ads_cm", "module4=marques_partenaires_cm",
                                                "module5=caisse_studio_cm"}));
    EXPECT_EQ(d.hoteWhatsApp, "wa.me");
    EXPECT_EQ(d.numeroSupport, "2250700000000");
}

// Role names match exactly, case included. "Proprietaire" with a capital letter gets no rights,
// like an unknown or empty name.
TEST(DefinitionsPartagees, LeServeurDecideSelonLesDroitsDuRole) {
    const struct {
        const char* role;
        bool ecrit;
        bool supprime;
    } cas[] = {
        {"proprietaire", true, true},
        {"gestionnaire", true, true},
        {"operateur", true, false},
        {"lecteur", false, false},
        // Roles the file does not name have no rights at all.
        {"administrateur", false, false},
        {"Proprietaire", false, false},
        {"", false, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(velmor::lan::roleEcrit(c.role), c.ecrit) << c.role;
        EXPECT_EQ(velmor::lan::roleSupprime(c.role), c.supprime) << c.role;
    }
    for (const auto& t : definitionsPartagees().tablesModules)
        EXPECT_TRUE(velmor::lan::estTableModule(t.table)) << t.table;
    // Only table names count as module tables: a module id such as "module1", other tables and the
    // empty name are all refused.
    for (const char* autre : {"comptes", "meta", "journal_audit", "module1", ""})
        EXPECT_FALSE(velmor::lan::estTableModule(autre)) << autre;
}

TEST(DefinitionsPartagees, UnFichierFautifEstRefuseEnDisantOu) {
    const Json valide = Json::parse(fichierSource());
    // sans copies the valid document, applies one change and serialises it, so each case differs
    // from the real file by a single edit.
    const auto sans = [&](const std::function<void(Json&)>& changer) {
        Json j = valide;
        changer(j);
        return j.dump();
    };
    // Each error names the dotted path of the first faulty value, or "(racine)" when the root is
    // not an object. An empty tables_modules or commandes_hote object is refused just as a missing
    // one is, and a wrong value type anywhere is treated like an absent value.
    const struct {
        std::string texte;
        std::string erreur;
    } cas[] = {
        {"", "texte vide"},
        {R"({"produit": {)", "texte JSON incomplet (fin inattendue)"},
        {"[1, 2]", "valeur absente ou invalide : (racine)"},
        {sans([](Json& j) { j.erase("produit"); }), "valeur absente ou invalide : produit"},
        {sans([](Json& j) { j["produit"]["version"] = 101; }), "valeur absente ou invalide : produit.version"},
        {sans([](Json& j) { j["produit"]["identifiant"] = ""; }), "valeur absente ou invalide : produit.identifiant"},
        {sans([](Json& j) { j["tables_modules"]["module3"] = nullptr; }),
         "valeur absente ou invalide : tables_modules.module3"},
        {sans([](Json& j) { j["tables_modules"] = Json::object(); }), "valeur absente ou invalide : tables_modules"},
        {sans([](Json& j) { j["roles"]["operateur"].erase("peutSupprimer"); }),
         "valeur absente ou invalide : roles.operateur.peutSupprimer"},
        {sans([](Json& j) { j["roles"]["lecteur"]["peutEcrire"] = "non"; }),
         "valeur absente ou invalide : roles.lecteur.peutEcrire"},
        // The host is put into "https://" + host + "/": nothing but a plain name may stand there.
        {sans([](Json& j) { j["whatsapp"]["hote"] = "wa.me/@evil.example"; }),
         "valeur absente ou invalide : whatsapp.hote"},
        {sans([](Json& j) { j["whatsapp"]["numero_support"] = "+225 07"; }),
         "valeur absente ou invalide : whatsapp.numero_support"},
        {sans([](Json& j) { j.erase("commandes_hote"); }), "valeur absente ou invalide : commandes_hote"},
        {sans([](Json& j) { j["commandes_hote"] = Json::object(); }), "valeur absente ou invalide : commandes_hote"},
        {sans([](Json& j) { j["commandes_hote"]["ouvrir_url_externe"] = "texte"; }),
         "valeur absente ou invalide : commandes_hote.ouvrir_url_externe"},
        {sans([](Json& j) { j["commandes_hote"]["etat_serveur_wifi"].erase("arguments"); }),
         "valeur absente ou invalide : commandes_hote.etat_serveur_wifi.arguments"},
        {sans([](Json& j) { j["commandes_hote"]["maj_snapshot_wifi"]["arguments"]["snapshotJson"] = true; }),
         "valeur absente ou invalide : commandes_hote.maj_snapshot_wifi.arguments.snapshotJson"},
        {sans([](Json& j) { j["commandes_hote"]["lire_cle_sauvegarde_auto"]["resultat"] = ""; }),
         "valeur absente ou invalide : commandes_hote.lire_cle_sauvegarde_auto.resultat"},
    };
    // Each case must both fail and give exactly the expected message in erreur.
    for (const auto& c : cas) {
        std::string erreur;
        EXPECT_FALSE(velmor::definitions::lireDefinitions(c.texte, erreur)) << c.texte;
        EXPECT_EQ(erreur, c.erreur) << c.texte;
    }
}

}  // namespace
