#pragma once
// Which (table, id) pairs the deletion records hold, so that saving a record (which cancels its
// deletion) does not walk a list that collaborators' deletions can make long. Same guard as the records'
// index: a list whose size is not the one known is indexed again before use.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

#include "lan/outils/json_champs.hpp"

namespace velmor::lan {

class IndexTombstones {
public:
    // Removes from `tombstones` every deletion record of this `table` and `id` (nothing to walk when
    // there is none).
    void retirer(Json& tombstones, std::string_view table, std::string_view id);
    // Appends `tombstone` to the list.
    void ajouter(Json& tombstones, Json tombstone);
    void oublier() { taille_ = kInconnue; }

private:
    static constexpr std::size_t kInconnue = static_cast<std::size_t>(-1);
    static std::string cle(std::string_view table, std::string_view id);
    void aJour(const Json& tombstones);

    std::size_t taille_ = kInconnue;
    std::unordered_set<std::string> cles_;
};

}  // namespace velmor::lan
