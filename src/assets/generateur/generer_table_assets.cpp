// velmor-generer-assets <dossier> <sortie.cpp> <espace de noms> <fonction>
//
// Build-time tool: compresses every file under <dossier> with Brotli and writes a C++ source that holds
// them as one table, defining `const velmor::assets::TableAssets& <espace>::<fonction>()`. Nothing is read
// from disk at run time: the executable carries the interface.
//
// The bytes are written as string literals with three-digit octal escapes: compilers take multi-megabyte
// string literals in their stride, where brace lists of numbers cost minutes and gigabytes.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <brotli/encode.h>

namespace fs = std::filesystem;

namespace {

struct Fichier {
    std::string chemin;  // "/assets/index-1a2b.js"
    std::string compresse;
};

bool lire(const fs::path& p, std::string& contenu) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return false;
    contenu.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

bool estTexte(const std::string& nom) {
    for (const char* fin : {".html", ".js", ".mjs", ".css", ".svg", ".json", ".txt", ".map"}) {
        const std::string f(fin);
        if (nom.size() >= f.size() && nom.compare(nom.size() - f.size(), f.size(), f) == 0) return true;
    }
    return false;
}

bool compresser(const std::string& brut, bool texte, std::string& sortie) {
    std::size_t taille = BrotliEncoderMaxCompressedSize(brut.size());
    if (taille == 0) taille = brut.size() + 1024;  // 0 means "too large to tell"; never for our files
    sortie.resize(taille);
    const bool ok = BrotliEncoderCompress(
        BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, texte ? BROTLI_MODE_TEXT : BROTLI_MODE_GENERIC, brut.size(),
        reinterpret_cast<const std::uint8_t*>(brut.data()), &taille, reinterpret_cast<std::uint8_t*>(sortie.data()));
    sortie.resize(ok ? taille : 0);
    return ok;
}

// A C++ string literal with the exact bytes: printable ASCII as is (except \ and "), everything else as
// a three-digit octal escape, which never swallows a following digit.
void ecrireLitteral(std::ostream& out, const std::string& octets) {
    constexpr std::size_t kParLigne = 96;
    std::size_t colonne = 0;
    out << '"';
    for (unsigned char c : octets) {
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"' && c != '?') {
            out << static_cast<char>(c);
            colonne += 1;
        } else {
            const char chiffres[] = {'\\', static_cast<char>('0' + (c >> 6)), static_cast<char>('0' + ((c >> 3) & 7)),
                                     static_cast<char>('0' + (c & 7))};
            out.write(chiffres, 4);
            colonne += 4;
        }
        if (colonne >= kParLigne) {
            out << "\"\n\"";
            colonne = 0;
        }
    }
    out << '"';
}

bool valideEspace(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return c == ':' || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 || !valideEspace(argv[3]) || !valideEspace(argv[4])) {
        std::cerr << "usage : velmor-generer-assets <dossier> <sortie.cpp> <espace de noms> <fonction>\n";
        return 2;
    }
    const fs::path dossier = argv[1];
    const fs::path sortie = argv[2];
    const std::string espace = argv[3];
    const std::string fonction = argv[4];

    std::error_code ec;
    if (!fs::is_directory(dossier, ec)) {
        std::cerr << "velmor-generer-assets : dossier introuvable : " << dossier << "\n";
        return 1;
    }
    std::vector<Fichier> fichiers;
    for (fs::recursive_directory_iterator it(dossier, fs::directory_options::follow_directory_symlink, ec), fin;
         !ec && it != fin; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string relatif = "/" + fs::relative(it->path(), dossier).generic_string();
        std::string brut;
        if (!lire(it->path(), brut)) {
            std::cerr << "velmor-generer-assets : lecture impossible : " << it->path() << "\n";
            return 1;
        }
        Fichier f{relatif, {}};
        if (!compresser(brut, estTexte(relatif), f.compresse)) {
            std::cerr << "velmor-generer-assets : compression impossible : " << it->path() << "\n";
            return 1;
        }
        fichiers.push_back(std::move(f));
    }
    if (ec) {
        std::cerr << "velmor-generer-assets : parcours impossible de " << dossier << " : " << ec.message() << "\n";
        return 1;
    }
    // Same order on every machine, so the same dist/ gives the same source.
    std::sort(fichiers.begin(), fichiers.end(), [](const Fichier& a, const Fichier& b) { return a.chemin < b.chemin; });

    std::ostringstream out;
    out << "// Generated by velmor-generer-assets from " << dossier.generic_string() << "; do not edit.\n"
        << "#include <array>\n#include \"assets/table_assets.hpp\"\n\nnamespace {\n\n";
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        out << "// " << fichiers[i].chemin << "\nconst unsigned char donnees" << i << "[] =\n";
        ecrireLitteral(out, fichiers[i].compresse);
        out << ";\n\n";
    }
    out << "const std::array<velmor::assets::EntreeAsset, " << fichiers.size() << "> kEntrees{{\n";
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        out << "    {";
        ecrireLitteral(out, fichiers[i].chemin);
        out << ", donnees" << i << ", " << fichiers[i].compresse.size() << "},\n";
    }
    out << "}};\n\n}  // namespace\n\nnamespace " << espace << " {\n\n"
        << "const velmor::assets::TableAssets& " << fonction << "();\n"
        << "const velmor::assets::TableAssets& " << fonction << "() {\n"
        << "    static const velmor::assets::TableAssets table{kEntrees};\n"
        << "    return table;\n}\n\n}  // namespace " << espace << "\n";

    // Written aside then renamed, so an interrupted build never leaves half a table behind.
    const fs::path provisoire = sortie.string() + ".tmp";
    {
        std::ofstream f(provisoire, std::ios::binary | std::ios::trunc);
        f << out.str();
        if (!f.flush()) {
            std::cerr << "velmor-generer-assets : écriture impossible : " << provisoire << "\n";
            return 1;
        }
    }
    fs::rename(provisoire, sortie, ec);
    if (ec) {
        std::cerr << "velmor-generer-assets : " << ec.message() << "\n";
        return 1;
    }
    std::size_t total = 0;
    for (const auto& f : fichiers) total += f.compresse.size();
    std::cout << fichiers.size() << " fichiers, " << total << " octets compressés\n";
    return 0;
}
