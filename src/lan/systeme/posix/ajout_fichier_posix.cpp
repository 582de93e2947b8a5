/*
 * Appends a block to an owner-only file using POSIX calls. A missing folder is created and made
 * private, and the file is opened in append mode with mode 0600. The bytes are written in a loop,
 * then forced to the disk with `fdatasync`. If anything fails, the file is cut back to its size
 * before the write, and the first error is returned.
 */
#include "lan/systeme/ajout_fichier.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace velmor::lan::systeme {

namespace {

std::error_code derniereErreur() { return {errno, std::generic_category()}; }

}  // namespace

std::error_code ajouterAuFichierPrive(const std::filesystem::path& chemin, std::string_view contenu) {
    std::error_code erreur;
    if (!std::filesystem::exists(chemin.parent_path(), erreur)) {
        std::filesystem::create_directories(chemin.parent_path(), erreur);
        if (erreur) return erreur;
        ::chmod(chemin.parent_path().c_str(), S_IRWXU);
    }
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return derniereErreur();
    struct stat infos {};
    // Records the size before writing so a failed append can be undone; it is -1 when `fstat`
    // fails, and then nothing is truncated.
    const off_t avant = ::fstat(fd, &infos) == 0 ? infos.st_size : -1;
    std::size_t ecrit = 0;
    while (!erreur && ecrit < contenu.size()) {
        const ssize_t n = ::write(fd, contenu.data() + ecrit, contenu.size() - ecrit);
        // Interrupted writes are retried, and a write of 0 bytes simply loops again.
        if (n < 0 && errno != EINTR) erreur = derniereErreur();
        if (n > 0) ecrit += static_cast<std::size_t>(n);
    }
    if (!erreur && ::fdatasync(fd) != 0) erreur = derniereErreur();
    // A part written before the failure would glue itself to the next line: it is cut off.
    if (erreur && avant >= 0) (void)::ftruncate(fd, avant);
    // An error from `close` is reported only when nothing failed before it, so the first cause is
    // the one kept.
    if (::close(fd) != 0 && !erreur) erreur = derniereErreur();
    return erreur;
}

}  // namespace velmor::lan::systeme
