#pragma once
// A server state with one account of each kind, for the session and API tests.

#include <string>

#include "lan/etat/sessions.hpp"
#include "lan/etat_serveur_wifi.hpp"
#include "lan/outils/json_champs.hpp"

namespace velmor::lan::test {

inline constexpr std::int64_t kT0 = 1'790'000'000'000;  // an instant of 2026, in milliseconds

inline std::string hash(char c) { return std::string(64, c); }

inline Json compte(const std::string& id, const std::string& identifiant, const Json& role, bool actif = true) {
    Json c = {{"id", id},
              {"identifiant", identifiant},
              {"nom_affiche", identifiant},
              {"nom_complet", "Nom " + identifiant},
              {"sel_hex", std::string(32, '5')},
              {"pin_hash_hex", hash('p')},
              {"mot_de_passe_hash_hex", hash('m')},
              {"actif", actif},
              {"premier_acces", false},
              {"cree_le", "2026-01-01T00:00:00.000Z"}};
    if (!role.is_null()) c["role"] = role;
    return c;
}

inline EtatServeurWifi etatAvecComptes() {
    EtatServeurWifi etat;
    etat.comptes = Json::array({
        compte("id-prop", "Proprietaire", "proprietaire"),
        compte("id-ges", "gina", "gestionnaire"),
        compte("id-ope", "oscar", "operateur"),
        compte("id-lec", "lucie", "lecteur"),
        compte("id-inconnu", "ursule", "administrateur"),
        compte("id-sans-role", "sam", nullptr),
        compte("id-revoque", "remi", "operateur", false),
    });
    etat.comptes[0].erase("mot_de_passe_hash_hex");  // the owner has a PIN only
    etat.tables = {{"contrats_social_media", Json::array()}};
    return etat;
}

// Opens a session for the account `identifiant` with the bearer token `jeton`, at `maintenant`.
inline void ouvrirSession(EtatServeurWifi& etat, const std::string& identifiant, const std::string& jeton,
                          std::int64_t maintenant = kT0) {
    for (const Json& c : etat.comptes) {
        if (c.value("identifiant", "") == identifiant) {
            etat.sessions.push_back(nouvelleSession(c, jeton, "Test", maintenant));
            return;
        }
    }
    throw std::logic_error("compte inconnu : " + identifiant);
}

}  // namespace velmor::lan::test
