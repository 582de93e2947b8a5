#include "fichiers/ecriture_atomique.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <atomic>
#include <string>

namespace velmor {

namespace {

// A name that no other writer uses at the same moment: this process's id and a counter of its own.
// Kept short and independent of the target's name, so that a target whose name is near the system's
// limit can still be written. The leading dot keeps it out of the user's sight while it exists.
std::filesystem::path nomProvisoire(const std::filesystem::path& cible) {
    static std::atomic<unsigned long> compteur{0};
    return cible.parent_path() /
           (".velmor-" + std::to_string(::getpid()) + "-" + std::to_string(compteur.fetch_add(1)) + ".tmp");
}

std::error_code derniereErreur() { return {errno, std::generic_category()}; }

std::error_code ecrireTout(int fd, std::string_view octets) {
    std::size_t ecrit = 0;
    while (ecrit < octets.size()) {
        const ssize_t n = ::write(fd, octets.data() + ecrit, octets.size() - ecrit);
        if (n < 0) {
            if (errno == EINTR) continue;
            return derniereErreur();
        }
        ecrit += static_cast<std::size_t>(n);
    }
    return {};
}

}  // namespace

std::error_code ecrireFichierAtomique(const std::filesystem::path& cible, std::string_view octets, AccesFichier acces) {
    // A file left behind by a process that died mid-write may hold a name: take the next one.
    constexpr int kEssaisNom = 8;
    const mode_t mode = acces == AccesFichier::Prive ? (S_IRUSR | S_IWUSR) : 0666;  // the umask narrows 0666
    std::filesystem::path provisoire;
    int fd = -1;
    for (int essai = 0; essai < kEssaisNom && fd < 0; ++essai) {
        provisoire = nomProvisoire(cible);
        fd = ::open(provisoire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) return derniereErreur();
    }
    if (fd < 0) return std::make_error_code(std::errc::file_exists);

    // open() gives a private file 0600 less the umask: never more than the owner, but an unusual umask
    // (0277) would leave a file its owner cannot replace later. Its mode is set exactly instead.
    std::error_code erreur;
    if (acces == AccesFichier::Prive && ::fchmod(fd, mode) != 0) erreur = derniereErreur();
    if (!erreur) erreur = ecrireTout(fd, octets);
    // Without fsync a crash shortly after the rename can leave an empty file under the target's name:
    // the rename may reach the disk before the data does.
    if (!erreur && ::fsync(fd) != 0) erreur = derniereErreur();
    if (::close(fd) != 0 && !erreur) erreur = derniereErreur();
    if (!erreur && ::rename(provisoire.c_str(), cible.c_str()) != 0) erreur = derniereErreur();
    if (erreur) ::unlink(provisoire.c_str());
    return erreur;
}

}  // namespace velmor
