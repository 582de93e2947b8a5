/*
 * Maps a method and a path to a Route: OPTIONS first, then an exact match in the API table, then
 * GET or HEAD to files, and anything else to 405.
 */
#include "lan/transport/routage.hpp"

namespace velmor::lan {

namespace {

struct RouteApi {
    std::string_view methode;
    std::string_view chemin;
    Route route;
};

constexpr RouteApi kRoutesApi[] = {
    {"GET", "/api/wifi/info", Route::Info},
    {"GET", "/api/wifi/salt", Route::Sel},
    {"POST", "/api/wifi/login", Route::Connexion},
    {"POST", "/api/wifi/mutate", Route::Mutation},
    {"POST", "/api/wifi/logout", Route::Deconnexion},
    {"GET", "/api/wifi/snapshot", Route::Snapshot},
    {"POST", "/api/wifi/rejoindre", Route::Rejoindre},
};

}  // namespace

Route router(std::string_view methode, std::string_view chemin) {
    // Checked before the table, so OPTIONS on any path, API or not, is Options.
    if (methode == "OPTIONS") return Route::Options;
    for (const auto& r : kRoutesApi) {
        if (r.methode == methode && r.chemin == chemin) return r.route;
    }
    // GET /api/wifi/login is not in the table and falls here to Fichier; POST /api/wifi/info and
    // "get" in lower case fall through to 405.
    if (methode == "GET" || methode == "HEAD") return Route::Fichier;
    return Route::MethodeNonAutorisee;
}

bool estRouteApi(Route route) {
    // Every route except these three counts as API, so a new non-API route must be added here.
    return route != Route::Options && route != Route::Fichier && route != Route::MethodeNonAutorisee;
}

}  // namespace velmor::lan
