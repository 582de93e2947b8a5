#pragma once
// The address announced to collaborators: the IPv4 address of the interface that routes to the usual
// gateways of home and office networks.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velmor::lan {

// True for an address a collaborator can reach: IPv4, not 127.x.x.x, not 0.0.0.0, not 169.254.x.x.
// Addresses are numbers: a.b.c.d is (a << 24) | (b << 16) | (c << 8) | d.
bool adresseAnnoncable(std::uint32_t adresse);

// Dotted decimal form.
std::string adresseTexte(std::uint32_t adresse);

// For each target in order, the local address chosen to reach it; the first one that is announceable,
// else "127.0.0.1". `adresseVers` is the system look-up (no packet is sent).
std::string trouverAdresseLan(
    const std::function<std::optional<std::uint32_t>(const char* ip, std::uint16_t port)>& adresseVers);

}  // namespace velmor::lan
