#pragma once
// Where each record of the shared tables sits, by table and `id`, so that a collaborator's change finds
// the record it replaces at once instead of walking a table that may hold tens of thousands of records.
//
// The index follows the lists it was given: every change to a table goes through `placer` and
// `retirer`, and a table replaced whole (a merged snapshot) is forgotten with `oublier`. As a guard, a
// list whose size is not the one the index knows, or a position that no longer holds the id sought, is
// indexed again before it is used.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "lan/outils/json_champs.hpp"

namespace velmor::lan {

// The record's `id` when it is a text, else empty; a view into `fiche`.
std::string_view idFiche(const Json& fiche);

class IndexFiches {
public:
    // Position in `liste` (the list of `table`) of the first record whose `id` is `id`.
    std::optional<std::size_t> chercher(const std::string& table, const Json& liste, std::string_view id);
    // Puts `fiche` in `liste`: over the first record with its `id`, or at the end when none has it.
    void placer(const std::string& table, Json& liste, Json fiche);
    // Removes from `liste` every record whose `id` is `id`. True when one was.
    bool retirer(const std::string& table, Json& liste, std::string_view id);
    // Forgets every table: the next look-up indexes the list it is given.
    void oublier() { tables_.clear(); }

private:
    struct Table {
        std::size_t taille = 0;
        std::unordered_map<std::string, std::size_t> positions;
    };
    Table& indexer(const std::string& table, const Json& liste);
    Table& aJour(const std::string& table, const Json& liste);

    std::unordered_map<std::string, Table> tables_;
};

}  // namespace velmor::lan
