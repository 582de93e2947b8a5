#pragma once
// Text that can travel to the interface: valid UTF-8, whatever bytes a path held.

#include <string>
#include <string_view>

namespace velmor {

// Every byte that does not belong to a valid UTF-8 sequence becomes U+FFFD.
std::string texteAffichable(std::string_view octets);

}  // namespace velmor
