/*
 * Looks files up in a span of compressed entries and decompresses each one it finds. servir
 * narrows a path to a list of candidate names, exact scans the entries in order for the first
 * whose name matches with or without the leading "/", and decompresser streams that entry through
 * Brotli. typeContenu then names the content type from the name's ending. Nothing is cached, so
 * every call decompresses again.
 */
#include "assets/table_assets.hpp"

#include <algorithm>
#include <cctype>

#include <brotli/decode.h>

namespace velmor::assets {

namespace {

std::optional<std::string> decompresser(const EntreeAsset& e) {
    std::string sortie;
    BrotliDecoderState* etat = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
    if (etat == nullptr) return std::nullopt;
    const std::uint8_t* entree = e.donnees;
    std::size_t resteEntree = e.taille;
    BrotliDecoderResult r = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    // Output comes in 64 KiB rounds, each appended to the result: a 150,000-byte file takes 65,536
    // + 65,536 + 18,928.
    std::uint8_t tampon[1 << 16];
    while (r == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        std::uint8_t* sortieCourante = tampon;
        std::size_t resteSortie = sizeof tampon;
        r = BrotliDecoderDecompressStream(etat, &resteEntree, &entree, &resteSortie, &sortieCourante, nullptr);
        sortie.append(reinterpret_cast<const char*>(tampon), sizeof tampon - resteSortie);
    }
    BrotliDecoderDestroyInstance(etat);
    // Any end other than success, such as input running out before the stream closes, gives
    // nothing rather than a partial file.
    if (r != BROTLI_DECODER_RESULT_SUCCESS) return std::nullopt;
    return sortie;
}

bool finitPar(std::string_view s, std::string_view fin) {
    return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin;
}

}  // namespace

TableAssets::TableAssets(std::span<const EntreeAsset> entrees) : entrees_(entrees) {}

std::optional<AssetServi> TableAssets::exact(std::string_view chemin) const {
    if (!chemin.empty() && chemin.front() == '/') chemin.remove_prefix(1);
    for (const auto& e : entrees_) {
        std::string_view nom = e.chemin;
        if (!nom.empty() && nom.front() == '/') nom.remove_prefix(1);
        if (nom != chemin) continue;
        auto contenu = decompresser(e);
        // A matching entry that fails to decompress ends the search; the entries after it are not
        // tried.
        if (!contenu) return std::nullopt;
        return AssetServi{std::string(e.chemin), std::move(*contenu), typeContenu(nom)};
    }
    return std::nullopt;
}

std::optional<AssetServi> TableAssets::servir(std::string_view chemin) const {
    if (!chemin.empty() && chemin.back() == '/') chemin.remove_suffix(1);
    if (!chemin.empty() && chemin.front() == '/') chemin.remove_prefix(1);
    if (chemin.empty()) return exact("index.html");
    const std::string nom(chemin);
    // For "/reglages/", trimmed to "reglages", the tries are "reglages", "reglages.html",
    // "reglages/index.html", then "index.html", so an unknown path still gets the page.
    for (const std::string& candidat : {nom, nom + ".html", nom + "/index.html", std::string("index.html")}) {
        if (auto a = exact(candidat)) return a;
    }
    return std::nullopt;
}

std::string typeContenu(std::string_view nom) {
    // Every listed ending has at least three characters, so a shorter name cannot match any;
    // lower-casing makes "LOGO.PNG" an image/png.
    if (nom.size() < 3) return "application/octet-stream";
    std::string bas(nom);
    std::transform(bas.begin(), bas.end(), bas.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::pair<std::string_view, std::string_view> types[] = {
        {".html", "text/html; charset=utf-8"},
        {".js", "application/javascript; charset=utf-8"},
        {".mjs", "application/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".json", "application/json; charset=utf-8"},
        {".woff2", "font/woff2"},
        {".ico", "image/x-icon"},
    };
    for (const auto& [fin, type] : types) {
        if (finitPar(bas, fin)) return std::string(type);
    }
    return "application/octet-stream";
}

}  // namespace velmor::assets
