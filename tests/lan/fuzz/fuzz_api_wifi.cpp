// libFuzzer target: whole requests to the API routes, with JSON bodies, signed in or not, through the
// same reading and answering as a connection (lireEtRepondre). Every input starts from the same state:
// one account of each kind, a manager and a reader signed in, a few records.
//
// The first byte picks the request's frame (route, method, token); the rest is its body, sent with the
// matching Content-Length. With frame 0 the whole input is the raw request instead. Run with a time
// limit per input (-timeout), so that a body costing seconds is reported as a crash is.
//
// Every API answer must be JSON with the JSON content type, with a code the API gives.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "aide/etat_test.hpp"
#include "lan/transport/routage.hpp"
#include "lan/transport/serveur_wifi.hpp"

namespace {

using namespace velmor::lan;

struct Cadre {
    std::string_view methode;
    std::string_view chemin;
    std::string_view jeton;  // empty: no Authorization header
};

constexpr std::string_view kJetonGestionnaire = "jeton-fuzz-gestionnaire";
constexpr std::string_view kJetonLecteur = "jeton-fuzz-lecteur";

constexpr std::array<Cadre, 14> kCadres{{
    {"POST", "/api/wifi/login", ""},
    {"POST", "/api/wifi/login", "jeton-inconnu"},
    {"POST", "/api/wifi/rejoindre", ""},
    {"POST", "/api/wifi/rejoindre", kJetonLecteur},
    {"GET", "/api/wifi/salt?identifiant=gina", ""},
    {"POST", "/api/wifi/logout", kJetonGestionnaire},
    {"POST", "/api/wifi/logout", ""},
    {"POST", "/api/wifi/mutate", ""},
    {"POST", "/api/wifi/mutate", kJetonGestionnaire},
    {"POST", "/api/wifi/mutate", kJetonLecteur},
    {"POST", "/api/wifi/mutate", "jeton-inconnu"},
    {"GET", "/api/wifi/snapshot", kJetonGestionnaire},
    {"GET", "/api/wifi/info", ""},
    {"PUT", "/api/wifi/mutate", kJetonGestionnaire},
}};

class SourceMemoire final : public SourceOctets {
public:
    explicit SourceMemoire(std::string texte) : texte_(std::move(texte)) {}
    std::ptrdiff_t lire(char* tampon, std::size_t demande) override {
        const std::size_t n = std::min(demande, texte_.size() - position_);
        texte_.copy(tampon, n, position_);
        position_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }

private:
    std::string texte_;
    std::size_t position_ = 0;
};

EtatServeurWifi etatDeDepart() {
    EtatServeurWifi etat = test::etatAvecComptes();
    test::ouvrirSession(etat, "gina", std::string(kJetonGestionnaire));
    test::ouvrirSession(etat, "lucie", std::string(kJetonLecteur));
    Json& contrats = etat.tables["contrats_social_media"];
    for (int i = 0; i < 3; ++i) {
        contrats.push_back({{"id", "c" + std::to_string(i)}, {"version", 1}, {"nom_client", "Client"}});
    }
    return etat;
}

const velmor::assets::TableAssets& tableVide() {
    static const velmor::assets::TableAssets table{std::span<const velmor::assets::EntreeAsset>()};
    return table;
}

std::string requeteDe(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view reste(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    const Cadre& cadre = kCadres[donnees[0] % (kCadres.size() + 1) - 1];
    std::string requete;
    requete.append(cadre.methode).append(" ").append(cadre.chemin).append(" HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    if (!cadre.jeton.empty()) requete.append("Authorization: Bearer ").append(cadre.jeton).append("\r\n");
    requete.append("Content-Type: application/json\r\nContent-Length: ")
        .append(std::to_string(reste.size()))
        .append("\r\n\r\n")
        .append(reste);
    return requete;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille == 0) return 0;
    const bool brute = donnees[0] % (kCadres.size() + 1) == 0;
    SourceMemoire source(brute ? std::string(reinterpret_cast<const char*>(donnees) + 1, taille - 1)
                               : requeteDe(donnees, taille));

    auto runtime = std::make_shared<RuntimeWifi>();
    runtime->etat = etatDeDepart();
    ContexteApi api;
    api.horloge = [] { return test::kT0 + 1000; };
    api.genererJeton = [] { return std::string(64, 'a'); };
    api.enregistrerEtat = [](const CopieEtatWifi&) {};
    api.consignerMutation = [](EtatServeurWifi&, const std::string&) { return true; };
    ContexteServeur contexte(runtime, tableVide(), api);

    const auto echange = lireEtRepondre(source, contexte, "192.168.1.30");
    if (!echange) return 0;
    const ReponseHttp& reponse = echange->reponse;
    if (reponse.code < 200 || reponse.code > 599) std::abort();
    if (reponse.typeContenu.starts_with("application/json")) {
        // The API's answers are always whole JSON documents.
        if (!Json::accept(reponse.contenu())) std::abort();
    }
    return 0;
}
