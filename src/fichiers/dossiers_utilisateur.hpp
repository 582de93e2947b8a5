#pragma once
// The user's folders, found from the environment the way the Windows build finds them from USERPROFILE and
// LOCALAPPDATA, with the Linux equivalents after them. Portable: no window system involved.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velmor {

// Reads one environment variable; nothing when it is unset. Tests give their own.
using LecteurEnvironnement = std::function<std::optional<std::string>(const char* nom)>;

// The process's own environment. An empty value counts as unset.
std::optional<std::string> variableEnvironnement(const char* nom);

// Local application data (the web view's data, the LAN state file): `LOCALAPPDATA` when set; else
// `XDG_DATA_HOME`; else `$HOME/.local/share`; else the working folder.
std::filesystem::path dossierDonneesLocales(const LecteurEnvironnement& env = variableEnvironnement);

// Base folder of saved files: `USERPROFILE`/Documents when `USERPROFILE` is set; else the XDG documents
// folder (XDG_DOCUMENTS_DIR of `$XDG_CONFIG_HOME/user-dirs.dirs`, by default `$HOME/Documents`); else
// `LOCALAPPDATA`; else the working folder.
std::filesystem::path dossierDocuments(const LecteurEnvironnement& env = variableEnvironnement);

}  // namespace velmor
