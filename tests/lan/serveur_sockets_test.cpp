// The server over real sockets on 127.0.0.1. These tests bind 47820…47829 and run alone.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "aide/client_test.hpp"
#include "aide/etat_test.hpp"
#include "aide/table_test.hpp"
#include "lan/commandes_wifi.hpp"
#include "lan/transport/fichiers_servis.hpp"
#include "lan/transport/limites_corps.hpp"
#include "lan/transport/reponse_http.hpp"
#include "lan/transport/serveur_wifi.hpp"

namespace velmor::lan {
namespace {

const test::TableTest& tableInterface() {
    static const test::TableTest table({{"/index.html", "<html><head><title>V</title></head><body></body></html>"},
                                        {"/assets/app-1a2b.js", "console.log('velmor')"}});
    return table;
}

using test::connecter;
using test::corpsDe;
using test::echanger;

std::string requeteJson(const std::string& methode, const std::string& chemin, const std::string& corps,
                        const std::string& jeton = "") {
    std::string r = methode + " " + chemin + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    if (!jeton.empty()) r += "Authorization: Bearer " + jeton + "\r\n";
    return r + "Content-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps;
}

Json snapshotTest() {
    EtatServeurWifi base = test::etatAvecComptes();
    return {{"identifiant_paquet", "com.velmor.studio_cm"},
            {"comptes", base.comptes},
            {"invitations",
             Json::array(
                 {{{"code", "123456"}, {"collaborateur_id", "id-ope"}, {"statut", "active"}, {"expire_le_ms", 0}}})},
            {"tables", {{"contrats_social_media", Json::array()}}}};
}

class ServeurSockets : public ::testing::Test {
protected:
    void TearDown() override { arreter(); }

