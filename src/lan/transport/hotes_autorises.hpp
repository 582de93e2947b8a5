#pragma once
// Which `Host` a request may name. A web page from elsewhere can point a name it owns at this machine's
// address (DNS rebinding) and then call the API from a collaborator's browser as if it were this server's
// own page: the browser sends that foreign name in `Host`, so only the announced LAN address and the
// loopback names are answered.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::lan {

// Refusal of a request that names another host.
inline constexpr std::string_view kMessageHoteRefuse =
    "Adresse non reconnue : ouvrez l'adresse annoncée par l'appareil maître.";

// Test-only: extra host names accepted, separated by commas. The end-to-end scenarios reach the server
// through a name mapped to 127.0.0.1 (to get a browser's insecure context, as on a real network); a
// normal run never sets it.
inline constexpr const char* kVariableHotesTest = "VELMOR_HOTES_AUTORISES_TEST";

// The host part of a `Host` value, lower-cased: "192.168.1.5:47820" → "192.168.1.5", "[::1]:80" → "[::1]".
std::string hoteSansPort(std::string_view valeur);

class HotesAutorises {
public:
    // Loopback names only.
    HotesAutorises() : HotesAutorises("", {}) {}
    // The announced address `ip`, the loopback names and `autres` (test names).
    HotesAutorises(std::string_view ip, const std::vector<std::string>& autres);

    // A request without `Host` cannot come from a browser (every browser sends it), so it cannot be a
    // rebinding and is accepted; a client that is not a browser could write any name anyway.
    bool accepte(const std::optional<std::string>& hote) const;

private:
    std::vector<std::string> noms_;
};

// The names of kVariableHotesTest, empty when it is not set.
std::vector<std::string> hotesTestDepuisEnvironnement();

}  // namespace velmor::lan
