// Sessions: the 5-minute idle limit and the 24-hour lifetime at their exact boundaries, token matching,
// and what each refusal does to the session.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "aide/etat_test.hpp"
#include "lan/etat/jetons.hpp"
#include "lan/etat/sessions.hpp"

namespace velmor::lan {
namespace {

using test::kT0;

// Turns a verification result into text for the assertions. A refusal gives its message, with its
// status checked to be 401 on the way, and an accepted session gives an empty string.
std::string refus(const std::variant<SessionVerifiee, RefusSession>& r) {
    if (const auto* x = std::get_if<RefusSession>(&r)) {
        EXPECT_EQ(x->statut, 401);
        return x->message;
    }
    return "";
}

// Each test starts from the accounts of test::etatAvecComptes with one session opened for "oscar"
// under a fresh token. That session is therefore always sessions[0], and oscar's account is
// comptes[2].
class Sessions : public ::testing::Test {
protected:
    void SetUp() override { test::ouvrirSession(etat_, "oscar", jeton_); }
    const Json& session() const { return etat_.sessions[0]; }
    EtatServeurWifi etat_ = test::etatAvecComptes();
    // Declared after etat_ and built before SetUp runs, so SetUp can pass it to ouvrirSession. The
    // tests keep the raw token here, while the state only ever sees its fingerprint.
    const std::string jeton_ = nouveauJeton();
};

TEST_F(Sessions, JetonsDe64HexadecimauxDifferentsAChaqueFois) {
    const std::string autre = nouveauJeton();
    EXPECT_EQ(jeton_.size(), 64u);
    EXPECT_EQ(jeton_.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(jeton_, autre);
}

TEST_F(Sessions, LaSessionNeGardeQueLEmpreinteDuJeton) {
    EXPECT_EQ(session()["token"], empreinteJeton(jeton_));
    // Searching the whole serialized session shows the raw token is stored in no field at all, not
    // only that it is absent from "token".
    EXPECT_EQ(session().dump().find(jeton_), std::string::npos);
    // A fixed input with a fixed expected output pins the fingerprint function, so any change of
    // algorithm or output format fails here.
    EXPECT_EQ(empreinteJeton("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(Sessions, ChampsDeLaSession) {
    EXPECT_EQ(session()["compte_id"], "id-ope");
    EXPECT_EQ(session()["identifiant"], "oscar");
    EXPECT_EQ(session()["role"], "operateur");
    EXPECT_EQ(session()["cree_le_ms"], kT0);
    EXPECT_EQ(session()["derniere_activite_ms"], kT0);
    // 86'400'000 ms is 24 hours, counted from creation and not from the last activity.
    EXPECT_EQ(session()["expire_le_ms"], kT0 + 86'400'000);
    EXPECT_EQ(session()["revoquee"], false);
}

TEST_F(Sessions, InactiviteAuxBornesExactes) {
    ASSERT_EQ(refus(verifierSession(etat_, jeton_, kT0 + 300'000)), "");  // exactly 5 minutes: accepted
    // An accepted check moves the last activity to the check time, so the idle limit now restarts
    // from kT0 + 300'000.
    EXPECT_EQ(session()["derniere_activite_ms"], kT0 + 300'000);
    // Idle time is 600'001 − 300'000 = 300'001 ms, one over the limit. The refusal also marks the
    // session revoked.
    EXPECT_EQ(refus(verifierSession(etat_, jeton_, kT0 + 600'001)), "Session expirée après 5 minutes d'inactivité.");
    EXPECT_EQ(session()["revoquee"], true);
    // Once the session is revoked, later checks give that reason at any time, and the idle message
    // does not come back.
    EXPECT_EQ(refus(verifierSession(etat_, jeton_, kT0 + 600'002)), "Session révoquée par le Propriétaire.");
}

TEST_F(Sessions, DureeDe24HeuresAuxBornesExactes) {
    // Used every 4 minutes, the session stays active until its 24 hours are over, not a millisecond more.
    for (std::int64_t t = kT0; t < kT0 + 86'400'000; t += 240'000)
        ASSERT_EQ(refus(verifierSession(etat_, jeton_, t)), "");
    // The loop's last check is at kT0 + 86'160'000. Here idle time is therefore 240'000 ms and the
    // lifetime exactly 24 hours, so both limits are inclusive.
    EXPECT_EQ(refus(verifierSession(etat_, jeton_, kT0 + 86'400'000)), "");
    // One more millisecond passes the lifetime while idle time is only 1 ms, so the lifetime
    // message is the one returned.
    EXPECT_EQ(refus(verifierSession(etat_, jeton_, kT0 + 86'400'001)),
              "Session expirée (durée maximale de 24 heures atteinte).");
    EXPECT_EQ(session()["revoquee"], true);
}

TEST_F(Sessions, JetonsQuiNeCorrespondentPas) {
    // An empty token gets its own message rather than the generic unknown-session one.
    EXPECT_EQ(refus(verifierSession(etat_, "", kT0)), "Jeton de session manquant.");
    // A longer token and a shorter token both fail, because matching is on the whole token and not
    // on a prefix.
    EXPECT_EQ(refus(verifierSession(etat_, jeton_ + "0", kT0)), "Session inconnue ou expirée.");
    EXPECT_EQ(refus(verifierSession(etat_, jeton_.substr(1), kT0)), "Session inconnue ou expirée.");
    // The fingerprint the owner's screen sees is not a bearer token.
    EXPECT_EQ(refus(verifierSession(etat_, session()["token"].get<std::string>(), kT0)),
              "Session inconnue ou expirée.");
    // None of these failed matches touches the session. Only a refusal for a session that was
    // actually found revokes it.
    EXPECT_EQ(session()["revoquee"], false);
}

TEST_F(Sessions, CompteRetireOuRevoque) {
    // With oscar's account made inactive, the check is refused and the session is revoked.
    etat_.comptes[2]["actif"] = false;
    EXPECT_EQ(refus(verifierSession(etat_, jeton_, kT0)), "Ce compte a été révoqué par le Propriétaire.");
    EXPECT_EQ(session()["revoquee"], true);

    // A separate state keeps the revocation above from affecting this case.
    EtatServeurWifi sansCompte = test::etatAvecComptes();
    test::ouvrirSession(sansCompte, "oscar", jeton_);
    sansCompte.comptes.erase(2);
    EXPECT_EQ(refus(verifierSession(sansCompte, jeton_, kT0)), "Compte collaborateur introuvable.");
    // A missing account refuses the check but leaves the session unrevoked, unlike an inactive
    // account.
    EXPECT_EQ(sansCompte.sessions[0]["revoquee"], false);
}

TEST_F(Sessions, SuccesRendLeCompteActuel) {
    // The role is changed after sign-in, so the later assertion shows the result carries the
    // account as it is now.
    etat_.comptes[2]["role"] = "gestionnaire";
    const auto r = verifierSession(etat_, jeton_, kT0 + 1);
    ASSERT_TRUE(std::holds_alternative<SessionVerifiee>(r));
    // index is the session's position in etat_.sessions.
    EXPECT_EQ(std::get<SessionVerifiee>(r).index, 0u);
    EXPECT_EQ(std::get<SessionVerifiee>(r).compte["role"], "gestionnaire");
}

TEST_F(Sessions, ChampsDeTempsAbsentsOuInvalides) {
    etat_.sessions[0].erase("derniere_activite_ms");  // idle time counts as `now` itself
    EXPECT_EQ(refus(verifierSession(etat_, jeton_, kT0)), "Session expirée après 5 minutes d'inactivité.");
    // Each case gets its own account and token, so an earlier refusal cannot interfere with it.
    test::ouvrirSession(etat_, "gina", "j2");
    etat_.sessions[1]["expire_le_ms"] = "demain";  // not an integer: 0
    EXPECT_EQ(refus(verifierSession(etat_, "j2", kT0)), "Session expirée (durée maximale de 24 heures atteinte).");
    test::ouvrirSession(etat_, "lucie", "j3", kT0 + 10);
    EXPECT_EQ(refus(verifierSession(etat_, "j3", kT0)), "");  // activity in the future: idle 0
}

TEST_F(Sessions, SessionsActives) {
    // Opened 300'001 ms before now, one millisecond past the idle limit, so this session is left
    // out.
    test::ouvrirSession(etat_, "gina", "j-idle", kT0 - 300'001);
    test::ouvrirSession(etat_, "lucie", "j-revoque");
    etat_.sessions[2]["revoquee"] = true;
    // Sam's last activity is set to now, so only the 24-hour lifetime can exclude his session, and
    // the expected list does exclude it.
    test::ouvrirSession(etat_, "sam", "j-expire", kT0 - 86'400'000);
    etat_.sessions[3]["derniere_activite_ms"] = kT0;
    // Exactly 5 minutes idle still counts as active.
    test::ouvrirSession(etat_, "Proprietaire", "j-ok", kT0 - 300'000);
    const Json actives = sessionsActives(etat_, kT0);
    ASSERT_EQ(actives.size(), 2u);
    // The result keeps the order of etat_.sessions.
    EXPECT_EQ(actives[0]["identifiant"], "oscar");
    EXPECT_EQ(actives[1]["identifiant"], "Proprietaire");
}

TEST_F(Sessions, RevocationParEmpreinte) {
    test::ouvrirSession(etat_, "gina", "autre");
    // An empty fingerprint matches nothing and returns false.
    EXPECT_FALSE(revoquerSessionsParEmpreinte(etat_, ""));
    EXPECT_FALSE(revoquerSessionsParEmpreinte(etat_, jeton_));  // the token is not the fingerprint
    EXPECT_TRUE(revoquerSessionsParEmpreinte(etat_, empreinteJeton(jeton_)));
    EXPECT_EQ(etat_.sessions[0]["revoquee"], true);
    // Only the session with that fingerprint is revoked, and gina's stays valid.
    EXPECT_EQ(etat_.sessions[1]["revoquee"], false);
}

TEST_F(Sessions, CinqSessionsParCompteAuPlus) {
    const Json& oscar = etat_.comptes[2];
    // Collects the stored fingerprints in list order, to show which sessions remain and where they
    // sit.
    const auto jetons = [&] {
        std::vector<std::string> empreintes;
        for (const Json& s : etat_.sessions) empreintes.push_back(s["token"]);
        return empreintes;
    };
    test::ouvrirSession(etat_, "gina", "g");
    // With SetUp's session, oscar now has five sessions and gina one, six in all.
    for (int i = 1; i < 5; ++i) ajouterSession(etat_, nouvelleSession(oscar, "o" + std::to_string(i), "", kT0), kT0);
    ASSERT_EQ(etat_.sessions.size(), 6u);
    // A sixth sign-in ends the oldest of the account's sessions; the other accounts keep theirs.
    ajouterSession(etat_, nouvelleSession(oscar, "o5", "", kT0 + 1), kT0 + 1);
    // The oldest oscar session, the one from SetUp, is gone from the list altogether rather than
    // merely revoked, so its token becomes unknown.
    EXPECT_EQ(jetons(), (std::vector<std::string>{empreinteJeton("g"), empreinteJeton("o1"), empreinteJeton("o2"),
                                                  empreinteJeton("o3"), empreinteJeton("o4"), empreinteJeton("o5")}));
    EXPECT_EQ(refus(verifierSession(etat_, jeton_, kT0 + 1)), "Session inconnue ou expirée.");
    // A session no longer valid goes before the oldest valid one.
    revoquerSessionsParEmpreinte(etat_, empreinteJeton("o3"));
    // o3 was revoked, so it is removed instead of o1, which is the oldest session still valid.
    ajouterSession(etat_, nouvelleSession(oscar, "o6", "", kT0 + 2), kT0 + 2);
    EXPECT_EQ(jetons(), (std::vector<std::string>{empreinteJeton("g"), empreinteJeton("o1"), empreinteJeton("o2"),
                                                  empreinteJeton("o4"), empreinteJeton("o5"), empreinteJeton("o6")}));
}

TEST_F(Sessions, LibelleAppareilCoupeA80Caracteres) {
    const Json s = nouvelleSession(etat_.comptes[2], "j", std::string(100, 'a'), kT0);
    EXPECT_EQ(s["device_label"], std::string(80, 'a'));
    // An account built with nullptr as the third argument of test::compte gets the role
    // "operateur" in its new session.
    EXPECT_EQ(nouvelleSession(test::compte("x", "y", nullptr), "j", "", kT0)["role"], "operateur");
}

}  // namespace
}  // namespace velmor::lan
