#pragma once
// File requests: the interface page (with the host marker) and the interface's files, read only from
// the asset table compiled into the program. Nothing is read from the disk, so no path can reach
// outside the table.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/table_assets.hpp"
#include "lan/transport/reponse_http.hpp"

namespace velmor::lan {

// Tells the interface it was served by the LAN server (a collaborator's copy).
inline constexpr std::string_view kMarqueurHote = R"(<meta name="velmor-wifi-host" content="1" />)";

// The page with the marker before every "</head>", or at its end when it has none.
std::string insererMarqueurHote(std::string_view page);

// True for the paths that load the interface page: "/", "/index.html", "/rejoindre-equipe" and below
// it, and any path whose last segment has no ".".
bool estCheminPage(std::string_view chemin);

// Serves file requests from one asset table. Decompressed files are kept in memory (the table is
// fixed for the life of the program); safe to share between connection threads.
class FichiersServis {
public:
    explicit FichiersServis(const assets::TableAssets& table) : table_(table) {}

    // The answer to a GET (HEAD sends the same without its body).
    ReponseHttp repondre(std::string_view chemin);

private:
    struct Fichier {
        std::shared_ptr<const std::string> contenu;
        std::string typeContenu;
    };
    std::optional<Fichier> chercher(const std::string& nom);
    ReponseHttp page();

    const assets::TableAssets& table_;
    std::mutex verrou_;
    std::unordered_map<std::string, Fichier> connus_;
    std::shared_ptr<const std::string> pageMarquee_;
};

}  // namespace velmor::lan
