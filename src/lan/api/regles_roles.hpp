#pragma once
// Role rules of the server and the tables collaborators may change, as definitions/partagees.json gives
// them to the interface too: the two sides decide alike.

#include <string_view>

namespace velmor::lan {

// The role's `peutEcrire`. A role the definitions do not name, or none, has no rights: it reads only.
bool roleEcrit(std::string_view role);

// The role's `peutSupprimer`; false for a role the definitions do not name.
bool roleSupprime(std::string_view role);

// The five module tables. A change to any other table (accounts, settings, journal, ...) would let a
// collaborator rewrite what the owner's device keeps outside the shared records, once pulled.
bool estTableModule(std::string_view table);

}  // namespace velmor::lan
