#pragma once
// The start-up step that runs before the window opens (building the configuration), on its dedicated
// thread, with whatever goes wrong in it turned into the one line the program prints before it leaves.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmor {

inline constexpr std::string_view kErreurDemarrage = "Erreur au démarrage de l'application VELMOR : ";

// Runs `etape` on a thread with a stack of kTaillePileDemarrage and waits for it. Empty when it ran to
// its end. Otherwise the French line to print on standard error before leaving with status 1:
// kErreurPileDemarrage when the thread could not be created; kErreurDemarrage followed by the reason
// when `etape` threw (an ErreurAffichable's own text, or a French description; any library's or the
// system's own text goes to the diagnostic line only).
std::optional<std::string> executerEtapeDemarrage(const std::function<void()>& etape);

}  // namespace velmor
