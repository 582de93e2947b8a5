#pragma once
// Role rules of the server and the tables collaborators may change.

#include <string_view>

namespace velmor::lan {

// "proprietaire", "gestionnaire" and "operateur" write; any other role, or none, reads only.
bool roleEcrit(std::string_view role);

// "proprietaire" and "gestionnaire" delete.
bool roleSupprime(std::string_view role);

// The five module tables. A change to any other table (accounts, settings, journal, ...) would let a
// collaborator rewrite what the owner's device keeps outside the shared records, once pulled.
bool estTableModule(std::string_view table);

}  // namespace velmor::lan
