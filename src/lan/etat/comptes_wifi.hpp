#pragma once
// Reading the published account records (hashes included) the way the server needs them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "lan/outils/json_champs.hpp"

namespace velmor::lan {

// True only when the account's `actif` is the boolean true.
bool compteActif(const Json& compte);

// Index of the first account whose `identifiant`, lower-cased, equals `identifiantMinuscule`.
std::optional<std::size_t> indexCompteParIdentifiant(const Json& comptes, std::string_view identifiantMinuscule);

// Index of the first account whose `id` (empty when absent) equals `id`.
std::optional<std::size_t> indexCompteParId(const Json& comptes, std::string_view id);

// The account as a browser may see it: without its salt and its two credential hashes.
Json comptePublic(const Json& compte);

// True when the account's `mot_de_passe_hash_hex` is a non-empty text.
bool aMotDePasse(const Json& compte);

// The account's role, or `parDefaut` when it has none.
std::string roleDuCompte(const Json& compte, std::string_view parDefaut);

}  // namespace velmor::lan
