/*
 * Builds the list of differences between the host's command signatures and the commands named in
 * the shared definitions. Each table signature is looked up by name in the definitions.
 * argumentsDe turns its TypeArgument values into the definitions' kind words through genre, so
 * both argument lists compare as ordered (name, kind) pairs. Result kinds are also compared as
 * words. A second pass reports the definition commands that are absent from the table.
 */
#include "main/contrat_commandes.hpp"

#include <algorithm>

namespace velmor {

namespace {

// French quotation marks with their inner spaces, as every difference line prints a command name.
std::string guillemets(std::string_view nom) { return "« " + std::string(nom) + " »"; }

// "(dossier texte, noms texte)": the arguments as both sides are shown in a difference.
std::string listeArguments(std::span<const definitions::ArgumentCommande> arguments) {
    std::string liste = "(";
    for (const auto& a : arguments) {
        // A size above 1 means something follows the opening parenthesis, so no comma comes before
        // the first argument; an empty list gives "()".
        if (liste.size() > 1) liste += ", ";
        liste += a.nom + " " + a.genre;
    }
    return liste + ")";
}

std::vector<definitions::ArgumentCommande> argumentsDe(const SignatureCommande& signature) {
    std::vector<definitions::ArgumentCommande> arguments;
    for (const auto& p : signature.parametres) arguments.push_back({std::string(p.nom), std::string(genre(p.type))});
    return arguments;
}

}  // namespace

std::string_view genre(TypeArgument type) {
    switch (type) {
        case TypeArgument::texte:
            return "texte";
        case TypeArgument::booleen:
            return "booleen";
        case TypeArgument::port:
            return "port";
    }
    return "";
}

std::string_view genre(TypeResultat type) {
    switch (type) {
        case TypeResultat::rien:
            return "rien";
        case TypeResultat::texte:
            return "texte";
        case TypeResultat::texte_ou_rien:
            return "texte_ou_rien";
        case TypeResultat::json:
            return "json";
    }
    return "";
}

std::vector<std::string> ecartsContrat(std::span<const SignatureCommande> table,
                                       std::span<const definitions::CommandeHote> definitions) {
    std::vector<std::string> ecarts;
    const auto dansLeFichier = [&](std::string_view nom) {
        return std::find_if(definitions.begin(), definitions.end(), [&](const auto& c) { return c.nom == nom; });
    };
    for (const auto& signature : table) {
        const auto ecrite = dansLeFichier(signature.nom);
        if (ecrite == definitions.end()) {
            ecarts.push_back(guillemets(signature.nom) + " est dans la table, pas dans les définitions");
            continue;
        }
        const auto arguments = argumentsDe(signature);
        // Vector equality compares the pairs position by position, so the same arguments in
        // another order count as a difference.
        if (arguments != ecrite->arguments) {
            ecarts.push_back(guillemets(signature.nom) + " : arguments " + listeArguments(arguments) +
                             " dans la table, " + listeArguments(ecrite->arguments) + " dans les définitions");
        }
        if (genre(signature.resultat) != ecrite->resultat) {
            ecarts.push_back(guillemets(signature.nom) + " : résultat " + std::string(genre(signature.resultat)) +
                             " dans la table, " + ecrite->resultat + " dans les définitions");
        }
    }
    // Only names are matched in this pass; commands present on both sides were already compared in
    // the first loop.
    for (const auto& commande : definitions) {
        const bool dansLaTable =
            std::any_of(table.begin(), table.end(), [&](const auto& s) { return s.nom == commande.nom; });
        if (!dansLaTable) ecarts.push_back(guillemets(commande.nom) + " est dans les définitions, pas dans la table");
    }
    return ecarts;
}

}  // namespace velmor
