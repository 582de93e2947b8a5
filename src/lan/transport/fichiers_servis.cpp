#include "lan/transport/fichiers_servis.hpp"

namespace velmor::lan {

namespace {
constexpr std::string_view kTypeTexte = "text/plain";
constexpr std::string_view kTypePage = "text/html; charset=utf-8";
}  // namespace

std::string insererMarqueurHote(std::string_view page) {
    constexpr std::string_view kFinTete = "</head>";
    std::string r;
    r.reserve(page.size() + kMarqueurHote.size());
    if (page.find(kFinTete) == std::string_view::npos) {
        r.append(page).append(kMarqueurHote);
        return r;
    }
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
    if (chemin == "/" || chemin == "/index.html" || chemin == "/rejoindre-equipe" || chemin.starts_with("/rejoindre-equipe/")) return true;
    const std::size_t barre = chemin.rfind('/');
    const std::string_view dernier = barre == std::string_view::npos ? chemin : chemin.substr(barre + 1);
    return dernier.find('.') == std::string_view::npos;
}

std::optional<FichiersServis::Fichier> FichiersServis::chercher(const std::string& nom) {
    {
        std::lock_guard garde(verrou_);
        if (const auto it = connus_.find(nom); it != connus_.end()) return it->second;
    }
    // Decompressed outside the lock; two threads asking for the same new file at once both do the work
    // once, which is harmless. Unknown names are not remembered, so they cannot fill the memory.
    auto servi = table_.exact(nom);
    if (!servi) return std::nullopt;
    Fichier fichier{std::make_shared<const std::string>(std::move(servi->contenu)), std::move(servi->typeContenu)};
    std::lock_guard garde(verrou_);
    return connus_.emplace(nom, std::move(fichier)).first->second;
}

ReponseHttp FichiersServis::page() {
    {
        std::lock_guard garde(verrou_);
        if (pageMarquee_) return {200, std::string(kTypePage), pageMarquee_, nullptr};
    }
    const auto index = chercher("index.html");
    if (!index) return reponseTexte(404, kTypeTexte, "index.html introuvable");
    auto marquee = std::make_shared<const std::string>(insererMarqueurHote(*index->contenu));
    std::lock_guard garde(verrou_);
    pageMarquee_ = marquee;
    return {200, std::string(kTypePage), marquee, nullptr};
}

ReponseHttp FichiersServis::repondre(std::string_view chemin) {
    if (estCheminPage(chemin)) return page();
    while (!chemin.empty() && chemin.front() == '/') chemin.remove_prefix(1);
    if (chemin.find("..") != std::string_view::npos) return reponseTexte(404, kTypeTexte, "Not Found");
    const auto fichier = chercher(std::string(chemin));
    if (!fichier) return reponseTexte(404, kTypeTexte, "Not Found");
    return {200, fichier->typeContenu, fichier->contenu, nullptr};
}

}  // namespace velmor::lan
