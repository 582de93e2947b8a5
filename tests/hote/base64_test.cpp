#include "fichiers/base64.hpp"

#include <gtest/gtest.h>

namespace {

std::string decode(std::string_view texte) {
    auto r = velmor::decoderBase64(texte);
    if (auto* e = std::get_if<velmor::ErreurBase64>(&r)) return "ERREUR:" + e->message;
    return std::get<std::string>(r);
}

TEST(Base64, DecodeLeTexteDeLInterface) {
    const struct {
        std::string_view texte;
        std::string attendu;
    } cas[] = {
        {"", ""},
        {"QQ==", "A"},
        {"QUI=", "AB"},
        {"QUJD", "ABC"},
        {"QQ", "A"},                           // padding may be absent
        {"QUJD\r\nREVG\r\n", "ABCDEF"},        // broken over lines with CR LF
        {" Q U\tJ\fD ", "ABC"},                // every kind of white space is skipped
        {"QQ==*garbage after padding", "A"},   // reading stops at the first "="
        {"+/8=", std::string("\xfb\xff", 2)},  // the two non-alphanumeric letters
        {"QUJDR", "ABC"},                      // leftover bits are dropped
        {"AAEC/w==", std::string("\x00\x01\x02\xff", 4)},
    };
    for (const auto& c : cas) EXPECT_EQ(decode(c.texte), c.attendu) << c.texte;
}

TEST(Base64, RefuseToutCaractereHorsAlphabet) {
    for (std::string_view texte : {"QU*J", "*QUJD", "QUJD-", "QUJD_", "QU\vJD", "QUJD\xc3\xa9", "QU.J"}) {
        EXPECT_EQ(decode(texte), "ERREUR:Caractère base64 invalide") << texte;
    }
}

}  // namespace
