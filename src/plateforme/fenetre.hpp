#pragma once
// The desktop window: one native window holding the web view that shows the interface. This header is
// portable; its implementation is the only code that sees GTK and WebKitGTK.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "main/configuration_application.hpp"

namespace velmor::plateforme {

// Handles one message of the page's bridge and returns the reply text (never throws).
using TraiteurMessages = std::function<std::string(std::string_view message)>;

// Opens the window on the interface and runs the event loop until the window is closed. Returns the
// window system's error text when the window or the web view cannot be started.
std::optional<std::string> executerFenetre(const ConfigurationApplication& configuration, int& argc, char**& argv,
                                           TraiteurMessages traiter);

}  // namespace velmor::plateforme
