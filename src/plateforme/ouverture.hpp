#pragma once
// Opening a saved file or a link in the desktop's default program (GIO), without waiting for the program.

#include <filesystem>
#include <optional>
#include <string>

namespace velmor::plateforme {

// The system's error text when no program could be started.
std::optional<std::string> ouvrirFichierParDefaut(const std::filesystem::path& chemin);
std::optional<std::string> ouvrirAdresseParDefaut(const std::string& adresse);

}  // namespace velmor::plateforme
