// What the server reads of a request before deciding: a body is read only when its route uses it, when its
// announced size is within the route's bound, and for a change only with a valid session.

#include <gtest/gtest.h>

#include "aide/etat_test.hpp"
#include "aide/table_test.hpp"
#include "lan/etat/horloge.hpp"
#include "lan/transport/limites_corps.hpp"
#include "lan/transport/serveur_wifi.hpp"

namespace velmor::lan {
namespace {

// Gives the header block on the first read, then the body; notes whether the body was asked for.
class SourceSurveillee final : public SourceOctets {
public:
    SourceSurveillee(std::string enTete, std::string corps) : enTete_(std::move(enTete)), corps_(std::move(corps)) {}
    std::ptrdiff_t lire(char* tampon, std::size_t taille) override {
        std::string& suite = enTeteDonne_ ? corps_ : enTete_;
        if (enTeteDonne_) corpsDemande = true;
        enTeteDonne_ = true;
        const std::size_t n = std::min(taille, suite.size());
        std::copy_n(suite.data(), n, tampon);
        suite.erase(0, n);
        return static_cast<std::ptrdiff_t>(n);
    }
    bool corpsDemande = false;

private:
    std::string enTete_;
    std::string corps_;
    bool enTeteDonne_ = false;
};

TEST(LectureCorps, CorpsLuSeulementQuandIlSertEtQuIlEstPermis) {
    test::DossierLocalTemporaire dossier;  // the sign-out writes the state file
    const test::TableTest table(std::map<std::string, std::string>{{"/index.html", "<html></html>"}});
    auto runtime = std::make_shared<RuntimeWifi>();
    runtime->etat = test::etatAvecComptes();
    test::ouvrirSession(runtime->etat, "oscar", "j-oscar", maintenantMs());
    ContexteServeur contexte(runtime, table.table(), ContexteApi{});

    const std::string malForme = "{pas du json";
    const struct {
        std::string requete;
        std::string corps;
        int code;
        bool corpsLu;
    } cas[] = {
        {"POST /api/wifi/mutate HTTP/1.1\r\nContent-Length: 12\r\n\r\n", malForme, 401, false},
        {"POST /api/wifi/mutate HTTP/1.1\r\nAuthorization: Bearer faux\r\nContent-Length: 12\r\n\r\n", malForme, 401,
         false},
        {"POST /api/wifi/mutate HTTP/1.1\r\nAuthorization: Bearer j-oscar\r\nContent-Length: 12\r\n\r\n", malForme, 400,
         true},
        {"POST /api/wifi/mutate HTTP/1.1\r\nAuthorization: Bearer j-oscar\r\nContent-Length: " +
             std::to_string(kCorpsMaxMutation + 1) + "\r\n\r\n",
         "{}", 413, false},
        {"POST /api/wifi/login HTTP/1.1\r\nContent-Length: " + std::to_string(kCorpsMaxPetit + 1) + "\r\n\r\n", "{}",
         413, false},
        {"POST /api/wifi/login HTTP/1.1\r\nContent-Length: 12\r\n\r\n", malForme, 401, true},
        {"POST /api/wifi/logout HTTP/1.1\r\nContent-Length: 12\r\n\r\n", malForme, 200, false},
        {"GET /api/wifi/info HTTP/1.1\r\nContent-Length: 12\r\n\r\n", malForme, 200, false},
    };
    for (const auto& c : cas) {
        SourceSurveillee source(c.requete, c.corps);
        const auto echange = lireEtRepondre(source, contexte);
        ASSERT_TRUE(echange) << c.requete;
        EXPECT_EQ(echange->reponse.code, c.code) << c.requete << echange->reponse.contenu();
        EXPECT_EQ(source.corpsDemande, c.corpsLu) << c.requete;
    }
    EXPECT_TRUE(runtime->etat.mutations.empty());
}

}  // namespace
}  // namespace velmor::lan
