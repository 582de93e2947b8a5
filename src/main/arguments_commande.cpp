/*
 * Checks a command's named JSON arguments against its parameter list, one parameter at a time and
 * in list order. For each parameter, estDuType tests the value's JSON kind, and attendu supplies
 * the French hint added to a failure. The first failing parameter ends the check.
 */
#include "main/arguments_commande.hpp"

namespace velmor {

namespace {

bool estDuType(const nlohmann::json& v, TypeArgument type) {
    switch (type) {
        case TypeArgument::texte:
            return v.is_string();
        case TypeArgument::booleen:
            return v.is_boolean();
        case TypeArgument::port:
            // Unsigned and signed integers are tested apart because nlohmann's is_number_integer
            // is true for both. A negative value only reaches the signed bound: -1 fails, 65535
            // passes and 65536 fails. A float such as 80.0 matches neither test and is refused.
            if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= 65535;
            if (v.is_number_integer()) return v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() <= 65535;
            return false;
    }
    return false;
}

std::string_view attendu(TypeArgument type) {
    switch (type) {
        case TypeArgument::texte:
            return "texte attendu";
        case TypeArgument::booleen:
            return "booléen attendu";
        case TypeArgument::port:
            return "entier de 0 à 65535 attendu";
    }
    return "";
}

}  // namespace

std::optional<std::string> verifierArguments(std::span<const Parametre> parametres, const nlohmann::json& args) {
    if (!args.is_object()) return std::string("Arguments invalides : un objet JSON est attendu");
    for (const auto& p : parametres) {
        // Only the first missing or mistyped parameter is reported, and keys of `args` beyond the
        // parameters are never looked at.
        const auto it = args.find(p.nom);
        if (it == args.end()) return "Argument manquant : " + std::string(p.nom);
        if (!estDuType(*it, p.type)) {
            return "Argument invalide : " + std::string(p.nom) + " (" + std::string(attendu(p.type)) + ")";
        }
    }
    return std::nullopt;
}

}  // namespace velmor
