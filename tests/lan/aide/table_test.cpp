/*
 * Builds the test asset table by compressing each given file with Brotli into buffers the object
 * owns, then making one entry per file that points into them. The entries become the object's
 * TableAssets. Also sets up and tears down the temporary local data folder that LOCALAPPDATA
 * points to.
 */
#include "aide/table_test.hpp"

#include <cstdlib>
#include <stdexcept>

#include <brotli/encode.h>

namespace velmor::lan::test {

TableTest::TableTest(const std::map<std::string, std::string>& fichiers) {
    for (const auto& [chemin, contenu] : fichiers) {
        // The buffer is sized from the encoder's worst-case bound, plus a margin. taille goes in
        // as the buffer's capacity and comes out as the compressed size.
        std::vector<std::uint8_t> compresse(BrotliEncoderMaxCompressedSize(contenu.size()) + 16);
        std::size_t taille = compresse.size();
        if (!BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, contenu.size(),
                                   reinterpret_cast<const std::uint8_t*>(contenu.data()), &taille, compresse.data())) {
            throw std::runtime_error("compression impossible");
        }
        compresse.resize(taille);
        chemins_.push_back(chemin);
        donnees_.push_back(std::move(compresse));
    }
    // Entries are made in a second pass, once chemins_ and donnees_ have stopped growing, so the
    // data each entry points into no longer moves.
    for (std::size_t i = 0; i < chemins_.size(); ++i) {
        entrees_.push_back({chemins_[i], donnees_[i].data(), donnees_[i].size()});
    }
    table_ = assets::TableAssets(entrees_);
}

DossierLocalTemporaire::DossierLocalTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "velmor-lan-XXXXXX").string();
    // mkdtemp replaces the X characters in place, which is why modele must be a mutable string.
    if (::mkdtemp(modele.data()) == nullptr) throw std::runtime_error("dossier temporaire impossible");
    chemin_ = modele;
    ::setenv("LOCALAPPDATA", chemin_.c_str(), 1);
}

DossierLocalTemporaire::~DossierLocalTemporaire() {
    ::unsetenv("LOCALAPPDATA");
    std::error_code ignore;
    // The error_code overload keeps the destructor from throwing if the removal fails.
    std::filesystem::remove_all(chemin_, ignore);
}

}  // namespace velmor::lan::test
