/*
 * Checks that ouvrir_url_externe hands the context's opener only links of one exact WhatsApp form,
 * refusing everything else with one fixed French message and recording no request. When the opener
 * itself fails, the command returns an error made of a prefix followed by the opener's own text.
 */
#include "fichiers/ouvrir_url_externe.hpp"

#include <gtest/gtest.h>

#include "contexte_essai.hpp"

namespace {

TEST(OuvrirUrlExterne, SeulsLesLiensWhatsAppSontOuverts) {
    auto ouvertures = std::make_shared<velmor::essais::Ouvertures>();
    auto contexte = velmor::essais::contexteEssai("/nulle/part", ouvertures);
    // Refused forms include look-alike hosts, plain http, user-info, a missing path, an uppercase
    // scheme, a leading space, a space or line break inside, other schemes and empty text.
    const char* refuses[] = {
        "https://example.com/",
        "https://wa.me.evil.com/2250700000000",
        "http://wa.me/2250700000000",
        "https://wa.me@x/",
        "https://wa.me",
        "https://wa.mex/",
        "HTTPS://WA.ME/225",
        " https://wa.me/225",
        "https://wa.me/225?text=a b",
        "https://wa.me/225\n--autre",
        "file:///etc/passwd",
        "",
    };
    for (const char* url : refuses) {
        const auto r = velmor::ouvrir_url_externe(contexte.systeme, url);
        EXPECT_FALSE(r.ok) << url;
        EXPECT_EQ(r.erreur, "Adresse refusée : seule l'ouverture volontaire de WhatsApp est autorisée.") << url;
    }
    EXPECT_TRUE(ouvertures->demandes.empty());

    // A percent-encoded query is accepted and reaches the opener exactly as sent.
    const std::string lien = "https://wa.me/2250700000000?text=Bonjour%20%C3%A0%20vous%0AFiche";
    const auto r = velmor::ouvrir_url_externe(contexte.systeme, lien);
    EXPECT_TRUE(r.ok) << r.erreur;
    // On success valeur holds nothing; the link is only recorded.
    EXPECT_FALSE(r.valeur);
    EXPECT_EQ(ouvertures->demandes, std::vector<std::string>{lien});
}

TEST(OuvrirUrlExterne, EchecDuProgrammeParDefaut) {
    // The platform's opener describes its failure in French (tests/plateforme); the command puts it after
    // its prefix.
    auto ouvertures = std::make_shared<velmor::essais::Ouvertures>();
    ouvertures->erreur = "aucun programme n'est associé à ce type de fichier ou de lien";
    auto contexte = velmor::essais::contexteEssai("/nulle/part", ouvertures);
    const auto r = velmor::ouvrir_url_externe(contexte.systeme, "https://wa.me/225");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.erreur, "Ouverture externe impossible : aucun programme n'est associé à ce type de fichier ou de lien");
}

}  // namespace
