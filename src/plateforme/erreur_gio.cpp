/*
 * Turns a GIO launch failure into a French phrase. Known G_IO_ERROR codes get their own wording
 * and a spawn error blames the associated program. Anything else, including an unlisted G_IO_ERROR
 * code, falls through to a generic sentence.
 */
#include "plateforme/erreur_gio.hpp"

#include <gio/gio.h>

namespace velmor::plateforme {

std::string descriptionErreurLancement(const GError* erreur) {
    if (erreur == nullptr) return "aucun programme disponible";
    if (erreur->domain == G_IO_ERROR) {
        switch (erreur->code) {
            case G_IO_ERROR_NOT_SUPPORTED:
                return "aucun programme n'est associé à ce type de fichier ou de lien";
            case G_IO_ERROR_NOT_FOUND:
                return "dossier ou fichier introuvable";
            case G_IO_ERROR_PERMISSION_DENIED:
                return "accès refusé";
            case G_IO_ERROR_CANCELLED:
                return "ouverture annulée";
            default:
                break;
        }
    }
    if (erreur->domain == G_SPAWN_ERROR) return "le programme associé n'a pas pu être lancé";
    return "le programme par défaut n'a pas pu être lancé";
}

}  // namespace velmor::plateforme
