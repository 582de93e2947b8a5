#include "lan/systeme/systeme.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace velmor::lan::systeme {

void octetsAleatoires(unsigned char* tampon, std::size_t taille) {
    std::size_t rempli = 0;
    while (rempli < taille) {
        const ssize_t n = ::getrandom(tampon + rempli, taille - rempli, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::system_category(), "getrandom");
        }
        rempli += static_cast<std::size_t>(n);
    }
}

bool ecrireFichierPrive(const std::filesystem::path& chemin, std::string_view contenu) {
    std::error_code erreur;
    std::filesystem::create_directories(chemin.parent_path(), erreur);
    // Only the folder this program owns is narrowed; the folders above it belong to the user.
    ::chmod(chemin.parent_path().c_str(), S_IRWXU);
    const std::filesystem::path provisoire = chemin.string() + ".tmp";
    const int fd = ::open(provisoire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    std::size_t ecrit = 0;
    bool ok = true;
    while (ok && ecrit < contenu.size()) {
        const ssize_t n = ::write(fd, contenu.data() + ecrit, contenu.size() - ecrit);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            ecrit += static_cast<std::size_t>(n);
    }
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(provisoire.c_str(), chemin.c_str()) == 0) return true;
    ::unlink(provisoire.c_str());
    return false;
}

std::optional<std::string> lireFichier(const std::filesystem::path& chemin) {
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) return std::nullopt;
    std::ostringstream contenu;
    contenu << flux.rdbuf();
    if (flux.bad()) return std::nullopt;
    return std::move(contenu).str();
}

}  // namespace velmor::lan::systeme
