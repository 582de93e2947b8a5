// Whatever a page sends through the bridge, the host answers with one JSON reply and never fails.

#include "main/passerelle_commandes.hpp"

#include <gtest/gtest.h>

#include "contexte_essai.hpp"
#include "dossier_temporaire.hpp"

namespace {

using nlohmann::json;

TEST(PasserelleCommandes, MessagesMalFormesDonnentUneErreur) {
    velmor::essais::DossierTemporaire tmp;
    auto contexte = velmor::essais::contexteEssai(tmp.chemin(), std::make_shared<velmor::essais::Ouvertures>());
    // Each malformed message maps to one fixed error, whether the text is not JSON, not an object,
    // not valid UTF-8, lacks a text command name, or has non-object arguments.
    const std::pair<std::string_view, const char*> cas[] = {
        {"", "Appel invalide : message JSON attendu"},
        {"pas du json", "Appel invalide : message JSON attendu"},
        {"[1,2]", "Appel invalide : message JSON attendu"},
        {R"({"args":{}})", "Appel invalide : nom de commande attendu"},
        {R"({"commande":42})", "Appel invalide : nom de commande attendu"},
        {R"({"commande":"revoquer_session_wifi","args":"token"})", "Arguments invalides : un objet JSON est attendu"},
        {R"({"commande":"revoquer_session_wifi"})", "Argument manquant : token"},
        {"{\"commande\":\"x\xff\"}", "Appel invalide : message JSON attendu"},  // not UTF-8
    };
    for (const auto& [message, erreur] : cas) {
        // json::parse throws on invalid text, which fails the test, so each reply is also shown to
        // be valid JSON with exactly ok and erreur.
        const auto reponse = json::parse(velmor::traiterMessagePasserelle(message, contexte));
        EXPECT_EQ(reponse, (json{{"ok", false}, {"erreur", erreur}})) << message;
    }
}

TEST(PasserelleCommandes, ReponsesDeSucces) {
    velmor::essais::DossierTemporaire tmp;
    auto contexte = velmor::essais::contexteEssai(tmp.chemin(), std::make_shared<velmor::essais::Ouvertures>());
    // Absent or null arguments mean "no arguments".
    for (std::string_view message :
         {R"({"commande":"etat_serveur_wifi"})", R"({"commande":"etat_serveur_wifi","args":null})"}) {
        const auto reponse = json::parse(velmor::traiterMessagePasserelle(message, contexte));
        EXPECT_EQ(reponse["ok"], true);
        // valeur arrives as a string holding serialized JSON, so it is parsed a second time to
        // read revision, which is 1 in a fresh context.
        EXPECT_EQ(json::parse(reponse["valeur"].get<std::string>())["revision"], 1);
    }
    // "Nothing" is a null value.
    EXPECT_EQ(
        json::parse(velmor::traiterMessagePasserelle(R"({"commande":"arreter_serveur_wifi","args":{}})", contexte)),
        (json{{"ok", true}, {"valeur", nullptr}}));
}

}  // namespace
