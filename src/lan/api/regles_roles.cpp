/*
 * Answers the server's role and table questions from the shared definitions: a role's write and
 * delete rights come from its entry, and a module table is one listed in `tablesModules`.
 */
#include "lan/api/regles_roles.hpp"

#include "definitions/definitions_partagees.hpp"

namespace velmor::lan {

bool roleEcrit(std::string_view role) {
    const auto* droits = definitions::definitionsPartagees().droitsDe(role);
    return droits != nullptr && droits->peutEcrire;
}

bool roleSupprime(std::string_view role) {
    const auto* droits = definitions::definitionsPartagees().droitsDe(role);
    return droits != nullptr && droits->peutSupprimer;
}

bool estTableModule(std::string_view table) {
    for (const auto& module : definitions::definitionsPartagees().tablesModules) {
        if (module.table == table) return true;
    }
    return false;
}

}  // namespace velmor::lan
