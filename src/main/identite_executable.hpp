#pragma once
// What this build of the host is, as opposed to what the product is (definitions/partagees.json, which
// the interface shares): the executable's name and the platform it runs on, chosen here once.

#include <string_view>

namespace velmor {

inline constexpr std::string_view kNomExecutable = "velmor-studio-cm";

// Named in the texts that speak of the system the user runs ("Application hors ligne Linux").
#if defined(_WIN32)
inline constexpr std::string_view kNomPlateforme = "Windows";
#elif defined(__APPLE__)
inline constexpr std::string_view kNomPlateforme = "macOS";
#else
inline constexpr std::string_view kNomPlateforme = "Linux";
#endif

// "VELMOR Studio CM Pro — Application hors ligne Linux": the description the system shows beside the
// product's name.
inline constexpr std::string_view kDebutDescription = " — Application hors ligne ";

}  // namespace velmor
