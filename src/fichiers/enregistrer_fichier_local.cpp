#include "fichiers/enregistrer_fichier_local.hpp"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <unistd.h>
#include <variant>

#include "fichiers/base64.hpp"
#include "fichiers/nettoyer_nom.hpp"
#include "fichiers/texte_affichable.hpp"

namespace velmor {

namespace fs = std::filesystem;

namespace {

std::string texteSysteme(int code) { return std::generic_category().message(code); }

// Writes next to the target, then renames over it: a reader (or the user's PDF viewer) sees the whole old
// file or the whole new one, and a failed write leaves no partial file. Returns the system's error text.
std::optional<std::string> ecrireEnRemplacant(const fs::path& cible, const std::string& octets) {
    static std::atomic<unsigned> compteur{0};
    fs::path provisoire = cible;
    provisoire += ".velmor-" + std::to_string(::getpid()) + "-" + std::to_string(compteur++) + ".tmp";

    std::FILE* f = std::fopen(provisoire.c_str(), "wb");
    if (f == nullptr) return texteSysteme(errno);
    int erreur = 0;
    if (!octets.empty() && std::fwrite(octets.data(), 1, octets.size(), f) != octets.size()) erreur = errno;
    if (std::fflush(f) != 0 && erreur == 0) erreur = errno;
    if (std::fclose(f) != 0 && erreur == 0) erreur = errno;
    std::string message = erreur != 0 ? texteSysteme(erreur) : std::string();
    std::error_code ec;
    if (erreur == 0) {
        fs::rename(provisoire, cible, ec);
        if (!ec) return std::nullopt;
        message = ec.message();
    }
    fs::remove(provisoire, ec);
    return message;
}

}  // namespace

ResultatCommande enregistrer_fichier_local(const ServicesSysteme& systeme, const std::string& dossierApp,
                                           const std::string& nomFichier, const std::string& contenuBase64,
                                           bool ouvrirApres) {
    const std::string dossier = nettoyerNom(dossierApp, kDossierParDefaut);
    const std::string fichier = nettoyerNom(nomFichier, kFichierParDefaut);

    auto decode = decoderBase64(contenuBase64);
    if (auto* e = std::get_if<ErreurBase64>(&decode)) return ResultatCommande::echec(e->message);
    const std::string& octets = std::get<std::string>(decode);

    const fs::path repertoire = systeme.dossierDocuments() / dossier;
    std::error_code ec;
    fs::create_directories(repertoire, ec);
    if (ec) return ResultatCommande::echec(std::string(kErreurCreationDossier) + ec.message());

    const fs::path chemin = repertoire / fichier;
    if (auto erreur = ecrireEnRemplacant(chemin, octets)) {
        return ResultatCommande::echec(std::string(kErreurEcritureFichier) + *erreur);
    }
    // Opening is a courtesy: the file is saved whether or not a program shows it.
    if (ouvrirApres && systeme.ouvrirFichier) (void)systeme.ouvrirFichier(chemin);
    return ResultatCommande::texte(texteAffichable(chemin.string()));
}

}  // namespace velmor
