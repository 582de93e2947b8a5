#pragma once
// Test helpers: an asset table built from given files, and a private local data folder.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assets/table_assets.hpp"

namespace velmor::lan::test {

// Files compressed with Brotli at construction, like the generated table of the application.
class TableTest {
public:
    explicit TableTest(const std::map<std::string, std::string>& fichiers);
    const assets::TableAssets& table() const { return table_; }

private:
    std::vector<std::string> chemins_;
    std::vector<std::vector<std::uint8_t>> donnees_;
    std::vector<assets::EntreeAsset> entrees_;
    assets::TableAssets table_{std::span<const assets::EntreeAsset>()};
};

// A fresh temporary folder set as LOCALAPPDATA for the life of the object, removed afterwards.
class DossierLocalTemporaire {
public:
    DossierLocalTemporaire();
    ~DossierLocalTemporaire();
    const std::filesystem::path& chemin() const { return chemin_; }
    // Where the state file lands for the identifier `paquet`.
    std::filesystem::path fichierEtat(const std::string& paquet = "com.velmor.app") const {
        return chemin_ / "VELMOR" / paquet / "wifi_state.json";
    }

private:
    std::filesystem::path chemin_;
};

}  // namespace velmor::lan::test
