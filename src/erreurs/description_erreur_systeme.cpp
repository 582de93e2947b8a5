#include "erreurs/description_erreur_systeme.hpp"

#include <cerrno>

namespace velmor {

namespace {

struct Description {
    int numero;
    const char* texte;
};

// Those a save, a folder creation, a state file or a listening socket can meet. The numbers are the
// portable errno values (std::generic_category), which every platform's own codes map onto.
constexpr Description kDescriptions[] = {
    {ENOSPC, "espace disque insuffisant"},
#ifdef EDQUOT
    {EDQUOT, "quota disque dépassé"},
#endif
    {EFBIG, "fichier trop volumineux"},
    {EACCES, "accès refusé"},
    {EPERM, "accès refusé"},
    {EROFS, "support en lecture seule"},
    {ENOENT, "dossier ou fichier introuvable"},
    {ENAMETOOLONG, "nom de fichier trop long"},
    {EIO, "erreur d'entrée-sortie"},
    {EEXIST, "un fichier ou un dossier de ce nom existe déjà"},
    {EISDIR, "un dossier porte déjà ce nom"},
    {ENOTDIR, "un élément du chemin n'est pas un dossier"},
    {ENOTEMPTY, "le dossier n'est pas vide"},
    {ELOOP, "trop de liens symboliques dans le chemin"},
    {EBUSY, "ressource occupée par un autre programme"},
    {ETXTBSY, "fichier occupé par un autre programme"},
    {EMFILE, "trop de fichiers ouverts"},
    {ENFILE, "trop de fichiers ouverts sur le système"},
    {ENOMEM, "mémoire insuffisante"},
    {ENOBUFS, "mémoire réseau insuffisante"},
    {EAGAIN, "ressource momentanément indisponible"},
    {EINTR, "opération interrompue"},
    {EINVAL, "paramètre refusé par le système"},
    {ENOTSUP, "opération non prise en charge"},
    {ENODEV, "périphérique introuvable"},
    {ENXIO, "périphérique introuvable"},
    {EADDRINUSE, "port déjà utilisé"},
    {EADDRNOTAVAIL, "adresse réseau indisponible"},
    {EAFNOSUPPORT, "réseau IPv4 non pris en charge"},
    {ENETDOWN, "réseau hors service"},
    {ENETUNREACH, "réseau inaccessible"},
    {ETIMEDOUT, "délai dépassé"},
};

}  // namespace

std::string descriptionErreurSysteme(int numeroErreur) {
    for (const auto& d : kDescriptions) {
        if (d.numero == numeroErreur) return d.texte;
    }
    return "erreur système inattendue (code " + std::to_string(numeroErreur) + ")";
}

std::string descriptionErreurSysteme(std::error_code erreur) {
    if (erreur.category() == std::generic_category()) return descriptionErreurSysteme(erreur.value());
#ifndef _WIN32
    // The system's codes are errno values here, including those (EDQUOT) the standard library does not
    // map to a portable condition.
    if (erreur.category() == std::system_category()) return descriptionErreurSysteme(erreur.value());
#endif
    // A Windows error number becomes its errno equivalent when there is one.
    const std::error_condition portable = erreur.default_error_condition();
    if (portable.category() == std::generic_category()) return descriptionErreurSysteme(portable.value());
    return "erreur système inattendue (code " + std::to_string(erreur.value()) + ")";
}

}  // namespace velmor
