#include "fichiers/nettoyer_nom.hpp"

#include <gtest/gtest.h>

namespace {

struct Cas {
    const char* nom;
    const char* attendu;
};

TEST(NettoyerNom, NomsCommeLesDonneLInterfaceEtLesAttaques) {
    const Cas cas[] = {
        {"VELMOR Studio CM Pro", "VELMOR Studio CM Pro"},
        {"Éditions/2026", "_ditions_2026"},        // one "_" per character, not per UTF-8 byte
        {"Reçu 😀.pdf", "Re_u _.pdf"},              // four-byte sequence: still one "_"
        {"..\\..\\x.pdf", "document-velmor.pdf"},  // still holds ".." after cleaning
        {"../../etc/passwd", "document-velmor.pdf"},
        {"/etc/passwd", "_etc_passwd"},  // no separator survives
        {"   ", "document-velmor.pdf"},
        {"", "document-velmor.pdf"},
        {".rapport.csv.", "rapport.csv"},
        {"  .cache. ", "cache"},  // spaces trimmed before the dots
        {". x .", " x "},         // dots removed after trimming: inner spaces stay
        {"...", "document-velmor.pdf"},
        {"a..b", "document-velmor.pdf"},
        {"a.b-c_d", "a.b-c_d"},
        {"tab\there\nnl", "tab_here_nl"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(velmor::nettoyerNom(c.nom, "document-velmor.pdf"), c.attendu) << "nom : " << c.nom;
    }
    // A NUL byte inside the name is a character like any other.
    EXPECT_EQ(velmor::nettoyerNom(std::string_view("nul\0x", 5), "d"), "nul_x");
}

TEST(NettoyerNom, OctetsInvalidesEnUtf8) {
    // A lone continuation byte, a truncated sequence at the end, and a lead byte followed by ASCII.
    EXPECT_EQ(velmor::nettoyerNom("a\x80z", "d"), "a_z");
    EXPECT_EQ(velmor::nettoyerNom("a\xC3", "d"), "a_");
    EXPECT_EQ(velmor::nettoyerNom("a\xE2z", "d"), "a_z");
}

}  // namespace
