#pragma once
// Opening a saved file or a link in the desktop's default program (GIO), without waiting for the program.

#include <filesystem>
#include <optional>
#include <string>

namespace velmor::plateforme {

// A French description of the failure when no program could be started (see erreur_gio.hpp).
std::optional<std::string> ouvrirFichierParDefaut(const std::filesystem::path& chemin);
std::optional<std::string> ouvrirAdresseParDefaut(const std::string& adresse);

}  // namespace velmor::plateforme
