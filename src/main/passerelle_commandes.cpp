/*
 * Decodes one bridge message, hands it to executerCommande and encodes the ResultatCommande into
 * the reply object. Every path, a parse failure or an exception included, returns a JSON text.
 */
#include "main/passerelle_commandes.hpp"

namespace velmor {

namespace {

std::string repondre(const ResultatCommande& r) {
    nlohmann::json reponse =
        r.ok ? nlohmann::json{{"ok", true}, {"valeur", r.valeur ? nlohmann::json(*r.valeur) : nullptr}}
             : nlohmann::json{{"ok", false}, {"erreur", r.erreur}};
    // Invalid UTF-8 in a value (a path, a peer's text) is replaced rather than failing the reply.
    return reponse.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string traiterMessagePasserelle(std::string_view message, Contexte& contexte) {
    try {
        // With exceptions turned off, malformed input yields a discarded value instead of a throw.
        const auto appel = nlohmann::json::parse(message, nullptr, false);
        if (appel.is_discarded() || !appel.is_object()) {
            return repondre(ResultatCommande::echec("Appel invalide : message JSON attendu"));
        }
        const auto commande = appel.find("commande");
        if (commande == appel.end() || !commande->is_string()) {
            return repondre(ResultatCommande::echec("Appel invalide : nom de commande attendu"));
        }
        const auto args = appel.find("args");
        const nlohmann::json vide = nlohmann::json::object();
        // A missing or null `args` becomes an empty object, so a command without parameters passes
        // verifierArguments. Any other non-object value reaches verifierArguments and is refused
        // there.
        const nlohmann::json& arguments = (args == appel.end() || args->is_null()) ? vide : *args;
        return repondre(executerCommande(commande->get<std::string>(), arguments, contexte));
    } catch (...) {
        return R"({"ok":false,"erreur":"Erreur interne de l'hôte"})";
    }
}

}  // namespace velmor
