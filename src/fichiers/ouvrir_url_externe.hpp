#pragma once
// Command `ouvrir_url_externe`: hands a message to WhatsApp by opening its click-to-chat link in the
// system's default handler. Nothing else is ever opened: the interface runs collaborators' data, and an
// address it passes must not be able to start anything but WhatsApp.

#include <string>
#include <string_view>

#include "commun/resultat_commande.hpp"
#include "fichiers/services_systeme.hpp"

namespace velmor {

inline constexpr std::string_view kRefusAdresse =
    "Adresse refusée : seule l'ouverture volontaire de WhatsApp est autorisée.";
inline constexpr std::string_view kErreurOuverture = "Ouverture externe impossible : ";

// True for "https://" + the click-to-chat host + "/" + anything without white space or control characters.
bool estLienWhatsApp(std::string_view url);

ResultatCommande ouvrir_url_externe(const ServicesSysteme& systeme, const std::string& url);

}  // namespace velmor
