/*
 * Tests the start-up path. construireConfiguration builds the configuration from argv, the asset
 * table and an environment reader, and executerSurPileDediee runs code on a dedicated 8 MiB stack.
 * executerEtapeDemarrage wraps a start-up step and returns nullopt on success or a French message
 * on failure, writing any raw detail only to stderr. The test-only options --automation and
 * --impression-vers-pdf are read from argv.
 */
#include <pthread.h>

#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "contexte_essai.hpp"
#include "erreurs/erreur_affichable.hpp"
#include "main/configuration_application.hpp"
#include "main/etape_demarrage.hpp"
#include "main/pile_demarrage.hpp"

namespace {

// The stack size is read from inside the callable, so it is the dedicated thread's own. It is
// compared with at least rather than equal because the system may round the size up.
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

    // An exception thrown on the dedicated stack reaches the caller with its type kept.
    EXPECT_THROW(velmor::executerSurPileDediee(velmor::kTaillePileDemarrage, [] { throw std::runtime_error("x"); }),
                 std::runtime_error);
}

TEST(Demarrage, Configuration) {
    // Only LOCALAPPDATA is set, so the web data folder is built from it: /donnees, then the
    // executable name, then webview.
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
    // The window opens at 1200 by 800 and cannot shrink below 360 by 560.
    EXPECT_EQ(std::tuple(c.fenetre.largeur, c.fenetre.hauteur, c.fenetre.largeurMin, c.fenetre.hauteurMin),
              std::tuple(1200, 800, 360, 560));
    EXPECT_EQ(c.fenetre.adresse, "velmor://app/");
    EXPECT_EQ(c.version, "1.0.1");
    EXPECT_EQ(c.identifiant, "com.velmor.studio_cm");
    EXPECT_EQ(c.editeur, "VELMOR");
    EXPECT_EQ(c.description, "VELMOR Studio CM Pro — Application hors ligne Linux");
    EXPECT_EQ(c.nomExecutable, "velmor-studio-cm");
    EXPECT_EQ(c.dossierDonneesWeb, "/donnees/velmor-studio-cm/webview");
    EXPECT_FALSE(c.automation);
    EXPECT_TRUE(velmor::construireConfiguration(avec, velmor::essais::tableEssai(), env).automation);
}

// The test-only printing option, in both forms the window system's parser accepts; without it (or with
// nothing after it) printing goes through the dialog.
TEST(Demarrage, OptionImpressionVersPdf) {
    const velmor::LecteurEnvironnement env = [](const char*) -> std::optional<std::string> { return std::nullopt; };
    // The cases cover the "=" form, the separate-value form, the option with nothing after it
    // (empty path) and a longer option name that only begins with the same text (not matched).
    const std::vector<std::pair<std::vector<std::string>, std::string>> cas = {
        {{}, ""},
        {{"--impression-vers-pdf=/tmp/essai/impression.pdf"}, "/tmp/essai/impression.pdf"},
        {{"--automation", "--impression-vers-pdf", "sortie.pdf"}, "sortie.pdf"},
        {{"--impression-vers-pdf"}, ""},
        {{"--impression-vers-pdfx=autre.pdf"}, ""},
    };
    for (const auto& [options, attendu] : cas) {
        std::vector<std::string> textes = {"velmor-studio-cm"};
        textes.insert(textes.end(), options.begin(), options.end());
        std::vector<char*> arguments;
        // The char pointers point into textes, which must stay alive and unchanged while
        // construireConfiguration reads them.
        for (auto& texte : textes) arguments.push_back(texte.data());
        const auto c = velmor::construireConfiguration(arguments, velmor::essais::tableEssai(), env);
        EXPECT_EQ(c.impressionVersPdf.string(), attendu) << (options.empty() ? "(aucune option)" : options.back());
    }
}

TEST(Demarrage, UnEchecDeLaConfigurationDonneUnMessageFrancaisSansArreterBrutalement) {
    const std::string debut = "Erreur au démarrage de l'application VELMOR : ";
    const struct {
        std::function<void()> etape;
        std::string message;
        std::string diagnostic;  // the raw text, kept for whoever diagnoses, never in the message
    } cas[] = {
        {[] { throw velmor::ErreurAffichable("définitions partagées illisibles (texte vide)"); },
         debut + "définitions partagées illisibles (texte vide)", ""},
        {[] {
             // The diagnostic takes the exception's own text, which contains "create_directories".
             // The message uses only the error code's product wording, here "accès refusé".
             throw std::filesystem::filesystem_error("create_directories", "/donnees/velmor-studio-cm",
                                                     std::make_error_code(std::errc::permission_denied));
         },
         debut + "configuration impossible (accès refusé)", "create_directories"},
        {[] { throw std::bad_alloc(); }, debut + "configuration impossible (mémoire insuffisante)", ""},
        {[] { throw std::runtime_error("basic_string::_M_create"); },
         debut + "configuration impossible (erreur interne)", "basic_string::_M_create"},
        {[] { throw 42; }, debut + "configuration impossible (erreur interne)", "exception sans message"},
    };
    for (const auto& c : cas) {
        ::testing::internal::CaptureStderr();
        const auto message = velmor::executerEtapeDemarrage(c.etape);
        const std::string diagnostic = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(message, c.message);
        if (c.diagnostic.empty()) {
            EXPECT_EQ(diagnostic, "");
        } else {
            EXPECT_TRUE(diagnostic.starts_with("velmor: démarrage: ")) << diagnostic;
            EXPECT_NE(diagnostic.find(c.diagnostic), std::string::npos) << diagnostic;
            // The raw text must appear in the diagnostic but never in the message the user sees.
            EXPECT_EQ(message.value_or("").find(c.diagnostic), std::string::npos) << *message;
        }
    }
}

// The call without an environment reader must succeed and yield the product name from the test
// table.
TEST(Demarrage, LaConfigurationReelleSeConstruitSansMessage) {
    std::optional<velmor::ConfigurationApplication> configuration;
    char programme[] = "velmor-studio-cm";
    char* arguments[] = {programme};
    EXPECT_EQ(velmor::executerEtapeDemarrage(
                  [&] { configuration = velmor::construireConfiguration(arguments, velmor::essais::tableEssai()); }),
              std::nullopt);
    ASSERT_TRUE(configuration);
    EXPECT_EQ(configuration->nomProduit, "VELMOR Studio CM Pro");
}

}  // namespace
