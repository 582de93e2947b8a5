#pragma once
// Operation ids of accepted changes, oldest first, with a set beside the ordered list so that the check
// every change makes ("already applied?") costs the same with 10 ids as with 20,000.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

#include "lan/outils/json_champs.hpp"

namespace velmor::lan {

class OperationsAppliquees {
public:
    bool contient(std::string_view opUuid) const;
    // Appends `opUuid` unless it is already known (the list never holds an id twice).
    void ajouter(std::string opUuid);
    // Drops the oldest ids so that at most `nombre` remain.
    void garderLesDernieres(std::size_t nombre);
    // Replaces the list with the text elements of `liste`, in order, each once.
    void remplacer(const Json& liste);
    std::size_t taille() const { return ordre_.size(); }
    bool vide() const { return ordre_.empty(); }
    // The list as stored in the state file, oldest first.
    Json json() const;

private:
    std::deque<std::string> ordre_;
    std::unordered_set<std::string> connus_;
};

}  // namespace velmor::lan
