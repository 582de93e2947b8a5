#pragma once
// Decompresses a gzip answer body, to compare it with the file it was made from.

#include <zlib.h>

#include <string>
#include <string_view>

namespace velmor::lan::test {

// The decompressed bytes, or a marker text that no file holds when `gzip` is not a whole gzip stream.
inline std::string decompresserGzip(std::string_view gzip) {
    z_stream flux{};
    if (inflateInit2(&flux, 15 + 16) != Z_OK) return "<inflateInit2>";
    flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    flux.avail_in = static_cast<uInt>(gzip.size());
    std::string sortie;
    char tampon[16384];
    int r = Z_OK;
    while (r == Z_OK) {
        flux.next_out = reinterpret_cast<Bytef*>(tampon);
        flux.avail_out = sizeof tampon;
        r = inflate(&flux, Z_NO_FLUSH);
        sortie.append(tampon, sizeof tampon - flux.avail_out);
    }
    inflateEnd(&flux);
    return r == Z_STREAM_END ? sortie : "<gzip invalide>";
}

}  // namespace velmor::lan::test
