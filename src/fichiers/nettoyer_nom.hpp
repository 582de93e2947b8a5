#pragma once
// A file or folder name made safe to join to a base folder: it can never name a parent folder or
// contain a separator. Used for the saved files, their folder under Documents and the LAN state folder.

#include <string>
#include <string_view>

namespace velmor {

// Every character other than an ASCII letter, digit, space, "_", "-" or "." becomes one "_" (a UTF-8
// sequence counts as one character); then spaces are trimmed at both ends, then every "." at the start and
// at the end is removed. An empty result, or one that still contains "..", gives `defaut`.
std::string nettoyerNom(std::string_view nom, std::string_view defaut);

}  // namespace velmor
