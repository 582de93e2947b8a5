#include "fichiers/enregistrer_fichier_local.hpp"

#include <system_error>
#include <variant>

#include "fichiers/base64.hpp"
#include "fichiers/echec_systeme.hpp"
#include "fichiers/ecriture_atomique.hpp"
#include "fichiers/nettoyer_nom.hpp"
#include "fichiers/texte_affichable.hpp"

namespace velmor {

namespace fs = std::filesystem;

constexpr std::string_view kCommande = "enregistrer_fichier_local";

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
    if (ec) return echecSysteme(kCommande, kErreurCreationDossier, repertoire, ec);

    // Written aside and renamed over: the user's PDF viewer, holding the previous version, sees the whole
    // old file or the whole new one, and a failed write leaves no partial file.
    const fs::path chemin = repertoire / fichier;
    if (const auto erreur = ecrireFichierAtomique(chemin, octets))
        return echecSysteme(kCommande, kErreurEcritureFichier, chemin, erreur);
    // Opening is a courtesy: the file is saved whether or not a program shows it.
    if (ouvrirApres && systeme.ouvrirFichier) (void)systeme.ouvrirFichier(chemin);
    return ResultatCommande::texte(texteAffichable(chemin.string()));
}

}  // namespace velmor
