#pragma once
// The interface's files, compiled into the executable as Brotli-compressed entries.
// The web view's scheme handler and the LAN server both read them from here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmor::assets {

// One compressed file. `chemin` begins with "/" ("/index.html", "/assets/index-1a2b.js").
struct EntreeAsset {
    std::string_view chemin;
    const std::uint8_t* donnees;
    std::size_t taille;
};

// A file ready to send: decompressed bytes and the content type of its name.
struct AssetServi {
    std::string chemin;
    std::string contenu;
    std::string typeContenu;
};

class TableAssets {
public:
    explicit TableAssets(std::span<const EntreeAsset> entrees);

    // Exact look-up of a name, with or without its leading "/". No fallback.
    std::optional<AssetServi> exact(std::string_view chemin) const;

    // Look-up of the web view: trailing "/" removed, empty means index.html, then the name, the
    // name + ".html", the name + "/index.html" and finally index.html itself.
    std::optional<AssetServi> servir(std::string_view chemin) const;

    std::span<const EntreeAsset> entrees() const { return entrees_; }

private:
    std::span<const EntreeAsset> entrees_;
};

// The table generated from dist/ at build time.
const TableAssets& tableApplication();

// Content type by the lower-cased ending of a file name.
std::string typeContenu(std::string_view nom);

}  // namespace velmor::assets
