#pragma once
// Everything the window needs to start, gathered once before it opens: identity, window, asset table,
// security policy, where the web view keeps its data, and the run mode.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "assets/table_assets.hpp"
#include "fichiers/dossiers_utilisateur.hpp"

namespace velmor {

struct ConfigurationFenetre {
    std::string label = "main";
    std::string titre;
    int largeur = 1200;
    int hauteur = 800;
    int largeurMin = 360;
    int hauteurMin = 560;
    std::string adresse;  // the page the window loads
};

// Test-only option: print jobs go to this PDF file, with no dialog.
inline constexpr std::string_view kOptionImpressionVersPdf = "--impression-vers-pdf";

struct ConfigurationApplication {
    std::string nomProduit;
    std::string version;
    std::string identifiant;
    std::string editeur;
    std::string description;
    std::string nomExecutable;
    ConfigurationFenetre fenetre;
    const assets::TableAssets* assets = nullptr;
    std::string politiqueSecurite;
    // Persistent website data (IndexedDB, localStorage) and its cache.
    std::filesystem::path dossierDonneesWeb;
    std::filesystem::path dossierCacheWeb;
    // `--automation`: WebKitWebDriver may drive the window (end-to-end tests).
    bool automation = false;
    // `--impression-vers-pdf=FICHIER` (automated tests only): print jobs are written to this PDF file
    // instead of going through the print dialog, which a test cannot answer. Empty: the dialog.
    std::filesystem::path impressionVersPdf;
    // VELMOR_MESURE_DEMARRAGE=1: print the instant of the page's first paint (bench/demarrage).
    bool mesureDemarrage = false;
};

// Identity from the compiled-in definitions (throws ErreurAffichable should they not read), the rest
// from the arguments and the environment.
ConfigurationApplication construireConfiguration(std::span<char* const> arguments, const assets::TableAssets& table,
                                                 const LecteurEnvironnement& env = variableEnvironnement);

}  // namespace velmor
