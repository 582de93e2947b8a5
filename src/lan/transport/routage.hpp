#pragma once
// Which handler answers a request, from its method and path only (the query plays no part).

#include <string_view>

namespace velmor::lan {

enum class Route {
    Options,             // any path: 204, empty body
    Info,                // GET /api/wifi/info
    Sel,                 // GET /api/wifi/salt
    Connexion,           // POST /api/wifi/login
    Mutation,            // POST /api/wifi/mutate
    Deconnexion,         // POST /api/wifi/logout
    Snapshot,            // GET /api/wifi/snapshot
    Rejoindre,           // POST /api/wifi/rejoindre
    Fichier,             // any other GET or HEAD, API paths called with the wrong method included
    MethodeNonAutorisee  // anything else: 405
};

// Methods are compared byte for byte, case included.
Route router(std::string_view methode, std::string_view chemin);

// True for the routes of the JSON API.
bool estRouteApi(Route route);

}  // namespace velmor::lan
