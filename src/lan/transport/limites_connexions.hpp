#pragma once
// What a running server grants its peers at once. A hostile device on the Wi-Fi may open connections
// faster than anyone, trickle its bytes, or announce large bodies: each of these is bounded here, so that
// the host keeps its threads, descriptors and memory, and a collaborator is still answered at once.

#include <chrono>
#include <cstddef>
#include <string_view>

namespace velmor::lan {

struct LimitesConnexions {
    // Connections held at once, all peers together; never more than the descriptors the process may
    // open, less kDescripteursReserves (see connexionsMaxEffectives).
    std::size_t connexionsMax = 512;
    // Connections held at once by one client address. A browser opens six at most per server.
    std::size_t connexionsParAdresse = 32;
    // From the connection to the end of its header block: a LAN peer sends it in milliseconds.
    std::chrono::milliseconds delaiEnTete{10'000};
    // Longest wait for the peer's next bytes, or for room to send it ours.
    std::chrono::milliseconds attenteMax{5'000};
    // A whole body must arrive within this time (4 MiB over a weak Wi-Fi link fits in it).
    std::chrono::milliseconds dureeMaxLecture{60'000};
    // Same bound for sending one answer (the interface's largest file to a slow phone fits in it).
    std::chrono::milliseconds dureeMaxEcriture{120'000};
    // After the answer, how long the peer may keep sending before the connection is closed anyway.
    std::chrono::milliseconds dureeMaxFermeture{2'000};
    // Bytes of request bodies held at once, all connections together (each body is also bounded by its
    // route): beyond it a request is refused with 503 rather than the host running out of memory.
    std::size_t octetsCorpsMax = 64 * 1024 * 1024;
    // Threads that run the API handlers (they take the state lock one at a time; the JSON of a body is
    // parsed before it); reading and writing sockets never takes one of them.
    unsigned filsApi = 4;
};

// Descriptors kept for everything else the process opens (the listener, the state file, the window and
// its web view in the application).
inline constexpr std::size_t kDescripteursReserves = 128;

// `limites.connexionsMax`, lowered so that held connections and the reserve fit in `limiteDescripteurs`;
// at least 16.
std::size_t connexionsMaxEffectives(const LimitesConnexions& limites, std::size_t limiteDescripteurs);

// Refusal of a body when the bytes held for bodies would exceed octetsCorpsMax.
inline constexpr std::string_view kMessageServeurSature =
    "L'appareil maître reçoit trop de données en ce moment : réessayez dans quelques instants.";

}  // namespace velmor::lan
