#include "plateforme/fermeture_differee.hpp"

namespace velmor::plateforme {

namespace {

// The request at which waiting for the page gives way: the user has asked three times.
constexpr int kDemandesPourFermerSansAttendre = 3;

}  // namespace

ActionFermeture FermetureDifferee::demander() {
    if (fermee_) return ActionFermeture::ignorer;
    ++demandes_;
    if (demandes_ == 1) return ActionFermeture::lancerDerniereSauvegarde;
    if (demandes_ < kDemandesPourFermerSansAttendre) return ActionFermeture::ignorer;
    fermee_ = true;
    return ActionFermeture::fermer;
}

bool FermetureDifferee::terminer() {
    if (fermee_) return false;
    fermee_ = true;
    return true;
}

}  // namespace velmor::plateforme
