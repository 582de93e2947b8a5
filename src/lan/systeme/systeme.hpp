#pragma once
// Operating-system services of the LAN server other than sockets: random bytes and private files.
// Implemented in posix/.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace velmor::lan::systeme {

// Fills `taille` bytes from the operating system's random source. Throws std::system_error when the
// source cannot be read: a weak substitute is never used.
void octetsAleatoires(unsigned char* tampon, std::size_t taille);

// Replaces `chemin` by `contenu` so that a reader sees the whole old file or the whole new one (the
// host's atomic write). The folder is created if missing; folder and file are readable by the current
// user only. Returns the system's error, empty on success.
std::error_code ecrireFichierPrive(const std::filesystem::path& chemin, std::string_view contenu);

// Whole content of a file, or empty when it cannot be read.
std::optional<std::string> lireFichier(const std::filesystem::path& chemin);

}  // namespace velmor::lan::systeme
