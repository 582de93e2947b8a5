#include <pthread.h>

#include <stdexcept>

#include <gtest/gtest.h>

#include "contexte_essai.hpp"
#include "main/configuration_application.hpp"
#include "main/pile_demarrage.hpp"

namespace {

TEST(Demarrage, LaConfigurationSeConstruitSurUnePileDe8Mio) {
    std::size_t pile = 0;
    const bool lance = velmor::executerSurPileDediee(velmor::kTaillePileDemarrage, [&] {
        pthread_attr_t a;
        pthread_getattr_np(pthread_self(), &a);
        pthread_attr_getstacksize(&a, &pile);
        pthread_attr_destroy(&a);
    });
    ASSERT_TRUE(lance);
    EXPECT_GE(pile, 8u * 1024 * 1024);

    EXPECT_THROW(velmor::executerSurPileDediee(velmor::kTaillePileDemarrage, [] { throw std::runtime_error("x"); }),
                 std::runtime_error);
}

TEST(Demarrage, Configuration) {
    const velmor::LecteurEnvironnement env = [](const char* nom) -> std::optional<std::string> {
        if (std::string_view(nom) == "LOCALAPPDATA") return "/donnees";
        return std::nullopt;
    };
    char programme[] = "velmor-studio-cm";
    char automation[] = "--automation";
    char* sans[] = {programme};
    char* avec[] = {programme, automation};

    const auto c = velmor::construireConfiguration(sans, velmor::essais::tableEssai(), env);
    EXPECT_EQ(c.fenetre.titre, "VELMOR Studio CM Pro");
    EXPECT_EQ(c.fenetre.label, "main");
    EXPECT_EQ(std::tuple(c.fenetre.largeur, c.fenetre.hauteur, c.fenetre.largeurMin, c.fenetre.hauteurMin),
              std::tuple(1200, 800, 360, 560));
    EXPECT_EQ(c.fenetre.adresse, "velmor://app/");
    EXPECT_EQ(c.version, "1.0.1");
    EXPECT_EQ(c.identifiant, "com.velmor.studio-cm");
    EXPECT_EQ(c.dossierDonneesWeb, "/donnees/velmor-studio-cm/webview");
    EXPECT_FALSE(c.automation);
    EXPECT_TRUE(velmor::construireConfiguration(avec, velmor::essais::tableEssai(), env).automation);
}

}  // namespace
