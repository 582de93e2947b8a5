#pragma once
// Time as the LAN server counts it: milliseconds since 1970-01-01 UTC.

#include <cstdint>
#include <string>

namespace velmor::lan {

// The system clock in milliseconds since 1970-01-01 UTC, or 0 if the clock reads earlier than that.
std::int64_t maintenantMs();

// `ms` as ISO 8601 UTC text with milliseconds: "2026-11-20T08:15:30.123Z".
std::string horodatageIso(std::int64_t ms);

}  // namespace velmor::lan
