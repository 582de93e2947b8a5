/*
 * Manages the session array inside `EtatServeurWifi`. Each session is a JSON object holding its
 * token's SHA-256 fingerprint, account fields and millisecond times. `nouvelleSession` builds one,
 * and `ajouterSession` caps the account's sessions before appending it. `verifierSession` finds a
 * bearer token by fingerprint, then checks revocation, lifetime, idleness and the account, marking
 * the session revoked on some failures. `sessionsActives` and `revoquerSessionsParEmpreinte` read
 * or mark the same array by the same fields.
 */
#include "lan/etat/sessions.hpp"

#include <limits>
#include <vector>

#include "lan/etat/comptes_wifi.hpp"
#include "lan/etat/jetons.hpp"
#include "lan/outils/texte.hpp"

namespace velmor::lan {

namespace {

// Values above the signed maximum saturate to `INT64_MAX` instead of wrapping negative. For
// example, 2^63 gives `INT64_MAX`, which still compares as a far future expiry.
std::int64_t entierMs(const Json& session, std::string_view cle, std::int64_t siAbsent) {
    const auto v = entierPositifDe(session, cle);
    if (!v) return siAbsent;
    return *v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? std::numeric_limits<std::int64_t>::max()
               : static_cast<std::int64_t>(*v);
}

// Compares `empreinte` with every session's `token` without stopping at the first match, so the time
// taken does not tell which stored value is close. Returns the first matching index.
std::optional<std::size_t> chercherSession(const EtatServeurWifi& etat, std::string_view empreinte) {
    std::optional<std::size_t> trouve;
    // An empty fingerprint, which `empreinteJeton` returns when hashing fails, matches no session.
    if (empreinte.empty() || !etat.sessions.is_array()) return trouve;
    for (std::size_t i = 0; i < etat.sessions.size(); ++i) {
        const std::string stocke = texteDe(etat.sessions[i], "token");
        // A session without a text `token` can never match.
        const bool egal = !stocke.empty() && egalTempsConstant(stocke, empreinte);
        if (egal && !trouve) trouve = i;
    }
    return trouve;
}

}  // namespace

namespace {

bool sessionValide(const Json& session, std::int64_t maintenant) {
    // `expire_le_ms` must be present: `expirationMs` alone would read a missing value as 0.
    return !estVrai(session, "revoquee") && entierPositifDe(session, "expire_le_ms") &&
           expirationMs(session) > maintenant && inactiviteMs(session, maintenant) <= kInactiviteMaxMs;
}

}  // namespace

std::int64_t inactiviteMs(const Json& session, std::int64_t maintenant) {
    const auto derniere = entierPositifDe(session, "derniere_activite_ms");
    // Without a recorded activity, idleness equals `maintenant` itself, far beyond the idle limit
    // for any current clock.
    if (!derniere) return maintenant;
    const std::int64_t inactif = maintenant - entierMs(session, "derniere_activite_ms", 0);
    // An activity time ahead of `maintenant`, as after the clock moves back, counts as 0 ms idle.
    return inactif < 0 ? 0 : inactif;
}

std::int64_t expirationMs(const Json& session) { return entierMs(session, "expire_le_ms", 0); }

Json nouvelleSession(const Json& compte, std::string_view jeton, std::string_view appareil, std::int64_t maintenant) {
    return {
        {"token", empreinteJeton(jeton)},
        {"compte_id", texteDe(compte, "id")},
        {"identifiant", texteDe(compte, "identifiant")},
        {"nom_complet", texteDe(compte, "nom_complet")},
        {"role", roleDuCompte(compte, "operateur")},
        {"device_label", premiersCaracteres(appareil, kLongueurMaxAppareil)},
        {"cree_le_ms", maintenant},
        {"derniere_activite_ms", maintenant},
        {"expire_le_ms", maintenant + kDureeSessionMs},
        {"revoquee", false},
    };
}

void ajouterSession(EtatServeurWifi& etat, Json session, std::int64_t maintenant) {
    if (!etat.sessions.is_array()) etat.sessions = Json::array();
    const std::string compteId = texteDe(session, "compte_id");
    const auto duCompte = [&] {
        std::vector<std::size_t> indices;
        for (std::size_t i = 0; i < etat.sessions.size(); ++i) {
            if (texteDe(etat.sessions[i], "compte_id") == compteId) indices.push_back(i);
        }
        return indices;
    };
    // The loop runs while the account holds 5 or more sessions and leaves at most 4, so the push
    // makes 5. Indices are recomputed after each erase because later positions shift.
    for (auto indices = duCompte(); indices.size() >= kSessionsMaxParCompte; indices = duCompte()) {
        // Sessions are in sign-in order: the first one no longer valid, else the first one, goes.
        std::size_t retiree = indices.front();
        for (const std::size_t i : indices) {
            if (!sessionValide(etat.sessions[i], maintenant)) {
                retiree = i;
                break;
            }
        }
        // Erasing shifts every later session, so any index held from an earlier `verifierSession`
        // call no longer points where it did.
        etat.sessions.erase(etat.sessions.begin() + static_cast<std::ptrdiff_t>(retiree));
    }
    etat.sessions.push_back(std::move(session));
}

std::variant<SessionVerifiee, RefusSession> verifierSession(EtatServeurWifi& etat, std::string_view jetonPorteur,
                                                            std::int64_t maintenant) {
    if (jetonPorteur.empty()) return RefusSession{401, "Jeton de session manquant."};
    // Only fingerprints are compared; the bearer token itself is never matched against stored
    // values.
    const auto index = chercherSession(etat, empreinteJeton(jetonPorteur));
    if (!index) return RefusSession{401, "Session inconnue ou expirée."};
    Json& session = etat.sessions[*index];
    if (estVrai(session, "revoquee")) return RefusSession{401, "Session révoquée par le Propriétaire."};
    // The test is strict: at exactly the expiry time the check still passes here.
    if (expirationMs(session) < maintenant) {
        // Marking the session revoked makes later calls stop at the revocation test.
        session["revoquee"] = true;
        return RefusSession{401, "Session expirée (durée maximale de 24 heures atteinte)."};
    }
    if (inactiviteMs(session, maintenant) > kInactiviteMaxMs) {
        session["revoquee"] = true;
        return RefusSession{401, "Session expirée après 5 minutes d'inactivité."};
    }
    const auto compte = indexCompteParId(etat.comptes, texteDe(session, "compte_id"));
    // A missing account refuses without marking the session revoked.
    if (!compte) return RefusSession{401, "Compte collaborateur introuvable."};
    if (!compteActif(etat.comptes[*compte])) {
        session["revoquee"] = true;
        return RefusSession{401, "Ce compte a été révoqué par le Propriétaire."};
    }
    // Only a check that passes every test resets the idle clock.
    session["derniere_activite_ms"] = maintenant;
    return SessionVerifiee{*index, etat.comptes[*compte]};
}

Json sessionsActives(const EtatServeurWifi& etat, std::int64_t maintenant) {
    Json actives = Json::array();
    if (!etat.sessions.is_array()) return actives;
    for (const Json& session : etat.sessions) {
        // Each valid session is copied whole, `token` fingerprint included.
        if (sessionValide(session, maintenant)) actives.push_back(session);
    }
    return actives;
}

bool revoquerSessionsParEmpreinte(EtatServeurWifi& etat, std::string_view empreinte) {
    bool revoquee = false;
    if (empreinte.empty() || !etat.sessions.is_array()) return false;
    for (Json& session : etat.sessions) {
        const std::string stocke = texteDe(session, "token");
        // Unlike the lookup, every matching session is marked, not just the first. Non-object
        // entries are left untouched.
        if (!stocke.empty() && egalTempsConstant(stocke, empreinte) && session.is_object()) {
            session["revoquee"] = true;
            revoquee = true;
        }
    }
    return revoquee;
}

}  // namespace velmor::lan
