#pragma once
// What the file and link commands need from the system, given to them rather than reached for, so that the
// commands stay portable and tests run them against a temporary folder and a recording opener.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velmor {

struct ServicesSysteme {
    // Base folder of saved files (see dossierDocuments), asked at each save.
    std::function<std::filesystem::path()> dossierDocuments;
    // Local application data (see dossierDonneesLocales): where the automatic backups' key is kept.
    std::function<std::filesystem::path()> dossierDonneesLocales;
    // Opens a saved file in its default program without waiting for it. On failure, a French description
    // of why (the platform notes the system's own text as a diagnostic).
    std::function<std::optional<std::string>(const std::filesystem::path&)> ouvrirFichier;
    // Opens an address in its default handler without waiting for it; on failure, a French description.
    std::function<std::optional<std::string>(const std::string&)> ouvrirAdresse;
};

}  // namespace velmor
