// The API's access endpoints: information, salt look-up, joining with an invitation, sign-in with a
// first access, snapshot and sign-out.

#include "aide/api_test.hpp"
#include "lan/etat/comptes_wifi.hpp"
#include "lan/etat/jetons.hpp"

namespace velmor::lan {
namespace {

using test::attendreRefus;
using test::hash;
using test::kT0;

// Plain fixture for the endpoints that need no set-up beyond the base accounts.
class Api : public test::ApiTest {};

TEST_F(Api, Information) {
    // With no structure set, the answer carries a fallback organisation name and the starting
    // revision 1.
    EXPECT_EQ(appeler("GET", "/api/wifi/info").corps, Json({{"mode_principal", true},
                                                            {"app_nom", "VELMOR"},
                                                            {"app_version", "1.2.0"},
                                                            {"structure_nom", "Mon Entreprise"},
                                                            {"revision", 1}}));
    // nomOrganisme in the structure replaces the name shown.
    etat().structure = {{"nomOrganisme", "Studio Kin"}};
    EXPECT_EQ(appeler("GET", "/api/wifi/info").corps["structure_nom"], "Studio Kin");
}

TEST_F(Api, RechercheDuSel) {
    const Json attendu = {
        {"ok", true}, {"sel_hex", std::string(32, '5')}, {"a_mot_de_passe", true}, {"premier_acces", false}};
    // The identifier is matched after percent and plus decoding, trimming and case folding, so "
    // OSCAR " and "%4Fscar" both reach oscar. A second "identifiant" parameter after a matching
    // one does not spoil the match.
    for (const char* requete : {"identifiant=oscar", "identifiant=%20OSCAR+", "x=1&identifiant=Oscar&identifiant=zz",
                                "identifiant=%4Fscar"}) {
        const auto r = appeler("GET", std::string("/api/wifi/salt?") + requete);
        EXPECT_EQ(r.code, 200) << requete;
        EXPECT_EQ(r.corps, attendu) << requete;
    }
    // premier_acces and a_mot_de_passe are read from each account: oscar is now flagged, and the
    // owner has no password hash.
    compteDe("oscar")["premier_acces"] = true;
    EXPECT_EQ(appeler("GET", "/api/wifi/salt?identifiant=oscar").corps["premier_acces"], true);
    EXPECT_EQ(appeler("GET", "/api/wifi/salt?identifiant=proprietaire").corps["a_mot_de_passe"], false);
    // A revoked account gets 403, not 404, so it is told apart from an unknown one.
    attendreRefus(appeler("GET", "/api/wifi/salt?identifiant=remi"), 403,
                  "Ce compte a été révoqué par le Propriétaire.");
    // An unknown name, an empty query, a key without a value and keys that differ in case or
    // spelling all get the same 404.
    for (const char* requete : {"identifiant=inconnu", "", "identifiant", "Identifiant=oscar", "identifiants=oscar"}) {
        attendreRefus(appeler("GET", std::string("/api/wifi/salt?") + requete), 404,
                      "Identifiant collaborateur introuvable sur l'appareil maître.");
    }
}

class Rejoindre : public test::ApiTest {
protected:
    void SetUp() override {
        // Invitation 0 expires 15 minutes after kT0. Invitation 1 has no account id and an expiry
        // of 0. Invitations 2 and 3 are already used and cancelled, 4 points at a missing account
        // and 5 at the revoked one.
        etat().invitations = Json::array({
            {{"code", "111111"},
             {"collaborateur_id", "id-ope"},
             {"identifiant", "oscar"},
             {"statut", "active"},
             {"expire_le_ms", kT0 + 900'000}},
            {{"code", "222222"},
             {"collaborateur_id", ""},
             {"identifiant", "GINA"},
             {"statut", "active"},
             {"expire_le_ms", 0}},
            {{"code", "333333"}, {"collaborateur_id", "id-ope"}, {"statut", "consommee"}},
            {{"code", "444444"}, {"collaborateur_id", "id-ope"}, {"statut", "annulee"}},
            {{"code", "555555"}, {"collaborateur_id", "perdu"}, {"identifiant", "personne"}, {"statut", "active"}},
            {{"code", "666666"}, {"collaborateur_id", "id-revoque"}, {"statut", "active"}},
        });
    }
    Json& invitation(std::size_t i) { return etat().invitations[i]; }
};

TEST_F(Rejoindre, CodeValideReserveLInvitation) {
    // The spaces around the code are trimmed before the look-up.
    const auto r = poster("/api/wifi/rejoindre", {{"code", " 111111 "}, {"device_label", "Android"}});
    EXPECT_EQ(r.code, 200);
    EXPECT_EQ(r.corps, Json({{"ok", true},
                             {"identifiant", "oscar"},
                             {"nom_complet", "Nom oscar"},
                             {"role", "operateur"},
                             {"premier_acces", false},
                             {"a_mot_de_passe", true},
                             {"sel_hex", std::string(32, '5')}}));
    // Joining moves the invitation to reservee and flags the invitations for saving; a session
    // opens only at login.
    EXPECT_EQ(invitation(0)["statut"], "reservee");
    EXPECT_TRUE(etat().invitations_modifiees);
    EXPECT_TRUE(etat().sessions.empty());  // joining opens no session
    // Found by identifier, whatever its case; an expiry of 0 never expires.
    maintenant_ = kT0 + 365LL * 86'400'000;
    EXPECT_EQ(poster("/api/wifi/rejoindre", {{"code", "222222"}}).corps["identifiant"], "gina");
}

TEST_F(Rejoindre, Refus) {
    attendreRefus(poster("/api/wifi/rejoindre", {{"code", "999999"}}), 404,
                  "Code d'invitation introuvable sur l'appareil maître.");
    // A body that isn't JSON reads as having no code and gets the unknown-code refusal.
    attendreRefus(appeler("POST", "/api/wifi/rejoindre", "pas du json"), 404,
                  "Code d'invitation introuvable sur l'appareil maître.");
    attendreRefus(poster("/api/wifi/rejoindre", {{"code", "333333"}}), 400, "Cette invitation a déjà été utilisée.");
    attendreRefus(poster("/api/wifi/rejoindre", {{"code", "444444"}}), 400, "Cette invitation a été annulée.");
    attendreRefus(poster("/api/wifi/rejoindre", {{"code", "555555"}}), 404,
                  "Compte collaborateur associé introuvable.");
    attendreRefus(poster("/api/wifi/rejoindre", {{"code", "666666"}}), 403, "Ce compte collaborateur a été révoqué.");
    // None of these refusals touched the invitations, so nothing is flagged for saving.
    EXPECT_FALSE(etat().invitations_modifiees);
}

TEST_F(Rejoindre, ExpirationALaMilliseconde) {
    // At exactly the expiry instant the code is still valid; one millisecond later it is refused.
    maintenant_ = kT0 + 900'000;
    EXPECT_EQ(poster("/api/wifi/rejoindre", {{"code", "111111"}}).code, 200);
    // Reset to active after the successful join, so the second attempt tests expiry rather than
    // the reserved status.
    invitation(0)["statut"] = "active";
    maintenant_ = kT0 + 900'001;
    attendreRefus(poster("/api/wifi/rejoindre", {{"code", "111111"}}), 400,
                  "Cette invitation de 15 minutes a expiré. Demandez-en une nouvelle au propriétaire.");
    // Unlike the other refusals, the expiry refusal rewrites the status and flags it for saving.
    EXPECT_EQ(invitation(0)["statut"], "expiree");
    EXPECT_TRUE(etat().invitations_modifiees);
}

class Connexion : public test::ApiTest {
protected:
    // Credentials matching the fixture's stored hashes: 'p' for the PIN, 'm' for the password.
    Json identifiants(const std::string& identifiant) {
        return {{"identifiant", identifiant}, {"pin_hash_hex", hash('p')}, {"mot_de_passe_hash_hex", hash('m')}};
    }
};

TEST_F(Connexion, SuccesOuvreUneSessionEtNeRendAucunHash) {
    // A padded, upper-case identifier and a 100-character device label, to check trimming and
    // truncation.
    Json demande = identifiants("  OSCAR ");
    demande["device_label"] = std::string(100, 'd');
    const auto r = poster("/api/wifi/login", demande);
    ASSERT_EQ(r.code, 200) << r.texte;
    EXPECT_EQ(r.corps["ok"], true);
    EXPECT_EQ(r.corps["token"], "jeton-1");
    EXPECT_EQ(r.corps["revision"], 1);
    EXPECT_EQ(r.corps["structure"], Json::object());
    EXPECT_EQ(r.corps["compte"]["identifiant"], "oscar");
    for (const char* secret : {"sel_hex", "pin_hash_hex", "mot_de_passe_hash_hex"})
        EXPECT_FALSE(r.corps["compte"].contains(secret));
    // The raw text is searched as well, so no hash or salt leaks under some other key.
    EXPECT_EQ(r.texte.find(hash('p')), std::string::npos);
    EXPECT_EQ(r.texte.find(std::string(32, '5')), std::string::npos);

    ASSERT_EQ(etat().sessions.size(), 1u);
    const Json& s = etat().sessions[0];
    // The session keeps the token's fingerprint, not the token returned to the client.
    EXPECT_EQ(s["token"], empreinteJeton("jeton-1"));
    // The device label is cut to 80 characters.
    EXPECT_EQ(s["device_label"], std::string(80, 'd'));
    EXPECT_EQ(s["cree_le_ms"], kT0);
    // One successful login writes the state file exactly once.
    EXPECT_EQ(ecritures_, 1);

    poster("/api/wifi/login", identifiants("oscar"));
    // Without a device_label, the default label is stored.
    EXPECT_EQ(etat().sessions[1]["device_label"], "Appareil collaborateur");
}

TEST_F(Connexion, Refus) {
    // Each attempt comes after the longest wait, so the count of failures in a row never stops one.
    const auto plusTard = [this] { maintenant_ += kAttenteMaxMs; };
    attendreRefus(poster("/api/wifi/login", identifiants("inconnu")), 401,
                  "Identifiant introuvable sur l'appareil maître.");
    // A body that fails to parse reads as an unknown identifier.
    attendreRefus(appeler("POST", "/api/wifi/login", "{"), 401, "Identifiant introuvable sur l'appareil maître.");
    attendreRefus(poster("/api/wifi/login", identifiants("remi")), 403,
                  "Ce compte collaborateur a été révoqué par le Propriétaire.");
    // A wrong hash, an empty string, one character too many or too few, and a number all count as
    // an incorrect PIN.
    for (const Json& pin : {Json(hash('x')), Json(""), Json(hash('p') + "0"), Json(hash('p').substr(1)), Json(42)}) {
        plusTard();
        Json d = identifiants("oscar");
        d["pin_hash_hex"] = pin;
        attendreRefus(poster("/api/wifi/login", d), 401, "Code PIN incorrect.");
    }
    // With the PIN correct, any password value other than the stored hash, null included, is
    // refused.
    for (const Json& mdp : {Json(hash('x')), Json(""), Json(hash('m') + "00"), Json(nullptr)}) {
        plusTard();
        Json d = identifiants("oscar");
        d["mot_de_passe_hash_hex"] = mdp;
        attendreRefus(poster("/api/wifi/login", d), 401, "Mot de passe incorrect.");
    }
    // No refusal opened a session or wrote the state file.
    EXPECT_TRUE(etat().sessions.empty());
    EXPECT_EQ(ecritures_, 0);
}

TEST_F(Connexion, CompteSansMotDePasseSeConnecteAvecLePinSeul) {
    // The owner has no stored password hash, so the PIN alone is accepted.
    Json d = {{"identifiant", "proprietaire"}, {"pin_hash_hex", hash('p')}};
    EXPECT_EQ(poster("/api/wifi/login", d).code, 200);
    // An account whose stored PIN hash is missing never matches.
    compteDe("gina").erase("pin_hash_hex");
    d = identifiants("gina");
    attendreRefus(poster("/api/wifi/login", d), 401, "Code PIN incorrect.");
}

TEST_F(Connexion, PremierAcces) {
    compteDe("oscar")["premier_acces"] = true;
    Json d = identifiants("oscar");
    d["nouveau_pin_hash_hex"] = hash('a');
    d["nouveau_mdp_hash_hex"] = hash('b');
    // New PIN and password hashes without a new salt are refused, and the account is left
    // unchanged.
    attendreRefus(poster("/api/wifi/login", d), 400,
                  "Premier accès : vous devez définir votre nouveau mot de passe personnel (6+ caractères) et votre "
                  "nouveau PIN à 6 chiffres.");
    EXPECT_EQ(compteDe("oscar")["pin_hash_hex"], hash('p'));  // initial credentials kept
    EXPECT_EQ(compteDe("oscar")["premier_acces"], true);
    EXPECT_FALSE(etat().comptes_modifies);
    EXPECT_TRUE(etat().sessions.empty());

    // With the new salt supplied as well, all three replace the stored values and premier_acces is
    // cleared.
    d["nouveau_sel_hex"] = std::string(32, '9');
    const auto r = poster("/api/wifi/login", d);
    ASSERT_EQ(r.code, 200) << r.texte;
    EXPECT_EQ(compteDe("oscar")["sel_hex"], std::string(32, '9'));
    EXPECT_EQ(compteDe("oscar")["pin_hash_hex"], hash('a'));
    EXPECT_EQ(compteDe("oscar")["mot_de_passe_hash_hex"], hash('b'));
    EXPECT_EQ(compteDe("oscar")["premier_acces"], false);
    EXPECT_EQ(r.corps["compte"]["premier_acces"], false);
    EXPECT_TRUE(etat().comptes_modifies);
    // The old credentials no longer open a session.
    attendreRefus(poster("/api/wifi/login", identifiants("oscar")), 401, "Code PIN incorrect.");
}

TEST_F(Connexion, PremierAccesRefuseDesIdentifiantsMalFormes) {
    compteDe("oscar")["premier_acces"] = true;
    // Each case breaks one field of an otherwise valid set. The salt must be exactly 32 lowercase
    // hex characters and each hash exactly 64.
    const struct {
        const char* champ;
        std::string valeur;
    } cas[] = {
        {"nouveau_sel_hex", "zz"},
        {"nouveau_sel_hex", std::string(31, '9')},
        {"nouveau_sel_hex", std::string(33, '9')},
        {"nouveau_sel_hex", std::string(32, 'A')},
        {"nouveau_pin_hash_hex", "1"},
        {"nouveau_pin_hash_hex", std::string(64, 'F')},
        {"nouveau_pin_hash_hex", std::string(63, 'a') + "g"},
        {"nouveau_mdp_hash_hex", std::string(65, 'a')},
    };
    for (const auto& c : cas) {
        Json d = identifiants("oscar");
        d["nouveau_sel_hex"] = std::string(32, '9');
        d["nouveau_pin_hash_hex"] = hash('a');
        d["nouveau_mdp_hash_hex"] = hash('b');
        d[c.champ] = c.valeur;
        attendreRefus(poster("/api/wifi/login", d), 400,
                      "Premier accès : les nouveaux identifiants reçus ne sont pas au format attendu. Rechargez la "
                      "page et recommencez.");
    }
    // A single malformed field rejects the whole change: the initial salt and PIN stay as they
    // were.
    EXPECT_EQ(compteDe("oscar")["pin_hash_hex"], hash('p'));
    EXPECT_EQ(compteDe("oscar")["sel_hex"], std::string(32, '5'));
    EXPECT_TRUE(etat().sessions.empty());
    EXPECT_FALSE(etat().comptes_modifies);
}

TEST_F(Connexion, CodeInvitationConsomme) {
    // Two invitations share the code 111111 with different statuses; the other one has its own
    // code.
    etat().invitations = Json::array({{{"code", "111111"}, {"statut", "reservee"}},
                                      {{"code", "222222"}, {"statut", "active"}},
                                      {{"code", "111111"}, {"statut", "expiree"}}});
    Json d = identifiants("oscar");
    d["code_invite"] = "999999";
    // An unknown code_invite leaves the invitations untouched.
    poster("/api/wifi/login", d);
    EXPECT_FALSE(etat().invitations_modifiees);
    d["code_invite"] = " 111111";
    poster("/api/wifi/login", d);
    // Every invitation with the trimmed code becomes consommee, whether it was reservee or
    // expiree. The one with another code stays active.
    EXPECT_EQ(etat().invitations[0]["statut"], "consommee");
    EXPECT_EQ(etat().invitations[1]["statut"], "active");
    EXPECT_EQ(etat().invitations[2]["statut"], "consommee");
    EXPECT_TRUE(etat().invitations_modifiees);
}

TEST_F(Api, SnapshotAvecUneSessionValide) {
    test::ouvrirSession(etat(), "oscar", "j-oscar");
    test::ouvrirSession(etat(), "gina", "j-gina");
    etat().tables = {{"contrats_social_media", Json::array({{{"id", "r1"}}})}};
    etat().tombstones = Json::array({{{"table", "caisse_studio_cm"}, {"id", "z"}}});
    etat().structure = {{"nomOrganisme", "Agence"}};
    // The clock moves on so that the activity stamp can be told apart from the opening time.
    maintenant_ = kT0 + 1000;
    const auto r = appeler("GET", "/api/wifi/snapshot", "", "j-oscar");
    ASSERT_EQ(r.code, 200);
    const std::string etiquette = r.corps.value("etiquette_donnees", "");
    // The data label ends with ".1", the current revision; the test assumes nothing about what
    // comes before it.
    EXPECT_TRUE(etiquette.ends_with(".1")) << etiquette;
    EXPECT_EQ(r.corps, Json({{"ok", true},
                             {"revision", 1},
                             {"etiquette_donnees", etiquette},
                             {"structure", {{"nomOrganisme", "Agence"}}},
                             {"compte", comptePublic(compteDe("oscar"))},
                             {"tables", etat().tables},
                             {"tombstones", etat().tombstones}}));
    // Reading the snapshot refreshes the caller's last-activity time.
    EXPECT_EQ(etat().sessions[0]["derniere_activite_ms"], kT0 + 1000);
    // Nothing of the other sessions, the hashes or the state file.
    for (const std::string& absent : {std::string("j-gina"), empreinteJeton("j-gina"), empreinteJeton("j-oscar"),
                                      hash('p'), hash('m'), std::string("applied_op_uuids")}) {
        EXPECT_EQ(r.texte.find(absent), std::string::npos) << absent;
    }
    // No token gives the missing-token message; an unknown token gives the unknown-or-expired one.
    attendreRefus(appeler("GET", "/api/wifi/snapshot"), 401, "Jeton de session manquant.");
    attendreRefus(appeler("GET", "/api/wifi/snapshot", "", "faux"), 401, "Session inconnue ou expirée.");
}

TEST_F(Api, SnapshotSansLesDonneesQueLeNavigateurTientDeja) {
    test::ouvrirSession(etat(), "oscar", "j-oscar");
    etat().tables = {{"contrats_social_media", Json::array({{{"id", "r1"}}})}};
    const std::string etiquette = appeler("GET", "/api/wifi/snapshot", "", "j-oscar").corps["etiquette_donnees"];
    // The label held: the account and the revision, nothing of the data.
    const auto memes = appeler("GET", "/api/wifi/snapshot?connues=" + etiquette, "", "j-oscar");
    ASSERT_EQ(memes.code, 200);
    EXPECT_EQ(memes.corps, Json({{"ok", true},
                                 {"revision", 1},
                                 {"etiquette_donnees", etiquette},
                                 {"compte", comptePublic(compteDe("oscar"))}}));
    // Another label (an older revision, another server's life, anything) gets the whole data.
    for (const std::string connues : {std::string("x.1"), etiquette + "0", std::string()}) {
        EXPECT_TRUE(appeler("GET", "/api/wifi/snapshot?connues=" + connues, "", "j-oscar").corps.contains("tables"))
            << connues;
    }
    // A revision bump changes the label, so the old label no longer spares the data.
    etat().revision += 1;
    EXPECT_TRUE(appeler("GET", "/api/wifi/snapshot?connues=" + etiquette, "", "j-oscar").corps.contains("tables"));
    // A revoked session learns nothing, label or not.
    etat().sessions[0]["revoquee"] = true;
    // A revoked session gets 401 even when its label matches.
    EXPECT_EQ(appeler("GET", "/api/wifi/snapshot?connues=" + etiquette, "", "j-oscar").code, 401);
}

TEST_F(Api, Deconnexion) {
    // A logout that ends no session answers the same and never writes the state file.
    test::ouvrirSession(etat(), "oscar", "j-oscar");
    test::ouvrirSession(etat(), "gina", "j-gina");
    // An empty token, an unknown one and one that merely starts like a real token all answer ok
    // without writing anything.
    for (const char* jeton : {"", "inconnu", "j-oscar-bis"}) {
        EXPECT_EQ(appeler("POST", "/api/wifi/logout", "", jeton).corps, Json({{"ok", true}})) << jeton;
    }
    EXPECT_EQ(ecritures_, 0);
    EXPECT_EQ(appeler("POST", "/api/wifi/logout", "", "j-oscar").corps, Json({{"ok", true}}));
    // Only the session of the given token is revoked; the other stays open.
    EXPECT_EQ(etat().sessions[0]["revoquee"], true);
    EXPECT_EQ(etat().sessions[1]["revoquee"], false);
    EXPECT_EQ(ecritures_, 1);
    // The ended session is then refused with the revoked-session message.
    attendreRefus(appeler("GET", "/api/wifi/snapshot", "", "j-oscar"), 401, "Session révoquée par le Propriétaire.");
}

}  // namespace
}  // namespace velmor::lan
