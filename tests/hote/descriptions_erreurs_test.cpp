// The product's words for system and JSON failures, and the diagnostic line that takes the raw text.

#include <cerrno>
#include <system_error>

#include <gtest/gtest.h>

#include "erreurs/description_erreur_json.hpp"
#include "erreurs/description_erreur_systeme.hpp"
#include "erreurs/journal_diagnostic.hpp"

namespace {

using velmor::descriptionErreurSysteme;

// Each listed errno has fixed French wording, and EACCES and EPERM share one. Any other number, 0
// included, is named only by its code.
TEST(DescriptionErreurSysteme, ChaqueErreurCouranteAUnTexteFrancais) {
    const struct {
        int numero;
        const char* texte;
    } cas[] = {
        {ENOSPC, "espace disque insuffisant"},
        {EACCES, "accès refusé"},
        {EPERM, "accès refusé"},
        {EROFS, "support en lecture seule"},
        {ENOENT, "dossier ou fichier introuvable"},
        {ENAMETOOLONG, "nom de fichier trop long"},
        {EDQUOT, "quota disque dépassé"},
        {EIO, "erreur d'entrée-sortie"},
        {EFBIG, "fichier trop volumineux"},
        {EEXIST, "un fichier ou un dossier de ce nom existe déjà"},
        {EISDIR, "un dossier porte déjà ce nom"},
        {ENOTDIR, "un élément du chemin n'est pas un dossier"},
        {ENOTEMPTY, "le dossier n'est pas vide"},
        {EMFILE, "trop de fichiers ouverts"},
        {ENFILE, "trop de fichiers ouverts sur le système"},
        {ENOMEM, "mémoire insuffisante"},
        {EADDRINUSE, "port déjà utilisé"},
        {EADDRNOTAVAIL, "adresse réseau indisponible"},
        {ENETUNREACH, "réseau inaccessible"},
        // Anything else is named by its number, never by the system's own (English) text.
        {EDOM, "erreur système inattendue (code 33)"},
        {0, "erreur système inattendue (code 0)"},
        {99999, "erreur système inattendue (code 99999)"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(descriptionErreurSysteme(c.numero), c.texte) << c.numero;
        // The same through each way a caller holds the error.
        EXPECT_EQ(descriptionErreurSysteme(std::error_code(c.numero, std::generic_category())), c.texte) << c.numero;
        EXPECT_EQ(descriptionErreurSysteme(std::error_code(c.numero, std::system_category())), c.texte) << c.numero;
    }
    // std::errc codes are in the generic category, so they get the same wording as the plain
    // number.
    EXPECT_EQ(descriptionErreurSysteme(std::make_error_code(std::errc::no_space_on_device)),
              "espace disque insuffisant");
    // Errors that are not the system's (here a stream's) are unexpected, whatever their number.
    EXPECT_EQ(descriptionErreurSysteme(std::make_error_code(std::io_errc::stream)),
              "erreur système inattendue (code 1)");
}

// The byte offset counts from 1: in {"a":x}, the x is byte 6. An offset one past the end, such as
// 14 for the 13-byte text, reads as incomplete. A text of only white space counts as empty.
TEST(DescriptionErreurJson, ViderCouperOuSeTromper) {
    const struct {
        std::string texte;
        std::size_t octet;
        const char* description;
    } cas[] = {
        {"", 1, "texte vide"},
        {" \r\n\t", 5, "texte vide"},
        {R"({"comptes": [)", 14, "texte JSON incomplet (fin inattendue)"},
        {R"({"a":x})", 6, "texte JSON mal formé à l'octet 6"},
        {"[1,2]]", 6, "texte JSON mal formé à l'octet 6"},
    };
    for (const auto& c : cas) EXPECT_EQ(velmor::descriptionErreurJson(c.texte, c.octet), c.description) << c.texte;
}

TEST(JournalDiagnostic, UneLigneParFailliteMemeSiLeDetailEnContientPlusieurs) {
    ::testing::internal::CaptureStderr();
    // Newline, carriage return and ESC each become a space. That gives "left on", then two spaces
    // before "[31m", and keeps the entry on one line that cannot move the terminal.
    velmor::noterDiagnostic("enregistrer_fichier_local", "No space left\non device\r\x1b[31m");
    // A 2000-byte detail is cut, so the line stays under 600 bytes and ends with its only newline.
    velmor::noterDiagnostic("snapshot", std::string(2000, 'x'));
    const std::string sortie = ::testing::internal::GetCapturedStderr();
    const auto fin = sortie.find('\n');
    ASSERT_NE(fin, std::string::npos);
    EXPECT_EQ(sortie.substr(0, fin + 1), "velmor: enregistrer_fichier_local: No space left on device  [31m\n");
    const std::string seconde = sortie.substr(fin + 1);
    EXPECT_TRUE(seconde.starts_with("velmor: snapshot: xxx")) << seconde;
    EXPECT_EQ(seconde.find('\n'), seconde.size() - 1);
    EXPECT_LT(seconde.size(), 600u);
}

}  // namespace
