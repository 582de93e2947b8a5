// Guessing a PIN or an invitation code: failures in a row make the next attempt wait, by account and by
// client address, and too many wrong codes cancel the live invitations.

#include "lan/etat/essais_echoues.hpp"
#include "aide/api_test.hpp"
#include "lan/etat/releves_wifi.hpp"

namespace velmor::lan {
namespace {

using test::attendreRefus;
using test::hash;
using test::kT0;

constexpr const char* kAdresse = "192.168.1.20";

TEST(EssaisEchoues, AttenteQuiDoubleJusquAuPlafondAuxBornesExactes) {
    EssaisEchoues essais;
    for (int i = 1; i < kEchecsAvantAttente; ++i) essais.noterEchec("a", kT0);
    EXPECT_EQ(essais.attenteRestante("a", kT0), 0);
    // Failure n (from the fifth) makes the next attempt wait 30 s × 2^(n-5), at most 15 minutes.
    const std::int64_t attendues[] = {30'000, 60'000, 120'000, 240'000, 480'000, 900'000, 900'000};
    std::int64_t t = kT0;
    for (const std::int64_t attente : attendues) {
        essais.noterEchec("a", t);
        EXPECT_EQ(essais.attenteRestante("a", t + attente - 1), 1) << attente;
        EXPECT_EQ(essais.attenteRestante("a", t + attente), 0) << attente;
        t += attente;
    }
    EXPECT_EQ(essais.attenteRestante("b", t), 0);
    essais.oublier("a");
    essais.noterEchec("a", t);
    EXPECT_EQ(essais.attenteRestante("a", t), 0);
}

TEST(EssaisEchoues, MessageArrondiALaSecondeOuALaMinute) {
    const struct {
        std::int64_t ms;
        const char* fin;
    } cas[] = {{1, "1 seconde."},          {30'000, "30 secondes."}, {29'001, "30 secondes."},
               {119'000, "119 secondes."}, {120'000, "2 minutes."},  {899'999, "15 minutes."}};
    for (const auto& c : cas) EXPECT_EQ(messageAttente("Trop.", c.ms), std::string("Trop. Réessayez dans ") + c.fin);
}

class Essais : public test::ApiTest {
protected:
    Json connexion(const std::string& identifiant, char pin) {
        return {{"identifiant", identifiant}, {"pin_hash_hex", hash(pin)}, {"mot_de_passe_hash_hex", hash('m')}};
    }
    void echouer(int fois, const std::string& identifiant = "oscar", const std::string& adresse = kAdresse) {
        for (int i = 0; i < fois; ++i) {
            attendreRefus(poster("/api/wifi/login", connexion(identifiant, 'x'), "", adresse), 401,
                          "Code PIN incorrect.");
        }
    }
};

TEST_F(Essais, SixiemePinRefuseSansVerificationMemeJuste) {
    echouer(kEchecsAvantAttente);
    const std::string attendre = "Trop de tentatives de connexion échouées. Réessayez dans 30 secondes.";
    attendreRefus(poster("/api/wifi/login", connexion("oscar", 'p')), 429, attendre);
    // The account waits whatever the address: a guesser cannot move to another machine.
    attendreRefus(poster("/api/wifi/login", connexion("oscar", 'p'), "", "192.168.1.99"), 429, attendre);
    EXPECT_TRUE(etat().sessions.empty());
    EXPECT_EQ(ecritures_, 0);

    maintenant_ = kT0 + kAttenteInitialeMs - 1;
    attendreRefus(poster("/api/wifi/login", connexion("oscar", 'p')), 429,
                  "Trop de tentatives de connexion échouées. Réessayez dans 1 seconde.");
    maintenant_ = kT0 + kAttenteInitialeMs;
    echouer(1);  // checked again at the exact millisecond; the sixth failure doubles the wait
    maintenant_ += 2 * kAttenteInitialeMs - 1;
    EXPECT_EQ(poster("/api/wifi/login", connexion("oscar", 'p')).code, 429);
    maintenant_ += 1;
    EXPECT_EQ(poster("/api/wifi/login", connexion("oscar", 'p')).code, 200);

    // The success started the count again from nothing.
    echouer(kEchecsAvantAttente - 1);
    EXPECT_EQ(poster("/api/wifi/login", connexion("oscar", 'p')).code, 200);
    echouer(kEchecsAvantAttente - 1);
    EXPECT_EQ(poster("/api/wifi/login", connexion("oscar", 'p')).code, 200);
}

TEST_F(Essais, UneAdresseQuiEssaieDesComptesDifferentsAttendAussi) {
    // One failure on each of four accounts, then an unknown identifier: the address reaches the threshold.
    for (const char* identifiant : {"oscar", "gina", "lucie", "sam"}) echouer(1, identifiant);
    attendreRefus(poster("/api/wifi/login", connexion("personne", 'x')), 401,
                  "Identifiant introuvable sur l'appareil maître.");
    for (const char* identifiant : {"ursule", "personne"}) {
        attendreRefus(poster("/api/wifi/login", connexion(identifiant, 'p')), 429,
                      "Trop de tentatives de connexion échouées. Réessayez dans 30 secondes.");
    }
    // Another address signs in to the same accounts: none of them reached the threshold.
    EXPECT_EQ(poster("/api/wifi/login", connexion("ursule", 'p'), "", "192.168.1.21").code, 200);
    EXPECT_EQ(poster("/api/wifi/login", connexion("oscar", 'p'), "", "192.168.1.21").code, 200);
}

TEST_F(Essais, LaListeDesRetenusNommeLeCompteEtLAdresseJusquALaFinDeLAttente) {
    EXPECT_EQ(etatServeur(etat(), true, maintenant_)["essais_retenus"], Json::array());
    echouer(1);
    maintenant_ = kT0 + 1'000;
    echouer(kEchecsAvantAttente - 2);
    EXPECT_EQ(essaisRetenus(etat(), maintenant_), Json::array());  // below the threshold: nobody waits
    echouer(1);
    for (int i = 0; i < kEchecsAvantAttente; ++i) {
        EXPECT_EQ(poster("/api/wifi/rejoindre", {{"code", "000000"}}, "", "10.0.0.7").code, 404);
    }
    const std::int64_t fin = kT0 + 1'000 + kAttenteInitialeMs;
    const Json attendu = Json::array({
        {{"genre", "compte"}, {"cle", "oscar"}, {"echecs", 5}, {"depuis_ms", kT0}, {"attente_jusqu_a_ms", fin}},
        {{"genre", "adresse"},
         {"cle", kAdresse},
         {"echecs", 5},
         {"depuis_ms", kT0},
         {"attente_jusqu_a_ms", fin},
         {"motif", "connexion"}},
        {{"genre", "adresse"},
         {"cle", "10.0.0.7"},
         {"echecs", 5},
         {"depuis_ms", kT0 + 1'000},
         {"attente_jusqu_a_ms", fin},
         {"motif", "code"}},
    });
    EXPECT_EQ(etatServeur(etat(), true, maintenant_)["essais_retenus"], attendu);
    EXPECT_EQ(tirerMutations(etat(), maintenant_)["essais_retenus"], attendu);
    EXPECT_EQ(essaisRetenus(etat(), fin - 1).size(), 3u);
    EXPECT_EQ(essaisRetenus(etat(), fin), Json::array());  // the wait is over at its last millisecond
}

class EssaisInvitation : public test::ApiTest {
protected:
    void SetUp() override {
        etat().invitations = Json::array({
            {{"code", "111111"}, {"collaborateur_id", "id-ope"}, {"statut", "active"}, {"expire_le_ms", kT0 + 900'000}},
            {{"code", "222222"}, {"collaborateur_id", "id-ges"}, {"statut", "reservee"}, {"expire_le_ms", 0}},
            {{"code", "333333"}, {"collaborateur_id", "id-lec"}, {"statut", "consommee"}},
        });
    }
    test::Reponse rejoindre(const std::string& code, const std::string& adresse) {
        return poster("/api/wifi/rejoindre", {{"code", code}}, "", adresse);
    }
    void codesFaux(int fois) {
        // Four wrong codes per address: no address ever waits, so only the count per invitation acts.
        for (int i = 0; i < fois; ++i, ++essais_) {
            attendreRefus(rejoindre("99999" + std::to_string(i % 10), "10.0.0." + std::to_string(essais_ / 4)), 404,
                          "Code d'invitation introuvable sur l'appareil maître.");
        }
    }
    int essais_ = 0;
};

TEST_F(EssaisInvitation, UneAdresseAttendApresCinqCodesFaux) {
    for (int i = 0; i < kEchecsAvantAttente; ++i) EXPECT_EQ(rejoindre("000000", kAdresse).code, 404);
    attendreRefus(rejoindre("111111", kAdresse), 429,
                  "Trop de codes d'invitation erronés. Réessayez dans 30 secondes.");
    EXPECT_EQ(etat().invitations[0]["statut"], "active");  // the right code was not even looked at
    EXPECT_EQ(rejoindre("111111", "192.168.1.21").code, 200);
    maintenant_ = kT0 + kAttenteInitialeMs;
    EXPECT_EQ(rejoindre("111111", kAdresse).code, 200);
    for (int i = 0; i < kEchecsAvantAttente - 1; ++i) EXPECT_EQ(rejoindre("000000", kAdresse).code, 404);
    EXPECT_EQ(rejoindre("111111", kAdresse).code, 200);  // reset by the success
}

TEST_F(EssaisInvitation, VingtCodesFauxAnnulentLesInvitationsVivantes) {
    EXPECT_EQ(etatServeur(etat(), true, maintenant_)["invitations_annulees_pour_essais"], 0);
    codesFaux(19);
    EXPECT_EQ(etat().invitations[0]["statut"], "active");
    EXPECT_FALSE(etat().invitations_modifiees);
    codesFaux(1);
    EXPECT_EQ(etat().invitations[0]["statut"], "annulee");
    EXPECT_EQ(etat().invitations[1]["statut"], "annulee");
    EXPECT_EQ(etat().invitations[2]["statut"], "consommee");
    EXPECT_TRUE(etat().invitations_modifiees);
    attendreRefus(rejoindre("111111", "10.1.0.1"), 400, "Cette invitation a été annulée.");
    EXPECT_EQ(etatServeur(etat(), true, maintenant_)["invitations_annulees_pour_essais"], 2);

    // A new invitation starts from nothing: the earlier wrong codes do not count against it.
    etat().invitations.push_back(
        {{"code", "444444"}, {"collaborateur_id", "id-ope"}, {"statut", "active"}, {"expire_le_ms", 0}});
    codesFaux(19);
    EXPECT_EQ(rejoindre("444444", "10.1.0.2").code, 200);
    EXPECT_EQ(etatServeur(etat(), true, maintenant_)["invitations_annulees_pour_essais"], 2);
}

}  // namespace
}  // namespace velmor::lan
