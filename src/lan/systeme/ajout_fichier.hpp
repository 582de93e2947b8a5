#pragma once
// Appending to a private file, forced to the disk before returning. Implemented in posix/.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace velmor::lan::systeme {

// Appends `contenu` to `chemin` (created readable by the current user only, in a folder created the same
// way when missing) and forces it to the disk. On failure the file is cut back to its former length, as
// far as the system allows. Returns the system's error, empty on success.
std::error_code ajouterAuFichierPrive(const std::filesystem::path& chemin, std::string_view contenu);

}  // namespace velmor::lan::systeme