    Json demarrer(std::int64_t port = 0, const std::string& snapshot = snapshotTest().dump()) {
        const auto r = demarrer_serveur_wifi(runtime_, tableInterface().table(), port, snapshot);
        EXPECT_TRUE(r.ok) << r.erreur;
        const Json etat = Json::parse(r.valeur.value_or("{}"));
        port_ = etat.value("port", 0);
        return etat;
    }
    void arreter() {
        arreter_serveur_wifi(*runtime_);
        attendreFinBoucle(*runtime_);
    }
    std::string get(const std::string& chemin) {
        return echanger(port_, "GET " + chemin + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    std::string seConnecter() {
        const std::string corps = Json({{"identifiant", "oscar"},
                                        {"pin_hash_hex", test::hash('p')},
                                        {"mot_de_passe_hash_hex", test::hash('m')}})
                                      .dump();
        return Json::parse(corpsDe(echanger(port_, requeteJson("POST", "/api/wifi/login", corps)))).value("token", "");
    }

    test::DossierLocalTemporaire dossier_;
    RuntimeWifiPartage runtime_ = std::make_shared<RuntimeWifi>();
    int port_ = 0;
};

TEST_F(ServeurSockets, DemarreSur47820EtAnnonceSonAdresse) {
    const Json etat = demarrer(0);
    EXPECT_EQ(etat["actif"], true);
    EXPECT_EQ(etat["port"], 47820);
    const std::string ip = etat["ip"];
    in_addr lue{};
    EXPECT_EQ(::inet_pton(AF_INET, ip.c_str(), &lue), 1) << ip;
    EXPECT_EQ(etat["url_base"], "http://" + ip + ":47820");
    EXPECT_EQ(etat["revision"], 2);  // the snapshot was merged
}

TEST_F(ServeurSockets, Options204SansCorps) {
    demarrer();
    EXPECT_EQ(echanger(port_, "OPTIONS /api/wifi/mutate HTTP/1.1\r\nOrigin: http://ailleurs\r\n\r\n"),
              enTeteReponse(204, "text/plain", 0));
}

TEST_F(ServeurSockets, PostSurInfo405) {
    demarrer();
    EXPECT_EQ(echanger(port_, requeteJson("POST", "/api/wifi/info", "{}")),
              enTeteReponse(405, "text/plain", 18) + "Method Not Allowed");
}

TEST_F(ServeurSockets, GetDeLoginDonneLaPageAvecLeMarqueur) {
    demarrer();
    const std::string page =
        "<html><head><title>V</title>" + std::string(kMarqueurHote) + "</head><body></body></html>";
    EXPECT_EQ(get("/api/wifi/login"), enTeteReponse(200, "text/html; charset=utf-8", page.size()) + page);
    EXPECT_EQ(get("/rejoindre-equipe?invite=123456"),
              enTeteReponse(200, "text/html; charset=utf-8", page.size()) + page);
    EXPECT_EQ(get("/index.html"), enTeteReponse(200, "text/html; charset=utf-8", page.size()) + page);
    // HEAD: the same header block, no body.
    EXPECT_EQ(echanger(port_, "HEAD / HTTP/1.1\r\n\r\n"), enTeteReponse(200, "text/html; charset=utf-8", page.size()));
}

// Failed sign-ins and wrong codes are counted by the address the connection comes from.
TEST(PriseAcceptee, ConnaitLAdresseDuClient) {
    std::error_code erreur;
    auto ecoute = systeme::PriseEcoute::ouvrir(0, erreur);
    ASSERT_TRUE(ecoute) << erreur.message();
    const auto port = ecoute->portLocal(erreur);
    ASSERT_TRUE(port);
    const int client = connecter(*port);
    ASSERT_GE(client, 0);
    ASSERT_EQ(ecoute->attendre(std::chrono::milliseconds(10'000)), systeme::PriseEcoute::Attente::Connexion);
    bool echec = false;
    auto prise = ecoute->accepter(echec);
    ASSERT_TRUE(prise);
    EXPECT_EQ(prise->adressePair(), "127.0.0.1");
    const systeme::PriseConnexion deplacee = std::move(*prise);
    EXPECT_EQ(deplacee.adressePair(), "127.0.0.1");
    ::close(client);
}

TEST_F(ServeurSockets, FichiersEtRemonteeDeChemin) {
    demarrer();
    EXPECT_EQ(corpsDe(get("/assets/app-1a2b.js")), "console.log('velmor')");
    for (const char* chemin : {"/assets/../x.js", "/assets/%2e%2e/app-1a2b.js", "/..\\..\\wifi_state.json"}) {
        EXPECT_EQ(get(chemin), enTeteReponse(404, "text/plain", 9) + "Not Found") << chemin;
    }
}

TEST_F(ServeurSockets, RequetesSansReponse) {
    demarrer();
    EXPECT_EQ(echanger(port_, "GET / HTTP/1.1\r\nX: " + std::string(70'000, 'a')), "");
    EXPECT_EQ(echanger(port_, "GET\r\n\r\n"), "");
    EXPECT_EQ(echanger(port_, "GET / HTTP/1.1\r\n"), "");  // the peer stops before the blank line
    // The server is still there.
    EXPECT_NE(get("/api/wifi/info").find("200 OK"), std::string::npos);
}

TEST_F(ServeurSockets, CorpsAnnonceDe10MoRefuseSansEtreLu) {
    demarrer();
    // A valid JSON body of exactly 4 MiB, far above what a join ever sends: refused from its announced size.
    std::string corps = R"({"code":"123456"})";
    corps.append(4 * 1024 * 1024 - corps.size(), ' ');
    const std::string requete =
        "POST /api/wifi/rejoindre HTTP/1.1\r\nContent-Length: 10000000\r\n\r\n" + corps + "}}}garbage";
    const std::string reponse = echanger(port_, requete);
    EXPECT_EQ(reponse.substr(0, reponse.find("\r\n")), "HTTP/1.1 413 Payload Too Large");
    EXPECT_EQ(Json::parse(corpsDe(reponse)), Json({{"ok", false}, {"erreur", kMessageCorpsTropGros}}));
    EXPECT_EQ(runtime_->etat.invitations[0]["statut"], "active");  // the join was not run
}

TEST_F(ServeurSockets, GrandTableauSansSessionRefuseOuReponduSansAttendre) {
    demarrer();
    const std::string jeton = seConnecter();
    std::string tableau = "[";
    for (int i = 0; i < 200'000; ++i) tableau += i == 0 ? "{}" : ",{}";
    tableau += "]";
    const struct {
        const char* chemin;
        std::string jeton;
        int code;
        Json corps;
    } cas[] = {
        {"/api/wifi/login", "", 413, {{"ok", false}, {"erreur", kMessageCorpsTropGros}}},
        {"/api/wifi/mutate", "", 401, {{"ok", false}, {"erreur", "Jeton de session manquant."}}},
        {"/api/wifi/mutate", "inconnu", 401, {{"ok", false}, {"erreur", "Session inconnue ou expirée."}}},
        // Signed in, the array is read and parsed: it is not a change.
        {"/api/wifi/mutate",
         jeton,
         400,
         {{"ok", false}, {"erreur", "Paramètres de mutation incomplets (table/op_uuid)."}}},
    };
    for (const auto& c : cas) {
        const std::string reponse = echanger(port_, requeteJson("POST", c.chemin, tableau, c.jeton));
        EXPECT_EQ(reponse.substr(9, 3), std::to_string(c.code)) << c.chemin << " " << reponse.substr(0, 200);
        EXPECT_EQ(Json::parse(corpsDe(reponse)), c.corps) << c.chemin;
    }
    // Without a session a body that is not JSON is never looked at: the session's refusal, not a field's.
    EXPECT_EQ(Json::parse(corpsDe(echanger(port_, requeteJson("POST", "/api/wifi/mutate", "{pas du json", "")))),
              Json({{"ok", false}, {"erreur", "Jeton de session manquant."}}));
    EXPECT_TRUE(runtime_->etat.mutations.empty());
}

TEST_F(ServeurSockets, PortsOccupesPortChoisiParLeSysteme) {
    std::vector<int> occupes;
    for (int p = 47820; p <= 47829; ++p) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Taken even while closed connections of the previous tests linger on the port.
        const int oui = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(p));
        a.sin_addr.s_addr = htonl(INADDR_ANY);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) ::listen(fd, 1);
        occupes.push_back(fd);  // taken either by this test or by something else
    }
    const Json etat = demarrer(47820);
    for (const int fd : occupes) ::close(fd);
    const int port = etat["port"];
    EXPECT_TRUE(port < 47820 || port > 47829) << port;
    EXPECT_EQ(etat["url_base"], "http://" + etat["ip"].get<std::string>() + ":" + std::to_string(port));
    EXPECT_NE(get("/api/wifi/info").find("\"mode_principal\":true"), std::string::npos);
}

TEST_F(ServeurSockets, ArretPuisDemarrageGardeLesSessions) {
    demarrer();
    const std::string jeton = seConnecter();
    ASSERT_EQ(jeton.size(), 64u);

    arreter();
    EXPECT_EQ(get("/api/wifi/info"), "<connexion refusée>");
    EXPECT_EQ(Json::parse(etat_serveur_wifi(*runtime_).valeur.value())["url_base"], "");

    const Json etat = demarrer(0, "pas du json");  // a snapshot that does not parse is simply not merged
    EXPECT_EQ(etat["port"], 47820);                // the same port again, at once
    EXPECT_EQ(etat["sessions"].size(), 1u);
    const std::string reponse = echanger(port_, requeteJson("GET", "/api/wifi/snapshot", "", jeton));
    EXPECT_EQ(Json::parse(corpsDe(reponse))["ok"], true) << reponse;

    // Stopped and started again at once: the start waits for the previous listener to close.
    arreter_serveur_wifi(*runtime_);
    EXPECT_EQ(demarrer()["port"], 47820);
}

TEST_F(ServeurSockets, DemarrerPendantQuIlTourneNeRouvreRien) {
    demarrer();
    const auto r = demarrer_serveur_wifi(runtime_, tableInterface().table(), 47900, snapshotTest().dump());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(Json::parse(*r.valeur)["port"], 47820);
    EXPECT_EQ(runtime_->etat.revision, 3u);  // but the snapshot was merged again
}

TEST_F(ServeurSockets, UnLecteurLentNeBloquePasLesAutres) {
    // About 6 MB of records: more than the system buffers between the two ends can hold.
    Json snapshot = snapshotTest();
    Json& fiches = snapshot["tables"]["contrats_social_media"];
    for (int i = 0; i < 12'000; ++i) {
        fiches.push_back({{"id", std::to_string(i)}, {"observations", std::string(480, 'x')}});
    }
    demarrer(0, snapshot.dump());
    const std::string jeton = seConnecter();

    // This collaborator asks for the snapshot and reads only its first bytes.
    const int lent = connecter(port_);
    const int petit = 64 * 1024;
    ::setsockopt(lent, SOL_SOCKET, SO_RCVBUF, &petit, sizeof petit);
    const std::string requete = requeteJson("GET", "/api/wifi/snapshot", "", jeton);
    ASSERT_EQ(::send(lent, requete.data(), requete.size(), MSG_NOSIGNAL), static_cast<ssize_t>(requete.size()));
    char debut[16];
    ASSERT_EQ(::recv(lent, debut, sizeof debut, MSG_WAITALL), static_cast<ssize_t>(sizeof debut));
    EXPECT_EQ(std::string(debut, sizeof debut), "HTTP/1.1 200 OK\r");

    // Meanwhile the others are answered, changes included: the state is not held while the first one reads.
    EXPECT_NE(get("/api/wifi/info").find("200 OK"), std::string::npos);
    const Json changement = {{"op_uuid", "op-lent"},
                             {"type", "upsert"},
                             {"table", "contrats_social_media"},
                             {"record", {{"id", "nouveau"}}}};
    EXPECT_EQ(
        Json::parse(corpsDe(echanger(port_, requeteJson("POST", "/api/wifi/mutate", changement.dump(), jeton))))["ok"],
        true);

    // The slow one still receives its whole answer, as it was when it asked.
    std::string tout(debut, sizeof debut);
    char tampon[65536];
    for (ssize_t n; (n = ::recv(lent, tampon, sizeof tampon, 0)) > 0;) tout.append(tampon, static_cast<std::size_t>(n));
    ::close(lent);
    const Json recu = Json::parse(corpsDe(tout));
    EXPECT_EQ(recu["tables"]["contrats_social_media"].size(), 12'000u);
    EXPECT_EQ(recu["revision"], 2);
}

TEST_F(ServeurSockets, RedemarrageDuProgrammeGardeLesSessionsDuFichier) {
    demarrer();
    const std::string jeton = seConnecter();
    arreter();

    // A new run of the program: a fresh runtime, the same local data folder.
    runtime_ = std::make_shared<RuntimeWifi>();
    const Json etat = demarrer();
    EXPECT_EQ(etat["sessions"].size(), 1u);
    const std::string reponse = echanger(port_, requeteJson("GET", "/api/wifi/snapshot", "", jeton));
    EXPECT_EQ(Json::parse(corpsDe(reponse))["compte"]["identifiant"], "oscar") << reponse;
    // The file never holds the token itself.
    const auto fichier = dossier_.fichierEtat("com.velmor.studio_cm");
    std::ifstream flux(fichier);
    const std::string contenu((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
    EXPECT_NE(contenu.find("\"sessions\""), std::string::npos);
    EXPECT_EQ(contenu.find(jeton), std::string::npos);
}

TEST_F(ServeurSockets, ChangementAccepteSurvitAUnArretBrutalDuProgramme) {
    const auto fichierSnapshot = dossier_.chemin() / "snapshot.json";
    std::ofstream(fichierSnapshot) << snapshotTest().dump();
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t runner = ::fork();
    ASSERT_GE(runner, 0);
    if (runner == 0) {  // the same local data folder, inherited through LOCALAPPDATA
        ::dup2(tube[1], STDOUT_FILENO);
        ::close(tube[0]);
        ::execl(VELMOR_LAN_RUNNER, VELMOR_LAN_RUNNER, fichierSnapshot.c_str(), "0", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(tube[1]);
    std::string ligne;  // the runner's `etatServeur`, printed once it listens
    for (char c; ::read(tube[0], &c, 1) == 1 && c != '\n';) ligne += c;
    ::close(tube[0]);
    ASSERT_FALSE(ligne.empty()) << "le runner n'a pas démarré";
    port_ = Json::parse(ligne).value("port", 0);

    const std::string jeton = seConnecter();
    const std::string changement = Json({{"op_uuid", "op-survivant"},
                                         {"type", "upsert"},
                                         {"table", "contrats_social_media"},
                                         {"record", {{"id", "fiche-1"}, {"client", "Ndeye"}}}})
                                       .dump();
    const std::string accepte = echanger(port_, requeteJson("POST", "/api/wifi/mutate", changement, jeton));
    ASSERT_EQ(Json::parse(corpsDe(accepte))["ok"], true) << accepte;
    // Nothing has pulled it: the host is killed outright.
    ::kill(runner, SIGKILL);
    ::waitpid(runner, nullptr, 0);

    // The next run, with the same folder: the change is served, its retry is idempotent, and the owner's
    // interface pulls it.
    demarrer();
    const Json servi = Json::parse(corpsDe(echanger(port_, requeteJson("GET", "/api/wifi/snapshot", "", jeton))));
    ASSERT_EQ(servi["tables"]["contrats_social_media"].size(), 1u) << servi.dump();
    EXPECT_EQ(servi["tables"]["contrats_social_media"][0]["client"], "Ndeye");
    const Json reprise =
        Json::parse(corpsDe(echanger(port_, requeteJson("POST", "/api/wifi/mutate", changement, jeton))));
    EXPECT_EQ(reprise["idempotent"], true) << reprise.dump();
    const Json releve = Json::parse(tirer_mutations_wifi(*runtime_).valeur.value_or("{}"));
    ASSERT_EQ(releve["mutations"].size(), 1u) << releve.dump();
    EXPECT_EQ(releve["mutations"][0]["op_uuid"], "op-survivant");
    EXPECT_EQ(releve["mutations"][0]["record"]["client"], "Ndeye");
    EXPECT_EQ(releve["mutations"][0]["utilisateur"], "oscar");

    // Pulled, it is not handed over again by a further run.
    arreter();
    runtime_ = std::make_shared<RuntimeWifi>();
    demarrer();
    EXPECT_TRUE(Json::parse(tirer_mutations_wifi(*runtime_).valeur.value_or("{}"))["mutations"].empty());
}

}  // namespace
}  // namespace velmor::lan
