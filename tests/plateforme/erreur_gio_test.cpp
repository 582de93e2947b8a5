// What the user reads when the desktop's default program cannot be started: French, whatever GIO said.

#include "plateforme/erreur_gio.hpp"

#include <gio/gio.h>

#include <gtest/gtest.h>

#include "plateforme/ouverture.hpp"

namespace {

// Every case uses the same English GIO message, so only the domain and the code decide the French
// text.
TEST(ErreurGio, ChaqueEchecDeLancementSeDitEnFrancais) {
    // Each row pairs a domain and a code with the expected text. Codes without their own entry,
    // and other domains such as G_FILE_ERROR, get the generic launch-failure text.
    const struct {
        GQuark domaine;
        int code;
        const char* description;
    } cas[] = {
        {G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED, "aucun programme n'est associé à ce type de fichier ou de lien"},
        {G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "dossier ou fichier introuvable"},
        {G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, "accès refusé"},
        {G_IO_ERROR, G_IO_ERROR_CANCELLED, "ouverture annulée"},
        {G_IO_ERROR, G_IO_ERROR_FAILED, "le programme par défaut n'a pas pu être lancé"},
        {G_SPAWN_ERROR, G_SPAWN_ERROR_NOENT, "le programme associé n'a pas pu être lancé"},
        {G_FILE_ERROR, G_FILE_ERROR_NOSPC, "le programme par défaut n'a pas pu être lancé"},
    };
    for (const auto& c : cas) {
        GError* erreur = g_error_new_literal(c.domaine, c.code, "No application is registered as handling this file");
        EXPECT_EQ(velmor::plateforme::descriptionErreurLancement(erreur), c.description) << c.code;
        // g_error_new_literal hands ownership of the error to the caller, so it is freed after
        // each case.
        g_error_free(erreur);
    }
    // A null error gets its own text instead of the generic one.
    EXPECT_EQ(velmor::plateforme::descriptionErreurLancement(nullptr), "aucun programme disponible");
}

TEST(ErreurGio, UnFichierAbsentNOuvreRienEtLeDitEnFrancais) {
    ::testing::internal::CaptureStderr();
    // The path does not exist, so opening it fails as not found. stderr is captured around the
    // call to check the diagnostic written there.
    const auto erreur = velmor::plateforme::ouvrirFichierParDefaut("/velmor-essai/absent/document.pdf");
    const std::string diagnostic = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(erreur, "dossier ou fichier introuvable");
    // GIO's own words are kept for whoever diagnoses, on one line.
    EXPECT_TRUE(diagnostic.starts_with("velmor: ouverture par le programme par défaut: ")) << diagnostic;
    // The first newline is also the last character, so the diagnostic is a single line ending in a
    // newline.
    EXPECT_EQ(diagnostic.find('\n'), diagnostic.size() - 1) << diagnostic;
}

}  // namespace
