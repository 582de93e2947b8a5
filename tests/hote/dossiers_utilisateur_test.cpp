/*
 * Tests how the local data folder and the Documents folder are chosen from environment variables.
 * A map-backed reader stands in for the real environment.
 */
#include "fichiers/dossiers_utilisateur.hpp"

#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "dossier_temporaire.hpp"

namespace {

using Environnement = std::map<std::string, std::string>;

velmor::LecteurEnvironnement lecteur(const Environnement& env) {
    // The lambda holds its own copy of the map, so the reader stays valid after env goes away. An
    // absent name gives nullopt.
    return [env](const char* nom) -> std::optional<std::string> {
        auto it = env.find(nom);
        if (it == env.end()) return std::nullopt;
        return it->second;
    };
}

TEST(DossiersUtilisateur, DonneesLocalesParOrdreDePriorite) {
    const auto cwd = std::filesystem::current_path();
    // Priority: LOCALAPPDATA, then XDG_DATA_HOME, then HOME/.local/share, and with none of them
    // set, the current directory.
    const std::pair<Environnement, std::filesystem::path> cas[] = {
        {{{"LOCALAPPDATA", "/l"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/l"},
        {{{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x"},
        {{{"HOME", "/h"}}, "/h/.local/share"},
        {{}, cwd},
    };
    for (const auto& [env, attendu] : cas) EXPECT_EQ(velmor::dossierDonneesLocales(lecteur(env)), attendu);
}

TEST(DossiersUtilisateur, DocumentsParOrdreDePriorite) {
    velmor::essais::DossierTemporaire tmp;
    const auto cwd = std::filesystem::current_path();
    const auto config = tmp.chemin() / "config";
    std::filesystem::create_directories(config);
    // Only the XDG_DOCUMENTS_DIR line counts. Its quotes are removed and $HOME is replaced, giving
    // /h/Mes documents.
    std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
                                                "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n";
    const std::string conf = config.string();
    // Priority: USERPROFILE/Documents, then the user-dirs.dirs entry under XDG_CONFIG_HOME, then
    // HOME/Documents when that file is absent, then LOCALAPPDATA itself, else the current
    // directory.
    const std::pair<Environnement, std::filesystem::path> cas[] = {
        {{{"USERPROFILE", "/p"}, {"HOME", "/h"}, {"LOCALAPPDATA", "/l"}}, "/p/Documents"},
        {{{"HOME", "/h"}, {"XDG_CONFIG_HOME", conf}, {"LOCALAPPDATA", "/l"}}, "/h/Mes documents"},
        {{{"HOME", "/h"}, {"XDG_CONFIG_HOME", "/nulle/part"}}, "/h/Documents"},
        {{{"LOCALAPPDATA", "/l"}}, "/l"},
        {{}, cwd},
    };
    for (const auto& [env, attendu] : cas) EXPECT_EQ(velmor::dossierDocuments(lecteur(env)), attendu);
}

}  // namespace
