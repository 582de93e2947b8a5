// What the header block decides besides the route: the host a request names (against DNS rebinding),
// the gzip form of the interface's files and their cache lifetime.

#include <gtest/gtest.h>

#include <cstdlib>

#include "aide/gzip_test.hpp"
#include "aide/table_test.hpp"
#include "lan/transport/fichiers_servis.hpp"
#include "lan/transport/hotes_autorises.hpp"
#include "lan/transport/reponse_http.hpp"
#include "lan/transport/requete_http.hpp"

namespace velmor::lan {
namespace {

// The announced address, the loopback names and the extra names are accepted with or without a
// port, and "LOCALHOST" shows that names are compared case-insensitively.
TEST(HotesAutorises, AdresseAnnonceeEtBouclageSeulement) {
    const HotesAutorises hotes("192.168.1.20", {"velmor.test"});
    const struct {
        std::optional<std::string> hote;
        bool accepte;
    } cas[] = {
        {"192.168.1.20:47820", true},
        {"192.168.1.20", true},
        {"127.0.0.1:47820", true},
        {"LOCALHOST:47820", true},
        {"[::1]:47820", true},
        {"velmor.test:47820", true},
        {std::nullopt, true},  // no Host: not a browser, so not a rebinding
        {"attaquant.example:47820", false},
        {"192.168.1.21:47820", false},
        {"127.0.0.2", false},
        {"192.168.1.20.attaquant.example", false},
        {"", false},
        {":47820", false},
        {"[::1", false},
    };
    for (const auto& c : cas) EXPECT_EQ(hotes.accepte(c.hote), c.accepte) << c.hote.value_or("<absent>");
    // A default-built set accepts neither a test name nor a LAN address, so only a missing Host
    // header would pass.
    EXPECT_FALSE(HotesAutorises().accepte("velmor.test"));
    EXPECT_FALSE(HotesAutorises().accepte("192.168.1.20"));
}

// The variable is read as a comma-separated list: spaces around items are trimmed and empty items
// are dropped. The variable is removed afterwards so that later tests see a clean environment.
TEST(HotesAutorises, NomsDeTestLusDansLEnvironnement) {
    ::setenv(kVariableHotesTest, " velmor.test , autre.test:80,,", 1);
    EXPECT_EQ(hotesTestDepuisEnvironnement(), (std::vector<std::string>{"velmor.test", "autre.test:80"}));
    // The entry was given with port 80, yet a request on port 47820 passes, so the port of a
    // listed name is not compared either.
    EXPECT_TRUE(HotesAutorises("", hotesTestDepuisEnvironnement()).accepte("autre.test:47820"));
    ::unsetenv(kVariableHotesTest);
    EXPECT_TRUE(hotesTestDepuisEnvironnement().empty());
}

// Header names are matched case-insensitively ("HOST"), and the Host value is kept as written,
// with its port.
TEST(EnTetesRequete, HoteEtGzipLus) {
    const auto requete =
        analyserEnTete("GET / HTTP/1.1\r\nHOST: 192.168.1.20:47820\r\nAccept-Encoding: gzip, deflate, br\r\n\r\n");
    ASSERT_TRUE(requete);
    EXPECT_EQ(requete->hote, "192.168.1.20:47820");
    EXPECT_TRUE(requete->accepteGzip);
    // A request with neither header leaves hote as an empty optional and gzip off.
    const auto sansHote = analyserEnTete("GET / HTTP/1.0\r\n\r\n");
    ASSERT_TRUE(sansHote);
    EXPECT_FALSE(sansHote->hote);
    EXPECT_FALSE(sansHote->accepteGzip);
}

// Matching is by whole token, case-insensitive, with surrounding spaces trimmed. A q of zero in
// any number of digits refuses, any positive q accepts, and neither "*" nor "x-gzip" counts as
// gzip.
TEST(EnTetesRequete, AccepteGzip) {
    const struct {
        const char* valeur;
        bool accepte;
    } cas[] = {
        {"gzip", true},
        {"gzip, deflate, br", true},
        {"br;q=1.0, GZIP;q=0.5", true},
        {"gzip;q=0", false},
        {"gzip; q=0.000", false},
        {"gzip;q=0.001", true},
        {"deflate, br", false},
        {"*", false},
        {"x-gzip", false},
        {"", false},
        {" gzip ", true},
        {"gzipx", false},
    };
    for (const auto& c : cas) EXPECT_EQ(accepteGzip(c.valeur), c.accepte) << c.valeur;
}

// Only names directly under assets/ with a dash-separated suffix of the accepted form qualify. The
// rejected cases cover a short suffix, an empty stem, a subfolder, a '!' character, an underscore
// instead of the dash, and files outside assets/.
TEST(FichierEmpreinte, SeulementLesNomsHachesSousAssets) {
    for (const char* nom : {"assets/index-CCvPBdnE.js", "assets/EcranJournal-BS97JKZv.css", "assets/a-b_-Zz09x.js",
                            "assets/x-12345678.woff2"}) {
        EXPECT_TRUE(estFichierEmpreinte(nom)) << nom;
    }
    for (const char* nom :
         {"index.html", "assets/app-1a2b.js", "assets/style.css", "favicon-16x16.png", "icones/aide-12345678.svg",
          "assets/-12345678.js", "assets/sous/x-12345678.js", "assets/x-1234567!.js", "assets/x_12345678.js"}) {
        EXPECT_FALSE(estFichierEmpreinte(nom)) << nom;
    }
}

// Every answer carries no-store and Connection: close unless options change it. All three options
// add the gzip encoding, Vary, and a cache lifetime of 31536000 seconds, which is 365 days.
TEST(EnTeteReponse, LesSeulsEcartsSontCeuxDesFichiers) {
    EXPECT_EQ(enTeteReponse(200, "text/plain", 3),
              "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 3\r\nCache-Control: no-store\r\n"
              "Connection: close\r\n\r\n");
    EXPECT_EQ(
        enTeteReponse(200, "text/css; charset=utf-8", 9, {true, true, true}),
        "HTTP/1.1 200 OK\r\nContent-Type: text/css; charset=utf-8\r\nContent-Length: 9\r\n"
        "Content-Encoding: gzip\r\nVary: Accept-Encoding\r\nCache-Control: public, max-age=31536000, immutable\r\n"
        "Connection: close\r\n\r\n");
}

class FichiersCompresses : public ::testing::Test {
protected:
    // Builds 400 nearly identical lines, so the repeated text compresses to well under a quarter
    // of its size.
    static std::string script() {
        std::string s;
        for (int i = 0; i < 400; ++i) s += "export const valeur" + std::to_string(i) + " = 'velmor';\n";
        return s;
    }
    const std::string script_ = script();
    const std::string page_ =
        "<html><head><title>VELMOR Studio CM Pro</title></head><body><div id=\"racine\"></div>"
        "<div id=\"racine\"></div><div id=\"racine\"></div></body></html>";
    // A hashed, compressible script; a four-byte hashed image; and a 2000-byte favicon of one
    // repeated letter, which compresses but is not hashed.
    test::TableTest table_{{{"/index.html", page_},
                            {"/assets/index-CCvPBdnE.js", script_},
                            {"/assets/logo-Ab12Cd34.png", "\x89PNG"},
                            {"/favicon.ico", std::string(2000, 'i')}}};
    FichiersServis fichiers_{table_.table()};
};

// The second argument says whether the client accepts gzip. Without it, no compression and no Vary
// are applied, even for a compressible file.
TEST_F(FichiersCompresses, GzipQuandIlEstDemandeEtPlusPetit) {
    const ReponseHttp brut = fichiers_.repondre("/assets/index-CCvPBdnE.js", false);
    EXPECT_EQ(brut.texte(), script_);
    EXPECT_FALSE(brut.options.gzip);
    EXPECT_FALSE(brut.options.varieSelonEncodage);

    const ReponseHttp gzip = fichiers_.repondre("/assets/index-CCvPBdnE.js", true);
    EXPECT_TRUE(gzip.options.gzip);
    EXPECT_TRUE(gzip.options.varieSelonEncodage);
    // The compressed body must be at least four times smaller than the script.
    EXPECT_LT(gzip.longueur(), script_.size() / 4);
    EXPECT_EQ(test::decompresserGzip(gzip.texte()), script_);
    // Compressed once: the next answer shares the same bytes.
    EXPECT_EQ(fichiers_.repondre("/assets/index-CCvPBdnE.js", true).corps, gzip.corps);

    // Four bytes do not shrink: sent as they are, with the usual header block.
    const ReponseHttp petit = fichiers_.repondre("/assets/logo-Ab12Cd34.png", true);
    // A gzip stream has a fixed header and trailer, so four bytes would grow and are sent
    // uncompressed without Vary.
    EXPECT_EQ(petit.texte(), "\x89PNG");
    EXPECT_FALSE(petit.options.gzip);
    EXPECT_FALSE(petit.options.varieSelonEncodage);
}

// Immutability follows the hashed-name rule alone, whether or not gzip is used: the favicon is
// compressed but not immutable.
TEST_F(FichiersCompresses, SeulsLesFichiersHachesSontImmuables) {
    EXPECT_TRUE(fichiers_.repondre("/assets/index-CCvPBdnE.js", true).options.immuable);
    EXPECT_TRUE(fichiers_.repondre("/assets/logo-Ab12Cd34.png", false).options.immuable);
    EXPECT_FALSE(fichiers_.repondre("/favicon.ico", true).options.immuable);
    EXPECT_TRUE(fichiers_.repondre("/favicon.ico", true).options.gzip);

    // The page keeps no-store (its marker and the files it names change with the build), gzip or not.
    const ReponseHttp page = fichiers_.repondre("/", true);
    EXPECT_FALSE(page.options.immuable);
    EXPECT_TRUE(page.options.gzip);
    EXPECT_NE(test::decompresserGzip(page.texte()).find(kMarqueurHote), std::string::npos);
    // The uncompressed page equals the decompressed one, so the marker is inserted before
    // compression.
    EXPECT_EQ(fichiers_.repondre("/index.html", false).texte(), test::decompresserGzip(page.texte()));
}

}  // namespace
}  // namespace velmor::lan
