// Text rules: percent-decoding of the salt query, trimming and lower-casing of identifiers, cutting
// device labels, ISO time stamps and JSON body parsing.

#include <gtest/gtest.h>

#include "lan/etat/horloge.hpp"
#include "lan/outils/json_champs.hpp"
#include "lan/outils/texte.hpp"

namespace velmor::lan {
namespace {

TEST(Texte, DecodagePourcent) {
    const std::pair<const char*, const char*> table[] = {
        {"alice", "alice"},
        {"jean+dupont", "jean dupont"},
        {"%41lice", "Alice"},
        {"%c3%a9lodie", "\xC3\xA9lodie"},  // é
        {"%C3%A9", "\xC3\xA9"},
        {"100%", "100%"},               // "%" at the end stays
        {"%4", "%4"},                   // one digit only
        {"%zz%41", "%zzA"},             // not hexadecimal: unchanged
        {"%2B", "+"},                   // an encoded "+" is a plus
        {"%ff", "\xEF\xBF\xBD"},        // invalid UTF-8 replaced
        {"a%c3", "a\xEF\xBF\xBD"},      // truncated sequence replaced
        {"%e2%82%ac", "\xE2\x82\xAC"},  // €
    };
    for (const auto& [entree, attendu] : table) EXPECT_EQ(decoderPourcent(entree), attendu) << entree;
    EXPECT_EQ(decoderPourcent("%00x"), std::string("\0x", 2));  // NUL is a byte like any other
}

TEST(Texte, Utf8Repare) {
    EXPECT_EQ(utf8Repare("ok \xC3\xA9"), "ok \xC3\xA9");
    EXPECT_EQ(utf8Repare("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");                  // overlong form
    EXPECT_EQ(utf8Repare("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // surrogate
    EXPECT_EQ(utf8Repare("\xE2\x82x"), "\xEF\xBF\xBDx");                            // one mark for a cut sequence
    EXPECT_EQ(utf8Repare("\xF4\x90\x80\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // above U+10FFFF
}

TEST(Texte, RognerEtMinuscules) {
    EXPECT_EQ(rogner("  \t alice \r\n"), "alice");
    EXPECT_EQ(rogner("\xC2\xA0"
                     "alice\xE3\x80\x80"),
              "alice");  // no-break space, ideographic space
    EXPECT_EQ(rogner("   "), "");
    EXPECT_EQ(rognerAscii("  a b  "), "a b");
    EXPECT_EQ(minuscules("ALICE.Dupont-42"), "alice.dupont-42");
    EXPECT_EQ(minuscules("\xC3\x89LODIE"), "\xC3\xA9lodie");  // ÉLODIE
    EXPECT_EQ(minuscules("\xC3\x97"), "\xC3\x97");            // × has no lower case
    EXPECT_EQ(minuscules("\xC5\x92UVRE"), "\xC5\x93uvre");    // Œ
    EXPECT_EQ(minuscules("\xC5\xB8"), "\xC3\xBF");            // Ÿ
    EXPECT_EQ(minusculesAscii("CONTENT-Length"), "content-length");
}

TEST(Texte, PremiersCaracteres) {
    EXPECT_EQ(premiersCaracteres("abc", 80), "abc");
    EXPECT_EQ(premiersCaracteres(std::string(100, 'x'), 80), std::string(80, 'x'));
    std::string accents;
    for (int i = 0; i < 100; ++i) accents += "\xC3\xA9";
    EXPECT_EQ(premiersCaracteres(accents, 80).size(), 160u);  // 80 characters of two bytes, none split
}

TEST(Texte, ComparaisonTempsConstant) {
    EXPECT_TRUE(egalTempsConstant("abc", "abc"));
    EXPECT_FALSE(egalTempsConstant("abc", "abd"));
    EXPECT_FALSE(egalTempsConstant("abc", "abcd"));
    EXPECT_TRUE(egalTempsConstant("", ""));
}

TEST(Horloge, HorodatageIso) {
    EXPECT_EQ(horodatageIso(0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(horodatageIso(1795680930123), "2026-11-26T08:15:30.123Z");
    EXPECT_EQ(horodatageIso(951782400000), "2000-02-29T00:00:00.000Z");
}

TEST(CorpsJson, FormesRecues) {
    EXPECT_EQ(analyserCorps(R"({"code":"123456"})"), Json({{"code", "123456"}}));
    EXPECT_EQ(analyserCorps("pas du json"), Json::object());
    EXPECT_EQ(analyserCorps(""), Json::object());
    EXPECT_EQ(analyserCorps("{\"a\":\"\xFF\"}"), Json::object());  // invalid UTF-8
    // Nesting: records are flat; a deep body would exhaust a thread's stack when copied.
    const auto imbrique = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
    EXPECT_TRUE(analyserJson(imbrique(kProfondeurMaxJson)));
    EXPECT_FALSE(analyserJson(imbrique(kProfondeurMaxJson + 1)));
    EXPECT_EQ(analyserCorps(imbrique(1'000'000)), Json::object());
    // Brackets inside texts, escaped quotes included, are not nesting.
    const std::string crochets(200, '[');
    const std::string dansUnTexte = R"({"note":"\")" + crochets + R"(\\"})";
    EXPECT_EQ(analyserCorps(dansUnTexte), Json({{"note", "\"" + crochets + "\\"}}));
    // Closing brackets first do not make room for a deeper value after them.
    EXPECT_FALSE(analyserJson("]]]]" + imbrique(kProfondeurMaxJson + 1)));
}

TEST(CorpsJson, ChampsTypes) {
    const Json o = Json::parse(R"({"t":"x","n":5,"neg":-5,"f":5.0,"b":true,"s":"5"})");
    EXPECT_EQ(texteDe(o, "t"), "x");
    EXPECT_EQ(texteDe(o, "n"), "");
    EXPECT_EQ(texteDe(Json::array(), "t"), "");
    EXPECT_EQ(entierPositifDe(o, "n"), 5u);
    EXPECT_FALSE(entierPositifDe(o, "neg"));
    EXPECT_FALSE(entierPositifDe(o, "f"));
    EXPECT_FALSE(entierPositifDe(o, "s"));
    EXPECT_EQ(booleenDe(o, "b"), true);
    EXPECT_FALSE(booleenDe(o, "t"));
    EXPECT_FALSE(estVrai(o, "absent"));
}

}  // namespace
}  // namespace velmor::lan
