#include "fichiers/nom_sauvegarde_auto.hpp"

namespace velmor {

bool estNomSauvegardeAuto(std::string_view nom) {
    // '9' stands for one ASCII digit; every other character must be itself.
    constexpr std::string_view kModele = "VELMOR-auto-9999-99-99_99-99-99.json";
    if (nom.size() != kModele.size()) return false;
    for (std::size_t i = 0; i < nom.size(); ++i) {
        const bool chiffre = nom[i] >= '0' && nom[i] <= '9';
        if (kModele[i] == '9' ? !chiffre : nom[i] != kModele[i]) return false;
    }
    return true;
}

}  // namespace velmor
