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
#include <unordered_set>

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

// True for a file under "assets/" whose name ends with the 8-character content hash the interface's
// build gives it ("assets/index-CCvPBdnE.js"): its name changes whenever its content does.
bool estFichierEmpreinte(std::string_view nom);

// Serves file requests from one asset table. The table's names are indexed once; each file is
// decompressed (and given a gzip form) the first time it is asked for, then kept (the table is fixed for
// the life of the program). Safe to share between threads.
class FichiersServis {
public:
    explicit FichiersServis(const assets::TableAssets& table);

    // The answer to a GET (HEAD sends the same without its body): the gzip form when the browser
    // accepts it and it is smaller.
    ReponseHttp repondre(std::string_view chemin, bool accepteGzip = false);

private:
    struct Fichier {
        std::shared_ptr<const std::string> contenu;
        std::shared_ptr<const std::string> gzip;  // null when not smaller than the file itself
        std::string typeContenu;
        bool immuable = false;
    };
    std::shared_ptr<const Fichier> chercher(std::string_view nom);
    std::shared_ptr<const Fichier> page();
    static ReponseHttp reponseFichier(const Fichier& fichier, bool accepteGzip);

    const assets::TableAssets& table_;
    std::unordered_set<std::string_view> noms_;  // views of the table's names, without their "/"
    std::mutex verrou_;
    std::unordered_map<std::string_view, std::shared_ptr<const Fichier>> connus_;
    std::shared_ptr<const Fichier> page_;
};

}  // namespace velmor::lan
