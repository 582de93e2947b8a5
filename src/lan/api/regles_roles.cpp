#include "lan/api/regles_roles.hpp"

namespace velmor::lan {

bool roleEcrit(std::string_view role) {
    return role == "proprietaire" || role == "gestionnaire" || role == "operateur";
}

bool roleSupprime(std::string_view role) {
    return role == "proprietaire" || role == "gestionnaire";
}

bool estTableModule(std::string_view table) {
    for (std::string_view module : {"contrats_social_media", "calendrier_editorial_cm", "campagnes_ads_cm",
                                    "marques_partenaires_cm", "caisse_studio_cm"}) {
        if (table == module) return true;
    }
    return false;
}

}  // namespace velmor::lan
