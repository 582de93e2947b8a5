#pragma once
// A folder for files only the current user may read (the automatic backups' key). Its implementation is
// the platform's (posix/ here).

#include <filesystem>
#include <system_error>

namespace velmor {

// Makes sure `dossier` exists. Missing parents are created as ordinary folders; `dossier` itself, when this
// call creates it, is readable, writable and searchable by its owner only (0700 whatever the umask). An
// existing folder is left as it is. Returns the system's error, empty on success.
std::error_code creerDossierPrive(const std::filesystem::path& dossier);

}  // namespace velmor
