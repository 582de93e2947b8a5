// What a faulty or hostile peer gets over real sockets on 127.0.0.1: slow clients by the thousand under
// the usual limit of open files, a header block that never ends, connections beyond an address's cap,
// foreign host names, bodies beyond the bytes budget; and what a browser gets for the interface's files.
// These tests bind 47820…47829 and run alone.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "aide/client_test.hpp"
#include "aide/etat_test.hpp"
#include "aide/gzip_test.hpp"
#include "aide/table_test.hpp"
#include "lan/commandes_wifi.hpp"
#include "lan/transport/limites_connexions.hpp"
#include "lan/transport/reponse_http.hpp"
#include "lan/transport/serveur_wifi.hpp"

namespace velmor::lan {
namespace {

using namespace std::chrono_literals;
using test::corpsDe;
using test::echanger;
using test::enTetesDe;

std::string scriptInterface() {
    std::string s;
    for (int i = 0; i < 300; ++i) s += "export const valeur" + std::to_string(i) + " = 'velmor';\n";
    return s;
}

const test::TableTest& tableInterface() {
    static const test::TableTest table(
        {{"/index.html",
          "<html><head><title>VELMOR Studio CM Pro</title></head><body><div id=\"racine\"></div>"
          "<div id=\"racine\"></div><div id=\"racine\"></div></body></html>"},
         {"/assets/index-CCvPBdnE.js", scriptInterface()}});
    return table;
}

std::string requeteInfo(const std::string& hote) { return "GET /api/wifi/info HTTP/1.1\r\nHost: " + hote + "\r\n\r\n"; }

std::string premiereLigne(const std::string& reponse) { return reponse.substr(0, reponse.find("\r\n")); }

// True once the server has closed `fd` without sending anything (waits at most `attente`).
bool fermeeSansReponse(int fd, std::chrono::milliseconds attente) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(attente.count())) <= 0) return false;
    char c;
    return ::recv(fd, &c, 1, MSG_DONTWAIT) == 0;
}

class ConnexionsSockets : public ::testing::Test {
protected:
    void TearDown() override {
        arreter_serveur_wifi(*runtime_);
        attendreFinBoucle(*runtime_);
        for (const int fd : ouvertes_) ::close(fd);
    }
    Json demarrer(const LimitesConnexions& limites = {}) {
        const auto r = demarrerServeurWifi(runtime_, tableInterface().table(), 0,
                                           Json({{"identifiant_paquet", "com.velmor.studio_cm"}}).dump(), {}, limites);
        EXPECT_TRUE(r.ok) << r.erreur;
        const Json etat = Json::parse(r.valeur.value_or("{}"));
        port_ = etat.value("port", 0);
        return etat;
    }
    int ouvrir() {
        const int fd = test::connecter(port_);
        if (fd >= 0) ouvertes_.push_back(fd);
        return fd;
    }
    std::string hote() const { return "127.0.0.1:" + std::to_string(port_); }

    test::DossierLocalTemporaire dossier_;
    RuntimeWifiPartage runtime_ = std::make_shared<RuntimeWifi>();
    int port_ = 0;
    std::vector<int> ouvertes_;
};

TEST_F(ConnexionsSockets, EnTeteQuiNeFinitPasFermeeAuDelai) {
    LimitesConnexions limites;
    limites.delaiEnTete = 300ms;
    demarrer(limites);
    const int lent = ouvrir();
    ASSERT_GE(lent, 0);
    // A byte every 50 ms: never idle long enough for the 5-second wait, only the header deadline ends it.
    const std::string octets = "GET / HTTP/1.1\r\nX-Lent: " + std::string(200, 'a');
    bool fermee = false;
    for (std::size_t i = 0; i < octets.size() && !fermee; ++i) {
        ::send(lent, &octets[i], 1, MSG_NOSIGNAL);
        fermee = fermeeSansReponse(lent, 50ms);
    }
    EXPECT_TRUE(fermee);
    EXPECT_EQ(premiereLigne(echanger(port_, requeteInfo(hote()))), "HTTP/1.1 200 OK");
}

TEST_F(ConnexionsSockets, UneAdresseASonPlafondPerdSaPlusAncienneConnexionMuette) {
    LimitesConnexions limites;
    limites.connexionsParAdresse = 4;
    demarrer(limites);
    std::vector<int> muettes;
    for (int i = 0; i < 4; ++i) muettes.push_back(ouvrir());
    // The server has taken the four before the fifth is opened: an answered request proves it.
    // (That request is itself the fifth connection; the oldest silent one gives way to it.)
    EXPECT_EQ(premiereLigne(echanger(port_, requeteInfo(hote()))), "HTTP/1.1 200 OK");
    EXPECT_TRUE(fermeeSansReponse(muettes[0], 5000ms));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(fermeeSansReponse(muettes[static_cast<std::size_t>(i)], 0ms)) << i;
    // A normal client from the same address is still served while the address is at its cap.
    EXPECT_EQ(premiereLigne(echanger(port_, requeteInfo(hote()))), "HTTP/1.1 200 OK");
}

