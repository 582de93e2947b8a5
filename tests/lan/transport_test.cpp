// Routing, the response header block and the choice of the announced address.

#include <gtest/gtest.h>

#include <map>

#include "lan/transport/adresse_lan.hpp"
#include "lan/transport/reponse_http.hpp"
#include "lan/transport/routage.hpp"

namespace velmor::lan {
namespace {

// Each row gives a method and a path together with the route the router must pick for them.
TEST(Routage, TableDesRoutes) {
    struct Cas {
        const char* methode;
        const char* chemin;
        Route route;
    };
    const Cas table[] = {
        {"OPTIONS", "/n/importe/quoi", Route::Options},
        {"OPTIONS", "/api/wifi/login", Route::Options},
        {"GET", "/api/wifi/info", Route::Info},
        {"GET", "/api/wifi/salt", Route::Sel},
        {"POST", "/api/wifi/login", Route::Connexion},
        {"POST", "/api/wifi/mutate", Route::Mutation},
        {"POST", "/api/wifi/logout", Route::Deconnexion},
        {"GET", "/api/wifi/snapshot", Route::Snapshot},
        {"POST", "/api/wifi/rejoindre", Route::Rejoindre},
        // An API path with the wrong method: a GET or HEAD becomes a file request, anything else 405.
        {"GET", "/api/wifi/login", Route::Fichier},
        {"HEAD", "/api/wifi/info", Route::Fichier},
        {"POST", "/api/wifi/info", Route::MethodeNonAutorisee},
        {"POST", "/api/wifi/snapshot", Route::MethodeNonAutorisee},
        {"GET", "/api/wifi/info/", Route::Fichier},
        {"GET", "/", Route::Fichier},
        {"PUT", "/", Route::MethodeNonAutorisee},
        {"DELETE", "/api/wifi/mutate", Route::MethodeNonAutorisee},
        // Methods are case-sensitive.
        {"get", "/api/wifi/info", Route::MethodeNonAutorisee},
        {"options", "/", Route::MethodeNonAutorisee},
        {"post", "/api/wifi/login", Route::MethodeNonAutorisee},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(std::string(c.methode) + " " + c.chemin);
        EXPECT_EQ(router(c.methode, c.chemin), c.route);
    }
}

TEST(ReponseHttp, BlocEnTeteExact) {
    // Every response carries Content-Length, Cache-Control: no-store and Connection: close, and
    // the block ends with an empty line.
    EXPECT_EQ(enTeteReponse(200, "application/json; charset=utf-8", 17),
              "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: 17\r\n"
              "Cache-Control: no-store\r\nConnection: close\r\n\r\n");
    // A 204 still gets a Content-Type and a Content-Length of 0.
    EXPECT_EQ(enTeteReponse(204, "text/plain", 0),
              "HTTP/1.1 204 No Content\r\nContent-Type: text/plain\r\nContent-Length: 0\r\n"
              "Cache-Control: no-store\r\nConnection: close\r\n\r\n");
}

TEST(ReponseHttp, Raisons) {
    const std::map<int, std::string> raisons = {{200, "OK"},
                                                {204, "No Content"},
                                                {400, "Bad Request"},
                                                {401, "Unauthorized"},
                                                {403, "Forbidden"},
                                                {404, "Not Found"},
                                                {405, "Method Not Allowed"},
                                                {409, "Conflict"},
                                                {500, "Internal Server Error"},
                                                {418, "Internal Server Error"}};
    // 418 has no reason of its own, so it falls back to the 500 text.
    for (const auto& [code, raison] : raisons) EXPECT_EQ(raisonHttp(code), raison) << code;
}

TEST(ReponseHttp, RefusJson) {
    const ReponseHttp r = refusJson(403, "Rôle Lecteur : accès strictement en lecture seule.");
    EXPECT_EQ(r.code, 403);
    EXPECT_EQ(r.typeContenu, "application/json; charset=utf-8");
    // The body is an object with "ok" set to false and the message under "erreur".
    EXPECT_EQ(Json::parse(r.texte()),
              Json({{"ok", false}, {"erreur", "Rôle Lecteur : accès strictement en lecture seule."}}));
}

// Packs four octets into one 32-bit number, first octet highest. For example, ip(10, 0, 0, 5) is
// 10 × 2^24 + 5 = 167'772'165.
constexpr std::uint32_t ip(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return (a << 24) | (b << 16) | (c << 8) | d;
}

TEST(AdresseLan, AdressesAnnoncables) {
    EXPECT_TRUE(adresseAnnoncable(ip(192, 168, 1, 23)));
    EXPECT_TRUE(adresseAnnoncable(ip(10, 0, 0, 5)));
    // 169.253 and 169.255 sit on either side of 169.254 and are accepted, so only that /16 is
    // refused.
    EXPECT_TRUE(adresseAnnoncable(ip(169, 253, 255, 255)));
    EXPECT_TRUE(adresseAnnoncable(ip(169, 255, 0, 1)));
    EXPECT_FALSE(adresseAnnoncable(ip(127, 0, 0, 1)));
    // The whole 127 block counts as loopback, not only 127.0.0.1.
    EXPECT_FALSE(adresseAnnoncable(ip(127, 255, 1, 1)));
    EXPECT_FALSE(adresseAnnoncable(ip(0, 0, 0, 0)));
    EXPECT_FALSE(adresseAnnoncable(ip(169, 254, 0, 1)));
    EXPECT_FALSE(adresseAnnoncable(ip(169, 254, 255, 255)));
    EXPECT_EQ(adresseTexte(ip(192, 168, 43, 200)), "192.168.43.200");
}

TEST(AdresseLan, PremiereCibleQuiDonneUneAdresseUtilisable) {
    std::vector<std::string> cibles;
    const auto reponses = std::map<std::string, std::optional<std::uint32_t>>{
        {"192.168.1.1", std::nullopt},             // no route: skipped
        {"192.168.0.1", ip(169, 254, 3, 4)},       // link-local: skipped
        {"192.168.137.1", ip(192, 168, 137, 12)},  // the first good one
        {"192.168.43.1", ip(192, 168, 43, 99)},
    };
    // The probe stands in for the local address lookup, answering from the map. Any target not in
    // the map gets no address.
    const std::string choisie = trouverAdresseLan([&](const char* cible, std::uint16_t port) {
        // Every target is probed on port 80.
        EXPECT_EQ(port, 80);
        cibles.emplace_back(cible);
        const auto it = reponses.find(cible);
        return it == reponses.end() ? std::nullopt : it->second;
    });
    EXPECT_EQ(choisie, "192.168.137.12");
    EXPECT_EQ(cibles, (std::vector<std::string>{"192.168.1.1", "192.168.0.1", "192.168.137.1"}));
}

TEST(AdresseLan, SansAdresseUtilisableBoucleLocale) {
    std::size_t essais = 0;
    // Every probe returns a loopback address, which is never announceable.
    EXPECT_EQ(trouverAdresseLan([&](const char*, std::uint16_t) -> std::optional<std::uint32_t> {
                  ++essais;
                  return ip(127, 0, 1, 1);
              }),
              "127.0.0.1");
    EXPECT_EQ(essais, 7u);
}

}  // namespace
}  // namespace velmor::lan
