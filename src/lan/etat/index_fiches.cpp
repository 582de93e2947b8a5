/*
 * Remembers, per table name, where each record id sits in a JSON list, along with the list size
 * seen when that map was built. `chercher` trusts the map only while the size matches, and
 * rebuilds it once more when the stored position no longer holds the id sought. `placer` and
 * `retirer` find records through `chercher`, then bring the map back in step with the list they
 * changed. The map is only meaningful when each table name is always paired with the same list.
 */
#include "lan/etat/index_fiches.hpp"

namespace velmor::lan {

std::string_view idFiche(const Json& fiche) {
    if (!fiche.is_object()) return {};
    const auto it = fiche.find("id");
    if (it == fiche.end() || !it->is_string()) return {};
    // The view points into `fiche`'s own string, so it is valid only while that record is alive
    // and unchanged.
    return it->get_ref<const std::string&>();
}

IndexFiches::Table& IndexFiches::indexer(const std::string& table, const Json& liste) {
    Table& index = tables_[table];
    index.positions.clear();
    index.taille = liste.size();
    index.positions.reserve(liste.size());
    // Records without a text id all fall under the empty key, at the position of the first of
    // them.
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // The first record with an id is the one a change replaces.
        index.positions.try_emplace(std::string(idFiche(liste[i])), i);
    }
    return index;
}

IndexFiches::Table& IndexFiches::aJour(const std::string& table, const Json& liste) {
    const auto it = tables_.find(table);
    // Size is the only staleness test here: a list edited in place at the same size gets through,
    // and `chercher`'s second try catches it.
    if (it == tables_.end() || it->second.taille != liste.size()) return indexer(table, liste);
    return it->second;
}

std::optional<std::size_t> IndexFiches::chercher(const std::string& table, const Json& liste, std::string_view id) {
    if (!liste.is_array()) return std::nullopt;
    // The first try uses the kept map. If the position it gives holds another id, the second try
    // rebuilds the map and checks again. An id missing from the map returns at once, with no
    // rebuild.
    for (int essai = 0; essai < 2; ++essai) {
        Table& index = essai == 0 ? aJour(table, liste) : indexer(table, liste);
        const auto it = index.positions.find(std::string(id));
        if (it == index.positions.end()) return std::nullopt;
        // The bound check covers a position left over from a longer list.
        if (it->second < liste.size() && idFiche(liste[it->second]) == id) return it->second;
    }
    return std::nullopt;
}

void IndexFiches::placer(const std::string& table, Json& liste, Json fiche) {
    if (!liste.is_array()) return;
    const std::string id(idFiche(fiche));
    if (const auto position = chercher(table, liste, id)) {
        liste[*position] = std::move(fiche);
        return;
    }
    liste.push_back(std::move(fiche));
    Table& index = tables_[table];  // up to date: `chercher` just checked it
    index.positions.try_emplace(id, liste.size() - 1);
    // Recording the new size keeps the next `aJour` from rebuilding the map just because of this
    // push.
    index.taille = liste.size();
}

bool IndexFiches::retirer(const std::string& table, Json& liste, std::string_view id) {
    // An absent id returns before any copying. A present one drops every record with that id, not
    // just the first, and later records shift, hence the full reindex.
    if (!chercher(table, liste, id)) return false;
    Json gardees = Json::array();
    for (Json& fiche : liste) {
        if (idFiche(fiche) != id) gardees.push_back(std::move(fiche));
    }
    liste = std::move(gardees);
    indexer(table, liste);
    return true;
}

}  // namespace velmor::lan
