#pragma once
// What the host and the interface must agree on, read from definitions/partagees.json: the product's
// identity, the five module tables, the rights of each role, WhatsApp's host and the support number, and the
// commands the interface may ask of the host.
// The interface imports the same file; the host has it compiled in, so the two can never disagree.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::definitions {

struct Produit {
    std::string nom;          // "VELMOR Studio CM Pro": window title, data folder of the interface
    std::string version;      // also the CMake project's version
    std::string identifiant;  // reverse-domain identifier the interface publishes in its snapshots
    std::string editeur;
};

struct TableModule {
    std::string idModule;  // "module1" ... "module5"
    std::string table;     // the store's table, also the `table` of a collaborator's change
};

// The five flags of a role. The LAN server decides on `peutEcrire` and `peutSupprimer`; the others
// govern screens of the interface.
struct DroitsRole {
    bool peutEcrire = false;
    bool peutSupprimer = false;
    bool peutGererEquipe = false;
    bool peutGererParametres = false;
    bool peutVoirAudit = false;
    bool operator==(const DroitsRole&) const = default;
};

struct Role {
    std::string nom;  // "proprietaire", "gestionnaire", "operateur", "lecteur"
    DroitsRole droits;
};

// One named argument of a host command, with its kind in the file's words: "texte", "booleen", "port".
struct ArgumentCommande {
    std::string nom;
    std::string genre;
    bool operator==(const ArgumentCommande&) const = default;
};

// A command the interface calls through the bridge: its arguments in order and the kind of its result in the
// file's words ("rien", "texte", "texte_ou_rien", "json"). The words are not judged here: the command table
// compares them with its own (contrat_commandes.hpp), and the interface's contract with its own.
struct CommandeHote {
    std::string nom;
    std::vector<ArgumentCommande> arguments;
    std::string resultat;
    bool operator==(const CommandeHote&) const = default;
};

struct DefinitionsPartagees {
    Produit produit;
    std::vector<TableModule> tablesModules;   // in the file's order
    std::vector<Role> roles;                  // in the file's order
    std::string hoteWhatsApp;                 // "wa.me": the only host the host ever opens links to
    std::string numeroSupport;                // digits only: WhatsApp's recipient when a message names none
    std::vector<CommandeHote> commandesHote;  // in the file's order

    // The role's rights; none for a role the file does not name.
    const DroitsRole* droitsDe(std::string_view role) const;
};

// `texte` read as the definitions file. Empty, with the reason in French in `erreur`, when a key is
// missing or of the wrong type, or when the text is not JSON.
std::optional<DefinitionsPartagees> lireDefinitions(std::string_view texte, std::string& erreur);

// The text compiled into the executable.
std::string_view texteDefinitionsIncorpore();

// The compiled-in definitions, read once on first use (safely from any thread). A compiled-in text
// that does not read is a defect of the build, which the tests catch; should one ever ship, this throws
// ErreurAffichable with the French reason, and start-up prints it.
const DefinitionsPartagees& definitionsPartagees();

}  // namespace velmor::definitions
