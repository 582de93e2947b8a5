#include "lan/transport/adresse_lan.hpp"

namespace velmor::lan {

namespace {
// Usual gateways of home, office, shared-connection and phone hotspot networks, then a public address.
// They are only used to choose a route: nothing is ever sent to them.
constexpr const char* kCibles[] = {"192.168.1.1", "192.168.0.1", "192.168.137.1", "192.168.43.1",
                                   "10.0.0.1",    "172.16.0.1",  "8.8.8.8"};
}  // namespace

bool adresseAnnoncable(std::uint32_t adresse) {
    const std::uint32_t a = adresse;
    if (a == 0) return false;
    if ((a >> 24) == 127) return false;
    if ((a >> 16) == 0xA9FE) return false;  // 169.254.0.0/16
    return true;
}

std::string adresseTexte(std::uint32_t adresse) {
    const std::uint32_t a = adresse;
    return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 0xFF) + "." + std::to_string((a >> 8) & 0xFF) +
           "." + std::to_string(a & 0xFF);
}

std::string trouverAdresseLan(
    const std::function<std::optional<std::uint32_t>(const char* ip, std::uint16_t port)>& adresseVers) {
    for (const char* cible : kCibles) {
        const auto adresse = adresseVers(cible, 80);
        if (adresse && adresseAnnoncable(*adresse)) return adresseTexte(*adresse);
    }
    return "127.0.0.1";
}

}  // namespace velmor::lan
