#pragma once
// The raw detail of a failure, for whoever diagnoses it: one line on the host's standard error. The user
// sees the product's French text; the system's or a library's own text only ever goes here.
//
// Callers never pass a secret: no token, hash, salt, password or PIN, and no request body.

#include <string_view>

namespace velmor {

// Writes "velmor: <origine>: <detail>" as one line in one write, so that lines of concurrent connection
// threads never interleave. Line breaks and other control characters of `detail` become spaces.
void noterDiagnostic(std::string_view origine, std::string_view detail);

}  // namespace velmor
