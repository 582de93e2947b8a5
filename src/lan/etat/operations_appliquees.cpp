/*
 * Keeps operation ids in arrival order in a deque, with the same ids in a hash set. Every change
 * updates both, so the set answers membership checks and the deque gives the oldest-first order
 * used for trimming and saving.
 */
#include "lan/etat/operations_appliquees.hpp"

namespace velmor::lan {

bool OperationsAppliquees::contient(std::string_view opUuid) const {
    // The view is copied into a temporary string for the lookup.
    return connus_.find(std::string(opUuid)) != connus_.end();
}

void OperationsAppliquees::ajouter(std::string opUuid) {
    // A repeated id keeps the position of its first arrival.
    if (!connus_.insert(opUuid).second) return;
    ordre_.push_back(std::move(opUuid));
}

void OperationsAppliquees::garderLesDernieres(std::size_t nombre) {
    while (ordre_.size() > nombre) {
        // Ids leave from the front, oldest first, and each is erased from both containers.
        // `nombre` = 0 empties both.
        connus_.erase(ordre_.front());
        ordre_.pop_front();
    }
}

void OperationsAppliquees::remplacer(const Json& liste) {
    ordre_.clear();
    connus_.clear();
    if (!liste.is_array()) return;
    for (const Json& id : liste) {
        // Non-text elements are skipped, and repeats collapse through `ajouter`.
        if (id.is_string()) ajouter(id.get<std::string>());
    }
}

Json OperationsAppliquees::json() const {
    Json liste = Json::array();
    for (const std::string& id : ordre_) liste.push_back(id);
    return liste;
}

}  // namespace velmor::lan
