/*
 * Reads the shared definitions from JSON text into DefinitionsPartagees, checking each required
 * key as it goes. Small readers (objet, texte, drapeau) throw DefinitionManquante carrying the
 * dotted path of the first bad key, and lireDefinitions turns that, or a parse error, into a
 * French reason. The sections are read in a fixed order (produit, tables_modules, roles, whatsapp,
 * commandes_hote), so only the first fault is reported. definitionsPartagees parses the
 * compiled-in text once and keeps the result for the life of the program.
 */
#include "definitions/definitions_partagees.hpp"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "erreurs/description_erreur_json.hpp"
#include "erreurs/erreur_affichable.hpp"

namespace velmor::definitions {

// texteDefinitionsIncorpore views this text up to its first null character.
extern const char kTexteDefinitionsPartagees[];

namespace {

// Keeps the file's order of modules and roles.
using Json = nlohmann::ordered_json;

// A key the file must have; thrown with the dotted path of what is wrong.
struct DefinitionManquante {
    std::string chemin;
};

const Json& objet(const Json& parent, const char* cle, const std::string& chemin) {
    const auto it = parent.find(cle);
    if (it == parent.end() || !it->is_object()) throw DefinitionManquante{chemin + cle};
    return *it;
}

// An empty string counts as missing, which also keeps the host and number checks below from
// accepting an empty value.
std::string texte(const Json& parent, const char* cle, const std::string& chemin) {
    const auto it = parent.find(cle);
    if (it == parent.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
        throw DefinitionManquante{chemin + cle};
    return it->get<std::string>();
}

bool drapeau(const Json& parent, const char* cle, const std::string& chemin) {
    const auto it = parent.find(cle);
    if (it == parent.end() || !it->is_boolean()) throw DefinitionManquante{chemin + cle};
    return it->get<bool>();
}

bool estHoteValide(std::string_view hote) {
    // The host ends up in "https://" + host + "/": only a plain name may stand there.
    return std::all_of(hote.begin(), hote.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-'; });
}

bool estNumero(std::string_view numero) {
    return std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<CommandeHote> commandes(const Json& racine) {
    std::vector<CommandeHote> lues;
    for (const auto& [nom, commande] : objet(racine, "commandes_hote", "").items()) {
        const std::string chemin = "commandes_hote." + nom + ".";
        if (!commande.is_object()) throw DefinitionManquante{"commandes_hote." + nom};
        CommandeHote c{nom, {}, texte(commande, "resultat", chemin)};
        // The "arguments" key is required even for a command that takes none: an empty object
        // reads as no arguments, while a missing key throws.
        for (const auto& [argument, genre] : objet(commande, "arguments", chemin).items()) {
            // Each argument's kind must be a non-empty string; for a command "ouvrir" with an
            // argument "url", the error path reads "commandes_hote.ouvrir.arguments.url".
            if (!genre.is_string() || genre.get_ref<const std::string&>().empty())
                throw DefinitionManquante{chemin + "arguments." + argument};
            c.arguments.push_back({argument, genre.get<std::string>()});
        }
        lues.push_back(std::move(c));
    }
    if (lues.empty()) throw DefinitionManquante{"commandes_hote"};
    return lues;
}

DefinitionsPartagees lire(const Json& racine) {
    if (!racine.is_object()) throw DefinitionManquante{"(racine)"};
    DefinitionsPartagees d;

    const Json& produit = objet(racine, "produit", "");
    d.produit = {texte(produit, "nom", "produit."), texte(produit, "version", "produit."),
                 texte(produit, "identifiant", "produit."), texte(produit, "editeur", "produit.")};

    for (const auto& [idModule, table] : objet(racine, "tables_modules", "").items()) {
        if (!table.is_string() || table.get_ref<const std::string&>().empty())
            throw DefinitionManquante{"tables_modules." + idModule};
        d.tablesModules.push_back({idModule, table.get<std::string>()});
    }
    if (d.tablesModules.empty()) throw DefinitionManquante{"tables_modules"};

    for (const auto& [nom, droits] : objet(racine, "roles", "").items()) {
        const std::string chemin = "roles." + nom + ".";
        if (!droits.is_object()) throw DefinitionManquante{"roles." + nom};
        // Each of the five flags must be present as a JSON boolean; for a role "lecteur" missing
        // one, the error path reads "roles.lecteur.peutVoirAudit".
        d.roles.push_back({nom,
                           {drapeau(droits, "peutEcrire", chemin), drapeau(droits, "peutSupprimer", chemin),
                            drapeau(droits, "peutGererEquipe", chemin), drapeau(droits, "peutGererParametres", chemin),
                            drapeau(droits, "peutVoirAudit", chemin)}});
    }
    if (d.roles.empty()) throw DefinitionManquante{"roles"};

    const Json& whatsapp = objet(racine, "whatsapp", "");
    d.hoteWhatsApp = texte(whatsapp, "hote", "whatsapp.");
    // A host such as "wa.me/x" fails the character check and reports "whatsapp.hote".
    if (!estHoteValide(d.hoteWhatsApp)) throw DefinitionManquante{"whatsapp.hote"};
    d.numeroSupport = texte(whatsapp, "numero_support", "whatsapp.");
    if (!estNumero(d.numeroSupport)) throw DefinitionManquante{"whatsapp.numero_support"};

    d.commandesHote = commandes(racine);
    return d;
}

}  // namespace

// A linear scan in which the first role of that name wins; the pointer refers into `roles` and
// stays valid only while this object lives and the vector is not changed.
const DroitsRole* DefinitionsPartagees::droitsDe(std::string_view role) const {
    for (const Role& r : roles) {
        if (r.nom == role) return &r.droits;
    }
    return nullptr;
}

std::optional<DefinitionsPartagees> lireDefinitions(std::string_view texteFichier, std::string& erreur) {
    try {
        return lire(Json::parse(texteFichier));
    } catch (const Json::parse_error& e) {
        // Only these two exception kinds are turned into a reason; e.byte is the reader's stop
        // position, which descriptionErreurJson tells apart from an early end.
        erreur = descriptionErreurJson(texteFichier, e.byte);
    } catch (const DefinitionManquante& e) {
        // For a missing "produit.version" the reason reads "valeur absente ou invalide :
        // produit.version".
        erreur = "valeur absente ou invalide : " + e.chemin;
    }
    return std::nullopt;
}

std::string_view texteDefinitionsIncorpore() { return kTexteDefinitionsPartagees; }

const DefinitionsPartagees& definitionsPartagees() {
    // A throwing initialiser leaves the variable uninitialised: every later call reports the defect again.
    static const DefinitionsPartagees definitions = [] {
        std::string erreur;
        auto lues = lireDefinitions(texteDefinitionsIncorpore(), erreur);
        if (!lues) throw ErreurAffichable("définitions partagées illisibles (" + erreur + ")");
        // Moves the parsed value out of the optional into the static.
        return std::move(*lues);
    }();
    return definitions;
}

}  // namespace velmor::definitions
