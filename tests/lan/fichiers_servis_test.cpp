// Serving the interface's files: the page with the host marker, the routes of the single-page
// interface, and refusals for anything outside the asset table.

#include <gtest/gtest.h>

#include "aide/table_test.hpp"
#include "lan/transport/fichiers_servis.hpp"

namespace velmor::lan {
namespace {

// Holds the host marker as a std::string so that expected pages can be assembled with operator+.
const std::string kMarqueur(kMarqueurHote);

// insererMarqueurHote puts the marker just before every "</head>" it finds, and appends it at the
// end when there is none.
TEST(MarqueurHote, Insertion) {
    EXPECT_EQ(insererMarqueurHote("<html><head><title>t</title></head><body></body></html>"),
              "<html><head><title>t</title>" + kMarqueur + "</head><body></body></html>");
    EXPECT_EQ(insererMarqueurHote("<p>sans tete</p>"), "<p>sans tete</p>" + kMarqueur);
    // Each occurrence is handled, so two "</head>" tags receive two markers.
    EXPECT_EQ(insererMarqueurHote("a</head>b</head>c"), "a" + kMarqueur + "</head>b" + kMarqueur + "</head>c");
    // The tag is compared case-sensitively, so "</HEAD>" counts as no head and the marker goes
    // after it.
    EXPECT_EQ(insererMarqueurHote("</HEAD>"), "</HEAD>" + kMarqueur);  // matched as written
}

// A path counts as a page when its last segment has no extension, as in "/a.b/c" and
// "/assets/../x", or when it sits under "/rejoindre-equipe/".
TEST(FichiersServis, CheminsDeLaPage) {
    for (const char* page : {"/", "/index.html", "/rejoindre-equipe", "/rejoindre-equipe/", "/rejoindre-equipe/x.js",
                             "/equipe", "/assets/../x", "/api/wifi/login", "/a.b/c"}) {
        EXPECT_TRUE(estCheminPage(page)) << page;
    }
    // A last segment with a dot anywhere, even trailing ("/a/b.") or leading ("/.x"), makes the
    // path a file, and "/rejoindre-equipex.js" is not under the route.
    for (const char* fichier : {"/assets/app.js", "/favicon.ico", "/rejoindre-equipex.js", "/a/b.", "/.x"}) {
        EXPECT_FALSE(estCheminPage(fichier)) << fichier;
    }
}

class FichiersServisTest : public ::testing::Test {
protected:
    test::TableTest table_{{
        {"/index.html", "<html><head></head><body>VELMOR</body></html>"},
        {"/assets/app-1a2b.js", "console.log(1)"},
        {"/assets/style.CSS", "body{}"},
        {"/icones/aide.svg", "<svg/>"},
    }};
    // Declared after table_, so the table exists when fichiers_ is built from it, because members
    // are initialised in declaration order.
    FichiersServis fichiers_{table_.table()};
};

// Any page path, known or not, is answered with index.html from the table, with the marker
// inserted before its "</head>".
TEST_F(FichiersServisTest, PageAvecMarqueur) {
    for (const char* chemin :
         {"/", "/index.html", "/rejoindre-equipe", "/api/wifi/login", "/assets/../x", "/n/importe/quoi"}) {
        const ReponseHttp r = fichiers_.repondre(chemin);
        EXPECT_EQ(r.code, 200) << chemin;
        EXPECT_EQ(r.typeContenu, "text/html; charset=utf-8");
        EXPECT_EQ(r.texte(), "<html><head>" + kMarqueur + "</head><body>VELMOR</body></html>");
    }
}

TEST_F(FichiersServisTest, FichiersDeLaTable) {
    const ReponseHttp js = fichiers_.repondre("/assets/app-1a2b.js");
    EXPECT_EQ(js.code, 200);
    EXPECT_EQ(js.typeContenu, "application/javascript; charset=utf-8");
    EXPECT_EQ(js.texte(), "console.log(1)");
    // The doubled leading slash and the upper-case extension still resolve to the stored file and
    // to the CSS type.
    EXPECT_EQ(fichiers_.repondre("//assets/style.CSS").typeContenu, "text/css; charset=utf-8");
    EXPECT_EQ(fichiers_.repondre("/icones/aide.svg").typeContenu, "image/svg+xml");
    // A second request is served from memory with the same bytes.
    EXPECT_EQ(fichiers_.repondre("/assets/app-1a2b.js").corps, js.corps);
}

// Only exact table keys are served: percent escapes, backslashes and ".." are neither decoded nor
// normalised. "/assets/../x.js" is a 404 here, while "/assets/../x" got the page, because only the
// latter has no extension.
TEST_F(FichiersServisTest, RienHorsDeLaTable) {
    for (const char* chemin : {"/assets/../x.js", "/../../etc/passwd.txt", "/assets/..%2fapp-1a2b.js",
                               "/%2e%2e/%2e%2e/etc/hosts.txt", "/assets\\..\\app-1a2b.js", "/assets/%61pp-1a2b.js",
                               "/inconnu.css", "/index.html.bak", "/assets/app-1a2b.js%00.png"}) {
        const ReponseHttp r = fichiers_.repondre(chemin);
        EXPECT_EQ(r.code, 404) << chemin;
        EXPECT_EQ(r.typeContenu, "text/plain");
        EXPECT_EQ(r.texte(), "Not Found");
    }
}

// Without "/index.html" in the table, a page route gets a 404 whose text differs from the plain
// "Not Found" used for files.
TEST(FichiersServisSansPage, IndexIntrouvable) {
    test::TableTest table(std::map<std::string, std::string>{{"/assets/a.js", "1"}});
    FichiersServis fichiers(table.table());
    const ReponseHttp r = fichiers.repondre("/");
    EXPECT_EQ(r.code, 404);
    EXPECT_EQ(r.typeContenu, "text/plain");
    EXPECT_EQ(r.texte(), "index.html introuvable");
}

}  // namespace
}  // namespace velmor::lan
