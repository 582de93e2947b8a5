/*
 * Finds the local data and documents folders by trying environment variables in a fixed order
 * through the reader it is given, with the working folder as the last resort. For documents, the
 * XDG user-dirs file is read before the plain $HOME/Documents is used.
 */
#include "fichiers/dossiers_utilisateur.hpp"

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

namespace velmor {

namespace fs = std::filesystem;

namespace {

fs::path dossierCourant() {
    std::error_code ec;
    fs::path p = fs::current_path(ec);
    // When even the working folder cannot be read, the relative "." is used.
    return ec ? fs::path(".") : p;
}

// The documents line of xdg-user-dirs' file: XDG_DOCUMENTS_DIR="$HOME/Documents" (or an absolute path).
std::optional<fs::path> documentsXdg(const LecteurEnvironnement& env, const fs::path& maison) {
    fs::path config;
    if (auto c = env("XDG_CONFIG_HOME")) {
        config = *c;
    } else {
        config = maison / ".config";
    }
    // A missing or unreadable file gives no lines, so the loop ends and the caller's default
    // applies.
    std::ifstream f(config / "user-dirs.dirs");
    std::string ligne;
    while (std::getline(f, ligne)) {
        constexpr std::string_view cle = "XDG_DOCUMENTS_DIR=\"";
        if (!ligne.starts_with(cle) || ligne.size() < cle.size() + 1 || ligne.back() != '"') continue;
        // Worked example: XDG_DOCUMENTS_DIR="$HOME/Docs" leaves valeur "$HOME/Docs", reste
        // "/Docs", and the result is maison/"Docs".
        std::string valeur = ligne.substr(cle.size(), ligne.size() - cle.size() - 1);
        if (valeur.starts_with("$HOME")) {
            const std::string reste = valeur.substr(5);
            if (!reste.empty() && reste != "/" && reste.front() == '/') return maison / reste.substr(1);
            continue;  // "$HOME" alone means the folder is switched off: use the default
        }
        // A value neither under $HOME nor absolute is skipped, and later lines are still tried.
        if (valeur.starts_with("/")) return fs::path(valeur);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> variableEnvironnement(const char* nom) {
    const char* v = std::getenv(nom);
    if (v == nullptr || *v == '\0') return std::nullopt;
    return std::string(v);
}

fs::path dossierDonneesLocales(const LecteurEnvironnement& env) {
    if (auto v = env("LOCALAPPDATA")) return fs::path(*v);
    if (auto v = env("XDG_DATA_HOME")) return fs::path(*v);
    if (auto v = env("HOME")) return fs::path(*v) / ".local" / "share";
    return dossierCourant();
}

fs::path dossierDocuments(const LecteurEnvironnement& env) {
    if (auto v = env("USERPROFILE")) return fs::path(*v) / "Documents";
    if (auto maison = env("HOME")) {
        if (auto xdg = documentsXdg(env, *maison)) return *xdg;
        return fs::path(*maison) / "Documents";
    }
    if (auto v = env("LOCALAPPDATA")) return fs::path(*v);
    return dossierCourant();
}

}  // namespace velmor
