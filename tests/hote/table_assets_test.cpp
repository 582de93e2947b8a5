// The asset table as the window uses it: made by the real generator from fixtures/interface/, looked up
// with the fallbacks of a single-page interface, and answered with the security policy on HTML pages.

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "assets/requete_schema.hpp"
#include "assets/table_assets.hpp"

namespace velmor::essais {
const assets::TableAssets& tableEssai();
}

namespace {

using velmor::assets::repondreSchema;
using velmor::essais::tableEssai;

// Reads a fixture as raw bytes, in binary mode so no newline translation happens, for comparison
// with the stored content. A missing file yields an empty string, so the comparison fails instead
// of the test crashing.
std::string fichierSource(const char* relatif) {
    std::ifstream f(std::string(VELMOR_FIXTURES) + "/" + relatif, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(TableAssets, LeGenerateurRestitueChaqueFichierOctetPourOctet) {
    const auto& table = tableEssai();
    // Exactly six entries: a file added to or removed from the fixtures changes this count before
    // the per-file checks run.
    ASSERT_EQ(table.entrees().size(), 6u);
    for (const char* relatif : {"index.html", "assets/app-1a2b.js", "assets/vide.css", "aide/index.html", "tarifs.html",
                                "medias/logos/octets.png"}) {
        // Look-up keys carry a leading "/" while fixture paths are relative, so one list drives
        // both the look-up and the file read.
        const auto a = table.exact(std::string("/") + relatif);
        ASSERT_TRUE(a) << relatif;
        EXPECT_EQ(a->contenu, fichierSource(relatif)) << relatif;
        EXPECT_EQ(a->chemin, std::string("/") + relatif);
    }
    // Stored compressed: the 768-byte binary fixture repeats itself and must shrink.
    for (const auto& e : table.entrees()) {
        if (e.chemin == "/medias/logos/octets.png") {
            // The 400-byte bound on the stored size of the 768-byte fixture means the stored form
            // must come to roughly half of it.
            EXPECT_LT(e.taille, 400u);
        }
    }
}

TEST(TableAssets, RepliDUneInterfaceAPageUnique) {
    const auto& table = tableEssai();
    // Each pair is the requested path and the path of the entry expected to be served. The last
    // three show that anything not found, including a path climbing with "..", falls back to the
    // page instead of failing.
    const std::pair<const char*, const char*> cas[] = {
        {"", "/index.html"},
        {"/", "/index.html"},
        {"/index.html", "/index.html"},
        {"/assets/app-1a2b.js", "/assets/app-1a2b.js"},
        {"assets/app-1a2b.js", "/assets/app-1a2b.js"},  // leading "/" is optional
        {"/tarifs", "/tarifs.html"},                    // + ".html"
        {"/aide", "/aide/index.html"},                  // + "/index.html"
        {"/aide/", "/aide/index.html"},                 // one trailing "/" removed
        {"/rejoindre-equipe", "/index.html"},           // unknown route: the page itself
        {"/assets/absent.js", "/index.html"},
        {"/../../etc/passwd", "/index.html"},
    };
    for (const auto& [demande, servi] : cas) {
        const auto a = table.servir(demande);
        ASSERT_TRUE(a) << demande;
        EXPECT_EQ(a->chemin, servi) << demande;
    }
}

TEST(TableAssets, ReponseDuSchemaVelmor) {
    const auto& table = tableEssai();
    // "app" is the scheme name that gets answers. The route is unknown, so the answer is the
    // index.html fallback, served as HTML with the policy.
    const auto page = repondreSchema(table, "app", "/rejoindre-equipe");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->contenu, fichierSource("index.html"));
    EXPECT_EQ(page->typeContenu, "text/html; charset=utf-8");
    EXPECT_EQ(page->politiqueSecurite,
              "default-src 'self' 'unsafe-inline' 'unsafe-eval' data: blob:; img-src 'self' data: blob:; "
              "font-src 'self' data:; connect-src 'self' velmor: http://127.0.0.1:* http://localhost:*");

    const auto script = repondreSchema(table, "app", "/assets/app-1a2b.js");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->typeContenu, "application/javascript; charset=utf-8");
    // Only the HTML answer carries a security policy; the script has none.
    EXPECT_FALSE(script->politiqueSecurite);

    // Percent-encoded paths are decoded before the look-up.
    const auto encode = repondreSchema(table, "app", "/assets/app%2D1a2b.js");
    ASSERT_TRUE(encode);
    EXPECT_EQ(encode->contenu, script->contenu);

    // Another scheme name gets no answer at all, not even the fallback page.
    EXPECT_FALSE(repondreSchema(table, "autre", "/index.html"));
}

TEST(TableAssets, TableSansIndexNeSertRien) {
    // An empty span gives a table with no entries, so even the index fallback is absent and every
    // look-up gets nothing.
    const velmor::assets::TableAssets vide{std::span<const velmor::assets::EntreeAsset>{}};
    EXPECT_FALSE(vide.servir("/"));
    EXPECT_FALSE(repondreSchema(vide, "app", "/x"));
}

}  // namespace
