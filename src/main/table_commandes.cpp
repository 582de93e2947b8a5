/*
 * Holds the fixed table of bridge commands and dispatches calls by name. executerCommande finds
 * the entry whose signature name matches, checks the arguments against its parameter array, then
 * calls its executor with the shared Contexte. Executors read their already checked arguments by
 * name and forward them to the file, backup and LAN functions. nomsCommandes and
 * signaturesCommandes expose the same table in its order, the latter for comparison with the
 * shared definitions.
 */
#include "main/table_commandes.hpp"

#include <array>
#include <exception>

#include "erreurs/journal_diagnostic.hpp"
#include "fichiers/cle_sauvegarde_auto.hpp"
#include "fichiers/enregistrer_fichier_local.hpp"
#include "fichiers/ouvrir_url_externe.hpp"
#include "fichiers/sauvegardes_auto.hpp"
#include "lan/commandes_wifi.hpp"
#include "main/arguments_commande.hpp"
#include "main/contrat_commandes.hpp"

namespace velmor {

namespace {

using Executeur = ResultatCommande (*)(const nlohmann::json& args, Contexte& c);

// A command's signature is what the interface's typed calls rely on: it matches the shared definitions
// ("commandes_hote"), which the table's test checks.
struct Commande {
    // Its parameter span points at one of the constexpr arrays below, or is empty for a command
    // without arguments.
    SignatureCommande signature;
    // A plain function pointer; the table's lambdas capture nothing, so they convert to it.
    Executeur executer;
};

// This order is the one in which verifierArguments reports a missing argument, and the one
// ecartsContrat compares with the definitions.
constexpr Parametre kEnregistrer[] = {
    {"dossierApp", TypeArgument::texte},
    {"nomFichier", TypeArgument::texte},
    {"contenuBase64", TypeArgument::texte},
    {"ouvrirApres", TypeArgument::booleen},
};
constexpr Parametre kOuvrir[] = {{"url", TypeArgument::texte}};
// The port reaches the executor as an int64 only after verifierArguments has bounded it to
// 0–65535.
constexpr Parametre kDemarrer[] = {{"port", TypeArgument::port}, {"snapshotJson", TypeArgument::texte}};
constexpr Parametre kSnapshot[] = {{"snapshotJson", TypeArgument::texte}};
constexpr Parametre kRevoquer[] = {{"token", TypeArgument::texte}};
constexpr Parametre kEcrireSauvegarde[] = {
    {"dossier", TypeArgument::texte},
    {"nomFichier", TypeArgument::texte},
    {"contenuBase64", TypeArgument::texte},
};
constexpr Parametre kDossierSauvegardes[] = {{"dossier", TypeArgument::texte}};
// The bridge's arguments have no list type: the names travel as one JSON array text.
constexpr Parametre kSupprimerSauvegardes[] = {{"dossier", TypeArgument::texte}, {"noms", TypeArgument::texte}};
constexpr Parametre kCleSauvegarde[] = {{"contenu", TypeArgument::texte}};

// Uses at(), which throws when the key is absent; the check before each executor leaves that as a
// guard, and any throw ends in executerCommande's catch.
std::string texte(const nlohmann::json& args, const char* nom) { return args.at(nom).get<std::string>(); }

// Arguments reach the executors already checked against their parameters.
const std::array<Commande, 15> kCommandes{{
    {{"enregistrer_fichier_local", kEnregistrer, TypeResultat::texte},
     [](const nlohmann::json& a, Contexte& c) {
         return enregistrer_fichier_local(c.systeme, texte(a, "dossierApp"), texte(a, "nomFichier"),
                                          texte(a, "contenuBase64"), a.at("ouvrirApres").get<bool>());
     }},
    {{"ouvrir_url_externe", kOuvrir, TypeResultat::rien},
     [](const nlohmann::json& a, Contexte& c) { return ouvrir_url_externe(c.systeme, texte(a, "url")); }},
    {{"demarrer_serveur_wifi", kDemarrer, TypeResultat::json},
     [](const nlohmann::json& a, Contexte& c) {
         // The shared pointer `c.runtime` is passed itself here, while the other LAN commands get
         // the RuntimeWifi it points to.
         return lan::demarrer_serveur_wifi(c.runtime, c.assets, a.at("port").get<std::int64_t>(),
                                           texte(a, "snapshotJson"));
     }},
    {{"arreter_serveur_wifi", {}, TypeResultat::rien},
     [](const nlohmann::json&, Contexte& c) { return lan::arreter_serveur_wifi(*c.runtime); }},
    {{"etat_serveur_wifi", {}, TypeResultat::json},
     [](const nlohmann::json&, Contexte& c) { return lan::etat_serveur_wifi(*c.runtime); }},
    {{"maj_snapshot_wifi", kSnapshot, TypeResultat::json},
     [](const nlohmann::json& a, Contexte& c) { return lan::maj_snapshot_wifi(*c.runtime, texte(a, "snapshotJson")); }},
    {{"tirer_mutations_wifi", {}, TypeResultat::json},
     [](const nlohmann::json&, Contexte& c) { return lan::tirer_mutations_wifi(*c.runtime); }},
    {{"revoquer_session_wifi", kRevoquer, TypeResultat::rien},
     [](const nlohmann::json& a, Contexte& c) { return lan::revoquer_session_wifi(*c.runtime, texte(a, "token")); }},
    {{"dossier_sauvegardes_auto_defaut", {}, TypeResultat::texte},
     [](const nlohmann::json&, Contexte& c) { return dossier_sauvegardes_auto_defaut(c.systeme); }},
    {{"ecrire_sauvegarde_auto", kEcrireSauvegarde, TypeResultat::texte},
     [](const nlohmann::json& a, Contexte& c) {
         return ecrire_sauvegarde_auto(c.systeme, texte(a, "dossier"), texte(a, "nomFichier"),
                                       texte(a, "contenuBase64"));
     }},
    {{"lister_sauvegardes_auto", kDossierSauvegardes, TypeResultat::json},
     [](const nlohmann::json& a, Contexte& c) { return lister_sauvegardes_auto(c.systeme, texte(a, "dossier")); }},
    {{"supprimer_sauvegardes_auto", kSupprimerSauvegardes, TypeResultat::texte},
     [](const nlohmann::json& a, Contexte& c) {
         // `noms` arrives as one string holding the JSON array of names and is passed on
         // unchanged.
         return supprimer_sauvegardes_auto(c.systeme, texte(a, "dossier"), texte(a, "noms"));
     }},
    {{"enregistrer_cle_sauvegarde_auto", kCleSauvegarde, TypeResultat::rien},
     [](const nlohmann::json& a, Contexte& c) {
         return enregistrer_cle_sauvegarde_auto(c.systeme, texte(a, "contenu"));
     }},
    {{"lire_cle_sauvegarde_auto", {}, TypeResultat::texte_ou_rien},
     [](const nlohmann::json&, Contexte& c) { return lire_cle_sauvegarde_auto(c.systeme); }},
    {{"effacer_cle_sauvegarde_auto", {}, TypeResultat::rien},
     [](const nlohmann::json&, Contexte& c) { return effacer_cle_sauvegarde_auto(c.systeme); }},
}};

}  // namespace

ResultatCommande executerCommande(std::string_view nom, const nlohmann::json& args, Contexte& contexte) {
    for (const auto& commande : kCommandes) {
        // Names are matched exactly, in table order; the first match decides the result, since
        // every branch below returns.
        if (commande.signature.nom != nom) continue;
        // A failed check returns before the executor, so a command never runs with missing or
        // mistyped arguments.
        if (auto erreur = verifierArguments(commande.signature.parametres, args))
            return ResultatCommande::echec(*erreur);
        try {
            return commande.executer(args, contexte);
        } catch (const std::exception& e) {
            // The interface shows this text to the user: the product's words, never an exception's.
            noterDiagnostic(nom, e.what());
            // Both catch branches give the user the same text; only the diagnostic line differs.
            return ResultatCommande::echec("Erreur interne de l'hôte pendant « " + std::string(nom) + " »");
        } catch (...) {
            noterDiagnostic(nom, "exception sans message");
            return ResultatCommande::echec("Erreur interne de l'hôte pendant « " + std::string(nom) + " »");
        }
    }
    // Reached only when no entry carries the name, an empty name included.
    return ResultatCommande::echec("Commande inconnue : " + std::string(nom));
}

std::vector<std::string_view> nomsCommandes() {
    std::vector<std::string_view> noms;
    for (const auto& c : kCommandes) noms.push_back(c.signature.nom);
    return noms;
}

std::vector<SignatureCommande> signaturesCommandes() {
    std::vector<SignatureCommande> signatures;
    // The copied signatures still point at the constexpr parameter arrays and the table's string
    // views, which last for the whole program.
    for (const auto& c : kCommandes) signatures.push_back(c.signature);
    return signatures;
}

}  // namespace velmor
