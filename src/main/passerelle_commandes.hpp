#pragma once
// The host side of the page's bridge, as text in and text out: the bridge script sends one JSON message
// per call and gets one JSON reply, which it turns into a resolved or rejected promise. Kept apart from the
// web view so that any bytes a page can send are tested here without a window.

#include <string>
#include <string_view>

#include "main/table_commandes.hpp"

namespace velmor {

// `message` is {"commande": text, "args": object (absent or null = no arguments)}. The reply is
// {"ok": true, "valeur": text or null} or {"ok": false, "erreur": text}; it is always produced.
std::string traiterMessagePasserelle(std::string_view message, Contexte& contexte);

}  // namespace velmor
