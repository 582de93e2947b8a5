#pragma once
// Outcome of one host command: a value for the interface, or an error text it shows as is.
// Commands never throw across the bridge; every path ends in one of these.

#include <optional>
#include <string>
#include <utility>

namespace velmor {

struct ResultatCommande {
    bool ok = true;
    // Success: the command's value (a text, often one compact JSON document), or nothing.
    std::optional<std::string> valeur;
    // Failure: the French error text.
    std::string erreur;

    static ResultatCommande rien() { return {}; }
    static ResultatCommande texte(std::string v) { return {true, std::move(v), {}}; }
    static ResultatCommande echec(std::string e) { return {false, std::nullopt, std::move(e)}; }
};

}  // namespace velmor
