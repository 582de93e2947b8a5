#pragma once
// The command table's side of the contract with the interface: each command's signature (name, arguments
// with their kinds, kind of result), compared with the commands written in the shared definitions
// (definitions/partagees.json, "commandes_hote"), which the interface's typed calls are checked against
// too. A command renamed, or an argument added, renamed or of another kind on either side shows up here.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/definitions_partagees.hpp"
#include "main/arguments_commande.hpp"

namespace velmor {

// What a command gives back when it succeeds; the interface types its result from it.
enum class TypeResultat {
    rien,           // no value
    texte,          // a text, always
    texte_ou_rien,  // a text, or no value (say, no key kept)
    json,           // one JSON document, as text
};

struct SignatureCommande {
    std::string_view nom;
    std::span<const Parametre> parametres;
    TypeResultat resultat;
};

// The definitions file's word for a kind.
std::string_view genre(TypeArgument type);
std::string_view genre(TypeResultat type);

// Every difference between the table's signatures and the definitions' commands, one French line each:
// the table's commands first, in its order, then the commands only the file has. Arguments are compared
// in order, since the table checks them in that order. Empty when both say the same.
std::vector<std::string> ecartsContrat(std::span<const SignatureCommande> table,
                                       std::span<const definitions::CommandeHote> definitions);

}  // namespace velmor
