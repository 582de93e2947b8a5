#pragma once
// The host's one way of writing a file that someone may be reading: the user's PDF viewer holding the
// previous version of a document, or the next start of the program reading the LAN state file. A reader
// sees the whole old file or the whole new one, never a half-written one, even after a power cut.
// The implementation is the platform's (posix/ here; a Windows port adds its own file beside it).

#include <filesystem>
#include <string_view>
#include <system_error>

namespace velmor {

enum class AccesFichier {
    Ordinaire,  // what the user's other files get (the permissions the user's session gives new files)
    Prive,      // readable and writable by the current user only: the file holds session fingerprints
};

// Writes `octets` to a temporary file of a unique name in `cible`'s folder, forces it to the disk, then
// renames it over `cible`. On failure the temporary file is removed and `cible` is left as it was. The
// folder must exist. Returns the system's error, empty on success.
std::error_code ecrireFichierAtomique(const std::filesystem::path& cible, std::string_view octets,
                                      AccesFichier acces = AccesFichier::Ordinaire);

}  // namespace velmor
