/*
 * Answers file paths from the compiled asset table and keeps each file's bytes and gzip form after
 * its first request. repondre sends page paths to page(), which builds a marked copy of index.html
 * once. Every other path goes through chercher. chercher checks the name index built by the
 * constructor, then the cache under verrou_, and only then unpacks and compresses the file.
 * reponseFichier picks the plain or gzip body for both kinds of path.
 */
#include "lan/transport/fichiers_servis.hpp"

#include "lan/transport/compression_gzip.hpp"

namespace velmor::lan {

namespace {
constexpr std::string_view kTypeTexte = "text/plain";
constexpr std::string_view kTypePage = "text/html; charset=utf-8";
// The build names its files "<name>-<hash>.<ending>" with a hash of 8 characters from A–Z, a–z, 0–9,
// "_" and "-".
constexpr std::size_t kLongueurEmpreinte = 8;

bool caractereEmpreinte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Strips every leading slash, so "//a.js" becomes "a.js", the form the index keys use.
std::string_view sansBarre(std::string_view nom) {
    while (!nom.empty() && nom.front() == '/') nom.remove_prefix(1);
    return nom;
}

}  // namespace

std::string insererMarqueurHote(std::string_view page) {
    constexpr std::string_view kFinTete = "</head>";
    std::string r;
    r.reserve(page.size() + kMarqueurHote.size());
    if (page.find(kFinTete) == std::string_view::npos) {
        r.append(page).append(kMarqueurHote);
        return r;
    }
    // Each pass copies the text up to the next "</head>", then the marker, then the tag itself, so
    // "<head></head>" becomes "<head>", the marker, "</head>"; the text after the last tag is
    // copied when the search fails.
    for (std::size_t i = 0;;) {
        const std::size_t trouve = page.find(kFinTete, i);
        if (trouve == std::string_view::npos) {
            r.append(page.substr(i));
            return r;
        }
        r.append(page.substr(i, trouve - i)).append(kMarqueurHote).append(kFinTete);
        i = trouve + kFinTete.size();
    }
}

bool estCheminPage(std::string_view chemin) {
    // "/index.html" is the same page: served bare, it would lack the marker and open as the owner's.
    if (chemin == "/" || chemin == "/index.html" || chemin == "/rejoindre-equipe" ||
        chemin.starts_with("/rejoindre-equipe/"))
        return true;
    // Only the last segment counts: "/a.b/c" is a page, "/a/b.js" is not.
    const std::size_t barre = chemin.rfind('/');
    const std::string_view dernier = barre == std::string_view::npos ? chemin : chemin.substr(barre + 1);
    return dernier.find('.') == std::string_view::npos;
}

bool estFichierEmpreinte(std::string_view nom) {
    // 7 is the length of "assets/"; a name in a deeper folder is refused.
    if (!nom.starts_with("assets/") || nom.find('/', 7) != std::string_view::npos) return false;
    const std::size_t point = nom.rfind('.');
    // The dot must leave room for "assets/", a dash and 8 hash characters: for
    // "assets/index-CCvPBdnE.js" the dot is at 21, the hash at 13–20 and the dash at 12.
    if (point == std::string_view::npos || point < 7 + kLongueurEmpreinte + 1) return false;
    const std::string_view empreinte = nom.substr(point - kLongueurEmpreinte, kLongueurEmpreinte);
    // A dash at 7 would leave no name before it, as in "assets/-CCvPBdnE.js".
    if (nom[point - kLongueurEmpreinte - 1] != '-' || point - kLongueurEmpreinte - 1 == 7) return false;
    for (const char c : empreinte) {
        if (!caractereEmpreinte(c)) return false;
    }
    return true;
}

FichiersServis::FichiersServis(const assets::TableAssets& table) : table_(table) {
    // The views point into the strings of table_.entrees(); indexing every name here lets an
    // unknown name be turned away without taking the lock.
    for (const auto& entree : table_.entrees()) noms_.insert(sansBarre(entree.chemin));
}

std::shared_ptr<const FichiersServis::Fichier> FichiersServis::chercher(std::string_view nom) {
    const auto indexe = noms_.find(nom);
    if (indexe == noms_.end()) return nullptr;  // unknown names cost one hash look-up, nothing more
    {
        std::lock_guard garde(verrou_);
        if (const auto it = connus_.find(*indexe); it != connus_.end()) return it->second;
    }
    // Decompressed and compressed outside the lock; two threads asking for the same new file at once
    // both do the work once, which is harmless.
    auto servi = table_.exact(nom);
    if (!servi) return nullptr;
    auto fichier = std::make_shared<Fichier>();
    auto gzip = compresserGzip(servi->contenu);
    // The gzip form is kept only when it is strictly smaller; otherwise gzip stays null and the
    // plain bytes are sent even to browsers that accept gzip.
    if (gzip && gzip->size() < servi->contenu.size())
        fichier->gzip = std::make_shared<const std::string>(std::move(*gzip));
    fichier->contenu = std::make_shared<const std::string>(std::move(servi->contenu));
    fichier->typeContenu = std::move(servi->typeContenu);
    fichier->immuable = estFichierEmpreinte(nom);
    std::lock_guard garde(verrou_);
    // The key is the view held in noms_, not the caller's nom, so it stays valid after the
    // request's string is gone; if another thread stored the file first, emplace keeps that one
    // and returns it.
    return connus_.emplace(*indexe, std::move(fichier)).first->second;
}

std::shared_ptr<const FichiersServis::Fichier> FichiersServis::page() {
    {
        std::lock_guard garde(verrou_);
        // page_ is the marked copy of index.html, built once; the unmarked one stays cached under
        // "index.html", but the paths that would serve it are routed here instead.
        if (page_) return page_;
    }
    const auto index = chercher("index.html");
    if (!index) return nullptr;
    auto page = std::make_shared<Fichier>();
    std::string marquee = insererMarqueurHote(*index->contenu);
    auto gzip = compresserGzip(marquee);
    if (gzip && gzip->size() < marquee.size()) page->gzip = std::make_shared<const std::string>(std::move(*gzip));
    page->contenu = std::make_shared<const std::string>(std::move(marquee));
    page->typeContenu = std::string(kTypePage);
    std::lock_guard garde(verrou_);
    // When two threads build the page at once, the first one stored wins and both callers get it.
    if (!page_) page_ = std::move(page);
    return page_;
}

ReponseHttp FichiersServis::reponseFichier(const Fichier& fichier, bool accepteGzip) {
    ReponseHttp reponse{200, fichier.typeContenu, fichier.contenu, nullptr, {}};
    reponse.options.immuable = fichier.immuable;
    if (fichier.gzip && accepteGzip) {
        // A cache keys the gzip form on the request's Accept-Encoding, so it never hands it to a browser
        // that did not ask; the plain form, fit for any browser, keeps the usual header block.
        reponse.corps = fichier.gzip;
        reponse.options.gzip = true;
        reponse.options.varieSelonEncodage = true;
    }
    return reponse;
}

ReponseHttp FichiersServis::repondre(std::string_view chemin, bool accepteGzip) {
    if (estCheminPage(chemin)) {
        const auto fichier = page();
        if (!fichier) return reponseTexte(404, kTypeTexte, "index.html introuvable");
        return reponseFichier(*fichier, accepteGzip);
    }
    chemin = sansBarre(chemin);
    // Any ".." is refused before the look-up, even though chercher only knows the table's names.
    if (chemin.find("..") != std::string_view::npos) return reponseTexte(404, kTypeTexte, "Not Found");
    const auto fichier = chercher(chemin);
    if (!fichier) return reponseTexte(404, kTypeTexte, "Not Found");
    return reponseFichier(*fichier, accepteGzip);
}

}  // namespace velmor::lan
