/*
 * Compresses a buffer to gzip in a single deflate call. The output is sized up front, so one
 * Z_FINISH call should take everything in. Any result other than the stream's end gives no value.
 */
#include "lan/transport/compression_gzip.hpp"

#include <zlib.h>

namespace velmor::lan {

std::optional<std::string> compresserGzip(std::string_view contenu) {
    z_stream flux{};
    // 15 bits of window plus 16: a gzip header and trailer around the deflate data.
    constexpr int kFenetreGzip = 15 + 16;
    if (deflateInit2(&flux, Z_BEST_COMPRESSION, Z_DEFLATED, kFenetreGzip, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
    // deflateBound gives the largest output these settings can produce, so the single Z_FINISH
    // call has room for all of it; the string is cut to total_out afterwards.
    std::string sortie(deflateBound(&flux, static_cast<uLong>(contenu.size())), '\0');
    flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(contenu.data()));
    flux.avail_in = static_cast<uInt>(contenu.size());
    flux.next_out = reinterpret_cast<Bytef*>(sortie.data());
    flux.avail_out = static_cast<uInt>(sortie.size());
    const int resultat = deflate(&flux, Z_FINISH);
    const std::size_t produit = flux.total_out;
    deflateEnd(&flux);
    if (resultat != Z_STREAM_END) return std::nullopt;
    sortie.resize(produit);
    return sortie;
}

}  // namespace velmor::lan
