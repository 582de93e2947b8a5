// Bodies that are not JSON, sent to each API route that reads one: the browser gets the API's own French
// refusal (the body counts as an empty object) and never a word of the JSON reader's message.

#include "aide/api_test.hpp"

namespace velmor::lan {
namespace {

using test::attendreRefus;

class CorpsInvalides : public test::ApiTest {
protected:
    void SetUp() override { test::ouvrirSession(etat(), "oscar", "j-oscar"); }
};

TEST_F(CorpsInvalides, RefusFrancaisSansLeMessageDuLecteurJson) {
    std::string profond;
    for (int i = 0; i < 200; ++i) profond += "{\"a\":";
    const std::string corps[] = {
        "pas du json",
        R"({"identifiant": "oscar", "pin_hash_hex": )",  // cut short
        R"({"op_uuid": "o1", "table": x})",              // wrong literal
        "{\"code\": \"\xFF\xFE\"}",                      // not UTF-8
        profond,                                         // nested deeper than any record
        std::string("\0\1\2", 3),
    };
    const struct {
        const char* chemin;
        std::string jeton;
        int code;
        const char* erreur;
    } routes[] = {
        {"/api/wifi/login", "", 401, "Identifiant introuvable sur l'appareil maître."},
        {"/api/wifi/rejoindre", "", 404, "Code d'invitation introuvable sur l'appareil maître."},
        {"/api/wifi/mutate", "j-oscar", 400, "Paramètres de mutation incomplets (table/op_uuid)."},
    };
    int client = 0;
    for (const auto& route : routes) {
        for (const auto& c : corps) {
            // Each body from its own client, so the failures in a row by address never stop one.
            const auto r = appeler("POST", route.chemin, c, route.jeton, "10.0.0." + std::to_string(++client));
            attendreRefus(r, route.code, route.erreur);
            for (const char* anglais : {"json", "parse", "syntax", "error", "unexpected", "literal"})
                EXPECT_EQ(r.texte.find(anglais), std::string::npos) << route.chemin << " " << r.texte;
        }
    }
    EXPECT_TRUE(etat().mutations.empty());
    EXPECT_EQ(etat().revision, 1u);
    EXPECT_EQ(ecritures_, 0);
}

}  // namespace
}  // namespace velmor::lan
