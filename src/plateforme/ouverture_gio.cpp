#include "plateforme/ouverture.hpp"

#include <gio/gio.h>

namespace velmor::plateforme {

namespace {

std::optional<std::string> lancer(const char* uri) {
    GError* erreur = nullptr;
    // Starts the handler and returns: the program runs on its own.
    if (g_app_info_launch_default_for_uri(uri, nullptr, &erreur)) return std::nullopt;
    std::string texte = erreur != nullptr ? erreur->message : "aucun programme disponible";
    g_clear_error(&erreur);
    return texte;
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
