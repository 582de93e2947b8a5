#pragma once
// The command table behind the bridge: the commands the interface may call by name (files and links, the
// LAN server, automatic backups), each with its named arguments checked before it runs. Names, arguments
// and result kinds are those of the shared definitions' "commandes_hote", which the interface's typed calls
// follow too.
// No window system here, so the table is tested on its own.

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/table_assets.hpp"
#include "commun/resultat_commande.hpp"
#include "fichiers/services_systeme.hpp"
#include "lan/runtime_wifi.hpp"
#include "main/contrat_commandes.hpp"

namespace velmor {

// What the commands work with: the LAN server's shared state, the interface's files (served again by the
// LAN server) and the system services of the file and link commands.
struct Contexte {
    lan::RuntimeWifiPartage runtime;
    const assets::TableAssets& assets;
    ServicesSysteme systeme;
};

// Runs command `nom` with its arguments. Never throws: an unknown command, a bad argument or any failure
// inside a command ends as an error text.
ResultatCommande executerCommande(std::string_view nom, const nlohmann::json& args, Contexte& contexte);

// Names of the registered commands, in table order.
std::vector<std::string_view> nomsCommandes();

// Each command's signature, in table order: what ecartsContrat compares with the shared definitions.
std::vector<SignatureCommande> signaturesCommandes();

}  // namespace velmor
