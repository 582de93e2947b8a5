#pragma once
// How large a body each route accepts, decided from the announced length before a byte of the body is
// read: a peer that announces more gets 413 at once and costs the host neither the memory to hold the
// body nor the time to parse it.

#include <cstddef>
#include <string_view>

#include "lan/transport/routage.hpp"

namespace velmor::lan {

// Sign-in, join, salt lookup, sign-out and the other small API routes: identifiers, a few hashes of 64
// hexadecimal digits and a device label of 80 characters fit many times over.
inline constexpr std::size_t kCorpsMaxPetit = 16 * 1024;
// One change: a single flat record of a module table. Its longest field is a free-text note; 1 MiB holds
// hundreds of pages of it, so no record typed in a form comes near, while each connection can make the
// host hold a quarter of what the reader's own 4 MiB bound allows, and parsing it stays a matter of
// milliseconds.
inline constexpr std::size_t kCorpsMaxMutation = 1024 * 1024;

// Refusal of a body announced above the route's bound.
inline constexpr std::string_view kMessageCorpsTropGros =
    "Requête trop volumineuse : l'appareil maître refuse un contenu de cette taille.";

// The largest body announced that `route` accepts (API routes only; the others never read theirs).
std::size_t corpsMaxAccepte(Route route);

// True for the routes whose handler uses the body; the body of any other request is never read.
bool routeLitCorps(Route route);

}  // namespace velmor::lan