TEST_F(ConnexionsSockets, HoteEtrangerRefuse) {
    ::setenv(kVariableHotesTest, "velmor.test", 1);
    const Json etat = demarrer();
    ::unsetenv(kVariableHotesTest);
    const std::string port = std::to_string(port_);
    for (const std::string& accepte : {"127.0.0.1:" + port, "localhost:" + port, "[::1]:" + port,
                                       etat["ip"].get<std::string>() + ":" + port, "velmor.test:" + port}) {
        EXPECT_EQ(premiereLigne(echanger(port_, requeteInfo(accepte))), "HTTP/1.1 200 OK") << accepte;
        EXPECT_EQ(premiereLigne(echanger(port_, "GET / HTTP/1.1\r\nHost: " + accepte + "\r\n\r\n")), "HTTP/1.1 200 OK")
            << accepte;
    }
    // Without Host (HTTP/1.0 tools): no browser sends that, so it cannot be a rebinding.
    EXPECT_EQ(premiereLigne(echanger(port_, "GET /api/wifi/info HTTP/1.0\r\n\r\n")), "HTTP/1.1 200 OK");

    const std::string message(kMessageHoteRefuse);
    const std::string refusApi = echanger(port_, requeteInfo("rebind.attaquant.example:" + port));
    EXPECT_EQ(refusApi, enTeteReponse(403, "application/json; charset=utf-8", corpsDe(refusApi).size()) +
                            Json({{"ok", false}, {"erreur", message}}).dump());
    EXPECT_EQ(echanger(port_, "GET / HTTP/1.1\r\nHost: rebind.attaquant.example\r\n\r\n"),
              enTeteReponse(403, "text/plain; charset=utf-8", message.size()) + message);
    // Refused before its body is considered: no sign-in is attempted, however it is sent.
    const std::string corps = R"({"identifiant":"oscar"})";
    EXPECT_EQ(premiereLigne(echanger(port_, "POST /api/wifi/login HTTP/1.1\r\nHost: 10.9.9.9\r\nContent-Length: " +
                                                std::to_string(corps.size()) + "\r\n\r\n" + corps)),
              "HTTP/1.1 403 Forbidden");
}

TEST_F(ConnexionsSockets, FichiersGzipEtImmuablesLaPageResteNoStore) {
    demarrer();
    const std::string script = scriptInterface();
    const std::string gzip = echanger(port_, "GET /assets/index-CCvPBdnE.js HTTP/1.1\r\nHost: " + hote() +
                                                 "\r\nAccept-Encoding: gzip, deflate\r\n\r\n");
    const std::string corps = corpsDe(gzip);
    EXPECT_EQ(enTetesDe(gzip),
              enTeteReponse(200, "application/javascript; charset=utf-8", corps.size(), {true, true, true}));
    EXPECT_LT(corps.size(), script.size());
    EXPECT_EQ(test::decompresserGzip(corps), script);
    // HEAD: the same header block, no body.
    EXPECT_EQ(echanger(port_, "HEAD /assets/index-CCvPBdnE.js HTTP/1.1\r\nAccept-Encoding: gzip\r\n\r\n"),
              enTetesDe(gzip));
    // A browser that does not offer gzip gets the file as it is; still immutable.
    EXPECT_EQ(
        echanger(port_, "GET /assets/index-CCvPBdnE.js HTTP/1.1\r\n\r\n"),
        enTeteReponse(200, "application/javascript; charset=utf-8", script.size(), {false, false, true}) + script);

    const std::string page = echanger(port_, "GET / HTTP/1.1\r\nAccept-Encoding: gzip\r\n\r\n");
    EXPECT_EQ(enTetesDe(page),
              enTeteReponse(200, "text/html; charset=utf-8", corpsDe(page).size(), {true, true, false}));
    EXPECT_NE(test::decompresserGzip(corpsDe(page)).find(kMarqueurHote), std::string::npos);
}

