#pragma once
// The gzip form of a file, made once when the file is first served (browsers offer gzip over plain HTTP;
// Brotli only over HTTPS).

#include <optional>
#include <string>
#include <string_view>

namespace velmor::lan {

// `contenu` compressed in the gzip format at the best ratio; empty when zlib fails.
std::optional<std::string> compresserGzip(std::string_view contenu);

}  // namespace velmor::lan
