/*
 * POSIX implementations of the system services: bytes from getrandom, a private file write through
 * the atomic writer, and a whole-file read.
 */
#include "lan/systeme/systeme.hpp"

#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <system_error>

#include <fstream>
#include <sstream>

#include "fichiers/ecriture_atomique.hpp"

namespace velmor::lan::systeme {

void octetsAleatoires(unsigned char* tampon, std::size_t taille) {
    std::size_t rempli = 0;
    while (rempli < taille) {
        // getrandom may return fewer bytes than asked or be interrupted, so the loop resumes at
        // the offset already filled.
        const ssize_t n = ::getrandom(tampon + rempli, taille - rempli, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::system_category(), "getrandom");
        }
        rempli += static_cast<std::size_t>(n);
    }
}

std::error_code ecrireFichierPrive(const std::filesystem::path& chemin, std::string_view contenu) {
    std::error_code erreur;
    // An existing folder is not an error.
    std::filesystem::create_directories(chemin.parent_path(), erreur);
    if (erreur) return erreur;
    // Only the folder this program owns is narrowed; the folders above it belong to the user.
    ::chmod(chemin.parent_path().c_str(), S_IRWXU);
    return ecrireFichierAtomique(chemin, contenu, AccesFichier::Prive);
}

std::optional<std::string> lireFichier(const std::filesystem::path& chemin) {
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) return std::nullopt;
    std::ostringstream contenu;
    contenu << flux.rdbuf();
    // Only a read failure gives empty; an empty file gives an empty string.
    if (flux.bad()) return std::nullopt;
    return std::move(contenu).str();
}

}  // namespace velmor::lan::systeme
