/*
 * Mirrors a JSON list of deletion records as a set of "table, line break, id" keys, together with
 * the list size last seen. `aJour` rebuilds the set whenever the list's size differs from that
 * size. `retirer` and `ajouter` update the set and the size together with the list. `oublier` sets
 * the size to `kInconnue` so that the next call rebuilds.
 */
#include "lan/etat/index_tombstones.hpp"

namespace velmor::lan {

namespace {

// Returns an empty view when the field is missing or is not text, so such a record indexes with an
// empty table or id part.
std::string_view texteVue(const Json& objet, const char* cle) {
    if (!objet.is_object()) return {};
    const auto it = objet.find(cle);
    if (it == objet.end() || !it->is_string()) return {};
    return it->get_ref<const std::string&>();
}

}  // namespace

std::string IndexTombstones::cle(std::string_view table, std::string_view id) {
    std::string c;
    c.reserve(table.size() + 1 + id.size());
    // A table name never holds a line break: the pair reads back unambiguously.
    return c.append(table).append(1, '\n').append(id);
}

void IndexTombstones::aJour(const Json& tombstones) {
    // Only the size is compared: a same-size list with different content keeps the old keys.
    if (taille_ == tombstones.size()) return;
    cles_.clear();
    for (const Json& t : tombstones) cles_.insert(cle(texteVue(t, "table"), texteVue(t, "id")));
    taille_ = tombstones.size();
}

void IndexTombstones::retirer(Json& tombstones, std::string_view table, std::string_view id) {
    if (!tombstones.is_array()) tombstones = Json::array();
    aJour(tombstones);
    // When the key is absent, the list is neither walked nor copied.
    if (cles_.find(cle(table, id)) == cles_.end()) return;
    Json gardes = Json::array();
    for (Json& t : tombstones) {
        if (!(texteVue(t, "table") == table && texteVue(t, "id") == id)) gardes.push_back(std::move(t));
    }
    tombstones = std::move(gardes);
    // The walk removed every matching record at once, so the single key can go.
    cles_.erase(cle(table, id));
    taille_ = tombstones.size();
}

void IndexTombstones::ajouter(Json& tombstones, Json tombstone) {
    if (!tombstones.is_array()) tombstones = Json::array();
    aJour(tombstones);
    // Repeated pairs share one key: the set records presence, not count, and `retirer` later
    // removes every copy.
    cles_.insert(cle(texteVue(tombstone, "table"), texteVue(tombstone, "id")));
    tombstones.push_back(std::move(tombstone));
    taille_ = tombstones.size();
}

}  // namespace velmor::lan
