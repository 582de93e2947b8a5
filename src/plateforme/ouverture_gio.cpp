#include "plateforme/ouverture.hpp"

#include <gio/gio.h>

#include "erreurs/journal_diagnostic.hpp"
#include "plateforme/erreur_gio.hpp"

namespace velmor::plateforme {

namespace {

std::optional<std::string> lancer(const char* uri) {
    GError* erreur = nullptr;
    // Starts the handler and returns: the program runs on its own.
    if (g_app_info_launch_default_for_uri(uri, nullptr, &erreur)) return std::nullopt;
    std::string description = descriptionErreurLancement(erreur);
    // GIO's message may quote the address; that is a WhatsApp link or a saved file's path, never a secret.
    if (erreur != nullptr) noterDiagnostic("ouverture par le programme par défaut", erreur->message);
    g_clear_error(&erreur);
    return description;
}

}  // namespace

std::optional<std::string> ouvrirFichierParDefaut(const std::filesystem::path& chemin) {
    GFile* fichier = g_file_new_for_path(chemin.c_str());
    char* uri = g_file_get_uri(fichier);
    auto resultat = lancer(uri);
    g_free(uri);
    g_object_unref(fichier);
    return resultat;
}

std::optional<std::string> ouvrirAdresseParDefaut(const std::string& adresse) { return lancer(adresse.c_str()); }

}  // namespace velmor::plateforme
