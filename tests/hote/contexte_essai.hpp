#pragma once
// A command context for tests: fresh LAN state, the test asset table, a Documents folder and a local data
// folder of the test's choosing and openers that only record what they were asked to open.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/table_commandes.hpp"

namespace velmor::essais {

const assets::TableAssets& tableEssai();

struct Ouvertures {
    std::vector<std::string> demandes;
    std::optional<std::string> erreur;  // what the opener answers
};

// Without `donneesLocales`, the local data folder is "Donnees" beside `documents`.
inline Contexte contexteEssai(std::filesystem::path documents, std::shared_ptr<Ouvertures> ouvertures,
                              std::filesystem::path donneesLocales = {}) {
    if (donneesLocales.empty()) donneesLocales = documents.parent_path() / "Donnees";
    return Contexte{
        std::make_shared<lan::RuntimeWifi>(),
        tableEssai(),
        ServicesSysteme{
            [documents] { return documents; },
            [donneesLocales] { return donneesLocales; },
            [ouvertures](const std::filesystem::path& p) {
                ouvertures->demandes.push_back(p.string());
                return ouvertures->erreur;
            },
            [ouvertures](const std::string& url) {
                ouvertures->demandes.push_back(url);
                return ouvertures->erreur;
            },
        },
    };
}

}  // namespace velmor::essais
