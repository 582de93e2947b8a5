/*
 * Drives the API handler directly, without sockets. A request is assembled from a method, a path
 * with an optional query, a body, a bearer token and a peer address, then routed and handed to
 * traiterApi with the fixture's runtime state and context. The parsed JSON answer comes back. The
 * constructor replaces the context's clock, token generator, state save and change log with
 * lambdas over the fixture's fields. Tests therefore set maintenant_ or disquePlein_ and read
 * ecritures_ or mutationsSurDisque_. Every call is also checked to hit an API route and to answer
 * JSON.
 */
#pragma once
// Calls the API as the server does (routing, body parsing, lock), with a controlled clock, numbered
// tokens, a fixed client address unless given, counted state-file writes and the pending changes' file kept in memory
// (its write can be made to fail).

#include <gtest/gtest.h>

#include "aide/etat_test.hpp"
#include "lan/api/api_wifi.hpp"
#include "lan/transport/routage.hpp"

namespace velmor::lan::test {

struct Reponse {
    int code;
    Json corps;
    std::string texte;
};

class ApiTest : public ::testing::Test {
protected:
    ApiTest() {
        runtime_.etat = etatAvecComptes();
        contexte_.horloge = [this] { return maintenant_; };
        // Tokens come out as jeton-1, jeton-2 and so on in call order, so a test can predict the
        // token its first login receives.
        contexte_.genererJeton = [this] { return "jeton-" + std::to_string(++jetons_); };
        contexte_.enregistrerEtat = [this](const CopieEtatWifi&) { ++ecritures_; };
        contexte_.consignerMutation = [this](EtatServeurWifi&, const std::string& ligne) {
            // While disquePlein_ is set, this returns false to simulate a failed write of the
            // pending change, and nothing is recorded.
            if (disquePlein_) return false;
            mutationsSurDisque_.push_back(Json::parse(ligne));
            return true;
        };
    }

    Reponse appeler(const std::string& methode, const std::string& chemin, const std::string& corps = "",
                    const std::string& jeton = "", const std::string& adresse = "192.168.1.20") {
        RequeteHttp requete;
        requete.adressePair = adresse;
        requete.methode = methode;
        // Everything after the first "?" goes into parametres undecoded; a path without one leaves
        // parametres empty.
        const auto question = chemin.find('?');
        requete.chemin = chemin.substr(0, question);
        if (question != std::string::npos) requete.parametres = chemin.substr(question + 1);
        requete.corps = corps;
        requete.jetonPorteur = jeton;
        const Route route = router(requete.methode, requete.chemin);
        EXPECT_TRUE(estRouteApi(route)) << chemin;
        const ReponseHttp r = traiterApi(runtime_, route, requete, contexte_);
        EXPECT_EQ(r.typeContenu, "application/json; charset=utf-8");
        const std::string texte = r.contenu();
        // Json::parse throws on a body that is not JSON, which fails the calling test.
        return {r.code, Json::parse(texte), texte};
    }

    Reponse poster(const std::string& chemin, const Json& corps, const std::string& jeton = "",
                   const std::string& adresse = "192.168.1.20") {
        return appeler("POST", chemin, corps.dump(), jeton, adresse);
    }

    EtatServeurWifi& etat() { return runtime_.etat; }
    Json& compteDe(const std::string& identifiant) {
        for (Json& c : runtime_.etat.comptes) {
            if (c["identifiant"] == identifiant) return c;
        }
        // Throws with the identifier, so a test naming an absent account stops at once.
        throw std::logic_error(identifiant);
    }

    RuntimeWifi runtime_;
    ContexteApi contexte_;
    std::int64_t maintenant_ = kT0;
    int jetons_ = 0;
    int ecritures_ = 0;
    bool disquePlein_ = false;
    Json mutationsSurDisque_ = Json::array();
};

inline void attendreRefus(const Reponse& r, int code, const std::string& message) {
    EXPECT_EQ(r.code, code) << r.texte;
    // The whole body is compared, so an extra field in a refusal also fails.
    EXPECT_EQ(r.corps, Json({{"ok", false}, {"erreur", message}})) << r.texte;
}

}  // namespace velmor::lan::test