TEST_F(ConnexionsSockets, BudgetDesCorpsDepasseRefuse503) {
    LimitesConnexions limites;
    limites.octetsCorpsMax = 20'000;
    demarrer(limites);
    std::string corps = R"({"identifiant":"personne"})";
    corps.append(15'000 - corps.size(), ' ');
    const std::string enTete = "POST /api/wifi/login HTTP/1.1\r\nContent-Length: 15000\r\n\r\n";
    // Two sign-ins announce 15,000 bytes each and hold back their bodies: 30,000 would exceed the budget.
    const int a = ouvrir();
    const int b = ouvrir();
    test::envoyer(a, enTete);
    test::envoyer(b, enTete);
    // Exactly one of them is refused at once; the other is answered once its body has come.
    pollfd attente[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
    ASSERT_EQ(::poll(attente, 2, 5000), 1);
    const int refusee = (attente[0].revents & POLLIN) ? a : b;
    const int acceptee = refusee == a ? b : a;
    const std::string refus = test::toutRecevoir(refusee);
    EXPECT_EQ(refus, enTeteReponse(503, "application/json; charset=utf-8", corpsDe(refus).size()) +
                         Json({{"ok", false}, {"erreur", kMessageServeurSature}}).dump());
    test::envoyer(acceptee, corps);
    EXPECT_EQ(premiereLigne(test::toutRecevoir(acceptee)), "HTTP/1.1 401 Unauthorized");
    // Its bytes are given back with its answer: the next one fits.
    const int c = ouvrir();
    test::envoyer(c, enTete);
    test::envoyer(c, corps);
    EXPECT_EQ(premiereLigne(test::toutRecevoir(c)), "HTTP/1.1 401 Unauthorized");
}

// The headless runner (the same server), started with a limit of 1,024 open files, as most systems set.
class RunnerLimite {
public:
    explicit RunnerLimite(const std::filesystem::path& dossier) {
        const auto snapshot = dossier / "snapshot.json";
        std::ofstream(snapshot) << Json({{"identifiant_paquet", "com.velmor.studio_cm"}}).dump();
        int tube[2];
        if (::pipe(tube) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const rlimit limite{1024, 1024};
            ::setrlimit(RLIMIT_NOFILE, &limite);
            ::dup2(tube[1], STDOUT_FILENO);
            ::close(tube[0]);
            ::execl(VELMOR_LAN_RUNNER, VELMOR_LAN_RUNNER, snapshot.c_str(), "0", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(tube[1]);
        std::string ligne;  // the runner's `etatServeur`, printed once it listens
        for (char c; ::read(tube[0], &c, 1) == 1 && c != '\n';) ligne += c;
        ::close(tube[0]);
        if (!ligne.empty()) port_ = Json::parse(ligne).value("port", 0);
    }
    ~RunnerLimite() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    int port() const { return port_; }
    // A line of /proc/<pid>/status or /proc/<pid>/limits that starts with `debut`.
    std::string ligneProc(const char* fichier, const std::string& debut) const {
        std::ifstream flux("/proc/" + std::to_string(pid_) + "/" + fichier);
        for (std::string ligne; std::getline(flux, ligne);) {
            if (ligne.starts_with(debut)) return ligne;
        }
        return "";
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

TEST(ConnexionsLentes, MilleCentClientsLentsSousMilleVingtQuatreFichiersUnClientNormalEstServi) {
    // This process holds the 1,100 client ends: it needs more than 1,024 descriptors itself.
    rlimit limite{};
    ::getrlimit(RLIMIT_NOFILE, &limite);
    if (limite.rlim_cur < 2048 && limite.rlim_max >= 2048) {
        limite.rlim_cur = 2048;
        ::setrlimit(RLIMIT_NOFILE, &limite);
    }
    test::DossierLocalTemporaire dossier;
    RunnerLimite runner(dossier.chemin());
    ASSERT_GT(runner.port(), 0) << "le runner n'a pas démarré";
    EXPECT_NE(runner.ligneProc("limits", "Max open files").find(" 1024 "), std::string::npos);

    std::vector<int> lents;
    for (int i = 0; i < 1100; ++i) {
        const int fd = test::connecter(runner.port());
        if (fd >= 0) lents.push_back(fd);
    }
    // Each slow client sends one more byte of a request line every second; the normal client is served
    // at every round, from the same address.
    const std::string requete = "GET /api/wifi/info HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    for (int tour = 0; tour < 3; ++tour) {
        for (const int fd : lents) ::send(fd, &requete[static_cast<std::size_t>(tour)], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        EXPECT_EQ(premiereLigne(echanger(runner.port(), requete)), "HTTP/1.1 200 OK") << "tour " << tour;
        std::this_thread::sleep_for(1s);
    }
    // A handful of threads, whatever the number of connections.
    const std::string fils = runner.ligneProc("status", "Threads:");
    ASSERT_FALSE(fils.empty());
    EXPECT_LE(std::stoi(fils.substr(8)), 8) << fils;
    for (const int fd : lents) ::close(fd);
}

}  // namespace
}  // namespace velmor::lan
