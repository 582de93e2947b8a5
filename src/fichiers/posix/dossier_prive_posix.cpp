#include "fichiers/dossier_prive.hpp"

#include <sys/stat.h>
#include <cerrno>

namespace velmor {

std::error_code creerDossierPrive(const std::filesystem::path& dossier) {
    std::error_code ec;
    if (std::filesystem::is_directory(dossier, ec)) return {};
    if (dossier.has_parent_path()) {
        std::filesystem::create_directories(dossier.parent_path(), ec);
        if (ec) return ec;
    }
    if (::mkdir(dossier.c_str(), S_IRWXU) != 0) {
        // Another writer made it between the check and here: it is there, which is what was asked.
        if (errno == EEXIST && std::filesystem::is_directory(dossier, ec)) return {};
        return {errno, std::generic_category()};
    }
    // The umask may have taken bits away from 0700 (0277 would leave it unwritable): set them exactly.
    if (::chmod(dossier.c_str(), S_IRWXU) != 0) return {errno, std::generic_category()};
    return {};
}

}  // namespace velmor
