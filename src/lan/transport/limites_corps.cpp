/*
 * Maps a route to its body bound and says which routes read a body. Mutations get the large bound,
 * other API routes the small one, and the rest fall back to kTailleMaxCorps.
 */
#include "lan/transport/limites_corps.hpp"

#include "lan/transport/requete_http.hpp"

namespace velmor::lan {

std::size_t corpsMaxAccepte(Route route) {
    if (route == Route::Mutation) return kCorpsMaxMutation;
    if (estRouteApi(route)) return kCorpsMaxPetit;
    return kTailleMaxCorps;
}

bool routeLitCorps(Route route) {
    return route == Route::Connexion || route == Route::Mutation || route == Route::Rejoindre;
}

}  // namespace velmor::lan
