/*
 * Small readers over the published account list and its records. The lookups return the index of
 * the first matching object and skip entries that are not objects. `comptePublic` removes the
 * secret fields before an account reaches a browser.
 */
#include "lan/etat/comptes_wifi.hpp"

#include "lan/outils/texte.hpp"

namespace velmor::lan {

bool compteActif(const Json& compte) { return estVrai(compte, "actif"); }

std::optional<std::size_t> indexCompteParIdentifiant(const Json& comptes, std::string_view identifiantMinuscule) {
    if (!comptes.is_array()) return std::nullopt;
    for (std::size_t i = 0; i < comptes.size(); ++i) {
        if (!comptes[i].is_object()) continue;
        // Only the stored identifier is lower-cased here; the argument is compared as given, so
        // the caller must pass it already lower-cased.
        if (minuscules(texteDe(comptes[i], "identifiant")) == identifiantMinuscule) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> indexCompteParId(const Json& comptes, std::string_view id) {
    if (!comptes.is_array()) return std::nullopt;
    for (std::size_t i = 0; i < comptes.size(); ++i) {
        if (comptes[i].is_object() && texteDe(comptes[i], "id") == id) return i;
    }
    return std::nullopt;
}

Json comptePublic(const Json& compte) {
    // An account that is not an object yields an empty object rather than a copy.
    Json copie = compte.is_object() ? compte : Json::object();
    for (const char* secret : {"sel_hex", "pin_hash_hex", "mot_de_passe_hash_hex"}) copie.erase(secret);
    return copie;
}

bool aMotDePasse(const Json& compte) { return !texteDe(compte, "mot_de_passe_hash_hex").empty(); }

std::string roleDuCompte(const Json& compte, std::string_view parDefaut) {
    const Json* role = champ(compte, "role");
    return (role != nullptr && role->is_string()) ? role->get<std::string>() : std::string(parDefaut);
}

}  // namespace velmor::lan
